// The skill side of a hero: the learnt skills and their caps, learning,
// forgetting with its cultivation loss, levelling, the red dots of the skill
// page, tricks, the passive bonuses skills add to the fight attributes and
// the bonus dictionaries the fight set-up reads.

#include "Tervalo/Heroes/CHero.h"

#include "Fight/CFormula.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/FloatMath.h"
#include "Stage/runtime/Narrowing.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillLvUpTable.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTuPoTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <cmath>

namespace {

using DW = DataWeight;

// Wraps an int in the union that UpdateSingleData takes as its value.
DataWeight::SingleUnion SU(std::int32_t v) { return DataWeight::SingleUnion::FromInt(v); }

using hero_rows::SkillRow;

// Table skills are looked up in the bag and the table by the id's low 16 bits.
std::int32_t TableKey(std::int64_t id) { return static_cast<std::uint16_t>(id); }

// The row keeps its type and child type as text, and CSkillTable turns them into enum values. They
// are handed on as ints so that they can share one variable with the plain nSkillType and
// nChildType of a custom skill.
std::int32_t RowType(const CSkillPair& row) { return static_cast<std::int32_t>(CSkillTable::GetType(row.m_strType)); }
std::int32_t RowChild(const CSkillPair& row) {
    return static_cast<std::int32_t>(CSkillTable::GetChildType(row.m_strChildType));
}

// Empty text is dropped here, so callers may pass a looked-up string without testing it first.
// Without a tips object nothing is shown.
void ShowTip(const std::string& text) {
    if (text.empty()) return;
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(text);
}

// Returns null for an ordinary table id, so callers can use the result as a test for "custom". A
// custom id may give null as well, which is why the callers that dereference it check first.
CCustomSkill* Custom(std::int64_t id) {
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    return custom.IsCustomSkill(id) ? custom.GetCustomSkill(id) : nullptr;
}

bool IsCustom(std::int64_t id) { return GameCustomSkillMgr::GetInstance().IsCustomSkill(id); }

// The table row a skill's restraints and special attribute come from: its
// own, or for a custom skill the row of its icon.
std::shared_ptr<const CSkillPair> IconRow(std::int64_t id) {
    if (!IsCustom(id)) return SkillRow(id);
    const CCustomSkill* skill = Custom(id);
    // An icon id below 1 names no row, so such a custom skill has neither restraints nor a special
    // attribute.
    if (skill == nullptr || skill->nSkillIcon < 1) return nullptr;
    return SkillRow(skill->nSkillIcon);
}

// A type without a list counts as holding no skills. The result is signed so that it can be
// compared with a cap that may be negative, see GetCurMaxSkillCount.
std::int32_t ListSize(const HeroInfo& h, std::int32_t type) {
    const HeroInfo::SkillList* list = h.GetSkillLstByType(static_cast<eHeroSkillType>(type));
    return list ? static_cast<std::int32_t>(list->size()) : 0;
}

}  // namespace

// ---- queries

std::int32_t CHero::GetSkillLevel(std::int64_t id) const {
    // Level 0 doubles as "not learnt". GetSkillMaxLevel gives 0 for such a skill too, and
    // IsCanLevelUpSkill relies on the two being equal.
    const CCharSkill* skill = GetSkillByID(id);
    return skill ? skill->GetSkillLv() : 0;
}

std::int32_t CHero::GetSkillMaxLevel(std::int64_t id) const {
    const CCharSkill* skill = GetSkillByID(id);
    return skill ? skill->GetSkillMaxLv() : 0;
}

std::int32_t CHero::GetSkillBigLv(std::int64_t id) const {
    const CCharSkill* skill = GetSkillByID(id);
    return skill ? skill->GetSkillBigLv() : 0;
}

// Looks the skill up by its only id and demands the custom flag as well, so an ordinary skill can
// never match by its number. Returns 0 when the hero does not know it.
std::int32_t CHero::GetCustomSkillLevel(std::int64_t onlyId) const {
    for (const HeroInfo::SkillPtr& skill : m_HeroInfo->m_lstSkillID) {
        if (skill && skill->bCustomSkill && skill->n64SkillOnlyID == onlyId) return skill->GetSkillLv();
    }
    return 0;
}

bool CHero::HaveThisCustomSkill(std::int64_t onlyId) const {
    for (const HeroInfo::SkillPtr& skill : m_HeroInfo->m_lstSkillID) {
        if (skill && skill->bCustomSkill && skill->n64SkillOnlyID == onlyId) return true;
    }
    return false;
}

// The cap belongs to the hero's level, not to the skill. With a cap of 30 in the row, skill level
// 29 gives false and 30 gives true. A hero level below 1 or a missing row sets no cap at all, so
// the answer is then false.
bool CHero::IsSkillLimiteMaxLevel(std::int32_t level) const {
    if (GetLevel() < 1) return false;
    const std::shared_ptr<CExp_HeroTable>& table = CExp_HeroTable::Instance();
    const std::shared_ptr<const CExp_HeroPair> row = table ? table->GetExp_HeroPair(GetLevel()) : nullptr;
    return row && level >= row->m_nMaxSkillLv;
}

