#include "Tervalo/Creatures/CreatureWorld.h"

#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"

std::shared_ptr<CBiology> CreatureWorld::FindBiology(std::uint64_t uId) {
    if (auto player = GamePlayerMgr::GetInstance().Get(uId)) return player;
    if (auto monster = GameMonsterMgr::GetInstance().Get(uId)) return monster;
    if (auto npc = GameNpcMgr::GetInstance().Get(uId)) return npc;
    if (auto pet = GamePetMgr::GetInstance().Get(uId)) return pet;
    return GameItemMgr::GetInstance().Get(uId);
}
