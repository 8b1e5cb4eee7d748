/*
 * Runs the scene's monsters frame by frame from a uid registry. Create and Register add entries
 * and mark the cached pass list stale; RemoveMonster merely flags, and Update walks the list,
 * collects the flagged monsters and destroys them after the walk. While that walk runs, the
 * manager keeps one answer each for the main role, its position, the clock and the trigger gate,
 * and the monsters read them back through Current. The pass list holds plain pointers, so an entry
 * may leave the registry only if the list is emptied or the monster is kept alive until EndPass.
 * The remaining code feeds the registry from table rows, map points and the role's tasks, and
 * reports new map elements to the server.
 */
#include "Tervalo/Creatures/GameMonsterMgr.h"

#include "Tervalo/Creatures/ObjectState.h"

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Scene/MathEx.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CTaskMonster.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "Tervalo/World/MapElementNet.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Text/StringHelper.h"
#include "Utilites/Time/CServerTime.h"

namespace {

MasterDataInfo* MasterBlock(CMainRole* main) { return main ? main->GetCharInfo().m_masterinfo : nullptr; }

CMainRole* LocalRole() { return GamePlayerMgr::GetInstance().Master(); }

// Also false while the monster table itself is absent, so creation then fails in the same way as
// for an unknown id.
bool HasMapMonsterRow(std::int32_t nMonsterID) {
    const std::shared_ptr<CMonsterTable>& table = CMonsterTable::Instance();
    return table && table->GetMonsterPair(nMonsterID);
}

// The current scene's map number (SceneData.nMapID); 0 without a scene.
std::int32_t CurSceneMapID() {
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    // The conditional yields a temporary, and binding it to the reference keeps it alive to the
    // end of the function.
    const auto& data = scene != nullptr ? scene->GetSceneData() : nullptr;
    return data ? static_cast<std::int32_t>(data->nMapID) : 0;
}

}  // namespace

GameMonsterMgr::~GameMonsterMgr() {
    // Current prefers this pointer to the instance holder, so it must not outlive the manager it
    // names. Another manager's running pass is left alone.
    if (s_passing == this) s_passing = nullptr;
}

// ---- creation and lookups

GameMonsterMgr::MonsterPtr GameMonsterMgr::Create(tEntity_Class classId, tEntity_Class childId, std::uint64_t uId,
                                                  bool bInBattle) {
    // A transport uid is found too: its entry is a null pointer, so a second call answers null and
    // makes nothing.
    if (const MonsterPtr* registered = m_dicMonster.Find(uId)) return *registered;
    MonsterPtr monster;
    // The pointer stays null here, yet the uid still goes into m_dicMonster below. This is why the
    // walks over the registry test each entry for null.
    if (childId == tEntity_Class_Mast) {
        m_dicTransport.Add(uId, nullptr);
    } else if (childId == tEntity_Class_Monster) {
        monster = std::make_shared<CMonster>(classId, childId, uId, bInBattle);
    } else {
        // Bosses, uniques, boxes, trucks and the rest are never in battle here.
        monster = std::make_shared<CMonster>(classId, childId, uId, false);
    }
    // Its first state is then renewed rather than made in the frame it first runs.
    ObjectState::PrepareFirstState(monster);
    m_dicMonster.Add(uId, monster);
    // A monster created during a pass is not walked in it: the running list stays as it is, and
    // the next BeginPass lists the newcomer.
    m_bPassListStale = true;
    return monster;
}

bool GameMonsterMgr::Register(const MonsterPtr& monster) {
    // TryAdd is handed a copy of the pointer, so the caller keeps its own share whether or not the
    // uid was free.
    if (!monster || !m_dicMonster.TryAdd(monster->GetUid(), MonsterPtr(monster))) return false;
    m_bPassListStale = true;
    return true;
}

GameMonsterMgr::MonsterPtr GameMonsterMgr::Get(std::uint64_t uId) const {
    // Null has two meanings here: the uid is unknown, or it belongs to a transport registered
    // without a creature.
    const MonsterPtr* monster = m_dicMonster.Find(uId);
    return monster ? *monster : nullptr;
}

