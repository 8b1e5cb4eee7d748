// A fight of an experience trip, simulated on the fight records alone: the
// hero's record refilled from its attributes and selected skills, a
// monster's from its row, then attacks in the order of their times until one
// side falls. Nothing is shown; the hero keeps the HP it ends with.

#include "Tervalo/Heroes/CHero.h"

#include <algorithm>
#include <cmath>

#include "Fight/CFormula.h"
#include "Fight/CFormularData.h"
#include "Fight/CSkillData.h"
#include "Fight/Fight.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/DataWeight.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using Flag = DataWeight::DataFlag;

// The damage factors of a trip fight: the skill-attack row.
constexpr std::int32_t kTripModulusRow = 2;
// Cast to a whole number where the monster's record is filled, so a fraction here would be lost:
// 2.5 would count as 2.
constexpr float kMonsterCritMut = 2.0f;
// Attacks that deal no damage would trade forever: a fight ends after this
// many attacks, unwon.
constexpr std::int32_t kMaxTripAttacks = 10000;

// Null when the table is missing, the id does not fit 32 bits or no row has it. Cut short,
// 4294967301 would become 5, for example.
std::shared_ptr<const CSkillPair> TripSkillRow(std::int64_t id) {
    const std::shared_ptr<CSkillTable>& table = CSkillTable::Instance();
    // A custom skill's 64-bit id is no row: cut to 32 bits it would name an
    // unrelated one.
    std::int32_t nRow = 0;
    if (!table || !stage::TryNarrow(id, nRow)) return nullptr;
    return table->GetSkillPair(nRow);
}

// The skill belongs to the manager; the pointer is not for the caller to free.
const CCustomSkill* TripCustomSkill(std::int64_t id) {
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    return custom.IsCustomSkill(id) ? custom.GetCustomSkill(id) : nullptr;
}

std::int32_t TripChildType(const CSkillPair& row) {
    return static_cast<std::int32_t>(CSkillTable::GetChildType(row.m_strChildType));
}

// The parts a record needs for a fight, made where missing.
void TripEnsureParts(CFormularData& data) {
    // Parts already present are kept with their contents, so whoever reuses a record must
    // overwrite what the last fight left in them.
    if (!data.m_status) data.m_status = std::make_shared<CCharaFightStatus>();
    if (!data.m_charother) data.m_charother = std::make_shared<CCharOtherData>();
    if (!data.m_lv2) data.m_lv2 = CFightingLV2::MakeEmpty();
}

// A fresh monster-class only id, the HP maximum of the fight attributes and
// an HP of at most that.
void TripSetLife(CFormularData& data, std::int32_t nHP) {
    // Needs m_lv2 in place, so TripEnsureParts has to run first.
    if (!data.m_charattr) data.m_charattr = std::make_shared<CCharAttr>();
    const std::uint64_t uid = CTervaloCommon::CreateOnlyID(tEntity_Class_Monster, true, 0);
    data.SetCharAttr(eCharAttr_OnlyID, static_cast<std::int64_t>(uid));
    const std::int32_t nMax = DataWeight::SaturateToInt32(data.m_lv2->GetFloatDataEx(eFightingLV2_HPMax));
    data.SetCharAttr(eCharAttr_HPMax, nMax);
    // With a maximum of 800, an HP of 1000 becomes 800 and one of 300 stays. There is no lower
    // bound: 0 or less is kept.
    data.SetCharAttr(eCharAttr_HP, std::min(nMax, nHP));
}

std::int32_t TripHP(const CFormularData& data) { return outside::ToInt32(data.GetCharAttr(eCharAttr_HP), "trip HP"); }

// The caller keeps n inside the slot list; it is not checked here.
CCharSkillOther& TripSlot(CCharOtherData& other, std::size_t n) {
    if (!other.m_lstSkill[n]) other.m_lstSkill[n] = std::make_shared<CCharSkillOther>();
    return *other.m_lstSkill[n];
}

