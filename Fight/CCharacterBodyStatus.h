#pragma once
// One status lying on a fighter: who applied it, its timers, its stack and
// its special values.

#include <cstdint>

struct CCharacterBodyStatus {
    std::int16_t StatusID = 0;  // the low 16 bits of the id it is filed under
    std::int16_t iLevel = 0;
    std::uint64_t stMasterID = 0;  // damage over time is dealt in its name
    std::int32_t nEffectID = 0;
    bool bLastEffect = false;
    float fStartTime = 0.0f;     // seconds since applied or refreshed
    float fPreDamage = 0.0f;     // seconds since the last damage tick
    float fDurationTime = 0.0f;  // expires when fStartTime reaches it
    bool bIsNeedRet = false;
    std::uint32_t dwPlayerDBID = 0;
    std::int64_t nInt64StartTime = 0;
    std::int32_t nContinuesDamage = 0;
    bool bIsWaiGong = false;
    std::int32_t nCount = 0;
    std::int32_t nMaxCount = 0;
    std::int32_t nSpeValue = 0;
    std::int32_t nSpeType = 0;
    std::int32_t nBeAttackCount = 0;
    std::int32_t nBeAttackMaxCount = 0;  // below 1: no hit limit
    bool bCanRepeatAdd = true;
    std::int32_t nSpeIndex = 0;
};
