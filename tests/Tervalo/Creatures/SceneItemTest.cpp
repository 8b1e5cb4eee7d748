// The story scenes' actors and their registry: the time per tile, the model
// from the story row, hiding before and after the load, the repeated clip on
// the wall clock, the clip's effect, and making, updating and ending actors.

#include "CreatureTestSupport.h"

#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "Stage/anim/ClipData.h"
#include "Stage/anim/ClipPlayer.h"
#include "Tervalo/Creatures/CSceneItem.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/GameSceneItemMgr.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CStoryTable.h"
#include "TervaloUtil/Tables/CStoryTableFixture.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "tests/Tervalo/World/EffectTableSupport.h"

namespace crttest {
namespace {

// Checks story actors from their making in the registry to their removal. An actor gets its story
// id, looks up its table row for model and name, and is shown once the model has been delivered.
// After that the registry's Update drives it: it restarts a repeated clip, takes up the clip's
// effect and drops actors marked as killed. The repeat runs on a wall clock that the tests set by
// hand, apart from the frame time and from the clip's own time.
constexpr std::uint32_t kActorModel = 320;
constexpr std::int32_t kStory = 11;
constexpr std::int32_t kEffect = 55;

class SceneItemTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        EntityManager::AddFactory(std::make_shared<BoneEntityFactory>());
        DynModel(kActorModel, R"([{"type": "anim.clips"}])");
        tablefixture::Install<CStoryTable, CStoryTableFixture>(
            {{{"m_nid", "11"}, {"m_strName", "Ferryman"}, {"m_nResID", "320"}}});
        // The source counts in ticks of 100 ns, so a millisecond is 10000 of them.
        UnManagedHelper::SetLocalTicksSource([this] { return ms * 10000; });
        effecttest::InstallEffects({effecttest::Row(kEffect), effecttest::Row(kEffect + 1)});
        EntityManager::AddFactory(std::make_shared<EffectEntityFactory>());
    }
    void TearDown() override {
        GameSceneItemMgr::ResetStatics();
        CEffectTable::ResetStatics();
        GameEffectMgr::ResetInstance();
        // The tick source captured this fixture by pointer, so it has to be replaced before the
        // fixture is destroyed.
        UnManagedHelper::ResetToDefaults();
        CStoryTable::ResetStatics();
        CreatureTest::TearDown();
    }
    // An actor of the story, set up, placed and loaded.
    std::shared_ptr<CSceneItem> Actor(std::uint64_t uid, bool hidden = false) {
        auto item = GameSceneItemMgr::CreateItem(uid, eSIT_Bone);
        // The story id must be set before the configure call, which finds the row, and with it the
        // model, by that id.
        item->StoryID(kStory);
        item->MoveSpeedLevel(4);
        EXPECT_TRUE(item->InitConfigureAndChangeModel());
        item->SetPos(stage::Vector3{1.0f, 0.0f, 2.0f});
        // Hiding comes before Deliver on purpose: the wish to hide arrives while there is no model
        // to hide, and has to be kept until it loads.
        if (hidden) item->SetHide(true, true);
        Deliver();
        return item;
    }
    static stage::ClipPlayer* Clips(CSceneItem& item) {
        return item.GetEntity()->GetObject()->GetComponent<stage::ClipPlayer>();
    }
    // Sets the wall clock to an absolute time while the frame clock moves on by 0.1 s whatever the
    // jump, so a test can skip seconds without playing the clip through.
    void Frame(std::int64_t atMs) {
        ms = atMs;
        NextFrame(0.1);
        GameSceneItemMgr::Update(stage::FrameClock::GetInstance().Time(), 0.1f);
    }

    std::int64_t ms = 0;
};

// The time is 60000 ms divided by the level in whole numbers: level 7 gives 8571 ms, so 8.571 s
// and not 8.5714. Levels of zero and below cannot be divided by and get the fixed 99.999 s.
TEST_F(SceneItemTest, TheTimePerTileIsWholeMillisecondsPerSpeedLevel) {
    const struct {
        std::int32_t level;
        float seconds;
    } cases[] = {{4, 15.0f}, {7, 8.571f}, {1, 60.0f}, {0, 99.999f}, {-3, 99.999f}};
    for (const auto& c : cases) {
        CSceneItem item(eSIT_Dyn, 1);
        item.MoveSpeedLevel(c.level);
        EXPECT_EQ(item.CalcTimePerTile(), c.seconds) << c.level;
        EXPECT_EQ(item.GetMoveSpeed(), c.level);
    }
}

TEST_F(SceneItemTest, TheModelAndNameComeFromTheStoryRow) {
    auto item = Actor(5);
    ASSERT_TRUE(item->IsInited());
    EXPECT_EQ(item->m_classId, tEntity_Class_SceneItem);
    EXPECT_EQ(item->GetEntity()->GetEntityBaseInfo()->m_nResID, kActorModel);
    // The user string carries the actor's uid, here 5, and not the story id 11.
    EXPECT_EQ(*item->GetEntity()->GetUserString(CreatureUserString::LogicModelID), "5");
    EXPECT_EQ(item->GetConfigureID(), static_cast<std::uint32_t>(kStory));
    item->SetName();
    EXPECT_EQ(item->GetName(), "Ferryman");
    EXPECT_TRUE(item->IsNative());
    EXPECT_FALSE(item->IsDied());
    EXPECT_EQ(item->CurState(), nullptr) << "the creature's own set-up is not run";

    stage::LogCapture log;
    // Without a row the configure call fails with a warning and makes no entity, and the name
    // stays empty.
    auto lost = GameSceneItemMgr::CreateItem(6, eSIT_Eff);
    lost->StoryID(404);
    EXPECT_FALSE(lost->InitConfigureAndChangeModel());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "error storyid---404"));
    EXPECT_EQ(lost->GetEntity(), nullptr);
    lost->SetName();
    EXPECT_EQ(lost->GetName(), "");
}