// What an attack skill gives the loop: its child type, attack interval and
// target kind.
struct TripAttackSkill {
    std::int32_t nChildType = 0;
    float fSpeed = 0.0f;
    std::int32_t nObjectType = 0;
};

// Reads the skill from the filled record, so GetHeroFormularData must come first. An id with
// neither a custom skill nor a row gives no value, and AutoFight then gives up.
std::optional<TripAttackSkill> HeroAttackSkill(const CFormularData& hero) {
    const std::int64_t id = hero.m_charother->GetCurAttackSkillID();
    if (hero.m_charother->IsCustomSkill()) {
        const CCustomSkill* custom = TripCustomSkill(id);
        if (custom == nullptr) return std::nullopt;
        return TripAttackSkill{custom->nChildType, custom->fSpeed, custom->nSkillObjectType};
    }
    const std::shared_ptr<const CSkillPair> row = TripSkillRow(id);
    if (!row) return std::nullopt;
    return TripAttackSkill{TripChildType(*row), row->m_fSpeed,
                       static_cast<std::int32_t>(CSkillTable::GetSkilObjectType(row->m_strSkilObjectType))};
}

}  // namespace

// The hero has one record, refilled and handed out again on each call, so a pointer kept from an
// earlier call sees its values change.
std::shared_ptr<CFormularData> CHero::GetHeroFormularData() {
    if (!m_pFormularData) m_pFormularData = std::make_shared<CFormularData>();
    CFormularData& data = *m_pFormularData;
    TripEnsureParts(data);
    *data.m_lv2 = *m_HeroInfo->m_cFightLV2 * 1.0f;
    // The assignment above replaces the attribute set of the last fight, so the auras added here
    // do not pile up from one fight to the next. Without a player the hero fights without them.
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        const float fRate = GlobleConfig::RatePer_1000();
        const auto addAuras = [&data](int attr, float fValue) {
            const std::int32_t nAdd = outside::ToInt32(fValue, "trip aura change");
            data.m_lv2->UpdateSingleData(attr, DataWeight::SingleUnion::FromInt(nAdd), Flag::DataFlag_auras, false);
        };
        addAuras(eFightingLV2_AttackPer, role->GetBufferAttackChange() * fRate);
        addAuras(eFightingLV2_DefPer, role->GetBufferDefendChange() * fRate);
        // Once, after both auras are in, and before the HP values are read from the set further
        // down.
        data.m_lv2->Updatefinal();
    }
    CCharOtherData& other = *data.m_charother;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    // The selection numbers double as slot indexes, both ends included.
    for (std::int32_t i = eSel_WaiGong; i <= eSel_JueJi; ++i) {
        CCharSkillOther& slot = TripSlot(other, static_cast<std::size_t>(i));
        const std::int64_t id = GetSelSkill(i);
        slot.m_nSkillID = id;
        slot.m_nSkillLv = GetSelectSkillLevel(i);
        slot.m_bCustomSkill = custom.IsCustomSkill(id);
        slot.m_bHaveSkillWeapon = HaveSkillWeapon(id);
        if (const CCustomSkill* skill = slot.m_bCustomSkill ? custom.GetCustomSkill(id) : nullptr) {
            slot.m_nGongFaType = skill->nChildType;
        } else if (const std::shared_ptr<const CSkillPair> row = TripSkillRow(id)) {
            slot.m_nGongFaType = TripChildType(*row);
        } else {
            // Written out because the slot is reused: otherwise it would keep the type of a skill
            // chosen before.
            slot.m_nGongFaType = 0;
        }
    }
    other.m_dicSkillYaZhi = GetSkillYaZhi();
    // The hero enters with its present HP, not a full bar; TripSetLife cuts it to the maximum.
    TripSetLife(data, outside::ToInt32(data.m_lv2->GetFloatData(eFightingLV2_HP), "trip HP"));
    return m_pFormularData;
}

