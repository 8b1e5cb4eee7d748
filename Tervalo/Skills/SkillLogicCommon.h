#pragma once
// The shared helpers of the skills and skill secrets: the name check of a
// new custom skill, the orders of custom skills, of a hero's learnt skills
// and of the learnable books, a skill's damage and special attribute text,
// and whether the main role can raise a secret. The custom
// skills, the main role's secrets and a level's tier are read from their
// owners; the arithmetic stays LogicCommon's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCharSkill;
class CCustomSkill;
struct CCanLearnSkill;
class CSkillPair;

class SkillLogicCommon {
public:
    // A custom skill of the player or a skill row bears the name.
    static bool CheckSameSkillName(const std::string& strName);

    // Quality, level, then unique id, all descending.
    static int ComCustomSkill(const CCustomSkill& left, const CCustomSkill& right);
    static void SortCustonSkill(std::vector<std::shared_ptr<CCustomSkill>>& list);

    // ---- the orders of learnt skills and learnable books
    // (SkillLogicCommonSorts.cpp): negative when the left comes first.
    // A hero's learnt skills: quality (of the custom skill or the table row)
    // desc, level desc, id desc; 0 when either quality is unknown.
    using CharSkillList = std::vector<std::shared_ptr<CCharSkill>>;
    static int ComCharSkill(const std::shared_ptr<CCharSkill>& left, const std::shared_ptr<CCharSkill>& right);
    // In place: the skills of lstSelID in that order (the first skill of each
    // id above 0, each skill once), then the others by ComCharSkill.
    static void SortSkill(CharSkillList& list, const std::vector<std::int64_t>& lstSelID);
    // The forget screen's order: quality, level, then id, all ascending; 0
    // when either quality is unknown.
    static int ComDelCharSkill(const std::shared_ptr<CCharSkill>& left, const std::shared_ptr<CCharSkill>& right);
    static void SortDeleteSkill(CharSkillList& list);
    // Learnable books: quality desc, then skill id desc.
    static int ComLearnSkill(const CCanLearnSkill& left, const CCanLearnSkill& right);
    // In place: learnable before not learnable, each by ComLearnSkill; with a
    // child type other than 0 the entries of that child type come first.
    static void SortLearnSkill(std::vector<CCanLearnSkill>& list, std::int32_t nChildType);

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
