// The sequence player on a 3 s sequence: clip spans, hooks and weights, the
// wrap modes, jumps, bindings and exposed references, the control track, the
// sample tracks, and sequences in node-tree documents.

#include "Stage/anim/AnimKinds.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/testkit/MemoryEntries.h"
#include "Stage/testkit/RecorderTrack.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/timeline/CameraRigBrain.h"
#include "Stage/timeline/SampleTrack.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Stage/timeline/TimelineKinds.h"
#include "Stage/timeline/TrackCatalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>

using namespace stage;
using ::testing::ElementsAre;

namespace {

// With a quarter second per frame, n steps put a player at n * 0.25 s, so the tests can compare
// times, and log text such as "@1.25", for exact equality.
WorldFixture::Options QuarterFrames() {
    WorldFixture::Options o;
    o.frameDelta = 0.25;  // exact in binary: clip edges fall on frames
    return o;
}

// Googletest builds this anew for each test, so every test gets its own world. The kinds are
// registered in the constructor because the sequences are parsed inside the test bodies, where
// tracks are named by kind strings.
struct SequenceFixture : ::testing::Test {
    SequenceFixture() {
        TimelineKinds::Register();
        TrackCatalog::GetInstance().Register<RecorderTrack>(RecorderTrack::kKind);
    }
    // A player on "Director" of a 3 s sequence with the tracks given.
    SequencePlayer* MakePlayer(const nlohmann::json& tracks, const char* wrap = "none") {
        auto* p = fx.MakeNode("Director")->AddComponent<SequencePlayer>();
        // Cleared before a frame can run, so nothing plays until a test calls Play() and frame
        // counts start from there.
        p->playOnAwake = false;
        p->SetSequence(SequenceAsset::Load(
            nlohmann::json{{"format", "stage.sequence/1"}, {"duration", 3}, {"wrap", wrap}, {"tracks", tracks}}, "cut"));
        return p;
    }
    // The index counts the player's outputs, not the tracks in the JSON: a track of unknown kind
    // yields no output and shifts those after it. at() throws for an index past the end, and the
    // output chosen must belong to a RecorderTrack.
    RecorderTrack& Recorder(SequencePlayer& p, std::size_t track = 0) {
        return *dynamic_cast<RecorderTrack*>(p.Outputs().at(track).sourceObject);
    }
    WorldFixture fx{QuarterFrames()};
};

// The track is called "Rec", the name under which the binding test looks it up.
nlohmann::json RecorderTrackJson(nlohmann::json clips, const char* binding = "") {
    return {{"name", "Rec"}, {"kind", RecorderTrack::kKind}, {"binding", binding}, {"clips", std::move(clips)}};
}

TEST_F(SequenceFixture, ControlClipKeepsItsSourceActiveOnlyInsideItsSpan) {
    SceneNode* gate = fx.MakeNode("Director/Gate");
    // In nlohmann's brace lists, a list made up of [string, value] pairs becomes an object and
    // other lists become arrays. json::array says outright that the outer level is a list of
    // tracks, even with one track in it.
    auto* p = MakePlayer(nlohmann::json::array({{{"name", "Ctl"}, {"kind", "timeline.control"},
        {"clips", {{{"start", 1}, {"duration", 1}, {"references", {{"sourceObject", "Gate"}}}}}}}}));
    // Switched off by hand first, so that the active frames seen below are the control clip's
    // doing.
    gate->SetActive(false);
    p->Play();
    std::vector<bool> seen;
    // Eleven frames end at 2.75, one short of the 3 s end, so the sequence is still running and
    // the last falses come from the clip's edge and not from the player stopping.
    for (int i = 0; i < 11; ++i) {
        fx.Step();
        seen.push_back(gate->ActiveSelf());
    }
    // Times 0.25 .. 2.75: on from 1 (frame 4) until 2 (frame 8).
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, true, true, true, true, false, false, false, false}));
}

