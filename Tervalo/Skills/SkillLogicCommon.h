#pragma once
// The shared helpers of the skills and skill secrets: the name check of a
// new custom skill, the custom skills' order, a skill's damage and special
// attribute text, and whether the main role can raise a secret. The custom
// skills, the main role's secrets and a level's tier are read from their
// owners; the arithmetic stays LogicCommon's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCustomSkill;
class CSkillPair;

class SkillLogicCommon {
public:
    // A custom skill of the player or a skill row bears the name.
    static bool CheckSameSkillName(const std::string& strName);

    // Quality, level, then unique id, all descending.
    static int ComCustomSkill(const CCustomSkill& left, const CCustomSkill& right);
    static void SortCustonSkill(std::vector<std::shared_ptr<CCustomSkill>>& list);

    // The damage text of a skill (target, damage percent and extra damage)
    // and its special attribute's text at the level's tier, joined by ","
    // on one line or by a line break; "" without the row. The custom
    // skill's text takes the row of its icon and its own modifiers.
    static std::string GetSkillSpeProInfo(const CSkillPair* pSkill, std::int32_t nLv, bool bOneLine,
                                          std::int32_t nSecretID, std::int32_t nSecretLv);
    static std::string GetSkillSpeProInfo_Custom(const CCustomSkill* pSkill, std::int32_t nLv, bool bOneLine,
                                                 std::int32_t nSecretID, std::int32_t nSecretLv);

    // The main role holds the copies a secret needs to leave that level;
    // false without the role.
    static bool IsCanLvUpSecret(std::int32_t nSecretID, std::int32_t nLevel);
    // Some secret (of the type) can be raised from its activation level, or
    // from 0 when it is not activated.
    static bool IsHaveLvUpSecret();
    static bool IsHaveLvUpSecretByType(std::int32_t nType);
};
