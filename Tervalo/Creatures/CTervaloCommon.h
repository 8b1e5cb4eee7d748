#pragma once
// Kind numbers of the server's world lists turned into thing kinds, the
// unique ids of the world's objects by their kind, and the small geometry
// of creatures on the ground (move speed, direction, scattered points).

#include <cstdint>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Tervalo/Creatures/tEntity_Class.h"

class CTervaloCommon {
public:
    // 1 to 12 through the server's table; every other value is None.
    static tEntity_Class GetEntityType(std::int32_t value);
    // Every world creature of the lists is a monster by sub-kind.
    static tEntity_Class GetChildType(std::int32_t id);

    // The unique id of a world object by its class; 0 for a class without
    // a rule. Monsters count on GlobleConfig.m_nMonsterOnlyIDStart on the
    // current map, traps and trucks on one shared m_nTrapOnlyIDStart.
    static std::uint64_t CreateOnlyID(tEntity_Class eClass, bool bIsEntity, std::uint64_t id);
    // map x 100 + the raised monster counter, in 32-bit signed arithmetic
    // with wrap-around, then widened.
    static std::uint64_t NextMonsterOnlyID(std::int32_t nMapID);

    // The server's move speed as the client's: speed x 120, truncated.
    static std::uint16_t GetChangeClientMove(float fSpeed);
    // The unit direction of an angle in degrees on the ground plane.
    static void GetAngleTo2D(float fAngle, float& x, float& y);
    // One point per equal sector, at 0.1 to 1 times the radius.
    static std::vector<stage::Vector2> GenRandomPointInCircle(float fRadius, std::int32_t nCount);
};