// Makes a new record on each call, unlike the hero's, so a monster starts unhurt in each fight.
// Null when the table or the row is missing.
std::shared_ptr<CFormularData> CHero::GetMonsterFormularData(std::int32_t nMonsterID) {
    const std::shared_ptr<CMonsterTable>& table = CMonsterTable::Instance();
    const std::shared_ptr<const CMonsterPair> row = table ? table->GetMonsterPair(nMonsterID) : nullptr;
    if (!row) return nullptr;
    auto data = std::make_shared<CFormularData>();
    TripEnsureParts(*data);
    CFightingLV2& lv2 = *data->m_lv2;
    const auto base = [&lv2](int attr, DataWeight::SingleUnion value) {
        lv2.UpdateSingleData(attr, value, Flag::DataFlag_Base, true);
    };
    for (const auto& [attr, value] :
         {std::pair<int, std::int32_t>{eFightingLV2_HPMax, row->m_nHP}, {eFightingLV2_Attack, row->m_nAttack},
          {eFightingLV2_Def, row->m_nDef}, {eFightingLV2_Hit, row->m_nHit}, {eFightingLV2_Dodge, row->m_nDoge},
          {eFightingLV2_Crit, row->m_nCrit}, {eFightingLV2_CritDef, row->m_nCritDef},
          {eFightingLV2_DamDeepen, row->m_nDamDeepen}, {eFightingLV2_DamCut, row->m_nDamCut}}) {
        base(attr, DataWeight::SingleUnion::FromInt(value));
    }
    base(eFightingLV2_CritMut, DataWeight::SingleUnion::FromInt(static_cast<std::int32_t>(kMonsterCritMut)));
    // Has to stay between the base values above and the reading of the HP maximum below.
    lv2.Updatefinal();
    CCharOtherData& other = *data->m_charother;
    // Fills each slot of the list from the row, with the slot index as the skill number.
    for (std::size_t n = 0; n < other.m_lstSkill.size(); ++n) {
        CCharSkillOther& slot = TripSlot(other, n);
        slot.m_nSkillID = row->GetSkillID(static_cast<std::int32_t>(n));
        slot.m_nSkillLv = row->GetSkillLv(static_cast<std::int32_t>(n));
        slot.m_bCustomSkill = false;
        slot.m_nSkillXiuWei = 0;
    }
    other.m_dicSkillYaZhi.reset();
    // The HP passed in is the maximum itself, so the monster starts with a full bar.
    TripSetLife(*data, DataWeight::SaturateToInt32(lv2.GetFloatDataEx(eFightingLV2_HPMax)));
    return data;
}

