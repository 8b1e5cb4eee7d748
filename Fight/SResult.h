/*
 * Plain data in which every field has a default, so that one record can be cleared with Reset and
 * used again without carrying values over from the hit before.
 */
#pragma once
// The working result of one hit: one for the target's side and one for the
// attacker's side of it.

#include <cstdint>

struct SResult {
    static constexpr std::uint16_t kResetImmunity = 6;

    // Assigns a newly built record, so a field added below with its initialiser is cleared too,
    // with no change here.
    void Reset() { *this = SResult{}; }

    std::int16_t m_stBalanceType = 0;
    std::int16_t m_ustMeAddStatusID = 0;
    std::int16_t m_ustMeAddStatusLevel = 0;
    std::int16_t m_ustDstAddStatusID = 0;
    std::int16_t m_ustDstAddStatusLevel = 0;
    std::uint32_t m_dwSubComboStatus = 0;
    bool m_bMiss = false;
    bool m_bTrickMiss = false;
    std::int32_t m_iHPRestore = 0;
    std::int32_t m_iMPRestore = 0;
    std::int32_t m_iPhysicalDamage = 0;  // negative restores life
    std::int32_t m_iMagicDamage = 0;
    bool m_bRelive = false;
    bool m_bCriticalHit = false;
    bool m_bFailed = false;
    std::int32_t m_nAddextrahp = 0;
    std::int32_t m_nDamageMp = 0;
    bool m_bWard = false;
    bool m_bTrickWard = false;
    std::int16_t m_ustTrickID = 0;
    bool m_bResist = false;
    // The cleared value is 6, not 0, so filling the record with zeros is not the same as Reset.
    std::uint16_t m_shImmunity = kResetImmunity;
    bool m_bStrike = false;
    std::int32_t m_nStrikeDamage = 0;
    std::int32_t m_nFuDongMod = 0;
    std::int32_t m_nCritRandMod = 0;
    std::int32_t m_nGeDangRandMod = 0;
    std::int32_t m_nTargetSkillIndex = 0;
};
