// The story clips: the commands and what they ask of their target, the
// clip's stepping on a scripted frame clock, pausing, gaps and shared
// indexes, skipping, and the manager's templates, start and restore.

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Tervalo/Story/GameSceneAnimationMgr.h"
#include "Tervalo/Story/SceneAnimCmd.h"
#include "Tervalo/Story/SceneAnimationClip.h"

namespace storycliptest {
namespace {

using Calls = std::vector<std::string>;

// Turns each request into one line of text, so a test can compare a whole run with an expected
// list and check calls, arguments and order at once. What does not print well as text, the
// creature's place and rotation, is kept in fields beside the list.
class RecordingTarget : public SceneAnimCmdLogic {
public:
    void CreateCreature(std::uint64_t uID, std::uint32_t uBaseID, std::int32_t type, const stage::Vector3& vPos,
                        const stage::Rotation& q, std::uint32_t uSpeed, bool bHide) override {
        // The " hidden" suffix appears only for a hidden creature. The speed is written at its
        // full 32 bits, so a value such as 70000 shows up uncut.
        calls.push_back("create " + std::to_string(uID) + " row " + std::to_string(uBaseID) + " type " +
                        std::to_string(type) + " speed " + std::to_string(uSpeed) + (bHide ? " hidden" : ""));
        // Only the latest creature's place and rotation are kept. The rotation has to be compared
        // with a tolerance, which a text line could not offer.
        lastPos = vPos;
        lastRot = q;
    }
    // Only the id is recorded; place, rotation and flag are unnamed and dropped, so no test here
    // can check them.
    void CreatePlayerSelf(std::uint64_t uID, const stage::Vector2&, const stage::Rotation&, bool) override {
        calls.push_back("player " + std::to_string(uID));
    }
    void DestoryCreature(std::uint64_t uID) override { calls.push_back("destroy " + std::to_string(uID)); }
    void PlayAnimation(std::uint64_t uID, const std::string& name, std::int32_t cnt, std::int32_t eff) override {
        calls.push_back("play " + std::to_string(uID) + " " + name + " x" + std::to_string(cnt) + " fx " +
                        std::to_string(eff));
    }
    void MoveTo(std::uint64_t uID, const stage::Vector2& v) override {
        // The casts cut toward zero, so 1.9 and 1.0 both read as 1. Whole coordinates are the ones
        // that can be told apart.
        calls.push_back("move " + std::to_string(uID) + " " + std::to_string(static_cast<int>(v.x)) + "," +
                        std::to_string(static_cast<int>(v.y)));
    }
    std::uint32_t CreateBindEffect(std::uint64_t uID, std::int32_t nEffectID) override {
        calls.push_back("bind " + std::to_string(nEffectID) + " on " + std::to_string(uID));
        // One counter numbers bound and scene effects alike. It is raised before it is returned,
        // so the first handle is 1 and 0 can stand for "no effect made".
        return ++handles;
    }
    std::uint32_t CreateSceneEffect(std::int32_t nEffect, const stage::Vector3&) override {
        calls.push_back("effect " + std::to_string(nEffect));
        return ++handles;
    }
    void StartTalk(std::int32_t id) override { calls.push_back("talk " + std::to_string(id)); }
    void DestoryEffect(std::uint32_t h) override { calls.push_back("delete effect " + std::to_string(h)); }
    void EndTalk() override { calls.push_back("end talk"); }
    void StopAnimation(std::uint64_t uID) override { calls.push_back("stop " + std::to_string(uID)); }
    void ShowNamePlate(std::int32_t id) override { calls.push_back("plate " + std::to_string(id)); }
    void HideNamePlate() override { calls.push_back("hide plate"); }
    void SceneFadeInout(float f) override { calls.push_back("fade " + std::to_string(static_cast<int>(f))); }
    void CreateSound(const std::string& s) override { calls.push_back("sound " + s); }

