#pragma once
// The client and server versions of the launcher-INI mode.

#include <cstdint>
#include <string>

struct Version_Config {
    std::int32_t nResVersion = 0;
    // The client's version (the local version text).
    std::int32_t nCVersion = 0;
    // The server's version (the server version text).
    std::int32_t nSVersion = 0;
    std::string strCShowVersion;
    std::string strSShowVersion;
};