// The row for the hero's eType-independent base attribute eFightingLV1_WuXin gives the total
// number of skills, and each type may use a third of it, rounded up, as long as the other types
// leave that much. With a total of 10 the third is 4; if the two other types already hold 4 and 3,
// only min(4, 10 - 7) = 3 remain. A missing row makes the total 0.
std::int32_t CHero::GetCurMaxSkillCount(std::int32_t eCurType) const {
    const std::shared_ptr<CHero_WuXingTable>& table = CHero_WuXingTable::Instance();
    const std::shared_ptr<const CHero_WuXingPair> row =
        table ? table->GetHero_WuXingPair(GetBaseAttribute(eFightingLV1_WuXin)) : nullptr;
    const std::int32_t cap = row ? row->m_nSkillCntMax : 0;
    if (eCurType == eType_All) return cap;
    const std::int32_t third = static_cast<std::int32_t>(std::ceil(static_cast<float>(cap) / 3.0f));
    std::int32_t others = 0;
    const HeroInfo& h = *m_HeroInfo;
    switch (eCurType) {
        case eType_WaiGong: others = ListSize(h, eType_ShenFa) + ListSize(h, eType_XinFa); break;
        case eType_ShenFa: others = ListSize(h, eType_WaiGong) + ListSize(h, eType_XinFa); break;
        case eType_XinFa: others = ListSize(h, eType_ShenFa) + ListSize(h, eType_WaiGong); break;
        // eType_JueJi arrives here: nothing is subtracted for it, so its limit is the rounded
        // third alone.
        default: break;
    }
    // This goes below zero when the other two types already hold more than the total. Callers
    // should therefore compare a list size with it and not use it as a size.
    return std::min(third, cap - others);
}

// ---- learning

void CHero::AddSkill(std::int64_t id, std::int32_t level, std::int32_t maxLv) {
    // A skill the hero already knows is left exactly as it is: neither its level nor its maximum
    // is changed, and no Update runs.
    if (GetSkillByID(id) != nullptr) return;
    auto skill = std::make_shared<CCharSkill>();
    skill->SetSkillLv(level);
    skill->SetSkillMaxLv(maxLv);
    skill->SetSkillStar(0);
    std::int32_t type = 0;
    if (IsCustom(id)) {
        // A custom skill is identified by its flag together with its only id, which
        // GetCustomSkillLevel and HaveThisCustomSkill search for. A table skill is identified by
        // its skill id instead.
        skill->bCustomSkill = true;
        skill->n64SkillOnlyID = id;
        if (const CCustomSkill* made = Custom(id)) type = made->nSkillType;
    } else {
        skill->SetSkillID(id);
        if (const std::shared_ptr<const CSkillPair> row = SkillRow(id)) type = RowType(*row);
    }
    // The same object is handed to the full list and to the list of its type, and DelSkill has to
    // take it out of both. The type lists feed the caps and the last-skill rule, so an entry in
    // only one place would make those counts disagree with the full list. If no record or row was
    // found, the type stays 0.
    m_HeroInfo->m_lstSkillID.push_back(skill);
    m_HeroInfo->InsertTypeSkill(static_cast<eHeroSkillType>(type), skill);
    // Runs last, when both lists already hold the new skill.
    Update();
}

// The main hero takes the sex of the player's role, the others that of their table row. If the
// source is missing the answer is 0, which IsCanLearnSkill compares like any other value.
std::int32_t CHero::HeroSex() const {
    if (IsMainHero()) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        return role ? role->Sex() : 0;
    }
    const CHeroPair* row = hero_rows::HeroRow(ID());
    return row ? row->m_nSex : 0;
}

// Checks every demand without changing anything, and the first one that fails decides. The manual,
// prestige, good and evil, and experience are the player's, whereas sex, attributes, known skills
// and cultivation are this hero's. LearnSkill calls it again before it takes anything.
bool CHero::IsCanLearnSkill(std::int64_t id, bool bShow) const {
    const std::shared_ptr<const CSkillPair> row = SkillRow(TableKey(id));
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (!row || bag == nullptr) return false;
    if (bag->GetItemCount(TableKey(id)) < 1) return false;
    // A needed sex of -1 means that anyone may learn the skill.
    if (row->m_nNeedSex != -1 && HeroSex() != row->m_nNeedSex) return false;
    if (row->m_nNeedPrestige > 0 && role->GetPrestige() < row->m_nNeedPrestige) return false;
    // The sign of the demand gives its direction. A demand of 50 needs a value of at least 50, a
    // demand of -50 needs -50 or lower, and 0 demands nothing.
    if (row->m_nNeedGoodEvil > 0 && role->GetGoodEvil() < row->m_nNeedGoodEvil) return false;
    if (row->m_nNeedGoodEvil < 0 && role->GetGoodEvil() > row->m_nNeedGoodEvil) return false;
    // Level 0 asks for the price of learning as opposed to a later level, and the two closing
    // zeros stand for no secret. A price below 1 demands no experience.
    const std::int32_t need = GameHeroMgr::GetLevelUpNeedExpEx(this, 0, TableKey(id), bShow, 0, 0);
    if (need >= 1 && role->GetLiLianExp() < need) return false;
    // The two dictionaries test different attribute sets: this one the values from GetAttribute,
    // the next one the base attributes. In both, a demand below 1 is ignored.
    for (const auto& [index, value] : row->m_dicStudyNeedPro2) {
        if (value >= 1 && GetAttribute(index) < value) return false;
    }
    for (const auto& [index, value] : row->m_dicStudyNeedPro1) {
        if (value >= 1 && GetBaseAttribute(index) < value) return false;
    }
    for (const std::int32_t needed : row->m_lstLearnNeedSkill) {
        // A required skill without a table row is passed over, since demanding it would block this
        // skill for good.
        if (needed > 0 && SkillRow(needed) && !HaveThisSkill(needed)) return false;
    }
    // Cultivation is kept per child type, so only what the hero gathered with skills of the same
    // child type counts.
    if (row->m_nNeedXiuWei > 0 && m_HeroInfo->GetXiuWei(RowChild(*row)) < row->m_nNeedXiuWei) return false;
    return true;
}

