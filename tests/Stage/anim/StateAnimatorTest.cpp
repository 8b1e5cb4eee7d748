// The stand-in animator on a two-state controller: transitions, exit
// times, triggers, Play, hashes, curves, root motion and events.

#include "AnimTestSupport.h"

#include "Stage/anim/NameHash.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/timeline/SequencePlayer.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace stage;

namespace {

// The animator and the log share one node, since events are delivered to the components beside the
// animator. Frames of 0.05 s divide the controller's 0.2 s blend into four.
struct Animator : ::testing::Test {
    WorldFixture fx{{.frameDelta = 0.05, .assetRoot = {}, .seed = ChanceSource::kDefaultSeed}};
    SceneNode* node = fx.GetWorld().CreateNode("Wolf");
    StateAnimator* anim = node->AddComponent<StateAnimator>();
    animtest::EventLog* events = node->AddComponent<animtest::EventLog>();
    void SetUp() override {
        auto controller = ControllerDescription::Parse(animtest::kController);
        ASSERT_NE(controller, nullptr);
        anim->SetController(controller);
        anim->SetClipData(ClipData::FromText(animtest::kClips));
    }
    // This looks at the current state only, which during a transition is still the one being left.
    bool In(const char* state) const {
        return anim->GetCurrentAnimatorStateInfo(0).fullPathHash == NameHash(std::string("Base Layer.") + state);
    }
};

}  // namespace

TEST_F(Animator, StartsInTheFirstBaseLayerState) {
    EXPECT_TRUE(In("stand"));
    EXPECT_EQ(anim->LayerCount(), 1);
    EXPECT_EQ(anim->GetCurrentClipNames(0), std::vector<std::string>{"stand"});
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).shortNameHash, NameHash("stand"));
    // The controller text has no loop flag, so this value comes from the clip data.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).loop);
}

TEST_F(Animator, AnAnyStateTransitionBlendsForItsDurationThenHandsOver) {
    anim->SetInteger("iState", 9);
    // The blend of 0.2 s takes four frames of 0.05 s, and for all of them stand stays current and
    // attack is next.
    for (int frame = 1; frame <= 4; ++frame) {
        fx.Step(1);
        EXPECT_TRUE(anim->IsInTransition(0)) << "frame " << frame;
        EXPECT_TRUE(In("stand"));
        EXPECT_EQ(anim->GetNextAnimatorStateInfo(0).fullPathHash, NameHash("Base Layer.attack"));
    }
    // The blend is complete at the end of the fourth frame, but attack becomes current only in the
    // frame after it.
    EXPECT_NEAR(anim->GetAnimatorTransitionInfo(0).normalizedTime, 1.0f, 1e-4f);
    fx.Step(1);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_TRUE(In("attack"));
    // iState still 9: the any-state transition does not restart attack.
    fx.Step(3);
    EXPECT_FALSE(anim->IsInTransition(0));
}

TEST_F(Animator, NormalisedTimeAndExitTime) {
    ASSERT_TRUE(anim->Play("attack", 0, 0.0f));
    // Twenty frames make 1 s of attack's 2 s, which is 0.5 in normalised time.
    fx.Step(20);  // 1 s
    const auto info = anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4f);
    EXPECT_EQ(info.length, 2.0f);
    EXPECT_FALSE(info.loop);
    fx.Step(20);  // 2 s: the exit time is reached at the end of this frame
    EXPECT_TRUE(In("attack"));
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f);
    // The transition back has a duration of 0, so stand is current after a single frame with no
    // blend in between.
    fx.Step(1);
    EXPECT_TRUE(In("stand"));
}

TEST_F(Animator, ATriggerFiresItsTransitionOnceAndIsThenClear) {
    anim->SetTrigger("tSkill");
    // A trigger that is set reads as true through GetBool until a transition uses it up.
    EXPECT_TRUE(anim->GetBool("tSkill"));
    fx.Step(1);
    EXPECT_TRUE(In("skill"));
    EXPECT_FALSE(anim->GetBool("tSkill"));
    // Back in stand, the source of the skill transition, a trigger that was still set would lead
    // to skill again within the next two frames.
    anim->Play("stand");
    fx.Step(2);
    EXPECT_TRUE(In("stand"));
    // A trigger reset before the frame never fires.
    anim->SetTrigger("tSkill");
    anim->ResetTrigger("tSkill");
    fx.Step(1);
    EXPECT_TRUE(In("stand"));
}

