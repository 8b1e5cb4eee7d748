// The attack's skill data for the local formulas, and the skills' special
// passives rolled at each hit.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Fight/CAttTargetDamResult.h"
#include "Fight/CCharOtherData.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormula.h"
#include "Fight/CFormularData.h"
#include "Fight/CSkillData.h"
#include "Fight/Fight.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/CRandom.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CMonsterPair.h"
#include "TervaloUtil/Tables/CSkillInfoPair.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSpecialPassivePair.h"
#include "TervaloUtil/Tables/CSpecialPassiveTable.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Sums the skills' bonuses into CSkillData and carries out the special passives of a cast or of a
// struck monster. CheckSkillData does the sum for the attacker over its current attack slot and
// its Def and Dog skills; CheckSkillData_Target does a smaller one for the target. Both read a
// skill through FindSkillSource, which hides whether it is a custom skill or a table row. The
// first ApplyPassive rolls the cast's passive and may spread the hit in links, each computed by
// ApplyPassive_Signle with the running fight's formula. The reflecting and the healing passive
// both end in ReturnDamage.
Fight* RunningFight() { return GameState::GetInstance().RunningFight(); }

// The table is keyed by 32-bit ids, so the id is narrowed here. FindSkillSource therefore sorts
// out custom skills before it passes their id on. The result is null when the table is not loaded.
std::shared_ptr<const CSkillPair> SkillRow(std::int64_t lSkillID) {
    const auto& skills = CSkillTable::Instance();
    return skills ? skills->GetSkillPair(static_cast<std::int32_t>(lSkillID)) : nullptr;
}

// An id below 1 stands for no passive, and callers treat the null result as nothing to do.
std::shared_ptr<const CSpecialPassivePair> PassiveRow(std::int32_t nID) {
    if (nID < 1) return nullptr;
    const auto& passives = CSpecialPassiveTable::Instance();
    return passives ? passives->GetSpecialPassivePair(nID) : nullptr;
}

eSpecialPassive_PassiveEffectType EffectType(const CSpecialPassivePair& row) {
    return CSpecialPassiveTable::GetPassiveEffectType(row.m_strPassiveEffectType);
}

// The values one skill contributes, from its custom skill or its rule row
// (a table skill's strengthen map stays in its row).
struct SkillValues {
    std::int32_t nExtraAtt = 0;
    std::int32_t nExtraDamage = 0;
    std::int32_t nExtraHit = 0;
    std::int32_t nExtraDamDeepen = 0;
    std::int32_t nExtraCrit = 0;
    std::int32_t nExtraWard = 0;
    std::int32_t nExtraMiss = 0;
    float fWeiLiMod = 0.0f;
    float fSkillPowerStartMod = 0.0f;
    float fSkillPowerUpMod = 0.0f;
    // Filled for custom skills, where it also serves as the id of the row that presents the skill;
    // a table skill leaves it 0.
    std::int32_t nSkillIcon = 0;
    std::int32_t nChildType = 0;
};

struct SkillSource {
    SkillValues v;
    // Borrowed, not owned: it points into the custom skill or into the row held below. Use a
    // SkillSource within one call and don't store it.
    const stage::OrderedMap<std::int32_t, float>* dicStrengthenMe = nullptr;
    std::shared_ptr<const CSkillPair> row;  // the rule row that presents the skill
};