    Calls calls;
    std::uint32_t handles = 0;
    stage::Vector3 lastPos{};
    stage::Rotation lastRot{};
};

// Builds one dialogue line. An unlinked one makes the clip wait for a click after it, a linked one
// lets the clip go on by itself once the interval has passed. With m_showplate set, a talk leaves
// no plate line in the record, which keeps the exact lists in the tests short.
std::shared_ptr<SceneAnimCmd> Talk(std::int32_t index, std::int32_t talk, bool link, float interval = 0.0f) {
    auto cmd = std::make_shared<SceneAnimCmd_CreatureTalk>();
    cmd->m_index = index;
    cmd->m_strTalkID = talk;
    cmd->m_isLink = link;
    cmd->m_intervalTime = interval;
    cmd->m_showplate = true;
    return cmd;
}

// Null entries are passed on as they are. The pointers are shared, so a test that keeps its own
// pointer to a command can look at the template's object later.
std::shared_ptr<SceneAnimationClip> Clip(std::vector<std::shared_ptr<SceneAnimCmd>> commands) {
    auto clip = std::make_shared<SceneAnimationClip>();
    for (auto& c : commands) clip->AddCommand(std::move(c));
    return clip;
}

// Works with two separate records: target->calls holds what the commands asked for, calls holds
// what the state machine was told at a clip's end. Nearly everything else lives in singletons, so
// SetUp builds that state and TearDown resets it; a singleton left over would leak into the next
// test.
class StoryClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = std::make_shared<RecordingTarget>();
        // The commands find their target through this static pointer. The fixture keeps its own
        // reference to read the record.
        SceneAnimCmdLogic::m_singleton = target;
        // The game around a clip: a main role, the main camera at 45
        // degrees, monsters and NPCs hidden, and the state machine's clip
        // ends noted at the transitions row.
        DataBlockFactoryManager::ResetInstance();
        // Registered before MainRole(true), which asserts that the new role has its m_baseinfo
        // block.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        MainRole(true);
        cameraNode = stage::World::GetInstance().CreateNode("ClipCamera");
        camera = cameraNode->AddComponent<stage::CameraView>();
        camera->SetFieldOfView(45.0f);
        GameData::GetInstance().SetGameMainCamera(camera);
        // Both start hidden so that being shown at a clip's end is a visible change. If they
        // started shown, the checks after a clip would pass even if the clip did nothing.
        GameMonsterMgr::GetInstance().SetHide(true);
        GameNpcMgr::GetInstance().SetHide(true);
        GameTransitions& transitions = GameTransitions::Get();
        transitions.enterMainCity = [this](bool bFirst, bool bDirect) {
            // The map id is read at the moment of the call, not later. A text ending in "-1"
            // therefore proves the map had already been cleared when the main city was entered.
            // The two digits are bFirst and bDirect, so "11" means both were true.
            calls.push_back(std::string("enter main city ") + (bFirst ? "1" : "0") + (bDirect ? "1" : "0") +
                            " on map " + std::to_string(GameState::GetInstance().CurMapID()));
        };
        transitions.showGameStateUI = [this] { calls.push_back("show screens"); };
    }
    void TearDown() override {
        // The installed lambdas capture this fixture, so they must not stay in the global
        // transitions once it is gone.
        GameTransitions::Get() = {};
        GameState::ResetInstance();
        GameSceneAnimationMgr::ResetInstance();
        SceneAnimCmdLogic::ResetStatics();
        // Reset before the camera's node is destroyed, because GameData was given a plain pointer
        // to the camera on that node.
        GameData::ResetInstance();
        stage::World::GetInstance().DestroyImmediate(cameraNode);
        GameMonsterMgr::ResetInstance();
        GameNpcMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
    }
    // The main role there or gone; bFirstGame marks its first game.
    void MainRole(bool bThere, bool bFirstGame = false) {
        // The old role is dropped in either case, so a second call swaps the role instead of
        // adding one.
        GamePlayerMgr::ResetInstance();
        if (!bThere) return;
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_NE(role->GetCharInfo().m_baseinfo, nullptr);
        role->GetCharInfo().m_baseinfo->m_bFirstGame = bFirstGame;
    }
    // A clip's end: the monsters and NPCs shown, the camera's field of view
    // given back.
    void ExpectGameShownWithFieldOfView(float fDegrees) {
        EXPECT_FALSE(GameMonsterMgr::GetInstance().IsHide());
        EXPECT_FALSE(GameNpcMgr::GetInstance().LastHide());
        // Compared exactly, since the value is stored and put back without arithmetic. Some tests
        // set 30 while the clip runs and still expect 45, the value from before the clip.
        EXPECT_EQ(camera->FieldOfView(), fDegrees);
    }
    GameSceneAnimationMgr& Mgr() { return GameSceneAnimationMgr::GetInstance(); }
    // Frames of 0.125 s (exact in binary) on the frame passes' clock.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock runs on across calls, so Frames(7) followed by Frames(1) reaches the same
            // moment as Frames(8), exactly 1.0 s.
            clock += 0.125f;
            Mgr().SingletonUpdate(clock, 0.125f);
        }
    }
    // Matches "talk" at the start of a line only, so "end talk" is left out and the result is the
    // dialogue lines in the order they were started.
    Calls Talks() const {
        Calls out;
        for (const auto& c : target->calls)
            if (c.rfind("talk", 0) == 0) out.push_back(c);
        return out;
    }

    std::shared_ptr<RecordingTarget> target;
    stage::SceneNode* cameraNode = nullptr;
    stage::CameraView* camera = nullptr;
    Calls calls;
    float clock = 0.0f;
};

