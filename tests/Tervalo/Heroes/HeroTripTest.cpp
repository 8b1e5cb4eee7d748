// Experience trips: the roster's queue of coming events per hero, the
// hero's frame step that plays them against the server clock, the trip log,
// the trip bag and its move to the player, the trip clocks, the sect tests
// and the main hero's conditions, and the game's hosts that ask for them.

#include <gtest/gtest.h>

#include <cmath>

#include "Fight/CFormularData.h"
#include "Fight/FightSkillTypes.h"
#include "Fight/Harness/CyclingCards.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "tests/Fight/FightHarness.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/DataWeight.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CHeroFrontExpEvent.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/Records/S_HeroFrontExpEvent.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Records/SAttrProInfo.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/CCharModulusTableFixture.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CMonsterTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Heroes/HeroGrowthSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace herotriptest {

// The hero that SetUp puts on a trip. Tests needing a main hero add another with id 9, so the two
// never share an entry.
constexpr std::int64_t kHero = 1;
// The log holds both kinds of event, and the trip clocks treat them differently: GetLiveTime
// passes over a story, while a fight counts with its start and duration.
constexpr std::int32_t kStory = static_cast<std::int32_t>(eHeroEvent_EnumType::eEnumType_JuQing);
constexpr std::int32_t kFight = static_cast<std::int32_t>(eHeroEvent_EnumType::eEnumType_ShaGuai);

// An event as the server sends it. The event id is derived from the index (index 3 gives 103), so
// the two numbers cannot be mistaken for each other. With no nDecHP the event costs no HP.
S_HeroExperience ServerEvent(std::int32_t nIndex, std::int64_t lStart, std::int32_t nDecHP = 0) {
    S_HeroExperience e;
    e.nIndex = nIndex;
    e.nEventID = 100 + nIndex;
    e.lStartTime = lStart;
    e.nDecHP = nDecHP;
    return e;
}

// An event in the form the hero's log and the player's waiting list hold. The kind defaults to a
// fight, so an entry counts for the live times unless a test passes kStory.
CHeroExperience LogEntry(std::int32_t nIndex, std::int64_t lStart, float fNeed, std::int32_t eType = kFight) {
    CHeroExperience e;
    e.m_nIndex = nIndex;
    e.m_lStartTime = lStart;
    e.m_fNeedTime = fNeed;
    e.m_eHeroEventType = eType;
    return e;
}

// Puts one hero on a running trip, with the clock, tables, player and tip queue it needs. Events
// go in through Send to the roster's queue, or straight into the log through
// AddHeroExperienceList. Results are read from the hero, the two bags and the queued tips. Much of
// this state sits in singletons and table statics, so what SetUp or a test changes there has to be
// undone in TearDown.
class HeroTripTest : public boxtest::PopupFixture {
protected:
    // The order matters: the clock must be set before Now() gives the hero a start time, and the
    // tables and roster are in place before the hero is added.
    void SetUp() override {
        PopupFixture::SetUp();
        Load(tips, "MessageTips");
        role = herogrowthtest::FreshRole();
        // Ninety seconds before the end of a leap day. The frame step test moves the clock on by
        // 120 seconds and so crosses into March.
        ASSERT_TRUE(CServerTime::Instance().SetServerTime("Sun Feb 29 23:58:30 2032"));
        // Texts the tests compare tips with. "missing " ends in a blank because an item name is
        // appended to it, and {0} is filled in before the tip is shown.
        tablefixture::Install<CStringTable, CStringTableFixture>(
            {{{"m_nID", "12"}, {"m_strInfo", "missing "}},
             {{"m_nID", "123"}, {"m_strInfo", "bag full"}},
             {{"m_nID", "394"}, {"m_strInfo", "cooling down"}},
             {{"m_nID", "396"}, {"m_strInfo", "no sect"}},
             {{"m_nID", "751"}, {"m_strInfo", "rejoin in {0}"}}});
        // Items 2 and 4 share the type Gold but end up in different places when moved: silver with
        // the player, experience with the hero. Id 9999 is left out on purpose and serves as the
        // item without a row.
        tablefixture::Install<CItemTable, CItemTableFixture>(
            {{{"m_nID", "2"}, {"m_strName", "Silver"}, {"m_strType", "Gold"}},
             {{"m_nID", "4"}, {"m_strName", "Exp"}, {"m_strType", "Gold"}},
             {{"m_nID", "1001"}, {"m_strName", "Herb"}, {"m_strType", "Prop"}},
             {{"m_nID", "1002"}, {"m_strName", "Token"}, {"m_strType", "Prop"}},
             {{"m_nID", "2001"}, {"m_strName", "Axe"}, {"m_strType", "Equip"}}});
        tablefixture::Install<CQualityTable, CQualityTableFixture>({{{"m_nQuality", "1"}, {"m_nHeroMaxLv", "12"}}});
        tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>(
            {{{"m_nLevel", "1"}, {"m_nNeedExp", "0"}}, {{"m_nLevel", "2"}, {"m_nNeedExp", "1000"}}});
        // TearDown does not reset the roster, so it is initialised here before the hero joins it.
        GameHeroMgr::Instance().InitHeroMgr();
        const S_Hero r = rostertest::Record(kHero, 2, eHS_Experience);
        hero = GameHeroMgr::Instance().AddHero(&r, eHS_Experience);
        // The base for the HP sums in the tests, such as 500 - 20 - 30 = 450.
        hero->HP(500);
        // A start that is not 0 and lies in the past: the trip is under way when the test body
        // begins.
        hero->SetExperienceStartTime(Now() - 100);
    }
    // Resetting the chance source drops draws a test queued but did not use, and resetting
    // CommonXML drops the limits a test wrote. Otherwise both would carry over into the next test.
    void TearDown() override {
        stage::ChanceSource::ResetInstance();
        herogrowthtest::ForgetRole();
        CServerTime::ResetInstance();
        CommonXML::ResetInstance();
        for (auto reset : {&CStringTable::ResetStatics, &CItemTable::ResetStatics, &CQualityTable::ResetStatics,
                           &CExp_HeroTable::ResetStatics}) {
            reset();
        }
        PopupFixture::TearDown();
    }
    static GameHeroMgr& Roster() { return GameHeroMgr::Instance(); }
    static std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }
    // The hero id goes in twice, in the record and as the argument that names the queue, just as a
    // message for that hero would carry it.
    static void Send(std::int64_t lHero, const std::vector<S_HeroExperience>& events) {
        S_HeroFrontExpEvent data;
        data.lHeroOnlyID = lHero;
        data.lstFrontEvent = events;
        Roster().AddFrontExpEvent(lHero, &data);
    }
    // Fills a bag with distinct exclusive items until nFree cells are left.
    static void LeaveFree(CPack& bag, std::int32_t nFree) {
        // A refused push leaves the helper through ASSERT_EQ, which ends a loop that could
        // otherwise run forever. The assertion needs a void function and returns from this helper
        // alone, so the calling test carries on.
        while (ItemLogicCommon::GetNullBagCount(bag) > nFree) {
            ASSERT_EQ(ItemLogicCommon::PushItem(bag, LogicCommon::CreateItem(2001, 1, 7, nullptr, false)),
                      CPack::kPushDone);
        }
    }
    // Counts whole texts: "missing Token" does not count as "missing ".
    std::size_t TipCount(const std::string& text) const {
        return static_cast<std::size_t>(std::count(tips.Queue().begin(), tips.Queue().end(), text));
    }
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    MessageTipsLogic tips;
    std::shared_ptr<CMainRole> role;
    GameHeroMgr::HeroPtr hero;
};

