// The cut-scene manager over a small pack: templates by name, one copy per
// name under the timeline manager's object, binding, and the play and
// destroy requests with their handlers.

#include "HaldenEngine/CutScene/CutSceneMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CutScenePackSupport.h"
#include "HaldenEngine/CutScene/CutSceneHolder.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Stage/timeline/TimelineKinds.h"

namespace {

// Two templates named "Intro" (the later wins) and one "Outro", inactive
// objects of the pack.
constexpr const char* kPack = R"({"format": "stage.nodes/1", "root": {"name": "cut_package",
    "components": [{"type": "CutSceneHolder", "settings": {"CutScenes": ["a/Intro", "b/Intro", "Outro"]}}],
    "children": [
      {"name": "a", "children": [{"name": "Intro", "active": false, "children": [{"name": "first"}]}]},
      {"name": "b", "children": [{"name": "Intro", "active": false, "children": [{"name": "second"}]}]},
      {"name": "Outro", "active": false, "components": [{"type": "timeline.player",
        "settings": {"playOnAwake": false, "sequence": {"format": "stage.sequence/1", "duration": 1}}}]}]}})";

// Holds a world, a log capture and a freshly reset manager for each test. The component types are
// registered in the constructor because the pack names them by string, so they must be known
// before Register loads it.
struct CutSceneMgrTest : ::testing::Test {
    CutSceneMgrTest() {
        CutSceneMgr::ResetInstance();
        stage::ComponentFactory::GetInstance().Replace("CutSceneHolder",
                                                       [] { return std::make_shared<CutSceneHolder>(); });
        stage::TimelineKinds::Register();
    }
    // The body runs before the members are destroyed, so the manager is reset while the world and
    // its nodes still exist.
    ~CutSceneMgrTest() override { CutSceneMgr::ResetInstance(); }

    // Creates the timeline manager's node before the pack arrives, or leaves it out so that copies
    // have no parent to go under. After the step the pack's own instance has left the world, while
    // its templates can still be loaded.
    void Register(bool withManager = true) {
        if (withManager) manager = fx.MakeNode("TLManager");
        mgr().OnResourceLoaded(cutscenetest::Pack(kPack));
        fx.Step();
    }
    static CutSceneMgr& mgr() { return CutSceneMgr::Instance(); }

    stage::WorldFixture fx;
    // Captures from construction on, so messages pile up over a whole test and counts include
    // earlier calls.
    stage::LogCapture log;
    // Points to a node of the world; stays null after Register(false).
    stage::SceneNode* manager = nullptr;
};

TEST_F(CutSceneMgrTest, CopiesAreMadeOncePerNameUnderTheTimelineManager) {
    Register();
    // The holder lists three paths, but two end in "Intro", so only two names remain.
    ASSERT_EQ(mgr().GetAllCuts().size(), 2u);
    EXPECT_EQ(fx.GetWorld().Find("cut_package"), nullptr) << "the pack's instance is gone";

    EXPECT_FALSE(mgr().LoadCut(""));
    EXPECT_FALSE(mgr().LoadCut("Nowhere"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "没有动画：Nowhere"));
    // With no copy made there is nothing left unbound, so the answer is true.
    EXPECT_TRUE(mgr().IsAllCutGameResBinded()) << "no copies";

    EXPECT_TRUE(mgr().LoadCut("Intro"));
    // A repeated load succeeds without a second copy, and its play flag is dropped.
    EXPECT_TRUE(mgr().LoadCut("Intro", true));
    ASSERT_EQ(manager->ChildCount(), 1u);
    stage::SceneNode* copy = manager->Child(0);
    EXPECT_EQ(copy->Name(), "Intro");
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_NE(copy->FindChild("second"), nullptr) << "the later template of the name replaced the earlier";
    EXPECT_FALSE(mgr().GetCutLoadInfo("Intro")->PlayOnBinded) << "the first call's play flag stays";
    EXPECT_FALSE(mgr().IsAllCutGameResBinded());
}

TEST_F(CutSceneMgrTest, PlayWaitsForBindingAndForAHandler) {
    Register();
    std::vector<std::string> played, ended;
    ASSERT_TRUE(mgr().LoadCut("Outro"));
    EXPECT_FALSE(mgr().PlayCut("Outro"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "Outro not ready "));
    EXPECT_FALSE(mgr().PlayCut("Intro"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "Intro not loaded "));
    EXPECT_FALSE(mgr().DestroyCut("Outro"));
    const auto& said = log.Messages();
    // The count compares whole messages: one comes from PlayCut and one from DestroyCut, which use
    // the same text.
    EXPECT_EQ(std::count(said.begin(), said.end(), "Outro not ready "), 2) << "a destroy without handler too";

    // The second argument is not the bound state: passing false still marks the copy as bound, as
    // the next check shows.
    mgr().SetGameResBinded("Outro", false);
    EXPECT_TRUE(mgr().IsAllCutGameResBinded());
    EXPECT_FALSE(mgr().PlayCut("Outro")) << "no play handler";
    mgr().SetCallbackCutPlay([&](const std::string& n) { played.push_back(n); });
    mgr().SetCallbackCutStDestroy([&](const std::string& n) { ended.push_back(n); });
    EXPECT_TRUE(mgr().PlayCut("Outro"));
    EXPECT_TRUE(mgr().DestroyCut("Outro"));
    EXPECT_EQ(played, std::vector<std::string>{"Outro"});
    EXPECT_EQ(ended, std::vector<std::string>{"Outro"});

    // PlayCut only passed the name to the handler. IsPlaying follows the copy's own sequence
    // player, which nothing has started yet.
    EXPECT_FALSE(mgr().IsPlaying("Outro"));
    mgr().GetCutLoadInfo("Outro")->Cut.Get()->GetComponent<stage::SequencePlayer>()->Play();
    EXPECT_TRUE(mgr().IsPlaying("Outro"));

    // Here the play flag is set on the first load, so binding itself calls the play handler.
    ASSERT_TRUE(mgr().LoadCut("Intro", true));
    mgr().SetGameResBinded("Intro", true);
    EXPECT_EQ(played, (std::vector<std::string>{"Outro", "Intro"})) << "played when bound, without PlayCut";
}

TEST_F(CutSceneMgrTest, DestroyForgetsTheCopySoTheNextLoadMakesAFreshOne) {
    Register(false);
    ASSERT_TRUE(mgr().LoadCut("Intro"));
    stage::SceneNode* first = mgr().GetCutLoadInfo("Intro")->Cut.Get();
    EXPECT_EQ(first->Parent(), nullptr) << "without a timeline manager the copy stays at the root";
    mgr().Destroy("Intro");
    EXPECT_FALSE(mgr().CutLoaded("Intro"));
    // The record is already gone, so a second Destroy only logs a warning.
    mgr().Destroy("Intro");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "Intro cut not loaded "));
    fx.Step();
    EXPECT_TRUE(first == nullptr || fx.GetWorld().Find("Intro") == nullptr);
    ASSERT_TRUE(mgr().LoadCut("Intro"));
    // The new copy gets a new record, so it has to be bound again before it can play.
    EXPECT_FALSE(mgr().GetCutLoadInfo("Intro")->GameResBinded);

    // Unlike Destroy, ClearCut drops only the records and leaves the nodes in the world.
    mgr().ClearCut();
    EXPECT_FALSE(mgr().CutLoaded("Intro"));
    EXPECT_NE(fx.GetWorld().Find("Intro"), nullptr) << "forgotten copies stay in the scene";
}

}  // namespace
