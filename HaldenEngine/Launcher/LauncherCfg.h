#pragma once
// The launcher configuration record: the launcher INI's values, the client
// and server versions, the version log, the server version entries and the
// single-file configuration. A plain object created at first use; each
// reader overwrites its part.

#include "HaldenEngine/Config/SSingle_FileCfg.h"
#include "HaldenEngine/Launcher/Launcher_Config.h"
#include "HaldenEngine/Launcher/SVersionList.h"
#include "HaldenEngine/Launcher/SVersionLog.h"
#include "HaldenEngine/Launcher/Version_Config.h"

class LauncherCfg {
public:
    static LauncherCfg& Instance();
    // Tests only: a record as constructed.
    static void ResetInstance();

    LauncherCfg();

    Launcher_Config m_LauncherINI;
    Version_Config m_VersionCfg;
    SVersionLog m_VersionLog;
    SVersionList m_VersionList;
    SSingle_FileCfg m_sSingleFileCfg;
};
