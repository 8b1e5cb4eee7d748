#pragma once
// What the attack state asks of parts of the game that come later: the
// server-supplied fight modes, the combos and follow-ups, and the resolution
// of a hit point over the skill's targets. The base answers as a local fight
// without combos whose hit points resolve nothing; the game installs its own
// (AttackHost::Set).

#include <cstdint>
#include <memory>
#include <string>

class AttackState;
class CBiology;
struct HitPointFeedbackParam;

class AttackHost {
public:
    virtual ~AttackHost() = default;
    // CartData.IsCartFight / TournData.IsTournFight.
    virtual bool IsCartFight() { return false; }
    virtual bool IsTournFight() { return false; }
    // GameCustomSkillMgr.GetCustomSkill(...).bIsLongRange.
    virtual bool CustomSkillIsLongRange(std::int64_t /*skillId*/) { return false; }
    // The combo check on the current animator state; true keeps the attack.
    virtual bool PlayComboAction(AttackState& /*state*/, std::int32_t /*currentHash*/) { return false; }
    // The double-hit choice made when the attack action starts.
    virtual bool DecideDoubleHit(AttackState& /*state*/) { return false; }
    // The follow-up of the exit (counter-attack, chained or unique skill);
    // false when it ended the chain, true to go on to the chain's tail.
    virtual bool FollowUp(AttackState& /*state*/, float /*fTime*/, float /*fDelay*/) { return true; }
    // ArenaFightMgr.CheckNextAttack / ServerFightMgrEx.CheckNextAttack: the
    // fighter stays for its next attack instead of walking back.
    virtual bool StaysForNextAttack(CBiology& /*creature*/, CBiology& /*target*/) { return false; }
    // Resolves one hit point of the cast on the creature's targets, already
    // filled: the results by fight mode, the passives, secrets and statuses,
    // and the hit shown on every target. bLaterHit: not the command's first.
    virtual void ResolveHitPoint(AttackState& /*state*/, float /*fTime*/, float /*fDelay*/,
                                 const HitPointFeedbackParam& /*hit*/, bool /*bLaterHit*/, bool /*bMuchAtt*/) {}


    static void Set(std::shared_ptr<AttackHost> host);
    static AttackHost& Get();
};
