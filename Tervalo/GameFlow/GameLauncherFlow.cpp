#include "Tervalo/GameFlow/GameLauncherFlow.h"

#include "HaldenEngine/Config/CsvManager.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "TervaloUtil/Tables/CFormularTable.h"

bool GameLauncherFlow::NetIsOk() {
    return stage::AppInfo::GetInstance().Reachability() != stage::NetworkReachability::NotReachable;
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
