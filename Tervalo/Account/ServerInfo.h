#pragma once
// One server of the list: where to connect and what the list shows. The
// reader makes it; the list, the look-ups and the cells share it.

#include <cstdint>
#include <string>

struct ServerInfo {
    std::int32_t nAreaID = 0;
    std::int32_t nServerID = 0;
    std::string strServerName;
    std::string strServerIP;
    std::int32_t nServerPort = 0;
    std::string strBackIP;
    std::int32_t nBackPort = 0;
    // Main and backup address in the alternate-content mode.
    std::string strComCoreIP;
    std::int32_t nComCorePort = 0;
    // The lowest client version number that lists this entry.
    std::int32_t nVersion = 0;
    bool bNew = false;
    bool bDefaultSelect = false;
};
