/*
 * Deciphers entry names and bodies with AESHelper; a body is then decompressed from the staging
 * buffer into a vector of its own, so the next body may overwrite the buffer.
 */
#include "HaldenEngine/Config/ConfigPackCodec.h"

#include "Utilites/Crypto/AESHelper.h"
#include "Utilites/Text/Helper.h"

#include <algorithm>
#include <string_view>

std::optional<std::string> ConfigPackCodec::OpenName(std::span<const std::uint8_t> field) {
    const std::string_view text(reinterpret_cast<const char*>(field.data()), field.size());
    return AESHelper::AESDecrypt(text, true);
}

std::optional<std::vector<std::uint8_t>> ConfigPackCodec::OpenBody(std::span<const std::uint8_t> body,
                                                                   std::string& reason) {
    StageAs(body.size());
    // Deciphered straight into the staging buffer.
    const auto plain = AESHelper::AESDecrypToBytesInto(body, m_uData, true);
    if (!plain) {
        reason = "the body does not decipher";
        return std::nullopt;
    }
    // Only the first *plain bytes belong to this body; the buffer can be longer and still hold the
    // end of an earlier one.
    auto text = Helper::DecompressData(std::span<const std::uint8_t>(m_uData.data(), *plain));
    if (!text) {
        reason = "the body does not decompress";
        return std::nullopt;
    }
    return text;
}
