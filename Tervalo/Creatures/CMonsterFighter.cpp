// How a fighter's fight values are built: from its monster row, from the
// player's hero character or from an arena record; then its start HP, added
// level-2 values and the statuses its secrets grant at the start of a fight.
//
// The attribute numbers go to the server's fight check, so every product is
// single precision in the written order and truncated where the text says.

#include "Tervalo/Creatures/CMonster.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "Fight/CCharAttr.h"
#include "Fight/CFormula.h"
#include "Fight/CFormularData.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Scene/MathEx.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CSkillLvUpTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using Flag = DataWeight::DataFlag;

// The attribute index of the secret bonuses that count per weapon class.
constexpr std::int32_t kHeroProIndex = 25;
// The weapon classes a class-less bonus goes to.
constexpr std::int32_t kFirstClass = 1;
// Both ends count: the loops over the classes run from kFirstClass up to and including this one,
// so a bonus without a class is handed out four times, to classes 1, 2, 3 and 4.
constexpr std::int32_t kLastClass = 4;
// The attribute numbers a first-level special attribute may raise.
constexpr std::int32_t kSpeAttrIndexes[] = {eFightingLV2_Attack, eFightingLV2_Hit, eFightingLV2_Crit,
                                            eFightingLV2_DamDeepen};

void SetBase(CFightingLV2& lv2, int attr, std::int32_t value) {
    lv2.UpdateSingleData(attr, DataWeight::SingleUnion::FromInt(value), Flag::DataFlag_Base, true);
}

// The flag names the share a value goes to. In this file the bonuses of skills and secrets go to
// DataFlag_skill, and the main role's buffs and the live-skill values go to DataFlag_auras, so the
// two kinds stay apart in the set.
void AddTo(CFightingLV2& lv2, int attr, std::int32_t value, Flag flag) {
    lv2.UpdateSingleData(attr, DataWeight::SingleUnion::FromInt(value), flag, false);
}

template <class Table>
const std::shared_ptr<Table>& TableOf() {
    return Table::Instance();
}

std::shared_ptr<const CSkillPair> SkillRow(std::int64_t id) {
    // The id is narrowed to 32 bits for the table. A table that isn't there gives null just as a
    // failed lookup does, so callers have one pointer to test.
    const auto& t = TableOf<CSkillTable>();
    return t ? t->GetSkillPair(static_cast<std::int32_t>(id)) : nullptr;
}

std::shared_ptr<const CSkillSecretPair> SecretRow(std::int32_t id) {
    const auto& t = TableOf<CSkillSecretTable>();
    return t ? t->GetSkillSecretPair(id) : nullptr;
}

std::shared_ptr<const CHeroPair> HeroRow(std::int32_t id) {
    const auto& t = TableOf<CHeroTable>();
    return t ? t->GetHeroPair(id) : nullptr;
}

// The slot at n, made when there is none.
CCharSkillOther& SlotAt(CCharOtherData& other, std::size_t n) {
    // A slot that exists is kept with what it holds, so a caller must overwrite or clear the
    // fields it relies on.
    if (!other.m_lstSkill[n]) other.m_lstSkill[n] = std::make_shared<CCharSkillOther>();
    return *other.m_lstSkill[n];
}

std::int32_t ChildTypeOf(const CSkillPair& row) {
    return static_cast<std::int32_t>(CSkillTable::GetChildType(row.m_strChildType));
}

// An ultimate of the inner or movement art is dropped; another one sets
// when the fighter's ultimate fires.
void ApplyUniqueSkillRule(const CSkillPair& row, std::int32_t nChildType, CCharSkillOther& slot, CCharOtherData& other) {
    if (row.m_eSkillType != eSkill_Type::eType_JueJi) return;
    if (nChildType == static_cast<std::int32_t>(eSkill_ChildType::eChildType_ShenFa) ||
        nChildType == static_cast<std::int32_t>(eSkill_ChildType::eChildType_XinFa)) {
        // With the id at 0 the slot counts as empty for later steps that ask for a positive id,
        // such as the class-wide bonus in ApplyArtSecret. Its level and type stay as they were
        // set.
        slot.m_nSkillID = 0;
        other.m_nJueJiRate = 0;
        return;
    }
    // Type and rate belong to the fighter, not to the slot. The callers walk the slots upwards, so
    // with ultimates in several slots the last one reached decides, and a later dropped one sets
    // the rate back to 0.
    other.m_eJueJiType = LogicCommon::GetJueJiActType(
        static_cast<std::int32_t>(CSkillTable::GetJueJiActType(row.m_strJueJiActType)));
    other.m_nJueJiRate = row.m_nJueJiRate;
}

// A hero's selected skill of one selection type, and what it holds of it.
struct SelSkill {
    std::int64_t nSkillID = 0;
    std::int32_t nLevel = 0;
    bool bHaveWeapon = false;
    // False when the hero has no entry for the selected id. Star and big level then stay 0, and
    // the hero path skips both the star bonus and the special attribute.
    bool bHeld = false;
    std::int32_t nStar = 0;
    std::int32_t nBigLv = 0;
};

