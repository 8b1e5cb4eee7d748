// The tutorial guide: its stored progress, the choice of a guide by the
// main role's and the roster's state, the step flow on the overlay and the
// widgets of a screen, and the step commands on the screens that exist.

#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Records/S_CharItem.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/Messages/Msg_C_S_SetQuest.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GuildArrowCtrl.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CBuildTableFixture.h"
#include "TervaloUtil/Tables/CGuideStepCfgTable.h"
#include "TervaloUtil/Tables/CGuideStepCfgTableFixture.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "TervaloUtil/Tables/CGuideTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Quests/GuideTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

using questtest::Log;
using stage::LogCapture;
using stage::LogLevel;
using tablefixture::Cells;
using tablefixture::Install;
using stage::SceneNode;

using guidetest::Name;

// A function, so the options can be built inside the constructor's initialiser list. The UI part
// is switched on for the overlay and the screens that the guide steps point at.
stage::WorldFixture::Options GuideWorld() {
    stage::WorldFixture::Options o;
    o.ui = true;
    return o;
}

// The members are public and the base's are re-exported because the condition tables work on a
// GuideTest& from lambdas written in a derived fixture. C++ gives a derived class no access to
// protected members through a reference to its base.
class GuideTest : public questtest::QuestFixture {
public:
    using questtest::QuestFixture::mainHero;
    using questtest::QuestFixture::role;
    using questtest::QuestFixture::State;
    GuideTest() : fx(GuideWorld()) {}
    // The base fixture makes the main role and the main hero, which the end of this method
    // changes, so it runs first. The guide, update and message singletons are reset before the
    // screens are set up, so nothing from an earlier test reaches them.
    void SetUp() override {
        QuestFixture::SetUp();
        GuideData::ResetInstance();
        UIUpdate::ResetInstance();
        UIMessageManager::ResetInstance();
        screens.SetUp();
        CGuideTable::LoadEnumType();
        CGuideStepCfgTable::LoadEnumType();
        CBuildTable::LoadEnumType();
        CSkillTable::LoadEnumType();
        CItemTable::LoadEnumType();
        // The main hero uses one external art, as a player past the start does.
        mainHero->AddSkill(9, 1, 10);
        // A main hero with nothing chosen in slot 0 makes CheckGuide set the marker back to 0 and
        // start nothing, so without this line the choice tests could not get a guide going.
        mainHero->SetSelSkill(kWaiGong, 9);
    }
    // The screens go first, while the singletons and tables still exist, and the base fixture
    // last. The tables are static, so rows left behind would be found by the next test.
    void TearDown() override {
        screens.TearDown();
        GuideData::ResetInstance();
        CGuideTable::ResetStatics();
        CGuideStepCfgTable::ResetStatics();
        CBuildTable::ResetStatics();
        CTaskTable::ResetStatics();
        CItemTable::ResetStatics();
        CSkillTable::ResetStatics();
        UIMessageManager::ResetInstance();
        GameLogicManager::ResetInstance();
        GameData::ResetInstance();
        QuestFixture::TearDown();
    }
    static void Guides(const std::vector<Cells>& rows) { Install<CGuideTable, CGuideTableFixture>(rows); }
    static void Steps(const std::vector<Cells>& rows) { Install<CGuideStepCfgTable, CGuideStepCfgTableFixture>(rows); }
    static GuideData& G() { return GuideData::GetInstance(); }

    // Maps a guide id to its progress: 0 and up is the index of the current step and -1 is
    // finished. A guide without an entry is reported as -2 by GetGuideStepIndex.
    stage::OrderedMap<std::int32_t, std::int32_t>& Map() { return Other().m_dicGuide; }
    // A reference into the role's quest states, so assigning to it changes the marker without a
    // request. It holds the id of the guide last started, 0 when progress is to begin again, and
    // -1 once all guides are over.
    std::int32_t& Marker() { return State(CommonXML::Instance().m_nGuildQuestID); }
    // The marker values sent to the server (request 51), answered as the
    // server does (1080).
    std::vector<std::int64_t> Echo() {
        std::vector<std::int64_t> values;
        // Sent hands over the queued requests, so a second Echo returns only newer ones. The list
        // is taken before the loop runs: a request set off by one of the answers stays queued and
        // is not among the returned values.
        for (const auto& msg : Sent<Msg_C_S_SetQuest>()) {
            values.push_back(msg->lValue);
            Mgr().SetQuest_Server(msg->nTaskID, static_cast<std::int32_t>(msg->lValue));
        }
        return values;
    }
    // Copies the map into plain pairs in its own order, so a test can compare the whole progress
    // at once and notice an entry it did not expect.
    std::vector<std::pair<std::int32_t, std::int32_t>> Stored() {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (const auto& [k, v] : Map()) out.emplace_back(k, v);
        return out;
    }
    // A running guide at the step index, as CheckGuide leaves it.
    void Run(std::int32_t nGuideID, std::int32_t nIndex) {
        G().CurGuildPair(CGuideTable::Instance()->GetGuidePair(nGuideID));
        G().CurStepIndex(nIndex);
        // An index of -1 means that the guide stands before its first step. It is stored as 0,
        // because -1 in the map would mark the guide as finished.
        Map().Set(nGuideID, nIndex < 0 ? 0 : nIndex);
    }
    // A hero of the roster in that state.
    std::shared_ptr<CHero> AddHero(std::int64_t onlyID, std::int32_t state) {
        S_Hero record = rostertest::Record(onlyID, 2, state);
        return GameHeroMgr::Instance().AddHero(&record, state);
    }
    // Items in the bag.
    void Hold(std::int32_t itemID, std::int32_t count = 1) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = itemID;
        item->m_nItemCount = count;
        // The unique id follows from the item id, so books 401 and 402 become 1301 and 1302.
        // Holding the same item id twice would give two items one unique id; use the count
        // instead.
        item->nOnlyInt = 900 + itemID;
        role->GetBag()->AddItem(item);
    }
    // An owned map with that share explored (of 100 points).
    CMapInfo& OwnMap(std::int32_t mapID, std::int32_t explored = 0) {
        auto record = std::make_shared<CMapInfo>();
        // With a maximum of 100 the explored points read directly as percent, so OwnMap(4, 49) is
        // 49 percent. The returned reference stays valid because the role's map data shares
        // ownership of the record.
        record->MaxCount(100);
        record->SetDoneCount(explored);
        role->GetCharInfo().m_waroffoginfo->m_MapData.Set(mapID, record);
        return *record;
    }
    // A step on a widget of the tagged screen.
    static Cells Step(const char* index, const char* widget) {
        return {{"m_nIndex", index}, {"m_strUIName", guidetest::GuideScreens::kScreen}, {"m_strCtrlName", widget}};
    }
    // Two skill books: 401 teaches an external art, 402 another kind; 600
    // and 601 are other items.
    static void Books() {
        Install<CItemTable, CItemTableFixture>({{{"m_nID", "401"}, {"m_strType", "Skill"}},
                                                {{"m_nID", "402"}, {"m_strType", "Skill"}},
                                                {{"m_nID", "600"}, {"m_strType", "DanYao"}},
                                                {{"m_nID", "601"}, {"m_strType", "DanYao"}}});
        // Only 401 has a row in the skill table, under the same id as its item. Book 402 is of the
        // item type Skill but has no skill row, so it counts as a skill item and not as an
        // external art.
        Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "401"}, {"m_strType", "WaiGong"}}});
    }
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }
    // The NPC dialogue, shown.
    void ShowNpcDialog() {
        // The dialogue is loaded and registered on the first call only; later calls just show it.
        // Since the assertion sits in a helper, its failure ends this helper and not the test that
        // called it.
        if (dialog.GetRootObj() == nullptr) {
            ASSERT_NE(screendoc::LoadScreen("NpcChatDialog"), nullptr);
            dialog.InitLogic("NpcChatDialog");
            // The registry holds the address of a fixture member, so TearDown resets
            // GameLogicManager while the dialogue still exists.
            screens.logic->registry[eUI_NpcChatDialog] = &dialog;
        }
        dialog.SetVisible(true);
    }
    // The state a condition case starts from: the main hero as SetUp makes
    // it, alone in the roster, an empty bag, no maps, outside buildings, no
    // NPC screen.
    void Fresh() {
        // A new roster drops the heroes that an earlier case added, and mainHero is pointed at the
        // new record. A reference to the hero taken before this call is out of date.
        GameHeroMgr::ResetInstance();
        S_Hero record = rostertest::Record(1, 2, eHS_Fight);
        mainHero = GameHeroMgr::Instance().AddHero(&record, eHS_Fight);
        mainHero->IsMainHero(true);
        mainHero->AddSkill(9, 1, 10);
        mainHero->SetSelSkill(kWaiGong, 9);
        role->GetBag()->Clear();
        role->GetCharInfo().m_waroffoginfo->m_MapData.Clear();
        // Quest states and the flags kept in GuideData are not touched by this method. A case must
        // not count on a quest being at 0 after an earlier case has set it, and the start-type
        // test clears its flags itself.
        role->SetEnterBuildID(0, false);
        Master().m_pGrowData.SetExp(0);
        Master().m_pCookData.SetExp(0);
        // Shown or hidden is all that matters to the conditions, so a dialogue that was loaded
        // stays loaded. One that was never loaded has no root and is left alone.
        if (dialog.GetRootObj() != nullptr) dialog.SetVisible(false);
        Map().Clear();
        Books();
    }
    std::string Shown() { return screens.Shown(); }
    Log& Clicks() { return screens.log; }

    // The index of the external-art slot passed to SetSelSkill. The condition cases put further
    // skills into slot 1, so this one stays filled.
    static constexpr std::int32_t kWaiGong = 0;
    // Declared before the screens and the dialogue, so the world is built first and destroyed
    // last, after the objects that have their nodes in it.
    stage::WorldFixture fx;
    guidetest::GuideScreens screens;
    NpcChatDialogLogic dialog;
};

