// The world creatures of the game-state machine: creation by class and on
// map points, the creature numbers, the placement rule, the lookups in the
// managers' order, the clean-up on a land change and the small world
// operations (pick priority, attackability, hiding, the fight HP change).

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Fight/CPhalanx.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/Pets/GamePetPhotoMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

// The growing-plot manager's plot with its crop in the state and its name
// plate off.
std::shared_ptr<CBiology> MakeGrow(tEntity_Class eClass, std::uint64_t uId, std::int32_t nGrowID, std::int32_t nState) {
    // The class goes to the manager as a plain number. The plot that comes back is not placed in
    // the world yet: CreateGrow with a position calls EnterScene for it, the short CreateGrow
    // hands it out unplaced.
    const std::shared_ptr<CGrow> grow = GameGrowMgr::GetInstance().Create(static_cast<std::int32_t>(eClass), uId);
    if (!grow) return nullptr;
    grow->CurGrowState(static_cast<eGrowState>(nState));
    grow->GrowID(nGrowID);
    grow->NeedShowGrowName(false);
    return grow;
}

// False both for a table that is not there and for a missing row, so NewMapMonster treats the two
// cases alike and creates nothing.
bool HasMonsterRow(std::int32_t nMonsterID) {
    const std::shared_ptr<CMonsterTable>& table = CMonsterTable::Instance();
    return table && table->GetMonsterPair(nMonsterID);
}

// The current scene's map number (SceneData.nMapID); 0 without a scene.
std::int32_t SceneMapID() {
    // A scene can be present while its data pointer is null, so both are tested before the number
    // is read. NewMapMonster feeds the result into the monster's unique number.
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    const auto& data = scene != nullptr ? scene->GetSceneData() : nullptr;
    return data ? static_cast<std::int32_t>(data->nMapID) : 0;
}

// A change past the int range (or not a number) is held at its end.
std::int32_t ClampToInt32(float f) {
    // This test has to come first: both comparisons below are false for a NaN, and casting one to
    // an integer is undefined.
    if (std::isnan(f)) return 0;
    // Floats of this size are 128 apart, and 2147483520 is the last one below 2^31. The next one,
    // 2147483648, no longer fits, so from here on the result is held at 2147483647.
    if (f >= 2147483520.0f) return std::numeric_limits<std::int32_t>::max();
    // The low end stops one above the smallest int because RestoreHP negates the result:
    // -(-2147483647) is 2147483647, while negating -2147483648 would overflow.
    if (f <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min() + 1;
    return static_cast<std::int32_t>(f);
}

// Gives NPCs and world items their unique numbers. Monsters get theirs from CTervaloCommon by map
// number, and growing plots from their plot ID.
std::uint64_t NewGuidNumber() { return static_cast<std::uint64_t>(UnManagedHelper::CreateOnlyID()); }

// The placement that most map points use: at height 0 with the angle as
// the up-angle.
bool PlaceUp(GameMain& game, const std::shared_ptr<CBiology>& creature, float x, float z, float fAngle) {
    // The angle lands in fUpAngle while fDir stays 0: an fAngle of 90 arrives as fDir 0 and
    // fUpAngle 90. CreateGrow and the short CreateMonster call EnterScene themselves because they
    // pass the angle as fDir.
    return game.EnterScene(creature, x, z, 0.0f, 0.0f, fAngle, 0.0f, 0.0f);
}

}  // namespace

// The manager is asked on every call and nothing is kept here, so callers hold the returned
// pointer for their whole run and test it for null.
std::shared_ptr<CMainRole> GameMain::MainPlayer() { return GamePlayerMgr::GetInstance().GetMaster(); }

void GameMain::ClearID() { GlobleConfig::m_nMonsterOnlyIDStart = 0; }

// ---- creation by class