SelSkill SelectedSkill(CHero& hero, std::int32_t nSelType) {
    SelSkill out;
    out.nSkillID = hero.GetSelSkill(nSelType);
    out.nLevel = hero.GetSelectSkillLevel(nSelType);
    out.bHaveWeapon = hero.HaveSkillWeapon(out.nSkillID);
    if (const CCharSkill* skill = hero.GetSkillByID(out.nSkillID)) {
        out.bHeld = true;
        out.nStar = skill->GetSkillStar();
        out.nBigLv = skill->GetSkillBigLv();
    }
    return out;
}

// The main role's active secret of a hero's selection type; none without a
// main role.
std::pair<std::int32_t, std::int32_t> ActiveSecret(CMainRole* role, CHero& hero, std::int32_t nSelType) {
    // Zeros stand for no secret. Callers apply a secret only when id and level are both at least
    // 1, so a missing role needs no case of its own.
    std::int32_t nID = 0;
    std::int32_t nLevel = 0;
    if (role != nullptr) role->GetSelSecretActiveInfo(&hero, nSelType, nID, nLevel);
    return {nID, nLevel};
}

// Turns a table's whole number into a fraction: with a rate of 1000, 150 becomes 0.15. The
// division stays in single precision because the results feed numbers that must agree with the
// server's.
float PerMille(std::int32_t v) { return static_cast<float>(v) / GlobleConfig::RatePer_1000(); }

}  // namespace

// ---- building the fight values

void CMonster::MakeFightValues() { SetUpFightValues(); }

// Makes the parts that are missing, then fills them by one of three paths: an arena record wins,
// then the player's hero, and the monster row serves when CheckMonsterInfo refuses. The parts must
// exist first, since the paths give up without them. HP comes last because it is derived from the
// level-2 values the path has just written.
void CMonster::SetUpFightValues() {
    if (!m_formulardata) m_formulardata = std::make_shared<CFormularData>();
    CFormularData& data = *m_formulardata;
    if (!data.m_status) data.m_status = std::make_shared<CCharaFightStatus>();
    if (!data.m_charother) data.m_charother = std::make_shared<CCharOtherData>();
    if (!data.m_lv2) data.m_lv2 = CFightingLV2::MakeEmpty();
    if (!data.m_secretData) data.m_secretData = std::make_shared<CSecretStatusData>();
    if (m_pArenaHero) {
        SetArenaHeroData();
    } else if (!CheckMonsterInfo()) {
        SetMonsterRowData();
    }
    if (!data.m_charattr) data.m_charattr = std::make_shared<CCharAttr>();
    if (data.m_lv2) {
        data.SetCharAttr(eCharAttr_OnlyID, static_cast<std::int64_t>(GetUid()));
        // The maximum is read after the chosen path has run, so it reflects that path's values.
        // CheckSetHP then derives the start HP from the same set.
        SetMaxHp(DataWeight::SaturateToInt32(data.m_lv2->GetFloatDataEx(eFightingLV2_HPMax)));
        CheckSetHP();
    }
}

void CMonster::SetMonsterRowData() {
    if (!m_MonsterInfo || !m_formulardata || !m_formulardata->m_lv2 || !m_formulardata->m_charother) return;
    const CMonsterPair& row = *m_MonsterInfo;
    CFightingLV2& lv2 = *m_formulardata->m_lv2;
    const std::pair<int, std::int32_t> bases[] = {
        {eFightingLV2_HPMax, row.m_nHP},           {eFightingLV2_Attack, row.m_nAttack},
        {eFightingLV2_Def, row.m_nDef},            {eFightingLV2_Hit, row.m_nHit},
        {eFightingLV2_Dodge, row.m_nDoge},         {eFightingLV2_Crit, row.m_nCrit},
        {eFightingLV2_CritDef, row.m_nCritDef},    {eFightingLV2_DamDeepen, row.m_nDamDeepen},
        {eFightingLV2_DamCut, row.m_nDamCut},      {eFightingLV2_HitPer, row.m_nHitPer},
        {eFightingLV2_DodgePer, row.m_nDogePer},   {eFightingLV2_CritPer, row.m_nCritPer},
        {eFightingLV2_CritDefPer, row.m_nCritDefPer}, {eFightingLV2_DamDeepenPer, row.m_nDamDeepenPer},
        {eFightingLV2_DamCutPer, row.m_nDamCutPer},
    };
    for (const auto& [attr, value] : bases) SetBase(lv2, attr, value);

    CCharOtherData& other = *m_formulardata->m_charother;
    for (std::size_t n = 0; n < other.m_lstSkill.size(); ++n) {
        const std::int32_t nSkillId = row.GetSkillID(static_cast<std::int32_t>(n));
        // A position without a skill in the row is passed over entirely: no slot is made for it,
        // and one that exists is not touched.
        if (nSkillId <= 0) continue;
        CCharSkillOther& slot = SlotAt(other, n);
        slot.m_nSkillID = nSkillId;
        // Row skills are entered at level 1, as the arena path does; the hero path is the one that
        // takes a level from its source.
        slot.m_nSkillLv = 1;
        const std::shared_ptr<const CSkillPair> skill = SkillRow(nSkillId);
        // Without a skill row the slot keeps its id and level, but gets no type or attribute
        // bonuses, and the ultimate rule is not applied.
        if (!skill) continue;
        slot.m_nGongFaType = ChildTypeOf(*skill);
        slot.m_nSkillXiuWei = 0;
        slot.m_bHaveSkillWeapon = true;
        if (CFightingLV2* own = slot.LV2()) {
            // The skill's bonuses are added one by one, so the slot's set is emptied first;
            // otherwise building the same fighter twice would count them twice. Updatefinal
            // follows once, after the last addition.
            own->Clear();
            for (const CSkillProInfo& pro : skill->m_lstAddPro) {
                const float fAdd =
                    CFormula::Formular_SkillProAdd(pro.m_nProValue, 1, skill->m_fChengZhangMod, pro.m_nProIndex, 0, 0.0f);
                AddTo(*own, pro.m_nProIndex, DataWeight::SaturateToInt32(fAdd), Flag::DataFlag_skill);
            }
            own->Updatefinal();
        }
        ApplyUniqueSkillRule(*skill, slot.m_nGongFaType, slot, other);
    }
    other.m_dicSkillYaZhi.reset();
    // A monster strikes with the first skill of its row, whereas a hero's strike skill has a field
    // of its own in the hero row.
    other.m_nStrikeID = row.GetSkillID(0);
}

