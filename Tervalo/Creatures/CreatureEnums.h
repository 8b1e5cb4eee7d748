#pragma once
// Small enumerations of the creature base.

#include <cstdint>

// How the current move was asked for.
enum eControlMode : std::int32_t {
    eCM_keyboard = 0,
    eCM_mouse = 1,
    eCM_keyboardCtrl = 2,
    eCM_auto = 3,
};

// Held direction keys, as bit flags.
enum eMoveStateType : std::int32_t {
    eMST_None = 0,
    eMST_Up = 1,
    eMST_Left = 2,
    eMST_Right = 4,
    eMST_Down = 8,
};

// Stage of the attack input.
enum eAttackStage : std::int32_t {
    eAttackStage_WaitAttackEnd = 0,
    eAttackStage_WaitRotateEnd = 1,
    eAttackStage_WaitGestureSkillEnd = 2,
    eAttackStage_WaitInput = 3,
};

enum emArenaStatus : std::int32_t {
    emArnST_InMap = 0,
    emArnST_Ready = 1,
    emArnST_Fight = 2,
    emArnST_Max = 3,
};

// How the last hit landed.
enum StrikeType : std::int32_t {
    eStrikeType_Normal = 0,
    eStrikeType_Miss = 1,
    eStrikeType_SpecialMiss = 2,
    eStrikeType_Block = 3,
    eStrikeType_SpecialBlock = 4,
    eStrikeType_Max = 5,
};