// False when the skill adds nothing at all (a custom skill that is gone, a
// table skill without its row). A custom skill without its presenting row
// still gives its values; `row` stays empty.
bool FindSkillSource(std::int64_t lSkillID, SkillSource& src) {
    GameCustomSkillMgr& customs = GameCustomSkillMgr::GetInstance();
    if (customs.IsCustomSkill(lSkillID)) {
        const CCustomSkill* custom = customs.GetCustomSkill(lSkillID);
        // A custom id whose skill is gone does not fall back to the table.
        if (custom == nullptr) return false;
        src.v.nExtraAtt = custom->nExtraAtt;
        src.v.nExtraDamage = custom->nExtraDamage;
        src.v.nExtraHit = custom->nExtraHit;
        src.v.nExtraDamDeepen = custom->nExtraDamDeepen;
        src.v.nExtraCrit = custom->nExtraCrit;
        src.v.nExtraWard = custom->nExtraWard;
        src.v.nExtraMiss = custom->nExtraMiss;
        src.v.fWeiLiMod = custom->fWeiLiMod;
        src.v.fSkillPowerStartMod = custom->fSkillPowerStartMod;
        src.v.fSkillPowerUpMod = custom->fSkillPowerUpMod;
        src.v.nSkillIcon = custom->nSkillIcon;
        src.v.nChildType = custom->nChildType;
        src.dicStrengthenMe = &custom->mapStrengthenMe;
        // This may be null and the function still succeeds, so callers have to test row before
        // they use it.
        src.row = SkillRow(src.v.nSkillIcon);
        return true;
    }
    src.row = SkillRow(lSkillID);
    if (!src.row) return false;
    const CSkillPair& r = *src.row;
    src.v.nExtraAtt = r.m_nExtraAtt;
    src.v.nExtraDamage = r.m_nExtraDamage;
    src.v.nExtraHit = r.m_nExtraHit;
    src.v.nExtraDamDeepen = r.m_nExtraDamDeepen;
    src.v.nExtraCrit = r.m_nExtraCrit;
    src.v.nExtraWard = r.m_nExtraWard;
    src.v.nExtraMiss = r.m_nExtraMiss;
    src.v.fWeiLiMod = r.m_fWeiLiMod;
    src.dicStrengthenMe = &r.m_dicStrengthenMe;
    src.v.fSkillPowerStartMod = r.m_fSkillPowerStartNum;
    src.v.fSkillPowerUpMod = r.m_fSkillPowerUpNum;
    // The table keeps the child type as text, while a custom skill already holds the number; after
    // this both sources look alike.
    src.v.nChildType = static_cast<std::int32_t>(CSkillTable::GetChildType(r.m_strChildType));
    return true;
}

// Shared by the attacker's and the target's sums, so both sides count these two values by the same
// formula. The skill's miss value goes into the dodge total.
void AddWardAndDodge(CSkillData& skillData, const SkillSource& src, std::int32_t nLevel) {
    skillData.m_nExtraWard += LogicCommon::GetExtraDam(nLevel, src.v.nExtraWard, src.v.fWeiLiMod, 0);
    skillData.m_nExtraDodge += LogicCommon::GetExtraDam(nLevel, src.v.nExtraMiss, src.v.fWeiLiMod, 0);
}

// The act count of an outer art or an ultimate.
void SetActCount(CSkillData& skillData, const CSkillPair& row) {
    // The count is assigned and not added, so when several skills of these types are read in turn
    // the last one stands. Other skill types leave the count as it was.
    if (row.m_eSkillType == eSkill_Type::eType_JueJi || row.m_eSkillType == eSkill_Type::eType_WaiGong) {
        skillData.m_nCount = row.GetActCount();
    }
}

std::shared_ptr<CCharOtherData> OtherData(CBiology& creature) {
    const std::shared_ptr<CFormularData> data = creature.GetFormularData();
    return data ? data->m_charother : nullptr;
}

}  // namespace

// The draw is kept apart from the rule in PassiveConditionHolds. Each call rolls anew, so asking
// twice about the same hit can give two different answers.
bool AttackState::CanConditionPassive(const CSpecialPassivePair& row) {
    CRandom deck(100);
    return AttackState::PassiveConditionHolds(row, deck.GetRandom());
}

