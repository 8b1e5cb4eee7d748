/*
 * Turns rows of the map-point table into creatures in the scene, and reveals points and answers
 * colliders as the role moves. CreateBiology checks station, building, fog-of-war record and
 * distance, then passes the point to the placer for its match type. The monster, item, box and NPC
 * placers ask HasMat for an earlier result and choose a new one only without it; a new draw fills
 * pInfo for the caller to save, and AddMat keeps the result in the role's base data. The point's
 * number doubles as the creature's id, which is how a second placement of the same point is
 * noticed.
 */
#include "Tervalo/World/TableCommonWorld.h"

#include <limits>
#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/MathEx.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

using Match = eMapPoint_MatchType;

GameNpcMgr& Npcs() { return GameNpcMgr::GetInstance(); }

// Items and NPCs enter the scene with this height, monsters with 0.
constexpr float kItemVerifyHeight = 0.3f;

// What a placement knows of the role and the map while it runs.
struct Placement {
    // Refers to the row that CreateBiology's shared pointer holds, so a Placement must not outlive
    // that call.
    const CMapPointPair& row;
    std::shared_ptr<CMainRole> role;
    // Stays null for an index of 0 or more (a town load), on an adventure map and without role
    // data.
    CMapInfo* record = nullptr;  // only when the fog-of-war checks apply
    // Widened through the signed type, so a negative number is sign-extended: 5 stays 5, -1
    // becomes 18446744073709551615. CheckMapPointIsMask builds the id the same way to find the NPC
    // again.
    std::uint64_t uId() const { return static_cast<std::uint64_t>(static_cast<std::int64_t>(row.m_nID)); }
    MasterDataInfo* Master() const { return role ? role->GetCharInfo().m_masterinfo : nullptr; }
    // Without master data this answers false, which does not hold the point back; IsShowTaskNpc
    // answers false there too, which does keep the NPC out.
    bool HasMatRefTime() const {
        const MasterDataInfo* master = Master();
        return master != nullptr && master->IsHaveMatRefTime(row.m_nID);
    }
    bool IsShowTaskNpc() const {
        const MasterDataInfo* master = Master();
        return master != nullptr && master->IsShowTaskNpc(row.m_nID);
    }
    // A record that has not revealed the point yet.
    bool Unmasked() const { return record != nullptr && !record->IsMask(row.m_nID); }
    // Does nothing without a record, so points of a town load are not marked.
    void MarkDone() const {
        if (record != nullptr) record->Done(row.m_nID, true);
    }
    // This is half of what HasMat asks for: a stored result is used again only if the auto-scene
    // data has the point as well.
    void AddMat(std::int32_t nMat, std::int32_t nCount) const {
        if (role && role->GetCharInfo().m_baseinfo != nullptr) role->GetCharInfo().m_baseinfo->AddMat(row.m_nID, nMat, nCount);
    }
    bool Enter(const std::shared_ptr<CBiology>& creature, float fVerifyHeight) const {
        return CreatureWorld::EnterScene(creature, row.m_fX, row.m_fY, 0.0f, 0.0f,
                                         static_cast<float>(row.m_nFaceDir), fVerifyHeight, 0.0f);
    }
};

// The creature's own id is not known yet; m_uOnlyID is filled in after the creature has been made.
SceneItemPoint NewPoint(const CMapPointPair& row, std::int32_t nID, std::int32_t nCount, Match eType) {
    SceneItemPoint point;
    point.m_iTileIndex = row.m_nID;
    point.m_iID = nID;
    point.m_nCnt = nCount;
    point.m_type = eType;
    return point;
}

// The common ending of monsters, items and boxes.
bool Finish(const Placement& at, std::int32_t nMat, std::int32_t nCount, std::optional<SceneItemPoint>& pInfo,
            std::uint64_t uOnlyID) {
    // A restored point normally has no pInfo to complete. The false returned here tells
    // LoadOtherModel that no index of an NPC list was used up.
    at.AddMat(nMat, nCount);
    if (pInfo) pInfo->m_uOnlyID = uOnlyID;
    return false;
}

