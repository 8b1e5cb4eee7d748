// The roster's skill progression numbers: tiers, experience costs,
// breakthrough times, extra attack, the special-weapon bonus, the
// strengthening lists and the learnable manuals of the bag. The costs and
// times are checked by the server: single and double precision stand where
// the formulas have them.

#include "Tervalo/Heroes/GameHeroMgr.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Config/GlobleConfig.h"

#include <cmath>

namespace {

using hero_rows::SkillRow;

// The part of the cost both skill kinds share, from the level on.
std::int32_t LevelUpCost(const CHero& hero, std::int32_t nLevel, float fNanDuMod, std::int32_t nNeedExp,
                         std::int32_t nQuality, std::int32_t nChildType, bool bShow, std::int32_t nSecretID,
                         std::int32_t nSecretLevel) {
    (void)bShow;
    // The exponent grows with the level, so the cost climbs faster than a fixed power: level 1
    // gives 2.1, level 11 gives 2.23 and level 51 gives 2.75.
    const float e = static_cast<float>(nLevel - 1) * 0.013f + 2.1f;
    const std::int32_t big = GameHeroMgr::GetBigLv(nLevel);
    const std::int32_t little = GameHeroMgr::GetLittleLv(nLevel);
    // Three parts add up: the level power scaled by the difficulty factor, the flat need, and a
    // tier part. For level 25 and quality 4 the tier part is 3 * 8 * 5 = 120, as 4 to the power
    // 1.5 is 8.
    const double base = std::pow(static_cast<double>(nLevel), static_cast<double>(e)) * static_cast<double>(fNanDuMod) +
                        static_cast<double>(nNeedExp) +
                        static_cast<double>(big) * std::pow(static_cast<double>(nQuality), 1.5) *
                            static_cast<double>(little);
    // A GetWuXing of 1.0 leaves the cost whole and each further 1.0 takes off an eighth, so 3.0
    // gives 0.75. The genius share is subtracted from that factor, not multiplied in: a share of
    // 0.1 then gives 0.65.
    const float factor = ((hero.GetWuXing() - 1.0f) * -0.125f + 1.0f) - hero.GetGeniusSkilExpPer(nChildType);
    double cost = base * static_cast<double>(factor);
    const std::shared_ptr<CSkillSecretTable>& secrets = CSkillSecretTable::Instance();
    // Ids and levels of secrets count from 1, so a caller without a secret passes 0 and skips the
    // discount.
    if (nSecretID >= 1 && nSecretLevel >= 1 && secrets) {
        if (const std::shared_ptr<const CSkillSecretPair> secret = secrets->GetSkillSecretPair(nSecretID)) {
            const float d = secret->GetDecSkillExp(nSecretLevel);
            // Only a share strictly between 0 and 1 counts; 0.2 leaves 80 percent of the cost. A
            // share of 1 or more is ignored, so a secret alone can never make a level free or its
            // cost negative.
            if (d > 0.0f && d < 1.0f) cost = cost * static_cast<double>(1.0f - d);
        }
    }
    return stage::FloatToInt32(cost);
}

}  // namespace

// Tier of a level in steps of ten, with the full ten closing its tier: 10 gives 1, 11 and 20 give
// 2, 21 gives 3. Anything below 11, zero and negatives included, is tier 1.
std::int32_t GameHeroMgr::GetBigLv(std::int32_t nLevel) {
    if (nLevel < 11) return 1;
    return nLevel / 10 + (nLevel % 10 != 0 ? 1 : 0);
}

// Step inside the tier, from 1 to 10 for levels from 1 on: 20 gives 10, 21 gives 1. It pairs with
// GetBigLv so that (big - 1) * 10 + little is the level again; change the two together. Levels
// below 1 come back unchanged.
std::int32_t GameHeroMgr::GetLittleLv(std::int32_t nLevel) {
    if (nLevel < 11) return nLevel;
    const std::int32_t l = nLevel % 10;
    return l == 0 ? 10 : l;
}

// Cost for a skill of the skill table. A missing hero or row gives -1, which callers must tell
// apart from a real cost before they compare or subtract it.
std::int32_t GameHeroMgr::GetLevelUpNeedExpEx(const CHero* pHero, std::int32_t nLevel, std::int64_t nSkillID, bool bShow,
                                              std::int32_t nSecretID, std::int32_t nSecretLevel) {
    if (pHero == nullptr) return -1;
    const std::shared_ptr<const CSkillPair> row = SkillRow(nSkillID);
    if (!row) return -1;
    const std::int32_t child = static_cast<std::int32_t>(CSkillTable::GetChildType(row->m_strChildType));
    return LevelUpCost(*pHero, nLevel, row->m_fNanDuMod, row->m_nNeedExp, row->m_nQuality, child, bShow, nSecretID,
                       nSecretLevel);
}

