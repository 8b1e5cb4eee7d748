#pragma once
// The game's answers to the attack state: whether a cart or tournament
// fight, the server-seeded fight and the next recorded attacks are on is
// asked of the monsters' host, so a fighter and its attack state always
// agree; the hit outline is the pointer manager's, the heroes' damage cut
// in a speedy fight the global configuration's (CommonXML.m_fMutDamDec),
// the custom skills the custom-skill manager's records, the skill values
// the shared helper's (LogicCommon), and a hit's camera shake the logic
// hub's shake of the main camera.
//
// The verified fight's hit points, double hits, counters, end check and
// fight detail are its manager's (ServerFightMgrEx), the logged hits and
// chained skills the fight log's (FightVerifyMgr); the speedy fight is the
// shared helper's, the passive roll and chained targets the hub's.
// The replayed server fight's and the cart and tournament replays' hit
// points, double hits, counters and end checks are their managers'
// (ServerFightMgr, ArenaFightMgr).

#include "Tervalo/Creatures/States/AttackHost.h"

class GameAttackHost : public AttackHost {
public:
    bool IsCartFight() override;
    bool IsTournFight() override;
    bool IsCanServerFight() override;
    bool ArenaCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) override;
    bool GetAttackFightData(CMonster& monster, Results& results) override;
    void ServerFightCheckOver() override;
    bool ServerFightNeedDoubleHit(CMonster& monster) override;
    bool ServerFightIsNeedStrike() override;
    void ServerFightClearNeedStrike() override;
    bool GetArenaFightData(CMonster& monster, Results& results) override;
    void ArenaCheckOver() override;
    bool ArenaNeedDoubleHit(CMonster& monster) override;
    bool ArenaNeedStrike() override;
    void ArenaClearNeedStrike() override;
    bool ServerFightExCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) override;
    bool GetServerFightData(CMonster& monster, Results& results) override;
    void ServerFightExCheckOver() override;
    bool ServerFightExNeedDoubleHit(CMonster& monster) override;
    bool ServerFightExIsNeedStrike() override;
    void ServerFightExClearNeedStrike() override;
    std::shared_ptr<SVersifyFightDetail> GetFightDetail() override;
    void AddFightData(CBiology& monster, bool bMuchAtt, bool bLaterHit, std::int32_t index) override;
    void SetConnectSkill(CMonster& monster, std::int64_t skillId, std::int32_t nTriggerRand) override;
    void AddHitOutline(float fTime, CBiology& target) override;
    float MutDamDec() override;
    // The shared helper's speedy fight.
    bool IsSpeedFight() override;
    // The hub's passive roll and chained targets.
    bool CanConditionPassive(const CSpecialPassivePair& row) override;
    void FillTargetsByPassiveEffect(std::int32_t nChainLength, bool bMutAttack,
                                    const std::shared_ptr<CFormularData>& target,
                                    stage::OrderedMap<std::int32_t, std::vector<std::uint64_t>>& chain) override;
    // The custom-skill manager's records; none without one.
    bool IsCustomSkill(std::int64_t skillId) override;
    bool CustomSkillIsLongRange(std::int64_t skillId) override;
    std::optional<CustomSkillValues> GetCustomSkillValues(std::int64_t skillId) override;
    void ShakeCamera(float x, float z, float fDuration) override;
    // The shared helper's skill values.
    std::int32_t GetExtraAtt(std::int32_t nLv, std::int32_t nExtra, float fMod, std::int32_t nAdd,
                             const stage::OrderedMap<std::int32_t, float>& dic) override;
    std::int32_t GetExtraDam_New(std::int32_t nLv, std::int32_t nExtra, float fMod) override;
    std::int32_t GetExtraValue(std::int32_t nLv, std::int32_t nExtra, std::int32_t nAdd) override;
    std::int32_t GetExtraDam(std::int32_t nLv, std::int32_t nExtra, float fMod, std::int32_t nAdd) override;
    float GetSkillDamPer(std::int32_t nLv, float fStart, float fStep, std::int32_t nSecretID,
                         std::int32_t nSecretLv) override;
    // The roster's skill classes, skill values and special weapons.
    std::int32_t HeroSkillType(CHero& hero) override;
    std::int32_t GetHeroSkillValue(std::int64_t skillId, std::uint32_t level) override;
    void UpdateSpeWeaponAddDam(std::int64_t heroId, std::int64_t skillId, bool& bAddDamPer,
                               std::int32_t& nAddDam) override;
};
