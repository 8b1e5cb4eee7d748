/*
 * Answers the fog of war's questions by forwarding them to the game's singletons and the world-map
 * table, keeping no state of its own.
 */
#include "Tervalo/GameFlow/FogOfWarHost.h"

#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

std::optional<IFogOfWarHost::MapRecord> FogOfWarHost::CurrentMap() {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    // A table that is not loaded and a map id without a row end the same way, with no record.
    const auto row = table ? table->GetWorldMapCfgPair(GameLogicManager::GetInstance().CurMapID()) : nullptr;
    if (!row) return std::nullopt;
    return MapRecord{row->m_nMapId, row->IsResetMapPoint(), row->IsFightMap(), false};
}

std::uint32_t FogOfWarHost::CurrentSceneID() { return SceneManager::GetInstance().GetCurSceneID(); }

// Hands out the address of the hub's own record, so whatever the fog fitting writes lands there
// directly; this host never returns null.
CAdjustSceneInfo* FogOfWarHost::CurAdjustSceneInfo() { return &GameLogicManager::GetInstance().CurAdjustSceneInfo(); }

void FogOfWarHost::ChangeMask(const std::shared_ptr<stage::Texture>& mask) {
    // Without a big minimap the mask is dropped, not kept for later.
    if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance()) minimap->ChangeMask(mask);
}