// Builds the links of a spreading hit from the members on the current target's side. With bNext
// each member becomes a link of its own, keyed by its place; otherwise all share link 0. For a
// side of 10, 11, 12 with nNeed 2 and current target 12, the result is {0:[10], 1:[11]} or {0:[10,
// 11]}.
void AttackState::FillTargetsByPassiveEffect(std::int32_t nNeed, bool bNext,
                                             const std::shared_ptr<CFormularData>& target, ChainTargets& chain) {
    ::Fight* fight = GameState::GetInstance().RunningFight();
    if (nNeed < 1 || fight == nullptr || !target) return;
    const auto uCurrent = static_cast<std::uint64_t>(target->GetCharAttr(eCharAttr_OnlyID));
    const CPhalanx& phalanx = fight->Phalanx();
    if (!phalanx.GetMember(uCurrent)) return;
    const CPhalanx::Members& side = phalanx.GetMembers(uCurrent);
    if (side.empty()) return;
    // The limit applies to the places looked at, before the current target and empty places are
    // skipped, so fewer than nNeed ids may come out.
    const std::size_t count = std::min(side.size(), static_cast<std::size_t>(nNeed));
    std::vector<std::uint64_t> all;
    for (std::size_t i = 0; i < count; ++i) {
        const CPhalanx::Member& m = side[i];
        if (!m || m->m_nOnlyID == 0 || m->m_nOnlyID == uCurrent) continue;
        if (!bNext) {
            all.push_back(m->m_nOnlyID);
        } else {
            chain.TryAdd(static_cast<std::int32_t>(i), std::vector<std::uint64_t>{m->m_nOnlyID});
        }
    }
    // The list may be empty, and then the chain still holds one entry. ApplyPassive_Signle returns
    // at once for such a link.
    if (!bNext) chain.TryAdd(0, std::move(all));
}

// One condition type is supported; a row with another type never passes. The card must not exceed
// the row's value: with 30, card 30 passes and card 31 fails.
bool AttackState::PassiveConditionHolds(const CSpecialPassivePair& row, std::int32_t nCard) {
    return CSpecialPassiveTable::GetPassiveConditionType(row.m_strPassiveConditionType) ==
               eSpecialPassive_PassiveConditionType::ePassiveConditionType_BaiFenBiJiLv &&
           row.m_fPassiveConditionValue >= static_cast<float>(nCard);
}

// Adds one skill to the running totals, so it can be called for several skills in a row. The
// secret id and level affect the damage multiplier alone.
void AttackState::CheckSkillDataByID(CSkillData& skillData, std::int64_t lSkillID, std::int32_t nLevel,
                                     std::int32_t nSecretID, std::int32_t nSecretLevel) {
    SkillSource src;
    if (!FindSkillSource(lSkillID, src)) return;
    const SkillValues& v = src.v;
    skillData.m_nExtraAtt += LogicCommon::GetExtraAtt(nLevel, v.nExtraAtt, v.fWeiLiMod, 0, src.dicStrengthenMe);
    skillData.m_nExtraDam += LogicCommon::GetExtraDam_New(nLevel, v.nExtraDamage, v.fWeiLiMod);
    skillData.m_nExtraHit += LogicCommon::GetExtraValue(nLevel, v.nExtraHit, 0);
    skillData.m_nExtraDamDeepen += LogicCommon::GetExtraValue(nLevel, v.nExtraDamDeepen, 0);
    skillData.m_nExtraCrit += LogicCommon::GetExtraValue(nLevel, v.nExtraCrit, 0);
    AddWardAndDodge(skillData, src, nLevel);
    skillData.m_fSkillDamPer +=
        LogicCommon::GetSkillDamPer(nLevel, v.fSkillPowerStartMod, v.fSkillPowerUpMod, nSecretID, nSecretLevel);
    // Without the presenting row the sums above stand; the type bonus and the act count are left
    // out.
    if (!src.row) return;
    skillData.m_nAddSkillTypeDamPer += src.row->GetSkillTypeDamPer(v.nChildType);
    SetActCount(skillData, *src.row);
}