// Works from the scene-point row named by the point's m_nNpcID, not from the map's row that the
// item, box and NPC placers receive. That row must list a monster even when a boss or a stored
// result is used in the end.
bool PlaceMonster(const Placement& at, const CMapPointPair& row, std::optional<SceneItemPoint>& pInfo, bool bTime) {
    GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    if (monsters.Get(at.uId())) return false;
    const auto& scenes = CSceneMapPointTable::Instance();
    const auto list = scenes ? scenes->GetSceneMapPointPair(row.m_nNpcID) : nullptr;
    if (!list || list->m_lstMonsterID.empty() || at.HasMatRefTime()) return false;
    std::int32_t nMat = 0;
    std::int32_t nCount = 0;
    if (!TableCommonWorld::HasMat(row.m_nID, nMat, nCount)) {
        // Nothing is drawn at random: the first boss is taken, and the first monster when there is
        // no boss.
        nMat = !list->m_lstBossID.empty() ? list->m_lstBossID.front() : list->m_lstMonsterID.front();
        nCount = 1;
        pInfo = NewPoint(row, nMat, 1, CMapPointTable::GetMatchType(row.m_strMatchType));
    }
    if (monsters.Get(at.uId())) return false;
    const auto monster = std::dynamic_pointer_cast<CMonster>(
        GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, at.uId(), false));
    // The cast gives null both when nothing was created and when the creature is not a CMonster.
    if (!monster) return false;
    monster->MonsterID(nMat);
    monster->IsOldMapPoint(true);
    if (bTime) monster->m_bCheckMessage = true;
    at.Enter(monster, 0.0f);
    // Filed under the point's number, the key CheckMapPointIsMask uses to look the monster up.
    monsters.AddMapPointMonster(monster, row.m_nID);
    monster->ShowName(at.record == nullptr || !at.record->IsMask(row.m_nID));
    return Finish(at, nMat, nCount, pInfo, monster->GetUid());
}

std::shared_ptr<CItem> NewItem(const Placement& at, std::int32_t nMat, std::int32_t nCount) {
    // The creation takes 16-bit item ids and counts.
    return GameDropItemMgr::GetInstance().AddDropItem(at.uId(), static_cast<std::uint16_t>(nMat),
                                                      static_cast<std::uint16_t>(nCount), at.row.m_fX, at.row.m_fY, 0,
                                                      false, -1.0f, 1, 1);
}

// An item on the point, or one picked whose delete the server has not
// answered yet (placing it again would let the role pick it twice).
bool ItemStands(const Placement& at) {
    return GameItemMgr::GetInstance().Get(at.uId()) || GameDropItemMgr::GetInstance().IsPickWaiting(at.uId());
}

bool PlaceMaterial(const Placement& at, const CSceneMapPointPair& scene, std::optional<SceneItemPoint>& pInfo) {
    if (ItemStands(at)) return false;
    std::int32_t nMat = 0;
    std::int32_t nCount = 0;
    if (!TableCommonWorld::HasMat(at.row.m_nID, nMat, nCount)) {
        // An empty list has nothing to draw from.
        if (scene.m_lstMaterialID.empty()) return false;
        const auto nPick = UnManagedHelper::rand(static_cast<int>(scene.m_lstMaterialID.size()));
        nMat = scene.m_lstMaterialID[static_cast<std::size_t>(nPick)];
        // The upper end is passed as max + 1 so that max itself can come up: with 2 and 5 the call
        // is rand(2, 6).
        nCount = UnManagedHelper::rand(scene.m_nMaterialCountMin, scene.m_nMaterialCountMax + 1);
        // Saved as PickItem even when the row's own type is Material; both types come through this
        // placer.
        pInfo = NewPoint(at.row, nMat, nCount, Match::eMatchType_PickItem);
    }
    const std::shared_ptr<CItem> item = NewItem(at, nMat, nCount);
    if (!item) return false;
    item->IsOldMapPoint(true);
    at.Enter(item, kItemVerifyHeight);
    return Finish(at, nMat, nCount, pInfo, item->GetUid());
}

