/*
 * Finds a creature across the kind managers, puts it into the scene and decides whether it may be
 * attacked. Lookups ask the managers on every call, and the epoch number lets frequent askers skip
 * them until a table changes. Placement sets up the model first, then position and direction, and
 * only then calls the creature's own EnterScene. The main role comes from the player manager, and
 * both placement and the PK rule allow for its absence.
 */
#include "Tervalo/Creatures/CreatureWorld.h"

#include <cmath>

#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Utilites/Time/GameSet.h"

// The first manager that holds the uid wins, so a uid present in two tables answers with the
// earlier kind.
std::shared_ptr<CBiology> CreatureWorld::FindBiology(std::uint64_t uId) {
    if (auto player = GamePlayerMgr::GetInstance().Get(uId)) return player;
    if (auto monster = GameMonsterMgr::GetInstance().Get(uId)) return monster;
    if (auto npc = GameNpcMgr::GetInstance().Get(uId)) return npc;
    if (auto pet = GamePetMgr::GetInstance().Get(uId)) return pet;
    return GameItemMgr::GetInstance().Get(uId);
}

CreatureWorld::TablesMark CreatureWorld::Tables() {
    const auto& players = GamePlayerMgr::GetInstance().Players();
    const auto& monsters = GameMonsterMgr::GetInstance().MonsterMgr();
    const auto& npcs = GameNpcMgr::GetInstance().Npcs();
    const auto& pets = GamePetMgr::GetInstance().PetMgr();
    const auto& items = GameItemMgr::GetInstance().Items();
    return {{&players, &monsters, &npcs, &pets, &items},
            {players.Stamp(), monsters.Stamp(), npcs.Stamp(), pets.Stamp(), items.Stamp()},
            tablesGeneration};
}

std::uint64_t CreatureWorld::TablesEpoch() {
    static TablesMark seen;
    static std::uint64_t epoch = 0;
    const TablesMark now = Tables();
    // The zero test makes the first call count whatever the mark holds, so the first answer is 1
    // and an asker can start from 0 as "nothing kept". After that equal marks repeat the number.
    if (epoch == 0 || !(now == seen)) {
        seen = now;
        ++epoch;
    }
    return epoch;
}

bool CreatureWorld::EnterScene(const std::shared_ptr<CBiology>& creature, float x, float z, float fDir, float fHeight,
                               float fUpAngle, float fVerifyHeight, float y) {
    // A failed model set-up returns before position, direction or the network request are touched.
    if (!creature || !creature->InitConfigureAndChangeModel()) return false;
    // A y of exactly 0 means not given: with fHeight 3, y 0 places the creature at 3 and y 5
    // places it at 5.
    creature->SetPos(x, z, y != 0.0f ? y : fHeight);
    creature->SetDirection({RotateInWorld, fDir, 0.0f}, fUpAngle, fVerifyHeight);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (creature->IsMainRole()) {
        if (auto* main = dynamic_cast<CMainRole*>(creature.get())) main->SavePos();
        const stage::Vector3 pos = creature->GetPos();
        LogicCommonNet::ReqChangeMainRolePos("GameMain-EnterScene-1", pos);
    }
    if (auto* npc = dynamic_cast<CNpc*>(creature.get())) npc->UpdateFirstEnter();
    // This reset happens for any creature placed here, not just for the main role itself.
    if (role) role->m_lTrigMonster = 0;
    creature->EnterScene();
    return true;
}

bool CreatureWorld::EnterScene(const std::shared_ptr<CBiology>& creature, std::int32_t nBlockX, std::int32_t nBlockY,
                               float fDir) {
    if (!creature || !creature->InitConfigureAndChangeModel()) return false;
    const stage::Vector2 world = SceneManager::BlockToWorldSpace(nBlockX, nBlockY);
    creature->SetPos(world.x, world.y, 0.0f);
    // No RotateInWorld pitch is added on this path, and the main role's position is reported after
    // EnterScene, not before it as in the other overload.
    creature->SetDirection({0.0f, fDir, 0.0f}, 0.0f, 0.0f);
    creature->EnterScene();
    if (creature->IsMainRole()) {
        const stage::Vector3 pos = creature->GetPos();
        LogicCommonNet::ReqChangeMainRolePos("GameMain-EnterScene", pos);
    }
    return true;
}

bool CreatureWorld::FindRandomPos(stage::Vector2& pos, float fDepth) {
    // Each axis moves by half to one and a half depths, so a positive depth pushes toward larger x
    // and y: depth 4 adds between 2 and 6.
    pos.x += static_cast<float>(GameSet::random.NextDouble() + 0.5) * fDepth;
    pos.y += static_cast<float>(GameSet::random.NextDouble() + 0.5) * fDepth;
    // Far off the grid (or not a number) is no block of the scene.
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y) || std::fabs(pos.x) > 1.0e8f || std::fabs(pos.y) > 1.0e8f)
        return false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    SceneManager::WorldSpaceToBlock(pos, x, y);
    return !SceneManager::GetInstance().IsBlockInBlockSpace(x, y);
}

bool CreatureWorld::IsTargetCanPK(CBiology* creature, bool /*bShow*/, bool bNeedTarget) {
    // Stands before the null test, so even a null creature answers true when no target is needed.
    if (!bNeedTarget) return true;
    if (creature == nullptr || creature->Die()) return false;
    const CThing& t = *creature;
    // These kinds are accepted before the refusals below, so a native truck still passes; IsNative
    // decides only for what falls through.
    if (t.IsMonster() || t.IsBoss() || t.IsUnique() || t.IsBreakItem() || t.IsTruck()) return true;
    if (t.IsSlavePerson() || t.IsCollection() || t.IsTrap() || t.IsBox() || t.IsDropItem() || t.IsSceneItem() ||
        t.IsChunnel() || t.IsNpc() || t.IsFamilyGuard() || t.IsSoul() || t.IsBlockItem() || creature->IsNative()) {
        return false;
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Players arrive here, and so does any kind that neither list above names, such as a pet.
    switch (creature->GetPKMode()) {
        case PKMODE_UnKonw:
        case PKMODE_NEW:
        case PKMODE_PEACE:
        case PKMODE_TEAM:
            return false;
        case PKMODE_FAMILY: {
            const std::int32_t family = creature->GetFamily();
            // A family of -1 counts as none. With the main role in family 7, a target of 7 is
            // refused while 8 or -1 is allowed. A missing main role also allows it, and testing
            // role first keeps the null pointer from being read.
            return family == -1 || !role || family != role->GetFamily();
        }
        case PKMODE_CAMP: {
            const std::int32_t camp = creature->GetCampId();
            return camp == -1 || !role || camp != role->GetCampId();
        }
        default:
            // PKMODE_FREE, PKMODE_PERSONAL and any number without a case of its own end here.
            return true;
    }
}
