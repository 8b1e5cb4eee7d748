// The battle formation screen on its shipped document: picking with the
// formation limit and the main hero's reserved place, position clicks,
// drags and the model cells' click, the formation replies, the list and
// its cells, starting a fight and closing.

#include <memory>
#include <string>
#include <vector>

#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Messages/Msg_C_S_ReqCartFight.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Tervalo/Messages/Msg_S_C_AckEnterEctypeMap.h"
#include "Tervalo/Messages/Msg_S_C_AckHeroDie.h"
#include "Tervalo/Messages/Msg_S_C_AckSetHeroFightAndPos.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "tests/Tervalo/Heroes/HeroBattleTestSupport.h"
#include "tests/Tervalo/World/CartSupport.h"

namespace {

using battletest::Log;

// Drives the battle formation screen with clicks, drops and server replies and checks what comes
// out: the request sent, the tip shown, the formation left behind. A change takes two steps: the
// click or drop only sends a request and sets the shared lock, and the heroes move when the reply
// arrives. Tests therefore call Unlock between requests, or pass an Ack to Deliver, which releases
// the lock itself. Requests are logged as hero@position with in or out. Roster, selected map,
// pending quick fight and cart are shared singletons, so the steps within a test build on each
// other.
class HeroBattleLogicTest : public battletest::BattleFixture {
protected:
    // The speedy fight's map fight is the state machine's transition.
    void SetUp() override {
        BattleFixture::SetUp();
        GameMain::FillTransitions();
    }
    // The main hero 1 on position 5 and the idle heroes 2, 3 and 4.
    void MainAndThreeIdle() {
        AddHero(1, eHS_Fight, 5, true);
        for (std::int64_t id = 2; id <= 4; ++id) AddHero(id, eHS_Normal);
    }
    // A 0 for fight or cancel means no hero on that side: without cancel a hero joins or moves,
    // without fight one is taken off. With both set, one hero takes the other's position. Result 0
    // is success.
    static Msg_S_C_AckSetHeroFightAndPos Ack(std::int64_t fight, std::int64_t cancel, std::int32_t pos,
                                             std::int32_t result, bool bNew) {
        Msg_S_C_AckSetHeroFightAndPos m;
        m.m_lFightOnlyID = fight;
        m.m_lCancleOnlyID = cancel;
        m.m_nFightIndex = pos;
        m.m_nResult = result;
        m.m_bNewAdd = bNew;
        return m;
    }
    // Entry 0 is position 1, and an empty position reads as 0. The answer comes from the screen,
    // not from the heroes' own PosIndex, so the reply tests can check the two against each other.
    std::vector<std::int64_t> Formation() {
        std::vector<std::int64_t> out;
        for (std::int32_t n = 1; n <= 9; ++n) out.push_back(screen.BattleHero(n) ? screen.BattleHero(n)->OnlyID() : 0);
        return out;
    }
};

// Three heroes fit and two are in. Hero 4 is refused although one place is still free, because the
// main hero is idle and would be shut out; the main hero itself may be picked for it.
TEST_F(HeroBattleLogicTest, TheLastFreePlaceIsKeptForTheMainHero) {
    AddHero(1, eHS_Normal, 0, true);
    AddHero(2, eHS_Fight, 1);
    AddHero(3, eHS_Fight, 2);
    AddHero(4, eHS_Normal);
    screen.SetVisible(true);
    screen.ClickHeroState(4, true);
    EXPECT_EQ(host->tips, Log{"main hero"});
    EXPECT_EQ(Picked(), 0);
    screen.ClickHeroState(1, true);
    EXPECT_EQ(Picked(), 1);
    EXPECT_FALSE(RemoveShown()) << "the main hero is never taken off by the remove button";
}

// The limit stops only heroes from outside. With all three places taken hero 4 is refused, but
// hero 2 already stands on a position and can still be picked.
TEST_F(HeroBattleLogicTest, AFullFormationTakesOnlyItsOwnAndASecondClickUnpicks) {
    AddHero(1, eHS_Fight, 5, true);
    AddHero(2, eHS_Fight, 1);
    AddHero(3, eHS_Fight, 2);
    AddHero(4, eHS_Normal);
    screen.SetVisible(true);
    screen.ClickHeroState(4, true);
    EXPECT_EQ(host->tips, Log{"formation full"});
    EXPECT_EQ(Picked(), 0);
    Click(screen.ShowHero().Get(2).Get());
    EXPECT_EQ(Picked(), 2);
    EXPECT_TRUE(RemoveShown());
    EXPECT_EQ(screen.CurSelHeroPos(), Pos(1)->GetComponent<HeroPosExCtrl>()) << "its position is highlighted";
    EXPECT_TRUE(screen.ShowHero().Get(2)->GetComponent<HeroHeadInfoCtrl>()->IsSel());
    Click(screen.ShowHero().Get(2).Get());
    EXPECT_EQ(Picked(), 0);
    EXPECT_FALSE(RemoveShown());
    EXPECT_FALSE(screen.ShowHero().Get(2)->GetComponent<HeroHeadInfoCtrl>()->IsSel());
}

TEST_F(HeroBattleLogicTest, PositionClicksReportTheQuestAndSendTheOccupantOutOrThePickedHeroIn) {
    MainAndThreeIdle();
    AddHero(5, eHS_Fight, 2);
    screen.SetVisible(true);
    // Positions 0 and 10 lie just outside 1 to 9. The 10 expected twice below is the request type
    // and not the position clicked, since the click on 0 reports it as well.
    screen.ClickHeroPos(0);
    screen.ClickHeroPos(10);
    std::vector<std::int32_t> checks;
    for (auto* m : Sent<Msg_C_S_ReqCheckQuest>()) {
        EXPECT_FALSE(m->m_bCheckRequire || m->m_bCheckAchieve);
        checks.push_back(m->m_nReqType);
    }
    EXPECT_EQ(checks, (std::vector<std::int32_t>{10, 10})) << "reported to the quests before the check";
    Click(Pos(3));
    EXPECT_TRUE(FormationRequests().empty()) << "an empty position without a pick";
    // Hero 3 stays picked through the next two clicks. The first meets hero 5 on position 2 and
    // sends it out, the second finds position 7 empty and sends hero 3 in. Without Unlock in
    // between, the second click would send nothing.
    screen.ClickHeroState(3, false);
    Click(Pos(2));
    Unlock();
    Click(Pos(7));
    Unlock();
    EXPECT_EQ(FormationRequests(), (Log{"5@2 out", "3@7 in"})) << "the occupant goes out even with a hero picked";
    EXPECT_EQ(Picked(), 3) << "the pick stays until the reply";

    // The two blocked states are tried by different ways: the direct call reaches the screen,
    // which answers with a tip, while the later click goes through the position cell, which stops
    // it before any request.
    GameMain::GetInstance().SetGameState(GameMain::eProbe);
    screen.ClickHeroPos(8);
    EXPECT_EQ(host->tips, Log{"not exploring"});
    EXPECT_EQ(FormationRequests().size(), 2u);
    GameMain::GetInstance().SetGameState(GameMain::eLoading);
    Click(Pos(8));
    EXPECT_EQ(FormationRequests().size(), 2u) << "the position cell acts in the world state only";
}

// A click under the lock is lost, not queued: position 1 is clicked twice and one request goes
// out. That request then takes the lock for itself.
TEST_F(HeroBattleLogicTest, RequestsWaitForTheSharedLock) {
    MainAndThreeIdle();
    screen.SetVisible(true);
    screen.ClickHeroState(2, false);
    LogicCommonNet::IsLock(true);
    screen.ClickHeroPos(1);
    EXPECT_TRUE(FormationRequests().empty());
    Unlock();
    screen.ClickHeroPos(1);
    EXPECT_EQ(FormationRequests(), Log{"2@1 in"});
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

TEST_F(HeroBattleLogicTest, DragsMoveBetweenPositionsAndPlaceListHeroes) {
    MainAndThreeIdle();
    AddHero(6, eHS_Fight, 2);
    screen.SetVisible(true);
    UIMessageManager& router = UIMessageManager::GetInstance();
    // The first argument is the node that was dragged, the second the one it was dropped on.
    router.OnDropEnd(Pos(2), Pos(2));
    router.OnDropEnd(Pos(4), Pos(6));
    EXPECT_TRUE(FormationRequests().empty()) << "onto itself, or from an empty position";
    // Position 5 holds the main hero, and the drop is sent all the same: hero 6 is in the
    // formation too, so a reply can let the two change places. An idle hero would push the main
    // hero out.
    router.OnDropEnd(Pos(2), Pos(5));
    Unlock();
    router.OnDropEnd(screen.ShowHero().Get(3).Get(), Pos(8));
    EXPECT_EQ(FormationRequests(), (Log{"6@5 in", "3@8 in"}));
    EXPECT_EQ(Picked(), 3);
    Unlock();
    // A list cell is named after its hero's only id, and the drop reads the hero from that name.
    // The name must be a number as a whole; taking just the leading 4 would send hero 4 to
    // position 9.
    stage::SceneNode* cell = screen.ShowHero().Get(4).Get();
    cell->SetName("4x");
    router.OnDropEnd(cell, Pos(9));
    EXPECT_EQ(FormationRequests().size(), 2u) << "a cell name that is no number does nothing";
}

// Hero 2 comes from the list, so on position 5 it would replace the main hero. That is refused on
// the spot with a tip, before any request is made.
TEST_F(HeroBattleLogicTest, ThePlacingOfAModelCellKeepsTheMainHerosPlace) {
    MainAndThreeIdle();
    screen.SetVisible(true);
    screen.ClickHeroState(2, false);
    screen.ClickHeroPosEx(5);
    EXPECT_EQ(host->tips, Log{"main place"});
    EXPECT_TRUE(FormationRequests().empty());
    screen.ClickHeroPosEx(4);
    EXPECT_EQ(FormationRequests(), Log{"2@4 in"});
    Unlock();
    // No reply has arrived for position 4, so hero 2 is still picked and is asked for again, now
    // on position 6.
    Pos(6)->GetComponent<HeroPosExCtrl>()->Button_HeroPosOnClick(nullptr);
    EXPECT_EQ(FormationRequests(), (Log{"2@4 in", "2@6 in"})) << "a model cell's click places the picked hero";
}

// No position is clicked here: picking hero 6 is enough, and the request takes position 3 from
// where that hero stands.
TEST_F(HeroBattleLogicTest, TheRemoveButtonTakesTheHighlightedHeroOff) {
    MainAndThreeIdle();
    AddHero(6, eHS_Fight, 3);
    screen.SetVisible(true);
    screen.ClickHeroState(6, true);
    ASSERT_TRUE(RemoveShown());
    Click(screen.GetUI()->GetButton_RemoveObject());
    EXPECT_EQ(FormationRequests(), Log{"6@3 out"});
}

// Positions 1 to 3 are taken and the dead hero still holds 5. Counting upwards, 4 and 6 are free
// but passed over, so the first answer is 7.
TEST_F(HeroBattleLogicTest, GuideWidgetsSkipPositionsFourAndSix) {
    AddHero(1, eHS_Fight, 1, true);
    AddHero(2, eHS_Fight, 2);
    AddHero(3, eHS_Fight, 3);
    AddHero(4, eHS_Dead, 5);
    // Raises the limit from three to five, so that four heroes on positions still leave a place.
    CommonXML::Instance().m_dicMaxFightHero = {{1, 5}};
    screen.SetVisible(true);
    EXPECT_EQ(screen.GetEmptyHeroPos(), Pos(7));
    // Two ways of counting meet here. GetHeroPosObjByIndex starts at 0, so 8 is the last cell and
    // 9 gives null; GetHeroPosBtn further down takes the position number, so there 0 gives null.
    EXPECT_EQ(screen.GetHeroPosObjByIndex(0)->Name(), "HeroPosInfo1");
    EXPECT_EQ(screen.GetHeroPosObjByIndex(8)->Name(), "HeroPosInfo9");
    EXPECT_EQ(screen.GetHeroPosObjByIndex(9), nullptr);
    EXPECT_EQ(screen.GetCanFightHero(2), screen.ShowHero().Get(2).Get());
    EXPECT_EQ(screen.GetCanFightHero(9), nullptr);
    EXPECT_EQ(screen.GetButtonBattleObject()->Name(), "Button_Battle");
    EXPECT_EQ(screen.GetHeroPosBtn(3)->Name(), "Sprite_Pos3");
    EXPECT_EQ(screen.GetHeroPosBtn(0), nullptr);
}

// Both sides of the exchange are checked, the heroes and the screen: hero 2 gets the state and the
// position, hero 6 loses both. The join tip belongs to the new-hero flag; the replies in the next
// test leave it false and show none.
TEST_F(HeroBattleLogicTest, AReplyWithANewHeroPutsItOnThePositionAndSendsTheOtherBack) {
    MainAndThreeIdle();
    AddHero(6, eHS_Fight, 4);
    screen.SetVisible(true);
    HeroData::GetInstance().SelOnlyID(6);
    LogicCommonNet::IsLock(true);
    auto m = Ack(2, 6, 4, 0, true);
    Deliver(m);
    const auto a = GameHeroMgr::Instance().FindHero(2, false);
    const auto b = GameHeroMgr::Instance().FindHero(6, false);
    EXPECT_EQ(a->State(), eHS_Fight);
    EXPECT_EQ(a->PosIndex(), 4);
    EXPECT_EQ(b->State(), eHS_Normal);
    EXPECT_EQ(b->PosIndex(), 0);
    EXPECT_EQ(Formation(), (std::vector<std::int64_t>{0, 0, 0, 2, 1, 0, 0, 0, 0}));
    ASSERT_EQ(host->tips.size(), 1u);
    EXPECT_EQ(host->tips[0], "[c19]Lin[-] joins") << "the name in its quality colour";
    EXPECT_EQ(HeroData::GetInstance().SelOnlyID(), 0) << "the hero screens' selection is cleared";
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(HeroBattleLogicTest, RepliesTakeOffMoveAndSwapFormationHeroes) {
    MainAndThreeIdle();
    AddHero(6, eHS_Fight, 4);
    AddHero(7, eHS_Fight, 12);
    screen.SetVisible(true);
    ASSERT_EQ(GameHeroMgr::Instance().FindHero(7, false)->PosIndex(), 0) << "repaired when shown";
    // Showing the screen has set hero 7 back to position 0, so it is put on 3 by hand, and
    // SynHeroPos brings the screen in line before the first reply.
    GameHeroMgr::Instance().FindHero(7, false)->PosIndex(3);
    screen.SynHeroPos();

    struct Case {
        std::int64_t fight, cancel;
        std::int32_t pos;
        std::vector<std::int64_t> formation;
        Log tips;
    };
    // The cases run on one formation, each starting where the last one ended; at first 7 is on 3,
    // 6 on 4 and 1 on 5. In the swap the main hero is not sent home but gets 9, the position hero
    // 6 just left. Reordering the rows would change every expected formation.
    const std::vector<Case> cases{
        {6, 0, 9, {0, 0, 7, 0, 1, 0, 0, 0, 6}, {}},           // moved to an empty position
        {6, 1, 5, {0, 0, 7, 0, 6, 0, 0, 0, 1}, {}},           // swapped with the main hero
        {0, 7, 3, {0, 0, 0, 0, 6, 0, 0, 0, 1}, {}},           // taken off
        {6, 0, 10, {0, 0, 0, 0, 6, 0, 0, 0, 1}, {}},          // a position outside 1 to 9
    };
    for (const Case& c : cases) {
        host->tips.clear();
        auto m = Ack(c.fight, c.cancel, c.pos, 0, false);
        Deliver(m);
        EXPECT_EQ(Formation(), c.formation) << c.fight << " " << c.cancel << " " << c.pos;
        EXPECT_EQ(host->tips, c.tips);
    }
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(7, false)->State(), eHS_Normal);
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(1, false)->PosIndex(), 9);

    // Makes hero and screen disagree on purpose: the screen still shows 6 on position 5 while the
    // hero itself says 0. The reply must then leave the hero at 0 and not repair it by moving it
    // to 2.
    GameHeroMgr::Instance().FindHero(6, false)->PosIndex(0);
    auto bad = Ack(6, 0, 2, 0, false);
    Deliver(bad);
    EXPECT_EQ(host->tips, Log{"data error"}) << "a moved hero without a position";
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(6, false)->PosIndex(), 0);
}

