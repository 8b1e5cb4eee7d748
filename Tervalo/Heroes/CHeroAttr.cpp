// The hero's attribute layers: the base data with level and star growth, and
// the recompute of every extra layer in its fixed order of 26 steps.

#include "Tervalo/Heroes/CHero.h"

#include "Fight/CFormula.h"
#include "HaldenEngine/Scene/MathEx.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Hero/HeroXML.h"
#include "TervaloUtil/Tables/CAltarBuffTable.h"
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_XueWeiTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "TervaloUtil/Tables/CPet_PromoteTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTable.h"

#include <algorithm>

namespace {

using DW = DataWeight;

DataWeight::SingleUnion SU(std::int32_t v) { return DataWeight::SingleUnion::FromInt(v); }

constexpr std::int32_t kLastServerAttr = 13;  // HPMax .. RestoreHPAfterBattle
// Upper bound of the range check in IsFightAttr. Suits, pets and life skills test against it
// before they write, so an attribute of 0 or 35 is dropped.
constexpr std::int32_t kLastFightAttr = 34;
// Level and star growth, in this order.
constexpr std::int32_t kGrowthAttrs[] = {eFightingLV2_Attack, eFightingLV2_Def, eFightingLV2_HPMax};

bool IsGrowthAttr(std::int32_t e) { return e == eFightingLV2_Attack || e == eFightingLV2_Def || e == eFightingLV2_HPMax; }
bool IsFightAttr(std::int32_t a) { return a >= 1 && a <= kLastFightAttr; }
bool IsServerAttr(std::int32_t a) { return a >= 1 && a <= kLastServerAttr; }

// Level 1 gives no growth, because the step counts the levels above the first. At level 11 attack
// and defence get 10 and maximum HP gets 120. Callers multiply the step by the hero's quality.
std::int32_t LevelStep(std::int32_t e, std::int32_t level) { return e == eFightingLV2_HPMax ? 12 * (level - 1) : level - 1; }

float StarFactor(const CExp_HeroStarPair& row, std::int32_t e) {
    switch (e) {
        case eFightingLV2_Attack: return row.m_fAddAttack;
        case eFightingLV2_Def: return row.m_fAddDef;
        default: return row.m_fAddHP;
    }
}

// The factor of the star row of that quality and star; 0 without one or
// for a factor of 0 or below.
float StarFactorOf(std::int32_t quality, std::int32_t star, std::int32_t e) {
    // A result of 0 means no star growth to the callers, so a missing table, a missing row and a
    // negative factor all end in the same unscaled value.
    const std::shared_ptr<CExp_HeroStarTable>& table = CExp_HeroStarTable::Instance();
    const std::shared_ptr<const CExp_HeroStarPair> row = table ? table->GetExp_HeroStarPair(quality, star) : nullptr;
    if (!row) return 0.0f;
    const float f = StarFactor(*row, e);
    return f > 0.0f ? f : 0.0f;
}

// A missing key reads as 0, so callers can add the result without testing for it first.
std::int32_t MapValue(const CHero::AttrMap& map, std::int32_t key) {
    const std::int32_t* v = map.Find(key);
    return v ? *v : 0;
}

// Returns a pointer to the table's own entry, which is itself a shared pointer. Callers therefore
// test twice: for null when the table or key is missing, and for an entry that holds no row.
template <class Table>
auto RowOf(const std::shared_ptr<Table>& table, std::int32_t key) -> decltype(table->m_dic.Find(key)) {
    return table ? table->m_dic.Find(key) : nullptr;
}

}  // namespace

// ---- the ways of writing a fight attribute

void CHero::AddLv2(std::int32_t a, std::int32_t v, int layer, bool bCompanions) {
    // Adds v to the given layer; the last argument of false makes the write additive, where true
    // stores the value in place of the old one. With companions a rise of maximum HP or MP also
    // raises the current HP or MP attribute by the same amount in the same layer.
    CFightingLV2& lv2 = *m_HeroInfo->m_cFightLV2;
    lv2.UpdateSingleData(a, SU(v), layer, false);
    if (!bCompanions) return;
    if (a == eFightingLV2_HPMax) lv2.UpdateSingleData(eFightingLV2_HP, SU(v), layer, false);
    if (a == eFightingLV2_MPMax) lv2.UpdateSingleData(eFightingLV2_MP, SU(v), layer, false);
}