// Custom skills have no table row: difficulty, quality and child type come from the skill itself,
// and the flat need is one common configuration value for all of them.
std::int32_t GameHeroMgr::GetLevelUpNeedExpEx_Custom(const CHero* pHero, std::int32_t nLevel, const CCustomSkill* pSkill,
                                                     std::int32_t nSecretID, std::int32_t nSecretLevel) {
    if (pHero == nullptr || pSkill == nullptr) return -1;
    return LevelUpCost(*pHero, nLevel, pSkill->fNanDuMod, CommonXML::Instance().m_nCustomLearnLiLian, pSkill->nQuality,
                       pSkill->nChildType, false, nSecretID, nSecretLevel);
}

// The level enters only through its tier, so levels 71 to 80 of one skill take the same time.
// Returns -1 when the hero or the skill is not found.
std::int32_t GameHeroMgr::GetTuPoTime(const CHero* pHero, std::int32_t nLevel, std::int64_t nSkillID) {
    if (pHero == nullptr) return -1;
    std::int32_t quality = 0;
    std::int32_t child = 0;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(nSkillID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(nSkillID);
        if (skill == nullptr) return -1;
        quality = skill->nQuality;
        child = skill->nChildType;
    } else {
        const std::shared_ptr<const CSkillPair> row = SkillRow(nSkillID);
        if (!row) return -1;
        quality = row->m_nQuality;
        child = static_cast<std::int32_t>(CSkillTable::GetChildType(row->m_strChildType));
    }
    // Stays 0 when the quality has no row, which drops the second part of the time and leaves the
    // first.
    float mod = 0.0f;
    const std::shared_ptr<CQualityTable>& qualities = CQualityTable::Instance();
    if (qualities) {
        if (const std::shared_ptr<const CQualityPair> q = qualities->GetQualityPair(quality)) mod = q->m_fSkillMod;
    }
    const std::int32_t big = GetBigLv(nLevel);
    // The same curve as in LevelUpCost, but over the hero's value for this skill's child type,
    // divided down to a ratio first: a ratio of 2 gives 0.875 before the genius share comes off.
    const float factor =
        ((static_cast<float>(pHero->GetSkillWuXing(child)) / GlobleConfig::RatePer_100() - 1.0f) * -0.125f + 1.0f) -
        pHero->GetGeniusTuPoCDPer(child);
    // Quality 4 in tier 8 gives 32 to the power 1.6, which is 256; with a mod of 0 and a factor of
    // 1 the result is 256 * 60 = 15360.
    const double time = (std::pow(static_cast<double>(quality * big), 1.6) +
                         static_cast<double>(mod) * (std::pow(static_cast<double>(big), 1.2) + 1.0)) *
                        60.0 * static_cast<double>(factor);
    return stage::FloatToInt32(time);
}

// Extra attack of a skill at a level, from the custom skill or the table row. An unknown skill
// returns 0 at once, without the trick value.
std::int32_t GameHeroMgr::GetHeroSkillValue(std::int64_t nSkillID, std::int32_t nSkillLv, const TrickValues* lstTrickID,
                                            std::int32_t /*nIndex*/) {
    std::int32_t v = 0;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(nSkillID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(nSkillID);
        if (skill == nullptr) return 0;
        v = LogicCommon::GetExtraAtt(nSkillLv, skill->nExtraAtt, skill->fWeiLiMod, 0, &skill->mapStrengthenMe);
    } else {
        const std::shared_ptr<const CSkillPair> row = SkillRow(nSkillID);
        if (!row) return 0;
        v = LogicCommon::GetExtraAtt(nSkillLv, row->m_nExtraAtt, row->m_fWeiLiMod, 0, &row->m_dicStrengthenMe);
    }
    if (lstTrickID != nullptr) {
        // Key -1 holds an amount for the skill as a whole. The sum is made in unsigned arithmetic
        // because signed overflow would be undefined; here it wraps.
        if (const std::int32_t* add = lstTrickID->Find(-1)) v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v) +
                                                                                         static_cast<std::uint32_t>(*add));
    }
    return v;
}