// Fills in what the attacker's current skill adds at its level: attack, damage, hit, damage
// deepening and crit. Both sides share one skillData in AutoFight, so this has to run before each
// attack, or one side would strike with the other's values.
void CHero::CheckSkillData(CSkillData& skillData, const CFormularData& attacker, bool bHeroAttack) const {
    if (!attacker.m_charother) return;
    const CCharOtherData& other = *attacker.m_charother;
    const std::int64_t id = other.GetCurAttackSkillID();
    const std::int32_t nLv = other.GetCurAttackSkillLv();
    // A mismatch is logged, and the work goes on with the attacker's id. AutoFight sets m_nID from
    // the same record just before the call, so there the two agree.
    if (id != skillData.m_nID) {
        DebugCustom::LogError("attack skill error,cur skillid=" + std::to_string(skillData.m_nID) +
                              ",new skillid=" + std::to_string(id));
    }
    const bool bCustom = other.IsCustomSkill();
    if (bCustom) {
        const CCustomSkill* skill = TripCustomSkill(id);
        // Returning here, or at the missing row below, leaves skillData as it was. AutoFight looks
        // up both sides' skills before its loop and does not start without them.
        if (skill == nullptr) return;
        // The same power factor goes into the extra attack and the extra damage; the strengthening
        // map goes into the attack alone.
        skillData.m_nExtraAtt = LogicCommon::GetExtraAtt(nLv, skill->nExtraAtt, skill->fWeiLiMod, 0, &skill->mapStrengthenMe);
        skillData.m_nExtraDam = LogicCommon::GetExtraDam_New(nLv, skill->nExtraDamage, skill->fWeiLiMod);
        skillData.m_nExtraHit = LogicCommon::GetExtraValue(nLv, skill->nExtraHit, 0);
        skillData.m_nExtraDamDeepen = LogicCommon::GetExtraValue(nLv, skill->nExtraDamDeepen, 0);
        skillData.m_nExtraCrit = LogicCommon::GetExtraValue(nLv, skill->nExtraCrit, 0);
    } else {
        const std::shared_ptr<const CSkillPair> row = TripSkillRow(id);
        if (!row) return;
        skillData.m_nExtraAtt = LogicCommon::GetExtraAtt(nLv, row->m_nExtraAtt, row->m_fWeiLiMod, 0, &row->m_dicStrengthenMe);
        skillData.m_nExtraDam = LogicCommon::GetExtraDam_New(nLv, row->m_nExtraDamage, row->m_fWeiLiMod);
        skillData.m_nExtraHit = LogicCommon::GetExtraValue(nLv, row->m_nExtraHit, 0);
        skillData.m_nExtraDamDeepen = LogicCommon::GetExtraValue(nLv, row->m_nExtraDamDeepen, 0);
        skillData.m_nExtraCrit = LogicCommon::GetExtraValue(nLv, row->m_nExtraCrit, 0);
    }
    // Cleared on each attack: a weapon bonus from the hero's attack would otherwise carry over to
    // the monster's next one.
    skillData.m_bAddDamPer = false;
    skillData.m_nAddDam = 0;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The bonus is for the hero with a table skill; a custom skill gets none.
    if (bHeroAttack && !bCustom && role && role->IsOpenSpeWeapon()) {
        GameHeroMgr::Instance().UpdateSpeWeaponAddDam(OnlyID(), id, skillData.m_bAddDamPer, skillData.m_nAddDam);
    }
}