// The record as GetAttr gives it, so that MPMax, MP, CritMut and HPPer keep
// only the last contribution: the server counts them the same way.
void CHero::AccumulateLv2(std::int32_t a, std::int32_t v, int layer, bool bCompanions) {
    CFightingLV2& lv2 = *m_HeroInfo->m_cFightLV2;
    // Each attribute's record is read afresh inside the lambda, so HP grows from its own layer
    // value and not from that of HPMax. The sum is formed here and stored as a replacement, and
    // WrapAdd gives an overflowing sum a wrapped value.
    const auto write = [&](std::int32_t attr) {
        const SStoreIntData rec = GetAttr(attr);
        lv2.UpdateSingleData(attr, SU(DataWeight::WrapAdd(CFightingLV2::GetValue(rec, layer), v)), layer, true);
    };
    write(a);
    if (!bCompanions) return;
    if (a == eFightingLV2_HPMax) write(eFightingLV2_HP);
    if (a == eFightingLV2_MPMax) write(eFightingLV2_MP);
}

// ---- base data

void CHero::ApplyBaseData(bool /*bCheckPoint*/) {
    // Rewrites the base layer from the stored values, then grows it by level and then by star. The
    // order counts, because each growth step reads the base layer back. With attack 100, quality
    // 3, level 11 and a star factor of 0.5, the level step gives 100 + 10 * 3 = 130 and the star
    // step 1.5 * 130 = 195.
    HeroInfo& h = *m_HeroInfo;
    for (std::int32_t i = 1; i <= 8; ++i) h.m_cFightLV1->UpdateSingleData(i, SU(h.GetvBaseAttr(i)), DW::DataFlag_Base, true);
    for (std::int32_t i = 1; i <= kLastServerAttr; ++i) {
        h.m_cFightLV2->UpdateSingleData(i, SU(h.GetvAttr(i)), DW::DataFlag_Base, true);
    }
    ApplyLevelAddValue();
    ApplyStarLevelAddValue();
}

void CHero::ApplyLevelAddValue() {
    for (std::int32_t e : kGrowthAttrs) ApplyLevelAddValue(e);
}

// Reads the base layer and writes the grown value back into it, so a second call without rewriting
// the base would add the level growth twice. Types other than attack, defence and maximum HP are
// left alone.
void CHero::ApplyLevelAddValue(std::int32_t eType) {
    if (!IsGrowthAttr(eType)) return;
    CFightingLV2& lv2 = *m_HeroInfo->m_cFightLV2;
    const std::int32_t base = lv2.GetData(eType, DW::DataFlag_Base);
    lv2.UpdateSingleData(eType, SU(base + LevelStep(eType, GetLevel()) * GetQuality()), DW::DataFlag_Base, true);
}

void CHero::ApplyStarLevelAddValue() {
    for (std::int32_t e : kGrowthAttrs) ApplyStarLevelAddValue(e);
}

// Multiplies whatever the base layer holds, so it must run once per base rewrite and after the
// level growth. A factor of 0 leaves the base as it stands.
void CHero::ApplyStarLevelAddValue(std::int32_t eType) {
    if (!IsGrowthAttr(eType)) return;
    const float f = StarFactorOf(GetQuality(), GetStarLevel(), eType);
    if (f <= 0.0f) return;
    CFightingLV2& lv2 = *m_HeroInfo->m_cFightLV2;
    const float base = static_cast<float>(lv2.GetData(eType, DW::DataFlag_Base));
    lv2.UpdateSingleData(eType, SU(stage::FloatToInt32((f + 1.0f) * base)), DW::DataFlag_Base, true);
}

// Tells how much the base layer would gain from one more star. The base layer already contains the
// current star, so the level-grown value is rebuilt from the stored attribute first. With a grown
// value of 130, a current factor of 0.5 and a next factor of 1.0, the result is 260 - 195 = 65.
std::int32_t CHero::GetNextStarAddValue(std::int32_t eType) const {
    if (!IsGrowthAttr(eType)) return 0;
    const float f = StarFactorOf(GetQuality(), GetStarLevel() + 1, eType);
    const std::int32_t grown = m_HeroInfo->GetvAttr(eType) + LevelStep(eType, GetLevel()) * GetQuality();
    const std::int32_t next = stage::FloatToInt32((f + 1.0f) * static_cast<float>(grown));
    return next - m_HeroInfo->m_cFightLV2->GetData(eType, DW::DataFlag_Base);
}

// ---- the recompute