TEST_F(HeroBattleLogicTest, RefusedRepliesShowTheirTextAndReleaseTheLock) {
    MainAndThreeIdle();
    screen.SetVisible(true);
    // 42 is a code without a text of its own and falls back to the general one. Each reply also
    // claims a new hero for position 1, so the empty position at the end shows that nothing is
    // placed on a refusal.
    for (const auto& [result, tip] : std::vector<std::pair<int, std::string>>{
             {5, "on a trip"}, {9, "main hero"}, {10, "formation full"}, {17, "no hero"}, {19, "main place"},
             {42, "data error"}}) {
        host->tips.clear();
        LogicCommonNet::IsLock(true);
        auto m = Ack(2, 0, 1, result, true);
        Deliver(m);
        EXPECT_EQ(host->tips, Log{tip}) << result;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    EXPECT_EQ(screen.BattleHero(1), nullptr);
}

TEST_F(HeroBattleLogicTest, AHeroThatDiedTakesTheInjuryAndItsCardIsRedrawn) {
    MainAndThreeIdle();
    const auto hero = AddHero(6, eHS_Fight, 2);
    // 97 plus the configured 5 would be 102, so the upper end at 99 is reached.
    hero->SetInjury(97);
    CommonXML::Instance().m_nInjuryValueMax = 5;
    Msg_S_C_AckHeroDie m;
    m.lOnlyID = 6;
    Deliver(m);
    EXPECT_EQ(hero->State(), eHS_Dead);
    EXPECT_TRUE(hero->Die());
    EXPECT_EQ(hero->HP(), 0);
    EXPECT_EQ(hero->GetInjury(), 99) << "clamped";
    // The reply leaves a request for a redraw here.
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
}

// Heroes 1 and 3 both claim position 5: only the later one gets it, but both stay in the list.
// Hero 6 is listed with the formation because of its state, although it has no position.
TEST_F(HeroBattleLogicTest, ShowingRebuildsTheFormationAndListsTheRosterByState) {
    AddHero(1, eHS_Fight, 5, true);
    AddHero(2, eHS_Normal);
    AddHero(3, eHS_Dead, 5);
    AddHero(4, eHS_WineHouse);
    AddHero(5, eHS_Experience);
    AddHero(6, eHS_Fight, 0);
    screen.SetVisible(true);
    EXPECT_EQ(screen.BattleHero(5)->OnlyID(), 3) << "a later hero on a taken position replaces the earlier";
    std::vector<std::int64_t> listed;
    for (const auto& h : screen.AllHeroList()) listed.push_back(h->OnlyID());
    EXPECT_EQ(listed, (std::vector<std::int64_t>{1, 6, 3, 2})) << "formation, dead, idle; no tavern or trip hero";
    std::vector<std::string> names;
    for (const auto& [id, cell] : screen.ShowHero()) names.push_back(cell->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"1", "6", "3", "2"}));

    // Keeps the node itself, so the later comparison can tell a reused cell from one destroyed and
    // built again under the same name.
    stage::SceneNode* kept = screen.ShowHero().Get(2).Get();
    GameHeroMgr::Instance().FindHero(6, false)->State(eHS_WineHouse);
    screen.Refresh(true, false);
    fx.Step();
    EXPECT_EQ(screen.ShowHero().Count(), 3);
    EXPECT_FALSE(screen.ShowHero().ContainsKey(6)) << "the cell of a hero that left is destroyed";
    EXPECT_EQ(screen.ShowHero().Get(2).Get(), kept) << "kept by only id";
    EXPECT_EQ(screen.ShowHero().Get(2)->GetComponent<HeroHeadInfoCtrl>()->GetOnlyID(), 2);

    // Each round replaces the limits while the screen stays open, so the text has to be read anew
    // by Refresh and not just when the screen is shown.
    for (std::int32_t m = 1; m <= 5; ++m) {
        CommonXML::Instance().m_dicMaxFightHero = {{1, m}};
        screen.Refresh(false, false);
        EXPECT_EQ(screen.GetUI()->GetLable_MaxFightHeroTipsObject()->Text(), "max " + std::to_string(m));
    }
    EXPECT_EQ(screen.GetUI()->GetLable_HeroTipsObject()->Text(), "drag heroes");
    EXPECT_FALSE(Shown(screen.GetUI()->GetButton_BattleObject()));
}

