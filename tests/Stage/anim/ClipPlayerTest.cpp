// The legacy clip player: wrap modes, cross-fades, disabled players and
// events on its clips.

#include "AnimTestSupport.h"

#include "Stage/anim/ClipPlayer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

using namespace stage;

namespace {

ClipInfo Clip(const std::string& name, float length, bool loop = false) {
    ClipInfo c;
    c.name = name;
    c.length = length;
    c.loop = loop;
    return c;
}

// Members are initialised in the order they are declared, so the world must stay above the node
// and the node above the player.
struct Clips : ::testing::Test {
    WorldFixture fx{{.frameDelta = 0.1, .assetRoot = {}, .seed = ChanceSource::kDefaultSeed}};
    SceneNode* node = fx.GetWorld().CreateNode("Door");
    ClipPlayer* player = node->AddComponent<ClipPlayer>();
    void SetUp() override {
        player->AddClip(Clip("open", 1.0f), "open");
        player->AddClip(Clip("idle", 2.0f, true), "idle");
        player->AddClip(Clip("wave", 1.0f), "wave");
    }
};

}  // namespace

TEST_F(Clips, WrapModesAtTheEndOfTheClip) {
    struct Case {
        int wrap;
        double seconds;
        bool playing;
        double sampled;
    };
    // For a clip of 1 s, looping at 1.3 s samples 0.3, while ping-pong is on its way back at 2 -
    // 1.3 = 0.7 and at 2.2 s forward again at 0.2. Clamping holds the end and still counts as
    // playing; playing once stops at exactly 1.0 and samples 0.
    const Case cases[] = {
        {ClipState::kOnce, 0.9, true, 0.9},       {ClipState::kOnce, 1.0, false, 0.0},
        {ClipState::kClampForever, 1.5, true, 1.0}, {ClipState::kLoop, 1.3, true, 0.3},
        {ClipState::kPingPong, 1.3, true, 0.7},   {ClipState::kPingPong, 2.2, true, 0.2},
        {ClipState::kDefault, 1.0, false, 0.0},  // open does not loop
    };
    for (const auto& c : cases) {
        player->State("open")->wrapMode = c.wrap;
        // Stopping rewinds the clip, so each case starts from time 0 and not where the last one
        // ended.
        player->Stop();
        ASSERT_TRUE(player->Play("open"));
        // Rounding keeps a quotient just below a whole number from losing a frame.
        fx.Step(static_cast<int>(std::lround(c.seconds / 0.1)));
        EXPECT_EQ(player->IsPlaying("open"), c.playing) << c.wrap << " " << c.seconds;
        EXPECT_NEAR(player->State("open")->SampledTime(), c.sampled, 1e-4) << c.wrap << " " << c.seconds;
    }
}

TEST_F(Clips, CrossFadeStopsTheSameLayerOrAll) {
    // Idle and open stay on the default layer, so only wave is out of reach of StopSameLayer.
    player->State("wave")->layer = 1;
    player->Play("idle");
    player->Play("wave");
    EXPECT_TRUE(player->IsPlaying("idle"));  // another layer
    ASSERT_TRUE(player->CrossFade("open", 0.3f, ClipPlayer::PlayMode::StopSameLayer));
    fx.Step(1);
    EXPECT_TRUE(player->IsPlaying("idle"));  // still fading out
    EXPECT_GT(player->State("open")->weight, 0.0f);
    // Four frames make 0.4 s, past the fade of 0.3 s, while wave is still inside its 1 s.
    fx.Step(3);
    EXPECT_FALSE(player->IsPlaying("idle"));
    EXPECT_TRUE(player->IsPlaying("wave"));
    EXPECT_NEAR(player->State("open")->weight, 1.0f, 1e-5f);

    player->Play("idle");
    // StopAll reaches across layers: wave on layer 1 now ends idle on the other layer.
    ASSERT_TRUE(player->CrossFade("wave", 0.2f, ClipPlayer::PlayMode::StopAll));
    fx.Step(3);
    EXPECT_TRUE(player->IsPlaying("wave"));
    EXPECT_FALSE(player->IsPlaying("idle"));
    EXPECT_FALSE(player->IsPlaying("open"));
}

TEST_F(Clips, ADisabledPlayerDoesNotAdvance) {
    player->Play("idle");
    player->SetEnabled(false);
    fx.Step(5);
    EXPECT_EQ(player->State("idle")->time, 0.0);
    player->SetEnabled(true);
    fx.Step(5);
    // The time is 0.5 and not 1.0, so the five frames spent disabled are not caught up.
    EXPECT_NEAR(player->State("idle")->time, 0.5, 1e-6);
    EXPECT_EQ(player->GetClipCount(), 3);
    player->RemoveClip("wave");
    EXPECT_EQ(player->GetClipCount(), 2);
    EXPECT_FALSE(player->Play("wave"));
}

TEST_F(Clips, EventsOnLegacyClipsFireAsTheTimeCrossesThem) {
    auto* log = node->AddComponent<animtest::EventLog>(std::vector<std::string>{"Open", "Start"});
    ClipInfo c = Clip("swing", 1.0f, true);
    // An event at time 0 has to fire in the first frame, although no earlier time lies before it
    // to be crossed.
    c.events = {{0.0f, "Start", ""}, {0.4f, "Open", "a"}};
    player->AddClip(c, "swing");
    player->Play("swing");
    fx.SetFrameDelta(0.3);
    // Start fires in the frame to 0.3 and Open in the frame to 0.6. The frame to 1.2 passes the
    // wrap at 1.0 and fires Start again, and the frame to 1.5 passes 1.4 for the second Open.
    fx.Step(5);  // 0.3 .. 1.5
    EXPECT_EQ(*log->log, (std::vector<std::string>{"Start:", "Open:a", "Start:", "Open:a"}));
    // Ping-pong meets 0.4 again on the way back, at 1.6.
    log->log->clear();
    player->State("swing")->wrapMode = ClipState::kPingPong;
    player->Stop();
    player->Play("swing");
    // Stopping at 1.8 keeps the run short of 2.0, where the clip would be back at its beginning,
    // so Start is expected only once.
    fx.Step(6);  // 0.3 .. 1.8
    EXPECT_EQ(*log->log, (std::vector<std::string>{"Start:", "Open:a", "Open:a"}));
}