void CHero::Update() {
    // The base layer is not touched here; it must already hold the result of ApplyBaseData. The
    // other layers are emptied before anything is written, because most steps add to what a layer
    // holds, and a second Update would otherwise count the same bonuses again.
    HeroInfo& h = *m_HeroInfo;
    CFightingLV1& lv1 = *h.m_cFightLV1;
    CFightingLV2& lv2 = *h.m_cFightLV2;
    // 1
    lv2.Clear_status_extra();
    lv2.Clear_item_extra();
    lv2.Clear_auras_extra();
    lv2.Clear_other_extra();
    ApplyJingMaiLv1();  // 2
    ApplyXueWeiPro();   // 3
    ApplyEquipPro();    // 4
    ApplySuitPro();     // 5
    ApplyPetPro();      // 6
    // 7
    lv1.Clear_skill_extra();
    // The skill layers are cleared just before the passive skills are applied again. The totals
    // are brought up to date first, so that they include the meridian, equipment, suit and pet
    // steps.
    lv2.Clear_skill_extra();
    UpdatePassiveSkill();
    ClearPassiveSkill();
    ApplyPassiveSkill();
    if (ApplyGeniusLv1()) UpdatePassiveSkill();  // 8
    ApplyTrickProLv1();                          // 9
    lv1.Clear_item_extra();                      // 10
    ApplyDanYaoProLv1();                         // 11
    // 12: the entries themselves, not the positions, which count the other
    // children of the configuration.
    for (const auto& entry : HeroXML::Instance().m_dicAttr) ApplyFightingLv1Value(&entry.second);
    bool wrote = ApplyGeniusLv2();  // 13
    // The call stands on the left of the || so that it runs even when an earlier step has already
    // reported a write. With the operands swapped, the step would be skipped by short-circuit
    // evaluation.
    wrote = ApplyTrickPro() || wrote;  // 14
    ApplyTrickOther();                 // 15
    ApplyGeniusMoveSpeedPer();         // 16
    // Adds to the speed fraction held by the main role, which ApplyTrickOther has set anew two
    // steps before. Run before that step, its share would be overwritten.
    ApplyLiveSkillMoveSpeedPer();      // 17
    ApplyLiveSkillPro();               // 18
    ApplySkillSpeAttrPro();            // 19
    ApplySpeWeaponPro();               // 20
    wrote = ApplyZuiJiuBuffPro() || wrote;     // 21
    wrote = ApplyDanYaoProLv2() || wrote;      // 22
    wrote = ApplyHungryBuffProLv2() || wrote;  // 23
    wrote = ApplySecretProLv2() || wrote;      // 24
    if (wrote) UpdatePassiveSkill();           // 25
    // Comes last because it compares the current HP with the maximum HP that all the earlier steps
    // have built up.
    CheckHP(false);                            // 26
}

// Fills the first-level "other" layer from the meridians that report IsCover, after clearing it,
// so the method can be repeated without stacking. Values of several meridians for one attribute
// add up. The totals are refreshed only if at least one value was added.
void CHero::ApplyJingMaiLv1() {
    HeroInfo& h = *m_HeroInfo;
    h.m_cFightLV1->Clear_other_extra();
    const std::shared_ptr<CHero_JingMaiTable>& table = CHero_JingMaiTable::Instance();
    bool added = false;
    for (const CCharJingMai& meridian : h.m_lstJingMai) {
        if (!meridian.IsCover()) continue;
        const auto* row = RowOf(table, meridian.m_nJingMaiID);
        if (row == nullptr || !*row) continue;
        for (const auto& [attr, value] : (*row)->m_dicFightLv1) {
            h.m_cFightLV1->UpdateSingleData(attr, SU(value), DW::DataFlag_other, false);
            added = true;
        }
    }
    if (added) UpdatePassiveSkill();
}

// Adds the attributes of each learnt point of a meridian, walking the points in the order of the
// meridian's table row. Unlike the meridian bonus, this needs no IsCover: a single learnt point
// already counts. The values go into the "other" layer that Update has emptied.
void CHero::ApplyXueWeiPro() {
    const std::shared_ptr<CHero_JingMaiTable>& meridians = CHero_JingMaiTable::Instance();
    const std::shared_ptr<CHero_XueWeiTable>& points = CHero_XueWeiTable::Instance();
    for (const CCharJingMai& meridian : m_HeroInfo->m_lstJingMai) {
        if (meridian.GetCurXueWeiCount() == 0) continue;
        const auto* row = RowOf(meridians, meridian.m_nJingMaiID);
        if (row == nullptr || !*row) continue;
        for (std::int32_t pointId : (*row)->m_lstXueWei) {
            if (!meridian.IsLearnXueWeiByID(pointId)) continue;
            const auto* point = RowOf(points, pointId);
            if (point == nullptr || !*point) continue;
            for (const auto& [attr, value] : (*point)->m_dicXueWeiPro) AccumulateLv2(attr, value, DW::DataFlag_other, true);
        }
    }
}

void CHero::ApplyEquipPro() {
    for (const std::shared_ptr<CCharItem>& item : m_HeroInfo->m_vecEquip) {
        if (!item || item->m_nItemID <= 0) continue;
        // Base properties are applied in the item's own order and without a range check here.
        for (const CItemProperty& pro : item->lstBasePro) {
            AccumulateLv2(pro.GetProType(), pro.GetProValue(), DW::DataFlag_item, true);
        }
        // Random properties are applied by ascending attribute type, not in list order. The order
        // of writing matters, since AccumulateLv2 lets the last contribution win for some
        // attributes. Random properties of a type outside 1 to 13 never match and have no effect.
        for (std::int32_t type = 1; type <= kLastServerAttr; ++type) {
            for (const CItemProperty& pro : item->lstRandPro) {
                if (pro.GetProType() == type) AccumulateLv2(type, pro.GetProValue(), DW::DataFlag_item, true);
            }
        }
    }
}