// Early returns for a missing monster, skill or running fight leave the three outputs and the
// hero's HP untouched, so the caller should set the outputs beforehand and cannot tell from bWin
// alone that no fight took place.
void CHero::AutoFight(std::int32_t& nLostHP, float& fTime, bool& bWin, std::int32_t nMonsterID) {
    const std::shared_ptr<CFormularData> monster = GetMonsterFormularData(nMonsterID);
    if (!monster) return;
    const std::shared_ptr<CFormularData> hero = GetHeroFormularData();
    const std::optional<TripAttackSkill> heroSkill = HeroAttackSkill(*hero);
    if (!heroSkill) return;
    const std::shared_ptr<const CSkillPair> monsterSkill = TripSkillRow(monster->m_charother->GetCurAttackSkillID());
    if (!monsterSkill) return;
    const float fHeroSpeed = heroSkill->fSpeed;
    const float fMonsterSpeed = monsterSkill->m_fSpeed;

    // Such a hero loses at once, with no time spent: a hero with 300 HP reports 300 lost and is
    // left at 0.
    if (heroSkill->nChildType == static_cast<std::int32_t>(eSkill_ChildType::eChildType_YiLiao)) {
        // A healing art does not fight.
        bWin = false;
        fTime = 0.0f;
        nLostHP = TripHP(*hero);
        SetHP(0);
        return;
    }
    const std::shared_ptr<CCharModulusTable>& moduli = CCharModulusTable::Instance();
    const std::shared_ptr<const CCharModulusPair> modRow = moduli ? moduli->GetCharModulusPair(kTripModulusRow) : nullptr;
    // Held here for the whole loop, since the formula gets a bare pointer to it. Without the row
    // that pointer is null.
    const std::unique_ptr<std::vector<float>> mods = modRow ? modRow->GetMods() : nullptr;
    ::Fight* fight = GameState::GetInstance().RunningFight();
    // The running fight is needed for its formula; its own fighters are not touched here.
    if (fight == nullptr) return;
    const std::int32_t nStartHP = TripHP(*hero);
    const bool bMuchAtt = CSkillTable::IsMuchAtt(heroSkill->nObjectType);

    // Each count is the number of that side's next attack, so it starts at 1 and the attacks made
    // so far are the sum of both less 2.
    std::int32_t nHeroCount = 1;
    std::int32_t nMonsterCount = 1;
    // Starting with the monster lets the first check in the loop cover a monster without HP: it is
    // beaten before any attack, at time 0.
    std::shared_ptr<CFormularData> lastTarget = monster;
    auto skillData = std::make_shared<CSkillData>();
    // The formula counts nothing without both sides' skill records and their
    // attribute sets: the attack takes its slot's set, as the fight's attack
    // does, and the target side an empty record.
    auto targetSkill = std::make_shared<CSkillData>();
    targetSkill->m_lv2 = CFightingLV2::MakeEmpty();
    // nStartHP does not change, so this merely keeps a hero without HP from fighting; the loop
    // ends through its breaks.
    while (nStartHP >= 1) {
        if (TripHP(*lastTarget) <= 0) break;
        // Checked after the fallen target, so a kill on the very last allowed attack still counts.
        if (nHeroCount + nMonsterCount - 2 >= kMaxTripAttacks) {
            DebugCustom::LogWarning("trip fight: no side fell after " + std::to_string(kMaxTripAttacks) +
                                    " attacks, monster " + std::to_string(nMonsterID));
            break;
        }
        // Speeds are seconds between attacks, so the smaller product is the earlier attack, and a
        // tie goes to the hero. With 2 for the hero and 3 for the monster the order is hero at 2,
        // monster at 3, hero at 4, hero at 6, monster at 6.
        const bool bHeroAttacks =
            fHeroSpeed * static_cast<float>(nHeroCount) <= fMonsterSpeed * static_cast<float>(nMonsterCount);
        const std::shared_ptr<CFormularData>& attacker = bHeroAttacks ? hero : monster;
        lastTarget = bHeroAttacks ? monster : hero;
        (bHeroAttacks ? nHeroCount : nMonsterCount) += 1;

        // Set before CheckSkillData, which compares it with the attacker's current skill.
        skillData->m_nID = attacker->m_charother->GetCurAttackSkillID();
        const CCharSkillOther* slot = attacker->m_charother->GetCurAttackSkill();
        skillData->m_lv2 = slot != nullptr && slot->m_lv2 ? slot->m_lv2 : CFightingLV2::MakeEmpty();
        CheckSkillData(*skillData, *attacker, bHeroAttacks);
        CFormula::Results results;
        fight->Formula().OnceCalcByLocalVersion({lastTarget}, attacker, skillData, &results, false, mods.get(),
                                                bMuchAtt, targetSkill);
        for (const CAttTargetResult& result : results) {
            const std::int32_t nMax = outside::ToInt32(lastTarget->GetCharAttr(eCharAttr_HPMax), "trip HP maximum");
            // The result holds the HP left, not the damage, so it replaces the old value. It is
            // capped at the maximum but may fall below 0.
            lastTarget->SetCharAttr(eCharAttr_HP, std::min(nMax, result.nTagHp));
        }
        // The check at the top of the loop sees just the side that was struck; this one ends the
        // fight when the attacker has no HP left.
        if (TripHP(*attacker) < 1) break;
    }

    // The time of the hero's last attack: three attacks at 2 seconds each give 6. Monster attacks
    // after it add nothing.
    fTime = fHeroSpeed * static_cast<float>(nHeroCount - 1);
    std::int32_t nHP = TripHP(*hero);
    // Both halves are needed: a fight stopped by the attack limit leaves the monster standing and
    // is no win.
    bWin = nHP >= 1 && TripHP(*monster) <= 0;
    // Recovery comes with a win and stops at the maximum: 450 HP plus 100 with a maximum of 500
    // gives 500.
    if (bWin) nHP = std::min(GetAttribute(eFightingLV2_HPMax), nHP + GetAttribute(eFightingLV2_RestoreHPAfterBattle));
    // Taken after the recovery, so it is the net loss and can be negative: a start at 480 and an
    // end at 500 give -20.
    nLostHP = nStartHP - nHP;
    SetHP(nHP);
}