GameMonsterMgr::MonsterPtr GameMonsterMgr::Get(const std::string& strName) const {
    if (strName.empty()) return nullptr;
    for (const auto& [uid, monster] : m_dicMonster) {
        if (monster && !monster->GetName().empty() && StringHelper::EngineFunc_Strncmp(monster->GetName(), strName) == 0)
            return monster;
    }
    return nullptr;
}

GameMonsterMgr::MonsterPtr GameMonsterMgr::GetNearestBiology(const std::shared_ptr<CBiology>& creature,
                                                             float fLimit) const {
    if (!creature) return nullptr;
    // Only the creature's ground position enters the search; the creature itself is not excluded
    // from the candidates.
    const stage::Vector3 pos = creature->GetPos();
    return GetNearestBiology(pos.x, pos.z, fLimit);
}

GameMonsterMgr::MonsterPtr GameMonsterMgr::GetNearestBiology(float x, float z, float fLimit) const {
    MonsterPtr nearest;
    for (const auto& [uid, monster] : m_dicMonster) {
        if (!monster || !monster->GetActive() || monster->IsHide() || monster->IsDied() || monster->Killed() ||
            monster->Die() || !monster->CanBalance())
            continue;
        const stage::Vector3 pos = monster->GetPos();
        const float d = MathEx::FastDistance(pos.x, pos.z, x, z);
        // The limit shrinks to the best squared distance so far, and the comparison is strict.
        // With limit 9, a monster 3 units away (9) is refused; one 2 units away (4) is taken and
        // lowers the limit to 4, so a later one also at 2 units does not replace it.
        if (fLimit > d) {
            nearest = monster;
            fLimit = d;
        }
    }
    return nearest;
}

void GameMonsterMgr::RemoveMonster(const MonsterPtr& monster) {
    // The entry stays in the registry until Update collects it, so this may be called while a walk
    // over the registry is running.
    if (monster) monster->beKilled = true;
}

void GameMonsterMgr::RemoveMonster(std::uint64_t uId) { RemoveMonster(Get(uId)); }

// ---- plates and visibility

void GameMonsterMgr::SetHide(bool bHide) {
    sbHide = bHide;
    // The walk goes over shared copies, so a change of the registry during these calls would
    // neither break the loop nor free a monster in it. The buffer is a member that Snapshot
    // refills, so nothing inside the loop may call Snapshot again.
    for (const MonsterPtr& monster : Snapshot()) {
        monster->SetHide(bHide, false);
        monster->ShowLive(!bHide);
    }
    // Drops the extra shares at once; otherwise the buffer would keep removed monsters alive until
    // the next Snapshot.
    beUpdates.clear();
}

void GameMonsterMgr::SetHUDVisible() {
    // Without this, BeginPass would still believe that the plates are on, skip its distance check
    // and leave them off.
    m_bHUDAllShown = false;
    for (const auto& [uid, monster] : m_dicMonster) {
        if (monster) monster->m_bShowHUD = false;
    }
}

namespace {

// A monster within the radius (squared) of the point shows its head-top info
// from now on.
void ShowHUDNear(CMonster& monster, const stage::Vector3& checkPos, float fLimit) {
    // The flag is only ever raised here: a monster that moves away again keeps its plate.
    if (!monster.GetEntity() || monster.m_bShowHUD) return;
    const stage::Vector3 pos = monster.GetEntity()->GetPos();
    if (fLimit > MathEx::FastDistance(pos.x, pos.z, checkPos.x, checkPos.z)) monster.m_bShowHUD = true;
}

}  // namespace

void GameMonsterMgr::UpdateHUDVisible(const stage::Vector3& checkPos, float fRadius) {
    // FastDistance gives squared distances, so the radius is squared to match: 8 units become 64.
    // m_bHUDAllShown is not updated here; at worst the next pass makes one check that changes
    // nothing.
    const float limit = fRadius * fRadius;
    for (const auto& [uid, monster] : m_dicMonster) {
        if (monster) ShowHUDNear(*monster, checkPos, limit);
    }
}

void GameMonsterMgr::SetAllMonsterHideName(bool bHide) {
    for (const MonsterPtr& monster : Snapshot()) monster->ShowHeadTopInfo(!bHide);
    beUpdates.clear();
}