// The counterpart of IsCanLearnSkill for custom skills. The manual is found by its only id,
// because that id names one particular item and not a kind of item. Experience comes from the
// player's role, cultivation and known skills from pHero, and a null hero is refused.
bool CHero::IsCanLearnCustomSkill(const CHero* pHero, std::int64_t onlyId, bool /*bShow*/) {
    const CCustomSkill* skill = Custom(onlyId);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (pHero == nullptr || skill == nullptr || bag == nullptr || !bag->IsHaveItemByOnlyID(onlyId)) return false;
    const std::int32_t need = GameHeroMgr::GetLevelUpNeedExpEx_Custom(pHero, 0, skill, 0, 0);
    if (need >= 1 && role->GetLiLianExp() < need) return false;
    // One threshold holds for all custom skills, and a value below 1 switches the demand off.
    const std::int32_t xiuWei = CommonXML::Instance().m_nCustomLearnXiuWei;
    if (xiuWei >= 1 && pHero->GetHeroInfo().GetXiuWei(skill->nChildType) < xiuWei) return false;
    for (const std::int32_t needed : skill->vecLearnNeedSkillID) {
        if (needed > 0 && SkillRow(needed) && !pHero->HaveThisSkill(needed)) return false;
    }
    return true;
}

// The manual goes first: experience is only taken for a manual that was
// really removed, so a failed removal costs the player nothing.
bool CHero::LearnSkill(std::int64_t id) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    if (bag == nullptr) return false;
    std::int32_t need = 0;
    if (IsCustom(id)) {
        if (!IsCanLearnCustomSkill(this, id, false)) return false;
        // Custom(id) is not null here, because IsCanLearnCustomSkill has just refused an id
        // without a record. The price is worked out while the manual is still in the bag.
        need = GameHeroMgr::GetLevelUpNeedExpEx_Custom(this, 0, Custom(id), 0, 0);
        if (bag->PopItemByOnlyID(id) != CPack::kPushDone) return false;
    } else {
        if (!IsCanLearnSkill(id, false) || !SkillRow(TableKey(id))) return false;
        // The same arguments as in IsCanLearnSkill, so the amount taken is worked out just as the
        // amount that was tested.
        need = GameHeroMgr::GetLevelUpNeedExpEx(this, 0, TableKey(id), false, 0, 0);
        if (bag->PopItemByID(static_cast<std::uint16_t>(id), 1) != CPack::kPushDone) return false;
    }
    if (need > 0) role->DecLiLianExp(need);
    // A skill learnt from a manual starts at level 1 with a maximum of 100. That maximum is
    // already above 99, so SetSkillLvMax will not change it later.
    AddSkill(id, 1, 100);
    return true;
}

// First notes which types still have room, then looks for one unknown table skill of such a type
// that the hero could learn now. Checking room first avoids the scan altogether when every type is
// full, and the costly IsCanLearnSkill only runs for rows that pass the cheaper tests.
bool CHero::IsHaveLearnSkill() const {
    // Indexed directly by type, hence one more entry than the highest type.
    bool room[eType_JueJi + 1] = {};
    bool any = false;
    for (std::int32_t type = eType_WaiGong; type <= eType_JueJi; ++type) {
        const HeroInfo::SkillList* list = m_HeroInfo->GetSkillLstByType(static_cast<eHeroSkillType>(type));
        room[type] = list != nullptr && static_cast<std::int32_t>(list->size()) < GetCurMaxSkillCount(type);
        any = any || room[type];
    }
    const std::shared_ptr<CSkillTable>& table = CSkillTable::Instance();
    if (!any || !table) return false;
    for (const std::shared_ptr<CSkillPair>& row : table->m_lst) {
        if (!row || (row->m_bOnlyMainLearn && !IsMainHero())) continue;
        const std::int32_t type = RowType(*row);
        // The range test has to stand before room[type], since a row's type may lie outside the
        // array.
        if (type < eType_WaiGong || type > eType_JueJi || !room[type]) continue;
        if (!HaveThisSkill(row->m_nID) && IsCanLearnSkill(row->m_nID, false)) return true;
    }
    return false;
}

// ---- forgetting

bool CHero::IsCanDeleteSkill(std::int64_t id, bool bShowMessage) const {
    // Two rules protect skills: a hero keeps at least one skill of each type, and the main hero
    // keeps the WaiGong skill that the hero row defines. The name is gathered only for the
    // message, the type for the count. An id without a record or row is refused silently.
    std::string name;
    std::int32_t type = 0;
    if (IsCustom(id)) {
        const CCustomSkill* skill = Custom(id);
        if (skill == nullptr) return false;
        name = skill->strSkillName.Value();
        type = skill->nSkillType;
    } else {
        const std::shared_ptr<const CSkillPair> row = SkillRow(id);
        if (!row) return false;
        name = row->GetSkillName();
        type = RowType(*row);
    }
    // More than one skill of the type must be left before forgetting. With exactly one, the code
    // falls through to the last-skill message at the end.
    if (ListSize(*m_HeroInfo, type) > 1) {
        if (!IsMainHero() || type != eType_WaiGong) return true;
        const CHeroPair* heroRow = hero_rows::HeroRow(ID());
        if (heroRow == nullptr) return false;
        // Only the skill named in the hero row is protected, so the main hero may forget any other
        // WaiGong skill as long as it is not the last.
        if (heroRow->m_nDefineWaiGong != id) return true;
        if (bShowMessage) {
            ShowTip(LogicCommon::TableFormat(eEnumType_NoCanDelSpecialSkill, hero_rows::HeroName(*heroRow), name));
        }
        return false;
    }
    if (bShowMessage) ShowTip(LogicCommon::TableString(eEnumType_NoCanDelLastSkill));
    return false;
}