using Entry = std::pair<std::int32_t, std::int32_t>;
using Entries = std::vector<Entry>;

// ---- stored progress ------------------------------------------------------

TEST_F(GuideTest, ProgressOperationsReadAndWriteTheOtherDataMap) {
    EXPECT_EQ(G().GetGuideStepIndex(-1), -1) << "the waypoint key defaults to -1";
    // An absent guide reads as -2, which keeps it apart from a finished one at -1. Key -1 is the
    // exception and reads as -1 without any entry.
    EXPECT_EQ(G().GetGuideStepIndex(5), -2);
    G().SetGuideStepIndex(5, 3);
    EXPECT_TRUE(Map().Empty()) << "Set writes a present key only";
    // Save creates the entry that Set refused to create; from then on Set may change it, here from
    // 3 to 4.
    G().SaveGuideStepIndex(5, 3);
    G().SetGuideStepIndex(5, 4);
    EXPECT_EQ(G().GetGuideStepIndex(5), 4);
    // Each call counts one step on: from no entry, two calls lead to 2. After SetGuideFinish the
    // same call still reports success but leaves the -1 alone, as counting on would reopen the
    // guide.
    EXPECT_TRUE(G().SetFinishGuildID(6, 0));
    EXPECT_TRUE(G().SetFinishGuildID(6, 0));
    EXPECT_EQ(G().GetGuideStepIndex(6), 2);
    EXPECT_TRUE(G().SetGuideFinish(6));
    EXPECT_TRUE(G().IsFinishGuildByID(6));
    EXPECT_TRUE(G().SetFinishGuildID(6, 0));
    EXPECT_EQ(G().GetGuideStepIndex(6), -1) << "a finished guide stays finished";
    // FinishGuideStep only moves forward: 4 becomes 7, and the later 2 is ignored.
    G().FinishGuideStep(5, 7);
    EXPECT_EQ(G().GetGuideStepIndex(5), 7);
    G().FinishGuideStep(5, 2);
    EXPECT_EQ(G().GetGuideStepIndex(5), 7) << "never back";

    // Without the main role's data every operation gives its failure value.
    role->Destroy();
    // The fixture's own pointer and the player manager are both let go, so nothing can hand out
    // the destroyed role. Key -1 now gives -2 as well, since there is no data to read.
    role.reset();
    GamePlayerMgr::ResetInstance();
    EXPECT_EQ(G().GetGuideStepIndex(-1), -2);
    EXPECT_FALSE(G().SetGuideFinish(6));
    EXPECT_FALSE(G().SetFinishGuildID(6, 0));
    EXPECT_FALSE(G().CheckCurGuideData());
}

TEST_F(GuideTest, TheMarkerIsSentOnlyWhenItChangesAndAsksForASave) {
    // Set directly to 4, so asking for 4 is no change: nothing is queued and no save is asked for.
    // Asking for 9 does both.
    Marker() = 4;
    G().SetGuildQuestID(4);
    EXPECT_EQ(QueuedCount(), 0u);
    EXPECT_FALSE(UIUpdate::Instance().NowSaveData());
    G().SetGuildQuestID(9);
    // The answer has to be played back before the marker is read: the echo writes the quest state
    // that the check for 9 below looks at.
    EXPECT_EQ(Echo(), (std::vector<std::int64_t>{9}));
    EXPECT_TRUE(UIUpdate::Instance().NowSaveData());
    EXPECT_EQ(G().GetGuildQuestID(), 9);

    Map().Set(9, 0);
    EXPECT_TRUE(G().CheckCurGuideData());
    EXPECT_EQ(Map().Count(), 1) << "a marker other than 0 keeps the map";
    // Marker 0 with an entry still in the map means that progress begins again, so the same call
    // that kept the map under marker 9 now empties it.
    Marker() = 0;
    EXPECT_TRUE(G().CheckCurGuideData());
    EXPECT_TRUE(Map().Empty());
}

// ---- choosing ---------------------------------------------------------------

class GuideChoiceTest : public GuideTest {
protected:
    // Gives the derived tests one widget and two steps on it, so any guide they choose can be
    // shown at once and is not dropped for a missing target.
    void SetUp() override {
        GuideTest::SetUp();
        screens.Widget("Button_A");
        Steps({Step("1", "Button_A"), Step("2", "Button_A")});
    }
};

TEST_F(GuideChoiceTest, TheCheckLogsItsLinesAndStartsTheFirstGuideThatMayRun) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_nLevel", "5"}, {"m_strGuideType", "GameMain"},
             {"m_strSteps", "1|2"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_nLevel", "1"}, {"m_strGuideType", "GameMain"},
             {"m_strSteps", "1|2"}}});
    // A wait of 3 is put on the overlay first, so the 0 read after the check proves that
    // CheckGuide ended it.
    screens.overlay.SetShowTime(3);
    LogCapture log;
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CheckGuide-------------------------"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CheckGuide  StartShowGuide-------------------------"));
    ASSERT_TRUE(G().CurGuildPair());
    EXPECT_EQ(G().CurGuildPair()->m_nID, 2) << "guide 1 needs level 5";
    EXPECT_EQ(G().CurStepIndex(), 0);
    EXPECT_TRUE(G().IsGuiding());
    // Only the started guide gets an entry, at its first step. Guide 1 was passed over for its
    // level and stays absent, so a later check can still choose it.
    EXPECT_EQ(Stored(), (Entries{{2, 0}}));
    EXPECT_EQ(Echo(), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(screens.overlay.TotalTime(), 0.0f) << "the check ends the overlay's wait";
    EXPECT_EQ(Shown(), "show Button_A");
}

TEST_F(GuideChoiceTest, InsideABuildingInTheGameTheCheckFindsNoGuideList) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    // Being in building 4 while the game runs turns the asked type GameMain into EnterBuild. The
    // table has no guide of that type, so guide 1 is not considered although nothing else stands
    // in its way.
    role->SetEnterBuildID(4, false);
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_EQ(G().CurGuideType(), eGuide_GuideType::eGuideType_EnterBuild);
    EXPECT_FALSE(G().CurGuildPair());
    EXPECT_TRUE(Map().Empty());
}

TEST_F(GuideChoiceTest, AMainHeroWithoutOuterArtResetsTheMarkerAndTheNextCheckEmptiesTheMapOnce) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    // The marker says that all guides are over and both entries are finished, the state in which a
    // check would normally end at once. The missing external art is tested before that and still
    // resets the marker.
    Marker() = -1;
    Map().Set(1, -1);
    Map().Set(7, -1);
    mainHero->SetSelSkill(kWaiGong, 0);
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_FALSE(G().CurGuildPair());
    // The server's echo of the reset marker runs the next check of the run
    // (the quests check the guide when its quest returns to 0): marker 0
    // and two entries, so the map is emptied and the first guide starts again.
    EXPECT_EQ(Echo(), (std::vector<std::int64_t>{0})) << "even after all guides are over";
    EXPECT_TRUE(G().Checked());
    ASSERT_TRUE(G().CurGuildPair());
    // The entry of guide 7 is gone too, which shows that the whole map was emptied and not just
    // the restarted guide set back.
    EXPECT_EQ(Stored(), (Entries{{1, 0}}));
    // A skill book of another kind does not keep the marker; an external-art
    // skill book in the bag does.
    Books();
    Hold(402);
    // The restart above queued a request of its own. It is taken out here and thrown away, so the
    // next Echo shows only what the following check sends.
    Sent<Msg_C_S_SetQuest>();
    Marker() = 1;
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_EQ(Echo(), (std::vector<std::int64_t>{0}));
    // Slot 0 is still empty; book 401 in the bag is enough, because it lets the player learn an
    // external art. Book 402 stays in the bag and makes no difference.
    Hold(401);
    Marker() = 1;
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_NE(Echo(), (std::vector<std::int64_t>{0}));
}
TEST_F(GuideChoiceTest, TheOncePerRunTestDoesNotCountWhenTheMarkerEqualsTheEntries) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    // Marker 1 equals the one entry in the map, so this check does not use up the run's single
    // test and Checked stays false. With the marker at 0 the two differ and the next check counts.
    Marker() = 1;
    Map().Set(1, 0);
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_FALSE(G().Checked());
    Marker() = 0;
    G().ClearGuild();
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_TRUE(G().Checked());
}

