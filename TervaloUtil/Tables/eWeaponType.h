#pragma once
// Weapon types, as skills need them and as animation state names carry them.

#include <array>
#include <cstdint>

// One slot per weapon type: the hashed state names of a skill (CSkillPair::StateHash).
using WeaponSlots = std::array<std::int32_t, 7>;

enum eWeaponType : int {
    eWeaponType_None = 0,
    eWeaponType_QuanTao = 1,  // gloves
    eWeaponType_Dao = 2,      // blade
    eWeaponType_Qiang = 3,    // spear
    eWeaponType_Jian = 4,     // sword
    eWeaponType_GunZhang = 5, // staff
    eWeaponType_AnQi = 6,     // darts
    eWeaponType_Max = 7,
};
