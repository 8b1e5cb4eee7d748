/*
 * Stands in for the loading screen: the launcher's progress, patch state and download failure
 * become log lines. LoadOthers loads nothing and reports to the launcher at once that it is
 * finished, and RunGame records that the game runs.
 */
#include "app/tervalo/ClientGameFlow.h"

#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Launcher/LauncherLog.h"
#include "Stage/runtime/NumberText.h"
#include "TervaloUtil/Tables/CFormularTable.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"

// A stage without an entry logs nothing. The stored percent is a fraction, so 0.25 is printed as
// 25%.
void ClientGameFlow::SetLoadInfo(eResLoadStage stage) {
    const StageInfo* info = LauncherLog::Instance().GetStageInfo(stage);
    if (info) DebugCustom::Log("loading: " + info->m_Info + " (" + stage::FloatToString(info->m_fPercent * 100.0f) + "%)");
}

// Only showing the warning is logged; hiding it passes silently.
void ClientGameFlow::SetGameDownLoadWarm(bool bVisible) {
    if (bVisible) DebugCustom::LogError("loading: download failed; the launcher waits at the download warning");
}

void ClientGameFlow::SetLauncherInfoVisable(bool bShow) {
    DebugCustom::Log(bShow ? "loading: patching..." : "loading: patch complete");
}

void ClientGameFlow::LoadOthers() {
    // The scene data and the necessary resources come with the game flow;
    // until then the start-up chain ends here.
    Launcher::Instance().OnFinished();
}

void ClientGameFlow::RunGame() {
    GlobleConfig::m_bLauncher = false;
    gameRuns_ = true;
    DebugCustom::Log("tervalo: the launcher finished; the game runs");
}

// A table that cannot be had gives an empty list instead of an error; otherwise the rows keep the
// table's order.
std::vector<LauncherGameFlow::FormulaRow> ClientGameFlow::FormulaRows() {
    std::vector<FormulaRow> rows;
    const auto table = CsvManager::GetInstance().GetCsv<CFormularTable>(CFormularTable::kNumber);
    if (table == nullptr) return rows;
    for (const auto& row : table->m_lst) rows.push_back({row->m_nID, row->m_strFormular});
    return rows;
}
