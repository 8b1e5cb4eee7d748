#pragma once
// The damage engine of a fight. For every target of a hit it decides hit or
// miss, counter-attack, critical hit and block, and works out the damage, the
// life the attacker absorbs and the damage reflected onto it; then it turns
// the outcome into one finished result per target and writes both fighters'
// new life. Two paths compute the damage: the coefficient path, from a row
// of 23 coefficients, and the table path, from the formula texts.
//
// Every step is single precision in the order written, the powers are the
// double pow of the float values narrowed to float, and a conversion to int
// is the runtime's defined cast: locally computed fights are uploaded and
// the server recomputes each hit from the drawn cards bit for bit. The order
// and number of draws of each deck are part of that too.
//
// The static skill value formulas turn a skill's table values and level into
// what a fighter gets from it; they hold no state and draw no cards.

#include "Fight/CAttTargetResult.h"
#include "Fight/CFormulaMath.h"
#include "Fight/CFormularData.h"
#include "Fight/CSkillData.h"
#include "Fight/CStatusData.h"
#include "Fight/FormulaCards.h"
#include "Fight/SResult.h"
#include "HaldenEngine/Scene/CRandom.h"
#include "Stage/runtime/OrderedMap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct CFormulaSettings {
    // Formula texts longer than this (in bytes, before and after the terms
    // are replaced) are refused: the evaluator's cost is quadratic.
    std::size_t m_nMaxFormulaLength = 4096;
};

class CFormula {
public:
    static constexpr std::int32_t kMaxTarget = 32;
    using Record = std::shared_ptr<CFormularData>;
    using Mods = std::vector<float>;  // one row of the character modulus table
    using Results = std::vector<CAttTargetResult>;

    // cards: tests only, a scripted source in place of the engine's decks.
    explicit CFormula(std::shared_ptr<IFormulaCards> cards = nullptr);

    static CFormulaSettings& Settings();
    static void ResetSettings() { Settings() = CFormulaSettings{}; }

    // ---- one attack ----------------------------------------------------------
    // fMods none: the table path. Throws stage::FormatError for a malformed
    // formula text, as the evaluator does; the engine stays usable.
    void OnceCalcByLocalVersion(const std::vector<Record>& lst, const Record& pAttacker,
                                std::shared_ptr<CSkillData> pItemskill, Results* lstResult, bool bIsNormal,
                                const Mods* fMods, bool bMuchAtt, std::shared_ptr<CSkillData> pTagskill);
    void BalanceAttack(bool bNormalAttack, const Mods* pCharModulus, bool bMuchAtt);
    void BalanceMissEx(std::int32_t i, const CFormularData& target, const Mods* fMods);
    void BalanceDamageEx(std::int32_t i, CFormularData& target, const Mods& fMods, bool bMuchAtt);
    void BalanceDamage(std::int32_t i, CFormularData& target, bool bNormalAttack, const Mods* fMods);
    bool InitBalanceDamageData(SResult& result, SResult& srcResult, std::int32_t i, const CFormularData* target);

    float FormularHitEx(const CFormularData& target, const Mods& fMods);
    float FormularDamageEx(const CFormularData& target, const Mods& fMods);
    float FormularTargetGeDangEx(const CFormularData& target, const Mods& fMods, float& fPoJi);
    float FormularCriticalEx(const CFormularData& target, const Mods& fMods, float& fCrit);
    float FormularStrikeEx(const CFormularData& target, const Mods& fMods, std::int32_t& nFuDong);
    std::int32_t CalcAbsorbRestoreHP(std::int32_t iDamage);
    std::int32_t CalcDamageReflectedRatio(float fSumDamage, const CFormularData* pTarget) const;

    void ApplyToAttTargetResult(Results* lstResult, std::int32_t nSkillEnmity, bool bIsNormalSkill);
    void ApplySingleTargetResult(Results& lstResult, const SResult& srcResult, const SResult& tagResult,
                                 CFormularData& target, bool bIsNormalSkill);
    // The outcome-dependent bonus of the attacker's next skill.
    void CalcSkillSpeAttr();
    void FormularBeAttackDamPerEx(CFormularData& target);