// The defending side needs only its ward, its dodge and the act count, so the attack values are
// not read.
void AttackState::CheckSkillTargetDataByID(CSkillData& skillData, std::int64_t lSkillID, std::int32_t nLevel) {
    SkillSource src;
    if (!FindSkillSource(lSkillID, src)) return;
    AddWardAndDodge(skillData, src, nLevel);
    if (src.row) SetActCount(skillData, *src.row);
}

void AttackState::PrepareSkillData(CSkillData& skillData, const CCharOtherData& other, CCharSkillOther* slot,
                                   std::int64_t lHeroID, bool bSpeWeaponFighter, bool bLogNamedSlotOnly) {
    // The multiplier is a sum over the skills below, so it has to start from 0 at each call.
    skillData.m_fSkillDamPer = 0.0f;
    if (slot != nullptr) {
        const std::int64_t id = skillData.m_nID;
        const bool bNamed = !bLogNamedSlotOnly || slot->m_nSkillID > 0;
        // A mismatch is logged and nothing more: the slot's skill is used below in either case.
        // With bLogNamedSlotOnly a slot without a positive id is not reported.
        if (bNamed && id != slot->m_nSkillID && id != other.m_nDefSkillID && id != other.m_nDogSkillID &&
            id != other.m_nStrikeID) {
            DebugCustom::LogError("attack skill error,cur skillid=" + std::to_string(id) +
                                  ",new skillid=" + std::to_string(slot->m_nSkillID));
        }
        CheckSkillDataByID(skillData, slot->m_nSkillID, slot->m_nSkillLv, slot->m_nSecretID, slot->m_nSecretlevel);
        skillData.m_bHaveSkillWeapon = slot->m_bHaveSkillWeapon;
    }
    // Remembered because a custom skill in the slot rules out the weapon bonus further down.
    const bool bCustomSlot = slot != nullptr && slot->m_bCustomSkill;
    CheckSkillDataByID(skillData, other.m_nDefSkillID, other.m_nDefSkillLv, other.m_nDefSkillSecretID,
                       other.m_nDefSkillSecretLv);
    CheckSkillDataByID(skillData, other.m_nDogSkillID, other.m_nDogSkillLv, other.m_nDogSkillSecretID,
                       other.m_nDogSkillSecretLv);
    // Applied after all skills are summed, so the skills can raise the damage but not lower it: a
    // sum of 0.6 becomes 1.0, while 1.8 stays.
    if (skillData.m_fSkillDamPer < 1.0f) skillData.m_fSkillDamPer = 1.0f;

    const bool bHero = lHeroID >= 1;
    // Outside a speed fight, or without a hero, the field keeps the value the caller gave it.
    if (LogicCommon::GetInstance().IsSpeedFight() && bHero) skillData.m_fMutDamDec = CommonXML::Instance().m_fMutDamDec;

    // Cleared first, so a bonus from an earlier calculation does not survive when the conditions
    // below fail.
    skillData.m_bAddDamPer = false;
    skillData.m_nAddDam = 0;
    if (!bCustomSlot && bSpeWeaponFighter && bHero) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        // The bonus is looked up with the dodge skill's id (kept for server
        // compatibility: the verified fight does the same).
        if (role != nullptr && role->IsOpenSpeWeapon()) {
            GameHeroMgr::Instance().UpdateSpeWeaponAddDam(lHeroID, other.m_nDogSkillID, skillData.m_bAddDamPer,
                                                          skillData.m_nAddDam);
        }
    }
    // Without a slot the caller's m_lv2 stays in place.
    if (slot != nullptr) skillData.m_lv2 = slot->m_lv2;
}

void AttackState::CheckSkillData(CSkillData& skillData) {
    if (!m_obj) return;
    const std::shared_ptr<CCharOtherData> other = OtherData(*m_obj);
    if (!other) return;
    auto* monster = dynamic_cast<CMonster*>(m_obj.get());
    // An attacker that is not a CMonster gets hero id 0, which switches off both hero steps in
    // PrepareSkillData, since they need an id of at least 1.
    const std::int64_t lHeroID = monster != nullptr ? monster->HeroMonsterID() : 0;
    PrepareSkillData(skillData, *other, other->GetCurAttackSkill(), lHeroID, m_obj->IsBaseMonster(), false);
}

