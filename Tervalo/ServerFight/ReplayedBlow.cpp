/*
 * Turns one recorded blow into the result the fight display shows, and keeps the HP arithmetic
 * inside int32. A result is built first and then adjusted for the attacker's own change, since
 * that step adds to the attacker HP already stored in it.
 */
#include "Tervalo/ServerFight/ReplayedBlow.h"

#include "Stage/runtime/CheckedNumber.h"

namespace {

constexpr std::int16_t kHealSkill = 4096;
constexpr std::uint8_t kByTrick = 2;

}  // namespace

CAttTargetResult MakeReplayedResult(const ReplayedBlow& blow) {
    CAttTargetResult r;
    r.stTargetWho = blow.uTarget;
    r.stAttackerWho = blow.uAttacker;
    // A value of 100 in 3 parts gives 33 each and the remainder is dropped; a count of 0 or 1
    // keeps the value whole and avoids dividing by zero.
    r.stTagNum = blow.nDamCount >= 2 ? blow.nValue / blow.nDamCount : blow.nValue;
    r.nTagHp = blow.nTargetHP;
    r.nSrcHp = blow.nAttackerHP;
    if (blow.nMiss != 0) {
        r.ucStatus = CAttTargetResult::kMiss;
    } else if (blow.bCritical) {
        r.ucStatus = CAttTargetResult::kCritical;
    } else if (blow.nWard != 0) {
        r.ucStatus = CAttTargetResult::kWard;
    }
    if (blow.bHealSkill) r.ucStatus = static_cast<std::int16_t>(r.ucStatus | kHealSkill);
    r.bTrickMiss = blow.nMiss == kByTrick;
    r.bTrickWard = blow.nWard == kByTrick;
    r.m_ustTrickID = blow.nTrickID;
    r.bIsStrike = blow.bStrike;
    return r;
}

// With 50 HP, damage 50 gives 0, damage 20 gives 30 and a heal of -20 gives 70.
std::int32_t HpAfterBlow(std::int32_t nHp, std::int32_t nDamage) {
    if (nDamage >= nHp) return 0;
    return stage::ClampNarrow<std::int32_t>(static_cast<std::int64_t>(nHp) - nDamage);
}

void AddAttackerChange(CAttTargetResult& first, std::int32_t nHPRestore, std::int32_t nSelfDamage) {
    if (nHPRestore >= 1) {
        first.nSrcHp = stage::ClampNarrow<std::int32_t>(static_cast<std::int64_t>(first.nSrcHp) + nHPRestore);
        first.stSrcHPRestore = nHPRestore;
    }
    if (nSelfDamage >= 1) {
        first.nSrcHp = stage::ClampNarrow<std::int32_t>(static_cast<std::int64_t>(first.nSrcHp) - nSelfDamage);
        first.stSrcNum = nSelfDamage;
    }
}