    // ---- formula texts and terms ---------------------------------------------
    // A number already present keeps its first text.
    void AddFormular(std::int32_t nID, std::string_view strInfo);
    void InitFormular(const stage::OrderedMap<std::int32_t, std::string>* dic);
    std::string GetSingleFormular(std::int32_t nIndex) const;
    float GetData(std::string_view term, const CFormularData* target, const Mods* fMods) const;
    // Every term of the vocabulary, in its order, replaced by its value.
    std::string InfoChangeToData(std::string& text, const CFormularData* target, const Mods* fMods) const;
    std::string CreateFormaularData(std::string_view text, const CFormularData* target, const Mods* fMods) const;
    float FormularDamage(const CFormularData* target, const Mods* fMods) const;
    float FormularCritical(const CFormularData* target, const Mods* fMods) const;
    const std::vector<std::pair<std::string, std::int32_t>>& Vocabulary() const { return m_dicMacth; }

    // ---- status damage records -----------------------------------------------
    void SetStatusTarget(std::int64_t nOnlyID) { m_pStatusTargetOnlyId = nOnlyID; }
    void SetStatusSrc(std::int64_t nOnlyID) { m_pStatusSrcOnlyId = nOnlyID; }
    void SetStatusInfo(std::uint16_t ustStatusID, std::uint16_t ustStatusLevel);
    void BalanceStatusDamage(std::int32_t nDamage);
    std::uint16_t GetStatusID() const { return m_ustTargetStatusID; }
    std::uint16_t GetStatusLevel() const { return m_ustTargetStatusLevel; }
    std::int64_t GetStatusTarget() const { return m_pStatusTargetOnlyId; }
    std::int64_t GetStatusSrc() const { return m_pStatusSrcOnlyId; }
    const CStatusData& GetStatus() const { return m_pStatus; }
    const SResult& GetTargetStatusResult() const { return m_TargetStatusResult; }
    const SResult& GetSrcStatusResult() const { return m_SrcStatusResult; }

    // ---- targets and setters -------------------------------------------------
    CFormularData* GetTarget(std::int32_t i) const;
    SResult* GetTargetLastResult(std::int32_t i);
    SResult* GetSrcLastResult(std::int32_t i);
    void SetAttacker(const Record& pAttacker);
    void SetSkill(std::shared_ptr<CSkillData> pSkill, std::shared_ptr<CSkillData> pTagSkill);
    // The skill records of the last attack, as its caller built them.
    const std::shared_ptr<CSkillData>& GetSkill() const { return m_pSkill; }
    const std::shared_ptr<CSkillData>& GetTagSkill() const { return m_pTagSkill; }
    void ResetAttacker() { m_pAttacker.reset(); }
    void ResetTarget();
    void Reset();
    void FastTarget(const std::vector<Record>& lst);
    void AddTarget(const Record& target);
    bool IsAttackable() const { return m_pAttacker != nullptr && m_iTotalTarget > 0; }
    bool CanCalcBySkillApply(const CFormularData*) const { return true; }
    std::int32_t TotalTarget() const { return m_iTotalTarget; }