// Reads the target that StartCommand stored for the cast, not the caster's present target list. A
// missing slot skips its own skill, and the Def and Dog skills still count.
void AttackState::CheckSkillData_Target(CSkillData& skillData) {
    if (!m_attacktarget) return;
    const std::shared_ptr<CCharOtherData> other = OtherData(*m_attacktarget);
    if (!other) return;
    CCharSkillOther* slot = other->GetCurAttackSkill();
    if (slot != nullptr) CheckSkillTargetDataByID(skillData, slot->m_nSkillID, slot->m_nSkillLv);
    CheckSkillTargetDataByID(skillData, other->m_nDefSkillID, other->m_nDefSkillLv);
    CheckSkillTargetDataByID(skillData, other->m_nDogSkillID, other->m_nDogSkillLv);
    if (slot != nullptr) skillData.m_lv2 = slot->m_lv2;
}

void AttackState::ProcessSkillSpeAttr() {
    if (!m_obj || m_obj->IsDied()) return;
    Fight* fight = RunningFight();
    if (fight == nullptr) return;
    fight->Formula().CalcSkillSpeAttr();
}

// Rolls the passive of the caster's skill. The checks come before the roll, so nothing is drawn
// when there is no passive to apply. bApplied is written in the kill branch alone; the other
// outcomes leave the caller's value.
void AttackState::ApplyPassive(bool& bApplied, const std::shared_ptr<CSkillData>& skillData, bool bNormalAttack,
                               const PassiveMods* fMods) {
    if (!m_obj || !skillData || !m_skill) return;
    const std::shared_ptr<CBiology::FormularDataList>& targetData = m_obj->Targets_FormularData();
    if (!targetData) return;
    const std::shared_ptr<const CSpecialPassivePair> row = PassiveRow(m_skill->m_nSpecialPassiveID);
    if (!row) return;
    if (!CanConditionPassive(*row)) return;
    switch (EffectType(*row)) {
        case eSpecialPassive_PassiveEffectType::ePassiveEffectType_SiWangNingShi:
            bApplied = true;
            skillData->m_bSecKill = true;
            return;
        case eSpecialPassive_PassiveEffectType::ePassiveEffectType_LianJi:
            m_obj->SetFastPlaySpeed(row->m_fPassiveEffectValue2);
            return;
        case eSpecialPassive_PassiveEffectType::ePassiveEffectType_ShangDianLian:
            break;
        default:
            return;
    }

    skillData->m_fRate = row->m_fPassiveEffectValue2;
    stage::OrderedMap<std::int32_t, std::vector<std::uint64_t>> chain;
    std::uint64_t uLineFrom = 0;
    // The hit spreads only from a single target. An attack with several targets leaves the chain
    // empty and ends below, though m_fRate has already been set.
    if (m_obj->Targets().size() == 1) {
        const std::shared_ptr<CFormularData> first = targetData->empty() ? nullptr : targetData->front();
        // The effect value gives the number of places to look at, and m_bIsMutAttack chooses
        // between separate links and one shared link.
        FillTargetsByPassiveEffect(outside::ToInt32(row->m_fPassiveEffectValue, "skill passive effect value"),
                                   row->m_bIsMutAttack, first, chain);
        if (m_obj->Targets().front()) uLineFrom = m_obj->Targets().front()->GetUid();
    }
    if (chain.Empty()) return;

    bool bLines = false;
    std::uint32_t uLineEffect = 0;
    const auto& infos = CSkillInfoTable::Instance();
    const std::shared_ptr<const CSkillInfoPair> info = infos ? infos->GetSkillInfoPair(row->m_nSkillInfoID) : nullptr;
    if (info && info->m_eMiagcType == eSkillInfo_miagcType::emiagcType_XianXing) {
        bLines = true;
        // The line effect is taken only when the skill info has exactly one reaction; otherwise
        // the effect id stays 0.
        if (info->m_listHitPointReAction.size() == 1) {
            uLineEffect = static_cast<std::uint32_t>(info->m_listHitPointReAction.front().m_iCastEffectID);
        }
    }

    float fTime = stage::FrameClock::GetInstance().RealtimeSinceStartup();
    // Read before the loop, because each link replaces the caster's target list.
    const std::uint64_t uCurTarget = m_obj->Target() ? m_obj->Target()->GetUid() : 0;
    GameEffectMgr& effects = GameEffectMgr::GetInstance();
    for (const auto& [key, uids] : chain) {
        (void)key;
        // A single link fans out: each line starts at the caster's current target. Several links
        // form a path, each line starting where the last one ended: from target 7 over 10 and 11,
        // the lines are 7 to 10 and 10 to 11.
        if (bLines && chain.Count() == 1) {
            for (const std::uint64_t uid : uids) effects.CreateLineShapEffect(uLineEffect, uCurTarget, uid, 0.0f, 1.0f, 1.0f);
        } else if (bLines && uids.size() == 1) {
            effects.CreateLineShapEffect(uLineEffect, uLineFrom, uids.front(), 0.0f, 1.0f, 1.0f);
            uLineFrom = uids.front();
        }
        // The step comes before the link is applied, so the first link already lands 0.1 s late:
        // starting from 5.0 the links get 5.1, 5.2 and so on.
        fTime += 0.1f;
        ApplyPassive_Signle(uids, fTime, skillData, bNormalAttack, fMods);
    }
}