// Only checks and shows messages: it neither removes the skill nor takes the item, and DelSkill
// does the removing. With bConItem false the test ends after the in-use check, so neither the item
// nor the bag space matters.
bool CHero::TryDelSkill(std::int64_t id, std::int32_t /*selType*/, bool bConItem) const {
    if (!IsCanDeleteSkill(id, true)) return false;
    if (IsSelSkill(id)) {
        ShowTip(LogicCommon::TableString(eEnumType_NoCanOpeDeleteUsing));
        return false;
    }
    if (!bConItem) return true;
    const CommonXML& common = CommonXML::Instance();
    const std::int32_t itemId = common.m_nForgetItemID;
    const std::int32_t count = common.m_nForgetItemCnt;
    // Without a configured item and amount, forgetting by item is refused and not treated as free.
    if (itemId < 1 || count < 1) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (bag == nullptr) return false;
    // A shortage of the item is remembered and not returned at once, so the bag space is still
    // tested and the player can be told of both obstacles in one go.
    bool ok = true;
    const std::int32_t held = bag->GetItemCount(itemId);
    if (held < count) {
        ok = false;
        const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
        if (const std::shared_ptr<const CItemPair> item = items ? items->GetItemPair(itemId) : nullptr) {
            // The message gives the missing amount: with 3 needed and 1 held it says 2.
            ShowTip(LogicCommon::TableFormat(eEnumType_NoPackItem, item->GetItemName(), count - held));
        }
    }
    const CCharSkill* skill = GetSkillByID(id);
    const std::shared_ptr<const CSkillPair> row = SkillRow(id);
    const std::shared_ptr<CSkillLvUpTable>& stars = CSkillLvUpTable::Instance();
    // A skill with stars gives items back when it is forgotten, so there must be room for them.
    // Without stars, or without a row for them, there is nothing to make room for.
    if (skill != nullptr && skill->GetSkillStar() > 0 && row && stars) {
        const std::shared_ptr<const CSkillLvUpPair> star =
            stars->GetSkillLvUpByStar(row->m_nID, row->m_nQuality, skill->GetSkillStar());
        if (star && !star->m_dicReturnItem.Empty() &&
            ItemLogicCommon::GetNullBagCount(*bag) < star->m_dicReturnItem.Count()) {
            ShowTip(LogicCommon::TableString(eEnumType_Pack_NoEnoughtCount));
            return false;
        }
    }
    return ok;
}

// Adds quality^1.75 * k^0.75 for every tier k from 2 up to nBigLv. Each term is made an integer
// before it is added, so summing the floats and converting once would give another total. For
// quality 1 and big level 3 the terms are about 2.28 and 1.68, converted one by one. A big level
// of 1 or less loses nothing.
std::int64_t CHero::ForgetXiuWeiLoss(std::int32_t nBigLv, std::int32_t nQuality) {
    // A skill's maximum level is kept in 16 bits; a server level beyond that
    // counts as the top tier, so a wild value cannot spin here for minutes.
    constexpr std::int32_t kTopTier = 65535 / 10 + 1;
    // Kept in 64 bits because thousands of terms can add up here, and DelSkill subtracts the sum
    // in 64 bits too.
    std::int64_t loss = 0;
    const float q = stage::FloatMath::Pow(static_cast<float>(nQuality), 1.75f);
    // The top tier is 65535 / 10 + 1 = 6554, so the loop runs at most 6553 times.
    for (std::int32_t k = std::min(nBigLv, kTopTier); k >= 2; --k) {
        const float term = q * stage::FloatMath::Pow(static_cast<float>(k), 0.75f);
        loss += stage::FloatToInt32(term);
    }
    return loss;
}

// Removes the skill without asking whether that is allowed, so the caller must run TryDelSkill
// first. The order inside matters: the entry leaves the full list, type, child type and quality
// are read, and only then are the cultivation loss and the type list dealt with.
void CHero::DelSkill(std::int64_t id) {
    HeroInfo& h = *m_HeroInfo;
    HeroInfo::SkillPtr removed;
    for (auto it = h.m_lstSkillID.begin(); it != h.m_lstSkillID.end(); ++it) {
        if (*it && (*it)->GetSkillID() == id) {
            // This copy keeps the skill alive after the erase. Its big level and its place in the
            // type list are still needed further down. The loop stops right after the erase,
            // because the iterator is no longer valid.
            removed = *it;
            h.m_lstSkillID.erase(it);
            break;
        }
    }
    std::int32_t type = 0;
    std::int32_t child = 0;
    std::int32_t quality = 0;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(id)) {
        if (const CCustomSkill* skill = custom.GetCustomSkill(id)) {
            // Has to be read before DeleteCustomSkill below, after which the record can no longer
            // be relied on.
            type = skill->nSkillType;
            child = skill->nChildType;
            quality = skill->nQuality;
        }
        custom.DeleteCustomSkill(id);
    } else {
        // The hero's stored trick for this skill goes as well. It is kept apart from the skill, in
        // m_dicTrick, and would otherwise outlive it.
        DelTrick(id);
        if (const std::shared_ptr<const CSkillPair> row = SkillRow(id)) {
            type = RowType(*row);
            child = RowChild(*row);
            quality = row->m_nQuality;
        }
    }
    if (removed) {
        const std::int32_t big = removed->GetSkillBigLv();
        // The first tier costs nothing to forget, in line with ForgetXiuWeiLoss, whose sum starts
        // at tier 2.
        if (big >= 2) {
            const std::int64_t left = static_cast<std::int64_t>(h.GetXiuWei(child)) - ForgetXiuWeiLoss(big, quality);
            // Cultivation never drops below zero: with 40 held and a loss of 55 the hero is left
            // with 0. The comparison is made in 64 bits, before narrowing.
            h.SetXiuWei(child, static_cast<std::int32_t>(std::max<std::int64_t>(0, left)));
        }
        h.DeleteTypeSkill(static_cast<eHeroSkillType>(type), removed);
    }
    Update();
}

