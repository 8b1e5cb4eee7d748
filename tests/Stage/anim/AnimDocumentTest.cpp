// The animation and audio kinds in node-tree documents, and the creature
// builder's model reaching a component with its blow.

#include "AnimTestSupport.h"

#include "Stage/anim/AnimKinds.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/anim/NameHash.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/audio/AudioKinds.h"
#include "Stage/audio/MixBus.h"
#include "Stage/audio/SoundVoice.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/testkit/CreatureBuilder.h"
#include "Stage/testkit/MemoryEntries.h"
#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace stage;

namespace {


// The controller, clips and sound are named by entry, and the test must supply entries under the
// same names. The defaultState is attack although stand comes first in the controller, so a
// setting that was ignored would show.
const char* kModel = R"({"format": "stage.nodes/1", "root": {"name": "Wolf", "components": [
  {"type": "anim.states", "settings": {"controllerEntry": "ctr_wolf", "clips": "clips_wolf",
     "defaultState": "attack", "speed": 1, "cullingMode": 2}},
  {"type": "anim.clips", "settings": {"clips": "clips_wolf", "names": ["stand"], "clip": "stand",
     "wrapMode": 2}},
  {"type": "audio.source", "settings": {"sound": "snd_howl", "playOnAwake": true, "outputGroup": "Effect",
     "volume": 0.5}},
  {"type": "audio.mixer", "settings": {"mixer": {"format": "stage.mixer/1",
     "groups": {"name": "Master", "children": [{"name": "Effect"}]}, "snapshots": ["Normal"]}}}]}})";

}  // namespace

TEST(AnimDocuments, TheKindsLoadWithTheirSettings) {
    WorldFixture fx{{.frameDelta = 0.1, .assetRoot = {}, .seed = ChanceSource::kDefaultSeed}};
    AnimKinds::Register();
    AudioKinds::Register();
    MemoryEntries e;
    e.Put("ctr_wolf", animtest::kController);
    e.Put("clips_wolf", animtest::kClips);
    e.Put("snd_howl", R"({"format": "stage.sound/1", "length": 0.5})");
    auto t = NodeDocumentLoader(&e).Load(std::vector<std::uint8_t>(kModel, kModel + std::strlen(kModel)), "wolf");
    ASSERT_NE(t, nullptr);
    SceneNode* wolf = fx.GetWorld().Instantiate(*t);
    auto* anim = wolf->GetComponent<StateAnimator>();
    ASSERT_NE(anim, nullptr);
    // No frame has run yet: instantiating alone must put the animator into its default state.
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).fullPathHash, NameHash("Base Layer.attack"));
    EXPECT_EQ(anim->cullingMode, 2);
    EXPECT_TRUE(anim->IsParameterControlledByCurve("fSpeed"));
    auto* clips = wolf->GetComponent<ClipPlayer>();
    // The clips entry holds stand and attack, but the names setting picks only stand.
    EXPECT_EQ(clips->GetClipCount(), 1);
    auto* voice = wolf->GetComponent<SoundVoice>();
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(voice->OutputGroup(), "Effect");
    // The two paths are Master and its child Effect.
    EXPECT_EQ(wolf->GetComponent<MixBus>()->GroupPaths().size(), 2u);
    fx.Step(1);
    EXPECT_TRUE(clips->IsPlaying("stand"));  // played automatically on start
    // The document's wrapMode of 2 arrives as kLoop.
    EXPECT_EQ(clips->State("stand")->Wrap(), ClipState::kLoop);
    // Six frames of 0.1 s have now passed, 0.6 s in all, so the sound of 0.5 s has ended.
    fx.Step(5);
    EXPECT_FALSE(voice->IsPlaying());
    // A copy carries the settings.
    SceneNode* copy = fx.GetWorld().Instantiate(*wolf);
    EXPECT_EQ(copy->GetComponent<StateAnimator>()->GetCurrentAnimatorStateInfo(0).fullPathHash,
              NameHash("Base Layer.attack"));
    EXPECT_EQ(copy->GetComponent<ClipPlayer>()->GetClipCount(), 1);
}

TEST(AnimDocuments, ABadControllerIsRefusedAndLeavesNoStates) {
    LogCapture log;
    // The root element is not closed, so the text is not well-formed XML.
    EXPECT_EQ(ControllerDescription::Parse("<AnimatorControls>"), nullptr);
    // This text has a complete root element, yet it is refused for its document type with an
    // entity declaration.
    EXPECT_EQ(ControllerDescription::Parse("<!DOCTYPE x [<!ENTITY a \"b\">]><AnimatorControls/>"), nullptr);
    // A different root is no parse error: the result is a controller without states, and the
    // animator below must accept it.
    auto empty = ControllerDescription::Parse("<Other/>");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->states.empty());
    // This animator belongs to no node or world, so it is advanced by hand. Without states its
    // current hash stays 0.
    StateAnimator a;
    a.SetController(empty);
    a.Advance(0.1f);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_EQ(ClipData::FromText("{\"format\": \"other\"}"), nullptr);
}

TEST(CreatureBuilder, ItsBlowReachesATestComponentAtPointFourSeconds) {
    WorldFixture fx{{.frameDelta = 0.1, .assetRoot = {}, .seed = ChanceSource::kDefaultSeed}};
    auto wolf = CreatureBuilder::Make(fx.GetWorld(), "Wolf", {0, 0, 0});
    ASSERT_NE(wolf.follower, nullptr);
    // Only HitPoint1 is registered, so the size of the log counts blows and nothing else.
    auto* log = wolf.node->AddComponent<animtest::EventLog>(std::vector<std::string>{"HitPoint1"});
    wolf.animator->SetTrigger("tAttack");
    fx.Step(3);  // attack from the first frame: 0.3 s
    EXPECT_TRUE(log->log->empty());
    fx.Step(1);  // 0.4 s
    EXPECT_EQ(log->log->size(), 1u);
    // That makes 11 frames, or 1.1 s. The size must stay at 1, so neither the rest of the attack
    // nor the way back repeats the blow.
    fx.Step(7);  // exit time, then back to stand
    EXPECT_EQ(log->log->size(), 1u);
    // Stand is read as the next state, not the current one, because the blend back to it is still
    // running.
    EXPECT_EQ(wolf.animator->GetNextAnimatorStateInfo(0).fullPathHash, NameHash("Base Layer.stand"));
}
