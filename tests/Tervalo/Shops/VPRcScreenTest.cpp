// The recharge screen on its shipped document: the four pages and the
// opening's one switch to the VIP page, the listing's server, limit and
// level rules, the ComCore listing, the level gift's cell with its
// countdown and red dot, the pooled cells and the buy press debounce.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Records/S_LevelGiftInfo.h"
#include "Tervalo/Shops/VPRcItemCtrl.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Shops/VPRcTestSupport.h"

namespace {

using rctest::Log;

// 2030-01-01 00:00:00 UTC.
constexpr std::int64_t kNow = 1893456000;

// Every test starts at kNow and the clock moves only when At is called, so countdowns and press
// times are exact. The base SetUp has already loaded the screen and a product table holding just
// the daily pack, product 1.
class VPRcScreenTest : public rctest::RcFixture {
protected:
    void SetUp() override {
        RcFixture::SetUp();
        At(0);
    }
    // The offset counts from kNow, not from the last call: At(12950) after At(10900) moves the
    // clock on by 2050 ms.
    static void At(std::int64_t ms) {
        CServerTime& clock = CServerTime::Instance();
        clock.SetServerTime_Local(clock.secondToDataTime(kNow).AddMilliseconds(static_cast<double>(ms)));
    }
    // Products of every page; the server lists those named.
    static void Listed(std::vector<tablefixture::Cells> rows, const std::string& shown) {
        // Products replaces the whole table and puts product 1, a Day product, in front of the
        // given rows. The server's list goes in afterwards, so that it reaches the table just
        // installed; a product 1 left out of the list stays hidden.
        Products(std::move(rows));
        CDiamondTable::Instance()->InitServerData(shown);
    }
    // The shown cells' names, in the grid's order.
    Log ShownCells() const {
        Log out;
        const stage::SceneNode* grid = rc.View()->GetGrid_VPRcObject()->Node();
        // Pooled cells of other pages stay in the grid as inactive children, so they have to be
        // skipped here.
        for (const auto& child : grid->Children())
            if (child->ActiveSelf()) out.push_back(child->Name());
        return out;
    }
    // Gives 1 to 4 for the one toggle that is on, 0 when none is on and -1 when several are. With
    // the toggles of pages 2 and 4 on, page goes 0, 2, -1, and a further one would leave it at -1.
    std::int32_t SelectedPage() const {
        const VPRcUI* v = rc.View();
        const std::pair<stage::CheckToggle*, std::int32_t> toggles[] = {
            {v->GetToggle_SliverObject(), 1}, {v->GetToggle_DayObject(), 2},
            {v->GetToggle_LevelGiftObject(), 3}, {v->GetToggle_VIPObject(), 4}};
        std::int32_t page = 0;
        for (const auto& [toggle, n] : toggles)
            if (toggle->Value()) page = page == 0 ? n : -1;
        return page;
    }
    static tablefixture::Cells Row(const char* id, const char* page) {
        // A deque keeps its elements in place when it grows at the end, so the views in earlier
        // cells, and name during the second emplace_back, stay valid. A vector could move the
        // strings and leave them dangling. The id and page are viewed too, so callers pass
        // literals.
        static std::deque<std::string> texts;  // the cells only view their texts
        const std::string& name = texts.emplace_back(std::string("P") + id);
        const std::string& send = texts.emplace_back(std::string("s") + id);
        return {{"m_nID", id}, {"m_strName", name}, {"m_strSendString", send}, {"m_strShowType", page}};
    }
    // Start and duration are both in seconds, so a gift started at kNow with 600 to run shows ten
    // minutes, and one started at kNow - 700 ended 100 seconds ago.
    void Gift(std::int32_t nID, std::int32_t nDiamondID, std::int32_t needTime, std::int64_t start) {
        S_LevelGiftInfo gift;
        gift.nID = nID;
        gift.nDiamondID = nDiamondID;
        gift.strName = "GiftName";
        gift.strDesc = "GiftDesc";
        gift.nNeedTime = needTime;
        gift.lStartTime = start;
        LevelRewardData::GetInstance().InitGiftData(gift);
    }
    bool Alert() const { return Shown("VPRc/Toggle_LevelGift/tishi"); }
};

TEST_F(VPRcScreenTest, OpeningWithoutDailyOffersShowsTheVipPageOnce) {
    // Product 1 is the only Day row and is missing from the list, so the Day page has nothing to
    // show and the opening moves on to the VIP page.
    Listed({Row("2", "VP"), Row("3", "Sliver")}, "2|3");  // the daily pack unlisted
    rc.SetVisible(true);
    EXPECT_EQ(VPRcData::GetInstance().CurShowType(), VPRcData::eShowType_VP);
    EXPECT_EQ(SelectedPage(), 4);
    EXPECT_EQ(ShownCells(), Log{"VPRcItem_2"});

    // The switch belongs to the opening: the same empty Day page, chosen by hand, stays selected.
    Click("VPRc/Toggle_Day");
    EXPECT_EQ(SelectedPage(), 2) << "a toggle on an empty page does not switch";
    EXPECT_TRUE(ShownCells().empty());

    rc.SetVisible(false);
    // Now no VP row is left and product 3 is the only one listed. The screen still stops at the
    // VIP page and does not go on to the Sliver page, which has something to sell.
    Products({Row("3", "Sliver")});
    CDiamondTable::Instance()->InitServerData("3");
    rc.SetVisible(true);
    EXPECT_EQ(SelectedPage(), 4) << "an empty VIP page stays";
    EXPECT_TRUE(ShownCells().empty());
}

TEST_F(VPRcScreenTest, CellsArePooledByProductAndFilledOnce) {
    Listed({Row("2", "Day"), Row("3", "Sliver")}, "1|2|3");
    rc.SetVisible(true);
    EXPECT_EQ(ShownCells(), (Log{"VPRcItem_1", "VPRcItem_2"}));
    EXPECT_EQ(Text("VPRc/ScrollView_VPRc/Grid_VPRc/VPRcItem_1/Label_Price"), "￥6");
    EXPECT_EQ(Text("VPRc/ScrollView_VPRc/Grid_VPRc/VPRcItem_1/Item_Name"), "Pack6");
    // The address is kept to tell a reused cell from a rebuilt one with the same name; the pool is
    // keyed by product id.
    stage::SceneNode* first = rc.Cells().at(1).Get();
    Click("VPRc/Toggle_Sliver");
    EXPECT_EQ(ShownCells(), Log{"VPRcItem_3"});
    Click("VPRc/Toggle_Day");
    EXPECT_EQ(ShownCells(), (Log{"VPRcItem_1", "VPRcItem_2"}));
    EXPECT_EQ(rc.Cells().at(1).Get(), first) << "the same cell comes back";
    // One cell for each of the three products shown so far, though at most two were visible
    // together.
    EXPECT_EQ(rc.Cells().size(), 3u);
}

TEST_F(VPRcScreenTest, SoldOutProductsLeaveAtTheNextRefresh) {
    // Each limit is compared with the counter of the quest named in the same row: product 2 may be
    // bought twice a day, product 3 once in all.
    auto day = Row("2", "Day");
    day.push_back({"m_nDayBuyCount", "2"});
    day.push_back({"m_nQuestID", "920"});
    auto once = Row("3", "Day");
    once.push_back({"m_nCanBuyCount", "1"});
    once.push_back({"m_nQuestID", "921"});
    Listed({day, once}, "1|2|3");
    rc.SetVisible(true);
    EXPECT_EQ(ShownCells(), (Log{"VPRcItem_1", "VPRcItem_2", "VPRcItem_3"}));
    // Both counters land exactly on their limits, 2 of 2 and 1 of 1, so reaching the limit is
    // enough to sell out.
    Counter(920, 2);
    Counter(921, 1);
    EXPECT_EQ(ShownCells().size(), 3u) << "until the next refresh";
    rc.Refresh(false, false);
    EXPECT_EQ(ShownCells(), Log{"VPRcItem_1"});
}

TEST_F(VPRcScreenTest, TheHerosLevelHidesProductsOutsideComCore) {
    auto high = Row("2", "Day");
    high.push_back({"m_nShowLevel", "30"});
    auto two = Row("3", "Day");
    two.push_back({"m_nShowLevel", "2"});
    Listed({high, two}, "1|2|3");
    rc.SetVisible(true);
    EXPECT_EQ(ShownCells(), Log{"VPRcItem_1"}) << "no main hero reads level 1";

    S_Hero record = rostertest::Record(1);
    // Level 5 lies between the two show levels: it passes the 2 of product 3 and fails the 30 of
    // product 2.
    record.ustLevel = 5;
    role->m_pMainHero = GameHeroMgr::Instance().AddHero(&record, eHS_Normal);
    rc.Refresh(false, false);
    EXPECT_EQ(ShownCells(), (Log{"VPRcItem_1", "VPRcItem_3"}));

    // The hero is still level 5, so product 2 with its show level 30 appears only because ComCore
    // skips the level rule. The flag is static and is put back by the fixture's TearDown.
    CommonDefine::m_bComCore = true;
    rc.Refresh(false, false);
    EXPECT_EQ(ShownCells(), (Log{"VPRcItem_1", "VPRcItem_2", "VPRcItem_3"}));
    // The role holds a plain pointer to the hero, so it is cleared before the fixture is taken
    // down.
    role->m_pMainHero = nullptr;
}

TEST_F(VPRcScreenTest, TheLevelGiftPageShowsTheGiftOrInComCoreItsRows) {
    // Neither gift row is in the server's list. Product 8 still appears below because the gift on
    // offer names it, and product 9 does not until ComCore is on.
    Listed({Row("8", "LeveGift"), Row("9", "LeveGift")}, "1");
    Gift(3, 8, 600, kNow);
    rc.SetVisible(true);
    EXPECT_TRUE(Alert()) << "the red dot follows the gift on offer";
    Click("VPRc/Toggle_LevelGift");
    EXPECT_EQ(ShownCells(), Log{"VPRcItem_8"});
    auto* cell = rc.LevelGiftCell()->GetComponent<VPRcItemCtrl>();
    EXPECT_EQ(Text("VPRc/ScrollView_VPRc/Grid_VPRc/VPRcItem_8/Item_Name"), "GiftName");
    EXPECT_TRUE(cell->IsTimeShown());
    EXPECT_EQ(Text("VPRc/ScrollView_VPRc/Grid_VPRc/VPRcItem_8/Label_Time"), "00:10:00");
    // One of the 600 seconds has passed, which leaves 599, or 00:09:59. The label is written by
    // the update, so RefeashUI has to run before it is read.
    At(1000);
    UIUpdate::Instance().RefeashUI(true);
    EXPECT_EQ(Text("VPRc/ScrollView_VPRc/Grid_VPRc/VPRcItem_8/Label_Time"), "00:09:59") << "the one-second tick";

    Gift(3, 8, 600, kNow - 700);  // over
    rc.Refresh(true, false);
    EXPECT_EQ(ShownCells(), Log{"VPRcItem_8"});
    EXPECT_FALSE(cell->IsTimeShown()) << "an expired gift shows no countdown";

    CommonDefine::m_bComCore = true;
    rc.Refresh(true, false);
    EXPECT_EQ(ShownCells(), (Log{"VPRcItem_8", "VPRcItem_9"})) << "the rows, listed or not";
    // The VPRcItem_8 shown now is a cell built from the row, not the gift's own cell, which bears
    // the same name but is hidden. Compare nodes, not names, to tell them apart.
    EXPECT_FALSE(rc.LevelGiftCell()->ActiveSelf());

    LevelRewardData::GetInstance().ClearGiftData(true);
    rc.ChangeAlert();
    EXPECT_FALSE(Alert());
}

TEST_F(VPRcScreenTest, ABuyPressWithinThreeServerSecondsIsRefused) {
    CDiamondTable::Instance()->InitServerData("1");
    rc.SetVisible(true);
    const std::string buy = "VPRc/ScrollView_VPRc/Grid_VPRc/VPRcItem_1/Button_Buy";
    // Dropping the clock takes away the time set in SetUp, so this first press has no server time
    // to be measured by.
    CServerTime::ResetInstance();
    Click(buy);
    EXPECT_NE(OrderSent(), "<none>") << "the first press is taken also before the server clock is known";
    At(10900);
    Click(buy);
    EXPECT_NE(OrderSent(), "<none>");
    // 2050 ms after the last accepted press, but the rule counts whole seconds: 12 - 10 is 2,
    // below 3, so the press is refused with a tip.
    At(12950);
    Click(buy);
    EXPECT_EQ(OrderSent(), "<none>");
    EXPECT_EQ(TakeTips(), Log{"row136"});
    // Only 50 ms after the refused press, yet 13 - 10 is 3. The refused press did not restart the
    // wait, or this one would be refused as well.
    At(13000);
    Click(buy);
    EXPECT_NE(OrderSent(), "<none>") << "whole seconds: 10 and 13";
    EXPECT_TRUE(TakeTips().empty());
}

TEST_F(VPRcScreenTest, TheDetailPanelBuysItsProductAndCloses) {
    CDiamondTable::Instance()->InitServerData("1");
    rc.SetVisible(true);
    EXPECT_FALSE(Shown("VPRc/Panel_RcDetail"));
    Click("VPRc/ScrollView_VPRc/Grid_VPRc/VPRcItem_1/Item_Icon");
    EXPECT_TRUE(Shown("VPRc/Panel_RcDetail"));
    EXPECT_EQ(Text("VPRc/Panel_RcDetail/VPRcItemDetail/Item_Name"), "Pack6");
    Click("VPRc/Panel_RcDetail/Button_BuyRc");
    EXPECT_NE(OrderSent(), "<none>");
    EXPECT_FALSE(Shown("VPRc/Panel_RcDetail"));
    // Buying also drops the selection, so no cell stays selected behind the closed panel.
    EXPECT_EQ(rc.SelectedCell(), nullptr);
}

TEST_F(VPRcScreenTest, ClosingShowsTheMoneyBarUnlessTheFirstChargeScreenIsOpen) {
    CommonMoneyLogic money;
    Load(money, "CommonMoney");
    rc.SetVisible(true);
    EXPECT_TRUE(money.IsShow()) << "opening shows the money bar";
    Click("VPRc/Button_Close");
    EXPECT_FALSE(rc.IsShow());
    EXPECT_TRUE(money.IsShow());

    shopstest::PlainScreen first{eUI_FirstCh};
    // The node has to exist before InitLogic looks for it by name.
    stage::World::GetInstance().CreateNode("FirstCh");
    first.InitLogic("FirstCh");
    host->registry[eUI_FirstCh] = &first;
    first.SetVisible(true);
    rc.SetVisible(true);
    Click("VPRc/Button_Close");
    // The same close button left the bar visible above; the only difference is that the first
    // charge screen is now open.
    EXPECT_FALSE(money.IsShow());
    // The registry holds the addresses of screens local to this test, so both entries must go
    // before the screens do.
    host->registry.erase(eUI_FirstCh);
    host->registry.erase(eUI_CommonMoney);
}

}  // namespace
