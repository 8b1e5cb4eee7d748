// The world's creatures by kind: creation by class (the server's spawn
// messages; each kind's manager makes its creatures on map points), the
// creature numbers, the lookup by name in the managers' order, the clean-up
// on a land change and the small world operations (attackability, hiding,
// the fight HP change).

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Fight/CPhalanx.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/Pets/GamePetPhotoMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/World/StationModels.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// A change past the int range (or not a number) is held at its end.
std::int32_t ClampToInt32(float f) {
    // NaN compares false with every number, so it would pass both range tests below and reach the
    // cast, where its result is undefined.
    if (std::isnan(f)) return 0;
    // 2147483520 is the largest float below 2^31 (floats there lie 128 apart), so whatever passes
    // this test is low enough for the cast.
    if (f >= 2147483520.0f) return std::numeric_limits<std::int32_t>::max();
    // One above the true minimum, because RestoreHP negates the result: 2147483647 fits an int,
    // 2147483648 would overflow.
    if (f <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min() + 1;
    return static_cast<std::int32_t>(f);
}

}  // namespace

void CreatureWorld::ClearID() { GlobleConfig::m_nMonsterOnlyIDStart = 0; }

// ---- creation by class

std::shared_ptr<CBiology> CreatureWorld::CreateBiology(tEntity_Class eClass, std::uint64_t uId, bool bMainRole,
                                                       std::uint32_t dbId) {
    // Stays null for a class that no branch takes, and the last log reports that.
    // tEntity_Class_None therefore logs two errors, an unmatched class just the second. bMainRole
    // and dbId count for players alone.
    std::shared_ptr<CBiology> creature;
    if (eClass == tEntity_Class_Player) {
        creature = CreatePlayer(eClass, uId, bMainRole, dbId);
    } else if (eClass == tEntity_Class_Monster) {
        creature = CreateMonster(eClass, tEntity_Class_Monster, uId, false);
    } else if (eClass == tEntity_Class_Pet) {
        creature = CreatePet(eClass, uId);
    } else if (eClass >= tEntity_Class_Soul && eClass <= tEntity_Class_BlockItem) {
        // The range test rests on the enum's order: a class placed between Soul and BlockItem is
        // made by the monster manager too, with the class passed as its own child class.
        creature = CreateMonster(eClass, eClass, uId, false);
    } else if (eClass == tEntity_Class_None) {
        DebugCustom::LogError("没有对应的实体对象,创建失败");
    }
    if (!creature) DebugCustom::LogError("创建角色失败");
    return creature;
}

std::shared_ptr<CBiology> CreatureWorld::CreatePlayer(tEntity_Class eClass, std::uint64_t uId, bool bMainRole,
                                                      std::uint32_t dbId) {
    GamePlayerMgr& players = GamePlayerMgr::GetInstance();
    // The main role is made from its unique id alone; eClass and dbId are dropped on this path.
    if (bMainRole) return players.CreateMaster(uId);
    return players.Create(eClass, uId, dbId);
}

std::shared_ptr<CBiology> CreatureWorld::CreatePet(tEntity_Class, std::uint64_t uId) {
    return GamePetMgr::GetInstance().Create(uId);
}

std::shared_ptr<CBiology> CreatureWorld::CreateMonster(tEntity_Class eClass, tEntity_Class eChild, std::uint64_t uId,
                                                       bool bInBattle) {
    return GameMonsterMgr::GetInstance().Create(eClass, eChild, uId, bInBattle);
}

// ---- lookup by name

std::shared_ptr<CBiology> CreatureWorld::FindBiologyByName(const std::string& strName) {
    // The first manager with a match wins, so a player hides a monster or an item of the same
    // name. An empty name is turned away before any manager is asked.
    if (strName.empty()) return nullptr;
    if (auto player = GamePlayerMgr::GetInstance().Get(strName)) return player;
    if (auto monster = GameMonsterMgr::GetInstance().Get(strName)) return monster;
    if (auto npc = GameNpcMgr::GetInstance().Get(strName)) return npc;
    if (auto pet = GamePetMgr::GetInstance().Get(strName)) return pet;
    return GameItemMgr::GetInstance().Get(strName);
}


// ---- clean-up and the after-update

void CreatureWorld::CleanBiologyManager(bool bNative) {
    GamePlayerMgr::GetInstance().CleanUp(bNative);
    GamePetMgr::GetInstance().CleanUp(bNative);
    // The world items always as a non-native clean-up.
    GameItemMgr::GetInstance().CleanUp(false);
    // This index holds its own pointers to the drops that GameItemMgr has just destroyed and let
    // go, so those items get a second Destroy here and live until this index is emptied.
    GameDropItemMgr::GetInstance().CleanUp(bNative);
    GamePointMgr::GetInstance().CleanUp(bNative);
    StationModels::GetInstance().ClearOtherModel(bNative);
}