TEST_F(HeroTripTest, TheQueueHandsEventsOutInIndexOrderOnce) {
    // Index 4 is put on the waiting list before anything is sent, as if it had been played and the
    // server had not yet confirmed it. AddFrontExpEvent must then leave it out.
    role->InsertWaitSynExpEvent(kHero, LogEntry(4, 0, 0));
    Send(kHero, {ServerEvent(7, 70), ServerEvent(3, 30), ServerEvent(4, 40), ServerEvent(5, 50)});
    EXPECT_TRUE(Roster().HaveFrontExpEvent(kHero));
    // Index 3 arrived second but has the lowest index, so its start of 30 is the next time, not
    // the 70 that came first.
    EXPECT_EQ(Roster().GetNextEventTime(kHero), 30);
    std::vector<std::int32_t> order;
    // Each call takes the event out of the queue and puts its index on the player's waiting list.
    // An empty optional marks the end, so the loop stops by itself.
    while (const std::optional<CHeroExperience> e = Roster().GetExpEvent(kHero)) {
        order.push_back(e->m_nIndex);
        EXPECT_TRUE(role->IsWaitSynExpEvent(kHero, e->m_nIndex)) << "taken events wait for the server";
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{3, 5, 7})) << "4 was played and waits to be confirmed";
    EXPECT_FALSE(Roster().HaveFrontExpEvent(kHero));
    EXPECT_EQ(Roster().GetFrontExpEvent(kHero), nullptr) << "the emptied hero's entry goes";
    EXPECT_EQ(Roster().GetNextEventTime(kHero), 0);

    // Index 5 was taken above and still waits for confirmation, so 9 alone is queued. If 5 were
    // queued again, the next time would be 50 and its reward and HP loss could be applied twice.
    Send(kHero, {ServerEvent(5, 50), ServerEvent(9, 90)});
    EXPECT_EQ(Roster().GetNextEventTime(kHero), 90) << "a repeated played event is not queued again";
    // Clearing drops the queued 9 and the waiting indices together. If the waiting list stayed, a
    // later trip that reuses index 3 would lose that event.
    Roster().ClearExpEvent(kHero);
    EXPECT_FALSE(Roster().HaveFrontExpEvent(kHero));
    EXPECT_FALSE(role->IsWaitSynExpEvent(kHero, 3));
    // A null message is ignored and does not leave an empty queue entry for the hero.
    Roster().AddFrontExpEvent(kHero, nullptr);
    EXPECT_EQ(Roster().GetFrontExpEvent(kHero), nullptr);
}