// The formation is checked first: empty asks for a hero, one without the main hero asks for the
// main hero. After that the order is quick fight, robbery, travel to the selected map, and each is
// cleared before the next is tried, since it would otherwise go first again.
TEST_F(HeroBattleLogicTest, TryBattleStartsWhatTheSituationAsks) {
    screen.TryBattle();
    EXPECT_EQ(host->tips, Log{"need hero"});
    LogicCommon& common = LogicCommon::GetInstance();
    GameLogicManager::GetInstance();  // the hub stands, as in the game
    // Nobody is in the formation yet, so TryBattle has nothing to start the pending fight with and
    // opens the screen for choosing.
    HeroBattleLogic::SpeedyFight(4, 2, 0, [](std::int32_t, bool) {}, true);
    screen.TryBattle();
    EXPECT_TRUE(screen.IsShow()) << "a pending quick fight shows the formation";
    common.ClearSpeedFight();

    AddHero(1, eHS_Normal, 0, true);
    AddHero(2, eHS_Fight, 1);
    host->tips.clear();
    screen.TryBattle();
    EXPECT_EQ(host->tips, Log{"main hero"});
    GameHeroMgr::Instance().FindHero(1, false)->State(eHS_Fight);

    // A pending quick fight goes before a robbery.
    HeroBattleLogic::SpeedyFight(4, 2, 0, [](std::int32_t, bool) {}, true);
    CartData& cart = CartData::GetInstance();
    cart.SetCartTargetDBID(77);
    cart.SelCartData(carttest::Cart(77, 2));
    role->IsOpenCart(true);
    // Without a robbery that could really start, the quick fight going first would prove nothing.
    ASSERT_TRUE(cart.IsCartFight());
    screen.TryBattle();
    EXPECT_EQ(MapFights::GetInstance().CurRandMonsterID(), 4) << "the quick fight's difficulty goes to the hub";
    EXPECT_TRUE(Sent<Msg_C_S_ReqCartFight>().empty());
    common.ClearSpeedFight();
    screen.TryBattle();
    ASSERT_EQ(Sent<Msg_C_S_ReqCartFight>().size(), 1u) << "the robbery of the cart opened on the map";
    EXPECT_EQ(Sent<Msg_C_S_ReqCartFight>()[0]->lDBID, 77);
    // Target 0 ends the robbery. Left standing, it would be started again in place of the travel
    // below.
    cart.SetCartTargetDBID(0);

    BigMapData::GetInstance().CurSelWorldMapID(7);
    screen.TryBattle();
    ASSERT_EQ(Sent<Msg_C_S_ReqFlyToMap>().size(), 1u) << "no world-map row: travel";
}

