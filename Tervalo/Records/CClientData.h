#pragma once
// The buffer that gathers the chunks of a large server transfer (the player
// data of 1002 and 2120) until the whole compressed document is there.

#include <cstdint>
#include <span>
#include <vector>

class CClientData {
public:
    enum class ChunkResult : uint8_t { Ignored, Taken, Complete };

    // Chunk 0 starts a new assembly of nMAXDataLength bytes, whatever was
    // gathered before; a total of 0 or above TransferSettings::MaxTotal() is
    // refused before anything is allocated. Chunk k is taken only when it follows the last chunk
    // taken, announces the same total and still fits it. nDataLength must not
    // exceed the bytes the frame brought (block). Every refusal is logged.
    ChunkResult AddChunk(int32_t nIndex, uint32_t nDataLength, uint32_t nMAXDataLength,
                         std::span<const uint8_t> block);

    bool IsComplete() const { return m_nIndex >= 0 && nCurLength == nMaxLength; }
    // The gathered bytes (nCurLength of them).
    std::span<const uint8_t> Data() const { return {byServerData.data(), static_cast<std::size_t>(nCurLength)}; }

    // Back to no assembly: index -1, lengths 0.
    void Clear();

    int64_t nMaxLength = 0;
    int64_t nCurLength = 0;
    int32_t m_nIndex = -1;
    std::vector<uint8_t> byServerData;
};
