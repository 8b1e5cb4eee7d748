/*
 * Decides, tick by tick, which fighter acts next and hands the turn to m_TurnBased. Update passes
 * the pause and the start delay, asks FindAttackEx for an attacker and then calls TakeTurn.
 * Ordinary fights choose by due time over m_lst, while arena fights follow the shared attack
 * queue. A matched fighter's m_bWaitUseSkill holds back further ordinary turns while it is set.
 */
#include "Fight/CTimeManger.h"

#include "Fight/CPhalanx.h"
#include "Fight/CTurnBased.h"
#include "Stage/runtime/ListSort.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>

namespace {

constexpr int kArenaTries = 10;

}  // namespace

void CTimeManger::Init(CTurnBased* turnbased, CPhalanx* phalanx) {
    m_TurnBased = turnbased;
    m_Phalanx = phalanx;
}

// Answers whether the tick may go on. A pause nobody lifts ends by itself once its time reaches
// kPauseLimit, and the current element is reset so that the fight can resume.
bool CTimeManger::HoldPause(float fDTime) {
    if (!m_bPause) return true;
    m_fPauseHoldTime += fDTime;
    if (m_fPauseHoldTime < kPauseLimit) return false;
    m_fPauseHoldTime = 0.0f;
    m_bPause = false;
    if (m_TurnBased) m_TurnBased->ResetCurElement();
    return true;
}

void CTimeManger::Update(float, float fDTime) {
    // HoldPause stands before the empty check, so a pause runs down even with no fighters, but not
    // before the fight has started.
    if (m_fStartTime <= 0.0f || !HoldPause(fDTime) || m_lst.empty()) return;
    // A pause lifted early leaves its time behind; clearing it lets the next pause count from
    // zero.
    m_fPauseHoldTime = 0.0f;
    if (m_fWaitTime < kStartDelay) {
        m_fWaitTime += fDTime;
        return;
    }
    const Member m = FindAttackEx();
    if (!m) {
        NoAttacker(fDTime);
        return;
    }
    // Finding an attacker restarts the count, so kNullAttackLimit measures unbroken idle time.
    m_fNullAttackTime = 0.0f;
    if (m_bArenaFight && IsArenaOver()) {
        OverFight();
        return;
    }
    if (!m_TurnBased) return;
    if (m_Phalanx && !m_Phalanx->IsHaveEnmity(*m)) {
        if (m_bArenaFight) OverFight();
        return;
    }
    TakeTurn(*m);
}

void CTimeManger::NoAttacker(float fDTime) {
    if (!m_bArenaFight) return;
    if (IsArenaOver()) {
        OverFight();
        return;
    }
    m_fNullAttackTime += fDTime;
    if (m_fNullAttackTime < kNullAttackLimit) return;
    m_fNullAttackTime = 0.0f;
    // Dropping the head entry after the limit lets the queue move on from an attack that cannot be
    // carried out.
    PopArenaAttack();
    DebugCustom::LogError("not find attack");
}

void CTimeManger::TakeTurn(CTimeMember& m) {
    std::uint64_t target = 0;
    bool matched = false;
    if (m_bArenaFight) {
        target = GetArenaTarget();
        matched = m_TurnBased->MatchArena(m, nullptr, target, GetArenaAttackSkillIndex(), m.m_bAutoReset);
    } else {
        matched = m_TurnBased->Match(m, m_Phalanx, target, m.m_bAutoReset);
    }
    m.m_bWaitUseSkill = matched;
    if (!matched) return;
    // In an ordinary fight target stays 0 unless Match sets it, and GetMember answers null for 0,
    // so no skill index is reset then.
    if (const Member t = GetMember(target, false)) t->m_nAttSkillIndex = t->GetFirstAttackIndex();
}

CTimeManger::Member CTimeManger::FindArenaAttack() {
    Member c;
    std::uint64_t a = GetArenaAttack();
    for (int i = 0; i < kArenaTries; ++i) {
        if (a != 0) {
            c = GetMember(a, false);
            if (!c) break;
            // GetMember with false answers the last fighter for an unknown id, so the id has to be
            // compared before the fighter is accepted.
            if (c->m_nOnlyID == a) return c;
        }
        PopArenaAttack();
        a = GetArenaAttack();
    }
    return c;
}

