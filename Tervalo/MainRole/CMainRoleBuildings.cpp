// The things of a map that the master block remembers: the quests' task
// monsters, the task NPCs a map point hides, the building the role is inside
// with its NPCs and monsters, the scene nodes of building entrances and
// area triggers, the current station and the position reset.

#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/CTaskMonster.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "TervaloUtil/Records/CTaskMonsterElement.h"
#include "TervaloUtil/Tables/CFlyMapTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

namespace {

constexpr const char* kEnterBuildGroup = "EnterBuild";
constexpr const char* kAreaGroup = "AreaCollider";

// Building 12 gives "EnterBuild/EnterBuild_12", a path from the root of the scene model. The nodes
// in the scene have to carry exactly these names to be found.
std::string EnterBuildPath(std::int32_t nBuildID) {
    return std::string(kEnterBuildGroup) + "/EnterBuild_" + std::to_string(nBuildID);
}

std::shared_ptr<const CMapPointPair> MapPointRow(std::int32_t nMapPointID) {
    const std::shared_ptr<CMapPointTable>& table = CMapPointTable::Instance();
    // Ids below 1 and a missing table end as null just like an unknown point, so callers test the
    // row alone.
    return nMapPointID >= 1 && table ? table->GetMapPointPair(nMapPointID) : nullptr;
}

std::shared_ptr<const CFlyMapPair> FlyMapRow(std::int32_t nBuildID) {
    const std::shared_ptr<CFlyMapTable>& table = CFlyMapTable::Instance();
    return nBuildID >= 1 && table ? table->GetFlyMapPair(nBuildID) : nullptr;
}

// The map number of the current map's world-map row; 0 without one.
std::int32_t CurMapNumber(std::int32_t nCurMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    const std::shared_ptr<const CWorldMapCfgPair> row = table ? table->GetWorldMapCfgPair(nCurMapID) : nullptr;
    return row ? row->m_nMapId : 0;
}

// The scene manager's current scene; null before a map is loaded.
const Scene* CurScene() { return SceneManager::GetInstance().GetCurScene(); }

// The root object of the current scene's model; null without one.
stage::SceneNode* CurSceneModelObject() {
    const Scene* scene = CurScene();
    return scene != nullptr && scene->CurSceneModel != nullptr ? scene->CurSceneModel->GetObject() : nullptr;
}

// Creates each point above 0 with the running index, which counts only
// those; the points the creation chose now join the list to save (the
// rule's own answer, an NPC chosen at random, does not decide that).
void CreatePoints(const std::vector<std::int32_t>& points, std::int32_t nMapNumber, bool bTime,
                  std::int32_t& nIndex, std::vector<SceneItemPoint>& saved) {
    for (std::int32_t nPointID : points) {
        if (nPointID <= 0) continue;
        std::optional<SceneItemPoint> chosen;
        TableCommonWorld::CreateBiology(nPointID, nMapNumber, nIndex, chosen, bTime, true);
        if (chosen) saved.push_back(*chosen);
        // The index moves on even when the creation chose no point: points 7, 0 and 9 get the
        // indexes 0, none and 1. It is the caller's variable, so a second list goes on from there.
        ++nIndex;
    }
}

}  // namespace

// ---- task monsters and task NPCs

void CMainRole::AddTaskMonster(const CQuestPair* quest) {
    // The quest's id goes along because the monsters' own ids are derived from it.
    if (quest != nullptr) AddTaskMonster(&quest->m_lstTaskMonster, quest->m_nID);
}

