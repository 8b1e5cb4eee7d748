// The tournament screen on its shipped document: the entry view by phase and
// record, the countdown texts (checked against python3's datetime), every
// button's refusals and requests, the team, history, aid and challenge
// panels with their reused rows, the five-second fight countdown into the
// fight, the phase watch on frame time and the return after a fight.

#include <string>
#include <vector>

#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "tests/Tervalo/Tourn/TournamentTestSupport.h"

namespace {

using tourntest::Log;
using tournscreentest::TournamentLogicTest;

TEST_F(TournamentLogicTest, TheEntryViewFollowsThePhaseAndThePlayersRecord) {
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "21"}, {"m_strName", "Ace"}, {"m_nResID", "7"}}});
    auto top = std::make_shared<STournMemberInfo>(Member(77, 900, 1));
    top->nLevel = 21;
    top->szCharName = stage::NullableString("Champ");
    top->nCurWinning = 6;
    TournData::Instance().SetTopOneData(top);

    // The hour picks the phase throughout these tests: 9 is Join, 12 is Ready, 13 is Start and 15
    // is End.
    At(9, 0);
    Player(true);
    screen.SetVisible(true);
    // Opening the screen asks for the data by itself. Take() also empties the log, so later checks
    // see only newer requests.
    EXPECT_EQ(Take(), Log{"336"});
    EXPECT_TRUE(Shown(V().Getobj_TournEnterObject()));
    EXPECT_FALSE(Shown(V().Getobj_TournGameObject()));
    EXPECT_TRUE(Shown(V().GetLabel_JoinObject()));
    EXPECT_FALSE(Shown(V().GetButton_JoinObject()));
    EXPECT_FALSE(Shown(V().GetButton_EnterTournObject()));
    EXPECT_EQ(Text(V().GetLabel_TopObject()), "last top");
    EXPECT_EQ(Text(V().GetLabel_TopOneNameObject()), "Champ");
    EXPECT_EQ(Text(V().GetLabel_TopOneWinningStreakObject()), "6 wins");
    EXPECT_EQ(Text(V().GetLabel_MyCampObject()), "red");
    ASSERT_TRUE(Shown(V().GetHeroModelInfoObject()));
    ASSERT_TRUE(TournData::Instance().HeroPhoto()) << "the champion's model";
    const TouchMove* drag = V().GetSprite_TouchMoveObject()->Node()->GetComponent<TouchMove>();
    ASSERT_NE(drag, nullptr);
    // The drag area has to hold the same model that TournData made for the champion, or a drag
    // would act on something other than the one displayed.
    EXPECT_EQ(drag->CurShowHeroPhoto(), TournData::Instance().HeroPhoto());

    struct Case {
        int hour;
        bool bRecord, bJoin;
        std::uint8_t camp;
        bool join, enter;
        const char *top, *camp_text;
    };
    // The join button needs an unregistered player in Join. The enter button needs a registered
    // one in Ready or Start, so the registered player in End sees neither. The title speaks of the
    // current top in Ready and Start and of the last one otherwise.
    const Case cases[] = {
        {12, true, true, 2, false, true, "cur top", "blue"},   // Ready, registered
        {12, true, false, 1, false, false, "cur top", "red"},  // Ready, not registered
        {13, true, true, 1, false, true, "cur top", "red"},    // Start
        {9, true, false, 1, true, false, "last top", "red"},   // Join, not registered
        {15, true, true, 1, false, false, "last top", "red"},  // End
    };
    for (const Case& c : cases) {
        // A new TournData for each case keeps the record of the case before from deciding the
        // buttons. It also loses the phase, so the clock is set after it and not before.
        TournData::ResetInstance();
        At(c.hour, 30);
        if (c.bRecord) Player(c.bJoin, c.camp);
        screen.SetVisible(true);
        EXPECT_EQ(Shown(V().GetButton_JoinObject()), c.join) << c.hour;
        EXPECT_EQ(Shown(V().GetButton_EnterTournObject()), c.enter) << c.hour;
        EXPECT_EQ(Text(V().GetLabel_TopObject()), c.top) << c.hour;
        EXPECT_EQ(Text(V().GetLabel_MyCampObject()), c.camp_text) << c.hour;
        EXPECT_EQ(Shown(V().GetHeroModelInfoObject()), c.hour == 9) << "the model only in Join";
    }

    // Without a player record: zero standings and no entry buttons.
    TournData::ResetInstance();
    // Ready would offer the enter button to a registered player, so its absence here comes from
    // the missing record and not from the hour.
    At(12, 30);
    screen.SetVisible(true);
    for (stage::TextLabel* l : {V().GetLabel_WinningStreakObject(), V().GetLabel_CurWinningObject(),
                                V().GetLabel_WinCountObject(), V().GetLabel_FailCountObject(),
                                V().GetLabel_GetPrestigeObject()})
        EXPECT_EQ(Text(l), "0");
    EXPECT_EQ(Text(V().GetLabel_MyCampObject()), "");
    EXPECT_EQ(Text(V().GetLabel_AidCountObject()), "0/3");
    EXPECT_FALSE(Shown(V().GetButton_JoinObject()));
    EXPECT_FALSE(Shown(V().GetButton_EnterTournObject()));
}

