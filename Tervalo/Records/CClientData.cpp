/*
 * Joins numbered chunks into one buffer sized from the total that chunk 0 announces. Each chunk is
 * checked before its bytes are copied to the end of what is gathered, and the length and index
 * advance only after the copy, so a refused later chunk leaves the assembly ready for the right
 * one.
 */
#include "Tervalo/Records/CClientData.h"

#include <cstring>
#include <string>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/TransferSettings.h"

namespace {

void Refuse(int32_t index, const std::string& why) {
    DebugCustom::LogError("CClientData: chunk " + std::to_string(index) + " ignored: " + why);
}

}  // namespace

CClientData::ChunkResult CClientData::AddChunk(int32_t nIndex, uint32_t nDataLength, uint32_t nMAXDataLength,
                                               std::span<const uint8_t> block) {
    // Tested before chunk 0 can clear anything, so a short frame leaves a transfer under way
    // intact.
    if (nDataLength > block.size()) {
        Refuse(nIndex, "it claims " + std::to_string(nDataLength) + " bytes, the frame brought " +
                           std::to_string(block.size()));
        return ChunkResult::Ignored;
    }
    if (nIndex == 0) {
        // A new transfer replaces whatever was under way.
        if (nMAXDataLength == 0 || nMAXDataLength > TransferSettings::MaxTotal()) {
            Clear();
            Refuse(nIndex, "the announced total " + std::to_string(nMAXDataLength) + " is out of range");
            return ChunkResult::Ignored;
        }
        Clear();
        nMaxLength = nMAXDataLength;
        byServerData.assign(static_cast<std::size_t>(nMaxLength), 0);
    } else if (m_nIndex < 0 || nIndex != m_nIndex + 1) {
        Refuse(nIndex, "the last chunk taken is " + std::to_string(m_nIndex));
        return ChunkResult::Ignored;
    } else if (nMAXDataLength != nMaxLength) {
        Refuse(nIndex, "it announces " + std::to_string(nMAXDataLength) + " bytes, the transfer " +
                           std::to_string(nMaxLength));
        return ChunkResult::Ignored;
    }
    // The sum is taken in 64 bits and cannot wrap. With a total of 10 and 6 bytes gathered, a
    // chunk of 4 completes the transfer and one of 5 is ignored.
    if (nCurLength + nDataLength > nMaxLength) {
        Refuse(nIndex, "it overflows the announced total");
        return ChunkResult::Ignored;
    }
    // An empty chunk still advances the index; the copy is skipped because an empty span may hold
    // a null pointer.
    if (nDataLength != 0) std::memcpy(byServerData.data() + nCurLength, block.data(), nDataLength);
    nCurLength += nDataLength;
    m_nIndex = nIndex;
    return IsComplete() ? ChunkResult::Complete : ChunkResult::Taken;
}

void CClientData::Clear() {
    m_nIndex = -1;
    nMaxLength = 0;
    nCurLength = 0;
    byServerData.clear();
}