TEST_F(GuideChoiceTest, AllGuidesFinishedSetTheMarkerToMinusOneAndLaterChecksEndAtOnce) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "Fight"}, {"m_strSteps", "1"}}});
    // Guide 2 is of another type than the one asked for, yet it counts: the marker goes to -1 only
    // because the guides of both types are finished.
    Marker() = 2;
    Map().Set(1, -1);
    Map().Set(2, -1);
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_EQ(Echo(), (std::vector<std::int64_t>{-1}));
    EXPECT_TRUE(G().IsGuideOver());
    // An empty map would make guide 1 available again. That it is not chosen shows that the marker
    // -1 ends the check before the progress is read.
    Map().Clear();
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_FALSE(G().CurGuildPair());
    EXPECT_TRUE(Map().Empty()) << "the check ended before the map";
}

TEST_F(GuideChoiceTest, AnUnfinishedFightGuideRestartsTheNearestMainTownGuideOfItsChain) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "Fight"}, {"m_nNeedPreID", "1"},
             {"m_strSteps", "1"}},
            {{"m_nID", "3"}, {"m_strType", "Level"}, {"m_strGuideType", "Fight"}, {"m_nNeedPreID", "2"},
             {"m_strSteps", "1"}}});
    // A fight guide cannot be resumed from the town. The pre-guides are followed from 3 to 2,
    // which is a fight guide too, and on to 1, the first one of the town type, which runs again
    // although it is stored as finished.
    Marker() = 3;
    Map().Set(1, -1);
    Map().Set(2, -1);
    Map().Set(3, 1);
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    ASSERT_TRUE(G().CurGuildPair());
    EXPECT_EQ(G().CurGuildPair()->m_nID, 1) << "through fight guide 2 to main-town guide 1";
    // The interrupted fight guide goes from step 1 back to 0, so it starts from its beginning when
    // the chain reaches it again.
    EXPECT_EQ(G().GetGuideStepIndex(3), 0);
}

TEST_F(GuideChoiceTest, AFightGuideWhoseMainTownGuideHasNoStepsStopsWithAnErrorInsteadOfLoopingForever) {
    // Guide 1 has no steps and is finished the moment it is chosen, which leads to the unfinished
    // fight guide 2, whose chain leads back to guide 1. Coming to the same guide twice in one
    // check has to end the search.
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", ""}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "Fight"}, {"m_nNeedPreID", "1"},
             {"m_strSteps", "1"}}});
    Marker() = 2;
    Map().Set(1, -1);
    Map().Set(2, 1);
    LogCapture log;
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "come back to guide 1"));
    EXPECT_FALSE(G().CurGuildPair());
    EXPECT_EQ(Stored(), (Entries{{1, -1}, {2, 0}}));
    // The next check starts over.
    log.Clear();
    // The stop is not remembered: the map still holds the unfinished guide 2, so a new check walks
    // the same circle and logs exactly one error again.
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(GuideChoiceTest, AFinishedConditionIsStoredEvenWhenTheGuideMayNotStart) {
    // Guide 1 needs level 50 to start but only level 1 to count as finished. The finish condition
    // is tested first and stored, so the guide does not hold up the ones behind it.
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_nLevel", "50"}, {"m_strGuideType", "GameMain"},
             {"m_strSteps", "1"}, {"m_strFinishType", "MainLevel"}, {"m_nFinishCount", "1"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", ""}},
            {{"m_nID", "3"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"},
             {"m_nNeedPreID", "2"}}});
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    // 1 is finished by its condition; 2 has no steps and is finished as soon
    // as it is chosen; 3, whose pre-guide is 2, is chosen in the same call.
    EXPECT_EQ(Stored(), (Entries{{1, -1}, {2, -1}, {3, 0}}));
    ASSERT_TRUE(G().CurGuildPair());
    EXPECT_EQ(G().CurGuildPair()->m_nID, 3);
}

// The condition tables: each case a row, the hero numbers it needs and the
// answer.

// The condition tables: each case a row, the game's state it needs and the
// answer.
struct ConditionCase {
    // Kept as a plain number so that finish types and start types can share the struct; each loop
    // casts it back to its own enum.
    std::int32_t type;
    Cells row;
    // Runs after Fresh and gets the fixture and the new main hero, so it only has to set what
    // differs from the starting state.
    std::function<void(GuideTest&, CHero&)> given;
    bool expected;
};

// Tests single conditions by calling FinishHolds and StartHolds directly, without choosing or
// running a guide. Each case goes through Fresh, its own preparation and a one-row table.
class GuideConditionTest : public GuideTest {
protected:
    // The row is installed and read back from the table, so its type words go through the table's
    // own parsing. The installation replaces the guide table, so one row is current at a time.
    std::shared_ptr<CGuidePair> Row(Cells cells) {
        cells.emplace_back("m_nID", "1");
        Install<CGuideTable, CGuideTableFixture>({cells});
        const auto& rows = CGuideTable::Instance()->m_lst;
        // If the table took no row, an empty pair is returned, so the case fails on its answer
        // instead of on a missing element.
        return rows.empty() ? std::make_shared<CGuidePair>() : rows.front();
    }
    // Attribute points to give, at the level that opens them.
    static void Points(CHero& h, std::int32_t n) {
        // The level is set first because points count only from the configured level on. The lower
        // bound of 1 keeps the hero's level valid if the configuration gives 0.
        h.SetLevel(std::max(1, CommonXML::Instance().m_nAddPointOpenLevel));
        h.SetAddPoint(n);
    }
    // Writes the slot directly, past the rules of putting equipment on. The ids follow the slot,
    // so slots 0 and 2 hold items 3000 and 3002 and count as two pieces.
    static void Equip(CHero& h, std::size_t slot) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = 3000 + static_cast<std::int32_t>(slot);
        item->nOnlyInt = 5000 + static_cast<std::int64_t>(slot);
        item->m_nItemCount = 1;
        h.GetHeroInfo().m_vecEquip[slot] = item;
    }
    std::int32_t& SpeedCounter() { return State(CommonXML::Instance().m_nSpeedQuestID); }
};