TEST_F(TournamentLogicTest, TheCountdownCountsToTheEndOfRegistrationOrTheStart) {
    const STournCfg& cfg = CommonXML::Instance().m_sTournCfg;
    // Works out the expected text independently in Python. Both times are in the same zone, so the
    // offset cancels out. The result starts with a space, which separates it from the "join in"
    // put before it. Only the seconds part of the difference is used, which is enough for spans
    // shorter than a day.
    const auto py = [](const char* now, const char* target) {
        const std::string script =
            std::string("from datetime import datetime, timezone, timedelta; z = timezone(timedelta(hours=8)); ") +
            "n = datetime(" + now + ", tzinfo=z); t = datetime(" + target + ", tzinfo=z); d = t - n; " +
            "h, r = divmod(d.seconds, 3600); print(' %02d:%02d:%02d' % (h, r // 60, r % 60), end='')";
        return logictest::PythonText(script.c_str());
    };
    // From 09:44:53 to the end of registration at 12:00:00 is 2 h 15 min 7 s, which the literal
    // below states as a second check beside Python's.
    const stage::DateTime morning(2026, 12, 30, 9, 44, 53);
    EXPECT_EQ(TournamentLogic::CountdownText(eTournT_Join, morning, cfg),
              "join in" + py("2026, 12, 30, 9, 44, 53", "2026, 12, 30, 12, 0, 0"));
    EXPECT_EQ(TournamentLogic::CountdownText(eTournT_Join, morning, cfg), "join in 02:15:07");
    // Noon has passed, so the countdown runs to noon of the next day: 14 h 29 min 45 s.
    const stage::DateTime evening(2026, 12, 30, 21, 30, 15);
    EXPECT_EQ(TournamentLogic::CountdownText(eTournT_Join, evening, cfg),
              "join in" + py("2026, 12, 30, 21, 30, 15", "2026, 12, 31, 12, 0, 0"))
        << "the next day's end of registration";
    EXPECT_EQ(TournamentLogic::CountdownText(eTournT_Join, stage::DateTime(2026, 12, 30, 14, 3, 0), cfg), "")
        << "2 h 3 min past it: the minutes component is 3";
    // In Ready the target is the start at 13:00 instead, 19 min 59 s away.
    EXPECT_EQ(TournamentLogic::CountdownText(eTournT_Ready, stage::DateTime(2026, 12, 30, 12, 40, 1), cfg),
              "start in" + py("2026, 12, 30, 12, 40, 1", "2026, 12, 30, 13, 0, 0"));
    // A span of a day or more gets a day count in front of the hours; the leading space stays.
    const stage::TimeSpan span = stage::TimeSpan::FromSeconds(86400 + 3 * 3600 + 4 * 60 + 5);
    EXPECT_EQ(TournamentLogic::SpanText(span), " 1d03:04:05");

    // The label while shown in Join.
    SetNow(morning);
    // Moving the clock does not change the stored phase; it has to be worked out again before the
    // screen opens in Join.
    TournData::Instance().CheckTimeType();
    screen.SetVisible(true);
    screen.UpdateTime();
    EXPECT_TRUE(Shown(V().GetLabel_StartTimeObject()));
    EXPECT_FALSE(Shown(V().GetLabel_GameStartObject()));
    EXPECT_EQ(Text(V().GetLabel_StartTimeObject()), "join in 02:15:07");
}

