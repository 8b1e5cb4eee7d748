/*
 * Ties each attribute number to a pair of names held at the same index of a constant table. Going
 * from number to name is an array access, and going from name to number takes a search. The
 * numbers run from 0 to 34 without a gap, and eFightingLV2_Max is the size of the table. A new
 * attribute needs a number before Max and a row at the same place: a row too many does not
 * compile, but a row too few leaves an empty pair at the end.
 */
#pragma once
// The fight attribute numbers of CFightingLV2, with the English name and the
// Chinese caption by which table text names each one.

#include <array>
#include <string_view>

enum enumFightingLV2 : int {
    eFightingLV2_None = 0,
    eFightingLV2_HPMax = 1,
    eFightingLV2_MPMax = 2,
    eFightingLV2_Attack = 3,
    eFightingLV2_Def = 4,
    eFightingLV2_Dodge = 5,
    eFightingLV2_Hit = 6,
    eFightingLV2_Crit = 7,
    eFightingLV2_CritDef = 8,
    eFightingLV2_DamDeepen = 9,
    eFightingLV2_DamCut = 10,
    eFightingLV2_AddExpEx = 11,
    eFightingLV2_AddMoneyEx = 12,
    eFightingLV2_RestoreHPAfterBattle = 13,
    eFightingLV2_Speed = 14,
    eFightingLV2_Damage = 15,
    eFightingLV2_HP = 16,
    eFightingLV2_MP = 17,
    eFightingLV2_CritMut = 18,
    // The percent numbers have no fixed distance from the plain ones: Dodge 5 goes with 19, but
    // Def 4 with 21. Map them one by one.
    eFightingLV2_DodgePer = 19,
    eFightingLV2_HPPer = 20,
    eFightingLV2_DefPer = 21,
    eFightingLV2_AttackPer = 22,
    eFightingLV2_HitPer = 23,
    eFightingLV2_CritPer = 24,
    eFightingLV2_SpeedPer = 25,
    eFightingLV2_HPMaxPer = 26,
    eFightingLV2_DamDeepenPer = 27,
    eFightingLV2_DamCutPer = 28,
    eFightingLV2_AbsorbHp = 29,
    eFightingLV2_DamReflectPer = 30,
    eFightingLV2_StrickBack = 31,
    eFightingLV2_DoubleHit = 32,
    eFightingLV2_CritDefPer = 33,
    eFightingLV2_UniqueSkillPer = 34,
    eFightingLV2_Max = 35,
};

// Some captions begin with another: 生命 (16) also starts 生命上限 (1) and 生命上限百分比 (26). Code that looks
// for captions inside a longer text has to try the longer ones first.
struct FightingLV2Names {
    std::string_view english;
    std::string_view chinese;
};

// Index N is attribute N; index 0 is eFightingLV2_None and has no names.
inline constexpr std::array<FightingLV2Names, eFightingLV2_Max> kFightingLV2Names{{
    {"", ""},
    {"HPMax", "生命上限"},
    {"MPMax", "法力上限"},
    {"Attack", "攻击"},
    {"Def", "防御"},
    {"Dodge", "闪避"},
    {"Hit", "命中"},
    {"Crit", "暴击"},
    {"CritDef", "抗暴"},
    {"DamDeepen", "伤害加深"},
    {"DamCut", "伤害减免"},
    {"AddExpEx", "额外经验"},
    {"AddMoneyEx", "额外银两"},
    {"RestoreHPAfterBattle", "战后恢复"},
    {"Speed", "速度"},
    {"Damage", "伤害"},
    {"HP", "生命"},
    {"MP", "法力"},
    {"CritMut", "暴击倍数"},
    {"DodgePer", "闪避百分比"},
    {"HPPer", "生命百分比"},
    {"DefPer", "防御百分比"},
    {"AttackPer", "攻击百分比"},
    {"HitPer", "命中百分比"},
    {"CritPer", "暴击百分比"},
    {"SpeedPer", "速度百分比"},
    {"HPMaxPer", "生命上限百分比"},
    {"DamDeepenPer", "伤害加深百分比"},
    {"DamCutPer", "伤害减免百分比"},
    {"AbsorbHp", "吸血率"},
    {"DamReflectPer", "伤害反弹%"},
    {"StrickBack", "反击率"},
    {"DoubleHit", "连击率"},
    {"CritDefPer", "抗暴百分比"},
    {"UniqueSkillPer", "绝技百分比"},
}};