// m_nFinishCount changes its meaning with the type: a level, a number of skills or heroes, an
// amount of experience, or the id of a map, a quest, a guide or a skill. For LessItem it is the
// wanted amount, and m_nQuestState is the item's id. Check the type before changing a number in a
// row.
TEST_F(GuideConditionTest, EachFinishTypePassesItsCases) {
    using F = eGuide_FinishType;
    using T = GuideTest;
    // For cases that need nothing beyond the state Fresh leaves: one hero with external art 9 in
    // slot 0 and an empty bag.
    auto none = [](T&, CHero&) {};
    // The pairs mark the edges. GrowExp 10 needs more than 10, while CookExp 10 holds at 10.
    // LearnSkill 2 counts art 9 together with the added 41. Owning map 4 is not enough; one
    // explored point or the full-explore flag is needed. ZhaoMu 3 holds with the main hero and two
    // more, and ZhaoMu 0 never counts as met here. LessItem 2 holds with one item and not with
    // two.
    const std::vector<ConditionCase> cases = {
        {int(F::eFinishType_None), {}, none, false},
        {int(F::eFinishType_MainLevel), {{"m_nFinishCount", "3"}}, [](T&, CHero& h) { h.SetLevel(3); }, true},
        {int(F::eFinishType_MainLevel), {{"m_nFinishCount", "3"}}, [](T&, CHero& h) { h.SetLevel(2); }, false},
        {int(F::eFinishType_LearnSkill), {{"m_nFinishCount", "2"}}, [](T&, CHero& h) { h.AddSkill(41, 1, 10); },
         true},
        {int(F::eFinishType_LearnSkill), {{"m_nFinishCount", "2"}}, none, false},
        {int(F::eFinishType_UseSkill), {{"m_nFinishCount", "2"}}, none, false},
        {int(F::eFinishType_AddEquip), {{"m_nFinishCount", "2"}},
         [](T&, CHero& h) { Equip(h, 0); Equip(h, 2); }, true},
        {int(F::eFinishType_AddEquip), {{"m_nFinishCount", "2"}}, [](T&, CHero& h) { Equip(h, 0); }, false},
        {int(F::eFinishType_GrowExp), {{"m_nFinishCount", "10"}}, [](T& t, CHero&) { t.Master().m_pGrowData.SetExp(10); },
         false},
        {int(F::eFinishType_GrowExp), {{"m_nFinishCount", "10"}}, [](T& t, CHero&) { t.Master().m_pGrowData.SetExp(11); },
         true},
        {int(F::eFinishType_CookExp), {{"m_nFinishCount", "10"}}, [](T& t, CHero&) { t.Master().m_pCookData.SetExp(10); },
         true},
        {int(F::eFinishType_Map), {{"m_nFinishCount", "4"}}, [](T& t, CHero&) { t.OwnMap(4); }, false},
        {int(F::eFinishType_Map), {{"m_nFinishCount", "4"}},
         [](T& t, CHero&) { t.OwnMap(4).bDoneFirstFullExplore(true); }, true},
        {int(F::eFinishType_Map), {{"m_nFinishCount", "4"}}, [](T& t, CHero&) { t.OwnMap(4, 1); }, true},
        {int(F::eFinishType_Map), {{"m_nFinishCount", "4"}}, [](T& t, CHero&) { t.OwnMap(5, 1); }, false},
        {int(F::eFinishType_BattleHero), {{"m_nFinishCount", "2"}}, [](T& t, CHero&) { t.AddHero(2, eHS_Fight); },
         true},
        {int(F::eFinishType_BattleHero), {{"m_nFinishCount", "2"}}, [](T& t, CHero&) { t.AddHero(2, eHS_Normal); },
         false},
        {int(F::eFinishType_SkillLevelUp), {{"m_nFinishCount", "5"}}, [](T&, CHero& h) { h.AddSkill(41, 4, 10); },
         false},
        {int(F::eFinishType_SkillLevelUp), {{"m_nFinishCount", "5"}}, [](T&, CHero& h) { h.AddSkill(41, 5, 10); },
         true},
        {int(F::eFinishType_AddPoint), {}, none, true},
        {int(F::eFinishType_AddPoint), {{"m_nFinishCount", "8"}}, [](T&, CHero& h) { Points(h, 3); }, false},
        {int(F::eFinishType_AddPoint), {{"m_nFinishCount", "8"}},
         [](T& t, CHero& h) { Points(h, 3); t.Map().Set(8, -1); }, true},
        // The external-art flag is read again: no art of the hero may level up.
        {int(F::eFinishType_AddPoint), {{"m_nFinishCount", "8"}},
         [](T& t, CHero& h) { Points(h, 3); t.Map().Set(8, 2); h.m_bWaiGongLvlUpSkill = true; }, true},
        {int(F::eFinishType_Quest), {{"m_nFinishCount", "30"}}, [](T& t, CHero&) { t.State(30) = -1; }, true},
        {int(F::eFinishType_Quest), {{"m_nFinishCount", "30"}}, [](T& t, CHero&) { t.State(30) = 2; }, false},
        {int(F::eFinishType_ZhaoMu), {{"m_nFinishCount", "0"}}, [](T& t, CHero&) { t.AddHero(2, eHS_Normal); },
         false},
        {int(F::eFinishType_ZhaoMu), {{"m_nFinishCount", "3"}},
         [](T& t, CHero&) { t.AddHero(2, eHS_Normal); t.AddHero(3, eHS_Normal); }, true},
        {int(F::eFinishType_ZhaoMu), {{"m_nFinishCount", "3"}}, [](T& t, CHero&) { t.AddHero(2, eHS_Normal); }, false},
        {int(F::eFinishType_LearnSkillID), {{"m_nFinishCount", "77"}}, [](T&, CHero& h) { h.AddSkill(77, 1, 10); },
         true},
        {int(F::eFinishType_LearnSkillID), {{"m_nFinishCount", "77"}}, none, false},
        {int(F::eFinishType_UseSkillID), {{"m_strQuestID", "0|41"}},
         [](T&, CHero& h) { h.AddSkill(41, 1, 10); h.SetSelSkill(1, 41); }, true},
        {int(F::eFinishType_UseSkillID), {{"m_strQuestID", "5"}, {"m_nFinishCount", "1"}},
         [](T&, CHero& h) { h.AddSkill(42, 1, 10); h.SetSelSkill(1, 42); }, true},
        {int(F::eFinishType_UseSkillID), {{"m_strQuestID", "5"}, {"m_nFinishCount", "1"}}, none, false},
        {int(F::eFinishType_UseSkillID), {{"m_strQuestID", ""}, {"m_nFinishCount", "0"}},
         [](T&, CHero& h) { h.AddSkill(42, 1, 10); h.SetSelSkill(1, 42); }, false},
        {int(F::eFinishType_QuestState), {{"m_nFinishCount", "30"}, {"m_nQuestState", "3"}},
         [](T& t, CHero&) { t.State(30) = 3; }, true},
        {int(F::eFinishType_QuestState), {{"m_nFinishCount", "30"}, {"m_nQuestState", "3"}},
         [](T& t, CHero&) { t.State(30) = 2; }, false},
        {int(F::eFinishType_LessItem), {{"m_nFinishCount", "2"}, {"m_nQuestState", "600"}},
         [](T& t, CHero&) { t.Hold(600, 1); }, true},
        {int(F::eFinishType_LessItem), {{"m_nFinishCount", "2"}, {"m_nQuestState", "600"}},
         [](T& t, CHero&) { t.Hold(600, 2); }, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ConditionCase& c = cases[i];
        // Fresh has to run before mainHero is dereferenced in the next lines, since it replaces
        // the hero. The preparation then works on the new one.
        Fresh();
        c.given(*this, *mainHero);
        const auto row = Row(c.row);
        // An expectation and not an assertion, so the remaining cases still run. The index and the
        // type number in the message are the only hint to the row that failed.
        EXPECT_EQ(G().FinishHolds(static_cast<F>(c.type), *row), c.expected) << "case " << i << " type " << c.type;
    }
    // Without a main hero no condition holds.
    Fresh();
    // Level 9 would satisfy the empty row's level condition, so the false answer can only come
    // from the roster having no main hero.
    mainHero->SetLevel(9);
    mainHero->IsMainHero(false);
    EXPECT_FALSE(G().FinishHolds(F::eFinishType_MainLevel, *Row({})));
}

// In start rows m_nLevel carries the number to compare: a hero level, a building, a quest state, a
// map, an amount of points or a share in percent. The ids come from m_strQuestID, and one match in
// its list is enough: in "30|31", quest 31 at state 2 starts the guide.
TEST_F(GuideConditionTest, EachStartTypePassesItsCases) {
    using T = eGuide_Type;
    using G_ = GuideTest;
    auto none = [](G_&, CHero&) {};
    // The quest's id comes from the configuration, so the GetSkill cases capture it by value
    // instead of writing a number into the table.
    const std::int32_t k = CommonXML::Instance().m_nSkillGuideQuestID;
    // A start row may also depend on its finish type: level 3 with UseSkill starts only once a
    // skill item such as 402 is held. AddPoint needs the level-up flag and three points on a
    // fighting hero, and a shown NPC dialogue stops it. ZhaoMu 2 asks for two heroes beside the
    // main one. MapExp 50 holds at 50 points of 100 and not at 49.
    const std::vector<ConditionCase> cases = {
        {int(T::eType_None), {}, none, false},
        {int(T::eType_Level), {{"m_nLevel", "3"}}, [](G_&, CHero& h) { h.SetLevel(3); }, true},
        {int(T::eType_Level), {{"m_nLevel", "3"}}, [](G_&, CHero& h) { h.SetLevel(2); }, false},
        {int(T::eType_Level), {{"m_nLevel", "3"}, {"m_strFinishType", "UseSkill"}},
         [](G_&, CHero& h) { h.SetLevel(3); }, false},
        {int(T::eType_Level), {{"m_nLevel", "3"}, {"m_strFinishType", "UseSkill"}},
         [](G_& t, CHero& h) { h.SetLevel(3); t.Hold(402); }, true},
        {int(T::eType_Build), {{"m_nLevel", "4"}}, [](G_& t, CHero&) { t.role->SetEnterBuildID(4, false); }, true},
        {int(T::eType_Build), {{"m_nLevel", "4"}}, none, false},
        {int(T::eType_Quest), {{"m_nLevel", "2"}, {"m_strQuestID", "30|31"}, {"m_nFinishCount", "-1"}},
         [](G_& t, CHero&) { t.State(31) = 2; }, true},
        {int(T::eType_Quest), {{"m_nLevel", "2"}, {"m_strQuestID", "30"}}, none, false},
        {int(T::eType_Quest), {{"m_nLevel", "2"}, {"m_strQuestID", "30"}, {"m_nFinishCount", "9"},
                               {"m_strFinishType", "SkillLevelUp"}},
         [](G_& t, CHero&) { t.State(30) = 2; }, false},
        {int(T::eType_Quest), {{"m_nLevel", "2"}, {"m_strQuestID", "30"}, {"m_nFinishCount", "9"},
                               {"m_strFinishType", "SkillLevelUp"}},
         [](G_& t, CHero& h) { t.State(30) = 2; h.m_bWaiGongLvlUpSkill = true; }, true},
        {int(T::eType_Quest), {{"m_nLevel", "2"}, {"m_strQuestID", "30"}, {"m_nFinishCount", "9"},
                               {"m_strFinishType", "AddPoint"}},
         [](G_& t, CHero& h) { t.State(30) = 2; Points(h, 1); }, true},
        {int(T::eType_UseSkill), {{"m_nLevel", "2"}},
         [](G_&, CHero& h) { h.AddSkill(41, 1, 10); h.SetSelSkill(1, 41); }, true},
        {int(T::eType_UseSkill), {{"m_nLevel", "2"}}, none, false},
        {int(T::eType_MonsterFight), {{"m_nLevel", "0"}, {"m_strQuestID", "30"}}, none, false},
        {int(T::eType_AddPoint), {{"m_nLevel", "3"}}, [](G_&, CHero& h) { h.SetAddPoint(3); }, false},
        {int(T::eType_AddPoint), {{"m_nLevel", "3"}},
         [](G_&, CHero& h) { h.SetAddPoint(3); GuideData::GetInstance().HeroLvUp(true); }, true},
        {int(T::eType_AddPoint), {{"m_nLevel", "3"}},
         [](G_& t, CHero&) { t.AddHero(2, eHS_Fight)->SetAddPoint(3); GuideData::GetInstance().HeroLvUp(true); },
         true},
        {int(T::eType_AddPoint), {{"m_nLevel", "3"}},
         [](G_& t, CHero&) { t.AddHero(2, eHS_Normal)->SetAddPoint(3); GuideData::GetInstance().HeroLvUp(true); },
         false},
        {int(T::eType_AddPoint), {{"m_nLevel", "3"}},
         [](G_& t, CHero& h) { h.SetAddPoint(3); t.ShowNpcDialog(); GuideData::GetInstance().HeroLvUp(true); },
         false},
        {int(T::eType_FightSpeed), {{"m_nLevel", "2"}}, none, false},
        {int(T::eType_Map), {{"m_nLevel", "6"}}, [](G_& t, CHero&) { t.OwnMap(6).UnLock(true); }, true},
        {int(T::eType_Map), {{"m_nLevel", "6"}}, [](G_& t, CHero&) { t.OwnMap(6).UnLock(false); }, false},
        {int(T::eType_GetSkill), {{"m_strQuestID", "600|601"}},
         [k](G_& t, CHero&) { t.State(k) = 3; t.Hold(601); }, false},
        {int(T::eType_GetSkill), {{"m_strQuestID", "600|601"}}, [k](G_& t, CHero&) { t.State(k) = 2; }, false},
        {int(T::eType_StoreItem), {{"m_strQuestID", "600"}}, [](G_& t, CHero&) { t.Hold(600); }, true},
        {int(T::eType_StoreItem), {{"m_strQuestID", "600"}}, none, false},
        {int(T::eType_ZhaoMu), {{"m_strQuestID", "2"}},
         [](G_& t, CHero&) { t.AddHero(2, eHS_Normal); t.AddHero(3, eHS_Normal); }, true},
        {int(T::eType_ZhaoMu), {{"m_strQuestID", "2"}}, [](G_& t, CHero&) { t.AddHero(2, eHS_Normal); }, false},
        {int(T::eType_MapExp), {{"m_strQuestID", "4"}, {"m_nLevel", "50"}}, [](G_& t, CHero&) { t.OwnMap(4, 50); },
         true},
        {int(T::eType_MapExp), {{"m_strQuestID", "4"}, {"m_nLevel", "50"}}, [](G_& t, CHero&) { t.OwnMap(4, 49); },
         false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ConditionCase& c = cases[i];
        Fresh();
        // Both flags live in GuideData, which Fresh does not reset. Without these lines a level-up
        // reported by one AddPoint case would still be set in the next.
        G().HeroLvUp(false);
        G().CheckDialog(false);
        c.given(*this, *mainHero);
        const auto row = Row(c.row);
        EXPECT_EQ(G().StartHolds(static_cast<T>(c.type), *row), c.expected) << "case " << i << " type " << c.type;
    }
    // An accepted add-point guide sets the dialogue flag even while an NPC
    // screen is shown.
    Fresh();
    mainHero->SetAddPoint(3);
    ShowNpcDialog();
    G().HeroLvUp(true);
    // Cleared just before the call, so the flag found afterwards was set by StartHolds itself,
    // although its answer is false.
    G().CheckDialog(false);
    EXPECT_FALSE(G().StartHolds(eGuide_Type::eType_AddPoint, *Row({{"m_nLevel", "3"}})));
    EXPECT_TRUE(G().CheckDialog());
    // Without the main role nothing may start.
    Fresh();
    // Level 3 meets the row, so the refusal below comes from the missing role and not from the
    // condition.
    mainHero->SetLevel(3);
    role->Destroy();
    role.reset();
    GamePlayerMgr::ResetInstance();
    EXPECT_FALSE(G().StartHolds(eGuide_Type::eType_Level, *Row({{"m_nLevel", "3"}})));
}

TEST_F(GuideConditionTest, AMonsterFightGuideReadsTheQuestProgress) {
    // The list is read as a pair here and not as alternatives: quest 7 and its target 701. The
    // row's level 3 is the progress wanted, which the active quest then reports for 701.
    const auto row = Row({{"m_nLevel", "3"}, {"m_strQuestID", "7|701"}});
    EXPECT_FALSE(G().StartHolds(eGuide_Type::eType_MonsterFight, *row)) << "no active quest";
    Active(7, 1, {{701, 3}});
    EXPECT_TRUE(G().StartHolds(eGuide_Type::eType_MonsterFight, *row));
}

TEST_F(GuideConditionTest, TheFightSpeedGuideNeedsTheBattleScreenAndARowAtTheSpeed) {
    // The main role fights at the first speed step.
    Row({{"m_strType", "Level"}, {"m_nLevel", "2"}});
    EXPECT_FALSE(G().IsCanGuideFightSpeed(eGuide_Type::eType_FightSpeed)) << "no battle screen";
    // A type other than FightSpeed passes without the battle screen; it only needs a row of its
    // type whose level is not below the current speed.
    EXPECT_TRUE(G().IsCanGuideFightSpeed(eGuide_Type::eType_Level));
    // This row replaces the earlier one, so the table no longer has a Level row that reaches the
    // speed and the same question is answered with false.
    Row({{"m_strType", "Level"}, {"m_nLevel", "0"}});
    EXPECT_FALSE(G().IsCanGuideFightSpeed(eGuide_Type::eType_Level)) << "every row below the speed";
    EXPECT_FALSE(G().IsCanGuideFightSpeed(eGuide_Type::eType_ZhaoMu)) << "no rows of the type";
}

TEST_F(GuideTest, ASkillItemEnteringTheBagInTheGameStartsTheMainScreenCheck) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    screens.Widget("Button_A");
    Steps({Step("1", "Button_A")});
    Install<CItemTable, CItemTableFixture>({{{"m_nID", "11"}, {"m_strName", "Book"}, {"m_strType", "Skill"}}});
    // The check is tied to the running game, so the state is set before the item arrives.
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    S_CharItem record;
    record.ustItemID = 11;
    record.ustItemCount = 1;
    record.nOnlyInt = 6;
    EXPECT_FALSE(G().IsGuideOver() || G().IsGuiding());
    ASSERT_GT(mainHero->GetSkillCount(), 0);
    role->AddServerItem(&record, eType_Pack, false);
    EXPECT_FALSE(G().IsGuiding()) << "the main hero has a skill already";
    // With the skill list empty, the new book is the first thing the hero could learn, which is
    // what starts the check. The second record gets its own unique id, so it enters as another
    // item.
    mainHero->GetHeroInfo().m_lstSkillID.clear();
    record.nOnlyInt = 7;
    role->AddServerItem(&record, eType_Pack, false);
    EXPECT_TRUE(G().IsGuiding());
    EXPECT_EQ(Stored(), (Entries{{1, 0}}));
}
TEST_F(GuideTest, PastTheLastStepAGuideIsFinishedUnlessItsLastStepOpensAnOperationTask) {
    // Plot 90 belongs to a task with an operation list, and plot 91 to no task. The two guides
    // differ only in which of these their single step opens.
    Install<CTaskTable, CTaskTableFixture>({{{"m_nID", "1"}, {"m_nPlotID", "90"}, {"m_strOpeList", "3"}}});
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "2"}}});
    Steps({{{"m_nIndex", "1"}, {"m_strQuestID", "90"}}, {{"m_nIndex", "2"}, {"m_strQuestID", "91"}}});
    // Index 0 is already the last step of a one-step guide, so asking for the next step goes
    // straight to the finish.
    Run(1, 0);
    G().ShowNextStepGuide();
    EXPECT_EQ(G().GetGuideStepIndex(1), 0) << "the operation task keeps the guide open";
    EXPECT_TRUE(G().CurGuildPair());
    // Guide 1 was left at index 0, unfinished. When guide 2 is stored as finished, the choice that
    // follows finds guide 1 again.
    Marker() = 2;
    Run(2, 0);
    G().ShowNextStepGuide();
    EXPECT_EQ(G().GetGuideStepIndex(2), -1);
    ASSERT_TRUE(G().CurGuildPair());
    EXPECT_EQ(G().CurGuildPair()->m_nID, 1) << "the next guide is chosen";
}