TEST_F(TournamentLogicTest, EntryButtonsSendOrRefuse) {
    At(9, 0);
    Player(false);
    screen.SetVisible(true);
    // Drops the data request that opening the screen sent, so that the next check sees only the
    // click's.
    Take();
    Click(V().GetButton_JoinObject());
    EXPECT_EQ(Take(), Log{"336 join"});
    At(12, 10);
    // From here on some handlers are called directly, which reaches their own checks whatever
    // state the button is in. At 12:10 registration is over, so the handler refuses with a tip and
    // sends nothing.
    screen.Button_JoinOnClick(nullptr);
    EXPECT_EQ(Tips(), Log{"t3"});
    EXPECT_TRUE(Take().empty());

    // The phase would allow entry, but the record still says unregistered; the handler then does
    // nothing. Once the record says registered, the same action sends operation 1.
    screen.Button_EnterTournOnClick(nullptr);
    EXPECT_TRUE(Take().empty()) << "not registered";
    Player(true);
    Click(V().GetButton_EnterTournObject());
    EXPECT_EQ(Take(), Log{"337 1"});

    // The formation screen: only-swap in Start, free in Ready, refused otherwise.
    TournHeroPosLogic formation;
    Load(formation, "TournHeroPos");
    // Hidden before each press, so that a visible formation screen can only be the work of that
    // press.
    formation.SetVisible(false);
    Click(V().GetButton_ChangeHeroPostObject());
    EXPECT_TRUE(formation.IsShow());
    EXPECT_FALSE(formation.OnlySwapPos());
    formation.SetVisible(false);
    // The same button opens the screen in only-swap mode once the fights have started, while at
    // 12:10 it opened without that limit. In End it stays closed and a tip is shown.
    At(13, 10);
    screen.Button_ChangeHeroPostOnClick(nullptr);
    EXPECT_TRUE(formation.IsShow());
    EXPECT_TRUE(formation.OnlySwapPos());
    formation.SetVisible(false);
    At(15, 0);
    screen.Button_ChangeHeroPostOnClick(nullptr);
    EXPECT_FALSE(formation.IsShow());
    EXPECT_EQ(Tips(), Log{"t1"});

    ShopLogic shop;
    Load(shop, nullptr);
    Click(V().GetButton_ChangeShopObject());
    EXPECT_EQ(shop.CurShopType(), eShelfType_Tourn);

    HelpLogic help;
    Load(help, "Help");
    help.SetVisible(false);
    Click(V().GetButton_HelpObject());
    ASSERT_TRUE(help.IsShow());
    EXPECT_EQ(Text(help.GetHelpUI()->GetLabel_HelpTitleObject()), "help");
    EXPECT_EQ(Text(help.GetHelpUI()->GetLabel_HelpInfoObject()), "how");

    // Puts in a pending fight so that closing has something to drop. Afterwards the countdown is
    // back at -1, which means none is running, and the opponent's id is 0.
    screen.AckFightData(SArenaFightDataEx{}, true, 9, 5);
    Click(V().GetButton_CloseObject());
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(screen.FightCDTime(), -1);
    EXPECT_FALSE(screen.PendingFight());
    EXPECT_EQ(screen.DstDBID(), 0);
}

TEST_F(TournamentLogicTest, ChallengesAndExtraChallengesCheckCountdownPhaseCountsAndSilver) {
    Enter(13, 10);
    const auto red = Team(2, 1), blue = Team(2, 2);
    std::vector<STournMemberInfo> all = red;
    all.insert(all.end(), blue.begin(), blue.end());
    TournData::Instance().SetTeamList(&all);

    // The running countdown alone blocks the challenge: the phase and the entry state would allow
    // it, as the same press shows once the countdown is gone.
    screen.AckFightData(SArenaFightDataEx{}, false, 9, 5);
    Click(V().GetButton_ChallengeObject());
    EXPECT_EQ(Tips(), Log{"t10"}) << "during a fight countdown";
    screen.Clear();
    // Clear() resets the screen's state, so the entry is set again for the next press to come from
    // inside the tournament.
    screen.SetEnterTourn(true);
    Click(V().GetButton_ChallengeObject());
    EXPECT_EQ(Take(), Log{"337 2"});

    // Count 45 holds the challenges already used. With 1 used a free one is left, so buying
    // another is refused; with 2 used none is left and the price is checked.
    GameTaskCountMgr::GetInstance().SetTaskCount(45, 1, false);
    Click(V().GetButton_AddChallCntObject());
    EXPECT_EQ(Tips(), Log{"t11"});
    EXPECT_TRUE(Take().empty());
    GameTaskCountMgr::GetInstance().SetTaskCount(45, 2, false);
    // The price is 50, so 20 silver falls 30 short, and the tip ends in that missing amount.
    role->SetCharAttr(eCharAttr_Sliver, 20);
    screen.Button_AddChallCntOnClick(nullptr);
    EXPECT_EQ(Tips(), Log{"no silver30"});
    EXPECT_FALSE(box.IsShow());
    // Exactly the price is enough. The press then only opens the question; the request goes out
    // after Yes, so no silver is committed by the first press.
    role->SetCharAttr(eCharAttr_Sliver, 50);
    screen.Button_AddChallCntOnClick(nullptr);
    ASSERT_TRUE(box.IsShow());
    EXPECT_EQ(Text(box.GetRootObj()->FindChild("Label_MessageInfo")->GetComponent<stage::TextLabel>()),
              "buy for 50?");
    EXPECT_TRUE(Take().empty());
    box.Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(Take(), Log{"337 4"});
}

