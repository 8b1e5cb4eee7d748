#pragma once
// What the attack state asks of parts of the game that come later: the
// server-supplied fight modes, the combos and follow-ups, and the resolution
// of a hit point over the skill's targets. The base answers as a local fight
// without combos whose hit points resolve nothing; the game installs its own
// (AttackHost::Set).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Creatures/States/AttackState.h"

class CBiology;
class CFormularData;
class CSpecialPassivePair;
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
    // of the calculation. The state then delivers them, shows the hit on
    // every target and clears the results. True when the results are the
    // server's data (the hit's secrets are then not applied again; a
    // replayed fight sets work.bOverCheck when its data came). bLaterHit:
    // not the command's first.
    // The base computes every hit locally (AttackState::ResolveLocalHitPoint).
    virtual bool ResolveHitPoint(AttackState& state, float fTime, float fDelay, const HitPointFeedbackParam& hit,
                                 bool bLaterHit, bool bMuchAtt, AttackState::HitWork& work);
    // The end-of-hit check of the running mode (ServerFightMgr.CheckOver
    // when work.bOverCheck, ArenaFightMgr.CheckOver, ServerFightMgrEx.CheckOver);
    // a local fight has none.
    virtual void CheckOverAfterHit(AttackState& /*state*/, const AttackState::HitWork& /*work*/) {}
    // FightVerifyMgr.AddFightData: a fight monster's locally computed hit,
    // for the server to check (index: the hit's number in the command, from 0).
    virtual void AddFightData(CBiology& /*monster*/, bool /*bMuchAtt*/, bool /*bLaterHit*/, std::int32_t /*index*/) {}

    // ---- the hit on the targets
    // GameLogicManager.ShakeCamera at the creature's x and z.
    virtual void ShakeCamera(float /*x*/, float /*z*/, float /*fDuration*/) {}
    // GamePointMgr.AddElement_HTHL: the creature is outlined as hit.
    virtual void AddHitOutline(float /*fTime*/, CBiology& /*target*/) {}

    // ---- skill data and passives
    // A custom skill's values (GameCustomSkillMgr.GetCustomSkill).
    struct CustomSkillValues {
        std::int32_t nExtraAtt = 0;
        std::int32_t nExtraDamage = 0;
        std::int32_t nExtraHit = 0;
        std::int32_t nExtraDamDeepen = 0;
        std::int32_t nExtraCrit = 0;
        std::int32_t nExtraWard = 0;
        std::int32_t nExtraMiss = 0;
        float fWeiLiMod = 0.0f;
        stage::OrderedMap<std::int32_t, float> mapStrengthenMe;
        float fSkillPowerStartMod = 0.0f;
        float fSkillPowerUpMod = 0.0f;
        std::int32_t nSkillIcon = 0;
        std::int32_t nChildType = 0;
    };
    // GameCustomSkillMgr.IsCustomSkill / GetCustomSkill.
    virtual bool IsCustomSkill(std::int64_t /*skillId*/) { return false; }
    virtual std::optional<CustomSkillValues> GetCustomSkillValues(std::int64_t /*skillId*/) { return std::nullopt; }
    // LogicCommon's skill value formulas.
    virtual std::int32_t GetExtraAtt(std::int32_t /*nLv*/, std::int32_t /*nExtra*/, float /*fMod*/,
                                     std::int32_t /*nAdd*/, const stage::OrderedMap<std::int32_t, float>& /*dic*/) {
        return 0;
    }
    virtual std::int32_t GetExtraDam_New(std::int32_t /*nLv*/, std::int32_t /*nExtra*/, float /*fMod*/) { return 0; }
    virtual std::int32_t GetExtraValue(std::int32_t /*nLv*/, std::int32_t /*nExtra*/, std::int32_t /*nAdd*/) {
        return 0;
    }
    virtual std::int32_t GetExtraDam(std::int32_t /*nLv*/, std::int32_t /*nExtra*/, float /*fMod*/,
                                     std::int32_t /*nAdd*/) {
        return 0;
    }
    virtual float GetSkillDamPer(std::int32_t /*nLv*/, float /*fStart*/, float /*fStep*/, std::int32_t /*nSecretID*/,
                                 std::int32_t /*nSecretLv*/) {
        return 0.0f;
    }
    // LogicCommon.IsSpeedFight, and CommonXML.m_fMutDamDec for its heroes.
    virtual bool IsSpeedFight() { return false; }
    virtual float MutDamDec() { return 0.0f; }
    // GameHeroMgr.GetHeroSkillValue (skill id, level, no trick list, 1).
    virtual std::int32_t GetHeroSkillValue(std::int64_t /*skillId*/, std::uint32_t /*level*/) { return 0; }
    // GameHeroMgr.UpdateSpeWeaponAddDam (hero, skill id, percentage flag, amount).
    virtual void UpdateSpeWeaponAddDam(std::int64_t /*heroId*/, std::int64_t /*skillId*/, bool& /*bAddDamPer*/,
                                       std::int32_t& /*nAddDam*/) {}
    // GameLogicManager.CanConditionPassive: the base rolls the first card of
    // a fresh CRandom(100).
    virtual bool CanConditionPassive(const CSpecialPassivePair& row);
    // GameLogicManager.FillTargetsByPassiveEffect: the chained fighters of a
    // single target, keyed by entry; the base finds none.
    virtual void FillTargetsByPassiveEffect(std::int32_t /*nChainLength*/, bool /*bMutAttack*/,
                                            const std::shared_ptr<CFormularData>& /*target*/,
                                            stage::OrderedMap<std::int32_t, std::vector<std::uint64_t>>& /*chain*/) {}


    static void Set(std::shared_ptr<AttackHost> host);
    static AttackHost& Get();
};
