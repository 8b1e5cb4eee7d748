/*
 * Routes the land change's calls to the singletons that own the data, chiefly the logic hub
 * reached through Hub(), and holds no state of its own. Calls run straight through on the caller's
 * stack, so their order is the order the owners see. Two screens, the probe and the big minimap,
 * are fetched as pointers and may be absent; a call for them then does nothing. Whatever is not
 * overridden here falls through to LandChangeHost.
 */
#include "Tervalo/GameFlow/HubLandChangeHost.h"

#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Tervalo/Story/MapPlotMgr.h"

namespace {

GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }

}  // namespace

std::int32_t HubLandChangeHost::CurSceneMapPointID() { return Hub().CurSceneMapPointID(); }

// Turns the map id into its table row before calling the hub. Without a table, or without a row
// for the id, the hub is still called, with a null row, so the flag reaches it either way. The
// local smart pointer holds the row until the hub call returns.
void HubLandChangeHost::SetCurAutoSceneData(std::int32_t nMapID, bool bFlag) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    const auto row = table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
    Hub().SetCurAutoSceneData(row.get(), bFlag);
}

bool HubLandChangeHost::RecoverSceneMap(bool bCheck) { return Hub().RecoverSceneMap(bCheck); }
bool HubLandChangeHost::RecoverSceneMapFlag() { return Hub().RecoverSceneMapFlag(); }
bool HubLandChangeHost::InOldAutoMap() { return Hub().InOldAutoMap(); }
void HubLandChangeHost::InOldAutoMap(bool bValue) { Hub().InOldAutoMap(bValue); }
void HubLandChangeHost::FillSceneMapPointRandom_Server(bool bResetPos) { Hub().FillSceneMapPointRandom_Server(bResetPos); }
void HubLandChangeHost::UpdateSceneMapPoint(bool bFlag) { Hub().UpdateSceneMapPoint(bFlag); }
void HubLandChangeHost::SaveAutoMapInfo() { Hub().SaveAutoMapInfo(); }
void HubLandChangeHost::LoadSceneMapPointResource() { Hub().LoadSceneMapPointResource(); }
bool HubLandChangeHost::IsTournFight() { return TournData::Instance().IsTournFight(); }
bool HubLandChangeHost::IsAdventureMap() { return Hub().IsAdventureMap(); }
// The flag is not passed on: true and false both lead to the same hub call with a null argument.
void HubLandChangeHost::ChangeMapInfo(bool) { Hub().ChangeMapInfo(nullptr); }
// Hands out the address of the hub's own list, so changes made through the pointer change the hub.
// It is non-null here even when the list is empty, whereas the base returns null.
std::vector<SceneItemPoint>* HubLandChangeHost::BossDropItemPoints() { return &Hub().BossDropItemPoints(); }

void HubLandChangeHost::ClearBossDropItemPoint() { Hub().ClearBossDropItemPoint(); }
float HubLandChangeHost::AutoPickDistance() { return static_cast<float>(GameDropItemMgr::GetInstance().nAutoPickDis); }

stage::Vector3 HubLandChangeHost::RandomPosInRange(const stage::Vector3& origin, float fRadius, float fMinRadius) {
    return GameLogicManager::RandomPosInRange(origin, fRadius, fMinRadius);
}

stage::Vector3 HubLandChangeHost::RandomPosInRangeEx(const stage::Vector3& origin, float fRadius, float fMinRadius) {
    return GameLogicManager::RandomPosInRangeEx(origin, fRadius, fMinRadius);
}

void HubLandChangeHost::ReqCheckBossBoxPos() { Hub().ReqCheckBossBoxPos(); }
void HubLandChangeHost::LoadBossDropTreasureMapPointResource() { Hub().LoadBossDropTreasureMapPointResource(); }

// Copies the vertices, so the result stays valid after the tile is released. No tile gives
// nullopt, which differs from a tile without vertices: that gives an empty vector.
std::optional<std::vector<stage::Vector3>> HubLandChangeHost::RandomWalkableTileVertices() {
    const std::shared_ptr<TileMeshData::TileInfo> tile = Hub().RandomGetWalkableTile(true);
    if (!tile) return std::nullopt;
    const auto& vertices = tile->m_layerTile.vertices;
    return std::vector<stage::Vector3>(vertices.begin(), vertices.end());
}

// With no probe screen the request is dropped, not queued for later.
void HubLandChangeHost::ReqReturnMainCity(bool b1, bool b2, bool b3, bool b4) {
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqReturnMainCity(b1, b2, b3, b4);
}

void HubLandChangeHost::BuildMinimapBorder() {
    if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance()) minimap->BuildBorder();
}

void HubLandChangeHost::InitMinimapWeights() {
    if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance()) minimap->InitWeightInfo();
}

void HubLandChangeHost::SetCurSelWorldMapID(std::int32_t nMapID) { BigMapData::GetInstance().CurSelWorldMapID(nMapID); }

void HubLandChangeHost::SetProbeCanShowTips(bool bShow) { MainProbeData::GetInstance().IsCanShowTips(bShow); }

// The quest id is read from the common configuration on each call, so the count follows the value
// held there at that moment.
std::int32_t HubLandChangeHost::ReliveQuestCount() {
    return GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nReliveQuestID);
}

void HubLandChangeHost::CheckDieHero() { ServerFightMgrEx::Instance().CheckDieHero(); }

void HubLandChangeHost::ClearFightVerifyData() { FightVerifyMgr::Instance().ClearData(false); }

void HubLandChangeHost::ClearMapPlot() { MapPlotMgr::GetInstance().Clear(); }
