#pragma once
// The table rows the hero reads, behind plain answers: the skill table's
// own skill-type enumeration cannot meet the hero record's in one file.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
std::int32_t CustomSkillType(const CCustomSkill& skill);
std::int32_t CustomChildType(const CCustomSkill& skill);
// The comprehension table's quality maximum of that value; none without a row.
std::optional<std::int32_t> WuXingQualityMax(std::int32_t nWuXing);

}  // namespace hero_rows

namespace hero_rows {
// The skill table's randomly learnable skill ids.
std::vector<std::int32_t> CanRandSkills();
}  // namespace hero_rows