// ---- the hero path

namespace {

// A secret's bonus on one skill slot, or on the fighter.
void ApplySlotSecret(const CSkillSecretPair& secret, std::int32_t nLevel, CCharSkillOther& slot, CCharOtherData& other) {
    // The secret's index decides where the value lands: -2 raises the damage of the whole fighter,
    // -1 that of this slot alone, and an index from HPMax to UniqueSkillPer raises that attribute
    // in the slot's own set. Other indexes do nothing. With a rate of 1000, a value of 150 at
    // index -1 adds 0.15 to m_fSecretDamPer.
    const std::int32_t v = secret.GetSecretAddFightPro(nLevel);
    if (v < 1) return;
    const std::int32_t index = secret.m_nAddFightProIndex;
    if (index == -2) {
        other.m_fSecretAddDam += PerMille(v);
        DebugCustom::LogError(stage::Format("SecretPair HeroDam nAddFightProIndex = {0}, value = {1}", index, v));
    } else if (index == -1) {
        slot.m_fSecretDamPer += PerMille(v);
        DebugCustom::LogError(stage::Format("SecretPair SkillDam nAddFightProIndex = {0}, value = {1}", index, v));
    } else if (index >= eFightingLV2_HPMax && index <= eFightingLV2_UniqueSkillPer && slot.LV2()) {
        AddTo(*slot.LV2(), index, v, Flag::DataFlag_skill);
    }
}

// The inner or movement art's secret on the fighter (its texts name the art).
void ApplyArtSecret(const CSkillSecretPair& secret, std::int32_t nLevel, const char* art, CCharOtherData& other,
                    CFightingLV2& lv2) {
    // The special indexes mean something else here than in ApplySlotSecret: -1 raises the
    // fighter-wide m_fSecretAddDam, which is -2 there, and -2 goes to the per-class values of
    // AddBeDamPer. Don't merge the two functions by index.
    const std::int32_t v = secret.GetSecretAddFightPro(nLevel);
    if (v < 1) return;
    const std::int32_t index = secret.m_nAddFightProIndex;
    const std::int32_t gongFa = secret.m_nAddProGongFa;
    if (index == -2) {
        // A class of 1 or more gets the value alone; below 1 it goes to the full range. With a
        // rate of 1000 and a value of 50, class 3 gives one entry of 0.05, while class 0 gives
        // 0.05 to each of classes 1 to 4.
        if (gongFa >= 1) {
            other.AddBeDamPer(gongFa, PerMille(v));
        } else {
            for (std::int32_t c = kFirstClass; c <= kLastClass; ++c) other.AddBeDamPer(c, PerMille(v));
        }
        DebugCustom::LogError(
            stage::Format("SecretPair {0} BeDam nAddFightProIndex = {1}, value = {2}", art, index, v));
    } else if (index == -1) {
        other.m_fSecretAddDam += PerMille(v);
        DebugCustom::LogError(
            stage::Format("SecretPair {0} SkillDam nAddFightProIndex = {1}, value = {2}", art, index, v));
    } else if (index >= eFightingLV2_HPMax && index <= eFightingLV2_UniqueSkillPer) {
        if (gongFa < 1) {
            AddTo(lv2, index, v, Flag::DataFlag_skill);
            return;
        }
        // The bonus reaches the slots whose skill is of the named class, so ids and types must
        // already be filled in. That is why the hero path handles the arts after its slot loop. A
        // slot emptied by ApplyUniqueSkillRule fails the id test and gets nothing.
        for (const auto& slot : other.m_lstSkill) {
            if (slot && slot->m_nSkillID > 0 && slot->m_nGongFaType == gongFa && slot->LV2()) {
                AddTo(*slot->LV2(), index, v, Flag::DataFlag_skill);
            }
        }
        // The hero path has already called Updatefinal on the slots by this point, so it has to
        // run again for the bonus just added to count. It covers the slots that did not match as
        // well.
        for (const auto& slot : other.m_lstSkill) {
            if (slot && slot->LV2()) slot->LV2()->Updatefinal();
        }
    }
}

}  // namespace

