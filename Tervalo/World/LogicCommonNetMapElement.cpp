// The requests and replies of a map's elements (MapElementNet): the server's
// elements of the map just loaded (1077), the client's points of a generated
// map (48, 1078), the market and quest NPCs (1264, 144, 1265, 1271, 204,
// 1272), deleting an element (49, 1079) and the map key (401, 1501).

#include <functional>
#include <memory>
#include <vector>

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqDelMapElement.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElementNpc.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElementTaskNpc.h"
#include "Tervalo/Messages/Msg_C_S_SendMapKey.h"
#include "Tervalo/Messages/Msg_S_C_AckAddMarketNpc.h"
#include "Tervalo/Messages/Msg_S_C_AckAddQuestNpc.h"
#include "Tervalo/Messages/Msg_S_C_AckDelMapElement.h"
#include "Tervalo/Messages/Msg_S_C_AckMapElement.h"
#include "Tervalo/Messages/Msg_S_C_AckSaveMapElement.h"
#include "Tervalo/Messages/Msg_S_C_AckTryAddMarketNpc.h"
#include "Tervalo/Messages/Msg_S_C_AckTryAddQuestNpc.h"
#include "Tervalo/Messages/Msg_S_C_SendMapKey.h"
#include "Tervalo/Messages/Routes/MapElementNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/World/MapScenePoints.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Records/S_SceneItemPoint.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/WorldHubRows.h"
#include "Tervalo/Network/WorldSettings.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Stage/core/ChanceSource.h"

using namespace worldnet;