// ---- levelling

std::int32_t CHero::NeedExpOf(std::int64_t id, std::int32_t level) const {
    // A secret active for the XinFa slot can influence the price, so its id and level are passed
    // on. Both stay 0 when there is no player. A custom skill without a record gives -1, which
    // callers see as a price below 1.
    std::int32_t secretId = 0;
    std::int32_t secretLv = 0;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        role->GetSelSecretActiveInfo(this, eSel_XinFa, secretId, secretLv);
    }
    if (IsCustom(id)) {
        const CCustomSkill* skill = Custom(id);
        return skill ? GameHeroMgr::GetLevelUpNeedExpEx_Custom(this, level, skill, secretId, secretLv) : -1;
    }
    return GameHeroMgr::GetLevelUpNeedExpEx(this, level, id, false, secretId, secretLv);
}

// Two limits apply: the one set by the hero's level, tested only with bConMaxLv, and the skill's
// own maximum. Only the first has a message. This tests experience alone and knows nothing of
// breakthroughs, which SkillLevelUp and IsHaveLevelUpSkill handle themselves.
bool CHero::IsCanLevelUpSkill(std::int64_t id, bool bShowTips, bool bConMaxLv) const {
    const std::int32_t level = GetSkillLevel(id);
    if (bConMaxLv && IsSkillLimiteMaxLevel(level)) {
        if (bShowTips) ShowTip(LogicCommon::TableString(eEnumType_HeroLimiteMaxSkillLv));
        return false;
    }
    // Also refuses a skill the hero does not know, since its level and maximum are both 0 and 0 >=
    // 0 holds.
    if (level >= GetSkillMaxLevel(id)) return false;
    if (IsCustom(id) ? Custom(id) == nullptr : !SkillRow(id)) return false;
    const std::int32_t need = NeedExpOf(id, level);
    if (need < 1) return true;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->GetLiLianExp() >= need;
}

// Raises a table skill by one level for experience. Custom skills are turned away, and the hero's
// level cap is enforced by passing true for bConMaxLv.
void CHero::SkillLevelUp(std::int64_t id) {
    CCharSkill* skill = GetSkillByID(id);
    if (!IsCanLevelUpSkill(id, false, true) || skill == nullptr || IsCustom(id)) return;
    // Little level 10 ends a tier. Experience cannot carry a skill past it; the step to the next
    // tier is made by the breakthrough in ReqTuPoSkill.
    if (GameHeroMgr::GetLittleLv(skill->GetSkillLv()) == 10 || !SkillRow(id)) return;
    const std::int32_t level = skill->GetSkillLv();
    const std::int32_t need = NeedExpOf(id, level);
    // With a price below 1 the call ends here, taking no experience and leaving the level alone.
    if (need < 1) return;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->DecLiLianExp(need);
    skill->SetSkillLv(level + 1);
    // Gets the new level, because the meridian rows name the level that has been reached. It runs
    // before Update, so a meridian opened here is already in place by then.
    ActiveJingMai_Skill(id, level + 1);
    Update();
    if (auto page = HeroDetailSkillPage::OfScreen()) page->PlaySkillLvUpEffect(id);
}

// Opens the meridians whose row names this skill at exactly this level. Since the match is exact,
// the method has to be called for every level reached; a jump from 4 to 6 would miss a row for 5.
// Several rows may match, so the loop goes on after a hit.
void CHero::ActiveJingMai_Skill(std::int64_t id, std::int32_t level) {
    const std::shared_ptr<CHero_JingMaiTable>& table = CHero_JingMaiTable::Instance();
    if (!table) return;
    for (const std::shared_ptr<CHero_JingMaiPair>& row : table->m_lst) {
        if (!row || row->m_nActiveSkillID != id || row->m_nActiveSkillLv != level) continue;
        // When AddJingMaiByID reports false nothing was added, and no message is shown.
        if (!m_HeroInfo->AddJingMaiByID(row->m_nID)) continue;
        ShowTip(LogicCommon::TableFormat(eEnumType_CoverSucc, TipName(), row->m_strName));
    }
}

void CHero::SetSkillLvMax(std::int64_t id, std::int32_t maxLv) {
    CCharSkill* skill = GetSkillByID(TableKey(id));
    // Only a maximum of 99 or less can still be changed. Once it is 100 or more it is final, and
    // further calls do nothing.
    if (skill != nullptr && skill->GetSkillMaxLv() <= 99) skill->SetSkillMaxLv(maxLv);
}

void CHero::SetSkillStar(std::int64_t id, std::int32_t star) {
    // The id is cut to its low 16 bits first, so this reaches table skills by their key. An
    // unknown skill is ignored.
    if (CCharSkill* skill = GetSkillByID(TableKey(id))) skill->SetSkillStar(star);
}

// ---- red dots