// Only one combination is barred: an exploration map without m_bCanCityIn, chosen while standing
// in the city. Map 7 comes three times to vary the place alone, where 0 and 1 count as the city
// and 2 does not. Maps 9, 10 and 11 lack the flag as well but are no exploration maps, so they are
// flown to.
TEST_F(HeroBattleLogicTest, AnExplorationMapClosedToTheCityIsNotFlownToFromTheCity) {
    tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({
        {{"m_nMapId", "7"}, {"m_nFightBack", "5"}},
        {{"m_nMapId", "8"}, {"m_nFightBack", "5"}, {"m_bCanCityIn", "True"}},
        {{"m_nMapId", "9"}, {"m_nFightBack", "-1"}},
        {{"m_nMapId", "10"}, {"m_nFightBack", "0"}},
        {{"m_nMapId", "11"}, {"m_nFightBack", "5"}, {"m_fFightTitleSize", "1"}, {"m_fTitleRow", "8"},
         {"m_fTitleCol", "8"}},
    });
    AddHero(1, eHS_Fight, 5, true);
    struct Case {
        std::int32_t selected;
        std::int32_t standingOn;
        bool flies;
        const char* what;
    };
    const std::vector<Case> cases = {
        {7, 1, false, "an exploration map closed to the city, from the city"},
        {7, 0, false, "the same from the city's map 0"},
        {7, 2, true, "the same from outside the city"},
        {8, 1, true, "an exploration map open to the city"},
        {9, 1, true, "a building map"},
        {10, 1, true, "the main city"},
        {11, 1, true, "a fight map"},
    };
    for (const Case& c : cases) {
        // Messages and the flight mark outlast a case. Uncleared, a flight from the case before
        // would be counted for one that must refuse.
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        role->m_bIsFlyMap = false;
        GameState::GetInstance().SetCurMapID(c.standingOn);
        BigMapData::GetInstance().CurSelWorldMapID(c.selected);
        screen.TryBattle();
        const auto sent = Sent<Msg_C_S_ReqFlyToMap>();
        EXPECT_EQ(sent.size(), c.flies ? 1u : 0u) << c.what;
        EXPECT_EQ(role->m_bIsFlyMap, c.flies) << c.what;
        if (c.flies && !sent.empty()) {
            EXPECT_EQ(sent[0]->nMapID, c.selected) << c.what;
            EXPECT_TRUE(sent[0]->bNewExploreMap) << c.what;
        }
    }
    EXPECT_TRUE(host->tips.empty()) << "a refused flight shows nothing";
    // The rows are static and installed for this test alone; TryBattleStartsWhatTheSituationAsks,
    // for one, needs map 7 to have no row.
    GameState::GetInstance().SetCurMapID(-1);
    CWorldMapCfgTable::ResetStatics();
}