    // ---- skill value formulas ------------------------------------------------
    // The attribute bonus of a skill for fight attribute nProIndex, grown
    // with the level by the attribute's growth row and raised by the star
    // scale and star value. No level guard: a level below 1 makes a negative
    // base for the power.
    static float Formular_SkillProAdd(std::int32_t nBaseValue, std::int32_t nSkillLv, float fMod,
                                      std::int32_t nProIndex, std::int32_t nAddSkillStarValue,
                                      float fSkillStarLvUpScale);
    // The extra damage of a skill; 0 for a base or a level below 1.
    static float Formular_SkillDamage(std::int32_t nBaseValue, std::int32_t nSkillLv, float fMod, float fComMod);
    static float Formular_SkillDamageNew(std::int32_t nBaseValue, std::int32_t nSkillLv, float fWeiLiMod);
    // The extra attack of a skill; 0 for a base or a level below 1.
    static float Formular_SkillAttack(std::int32_t nBaseValue, std::int32_t nSkillLv, float fMod);

private:
    std::int32_t Draw(eFormulaDeck deck);
    // Both fighters, their fight sets, both skills and the skills' sets.
    bool HasBothSides(const CFormularData& target) const;
    bool IsYaZhi(const CFormularData& target) const;
    float EvaluateFormular(std::int32_t nID, const CFormularData* target, const Mods* fMods) const;
    bool WithinCap(std::int32_t nID, std::string_view text) const;
    void BuildVocabulary();
    float DamageOfHit(std::int32_t i, CFormularData& target, const Mods& fMods, bool bMuchAtt);
    void StreamUpkeep();
    float SpecialAttrDamage(float fDamage, SResult& result);
    void SetSpeAttrFollowUp(const SResult& result, CFormularData& target);
    // The working results of target i, counted in use until the next reset.
    SResult& TargetResult(std::int32_t i);
    SResult& SrcResult(std::int32_t i);

    // The attacker's side of the coefficient path's sums: its skill's and its
    // own attributes with its buffs and fetters, each summed in the order the
    // formulas give. They are the same for every target of one attack, so
    // BalanceAttack keeps them from its first target to its end; outside an
    // attack each formula works them out anew.
    struct AttackerTotals {
        float hit = 0.0f;      // H
        float hitPer = 0.0f;   // fighter + skill
        float skillAttack = 0.0f;
        float attack = 0.0f;   // att
        float skillDeepen = 0.0f;
        float deepen = 0.0f;   // dp
        float deepenPer = 0.0f;  // fighter + skill
        float skillCrit = 0.0f;
        float crit = 0.0f;     // c
        float critPer = 0.0f;  // fighter + skill + buff
    };
    // The parts of AttackerTotals, each worked out at its first read.
    enum TotalsPart : std::uint8_t { kHitPart = 1, kAttackPart = 2, kDeepenPart = 4, kCritPart = 8 };
    // Folded into each formula (its part is a constant there), as the sums were.
    [[gnu::always_inline]] inline const AttackerTotals& SideTotals(TotalsPart part);

    CRandom randMiss;
    CRandom randDamage;
    CRandom randGedang;
    CRandom randStrick;
    CRandom randDoubleHit;
    CRandom randDamAddHP;
    std::shared_ptr<IFormulaCards> m_pCards;
    std::int64_t m_pStatusTargetOnlyId = 0;
    std::int64_t m_pStatusSrcOnlyId = 0;
    std::shared_ptr<CSkillData> m_pSkill;
    std::shared_ptr<CSkillData> m_pTagSkill;
    CStatusData m_pStatus;
    std::uint16_t m_ustTargetStatusID = 0;
    std::uint16_t m_ustTargetStatusLevel = 0;
    SResult m_TargetStatusResult;
    SResult m_SrcStatusResult;
    Record m_pAttacker;
    std::vector<Record> m_pTarget;
    std::int32_t m_iTotalTarget = 0;
    std::array<SResult, kMaxTarget> m_TargetLastResult{};
    std::array<SResult, kMaxTarget> m_SrcLastResult{};
    // The leading results written since the last reset: a reset clears
    // only those, not all kMaxTarget of each side for every hit.
    std::int32_t m_iResultsUsed = 0;
    stage::OrderedMap<std::int32_t, std::string> m_dicFormular;
    std::vector<std::pair<std::string, std::int32_t>> m_dicMacth;
    // The coefficient path's powers, kept for the engine's life.
    formulamath::PowMemo m_pow;
    // Set by BalanceAttack for its targets; m_totalsKept: the parts worked out.
    bool m_bKeepTotals = false;
    std::uint8_t m_totalsKept = 0;
    AttackerTotals m_totals;
};
