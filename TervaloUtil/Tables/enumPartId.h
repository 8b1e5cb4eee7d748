#pragma once
// The equipment slots of a hero.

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