// Records the monsters of a quest in the master block under the current map and then has the
// monster manager create them. Without a master block, elements or a current map nothing is
// recorded or created.
void CMainRole::AddTaskMonster(const std::vector<CTaskMonsterElement>* elements, std::int32_t nQuestID) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (master == nullptr || elements == nullptr || elements->empty()) return;
    const std::int32_t nMapID = GameState::GetInstance().CurMapID();
    if (nMapID <= 0) return;
    // Each quest has its own block of numbers: quest 5 starts at 5 * kTaskMonsterIdsPerQuest, and
    // its monsters add 1, 2, 3 and so on. A list longer than the block would run into the numbers
    // of quest 6. The factor is widened first, so the product is formed in 64 bits.
    std::int64_t nNumber = std::int64_t{nQuestID} * kTaskMonsterIdsPerQuest;
    for (const CTaskMonsterElement& element : *elements) {
        CTaskMonster monster;
        monster.m_lOnlyID = static_cast<std::int64_t>(
            CTervaloCommon::CreateOnlyID(tEntity_Class_TaskMonster, false, static_cast<std::uint64_t>(++nNumber)));
        monster.m_fPosX = element.m_fPosX;
        monster.m_fPosY = element.m_fPosY;
        monster.SetMonsterDiff(element.m_nDiff);
        monster.m_nStationID = element.m_nStationID;
        master->AddTaskMonster(nMapID, &monster);
    }
    // Called once, after the last record is stored, so that the manager finds the quest's monsters
    // complete.
    GameMonsterMgr::GetInstance().CreateTaskMonster(GetCurStationID());
}

bool CMainRole::IsTaskNpcShowByID(std::int32_t nNpcID) const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (master == nullptr) return true;
    // The first record whose map point carries this NPC decides, and later ones are not looked at.
    // An NPC without a record is shown, as is any NPC while there is no master block.
    for (const auto& [nPointID, bShow] : master->m_dicTaskNpc) {
        // The keys are wider than the map point table's ids. One outside the 32-bit range is
        // skipped, since the cast could turn it into the id of another point.
        if (nPointID <= 0 || nPointID > INT32_MAX) continue;
        const std::shared_ptr<const CMapPointPair> row = MapPointRow(static_cast<std::int32_t>(nPointID));
        if (row && row->m_nNpcID == nNpcID) return bShow;
    }
    return true;
}

// ---- flying inside a map

void CMainRole::FlyToMap(float x, float y, float z) {
    // The jump needs the path follower; without one the role stays where it is and the server is
    // told nothing.
    stage::PathFollower* agent = GetNav();
    if (agent == nullptr) return;
    const stage::Vector3 pos{x, y, z};
    m_bColliderStopMove = true;
    // The path follower is off while the position changes, so it cannot act on the role halfway
    // through the jump. It comes back on only when the position and the remembered map position
    // agree.
    agent->SetEnabled(false);
    CBiology::SetPos(pos);
    // The map id is the current one: this is a jump inside the map, and only the coordinates
    // change.
    ChangeMapIDAndPos(GameState::GetInstance().CurMapID(), x, y, z);
    agent->SetEnabled(true);
    // Reports the same position that was just set, after the local move is complete.
    LogicCommonNet::ReqChangeMainRolePos(kFlyToMapTag, pos);
}

// ---- buildings

void CMainRole::AddFlyMapBuildInfo(std::int32_t nBuildID) {
    // Closes the building before, which sets the id to 0, so the new id has to be set after it.
    // The first false keeps the building monsters in the master block, which the creation below
    // still reads; the second keeps the creatures already on the map.
    ClearFlyMapBuildInfo(false, false);
    SetEnterBuildID(nBuildID, false);
    // A building without a table row still becomes the current one, but nothing is created for it.
    if (const std::shared_ptr<const CFlyMapPair> row = FlyMapRow(nBuildID)) CreateEnterBuildBiology(row.get());
}

void CMainRole::ClearFlyMapBuildInfo(bool bClearID, bool bClearModel) {
    // Both flags widen the clearing. bClearID also empties the list of building monsters and the
    // town screen's last map name; bClearModel also removes the creatures and colliders. The id
    // and the entrance nodes are reset in any case.
    SetEnterBuildID(0, bClearID);
    const stage::SceneNode* model = CurSceneModelObject();
    if (const stage::SceneNode* group = model != nullptr ? model->FindChild(kEnterBuildGroup) : nullptr) {
        // Turns off the entrances of all buildings and so needs no id of the one being left;
        // CreateEnterBuildBiology turns a single one on again.
        for (const std::shared_ptr<stage::SceneNode>& child : group->Children()) child->SetActive(false);
    }
    if (!bClearModel) return;
    // The map's NPCs, growing plots and monsters.
    GameNpcMgr::GetInstance().CleanUp(true);
    GameGrowMgr::GetInstance().CleanUp(true);
    GameMonsterMgr::GetInstance().CleanUp(true);
    for (stage::NodeRef& obj : m_lstEnterBuildColliderObj) {
        // A node may be gone already, for example with its scene, so the reference and its world
        // are tested before it is destroyed.
        if (stage::SceneNode* node = obj.Get(); node != nullptr && node->GetWorld() != nullptr)
            node->GetWorld()->Destroy(node);
    }
    // Emptied after the loop, so that a second clearing does not go over the same nodes again.
    m_lstEnterBuildColliderObj.clear();
}

