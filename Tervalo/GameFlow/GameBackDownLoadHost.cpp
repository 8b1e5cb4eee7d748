/*
 * Tells the background download about the game's state: whether the logic is set up, a main player
 * exists and wifi is in use, and which scene a map uses.
 */
#include "Tervalo/GameFlow/GameBackDownLoadHost.h"

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

bool GameBackDownLoadHost::IsGameLogicInited() { return GameLogicManager::GetInstance().IsInited(); }

bool GameBackDownLoadHost::HasMainRole() { return GameMain::MainPlayer() != nullptr; }

bool GameBackDownLoadHost::InWifi() { return LogicCommon::InWifi(); }

stage::NullableString GameBackDownLoadHost::WorldMapSceneName(std::int32_t mapId) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    const auto row = table ? table->GetWorldMapCfgPair(mapId) : nullptr;
    // Null stands for a missing table or an unknown map id, which keeps it apart from a row whose
    // scene name is empty.
    if (!row) return nullptr;
    return row->m_strSceneName;
}
