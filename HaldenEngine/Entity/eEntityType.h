#pragma once
// The kinds of entity, by the numbers that records, tables and the manager's
// registry use.

#include <cstdint>

enum eEntityType : std::int32_t {
    eStaticEntity = 0,
    eDynamicEntity = 1,
    eBoneEntity = 2,
    eComponentEntity = 3,
    eSoundEntity = 4,
    eTerrainEntity = 5,
    eEffectEntity = 6,
    eShatterEntity = 7,
};
