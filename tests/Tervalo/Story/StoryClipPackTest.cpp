// The story clips' pack "san_package" as python3 writes it: templates by
// lower-case name, the later of one name, commands whose settings do not
// hold left out with one error each, a pack without clips, and the clips of
// the pack played on a frame clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Resource/SceneAnimationResource.h"
#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameFrame.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/GameFlow/NecessaryResDispatch.h"
#include "Tervalo/Story/SceneAnimationLogicInterface.h"
#include "Tervalo/Story/GameSceneAnimationMgr.h"
#include "Tervalo/Story/SceneAnimationKinds.h"
#include "tests/HaldenEngine/Resource/ResourceTestSupport.h"
#include "tests/TestPaths.h"
#include "tests/Utilites/ExternalTool.h"

namespace storypacktest {
namespace {

using stage::LogCapture;
using stage::LogLevel;

// Loads story-clip packs into GameSceneAnimationMgr and plays them with the commands aimed at
// recording targets. The commands act through the shared SceneAnimCmdLogic::m_singleton, so the
// object put there decides whether talks or actor calls are recorded. Pack reads a bundle,
// OnResourceLoaded turns it into templates, Play starts one by name, and Frames and DialogClick
// move it on. Each clip that ends calls showGameStateUI, which the fixture counts in restores.
class TalkTarget : public SceneAnimCmdLogic {
public:
    void StartTalk(std::int32_t id) override { talks.push_back(id); }
    std::vector<std::int32_t> talks;
};

// The actors' operations, one line each.
class ActorTarget : public SceneAnimCmdLogic {
public:
    // Keeps only the id and the row and drops the placement, so that a call can be compared as one
    // line of text, such as "create 5301 row 5300".
    void CreateCreature(std::uint64_t uID, std::uint32_t uBaseID, std::int32_t, const stage::Vector3&,
                        const stage::Rotation&, std::uint32_t, bool) override {
        calls.push_back("create " + std::to_string(uID) + " row " + std::to_string(uBaseID));
    }
    void PlayAnimation(std::uint64_t uID, const std::string& name, std::int32_t, std::int32_t) override {
        calls.push_back("play " + std::to_string(uID) + " " + name);
    }
    void DestoryCreature(std::uint64_t uID) override { calls.push_back("destroy " + std::to_string(uID)); }
    std::vector<std::string> calls;
};

class StoryClipPackTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // The clip kinds are registered with the factory before any test reads a pack.
        SceneAnimationKinds::Register(stage::ComponentFactory::GetInstance());
        // A static local, so python writes the packs once per process and later tests read the
        // same folder.
        static const std::filesystem::path dir = [] {
            const std::filesystem::path d = externaltool::TempPath("story_clips");
            externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("story_clips.py") + " " +
                                     d.string());
            return d;
        }();
        folder = dir;
        target = std::make_shared<TalkTarget>();
        SceneAnimCmdLogic::m_singleton = target;
        // A main role (no first game) and the clips' ends counted at the
        // transitions row.
        GamePlayerMgr::GetInstance().CreateMaster(1001);
        GameTransitions::Get().showGameStateUI = [this] { ++restores; };
    }
    void TearDown() override {
        // The callback set in SetUp captures this fixture, so it must be gone from the shared
        // table before the fixture is.
        GameTransitions::Get() = {};
        GamePlayerMgr::ResetInstance();
        GameSceneAnimationMgr::ResetInstance();
        SceneAnimCmdLogic::ResetStatics();
        ResourceTest::TearDown();
    }
    std::shared_ptr<Resource> Pack(const std::string& name) {
        auto res = std::make_shared<SceneAnimationResource>(Info(1, name, eRT_SceneAnim));
        auto bundle = stage::BundleFile::FromBytes(externaltool::ReadBytes(folder / name), name);
        EXPECT_NE(bundle, nullptr) << name;
        res->ReadSetResource(bundle);
        return res;
    }
    GameSceneAnimationMgr& Mgr() { return GameSceneAnimationMgr::GetInstance(); }
    void Frames(int n) {
        // Each frame adds 0.125, which a float holds exactly, so 8 frames make exactly 1.0 with no
        // rounding error.
        for (int i = 0; i < n; ++i) Mgr().SingletonUpdate(0.0f, 0.125f);
    }
    std::vector<std::int32_t> Indexes(const std::string& name) {
        std::vector<std::int32_t> out;
        // at() throws for an unknown name, so a missing template fails the test instead of passing
        // for one without commands.
        for (const auto& cmd : Mgr().Templates().at(name)->m_arrCommand) out.push_back(cmd->getIndex());
        return out;
    }

    std::filesystem::path folder;
    std::shared_ptr<TalkTarget> target;
    // The clips ended, each showing the game state's screens again.
    int restores = 0;
};