// More than a query: in an ordinary fight it also counts the turn of the fighter it returns, so
// call it once per turn.
CTimeManger::Member CTimeManger::FindAttackEx() {
    if (m_bPause) return nullptr;
    if (m_bArenaFight) return FindArenaAttack();
    Member best;
    std::int64_t bestDue = 0;
    for (const Member& m : m_lst) {
        if (m && m->m_bWaitUseSkill) return nullptr;
    }
    for (const Member& m : m_lst) {
        if (!m || m->m_bInterrupt || m->m_nCDTime < 1) continue;
        // The due time is the cooldown times the number of the coming turn, in 64 bits so that the
        // product does not overflow. Cooldowns 3 (A) and 5 (B) give the order A, B, A, A, B, from
        // dues 3, 5, 6, 9, 10. On a tie the earlier fighter in the list wins.
        const std::int64_t due = std::int64_t{m->m_nCDTime} * (std::int64_t{m->m_nCount} + 1);
        if (!best || due < bestDue) {
            best = m;
            bestDue = due;
        }
    }
    if (best) ++best->m_nCount;
    return best;
}

void CTimeManger::AddMember(const Member& member) {
    if (!member || member->IsEmpty()) return;
    // The time is reset even for a fighter already listed, who is not added again.
    member->m_nTime = 0;
    if (std::find(m_lst.begin(), m_lst.end(), member) == m_lst.end()) m_lst.push_back(member);
}

bool CTimeManger::DelMember(const Member& member) {
    const auto it = std::find(m_lst.begin(), m_lst.end(), member);
    if (!member || it == m_lst.end()) return false;
    m_lst.erase(it);
    return true;
}

// Passing true matters: with false an unknown id would yield the last fighter, who would then be
// removed.
bool CTimeManger::DelMember(std::uint64_t nOnlyID) { return DelMember(GetMember(nOnlyID, true)); }

CTimeManger::Member CTimeManger::GetMember(std::uint64_t nOnlyID, bool bOnly) const {
    if (nOnlyID == 0 || m_lst.empty()) return nullptr;
    for (const Member& m : m_lst) {
        if (m && !m->IsEmpty() && m->m_nOnlyID == nOnlyID) return m;
    }
    return bOnly ? nullptr : m_lst.back();
}

// The runtime's list sort (stage::ListSort): fighters of equal position index
// end in the order that sort leaves them, which decides who wins a tie of due
// times.
void CTimeManger::SortList() {
    stage::ListSort(m_lst, [](const Member& a, const Member& b) {
        return a->m_nPosIndex < b->m_nPosIndex ? -1 : (a->m_nPosIndex > b->m_nPosIndex ? 1 : 0);
    });
}

void CTimeManger::Reset() {
    m_lst.clear();
    // A start time of 0 makes Update return at once until a positive one is set.
    m_fStartTime = 0.0f;
    m_bPause = false;
    m_bArenaFight = false;
    m_bTourn = false;
    m_lstAttackQueue->clear();
    m_fNullAttackTime = 0.0f;
}

void CTimeManger::SetArenaFight(bool bFight) {
    m_bArenaFight = bFight;
    if (!bFight) m_lstAttackQueue->clear();
}

void CTimeManger::SetArenaAttackQueue(AttackQueue lst) {
    // The caller's list is shared, not copied, so entries removed here vanish for the caller too.
    // Null becomes an empty list because other methods dereference the pointer unchecked.
    m_lstAttackQueue = lst ? std::move(lst) : std::make_shared<std::list<CAttackData>>();
    CheckArenaQueue();
}

// Drops entries whose attacker is not in m_lst, so the fighters must be added before the queue is
// set. The target's id is not checked.
void CTimeManger::CheckArenaQueue() {
    m_lstAttackQueue->remove_if([this](const CAttackData& entry) {
        return std::none_of(m_lst.begin(), m_lst.end(),
                            [&entry](const Member& m) { return m && m->m_nOnlyID == entry.lAttackID; });
    });
}
