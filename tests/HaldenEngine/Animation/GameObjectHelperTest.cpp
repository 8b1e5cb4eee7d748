// The animation-event receiver: what an event reaches is decided by its
// text, in a fixed order of callbacks with the unscaled real time (the
// frame time for the camera shake); records compare by time and text; clip
// events of the stand-in animator arrive by method name.

#include <gtest/gtest.h>

#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "Stage/anim/ClipData.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/testkit/CreatureBuilder.h"
#include "Stage/testkit/WorldFixture.h"

namespace {

// Fires animation events at a helper component and records what its callbacks receive. Each
// callback set by InstallAll appends one Call to a shared list, so the list's order is the order
// in which the callbacks ran. Most tests call the event methods directly; the last one goes the
// whole way from clip data through a playing animator to the hit callback. The world clock stands
// still between steps, which the record comparisons depend on.
struct Call {
    std::string slot;
    float fTime;
    float fDTime;
    std::string text;
    bool interrupt = false;
};

class GameObjectHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Several frames pass first so that the time since startup differs from the length of one
        // frame; the time checks below need the two to be distinct.
        fx.Step(3);
        helper = fx.GetWorld().CreateNode("model")->AddComponent<GameObjectHelper>();
    }
    void InstallAll() {
        // Only this callback takes the interrupt flag, so it cannot come from the shared factory
        // below, whose calls leave the flag false.
        helper->SetCallBackOnHitPoint([this](float t, float d, const std::string& s, bool i) {
            calls.push_back({"hit", t, d, s, i});
        });
        // The returned closure keeps the name as a bare pointer, so slot must be given string
        // literals, which outlive it.
        auto slot = [this](const char* name) {
            return [this, name](float t, float d, const std::string& s) { calls.push_back({name, t, d, s}); };
        };
        helper->SetCallBackOnFreezePoint(slot("freeze"));
        helper->SetCallBackOnSearchAnimPoint(slot("search"));
        helper->SetCallBackOnGeneralAnimPoint(slot("general"));
        helper->SetCallBackOnShakeCameraAnimPoint(slot("shake"));
    }
    std::vector<std::string> Slots() const {
        std::vector<std::string> s;
        for (const Call& c : calls) s.push_back(c.slot);
        return s;
    }

    stage::WorldFixture fx;
    GameObjectHelper* helper = nullptr;
    std::vector<Call> calls;
};

TEST_F(GameObjectHelperTest, TheTextDecidesWhichCallbacksAnEventReaches) {
    InstallAll();
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    helper->HitPoint("FreezeAnim");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"hit", "freeze", "general", "shake"}));
    const float now = clock.RealtimeSinceStartup();
    // If both clock values were equal, the check of fDTime could not tell which one a callback was
    // given.
    ASSERT_NE(now, clock.UnscaledDeltaTime());
    for (const Call& c : calls) {
        EXPECT_EQ(c.fTime, now) << c.slot;
        EXPECT_EQ(c.text, "FreezeAnim") << c.slot;
        EXPECT_EQ(c.fDTime, c.slot == "shake" ? clock.UnscaledDeltaTime() : now) << c.slot;
    }
    calls.clear();
    helper->FXStart("SearchPoint");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"hit", "search", "general", "shake"}));
    calls.clear();
    helper->InterruptState("Interrupt");
    // One call fewer than for the texts above, which also reach freeze or search. It is an ASSERT
    // because calls[0] is read next.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].interrupt) << "only InterruptState sets the flag";
}

TEST_F(GameObjectHelperTest, WithoutCallbacksEventsOnlyUpdateTheRecord) {
    helper->ShakePointStart("ShakePointStart|2|5");
    // The record keeps the whole text, including the parts after the bars.
    EXPECT_EQ(helper->GetActionRecord().m_strActionFuncName, "ShakePointStart|2|5");
    EXPECT_EQ(helper->GetActionRecord().m_fActionProcessTime, stage::FrameClock::GetInstance().RealtimeSinceStartup());
    EXPECT_FALSE(helper->IsComboPointStarted());
    int steps = 0;
    helper->SetCallBackFootOnGround([&] { ++steps; });
    helper->RightFootOnGround();
    helper->LeftFootOnGround();
    // Both feet share one callback, so one event from each gives 2.
    EXPECT_EQ(steps, 2);
}

TEST_F(GameObjectHelperTest, TwoEventsWithTheSameTextAtTheSameTimeAreOneRecord) {
    helper->HitPoint("HitPoint1");
    EXPECT_TRUE(helper->NeedProcessNewRecord());
    // A copy, so later events cannot change the values handed back as processed.
    const GameObjectHelper::ActionRecord r = helper->GetActionRecord();
    helper->SetLastProcessedActionRecord(r.m_fActionProcessTime, r.m_strActionFuncName);
    EXPECT_FALSE(helper->NeedProcessNewRecord());
    // A different entry point, but the clock has not moved and the text is equal, so the record
    // matches the processed one. The step below changes the time and makes the same text new
    // again.
    helper->HitPoint2("HitPoint1");
    EXPECT_FALSE(helper->NeedProcessNewRecord()) << "same time, same text";
    fx.Step();
    helper->HitPoint2("HitPoint1");
    EXPECT_TRUE(helper->NeedProcessNewRecord());
}

TEST_F(GameObjectHelperTest, TheStoryEffectIdIsSetAndCleared) {
    helper->story_effect(7);
    EXPECT_EQ(helper->story_effectid(), 7);
    // Called by its string name, the way a clip event arrives, not as a direct member call.
    EXPECT_TRUE(helper->Methods().Call("story_clear"));
    EXPECT_EQ(helper->story_effectid(), 0);
}

TEST(GameObjectHelperClipTest, AStageClipEventReachesItsEntryPointByName) {
    stage::WorldFixture fx;
    auto wolf = stage::CreatureBuilder::Make(fx.GetWorld(), "Wolf", {0.0f, 0.0f, 0.0f});
    auto clips = std::make_shared<stage::ClipData>();
    clips->Add(stage::ClipInfo{"stand", 1.0f, true, {}, {}, {}});
    // The event sits at 0.4 s of a one-second clip: after 0.3 s nothing may have fired, and after
    // 0.3 + 0.2 = 0.5 s it must have fired exactly once.
    clips->Add(stage::ClipInfo{"attack", 1.0f, false, {{0.4f, "HitPoint1", "HitPoint1"}}, {}, {}});
    wolf.animator->SetClipData(clips);
    auto* helper = wolf.node->AddComponent<GameObjectHelper>();
    std::vector<std::string> texts;
    helper->SetCallBackOnHitPoint([&](float, float, const std::string& s, bool) { texts.push_back(s); });
    wolf.animator->Play("attack");
    fx.StepSeconds(0.3);
    EXPECT_TRUE(texts.empty());
    fx.StepSeconds(0.2);
    EXPECT_EQ(texts, (std::vector<std::string>{"HitPoint1"}));
    EXPECT_EQ(helper->GetActionRecord().m_strActionFuncName, "HitPoint1");
}

}  // namespace
