/*
 * Plain data for showing one hit: the two fighters, the numbers to display, the outcome bits and
 * the life and mana values, with defaults that describe a hit that changed nothing.
 */
#pragma once
// The finished, display-ready result of one hit on one target.

#include <cstdint>

struct CAttTargetResult {
    // Outcome flags of ucStatus.
    static constexpr std::int16_t kMiss = 2;
    static constexpr std::int16_t kCritical = 16;
    static constexpr std::int16_t kWard = 256;
    static constexpr std::int16_t kImmunity0 = 1024;
    static constexpr std::int16_t kImmunity1 = 2048;
    static constexpr std::int16_t kAddsStatus = 4096;

    std::uint64_t stTargetWho = 0;
    std::uint64_t stAttackerWho = 0;
    std::int32_t stTagNum = 0;  // negative restores life
    std::int32_t stSrcNum = 0;
    std::int32_t stSrcHPRestore = 0;
    std::uint8_t cBalanceType = 0;
    std::int16_t ucStatus = 0;
    std::int32_t nTagHp = 0;
    std::int32_t nSrcHp = 0;
    std::int32_t nTagMp = 0;
    std::int32_t nSrcMp = 0;
    bool bIsStrike = false;
    bool bTrickMiss = false;
    bool bTrickWard = false;
    std::int16_t m_ustTrickID = 0;
    std::int32_t m_nFuDongMod = 0;
    std::int32_t m_nCritRandMod = 100;
    std::int32_t m_nGeDangRandMod = 100;
    std::int32_t m_nTargetStatusID = 0;
    std::int32_t m_nTargetSkillIndex = 0;
    bool bWard = false;
};
