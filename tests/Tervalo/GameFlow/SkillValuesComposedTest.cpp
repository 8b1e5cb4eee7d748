// The game's fight answers give the attack state's skill values and the
// fighters' kinds with the shared helper's, and the shared helper's game
// host gives a skill level's tier and the main role's secrets.

#include <gtest/gtest.h>

#include <memory>

#include "Fight/CSkillData.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "TervaloUtil/Tables/CCharModulusTableFixture.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

using tablefixture::Install;

// AttackState::CheckSkillDataByID fills a CSkillData from a skill's table row, and the first test
// compares its fields with direct LogicCommon calls given the same inputs. Both sides use the
// shared formulas, so the test pins which formula and arguments feed a field, not the resulting
// numbers. The remaining tests need no tables and check fixed mappings.
constexpr std::int64_t kSkill = 301;
constexpr std::int32_t kSecret = 7;

class SkillValuesComposedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The extra values 12, 40, 9 and 3 and the power numbers 0.5 and 0.1 are repeated as
        // literals in the test, so both places must change together.
        Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "301"},
                                                   {"m_strType", "WaiGong"},
                                                   {"m_nExtraAtt", "12"},
                                                   {"m_nExtraDamage", "40"},
                                                   {"m_nExtraWard", "9"},
                                                   {"m_nExtraHit", "3"},
                                                   {"m_fWeiLiMod", "0.37"},
                                                   {"m_strStrengthenMe", "5*0.5|10*0.8|20*1.2"},
                                                   {"m_fSkillPowerStartNum", "0.5"},
                                                   {"m_fSkillPowerUpNum", "0.1"},
                                                   {"m_strAction", "1"}}});
        Install<CCharModulusTable, CCharModulusTableFixture>({{{"m_nID", "2"}, {"m_fSkillDamageMod", "1.35"}}});
        Install<CSkillSecretTable, CSkillSecretTableFixture>({{{"m_nID", "7"}, {"m_strAddWeiLi", "5|12"}}});
    }
    void TearDown() override {
        CSkillTable::ResetStatics();
        CCharModulusTable::m_instance = nullptr;
        CSkillSecretTable::m_instance = nullptr;
    }
};

TEST_F(SkillValuesComposedTest, TheAttackStatesSkillDataIsTheSharedHelpersValues) {
    const CSkillPair& row = *CSkillTable::Instance()->GetSkillPair(kSkill);
    // Makes sure the three level*factor steps were parsed before they are used for the expected
    // attack.
    ASSERT_EQ(row.m_dicStrengthenMe.Count(), 3);
    // The levels lie around the steps at 5, 10 and 20: two below the first, two between the last
    // two, one exactly on 20 and one beyond.
    for (const std::int32_t level : {1, 4, 15, 19, 20, 37}) {
        CSkillData data;
        AttackState::CheckSkillDataByID(data, kSkill, level, kSecret, 2);
        EXPECT_EQ(data.m_nExtraAtt, LogicCommon::GetExtraAtt(level, 12, row.m_fWeiLiMod, 0, &row.m_dicStrengthenMe))
            << level;
        // Equality alone would also hold if both sides were 0.
        EXPECT_NE(data.m_nExtraAtt, 0) << level;
        EXPECT_EQ(data.m_nExtraDam, LogicCommon::GetExtraDam_New(level, 40, row.m_fWeiLiMod)) << level;
        // Ward goes through GetExtraDam, unlike damage, which uses GetExtraDam_New.
        EXPECT_EQ(data.m_nExtraWard, LogicCommon::GetExtraDam(level, 9, row.m_fWeiLiMod, 0)) << level;
        EXPECT_EQ(data.m_nExtraHit, LogicCommon::GetExtraValue(level, 3, 0)) << level;
        // The record starts from a factor of 1.
        EXPECT_EQ(data.m_fSkillDamPer, 1.0f + LogicCommon::GetSkillDamPer(level, 0.5f, 0.1f, kSecret, 2)) << level;
    }
}

TEST(SkillValuesComposed, FightersMapTheTablesKindsAsTheSharedHelperDoes) {
    EXPECT_EQ(LogicCommon::GetJueJiActType(3), eJueJiAct_Miss);
    // 7 and, below, 9 show that a number without a kind gives the None value.
    EXPECT_EQ(LogicCommon::GetJueJiActType(7), eJueJiAct_None);
    EXPECT_EQ(LogicCommon::GetSpeAttrType(8), eSpeAttr_AttrLv1);
    EXPECT_EQ(LogicCommon::GetSpeAttrType(9), eSpeAttr_None);
}

TEST(SkillValuesComposed, ASkillLevelsTierIsTheHeroSkillsRule) {
    // A tier spans ten levels, so the pairs sit on its edges: 10 is still tier 1 and 11 starts
    // tier 2, 20 is still 2 and 21 starts 3. A negative level gives tier 1, not 0 or less.
    for (const auto& [level, tier] : {std::pair{-3, 1}, std::pair{1, 1}, std::pair{10, 1}, std::pair{11, 2},
                                      std::pair{20, 2}, std::pair{21, 3}}) {
        EXPECT_EQ(CCharSkill::BigLvOfLevel(level), tier) << level;
    }
}

}  // namespace
