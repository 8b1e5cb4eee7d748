/*
 * Answers the hero code's questions about skills, heroes and comprehension from the tables,
 * handing table enumerations out as plain integers. The skill lookups share one path: SkillRow
 * finds the row and each lookup copies one field out of it, so a missing table or row ends as
 * nullopt. Custom skills bypass the tables and are read from their own record. Texts and tips are
 * passed on to LogicCommon.
 */
#include "Tervalo/Heroes/CHeroRows.h"

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace hero_rows {

std::shared_ptr<const CSkillPair> SkillRow(std::int64_t nSkillID) {
    const std::shared_ptr<CSkillTable>& table = CSkillTable::Instance();
    // The range is checked before the cast because narrowing could turn a large id into a valid
    // one: 4294967301 would become 5 and find another skill's row.
    if (!table || nSkillID < INT32_MIN || nSkillID > INT32_MAX) return nullptr;
    return table->GetSkillPair(static_cast<std::int32_t>(nSkillID));
}

const CHeroPair* HeroRow(std::int32_t nHeroID) {
    const std::shared_ptr<CHeroTable>& table = CHeroTable::Instance();
    // The raw pointer carries no ownership, unlike the shared one SkillRow returns, so it does not
    // keep the row alive.
    return table ? table->GetHeroPair(nHeroID).get() : nullptr;
}

std::string HeroName(const CHeroPair& row) { return row.GetHeroName(); }

std::optional<std::int32_t> SkillType(std::int64_t nSkillID) {
    const std::shared_ptr<const CSkillPair> row = SkillRow(nSkillID);
    if (!row) return std::nullopt;
    return static_cast<std::int32_t>(CSkillTable::GetType(row->m_strType));
}

std::optional<std::int32_t> SkillChildType(std::int64_t nSkillID) {
    const std::shared_ptr<const CSkillPair> row = SkillRow(nSkillID);
    if (!row) return std::nullopt;
    return static_cast<std::int32_t>(CSkillTable::GetChildType(row->m_strChildType));
}

std::optional<std::int32_t> SkillSpeAttrID(std::int64_t nSkillID) {
    const std::shared_ptr<const CSkillPair> row = SkillRow(nSkillID);
    if (!row) return std::nullopt;
    return row->m_nSpeAttrID;
}

std::optional<std::int32_t> SkillQuality(std::int64_t nSkillID) {
    const std::shared_ptr<const CSkillPair> row = SkillRow(nSkillID);
    if (!row) return std::nullopt;
    return row->m_nQuality;
}

std::int32_t CustomSkillType(const CCustomSkill& skill) { return skill.nSkillType; }
std::int32_t CustomChildType(const CCustomSkill& skill) { return skill.nChildType; }

std::optional<std::int32_t> WuXingQualityMax(std::int32_t nWuXing) {
    const std::shared_ptr<CHero_WuXingTable>& table = CHero_WuXingTable::Instance();
    const std::shared_ptr<const CHero_WuXingPair> row = table ? table->GetHero_WuXingPair(nWuXing) : nullptr;
    if (!row) return std::nullopt;
    return row->m_nQualityMax;
}

}  // namespace hero_rows

std::string hero_rows::FormatText(int nText, std::span<const stage::FormatArg> args) {
    return LogicCommon::TableFormatArgs(nText, args);
}

void hero_rows::ShowTip(const std::string& strText) {
    if (!strText.empty()) LogicCommon::ShowTips(strText);
}

std::vector<std::int32_t> hero_rows::CanRandSkills() {
    const std::shared_ptr<CSkillTable>& table = CSkillTable::Instance();
    // The caller receives its own copy and can reorder or shorten it without touching the table's
    // list. Without the table the result is empty.
    return table ? table->m_lstCanRandSkill : std::vector<std::int32_t>{};
}
