#pragma once
// The styles of the floating fight numbers, the kinds of floating entry and
// the fight-effect words, numbered as the server and the fight code use them.

#include <cstdint>

enum FightNumberType : std::int32_t {
    FNT_NULL = 0,
    FNT_NormalAttack = 1,
    FNT_NormalHeal = 2,
    FNT_ParryAttack = 3,
    FNT_Crit = 4,
    FNT_Miss = 5,
    FNT_Restore = 6,
    FNT_MonsterAttackPlayerNormal = 7,
    FNT_CritMonsterAttackPlayer = 8,
    FNT_MonsterAttackPetNormal = 9,
    FNT_CritMonsterAttackPet = 10,
    FNT_PetAttackMonsterNormal = 11,
    FNT_CritPetAttackMonster = 12,
    FNT_Immunity = 13,
    FNT_Status = 14,
};

enum HUDType : std::int32_t {
    HUDT_NULL = 0,
    HUDT_TEXT = 1,
    HUDT_TEXTURE = 2,
    HUDT_SPRITE = 3,
    HUDT_MULTI_SPRITE = 4,
};

enum eFightEffectType : std::int32_t {
    E_NULL = 0,
    E_Hedge = 1,
    E_BaoJi = 2,
    E_GeDang = 3,
};
