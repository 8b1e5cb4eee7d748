#pragma once
// The kinds a fighter's skill slots, ultimate triggers, previous-attack
// outcomes and skill special attributes take.

// Slots 0..3 are the record's four skill slots; the inner and movement arts
// have none.
enum eSelSkillType : int {
    eSel_WaiGong = 0,
    eSel_WaiGong1 = 1,
    eSel_WaiGong2 = 2,
    eSel_JueJi = 3,
    eSel_XinFa = 4,
    eSel_ShenFa = 5,
    eSel_max = 6,
};

enum eJueJiActType : int {
    eJueJiAct_None = 0,
    eJueJiAct_BeAttacked = 1,
    eJueJiAct_Dodge = 2,
    eJueJiAct_Miss = 3,
    eJueJiAct_Crit = 4,
    eJueJiAct_Strick = 5,  // counter-attack
    eJueJiAct_Attack = 6,
    eJueJiAct_max = 7,
};

enum ePreSkillAttackType : int {
    ePreAttack_Normal = 0,
    ePreAttack_Miss = 1,
    ePreAttack_Crit = 2,
    ePreAttack_Dodge = 3,
    ePreAttack_BeAttack = 4,
    ePreAttack_max = 5,
};

enum eSkillSpeAttrType : int {
    eSpeAttr_None = 0,
    eSpeAttr_DamAddHP = 1,
    eSpeAttr_Dam = 2,
    eSpeAttr_CriteRate = 3,
    eSpeAttr_BeAttackedDam = 4,
    eSpeAttr_DodgeDam = 5,
    eSpeAttr_WardDam = 6,
    eSpeAttr_DamBuff = 7,
    eSpeAttr_AttrLv1 = 8,
    eSpeAttr_max = 9,
};