void AttackState::ApplyPassive_Signle(const std::vector<std::uint64_t>& uids, float fTime,
                                      const std::shared_ptr<CSkillData>& skillData, bool bNormalAttack,
                                      const PassiveMods* fMods) {
    if (uids.empty() || !m_obj || !skillData || !m_skill) return;
    std::vector<std::shared_ptr<CBiology>> targets;
    CBiology::FormularDataList targetData;
    for (const std::uint64_t uid : uids) {
        std::shared_ptr<CBiology> target = CreatureWorld::FindBiology(uid);
        if (!target) continue;
        // Both lists are filled in step, so an index means the same creature in each. A creature
        // that is no longer found is left out of both.
        targetData.push_back(target->GetFormularData());
        targets.push_back(std::move(target));
    }
    // From here on the caster's targets are this link's creatures; a caller that needs the earlier
    // list must have read it before.
    m_obj->Targets(targets);
    m_obj->Targets_FormularData(targetData);

    auto targetSkill = std::make_shared<CSkillData>();
    CheckSkillData(*skillData);
    CheckSkillData_Target(*targetSkill);

    Fight* fight = RunningFight();
    if (fight == nullptr) return;
    const bool bMuchAtt =
        CSkillTable::IsMuchAtt(static_cast<std::int32_t>(CSkillTable::GetSkilObjectType(m_skill->m_strSkilObjectType)));
    CFormula::Results results;
    fight->Formula().OnceCalcByLocalVersion(targetData, m_obj->GetFormularData(), skillData, &results, bNormalAttack,
                                            fMods, bMuchAtt, targetSkill);
    SkillCastInfo& cast = m_obj->m_SkillCastInfo;
    // Only this link's results: the earlier links' were delivered at their own times.
    const std::size_t first = cast.m_listResult.size();
    for (const CAttTargetResult& r : results) cast.m_listResult.push_back(SkillCastInfo::ResultSpares().Take(r));
    // The index tells where this link begins: with 3 results already listed and 2 added, delivery
    // starts at index 3.
    cast.FastDamageElement(fTime, first);
}