TEST_F(TournamentLogicTest, BuyingAidChecksThePhaseTheMaximumAndThePrice) {
    Enter(13, 10);
    // One row for each aid level already bought, holding a silver and a money price: the first aid
    // costs 100 silver, the second 40 money and the third nothing.
    Consume({{100, 0}, {0, 40}, {0, 0}});
    struct Case {
        int hour, aid, silver, money;
        Log tips, sent;
    };
    // The tips name the shortfall: 100 - 60 leaves 40 silver, and 40 - 15 leaves 25 money. The
    // phase and maximum cases have plenty of both, so the price cannot be what refuses them.
    // Having exactly the price succeeds, and the currency that is not asked for may be 0.
    const Case cases[] = {
        {15, 0, 999, 999, {"t1"}, {}},             // outside Ready and Start
        {13, 3, 999, 999, {"t2"}, {}},             // at the maximum
        {13, 0, 60, 999, {"no silver40"}, {}},     // a silver price
        {12, 1, 999, 15, {"no money25"}, {}},      // only a money price
        {13, 0, 100, 0, {}, {"337 0"}},
        {12, 1, 0, 40, {}, {"337 0"}},
        {13, 2, 0, 0, {}, {"337 0"}},              // no price
    };
    for (const Case& c : cases) {
        At(c.hour, 10);
        GameTaskCountMgr::GetInstance().SetTaskCount(43, c.aid, false);
        role->SetCharAttr(eCharAttr_Sliver, c.silver);
        role->SetCharAttr(eCharAttr_Money, c.money);
        // Calls the handler directly, so that its own checks are tested even where the panel would
        // not offer the button, as at the maximum.
        screen.Button_AidOKOnClick(nullptr);
        EXPECT_EQ(Tips(), c.tips) << c.hour << " " << c.aid;
        EXPECT_EQ(Take(), c.sent) << c.hour << " " << c.aid;
    }
}