// ---- frame

std::vector<GameMonsterMgr::MonsterPtr>& GameMonsterMgr::Snapshot() {
    beUpdates.clear();
    for (const auto& [uid, monster] : m_dicMonster) {
        if (monster) beUpdates.push_back(monster);
    }
    return beUpdates;
}

std::vector<CMonster*>& GameMonsterMgr::BeginPass(const stage::Vector3* hudFrom) {
    // The list is made again only after the registry changed; otherwise it
    // is the registry's monsters in its order, as a fresh listing would be.
    if (m_bPassListStale) {
        // No walk may be running over the list when it is rebuilt, since the clear and the
        // additions would invalidate the reference that walk holds.
        m_passList.clear();
        for (const auto& [uid, monster] : m_dicMonster) {
            if (monster) m_passList.push_back(monster.get());
        }
        m_bPassListStale = false;
        // A new listing may hold monsters whose plate is still off, so the shortcut has to be
        // earned again.
        m_bHUDAllShown = false;
    }
    // Every monster's head-top check before any one's update.
    if (hudFrom && !m_bHUDAllShown) {
        const float limit = fRadiaus * fRadiaus;
        bool allShown = true;
        for (CMonster* monster : m_passList) {
            ShowHUDNear(*monster, *hudFrom, limit);
            // The check stands on its own line above, outside the short-circuit, so one monster
            // out of range does not stop the later ones from being checked.
            allShown = allShown && monster->m_bShowHUD;
        }
        m_bHUDAllShown = allShown;
    }
    // From here until EndPass, CleanUp must keep what it drops alive, because the caller is
    // walking plain pointers.
    m_bWalking = true;
    return m_passList;
}

void GameMonsterMgr::EndPass() {
    m_bWalking = false;
    // What left the registry during the pass was kept alive for it alone.
    if (m_bPassListStale) m_passList.clear();
    m_passKept.clear();
}

void GameMonsterMgr::Update(float fTime, float fDeltaTime) {
    if (!m_dicMonster.Empty()) {
        m_passMainRole = nullptr;
        m_passMaster = LocalRole();
        // Marked known even when there is no role, so that a null answer is also remembered
        // instead of being looked up for each monster.
        m_bPassMasterKnown = true;
        if (CMainRole* main = m_passMaster) {
            m_passMainPos = main->GetPos();
            m_passMainRole = main;
        }
        // Updates may create or kill monsters: the pass walks a snapshot.
        m_bInPass = true;
        s_passing = this;
        m_bPassGateKnown = false;
        // Forgets the last frame's moment; the first ReadyFightNow of this pass reads the clock
        // again.
        m_passNow.reset();
        {
            const CBiology::PlatePass plates;
            // The role's position was stored above because the plate check runs inside this call.
            // Without a role, no plate is switched on.
            const std::vector<CMonster*>& pass = BeginPass(m_passMaster ? &m_passMainPos : nullptr);
            for (std::size_t i = 0; i < pass.size(); ++i) {
                // The lines of the next monsters asked for in three steps,
                // each reading addresses the step before brought in.
                if (i + 6 < pass.size()) pass[i + 6]->PrefetchMonsterLines();
                if (i + 4 < pass.size()) pass[i + 4]->PrefetchPartLines();
                if (i + 2 < pass.size()) pass[i + 2]->PrefetchNodeLines();
                CMonster* monster = pass[i];
                if (monster->IsBiologyNotified()) monster->Update(fTime, fDeltaTime);
                // Tested after the update and outside the notified condition, so a monster killed
                // by its own update, or one that is not updated at all, is still collected this
                // frame. The shared pointer keeps it alive until it is destroyed below.
                if (monster->Killed()) bekills.push_back(std::static_pointer_cast<CMonster>(monster->shared_from_this()));
                if (m_bUpdateMonsterName) monster->UpdateNameColor();
            }
        }
        m_bInPass = false;
        s_passing = nullptr;
        m_passMainRole = nullptr;
        m_passMaster = nullptr;
        m_bPassMasterKnown = false;
        m_bPassGateKnown = false;
        EndPass();
        // Lowered only after a walk, so a request raised while the registry is empty waits for the
        // first pass that has entries.
        m_bUpdateMonsterName = false;
    }
    if (bekills.empty()) return;
    for (const MonsterPtr& monster : bekills) {
        // Destruction waits until the pass has closed, so no list is being walked while entries
        // leave the registry. The uid is read after Destroy, which works because bekills still
        // holds the object.
        monster->Destroy();
        m_dicMonster.Remove(monster->GetUid());
        m_dicTransport.Remove(monster->GetUid());
    }
    m_bPassListStale = true;
    // Must come before the clear of bekills, which may release the last shares and leave these
    // plain pointers dangling.
    m_passList.clear();
    bekills.clear();
}

