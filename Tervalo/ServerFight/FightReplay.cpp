/*
 * Steps through the actions of a finished fight record and turns their numbers into shown results
 * on the live creatures. A recorded position leads to a registered id and the id to a creature, so
 * fighters must be registered before the queue is filled or blows are added. The index of the
 * action being played starts at -1, and CheckAttack and NeedDoubleHit may move it on by one. A
 * target brought to 0 HP is taken out of the member map, after which lookups on its position
 * answer 0.
 */
#include "Tervalo/ServerFight/FightReplay.h"

#include "Fight/CAttTargetResult.h"
#include "Fight/Fight.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/SkillCastInfo.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Utilites/Logging/DebugCustom.h"

#include <string>

void DecidedFightEnd::End(bool bWin) {
    Fight* fight = GameState::GetInstance().RunningFight();
    if (fight == nullptr) return;
    // The flag goes first, so the count-down starts with the outcome already on the fight.
    fight->SetEndFlag(bWin ? eWinOrLos_Win : eWinOrLos_Los);
    if (const auto& countDown = GameTransitions::Get().fightCountDown) countDown();
}

void FightReplay::Reset() {
    m_nFightIndex = -1;
    m_pDetails = nullptr;
    m_dicMemberID.Clear();
}

void FightReplay::AddTeamMember(std::int32_t nPos, std::uint64_t lID) {
    if (!m_dicMemberID.TryAdd(nPos, lID)) DebugCustom::LogError("AddTeamMember, same key:" + std::to_string(nPos));
}

// An id of 0 stands for "nobody registered", and the callers test for it.
std::uint64_t FightReplay::GetMemberID(std::int32_t nPos) const {
    const std::uint64_t* id = m_dicMemberID.Find(nPos);
    return id != nullptr ? *id : 0;
}

CMonster* FightReplay::CreatureAt(std::int32_t nPos) const {
    const std::uint64_t id = GetMemberID(nPos);
    if (id == 0) return nullptr;
    // The cast gives null for a creature of another kind as well as for one that was not found.
    return dynamic_cast<CMonster*>(CreatureWorld::FindBiology(id).get());
}

const FightReplay::Detail* FightReplay::DetailAt(std::int32_t i) const {
    if (m_pDetails == nullptr || i < 0 || static_cast<std::size_t>(i) >= m_pDetails->size()) return nullptr;
    const auto& d = (*m_pDetails)[static_cast<std::size_t>(i)];
    return d.has_value() ? &*d : nullptr;
}

bool FightReplay::IsOver(bool bHasRecord, bool bCheckNext) const {
    if (!bHasRecord) return true;
    // At index -1 bCheckNext has no effect: the answer is "not over" even for a record without
    // actions.
    if (m_nFightIndex < 0) return false;
    const Detail* d = DetailAt(m_nFightIndex + (bCheckNext ? 1 : 0));
    return d == nullptr || d->nFightTime < 1;
}

const FightReplay::Detail* FightReplay::GetFightDetail(bool bHasRecord, bool bNext, bool bLast) const {
    if (IsOver(bHasRecord, false)) return nullptr;
    std::int32_t i = m_nFightIndex;
    // bNext wins when both flags are set. From index -1 it reaches action 0, the first one.
    if (bNext) {
        ++i;
    } else if (bLast) {
        --i;
    }
    return DetailAt(i);
}

bool FightReplay::CheckAttack(bool bHasRecord, std::int32_t nPos, bool bNext) {
    if (IsOver(bHasRecord, false)) return false;
    const std::int32_t i = m_nFightIndex + (bNext ? 1 : 0);
    const Detail* d = DetailAt(i);
    if (d != nullptr && d->nAttackPos == nPos) return true;
    const Detail* after = DetailAt(i + 1);
    // With index 3 and bNext, actions 4 and 5 are looked at. If only 5 is the attacker's, the
    // index becomes 4, so "next" now means action 5.
    if (!IsOver(bHasRecord, true) && after != nullptr && after->nAttackPos == nPos) {
        ++m_nFightIndex;
        return true;
    }
    return false;
}

