#pragma once
// What the main role asks of the logic hub and the game's flow, each row
// filled by the hub at start-up (Tervalo/GameFlow/GameServices.cpp): the
// map points uncovered around a position, the station's task monsters, the
// return to the main town, the pet creature made beside the role, and the
// heroes' automatic skills in battle. An empty row answers as a game
// without the hub: nothing is uncovered, made or entered.

#include <cstdint>
#include <functional>

#include "Stage/math/Vectors.h"

struct MainRoleHubRows {
    // GameLogicManager.CheckMask: uncovers the map points around the position.
    std::function<void(const stage::Vector3& pos)> checkMask;
    // GameLogicManager.CreateTaskMonster: the station's task monsters.
    std::function<void(std::int32_t nStationID)> createTaskMonster;
    // GameMain.EnterMainCity.
    std::function<void(bool bFirstEnterTheWorld, bool bDirectEnterWorld)> enterMainCity;
    // GameMain.LoadPet: the pet creature made beside the role, which then
    // holds its unique id (CMainRole.PetOnlyID).
    std::function<void(std::int32_t nPetID, std::int64_t lPetOnlyID)> loadPet;
    // GameLogicManager.CheckAutoUseSkill: heroes use their skills in battle.
    std::function<void()> checkAutoUseSkill;
};