bool PlaceTreasureBox(const Placement& at, const CSceneMapPointPair& scene, std::optional<SceneItemPoint>& pInfo) {
    if (ItemStands(at)) return false;
    std::int32_t nMat = 0;
    std::int32_t nCount = 0;
    if (!TableCommonWorld::HasMat(at.row.m_nID, nMat, nCount)) {
        const auto& boxes = scene.m_lstTreasureBoxID;
        // Without a box list the point's own m_nNpcID serves as the item id, so a box point is not
        // left empty as a material point would be.
        nMat = boxes.empty() ? at.row.m_nNpcID
                             : boxes[static_cast<std::size_t>(UnManagedHelper::rand(static_cast<int>(boxes.size())))];
        nCount = 1;
        pInfo = NewPoint(at.row, nMat, 1, Match::eMatchType_TreasureBox);
    }
    const std::shared_ptr<CItem> item = NewItem(at, nMat, nCount);
    if (!item) return false;
    // A box is made by the same call as a material; this flag is what sets it apart.
    item->IsBoxItem(true);
    item->IsOldMapPoint(true);
    at.Enter(item, kItemVerifyHeight);
    return Finish(at, nMat, nCount, pInfo, item->GetUid());
}

// An NPC of the point made, numbered and entered; null when none was made.
std::shared_ptr<CNpc> NewNpc(const Placement& at, std::int32_t nNpcID, bool bTransport, bool bArea = false) {
    const std::shared_ptr<CNpc> npc =
        GameNpcMgr::GetInstance().Create(static_cast<std::int32_t>(tEntity_Class_Npc), at.uId(), bArea);
    // The callers enter the NPC into the scene themselves, once any further setting such as
    // HideMapEnterID is done.
    if (!npc) return nullptr;
    npc->NpcID(nNpcID);
    npc->IsTransport(bTransport);
    npc->IsOldMapPoint(true);
    return npc;
}

// Takes the NPC from the stored result, else from the point's own m_nNpcID, else by a draw from
// the scene's list. Just that last way fills pInfo and returns true, so a town's running index
// moves on for it alone.
bool PlaceNpc(const Placement& at, const CSceneMapPointPair& scene, std::int32_t nIndex,
              std::optional<SceneItemPoint>& pInfo) {
    if (Npcs().Get(at.uId()) || at.HasMatRefTime() || !at.IsShowTaskNpc()) return false;
    bool bResult = false;
    std::int32_t nMat = 0;
    std::int32_t nCount = 0;
    if (!TableCommonWorld::HasMat(at.row.m_nID, nMat, nCount)) {
        // A fixed NPC skips both show-rate rolls below.
        if (at.row.m_nNpcID >= 1) {
            nMat = at.row.m_nNpcID;
            nCount = 0;
        } else {
            const auto& npcs = scene.m_lstNpcID;
            const auto nSize = static_cast<std::int32_t>(npcs.size());
            // An empty list has nothing to draw from; the point stays open.
            if (nSize == 0) return false;
            std::int32_t nPick = UnManagedHelper::rand(nSize);
            // A given index replaces the random pick, which has been drawn by then all the same.
            // An index past the end leaves the point empty without marking it done.
            if (nIndex >= 0) {
                if (nIndex >= nSize) return false;
                nPick = nIndex;
            }
            nMat = npcs[static_cast<std::size_t>(nPick)];
            const auto nRate = static_cast<std::int32_t>(GlobleConfig::RatePer_10000());
            const auto& table = CNpcTable::Instance();
            // A roll at or above the rate fails: if nRate is 10000 and m_nNPCRate is 2500, rolls 0
            // to 2499 pass, about one in four.
            if (UnManagedHelper::rand(nRate) >= scene.m_nNPCRate) {
                // Once marked done, the point is turned away by CreateBiology instead of being
                // rolled again. In a town nothing is marked, and since false is returned the next
                // point tries the same index.
                at.MarkDone();
                return false;
            }
            const auto npcRow = table ? table->GetNpcPair(nMat) : nullptr;
            // The second roll, against the NPC's own rate, comes only after the first has passed;
            // a missing NPC row counts as a failed roll. Two rates of 5000 out of 10000 let about
            // one point in four through.
            if (!npcRow || UnManagedHelper::rand(nRate) >= npcRow->m_nShowRate) {
                at.MarkDone();
                return false;
            }
            pInfo = NewPoint(at.row, nMat, 0, Match::eMatchType_NPC);
            bResult = true;
        }
    }
    const std::shared_ptr<CNpc> npc = NewNpc(at, nMat, false);
    // For a new draw this is still true when no NPC could be made: pInfo is already filled and the
    // index counts as used.
    if (!npc) return bResult;
    at.Enter(npc, kItemVerifyHeight);
    Npcs().AddMapPointNpc(npc, at.row.m_nID);
    npc->ShowName(at.Unmasked());
    at.AddMat(nMat, nCount);
    if (pInfo) pInfo->m_uOnlyID = npc->GetUid();
    return bResult;
}

