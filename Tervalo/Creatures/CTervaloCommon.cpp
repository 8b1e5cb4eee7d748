#include "Tervalo/Creatures/CTervaloCommon.h"

#include <array>

tEntity_Class CTervaloCommon::GetEntityType(std::int32_t value) {
    static constexpr std::array<tEntity_Class, 12> kTable{
        tEntity_Class_Player,  tEntity_Class_Npc,     tEntity_Class_Item,    tEntity_Class_Monster,
        tEntity_Class_None,    tEntity_Class_None,    tEntity_Class_Monster, tEntity_Class_Monster,
        tEntity_Class_Pet,     tEntity_Class_Monster, tEntity_Class_ItemEx,  tEntity_Class_PlayerRobot,
    };
    if (value < 1 || value > 12) return tEntity_Class_None;
    return kTable[static_cast<std::size_t>(value - 1)];
}

tEntity_Class CTervaloCommon::GetChildType(std::int32_t /*id*/) { return tEntity_Class_Monster; }
