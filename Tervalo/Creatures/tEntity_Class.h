#pragma once
// The kinds of thing in a world scene. A thing has a kind and a sub-kind of
// this type: a monster's kind is Monster while its sub-kind tells a boss, a
// unique, a box or a truck. 26 to 31 are not used.

#include <cstdint>

enum tEntity_Class : std::int32_t {
    tEntity_Class_None = 0,
    tEntity_Class_Player = 1,
    tEntity_Class_Monster = 2,
    tEntity_Class_Pet = 3,
    tEntity_Class_SceneItem = 4,
    tEntity_Class_Soul = 5,
    tEntity_Class_Mast = 6,
    tEntity_Class_Item = 7,
    tEntity_Class_Boss = 8,
    tEntity_Class_Npc = 9,
    tEntity_Class_Unique = 10,
    tEntity_Class_Trap = 11,
    tEntity_Class_Collect = 12,
    tEntity_Class_Box = 13,
    tEntity_Class_BreakItem = 14,
    tEntity_Class_BlockItem = 15,
    tEntity_Class_CompetionPerson = 16,
    tEntity_Class_SlavePerson = 17,
    tEntity_Class_Truck = 18,
    tEntity_Class_FamilyGuard = 19,
    tEntity_Class_FuBenUnique = 20,
    tEntity_Class_ItemEx = 21,
    tEntity_Class_PlayerRobot = 22,
    tEntity_Class_HeroPhoto = 23,
    tEntity_Class_ArenaRole = 24,
    tEntity_Class_ArenaPet = 25,
    tEntity_Class_Hunt = 32,
    tEntity_Class_TaskMonster = 33,
    tEntity_Class_Grow = 34,
    tEntity_Class_Max = 35,
};