TEST_F(GuideTest, AStoryStepShowsNoHoleAndItsEndMovesOnAndStoresTheFinish) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1|2|3"}}});
    screens.Widget("Button_A");
    Steps({{{"m_nIndex", "1"}, {"m_strQuestID", "80|81"}, {"m_bIsFinish", "True"}}, Step("2", "Button_A"),
           Step("3", "Button_A")});
    // The guide starts before its first step, so the call below moves to index 0, the story step.
    Run(1, -1);
    G().ShowNextStepGuide();
    EXPECT_EQ(Shown(), "hidden") << "the talk carries the step";
    EXPECT_EQ(G().CurStepIndex(), 0);
    // Stands for the end of the talk. The step's row has the finish flag, so -1 is stored although
    // two steps remain, and the running guide still goes on to show index 1.
    G().CallTask();
    EXPECT_EQ(G().GetGuideStepIndex(1), -1);
    EXPECT_EQ(G().CurStepIndex(), 1);
    EXPECT_EQ(Shown(), "show Button_A");
    // While the overlay is shown the next step waits.
    G().ShowNextStepGuide();
    EXPECT_EQ(G().CurStepIndex(), 1);
}

TEST_F(GuideTest, TheResumedMoveShowsAGuideMoveStepAgainOnlyWhileTheArrowIsVisible) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    Steps({{{"m_nIndex", "1"}, {"m_strCtrlName", "GuideMove"}, {"m_nSelIndex", "-1"}}});
    screens.Town();
    SceneNode* arrow = screens.Arrow();
    ASSERT_NE(arrow, nullptr);
    Run(1, 0);
    SceneNode* zone = stage::World::GetInstance().CreateNode("zone");
    // Far from the role at the origin; a zone close by would count as reached and end the step as
    // soon as the arrow is aimed.
    zone->GetPlacement().SetLocalPosition({500, 0, 500});
    screens.town.ShowGuildArrowObj(zone);
    G().StartGuideCollider(zone, 1);
    ASSERT_TRUE(arrow->ActiveInHierarchy());
    G().ContineMove();
    EXPECT_EQ(Shown(), "show " + arrow->Name());
    // The overlay is hidden by hand, so a second ContineMove would have to show it again. With the
    // arrow inactive it does not.
    screens.overlay.SetVisible(false);
    arrow->SetActive(false);
    G().ContineMove();
    EXPECT_EQ(Shown(), "hidden");
    // Reaching the target lets go of the collider.
    EXPECT_FALSE(G().IsGuideMove(arrow, true));
    // Only the stored zone counts as the target, so the arrow node was turned down just before.
    // Accepting the zone clears it, and a visible arrow alone no longer brings the overlay back.
    EXPECT_TRUE(G().IsGuideMove(zone, true));
    EXPECT_FALSE(G().GuideColliderObj());
    arrow->SetActive(true);
    G().ContineMove();
    EXPECT_EQ(Shown(), "hidden");
}

