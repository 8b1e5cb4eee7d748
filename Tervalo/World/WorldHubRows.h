#pragma once
// What the world's screens ask of the state machine and the logic hub, each
// row filled by the hub at start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp):
// a building's NPC made and placed, the current map set, a map fight's
// rivals drawn, the main town entered, and a map point's creature placed in
// the scene. An empty row does nothing (an NPC not made is id 0, a creature
// not placed answers false).

#include <cstdint>
#include <functional>
#include <memory>

class CBiology;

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
    // GameMain.EnterScene: the creature's model set up, the creature placed
    // at the position (the height, or y when not 0) facing the direction in
    // the scene's rotation, and entered; false when it has no model.
    std::function<bool(const std::shared_ptr<CBiology>& creature, float x, float z, float fDir, float fHeight,
                       float fUpAngle, float fVerifyHeight, float y)>
        enterScene;

    static WorldHubRows& Hub();
};
