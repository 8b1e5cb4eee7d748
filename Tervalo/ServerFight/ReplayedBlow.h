#pragma once
// The shown result of one blow that a fight record holds rather than the
// local formulas: the replayed fights and the verified fight build each
// target's result the same way and differ only in where the numbers come
// from.

#include "Fight/CAttTargetResult.h"

#include <cstdint>

struct ReplayedBlow {
    std::uint64_t uAttacker = 0;
    std::uint64_t uTarget = 0;
    // The blow's whole value (negative heals), shown in nDamCount equal parts
    // when that is 2 or more (integer division).
    std::int32_t nValue = 0;
    std::int32_t nDamCount = 1;
    std::int32_t nTargetHP = 0;
    std::int32_t nAttackerHP = 0;
    // 0 none, 1 by the formulas, 2 by a trick.
    std::uint8_t nMiss = 0;
    std::uint8_t nWard = 0;
    bool bCritical = false;
    bool bHealSkill = false;
    bool bStrike = false;
    std::int16_t nTrickID = 0;
};

// The status bits: a miss before a critical hit before a block, and the
// healing-skill bit on top.
CAttTargetResult MakeReplayedResult(const ReplayedBlow& blow);

// A target's HP after a recorded blow of `nDamage` (negative heals): 0 when
// the blow takes all of it, else the difference, taken in 64 bits and held
// inside int32, so a record's value near the int32 limits never wraps a
// living target dead or a dead one alive.
std::int32_t HpAfterBlow(std::int32_t nHp, std::int32_t nDamage);

// The attacker's own HP change, carried by the first result of a blow only:
// the HP it regains (1 or more) and the damage it takes itself (1 or more).
void AddAttackerChange(CAttTargetResult& first, std::int32_t nHPRestore, std::int32_t nSelfDamage);
