// A cut-scene bundle built by the bundle tool: its node document names a
// sequence and a script template that are entries of the same bundle.

#include "../TempDir.h"

#include "Stage/assets/BundleFile.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/script/ScriptKinds.h"
#include "Stage/script/ScriptMachine.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Stage/timeline/TimelineKinds.h"
#include "Stage/tween/TweenKinds.h"
#include "Stage/tween/ValueTweener.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

namespace {

// The whole chain runs for real here: three JSON sources go to a temporary directory, the Python
// tool packs them, and the finished bundle is opened and instantiated. The names seq_gate and
// fsm_gate therefore have to survive packing and be found again while cut_gate loads.
TEST(PhaseCBundles, SequencesAndTemplatesLoadFromTheirBundle) {
    stage::WorldFixture fx;
    // The node document names its components by type strings such as timeline.player, so all three
    // registrations come before anything is loaded.
    stage::TimelineKinds::Register();
    stage::ScriptKinds::Register();
    stage::TweenKinds::Register();
    stagetest::TempDir dir;
    dir.Write("src/cut_gate.json", R"({"format": "stage.nodes/1", "root": {"name": "Cut", "components": [
        {"type": "timeline.player", "settings": {"sequenceEntry": "seq_gate", "playOnAwake": false}},
        {"type": "script.machine", "settings": {"templateEntry": "fsm_gate"}},
        {"type": "tween.values"}]}})");
    dir.Write("src/seq_gate.json", R"({"format": "stage.sequence/1", "duration": 4, "wrap": "loop", "tracks": []})");
    dir.Write("src/fsm_gate.json", R"({"format": "stage.script/1", "states": [{"name": "Shut"}]})");
    const auto out = dir / "cut_gate.bundle";
    // An ASSERT, because without a packed file on disk none of the later steps has anything to
    // open.
    ASSERT_EQ(stagetest::Run(std::string(TERVALO_PYTHON) + " " + TERVALO_SOURCE_DIR + "/tools/bundle/make_bundle.py " +
                             (dir / "src").string() + " " + out.string() + " > /dev/null"),
              0);
    auto bundle = stage::BundleFile::Open(out);
    ASSERT_NE(bundle, nullptr);
    auto tpl = bundle->LoadAsset<stage::NodeTemplate>("cut_gate");
    ASSERT_NE(tpl, nullptr);
    stage::SceneNode* cut = fx.GetWorld().Instantiate(*tpl);
    auto* player = cut->GetComponent<stage::SequencePlayer>();
    ASSERT_NE(player, nullptr);
    // A non-null sequence shows that sequenceEntry was resolved. The 4 s duration and the loop
    // mode below can only come from seq_gate.json, since the player's settings mention neither.
    ASSERT_NE(player->Sequence(), nullptr);
    EXPECT_EQ(player->Duration(), 4.0);
    EXPECT_EQ(player->Wrap(), stage::SequenceWrap::Loop);
    EXPECT_FALSE(player->playOnAwake);
    // The machine's state is read only after a frame has run. The template holds a single state,
    // so "Shut" is reached without any transition.
    fx.Step();
    EXPECT_EQ(cut->GetComponent<stage::ScriptMachine>()->ActiveStateName(), "Shut");
    EXPECT_NE(cut->GetComponent<stage::ValueTweener>(), nullptr);
}

}  // namespace
