#pragma once
// What the attack state asks of other parts of the game: the
// fight managers of the server-supplied fight modes, the verification, the
// roster, the custom skills and the formulas' helpers. The base answers as a
// local fight without server data; the game installs its own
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
class CHero;
class CMonster;
class SVersifyFightDetail;
struct CAttTargetResult;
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
    // FightVerifyMgr.AddFightData: a fight monster's locally computed hit,
    // for the server to check (index: the hit's number in the command, from 0).
    virtual void AddFightData(CBiology& /*monster*/, bool /*bMuchAtt*/, bool /*bLaterHit*/, std::int32_t /*index*/) {}
    // FightVerifyMgr.SetConnectSkill: a chained or unique skill the fighter
    // started, with the card that let it.
    virtual void SetConnectSkill(CMonster& /*monster*/, std::int64_t /*skillId*/, std::int32_t /*nTriggerRand*/) {}
    // CHero.GetSkillType of a fighter's hero (7 without a roster).
    virtual std::int32_t HeroSkillType(CHero& /*hero*/) { return 7; }

    // ---- server-supplied fight modes
    // The fight managers of the modes whose results come from the server.
    // The base has none: no data, no double hits or counters, nobody stays
    // for a next attack, nothing to check at the end of a hit.
    using Results = std::vector<std::shared_ptr<CAttTargetResult>>;
    // ServerFightMgr, a replayed server fight: the attacker's results of
    // this hit added to the list (false without data), the end check, the
    // double hit, and the counter flag IsNeedStrike, cleared when used.
    virtual bool GetAttackFightData(CMonster& /*monster*/, Results& /*results*/) { return false; }
    virtual void ServerFightCheckOver() {}
    virtual bool ServerFightNeedDoubleHit(CMonster& /*monster*/) { return false; }
    virtual bool ServerFightIsNeedStrike() { return false; }
    virtual void ServerFightClearNeedStrike() {}
    // ArenaFightMgr, the replay of a cart or tournament fight; its counter
    // flag is m_bNeedStrike. CheckNextAttack: the attacker at its position
    // attacks the target at its position next, so it stays.
    virtual bool GetArenaFightData(CMonster& /*monster*/, Results& /*results*/) { return false; }
    virtual void ArenaCheckOver() {}
    virtual bool ArenaNeedDoubleHit(CMonster& /*monster*/) { return false; }
    virtual bool ArenaNeedStrike() { return false; }
    virtual void ArenaClearNeedStrike() {}
    virtual bool ArenaCheckNextAttack(std::int32_t /*nAttackerPos*/, std::int32_t /*nTargetPos*/) { return false; }
    // ServerFightMgrEx, the server-seeded simulation: data for some casts,
    // and the current attack's fight detail (GetFightDetail(false, false);
    // none once the fight is over).
    virtual bool IsCanServerFight() { return false; }
    virtual bool GetServerFightData(CMonster& /*monster*/, Results& /*results*/) { return false; }
    virtual void ServerFightExCheckOver() {}
    virtual bool ServerFightExNeedDoubleHit(CMonster& /*monster*/) { return false; }
    virtual bool ServerFightExIsNeedStrike() { return false; }
    virtual void ServerFightExClearNeedStrike() {}
    virtual bool ServerFightExCheckNextAttack(std::int32_t /*nAttackerPos*/, std::int32_t /*nTargetPos*/) {
        return false;
    }
    virtual std::shared_ptr<SVersifyFightDetail> GetFightDetail() { return nullptr; }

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
    static AttackHost& Get(const char* at = __builtin_FUNCTION());
};