TEST_F(TournamentLogicTest, TheAidPanelShowsTheCurrentAndNextBonusAndThePrice) {
    Enter(13, 10);
    // Only two rows this time, so that a player with two aids finds no price row at all, unlike a
    // row with two zeros.
    Consume({{100, 0}, {0, 40}});
    // With one aid bought, the panel compares level 1 with level 2 and takes the price from the
    // second row, 40 money, so the money icon is the one shown.
    GameTaskCountMgr::GetInstance().SetTaskCount(43, 1, false);
    Click(V().GetButton_AidObject());
    ASSERT_TRUE(Shown(V().GetPanel_AidObject()));
    EXPECT_EQ(Text(V().GetLabel_AidLvObject()), "1/3");
    EXPECT_EQ(Text(V().GetLabel_CurAidLvObject()), "aid 1");
    EXPECT_EQ(Text(V().GetLabel_CurAddAttrObject()), "+5%");
    EXPECT_EQ(Text(V().GetLabel_CurAddDefObject()), "+4%");
    EXPECT_EQ(Text(V().GetLabel_CurAddHPObject()), "+10%");
    EXPECT_TRUE(Shown(V().GetnextattrObject()));
    EXPECT_EQ(Text(V().GetLabel_NextAidLvObject()), "aid 2");
    EXPECT_EQ(Text(V().GetLabel_NextAddAttrObject()), "+10%");
    EXPECT_EQ(Text(V().GetLabel_NextAddHPObject()), "+20%");
    EXPECT_EQ(Text(V().GetLabel_AidNeedObject()), "40");
    EXPECT_TRUE(Shown(V().GetSprite_AidMoneyObject()));
    EXPECT_FALSE(Shown(V().GetSprite_AidSilverObject()));
    EXPECT_TRUE(Shown(V().GetButton_AidOKObject()));

    // With none bought, the first row applies, 100 silver. The money icon was visible a moment
    // ago, so this also shows that the redraw hides the icon no longer needed.
    GameTaskCountMgr::GetInstance().SetTaskCount(43, 0, false);
    screen.ShowAidInfo(true);
    EXPECT_EQ(Text(V().GetLabel_AidNeedObject()), "100");
    EXPECT_TRUE(Shown(V().GetSprite_AidSilverObject()));
    EXPECT_FALSE(Shown(V().GetSprite_AidMoneyObject()));

    // A missing row hides the price but not the rest: level 3 is still within the maximum of 3, so
    // the next bonus is shown and the money icon remains.
    GameTaskCountMgr::GetInstance().SetTaskCount(43, 2, false);
    screen.ShowAidInfo(true);
    EXPECT_FALSE(Shown(V().GetLabel_AidNeedObject())) << "no consume row for 2";
    EXPECT_TRUE(Shown(V().GetSprite_AidMoneyObject()));
    EXPECT_TRUE(Shown(V().GetnextattrObject())) << "3 <= 3";

    // At the maximum there is nothing left to buy, so the next bonus, the button and both icons
    // disappear together.
    GameTaskCountMgr::GetInstance().SetTaskCount(43, 3, false);
    screen.ShowAidInfo(true);
    EXPECT_FALSE(Shown(V().GetnextattrObject()));
    EXPECT_FALSE(Shown(V().GetButton_AidOKObject()));
    EXPECT_FALSE(Shown(V().GetSprite_AidMoneyObject()));
    EXPECT_FALSE(Shown(V().GetSprite_AidSilverObject()));
    Click(V().GetButton_AidCloseObject());
    EXPECT_FALSE(Shown(V().GetPanel_AidObject()));
}

TEST_F(TournamentLogicTest, TeamRowsAreReusedAndSurplusRowsHidden) {
    Enter(13, 10);
    // All eight are in camp 1, so the blue side must count 0 instead of keeping anything from the
    // red one.
    const auto eight = Team(8, 1);
    TournData::Instance().SetTeamList(&eight);
    screen.Refresh();
    EXPECT_EQ(Text(V().GetLabel_RedInfoObject()), "8 men");
    EXPECT_EQ(Text(V().GetLabel_BlueInfoObject()), "0 men");
    ASSERT_EQ(screen.RedRows().size(), 8u);
    EXPECT_EQ(screen.RedRows()[0].Get()->Name(), "0");
    EXPECT_EQ(screen.RedRows()[0].Get()->Parent(), V().GetGrid_RedRankObject()->Node());
    TournMemberInfoCtrl& first = Row(screen.RedRows(), 0);
    EXPECT_EQ(first.GetDBID(), 100);
    EXPECT_EQ(Text(first.m_Label_Rank.Get()), "1");
    EXPECT_TRUE(Shown(first.m_Label_Rank.Get()));
    EXPECT_FALSE(Shown(first.m_Sprite_TopBg.Get())) << "no rank pictures in the teams";
    EXPECT_EQ(Text(first.m_Label_Value.Get()), "1000");
    // The row used as the pattern for the others stays hidden itself, or it would appear as an
    // extra member.
    EXPECT_FALSE(Shown(V().GetTournMemberInfoObject()));

    // Remembers the first row that becomes surplus when the team shrinks from eight to five.
    // Finding the same address later shows that the row was kept for reuse.
    const stage::SceneNode* sixth = screen.RedRows()[5].Get();
    const auto five = Team(5, 1);
    TournData::Instance().SetTeamList(&five);
    screen.Refresh();
    ASSERT_EQ(screen.RedRows().size(), 8u);
    // The row list keeps its length of 8, so its size does not tell how many members there are;
    // only the visible rows do.
    EXPECT_EQ(ShownRows(screen.RedRows()), 5u);
    EXPECT_EQ(screen.RedRows()[5].Get(), sixth) << "hidden, not destroyed";
    EXPECT_EQ(Text(V().GetLabel_RedInfoObject()), "5 men");
}