std::shared_ptr<CBiology> GameMain::CreateBiology(tEntity_Class eClass, std::uint64_t uId, bool bMainRole,
                                                  std::uint32_t dbId) {
    // Stays null for a class that no branch below handles, which then ends in the general error
    // message and a null result.
    std::shared_ptr<CBiology> creature;
    if (eClass == tEntity_Class_Player) {
        creature = CreatePlayer(eClass, uId, bMainRole, dbId);
    } else if (eClass == tEntity_Class_Monster) {
        creature = CreateMonster(eClass, tEntity_Class_Monster, uId, false);
    } else if (eClass == tEntity_Class_Pet) {
        creature = CreatePet(eClass, uId);
    } else if (eClass >= tEntity_Class_Soul && eClass <= tEntity_Class_BlockItem) {
        // Relies on the order of the enum: every value from Soul to BlockItem is made by the
        // monster manager, with the class passed as its own child class. A value inserted between
        // the two would take this path too.
        creature = CreateMonster(eClass, eClass, uId, false);
    } else if (eClass == tEntity_Class_None) {
        // This logs the specific reason; the creature is still null afterwards, so the general
        // message follows as a second line.
        DebugCustom::LogError("没有对应的实体对象,创建失败");
    }
    if (!creature) DebugCustom::LogError("创建角色失败");
    return creature;
}

std::shared_ptr<CBiology> GameMain::CreatePlayer(tEntity_Class eClass, std::uint64_t uId, bool bMainRole,
                                                 std::uint32_t dbId) {
    GamePlayerMgr& players = GamePlayerMgr::GetInstance();
    // The main-role flag outranks the class and the database number: CreateMaster receives neither
    // of them, just the unique number.
    if (bMainRole) return players.CreateMaster(uId);
    return players.Create(eClass, uId, dbId);
}

std::shared_ptr<CBiology> GameMain::CreatePet(tEntity_Class, std::uint64_t uId) { return GamePetMgr::GetInstance().Create(uId); }

std::shared_ptr<CBiology> GameMain::CreateMonster(tEntity_Class eClass, tEntity_Class eChild, std::uint64_t uId,
                                                  bool bInBattle) {
    return GameMonsterMgr::GetInstance().Create(eClass, eChild, uId, bInBattle);
}

std::shared_ptr<CNpc> GameMain::CreateNpc(tEntity_Class eClass, std::uint64_t uId, bool bAreaNpc) {
    return GameNpcMgr::GetInstance().Create(static_cast<std::int32_t>(eClass), uId, bAreaNpc);
}

std::shared_ptr<CBiology> GameMain::CreateGrow(tEntity_Class eClass, std::uint64_t uId) {
    // Grow ID 0 and state 0 are start values. A caller that wants a real crop sets them on the
    // result, or uses the overload with a plot number.
    return MakeGrow(eClass, uId, 0, 0);
}

std::shared_ptr<CItem> GameMain::CreateItem(tEntity_Class, std::uint64_t uId, std::uint16_t uItemID,
                                            std::uint16_t uCount, std::uint64_t owner, bool bSingleOwner,
                                            float fProtectTime, float x, float z, std::int32_t nQuality,
                                            std::int32_t nIntensifyLv) {
    // The class argument is ignored, so callers may pass tEntity_Class_None. Mind the order: the
    // drop manager takes x and z before the owner, unlike this method's own parameter list.
    return GameDropItemMgr::GetInstance().AddDropItem(uId, uItemID, uCount, x, z, owner, bSingleOwner, fProtectTime,
                                                      nQuality, nIntensifyLv);
}

std::shared_ptr<CBiology> GameMain::CreateBiologyAndEnterScene(tEntity_Class eClass, std::uint64_t uId, std::int32_t,
                                                               std::int32_t, float, bool bMainRole) {
    // Places nothing: the unnamed numbers are ignored and the database number is 0. The caller has
    // to call EnterScene on the result.
    return CreateBiology(eClass, uId, bMainRole, 0);
}

// ---- creation on map points

std::uint64_t GameMain::CreateNpc(std::int32_t nNpcID, float x, float z, float fAngle, bool bTransport, bool bShowName,
                                  std::int32_t nPointIndex, bool bAreaNpc, std::int32_t nHideMapEnterID) {
    const std::uint64_t uId = NewGuidNumber();
    const std::shared_ptr<CNpc> npc = CreateNpc(tEntity_Class_Npc, uId, bAreaNpc);
    if (!npc) return 0;
    // The NPC's numbers are set before PlaceUp, because EnterScene begins with
    // InitConfigureAndChangeModel and the configuration should find them in place.
    npc->NpcID(nNpcID);
    npc->IsTransport(bTransport);
    npc->PointIndex(nPointIndex);
    npc->HideMapEnterID(nHideMapEnterID);
    PlaceUp(*this, npc, x, z, fAngle);
    GameNpcMgr::GetInstance().AddMapPointNpc(npc, nPointIndex);
    // A positive nHideMapEnterID asks for the NPC's name: 5 gives true, 0 and -1 give false. This
    // is a separate switch from ShowName, which takes the caller's wish.
    npc->NeedShowNpcName(nHideMapEnterID > 0);
    npc->ShowName(bShowName);
    // A number other than 0 tells the caller that the NPC was created and registered; the result
    // of the placement is not part of it.
    return uId;
}