namespace {

using PointType = eMapPoint_MatchType;
// A random rotation is drawn from 0 up to this, exclusive.
constexpr std::int32_t kRotationEnd = 180;

// Null without a role, without its fog data or without a record of this map, so callers test one
// pointer. The record belongs to the role's data and must not be freed.
CMapInfo* FogRecord(CMainRole* role, std::int32_t nMapID) {
    WarOfFogDataInfo* fog = role ? role->GetCharInfo().m_waroffoginfo : nullptr;
    return fog ? fog->GetMapInfoPair(nMapID) : nullptr;
}

// Copies the points, so the list stays unchanged when the shared map is cleared or filled later.
std::vector<SceneItemPoint> PointList(const SceneItemPointMap& points) {
    std::vector<SceneItemPoint> list;
    list.reserve(static_cast<std::size_t>(points.Count()));
    for (const auto& entry : points) list.push_back(entry.second);
    return list;
}

// The points of the map being shown, which the logic hub and the save's
// auto-scene block share.
SceneItemPointMap& HubPoints() {
    // Taken by reference so that a map created here is stored in the shared slot; with a copy of
    // the pointer, the other users would not see the new map.
    std::shared_ptr<SceneItemPointMap>& points = AutoSceneDataInfo::SceneItemPoints();
    if (!points) points = std::make_shared<SceneItemPointMap>();
    return *points;
}

// The saved generated map of the role belongs to this map.
bool LocalValid(CMainRole& role, std::int32_t nMapID) {
    const AutoSceneDataInfo* info = role.GetCharInfo().m_autoSceneinfo;
    if (info == nullptr || !info->CurAutoSceneData) return false;
    const std::int32_t nSaved = info->CurAutoSceneData->m_nMapID;
    // Besides the same map, a saved id of -1 is accepted, and so is that of a fight map. With 12
    // saved and 15 loaded, the save is valid only if row 12 is a fight map; if row 12 is missing,
    // it is not.
    if (nSaved == nMapID || nSaved == -1) return true;
    const std::shared_ptr<const CWorldMapCfgPair> row = MapRow(nSaved);
    return row && row->IsFightMap();
}

void MarkSaved(CMainRole& role, std::int32_t nMapID) {
    if (AutoSceneDataInfo* info = role.GetCharInfo().m_autoSceneinfo) info->SavedMapInfo(nMapID);
}

void DropCurrentAutoScene(CMainRole& role) {
    if (AutoSceneDataInfo* info = role.GetCharInfo().m_autoSceneinfo) info->ClearMapInfo();
}

// Keeps the elements of a map that is not generated in the role's base data, by tile index;
// OnMsgAckDelMapElement takes them out again with DelMat.
void RecordMats(CMainRole& role, const std::vector<std::optional<S_SceneItemPoint>>& elements) {
    BaseDataInfo* base = role.GetCharInfo().m_baseinfo;
    if (base == nullptr) return;
    for (const auto& element : elements) {
        if (element) base->AddMat(element->m_iTileIndex, element->m_iID, element->m_nCnt);
    }
}

// Every element as a point of the hub's map; the first point of a tile wins.
void RegisterAll(const std::vector<std::optional<S_SceneItemPoint>>& elements) {
    // Adds to what the map already holds, so the caller clears it first; otherwise a leftover
    // point would win over a new element on the same tile.
    SceneItemPointMap& points = HubPoints();
    for (const auto& element : elements) {
        if (!element) continue;
        SceneItemPoint point;
        point.SetServerData(&*element);
        points.TryAdd(point.m_iTileIndex, point);
    }
}

// All three coordinates must be zero; an element with only x and z at zero still has a position.
bool IsZero(const stage::Vector3& v) {
    return LogicCommon::CheckFloatZero(v.x) && LogicCommon::CheckFloatZero(v.y) && LogicCommon::CheckFloatZero(v.z);
}

// Recover set on a generated map: the elements laid out again where the
// role's saved map does not hold them. False when no walkable tile is left.
bool RecoverGeneratedMap(CMainRole& role, Msg_S_C_AckMapElement& msg) {
    SceneItemPointMap& points = HubPoints();
    points.Clear();
    const bool bLocalValid = LocalValid(role, msg.nMapID);
    // The role is moved when the elements are about to be laid out anew, or when the role itself
    // asks for a new position though the save is valid.
    if (!bLocalValid || role.IsNeedReResetPos(GameState::GetInstance().CurMapID())) {
        // Emptied before the first tile is drawn, because the centres of the tiles given to
        // elements are collected in this list below.
        MapScenePoints::TmpScenePoints().clear();
        const std::shared_ptr<TileMeshData::TileInfo> tile = MapScenePoints::RandomGetWalkableTile(true);
        if (!tile) {
            LogAtRole("LogicCommonNet-OnMsgAckMapElement-RandomGetWalkableTile:null");
            return false;
        }
        // The role stands at corner 3 of the tile, not at its centre, as do the elements placed
        // below.
        const stage::Vector3& at = tile->m_layerTile.vertices[3];
        role.SetPos(at.x, at.z, 0.0f);
        role.SavePos();
        // OnMsgAckMapElement reports the position itself only when recover is off, so a move made
        // here has to be reported here.
        GameMainNet::Instance().SendReqMovePos(false, "LogicCommonNet-OnMsgAckMapElement-Recover");
    }
    // Set when an element arrived without a position, so that the completed list goes back to the
    // server even though the saved map is valid.
    bool bResynced = false;
    if (msg.vecElement) {
        for (const auto& element : *msg.vecElement) {
            if (!element) continue;
            SceneItemPoint point;
            point.SetServerData(&*element);
            // Without a valid save the server's places are dropped: the element gets a fresh tile,
            // and the new tile index becomes its key in the map.
            if (!bLocalValid) {
                const std::shared_ptr<TileMeshData::TileInfo> tile = MapScenePoints::RandomGetWalkableTile(false);
                if (!tile) {
                    LogAtRole("LogicCommonNet-OnMsgAckMapElement-RandomGetWalkableTile_1:null");
                    // Leaves before the map is marked as saved and before anything is sent; the
                    // reply handler then fails as well.
                    return false;
                }
                point.m_iTileIndex = tile->m_iTileIndex;
                point.m_vTileCenter = tile->m_layerTile.vertices[3];
                MapScenePoints::TmpScenePoints().push_back(tile->m_layerTile.vCenter);
            } else if (IsZero(stage::Vector3{element->m_fPosX, element->m_fPosY, element->m_fPosZ})) {
                // Only the place and the rotation are drawn here. The tile index stays the
                // server's, so the element keeps its key, and finding no tile does not end the
                // recovery.
                if (const std::shared_ptr<TileMeshData::TileInfo> tile = MapScenePoints::RandomGetWalkableTile(false)) {
                    point.m_vTileCenter = tile->m_layerTile.vertices[3];
                    point.m_iRotate = stage::ChanceSource::GetInstance().Range(0, kRotationEnd);
                }
                LogAtRole("LogicCommonNet-OnMsgAckMapElement-bNeedSysPos:true");
                bResynced = true;
            }
            points.TryAdd(point.m_iTileIndex, point);
        }
    }
    MarkSaved(role, msg.nMapID);
    // A valid save whose elements all had positions needs no request. The points go out without
    // the CheckScenePoint test, with -1 as the largest count when the map has no fog record.
    if ((!bLocalValid || bResynced) && points.Count() > 0) {
        const CMapInfo* record = FogRecord(&role, msg.nMapID);
        MapElementNet::ReqSaveMapElement(PointList(points), record ? record->MaxCount() : -1, false);
        LogAtRole("LogicCommonNet-OnMsgAckMapElement-UpdateSceneItemPoint");
    }
    return true;
}

// Takes a found thing out of its manager.
void RemoveFromManager(const std::shared_ptr<CBiology>& thing) {
    // The caller's shared pointer keeps the thing alive while its manager lets go of it. An item
    // is taken out of both item managers; a thing of none of these kinds is left where it is.
    const std::uint64_t uId = thing->GetUid();
    if (std::dynamic_pointer_cast<CItem>(thing)) {
        GameItemMgr::GetInstance().RemoveItem(uId);
        GameDropItemMgr::GetInstance().RemoveItem(uId);
    } else if (std::dynamic_pointer_cast<CNpc>(thing)) {
        GameNpcMgr::GetInstance().RemoveNpc(uId);
    } else if (std::dynamic_pointer_cast<CMonster>(thing)) {
        GameMonsterMgr::GetInstance().RemoveMonster(uId);
    }
}

bool InProbeState() { return StateIsOneOf({GameState::eProbe, GameState::eTreasureHouse, GameState::ePetProbe}); }

// Returns 0 for a missing table or row as well as for a point without a talk, so callers just test
// for a positive id.
std::int32_t PointLeaveTalk(std::int32_t nMapPointID) {
    const std::shared_ptr<CMapPointTable>& table = CMapPointTable::Instance();
    const auto row = table ? table->GetMapPointPair(nMapPointID) : nullptr;
    return row ? row->m_nLeaveTalkID : 0;
}

// The NPC dialogue shows the leave talk while it is open.
void ShowLeaveTask(std::int32_t nTalkID) {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowLeaveTask(nTalkID);
}

// The leave talk of a deleted NPC or monster on an extended exploration
// map; true when one was shown.
bool ShowLeaveTalkOf(const std::shared_ptr<CBiology>& thing, std::int32_t nMapPointID, bool bProbeMap) {
    if (const auto npc = std::dynamic_pointer_cast<CNpc>(thing)) {
        if (!bProbeMap) return false;
        // The map point's own talk goes before that of the NPC's row. If the point has 0 and the
        // row has 31, talk 31 is shown.
        if (const std::int32_t nTalk = PointLeaveTalk(nMapPointID); nTalk > 0) {
            ShowLeaveTask(nTalk);
            return true;
        }
        const std::shared_ptr<CNpcTable>& npcs = CNpcTable::Instance();
        const auto row = npcs ? npcs->GetNpcPair(npc->NpcID()) : nullptr;
        if (row && row->m_nLeaveTaskID > 0) {
            ShowLeaveTask(row->m_nLeaveTaskID);
            return true;
        }
        return false;
    }
    if (const auto monster = std::dynamic_pointer_cast<CMonster>(thing)) {
        // A monster uses the point it was made from, not the point id of the reply, and has no
        // second source for a talk.
        if (!bProbeMap || monster->PointIndex() < 1) return false;
        if (const std::int32_t nTalk = PointLeaveTalk(monster->PointIndex()); nTalk >= 1) {
            ShowLeaveTask(nTalk);
            return true;
        }
    }
    return false;
}

// An unknown NPC, or an id below 1, is not an altar, so deleting it is recorded in the ordinary
// way.
bool IsAltar(std::int32_t nNpcID) {
    if (nNpcID < 1) return false;
    const std::shared_ptr<CNpcTable>& npcs = CNpcTable::Instance();
    const auto row = npcs ? npcs->GetNpcPair(nNpcID) : nullptr;
    return row && CNpcTable::GetNPCType(row->m_strNPCType) == eNpc_NPCType::eNPCType_JiTan;
}

}  // namespace

