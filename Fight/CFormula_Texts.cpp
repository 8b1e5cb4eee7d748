// The table path: the formula texts of the formula table, their term
// vocabulary and the hit that formula 2 (damage) and formula 4 (critical
// chance) compute when no coefficient row is given.

#include "Fight/CFormula.h"

#include "Fight/CFormulaMath.h"
#include "Fight/Calculate.h"
#include "Stage/runtime/NumberText.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <array>
#include <string_view>

using formulamath::Attr;
using formulamath::Final;

namespace {

constexpr std::int32_t kDamageFormular = 2;
constexpr std::int32_t kCriticalFormular = 4;
constexpr std::int32_t kFirstCoefficientCode = 1001;
// Codes up to this one name a fighter's attribute, and GetData uses the bound to tell them from
// coefficients.
constexpr std::int32_t kLastAttributeCode = 999;
// Share of the attacker's attack that BalanceDamage deals at least, before the normal-attack rate.
constexpr float kAttackFloor = 0.2f;
constexpr float kCriticalCap = 0.8f;

// Both spellings of one coefficient, so that formula texts in either script lead to the same row
// index.
struct CoefficientName {
    std::string_view simplified;
    std::string_view traditional;
};

// Coefficient i of the modulus row has code 1001 + i.
constexpr std::array<CoefficientName, 16> kCoefficientNames{{
    {"防御系数", "防禦係數"},
    {"攻击系数1", "攻擊係數1"},
    {"破击系数1", "破擊係數1"},
    {"暴击系数1", "暴擊係數1"},
    {"功法压制系数", "功法壓制係數"},
    {"扣血系数1", "扣血係數1"},
    {"速度系数", "速度係數"},
    {"移动速度系数", "移動速度係數"},
    {"技能伤害系数", "技能傷害係數"},
    {"群体攻击系数", "群體攻擊係數"},
    {"命中公式中的命中系数1", "命中公式中的命中係數1"},
    {"命中公式中的系数2", "命中公式中的係數2"},
    {"暴击公式中的暴击系数1", "暴擊公式中的暴擊係數1"},
    {"暴击公式中的系数2", "暴擊公式中的係數2"},
    {"格挡公式中的系数1", "格擋公式中的係數1"},
    {"格挡公式中的系数2", "格擋公式中的係數2"},
}};

// The row index of a coefficient name; -1 for any other text.
int CoefficientIndex(std::string_view term) {
    // Compares the whole term, never a part of it, because some names are contained in others'
    // wording.
    for (std::size_t i = 0; i < kCoefficientNames.size(); ++i) {
        if (term == kCoefficientNames[i].simplified || term == kCoefficientNames[i].traditional) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The search goes on behind the inserted value, so replaced text is not scanned again for the same
// term. The term must not be empty, as an empty one would match at every position.
void ReplaceAll(std::string& text, std::string_view term, std::string_view value) {
    for (std::size_t pos = text.find(term); pos != std::string::npos; pos = text.find(term, pos + value.size())) {
        text.replace(pos, term.size(), value);
    }
}

}  // namespace

// The captions in attribute order, the order LoadString fills them in; then
// the coefficient names, simplified and then traditional. Nothing at all
// before the captions are loaded.
void CFormula::BuildVocabulary() {
    // Clearing first lets the vocabulary be rebuilt without leftovers. The order of the entries
    // matters, because InfoChangeToData substitutes in this order: a term that is part of a longer
    // one and comes earlier is replaced inside it.
    m_dicMacth.clear();
    // The first code given to a term stays; a later duplicate is dropped.
    const auto add = [this](std::string term, std::int32_t code) {
        for (const auto& entry : m_dicMacth) {
            if (entry.first == term) return;
        }
        m_dicMacth.emplace_back(std::move(term), code);
    };
    for (int attr = 1; attr < eFightingLV2_Max; ++attr) {
        const std::string_view caption = kFightingLV2Names[static_cast<std::size_t>(attr)].chinese;
        // Keeps only captions that lead back to the same attribute, which leaves out those not
        // loaded or claimed by another attribute.
        if (CFightingLV2::GetTypeByCaption(caption) != attr) continue;
        // The suffix S stands for the attacker and gets the odd code, T for the target and gets
        // the even one. Attribute 3 has codes 5 and 6.
        add(std::string(caption) + "S", 2 * attr - 1);
        add(std::string(caption) + "T", 2 * attr);
    }
    if (m_dicMacth.empty()) return;
    for (std::size_t i = 0; i < kCoefficientNames.size(); ++i) {
        add(std::string(kCoefficientNames[i].simplified), kFirstCoefficientCode + static_cast<std::int32_t>(i));
    }
    for (std::size_t i = 0; i < kCoefficientNames.size(); ++i) {
        add(std::string(kCoefficientNames[i].traditional), kFirstCoefficientCode + static_cast<std::int32_t>(i));
    }
}

void CFormula::AddFormular(std::int32_t nID, std::string_view strInfo) { m_dicFormular.TryAdd(nID, std::string(strInfo)); }

void CFormula::InitFormular(const stage::OrderedMap<std::int32_t, std::string>* dic) {
    if (dic == nullptr) return;
    for (const auto& [id, text] : *dic) AddFormular(id, text);
}

std::string CFormula::GetSingleFormular(std::int32_t nIndex) const {
    const std::string* text = m_dicFormular.Find(nIndex);
    return text != nullptr ? *text : std::string();
}

// Value of one term, 0 for anything it cannot resolve. Attribute terms work without a coefficient
// row; only coefficient terms need fMods.
float CFormula::GetData(std::string_view term, const CFormularData* target, const Mods* fMods) const {
    if (term.empty()) return 0.0f;
    const std::int32_t* found = nullptr;
    for (const auto& entry : m_dicMacth) {
        if (entry.first == term) found = &entry.second;
    }
    if (found == nullptr) return 0.0f;
    const std::int32_t code = *found;
    if (code <= kLastAttributeCode) {
        const CFormularData* fighter = code % 2 != 0 ? m_pAttacker.get() : target;
        // Undoes the numbering of BuildVocabulary: code 5 gives 5 / 2 + 1 = 3 for the attacker,
        // and code 6 gives 3 for the target.
        const int attr = code % 2 != 0 ? code / 2 + 1 : code / 2;
        return fighter != nullptr ? Attr(*fighter, attr) : 0.0f;
    }
    const int index = CoefficientIndex(term);
    if (index < 0) return 0.0f;
    if (fMods == nullptr) {
        DebugCustom::LogError("the formula term " + std::string(term) + " names a coefficient, but no coefficient row is given");
        return 0.0f;
    }
    return formulamath::Mod(*fMods, static_cast<std::size_t>(index));
}

// Edits the caller's string in place and also returns a copy of it. EvaluateFormular relies on the
// in-place change and ignores the returned text.
std::string CFormula::InfoChangeToData(std::string& text, const CFormularData* target, const Mods* fMods) const {
    if (m_dicMacth.empty()) {
        DebugCustom::LogError("战斗术语数据错误!");
        return std::string();
    }
    for (const auto& [term, code] : m_dicMacth) {
        // Skipping absent terms also avoids GetData's error message for coefficients the formula
        // does not use.
        if (text.find(term) == std::string::npos) continue;
        ReplaceAll(text, term, stage::FloatToString(GetData(term, target, fMods)));
    }
    return text;
}

std::string CFormula::CreateFormaularData(std::string_view text, const CFormularData* target, const Mods* fMods) const {
    // Works on a copy because the substitution writes into its argument.
    std::string copy(text);
    return InfoChangeToData(copy, target, fMods);
}

// The length is the string's size in bytes, so a multi-byte character counts more than once. A
// text exactly at the cap is accepted.
bool CFormula::WithinCap(std::int32_t nID, std::string_view text) const {
    const std::size_t cap = Settings().m_nMaxFormulaLength;
    if (text.size() <= cap) return true;
    DebugCustom::LogError("formula " + std::to_string(nID) + " is " + std::to_string(text.size()) +
                          " characters long, above the evaluator's cap of " + std::to_string(cap) +
                          "; it evaluates to 0");
    return false;
}

// An unknown id gives an empty text and so 0. The cap is checked twice because substituting
// numbers for terms can lengthen the text, and only the final form goes to the evaluator.
float CFormula::EvaluateFormular(std::int32_t nID, const CFormularData* target, const Mods* fMods) const {
    std::string text = GetSingleFormular(nID);
    if (text.empty() || !WithinCap(nID, text)) return 0.0f;
    InfoChangeToData(text, target, fMods);
    if (!WithinCap(nID, text)) return 0.0f;
    return Calculate::Run(text);
}

float CFormula::FormularDamage(const CFormularData* target, const Mods* fMods) const {
    return EvaluateFormular(kDamageFormular, target, fMods);
}

// Only the upper end is limited; a negative chance is returned as it is.
float CFormula::FormularCritical(const CFormularData* target, const Mods* fMods) const {
    const float chance = EvaluateFormular(kCriticalFormular, target, fMods) * GlobleConfig::RatePer_100();
    const float cap = GlobleConfig::RatePer_10000() * kCriticalCap;
    return chance > cap ? cap : chance;
}

// Settles one hit from the formula texts. The steps are ordered: formula damage or floor,
// normal-attack rate, instant kill, critical, then the aura and flat corrections, which a critical
// does not multiply.
void CFormula::BalanceDamage(std::int32_t i, CFormularData& target, bool bNormalAttack, const Mods* fMods) {
    SResult& R = TargetResult(i);
    SResult& Q = SrcResult(i);
    if (!InitBalanceDamageData(R, Q, i, &target) || R.m_bMiss || m_pSkill == nullptr) return;
    const CFormularData& A = *m_pAttacker;
    const CSkillData& S = *m_pSkill;
    const std::int32_t d = stage::FloatToInt32(FormularDamage(&target, fMods));
    const std::int32_t floor = stage::FloatToInt32(Attr(A, eFightingLV2_Attack) * kAttackFloor);
    // An attack of 1000 guarantees 200, also when the formula is missing and evaluates to 0.
    std::int32_t dmg = d > floor ? d : floor;
    // Applied after the floor, so a rate of 0.5 can bring that 200 down to 100.
    if (bNormalAttack && S.m_fRate > 0.0f) dmg = stage::FloatToInt32(S.m_fRate * static_cast<float>(dmg));
    // Replaces everything worked out so far with the target's full HP. The critical card is still
    // drawn below, which keeps the deck in step, but its result is ignored.
    if (S.m_bSecKill) dmg = stage::FloatToInt32(Attr(target, eFightingLV2_HPMax));
    R.m_iPhysicalDamage = dmg;

    const std::int32_t c = Draw(eFormulaDeck::Damage);
    const float rate = FormularCritical(&target, fMods);
    if (stage::FloatToInt32(rate) >= c && !S.m_bSecKill) {
        const std::int32_t critMut = Final(A, eFightingLV2_CritMut);
        // The multiplier is a whole number of at least 2: a critMut of 0 or 1 doubles the damage
        // and 3 triples it.
        R.m_iPhysicalDamage = DataWeight::WrapMul(R.m_iPhysicalDamage, critMut > 2 ? critMut : 2);
        R.m_bCriticalHit = true;
    }
    // Normal attacks and interrupted targets keep the damage as it stands, without the corrections
    // below.
    if ((target.m_status != nullptr && target.m_status->IsInterrupt()) || bNormalAttack) return;

    const auto aura = &DataWeight::SStoreIntData::auras_extra;
    // Subtracted without a lower limit, so a large aura can make the damage negative.
    R.m_iPhysicalDamage = formulamath::WrapSub(R.m_iPhysicalDamage, formulamath::Layer(A, eFightingLV2_HP, aura));
    const std::int32_t hpPer = formulamath::Layer(A, eFightingLV2_HPPer, aura);
    if (hpPer != 0) {
        const float v = Attr(target, eFightingLV2_HPMax) * static_cast<float>(hpPer) / GlobleConfig::RatePer_1000();
        // A share above 0 but below 1 counts as 1, so a small percentage still has an effect;
        // other values go through the integer conversion.
        const std::int32_t cut = v > 0.0f && v < 1.0f ? 1 : stage::FloatToInt32(v);
        R.m_iPhysicalDamage = formulamath::WrapSub(R.m_iPhysicalDamage, cut);
    }
    R.m_iPhysicalDamage = DataWeight::WrapAdd(R.m_iPhysicalDamage, Final(A, eFightingLV2_Damage));
}
