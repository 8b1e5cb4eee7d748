#pragma once
// Kind numbers of the server's world lists turned into thing kinds, and the
// unique ids of the world's objects by their kind.

#include <cstdint>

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
};