// Checks the defaults on commands built directly, then walks the factory over its valid kinds and
// over values outside them.
TEST_F(StoryClipTest, TheCommandsKeepTheirDefaultsAndTheFactoryBuildsEachKind) {
    SceneAnimCmd_CreateCreature creature;
    EXPECT_EQ(creature.uSpeed, 600);
    EXPECT_EQ(creature.getCmdType(), eSceneAnimCmd::SAC_CreateCreature);
    SceneAnimCmd_PlayAnimation anim;
    EXPECT_EQ(anim.m_nPlayCnt, 1);
    EXPECT_EQ(anim.m_nEffectID, -1);
    EXPECT_EQ(SceneAnimCmd_SceneFadeInout().m_fSpeed, 3.0f);
    // Built directly, this command reports SAC_NULL, whereas every command the factory makes in
    // the loop below must report a real kind.
    EXPECT_EQ(SceneAnimCmd_RotationCamera().getCmdType(), eSceneAnimCmd::SAC_NULL);

    for (int kind = 1; kind <= 13; ++kind) {
        stage::LogCapture log;
        auto cmd = SceneAnimCmdFactory::GetClassType(static_cast<eSceneAnimCmd>(kind));
        ASSERT_NE(cmd, nullptr);
        // Kinds 7 and 9 both give the command that deletes an effect, and it reports 9 for both.
        // The type read back from such a command therefore does not tell which of the two was
        // asked for.
        const bool remover = kind == 7 || kind == 9;
        EXPECT_EQ(static_cast<int>(cmd->getCmdType()), remover ? 9 : kind) << kind;
        EXPECT_EQ(dynamic_cast<SceneAnimCmd_DestoryEffect*>(cmd.get()) != nullptr, remover) << kind;
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u) << kind;
        cmd->Run();
        cmd->Skip();
    }
    // The sum over one Run and one Skip of each of the 13 kinds. A command that begins or stops
    // asking its target for something moves the total, though the number alone does not say which
    // one.
    EXPECT_EQ(target->calls.size(), 16u) << "the camera, the removers and the fade, sound, move and destroy skips ask nothing";

    // One value just below the valid range, one just above it and a negative one. Each must give a
    // usable do-nothing command and a logged error, not a null pointer.
    for (int kind : {0, 14, -1}) {
        stage::LogCapture log;
        auto cmd = SceneAnimCmdFactory::GetClassType(static_cast<eSceneAnimCmd>(kind));
        ASSERT_NE(cmd, nullptr) << kind;
        // typeid on a reference to a polymorphic object gives its real type. This proves the
        // object is exactly the base class; a dynamic_cast to the base would succeed for every
        // derived command too.
        const SceneAnimCmd& made = *cmd;
        EXPECT_EQ(typeid(made), typeid(SceneAnimCmd)) << kind;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "空类型")) << kind;
    }
}