// The struck monster's own passive throws damage back at the attacker. Red monsters are left out,
// and the row comes from the monster's info and not from the skill.
void AttackState::ApplyPassive(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker,
                               float fValue) {
    if (!target || !attacker || target->IsRedMonster()) return;
    auto* monster = dynamic_cast<CMonster*>(target.get());
    if (monster == nullptr || !monster->MonsterInfo()) return;
    const std::shared_ptr<const CSpecialPassivePair> row =
        PassiveRow(monster->MonsterInfo()->m_nBeAttackedSpecialPassiveID);
    if (!row || !CanConditionPassive(*row)) return;
    if (EffectType(*row) != eSpecialPassive_PassiveEffectType::ePassiveEffectType_FanShang) return;

    float fAmount = 0.0f;
    const CBiology::DamageResultPtr final = target->GetFinalResult();
    // The damage really taken is preferred. If there is none, fValue counts, and if that is not
    // positive, the attacker's attack value. A final result of 200 with an effect value of 0.25
    // sends back 50.
    if (final && final->result.stTagNum > 0) {
        fAmount = static_cast<float>(final->result.stTagNum) * row->m_fPassiveEffectValue2;
    } else {
        float fBase = fValue;
        if (fBase <= 0.0f) {
            const std::shared_ptr<CFormularData> data = attacker->GetFormularData();
            fBase = data && data->m_lv2 ? data->m_lv2->GetFloatDataEx(eFightingLV2_Attack) : 0.0f;
        }
        fAmount = fBase * row->m_fPassiveEffectValue2;
    }
    ReturnDamage(target, attacker, fAmount);
}

void AttackState::ApplyPassive_AddHP(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker) {
    (void)attacker;
    if (!target || !target->IsBaseMonster() || !m_obj || !m_skill) return;
    const std::shared_ptr<const CSpecialPassivePair> row = PassiveRow(m_skill->m_nSpecialPassiveID);
    if (!row || !CanConditionPassive(*row)) return;
    if (EffectType(*row) != eSpecialPassive_PassiveEffectType::ePassiveEffectType_AddHP) return;
    // Stays 0 without a stored target or a final result, and the amount passed on is then 0.
    std::int32_t nDealt = 0;
    if (m_attacktarget) {
        const CBiology::DamageResultPtr final = m_attacktarget->GetFinalResult();
        if (final) nDealt = final->result.stTagNum;
    }
    const float fAmount = static_cast<float>(nDealt) * row->m_fPassiveEffectValue2;
    // The caster is both source and receiver, and the sign is the reverse of the reflecting
    // passive's: 200 dealt with an effect value of 0.5 passes -100.
    ReturnDamage(m_obj, m_obj, -fAmount);
}

// Despite the parameter names, attacker receives the amount and target is its source. A negative
// value takes the same path.
void AttackState::ReturnDamage(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker,
                               float fValue) {
    if (!attacker || !target) return;
    Fight* fight = RunningFight();
    if (fight == nullptr) return;
    CFormula& formula = fight->Formula();
    // The formula belongs to the fight and is shared. Receiver and source must be set before the
    // balance, and the result read right after it, before another calculation replaces them.
    formula.SetStatusTarget(static_cast<std::int64_t>(attacker->GetUid()));
    formula.SetStatusSrc(static_cast<std::int64_t>(target->GetUid()));
    formula.BalanceStatusDamage(outside::ToInt32(fValue, "status damage"));
    SResult result = formula.GetTargetStatusResult();
    const float fNow = stage::FrameClock::GetInstance().Time();
    CBiology::DamageResultPtr damage = std::make_shared<CAttTargetDamResult>();
    damage->fTime = fNow;
    // The result is listed and shown only if the receiver is alive and accepts it;
    // ApplyStatusResult gets the damage record that is then queued.
    if (!attacker->IsDied() && attacker->ApplyStatusResult(attacker, target, result, damage, 1.0f, true)) {
        attacker->AddDamageResult(damage);
        attacker->OnSeeDamage(fNow, false, true);
    }
}
