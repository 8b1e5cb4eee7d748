#pragma once
// The table rows the hero reads, behind plain answers: the skill table's
// own skill-type enumeration cannot meet the hero record's in one file.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Stage/runtime/TextFormat.h"

class CCustomSkill;
class CHeroPair;
class CSkillPair;

namespace hero_rows {

// The skill table's row of a table skill id; null without the table or the
// row, and for ids outside the table's 32-bit keys.
std::shared_ptr<const CSkillPair> SkillRow(std::int64_t nSkillID);

// The hero table's row, or null.
const CHeroPair* HeroRow(std::int32_t nHeroID);
std::string HeroName(const CHeroPair& row);
// The skill table row's type (eSkill_Type) and child type; none without a row.
std::optional<std::int32_t> SkillType(std::int64_t nSkillID);
std::optional<std::int32_t> SkillChildType(std::int64_t nSkillID);
// The row's special attribute id; none without a row.
std::optional<std::int32_t> SkillSpeAttrID(std::int64_t nSkillID);
// The row's quality; none without a row.
std::optional<std::int32_t> SkillQuality(std::int64_t nSkillID);
std::int32_t CustomSkillType(const CCustomSkill& skill);
std::int32_t CustomChildType(const CCustomSkill& skill);
// The comprehension table's quality maximum of that value; none without a row.
std::optional<std::int32_t> WuXingQualityMax(std::int32_t nWuXing);

}  // namespace hero_rows

namespace hero_rows {
// A string-table text with its arguments; the text as it stands (logged)
// when it does not format.
std::string FormatText(int nText, std::span<const stage::FormatArg> args);
template <class... Args>
std::string TipText(int nText, const Args&... args) {
    const std::array<stage::FormatArg, sizeof...(Args)> a{stage::MakeFormatArg(args)...};
    return FormatText(nText, std::span<const stage::FormatArg>(a.data(), a.size()));
}
// A floating tip; an empty text is not shown.
void ShowTip(const std::string& strText);
// The skill table's randomly learnable skill ids.
std::vector<std::int32_t> CanRandSkills();
// The main role's level in a life skill (eLiveSkill_Type); 0 without a main
// role. (Beside the bonuses, which read the main role.)
std::int32_t MainRoleLiveSkillLevel(std::int32_t eType);
}  // namespace hero_rows
