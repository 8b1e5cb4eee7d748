// The tower in the game's composition: the battle code's tower answers and
// the shared speedy fight's end through the real helper.

#include <gtest/gtest.h>

#include "Tervalo/GameFlow/GameBattleHost.h"
#include "Tervalo/GameFlow/GameChatCommandHost.h"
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
        HostSlot<BattleHost>::Set(nullptr);
        LogicCommon::ResetInstance();
        PaTaFixture::TearDown();
    }
};

TEST_F(PaTaGameTest, TheBattleCodeReadsTheTowerFlagsAndLimit) {
    GameBattleHost battle;
    EXPECT_FALSE(battle.InPaTaFight());
    Click("PaTa/Button_Challenge");
    EXPECT_TRUE(battle.InPaTaFight());
    // The layer's limit, which the battle code gives the loaded fight.
    battle.PaTaFightLimitTime();
    EXPECT_FLOAT_EQ(tower.CountDownTime(), 120.0f);
    battle.EndPaTaFight();
    EXPECT_FALSE(battle.InPaTaFight());
    EXPECT_FLOAT_EQ(tower.CountDownTime(), 0.0f);
    EXPECT_TRUE(tower.IsPaTaBattle());
}

TEST_F(PaTaGameTest, TheSpeedyFightsEndReportsTheWinAndClearsThePendingFight) {
    HostSlot<BattleHost>::Set(std::make_shared<GameBattleHost>());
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
    HostSlot<ChatCommandLaterHost>::Set(std::make_shared<GameChatCommandLaterHost>());
    EXPECT_TRUE(ChatCommand::GMCommand_Client("/tmppt"));
    EXPECT_TRUE(tower.InPaTaFight());
    EXPECT_TRUE(tower.IsPaTaBattle());
    HostSlot<ChatCommandLaterHost>::Set(nullptr);
}

}  // namespace
