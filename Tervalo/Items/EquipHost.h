#pragma once
// What the forging screen asks of other parts of the game: the
// roster screen's list of worn equipment (HeroLogic.GetHeroALLEquip) and the
// making screen's tool level-up (LiveSkillExLogic.StartZaoTaiLevelUp). The
// base answers as a game without them: nothing worn, no level-up. The game
// installs its answer (EquipHostSlot::Set), tests a double.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Utilites/Core/HostSlot.h"

class CCharItem;

class EquipHost {
public:
    using ItemList = std::vector<std::shared_ptr<CCharItem>>;
    // Item unique id -> unique id of the hero wearing it.
    using WearerMap = std::map<std::int64_t, std::int64_t>;

    virtual ~EquipHost() = default;
    // The items worn by the heroes in the fight state, then the normal
    // state (only suit pieces with bOnlySuit); each is entered in the map
    // with its wearer.
    virtual ItemList GetHeroALLEquip(WearerMap& /*dicHeroEquip*/, bool /*bOnlySuit*/) { return {}; }
    // Starts the level-up of a making kind's tool.
    virtual void StartZaoTaiLevelUp(std::int32_t /*eType*/) {}
};

using EquipHostSlot = HostSlot<EquipHost>;