TEST_F(TournamentLogicTest, TheHistoryListsSlotsFromTheLastAndSkipsEmptyOnes) {
    Enter(13, 10);
    auto record = Record(true, 1, {});
    // Record() leaves the log unset, so both the log and its 30 slots have to be created before
    // entries can be written.
    record->sLog.emplace();
    record->sLog->sTHistory.emplace(30);
    // Captures the record by reference and writes into it directly, so all entries must be in
    // place before the record is handed over and the screen refreshed.
    auto entry = [&](std::size_t slot, std::int64_t start, const char* name) {
        STournHistoryInfo h;
        h.lStartTime = start;
        h.szDstCharaName = stage::NullableString(name);
        (*record->sLog->sTHistory)[slot] = h;
    };
    entry(0, 1700000000, "first");
    // A start time of 0 marks a slot as empty even though it has a name, so four entries give
    // three rows.
    entry(3, 0, "none");
    entry(29, 1700000500, "last");
    // Written after slot 29 on purpose of the order check: rows follow the slot number downwards,
    // 29, 12, 0, and not the order of writing.
    entry(12, 1700000200, "middle");
    TournData::Instance().SetMyData(record);
    screen.Refresh();
    ASSERT_EQ(screen.HistoryRows().size(), 3u);
    // The expected texts come from the same formatter as the rows, so this checks their order and
    // not the time format, and it does not depend on the time zone.
    const auto time = [](std::int64_t t) { return CartHistoryInfoCtrl::GetTimeText(t); };
    const std::vector<std::string> expected{time(1700000500), time(1700000200), time(1700000000)};
    for (std::size_t i = 0; i < 3; ++i) {
        const stage::SceneNode* row = screen.HistoryRows()[i].Get();
        EXPECT_TRUE(Shown(row));
        EXPECT_EQ(Text(row->FindChild("Label_Time")->GetComponent<stage::TextLabel>()), expected[i]) << i;
    }
    EXPECT_FALSE(Shown(V().GetTournLogInfoObject()));
    EXPECT_FALSE(Shown(V().GetButton_MyLogObject())) << "the filter buttons stay hidden";
}

TEST_F(TournamentLogicTest, ChallengeRowsFollowTheStateTable) {
    Enter(13, 10);
    std::vector<STournMemberInfo> all = Team(1, 1);
    const auto blue = Team(1, 2);
    all.insert(all.end(), blue.begin(), blue.end());
    TournData::Instance().SetTeamList(&all);
    std::vector<STournMemberInfo> chall;
    // Makes one challenge row for each state from 0 to 6. For these members the camp field holds
    // the state, and the rows keep the list's order, so the row index equals the state further
    // down.
    for (std::uint8_t camp = 0; camp <= 6; ++camp) {
        STournMemberInfo m = Member(500 + camp, 10, camp);
        // The level field serves as the rank here. State 0 gets 2, which is drawn as the picture
        // for second place; state 1 gets 4 + 1 = 5, which is written as "No.5".
        m.nLevel = static_cast<std::int16_t>(camp == 0 ? 2 : 4 + camp);
        chall.push_back(m);
    }
    TournData::Instance().SetChallList(&chall);
    // One challenge used leaves one, which is the number shown, and while it is left the button
    // for buying more is hidden.
    GameTaskCountMgr::GetInstance().SetTaskCount(45, 1, false);
    screen.ShowChallList(true);
    EXPECT_EQ(Text(V().GetLabel_ChallCountObject()), "1");
    EXPECT_FALSE(Shown(V().GetButton_AddChallCntObject()));
    ASSERT_EQ(screen.ChallRows().size(), 7u);

    TournMemberInfoCtrl& second = Row(screen.ChallRows(), 0);
    EXPECT_TRUE(Shown(second.m_Sprite_TopBg.Get()));
    EXPECT_EQ(second.m_Sprite_TopBg.Get()->SpriteName(), "bzf_2second");
    EXPECT_FALSE(Shown(second.m_Label_Rank.Get()));
    EXPECT_TRUE(second.m_Button_Chall.Get()->IsEnabledState());
    EXPECT_EQ(Text(Row(screen.ChallRows(), 1).m_Label_Rank.Get()), "No.5");

    // What a row in one state displays, and what pressing it shows or sends.
    struct Expect {
        bool button, enabled, noFight, nextFight;
        Log tips, sent;
    };
    // Only state 0 sends a challenge, with the member's id. State 1 has a disabled button and a
    // tip, 2 and 3 are marked as not fighting, and 4 as fighting next. State 5 has a disabled
    // button without a tip, and 6 shows nothing.
    const Expect expect[] = {
        {true, true, false, false, {}, {"337 3 500"}}, {true, false, false, false, {"t13"}, {}},
        {false, false, true, false, {"t14"}, {}},      {false, false, true, false, {"t14"}, {}},
        {false, false, false, true, {"t15"}, {}},      {true, false, false, false, {}, {}},
        {false, false, false, false, {}, {}},
    };
    for (std::size_t i = 0; i < 7; ++i) {
        TournMemberInfoCtrl& row = Row(screen.ChallRows(), i);
        EXPECT_EQ(Shown(row.m_Button_Chall.Get()), expect[i].button) << i;
        // Whether a button is enabled matters only where it is visible, so hidden ones are not
        // compared.
        if (expect[i].button) {
            EXPECT_EQ(row.m_Button_Chall.Get()->IsEnabledState(), expect[i].enabled) << i;
        }
        EXPECT_EQ(Shown(row.m_Label_NoFight.Get()), expect[i].noFight) << i;
        EXPECT_EQ(Shown(row.m_Label_NextFight.Get()), expect[i].nextFight) << i;
        // Called directly because a hidden or disabled button could not be clicked; the handler
        // has to refuse by state on its own.
        row.Click_ChallOnClick(nullptr);
        EXPECT_EQ(Tips(), expect[i].tips) << i;
        EXPECT_EQ(Take(), expect[i].sent) << i;
    }
    // A state beyond the table must fall back to doing nothing, since the value is a byte and can
    // be anything up to 255.
    EXPECT_EQ(TournMemberInfoCtrl::StateOf(255).ePress, TournMemberInfoCtrl::ChallPress::Nothing);

    // The row's button is wired; with no free challenge left it refuses.
    Click(Row(screen.ChallRows(), 0).m_Button_Chall.Get());
    EXPECT_EQ(Take(), Log{"337 3 500"});
    // The second used challenge was the last free one, so the same row that just sent a request
    // now refuses with a tip.
    GameTaskCountMgr::GetInstance().SetTaskCount(45, 2, false);
    Row(screen.ChallRows(), 0).Click_ChallOnClick(nullptr);
    EXPECT_EQ(Tips(), Log{"t17"});
    EXPECT_TRUE(Take().empty());
    Click(V().GetButton_ChallengeCloseObject());
    EXPECT_FALSE(screen.IsShowChall());
}