// A waypoint leads the arrow only for the move step it names, ahead of the
// step's own target, from where it stands in the world (inside its chain);
// passing it hands the arrow back, and only reaching the target ends the
// step. The main role stands at the origin, the step's target beside it.
TEST_F(GuideTest, AWaypointOfTheCurrentMoveStepLeadsTheArrowAheadOfTheStepsTarget) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1|2"}}});
    Steps({{{"m_nIndex", "1"}, {"m_strCtrlName", "GuideMove"}, {"m_nSelIndex", "-1"}},
           {{"m_nIndex", "2"}, {"m_strUIName", "HeroDetail"}, {"m_strCtrlName", "Button_A"}},
           {{"m_nIndex", "3"}, {"m_strCtrlName", "GuideMove"}, {"m_nSelIndex", "-1"}}});
    screens.Town();
    GuildArrowCtrl* arrow = screens.town.GetGuildArrowCtrl();
    ASSERT_NE(arrow, nullptr);
    // The distances below are measured from the role, so its place at the origin is asserted and
    // not assumed.
    ASSERT_EQ(role->GetPos(), stage::Vector3(0.0f));
    Run(1, 0);
    stage::World& world = stage::World::GetInstance();
    SceneNode* zone = world.CreateNode("zone");
    zone->GetPlacement().SetLocalPosition({3, 0, 0});
    SceneNode* road = world.CreateNode("Road");
    road->GetPlacement().SetLocalPosition({100, 0, 0});
    // A child of the road, so its world position (100, 0, 50) differs from its local one (0, 0,
    // 50). An arrow led by the local position would point beside the road.
    SceneNode* point = world.CreateNode("Waypoint", road);
    point->GetPlacement().SetLocalPosition({0, 0, 50});
    G().GuideColliderObj(zone);

    // A step that walks nowhere, another step's waypoint and no step row
    // leave the step's target and the arrow alone.
    for (std::int32_t step : {2, 3, 4}) {
        // Step 2 points at a button, step 3 is a move step but not the current one, and step 4 has
        // no row. Each must be turned down before anything is changed.
        G().StartGuideCollider(point, step);
        EXPECT_EQ(arrow->target.Get(), nullptr) << step;
        EXPECT_EQ(G().GuideWaypoint(), nullptr) << step;
        EXPECT_EQ(G().GuideColliderObj(), zone) << step;
    }
    G().StartGuideCollider(point, 1);
    EXPECT_EQ(G().GuideWaypoint(), point);
    EXPECT_EQ(G().GuideColliderObj(), zone) << "the step's target stays";
    EXPECT_EQ(arrow->target.Get(), point);
    EXPECT_EQ(arrow->vecTarget, stage::Vector3(100.0f, 0.0f, 50.0f)) << "the world position, not the local one";
    EXPECT_TRUE(screens.town.IsShowGuildArrow());
    // The zone is 3 units from the role and would count as reached. The distance is measured to
    // where the arrow points, so the step goes on while the waypoint leads.
    EXPECT_FALSE(screens.town.CheckDistance(false)) << "the target beside the role is not where the arrow leads";
    EXPECT_EQ(G().CurStepIndex(), 0);

    G().PassGuideWaypoint(zone);
    EXPECT_EQ(G().GuideWaypoint(), point) << "not the leading waypoint";
    // Passed, the waypoint hands the arrow back to the step's target, which
    // the role already stands at: the step ends.
    G().PassGuideWaypoint(point);
    EXPECT_EQ(G().GuideWaypoint(), nullptr);
    // One call does it all: the arrow goes back to the zone, the zone is found within reach, and
    // the step ends, which also clears the target and hides the arrow.
    EXPECT_EQ(G().CurStepIndex(), 1);
    EXPECT_EQ(G().GuideColliderObj(), nullptr);
    EXPECT_FALSE(screens.town.IsShowGuildArrow());
}

// A waypoint whose move step has no target of its own is that target.
TEST_F(GuideTest, AWaypointOfAMoveStepWithoutATargetIsTheTarget) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1|2"}}});
    Steps({{{"m_nIndex", "1"}, {"m_strCtrlName", "GuideMove"}, {"m_nSelIndex", "-1"}},
           {{"m_nIndex", "2"}, {"m_strUIName", "HeroDetail"}, {"m_strCtrlName", "Button_A"}}});
    screens.Town();
    Run(1, 0);
    SceneNode* point = stage::World::GetInstance().CreateNode("Waypoint");
    point->GetPlacement().SetLocalPosition({3, 0, 1});
    // No target was stored before, so the node becomes the step's target and not a leading
    // waypoint. About 3.2 units from the role, it is reached at once.
    G().StartGuideCollider(point, 1);
    EXPECT_EQ(G().GuideWaypoint(), nullptr);
    EXPECT_EQ(G().CurStepIndex(), 1) << "the role stands within the radius: the step ends";
    EXPECT_EQ(G().GuideColliderObj(), nullptr);
}

// ---- the step commands --------------------------------------------------------