TEST_F(Animator, PlayCutsARunningTransition) {
    anim->SetInteger("iState", 9);
    // Two frames are 0.1 s, half of the blend, so the transition is certain to be running.
    fx.Step(2);
    ASSERT_TRUE(anim->IsInTransition(0));
    anim->SetInteger("iState", 0);
    // Play takes effect at once: the checks below run without a further frame. This call gives the
    // state by the hash of its full path, where other tests pass a name.
    ASSERT_TRUE(anim->Play(NameHash("Base Layer.stand"), 0, 0.0f));
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_TRUE(In("stand"));
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Catches what is logged for the unknown state, which Play refuses by returning false.
    LogCapture quiet;
    EXPECT_FALSE(anim->Play(NameHash("Base Layer.none")));
}

TEST_F(Animator, TheFullPathHashIsZlibCrc32ReadAsSigned) {
    // Python's zlib serves as an independent implementation of the hash, and c_int32 reads its
    // unsigned result as signed. The outer quotes are for the shell, the inner ones for Python.
    const std::string cmd = std::string(TERVALO_PYTHON) +
                            " -c \"import zlib,ctypes;print(ctypes.c_int32(zlib.crc32(b'Base Layer.stand')).value)\"";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    // A signed 32-bit number takes at most 11 characters, so one fgets reads the whole line.
    char buf[64] = {};
    ASSERT_NE(fgets(buf, sizeof buf, p), nullptr);
    pclose(p);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).fullPathHash, std::stoi(buf));
}

TEST_F(Animator, CurvesRootMotionAndUnknownParameters) {
    // Attack's clip lists fSpeed among its curves, and that counts even while stand is the current
    // state.
    EXPECT_TRUE(anim->IsParameterControlledByCurve("fSpeed"));
    EXPECT_FALSE(anim->IsParameterControlledByCurve("iState"));
    fx.Step(1);
    // Stand's clip has no root velocity, so its frame moves nothing.
    EXPECT_EQ(anim->RootMotionDelta(), Vector3(0.0f));
    anim->Play("attack");
    fx.Step(1);
    EXPECT_NEAR(anim->RootMotionDelta().z, 1.5f * 0.05f, 1e-6f);
    LogCapture log;
    anim->SetFloat("nope", 1.0f);
    // Counted before GetFloat is called, so only the warning from SetFloat is included.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(anim->GetFloat("nope"), 0.0f);
    anim->SetInteger("iState", 3);
    EXPECT_EQ(anim->GetInteger("iState"), 3);
}

TEST_F(Animator, EventsFireAsTheClipTimeCrossesThemOncePerLoop) {
    // stand loops over 1 s with "Step" at 0.4; frames of 0.3 s end at 0.3,
    // 0.6, 0.9, 1.2 and 1.5: the event fires in the frames ending at 0.6 and 1.5.
    fx.SetFrameDelta(0.3);
    std::vector<std::size_t> counts;
    for (int i = 0; i < 5; ++i) {
        fx.Step(1);
        counts.push_back(events->log->size());
    }
    // These are running totals. The frame to 1.2 only wraps to 0.2 within the loop, so the second
    // event waits for the frame to 1.5.
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 1, 1, 1, 2}));
    EXPECT_EQ(events->log->front(), "Step:left");
}