MapElementNet& MapElementNet::Instance() {
    // A function static lives until the program ends, so the reference that InstallReplies hands
    // to the routes stays usable until then.
    static MapElementNet net;
    return net;
}

void MapElementNet::InstallReplies() { MapElementNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

// A fresh game has applied no element reply yet.
[[maybe_unused]] static const bool kMapElementNetStandingReset =
    ResetRegistry::Standing([] { MapElementNet::ResetLastElementMapID(); });

// ---- the elements of the map just loaded

bool MapElementNet::OnMsgAckMapElement(Msg_S_C_AckMapElement& msg) {
    const std::shared_ptr<CMainRole> role = Role();
    // The reply may arrive after the role has moved to another map; applying it would put the old
    // map's elements into the points of the new one.
    if (!role || msg.nMapID != GameState::GetInstance().CurMapID()) return false;
    const std::shared_ptr<const CWorldMapCfgPair> row = MapRow(msg.nMapID);
    if (!row) return false;
    // A fight map takes no elements: the reply counts as handled, but the points and the last
    // element map stay as they were.
    if (row->IsFightMap()) return true;
    // Cut before any branch reads the list, so the loops below all work on the capped one.
    if (msg.vecElement) WorldSettings::Cap(*msg.vecElement, "OnMsgAckMapElement vecElement");
    MapScenePoints::RecoverSceneMap(msg.bRecover);
    const bool bGenerated = GameState::IsAutoGenMap(msg.nMapID);
    // Recover and the server's monsters are separate ways to fill the map, and each treats
    // generated and other maps differently. With neither set, no points are touched, but the steps
    // after the branches still run.
    if (msg.bRecover) {
        if (bGenerated) {
            if (!RecoverGeneratedMap(*role, msg)) return false;
        } else {
            DropCurrentAutoScene(*role);
            if (msg.vecElement) RecordMats(*role, *msg.vecElement);
        }
    } else if (role->UseServerMonster()) {
        if (bGenerated) {
            // Cleared even when the reply carries no list, so the points of the map shown before
            // don't remain.
            HubPoints().Clear();
            if (msg.vecElement) {
                RegisterAll(*msg.vecElement);
                if (CMapInfo* record = FogRecord(role.get(), msg.nMapID)) record->MaxCount(msg.nElementMaxCount);
            }
            MarkSaved(*role, msg.nMapID);
            LogAtRole("LogicCommonNet-OnMsgAckMapElement-UpdateSceneItemPoint-NewServer,bAutoGenMap: true");
        } else {
            // This map is not generated, so the saved generated one is dropped and the elements go
            // into the base data instead of the hub's points.
            DropCurrentAutoScene(*role);
            if (msg.vecElement) {
                RecordMats(*role, *msg.vecElement);
                LogAtRole("LogicCommonNet-OnMsgAckMapElement-UpdateSceneItemPoint-NewServer,bAutoGenMap: true");
            }
        }
    }
    // Called after the points are filled, since it is the hub's update of the generated map; the
    // hub may have none installed.
    if (const auto& update = WorldHubRows::Hub().updateAutoGenMap) update();
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->ShowDropTips();
    if (!msg.bRecover) GameMainNet::Instance().SendReqMovePos(false, "OnMsgAckMapElement");
    if (bGenerated) {
        // Recover sends the stored key whatever it is; otherwise a request goes out only while no
        // key is stored. A key of 8 is sent with recover and not without it; a key of 0 is sent
        // either way.
        if (const CMapInfo* record = FogRecord(role.get(), msg.nMapID)) {
            if (msg.bRecover) ReqSendMapKey(msg.nMapID, record->m_lMapKey);
            else if (record->m_lMapKey == 0) ReqSendMapKey(msg.nMapID, 0);
        }
    }
    // Set last, so a reply that failed on the way leaves the previous map id standing.
    m_nLastElementMapID = msg.nMapID;
    return true;
}

// ---- the client's points of a generated map

void MapElementNet::ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount, bool bCheck) {
    // An empty list is never sent, so this request can't be used to clear the server's elements.
    if (points.empty()) return;
    // With bCheck set, points that fail the test drop the whole request; the caller gets no sign
    // of it.
    if (bCheck && !MapScenePoints::CheckScenePoint(&points)) return;
    std::unique_ptr<Msg_C_S_ReqSaveMapElement> msg = NewRequest<Msg_C_S_ReqSaveMapElement>();
    if (!msg) return;
    std::vector<std::optional<S_SceneItemPoint>> records;
    records.reserve(points.size());
    for (const SceneItemPoint& point : points) {
        // The record is built inside its optional and then filled in place. The reference is used
        // only within this turn of the loop.
        S_SceneItemPoint& record = records.emplace_back(std::in_place).value();
        record.InitLocalData(&point);
    }
    WorldSettings::Cap(records, "ReqSaveMapElement vecElement");
    msg->vecElement = std::move(records);
    msg->nElementMaxCount = nCount;
    Send(std::move(msg));
}

