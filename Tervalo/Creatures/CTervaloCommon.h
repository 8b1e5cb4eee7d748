#pragma once
// Kind numbers of the server's world lists turned into thing kinds.

#include <cstdint>

#include "Tervalo/Creatures/tEntity_Class.h"

class CTervaloCommon {
public:
    // 1 to 12 through the server's table; every other value is None.
    static tEntity_Class GetEntityType(std::int32_t value);
    // Every world creature of the lists is a monster by sub-kind.
    static tEntity_Class GetChildType(std::int32_t id);
};