TEST_F(Animator, DuringATransitionTheNextStatesEventsFire) {
    // attack's HitPoint1 at 0.4 s lies inside a transition of 0.6 s.
    auto controller = std::const_pointer_cast<ControllerDescription>(
        ControllerDescription::Parse(animtest::kController));
    // A transition from any state is held with an empty fromState. Its duration is raised from 0.2
    // to 0.6 s so that attack's event at 0.4 s falls inside the blend.
    for (auto& t : controller->transitions)
        if (t.fromState.empty()) t.duration = 0.6f;
    anim->SetController(controller);
    anim->SetInteger("iState", 9);
    // 0.45 s is past the event but short of the blend's end, so attack is still only the next
    // state.
    fx.Step(9);  // 0.45 s
    EXPECT_TRUE(anim->IsInTransition(0));
    // Counting this one string instead of the log's size leaves room for stand's own Step event at
    // 0.4 s.
    EXPECT_EQ(std::count(events->log->begin(), events->log->end(), "HitPoint1:p"), 1);
}

TEST_F(Animator, AMethodOnTwoComponentsReachesBothAndAMissingOneWarnsOnce) {
    // The second receiver shares only HitPoint1 with the first, and both must get the event
    // exactly once.
    auto* second = node->AddComponent<animtest::EventLog>(std::vector<std::string>{"HitPoint1"});
    anim->Play("attack");
    fx.Step(9);  // 0.45 s
    EXPECT_EQ(*events->log, std::vector<std::string>{"HitPoint1:p"});
    EXPECT_EQ(*second->log, std::vector<std::string>{"HitPoint1:p"});

    // This node carries no EventLog, so nothing on it can answer Step.
    SceneNode* other = fx.GetWorld().CreateNode("Deaf");
    auto* deaf = other->AddComponent<StateAnimator>();
    deaf->SetController(ControllerDescription::Parse(animtest::kController));
    deaf->SetClipData(ClipData::FromText(animtest::kClips));
    LogCapture log;
    fx.SetFrameDelta(0.3);
    fx.Step(5);  // stand's Step event twice, no receiver
    std::size_t warnings = 0;
    // Only warnings that name Step are counted, so other messages cannot change the result.
    for (const auto& e : log.Entries())
        warnings += e.level == LogLevel::Warning && e.message.find("Step") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

TEST(AnimationStep, RestsWithoutALivePlayerAndOneGoingLiveAdvancesInThatFrame) {
    WorldFixture fx{{.frameDelta = 0.05, .assetRoot = {}, .seed = ChanceSource::kDefaultSeed}};
    const auto called = [&] { return fx.Loop().CalledCount(FramePhase::Animation); };
    fx.Step(1);
    // The baseline is taken after a frame without any player; the later checks compare with it, so
    // other callbacks of this phase do not matter.
    const std::size_t idle = called();
    SceneNode* node = fx.GetWorld().CreateNode("Wolf");
    auto* anim = node->AddComponent<StateAnimator>();
    anim->SetController(ControllerDescription::Parse(animtest::kController));
    anim->SetClipData(ClipData::FromText(animtest::kClips));
    // The count rises as soon as the component is added, before another frame, which is what lets
    // it advance in the very next one.
    EXPECT_EQ(called(), idle + 1);
    fx.Step(1);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f, 1e-5f);
    node->SetActive(false);
    // The count is read after a frame has run with the node inactive, by which time the step must
    // be resting again.
    fx.Step(1);
    EXPECT_EQ(called(), idle);
    node->SetActive(true);
    fx.Step(1);
    // 0.10 is two active frames of 0.05 s over a clip of 1 s. The inactive frame adds nothing, and
    // the frame after waking is not lost.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.10f, 1e-5f);
    node->SetActive(false);
    fx.Step(1);
    // The clip players and the timelines' players wake their steps too.
    fx.GetWorld().CreateNode("clips")->AddComponent<ClipPlayer>();
    EXPECT_EQ(called(), idle + 1);
    // The sequence player adds one more on top of the clip player's, so each kind has a step of
    // its own.
    fx.GetWorld().CreateNode("cut")->AddComponent<SequencePlayer>();
    EXPECT_EQ(called(), idle + 2);
    // Both steps are still there after a frame, even though neither player was given anything to
    // play.
    fx.Step(1);
    EXPECT_EQ(called(), idle + 2);
}