TEST_F(SequenceFixture, CustomTrackHooksRunAtTheClipEdges) {
    fx.MakeNode("Director/Actor");
    auto* p = MakePlayer(nlohmann::json::array(
        {RecorderTrackJson({{{"start", 1}, {"duration", 1}, {"displayName", "c"}}}, "Actor")}));
    RecorderTrack& rec = Recorder(*p);
    p->Play();
    // No frame has run yet, so creation does not wait for the time to reach the clip.
    EXPECT_THAT(rec.log, ElementsAre("create c"));
    fx.Step(9);  // to 2.25
    EXPECT_THAT(rec.Entries("play"), ElementsAre("play c @1"));
    EXPECT_THAT(rec.Entries("pause"), ElementsAre("pause c @2"));
    // A clip covers its start but not its end: the frame at 1 gives both a play and a frame entry,
    // while the one at 2 gives a pause and no frame entry.
    EXPECT_THAT(rec.Entries("frame"),
                ElementsAre("frame c @1 w=1 on=Actor", "frame c @1.25 w=1 on=Actor", "frame c @1.5 w=1 on=Actor",
                            "frame c @1.75 w=1 on=Actor"));
    // The mixer runs on each of the nine frames, including the five on which the clip is not
    // active.
    EXPECT_EQ(rec.Entries("mix").size(), 9u);
}

TEST_F(SequenceFixture, BlendingClipsEaseInAndTheMixerSeesOverlappingInputs) {
    // Clip a spans 0.5 to 2.5 and clip b 1.75 to 2.75, so they overlap from 1.75 on, and a is
    // easing out during its last half second.
    auto* p = MakePlayer(nlohmann::json::array({RecorderTrackJson(
        {{{"start", 0.5}, {"duration", 2}, {"easeIn", 0.5}, {"easeOut", 0.5}, {"displayName", "a"},
          {"settings", {{"blend", true}}}},
         {{"start", 1.75}, {"duration", 1}, {"displayName", "b"}}})}));
    const SequenceClip& a = *p->Sequence()->tracks[0]->clips[0];
    EXPECT_EQ(a.WeightAt(0.75), 0.5f);  // 0.25 s into a 0.5 s ease-in
    // 0.25 s are left of a 0.5 s ease-out, which gives 0.5.
    EXPECT_EQ(a.WeightAt(2.25), 0.5f);
    EXPECT_EQ(a.WeightAt(1.5), 1.0f);
    EXPECT_EQ(a.WeightAt(0.4), 0.0f);
    EXPECT_EQ(p->Sequence()->tracks[0]->clips[1]->WeightAt(2.0), 1.0f);  // no blending: 1 inside
    p->Play();
    fx.Step(9);
    const auto mix = Recorder(*p).Entries("mix");
    // Entry i belongs to time (i + 1) * 0.25, so indexes 2, 7 and 8 are 0.75, 2 and 2.25. The
    // numbers after the time are the weights in clip order.
    EXPECT_EQ(mix[2], "mix @0.75 0.5 0");
    // Both weights are 1 here: the mixer gets each clip's own weight, and overlapping ones are not
    // scaled to add up to 1.
    EXPECT_EQ(mix[7], "mix @2 1 1");
    EXPECT_EQ(mix[8], "mix @2.25 0.5 1");
}

TEST_F(SequenceFixture, WrapModesAtTheEnd) {
    for (const char* wrap : {"none", "hold", "loop"}) {
        SCOPED_TRACE(wrap);
        // The clip ends exactly where the sequence does, at 3, so the wrap mode decides whether
        // the clip is paused and which time is logged for it.
        auto* p = MakePlayer(nlohmann::json::array({RecorderTrackJson({{{"start", 2.5}, {"duration", 0.5},
                                                                        {"displayName", "end"}}})}), wrap);
        int played = 0, stopped = 0;
        p->AddPlayedListener([&](SequencePlayer&) { ++played; });
        p->AddStoppedListener([&](SequencePlayer&) { ++stopped; });
        RecorderTrack& rec = Recorder(*p);
        rec.recordFrames = false;
        p->Play();
        // The thirteenth frame lies a quarter second past the end, enough to tell the three modes
        // apart.
        fx.Step(13);  // to 3.25
        EXPECT_EQ(played, 1);
        if (std::strcmp(wrap, "none") == 0) {
            EXPECT_EQ(p->State(), SequencePlayer::PlayState::Stopped);
            EXPECT_EQ(stopped, 1);
            EXPECT_THAT(rec.log, ElementsAre("create end", "play end @2.5", "pause end @3"));
        } else if (std::strcmp(wrap, "hold") == 0) {
            EXPECT_EQ(p->State(), SequencePlayer::PlayState::Playing);
            EXPECT_EQ(p->Time(), 3.0);
            // There is no pause entry: with the time resting on 3, the clip is left running.
            EXPECT_THAT(rec.log, ElementsAre("create end", "play end @2.5"));
        } else {
            // Frame 12 reaches 3 and wraps to 0, and frame 13 moves on to 0.25. The clip is closed
            // on the wrapping frame, which is why its pause is logged at 0 and not at 3.
            EXPECT_EQ(p->Time(), 0.25);
            EXPECT_THAT(rec.log, ElementsAre("create end", "play end @2.5", "pause end @0"));
        }
        // Four more frames take the looping player to 1.25, still short of the clip. They also
        // show that the stop is not reported a second time.
        fx.Step(4);
        EXPECT_EQ(stopped, std::strcmp(wrap, "none") == 0 ? 1 : 0);
        // The listeners hold references to this pass's counters, so the player has to go before
        // they leave scope. The frame that follows lets the destroy take effect before the next
        // mode makes its own "Director".
        fx.GetWorld().Destroy(p->Node());
        fx.Step();
    }
}

