#pragma once
// The texts the loading display shows while the launcher runs: one table by
// eLauncherLogType (launcher-INI mode) and one of text and progress by
// eResLoadStage. The version and patch stages have no entry, so asking for
// them shows nothing. (The XML stage carries the table text and the table
// stage the XML text, as the game has always shown them.)

#include <map>
#include <string>

#include "HaldenEngine/Launcher/StageInfo.h"
#include "HaldenEngine/Launcher/eLauncherLogType.h"
#include "HaldenEngine/Launcher/eResLoadStage.h"

class LauncherLog {
public:
    static LauncherLog& Instance();

    LauncherLog();

    // The stage's entry, or null for a stage without one.
    const StageInfo* GetStageInfo(eResLoadStage stage) const;
    // The text of the type, or empty text for a type without one.
    std::string GetLog(eLauncherLogType type) const;

    std::map<eLauncherLogType, std::string> m_mapLauncherLog;
    std::map<eResLoadStage, StageInfo> m_ResLoadStage;
};