// Fills the fight values of a red fighter from its hero in the player's roster, and returns true
// when it did. The refusals all stand above the first write, so after a false SetMonsterRowData
// starts from data this method has not changed. Keep new checks above that point too.
bool CMonster::CheckMonsterInfo() {
    if (!IsRed()) return false;
    const std::shared_ptr<CHero> hero = RosterHero(m_lHeroMonsterID);
    if (!hero) {
        DebugCustom::LogError("CheckMonsterInfonot find hero ,id = " + stage::IntegerToString(m_lHeroMonsterID));
        return false;
    }
    const std::int32_t nHeroId = hero->ID();
    const std::shared_ptr<const CHeroPair> heroRow = HeroRow(nHeroId);
    if (!heroRow) {
        DebugCustom::LogError("CheckMonsterInfo not find heroPair ,id = " + stage::IntegerToString(nHeroId));
        return false;
    }
    if (!m_MonsterInfo) {
        DebugCustom::LogError("CheckMonsterInfo m_MonsterInfo is null");
        return false;
    }
    if (!m_formulardata || !m_formulardata->m_charother) return false;
    CMainRole* role = GamePlayerMgr::GetInstance().Master();

    // Model: the alternate content mode's first fighter away from the
    // exploration maps draws a random monster for every hero of that row.
    auto& shared = const_cast<CHeroPair&>(*heroRow);
    m_MonsterInfo->m_nResID = heroRow->m_nResID;
    if (CommonDefine::ComCore() && !bChangedResIDForCOMCORE) {
        if (LogicCommon::NotExploreMap) {
            const auto& monsters = TableOf<CMonsterTable>();
            if (const auto random = monsters ? monsters->RandomGetMonsterPair() : nullptr) {
                m_MonsterInfo->m_nResID = random->m_nResID;
                shared.m_nResID = random->m_nResID;
                // Set only once a monster was really drawn, so a missing table or an empty draw
                // leaves the choice open for a later call. The draw is also written to the hero
                // row, so fighters built later from that row pick it up in the plain assignment
                // above.
                bChangedResIDForCOMCORE = true;
            }
        } else {
            m_MonsterInfo->m_nResID = CPlayer::iRoleResIDForComCore;
            shared.m_nResID = CPlayer::iRoleResIDForComCore;
        }
    }
    m_MonsterInfo->m_fBodyScaleRate = heroRow->m_fBodyScaleRate;

    // Name.
    std::string name = heroRow->GetHeroName();
    // The main hero goes by the player's role name; without a role, or with an empty role name,
    // the hero row's name stands.
    if (hero->IsMainHero() && role != nullptr && !role->Name().empty()) name = role->Name();
    m_MonsterInfo->m_strName = name;
    m_MonsterInfo->m_strNameES = name;

    // Level-2 values: the hero's, with the main role's buffs in the auras share.
    m_formulardata->m_lv2 = CFightingLV2::MakeCopy(hero->GetHeroInfo().m_cFightLV2.get());
    CFightingLV2& lv2 = *m_formulardata->m_lv2;
    if (role != nullptr) {
        const std::pair<int, float> buffs[] = {
            {eFightingLV2_AttackPer, role->GetBufferAttackChange()},   {eFightingLV2_DefPer, role->GetBufferDefendChange()},
            {eFightingLV2_HPMaxPer, role->GetBufferHPChange()},        {eFightingLV2_DamDeepenPer, role->GetBufferDamDeepChange()},
            {eFightingLV2_DamCutPer, role->GetBuffeDamCutChange()},   {eFightingLV2_HitPer, role->GetBuffeHitChange()},
            {eFightingLV2_DodgePer, role->GetBuffeMissChange()},
        };
        for (const auto& [attr, change] : buffs) {
            // The buffs come as fractions while the Per attributes are whole numbers, so they are
            // scaled up first: with a rate of 1000, a change of 0.25 is entered as 250.
            AddTo(lv2, attr, DataWeight::SaturateToInt32(change * GlobleConfig::RatePer_1000()), Flag::DataFlag_auras);
        }
    }

    // Skill slots.
    CCharOtherData& other = *m_formulardata->m_charother;
    for (std::size_t n = 0; n < other.m_lstSkill.size(); ++n) {
        // The slot's index doubles as the hero's selection type, so slot order and selection types
        // have to stay in step.
        const auto nSel = static_cast<std::int32_t>(n);
        const SelSkill sel = SelectedSkill(*hero, nSel);
        CCharSkillOther& slot = SlotAt(other, n);
        const CCustomSkill* custom =
            sel.nSkillID > 0 ? GameCustomSkillMgr::GetInstance().GetCustomSkill(sel.nSkillID) : nullptr;
        slot.m_nSkillID = sel.nSkillID;
        slot.m_bCustomSkill = custom != nullptr;
        slot.m_nSkillLv = sel.nLevel;
        slot.m_bHaveSkillWeapon = sel.bHaveWeapon;
        if (slot.LV2()) slot.LV2()->Clear();

        std::int32_t nQuality = 1;
        std::shared_ptr<const CSkillPair> skill;
        // A custom skill brings its own type and quality, but the rest (the ultimate rule, special
        // attribute and action count) comes from the ordinary skill row that its icon id points
        // to. If no row is found in either case, the attribute id and action count stay 0.
        if (custom != nullptr) {
            slot.m_nGongFaType = custom->nChildType;
            nQuality = custom->nQuality;
            skill = SkillRow(custom->nSkillIcon);
        } else if ((skill = SkillRow(sel.nSkillID))) {
            slot.m_nGongFaType = ChildTypeOf(*skill);
            nQuality = skill->m_nQuality;
        }
        std::int32_t nSpeAttrId = 0;
        std::int32_t nActCount = 0;
        if (skill) {
            // Must come after the type is set, because the rule uses it to recognise the two arts.
            // It may set the slot's id to 0; the steps below go on with sel.nSkillID, which still
            // holds the selected skill.
            ApplyUniqueSkillRule(*skill, slot.m_nGongFaType, slot, other);
            nSpeAttrId = skill->m_nSpeAttrID;
            nActCount = skill->GetActCount();
        }
        slot.m_nCurActIndex = 0;
        slot.m_nMaxActIndex = nActCount;

        // The star bonus needs a skill the hero holds and a star other than 0. The row is looked
        // up by skill, quality and star together, and the slot's two star fields are written only
        // when there is one.
        if (sel.bHeld && sel.nStar != 0 && nQuality > 0) {
            const auto& lvUps = TableOf<CSkillLvUpTable>();
            if (const auto up = lvUps ? lvUps->GetSkillLvUpByStar(static_cast<std::int32_t>(sel.nSkillID), nQuality,
                                                                   sel.nStar)
                                      : nullptr) {
                slot.m_fSkillLvUpStarDamPer = up->m_fDamMod;
                slot.m_nSkillLvUpStarAddDam = up->m_nADDDam;
            }
        }

        if (nSpeAttrId >= 1 && sel.bHeld) {
            const auto& speAttrs = TableOf<CSkillSpeAttrTable>();
            const auto spe = speAttrs ? speAttrs->GetSkillSpeAttrPair(nSpeAttrId) : nullptr;
            const CSkillSpePro* pro = spe ? spe->GetSpePro(sel.nBigLv) : nullptr;
            if (pro != nullptr) {
                const bool bRaises = std::find(std::begin(kSpeAttrIndexes), std::end(kSpeAttrIndexes),
                                               spe->m_nAttrIndex) != std::end(kSpeAttrIndexes);
                if (spe->m_eSpeAttrType == eSkillSpeAttr_Type::eType_AttrLv1 && bRaises && slot.LV2()) {
                    // Here m_nProRate selects which first-level attribute is read; it does not
                    // scale anything. The product is formed in integers, then divided and rounded:
                    // a value of 50 on an attribute sum of 1200 gives 60000, and with a rate of
                    // 1000 the slot gains 60.
                    const std::int32_t nValue = MathEx::RoundToInt(
                        static_cast<float>(DataWeight::WrapMul(pro->m_nProValue, hero->GetAttrLv1(pro->m_nProRate).Sum())) /
                        GlobleConfig::RatePer_1000());
                    AddTo(*slot.LV2(), spe->m_nAttrIndex, nValue, Flag::DataFlag_skill);
                    DebugCustom::Log(stage::Format("pSpePair.m_nAttrIndex = {0}, value = {1}", spe->m_nAttrIndex, nValue));
                }
                // Recorded for whatever type the special attribute has, including those that added
                // nothing to the slot's attributes above.
                slot.m_eCurSpeAttrType = LogicCommon::GetSpeAttrType(static_cast<std::int32_t>(spe->m_eSpeAttrType));
                slot.m_nSpeAttrRate = pro->m_nProRate;
                slot.m_nSpeAttrValue = pro->m_nProValue;
            }
        }

        const auto [nSecretID, nSecretLv] = ActiveSecret(role, *hero, nSel);
        slot.m_nSecretID = nSecretID;
        slot.m_nSecretlevel = nSecretLv;
        if (nSecretID >= 1 && nSecretLv >= 1) {
            if (const auto row = SecretRow(nSecretID)) ApplySlotSecret(*row, nSecretLv, slot, other);
        }
        // Stands after both the special attribute and the slot's secret, since each may have added
        // to the set.
        if (slot.LV2()) slot.LV2()->Updatefinal();
        slot.m_nSkillXiuWei = hero->GetHeroInfo().GetXiuWei(slot.m_nGongFaType);
    }

    // The inner and movement arts.
    struct Art {
        std::int32_t nSel;
        const char* name;
        // The references lead straight into the fighter's CCharOtherData, so one loop serves both
        // arts and its assignments land in the right fields.
        std::int64_t& skillId;
        std::int32_t& skillLv;
        std::int32_t& secretId;
        std::int32_t& secretLv;
    };
    const Art arts[] = {
        {eSel_XinFa, "XinFa", other.m_nDefSkillID, other.m_nDefSkillLv, other.m_nDefSkillSecretID,
         other.m_nDefSkillSecretLv},
        {eSel_ShenFa, "ShenFa", other.m_nDogSkillID, other.m_nDogSkillLv, other.m_nDogSkillSecretID,
         other.m_nDogSkillSecretLv},
    };
    for (const Art& art : arts) {
        const SelSkill sel = SelectedSkill(*hero, art.nSel);
        art.skillId = sel.nSkillID;
        art.skillLv = sel.nLevel;
        const auto [nSecretID, nSecretLv] = ActiveSecret(role, *hero, art.nSel);
        // Skill id and level are stored by now even if the art has no active secret; only the
        // secret's fields and its bonus are skipped.
        if (nSecretID < 1 || nSecretLv < 1) continue;
        art.secretId = nSecretID;
        art.secretLv = nSecretLv;
        if (const auto row = SecretRow(nSecretID)) ApplyArtSecret(*row, nSecretLv, art.name, other, lv2);
    }

    other.m_dicSkillYaZhi = hero->GetSkillYaZhi();
    other.m_nNeiGongXiuWei = hero->GetHeroInfo().GetXiuWei(static_cast<std::int32_t>(eSkill_ChildType::eChildType_XinFa));
    other.m_nShenFaXiuWei = hero->GetHeroInfo().GetXiuWei(static_cast<std::int32_t>(eSkill_ChildType::eChildType_ShenFa));
    for (const auto& [attr, value] : hero->GetLiveSkillAddPro()) AddTo(lv2, attr, value, Flag::DataFlag_auras);
    other.m_nStrikeID = heroRow->m_nStrikeID;
    // Emptied before refilling, so a part the hero no longer wears does not linger from an earlier
    // build.
    m_dicEquip.Clear();
    for (const auto& [part, resId] : hero->GetHeroEquipResInfo()) {
        m_dicEquip.Set(static_cast<enumPartId>(part), std::int32_t{resId});
    }
    return true;
}

