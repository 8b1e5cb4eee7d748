#pragma once
// The pointer kind of the creature the pointer selected.

#include <cstdint>

enum MouseImage : std::int32_t {
    eCommon = 0,
    eTransmit = 1,
    eAttack = 2,
    eTeam = 3,
    eDialog = 4,
    ePickup = 5,
    eCollect = 6,
    eCanUse = 7,
    eCannotUse = 8,
    eSale = 9,
    eSplit = 10,
    eLock = 11,
    eSoul = 12,
    eShop = 13,
    eAperture = 14,
    eServant = 15,
    ePit = 16,
    ePetInHome = 17,
    eSearch = 18,
};