// Both outputs are written only when the hero wears the weapon the skill's row names. On every
// other path they keep what the caller put in, so they must be set beforehand.
void GameHeroMgr::UpdateSpeWeaponAddDam(std::int64_t lOnlyID, std::int64_t nSkillID, bool& bAddDamPer,
                                        std::int32_t& nAddDam) const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || !role->IsOpenSpeWeapon() || GameCustomSkillMgr::GetInstance().IsCustomSkill(nSkillID)) return;
    const HeroPtr hero = FindHero(lOnlyID, false);
    if (!hero) return;
    const CCharItem* weapon = hero->GetEquip(eWeaponItemPart);
    if (weapon == nullptr || weapon->IsNull()) return;
    const std::shared_ptr<const CSkillPair> row = SkillRow(nSkillID);
    if (!row) return;
    // An equip id of 0 or less means the skill has no special weapon, so it must not match an
    // item.
    if (row->m_nEquipID > 0 && row->m_nEquipID == weapon->m_nItemID) {
        bAddDamPer = row->m_bAddDamPer;
        nAddDam = row->m_nAddDam;
    }
}

// A custom skill hands back its map even when that is empty, while a table skill with an empty map
// gives nullopt, the same as an unknown skill.
std::optional<GameHeroMgr::StrengthenList> GameHeroMgr::GetStrengthenSkillList(std::int64_t lID) {
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(lID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(lID);
        if (skill == nullptr) return std::nullopt;
        return skill->mapStrengthenSkill;
    }
    const std::shared_ptr<const CSkillPair> row = SkillRow(lID);
    if (!row || row->m_dicStrengthenSkill.Empty()) return std::nullopt;
    StrengthenList out;
    for (const auto& [skillId, inner] : row->m_dicStrengthenSkill) {
        // The first entry is read below through begin(), which an empty inner map does not have.
        // Only that first value of each inner map goes into the result.
        if (inner.Empty()) continue;
        out.Set(skillId, inner.begin()->second);
    }
    return out;
}

// Lists table manuals first, then custom ones, for the skill page now selected. Being listed does
// not mean learnable: bCanLearnSkill carries that answer. Nothing merges equal entries, so two
// held items with the same manual give two.
std::vector<CCanLearnSkill> GameHeroMgr::GetCanLearnSkill(const std::shared_ptr<CHero>& pHero) const {
    std::vector<CCanLearnSkill> out;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    if (!pHero || bag == nullptr || !items) return out;
    const std::int32_t page = HeroData::GetInstance().m_eCurSelSkillType;
    const CPack::ItemList held = bag->GetPackItems();
    const auto rowOf = [&](const CCharItem& item) { return items->GetItemPair(item.m_nItemID); };
    for (const std::shared_ptr<CCharItem>& item : held) {
        if (!item) continue;
        const std::shared_ptr<const CItemPair> itemRow = rowOf(*item);
        if (!itemRow || itemRow->ItemType() != eItem_Type::eType_JiNeng) continue;
        // For these items the item id is also the skill id.
        const std::shared_ptr<const CSkillPair> row = SkillRow(item->m_nItemID);
        if (!row || !row->m_bCanLearn || pHero->HaveThisSkill(row->m_nID)) continue;
        // A hero the row names may learn the manual even if it is otherwise kept for the main
        // hero. An empty hero list names nobody, so then the main-hero rule decides alone.
        const bool listed = !row->m_lstHeros.empty() && row->CanLearnHeros(pHero->ID());
        if (!listed && row->m_bOnlyMainLearn && !pHero->IsMainHero()) continue;
        if (static_cast<std::int32_t>(CSkillTable::GetType(row->m_strType)) != page) continue;
        CCanLearnSkill& entry = out.emplace_back();
        entry.nSkillID = row->m_nID;
        entry.bCanLearnSkill = pHero->IsCanLearnSkill(row->m_nID, true);
        entry.m_nQuality = row->m_nQuality;
        entry.m_nSkillChildType = static_cast<std::int32_t>(CSkillTable::GetChildType(row->m_strChildType));
    }
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    for (const std::shared_ptr<CCharItem>& item : held) {
        if (!item) continue;
        const std::shared_ptr<const CItemPair> itemRow = rowOf(*item);
        if (!itemRow || itemRow->ItemType() != eItem_Type::eType_ZCWuXue) continue;
        // Custom manuals are told apart by the item's nOnlyInt, not by its item id as in the first
        // pass.
        const CCustomSkill* skill = custom.GetCustomSkill(item->nOnlyInt);
        if (skill == nullptr || pHero->HaveThisCustomSkill(skill->lOnlyID) || skill->bCanReName ||
            skill->nSkillType != page) {
            continue;
        }
        CCanLearnSkill& entry = out.emplace_back();
        entry.nSkillID = skill->lOnlyID;
        entry.bCanLearnSkill = CHero::IsCanLearnCustomSkill(pHero.get(), skill->lOnlyID, true);
        entry.m_nQuality = skill->nQuality;
        entry.m_nSkillChildType = skill->nChildType;
    }
    return out;
}