TEST_F(SequenceFixture, SettingTheTimeJumpsPauseResumeAndStop) {
    auto* p = MakePlayer(nlohmann::json::array({RecorderTrackJson({{{"start", 2}, {"duration", 1},
                                                                    {"displayName", "c"}}})}));
    RecorderTrack& rec = Recorder(*p);
    rec.recordFrames = false;
    p->Play();
    // Only the time changes at once. The clip is entered on the next frame, so the log has its
    // play at 2.75 and not at 2.5.
    p->SetTime(2.5);
    EXPECT_EQ(p->Time(), 2.5);
    fx.Step();
    EXPECT_EQ(p->Time(), 2.75);
    p->Pause();
    fx.Step(2);
    EXPECT_EQ(p->Time(), 2.75);
    EXPECT_EQ(p->State(), SequencePlayer::PlayState::Paused);
    // Resume and Stop run with no frame between them, and each still reaches the clip. The last
    // pause is logged at 2.75 although Time() is 0 afterwards, so the clip hears of the stop with
    // the old time.
    p->Resume();
    p->Stop();
    EXPECT_EQ(p->Time(), 0.0);
    EXPECT_THAT(rec.log, ElementsAre("create c", "play c @2.75", "pause c @2.75", "play c @2.75", "pause c @2.75"));
}

TEST_F(SequenceFixture, BindingsAndExposedReferencesResolveToTheNodesGiven) {
    SceneNode* actor = fx.MakeNode("Director/Actor");
    SceneNode* hero = fx.MakeNode("Hero");
    SceneNode* label = fx.MakeNode("Director/Label");
    SceneNode* other = fx.MakeNode("Other");
    // A reference comes in two forms. A plain string is a path, here to a child of the player's
    // node; an object adds an exposed name under which the player can be given another node, with
    // its path used until then.
    auto* p = MakePlayer(nlohmann::json::array({RecorderTrackJson(
        {{{"start", 0}, {"duration", 1}, {"displayName", "c"},
          {"references", {{"Label", "Label"}, {"Target", {{"name", "target_1"}, {"path", "Hero"}}}}}}}, "Actor")}));
    EXPECT_EQ(p->GetGenericBinding("Rec").Node(), actor);
    // The binding is replaced by track name, and the value set on the player wins over the path in
    // the sequence.
    p->SetGenericBinding("Rec", SequenceBinding(hero));
    EXPECT_EQ(p->GetGenericBinding("Rec").Node(), hero);
    const SequenceClip& clip = *p->Sequence()->tracks[0]->clips[0];
    EXPECT_EQ(p->Resolve(*clip.Reference("Label")), label);
    EXPECT_EQ(p->Resolve(*clip.Reference("Target")), hero);
    // The clip's reference object is unchanged; the player looks up target_1 when resolving, so
    // the same reference now leads to another node.
    p->SetReferenceValue("target_1", other);
    EXPECT_EQ(p->Resolve(*clip.Reference("Target")), other);
    EXPECT_EQ(p->GetReferenceValue("target_1"), other);
    ASSERT_EQ(p->Outputs().size(), 1u);
    EXPECT_EQ(p->Outputs()[0].kind, RecorderTrack::kKind);
    EXPECT_EQ(p->Outputs()[0].name, "Rec");
    EXPECT_FALSE(p->IsEditorPreview());
}