namespace {

// Whether the bag holds the manuals a breakthrough of that tier needs.
bool TuPoReady(const CHero& hero, std::int64_t id, std::int32_t bigLv) {
    const std::shared_ptr<CSkillTuPoTable>& table = CSkillTuPoTable::Instance();
    const auto* found = table ? table->m_dic.Find(bigLv) : nullptr;
    const std::shared_ptr<CSkillTuPoPair> tupo = found ? *found : nullptr;
    // A tier without a row demands no manuals, so it is ready.
    if (!tupo) return true;
    std::int32_t quality = 0;
    std::int32_t type = 0;
    std::int32_t child = 0;
    if (IsCustom(id)) {
        const CCustomSkill* skill = Custom(id);
        if (skill == nullptr) return false;
        // Custom skills are decided here by quality alone and never reach the search through the
        // bag: below 1 is ready, anything else is not.
        return skill->nQuality < 1;
    }
    const std::shared_ptr<const CSkillPair> row = SkillRow(id);
    if (!row) return false;
    quality = row->m_nQuality;
    if (quality < 1) return true;
    type = static_cast<std::int32_t>(row->m_eSkillType);
    // Only the known types can be searched for in the bag, and any other type counts as not ready.
    if (type < eType_WaiGong || type > eType_JueJi) return false;
    child = RowChild(*row);
    const std::vector<CSkillTuPoInfo> needs = tupo->GetNeedQuality(quality);
    if (needs.empty()) return false;
    // The row may list several needs, so their amounts are summed for each quality. Entries with a
    // quality of 0 or less are left out.
    stage::OrderedMap<std::int32_t, std::int32_t> perQuality;
    for (const CSkillTuPoInfo& need : needs) {
        if (need.m_nQuality <= 0) continue;
        if (std::int32_t* sum = perQuality.Find(need.m_nQuality)) {
            *sum += need.m_nCount;
        } else {
            perQuality.Add(std::int32_t{need.m_nQuality}, std::int32_t{need.m_nCount});
        }
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (bag == nullptr) return false;
    std::size_t satisfied = 0;
    for (const auto& [q, sum] : perQuality) {
        const std::vector<std::int32_t> qualities{q};
        // Manuals must match the skill's type. For WaiGong the child type must match too, while
        // the other types pass 0 in its place. A missing result counts as no manuals.
        const auto books =
            ItemLogicCommon::GetSkillByQuality(*bag, type, type == eType_WaiGong ? child : 0, &qualities);
        const std::int32_t held = books ? static_cast<std::int32_t>(books->size()) : 0;
        if (held >= sum) ++satisfied;
    }
    (void)hero;
    return satisfied >= needs.size();
}

}  // namespace

// Looks at the selected skills, except the one in the JueJi slot, and answers whether one of them
// can go up. On the way it sets the three flags for WaiGong, ShenFa and XinFa, so it is called for
// these as well as for its result. The loop therefore does not stop at the first hit.
bool CHero::IsHaveLevelUpSkill() {
    if (State() != eHS_Fight) {
        m_bHaveSkill = false;
        return false;
    }
    m_bWaiGongLvlUpSkill = false;
    m_bShenFaLvlUpSkill = false;
    m_bXinFaLvlUpSkill = false;
    bool result = false;
    for (std::int32_t slot = 0; slot < eSel_max; ++slot) {
        if (slot == eSel_JueJi) continue;
        const std::int64_t id = GetSelSkill(slot);
        const CCharSkill* skill = GetSkillByID(id);
        if (skill == nullptr) continue;
        const bool tupo = IsTuPo(id);
        const std::int32_t level = skill->GetSkillLv();
        bool ok = false;
        // Below little level 10 the next step costs experience. At 10 it is a breakthrough, which
        // is tested only while the skill is below its own maximum and which depends on manuals in
        // the bag.
        if (GameHeroMgr::GetLittleLv(level) < 10) {
            ok = IsCanLevelUpSkill(id, false, true);
        } else if (level < skill->GetSkillMaxLv()) {
            ok = TuPoReady(*this, id, skill->GetSkillBigLv());
        }
        // A skill for which IsTuPo holds gets no dot even if it is ready.
        if (!ok || tupo) continue;
        result = true;
        std::int32_t type = 0;
        // Custom gives null for a table id, so the row is asked only when there is no custom
        // record. If neither exists, the type stays 0 and the result is true without a type flag
        // for it.
        if (const CCustomSkill* made = Custom(id)) {
            type = made->nSkillType;
        } else if (const std::shared_ptr<const CSkillPair> row = SkillRow(id)) {
            type = RowType(*row);
        }
        if (type == eType_WaiGong) m_bWaiGongLvlUpSkill = true;
        if (type == eType_ShenFa) m_bShenFaLvlUpSkill = true;
        if (type == eType_XinFa) m_bXinFaLvlUpSkill = true;
    }
    return result;
}

// Each part is worked out in a statement of its own before the results are joined. Chaining the
// calls with || would stop at the first true one and leave the later flags out of date.
bool CHero::IsCanShowTips(const std::vector<std::shared_ptr<CCharItem>>* lstItems) {
    if (State() != eHS_Fight) return false;
    m_bHaveBaseProperty = IsCanShowBaseTips(lstItems);
    m_bHaveAddPoint = IsHaveAddPoint();
    m_bHaveJingMai = IsHaveOpeJingMai();
    // The call has to stand on the left. If m_bHaveLearnSkill came first and were true,
    // IsHaveLevelUpSkill would be skipped and its three type flags would not be refreshed.
    m_bHaveSkill = IsHaveLevelUpSkill() || m_bHaveLearnSkill;
    return m_bHaveBaseProperty || m_bHaveAddPoint || m_bHaveJingMai || m_bHaveSkill;
}

// ---- tricks

std::int32_t CHero::GetTrickBySkillID(std::int64_t id) const {
    // Returns 0 when no trick is stored for the skill.
    const std::int32_t* trick = m_HeroInfo->m_dicTrick.Find(id);
    return trick ? *trick : 0;
}

// Only one trick is stored per skill, and every trick listed before it counts as learnt too. With
// the list 11, 12, 13 and 12 stored, the result is 11, 12. No value means that nothing is stored
// or the skill has no usable list; an empty list means that the stored trick is no longer part of
// the skill.
std::optional<std::vector<std::int32_t>> CHero::GetLearnTrickList(std::int64_t nSkillID) const {
    const std::int32_t* stored = m_HeroInfo->m_dicTrick.Find(nSkillID);
    if (stored == nullptr) return std::nullopt;
    std::vector<std::int32_t> tricks;
    if (IsCustom(nSkillID)) {
        const CCustomSkill* skill = Custom(nSkillID);
        if (skill == nullptr || skill->vecTrick.empty()) return std::nullopt;
        for (const CCustomTrick& trick : skill->vecTrick) tricks.push_back(trick.nTrickID);
    } else {
        const std::shared_ptr<const CSkillPair> row = SkillRow(nSkillID);
        if (!row) return std::nullopt;
        tricks = row->m_lstTrickIDs;
    }
    const auto at = std::find(tricks.begin(), tricks.end(), *stored);
    if (at == tricks.end()) {
        // The outdated entry is dropped, so although the method is const it changes the hero's
        // data. The next call for this skill finds nothing stored and returns no value.
        m_HeroInfo->m_dicTrick.Remove(nSkillID);
        return std::vector<std::int32_t>{};
    }
    // Starts one past the stored trick, so that the trick itself stays in the list.
    tricks.erase(at + 1, tricks.end());
    return tricks;
}

// ---- passive bonuses

void CHero::ClearPassiveSkill() {
    // The skill_extra share is emptied at both attribute levels before UpdatePassiveSkill runs, so
    // that the old share is gone by then.
    m_HeroInfo->m_cFightLV1->Clear_skill_extra();
    m_HeroInfo->m_cFightLV2->Clear_skill_extra();
    UpdatePassiveSkill();
}

// Takes the list of attribute gains, the growth factor and the quality either from the custom
// record or from the table row. From there on both kinds share one path: each gain goes through
// Formular_SkillProAdd with the skill's level and stars and is written under DataFlag_skill. A
// skill without a record or row adds nothing.
void CHero::ApplyPassiveOf(const CCharSkill& learnt) {
    const std::int64_t id = learnt.GetSkillID();
    const std::vector<CSkillProInfo>* pros = nullptr;
    std::int64_t rowId = id;
    float growth = 0.0f;
    std::int32_t quality = 0;
    if (IsCustom(id)) {
        const CCustomSkill* skill = Custom(id);
        if (skill == nullptr) return;
        pros = &skill->lstAddPro;
        // A custom skill has no table row of its own, so its star values are looked up under the
        // id of its icon.
        rowId = skill->nSkillIcon;
        growth = skill->fChengZhangMod;
        quality = skill->nQuality;
    }
    // Must live until the end of the method, because pros points into this row. For a custom skill
    // pros is already set and the row stays empty.
    const std::shared_ptr<const CSkillPair> row = pros == nullptr ? SkillRow(id) : nullptr;
    if (pros == nullptr) {
        if (!row) return;
        pros = &row->m_lstAddPro;
        growth = row->m_fChengZhangMod;
        quality = row->m_nQuality;
    }
    std::shared_ptr<const CSkillLvUpPair> star;
    const std::shared_ptr<CSkillLvUpTable>& stars = CSkillLvUpTable::Instance();
    if (learnt.GetSkillStar() > 0 && quality > 0 && stars) {
        star = stars->GetSkillLvUpByStar(stage::LowI32(rowId), quality, learnt.GetSkillStar());
    }
    CFightingLV2& lv2 = *m_HeroInfo->m_cFightLV2;
    for (const CSkillProInfo& pro : *pros) {
        // Without stars both star values are 0, and the formula works from the skill's value,
        // level and growth alone.
        const std::int32_t starValue = star ? star->GetLvUpValue(pro.m_nProIndex) : 0;
        const float starScale = star ? star->m_fBaseValuePer : 0.0f;
        const std::int32_t v = stage::FloatToInt32(CFormula::Formular_SkillProAdd(
            pro.m_nProValue, learnt.GetSkillLv(), growth, pro.m_nProIndex, starValue, starScale));
        lv2.UpdateSingleData(pro.m_nProIndex, SU(v), DW::DataFlag_skill, false);
        // Maximum life brings the same amount of current life with it; otherwise the hero would
        // gain the room but not the life to fill it.
        if (pro.m_nProIndex == eFightingLV2_HPMax) lv2.UpdateSingleData(eFightingLV2_HP, SU(v), DW::DataFlag_skill, false);
    }
}

void CHero::ApplyPassiveSkill() {
    // Applies every learnt skill, whether selected or not, while ApplyPassiveSkill_Using takes
    // only those in the slots. Both call UpdatePassiveSkill once, after the last skill.
    for (const HeroInfo::SkillPtr& skill : m_HeroInfo->m_lstSkillID) {
        if (skill) ApplyPassiveOf(*skill);
    }
    UpdatePassiveSkill();
}

void CHero::ApplyPassiveSkill_Using() {
    for (std::int32_t slot = 0; slot < eSel_max; ++slot) {
        const std::int64_t id = GetSelSkill(slot);
        // A slot id of 0 or less is an empty slot, and a selected skill that the hero does not
        // know is skipped.
        if (const CCharSkill* skill = id > 0 ? GetSkillByID(id) : nullptr) ApplyPassiveOf(*skill);
    }
    UpdatePassiveSkill();
}

// ---- bonus dictionaries

std::optional<CHero::AttrMap> CHero::GetSpeAttrProInfo(std::int64_t id, bool /*bLv1*/, bool /*bOtherUpdate*/) const {
    // The result tells two cases apart. No value means that there is no player, the skill is
    // unknown or it has no special attribute. An empty map means that it has one which yields
    // nothing here, for example because its kind is not eType_AttrLv1 or its tier has no entry.
    const CCharSkill* skill = GetSkillByID(id);
    if (!GamePlayerMgr::GetInstance().GetMaster() || skill == nullptr) return std::nullopt;
    const std::shared_ptr<const CSkillPair> row = IconRow(id);
    if (!row || row->m_nSpeAttrID <= 0) return std::nullopt;
    AttrMap out;
    const std::shared_ptr<CSkillSpeAttrTable>& table = CSkillSpeAttrTable::Instance();
    const auto* found = table ? table->m_dic.Find(row->m_nSpeAttrID) : nullptr;
    if (found == nullptr || !*found || (*found)->m_eSpeAttrType != eSkillSpeAttr_Type::eType_AttrLv1) return out;
    const CSkillSpePro* pro = (*found)->GetSpePro(skill->GetSkillBigLv());
    if (pro == nullptr) return out;
    // m_nProRate is used as the index of the attribute the bonus is drawn from, not as a rate. The
    // rate is m_nProValue in the next step.
    const std::int32_t a = GetAttrLv1(pro->m_nProRate).Sum();
    if (a <= 0) return out;
    // The value is in thousandths. A value of 150 with an attribute sum of 83 gives 0.15 * 83 =
    // 12.45, rounded to 12.
    const float f = static_cast<float>(pro->m_nProValue) / 1000.0f;
    std::int32_t bonus = a;
    // With a factor of 0 or less no scaling takes place and the bonus is the whole attribute sum.
    if (f > 0.0f) {
        const float x = f * static_cast<float>(a);
        bonus = stage::FloatToInt32(std::nearbyint(static_cast<double>(x)));
        // A scaled bonus that rounds to less than 1 is left out, so the map never holds a zero
        // entry.
        if (bonus < 1) return out;
    }
    out.Add(std::int32_t{(*found)->m_nAttrIndex}, std::int32_t{bonus});
    return out;
}

// Adds up how much the selected XinFa and ShenFa skills strengthen the selected WaiGong skill.
// Each of the two has a list keyed by the strengthened skill's id, cut here to 32 bits. Missing,
// zero and negative entries add nothing.
float CHero::GetSkillJiaCheng() const {
    const std::int32_t key = stage::LowI32(GetSelSkill(eSel_WaiGong));
    float sum = 0.0f;
    for (const std::int32_t slot : {static_cast<std::int32_t>(eSel_XinFa), static_cast<std::int32_t>(eSel_ShenFa)}) {
        const std::optional<GameHeroMgr::StrengthenList> list = GameHeroMgr::GetStrengthenSkillList(GetSelSkill(slot));
        if (!list) continue;
        const float* v = list->Find(key);
        if (v != nullptr && *v > 0.0f) sum += *v;
    }
    return sum;
}

// Adds the bonuses this particular hero gets from the three selected skills. A negative hero id or
// a missing hero row gives 0.
float CHero::GetSpeSkillJiaCheng() const {
    const CHeroPair* heroRow = ID() < 0 ? nullptr : hero_rows::HeroRow(ID());
    if (heroRow == nullptr) return 0.0f;
    float sum = 0.0f;
    for (const std::int32_t slot : {static_cast<std::int32_t>(eSel_WaiGong), static_cast<std::int32_t>(eSel_ShenFa),
                                    static_cast<std::int32_t>(eSel_XinFa)}) {
        const std::int64_t id = GetSelSkill(slot);
        if (IsCustom(id)) {
            const CCustomSkill* skill = Custom(id);
            const std::int32_t* v = skill ? skill->mapSpeHeroPro.Find(ID()) : nullptr;
            // A custom skill stores the bonus as a whole number of hundredths, so 25 adds 0.25.
            // Table skills take theirs from the hero row as a float that is added unchanged.
            if (v != nullptr && *v > 0) sum += static_cast<float>(*v) / 100.0f;
        } else {
            sum += heroRow->GetSpeSkillJiaCheng(stage::LowI32(id));
        }
    }
    return sum;
}

// Gathers the restraint factors by weapon class. The order of the three calls at the end decides
// conflicts, because the first factor for a class stays. If XinFa gives 1.2 for a class and ShenFa
// gives 1.5, the result is 1.2.
std::optional<stage::OrderedMap<int, float>> CHero::GetSkillYaZhi() const {
    std::optional<stage::OrderedMap<int, float>> out;
    const auto gather = [&](std::int64_t id) {
        const std::shared_ptr<const CSkillPair> row = id > 0 ? IconRow(id) : nullptr;
        if (!row) return;
        for (const auto& [weapon, factor] : row->m_dicKeZhiSkill) {
            // The map is created only with the first factor, so no value means that none of the
            // skills restrains anything.
            if (!out) out.emplace();
            if (out->Find(weapon) != nullptr) {
                DebugCustom::LogWarning(stage::Format("GetSkillYaZhi: weapon class {0} kept its first factor", weapon));
                continue;
            }
            out->Add(int{weapon}, float{factor});
        }
    };
    const std::int64_t first = GetSelSkill(eSel_WaiGong);
    // A selected WaiGong skill contributes only if it is custom; a table skill in that slot is
    // left out here.
    if (IsCustom(first)) gather(first);
    gather(GetSelSkill(eSel_XinFa));
    gather(GetSelSkill(eSel_ShenFa));
    return out;
}

// Compares the kind of the equipped weapon with the kind the skill needs. Without a weapon, or
// without a table row for it, the answer is false whatever the skill asks for.
bool CHero::HaveSkillWeapon(std::int64_t id) const {
    const CCharItem* weapon = GetEquip(eWeaponItemPart);
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    const std::shared_ptr<const CItemPair> row = weapon && items ? items->GetItemPair(weapon->m_nItemID) : nullptr;
    if (!row) return false;
    if (IsCustom(id)) {
        const CCustomSkill* skill = Custom(id);
        return skill != nullptr && row->m_nWeaponKind == skill->nNeedWeapon;
    }
    const std::shared_ptr<const CSkillPair> skillRow = SkillRow(id);
    return skillRow && row->m_nWeaponKind == skillRow->m_nNeedWeapon;
}