// Places the kinds that involve no draw, so pInfo is not even passed in and the answer is false
// throughout. A type without a case places nothing.
bool PlaceOther(const Placement& at, Match eType) {
    const CMapPointPair& row = at.row;
    switch (eType) {
    case Match::eMatchType_Transport:
    case Match::eMatchType_HideMap:
        if (Npcs().Get(at.uId())) return false;
        if (const auto npc = NewNpc(at, 1, true)) {
            // A hidden map's entrance is an ordinary transport NPC that also carries the map it
            // leads to.
            if (eType == Match::eMatchType_HideMap) npc->HideMapEnterID(row.m_nFlyMapID);
            at.Enter(npc, kItemVerifyHeight);
        }
        return false;
    case Match::eMatchType_QuYu: {
        // The fishing area's NPC comes from the common configuration, not from the row; 0 or less
        // there switches these points off.
        const std::int32_t nFishNpc = CommonXML::Instance().m_nFishAreaNpcID;
        if (Npcs().Get(at.uId()) || nFishNpc <= 0) return false;
        if (const auto npc = NewNpc(at, nFishNpc, false, true)) {
            at.Enter(npc, kItemVerifyHeight);
            npc->ShowName(false);
        }
        return false;
    }
    case Match::eMatchType_BoxShop:
        if (Npcs().Get(at.uId()) || !at.IsShowTaskNpc()) return false;
        if (const auto npc = NewNpc(at, row.m_nNpcID, false)) {
            at.Enter(npc, kItemVerifyHeight);
            Npcs().AddMapPointNpc(npc, row.m_nID);
            npc->ShowName(at.Unmasked());
            at.AddMat(row.m_nNpcID, 0);
        }
        // Reached whether or not the NPC could be made, but not when it already stands or
        // IsShowTaskNpc refuses it, so a repeated load does not add the shop again while its NPC
        // is there.
        if (at.role) at.role->AddBoxShop(row.m_nNpcID);
        return false;
    case Match::eMatchType_Area:
        // The role makes this creature itself and is lent the row by address; the row is held for
        // the length of this call.
        if (!Npcs().Get(at.uId()) && row.m_nNpcID > 0 && at.role) at.role->CreateAreaBiology(&row);
        return false;
    default:
        return false;
    }
}

bool HasRoleData(const std::shared_ptr<CMainRole>& role) { return role && role->GetCharInfo().m_baseinfo != nullptr; }

}  // namespace

