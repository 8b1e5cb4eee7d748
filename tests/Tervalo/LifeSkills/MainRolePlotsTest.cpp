// The main role's plots (queries, the time to ripeness, planting, removal
// and the one-second plot timer on the screen updater's clock), its fishing
// rod and gathering items, its hunting record and its reading.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowStart.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateGrowInfo.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/LifeSkills/MakingTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "Tervalo/LifeSkills/MainRolePlots.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleLiveSkillOps.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CGrowTableFixture.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/eGrowState.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

// Puts plots, animals, traps and books straight into a main role's master record, calls the role's
// life-skill operations, and compares what comes out: the record itself, the requests waiting in
// the message queue, the queued tips or the state of the reading page. Crops standing in the world
// are kept apart from the plot records, and some cases use one without the other. Tables, caches,
// clock and screen registry are shared by the whole process, so the fixture sets them before
// making the role and clears them after dropping it.
constexpr std::int32_t kSeed = 501;
// Has an item row but no crop row naming it, so it also serves as the item that cannot be planted.
constexpr std::int32_t kRod = 77;
// The name in this book's item row, Zither Manual, fills the {0} of string 441 when the book is
// finished.
constexpr std::int32_t kBook = 3001;

class MainRolePlotsTest : public logiccommontest::LogicCommonFixture {
protected:
    // The role comes last, once the data blocks are registered, both screens are in the registry,
    // the tables are filled and the clock is set. A new table or screen belongs before that line.
    void SetUp() override {
        LogicCommonFixture::SetUp();
        makingtest::MakingWorld::Reset();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        LogicInstanceCaches::ResetCaches();
        // The registry points at the fixture's own members, so tips raised by the role land in the
        // queue that Tips() reads, and reading calls reach the page object the tests inspect.
        tipsHost->registry[eUI_MessageTips] = &tips;
        // The life-skill screen the reading shows on.
        ASSERT_NE(screendoc::LoadScreen("LiveSkill"), nullptr);
        page.InitLogic("LiveSkill");
        tipsHost->registry[eUI_LiveSkill] = &page;
        logictest::Install(tipsHost);
        Strings({{"441", "finished {0}"}, {"686", "the plot wants fertiliser"}});
        logiccommontest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "10"}, {"m_strName", "Sickle"}, {"m_strType", "Material"}},
            {{"m_nID", "11"}, {"m_strName", "Hoe"}, {"m_strType", "Material"}},
            {{"m_nID", "77"}, {"m_strName", "Rod"}, {"m_strType", "Material"}},
            {{"m_nID", "501"}, {"m_strName", "Seed"}, {"m_strType", "Material"}},
            {{"m_nID", "3001"}, {"m_strName", "Zither Manual"}, {"m_strType", "Material"}},
        });
        // Crop 5 sprouts 50 s, grows 100, flowers 200, fruits 300 and is
        // ripe 60; crop 9 has no ripe stage, so after fruiting it withers.
        logiccommontest::Install<CGrowTable, CGrowTableFixture>({
            {{"m_nID", "5"}, {"m_nItemID", "501"}, {"m_strBoZhong", "10#1*50"}, {"m_strFaYa", "50#1*50"},
             {"m_strChengZhang", "100#1*50"}, {"m_strKaiHua", "200#1*50"}, {"m_strJieGuo", "300#1*50"},
             {"m_strChengShu", "60#1*50"}},
            {{"m_nID", "7"}, {"m_nItemID", "502"}, {"m_strJieGuo", "300#1*50"}, {"m_strChengShu", "60#1*50"}},
            {{"m_nID", "9"}, {"m_nItemID", "503"}, {"m_strJieGuo", "300#1*50"}},
        });
        // A fixed start time. The tests give plot ends relative to Now(), so the date itself does
        // not matter.
        SetNow(stage::DateTime(2026, 5, 1, 12, 0, 0));
        role = std::make_shared<CMainRole>(1001);
    }
    // Undoes SetUp with the role first, then the crops, then the shared tables and registries. The
    // crop table is cleared by hand because this fixture installs it.
    void TearDown() override {
        role.reset();
        GameGrowMgr::GetInstance().CleanUp(true);
        GameGrowMgr::ResetInstance();
        makingtest::MakingWorld::Reset();
        // The hub outlives the fixture, while the registered screens are its members. Emptying it
        // here leaves no pointer to a destroyed page or tip screen for the next test.
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        CGrowTable::m_instance = nullptr;
        DataBlockFactoryManager::ResetInstance();
        LogicCommonFixture::TearDown();
    }
    // The same record that the operations change, so a test can prepare or check state directly.
    // It needs a role with a master block; the case without one is tested through
    // MainRolePlots(nullptr).
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }
    // Builds a new wrapper on each call, so whatever lasts from one call to the next must be kept
    // in the role or its record, not in the wrapper.
    MainRoleLiveSkillOps Ops() { return MainRoleLiveSkillOps(*role); }
    CGrowDataInfo& Grow() { return Master().m_pGrowData; }
    static std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }
    // Moves the clock and nothing else. No timer runs by itself, so a test has to call
    // UpdateGrowInfo or RefeashUI afterwards to see the effect.
    static void Advance(double seconds) {
        CServerTime& clock = CServerTime::Instance();
        clock.m_NowRealServerTime = clock.m_NowRealServerTime.AddSeconds(seconds);
    }
    // The end is an absolute time, not a duration. Health is 40 plus the plot's id, so a request
    // shows which plot it came from: plot 5 reports 45. Calling again with the same id replaces
    // the earlier values.
    CGrowMapInfo& Plot(std::int32_t id, std::int32_t crop, std::int32_t state, std::int64_t end,
                       std::int32_t event = 0) {
        return Grow().AddGrowMapInfo(id, crop, state, end, event, 40 + id, {1.0f, 2.0f}, 3);
    }
    // The plot requests queued since the last call.
    static std::vector<std::string> Requests() {
        // Lists the planting requests first and the updates after them, whatever order they were
        // queued in. The text form lets one comparison cover all the listed fields; positions are
        // cut to whole numbers.
        std::vector<std::string> out;
        for (const auto* m : makingtest::MakingWorld::Sent<Msg_C_S_ReqGrowStart>())
            out.push_back("grow " + std::to_string(m->lItemOnlyID) + " " + std::to_string(m->nGrowID) + " " +
                          std::to_string(m->nGrowMapID) + " " + std::to_string(m->nStationID) + " " +
                          std::to_string(static_cast<int>(m->fPosX)) + " " + std::to_string(static_cast<int>(m->fPosY)));
        for (const auto* m : makingtest::MakingWorld::Sent<Msg_C_S_ReqUpdateGrowInfo>())
            out.push_back("update " + std::to_string(m->nGrowMapID) + " " + std::to_string(m->nHealth) + " " +
                          std::to_string(m->nEventID) + " " + std::to_string(m->nState));
        // Empties the whole message list, not just these two kinds. The strings are built before
        // this, since the loops read the queued messages through pointers.
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        return out;
    }
    // Unlike Requests(), this does not drain the queue, so tips add up over a test and a later
    // check sees the earlier ones too.
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }

    std::shared_ptr<logictest::ScreenRows> tipsHost = std::make_shared<logictest::ScreenRows>();
    MessageTipsLogic tips;
    stage::WorldFixture fx;
    // Declared after the world, so it is destroyed before it.
    LiveSkillLogic page;
    std::shared_ptr<CMainRole> role;
};