void CHero::ApplySuitPro() {
    for (const auto& [attr, value] : GetSuitActiveProInfo(2)) {
        if (IsFightAttr(attr) && value >= 1) AccumulateLv2(attr, value, DW::DataFlag_item, true);
    }
}

// Adds the carried pet's attributes to the item layer. Both promotion rows, one for the basis and
// one for the blood stage, must exist; if either is missing, the pet contributes nothing at all.
void CHero::ApplyPetPro() {
    const CPetInfo& pet = m_HeroInfo->m_sPet;
    if (pet.IsNull()) return;
    const auto* row = RowOf(CPetTable::Instance(), pet.GetPetID());
    const std::shared_ptr<CPet_PromoteTable>& promote = CPet_PromoteTable::Instance();
    if (row == nullptr || !*row || !promote) return;
    const std::shared_ptr<const CPet_PromotePair> a = promote->GetPairByQuality(pet.GetQuality(), pet.ustBasis);
    const std::shared_ptr<const CPet_PromotePair> b = promote->GetPairByQuality(pet.GetQuality(), pet.ustBlood);
    if (!a || !b) return;
    const std::int32_t level = pet.ustLevel;
    for (const auto& [attr, v] : (*row)->m_dicBaseAttr) {
        const float fv = static_cast<float>(v);
        // The level term is 0 at level 1, and the basis factor scales the grown value as a whole.
        // For v = 100, level 11, a quality factor of 0.25 and a basis bonus of 0.5, growth gives
        // 100 + 10 * 0.25 * 100 = 350 and the result is 1.5 * 350 = 525.
        const float grown = fv + static_cast<float>(level - 1) * a->m_fQualityMod * fv;
        const std::int32_t x = stage::FloatToInt32((1.0f + a->m_fBasisAddAttr) * grown);
        if (IsFightAttr(attr) && x >= 1) AccumulateLv2(attr, x, DW::DataFlag_item, true);
    }
    for (const auto& [attr, v] : (*row)->m_dicBuffAttr) {
        // The blood stage adds a flat amount and the level plays no part: 20 with a bonus of 5
        // gives 25. These values are written without companions, so a rise of maximum HP from here
        // does not raise HP with it.
        const std::int32_t x = stage::FloatToInt32(static_cast<float>(v) + b->m_fBloodAddAttr);
        if (IsFightAttr(attr) && x >= 1) AccumulateLv2(attr, x, DW::DataFlag_item, false);
    }
}

// Clears the first-level skill layer itself and then sums the tricks of every selection slot into
// it, so the values of several slots for one attribute add up.
void CHero::ApplyTrickProLv1() {
    CFightingLV1& lv1 = *m_HeroInfo->m_cFightLV1;
    lv1.Clear_skill_extra();
    for (std::int32_t slot = 0; slot < eSel_max; ++slot) {
        for (const auto& [attr, value] : GetAddTrickProLv1(GetSelSkill(slot))) {
            lv1.UpdateSingleData(attr, SU(value), DW::DataFlag_skill, false);
        }
    }
}

void CHero::ApplyDanYaoProLv1() {
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    for (const auto& [itemId, times] : m_HeroInfo->m_dicDanYaoProLv1) {
        const auto* row = RowOf(items, stage::LowI32(itemId));
        // Only items whose m_nAttrPro is 1 act on the first level; those with 2 are handled by
        // ApplyDanYaoProLv2. The count and the value are multiplied in one go, so 3 uses of an
        // item worth 5 write 15.
        if (row == nullptr || !*row || (*row)->m_nAttrPro != 1) continue;
        m_HeroInfo->m_cFightLV1->UpdateSingleData((*row)->m_nAddProType, SU(stage::LowI32(times) * (*row)->m_nAddProValue),
                                                  DW::DataFlag_item, true);
    }
}

void CHero::ApplyFightingLv1Value(const AttrAdd* pEntry) {
    if (pEntry == nullptr || !IsServerAttr(pEntry->nFightingLV2Index)) return;
    const std::int32_t e = pEntry->nFightingLV1Index;
    // The growth attribute is a percentage on top of 1. With a growth of 50, an fAddValue of 2 and
    // a first-level total of 40, the result is 2 * 1.5 * 40 = 120.
    const float growth = static_cast<float>(GetGrowUpAttr(e)) / 100.0f + 1.0f;
    const float x = (pEntry->fAddValue * growth) * static_cast<float>(GetFightLv1(e));
    CFightingLV2& lv2 = *m_HeroInfo->m_cFightLV2;
    const std::int32_t a = pEntry->nFightingLV2Index;
    // The value is written only if the Max figure without its auras share is not negative;
    // otherwise the auras layer keeps what it had.
    if (lv2.GetData(a, DW::DataFlag_Max) - lv2.GetData(a, DW::DataFlag_auras) >= 0) {
        lv2.UpdateSingleData(a, SU(stage::FloatToInt32(x)), DW::DataFlag_auras, true);
    }
}