TEST_F(TournamentLogicTest, AFightReplyCountsFiveSecondsDownIntoTheFight) {
    Enter(13, 10);
    screen.UpdateTime();
    EXPECT_EQ(Text(V().GetLabel_FightTipsObject()), "t9") << "no countdown";

    Msg_S_C_Ack_TournFightData reply;
    reply.bBeFight = true;
    reply.nDstDBID = 4242;
    // The same reply is handled twice, first outside and then inside the tournament, so the entry
    // state is the only difference between dropping the fight and starting the countdown.
    screen.SetEnterTourn(false);
    TournNet::Instance().ProcessMsg(reply);
    EXPECT_EQ(screen.FightCDTime(), -1) << "outside the tournament the fight is dropped";
    screen.SetEnterTourn(true);
    TournNet::Instance().ProcessMsg(reply);
    EXPECT_EQ(screen.FightCDTime(), 5);
    // Opens the challenge panel so that its closing at the start of the fight can be seen.
    screen.ShowChallList(true);
    // Each UpdateTime call takes one second off before writing the text, so the first shows 4 and
    // not 5. Four calls lead down to 1, and the fifth reaches 0 and starts the fight.
    for (const char* text : {"fight in 4", "fight in 3", "fight in 2", "fight in 1"}) {
        screen.UpdateTime();
        EXPECT_EQ(Text(V().GetLabel_FightTipsObject()), text);
    }
    // Checked just before the last step, to show that nothing is loaded while the countdown is
    // still running.
    EXPECT_TRUE(tournscreentest::TournFight().empty());
    screen.UpdateTime();
    EXPECT_EQ(Text(V().GetLabel_FightTipsObject()), "");
    EXPECT_FALSE(screen.IsShowChall());
    // The entry carries the opponent's id from the reply and the word for bBeFight being true, so
    // both survived the countdown.
    EXPECT_EQ(tournscreentest::TournFight(), Log{"fight 4242 challenged"}) << "the record is loaded before the fight map";
}

