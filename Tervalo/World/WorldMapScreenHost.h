#pragma once
// What the world map, the exploration and season list and the peach map ask of
// other screens: the hero search screen (a food's search, an
// exploration map's search), the help window and the item tips. The base
// does nothing; the game installs its own (WorldMapScreenHostSlot::Set),
// tests a recording double.

#include <cstdint>
#include <string>

#include "Utilites/Core/HostSlot.h"

class WorldMapScreenHost {
public:
    virtual ~WorldMapScreenHost() = default;

    // HeroSearchData.ShowSearch: the hero search screen for a food item.
    virtual void ShowSearch(std::int32_t /*nFoodID*/) {}
    // HeroSearchData.ShowExporeMapID: the hero search screen in exploration
    // mode for a map.
    virtual void ShowExporeMapID(std::int32_t /*nMapID*/) {}
    // HelpLogic.ShowHelp.
    virtual void ShowHelp(const std::string& /*strTitle*/, const std::string& /*strText*/) {}
    // ItemCommonTipsLogic.ShowItemDetail (quality 0: the item's first).
    virtual void ShowItemDetail(std::int32_t /*nItemID*/, std::int32_t /*nQuality*/, std::int32_t /*nCount*/) {}
};

using WorldMapScreenHostSlot = HostSlot<WorldMapScreenHost>;
