#include "Tervalo/GameFlow/GameLauncherFlow.h"

#include "HaldenEngine/Config/CsvManager.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "TervaloUtil/Tables/CFormularTable.h"

bool GameLauncherFlow::NetIsOk() {
    return stage::AppInfo::GetInstance().Reachability() != stage::NetworkReachability::NotReachable;
}

void GameLauncherFlow::SetLoadInfo(eResLoadStage stage) {
    LauncherGameFlow::SetLoadInfo(stage);  // the log of a headless start
    GameMain::GetInstance().SetLoadInfo(stage);
}

void GameLauncherFlow::SetLauncherLoadInfo(eLauncherLogType type, float percent) {
    LauncherGameFlow::SetLauncherLoadInfo(type, percent);
    GameMain::GetInstance().SetLoadInfo(type, percent);
}

void GameLauncherFlow::SetGameDownLoadWarm(bool bVisible) {
    LauncherGameFlow::SetGameDownLoadWarm(bVisible);
    GameMain::GetInstance().SetGameDownLoadWarm(bVisible);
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
