// The screen updater: the flagged redraw in the next frame, the three
// ordered tables, the alert counter and the auto-save on the monotonic clock.
#include "UIUpdateTestSupport.h"

#include "Tervalo/GameFlow/GameServerTimeServices.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
#include "Tervalo/Heroes/HeroLogic.h"
#include "Tervalo/Heroes/HeroWuXingLogic.h"
#include "Tervalo/Items/CangKuLogic.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/Pets/PetLogic.h"
#include "Tervalo/Quests/AchievementLogic.h"
#include "Tervalo/Shops/MarketLogic.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Town/MainTreasureLogic.h"
#include "Tervalo/World/WorldMapLogic.h"

namespace {

using uiupdatetest::FakeScreen;
using uiupdatetest::UIUpdateFixture;

// Exercises the updater's schedule: which rows of its redraw, alert and clock tables run in a
// call, in what order, and which requests are kept for later. A test hooks recording calls into
// the rows, registers fake screens as shown or hidden, and then calls either one check or a whole
// Update. The numbers of the rows that ran gather in ran. Requests such as a redraw, an alert or a
// save are flags on the updater, so the tests also look at whether a flag survives a call that
// could not serve it.
class UIUpdateTest : public UIUpdateFixture {
protected:
    // Every row of a table records "<row>" or "<row>:<arg>" when its argument is true.
    using Setter = bool (UIUpdate::*)(std::size_t, UIUpdateRow::Call);
    // The member pointer lets one helper fill the three tables. Rows count from 1, and prefix is
    // captured by value because the calls outlive this function.
    void Record(Setter set, std::size_t rows, const std::string& prefix = {}) {
        for (std::size_t row = 1; row <= rows; ++row) {
            (U().*set)(row, [this, row, prefix](Logic*, bool arg) {
                ran.push_back(prefix + std::to_string(row) + (arg ? ":true" : ""));
            });
        }
    }
    void ShowAllRedrawScreens() {
        for (std::size_t row = 1; row <= UIUpdate::kRedrawRows; ++row) {
            const eAllUIs ui = U().RedrawRow(row).ui;
            // Rows 7 and 20 both name the item tips; registering that screen a second time would
            // replace the controller in the registry.
            if (!host->registry.count(ui)) Screen(ui);
        }
    }
    static std::vector<std::string> Rows(std::initializer_list<int> rows) {
        std::vector<std::string> out;
        for (int r : rows) out.push_back(std::to_string(r));
        return out;
    }
    std::vector<std::string> ran;
};

TEST_F(UIUpdateTest, NothingRunsBeforeTheSetUpAndAFlaggedRedrawRunsOnceInTheNextFrame) {
    int redraws = 0;
    U().SetRedrawCall(1, [&](Logic*, bool) { ++redraws; });
    Screen(eUI_CommonMoney);
    AllUIDefines::SetHubInited(false);
    U().NeedUpdateUI(true);
    // Before the set-up a frame is dropped whole: the clock stays at 0 and the redraw request
    // stays pending for a later frame.
    U().Update(0.0f, 0.5f);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(CServerTime::Instance().m_curTime, 0.0f);
    EXPECT_TRUE(U().NeedUpdateUI());

    AllUIDefines::SetHubInited(true);
    for (int i = 0; i < 10; ++i) U().NeedUpdateUI(true);
    U().Update(0.0f, 0.5f);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(CServerTime::Instance().m_curTime, 0.5f);
    U().Update(0.0f, 0.25f);
    EXPECT_EQ(redraws, 1);
}

TEST_F(UIUpdateTest, AFlagSetDuringTheRedrawHoldsForTheNextFrame) {
    int redraws = 0;
    U().SetRedrawCall(1, [&](Logic*, bool) {
        // For this request to last, the flag must be cleared before the calls run, not after them.
        // Three frames then give two redraws: the first one asked for, the one asked for here, and
        // none.
        if (++redraws == 1) U().NeedUpdateUI(true);
    });
    Screen(eUI_CommonMoney);
    U().NeedUpdateUI(true);
    U().Update(0.0f, 0.0f);
    EXPECT_TRUE(U().NeedUpdateUI());
    U().Update(0.0f, 0.0f);
    U().Update(0.0f, 0.0f);
    EXPECT_EQ(redraws, 2);
}

TEST_F(UIUpdateTest, TheRedrawRunsInRowOrderWithItsArgumentsAndTheTipsTwice) {
    Record(&UIUpdate::SetRedrawCall, UIUpdate::kRedrawRows);
    ShowAllRedrawScreens();
    U().SetPendingTipsTest([](Logic&) { return true; });
    U().CheckUpdateUI();
    ASSERT_EQ(ran.size(), 51u);
    EXPECT_EQ(ran[3], "4");
    EXPECT_EQ(ran[9], "10:true");
    EXPECT_EQ(ran[6], "7");
    EXPECT_EQ(ran[19], "20");
    EXPECT_EQ(U().RedrawRow(7).ui, eUI_ItemInfoTips);
    EXPECT_EQ(U().RedrawRow(20).ui, eUI_ItemInfoTips);
    EXPECT_EQ(U().RedrawRow(51).ui, eUI_MainPetMap);
    // Cuts an argument off before comparing: at index 9, "10:true" becomes "10". Without a colon
    // find gives npos and the text is kept whole.
    for (std::size_t i = 0; i < ran.size(); ++i) EXPECT_EQ(ran[i].substr(0, ran[i].find(':')), std::to_string(i + 1));
}

// Each screen hooks its refresh into its own row: a row that names another
// screen runs only while that one is shown, and its call finds no screen of
// its own kind, so the screen is never redrawn (the formation, the roster
// and the five elements took their neighbours' rows).
TEST_F(UIUpdateTest, EachScreenHooksTheRowThatNamesIt) {
    const std::pair<std::size_t, eAllUIs> rows[] = {
        {StoreLogic::kRedrawRow, eUI_Store},           {HeroBattleLogic::kRedrawRow, eUI_HeroBattle},
        {HeroLogic::kRedrawRow, eUI_Hero},             {ItemInfoTipsLogic::kRedrawRow, eUI_ItemInfoTips},
        {HeroEquipLogic::kRedrawRow, eUI_HeroEquip},   {AchievementLogic::kRedrawRow, eUI_Achievement},
        {MarketLogic::kRedrawRow, eUI_Market},         {HeroWuXingLogic::kRedrawRow, eUI_HeroWuXing},
        {CangKuLogic::kRedrawRow, eUI_CangKu},         {ShopLogic::kRedrawRow, eUI_Shop},
        {WorldMapLogic::kRedrawRow, eUI_WorldMap},     {MainTreasureLogic::kRedrawRow, eUI_MainTreasure},
        {PetLogic::kRedrawRow, eUI_Pet},
    };
    // Compares constants with the table and registers no screen, so moving a row means changing
    // its controller's constant as well.
    for (const auto& [row, ui] : rows) EXPECT_EQ(U().RedrawRow(row).ui, ui) << "row " << row;
}

TEST_F(UIUpdateTest, HiddenMissingOrUnhookedRowsAreSkippedAndThePendingTipsRunShownOrNot) {
    Record(&UIUpdate::SetRedrawCall, UIUpdate::kRedrawRows);
    U().SetRedrawCall(3, nullptr);
    Screen(eUI_CommonMoney);
    Screen(eUI_Store);
    Screen(eUI_HeroBattle, false);
    FakeScreen& tips = Screen(eUI_ItemInfoTips, false);
    bool pending = true;
    // Row 20 asks this test with the screen's own controller. Row 7 names the same screen but
    // wants it shown, so a hidden tip with something pending gives row 20 alone.
    U().SetPendingTipsTest([&](Logic& l) { return &l == &tips && pending; });
    U().CheckUpdateUI();
    EXPECT_EQ(ran, Rows({1, 20}));
    ran.clear();
    pending = false;
    U().CheckUpdateUI();
    EXPECT_EQ(ran, Rows({1}));
    EXPECT_FALSE(U().SetRedrawCall(0, nullptr));
    EXPECT_FALSE(U().SetRedrawCall(52, nullptr));
}

TEST_F(UIUpdateTest, TheButtonUpClearsTheGrowingPlotOnlyWhileTheLifeSkillScreenIsShown) {
    U().CheckButtonUp();
    FakeScreen& live = Screen(eUI_LiveSkill, false);
    U().CheckButtonUp();
    EXPECT_TRUE(updateHost->calls.empty());
    live.shown = true;
    U().NeedMapCollider(true);
    U().CheckButtonUp();
    EXPECT_EQ(updateHost->calls, (std::vector<std::string>{"ClearSelGrow 32"}));
    EXPECT_TRUE(U().NeedMapCollider());
}

TEST_F(UIUpdateTest, AlertsRunWhenTheCounterWrapsAndAtOnceWhenAskedWithoutMovingIt) {
    Record(&UIUpdate::SetAlertCall, UIUpdate::kAlertRows);
    for (eAllUIs ui : {eUI_HeroDetail, eUI_MainProbe, eUI_VPRc, eUI_MainTreasure, eUI_GameMain}) Screen(ui);
    // Without a main role the call does not even move the counter.
    updateHost->mainRole = false;
    U().CheckAllAlert();
    EXPECT_EQ(U().CheckIndex(), 0);
    updateHost->mainRole = true;
    for (int step = 1; step <= 4; ++step) U().CheckAllAlert();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(U().CheckIndex(), 4);
    // Fifth call: the counter goes from 4 back to 0, and the five rows run on that wrap.
    U().CheckAllAlert();
    EXPECT_EQ(ran, Rows({1, 2, 3, 4, 5}));
    EXPECT_EQ(U().CheckIndex(), 0);

    ran.clear();
    U().CheckAllAlert();
    U().CheckAllAlert();
    // With the counter at 2 the request runs the rows in the next call, is used up, and leaves the
    // counter at 2, so the regular rhythm is not shifted.
    U().NowUpdateAlert(true);
    U().CheckAllAlert();
    EXPECT_EQ(ran, Rows({1, 2, 3, 4, 5}));
    EXPECT_EQ(U().CheckIndex(), 2);
    EXPECT_FALSE(U().NowUpdateAlert());
}

TEST_F(UIUpdateTest, BeforeTheServerSetTheClockOnlyTheLastFourClockRowsRun) {
    Record(&UIUpdate::SetClockCall, UIUpdate::kClockRows);
    for (eAllUIs ui : {eUI_WineHouseScene, eUI_Market, eUI_SystemSetting, eUI_MainProbe, eUI_LevelReward, eUI_VPRc,
                       eUI_TaskPool, eUI_GameMain, eUI_LiveSkill, eUI_TenConSkill, eUI_NpcVisitItem, eUI_Rank,
                       eUI_PaTaReward, eUI_VerifyBox, eUI_Tournament, eUI_PetMapAsk, eUI_MainTreasure}) {
        Screen(ui);
    }
    Screen(eUI_Cart, false);  // rows 24 and 25 ask for the controller only
    U().RefeashUI(false);
    EXPECT_EQ(ran, Rows({22, 23, 24, 25}));
    ran.clear();
    U().RefeashUI(true);
    ASSERT_EQ(ran.size(), 24u);  // row 14 wants the cart shown
    // With row 14 absent, indexes from 13 on are two behind the row number: index 13 is row 15 and
    // index 20 is row 22. Row 22 recorded no argument after the call with false and records true
    // now.
    EXPECT_EQ(ran[20], "22:true");
    EXPECT_EQ(ran[0], "1");
    EXPECT_EQ(ran[12], "13");
    EXPECT_EQ(ran[13], "15");
}

TEST_F(UIUpdateTest, RefreshEarningsUpdatesTheDetailTimersThenTheHeroManager) {
    U().RefeashUI(true);
    EXPECT_TRUE(updateHost->calls.empty());
    // Hidden is enough: the timers need the controller, not a visible screen.
    Screen(eUI_HeroDetail, false);
    updateHost->heroMgr = true;
    U().RefeashUI(true);
    EXPECT_EQ(updateHost->calls, (std::vector<std::string>{"UpdateEarnings 13", "GameHeroMgr.UpDateTime"}));
}

TEST_F(UIUpdateTest, UnderProtectionTheClockRunsNoAlertRefreshOrSaveButRedrawsStillRun) {
    CServerTime::Instance().SetServices(std::make_shared<GameServerTimeServices>());
    int redraws = 0;
    U().SetRedrawCall(1, [&](Logic*, bool) { ++redraws; });
    Screen(eUI_CommonMoney);
    Record(&UIUpdate::SetClockCall, UIUpdate::kClockRows);
    // A shown cart would also satisfy row 14, but that row waits until the server has set the
    // clock.
    Screen(eUI_Cart);
    U().NowSaveData(true);
    U().NowUpdateAlert(true);
    CServerTime::Instance().m_bIsProtect = true;
    U().NeedUpdateUI(true);
    U().Update(0.0f, 1.0f);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(updateHost->saves, 0);
    EXPECT_TRUE(U().NowUpdateAlert());

    CServerTime::Instance().m_bIsProtect = false;
    // The save and alert requests were kept through the protected frame; this one serves both.
    U().Update(0.0f, 1.0f);
    EXPECT_EQ(ran, Rows({23, 24}));  // the server has not set the clock; rows 22 and 25 lack their screens
    EXPECT_EQ(updateHost->saves, 1);
    EXPECT_FALSE(U().NowUpdateAlert());
}

TEST_F(UIUpdateTest, TheAutoSaveComesAFullMinuteOnTheMonotonicClock) {
    const std::int64_t t = U().LastSaveTime();
    AdvanceMs(59999);
    U().CheckSave();
    EXPECT_EQ(updateHost->saves, 0);
    // The bound is inclusive: 59999 ms save nothing, 60000 ms do.
    AdvanceMs(1);
    U().CheckSave();
    EXPECT_EQ(updateHost->saves, 1);
    EXPECT_EQ(U().LastSaveTime(), t + 60000);

    // The device clock turned back an hour holds nothing back.
    stage::FrameClock::GetInstance().SetWallSource(
        [] { return std::chrono::system_clock::now() - std::chrono::hours(1); });
    AdvanceMs(60000);
    U().CheckSave();
    EXPECT_EQ(updateHost->saves, 2);

    // A map change resets the minute.
    AdvanceMs(30000);
    U().SetLastSaveTime();
    // A full minute since the last save, but 30000 ms since the reset, so the check below saves
    // nothing; the next step makes it 60000.
    AdvanceMs(30000);
    U().CheckSave();
    EXPECT_EQ(updateHost->saves, 2);
    AdvanceMs(30000);
    U().CheckSave();
    EXPECT_EQ(updateHost->saves, 3);
}

TEST_F(UIUpdateTest, ASaveAskedForWaitsOutTheFirstGameAndNoMainRoleSavesNothing) {
    U().NowSaveData(true);
    updateHost->firstGame = true;
    U().CheckSave();
    EXPECT_EQ(updateHost->saves, 0);
    // The first game postpones the request instead of dropping it, so the flag stays set.
    EXPECT_TRUE(U().NowSaveData());
    updateHost->mainRole = false;
    updateHost->firstGame = false;
    U().CheckSave();
    // Without a main role the exit save neither writes nor marks the exit.
    U().ExitSave();
    EXPECT_EQ(updateHost->saves, 0);
    EXPECT_FALSE(GameState::GetInstance().ExitGameAutoSave());
    updateHost->mainRole = true;
    // Five milliseconds are far short of the minute, so the save that follows comes from the
    // pending request.
    AdvanceMs(5);
    U().CheckSave();
    EXPECT_EQ(updateHost->saves, 1);
    EXPECT_FALSE(U().NowSaveData());
    // The fixture's clock starts at 5 hours, 18000000 ms, so this is 18000005.
    EXPECT_EQ(U().LastSaveTime(), std::chrono::duration_cast<std::chrono::milliseconds>(nowMs).count());
}

TEST_F(UIUpdateTest, TheExitSaveMarksTheExitAndSavesEvenInTheFirstGame) {
    updateHost->firstGame = true;
    U().NowSaveData(true);
    AdvanceMs(10);
    // Unlike CheckSave, this does not wait for the first game to end; it also uses up the request
    // and restarts the minute, so no second save follows at once.
    U().ExitSave();
    EXPECT_EQ(updateHost->saves, 1);
    EXPECT_TRUE(GameState::GetInstance().ExitGameAutoSave());
    EXPECT_FALSE(U().NowSaveData());
    EXPECT_EQ(U().LastSaveTime(), std::chrono::duration_cast<std::chrono::milliseconds>(nowMs).count());
}

}  // namespace