// ---- the arena path

void CMonster::SetArenaHeroData() {
    // Works in two steps: name, model and strike skill come from the hero or monster table by
    // m_nMonsterID, then the numbers come from the record. An id without a table row ends the
    // method before the second step, so none of the record's numbers are entered.
    if (!m_pArenaHero || !m_MonsterInfo) return;
    const SArenaHeroInfo& record = *m_pArenaHero;
    CCharOtherData* other = m_formulardata ? m_formulardata->m_charother.get() : nullptr;
    CFightingLV2* lv2 = m_formulardata ? m_formulardata->m_lv2.get() : nullptr;
    if (m_bArenaHero) {
        const std::shared_ptr<const CHeroPair> heroRow = HeroRow(m_nMonsterID);
        if (!heroRow) {
            DebugCustom::LogError("SetArenaHeroData not find hero ,id = " + stage::IntegerToString(m_nMonsterID));
            return;
        }
        std::string name = heroRow->GetHeroName();
        // Only hero ids 0 and 1 take the rival's name, chosen by side; an empty answer keeps the
        // name from the hero row.
        if (m_nMonsterID == 0 || m_nMonsterID == 1) {
            const std::string rival = ArenaFightMgr::Instance().GetRivalName(IsRed());
            if (!rival.empty()) name = rival;
        }
        m_MonsterInfo->m_strName = name;
        m_MonsterInfo->m_strNameES = name;
        m_MonsterInfo->m_nResID = heroRow->m_nResID;
        m_MonsterInfo->m_fBodyScaleRate = heroRow->m_fBodyScaleRate;
        if (other != nullptr) other->m_nStrikeID = heroRow->m_nStrikeID;
        m_dicEquip.Clear();
        for (const auto& [part, resId] : record.GetHeroEquipResInfo()) {
            m_dicEquip.Set(static_cast<enumPartId>(part), std::int32_t{resId});
        }
    } else {
        const auto& monsters = TableOf<CMonsterTable>();
        const std::shared_ptr<const CMonsterPair> row = monsters ? monsters->GetMonsterPair(m_nMonsterID) : nullptr;
        if (!row) {
            DebugCustom::LogError("SetArenaHeroData not find monster ,id = " + stage::IntegerToString(m_nMonsterID));
            return;
        }
        m_MonsterInfo->m_nResID = row->m_nResID;
        m_MonsterInfo->m_fBodyScaleRate = row->m_fBodyScaleRate;
        m_MonsterInfo->m_strName = row->m_strName;
        m_MonsterInfo->m_strNameES = row->m_strNameES;
        if (other != nullptr) other->m_nStrikeID = row->GetSkillID(0);
    }
    if (lv2 == nullptr || other == nullptr) return;

    // The record's nHP has two readings. In a tournament it is the current HP, with the maximum in
    // the attribute list; elsewhere it is the maximum itself. With nHP 400 and a listed maximum of
    // 1000, a tournament fighter gets 400 of 1000, while in another fight its maximum is 400.
    if (TournData::Instance().IsTournFight()) {
        SetBase(*lv2, eFightingLV2_HP, record.nHP);
        SetBase(*lv2, eFightingLV2_HPMax, record.GetvAttr(eFightingLV2_HPMax));
    } else {
        SetBase(*lv2, eFightingLV2_HPMax, record.nHP);
    }
    for (const int attr : {eFightingLV2_Attack, eFightingLV2_Def, eFightingLV2_Hit, eFightingLV2_Dodge, eFightingLV2_Crit,
                           eFightingLV2_CritMut, eFightingLV2_CritDef, eFightingLV2_DamDeepen, eFightingLV2_DamCut}) {
        SetBase(*lv2, attr, record.GetvAttr(attr));
    }
    // The shorter list sets the count: a record with three skill ids fills the first three slots
    // and leaves later ones alone, and ids beyond the last slot are ignored.
    const std::size_t nSlots = std::min(other->m_lstSkill.size(), record.vSkillID.size());
    for (std::size_t n = 0; n < nSlots; ++n) {
        CCharSkillOther& slot = SlotAt(*other, n);
        slot.m_nSkillID = record.vSkillID[n];
        slot.m_nSkillLv = 1;
        if (slot.m_nSkillID > 0) {
            if (const auto skill = SkillRow(slot.m_nSkillID)) {
                slot.m_nGongFaType = ChildTypeOf(*skill);
                // The type is used as an index into the record's list. The test for a negative
                // value has to come before the cast, which would turn -1 into a huge unsigned
                // number.
                if (slot.m_nGongFaType >= 0 &&
                    static_cast<std::size_t>(slot.m_nGongFaType) < record.lstSkillXiuWei.size()) {
                    slot.m_nSkillXiuWei = record.lstSkillXiuWei[static_cast<std::size_t>(slot.m_nGongFaType)];
                }
            }
        }
        // The secrets are only noted here. Unlike the hero path, no attribute bonus is worked out
        // from them; the attributes stay as the record gives them.
        slot.m_nSecretID = record.GetSecretID(static_cast<std::int32_t>(n));
        slot.m_nSecretlevel = record.GetSecretLevel(static_cast<std::int32_t>(n));
    }
    other->m_dicSkillYaZhi.reset();
    other->m_nDogSkillSecretID = record.GetSecretID(eSel_ShenFa);
    other->m_nDogSkillSecretLv = record.GetSecretLevel(eSel_ShenFa);
    other->m_nDefSkillSecretID = record.GetSecretID(eSel_XinFa);
    other->m_nDefSkillSecretLv = record.GetSecretLevel(eSel_XinFa);
    other->m_nNeiGongXiuWei = record.nNeiGongXiuWei;
    other->m_nShenFaXiuWei = record.nShenFaXiuWei;
}