void GameMonsterMgr::UpdateAfter(float fTime, float fDeltaTime) {
    if (m_dicMonster.Empty()) return;
    // No position is passed, so plates are not checked. m_bInPass also stays false, so the role,
    // clock and gate are read afresh if asked for here.
    for (CMonster* monster : BeginPass()) {
        if (monster->IsBiologyNotified()) monster->MakeSureStateProcessInOneFrame(fTime, fDeltaTime);
    }
    EndPass();
}

void GameMonsterMgr::CleanUp(bool /*bNative*/) {
    for (const auto& [uid, monster] : m_dicMonster) {
        if (monster) monster->Destroy();
        // A clean-up may come from within a monster's own update; this share keeps the object
        // alive until that pass ends.
        if (monster && m_bWalking) m_passKept.push_back(monster);
    }
    m_dicMonster.Clear();
    m_bPassListStale = true;
    // During a pass the caller still holds a reference to this list and indexes into it, so
    // emptying it is left to EndPass, which sees the stale mark.
    if (!m_bWalking) m_passList.clear();
    m_dicTransport.Clear();
    m_dicMapPointInfo.Clear();
    m_nCreateRef = 0;
    // With the dead count at 0, CanLuaCreateMonster answers false until new counts are set.
    m_nDeadRef = 0;
}

// ---- map points

bool GameMonsterMgr::AddMapPointMonster(const MonsterPtr& monster, std::int32_t nMapPointID) {
    // The map holds its own share of the monster, and Update's removal does not touch it, so
    // FindMapPointMonster can still answer a monster that has left the registry.
    return m_dicMapPointInfo.TryAdd(nMapPointID, monster);
}

GameMonsterMgr::MonsterPtr GameMonsterMgr::FindMapPointMonster(std::int32_t nMapPointID) const {
    const MonsterPtr* monster = m_dicMapPointInfo.Find(nMapPointID);
    return monster ? *monster : nullptr;
}

void GameMonsterMgr::UpdateMatRefTime() {
    CMainRole* main = LocalRole();
    if (!main || !main->m_bIsRefStationModel) return;
    const std::int32_t mapId = GameState::GetInstance().CurMapID();
    MasterDataInfo* master = MasterBlock(main);
    if (mapId < 1 || !master || master->GetMatRefTime().Empty()) return;
    const std::int64_t now = CServerTime::Instance().GetNowTime(false);
    const std::shared_ptr<CWorldMapCfgTable>& maps = CWorldMapCfgTable::Instance();
    const auto map = maps ? maps->GetWorldMapCfgPair(mapId) : nullptr;
    if (!map) return;
    const std::shared_ptr<CMapPointTable>& points = CMapPointTable::Instance();
    std::vector<std::int32_t> due;
    for (const auto& [pointId, refreshTime] : master->GetMatRefTime()) {
        // A time equal to now counts as due: at 1000, a refresh time of 1000 goes out and 1001
        // waits.
        if (refreshTime > now) continue;
        const auto point = points ? points->GetMapPointPair(static_cast<std::int32_t>(pointId)) : nullptr;
        // Points are matched by scene, not by map number, so the current map's row is needed to
        // learn its scene. A point without a table row is left out.
        if (point && point->m_nSceneID == map->m_nSceneID) due.push_back(static_cast<std::int32_t>(pointId));
    }
    // The times are not removed here but in AckUpdateMonster, so a point that has not been
    // answered is asked for again on the next call.
    if (!due.empty()) LogicCommonNet::ReqUpdateMonster(std::vector<std::int64_t>(due.begin(), due.end()));
}