// "hh:mm:ss" of a number of seconds as python's timedelta gives it.
std::string PythonClock(std::int64_t seconds) {
    // Uses d.seconds, which leaves out whole days: 90000 seconds is one day and 3600 seconds,
    // printed as 01:00:00.
    const auto r = externaltool::RunCommand(
        externaltool::Python() + " -c \"from datetime import timedelta as t; d = t(seconds=" + std::to_string(seconds) +
        "); print('%02d:%02d:%02d' % (d.seconds // 3600, d.seconds // 60 % 60, d.seconds % 60))\"");
    // The printed line ends in a newline, which would make the comparison with the shown time
    // fail.
    std::string out = r.out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

TEST_F(MainRolePlotsTest, TheTimeToRipenessCountsTheLaterStatesAndDoublesThemForInsects) {
    struct Case {
        std::int32_t state;
        std::int64_t endIn;
        std::int32_t event;
        std::int64_t left;  // -1: nothing to show
    };
    // The time left is the rest of the current state plus the later states up to fruiting; the
    // ripe stage's 60 seconds are not added. Insects double the later states but not the running
    // one: 60 + 2 * (100 + 200 + 300) = 1260.
    const Case cases[] = {
        {2, 60, 0, 660},            // 60 + 100 + 200 + 300
        {2, 60, 3, 1260},           // insects: the later states twice
        {5, 25 * 3600, 0, 90000},   // a whole day dropped
        {5, -1, 0, -1},             // fruiting has run out
        {6, 30, 0, 30},             // ripe: only its own end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Reuses plot 2, so after the loop it holds the last case, ripe with 30 seconds left. The
        // check at the end of the test depends on that order.
        Plot(2, 5, c.state, Now() + c.endIn, c.event);
        const std::string shown = Ops().GetGrowTime(2);
        if (c.left < 0) {
            EXPECT_EQ(shown, "");
        } else {
            EXPECT_EQ(shown, PythonClock(c.left));
        }
    }
    EXPECT_EQ(Ops().GetGrowTime(2 + 1), "") << "no such plot";
    // Pins the helper to a literal, so a Python call that failed and printed nothing cannot pass
    // unnoticed.
    EXPECT_EQ(PythonClock(660), "00:11:00");
    // The same answer from the master block alone, without going through the role.
    EXPECT_EQ(MainRolePlots(&Master()).GetGrowTime(2), "00:00:30");
}

TEST_F(MainRolePlotsTest, PlotQueriesReadTheRecordAndFallBackOutsideTheirRanges) {
    // Three ripe plots with two different crops tell the two counts apart: one counts crops (5 and
    // 7), the other counts plots.
    Plot(1, 5, eGrowState_ChengShu, 0);
    Plot(2, 5, eGrowState_ChengShu, 0);
    Plot(3, 7, eGrowState_ChengShu, 0);
    Plot(4, 5, 3, 0, 2);
    EXPECT_EQ(Ops().GetCanShouHuoGrowCount(), 2) << "crops 5, 5 and 7";
    EXPECT_EQ(Ops().GetAllShouHuoCount(), 3);
    EXPECT_TRUE(Ops().IsHaveCanShouHuo());
    EXPECT_TRUE(Ops().IsCanShouHuo(3));
    // Plot 4's end of 0 is long past, yet it cannot be harvested: the recorded state decides this,
    // not the time.
    EXPECT_FALSE(Ops().IsCanShouHuo(4));
    EXPECT_EQ(Ops().GetGrowHealth(4), 44);
    EXPECT_EQ(Ops().GetGrowEventID(4), 2);
    EXPECT_EQ(Ops().GetGrowState(4), 3);

    // The record takes the value as given; it is the query that turns an id outside its range into
    // 0. An id of 2 passed unchanged above.
    Grow().GetGrowMapInfo(4)->SetEventIDEx(7);
    EXPECT_EQ(Ops().GetGrowEventID(4), 0) << "an event id of 6 or more";
    Grow().GetGrowMapInfo(4)->SetEventIDEx(-3);
    EXPECT_EQ(Ops().GetGrowEventID(4), 0);
    Grow().GetGrowMapInfo(4)->SetState(8);
    EXPECT_EQ(Ops().GetGrowState(4), 0) << "the bound is no state";
    // Plot 9 was never added: numbers fall back to 0 and the record to null.
    EXPECT_EQ(Ops().GetGrowHealth(9), 0);
    EXPECT_EQ(Ops().GetGrowMapInfo(9), nullptr);

    // Without the master block every query falls back.
    const MainRolePlots none(nullptr);
    EXPECT_EQ(none.GetGrowMapInfo(1), nullptr);
    EXPECT_EQ(none.GetGrowTime(1), "");
    EXPECT_FALSE(none.IsHaveCanShouHuo());
    EXPECT_EQ(none.GetAllShouHuoCount(), 0);
    EXPECT_EQ(none.GetCanShouHuoGrowCount(), 0);
}

TEST_F(MainRolePlotsTest, PlantingAsksTheServerOnlyForAFreePlotAndASeed) {
    Plot(1, 5, 2, Now() + 10);
    // Each of the three calls breaks one condition and meets the others, so a single missing check
    // would show up as a request.
    Ops().StartGrow(kSeed, 1, {4.0f, 5.0f, 6.0f}, true);
    Ops().StartGrow(kRod, 4, {4.0f, 5.0f, 6.0f}, true);
    Ops().StartGrow(999, 4, {4.0f, 5.0f, 6.0f}, true);
    EXPECT_TRUE(Requests().empty()) << "an occupied plot, an item without a crop, no item row";
    Ops().StartGrow(kSeed, 4, {4.0f, 5.0f, 6.0f}, false);
    // The crop id 5 is found from the seed through the crop row whose m_nItemID is 501. Of the
    // position (4, 5, 6) the height 5 is left out.
    EXPECT_EQ(Requests(), std::vector<std::string>{"grow 501 5 4 0 4 6"}) << "no scene: station 0; x and z go out";
    EXPECT_EQ(Ops().GetGrowMapInfo(4), nullptr) << "the plot comes with the reply";

    // A removed plot takes its crop out of the world; the crop's id is the
    // plot's + 100000.
    GameGrowMgr::GetInstance().CreateGrow(1, 5, 2, 1.0f, 2.0f, 0.0f);
    // Plot 3 gets a crop in the world but no plot record. It must survive the removal of plot 1,
    // and it carries the event effect below.
    GameGrowMgr::GetInstance().CreateGrow(3, 5, 2, 3.0f, 2.0f, 0.0f);
    ASSERT_NE(GameGrowMgr::GetInstance().Get(GameGrowMgr::UidOfPlot(1)), nullptr);
    EXPECT_EQ(GameGrowMgr::UidOfPlot(1), 100001u);
    Ops().RemoveGrow(1);
    // Removing an unknown plot changes nothing; the crop count of 1 below would show it.
    Ops().RemoveGrow(8);
    EXPECT_EQ(Ops().GetGrowMapInfo(1), nullptr);
    EXPECT_EQ(GameGrowMgr::GetInstance().Get(GameGrowMgr::UidOfPlot(1)), nullptr);
    EXPECT_EQ(GameGrowMgr::GetInstance().GetGrowCount(), 1);
    // An event's effect and its tip come with the crop of the plot; a plot
    // without a crop shows none.
    CommonXML::Instance().m_nShiFeiEffID = 7;
    Ops().ShowEventEff(5, 2);
    EXPECT_TRUE(Tips().empty());
    // Plot 3 still has no record, so the crop in the world is enough for the tip.
    Ops().ShowEventEff(3, 2);
    EXPECT_EQ(Tips(), std::vector<std::string>{"the plot wants fertiliser"});
    EXPECT_TRUE(Requests().empty());
}

TEST_F(MainRolePlotsTest, ThePlotTimerRebasesOnceThenAsksForEveryDuePlotOnEveryTick) {
    // Plot 1 ran out before the clock was read again, so its event carries
    // no seconds left; plot 5 carries 100.
    Plot(1, 5, 3, Now() - 10, 1);
    Plot(5, 5, 3, Now() + 100, 0);
    // Plots 2, 3, 4 and 6 are all past their end but must never appear in the requests: ripe,
    // withered, about to wither, and without a crop row.
    Plot(2, 5, eGrowState_ChengShu, Now() - 10);
    Plot(3, 5, eGrowState_KuWei, Now() - 10);
    Plot(4, 9, eGrowState_JieGuo, Now() - 10);  // withers next: the server's
    Plot(6, 42, 3, Now() - 10);                 // no grow row
    // With the clock unknown the update returns early and leaves m_bUpdateGrowTime unset, so the
    // re-base is still to come on a later call.
    CServerTime::Instance().m_bInit = false;
    Ops().UpdateGrowInfo();
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(role->m_bUpdateGrowTime) << "nothing before the clock is known";

    CServerTime::Instance().m_bInit = true;
    Advance(50);
    Ops().UpdateGrowInfo();
    EXPECT_TRUE(role->m_bUpdateGrowTime);
    EXPECT_EQ(Grow().GetGrowMapInfo(1)->GetTime(), Now()) << "no snapshot: due at once";
    // The 100 seconds plot 5 had left when it was recorded are counted again from the present.
    // Fifty seconds have passed, so its end moves 50 seconds later than first stored.
    EXPECT_EQ(Grow().GetGrowMapInfo(5)->GetTime(), Now() + 100) << "re-based on the clock";
    EXPECT_EQ(Grow().GetGrowMapInfo(1)->GetEventID(), 1);
    // The re-base and the request happen in the same call: plot 1, health 41, event 1, state 3.
    EXPECT_EQ(Requests(), std::vector<std::string>{"update 1 41 1 3"});

    // Until the reply moves it on, the plot is asked for on every tick.
    Ops().UpdateGrowInfo();
    EXPECT_EQ(Requests(), std::vector<std::string>{"update 1 41 1 3"});

    // The re-base is once per role.
    Grow().GetGrowMapInfo(5)->SetTime(Now() + 7);
    // The end was just changed by hand. With m_bUpdateGrowTime already set, this call has to leave
    // it alone.
    Ops().SetUpdateGrowTime();
    EXPECT_EQ(Grow().GetGrowMapInfo(5)->GetTime(), Now() + 7);

    // The screen updater's clock row 20 runs the timer each second.
    MainRoleLiveSkillOps::InstallGrowTimer(UIUpdate::Instance(), [this] { return role; });
    Advance(7);
    UIUpdate::Instance().RefeashUI(true);
    // Plot 5's end is exactly Now() after the seven seconds, so a plot is due when its end is
    // reached, not a second later.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"update 1 41 1 3", "update 5 45 0 3"}));
    // Installing again replaces the earlier timer. It also drops the function that captured this
    // fixture, which the shared screen updater would otherwise keep after the test.
    MainRoleLiveSkillOps::InstallGrowTimer(UIUpdate::Instance(), [] { return std::shared_ptr<CMainRole>(); });
    UIUpdate::Instance().RefeashUI(true);
    EXPECT_TRUE(Requests().empty()) << "no main role, no timer";
}

TEST_F(MainRolePlotsTest, TheRodsUsesCountDownAndAnEmptyRodIsReplacedFromTheBag) {
    CommonXML& rules = CommonXML::Instance();
    rules.m_nFishID = kRod;
    rules.m_nFishCount = 5;
    role->AddItemByID(kRod, 2, eType_Pack, false);
    Master().SetFishCount(1);
    // The last use is spent, 1 - 1 = 0, so one rod leaves the bag (2 to 1) and the count starts
    // again at m_nFishCount, 5.
    EXPECT_TRUE(Ops().DecFishCount(1));
    EXPECT_EQ(role->GetFishCount(), 5);
    EXPECT_EQ(role->GetBag()->GetItemCount(kRod), 1);
    Master().SetFishCount(3);
    // Uses remain (3 - 1 = 2), so no rod is taken.
    Ops().DecFishCount(1);
    EXPECT_EQ(role->GetFishCount(), 2);
    EXPECT_EQ(role->GetBag()->GetItemCount(kRod), 1);
    // Without a rod left the uses refill all the same: the server's count
    // follows with its reply.
    role->RemoveItem(kRod, 1, eType_Pack, false);
    Master().SetFishCount(1);
    // Takes more uses than are left. The shortfall is not carried over: the count becomes 5, not
    // 3.
    Ops().DecFishCount(3);
    EXPECT_EQ(role->GetFishCount(), 5);

    // The gathering items: the best scale among those the bag holds.
    stage::OrderedMap<std::int32_t, float> items;
    items.Set(10, 0.2f);
    items.Set(11, 0.5f);
    // Its scale is the highest in the list, so it would win if id 0 were not skipped.
    items.Set(0, 0.9f);  // not an item
    rules.m_dicCollectDecTime.Set(1, items);
    EXPECT_EQ(Ops().GetCollectItemDecTime(1), 0.0f) << "none held";
    role->AddItemByID(10, 1, eType_Pack, false);
    EXPECT_EQ(Ops().GetCollectItemDecTime(1), 0.2f);
    role->AddItemByID(11, 1, eType_Pack, false);
    EXPECT_EQ(Ops().GetCollectItemDecTime(1), 0.5f);
    EXPECT_EQ(Ops().GetCollectItemDecTime(2), 0.0f) << "no list for the type";
}

TEST_F(MainRolePlotsTest, HuntingForwardsToTheHuntingRecord) {
    CHuntMapInfo hunt;
    hunt.SetData(9, 100, 1.0f, 1.0f, false);
    Ops().SetHuntMapInfo(hunt);
    // Moves the animal stored under id 9 from (1, 1), which the y of 4 below confirms.
    Ops().SetHuntPos(9, {3.0f, 4.0f});
    Ops().SetHuntIsBeTrap(9, true);
    ASSERT_NE(Ops().GetHuntMapInfo(9), nullptr);
    EXPECT_EQ(Ops().GetHuntMapInfo(9)->GetVecPos().y, 4.0f);
    EXPECT_TRUE(Ops().GetHuntMapInfo(9)->IsBeHunt());
    Master().AddTrap(160001, 5, 10, {0.0f, 0.0f}, 2);
    Ops().RemoveTrap(160001);
    EXPECT_EQ(Master().GetTrapInfo(160001), nullptr);
    Ops().SetHuntPos(8, {1.0f, 1.0f});
    EXPECT_EQ(Ops().GetHuntMapInfo(8), nullptr) << "no entry is made";
}

TEST_F(MainRolePlotsTest, ReadingRunsFromTheServersStartToItsStopAndAFinishedBookEndsIt) {
    // The reading page's bar runs over the server's interval.
    Ops().SetBookStart(kBook, 600);
    EXPECT_TRUE(role->IsStartBook());
    EXPECT_EQ(role->m_nLiveSkillProgressTime, 600);
    EXPECT_TRUE(page.IsStartBook());
    EXPECT_EQ(page.BookTotalTime(), 600.0f);
    // Clearing resets the role's book id and time and also stops the page, so the two agree on
    // whether a book is being read.
    Ops().ClearBook();
    EXPECT_FALSE(role->IsStartBook());
    EXPECT_EQ(role->m_nBookTime, -1);
    EXPECT_EQ(role->m_nBookID, 0);
    EXPECT_FALSE(page.IsStartBook());
    Ops().SetBookStart(kBook, 0);
    EXPECT_FALSE(role->IsStartBook()) << "no interval";
    EXPECT_EQ(page.BookTotalTime(), 0.0f);

    // Opens the page on the book first; otherwise its closing could not be seen below, where it
    // falls back to the fishing type and id 0.
    page.ShowLiveSkill(eLiveSkill_Book, kBook, nullptr, false);
    Ops().SetBookStart(kBook, 600);
    // One point short of the end: the experience is stored and the reading goes on without a tip.
    Ops().SetBookProgress(kBook, 999);
    EXPECT_EQ(Ops().GetBookDataInfo(kBook)->GetItemExp(), 999);
    EXPECT_TRUE(role->IsStartBook());
    EXPECT_TRUE(page.IsStartBook());
    EXPECT_EQ(page.CurLiveSkillType(), eLiveSkill_Book);
    EXPECT_TRUE(Tips().empty());
    // A finished book ends the reading and closes the screen.
    Ops().SetBookProgress(kBook, 1000);
    EXPECT_FALSE(role->IsStartBook());
    EXPECT_FALSE(page.IsStartBook());
    EXPECT_EQ(page.CurLiveSkillType(), eLiveSkill_Fish);
    EXPECT_EQ(page.LiveSkillID(), 0);
    EXPECT_EQ(Tips(), std::vector<std::string>{"finished Zither Manual"});
    // This book was never started and has no item row. Its experience is stored as given, 2000,
    // without being cut to 1000.
    Ops().SetBookProgress(4040, 2000);
    EXPECT_EQ(Ops().GetBookDataInfo(4040)->GetItemExp(), 2000);
    EXPECT_EQ(Tips().size(), 1u) << "no item row, no tip";
    ASSERT_NE(Ops().GetBookExpInfoList(), nullptr);

    // Before the player data a progress does nothing and says why.
    MainRolePlots none(nullptr);
    // Has to exist before the call below, since it counts what is logged during its lifetime.
    stage::LogCapture log;
    EXPECT_FALSE(none.SetBookProgress(kBook, 1000));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    EXPECT_EQ(none.GetBookDataInfo(kBook), nullptr);
    EXPECT_EQ(none.GetBookExpInfoList(), nullptr);
}

}  // namespace
