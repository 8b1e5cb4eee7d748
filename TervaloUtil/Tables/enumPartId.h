#pragma once
// The equipment parts of a hero: its equipment slots and its model's parts.

#include <cstdint>

enum enumPartId : std::int32_t {
    eShoePart = 0,
    eArmourPart = 1,
    eWeaponItemPart = 2,
    eAccouterment = 3,
    eRing = 4,
    erBangle = 5,
    eMaxPart = 6,
};
