#pragma once
// The special-status bits a fighter's statuses switch on. Stun and Freeze
// take the fighter's action away.

#include <cstdint>

enum ESpecialStatusFlag : std::uint32_t {
    eSSF_None = 0,
    eSSF_KillBiology = 1,
    eSSF_BeAttackAddAttr = 2,
    eSSF_AutoRelive = 4,
    eSSF_ShareDamage = 8,
    eSSF_Stun = 16,
    eSSF_Freeze = 32,
    eSSF_SubAttrGetAttr = 64,
    eSSF_ElementDamage = 128,
    eSSF_ZhongShang = 256,
    eSSF_ShiMing = 512,
    eSSF_AttackDec = 1024,
    eSSF_AddCDTime = 2048,
    eSSF_Max = 2049,  // not a bit: one past the highest
};