void CMainRole::SetEnterBuildID(std::int32_t nBuildID, bool bClear) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (master == nullptr) return;
    master->SetEnterBuildID(nBuildID);
    // bClear counts only when a building is left. With id 5 the flag has no effect; with id 0 and
    // true the monster list and the map name go as well; with id 0 and false they stay.
    if (nBuildID >= 1 || !bClear) return;
    master->ClearEnterBuildMonster();
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->ClearLastMapName();
}

std::int32_t CMainRole::GetEnterBuildID() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master != nullptr ? master->GetEnterBuildID() : 0;
}

void CMainRole::CreateEnterBuildBiology(const CFlyMapPair* row) {
    if (row == nullptr || m_charinfo->m_masterinfo == nullptr) return;
    // The scene's part is optional: without a scene model the entrance and its collider are left
    // out, but the creatures are still created and reported.
    if (stage::SceneNode* model = CurSceneModelObject()) {
        if (stage::SceneNode* node = model->FindChild(EnterBuildPath(row->m_nID))) node->SetActive(true);
        CreateEnterBuildCollider(model->FindChild(kEnterBuildGroup), row);
    }
    const std::int32_t nMapNumber = CurMapNumber(GameState::GetInstance().CurMapID());
    std::vector<SceneItemPoint> saved;
    // One index runs through both lists, NPCs first: after two NPC points above 0 the first
    // monster gets index 2.
    std::int32_t nIndex = 0;
    // Copies: a creation may change the lists.
    if (const std::vector<std::int32_t>* npcs = GetEnterBuildNpc(row->m_nID))
        CreatePoints(std::vector<std::int32_t>(*npcs), nMapNumber, false, nIndex, saved);
    // There is one monster list, for the current building, so it is asked for without an id, while
    // the NPC lists are kept for each building.
    if (const std::vector<std::int32_t>* monsters = GetEnterBuildMonster())
        CreatePoints(std::vector<std::int32_t>(*monsters), nMapNumber, true, nIndex, saved);
    // Sent even when no point was chosen, then with an empty list and a count of 0.
    MapElementNet::ReqSaveMapElement(saved, static_cast<std::int32_t>(saved.size()), true);
}

void CMainRole::AddEnterBuildInfo(std::int32_t nMapPointID) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    const std::shared_ptr<const CMapPointPair> row = MapPointRow(nMapPointID);
    // The point is filed under the building its own row names. A point without a row, or one that
    // belongs to no building, is left out; DelEnterBuildInfo takes points out by the same rule.
    if (row && row->m_nFlyMapID > 0 && m_charinfo->m_baseinfo != nullptr && master != nullptr)
        master->AddEnterBuildInfo(row->m_nFlyMapID, nMapPointID);
}

void CMainRole::DelEnterBuildInfo(std::int32_t nMapPointID) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    const std::shared_ptr<const CMapPointPair> row = MapPointRow(nMapPointID);
    if (row && row->m_nFlyMapID > 0 && m_charinfo->m_baseinfo != nullptr && master != nullptr)
        master->DelEnterBuildInfo(row->m_nFlyMapID, nMapPointID);
}

void CMainRole::DelEnterBuildMonster(std::int32_t nMapPointID) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    // Needs no building id, unlike DelEnterBuildInfo, because the monsters stand in one list.
    if (master != nullptr && MapPointRow(nMapPointID)) master->DelEnterBuildMonster(nMapPointID);
}

// Fills the master block's monster and NPC lists of a building from the map point table.
// CreateEnterBuildBiology reads these lists, so points put in after AddFlyMapBuildInfo are not
// part of that creation. A building without a table row leaves the lists as they are.
void CMainRole::InitEnterBuildInfo(std::int32_t nBuildID) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    const std::shared_ptr<CMapPointTable>& points = CMapPointTable::Instance();
    if (master == nullptr || !points || !FlyMapRow(nBuildID)) return;
    master->InitEnterBuildMonster(&points->GetEnterMonsterList(nBuildID));
    master->InitEnterBuildNpc(nBuildID, &points->GetEnterNpcList(nBuildID));
}

