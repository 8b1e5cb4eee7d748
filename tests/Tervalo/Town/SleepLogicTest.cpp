// The rest screen on its shipped document: Show makes it visible and plays
// its animation, whose end calls "CloseSleepCallBack" by name and hides the
// screen; a root without a play-animation closes itself after the set time.

#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Town/SleepLogic.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

using stage::LogCapture;

// Closes one SleepLogic in its two ways and checks each by IsShow turning false and by the line
// "CloseSleepCallBack" in the captured log. The first test steps whole frames until the document's
// animation ends; the second builds a bare node and feeds UpdateUI its seconds by hand. The
// closing time is static, so TearDown puts the default back, or the 1000 ms set in one test would
// reach the next.
class SleepLogicTest : public boxtest::PopupFixture {
protected:
    void TearDown() override {
        SleepLogic::ResetToDefaults();
        PopupFixture::TearDown();
    }
    static bool Logged(const LogCapture& log, const std::string& line) {
        for (const std::string& m : log.Messages())
            if (m == line) return true;
        return false;
    }
    SleepLogic sleep;
};

TEST_F(SleepLogicTest, ShowPlaysTheAnimationWhoseEndHidesTheScreenByName) {
    Load(sleep, "Sleep");
    stage::SceneNode* root = sleep.GetRootObj();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(sleep.GetSleepUI(), nullptr);
    ASSERT_NE(sleep.GetHeroAnim(), nullptr);
    auto* play = root->GetComponent<stage::PlayAnimationTrigger>();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->finishCalls.size(), 1u);
    EXPECT_EQ(play->finishCalls[0].Method(), "CloseSleepCallBack");
    // Switched off and hidden first, so that the Enabled check after Show proves that Show itself
    // started the animation.
    root->GetComponent<stage::WidgetAnimation>()->SetEnabled(false);
    sleep.SetVisible(false);

    sleep.Show();
    EXPECT_TRUE(sleep.IsShow());
    EXPECT_TRUE(root->GetComponent<stage::WidgetAnimation>()->Enabled());
    LogCapture log;
    fx.Step(2);
    EXPECT_TRUE(sleep.IsShow()) << "still playing";
    EXPECT_TRUE(fx.StepUntil([&] { return !sleep.IsShow(); }, 50));
    EXPECT_TRUE(Logged(log, "CloseSleepCallBack"));
}

TEST_F(SleepLogicTest, ARootWithoutAPlayAnimationClosesAfterTheSetTime) {
    stage::SceneNode* root = stage::World::GetInstance().CreateNode("Sleep");
    sleep.InitLogic("Sleep");
    host->registry[sleep.GetLogicType()] = &sleep;
    ASSERT_EQ(sleep.GetRootObj(), root);
    sleep.SetVisible(false);
    EXPECT_EQ(SleepLogic::CloseMilliseconds(), 2000);
    EXPECT_FALSE(SleepLogic::SetCloseMilliseconds(0));
    ASSERT_TRUE(SleepLogic::SetFromConfig({{"Sleep.CloseMilliseconds", "1000"}}));
    // Both 0 and a text that is no number are refused, and a refusal leaves the last good value,
    // 1000, standing.
    EXPECT_FALSE(SleepLogic::SetFromConfig({{"Sleep.CloseMilliseconds", "soon"}}));
    EXPECT_EQ(SleepLogic::CloseMilliseconds(), 1000);
    sleep.Show();
    EXPECT_TRUE(sleep.IsShow());
    LogCapture log;
    // The first argument stays 0, so the time counted comes from the second: 0.6 s is short of
    // 1000 ms, the next call makes 1.2 s.
    sleep.UpdateUI(0.0f, 0.6f);
    EXPECT_TRUE(sleep.IsShow());
    sleep.UpdateUI(0.0f, 0.6f);
    EXPECT_FALSE(sleep.IsShow());
    EXPECT_TRUE(Logged(log, "CloseSleepCallBack"));
    sleep.UpdateUI(0.0f, 5.0f);
    EXPECT_FALSE(sleep.IsShow());
}

}  // namespace