// A refusal shows its text and sends nothing. An accepted entry goes on like the start button: it
// selects the map of the reply and travels there, which is why a main hero has to stand in the
// formation.
TEST_F(HeroBattleLogicTest, ReplyToAnNpcMapFightSelectsTheMapAndStartsOrShowsItsText) {
    AddHero(1, eHS_Fight, 5, true);
    for (const auto& [result, tip] : std::vector<std::pair<int, std::string>>{
             {3, "map quest"}, {13, "map level"}, {14, "no money"}, {15, "no silver"}, {8, "data error"}}) {
        host->tips.clear();
        // Set by hand as if a trip had begun, so that its end can be seen.
        role->m_bIsFlyMap = true;
        Msg_S_C_AckEnterEctypeMap m;
        m.nResult = result;
        m.nMapID = 7;
        Deliver(m);
        EXPECT_EQ(host->tips, Log{tip});
        EXPECT_FALSE(role->m_bIsFlyMap) << "a refused entry ends the trip its request started";
    }
    EXPECT_TRUE(Sent<Msg_C_S_ReqFlyToMap>().empty());
    LogicCommonNet::IsLock(true);
    // The result keeps its default, which counts as accepted.
    Msg_S_C_AckEnterEctypeMap ok;
    ok.nMapID = 7;
    Deliver(ok);
    EXPECT_EQ(BigMapData::GetInstance().CurSelWorldMapID(), 7);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(Sent<Msg_C_S_ReqFlyToMap>().size(), 1u);
}