class GuideStepTest : public GuideTest {
protected:
    // One guide of the given steps, with the quest list, running at step 0.
    void OneGuide(const std::vector<Cells>& steps, const std::string& quests = "",
                  const std::string& finish = "") {
        std::string ids;
        // The ids are the positions counted from one, so three steps give "1|2|3". The rows passed
        // in must carry their m_nIndex in the same order, or the guide will not find them.
        for (std::size_t i = 1; i <= steps.size(); ++i) ids += (i > 1 ? "|" : "") + std::to_string(i);
        stepIds = ids;
        questIds = quests;
        Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"},
                 {"m_strSteps", stepIds}, {"m_strQuestID", questIds}, {"m_strFinishType", finish},
                 {"m_nFinishCount", "1"}}});
        Steps(steps);
        // Starts the guide again at its first step, whatever an earlier call in the same test left
        // behind, so a test can use OneGuide several times.
        Run(1, 0);
    }
    std::string stepIds, questIds;
};

TEST_F(GuideStepTest, ACommandWhoseScreenWasNotMadeDropsTheGuideAndShowsNothing) {
    for (const char* command : {"getlearnskillbyid", "GetStudySkill", "getgosearchfood", "getworldmap", "enterbuild",
                                "showbuild", "getoneopebtn", "getemptyheropos", "getcanfighthero", "showheropos",
                                "selectstoreitem", "getgrowlist", "shownpcoperation", "getmainheroinfo",
                                "getaddpointhero"}) {
        // A new guide for each command, since the one before has been dropped by then.
        OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", command}, {"m_nSelIndex", "5"}}});
        // With false as first argument the step is only shown. With true the same method acts as
        // the player's click on the step and then moves on.
        G().ShowGuideStep(false, true);
        EXPECT_EQ(Shown(), "hidden") << command;
        EXPECT_FALSE(G().CurGuildPair()) << command;
    }
}

TEST_F(GuideStepTest, TheTownsCommandsPointAtItsBuildingButtons) {
    Install<CBuildTable, CBuildTableFixture>({{{"m_nID", "5"}, {"m_nMapID", "1"}}});
    screens.Town();
    SceneNode* button = screens.Building(5);
    ASSERT_NE(button, nullptr);
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "showbuild"}, {"m_nSelIndex", "5"}}});
    G().ShowGuideStep(false, true);
    // For showbuild, m_nSelIndex is the building's id, and the overlay takes that building's
    // button as its target without a screen or a widget name in the row.
    EXPECT_EQ(screens.overlay.Target(), button);
    EXPECT_TRUE(G().CurGuildPair());
}

TEST_F(GuideStepTest, AClickOnAMoveStepNeverAdvancesItAndStartMoveGoesOn) {
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "guidemove"}, {"m_nShowTime", "2"}}, Step("2", "Button_A")});
    G().ShowGuideStep(true, true);
    // A move step ends by arriving and not by clicking, so the index stays at 0. The click still
    // puts the row's time of 2 on the overlay.
    EXPECT_EQ(G().CurStepIndex(), 0);
    EXPECT_EQ(screens.overlay.TotalTime(), 2.0f);
    EXPECT_TRUE(Clicks().empty());

    screens.Widget("startmove");
    screens.Widget("Button_A");
    // The command is also the name of the widget on the tagged screen, which is why the click
    // reaches it. With a time of 0 the next step is shown within the same call.
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "startmove"}, {"m_nShowTime", "0"},
               {"m_strUIName", guidetest::GuideScreens::kScreen}},
              Step("2", "Button_A")});
    G().ShowGuideStep(true, true);
    EXPECT_EQ(Clicks(), (Log{"click startmove"}));
    EXPECT_EQ(screens.overlay.TotalTime(), 0.0f);
    EXPECT_EQ(Shown(), "show Button_A");
    EXPECT_EQ(G().CurStepIndex(), 1);
}

TEST_F(GuideStepTest, AClickWithAWaitingTimeShowsTheNextStepWhenTheTimeRunsOut) {
    screens.Widget("Button_A");
    screens.Widget("Button_B");
    Cells first = Step("1", "Button_A");
    first.emplace_back("m_nShowTime", "3");
    OneGuide({first, Step("2", "Button_B")});
    G().ShowGuideStep(true, true);
    EXPECT_EQ(Clicks(), (Log{"click Button_A"}));
    // The index moves on with the click, but the row's 3 seconds hold back the display. Until then
    // the overlay is hidden and the guide already stands at step 1.
    EXPECT_EQ(screens.overlay.TotalTime(), 3.0f);
    EXPECT_EQ(Shown(), "hidden");
    EXPECT_EQ(G().CurStepIndex(), 1);
    // The overlay's time runs out.
    G().ShowGuideStep(false, true);
    EXPECT_EQ(Shown(), "show Button_B");
}

TEST_F(GuideStepTest, AShowBuildClickWithoutAListIndexOnlyMovesOn) {
    Install<CBuildTable, CBuildTableFixture>({{{"m_nID", "5"}, {"m_nMapID", "1"}}});
    screens.Town();
    ASSERT_NE(screens.Building(5), nullptr);
    screens.Widget("Button_B");
    // The step still names building 5, whose button exists. It is the list index of 0 that leaves
    // the click without a target, so nothing is logged and the guide just moves on.
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "showbuild"}, {"m_nSelIndex", "5"}, {"m_nSelListIndex", "0"}},
              Step("2", "Button_B")});
    G().ShowGuideStep(true, true);
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(Shown(), "show Button_B");
    EXPECT_EQ(G().CurStepIndex(), 1);
}

TEST_F(GuideStepTest, TheLastClickDropsAndFinishesTheGuide) {
    screens.Widget("Button_A");
    screens.Widget("Button_B");
    // Only the second row carries the finish flag, so the first click moves on without touching
    // the stored progress and the second one writes -1.
    Cells last = Step("2", "Button_B");
    last.emplace_back("m_bIsFinish", "True");
    OneGuide({Step("1", "Button_A"), last}, "", "ZhaoMu");
    G().ShowGuideStep(true, true);
    EXPECT_EQ(Shown(), "show Button_B");
    screens.overlay.SetVisible(false);
    G().ShowGuideStep(true, true);
    EXPECT_EQ(Clicks(), (Log{"click Button_A", "click Button_B"}));
    EXPECT_FALSE(G().CurGuildPair()) << "the last click drops the guide";
    EXPECT_EQ(G().GetGuideStepIndex(1), -1) << "its row finishes the guide";
    EXPECT_FALSE(G().GetCreateHeroGuide()) << "published only while the click runs; the guide is finished";
}

TEST_F(GuideStepTest, OnlyTheLastClickSetsTheGuideCheck) {
    screens.Widget("Button_A");
    OneGuide({Step("1", "Button_A"), Step("2", "Button_A")});
    // Set to true beforehand, so both clicks leave a visible mark: the first clears the flag
    // because a step remains, and the last sets it again when the guide ends.
    GameState::GetInstance().IsCheckGuide(true);
    G().ShowGuideStep(true, true);
    EXPECT_FALSE(GameState::GetInstance().IsCheckGuide());
    EXPECT_TRUE(G().IsGuiding());
    screens.overlay.SetVisible(false);
    G().ShowGuideStep(true, true);
    EXPECT_TRUE(GameState::GetInstance().IsCheckGuide());
    EXPECT_FALSE(G().IsGuiding());
}

TEST_F(GuideStepTest, MissingTargetsDropTheGuideUnlessItWaitsForAHeroBuildingOrAnNpc) {
    // No widget was made, so the plain step finds no target and the guide is dropped. The two
    // steps below miss their target as well but name something that may still appear.
    OneGuide({Step("1", "Button_A")});
    G().ShowGuideStep(false, true);
    EXPECT_FALSE(G().CurGuildPair());

    Install<CBuildTable, CBuildTableFixture>({{{"m_nID", "5"}, {"m_strBuildType", "Hero"}}});
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "showbuild"}, {"m_nSelIndex", "5"}}});
    G().ShowGuideStep(false, true);
    EXPECT_TRUE(G().CurGuildPair());
    // The building of type Hero is remembered by its id, so the waiting guide can be taken up when
    // that building appears.
    EXPECT_EQ(G().GuideBuildHeroID(), 5);

    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "Btn"}, {"m_strUIName", "Nowhere"}, {"m_nNpcID", "3"}}});
    G().ShowGuideStep(false, true);
    EXPECT_TRUE(G().CurGuildPair());
    EXPECT_EQ(Shown(), "hidden") << "nothing is shown";
}