// Changes no data: it only checks that the current map, or for a fight map the last fly map, has a
// row.
bool MapElementNet::OnMsgAckSaveMapElement(Msg_S_C_AckSaveMapElement& /*msg*/) {
    const std::shared_ptr<CMainRole> role = Role();
    if (!role || role->GetCharInfo().m_autoSceneinfo == nullptr) return true;
    const GameState& hub = GameState::GetInstance();
    std::shared_ptr<const CWorldMapCfgPair> row = MapRow(hub.CurMapID());
    if (row && !row->IsFightMap()) return true;
    if (row) {
        DebugCustom::LogError("OnMsgAckSaveMapElement, is fight map");
        if (MapRow(GameState::GetInstance().LastFlyMapID())) return true;
    }
    // Reached when the current map has no row, or when it is a fight map and the last fly map has
    // none.
    DebugCustom::LogError("OnMsgAckSaveMapElement, pTmpPair is null, map=" + std::to_string(hub.CurMapID()));
    return false;
}

// ---- market and quest NPCs

bool MapElementNet::OnMsgAckTryAddMarketNpc(Msg_S_C_AckTryAddMarketNpc& msg) {
    if (msg.nNpcID <= 0) return true;
    const std::optional<SceneItemPoint> point = MapScenePoints::FillNpcItem(msg.nNpcID, PointType::eMatchType_NPC, 1);
    // This only asks the server to save the place. The NPC is loaded when the answer arrives in
    // OnMsgAckAddMarketNpc.
    if (point) ReqSaveMapNpcElement(*point);
    return true;
}