// ---- HP and added values

void CMonster::CheckSetHP() {
    if (!m_formulardata || !m_formulardata->m_lv2) return;
    CFightingLV2& lv2 = *m_formulardata->m_lv2;
    m_nInitHP = DataWeight::SaturateToInt32(lv2.GetFloatDataEx(eFightingLV2_HPMax));
    // Outside tournaments a fighter that is not red starts with full HP. Red fighters and
    // tournament fighters take the HP value of their level-2 set instead, which may be lower, and
    // m_nInitHP is then read back so that it matches the HP actually set.
    if (!TournData::Instance().IsTournFight() && !IsRed()) {
        SetHp(m_nInitHP);
        return;
    }
    SetHp(lv2.GetData(eFightingLV2_HP, Flag::DataFlag_Max));
    m_nInitHP = GetHp();
}

void CMonster::AddFight(const CFightingLV2& lv2, bool bUpdate) {
    if (!m_formulardata || !m_formulardata->m_lv2) return;
    // The sum becomes a new object, so a reference or pointer to the earlier set no longer leads
    // to the fighter's current values. Fetch m_lv2 again after this call.
    m_formulardata->m_lv2 = std::make_shared<CFightingLV2>(*m_formulardata->m_lv2 + lv2);
    if (!bUpdate) return;
    const std::int32_t nMax = DataWeight::SaturateToInt32(m_formulardata->m_lv2->GetFloatDataEx(eFightingLV2_HPMax));
    SetMaxHp(nMax);
    // An update also fills the HP up to the new maximum, whatever was lost before: a fighter at
    // 600 whose maximum becomes 1200 ends at 1200. With bUpdate false, HP and maximum stay as they
    // are.
    SetHp(nMax);
}