TEST_F(StoryClipPackTest, ThePackGivesTemplatesByLowerCaseNameAndLeavesOutBadCommands) {
    LogCapture log;
    Mgr().OnResourceLoaded(Pack("san_package"));
    std::vector<std::string> names;
    for (const auto& [name, clip] : Mgr().Templates()) names.push_back(name);
    // The keys come out in sorted order. Both clips called Dup fall on the one key "dup", which is
    // why it is listed once.
    EXPECT_EQ(names, (std::vector<std::string>{"bad", "dup", "empty", "gap", "linked", "pause", "shared"}));
    EXPECT_EQ(Indexes("linked"), (std::vector<std::int32_t>{0, 1}));
    EXPECT_FLOAT_EQ(Mgr().Templates().at("linked")->m_arrCommand[0]->getTime(), 1.0f);
    EXPECT_TRUE(Mgr().Templates().at("linked")->m_arrCommand[1]->m_isLink);
    EXPECT_EQ(Indexes("bad"), (std::vector<std::int32_t>{0})) << "only the good talk stays";
    // The four messages checked below account for the four errors: an unknown kind, a negative
    // index, a missing field, and a kind that differs from its command's.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u) << "one error for each bad command: "
                                              << ::testing::PrintToString(log.Messages());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown kind 14"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "negative m_index -1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing m_isLink"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kind 5 on a command of kind 11"));
    EXPECT_TRUE(Mgr().Templates().at("empty")->m_arrCommand.empty());

    // Play ignores case as well, so "Dup" finds "dup". The talk starts inside Play, before any
    // frame has run.
    Mgr().Play("Dup");
    EXPECT_EQ(target->talks, (std::vector<std::int32_t>{9})) << "the later Dup";
    Mgr().SkipAll();

    // A second capture counts the second pack's errors alone, apart from the four already logged.
    LogCapture again;
    Mgr().OnResourceLoaded(Pack("san_noclips"));
    EXPECT_EQ(Mgr().Templates().size(), 7u) << "a holder without clips leaves the map";
    EXPECT_EQ(again.Count(LogLevel::Error), 0u);
}

TEST_F(StoryClipPackTest, TheClipsOfThePackPlayPauseAndEnd) {
    Mgr().OnResourceLoaded(Pack("san_package"));
    Mgr().Play("LINKED");
    // Eight frames reach 1.0, the time of the first command, and by then both talks have started.
    // Four more, half a second, see the clip ended.
    Frames(8);
    EXPECT_EQ(target->talks, (std::vector<std::int32_t>{1, 2}));
    Frames(4);
    EXPECT_EQ(Mgr().PlayingClip(), nullptr);
    EXPECT_EQ(restores, 1);

    target->talks.clear();
    Mgr().Play("shared");
    // No frame runs here: the two clicks alone carry the clip past talks 4 and 6 to its end.
    Mgr().DialogClick(true);
    Mgr().DialogClick(true);
    EXPECT_EQ(target->talks, (std::vector<std::int32_t>{4, 6}));
    EXPECT_EQ(Mgr().PlayingClip(), nullptr);

    target->talks.clear();
    Mgr().Play("gap");
    Mgr().DialogClick(true);
    Mgr().DialogClick(true);
    EXPECT_EQ(target->talks, (std::vector<std::int32_t>{1}));
    ASSERT_NE(Mgr().PlayingClip(), nullptr) << "paused at the gap";
    // Starting a clip ends the one still paused. The count of restores goes 1 for linked, 2 for
    // shared, 3 for gap and 4 for empty.
    Mgr().Play("empty");
    EXPECT_EQ(Mgr().PlayingClip(), nullptr);
    EXPECT_EQ(restores, 4) << "the gap clip was ended before the empty one, which ended at once";
}

