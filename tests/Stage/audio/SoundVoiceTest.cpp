/*
 * Checks a sound voice that keeps playback state in frame time, the sound documents that give a
 * clip its length, and the mixer's groups and snapshots. The Voices fixture steps a test world in
 * frames of 0.1 s, so playing time and transition progress can be counted in frames. Both run on
 * real time, which the cases show by setting the time scale to 0 and stepping on.
 */
#include "Stage/audio/SoundVoice.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "Stage/audio/MixBus.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/testkit/WorldFixture.h"

namespace {

using nlohmann::json;
using stage::SoundVoice;

TEST(SoundVoice, RecordsWhatItIsGiven) {
    stage::ComponentFactory factory;
    SoundVoice::Register(factory);
    auto made = factory.Create("audio.voice");
    // A borrowed pointer: made still owns the component and has to stay alive as long as voice is
    // used.
    auto* voice = dynamic_cast<SoundVoice*>(made.get());
    ASSERT_NE(voice, nullptr);
    voice->ReadSettings(stage::SettingsReader(json{{"clip", "bgm_login"}, {"volume", 0.4}, {"loop", true}}, nullptr,
                                              "voice"));
    EXPECT_EQ(voice->Clip(), "bgm_login");
    EXPECT_FLOAT_EQ(voice->Volume(), 0.4f);
    EXPECT_TRUE(voice->Loop());
    EXPECT_FALSE(voice->Mute());
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());

    // Pairs of the volume asked for and the volume kept. NaN needs its own handling, since it
    // fails both comparisons of an ordinary clamp and would pass straight through; here it must
    // become 0.
    const float cases[][2] = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {NAN, 0.0f}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        voice->SetVolume(c[0]);
        EXPECT_EQ(voice->Volume(), c[1]) << c[0];
    }
}

}  // namespace

namespace {

using stage::MixBus;
using stage::WorldFixture;

struct Voices : ::testing::Test {
    // Declared before voice, whose initialiser already creates a node in this world; members are
    // initialised in order of declaration.
    WorldFixture fx{{.frameDelta = 0.1, .assetRoot = {}, .seed = stage::ChanceSource::kDefaultSeed}};
    SoundVoice* voice = fx.GetWorld().CreateNode("Hit")->AddComponent<SoundVoice>();
    void SetUp() override { voice->SetClip(stage::SoundClip{"hit", 1.5f, {}}); }
};

}  // namespace

TEST_F(Voices, AVoiceStopsAfterItsLengthOfRealTimeWhateverTheTimeScale) {
    // The second round also shows that Play starts again from 0 after a voice has run out, since
    // the time is once more 1.4 after 14 frames.
    for (float scale : {1.0f, 0.0f}) {
        fx.Clock().SetTimeScale(scale);
        voice->Play();
        // 14 frames of 0.1 s make 1.4 s, just short of the 1.5 s clip; one more frame reaches the
        // end.
        fx.Step(14);
        EXPECT_TRUE(voice->IsPlaying()) << scale;
        EXPECT_NEAR(voice->Time(), 1.4f, 1e-4f);
        fx.Step(1);
        EXPECT_FALSE(voice->IsPlaying()) << scale;
    }
}

TEST_F(Voices, ALoopingVoiceKeepsPlayingAndAVoiceWithoutAClipNever) {
    voice->SetLoop(true);
    voice->Play();
    fx.Step(40);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_NEAR(voice->Time(), 1.0f, 1e-3f);  // 4 s into a 1.5 s loop
    // Taking the clip away stops a voice that is playing, even a looping one, and a later Play has
    // nothing to start.
    voice->SetClip(std::string{});
    EXPECT_FALSE(voice->IsPlaying());
    voice->Play();
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(Voices, PlayOnAwakeStartsWhenTheNodeBecomesLive) {
    stage::SceneNode* n = fx.GetWorld().CreateNode("Bgm");
    // The node is switched off before the component is added, so clip and flag are in place by the
    // time it becomes live.
    n->SetActive(false);
    auto* bgm = n->AddComponent<SoundVoice>();
    bgm->SetClip("bgm");
    bgm->SetPlayOnAwake(true);
    EXPECT_FALSE(bgm->IsPlaying());
    n->SetActive(true);
    EXPECT_TRUE(bgm->IsPlaying());
}

TEST_F(Voices, SoundDocumentsGiveTheLength) {
    auto clip = stage::SoundClip::FromText(R"({"format": "stage.sound/1", "length": 2.5, "wav": "a.wav"})", "a");
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->length, 2.5f);
    EXPECT_EQ(clip->wavPath, "a.wav");
    stage::LogCapture quiet;
    // In turn: broken JSON, a missing length, an unknown format and a negative length. Each gives
    // no clip at all, not one with a default length.
    for (const char* bad : {"{", R"({"format": "stage.sound/1"})", R"({"format": "x", "length": 1})",
                            R"({"format": "stage.sound/1", "length": -1})"})
        EXPECT_FALSE(stage::SoundClip::FromText(bad, "b").has_value()) << bad;
}

TEST_F(Voices, MixerGroupsMatchByWholeSegmentsAndSnapshotsRunOnRealTime) {
    auto* mixer = fx.GetWorld().CreateNode("Mixer")->AddComponent<MixBus>();
    ASSERT_TRUE(mixer->Load(json::parse(R"({"format": "stage.mixer/1", "groups": {"name": "Master", "children": [
        {"name": "Effect", "children": [{"name": "EffectLow"}]}, {"name": "UI"}]}, "snapshots": ["Normal", "Fight"]})")));
    // Groups under a matching one hold its segment too.
    EXPECT_EQ(mixer->FindMatchingGroups("Effect"),
              (std::vector<std::string>{"Master/Effect", "Master/Effect/EffectLow"}));
    EXPECT_EQ(mixer->FindMatchingGroups("EffectLow"), std::vector<std::string>{"Master/Effect/EffectLow"});
    EXPECT_EQ(mixer->FindMatchingGroups("Master/UI"), std::vector<std::string>{"Master/UI"});
    // Each group path begins with Master, so the root's name matches all four groups.
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 4u);
    EXPECT_TRUE(mixer->FindMatchingGroups("Eff").empty());
    EXPECT_EQ(mixer->CurrentSnapshot(), "Normal");
    ASSERT_TRUE(mixer->TransitionTo("Fight", 2.0f));
    // The current snapshot changes as soon as the transition starts; the progress tells how far
    // the blend has come.
    EXPECT_EQ(mixer->CurrentSnapshot(), "Fight");
    fx.Clock().SetTimeScale(0.0f);
    // Ten frames are 1 s of a 2 s transition, hence 0.5, although scaled time stands still.
    fx.Step(10);
    EXPECT_NEAR(mixer->TransitionProgress(), 0.5f, 1e-4f);
    fx.Step(10);
    EXPECT_NEAR(mixer->TransitionProgress(), 1.0f, 1e-6f);
    EXPECT_FALSE(mixer->TransitionTo("Boss", 1.0f));
    stage::LogCapture quiet;
    // The root group has no name, so the load is refused, and the four groups of the earlier load
    // must survive it.
    EXPECT_FALSE(mixer->Load(json::parse(R"({"format": "stage.mixer/1", "groups": {"children": []}})")));
    EXPECT_EQ(mixer->GroupPaths().size(), 4u);
}