TEST_F(SequenceFixture, SampleTracksRecordWhatTheyDriveAndUnknownKindsAreLeftOut) {
    SceneNode* actor = fx.MakeNode("Director/Actor");
    actor->AddComponent<StateAnimator>();
    SceneNode* cam = fx.MakeNode("MainCamera");
    auto* brain = cam->AddComponent<CameraRigBrain>();
    // Three kinds are known and one is not. The unknown one costs only its own track, and being
    // last in the list it leaves the indexes of the others as written.
    auto* p = MakePlayer(nlohmann::json::array({
        {{"name", "Anim"}, {"kind", "timeline.animation"}, {"binding", "Actor"},
         {"clips", {{{"start", 0}, {"duration", 1}, {"displayName", "walk"}, {"settings", {{"clip", "Walk01"}}}}}}},
        {{"name", "Cam"}, {"kind", "timeline.camera_rig"},
         {"clips", {{{"start", 0.5}, {"duration", 0.5}, {"displayName", "shot1"}}}}},
        {{"name", "Fade"}, {"kind", "timeline.screen_fade"},
         {"clips", {{{"start", 0}, {"duration", 2}, {"settings", {{"colour", "000000"}}}}}}},
        {{"name", "Odd"}, {"kind", "no.such.track"}}}));
    ASSERT_EQ(p->Outputs().size(), 3u);
    // This track names no binding of its own, so the brain is handed over by track name, before
    // Play().
    p->SetGenericBinding("Cam", SequenceBinding(brain));
    p->Play();
    // Five frames reach 1.25, past the ends of walk (0 to 1) and shot1 (0.5 to 1), so both logs
    // hold a start and an end.
    fx.Step(5);
    auto& anim = *dynamic_cast<SampleTrack*>(p->Outputs()[0].sourceObject);
    EXPECT_THAT(anim.Log(), ElementsAre("play walk", "animator Actor Walk01", "pause walk"));
    EXPECT_THAT(brain->Shots(), ElementsAre("start shot1", "end shot1"));
    auto* fade = dynamic_cast<SampleClip*>(p->Sequence()->tracks[2]->clips[0].get());
    EXPECT_EQ(fade->settings.value("colour", ""), "000000");
}

TEST_F(SequenceFixture, PlayersLoadFromNodeTreeDocumentsAndPlayOnAwake) {
    MemoryEntries e;
    e.Put("cut_gate", R"({"format": "stage.sequence/1", "duration": 3, "tracks": [
        {"name": "Ctl", "kind": "timeline.control",
         "clips": [{"start": 1, "duration": 1, "references": {"sourceObject": "Gate"}}]}]})");
    // The settings leave playOnAwake out, so this covers its default, and the Gate starts inactive
    // so that only the control clip can switch it on.
    const char* doc = R"({"format": "stage.nodes/1", "root": {"name": "Cut", "components": [
        {"type": "timeline.player", "settings": {"sequenceEntry": "cut_gate"}}],
        "children": [{"name": "Gate", "active": false}]}})";
    // strlen leaves out the terminating zero, so the loader sees just the JSON text. It is given
    // the entries because sequenceEntry is looked up there.
    auto t = NodeDocumentLoader(&e).Load(std::vector<std::uint8_t>(doc, doc + std::strlen(doc)), "cut");
    ASSERT_NE(t, nullptr);
    SceneNode* cut = fx.GetWorld().Instantiate(*t);
    auto* p = cut->GetComponent<SequencePlayer>();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->Sequence(), nullptr);
    // Six frames give 1.25 s and not 1.5, as the first goes to starting up. 1.25 lies inside the
    // Gate's span of 1 to 2.
    fx.Step(6);  // start hook plays; frames to 1.25
    EXPECT_EQ(p->State(), SequencePlayer::PlayState::Playing);
    EXPECT_TRUE(cut->FindChild("Gate")->ActiveSelf());

    // Copying a live node does not load the sequence again: the copy's player refers to the same
    // one.
    SceneNode* copy = fx.GetWorld().Instantiate(*cut);
    EXPECT_EQ(copy->GetComponent<SequencePlayer>()->Sequence(), p->Sequence());
    // An unknown wrap name makes the whole load fail with null; it does not fall back to a default
    // mode.
    EXPECT_EQ(SequenceAsset::Load(nlohmann::json{{"format", "stage.sequence/1"}, {"wrap", "sideways"}}, "bad"),
              nullptr);
}

}  // namespace
