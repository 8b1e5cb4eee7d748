#pragma once
// The stage texts of the launcher-INI patch mode.

#include <cstdint>

enum eLauncherLogType : std::int32_t {
    eLLog_LocalCfg = 0,
    eLLog_ServerCfg = 1,
    eLLog_Version = 2,
    eLLog_Download = 3,
    eLLog_Finished = 4,
    eLLog_Faild = 5,
};
