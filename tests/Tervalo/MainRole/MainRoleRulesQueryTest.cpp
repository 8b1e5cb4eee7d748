// The game rules' adventure opening asks the composed game's main role:
// none, a main hero below the opening level, the server's switch off, and
// all three met.

#include "Tervalo/MainRole/MainRoleRulesQuery.h"

#include <gtest/gtest.h>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "tests/Tervalo/GameFlow/GameFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"

namespace {

class MainRoleRulesQueryTest : public gamekit::GameFixture {};

TEST_F(MainRoleRulesQueryTest, AdventuresOpenForTheMainRolesHeroAtTheLevelWithTheSwitchOn) {
    const CommonXML& rules = CommonXML::Instance();
    ASSERT_TRUE(rules.HasMainRoleQuery()) << "the composition installs the main role's answers";
    EXPECT_FALSE(rules.IsCanOpenAdventure()) << "no main role";

    const std::shared_ptr<CMainRole> role = MainRole().Role();
    ASSERT_NE(role, nullptr);
    role->IsOpenAdventure(true);
    EXPECT_FALSE(rules.IsCanOpenAdventure()) << "no main hero";

    const auto hero = rostertest::AddMainHero(7, 2, rules.m_nAdventureOpenLevel - 1, 1, 0);
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(rules.IsCanOpenAdventure()) << "below the opening level";

    rostertest::AddMainHero(7, 2, rules.m_nAdventureOpenLevel, 1, 0);  // the server's update of the hero
    ASSERT_EQ(MainRoleRulesQuery().GetMainHeroLevel(), rules.m_nAdventureOpenLevel);
    EXPECT_TRUE(rules.IsCanOpenAdventure());
    role->IsOpenAdventure(false);
    EXPECT_FALSE(rules.IsCanOpenAdventure()) << "the server's switch off";
}

}  // namespace