// Does nothing for a type without a configuration entry or for an entry whose target lies outside
// 1 to 13.
void CHero::ApplyFightingLv1ValueByType(std::int32_t eType) {
    const AttrAdd* entry = HeroXML::Instance().GetAttrAdd(eType);
    if (entry == nullptr || !IsServerAttr(entry->nFightingLV2Index)) return;
    CFightingLV2& lv2 = *m_HeroInfo->m_cFightLV2;
    const std::int32_t a = entry->nFightingLV2Index;
    const std::int32_t rest = lv2.GetData(a, DW::DataFlag_Max) - lv2.GetData(a, DW::DataFlag_auras);
    if (rest < 0) return;
    const float x = (entry->fAddValue * static_cast<float>(GetBaseAttribute(eType))) * static_cast<float>(rest);
    lv2.UpdateSingleData(a, SU(stage::FloatToInt32(x)), DW::DataFlag_auras, true);
}

// The same formula as in ApplyFightingLv1Value, but for a first-level value supplied by the
// caller, and without writing anything. It can therefore be used to show what a given number of
// points would yield.
std::int32_t CHero::GetAddProLV2(const AttrAdd* pInfo, std::int32_t nValue) const {
    if (pInfo == nullptr || !IsServerAttr(pInfo->nFightingLV2Index)) return 0;
    const float growth = static_cast<float>(GetGrowUpAttr(pInfo->nFightingLV1Index)) / 100.0f + 1.0f;
    return stage::FloatToInt32((pInfo->fAddValue * growth) * static_cast<float>(nValue));
}

std::int32_t CHero::GetAddProLV2ByType(std::int32_t eType, std::int32_t nValue) const {
    return GetAddProLV2(HeroXML::Instance().GetAttrAdd(eType), nValue);
}

// Null and an empty map mean different things. Null says there is no main role, the skill is not
// learnt or an ordinary skill has no type; an empty map says the skill is valid but brings no
// trick bonus. Ordinary skills end with an empty map, because only custom skills carry tricks
// here.
std::unique_ptr<CHero::AttrMap> CHero::GetAddTrickProInfo(std::int64_t nSkillID, bool /*bLv1*/, bool bOtherUpdate) const {
    if (!GamePlayerMgr::GetInstance().GetMaster()) return nullptr;
    const CCharSkill* learnt = GetSkillByID(nSkillID);
    if (learnt == nullptr) return nullptr;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (!custom.IsCustomSkill(nSkillID)) {
        if (!hero_rows::SkillType(nSkillID)) return nullptr;
        return std::make_unique<AttrMap>();
    }
    auto out = std::make_unique<AttrMap>();
    const CCustomSkill* skill = custom.GetCustomSkill(nSkillID);
    if (skill == nullptr) return out;
    const std::vector<std::int32_t> learntTricks = GetLearnTrickList(nSkillID).value_or(std::vector<std::int32_t>{});
    for (const CCustomTrick& trick : skill->vecTrick) {
        // A trick counts only if this hero has learnt it; the custom skill itself lists the others
        // too.
        if (std::find(learntTricks.begin(), learntTricks.end(), trick.nTrickID) == learntTricks.end()) continue;
        if (trick.nTrickAttrType != 2 && trick.nTrickAttrType != 3) continue;
        std::int32_t k = trick.nAttrID;
        std::int32_t value = 0;
        // These six keys are handed out only when bOtherUpdate is set. ApplyTrickPro leaves them
        // out and ApplyTrickOther asks for them, so that they are not applied twice.
        if (k == -14 || k == -13 || (k >= 29 && k <= 32)) {
            if (!bOtherUpdate) continue;
            value = trick.nAttrValue;
        } else if (k < 19) {
            value = trick.nAttrValue;
        } else {
            // From 19 on the key is a percentage index and is mapped to the attribute it raises.
            // The trick's value is then a share in thousandths of what the skill's level gives:
            // 500 * 200 / 1000 = 100. The integer division drops fractions, so 7 * 120 / 1000
            // becomes 0 and is skipped below.
            k = LogicCommon::GetProIndexByPerIndex(k);
            const std::int32_t add =
                stage::FloatToInt32(CFormula::Formular_SkillProAdd(0, learnt->GetSkillLv(), skill->fChengZhangMod, k, 0, 0));
            value = add * trick.nAttrValue / 1000;
        }
        if (value < 1) continue;
        // Several tricks can lead to the same attribute, also after the mapping above, so their
        // values are summed under one key.
        if (std::int32_t* sum = out->Find(k)) {
            *sum += value;
        } else {
            out->Add(std::int32_t{k}, std::int32_t{value});
        }
    }
    return out;
}