std::shared_ptr<CMonster> GameMain::NewMapMonster(std::int32_t nMonsterID, tEntity_Class eChild) {
    // The row is tested before a unique number is drawn, so an unknown monster ID neither uses up
    // a number nor reaches the manager.
    if (!HasMonsterRow(nMonsterID)) return nullptr;
    const std::uint64_t uId = CTervaloCommon::NextMonsterOnlyID(SceneMapID());
    // The class is fixed to Monster here and the finer kind travels in eChild. The cast gives null
    // when nothing was created or the creature is not a CMonster; both callers turn that into 0.
    auto monster = std::dynamic_pointer_cast<CMonster>(CreateMonster(tEntity_Class_Monster, eChild, uId, false));
    if (monster) monster->MonsterID(nMonsterID);
    return monster;
}

std::uint64_t GameMain::CreateMonster(std::int32_t nMonsterID, float x, float z, float fAngle, tEntity_Class eChild,
                                      bool bShowName, std::int32_t nPointIndex) {
    const std::shared_ptr<CMonster> monster = NewMapMonster(nMonsterID, eChild);
    if (!monster) return 0;
    // NewMapMonster has already set the monster ID. The point index follows before PlaceUp, so
    // both are known when the monster enters the scene.
    monster->PointIndex(nPointIndex);
    PlaceUp(*this, monster, x, z, fAngle);
    monster->ShowName(bShowName);
    return monster->GetUid();
}

// Reader and writer both go straight to the monster manager's camp value; the state machine keeps
// no copy that could differ from it.
int GameMain::FBMonsterID() const { return GameMonsterMgr::GetInstance().GetMonsterCamp(); }

void GameMain::FBMonsterID(int v) { GameMonsterMgr::GetInstance().SetMonsterCamp(v); }

std::uint64_t GameMain::CreateMonster(std::int32_t nMonsterID, float x, float z, float fAngle) {
    // Monsters are made through this overload in the local version alone. Otherwise the caller
    // gets 0 and nothing has been created.
    if (!GlobleConfig::LocalVersion()) return 0;
    // This overload has no child class parameter, so the kind is derived from the monster ID.
    const std::shared_ptr<CMonster> monster = NewMapMonster(nMonsterID, CTervaloCommon::GetChildType(nMonsterID));
    if (!monster) return 0;
    // Unlike in PlaceUp the angle is passed as fDir: an fAngle of 90 gives fDir 90 and up-angle 0.
    EnterScene(monster, x, z, fAngle, 0.0f, 0.0f, 0.0f, 0.0f);
    return monster->GetUid();
}

std::uint64_t GameMain::CreateItem(std::uint16_t uItemID, std::uint16_t uCount, float x, float z, float fAngle,
                                   std::int32_t nPointIndex, bool bBox, float fProtectTime, bool bBossDropBox,
                                   bool bTreasureBox) {
    const std::uint64_t uId = NewGuidNumber();
    // The item starts without an owner (0, not single-owner) and with quality and intensify level
    // 1. Its position goes to the drop manager now and to the scene in PlaceUp below.
    const std::shared_ptr<CItem> item =
        CreateItem(tEntity_Class_None, uId, uItemID, uCount, 0, false, fProtectTime, x, z, 1, 1);
    if (!item) return 0;
    // The point index and the three box marks are set before PlaceUp, so the item enters the scene
    // already marked.
    item->PointIndex(nPointIndex);
    item->IsBoxItem(bBox);
    item->IsBossDropBoxItem(bBossDropBox);
    item->IsTreasureDigBox(bTreasureBox);
    PlaceUp(*this, item, x, z, fAngle);
    return uId;
}

