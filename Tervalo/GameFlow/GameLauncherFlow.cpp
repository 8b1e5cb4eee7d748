/*
 * Turns the launcher's progress and start-up calls into calls on the GameLaunch singleton. The two
 * progress calls run the base class first, then look the stage or type up in LauncherLog, put its
 * text into GameMain's scene process record and have GameLaunch draw the percent. The start-up
 * steps pass straight through.
 */
#include "Tervalo/GameFlow/GameLauncherFlow.h"

#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Launcher/LauncherLog.h"
#include "Stage/core/FrameClock.h"
#include "Stage/input/AppInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "TervaloUtil/Tables/CFormularTable.h"

bool GameLauncherFlow::NetIsOk() {
    return stage::AppInfo::GetInstance().Reachability() != stage::NetworkReachability::NotReachable;
}

// A stage of the stage table: its text, its percent on the bar and the load
// logo.
void GameLauncherFlow::SetLoadInfo(eResLoadStage stage) {
    LauncherGameFlow::SetLoadInfo(stage);  // the log of a headless start
    // Zero stands for "not recorded yet", so later stages keep the first time; a clock still at 0
    // leaves it open for the next stage.
    if (fLastTime == 0.0f) fLastTime = stage::FrameClock::GetInstance().Time();
    const StageInfo* info = LauncherLog::Instance().GetStageInfo(stage);
    // A stage without an entry leaves the text and the bar as they were, though the base call and
    // the time stamp above have already happened.
    if (info == nullptr) return;
    GameMain::GetInstance().SceneProcessInfo().strCurInfo = info->m_Info;
    GameLaunch& launch = GameLaunch::Instance();
    launch.DrawResLoadeInfo(info->m_fPercent);
    launch.SetLoadInfoVisable(true);
}

// The launcher-INI mode's form: the launcher's text of the type and the
// percent on the bar.
void GameLauncherFlow::SetLauncherLoadInfo(eLauncherLogType type, float percent) {
    LauncherGameFlow::SetLauncherLoadInfo(type, percent);
    const auto& texts = LauncherLog::Instance().m_mapLauncherLog;
    const auto it = texts.find(type);
    if (it == texts.end()) return;
    GameMain::GetInstance().SceneProcessInfo().strCurInfo = it->second;
    GameLaunch::Instance().DrawLauncherInfo(percent);
}

// Fully shown or hidden.
void GameLauncherFlow::SetGameDownLoadWarm(bool bVisible) {
    LauncherGameFlow::SetGameDownLoadWarm(bVisible);
    stage::SceneNode* node = stage::World::GetInstance().Find(kDownLoadWarmName);
    // The panel is looked up again on each call, so no pointer outlives a scene change; a missing
    // node or panel is passed over.
    stage::ClipPanel* panel = node ? node->GetComponent<stage::ClipPanel>() : nullptr;
    if (panel) panel->SetAlpha(bVisible ? 1.0f : 0.0f);
}

void GameLauncherFlow::SetLauncherInfoVisable(bool bShow) { GameLaunch::Instance().SetLauncherInfoVisable(bShow); }

void GameLauncherFlow::LoadOthers() { GameLaunch::Instance().LoadOthers(); }

void GameLauncherFlow::OnStartLauncher() { GameLaunch::Instance().OnStartLauncher(); }

void GameLauncherFlow::RunGame() { GameLaunch::Instance().RunGame(); }

std::vector<LauncherGameFlow::FormulaRow> GameLauncherFlow::FormulaRows() {
    std::vector<FormulaRow> rows;
    const auto table = CsvManager::GetInstance().GetCsv<CFormularTable>(CFormularTable::kNumber);
    if (table == nullptr) return rows;
    for (const auto& row : table->m_lst) rows.push_back({row->m_nID, row->m_strFormular});
    return rows;
}