// Writes the ordinary trick bonuses of all slots into the skill layer, without companions. The
// result tells Update whether the totals need another refresh.
bool CHero::ApplyTrickPro() {
    bool wrote = false;
    for (std::int32_t slot = 0; slot < eSel_max; ++slot) {
        const std::unique_ptr<AttrMap> bonus = GetAddTrickProInfo(GetSelSkill(slot), false, false);
        if (!bonus) continue;
        for (const auto& [attr, value] : *bonus) {
            AddLv2(attr, value, DW::DataFlag_skill, false);
            wrote = true;
        }
    }
    return wrote;
}

void CHero::ApplyTrickOther() {
    std::int32_t moveSpeed = 0;
    float moveSpeedPer = 0.0f;
    for (std::int32_t slot = 0; slot < eSel_max; ++slot) {
        const std::int64_t id = GetSelSkill(slot);
        if (id <= 0) continue;
        // The map asked for with bOtherUpdate also holds ordinary attributes. Only the six special
        // keys are read from it, as ApplyTrickPro has dealt with the rest.
        const std::unique_ptr<AttrMap> bonus = GetAddTrickProInfo(id, false, true);
        if (!bonus || bonus->Empty()) continue;
        AddLv2(eFightingLV2_DoubleHit, MapValue(*bonus, 32), DW::DataFlag_skill, false);
        AddLv2(eFightingLV2_StrickBack, MapValue(*bonus, 31), DW::DataFlag_skill, false);
        AddLv2(eFightingLV2_AbsorbHp, MapValue(*bonus, 29), DW::DataFlag_skill, false);
        AddLv2(eFightingLV2_DamReflectPer, MapValue(*bonus, 30), DW::DataFlag_skill, false);
        // The four fight attributes apply to any hero, while movement speed belongs to the main
        // role and is gathered from the main hero alone. Key -14 is in thousandths: 150 becomes
        // 0.15.
        if (IsMainHero()) {
            moveSpeed += MapValue(*bonus, -13);
            moveSpeedPer += static_cast<float>(MapValue(*bonus, -14)) / 1000.0f;
        }
    }
    if (!IsMainHero()) return;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        // Both values are set even when they are 0, so a speed bonus disappears once its trick is
        // no longer selected.
        role->SetAddMoveSpeed(moveSpeed);
        role->SetAddMoveSpeedPer(moveSpeedPer);
    }
}

void CHero::ApplyLiveSkillMoveSpeedPer() {
    if (!IsMainHero()) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::shared_ptr<CLiveSkillTable>& table = CLiveSkillTable::Instance();
    if (!role || !table) return;
    float sum = 0.0f;
    bool counts = false;
    for (eLiveSkill_Type type : {eLiveSkill_Type::eType_CaiYao, eLiveSkill_Type::eType_WaKuang}) {
        const std::shared_ptr<const CLiveSkillPair> row = table->GetLiveSkillPairByType(static_cast<std::int32_t>(type));
        if (!row) continue;
        const std::int32_t level = role->GetLiveSkillLevel(type);
        // The level must be above 0 and reach the row's acting level. The speed value is in
        // hundredths here, not in thousandths as for the tricks: 15 becomes 0.15.
        if (level > 0 && level >= row->m_nActLevel && row->m_nAddSpeedPer > 0) {
            sum += static_cast<float>(row->m_nAddSpeedPer) / 100.0f;
            counts = true;
        }
    }
    // Adds to the stored fraction, so each further call without a reset by ApplyTrickOther would
    // raise the speed again.
    if (counts) role->SetAddMoveSpeedPer(role->GetAddMoveSpeedPer() + sum);
}

void CHero::ApplyLiveSkillPro() {
    if (State() != eHS_Fight) return;
    const std::shared_ptr<CLiveSkillTable>& table = CLiveSkillTable::Instance();
    if (!table) return;
    for (const std::shared_ptr<const CLiveSkillPair>& row : table->GetActiveLiveSkill(true)) {
        // Only rows with m_bActShow are written into the auras layer here. The rows without it are
        // reported by GetLiveSkillAddPro in a map of their own, so no row is counted by both.
        if (!row || !row->m_bActShow || row->m_lstActProInfo.empty()) continue;
        const std::int32_t level =
            hero_rows::MainRoleLiveSkillLevel(static_cast<std::int32_t>(CLiveSkillTable::GetType(row->m_strType)));
        if (level <= 0) continue;
        const CliveSkillActPro pro = row->GetLiveSkillActPro(level);
        if (IsFightAttr(pro.m_nActPro) && pro.m_nActValue > 0) AddLv2(pro.m_nActPro, pro.m_nActValue, DW::DataFlag_auras, false);
    }
}