std::uint64_t GameMain::CreateGrow(std::int32_t nPlotMapID, std::int32_t nGrowID, std::int32_t nState, float x,
                                   float z, float fAngle) {
    // The number is derived from the plot, not drawn: plot 5 is kGrowUidBase + 5 each time, so the
    // same plot can be found again under the same number. Two calls for one plot therefore share
    // one number.
    const std::uint64_t uId = static_cast<std::uint64_t>(static_cast<std::int64_t>(nPlotMapID)) + kGrowUidBase;
    const std::shared_ptr<CBiology> grow = MakeGrow(tEntity_Class_Grow, uId, nGrowID, nState);
    if (!grow) return 0;
    // A crop takes its angle as fDir and has a fixed up-angle of 180, so PlaceUp does not fit
    // here.
    EnterScene(grow, x, z, fAngle, 0.0f, 180.0f, 0.0f, 0.0f);
    grow->ShowName(false);
    return uId;
}

// ---- the main role

void GameMain::CreateLocalPlayer() {
    // Calling this again while a role exists does nothing. The true flag leads through
    // CreatePlayer to CreateMaster, where the database number 0 is not used.
    if (!MainPlayer()) CreateBiology(tEntity_Class_Player, kLocalPlayerUid, true, 0);
}

std::shared_ptr<CBiology> GameMain::CreateLocalPlayer_NotEnter() {
    // The player manager keeps one master: a role already made stays it.
    if (std::shared_ptr<CMainRole> role = MainPlayer()) return role;
    return CreateBiology(tEntity_Class_Player, kLocalPlayerUid, true, 0);
}

// The whole-number arguments select the block overload below: 32, 32 are block coordinates that
// BlockToWorldSpace converts, not world units.
void GameMain::EnterScene_Before(const std::shared_ptr<CBiology>& creature) { EnterScene(creature, 32, 32, 0.0f); }

void GameMain::CleanMainRole(bool) {
    if (const std::shared_ptr<CMainRole> role = MainPlayer()) role->Clean();
}

void GameMain::ChangeMainRoleAndAvatar(bool bShow) {
    const std::shared_ptr<CMainRole> role = MainPlayer();
    if (!role) return;
    // The role's whole scene node is switched. The node may be missing while the entity exists, so
    // both are tested.
    if (const auto& ent = role->GetEntity(); ent && ent->GetObject() != nullptr) ent->GetObject()->SetActive(bShow);
    const std::shared_ptr<CBiology>& avatar = role->AvatarBiology();
    const auto& avatarEnt = avatar ? avatar->GetEntity() : nullptr;
    stage::SceneNode* obj = avatarEnt ? avatarEnt->GetObject() : nullptr;
    // A gap anywhere in the chain from avatar to entity to node ends here, with the role's own
    // node already switched.
    if (obj == nullptr) return;
    // The avatar's node stays as it is and just its skinned renderers are switched, other than the
    // role, whose node is activated or deactivated as a whole.
    for (stage::SkinnedRenderer* skinned : obj->GetComponentsInChildren<stage::SkinnedRenderer>())
        skinned->SetEnabled(bShow);
}

// ---- placement

bool GameMain::EnterScene(const std::shared_ptr<CBiology>& creature, float x, float z, float fDir, float fHeight,
                          float fUpAngle, float fVerifyHeight, float y) {
    // The configuration and model have to succeed first. On failure the creature keeps its old
    // position, no message is sent and it does not enter the scene.
    if (!creature || !creature->InitConfigureAndChangeModel()) return false;
    // A y other than 0 wins over fHeight: y 12 with fHeight 3 gives 12, y 0 with fHeight 3 gives
    // 3.
    creature->SetPos(x, z, y != 0.0f ? y : fHeight);
    creature->SetDirection({RotateInWorld, fDir, 0.0f}, fUpAngle, fVerifyHeight);
    const std::shared_ptr<CMainRole> role = MainPlayer();
    if (creature->IsMainRole()) {
        // For the main role the new position is saved and reported before the creature enters the
        // scene. GetPos is read after SetPos, so the report carries the position the creature
        // really holds.
        if (auto* main = dynamic_cast<CMainRole*>(creature.get())) main->SavePos();
        const stage::Vector3 pos = creature->GetPos();
        LogicCommonNet::ReqChangeMainRolePos("GameMain-EnterScene-1", pos);
    }
    if (auto* npc = dynamic_cast<CNpc*>(creature.get())) npc->UpdateFirstEnter();
    // Any creature entering through this overload clears the main role's triggering monster, not
    // just the role itself. The role is null before the login created it.
    if (role) role->m_lTrigMonster = 0;
    creature->EnterScene();
    return true;
}