TEST_F(TournamentLogicTest, ThePhaseIsWatchedOnFrameTimeAndItsEndLeavesTheTournament) {
    At(13, 10);
    Player(true);
    screen.SetVisible(true);
    // Moves only the clock. The stored phase stays Start until the screen's own check notices the
    // change.
    SetNow(stage::DateTime(2026, 12, 30, 14, 30, 0));
    auto frames = [&](int n) {
        // A quarter of a second is exact in binary, so the sum has no rounding error: 39 frames
        // make 9.75 s, and the 40th makes exactly 10 s.
        for (int i = 0; i < n; ++i) screen.UpdateUI(0.0f, 0.25f);
    };
    frames(39);
    EXPECT_EQ(TournData::Instance().CurTournTimeType(), eTournT_Start);
    // Changes the camp behind the screen's back. The label goes on reading "red" until something
    // refreshes it, which makes a refresh visible as "blue".
    TournData::Instance().SetMyData(Record(true, 2, {}));
    frames(1);
    EXPECT_EQ(TournData::Instance().CurTournTimeType(), eTournT_End) << "checked after 10 s";
    EXPECT_FALSE(box.IsShow()) << "no box in the entry view";
    EXPECT_EQ(Text(V().GetLabel_MyCampObject()), "red") << "and no refresh";
    EXPECT_TRUE(Shown(V().GetLabel_GameStartObject()));
    // The phase check has left the start label as it was; the next UpdateTime is what hides it,
    // with the countdown and the enter button.
    screen.UpdateTime();
    EXPECT_FALSE(Shown(V().GetLabel_GameStartObject()));
    EXPECT_FALSE(Shown(V().GetLabel_StartTimeObject()));
    EXPECT_FALSE(Shown(V().GetButton_EnterTournObject()));

    // Back into Start, so the second check, at 20 s, finds a different phase. The refresh it
    // causes finally brings the new camp to the label.
    SetNow(stage::DateTime(2026, 12, 30, 13, 30, 0));
    frames(39);
    EXPECT_EQ(TournData::Instance().CurTournTimeType(), eTournT_End);
    frames(1);
    EXPECT_EQ(TournData::Instance().CurTournTimeType(), eTournT_Start) << "checked again after 20 s";
    EXPECT_EQ(Text(V().GetLabel_MyCampObject()), "blue") << "another phase refreshes";
    // From here on the player is in the tournament, the state in which finding End opens a box
    // instead of passing silently as it did above.
    screen.SetEnterTourn(true);
    SetNow(stage::DateTime(2026, 12, 30, 14, 30, 0));
    // Twenty frames are 5 s, which makes 25 s in all. The next check is due at 30 s, so the passed
    // end is not noticed yet.
    frames(20);
    EXPECT_EQ(TournData::Instance().CurTournTimeType(), eTournT_Start) << "25 s: two checks only";
    frames(20);
    ASSERT_TRUE(box.IsShow()) << "the end in the tournament";
    EXPECT_EQ(Text(box.GetRootObj()->FindChild("Label_MessageInfo")->GetComponent<stage::TextLabel>()), "over");
    // The box alone does not leave the tournament; confirming it does, and the entry view replaces
    // the game view.
    box.Button_ConfirmOnButtonClick(nullptr);
    EXPECT_FALSE(screen.IsEnterTourn());
    EXPECT_TRUE(Shown(V().Getobj_TournEnterObject()));
    EXPECT_FALSE(Shown(V().Getobj_TournGameObject()));

    // Nothing without a main role.
    role->Destroy();
    // Releasing the pointer here also makes TearDown skip the role, which has already been
    // destroyed.
    role.reset();
    GamePlayerMgr::ResetInstance();
    // Without a main role the frames must not even advance the check timer, so an unchanged time
    // shows that the update returned before doing any work.
    const float before = screen.LastCheckTime();
    frames(4);
    EXPECT_EQ(screen.LastCheckTime(), before);
}

// The town marks the call when it reopens the screen after a fight (its
// own test pins that part).
TEST_F(TournamentLogicTest, AFightCallReopensTheScreenInTheRunningTournament) {
    At(13, 10);
    Player(true);
    // The mark is set before the screen opens, because opening is what reads it. It is used up
    // there, so a later ordinary opening starts in the entry view.
    screen.FightCall();
    screen.SetVisible(true);
    EXPECT_FALSE(screen.IsFightCall());
    EXPECT_TRUE(screen.IsEnterTourn());
    EXPECT_TRUE(Shown(V().Getobj_TournGameObject()));
    EXPECT_FALSE(Shown(V().Getobj_TournEnterObject()));
    // The usual data request goes out first and the entry request, operation 1, follows without a
    // button press.
    EXPECT_EQ(Take(), (Log{"336", "337 1"}));
}

}  // namespace