void CHero::ApplySkillSpeAttrPro() {
    const std::shared_ptr<CSkillSpeAttrTable>& speTable = CSkillSpeAttrTable::Instance();
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    for (std::int32_t slot = 0; slot < eSel_max; ++slot) {
        const std::int64_t id = GetSelSkill(slot);
        const CCharSkill* skill = GetSkillByID(id);
        if (skill == nullptr) continue;
        const std::int32_t tier = skill->GetSkillBigLv();
        std::int64_t rowId = id;
        if (custom.IsCustomSkill(id)) {
            const CCustomSkill* made = custom.GetCustomSkill(id);
            if (made == nullptr || made->nSkillIcon < 1) continue;
            // A custom skill has no row of its own for this lookup, so the number in nSkillIcon
            // serves as the row id. Custom skills with an icon below 1 are passed over.
            rowId = made->nSkillIcon;
        }
        const std::optional<std::int32_t> speId = hero_rows::SkillSpeAttrID(rowId);
        if (!speId || *speId < 1) continue;
        const auto* spe = RowOf(speTable, *speId);
        if (spe == nullptr || !*spe || (*spe)->m_eSpeAttrType != eSkillSpeAttr_Type::eType_AttrLv1) continue;
        const CSkillSpePro* pro = (*spe)->GetSpePro(tier);
        if (pro == nullptr) continue;
        const std::int32_t target = (*spe)->m_nAttrIndex;
        // In the slots up to eSel_JueJi a bonus to attack, hit, crit or damage deepening is left
        // out of the hero's attributes. The same target in a later slot is applied.
        if (slot <= eSel_JueJi &&
            (target == eFightingLV2_Attack || target == eFightingLV2_Hit || target == eFightingLV2_Crit ||
             target == eFightingLV2_DamDeepen)) {
            continue;
        }
        // Here m_nProRate names the first-level attribute to read and m_nProValue is the share in
        // thousandths. An attribute sum of 250 with a share of 100 gives 25.
        const std::int32_t total = GetAttrLv1(pro->m_nProRate).Sum();
        const float x = static_cast<float>(total * pro->m_nProValue) / 1000.0f;
        AddLv2(target, MathEx::RoundToInt(x), DW::DataFlag_skill, false);
    }
}

void CHero::ApplySpeWeaponPro() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Three conditions must hold together: there is a main role, the role has opened the special
    // weapon, and this hero wears it.
    if (!role || !role->IsOpenSpeWeapon() || !IsEquipSpeWeapon()) return;
    const CHeroPair* row = hero_rows::HeroRow(ID());
    if (row == nullptr) return;
    for (const auto& [attr, value] : row->m_dicSpeWeaponPro) {
        if (attr >= 1 && value >= 1) AddLv2(attr, value, DW::DataFlag_item, false);
    }
}

namespace {
// The fight attributes 1..13 of an altar buff; null without a row or values.
const stage::OrderedMap<std::int32_t, std::int32_t>* AltarBuffPro(std::int32_t nBuffID) {
    if (nBuffID <= 0) return nullptr;
    const auto* row = RowOf(CAltarBuffTable::Instance(), nBuffID);
    if (row == nullptr || !*row || (*row)->m_dicAddProLV2.Empty()) return nullptr;
    // The returned pointer leads into the table's row and owns nothing, so it is meant for
    // immediate use.
    return &(*row)->m_dicAddProLV2;
}
}  // namespace

// Applies the attributes 1 to 13 of a buff and reports whether any was written. A null map counts
// as no buff, which lets callers pass the result of AltarBuffPro on untested.
bool CHero::AccumulateBuff(const AttrMap* pro, int layer) {
    if (pro == nullptr) return false;
    bool wrote = false;
    for (const auto& [attr, value] : *pro) {
        if (!IsServerAttr(attr)) continue;
        AccumulateLv2(attr, value, layer, true);
        wrote = true;
    }
    return wrote;
}

bool CHero::ApplyZuiJiuBuffPro() {
    if (!IsMainHero()) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const auto* pro = role ? AltarBuffPro(role->GetZuiJiuBuff()) : nullptr;
    return AccumulateBuff(pro, DW::DataFlag_item);
}

// Counterpart of ApplyDanYaoProLv1 for items whose m_nAttrPro is 2. It accumulates instead of
// replacing, because the item layer already holds the equipment, suit and pet values.
bool CHero::ApplyDanYaoProLv2() {
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    bool wrote = false;
    for (const auto& [itemId, times] : m_HeroInfo->m_dicDanYaoProLv2) {
        const auto* row = RowOf(items, stage::LowI32(itemId));
        if (row == nullptr || !*row || (*row)->m_nAttrPro != 2) continue;
        AccumulateLv2((*row)->m_nAddProType, stage::LowI32(times) * (*row)->m_nAddProValue, DW::DataFlag_item, true);
        wrote = true;
    }
    return wrote;
}