void MapElementNet::ReqSaveMapNpcElement(const SceneItemPoint& point) {
    const std::shared_ptr<CMainRole> role = Role();
    // A point without a tile is not sent, nor is one for a role whose IsOpenDuBoNPC is false.
    if (point.m_iTileIndex <= 0 || !role || !role->IsOpenDuBoNPC()) return;
    auto msg = NewRequest<Msg_C_S_ReqSaveMapElementNpc>();
    if (!msg) return;
    msg->scenePoint.emplace().InitLocalData(&point);
    Send(std::move(msg));
}

bool MapElementNet::OnMsgAckAddMarketNpc(Msg_S_C_AckAddMarketNpc& msg) {
    if (msg.scenePoint) MapScenePoints::LoadNpcItemRes(&*msg.scenePoint);
    return true;
}

bool MapElementNet::OnMsgAckTryAddQuestNpc(Msg_S_C_AckTryAddQuestNpc& msg) {
    if (msg.nNpcID <= 0) return true;
    // Type 1 is placed as an NPC and every other type as a boss.
    const PointType type = msg.nTypeID == 1 ? PointType::eMatchType_NPC : PointType::eMatchType_BOSS;
    const std::optional<SceneItemPoint> point = MapScenePoints::FillNpcItem(msg.nNpcID, type, 1);
    // Finding no place counts as a failure here, while the market NPC's handler returns true in
    // that case.
    if (!point || point->m_iTileIndex < 1) return false;
    auto req = NewRequest<Msg_C_S_ReqSaveMapElementTaskNpc>();
    if (!req) return false;
    req->scenePoint.emplace().InitLocalData(&*point);
    Send(std::move(req));
    return true;
}