void GameMonsterMgr::AckUpdateMonster(std::int32_t nMapPointID) {
    const std::int32_t mapId = GameState::GetInstance().CurMapID();
    MasterDataInfo* master = MasterBlock(LocalRole());
    if (nMapPointID < 1 || mapId < 1 || !master) return;
    master->RemoveMatRefTime(nMapPointID);
    // The table rules' spawn of the point with no running index, timed, not
    // forced; only a point new to the map is saved.
    std::optional<SceneItemPoint> point;
    TableCommonWorld::CreateBiology(nMapPointID, mapId, 0, point, true, false);
    // The spawn fills the point only when there is something new to save; otherwise the save
    // request still goes out, with an empty list and count 0.
    if (point) {
        MapElementNet::ReqSaveMapElement({*point}, 1, true);
    } else {
        MapElementNet::ReqSaveMapElement({}, 0, true);
    }
}

// ---- ready fight and the rest

std::int64_t GameMonsterMgr::ReadyFightNow() {
    if (!m_bInPass) return UnManagedHelper::HQ_TimeGetTime();
    if (!m_passNow) m_passNow = UnManagedHelper::HQ_TimeGetTime();
    return *m_passNow;
}

stage::Vector3 GameMonsterMgr::ReadMainRolePos(CBiology& main) {
    if (!m_bInPass) return main.GetPos();
    // Kept together with the role it belongs to: MainRolePos compares the pointer, so asking for
    // another role reads afresh and replaces the pair.
    m_passMainPos = main.GetPos();
    m_passMainRole = &main;
    return m_passMainPos;
}

CMainRole* GameMonsterMgr::FindPassMainRole() {
    if (!m_bInPass) return LocalRole();
    m_passMaster = LocalRole();
    m_bPassMasterKnown = true;
    return m_passMaster;
}

void GameMonsterMgr::ForgetMainRolePos() {
    m_passMainRole = nullptr;
    m_passMaster = nullptr;
    m_bPassMasterKnown = false;
    // The stored radius may stay behind, since it is not consulted until the gate is worked out
    // again. The pass's clock reading is deliberately not among the things forgotten here.
    m_bPassGateKnown = false;
    CBiology::PlatePass::Forget();
}

bool GameMonsterMgr::WorkOutTriggerGate(float& fRadius) {
    float radius = 0.0f;
    m_passTriggerRadius.reset();
    if (CMonster::TriggerGate(radius)) m_passTriggerRadius = radius;
    // Outside a pass the flag stays false, so the next question works the gate out again. Known
    // with no radius means a closed gate, and the caller's fRadius is then left untouched.
    m_bPassGateKnown = m_bInPass;
    if (!m_passTriggerRadius) return false;
    fRadius = *m_passTriggerRadius;
    return true;
}

void GameMonsterMgr::SetReadyFight(bool bClear) {
    // 0 stands for no fight, as IsReadyFight tests for more than 0. The clock is read directly
    // here, so a time set during a pass can be later than the moment ReadyFightNow keeps for it.
    m_lReadyFightTime = bClear ? 0 : UnManagedHelper::HQ_TimeGetTime();
}

std::int32_t GameMonsterMgr::FBMonserAddPro() { return GlobleConfig::FBMonserAddPro(); }
void GameMonsterMgr::FBMonserAddPro(std::int32_t n) { GlobleConfig::FBMonserAddPro(n); }

void GameMonsterMgr::CreateMonsterToScenes(std::int32_t nMonsterID, float x, float y, float fAngle) {
    // The four-argument overload is chosen, so this makes something only in the local version; y
    // is passed on as the ground z.
    CreateMonster(nMonsterID, x, y, fAngle);
}

// ---- creation on map points and of the task monsters

GameMonsterMgr::MonsterPtr GameMonsterMgr::NewMapMonster(std::int32_t nMonsterID, tEntity_Class eChild) {
    // Tested before a number is requested, so an unknown id neither asks for a uid nor touches the
    // registry.
    if (!HasMapMonsterRow(nMonsterID)) return nullptr;
    const std::uint64_t uId = CTervaloCommon::NextMonsterOnlyID(CurSceneMapID());
    MonsterPtr monster = Create(tEntity_Class_Monster, eChild, uId, false);
    if (monster) monster->MonsterID(nMonsterID);
    return monster;
}