bool CHero::ApplyHungryBuffProLv2() {
    // The buff needs both a hunger value above 0 and a hero in the fight state. It goes to the
    // auras layer, on top of what the first-level attributes have put there.
    if (GetHungry() <= 0 || State() != eHS_Fight) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const auto* pro = AltarBuffPro(role ? role->GetHungryBuff() : 0);
    return AccumulateBuff(pro, DW::DataFlag_auras);
}

bool CHero::ApplySecretProLv2() {
    if (State() != eHS_Fight) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::shared_ptr<CSkillSecretTable>& table = CSkillSecretTable::Instance();
    if (!role || !table) return false;
    // All contributions are summed here before anything is written, so each attribute reaches the
    // skill layer once, with its companions. A secret can count twice on purpose of the tables: a
    // base value of 10 for being active and an extra 5 for sitting on a selected skill give 15.
    AttrMap gathered;
    const auto gather = [&](const stage::OrderedMap<std::int32_t, std::int32_t>& pro) {
        for (const auto& [attr, value] : pro) {
            if (attr <= 0 || value <= 0) continue;
            if (std::int32_t* sum = gathered.Find(attr)) {
                *sum += value;
            } else {
                gathered.Add(std::int32_t{attr}, std::int32_t{value});
            }
        }
    };
    if (const auto* all = role->GetAllSecretActiveInfo()) {
        for (const auto& [secretId, info] : *all) {
            if (!info || !info->GetActive() || info->GetSecretID() < 1 || info->GetLevel() < 1) continue;
            const auto* row = RowOf(table, info->GetSecretID());
            if (row != nullptr && *row) gather((*row)->GetSecretPro(info->GetLevel()));
        }
    }
    // The extra values need a secret that is bound to a skill in a selection slot and is also
    // active on the main role. An empty slot or an unlearnt skill is passed over.
    for (std::int32_t slot = 0; slot < eSel_max; ++slot) {
        const CCharSkill* skill = GetSelSkill(slot) > 0 ? GetSkillByID(GetSelSkill(slot)) : nullptr;
        if (skill == nullptr || skill->GetSecretID() <= 0) continue;
        const CSecretActiveInfo* info = role->GetSecretActiveInfo(skill->GetSecretID());
        if (info == nullptr || !info->GetActive() || info->GetLevel() <= 0) continue;
        const auto* row = RowOf(table, skill->GetSecretID());
        if (row != nullptr && *row) gather((*row)->GetSecretExtraPro(info->GetLevel()));
    }
    for (const auto& [attr, value] : gathered) AddLv2(attr, value, DW::DataFlag_skill, true);
    return !gathered.Empty();
}

// ---- HP

void CHero::WriteHPRecord() {
    // Copies the current HP into the Max figure of the HP attribute, so that the attribute record
    // and HP() agree. Code that changes HP() directly has to call this afterwards.
    m_HeroInfo->m_cFightLV2->UpdateSingleData(eFightingLV2_HP, SU(HP()), DW::DataFlag_Max, true);
}

void CHero::CheckHP(bool bReset) {
    const std::int32_t m = stage::FloatToInt32(m_HeroInfo->m_cFightLV2->GetFloatDataEx(eFightingLV2_HPMax));
    const bool inGame = GameState::GetInstance().GetGameState() == GameState::eGame;
    // A dead hero is refilled in the game state or on a reset. A living one is refilled in the
    // same cases and also when HP is 0, but never in the eHS_Experience state. A refill also sets
    // MP to 0.
    const bool refill = Die() ? (inGame || bReset)
                              : (State() != eHS_Experience && (inGame || bReset || HP() == 0));
    if (refill) {
        HP(m);
        MP(0);
    }
    // Without a refill the HP is only cut down to the new maximum: 900 HP with a maximum lowered
    // to 800 becomes 800, while 500 stays 500.
    if (HP() > m) HP(m);
    WriteHPRecord();
}

void CHero::SetHP(std::int32_t nHP) {
    HP(nHP);
    WriteHPRecord();
}

// Recomputes the final totals of both attribute levels; it does not apply any skill. It has to
// follow a group of layer writes before the totals are read.
void CHero::UpdatePassiveSkill() {
    m_HeroInfo->m_cFightLV1->Updatefinal();
    m_HeroInfo->m_cFightLV2->Updatefinal();
}

void CHero::RefreshSkillAffect() {
    // The old passive effects are removed first, so that applying them again does not stack them.
    ClearPassiveSkill();
    ApplyPassiveSkill();
}