bool FightReplay::NeedDoubleHit(bool bHasRecord, std::int32_t nPos) {
    if (!CheckAttack(bHasRecord, nPos, true)) return false;
    // Read only after CheckAttack, which may have moved the index.
    const Detail* next = GetFightDetail(bHasRecord, true, false);
    return next != nullptr && next->nFightTime > 0 && next->bNeedDoubleHit;
}

bool FightReplay::CheckNextAttack(bool bHasRecord, std::int32_t nAttPos, std::int32_t nTagPos) const {
    if (IsOver(bHasRecord, false)) return false;
    const Detail* next = DetailAt(m_nFightIndex + 1);
    if (next == nullptr || !next->sResult.has_value() || next->sResult->empty() || !next->sResult->front()) {
        return false;
    }
    return next->nAttackPos == nAttPos && next->sResult->front()->nTargetPos == nTagPos;
}

void FightReplay::FillAttackQueue(std::list<CTimeManger::CAttackData>& queue) const {
    bool bFollowUp = false;
    for (std::int32_t i = 0;; ++i) {
        const Detail* d = DetailAt(i);
        if (d == nullptr || d->nAttackPos < 1) break;
        if (bFollowUp) {
            bFollowUp = false;
            continue;
        }
        // The marks are read before the ids, so the follow-up of an unregistered attacker is
        // passed over too. A passed-over action's own marks are not read.
        bFollowUp = d->bNeedDoubleHit || d->bNeedStrike;
        const std::uint64_t attacker = GetMemberID(d->nAttackPos);
        if (attacker == 0 || !d->sResult.has_value()) continue;
        for (const auto& r : *d->sResult) {
            if (!r.has_value() || r->nTargetPos < 1) continue;
            const std::uint64_t target = GetMemberID(r->nTargetPos);
            if (target == 0) continue;
            CTimeManger::CAttackData entry;
            entry.lAttackID = attacker;
            entry.lTargetID = target;
            entry.nSkillIndex = d->nSkillIndex;
            queue.push_back(entry);
            break;
        }
    }
}

bool FightReplay::StrikeBack(CMonster& attacker, std::uint64_t uStrikeTarget, const Detail& d,
                             Results& results) {
    auto* target = dynamic_cast<CMonster*>(CreatureWorld::FindBiology(uStrikeTarget).get());
    if (target == nullptr) return false;
    auto r = SkillCastInfo::ResultSpares().Take();
    r->stTargetWho = GetMemberID(target->Position());
    r->stAttackerWho = GetMemberID(attacker.Position());
    r->stTagNum = d.nStrikeDamage;
    r->nTagHp = HpAfterBlow(target->GetHp(), d.nStrikeDamage);
    r->nSrcHp = attacker.GetHp();
    r->ucStatus = 0;
    // Both ids were taken above, because this removal makes the position answer 0.
    if (r->nTagHp < 1) DelTeamMember(target->Position());
    results.push_back(std::move(r));
    return true;
}

void FightReplay::AddBlow(CMonster& attacker, CMonster& target, const Detail& d, const SArenaFightResult& res,
                          bool bHealSkill, Results& results) {
    ReplayedBlow blow;
    blow.uAttacker = GetMemberID(attacker.Position());
    blow.uTarget = GetMemberID(res.nTargetPos);
    blow.nValue = res.nTargetValue;
    blow.nDamCount = d.nDamCount;
    blow.nTargetHP = HpAfterBlow(target.GetHp(), res.nTargetValue);
    blow.nAttackerHP = attacker.GetHp();
    blow.nMiss = res.bMiss;
    blow.nWard = res.bWard;
    blow.bCritical = res.bCriticalHit;
    blow.bHealSkill = bHealSkill;
    blow.bStrike = res.bStrike;
    blow.nTrickID = res.ustTrickID;
    auto r = SkillCastInfo::ResultSpares().Take(MakeReplayedResult(blow));
    // The change goes on before the push, while an empty list still shows that this is the
    // action's first result.
    if (results.empty()) AddAttackerChange(*r, d.nSrcHPRestore, d.nSrcValue);
    // Kept before the move, which leaves r empty.
    const bool bDead = r->nTagHp < 1;
    results.push_back(std::move(r));
    if (bDead) DelTeamMember(res.nTargetPos);
}