std::uint64_t GameMonsterMgr::CreateMonster(std::int32_t nMonsterID, float x, float z, float fAngle,
                                            tEntity_Class eChild, bool bShowName, std::int32_t nPointIndex) {
    const MonsterPtr monster = NewMapMonster(nMonsterID, eChild);
    if (!monster) return 0;
    // The id and the point index are set before the monster enters the scene, the name display
    // after it.
    monster->PointIndex(nPointIndex);
    CreatureWorld::EnterScene(monster, x, z, 0.0f, 0.0f, fAngle, 0.0f, 0.0f);
    monster->ShowName(bShowName);
    return monster->GetUid();
}

std::uint64_t GameMonsterMgr::CreateMonster(std::int32_t nMonsterID, float x, float z, float fAngle) {
    if (!GlobleConfig::LocalVersion()) return 0;
    const MonsterPtr monster = NewMapMonster(nMonsterID, CTervaloCommon::GetChildType(nMonsterID));
    if (!monster) return 0;
    // The angle goes directly after the coordinates here, but two places later in the map-point
    // overload; the two calls are not interchangeable.
    CreatureWorld::EnterScene(monster, x, z, fAngle, 0.0f, 0.0f, 0.0f, 0.0f);
    return monster->GetUid();
}

void GameMonsterMgr::CreateTaskMonster(std::int32_t nStationID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
    if (master == nullptr) return;
    const std::optional<std::vector<CTaskMonster>> monsters =
        master->GetTaskMonsterList(GameState::GetInstance().CurMapID());
    if (!monsters) return;
    const std::shared_ptr<CSceneMapPointTable>& table = CSceneMapPointTable::Instance();
    std::vector<SceneItemPoint> points;
    for (const CTaskMonster& task : *monsters) {
        if (task.m_nStationID != nStationID || task.GetMonsterDiff() <= 0 || !table) continue;
        const auto diff = table->GetSceneMapPointPair(task.GetMonsterDiff());
        if (!diff || diff->m_lstMonsterID.empty()) continue;
        // A boss takes precedence, but the monster list must be filled as well: monsters {101}
        // with bosses {201} give 201, while an empty monster list has already been skipped
        // whatever the boss list holds.
        std::int32_t nMonsterID = diff->m_lstBossID.empty() ? diff->m_lstMonsterID.front() : diff->m_lstBossID.front();
        const auto uOnlyID = static_cast<std::uint64_t>(task.m_lOnlyID);
        // The task's own id doubles as the registry uid, so calling this again for the same
        // station does not make a standing monster twice.
        if (Get(uOnlyID) || !role->IsInDistance(task.m_fPosX, task.m_fPosY)) continue;
        std::int32_t nCount = 0;
        std::optional<SceneItemPoint> made;
        // Decides only whether an element is prepared for saving; the monster itself is created
        // either way.
        if (!TableCommonWorld::HasMat(task.m_lOnlyID, nMonsterID, nCount)) {
            made.emplace();
            made->m_iTileIndex = static_cast<std::int32_t>(task.m_lOnlyID);
            made->m_iID = nMonsterID;
            made->m_nCnt = 1;
            made->m_type = eMapPoint_MatchType::eMatchType_Monster;
        }
        const MonsterPtr monster = Create(tEntity_Class_Monster, tEntity_Class_Monster, uOnlyID, false);
        if (!monster) continue;
        monster->MonsterID(nMonsterID);
        monster->IsOldMapPoint(true);
        monster->m_bCheckMessage = true;
        CreatureWorld::EnterScene(monster, task.m_fPosX, task.m_fPosY, 0.0f, 0.0f, 180.0f, 0.0f, 0.0f);
        monster->ShowName(true);
        // Added only once the monster exists, so a failed creation leaves nothing to save.
        if (made) points.push_back(*made);
    }
    // Reached even when no task qualified, in which case an empty list with count 0 is sent; the
    // early returns above send nothing.
    MapElementNet::ReqSaveMapElement(points, static_cast<std::int32_t>(points.size()), true);
}