TEST_F(StoryClipTest, TheCreatureCommandsHandTheirFieldsOnAndSkipTakesBackWhatRunMade) {
    SceneAnimCmd_CreateCreature create;
    create.m_strBaseID = 11;
    create.m_strCretureID = 5;
    create.type = 1;
    // Above 65535 on purpose: the command must hand the speed on whole. The cut to 16 bits belongs
    // to the real target, as the story target's own test shows.
    create.uSpeed = 70000;
    create.m_vDisplayPos = {1.0f, 2.0f, 3.0f};
    create.q = {0.0f, 90.0f, 0.0f};
    create.m_bHide = true;
    create.Run();
    // The first Run had no plate, the second has one. The expected list shows that the plate is
    // asked for before the creature.
    create.m_showplate = true;
    create.Run();
    create.Skip();
    EXPECT_EQ(target->calls, (Calls{"create 5 row 11 type 1 speed 70000 hidden", "plate 11",
                                    "create 5 row 11 type 1 speed 70000 hidden", "destroy 5"}));
    // A yaw of 90 degrees turns forward from +z to +x. Sine and cosine leave rounding errors,
    // hence the tolerance here and the exact comparison for the place.
    const stage::Vector3 forward = target->lastRot * stage::Vector3{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    EXPECT_EQ(target->lastPos, (stage::Vector3{1.0f, 2.0f, 3.0f}));

    target->calls.clear();
    SceneAnimCmd_CreateBindEffect bind;
    bind.m_strCretureID = 5;
    bind.m_nEffectID = 40;
    SceneAnimCmd_CreateSceneEffect scene;
    scene.m_nEffectID = 41;
    bind.Skip();  // not run: nothing to delete
    bind.Run();
    scene.Run();
    // Skipped in the opposite order to the runs: scene holds handle 2 and bind handle 1, so
    // "delete effect 2" before "delete effect 1" proves that each command remembers its own.
    scene.Skip();
    bind.Skip();
    // The second skip adds no line, so a command forgets its handle once the effect has been
    // deleted.
    bind.Skip();
    EXPECT_EQ(target->calls, (Calls{"bind 40 on 5", "effect 41", "delete effect 2", "delete effect 1"}));
}

// Frame count: talk 1 comes inside Play at 0 s. Frames 1 to 7 reach 0.875 s and change nothing,
// frame 8 reaches 1.0 s and starts talk 2. Three more frames give 0.375 s of the second interval,
// and the fourth completes 0.5 s and ends the clip.
TEST_F(StoryClipTest, ALinkedClipStepsOnTheFrameClockAndEndsAfterTheLastInterval) {
    Mgr().AddTemplate("Intro", Clip({Talk(0, 1, true, 1.0f), Talk(1, 2, true, 0.5f)}));
    Mgr().Play("INTRO");
    EXPECT_EQ(Talks(), (Calls{"talk 1"}));
    EXPECT_EQ(calls, Calls{});
    EXPECT_TRUE(GameMonsterMgr::GetInstance().IsHide()) << "the game stays hidden while the clip plays";
    EXPECT_TRUE(Mgr().GetState());
    Frames(1);
    EXPECT_TRUE(Mgr().IsPlaying()) << "a linked interval is being counted";
    Frames(6);
    EXPECT_EQ(Talks().size(), 1u);
    Frames(1);
    EXPECT_EQ(Talks(), (Calls{"talk 1", "talk 2"})) << "1.0 s after the first";
    Frames(3);
    EXPECT_NE(Mgr().PlayingClip(), nullptr);
    // Changed during the clip so that giving the old value back can be seen.
    camera->SetFieldOfView(30.0f);
    Frames(1);
    EXPECT_EQ(Mgr().PlayingClip(), nullptr) << "ended 0.5 s after the second";
    // This role is not in its first game, so the end brings back the screens and does not enter
    // the main city.
    EXPECT_EQ(calls, (Calls{"show screens"}));
    ExpectGameShownWithFieldOfView(45.0f);
    EXPECT_EQ(target->calls.back(), "end talk");
    EXPECT_EQ(Mgr().m_fViewDist, 0.0f);
}

TEST_F(StoryClipTest, AnUnlinkedCommandPausesTheClipUntilTheDialogueClickContinuesIt) {
    Mgr().AddTemplate("talk", Clip({Talk(0, 1, false)}));
    Mgr().Play("talk");
    EXPECT_FALSE(Mgr().GetState());
    // A paused clip counts as not playing although PlayingClip still returns it, so the two
    // queries cannot stand in for each other.
    EXPECT_FALSE(Mgr().IsPlaying());
    // 2.5 s of frames: time alone does not move a paused clip.
    Frames(20);
    ASSERT_NE(Mgr().PlayingClip(), nullptr);
    Mgr().DialogClick(false);
    EXPECT_EQ(Mgr().PlayingClip()->GetState(), eSceneAnimStatus::eSAS_PAUSE);
    // Only a click passing true continues. No command is left after the first, so continuing ends
    // the clip at once, without another frame.
    Mgr().DialogClick(true);
    EXPECT_EQ(Mgr().PlayingClip(), nullptr);
    EXPECT_EQ(calls, (Calls{"show screens"}));
    ExpectGameShownWithFieldOfView(45.0f);
}

TEST_F(StoryClipTest, SharedIndexesPlayTheFirstAndAGapPausesTheClipThere) {
    Mgr().AddTemplate("shared", Clip({Talk(0, 1, false), Talk(0, 2, false), Talk(1, 3, false), Talk(3, 4, false)}));
    Mgr().Play("shared");
    // Play started index 0 with talk 1; talk 2 has the same index and is passed over. The first
    // click moves to index 1 and talk 3. The second finds nothing at index 2, and the third shows
    // that the clip does not jump ahead to index 3.
    Mgr().DialogClick(true);
    Mgr().DialogClick(true);
    Mgr().DialogClick(true);
    EXPECT_EQ(Talks(), (Calls{"talk 1", "talk 3"})) << "index 2 is missing: the clip waits there";
    ASSERT_NE(Mgr().PlayingClip(), nullptr);
    EXPECT_EQ(Mgr().PlayingClip()->GetState(), eSceneAnimStatus::eSAS_PAUSE);
    target->calls.clear();
    Mgr().SkipAll();
    // Four commands, four skips: talk 2 and talk 4 are skipped as well although they never ran.
    // Skip must therefore cope with a command that was not run.
    EXPECT_EQ(std::count(target->calls.begin(), target->calls.end(), "end talk"), 4) << "every command is skipped";
    EXPECT_EQ(Mgr().PlayingClip(), nullptr);
}

TEST_F(StoryClipTest, AClipWithoutCommandsEndsInsidePlay) {
    Mgr().AddTemplate("Empty", Clip({}));
    // No frame follows, so the end has to happen inside this call, with the same signals as the
    // end of a played clip.
    Mgr().Play("empty");
    EXPECT_EQ(Mgr().PlayingClip(), nullptr);
    EXPECT_EQ(calls, (Calls{"show screens"}));
    ExpectGameShownWithFieldOfView(45.0f);
    // The name stays after the clip itself is gone.
    EXPECT_EQ(Mgr().animName, "empty");
}

TEST_F(StoryClipTest, TemplatesAreMatchedInLowerCaseAndALaterOneReplacesTheEarlier) {
    Mgr().AddTemplate("Road", Clip({Talk(0, 1, false)}));
    // Both names become the same key, so there is one template afterwards, and talk 2 shows that
    // the later clip is the one kept.
    Mgr().AddTemplate("ROAD", Clip({Talk(0, 2, false)}));
    EXPECT_EQ(Mgr().Templates().size(), 1u);
    Mgr().Play("rOaD");
    EXPECT_EQ(Talks(), (Calls{"talk 2"}));

    // An empty name and an unknown one start nothing: the count of talks stays at one.
    Mgr().Play("");
    Mgr().Play("nothing");
    EXPECT_EQ(Talks().size(), 1u);
}

TEST_F(StoryClipTest, WithoutAMainRoleTheNameIsKeptAndTheFirstGameEntersTheMainCity) {
    Mgr().AddTemplate("first", Clip({Talk(0, 1, false)}));
    MainRole(false);
    Mgr().Play("FIRST");
    // The name is kept in lower case, the same form the templates are matched in.
    EXPECT_EQ(Mgr().m_strUnDone, "first");
    EXPECT_EQ(Mgr().PlayingClip(), nullptr);
    MainRole(true, true);
    // A real map id, so that the -1 in the recorded line can only come from the clip's end.
    GameState::GetInstance().SetCurMapID(5);
    Mgr().Play("first");
    EXPECT_EQ(Mgr().m_strUnDone, "");
    camera->SetFieldOfView(30.0f);
    Mgr().DialogClick(true);
    EXPECT_EQ(calls, (Calls{"enter main city 11 on map -1"}));
    ExpectGameShownWithFieldOfView(45.0f);

    // Without the state machine's answers the clip still ends and the game
    // is shown again.
    GameTransitions::Get() = {};
    // The first clip's end has already shown both, so they are hidden again; otherwise the last
    // check would prove nothing.
    GameMonsterMgr::GetInstance().SetHide(true);
    GameNpcMgr::GetInstance().SetHide(true);
    GameState::GetInstance().SetCurMapID(5);
    Mgr().Play("first");
    Mgr().DialogClick(true);
    EXPECT_EQ(Mgr().PlayingClip(), nullptr);
    EXPECT_EQ(GameState::GetInstance().CurMapID(), -1);
    // Still the one line from the first clip: with the transitions cleared, the second end reports
    // nothing.
    EXPECT_EQ(calls, (Calls{"enter main city 11 on map -1"}));
    ExpectGameShownWithFieldOfView(45.0f);
}

TEST_F(StoryClipTest, PlayWhileCountingIsRefusedAndAPausedClipIsEndedBeforeTheNext) {
    Mgr().AddTemplate("one", Clip({Talk(0, 1, true, 1.0f), Talk(1, 2, false)}));
    Mgr().AddTemplate("two", Clip({Talk(0, 3, false)}));
    Mgr().Play("one");
    // 0.125 s into an interval of 1.0 s, so the clip is still counting and the next Play has to be
    // refused.
    Frames(1);
    {
        stage::LogCapture log;
        Mgr().Play("two");
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Play error"));
    }
    // Eleven frames in all, 1.375 s. Talk 2 started at the eighth and paused the clip because it
    // is unlinked. Talk 3 is absent, so the refused clip was not queued either.
    Frames(10);
    EXPECT_EQ(Talks(), (Calls{"talk 1", "talk 2"}));
    calls.clear();
    target->calls.clear();
    GameMonsterMgr::GetInstance().SetHide(true);
    stage::LogCapture log;
    Mgr().Play("two");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "replaced by two"));
    EXPECT_EQ(target->calls, (Calls{"end talk", "end talk", "talk 3"})) << "the paused clip's commands were skipped";
    EXPECT_EQ(calls, (Calls{"show screens"})) << "the paused clip ended before the next started";
    // The first clip's end showed the monsters, and starting the next clip did not hide them
    // again: hiding is not Play's work.
    EXPECT_FALSE(GameMonsterMgr::GetInstance().IsHide());
    EXPECT_EQ(Mgr().animName, "two");
}

TEST_F(StoryClipTest, ATemplatePlaysAFreshCopyEachTime) {
    auto bind = std::make_shared<SceneAnimCmd_CreateBindEffect>();
    bind->m_nEffectID = 9;
    bind->m_isLink = false;
    // The test keeps bind, the very object inside the template, to see whether playing touches it.
    // The null entry must be logged and stepped over both while playing and while skipping.
    Mgr().AddTemplate("fx", Clip({bind, nullptr}));
    stage::LogCapture log;
    Mgr().Play("fx");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "SceneAnimCommand cmd null----"));
    Mgr().SkipAll();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "SkipAll cmd null----"));
    EXPECT_EQ(bind->m_uEffectHandle, 0u) << "the template keeps no handle";
    Mgr().Play("fx");
    Mgr().SkipAll();
    // Handles 1 and 2 come from two separate copies, and each skip deletes just the effect of its
    // own play.
    EXPECT_EQ(target->calls, (Calls{"bind 9 on 0", "hide plate", "delete effect 1", "bind 9 on 0", "hide plate",
                                    "delete effect 2"}));
}

}  // namespace
}  // namespace storycliptest