// ---- fight-start statuses

void CMonster::CheckFightStartSecretStatus() {
    if (IsArenaFight()) {
        CheckArenaFightStartSecretStatus();
        return;
    }
    // The order of the tests matters. CheckServerFightStartSecretStatus shows icons as it runs, so
    // it must be reached by red fighters only, and a true from it means the server's list holds
    // and the fighter's own secrets are not applied on top.
    if (!IsRed() || CheckServerFightStartSecretStatus() || !m_formulardata || !m_formulardata->m_charother) return;
    const CCharOtherData& other = *m_formulardata->m_charother;
    ApplyStartSecretStatus(other.m_nDefSkillSecretID, other.m_nDefSkillSecretLv, true);
    ApplyStartSecretStatus(other.m_nDogSkillSecretID, other.m_nDogSkillSecretLv, true);
}

void CMonster::CheckArenaFightStartSecretStatus() {
    if (!m_formulardata || !m_formulardata->m_charother) return;
    const CCharOtherData& other = *m_formulardata->m_charother;
    // The false keeps the per-class hero bonus out: the status and its icon are granted, but
    // nothing is added to m_secretData.
    ApplyStartSecretStatus(other.m_nDefSkillSecretID, other.m_nDefSkillSecretLv, false);
    ApplyStartSecretStatus(other.m_nDogSkillSecretID, other.m_nDogSkillSecretLv, false);
}