// The open type decides the way back. Search and exploration are hidden on opening and shown again
// on closing; from the big map nothing is hidden, and closing leads to the main screen.
TEST_F(HeroBattleLogicTest, ClosingReleasesTheLockAndGoesBackWhereItCameFrom) {
    battletest::RecordingScreen search(eUI_HeroSearch), probe(eUI_MainProbe), main(eUI_GameMain);
    // The recorders are registered under the ids of the real screens, so each show or hide sent to
    // those ids ends up in a log.
    logic->registry[eUI_HeroSearch] = &search;
    logic->registry[eUI_MainProbe] = &probe;
    logic->registry[eUI_GameMain] = &main;
    HeroBattleData& data = HeroBattleData::GetInstance();
    data.SetCurOpenType(eType_FromSearch);
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(search.log, Log{"hide"});
    // Map 4 and the lock are set only so that closing has something to clear.
    BigMapData::GetInstance().CurSelWorldMapID(4);
    LogicCommonNet::IsLock(true);
    Click(screen.GetUI()->GetButton_CloseObject());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(BigMapData::GetInstance().CurSelWorldMapID(), -1);
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(search.log, (Log{"hide", "show"}));

    data.SetCurOpenType(eType_FromProbe);
    EXPECT_EQ(probe.log, Log{"hide"});
    data.CloseHeroBattle();
    EXPECT_EQ(probe.log, (Log{"hide", "show"}));
    data.SetCurOpenType(eType_FromBigMap);
    EXPECT_TRUE(screen.IsShow()) << "shown over the current screens";
    EXPECT_TRUE(main.log.empty());
    data.CloseHeroBattle();
    EXPECT_EQ(main.log, Log{"show"});

    LogicCommon& common = LogicCommon::GetInstance();
    HeroBattleLogic::SpeedyFight(4, 2, 0, [](std::int32_t, bool) {}, true);
    screen.SetVisible(true);
    screen.Button_CloseOnButtonClick(nullptr);
    EXPECT_FALSE(common.IsSpeedFight()) << "the quick fight is dropped";
    EXPECT_FALSE(screen.IsShow());
    CartData& cart = CartData::GetInstance();
    role->IsOpenCart(true);
    cart.SetCartTargetDBID(77);
    // Turned off first, so the true after closing can come only from the close itself.
    cart.IsNeedShowCart(false);
    screen.SetVisible(true);
    screen.Button_CloseOnButtonClick(nullptr);
    EXPECT_FALSE(cart.IsCartFight()) << "the robbery is forgotten";
    EXPECT_TRUE(cart.IsNeedShowCart()) << "the cart screen reopens in town";
    EXPECT_FALSE(screen.IsShow());
}