bool MapElementNet::OnMsgAckAddQuestNpc(Msg_S_C_AckAddQuestNpc& msg) {
    // The quest NPC appears from the point the server sends back, not from the one chosen in
    // OnMsgAckTryAddQuestNpc.
    if (msg.scenePoint) MapScenePoints::LoadNpcItemRes(&*msg.scenePoint);
    return true;
}

// ---- deleting an element

void MapElementNet::ReqDelElement(std::int64_t lOnlyID, std::int32_t nElementPoint, bool bCancel, bool bSend) {
    // A negative point stops everything, including the local removal.
    if (nElementPoint < 0) return;
    // The thing leaves the client at once, without waiting for the answer. OnMsgAckDelMapElement
    // must therefore cope with not finding it.
    if (const std::shared_ptr<CBiology> thing = CreatureWorld::FindBiology(static_cast<std::uint64_t>(lOnlyID)))
        RemoveFromManager(thing);
    // With bSend off the deletion is local only, and the server is not told.
    if (!bSend) return;
    auto msg = NewRequest<Msg_C_S_ReqDelMapElement>();
    if (!msg) return;
    msg->lOnlyID = lOnlyID;
    msg->nMapPointID = nElementPoint;
    msg->bCancel = bCancel;
    Send(std::move(msg));
}