namespace TableCommonWorld {

// Returns true just when an NPC was newly drawn from a list, so false does not mean that nothing
// was placed; pInfo tells whether there is something to save. With bCreate the station and
// building checks are skipped, while the record and distance checks still apply.
bool CreateBiology(std::int32_t nID, std::int32_t nMapID, std::int32_t nIndex, std::optional<SceneItemPoint>& pInfo,
                   bool bTime, bool bCreate) {
    const auto& points = CMapPointTable::Instance();
    const auto row = points ? points->GetMapPointPair(nID) : nullptr;
    if (!row) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t nEnterBuild = role ? role->GetEnterBuildID() : 0;
    if (!bCreate) {
        if (!role || role->GetCurStationID() != row->m_nStationID) return false;
        // Inside a building only the points whose m_nFlyMapID is that building are placed: in
        // building 7, a point with 3 is refused.
        if (nEnterBuild >= 1 && nEnterBuild != row->m_nFlyMapID) return false;
    }
    const auto& maps = CWorldMapCfgTable::Instance();
    const auto map = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    if (!map) return false;
    Placement at{*row, role, nullptr};
    // The record is consulted for a negative index only, which is why a town load counting from 0
    // passes over it.
    if (HasRoleData(role) && nIndex < 0 && !role->IsAdventureMap()) {
        const WarOfFogDataInfo* fog = role->GetCharInfo().m_waroffoginfo;
        at.record = fog ? fog->GetMapInfoPair(nMapID) : nullptr;
        // Where the record applies, a map without one places nothing, and a point already done
        // does not come back.
        if (at.record == nullptr || at.record->IsDone(row->m_nID)) return false;
        // A point with a predecessor waits until that one is done, so chained points open one
        // after another; 0 or less means no predecessor.
        if (row->m_nPrePointID > 0 && !at.record->IsDone(row->m_nPrePointID)) return false;
    }
    const auto& scenes = CSceneMapPointTable::Instance();
    // The map row's m_nRandMonsterMaxLevel is used here as the key of the scene-point row. Without
    // that row no type is placed, not even those that make no use of it.
    const auto scene = scenes ? scenes->GetSceneMapPointPair(map->m_nRandMonsterMaxLevel) : nullptr;
    if (!scene) return false;
    // The distance counts only outside buildings. Without a role nEnterBuild is 0, so the point is
    // refused here even with bCreate.
    if (nEnterBuild < 1 && !(role && role->IsInDistance(row->m_fX, row->m_fY))) return false;

    const Match eType = CMapPointTable::GetMatchType(row->m_strMatchType);
    switch (eType) {
    case Match::eMatchType_Monster:
    case Match::eMatchType_BOSS:
        return PlaceMonster(at, *row, pInfo, bTime);
    case Match::eMatchType_PickItem:
    case Match::eMatchType_Material:
        return PlaceMaterial(at, *scene, pInfo);
    case Match::eMatchType_NPC:
    case Match::eMatchType_TaskNpc:
    case Match::eMatchType_ExpNpc:
        return PlaceNpc(at, *scene, nIndex, pInfo);
    case Match::eMatchType_TreasureBox:
        return PlaceTreasureBox(at, *scene, pInfo);
    default:
        return PlaceOther(at, eType);
    }
}

// Finds the result stored for a point, so that a reload shows the same creature instead of drawing
// again. nID and nCount are written only when true is returned.
bool HasMat(std::int64_t lPointID, std::int32_t& nID, std::int32_t& nCount) {
    // The record keys points by 32-bit numbers; a wider id names none of them.
    if (lPointID < std::numeric_limits<std::int32_t>::min() || lPointID > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return false;
    const CharInfo& info = role->GetCharInfo();
    if (info.m_baseinfo == nullptr || info.m_autoSceneinfo == nullptr) return false;
    const auto nPoint = static_cast<std::int32_t>(lPointID);
    std::int32_t nMat = 0;
    std::int32_t nMatCount = 0;
    // Both records must know the point: a stored result without its auto-scene entry counts as
    // none, and the placer chooses anew.
    if (!info.m_baseinfo->GetMat(nPoint, nMat, nMatCount) || !info.m_autoSceneinfo->HasPoint(nPoint)) return false;
    nID = nMat;
    nCount = nMatCount;
    return true;
}

// Points are matched by scene, not by map, so maps that share a scene lose their stored results
// together. The auto-scene data is left as it is.
void ClearSaveData(std::int32_t nMapID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || role->GetCharInfo().m_baseinfo == nullptr) return;
    const auto& maps = CWorldMapCfgTable::Instance();
    const auto map = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    const auto& points = CMapPointTable::Instance();
    if (!map || !points) return;
    BaseDataInfo& base = *role->GetCharInfo().m_baseinfo;
    for (const auto& point : points->m_lst) {
        if (point && point->m_nSceneID == map->m_nSceneID) base.DelMat(point->m_nID);
    }
}

// Reveals the points of the record's scene that lie within the role's view around pos, and turns
// on the names of the monsters and NPCs standing there.
void CheckMapPointIsMask(CMapInfo* record, const stage::Vector3& pos) {
    const auto& points = CMapPointTable::Instance();
    if (record == nullptr || !points || points->m_lst.empty()) return;
    if (record->GetMaskCount() == static_cast<std::int32_t>(points->m_lst.size())) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Half the view attribute is the radius, or 1 without a role. The comparison below uses the
    // square: a view of 10 gives radius 5 and a limit of 25.
    const float fRadius = role ? mainrole_slot::Float(role->GetCharAttr(eCharAttr_View)) * 0.5f : 1.0f;
    const float fRadius2 = fRadius * fRadius;
    const auto& maps = CWorldMapCfgTable::Instance();
    const auto map = maps ? maps->GetWorldMapCfgPair(record->MapID()) : nullptr;
    if (!map) return;
    for (const auto& point : points->m_lst) {
        if (!point || point->m_nSceneID != map->m_nSceneID) continue;
        // The table's Y is the scene's z, as the ground plane is x and z; pos.y plays no part.
        if (MathEx::FastDistance(point->m_fX, point->m_fY, pos.x, pos.z) > fRadius2) continue;
        // A point revealed earlier goes on as well, so a creature made after the reveal still gets
        // its name shown.
        if (!record->AddMask(point->m_nID) && !record->IsMask(point->m_nID)) continue;
        const Match eType = CMapPointTable::GetMatchType(point->m_strMatchType);
        // Boss and task-NPC points are revealed too, but their names are not touched here.
        if (eType == Match::eMatchType_Monster) {
            if (const auto monster = GameMonsterMgr::GetInstance().FindMapPointMonster(point->m_nID))
                monster->ShowName(true);
        } else if (eType == Match::eMatchType_NPC || eType == Match::eMatchType_ExpNpc) {
            const auto uId = static_cast<std::uint64_t>(static_cast<std::int64_t>(point->m_nID));
            if (const auto npc = Npcs().Get(uId)) npc->ShowName(true);
        }
    }
}

// Sorts the collider by parts of its name, and the order counts: a name holding DropItem is
// ignored even if it also holds NavPoint.
void ProcessCollider(stage::SceneNode* /*obj*/, const std::string& strName) {
    if (strName.empty() || strName.find("DropItem") != std::string::npos) return;
    if (strName.find("NavPoint") != std::string::npos) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        // Transport waits for the flag that ProcessColliderExit raises. While it is down, as for a
        // role set down on a transport point, touching the point does nothing until the role has
        // left one.
        if (role && role->m_bIsFristMoveing) GameNpcMgr::GetInstance().TransportCallBack(true);
        return;
    }
    if (strName.find("Monster") != std::string::npos) return;
    // Whatever is neither a drop item, a transport point nor a monster is logged as a wrong
    // map-point type.
    DebugCustom::LogError("错误的MapPoint类型");
}

// Leaving a transport point arms the next one by raising m_bIsFristMoveing; other colliders, and
// names that also hold DropItem, change nothing.
void ProcessColliderExit(stage::SceneNode* /*obj*/, const std::string& strName) {
    if (strName.empty() || strName.find("NavPoint") == std::string::npos ||
        strName.find("DropItem") != std::string::npos)
        return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role && !role->m_bIsFristMoveing) role->m_bIsFristMoveing = true;
}

}  // namespace TableCommonWorld
