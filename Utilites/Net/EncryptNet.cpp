/*
 * Scrambles frames in place with a 16-bit key that travels inside the frame. Encode writes the key
 * relative to wStart, while Decode expects it at bytes 2 and 3, so Decode needs a span that begins
 * where the frame does.
 */
#include "Utilites/Net/EncryptNet.h"

#include <string>

#include "Stage/core/ChanceSource.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// XOR is its own inverse, so the same call with the same key restores the data. Key 0x1234 changes
// each byte by 0x12 ^ 0x34 = 0x26.
void Scramble(std::span<uint8_t> data, std::size_t from, std::size_t to, uint16_t key) {
    const auto lo = static_cast<uint8_t>(key & 0xFF);
    const auto hi = static_cast<uint8_t>(key >> 8);
    for (std::size_t i = from; i < to; ++i) data[i] = static_cast<uint8_t>(data[i] ^ lo ^ hi);
}

}  // namespace

bool EncryptNet::Encode(std::span<uint8_t> pData, uint16_t wStart, uint16_t wCount) {
    // Summed as size_t, since two 16-bit values can exceed 65,535.
    const std::size_t end = static_cast<std::size_t>(wStart) + wCount;
    // The last condition keeps the scramble inside the buffer.
    if (pData.data() == nullptr || wCount <= 9 || pData.size() < 2u * wStart || end > pData.size()) {
        DebugCustom::LogError("*************** wStart=" + std::to_string(wStart) + ",wCount=" + std::to_string(wCount));
        return false;
    }
    uint16_t key = m_wEncodeKey;
    // The loop starts from the previous key, which forces at least one draw.
    while (key == m_wEncodeKey) {
        key = static_cast<uint16_t>(stage::ChanceSource::GetInstance().Below(0x10000));
    }
    m_wEncodeKey = key;
    pData[wStart + 2u] = static_cast<uint8_t>(key & 0xFF);
    pData[wStart + 3u] = static_cast<uint8_t>(key >> 8);
    Scramble(pData, wStart + 4u, end, key);
    return true;
}

bool EncryptNet::Decode(std::span<uint8_t> pData, uint16_t wDataLen) {
    if (pData.data() == nullptr || wDataLen == 0 || pData.size() < 4 || wDataLen > pData.size()) return false;
    const auto key = static_cast<uint16_t>(pData[2] | (pData[3] << 8));
    Scramble(pData, 4, wDataLen, key);
    m_wDecodeKey = key;
    return true;
}

void EncryptNet::ResetToDefaults() {
    m_wEncodeKey = 0;
    m_wDecodeKey = 0;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kEncryptNetStandingReset = ResetRegistry::Standing(&EncryptNet::ResetToDefaults);
