#pragma once
// The scene layers of the game's objects, by number.

#include <cstdint>

enum GameLayer : std::int32_t {
    eLayer_Static = 8,
    eEL_Dynamic = 9,
    eLayer_StaticCollision = 11,
    eLayer_StaticNoCulling = 12,
    eLayer_StaticCanWalking = 14,
    eLayer_NPC = 15,
    eLayer_UI = 20,
    eLayer_CameraFollow = 21,
    eLayer_NotRender_CameraFollow = 24,
    eLayer_UITIPS = 26,
    eLayer_Terrain = 30,
    eLayer_NavMesh = 31,
};