TEST_F(HeroTripTest, TheFrameStepPlaysOneDueEventPerSecondInIndexOrder) {
    // Three events are due and the fourth lies a minute ahead. They are sent out of order, so the
    // log shows whether the index decides. The losses of 20, 30 and 0 take HP from 500 to 450.
    Send(kHero, {ServerEvent(2, Now() - 5, 30), ServerEvent(1, Now() - 9, 20), ServerEvent(3, Now() - 1, 0),
                 ServerEvent(4, Now() + 60, 10)});
    // Reads the log afresh on each call, because Update changes it between the checks.
    const auto logged = [&] {
        std::vector<std::int32_t> out;
        for (const CHeroExperience& e : hero->GetHeroInfo().m_lstHeroExperience) out.push_back(e.m_nIndex);
        return out;
    };
    hero->Update(0.0f, 0.0f);
    EXPECT_EQ(logged(), (std::vector<std::int32_t>{1})) << "the delay starts full";
    // Event 2 is due, but half a second is too short for the delay. The next half-second frame
    // completes the second and plays it.
    hero->Update(0.5f, 0.5f);
    EXPECT_EQ(logged().size(), 1u);
    hero->Update(1.0f, 0.5f);
    EXPECT_EQ(logged(), (std::vector<std::int32_t>{1, 2}));
    hero->Update(2.0f, 1.0f);
    EXPECT_EQ(logged(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(hero->HP(), 450) << "an event with no HP loss leaves HP";
    hero->Update(3.0f, 1.0f);
    EXPECT_EQ(logged().size(), 3u) << "event 4 lies ahead";

    // Nothing plays outside a started trip.
    CServerTime::Instance().m_NowRealServerTime =
        CServerTime::Instance().m_NowRealServerTime + stage::TimeSpan::FromSeconds(120);
    // Event 4 has now been due for a minute, so the clock no longer holds it back. First the
    // missing start (0) does, then the state.
    hero->SetExperienceStartTime(0);
    hero->Update(4.0f, 5.0f);
    EXPECT_EQ(logged().size(), 3u);
    // The value 1 is enough, as any start other than 0 counts as started. That leaves
    // eHS_WaitPickUp as the reason nothing plays.
    hero->SetExperienceStartTime(1);
    hero->State(eHS_WaitPickUp);
    hero->Update(5.0f, 5.0f);
    EXPECT_EQ(logged().size(), 3u);
    hero->State(eHS_Experience);
    hero->Update(6.0f, 5.0f);
    EXPECT_EQ(logged(), (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST_F(HeroTripTest, TheLogKeepsTheNewestFiftyAndLostFightsWithoutLossKeepHP) {
    for (std::int32_t i = 0; i < 50; ++i) hero->AddHeroExperienceList(LogEntry(i, i, 0));
    // The fifty-first entry pushes out the oldest: index 0 goes, and the log runs from 1 to 50.
    hero->AddHeroExperienceList(LogEntry(50, 50, 0));
    const std::vector<CHeroExperience>& log = hero->GetHeroInfo().m_lstHeroExperience;
    ASSERT_EQ(log.size(), 50u);
    EXPECT_EQ(log.front().m_nIndex, 1);
    EXPECT_EQ(log.back().m_nIndex, 50);

    // A lost battle costs nothing by itself; the loss comes from m_nDecHP. With 600 the sum is 500
    // - 600 = -100, and HP is not held at 0.
    CHeroExperience lost = LogEntry(51, 0, 0);
    lost.m_bWinBattle = false;
    hero->ApplyExpEvent(lost);
    EXPECT_EQ(hero->HP(), 500);
    lost.m_nDecHP = 600;
    hero->ApplyExpEvent(lost);
    EXPECT_EQ(hero->HP(), -100) << "the server's loss is taken as it stands";
}

TEST_F(HeroTripTest, RewardsFillTheTripBagAndTheRestIsDroppedWithOneTip) {
    CPack& trip = *hero->GetHeroBag();
    LeaveFree(trip, 2);
    // Five rewards meet two free cells. The bag is full before the Token's turn, and the single
    // herb at the end is dropped too, so herbs stay at 3 and not 4. The unknown 9999 is passed
    // over, and the drops together raise one tip.
    const std::vector<CExperienceReward> rewards{{1001, 3, 0}, {9999, 1, 0}, {2001, 1, 4}, {1002, 2, 0}, {1001, 1, 0}};
    hero->AddItemByDropItem(rewards);
    EXPECT_EQ(ItemLogicCommon::GetNullBagCount(trip), 0);
    EXPECT_EQ(trip.GetItemCount(1001), 3);
    EXPECT_EQ(trip.GetItemCount(1002), 0);
    EXPECT_EQ(TipCount("bag full"), 1u);
    EXPECT_EQ(hero->AddItemByID(9999, 1, false, 7, 0), -1) << "no item row";
    // Asking for no cells succeeds even though the bag is full.
    EXPECT_TRUE(hero->HaveNullBagCount(0));
}

TEST_F(HeroTripTest, TripItemsMoveAsBagItemsExperienceOrMaterials) {
    CPack& trip = *hero->GetHeroBag();
    // AddItemByID returns the new item's only id. The ids are kept because each item is looked up
    // again after its move.
    const std::int64_t herb = hero->AddItemByID(1001, 5, false, 7, 0);
    const std::int64_t exp = hero->AddItemByID(4, 30, false, 7, 0);
    const std::int64_t silver = hero->AddItemByID(2, 700, false, 7, 0);
    ASSERT_GT(herb, 0);
    // Just below the limit: 1,999,999,500 + 700 would be 2,000,000,200, and the player's silver is
    // held at 2,000,000,000.
    role->SetCharAttr(eCharAttr_Sliver, 1'999'999'500);

    for (const std::int64_t id : {exp, silver, herb}) {
        const CCharItem* item = trip.GetItemByOnlyeID(id);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(hero->MoveItemToBag(item, eType_Pack));
        EXPECT_EQ(trip.GetItemByOnlyeID(id), nullptr);
    }
    EXPECT_EQ(hero->GetExp(), 30);
    EXPECT_EQ(role->GetBag()->GetItemCount(4), 0) << "experience is not a bag item";
    EXPECT_EQ(role->GetSliver(), 2'000'000'000);
    EXPECT_EQ(role->GetBag()->GetItemCount(1001), 5);
    // An item is matched against the trip bag by its only id. One the bag does not hold is
    // refused, so nothing can be moved in from outside.
    CCharItem stranger;
    stranger.nOnlyInt = 424242;
    EXPECT_FALSE(hero->MoveItemToBag(&stranger, eType_Pack));
}

TEST_F(HeroTripTest, AnItemTheBagRefusesStaysInTheTripBag) {
    const std::shared_ptr<CCharItem> axe = LogicCommon::CreateItem(2001, 1, 7, nullptr, false);
    ASSERT_EQ(ItemLogicCommon::PushItem(*hero->GetHeroBag(), axe), CPack::kPushDone);
    // The player's bag already holds that only id: the push fails after
    // the room check.
    const std::shared_ptr<CCharItem> twin = LogicCommon::CreateItem(2001, 1, 7, nullptr, false);
    // Gives the twin the axe's only id, which makes the player's bag refuse the axe although there
    // is room.
    twin->nOnlyInt = axe->nOnlyInt;
    ASSERT_EQ(ItemLogicCommon::PushItem(*role->GetBag(), twin), CPack::kPushDone);

    // The item may leave the trip bag only after the push into the player's bag has succeeded.
    // Removed any earlier, it would be in neither bag here.
    EXPECT_FALSE(hero->MoveItemToBag(axe.get(), eType_Pack));
    EXPECT_NE(hero->GetHeroBag()->GetItemByOnlyeID(axe->nOnlyInt), nullptr) << "no item is lost";
    // Moving the whole bag passes its room check with a single axe and then meets the same
    // refusal, so it has to keep the item as well.
    hero->GetExperienceItem();
    EXPECT_NE(hero->GetHeroBag()->GetItemByOnlyeID(axe->nOnlyInt), nullptr);
    EXPECT_EQ(TipCount("bag full"), 1u);
}

TEST_F(HeroTripTest, TheTripBagMovesHomeOnlyWhenEverythingFits) {
    // Ten axes need ten cells. With nine, not even the nine that would fit are moved; with exactly
    // ten, all of them go.
    CommonXML::Instance().m_nBagMaxCount = 9;
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 10; ++i) ids.push_back(hero->AddItemByID(2001, 1, false, 7, 0));
    hero->GetExperienceItem();
    EXPECT_EQ(hero->GetHeroBag()->GetPackItems().size(), 10u);
    EXPECT_TRUE(role->GetBag()->GetPackItems().empty());
    EXPECT_EQ(TipCount("bag full"), 1u);

    CommonXML::Instance().m_nBagMaxCount = 10;
    hero->GetExperienceItem();
    EXPECT_TRUE(hero->GetHeroBag()->GetPackItems().empty());
    std::vector<std::int64_t> moved;
    for (const auto& item : role->GetBag()->GetPackItems()) moved.push_back(item->nOnlyInt);
    // The ids were collected in the order of adding, so this also shows that neither bag reorders
    // the items during the move.
    EXPECT_EQ(moved, ids) << "in the trip bag's order";
    EXPECT_EQ(TipCount("bag full"), 1u);
}

TEST_F(HeroTripTest, TheLiveTimesReadTheNewestEventsAndKeepTheirGaps) {
    CommonXML& common = CommonXML::Instance();
    common.m_nExpIntervalTimeMin = 10;
    common.m_nExpIntervalTimeMax = 20;
    common.m_nExpIntervalJuQingTimeMin = 3;
    common.m_nExpIntervalJuQingTimeMax = 9;
    // The draws are used in this order: 14 for the first gap, 6 for the story gap, 17 for the gap
    // drawn after the first is cleared. Each lies within its range, 10 to 20 or 3 to 9.
    stage::ChanceSource::GetInstance().QueueDraws({14, 6, 17});
    EXPECT_EQ(hero->GetLiveTime(true, false), 0) << "an empty log";
    const std::int32_t gap = hero->GetExpIntervalTime();
    EXPECT_EQ(gap, 14) << "drawn once and kept";
    hero->AddHeroExperienceList(LogEntry(1, 1000, 12.9f));
    hero->AddHeroExperienceList(LogEntry(2, 2000, 5.0f, kStory));
    // 1000 + 12.9 gives 1012, since the fraction is cut off and not rounded.
    EXPECT_EQ(hero->GetLiveTime(false, false), 1012) << "the story is passed over, the time truncated";
    // The first flag adds the gap, 1012 + 14 = 1026. The second forgets the gap after this
    // reading, so the next one that needs it draws again.
    EXPECT_EQ(hero->GetLiveTime(true, true), 1012 + gap);
    EXPECT_EQ(hero->GetShowJuQingLiveTime(false), 0) << "the newest event is a story";
    hero->AddHeroExperienceList(LogEntry(3, 3000, 2.5f));
    // Now that a fight is the newest event there is a time to show: 3000 + 2 is the end, and the
    // story gap of 6 makes 3008.
    EXPECT_EQ(hero->GetShowJuQingLiveTime(true), 3002 + 6);
    // Two stories in a row show that the search goes back past more than one entry, to the fight
    // with index 3.
    hero->AddHeroExperienceList(LogEntry(4, 4000, 0.0f, kStory));
    hero->AddHeroExperienceList(LogEntry(5, 5000, 0.0f, kStory));
    EXPECT_EQ(hero->GetLiveTime(true, false), 3002 + 17) << "a new gap after the clear";
    EXPECT_EQ(hero->GetExpIntervalTime(), 17);

    // A server duration that is no number or past int64, or a start at the
    // end of the range, holds the end at a limit (logged) instead of wrapping.
    const struct {
        std::int64_t start;
        float need;
        // The expected end. NaN counts as 0 seconds; 1e30 is held at INT64_MAX, and adding 6000
        // must not wrap; -1e30 is held at INT64_MIN, where adding 6000 still fits. In the last row
        // the duration is harmless and the sum alone passes the limit.
        std::int64_t end;
    } held[] = {{6000, std::nanf(""), 6000}, {6000, 1e30f, INT64_MAX}, {6000, -1e30f, INT64_MIN + 6000},
                {INT64_MAX - 1, 5.0f, INT64_MAX}};
    // Must exist before the loop, as it collects the warnings the calls below write.
    stage::LogCapture log;
    for (const auto& c : held) {
        hero->AddHeroExperienceList(LogEntry(6, c.start, c.need));
        EXPECT_EQ(hero->GetLiveTime(false, false), c.end) << c.need;
        // The gap of 17 is added under the same limit: 6000 becomes 6017, while INT64_MAX stays as
        // it is.
        EXPECT_EQ(hero->GetLiveTime(true, false), c.end == INT64_MAX ? INT64_MAX : c.end + 17) << c.need;
    }
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "hero event duration: NaN is out of range, held at 0"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "hero event end: "));
}

TEST_F(HeroTripTest, TheRunningTimeNeedsTheClockATripStateAndAStart) {
    std::string text;
    hero->SetExperienceStartTime(Now() - 3661);
    EXPECT_TRUE(hero->CheckTimeOfExperience(text));
    EXPECT_EQ(text, "01:01:01");
    // The trip is then measured up to its stored end: 3661 - 61 = 3600 seconds, one hour.
    hero->SetExperienceEndTime(Now() - 61);
    EXPECT_TRUE(hero->CheckTimeOfExperience(text));
    EXPECT_EQ(text, "01:00:00") << "the stored end when it is earlier";
    // A start in the future is set back to the present. The stored end is 61 seconds before that,
    // so there is no span to show: the text is empty, yet the call still returns true.
    hero->SetExperienceStartTime(Now() + 500);
    EXPECT_TRUE(hero->CheckTimeOfExperience(text));
    EXPECT_EQ(text, "") << "the repaired start lies after the end";
    EXPECT_EQ(hero->GetExperienceStartTime(), Now());

    const std::pair<std::int32_t, bool> states[] = {{eHS_Experience, true}, {eHS_ExperienceDead, true},
                                                    {eHS_WaitPickUp, true}, {eHS_Normal, false}, {eHS_Fight, false}};
    for (const auto& [state, running] : states) {
        hero->State(state);
        EXPECT_EQ(hero->CheckTimeOfExperience(text), running) << state;
        if (!running) {
            EXPECT_EQ(text, "--:--:--");
        }
        // For the five states here the two answers are opposites: a hero whose trip has a running
        // time cannot be sent on another.
        EXPECT_EQ(hero->IsCanExperience(), !running) << state;
    }
    // Back in a trip state, so the cleared start is the one thing that can make the check fail.
    hero->State(eHS_Experience);
    hero->ClearExperienceStartTime();
    EXPECT_FALSE(hero->CheckTimeOfExperience(text));
    // The start is stored again before the clock goes, which leaves the missing clock as the
    // reason for the failure.
    hero->SaveExperienceStartTime();
    CServerTime::ResetInstance();
    EXPECT_FALSE(hero->CheckTimeOfExperience(text)) << "before the server clock";
}

TEST_F(HeroTripTest, ClearingATripKeepsTheBagUnlessAsked) {
    hero->AddHeroExperienceList(LogEntry(1, 1, 0));
    hero->AddItemByID(1001, 1, false, 7, 0);
    // 0 stands for the present moment; another value, such as 77, is stored unchanged.
    hero->SaveExperienceEndTime(0);
    EXPECT_EQ(hero->GetExperienceEndTime(), Now());
    hero->SaveExperienceEndTime(77);
    EXPECT_EQ(hero->GetExperienceEndTime(), 77);
    hero->ClearExperience(false);
    EXPECT_EQ(hero->GetExperienceStartTime(), 0);
    EXPECT_EQ(hero->GetExperienceEndTime(), 0);
    EXPECT_TRUE(hero->GetHeroInfo().m_lstHeroExperience.empty());
    EXPECT_EQ(hero->GetHeroBag()->GetItemCount(1001), 1);
    hero->ClearExperience(true);
    EXPECT_EQ(hero->GetHeroBag()->GetItemCount(1001), 0);
}

TEST_F(HeroTripTest, TheSectTestsOnlyTell) {
    const S_Hero main = rostertest::Record(9, 2, eHS_Fight);
    const GameHeroMgr::HeroPtr m = Roster().AddHero(&main, eHS_Fight);
    // JoinSects and LeaveSects take no hero and work on the roster's main hero, so one has to be
    // marked first.
    m->IsMainHero(true);
    // Tips are compared with this count, so any queued earlier do not matter.
    const std::size_t before = tips.Queue().size();
    for (const std::int32_t sect : {2, 0}) {
        m->SetSects(sect);
        Roster().JoinSects(1);
    }
    EXPECT_EQ(tips.Queue().size(), before);
    m->SetSects(-1);
    Roster().JoinSects(1);
    ASSERT_EQ(tips.Queue().size(), before + 1);
    const std::string shown = tips.Queue().back();
    // Either wording is accepted, because which one appears depends on the remaining wait, and the
    // test does not set that.
    EXPECT_TRUE(shown == "cooling down" || shown.rfind("rejoin in ", 0) == 0) << shown;

    m->SetSects(0);
    Roster().LeaveSects();
    EXPECT_EQ(tips.Queue().back(), "no sect");
    // Leaving a sect asks for this item. The tip joins text 12 and the item's name: "missing " +
    // "Token".
    CommonXML::Instance().m_nLeaveSectsItemID = 1002;
    m->SetSects(3);
    Roster().LeaveSects();
    EXPECT_EQ(tips.Queue().back(), "missing Token");
    const std::size_t count = tips.Queue().size();
    ItemLogicCommon::PushItem(*role->GetBag(), LogicCommon::CreateItem(1002, 1, 7, nullptr, false));
    Roster().LeaveSects();
    EXPECT_EQ(tips.Queue().size(), count) << "the dialogue goes on";
}

TEST_F(HeroTripTest, TheMainHeroSlowsDownAboveTheInjuryLimitAndHungerIsCounted) {
    CommonXML& common = CommonXML::Instance();
    common.m_nSlowDownValue = 80;
    common.m_fSlowPer = 0.25f;
    // The fixture's hero is in the roster but is not marked as main, so there is nobody whose
    // injury could slow the player.
    EXPECT_EQ(Roster().MoveSpeedInjury(), 0.0f) << "no main hero";
    const S_Hero r = rostertest::Record(9, 2, eHS_Fight);
    const GameHeroMgr::HeroPtr m = Roster().AddHero(&r, eHS_Fight);
    m->IsMainHero(true);
    // The limit itself does not slow: 80 gives 0 and 81 gives the full 0.25. The slowdown does not
    // grow with the injury, as 99 gives the same.
    const std::pair<std::int32_t, float> cases[] = {{0, 0.0f}, {80, 0.0f}, {81, 0.25f}, {99, 0.25f}};
    for (const auto& [injury, slow] : cases) {
        m->SetInjury(injury);
        EXPECT_EQ(Roster().MoveSpeedInjury(), slow) << injury;
    }

    const S_Hero other = rostertest::Record(10, 2, eHS_Fight);
    Roster().AddHero(&other, eHS_Fight)->SetHungry(40, false);
    m->SetHungry(0, false);
    // Starts at 5 to show that GetHungryCnt adds to the caller's number: 5 + 1 = 6. A caller who
    // wants a plain count has to pass in 0.
    std::int32_t full = 5;
    EXPECT_EQ(Roster().GetHungryCnt(full), 1);
    EXPECT_EQ(full, 6) << "added to, not reset";
}

TEST(HeroRandAttrValueTest, ARangeRollsBothEndsOnlyWhenAskedTo) {
    // Queued as upper end, then lower end. The calls before the first real roll must not touch the
    // queue, or the 9 and 3 expected below would shift.
    stage::ChanceSource::GetInstance().QueueDraws({9, 3});
    const SAttrProInfo single{5, 5};
    const SAttrProInfo range{3, 9};
    EXPECT_EQ(GameHeroMgr::RandAttrValue(&single, true), 5);
    EXPECT_EQ(GameHeroMgr::RandAttrValue(&single, false), 5);
    EXPECT_EQ(GameHeroMgr::RandAttrValue(&range, false), 0) << "a range without rolls";
    EXPECT_EQ(stage::ChanceSource::GetInstance().QueuedDraws(), 2u) << "no draw without a range to roll";
    EXPECT_EQ(GameHeroMgr::RandAttrValue(&range, true), 9) << "the upper end is reachable";
    EXPECT_EQ(GameHeroMgr::RandAttrValue(&range, true), 3);
    EXPECT_EQ(GameHeroMgr::RandAttrValue(nullptr, true), 0);
    // The queue is empty by now, so these are real rolls and can be checked against the bounds
    // alone.
    for (int i = 0; i < 200; ++i) {
        const std::int32_t v = GameHeroMgr::RandAttrValue(&range, true);
        EXPECT_TRUE(v >= 3 && v <= 9) << v;
    }
    // This test runs without the fixture, so it has to put the chance source back itself.
    stage::ChanceSource::ResetInstance();
}

// ---- the trip fight

class HeroTripFightTest : public HeroTripTest {
protected:
    // The base comes first because it creates the hero, and the skill rows are installed before
    // the hero learns the skills.
    void SetUp() override {
        HeroTripTest::SetUp();
        tablefixture::Install<CMonsterTable, CMonsterTableFixture>(
            {{{"m_nID", "7"}, {"m_nHP", "900"}, {"m_nAttack", "40"}, {"m_nDef", "12"}, {"m_nCrit", "5"},
              {"m_strSkillID", "301"}, {"m_strSkillLv", "2"}}});
        // Both skills are of the kind WaiGong and fit the same selection slot. 301 attacks and 302
        // heals, so selecting one or the other decides whether the hero can fight.
        tablefixture::Install<CSkillTable, CSkillTableFixture>(
            {{{"m_nID", "301"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"}, {"m_fSpeed", "2"}},
             {{"m_nID", "302"}, {"m_strType", "WaiGong"}, {"m_strChildType", "YiLiao"}, {"m_fSpeed", "1.5"}}});
        hero->AddSkill(301, 1, 10);
        hero->AddSkill(302, 1, 10);
    }
    // The base class does not know these two tables, so they are reset here before it takes down
    // the rest.
    void TearDown() override {
        CMonsterTable::ResetStatics();
        CSkillTable::ResetStatics();
        HeroTripTest::TearDown();
    }
};

TEST_F(HeroTripFightTest, AMonstersRecordTakesItsRowsValuesAndSkills) {
    EXPECT_EQ(CHero::GetMonsterFormularData(8), nullptr);
    const auto data = CHero::GetMonsterFormularData(7);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::make_tuple(data->m_lv2->GetData(eFightingLV2_HPMax, DataWeight::DataFlag_Base),
                              data->m_lv2->GetData(eFightingLV2_Attack, DataWeight::DataFlag_Base),
                              data->m_lv2->GetData(eFightingLV2_CritMut, DataWeight::DataFlag_Base)),
              std::make_tuple(900, 40, 2));
    // A monster starts at full health: its current HP is filled from the row's maximum.
    EXPECT_EQ(std::make_tuple(data->GetCharAttr(eCharAttr_HPMax), data->GetCharAttr(eCharAttr_HP)),
              std::make_tuple(std::int64_t{900}, std::int64_t{900}));
    EXPECT_NE(data->GetCharAttr(eCharAttr_OnlyID), 0);
    EXPECT_EQ(std::make_tuple(data->m_charother->GetCurAttackSkillID(), data->m_charother->GetCurAttackSkillLv()),
              std::make_tuple(std::int64_t{301}, 2));
    EXPECT_FALSE(data->m_charother->m_dicSkillYaZhi);
}

TEST_F(HeroTripFightTest, TheHerosRecordIsRefilledFromItsSelectedSkillsAndThePlayersBuffs) {
    hero->SetSelSkill(eSel_WaiGong, 301);
    const auto first = hero->GetHeroFormularData();
    EXPECT_EQ(first->m_charother->GetCurAttackSkillID(), 301);
    EXPECT_EQ(first->m_charother->m_lstSkill[0]->m_nGongFaType, static_cast<std::int32_t>(eSkill_ChildType::eChildType_DaoFa));
    hero->SetSelSkill(eSel_WaiGong, 302);
    // The same object comes back, so a caller that kept the earlier pointer sees its contents
    // change. Values needed from before a refill have to be copied out first.
    EXPECT_EQ(hero->GetHeroFormularData(), first) << "one record, refilled";
    EXPECT_EQ(first->m_charother->GetCurAttackSkillID(), 302);
    EXPECT_LE(first->GetCharAttr(eCharAttr_HP), first->GetCharAttr(eCharAttr_HPMax));
}

TEST_F(HeroTripFightTest, AHealingArtLosesAtOnceAndAMissingRowWritesNothing) {
    // Start values that differ from those of the lost fight below, so an unchanged set proves that
    // AutoFight returned without writing.
    std::int32_t nLost = -5;
    float fTime = -5.0f;
    bool bWin = true;
    hero->SetSelSkill(eSel_WaiGong, 302);
    hero->AutoFight(nLost, fTime, bWin, 8);  // no monster row
    EXPECT_EQ(std::make_tuple(nLost, fTime, bWin), std::make_tuple(-5, -5.0f, true));
    // Monster 7 has a row, so this time the missing skill alone stops the fight.
    hero->SetSelSkill(eSel_WaiGong, 0);  // no attack skill
    hero->AutoFight(nLost, fTime, bWin, 7);
    EXPECT_EQ(std::make_tuple(nLost, fTime, bWin), std::make_tuple(-5, -5.0f, true));

    hero->SetSelSkill(eSel_WaiGong, 302);
    // Read before the fight, because AutoFight leaves the hero at 0. The loss reported is the
    // whole of this amount.
    const std::int32_t nHP = static_cast<std::int32_t>(hero->GetHeroFormularData()->GetCharAttr(eCharAttr_HP));
    hero->AutoFight(nLost, fTime, bWin, 7);
    EXPECT_EQ(std::make_tuple(nLost, fTime, bWin), std::make_tuple(nHP, 0.0f, false));
    EXPECT_EQ(hero->HP(), 0);
}

TEST_F(HeroTripFightTest, AttacksFollowTheirTimesWithTheHeroFirstOnATie) {
    fightharness::LoadCaptions();
    // The damage factors of FighterActionsTest's duel (columns 2 to 24).
    tablefixture::Install<CCharModulusTable, CCharModulusTableFixture>(
        {{{"m_nID", "2"}, {"m_fAttMod1", "0.1"}, {"m_fKouXueMod1", "1"}, {"m_fHitMod1", "1"}, {"m_fHitMod2", "100"},
          {"m_fXiuWeiMod2", "1"}}});
    // The hub's running fight, whose formula engine deals scripted cards to
    // the trip fight (no formula table here: the engine has no texts to keep).
    GameLogicManager::GetInstance().InitAllLogicsData();
    ::Fight* running = GameLogicManager::GetInstance().RunningFight();
    ASSERT_NE(running, nullptr);
    // Each card is 50, so chance cannot change the outcome between rounds. The engine has to be
    // replaced before the first AutoFight.
    running->Formula() = CFormula(std::make_shared<fightharness::CyclingCards>(std::vector<std::int32_t>{50}));
    hero->SetSelSkill(eSel_WaiGong, 301);
    // Changing the base value is not enough: Updatefinal has to follow to work the final values
    // out again.
    hero->GetHeroInfo().m_cFightLV2->UpdateSingleData(eFightingLV2_HPMax, DataWeight::SingleUnion::FromInt(100),
                                                      DataWeight::DataFlag_Base, true);
    hero->GetHeroInfo().m_cFightLV2->Updatefinal();
    // A hero of 1 HP falls to the monster's first blow: the time tells how
    // often the hero struck before it.
    for (const auto& [heroSpeed, monsterSpeed, fWant] :
         {std::tuple{"1.5", "2", 1.5f}, {"2", "2", 2.0f}, {"1", "2", 2.0f}, {"2.5", "2", 0.0f}}) {
        // The attack speeds come from the skill table, so it is replaced in each round. Skill 302
        // becomes an attack here, as the monster uses it and must be able to strike.
        CSkillTable::ResetStatics();
        tablefixture::Install<CSkillTable, CSkillTableFixture>(
            {{{"m_nID", "301"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"}, {"m_fSpeed", heroSpeed}},
             {{"m_nID", "302"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"}, {"m_fSpeed", monsterSpeed}}});
        CMonsterTable::ResetStatics();
        // With a million HP the monster outlasts the hero's few blows, and its attack of 1000 is
        // far above the hero's 1 HP. The fight therefore ends at the monster's first strike.
        tablefixture::Install<CMonsterTable, CMonsterTableFixture>(
            {{{"m_nID", "7"}, {"m_nHP", "1000000"}, {"m_nAttack", "1000"}, {"m_nHit", "500"}, {"m_strSkillID", "302"},
              {"m_strSkillLv", "1"}}});
        // The round before left the hero at 0.
        hero->SetHP(1);
        std::int32_t nLost = 0;
        float fTime = -1.0f;
        bool bWin = true;
        hero->AutoFight(nLost, fTime, bWin, 7);
        // The time is that of the hero's last blow. At 1.5 against 2 he strikes once, at 1.5. At 1
        // against 2 he strikes at 1 and again at 2, before the monster. At 2.5 the monster comes
        // first and the time stays 0.
        EXPECT_EQ(std::make_tuple(fTime, bWin, hero->HP()), std::make_tuple(fWant, false, 0))
            << heroSpeed << " against " << monsterSpeed;
    }
    // The hub and the factor table were set up by this test alone, so the fixture's TearDown does
    // not cover them.
    GameLogicManager::ResetInstance();
    CCharModulusTable::ResetStatics();
}

}  // namespace herotriptest