// The tower's speedy fight pending in the shared helper
// starts from the formation as the stored difficulty's map fight, and
// closing the formation drops it.
TEST_F(HeroBattleLogicTest, ThePendingSpeedyFightStartsFromTheFormationAndClosingDropsIt) {
    GameLogicManager::ResetInstance();
    LogicCommon::ResetInstance();
    AddHero(1, eHS_Fight, 5, true);
    LogicCommon& common = LogicCommon::GetInstance();
    // The end is the starter's own function (it captures nothing).
    static std::vector<std::int32_t> ended;
    // A lambda without captures can still reach a static. It outlives the test, so it is emptied
    // in case the test runs again in the same process.
    ended.clear();
    // The first argument is the difficulty and arrives as CurRandMonsterID. The main hero already
    // stands in the formation, so the fight starts inside this call and the screen need not open
    // first.
    HeroBattleLogic::SpeedyFight(3, 17, 501, [](std::int32_t n, bool) { ended.push_back(n); }, false);
    EXPECT_EQ(MapFights::GetInstance().CurRandMonsterID(), 3) << "started at once from the formation";
    EXPECT_TRUE(common.IsSpeedFight()) << "pending until the fight ends";
    EXPECT_TRUE(Sent<Msg_C_S_ReqFlyToMap>().empty()) << "no travel for a speedy fight";

    screen.SetVisible(true);
    Click(screen.GetUI()->GetButton_CloseObject());
    EXPECT_FALSE(common.IsSpeedFight());
    EXPECT_EQ(common.LastOPIndex(), -1);
    EXPECT_FALSE(screen.IsShow());
    // Plays the end of a fight after the close. If the close had left the starter's function in
    // place, it would be called now and put an index into the list.
    common.FightCallBack(true);
    EXPECT_TRUE(ended.empty()) << "a dropped fight reports nothing";
    // Both singletons were made anew at the start; dropping them again keeps this test's fight
    // state from the tests that follow.
    LogicCommon::ResetInstance();
    GameLogicManager::ResetInstance();
}

}  // namespace