bool GameMain::EnterScene(const std::shared_ptr<CBiology>& creature, std::int32_t nBlockX, std::int32_t nBlockY,
                          float fDir) {
    if (!creature || !creature->InitConfigureAndChangeModel()) return false;
    const stage::Vector2 world = SceneManager::BlockToWorldSpace(nBlockX, nBlockY);
    // The ground plane is two-dimensional here: world.y is passed as the z coordinate, and the
    // height is 0.
    creature->SetPos(world.x, world.y, 0.0f);
    creature->SetDirection({0.0f, fDir, 0.0f}, 0.0f, 0.0f);
    creature->EnterScene();
    // In this overload the report follows EnterScene, so it carries the position after any change
    // made on entering.
    if (creature->IsMainRole()) {
        const stage::Vector3 pos = creature->GetPos();
        LogicCommonNet::ReqChangeMainRolePos("GameMain-EnterScene", pos);
    }
    return true;
}

bool GameMain::LeaveScene(const std::shared_ptr<CBiology>& creature) {
    // A null creature counts as having left, so callers get true either way.
    if (creature) creature->LeaveScene();
    return true;
}

// ---- lookup

std::shared_ptr<CBiology> GameMain::FindBiology(std::uint64_t uId) const { return CreatureWorld::FindBiology(uId); }

std::shared_ptr<CBiology> GameMain::FindBiologyByName(const std::string& strName) const {
    // An empty name is refused before any manager is asked, so it cannot match a creature that has
    // no name.
    if (strName.empty()) return nullptr;
    // The first manager that knows the name wins: if a player and a monster share one, the player
    // is returned. World items come last, and the drop manager is not searched.
    if (auto player = GamePlayerMgr::GetInstance().Get(strName)) return player;
    if (auto monster = GameMonsterMgr::GetInstance().Get(strName)) return monster;
    if (auto npc = GameNpcMgr::GetInstance().Get(strName)) return npc;
    if (auto pet = GamePetMgr::GetInstance().Get(strName)) return pet;
    return GameItemMgr::GetInstance().Get(strName);
}

std::shared_ptr<CBiology> GameMain::FindBiologyByMapPointID(std::int32_t nMapPointID) const {
    // Only the world items are searched. NPCs and monsters carry point indexes too, but they are
    // not found through this lookup.
    return GameItemMgr::GetInstance().GetByPointIndex(nMapPointID);
}

std::shared_ptr<CBiology> GameMain::FindNearestBiology() const {
    const std::shared_ptr<CMainRole> role = MainPlayer();
    // The search is among the monsters, measured from the main role with 9999 as the distance
    // argument. Without a role there is no centre, hence null.
    return role ? GameMonsterMgr::GetInstance().GetNearestBiology(role, 9999.0f) : nullptr;
}

// ---- clean-up and the after-update

void GameMain::CleanBiologyManager(bool bNative) {
    // The monster, NPC and growing-plot managers are not touched here; a caller that wants those
    // emptied has to do it separately.
    GamePlayerMgr::GetInstance().CleanUp(bNative);
    GamePetMgr::GetInstance().CleanUp(bNative);
    // The world items always as a non-native clean-up.
    GameItemMgr::GetInstance().CleanUp(false);
    GameDropItemMgr::GetInstance().CleanUp(bNative);
    GamePointMgr::GetInstance().CleanUp(bNative);
    GameLogicManager::GetInstance().ClearOtherModel(bNative);
}

void GameMain::UpdateAfter(float fTime, float fDTime) {
    // Without a main role none of the managers below is stepped, the hero and pet copies included.
    if (!MainPlayer()) return;
    GameMonsterMgr::GetInstance().UpdateAfter(fTime, fDTime);
    GamePlayerMgr::GetInstance().UpdateAfter(fTime, fDTime);
    GamePetMgr::GetInstance().UpdateAfter(fTime, fDTime);
    GameHeroPhotoMgr::GetInstance().UpdateAfter(fTime, fDTime);
    // Pet copies are stepped like hero copies, so their pushed commands finish.
    GamePetPhotoMgr::GetInstance().UpdateAfter(fTime, fDTime);
}

// ---- world operations

