#pragma once
// What the main role asks of the logic hub and the game's flow, each row
// filled by the hub at start-up (Tervalo/GameFlow/GameServices.cpp): the
// map points uncovered around a position, the station's task monsters, the
// return to the main town and the pet creature made beside the role. An
// empty row answers as a game
// without the hub: nothing is uncovered, made or entered.

#include <cstdint>
#include <functional>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/HubRow.h"

struct MainRoleHubRows {
    // GameLogicManager.CheckMask: uncovers the map points around the position.
    HubRow<void(const stage::Vector3& pos)> checkMask{"MainRoleHubRows.checkMask"};
    // GameLogicManager.CreateTaskMonster: the station's task monsters.
    HubRow<void(std::int32_t nStationID)> createTaskMonster{"MainRoleHubRows.createTaskMonster"};
    // GameMain.EnterMainCity.
    HubRow<void(bool bFirstEnterTheWorld, bool bDirectEnterWorld)> enterMainCity{"MainRoleHubRows.enterMainCity"};
    // GameMain.LoadPet: the pet creature made beside the role, which then
    // holds its unique id (CMainRole.PetOnlyID).
    HubRow<void(std::int32_t nPetID, std::int64_t lPetOnlyID)> loadPet{"MainRoleHubRows.loadPet"};
};
