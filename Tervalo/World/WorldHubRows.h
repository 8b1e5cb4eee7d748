#pragma once
// What the world's screens ask of the state machine and the logic hub, each
// row filled by the hub at start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp):
// a building's NPC made and placed, the current map set, a map fight's
// rivals drawn, and the main town entered. An empty row does nothing (an NPC not made is id 0).

#include <cstdint>
#include <functional>

struct WorldHubRows {
    // GameMain.CreateNpc: the NPC made at the position with the angle, its
    // unique id back.
    std::function<std::uint64_t(std::int32_t nNpcID, float x, float z, float fAngle)> createNpc;
    // GameLogicManager.SetCurMapID: an exploration map's row also sets the
    // difficulty.
    std::function<void(std::int32_t nMapID)> setCurMapID;
    // GameLogicManager.SetRandMonsterID: the map fight of the row's
    // difficulty, its monster or boss, the NPC of the fight, the task
    // monster's flag and the map point.
    std::function<void(std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss, std::int32_t nNpcID,
                       std::int32_t nNpcType, bool bTaskMonster, std::int32_t nMapPointID)>
        setRandMonsterID;
    // GameMain.EnterMainCity.
    std::function<void(bool bFirstEnterTheWorld, bool bDirectEnterWorld)> enterMainCity;

    static WorldHubRows& Hub();
};
