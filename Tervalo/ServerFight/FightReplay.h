#pragma once
// The walk over a fight record the server computed in full, shared by the
// replay of server-run map fights (ServerFightMgr) and of cart and
// tournament fights (ArenaFightMgr): the registered fighters by position,
// the index of the action being played, the end test, the one-step skip
// that keeps the screen on the record, the fixed attack order and the
// double-hit and next-attack questions. Each manager adds only how it turns
// an action into shown results.
//
// The running fight is the shared state's, the roster the hero manager's
// and the feature switches the main role's.

#include "Fight/CTimeManger.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Records/SArenaFightDetail.h"
#include "Tervalo/ServerFight/ReplayedBlow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct CAttTargetResult;
class CMonster;
class Fight;

// The end of a fight the server decided, on the fight running on the
// screen: its end flag (eWinOrLos_Win 1 or eWinOrLos_Los 3), then the
// fight's count-down (GameTransitions.fightCountDown); without that answer
// the flag alone is set.
class DecidedFightEnd {
public:
    // Nothing without a running fight.
    static void End(bool bWin);
};

class FightReplay {
public:
    using Detail = SArenaFightDetail;
    using Details = std::vector<std::optional<SArenaFightDetail>>;
    // A hit's shown results, as the attacker's cast keeps them.
    using Results = std::vector<std::shared_ptr<CAttTargetResult>>;

    // Index -1, no actions, no members.
    void Reset();
    // The record's actions, owned by the record; none: no action array.
    void SetDetails(const Details* details) { m_pDetails = details; }
    bool HasDetails() const { return m_pDetails != nullptr; }

    // The registered fighters: a taken position keeps its first id, with
    // the error "AddTeamMember, same key:" and the position.
    void AddTeamMember(std::int32_t nPos, std::uint64_t lID);
    void DelTeamMember(std::int32_t nPos) { m_dicMemberID.Remove(nPos); }
    std::uint64_t GetMemberID(std::int32_t nPos) const;
    // The creature registered on a position; none when it is gone.
    CMonster* CreatureAt(std::int32_t nPos) const;

    const Detail* DetailAt(std::int32_t i) const;
    // bHasRecord false: over. Not over before the first action; else over
    // past the end or at an action whose time is below 1.
    bool IsOver(bool bHasRecord, bool bCheckNext) const;
    // The current action, the next (bNext) or the one before (bLast); none
    // once over.
    const Detail* GetFightDetail(bool bHasRecord, bool bNext, bool bLast) const;
    // The action at index (+1 with bNext) is the attacker's; or the one
    // after it is, and one recorded action is passed over.
    bool CheckAttack(bool bHasRecord, std::int32_t nPos, bool bNext);
    // CheckAttack(next) holds and the next action is a live double hit.
    bool NeedDoubleHit(bool bHasRecord, std::int32_t nPos);
    // The next action is by nAttPos and its first target is nTagPos.
    bool CheckNextAttack(bool bHasRecord, std::int32_t nAttPos, std::int32_t nTagPos) const;
    // The fixed attack order: a follow-up (after a double hit or a counter
    // mark) plays inside the marked attack and is passed over; an action
    // queues its attacker and its first registered target. Stops at a
    // missing action or an attacker position below 1.
    void FillAttackQueue(std::list<CTimeManger::CAttackData>& queue) const;

    // The counter-strike of the attacker against the stored strike target:
    // the action's strike damage, the target's HP after it (0 at least), and
    // a target brought to 0 leaves the members. False without the target.
    bool StrikeBack(CMonster& attacker, std::uint64_t uStrikeTarget, const Detail& d,
                    Results& results);
    // One target's shown result of an action, with the target's HP after
    // the whole value (0 at least) from the creature's HP; the attacker's own
    // change goes on the first result. A target brought to 0 leaves the
    // members.
    void AddBlow(CMonster& attacker, CMonster& target, const Detail& d, const SArenaFightResult& res,
                 bool bHealSkill, Results& results);

    std::int32_t m_nFightIndex = -1;
    stage::OrderedMap<std::int32_t, std::uint64_t> m_dicMemberID;

private:
    const Details* m_pDetails = nullptr;
};
