#pragma once
// The server-verified fight: the client simulates a map fight on the
// server's random numbers with the server's own rules. Here: the skill data
// each simulated fighter carries, prepared once per fighter and slot with
// the same steps as the local fight's attack state, and the formulas that
// resolve one hit against each target (the _World operations).
//
// The game server runs the same formulas on the same fighters and the same
// list of numbers and compares the outcome: every float step is single
// precision in the written order, and the order and number of draws are
// part of the result.

#include "Tervalo/ServerFight/FightDraws.h"

#include <cstdint>
#include <memory>
#include <vector>

class CBiology;
class CFormularData;
class SVersifyFightCharData;
class SVersifyFightDetail;
class SVersifyFightResult;
struct CSkillData;

class ServerFightMgrEx {
public:
    using Fighter = SVersifyFightCharData;
    using Fighters = std::vector<std::shared_ptr<SVersifyFightCharData>>;
    using Mods = std::vector<float>;  // a row of the character modulus table

    // draws none: every draw answers 0, as an empty list does.
    explicit ServerFightMgrEx(std::shared_ptr<IFightDraws> draws = nullptr) : m_pDraws(std::move(draws)) {}
    void SetFightDraws(std::shared_ptr<IFightDraws> draws) { m_pDraws = std::move(draws); }

    // The coefficients of the verified fight: row 2 of the character
    // modulus table; none without that row.
    static const Mods* GetWorldMods();

    // ---- one hit ---------------------------------------------------------------
    // Every target of the list in order, while the index is at most 8 and
    // below the detail's number of results; a missing target is skipped.
    void OnceCalcByServerFight(Fighter* attacker, const Fighters& targets, SVersifyFightDetail* detail,
                               const Mods* mods, bool bMuchAtt, bool bJiaXue, bool bLog);
    // The miss check (one draw): true and bMiss set when the hit misses.
    bool BalanceMiss_World(const Fighter* attacker, const Fighter* target, SVersifyFightResult* result,
                           const Mods* mods, bool bLog);
    void BalanceDamage_World(Fighter* attacker, Fighter* target, SVersifyFightDetail* detail,
                             SVersifyFightResult* result, const Mods* mods, bool bJiaXue, bool bIsMutAtt,
                             bool bLog);
    // The HP the attacker regains; draws once for a slot of the life-absorb
    // special attribute.
    std::int32_t CalcAbsorbRestoreHP_World(const Fighter* attacker, float fDamage, bool bLog);

    // ---- the figures (no draws) -----------------------------------------------------
    static float FormularHit_World(const Fighter* attacker, const Fighter* target, const Mods* mods, bool bLog);
    static float FormularDamage_World(const Fighter* attacker, const Fighter* target, const Mods* mods);
    static float FormularTargetGeDang_World(const Fighter* attacker, const Fighter* target, const Mods* mods,
                                            float& fNorPoJiRate, bool bLog);
    static float FormularCritical_World(const Fighter* attacker, const Fighter* target, const Mods* mods,
                                        float& fNorCritRate, bool bLog);
    static float FormularStrike_World(const Fighter* attacker, const Fighter* target, const Mods* mods,
                                      std::int32_t nFuDongMod);
    static std::int32_t CalcDamageReflectedRatio_World(const Fighter* target, float fSumDamage);
    // The armour-break ratio, -1 to 1 (no fight step uses it).
    static float FormularPoJi_World(const Fighter* attacker, const Fighter* target, const Mods* mods);

    // ---- after a hit --------------------------------------------------------------
    // The previous-hit kinds of the attacker and of the side the skill acted
    // on, the side paired with the detail's results by index; nothing for a
    // missing or dead attacker.
    static void ProcessSkillSpeAttr_ByServerFight(Fighter* attacker, const Fighters& side,
                                                  const SVersifyFightDetail* detail);
    static void CalcSkillSpeAttr_ByServerFight(Fighter* attacker, const Fighters& side,
                                               const SVersifyFightDetail* detail);
    static void FormularBeAttackDamPerEx_ByServerFight(Fighter& fighter);

    // ---- the skill data of the fighters ------------------------------------------------
    // Copies the creature's fight data into formulardata (made when null);
    // nothing without a creature.
    static void InitRectifyCharFormularData(const std::shared_ptr<CBiology>& pMonster,
                                            std::shared_ptr<CFormularData>& formulardata);
    // A fresh skill data for each of the four slots; a slot whose record
    // names a skill takes that slot's skill of the formula data and its
    // bonuses, the others keep the defaults.
    static void CheckRectifyCharSkillData(SVersifyFightCharData& info);
    // One slot's bonuses: the slot, defence and dodge skills, the damage
    // share floor of 1, the quick-resolve decrease and the special-weapon
    // bonus of a hero (lHeroOnlyID above 0).
    static void CheckRectifyCharSkillDataByType(CSkillData& data, const std::shared_ptr<CFormularData>& pFormuData,
                                                std::int32_t type, std::int64_t lHeroOnlyID);
    // Adds one skill's bonuses; an unknown skill adds nothing.
    static void CheckRectifyCharSkillDataByID(CSkillData& data, std::int64_t nSkillID, std::int32_t nSkillLv,
                                              std::int32_t nSecretID, std::int32_t nSecretLevel);

private:
    std::int32_t Draw(eFightDraw site, bool b100);
    // The damage of a regular hit that lands, from the spread draw on.
    float RegularHitDamage(Fighter& attacker, Fighter& target, SVersifyFightResult& result, const Mods& mods,
                           bool bIsMutAtt, bool bLog);

    std::shared_ptr<IFightDraws> m_pDraws;
};