TEST_F(StoryClipPackTest, TheBundledSampleMakesItsActorWaitsForTheClickAndTakesItAway) {
    auto res = std::make_shared<SceneAnimationResource>(Info(1, "san_package", eRT_SceneAnim));
    // This pack comes from the source tree's content folder, not from the python script, so Pack,
    // which reads the script's folder, cannot load it.
    const std::filesystem::path bundled = std::filesystem::path(TERVALO_SOURCE_DIR) / "content/res/san_package.bundle";
    res->ReadSetResource(stage::BundleFile::FromBytes(externaltool::ReadBytes(bundled), "san_package"));
    LogCapture log;
    Mgr().OnResourceLoaded(res);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << ::testing::PrintToString(log.Messages());
    ASSERT_EQ(Mgr().Templates().count("sample"), 1u);
    EXPECT_EQ(Indexes("sample"), (std::vector<std::int32_t>{0, 1, 2, 3}));
    // The cast gives null if command 2 is of another type, and the assert below catches that
    // before m_clip is read.
    const auto camera = std::dynamic_pointer_cast<SceneAnimCmd_MoveCamera>(Mgr().Templates().at("sample")->m_arrCommand[2]);
    ASSERT_TRUE(camera && camera->m_clip);
    EXPECT_EQ(camera->m_clip->name, "story_camera_pan");

    auto actors = std::make_shared<ActorTarget>();
    // Swapped before Play, because the creation and the animation have to reach the actor target.
    // The fixture's own target records only talks.
    SceneAnimCmdLogic::m_singleton = actors;
    Mgr().Play("Sample");
    Frames(8);
    EXPECT_EQ(actors->calls, (std::vector<std::string>{"create 5301 row 5300", "play 5301 stand"}));
    ASSERT_NE(Mgr().PlayingClip(), nullptr);
    EXPECT_EQ(Mgr().PlayingClip()->GetState(), eSceneAnimStatus::eSAS_PAUSE) << "the camera turn waits for the player";
    // Another full second adds no call, which shows that the pause holds until a click, however
    // long the clock runs.
    Frames(8);
    EXPECT_EQ(actors->calls.size(), 2u);

    // The click resumes the clip, and the destroy command runs within this call, before the next
    // frame.
    Mgr().DialogClick(true);
    EXPECT_EQ(actors->calls.back(), "destroy 5301");
    Frames(4);
    EXPECT_EQ(Mgr().PlayingClip(), nullptr);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(actors->calls, (std::vector<std::string>{"create 5301 row 5300", "play 5301 stand", "destroy 5301",
                                                       "destroy 5301"}))
        << "the end skips every command: the creation's skip removes the actor again";
}

TEST_F(StoryClipPackTest, TheLoadChainHandsThePackOnAndTheGameInstallsItsCommandTarget) {
    // The pack enters through the launch callback instead of OnResourceLoaded, so the seven
    // templates show that the callback passes it on to the manager.
    GameLaunch::Instance().OnFirstResLoadCallBack(Pack("san_package"));
    EXPECT_EQ(Mgr().Templates().size(), 7u);

    // Up to here m_singleton holds the fixture's TalkTarget, for which the cast below would give
    // null. It succeeds only once this call has put the game's own target there.
    GameFrame::RegisterAllResourceInstance();
    EXPECT_NE(dynamic_cast<SceneAnimationLogicInterface*>(SceneAnimCmdLogic::m_singleton.get()), nullptr);
}

}  // namespace
}  // namespace storypacktest