bool CMonster::CheckServerFightStartSecretStatus() {
    const std::vector<std::int32_t> ids =
        ServerFightMgrEx::Instance().GetStartFightStateID(GetUid()).value_or(std::vector<std::int32_t>{});
    // Only an empty or absent list counts as no answer. A list made up solely of ids below 1 shows
    // no icon, yet still returns true and so still stops the local secrets.
    if (ids.empty()) return false;
    for (const std::int32_t id : ids) {
        if (id > 0) UpdateStatusIcon({}, id);
    }
    return true;
}

void CMonster::ApplyStartSecretStatus(std::int32_t nSecretId, std::int32_t nSecretLv, bool bHeroPro) {
    if (nSecretId < 1 || nSecretLv < 1 || !m_formulardata || !m_formulardata->m_status) return;
    const std::shared_ptr<const CSkillSecretPair> secret = SecretRow(nSecretId);
    // Secrets with another activation type are left alone here, as this runs for the start of a
    // fight only.
    if (!secret || CSkillSecretTable::GetActiveType(secret->m_strActiveType) != eSkillSecret_ActiveType::eActiveType_StartFight) {
        return;
    }
    const std::int32_t nStatusId = secret->GetSecretEffectID(nSecretLv);
    const auto& statuses = TableOf<CStatusTable>();
    const std::shared_ptr<const CStatusPair> status = nStatusId >= 1 && statuses ? statuses->GetStatusPair(nStatusId) : nullptr;
    // The fighter is both giver and receiver of the status, so one that is not advantageous is
    // turned away.
    if (!status || !status->m_bIfStatusAdvantageous) return;
    CCharaFightStatus& store = *m_formulardata->m_status;
    AddStatus(nStatusId, GetUid(), GetUid(), true, 1, secret->m_nCancleCount, secret->m_bIsTargetState, secret->m_bIsRepeat);
    UpdateStatusIcon(store.GetStatusList(), 0);
    // The status and its icon are in place by now; these conditions decide only about the extra
    // per-class bonus. It needs the caller's consent, the matching attribute index and the HeroPro
    // type.
    if (!bHeroPro || status->m_nSpecialIndex != kHeroProIndex ||
        CStatusTable::GetSpecialType(status->m_strSpecialType) != eStatus_SpecialType::eSpecialType_HeroPro ||
        !m_formulardata->m_secretData) {
        return;
    }
    const std::shared_ptr<CCharacterBodyStatus> body = store.GetStateDataByID(nStatusId);
    if (!body) return;
    // Taken from the stored status, because its count is known only after AddStatus. Stacks above
    // the maximum don't count: a value of 30 with 5 stacks and a maximum of 3 gives 90.
    const std::int32_t nValue = DataWeight::WrapMul(body->nSpeValue, std::min(body->nCount, body->nMaxCount));
    CSecretStatusData& secrets = *m_formulardata->m_secretData;
    // For this kind of status m_nNeedTargetStateID holds the weapon class. From 1 up the bonus
    // goes to that class alone; below 1 it goes to classes 1 to 4, each with the full value.
    if (status->m_nNeedTargetStateID >= 1) {
        secrets.AddProByType(status->m_nNeedTargetStateID, kHeroProIndex, nValue);
        return;
    }
    for (std::int32_t type = kFirstClass; type <= kLastClass; ++type) secrets.AddProByType(type, kHeroProIndex, nValue);
}
