// The hub's battle core: the game's fight engine with the formula texts,
// and an attack handed out pausing the main time line.

#include "Tervalo/GameFlow/BattleCore.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(BattleCore, TheCoreIsTheFightEngineWithTheFormulas) {
    auto core = std::make_unique<BattleCore>();
    core->Init({{3, "1+2"}, {7, "x"}});
    ::Fight& fight = core->Engine();
    EXPECT_EQ(fight.Formula().GetSingleFormular(3), "1+2");
    EXPECT_TRUE(fight.TurnBased_Hero().DirectMatch());
    EXPECT_TRUE(core->IsFightOver());

    CTurnBased::CElement attack{1, 2, 101, 1, 1.0f, false, -1, 0};
    ASSERT_TRUE(fight.TurnBased().AddElement(attack));
    core->Update(0.0f, 0.1f);
    EXPECT_TRUE(fight.Pause(false));
    EXPECT_FALSE(fight.Pause(true));
}

}  // namespace
