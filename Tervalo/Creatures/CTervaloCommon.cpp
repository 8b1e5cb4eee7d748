#include "Tervalo/Creatures/CTervaloCommon.h"

#include <array>

#include "Tervalo/GameState/GameState.h"
#include "Tervalo/PlayerData/CTrapInfo.h"
#include "Utilites/Config/GlobleConfig.h"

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

std::uint64_t CTervaloCommon::NextMonsterOnlyID(std::int32_t nMapID) {
    ++GlobleConfig::m_nMonsterOnlyIDStart;
    // The sum wraps on overflow (the build's -fwrapv): an int32 id past the limit goes negative.
    const std::int32_t nID = GlobleConfig::m_nMonsterOnlyIDStart + nMapID * 100;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(nID));
}

std::uint64_t CTervaloCommon::CreateOnlyID(tEntity_Class eClass, bool bIsEntity, std::uint64_t id) {
    switch (eClass) {
        case tEntity_Class_Player: return id + (bIsEntity ? 2000u : 1000u);
        case tEntity_Class_Monster: return NextMonsterOnlyID(GameState::GetInstance().CurMapID());
        case tEntity_Class_Trap: return CTrapInfo::NextOnlyID();
        case tEntity_Class_Truck: return 110000u + static_cast<std::uint64_t>(++GlobleConfig::m_nTrapOnlyIDStart);
        case tEntity_Class_Collect: return id + 150000u;
        case tEntity_Class_Hunt: return id + 170000u;
        case tEntity_Class_TaskMonster: return id + 180000u;
        case tEntity_Class_Grow: return id + 100000u;
        default: return 0;
    }
}
