#pragma once
// The assembly state of the server list that reply 2678 brings in pieces.

#include <cstdint>
#include <vector>

struct CClientData {
    std::int64_t nMaxLength = 0;  // total length in bytes, from piece 0
    std::int64_t nCurLength = 0;  // bytes received so far
    std::int32_t m_nIndex = -1;   // index of the last piece taken
    std::vector<std::uint8_t> byServerData;
};
