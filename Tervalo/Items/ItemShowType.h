#pragma once
// The context in which an item cell or the item tips show an item. Scoped:
// its names meet the pack types' (ePackType) in the same code.

#include <cstdint>

enum class ItemShowType : std::int32_t {
    eType_StorePack = 0,      // an item in the bag
    eType_SpoilPack = 1,      // an item of the warehouse
    eType_HeroEquip = 2,      // an item worn by a hero
    eType_WishTreeEquip = 3,  // an equipment item of the wish tree
    eType_SpoilExp = 4,       // an experience reward
    eType_TuJian = 5,         // an item of the codex
    eType_ShowMax = 6,        // no context
};
