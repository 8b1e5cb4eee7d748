#pragma once
// What the composed game's creature and fight tests share: the save's data
// blocks the main role is made with, and putting back the creatures made
// and the transitions the hub fills.

#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace fighthosttest {

// The blocks of the save, as the game's data registration makes them.
inline void RegisterDataBlocks() {
    DataBlockFactoryManager::ResetInstance();
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
}

// The players and monsters made, the installed hosts and the creature
// base's slots.
inline void ResetCreaturesAndFightHosts() {
    GamePlayerMgr::GetInstance().CleanUp(false);
    GameMonsterMgr::GetInstance().CleanUp(false);
    GamePlayerMgr::ResetInstance();
    GameMonsterMgr::ResetInstance();
    CreatureWorld::ResetToDefaults();
    DataBlockFactoryManager::ResetInstance();
}

}  // namespace fighthosttest
