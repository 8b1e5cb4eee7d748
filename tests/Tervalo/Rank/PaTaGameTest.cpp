// The tower in the game's composition: its pending fight, the limit the
// battle code gives the loaded fight, and the shared speedy fight's end
// through the real helper.

#include <gtest/gtest.h>

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/Settings/ChatCommand.h"
#include "tests/Tervalo/GameFlow/FightHostsTestSupport.h"
#include "tests/Tervalo/Rank/PaTaTestSupport.h"

namespace {

class PaTaGameTest : public patatest::PaTaFixture {
protected:
    void TearDown() override {
        LogicCommon::ResetInstance();
        PaTaFixture::TearDown();
    }
};

TEST_F(PaTaGameTest, ADroppedSpeedyFightEndsThePendingTowerFight) {
    EXPECT_FALSE(tower.InPaTaFight());
    Click("PaTa/Button_Challenge");
    EXPECT_TRUE(tower.InPaTaFight());
    // The layer's limit, which the battle code gives the loaded fight.
    EXPECT_EQ(tower.FightLimitTime(), std::optional<float>(120.0f));
    EXPECT_FLOAT_EQ(tower.CountDownTime(), 120.0f);
    LogicCommon::GetInstance().ClearSpeedFight();
    EXPECT_FALSE(tower.InPaTaFight());
    EXPECT_FLOAT_EQ(tower.CountDownTime(), 0.0f);
    EXPECT_TRUE(tower.IsPaTaBattle());
}

TEST_F(PaTaGameTest, TheSpeedyFightsEndReportsTheWinAndClearsThePendingFight) {
    Cleared(4);
    Click("PaTa/Button_Challenge");
    ASSERT_TRUE(tower.InPaTaFight());
    Cleared(5);
    LogicCommon::GetInstance().FightCallBack(true);
    EXPECT_EQ(TowerSent(), (std::vector<std::string>{"74 5"}));
    EXPECT_FALSE(tower.InPaTaFight());
    EXPECT_FLOAT_EQ(tower.CountDownTime(), 0.0f);
    // A lost one sends nothing and clears the same.
    ClearSent();
    Click("PaTa/Button_Challenge");
    LogicCommon::GetInstance().FightCallBack(false);
    EXPECT_TRUE(TowerSent().empty());
    EXPECT_FALSE(tower.InPaTaFight());
}

// The console's "/tmppt" is the challenge button of the tower screen.
TEST_F(PaTaGameTest, TheConsolesTowerCommandChallengesTheNextLayer) {
    EXPECT_TRUE(ChatCommand::GMCommand_Client("/tmppt"));
    EXPECT_TRUE(tower.InPaTaFight());
    EXPECT_TRUE(tower.IsPaTaBattle());
}

}  // namespace
