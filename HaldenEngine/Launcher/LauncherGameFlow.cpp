/*
 * Gives the answers the launcher works with while no game implementation is installed. Progress
 * calls end up as log lines, cache calls are passed on to the shared HTTP client, and the display
 * and run hooks do nothing. Control goes back to the launcher in LoadOthers, which calls
 * Launcher::OnFinished directly.
 */
#include "HaldenEngine/Launcher/LauncherGameFlow.h"

#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Launcher/LauncherLog.h"
#include "Stage/net/HttpClient.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"

LauncherGameFlow::~LauncherGameFlow() = default;

bool LauncherGameFlow::NetIsOk() { return true; }

std::int32_t LauncherGameFlow::VerPatch() { return stage::KeyValueStore::GetInstance().GetInt("VerPatch", 0); }

// GetStageInfo gives a null pointer for a stage it has no entry for, so the test must come before
// the text and percentage are read.
void LauncherGameFlow::SetLoadInfo(eResLoadStage stage) {
    const StageInfo* info = LauncherLog::Instance().GetStageInfo(stage);
    if (info) DebugCustom::Log("loading: " + info->m_Info + " " + stage::FloatToString(info->m_fPercent));
}

void LauncherGameFlow::SetLauncherLoadInfo(eLauncherLogType type, float percent) {
    DebugCustom::Log("loading: " + LauncherLog::Instance().GetLog(type) + " " + stage::FloatToString(percent));
}

void LauncherGameFlow::SetGameDownLoadWarm(bool bVisible) {
    if (bVisible) DebugCustom::LogWarning("loading: the download warning is shown");
}

void LauncherGameFlow::SetLauncherInfoVisable(bool) {}

// OnFinished runs inside this call, so the launcher's end is handled before LoadOthers returns to
// its caller.
void LauncherGameFlow::LoadOthers() { Launcher::Instance().OnFinished(); }

void LauncherGameFlow::OnStartLauncher() { DebugCustom::Log("loading: the start-up chain starts again"); }

void LauncherGameFlow::RunGame() {}

std::vector<LauncherGameFlow::FormulaRow> LauncherGameFlow::FormulaRows() { return {}; }

bool LauncherGameFlow::AddFormular(std::int32_t, const std::string&) { return false; }

bool LauncherGameFlow::IsCached(const std::string& fileName, std::int32_t version) {
    return stage::HttpClient::GetInstance().IsCached(fileName, version);
}

bool LauncherGameFlow::DropCached(const std::string& fileName, std::int32_t version) {
    return stage::HttpClient::GetInstance().RemoveCached(fileName, version);
}

bool LauncherGameFlow::ClearDownloadCache() { return stage::HttpClient::GetInstance().ClearCache(); }