TEST_F(SceneItemTest, AnActorHiddenBeforeItsModelLoadedStaysHiddenAndShowsAgain) {
    auto item = Actor(5, true);
    ASSERT_TRUE(item->IsInited());
    EXPECT_TRUE(item->IsHide());
    EXPECT_FALSE(item->GetEntity()->GetObject()->ActiveSelf());
    item->SetHide(false, true);
    EXPECT_TRUE(item->GetEntity()->GetObject()->ActiveSelf());
    item->SetHide(true, false);
    EXPECT_FALSE(item->GetEntity()->GetObject()->ActiveSelf()) << "the native flag is not used";
}

TEST_F(SceneItemTest, AClipStoredWithThreePlaysStartsThreeTimesOnceItHasStopped) {
    auto item = Actor(5);
    stage::ClipPlayer* clips = Clips(*item);
    ASSERT_NE(clips, nullptr);
    stage::ClipInfo greet;
    greet.name = "greet";
    greet.length = 0.5f;
    clips->AddClip(greet, "greet");
    using creature_states::ActionSpec;
    // Played once, the clip stops by itself at its end, and a start is made only when it is found
    // stopped.
    const auto action =
        creature_states::MakeAction(item, ActionSpec{}.Full("greet").Mode(stage::ClipState::kOnce));
    item->SyncAction(action, 3, kEffect);

    std::vector<std::string> seen;
    const auto at = [&](std::int64_t t) {
        Frame(t);
        // An entry reads as time, plays left and whether the clip is running, so "1900:2" is a
        // stopped clip with two starts to go.
        seen.push_back(std::to_string(t) + ":" + std::to_string(item->m_nRepeat_PlayCnt) +
                       (item->IsPlaying("greet") ? " playing" : ""));
    };
    at(1000);  // the first check: not playing, so it starts
    at(1500);  // within a second of the check
    // Moves the clip by 0.6 s, past its length of 0.5 s, so it stops although the wall clock has
    // not changed.
    clips->Advance(0.6f);
    at(1900);  // stopped, but still within the second
    // A full second after the check at 1000, and the limit itself counts: the start happens at
    // exactly 2000.
    at(2000);  // the second start
    // This check finds the clip running and leaves the count at 1, but the second is now measured
    // from 3000. That is why the stopped clip is not started at 3500 and has to wait for 4000.
    at(3000);  // still playing: no start, but the check counts
    clips->Advance(0.6f);
    at(3500);
    at(4000);  // the third start ends the repeat
    clips->Advance(0.6f);
    at(6000);
    EXPECT_EQ(seen, (std::vector<std::string>{"1000:2 playing", "1500:2 playing", "1900:2", "2000:1 playing",
                                              "3000:1 playing", "3500:1", "4000:0 playing", "6000:0"}));
    // With no plays left the repeat forgets its clip and its effect; -1 stands for no effect, as 0
    // is what the helper holds when it is cleared.
    EXPECT_EQ(item->m_pRepeat_Anim, nullptr);
    EXPECT_EQ(item->m_nRepeat_EffectID, -1);
}

TEST_F(SceneItemTest, OnlyTheRepeatEffectNamedByTheClipIsShownAndCleared) {
    auto item = Actor(5);
    GameObjectHelper* helper = item->GetEntity()->GetObjectHelper();
    ASSERT_NE(helper, nullptr);
    item->m_nRepeat_EffectID = kEffect;
    // The helper holds an id the actor is not waiting for, so the frame must leave it there. Once
    // the ids match, the actor takes it and sets the helper back to 0.
    helper->story_effect(kEffect + 1);
    Frame(1000);
    EXPECT_EQ(helper->story_effectid(), kEffect + 1) << "another clip's effect waits";
    helper->story_effect(kEffect);
    Frame(1100);
    EXPECT_EQ(helper->story_effectid(), 0) << "the actor's own effect is taken";
    // The creature lookup searches no story actor: the effect finds none to
    // bind to, and no effect is made.
    EXPECT_TRUE(effecttest::Made().empty());
}

TEST_F(SceneItemTest, TheRegistryKeepsOneActorPerUidAndEndsTheKilledOnes) {
    auto first = GameSceneItemMgr::CreateItem(5, eSIT_Bone);
    EXPECT_EQ(GameSceneItemMgr::CreateItem(5, eSIT_Break), first);
    EXPECT_EQ(first->Type(), eSIT_Bone) << "a known uid keeps its actor as it was";
    EXPECT_EQ(GameSceneItemMgr::Get(5), first);
    EXPECT_EQ(GameSceneItemMgr::Get(6), nullptr);
    EXPECT_EQ(GameSceneItemMgr::CreatePlayer(6), nullptr);

    auto actor = Actor(7);
    auto other = Actor(8);
    // The mark alone removes nothing; the actor goes at the next Update. The test's own pointer
    // keeps it alive afterwards, so its lost entity can be checked.
    actor->beKilled = true;
    Frame(100);
    EXPECT_EQ(GameSceneItemMgr::Get(7), nullptr);
    EXPECT_EQ(actor->GetEntity(), nullptr) << "destroyed";
    EXPECT_EQ(GameSceneItemMgr::Get(8), other);
    // The actors with uid 5 and 8 remain; the first never had a model and is counted all the same.
    EXPECT_EQ(GameSceneItemMgr::Count(), 2);
    GameSceneItemMgr::CleanUp(true);
    EXPECT_EQ(GameSceneItemMgr::Count(), 0);
    EXPECT_EQ(other->GetEntity(), nullptr);
}

}  // namespace
}  // namespace crttest