std::int32_t GameMain::GetBiologySelectPrority(const std::shared_ptr<CBiology>& creature) {
    // The order of the tests decides: a base monster gets 0 before its other kinds are asked. The
    // ranks are 4 for the main role, 3 for a pet, 2 for another player, 1 for a dropped item and 0
    // for the rest.
    if (!creature || creature->IsBaseMonster()) return 0;
    if (creature->IsDropItem()) return 1;
    if (creature->IsPlayer()) return creature->IsMainRole() ? 4 : 2;
    if (creature->IsPet()) return 3;
    return 0;
}

bool GameMain::IsTargetCanBeAttacked(const std::shared_ptr<CBiology>& creature, bool) {
    if (!creature) return false;
    // This list is asked before the refusing one, so a creature that answers yes in both, say a
    // monster that is also a soul, can be attacked.
    if (creature->IsMonster() || creature->IsBoss() || creature->IsUnique() || creature->IsBreakItem() ||
        creature->IsTruck())
        return true;
    if (creature->IsSlavePerson() || creature->IsCollection() || creature->IsTrap() || creature->IsBox() ||
        creature->IsDropItem() || creature->IsSceneItem() || creature->IsChunnel() || creature->IsNpc() ||
        creature->IsFamilyGuard() || creature->IsSoul() || creature->IsBlockItem())
        return false;
    // What is left, such as players and pets that matched neither list, can be attacked unless it
    // is native.
    return !creature->IsNative();
}

void GameMain::ShieldPlayer(bool bHide) {
    // The second argument separates this method from ShieldNonNativePlayer, which passes false.
    // The choice made here is not stored in m_bHideClient.
    GamePlayerMgr::GetInstance().SetHide(bHide, true);
    GamePetMgr::GetInstance().SetHide(bHide, true);
}

void GameMain::ShieldNonNativePlayer() {
    // Each call flips the stored flag, so two calls in a row restore the earlier state.
    m_bHideClient = !m_bHideClient;
    GamePlayerMgr::GetInstance().SetHide(m_bHideClient, false);
    GamePetMgr::GetInstance().SetHide(m_bHideClient, false);
    // Monsters are not hidden when the flag goes on, but switching it off also shows them,
    // whatever had hidden them.
    if (!m_bHideClient) GameMonsterMgr::GetInstance().SetHide(false);
}

void GameMain::RestoreHP(float fFraction) {
    if (fFraction == 0.0f) return;
    const CPhalanx* phalanx = GameState::GetInstance().FightPhalanx();
    if (phalanx == nullptr) return;
    GameHUDMgr* hud = GameHUDMgr::getSingleton();
    // The sign picks the side as well as the direction: a positive fraction heals the red side, a
    // negative one hurts the other side. With 200 maximum HP, 0.25 adds 50 to a red member and
    // -0.25 takes 50 from one opposite.
    for (const CPhalanx::Member& member : fFraction > 0.0f ? phalanx->Red() : phalanx->Bule()) {
        if (!member) continue;
        // Members are matched to world creatures by their unique number. A member without a
        // creature is skipped and the rest are still handled.
        const std::shared_ptr<CBiology> creature = FindBiology(member->m_nOnlyID);
        if (!creature) continue;
        // Math.Round: an exact half goes to the even neighbour.
        const float fChange = std::nearbyint(static_cast<float>(creature->GetMaxHp()) * fFraction);
        // A small share can round to nothing: 2 maximum HP at 0.25 is 0.5, which becomes 0. No
        // number is shown for that member then.
        const auto n = ClampToInt32(fChange);
        if (hud != nullptr && n > 0) {
            hud->ShowFightNumber(creature->GetUid(), 0, FNT_Restore, n,
                                 CColor_Configure::Instance().getColorex(CC_PIAOZI_ADDHP));
        } else if (hud != nullptr && n < 0) {
            // The amount is shown without its sign. The negation cannot overflow because
            // ClampToInt32 stops above the smallest int.
            hud->ShowFightNumber(creature->GetUid(), 0, FNT_NormalAttack, -n,
                                 CColor_Configure::Instance().getColorex(CC_PIAOZI_MONSTER));
        }
        // The sum is formed in 64 bits because two large ints could overflow, then brought back
        // into range: 30 HP with a change of -50 ends at 0, not at -20.
        const std::int64_t nHp = static_cast<std::int64_t>(creature->GetHp()) + n;
        creature->SetHp(static_cast<std::int32_t>(
            std::clamp<std::int64_t>(nHp, 0, std::numeric_limits<std::int32_t>::max())));
    }
}