bool MapElementNet::OnMsgAckDelMapElement(Msg_S_C_AckDelMapElement& msg) {
    // The lock, the pending pick and the battle screen's wait are released before the result is
    // looked at; otherwise a refused deletion would leave them waiting.
    LogicCommonNet::IsLock(false);
    GameDropItemMgr::GetInstance().PickAnswered(static_cast<std::uint64_t>(msg.lOnlyID));
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->m_bWaitServerResult = false;
    if (!msg.bSucceed) return false;
    const GameState& shared = GameState::GetInstance();
    const std::shared_ptr<const CWorldMapCfgPair> cur = MapRow(shared.CurMapID());
    if (!cur) return false;
    const auto uOnlyID = static_cast<std::uint64_t>(msg.lOnlyID);
    std::shared_ptr<CBiology> thing = CreatureWorld::FindBiology(uOnlyID);
    // The id may name the thing directly or be its map point. Widening through the signed type
    // keeps a negative point's sign: -1 becomes the largest 64-bit value, not 4294967295.
    if (!thing) thing = CreatureWorld::FindBiology(static_cast<std::uint64_t>(static_cast<std::int64_t>(msg.nMapPointID)));
    if (!thing) thing = GameItemMgr::GetInstance().GetByPointIndex(msg.nMapPointID);
    const bool bProbeMap = cur->IsExploreMapEx() && InProbeState();
    bool bLeaveTalkShown = false;
    if (thing) {
        // Remembered so that the point's talk is not shown a second time further down. When no
        // thing was found, it stays false and that later step can still show the talk.
        bLeaveTalkShown = ShowLeaveTalkOf(thing, msg.nMapPointID, bProbeMap);
        RemoveFromManager(thing);
    }
    std::shared_ptr<const CWorldMapCfgPair> row = cur;
    if (cur->IsFightMap()) {
        // The fog record wanted during a fight is that of the map the role flew to last, not that
        // of the fight map.
        row = MapRow(shared.LastFlyMapID());
        if (!row) return false;
    }
    const bool bBossBox = GameItemMgr::IsBossDropPoint(uOnlyID);
    const std::shared_ptr<CMainRole> role = Role();
    BaseDataInfo* base = role ? role->GetCharInfo().m_baseinfo : nullptr;
    if (CMapInfo* record = FogRecord(role.get(), row->m_nMapId)) {
        // Boss boxes are kept in a list of their own, so neither the scene points nor the fog
        // record's done list is touched for them.
        if (bBossBox) {
            GameItemMgr::RemoveSceneDropPoint(uOnlyID);
            Answer(&LogicCommonNet::WorldAnswers::clearMapPlot);
            return true;
        }
        const bool bPoint = MapScenePoints::RemoveScenePoint(msg.nMapPointID);
        // Both removals are run before the results are tested. Joining the calls with || would
        // skip DelMat whenever the scene point was found.
        const bool bMat = base != nullptr && base->DelMat(msg.nMapPointID);
        // Nothing was held under this point, for example because the reply came twice, so the
        // record is not marked again.
        if (!bPoint && !bMat) {
            Answer(&LogicCommonNet::WorldAnswers::clearMapPlot);
            return true;
        }
        // The second argument is false for an altar and true for anything else.
        record->Done(msg.nMapPointID, !IsAltar(msg.nNpcID));
        if (bProbeMap) {
            if (!bLeaveTalkShown) {
                if (const std::int32_t nTalk = PointLeaveTalk(msg.nMapPointID); nTalk > 0) ShowLeaveTask(nTalk);
            }
            BigMinimapLogic::ShowAfresh();
        }
    } else if (bBossBox) {
        GameItemMgr::RemoveSceneDropPoint(uOnlyID);
    } else {
        MapScenePoints::RemoveScenePoint(msg.nMapPointID);
        if (base != nullptr) base->DelMat(msg.nMapPointID);
        MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
        // The event box's id is the unique id cut to 32 bits, as the server keeps it.
        if (master != nullptr) master->RemoveEventEquipBox(static_cast<std::int32_t>(msg.lOnlyID));
    }
    Answer(&LogicCommonNet::WorldAnswers::clearMapPlot);
    return true;
}

// ---- the map key

void MapElementNet::ReqSendMapKey(std::int32_t nMapID, std::int64_t lMapKey) {
    // Sends the key as given; a key of 0 tells the server that the client has none stored for the
    // map.
    auto msg = NewRequest<Msg_C_S_SendMapKey>();
    if (!msg) return;
    msg->nMapID = nMapID;
    msg->lMapKey = lMapKey;
    Send(std::move(msg));
}

bool MapElementNet::OnMsgSendMapKey(Msg_S_C_SendMapKey& msg) {
    // The comparison with the stored key and the handling of a reset are left to CheckMapKey; the
    // reply counts as handled whatever comes of it.
    LogicCommon::CheckMapKey(msg.nMapID, msg.lMapKey, msg.bReset);
    return true;
}
