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
    // Obtains one hit point's results on the creature's cast record, its
    // targets already filled: by fight mode, with the passives and secrets
    // of the calculation. The state then shows the hit on every target and
    // clears the results. True when the results are the server's data (the
    // hit's secrets are then not applied again). bLaterHit: not the
    // command's first.
    // The base computes every hit locally (AttackState::ResolveLocalHitPoint).
    virtual bool ResolveHitPoint(AttackState& state, float fTime, float fDelay, const HitPointFeedbackParam& hit,
                                 bool bLaterHit, bool bMuchAtt);
    // FightVerifyMgr.AddFightData: a fight monster's locally computed hit,
    // for the server to check (index: the hit's number in the command, from 0).
    virtual void AddFightData(CBiology& /*monster*/, bool /*bMuchAtt*/, bool /*bLaterHit*/, std::int32_t /*index*/) {}

    // ---- the hit on the targets
    // GameLogicManager.ShakeCamera at the creature's x and z.
    virtual void ShakeCamera(float /*x*/, float /*z*/, float /*fDuration*/) {}
    // GamePointMgr.AddElement_HTHL: the creature is outlined as hit.
    virtual void AddHitOutline(float /*fTime*/, CBiology& /*target*/) {}
    // The secrets and statuses of a hit: a target's statuses from the skill
    // (ProcessStatus), the secrets a hit adds (CheckSecretAddState, which may
    // set the state's bHaveCrit, bHaveWard and bHaveMiss), and the statuses
    // a skill's last act clears by type (CheckStatusClearByType).
    virtual void ProcessStatus(AttackState& /*state*/, CBiology& /*target*/, CBiology& /*attacker*/) {}
    virtual void CheckSecretAddState(AttackState& /*state*/, std::int32_t /*index*/, CBiology& /*attacker*/,
                                     CBiology& /*target*/) {}
    virtual void CheckStatusClearByType(AttackState& /*state*/, std::int32_t /*clearType*/, CBiology& /*attacker*/,
                                        CBiology* /*mainTarget*/) {}


    static void Set(std::shared_ptr<AttackHost> host);
    static AttackHost& Get();
};