void CreatureWorld::UpdateAfter(float fTime, float fDTime) {
    // Without a main role none of the managers below is stepped, the photo copies included.
    if (!GamePlayerMgr::GetInstance().GetMaster()) return;
    GameMonsterMgr::GetInstance().UpdateAfter(fTime, fDTime);
    GamePlayerMgr::GetInstance().UpdateAfter(fTime, fDTime);
    GamePetMgr::GetInstance().UpdateAfter(fTime, fDTime);
    GameHeroPhotoMgr::GetInstance().UpdateAfter(fTime, fDTime);
    // Pet copies are stepped like hero copies, so their pushed commands finish.
    GamePetPhotoMgr::GetInstance().UpdateAfter(fTime, fDTime);
}

// ---- world operations

bool CreatureWorld::IsTargetCanBeAttacked(const std::shared_ptr<CBiology>& creature, bool) {
    if (!creature) return false;
    // This list is asked first, so a creature that answers yes here is a target whatever the
    // second list would say. The bool parameter has no effect.
    if (creature->IsMonster() || creature->IsBoss() || creature->IsUnique() || creature->IsBreakItem() ||
        creature->IsTruck())
        return true;
    if (creature->IsSlavePerson() || creature->IsCollection() || creature->IsTrap() || creature->IsBox() ||
        creature->IsDropItem() || creature->IsSceneItem() || creature->IsChunnel() || creature->IsNpc() ||
        creature->IsFamilyGuard() || creature->IsSoul() || creature->IsBlockItem())
        return false;
    // A creature that neither list names is a target unless it is native.
    return !creature->IsNative();
}

void CreatureWorld::ShieldNonNativePlayer() {
    // Each call flips the state, so two calls in a row end where they began.
    m_bHideClient = !m_bHideClient;
    GamePlayerMgr::GetInstance().SetHide(m_bHideClient, false);
    GamePetMgr::GetInstance().SetHide(m_bHideClient, false);
    // Monsters are touched in one direction: switching the hiding off shows them, switching it on
    // leaves them as they are.
    if (!m_bHideClient) GameMonsterMgr::GetInstance().SetHide(false);
}

void CreatureWorld::RestoreHP(float fFraction) {
    // Zero has no side to act on; the sign below picks it. A positive fraction raises the HP of
    // Red, a negative one lowers that of Bule.
    if (fFraction == 0.0f) return;
    const CPhalanx* phalanx = GameState::GetInstance().FightPhalanx();
    if (phalanx == nullptr) return;
    // May be null; then no numbers are shown, but the HP still changes.
    GameHUDMgr* hud = GameHUDMgr::getSingleton();
    for (const CPhalanx::Member& member : fFraction > 0.0f ? phalanx->Red() : phalanx->Bule()) {
        if (!member) continue;
        // The phalanx holds members by number, so each is looked up in the world, and one with no
        // creature there is passed over.
        const std::shared_ptr<CBiology> creature = FindBiology(member->m_nOnlyID);
        if (!creature) continue;
        // Math.Round: an exact half goes to the even neighbour.
        const float fChange = std::nearbyint(static_cast<float>(creature->GetMaxHp()) * fFraction);
        // With a fraction of 0.25, a max HP of 10 gives 2.5 and so 2, while 14 gives 3.5 and so 4.
        // A max HP of 2 gives 0.5 and so 0: no number is shown and the HP stays.
        const auto n = ClampToInt32(fChange);
        if (hud != nullptr && n > 0) {
            // The number shown is the full change, worked out before the HP is held to its range.
            hud->ShowFightNumber(creature->GetUid(), 0, FNT_Restore, n,
                                 CColor_Configure::Instance().getColorex(CC_PIAOZI_ADDHP));
        } else if (hud != nullptr && n < 0) {
            hud->ShowFightNumber(creature->GetUid(), 0, FNT_NormalAttack, -n,
                                 CColor_Configure::Instance().getColorex(CC_PIAOZI_MONSTER));
        }
        // Summed in 64 bits, since HP near the int maximum plus a gain would overflow in 32. The
        // sum is then held from 0 up: HP 30 with a change of -50 gives -20 and is set to 0.
        const std::int64_t nHp = static_cast<std::int64_t>(creature->GetHp()) + n;
        creature->SetHp(static_cast<std::int32_t>(
            std::clamp<std::int64_t>(nHp, 0, std::numeric_limits<std::int32_t>::max())));
    }
}