std::vector<std::int32_t>* CMainRole::GetEnterBuildNpc(std::int32_t nBuildID) const {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    // This is the master block's own list. Whoever creates or removes points while walking it
    // needs a copy, as CreateEnterBuildBiology makes.
    return master != nullptr ? master->GetEnterBuildList(nBuildID) : nullptr;
}

std::vector<std::int32_t>* CMainRole::GetEnterBuildMonster() const {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    // Null only without a master block; a building without monsters gives an empty list.
    return master != nullptr ? &master->m_lstEnterBuildMonster : nullptr;
}

// The exit is the world position of the child that carries the FlyColliderCtrl under the
// building's entrance node. Without a scene, a node or such a child the answer is the zero vector,
// so callers cannot tell a missing exit from one at the origin.
stage::Vector3 CMainRole::GetEnterBuildExitPos(std::int32_t nBuildID) const {
    stage::Vector3 exit{0.0f, 0.0f, 0.0f};
    const stage::SceneNode* model = CurSceneModelObject();
    const stage::SceneNode* node = model != nullptr ? model->FindChild(EnterBuildPath(nBuildID)) : nullptr;
    if (node == nullptr) return exit;
    for (const std::shared_ptr<stage::SceneNode>& child : node->Children()) {
        // The loop does not stop at a match, so among several such children the last one decides.
        if (child->GetComponent<FlyColliderCtrl>() != nullptr) exit = child->GetPlacement().WorldPosition();
    }
    return exit;
}

// ---- areas

void CMainRole::CreateAreaBiology(const CMapPointPair* row) {
    stage::SceneNode* model = CurSceneModelObject();
    if (row == nullptr || model == nullptr) return;
    // The area's node belongs to the scene model; a missing one is not made.
    model->FindChild(std::string(kAreaGroup) + "/AreaCollider_" + std::to_string(row->m_nNpcID));
    CreateAreaCollider(model->FindChild(kAreaGroup));
}

// ---- the station and the town screen's names

std::string CMainRole::GetCurBlockName() const {
    const Scene* scene = CurScene();
    return scene != nullptr ? scene->CurSceneBlockName : std::string();
}

std::int32_t CMainRole::GetCurStationID() const { return GameState::CurStationID(); }

// The town screen takes the name only in the running game and only when it has been made. The
// reference may have lost its component, so it is resolved and tested first. Map id 0 is accepted
// here, while AddBuildName asks for a building id above 0.
void CMainRole::AddFlyName(const stage::ComponentRef<FlyColliderCtrl>& ctrl) {
    if (GameState::GetInstance().GetGameState() != GameState::eGame) return;
    if (FlyColliderCtrl* fly = ctrl.Get(); fly != nullptr && fly->m_FlyMapID >= 0) {
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->AddFlyName(*fly);
    }
}

void CMainRole::AddBuildName(const stage::ComponentRef<BuildColliderCtrl>& ctrl) {
    if (GameState::GetInstance().GetGameState() != GameState::eGame) return;
    if (BuildColliderCtrl* build = ctrl.Get(); build != nullptr && build->m_nBuildID > 0) {
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->AddBuildName(*build);
    }
}

// ---- position reset

void CMainRole::SetNeedReResetPos(std::int32_t nMapID) {
    // Only one map can be marked: a call for another map replaces the mark before it, and
    // ClearNeedReResetPos takes it away.
    m_bNeedReResetPointPos = true;
    m_nNeedReResetMapID = nMapID;
}

void CMainRole::ClearNeedReResetPos() {
    m_bNeedReResetPointPos = false;
    m_nNeedReResetMapID = 0;
}

// Besides the mark for this map, a role at the origin counts as one without a position. Height is
// not looked at: (0, 12, 0) asks for a reset and (3, 0, 0) does not.
bool CMainRole::IsNeedReResetPos(std::int32_t nMapID) {
    if (m_bNeedReResetPointPos && m_nNeedReResetMapID == nMapID) return true;
    const stage::Vector3 pos = GetPos();
    return LogicCommon::CheckFloatZero(pos.x) && LogicCommon::CheckFloatZero(pos.z);
}