TEST_F(GuideStepTest, TheLookupTakesTheFirstTaggedNodeOfTheNameAndChildrenInRange) {
    stage::World& world = stage::World::GetInstance();
    // Made first and left without a tag, so a lookup that ignored tags would return this node
    // instead of the tagged one.
    SceneNode* untagged = world.CreateNode("Btn");
    SceneNode* first = world.CreateNode("Btn");
    first->SetTag("HeroUI");
    SceneNode* second = world.CreateNode("Btn");
    second->SetTag("HeroUI");
    SceneNode* child = world.CreateNode("c0", first);
    SceneNode* grand = world.CreateNode("g0", child);
    world.CreateNode("btn")->SetTag("HeroUI");
    const std::string screen = guidetest::GuideScreens::kScreen;
    // Starts at a value that the lookup does not give in this test, so each check of the type
    // below sees what the call has written.
    std::int32_t type = -1;
    EXPECT_EQ(G().GetObjByTypeAndName(screen, "Btn", type, -1, -1), first);
    EXPECT_EQ(type, static_cast<std::int32_t>(eUI_HeroDetail));
    EXPECT_EQ(G().GetObjByTypeAndName(screen, "Btn", type, 0, -1), child);
    EXPECT_EQ(G().GetObjByTypeAndName(screen, "Btn", type, 0, 0), grand);
    // An index out of range stops the descent and gives the last node that was found, not null.
    // With child 1 missing, the grandchild index is not used at all.
    EXPECT_EQ(G().GetObjByTypeAndName(screen, "Btn", type, 1, 0), first) << "child index out of range";
    EXPECT_EQ(G().GetObjByTypeAndName(screen, "Btn", type, 0, 1), child) << "grandchild index out of range";
    EXPECT_EQ(G().GetObjByTypeAndName(screen, "BTN", type, -1, -1), nullptr) << "names are case-sensitive";
    EXPECT_EQ(G().GetObjByTypeAndName("Nowhere", "Btn", type, -1, -1), nullptr);
    // An unknown screen name sets the type to 0, while a known screen that was not made still
    // gives its own type. Callers can tell the two apart although both return null.
    EXPECT_EQ(type, 0);
    EXPECT_EQ(G().GetObjByTypeAndName("Shop", "Btn", type, -1, -1), nullptr) << "a screen that was not made";
    EXPECT_EQ(type, static_cast<std::int32_t>(eUI_Shop));
    first->SetActive(false);
    EXPECT_EQ(G().GetObjByTypeAndName(screen, "Btn", type, -1, -1), second) << "inactive nodes are not listed";
    // Shown by name: the screen shows and the widget is found.
    screens.screen.SetVisible(false);
    // Filled by the call below with the widget it finds. That is the second node, as the first was
    // made inactive above.
    SceneNode* found = nullptr;
    EXPECT_TRUE(G().ShowUIByName(screen, "Btn", found));
    EXPECT_EQ(found, second);
    EXPECT_TRUE(screens.screen.IsShow());
    (void)untagged;
}

TEST_F(GuideStepTest, AMoveStepPointsTheArrowAtTheZoneOrDropsTheGuide) {
    Install<CBuildTable, CBuildTableFixture>({{{"m_nID", "5"}, {"m_nMapID", "1"}}});
    screens.Town();
    ASSERT_NE(screens.Building(5), nullptr);
    SceneNode* zone = screens.town.GetBuildColliderObj(5);
    ASSERT_NE(zone, nullptr);
    // The building's zone is moved away from the role, so the step does not end at once by being
    // reached.
    zone->GetPlacement().SetLocalPosition({500, 0, 500});
    SceneNode* arrow = screens.Arrow();
    ASSERT_NE(arrow, nullptr);
    screens.Widget("Button_A");
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "guidemove"}, {"m_nSelIndex", "5"}}, Step("2", "Button_A")});
    G().ShowGuideStep(false, true);
    EXPECT_EQ(Shown(), "show " + arrow->Name());
    EXPECT_EQ(G().GuideColliderObj(), zone);
    EXPECT_TRUE(arrow->ActiveInHierarchy()) << "the arrow points at the zone";
    // The arrow no longer shows (the town's screen is covered): the guide
    // moves on.
    screens.overlay.SetVisible(false);
    // Hiding the root leaves the arrow's own flag alone but makes it inactive in the hierarchy,
    // and that is what the step looks at. It then lets go of the zone and shows step 2.
    screens.town.GetRootObj()->SetActive(false);
    G().ShowGuideStep(false, true);
    EXPECT_EQ(Shown(), "show Button_A");
    EXPECT_FALSE(G().GuideColliderObj());
    // A missing zone drops the guide.
    screens.overlay.SetVisible(false);
    // Building 8 has no row and no zone, so there is nowhere to lead the player. Unlike a covered
    // arrow, this ends the guide.
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "guidemovefly"}, {"m_nSelIndex", "8"}}});
    G().ShowGuideStep(false, true);
    EXPECT_FALSE(G().CurGuildPair());
}

// ---- bad data -------------------------------------------------------------

TEST_F(GuideStepTest, ASkippedStepWithJumpCountZeroAndNoTaskMovesOneStepWithOneWarning) {
    // The main hero is the one fighter.
    screens.Widget("Button_A");
    screens.Widget("Button_B");
    OneGuide({Step("1", "Button_A"), Step("2", "Button_B")});
    // The table gives no step finish type; a row built in code stands for data
    // that names one.
    auto step = std::const_pointer_cast<CGuideStepCfgPair>(CGuideStepCfgTable::Instance()->GetGuideStepCfgPair(1));
    // The cast reaches the table's own row, so the guide reads the changed values when it looks up
    // step 1.
    step->m_strFinishType = "Hero";
    CGuideStepCfgTable::m_dicFinishType.Set(std::string("Hero"), eGuideStepCfg_FinishType::eFinishType_Hero);
    // A jump count of 0 would leave the guide on the same step and skip it again and again. It is
    // taken as one step, from index 0 to 1, with a single warning.
    step->m_nStepIndex = 0;
    LogCapture log;
    G().ShowGuideStep(false, true);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "guide step 1"));
    EXPECT_EQ(G().CurStepIndex(), 1);
    EXPECT_EQ(Shown(), "show Button_B");
}

TEST_F(GuideStepTest, AStepIdBelowOneOrAMissingRowEndsSilently) {
    // Id 0 is below the first valid one and 9 has no row, so both kinds of bad step are met in one
    // guide.
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "0|9"}}});
    screens.Widget("Button_A");
    Steps({Step("1", "Button_A")});
    Run(1, -1);
    LogCapture log;
    // The first pair of calls meets id 0 by click, the second pair meets id 9 by showing. The
    // index still counts on to 1 and the guide is kept, without a warning.
    G().ShowNextStepGuide();
    G().ShowGuideStep(true, true);
    G().ShowNextStepGuide();
    G().ShowGuideStep(false, true);
    EXPECT_EQ(G().CurStepIndex(), 1);
    EXPECT_TRUE(G().CurGuildPair());
    EXPECT_EQ(Shown(), "hidden");
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(GuideTest, TheCollectIdsComeFromTheNpcAndCollectSteps) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    screens.Widget("ShowCollect");
    // The 0 in the list is skipped and only 12 gives an id to collect.
    Steps({{{"m_nIndex", "1"}, {"m_strCtrlName", "ShowCollect"}, {"m_strCollectIDs", "0|12"},
            {"m_strUIName", guidetest::GuideScreens::kScreen}}});
    G().InitGuideCollectInfo();
    // The list holds full object ids, built from the class and the number 12, so the check has to
    // be given such an id; the bare 13 is not in the list and changes nothing.
    const auto only = static_cast<std::int64_t>(CTervaloCommon::CreateOnlyID(tEntity_Class_Collect, true, 12));
    EXPECT_EQ(G().NeedGuideCollectIDs(), (std::vector<std::int64_t>{only}));
    G().CheckGuideCollect(13);
    EXPECT_EQ(G().NeedCollectID(), 0);
    G().CheckGuideCollect(static_cast<std::int32_t>(only));
    EXPECT_EQ(G().NeedCollectID(), static_cast<std::int32_t>(only));
    EXPECT_EQ(Stored(), (Entries{{1, 0}})) << "the check ran";
    EXPECT_EQ(Shown(), "show ShowCollect");
    // Clears the wanted id and hides the overlay with it, since the hole would otherwise stay on a
    // collect object that is no longer asked for.
    G().ClearGuideCollect();
    EXPECT_EQ(G().NeedCollectID(), 0);
    EXPECT_EQ(Shown(), "hidden");
}

}  // namespace

namespace {

// ---- the world's check ----------------------------------------------------

// A building's reply checks the town's guides (type 1, GameMain).
TEST_F(GuideTest, TheWorldsCheckStartsTheTownsGuide) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    screens.Widget("Button_A");
    Steps({Step("1", "Button_A")});
    // Set before the check, so finding it false at the end shows that starting a guide uses up the
    // level-up notice.
    G().HeroLvUp(true);
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_TRUE(G().IsGuiding());
    EXPECT_FALSE(G().HeroLvUp()) << "cleared when a guide starts";
}

}  // namespace
