// The market: the offer's cells, the purchase checks and request, the paid
// redraw with its warning and cost, the daily clock's label, and the two
// replies that replace the offer or move a bought item into the bag.

#include <gtest/gtest.h>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Utilites/Time/CServerTime.h"
#include "Tervalo/Messages/MSG_S_C_AckTryUpdateMarket.h"
#include "Tervalo/Messages/Msg_S_C_BuyMarketItem.h"
#include "Tervalo/Shops/MarketItemInfoCtrl.h"
#include "Tervalo/Shops/MarketLogic.h"
#include "Tervalo/Shops/MarketNet.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "tests/Tervalo/Shops/ShopScreenSupport.h"

namespace {

using Log = std::vector<std::string>;

class MarketLogicTest : public shopstest::ShopScreenFixture {
protected:
    void SetUp() override {
        ShopScreenFixture::SetUp();
        MarketNet::Install();
        // The two shown counts, 5 and 1, exist to cover both forms of the name label, with and
        // without a number.
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "1001"}, {"m_strName", "Tea"}, {"m_strType", "Prop"}, {"m_nShopShowCount", "5"}},
            {{"m_nID", "1002"}, {"m_strName", "Sword"}, {"m_strType", "Prop"}, {"m_nShopShowCount", "1"}},
        });
        // Row 0 makes the first redraw of the day free and row 1 asks 200. There are no further
        // rows, so higher counts have to fall back on row 1.
        tablefixture::Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>(
            {{{"m_nid", "0"}, {"m_nShopSliver", "0"}}, {{"m_nid", "1"}, {"m_nShopSliver", "200"}}});
        Rich(1000);
        // The switch must be on before a test opens the market, because the screen does not stay
        // open without it.
        Gambling(true);
        Offer(101, 1001, 3, 500, true);
        Offer(102, 1002, 6, 1000, false);
        Load(market, "Market");
    }
    // The switch and the table instances are shared beyond this fixture, so they are put back
    // before the base is taken down.
    void TearDown() override {
        MarketNet::ResetInstance();
        Gambling(false);
        CItemTable::m_instance = nullptr;
        CRefreshConsumeTable::m_instance = nullptr;
        ShopScreenFixture::TearDown();
    }
    static void Gambling(bool bOn) { ServerSwitches::GetInstance().Set(ServerSwitches::Flag::IsOpenDuBoNPC, bOn); }
    // Puts one item into the market pack, keyed by its own unique id, which is also the id a
    // purchase sends. The money flag selects the currency that the price is charged in.
    void Offer(std::int64_t only, std::int32_t id, std::int32_t quality, std::int32_t price, bool money) {
        auto item = std::make_shared<CCharItem>();
        item->nOnlyInt = only;
        item->m_nItemID = id;
        item->m_nItemCount = 2;
        item->m_nQuality = quality;
        item->m_nPrice = price;
        item->m_bIsMoney = money;
        role->GetMarketBag()->m_dicPackItem.Set(only, item);
    }
    // Cells are taken with at(), so asking for a cell that was not filled throws instead of
    // reading past the end.
    stage::SceneNode* CellNode(std::int32_t i) { return market.Cells().at(i).Get(); }
    MarketItemInfoCtrl* Cell(std::int32_t i) { return CellNode(i)->GetComponent<MarketItemInfoCtrl>(); }
    stage::PushButton* BuyButton(std::int32_t i) {
        return Cell(i)->GetButton_BuyObj()->GetComponent<stage::PushButton>();
    }
    void ClickNode(stage::SceneNode* n) { UIMessageManager::GetInstance().OnClick(n); }
    // Hands a purchase reply straight to the market's handler. No request has to go out first, so
    // a test can try any result for any item id.
    void Bought(std::int64_t only, std::int32_t result) {
        Msg_S_C_BuyMarketItem msg;
        msg.nOnlyInt = only;
        msg.nResult = result;
        EXPECT_TRUE(MarketNet::Instance().ProcessMsg(msg));
    }

    MarketLogic market;
};

TEST_F(MarketLogicTest, TheOfferFillsNamedCellsInTheQualitysColour) {
    market.SetVisible(true);
    ASSERT_TRUE(market.IsShow());
    ASSERT_EQ(market.Cells().size(), 2u);
    EXPECT_EQ(CellNode(0)->Name(), "MarketItemInfo_0");
    EXPECT_EQ(CellNode(1)->Name(), "MarketItemInfo_1");
    auto* name = CellNode(0)->FindChild("Label_ItemName")->GetComponent<stage::TextLabel>();
    // The 5 comes from the item table's shown count, not from the offered item, whose own count is
    // 2.
    EXPECT_EQ(name->Text(), "Tea X5");
    // The colour index is the quality plus 18, so quality 3 uses entry 21.
    EXPECT_EQ(name->GetColour(), CColor_Configure::Instance().getColorex(3 + 18));
    auto text = [&](std::int32_t i, const char* child) {
        return CellNode(i)->FindChild(child)->GetComponent<stage::TextLabel>()->Text();
    };
    EXPECT_EQ(text(1, "Label_ItemName"), "Sword") << "a shown count of 1 is not written";
    EXPECT_EQ(text(0, "Label_Price"), "500");
    // The first item is priced in money, so one currency icon is shown and the other hidden.
    EXPECT_TRUE(CellNode(0)->FindChild("Sprite_Money")->ActiveSelf());
    EXPECT_FALSE(CellNode(0)->FindChild("Sprite_Sliver")->ActiveSelf());
    EXPECT_FALSE(Shown("Market/Label_MarketWarmInfo"));

    // With an empty pack the two cells are hidden but still exist, so they can be looked at after
    // the refresh. The notice takes their place.
    role->GetMarketBag()->Clear();
    market.Refresh(false);
    EXPECT_FALSE(CellNode(0)->ActiveSelf());
    EXPECT_FALSE(CellNode(1)->ActiveSelf());
    EXPECT_TRUE(Shown("Market/Label_MarketWarmInfo"));
    EXPECT_EQ(Text("Market/Label_MarketWarmInfo"), "row183");
}

TEST_F(MarketLogicTest, TheScreenDoesNotStayOpenWhileTheGamblingSwitchIsOff) {
    Gambling(false);
    market.SetVisible(true);
    EXPECT_FALSE(market.IsShow());
    // The request is refused by the switch itself, even when it is made directly and not through
    // the closed screen.
    market.TryUpdate(false, 9);
    EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(MarketLogicTest, APurchaseChecksTheCurrencyOfItsPriceKindAndTheBag) {
    extraRows.clear();
    market.SetVisible(true);
    // With 120 against a price of 500 the currency check stops the purchase. Nothing is sent, so
    // the button must stay usable for another try.
    Rich(120);
    ClickNode(Cell(0)->GetButton_BuyObj());
    EXPECT_EQ(TakeTips(), Log{"row10"}) << "row 10 is a format: this one names no shortfall";
    EXPECT_TRUE(TakeQueued().empty());
    EXPECT_TRUE(BuyButton(0)->IsEnabledState());

    // The funds are restored first, so that the full bag is the one reason left for the refusal.
    Rich(1000);
    FillBag();
    ClickNode(Cell(1)->GetButton_BuyObj());
    EXPECT_EQ(TakeTips(), Log{"row123"});
    EXPECT_TRUE(TakeQueued().empty());

    role->GetBag()->Clear();
    ClickNode(Cell(1)->GetButton_BuyObj());
    // The request carries 102, the unique id of the offered item, and not its item id 1002.
    EXPECT_EQ(Sent("1OT"), Log{"57|1OT=102"});
    // The button is disabled once the request is out, which keeps a second click from asking for
    // the same item again.
    EXPECT_FALSE(BuyButton(1)->IsEnabledState());

    // Refused: the button stays disabled until the list is filled again.
    Bought(102, 14);
    EXPECT_EQ(TakeTips(), Log{"row300"});
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(BuyButton(1)->IsEnabledState());
    market.Refresh(false);
    EXPECT_TRUE(BuyButton(1)->IsEnabledState());
}

TEST_F(MarketLogicTest, ABoughtItemMovesToTheBagWithItsSoundAndGainTip) {
    market.SetVisible(true);
    Bought(101, 0);
    EXPECT_FALSE(role->GetMarketBag()->IsHaveItemByOnlyID(101));
    EXPECT_TRUE(role->GetBag()->IsHaveItemByOnlyID(101));
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    EXPECT_TRUE(UIUpdate::Instance().NowUpdateAlert());
    // The item has already moved, so the two refusals that follow are judged by their tips alone.
    Bought(101, 16);
    EXPECT_EQ(TakeTips(), Log{"row123"});
    Bought(101, 5);
    EXPECT_EQ(TakeTips(), Log{"row282"});
    // An item the pack does not hold changes nothing.
    const std::int32_t bagCount = role->GetBag()->m_dicPackItem.Count();
    Bought(555, 0);
    EXPECT_EQ(role->GetBag()->m_dicPackItem.Count(), bagCount);
    EXPECT_TRUE(role->GetMarketBag()->IsHaveItemByOnlyID(102));
}

TEST_F(MarketLogicTest, ARedrawAsksFirstForAGoodItemAndChecksTheCost) {
    market.SetVisible(true);
    // No redraw has been counted yet, so the cost is that of row 0. With a cost of 0 the number
    // and its background are both hidden.
    EXPECT_FALSE(Shown("Market/Label_NeedMoney")) << "today's first redraw costs nothing";
    EXPECT_FALSE(Shown("Market/Sprite_MoneyBg"));
    Click("Market/Button_Refresh");
    ASSERT_TRUE(BoxShown()) << "the offer holds a quality-6 item";
    EXPECT_EQ(BoxText(), "row209");
    // Declining must leave the queue empty. The same click is then repeated and accepted, which
    // shows that the question is asked anew.
    Click("MessageBox/Buttons/Button_No");
    EXPECT_TRUE(TakeQueued().empty());
    Click("Market/Button_Refresh");
    Click("MessageBox/Buttons/Button_Yes");
    EXPECT_EQ(Sent("1MY"), Log{"29|1MY=0"});
    // No reply arrives in this test, so the lock taken by the request is released by hand.
    // Otherwise the later click could be stopped by the lock and not by the cost.
    LogicCommonNet::IsLock(false);

    // A count beyond the last row costs the last row's 200.
    GameTaskCountMgr::GetInstance().SetTaskCount(9, 7, false);
    // Lowering the item to quality 5 removes the warning, so the next click goes straight to the
    // cost check. Quality 6 asked first, quality 5 does not.
    role->GetMarketBag()->m_dicPackItem.Find(102)->get()->m_nQuality = 5;
    market.Refresh(false);
    EXPECT_EQ(Text("Market/Label_NeedMoney"), "200");
    EXPECT_TRUE(Shown("Market/Sprite_MoneyBg"));
    // With 150 against 200 the player is 50 short, and 50 is the number the tip ends in.
    Rich(150);
    Click("Market/Button_Refresh");
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(TakeTips(), Log{"row1150"});
    EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(MarketLogicTest, TheRedrawReplyReplacesTheOfferAndFreesTheButton) {
    market.SetVisible(true);
    // Buying first disables the button and takes the lock, so that the reply below has both to
    // undo. The request itself is taken off the queue and ignored.
    ClickNode(Cell(0)->GetButton_BuyObj());
    TakeQueued();
    MSG_S_C_AckTryUpdateMarket msg;
    msg.m_nResult = 0;
    S_CharItem record;
    record.nOnlyInt = 201;
    record.ustItemID = 1002;
    // The new offer is a single item. Afterwards the pack must hold 201 alone, so 101 and 102 have
    // been replaced and not added to.
    msg.lstItems = {record};
    EXPECT_TRUE(MarketNet::Instance().ProcessMsg(msg));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(BuyButton(0)->IsEnabledState());
    EXPECT_EQ(role->GetMarketBag()->m_dicPackItem.Count(), 1);
    EXPECT_TRUE(role->GetMarketBag()->IsHaveItemByOnlyID(201));

    // The record is still in the message for both refusals. The pack must nevertheless stay as it
    // was, so the list is used on success alone.
    msg.m_nResult = 34;
    EXPECT_TRUE(MarketNet::Instance().ProcessMsg(msg));
    msg.m_nResult = 3;
    EXPECT_TRUE(MarketNet::Instance().ProcessMsg(msg));
    EXPECT_EQ(TakeTips(), (Log{"row300", "row282"}));
    EXPECT_EQ(role->GetMarketBag()->m_dicPackItem.Count(), 1) << "a refusal keeps the offer";
}

TEST_F(MarketLogicTest, TheDailyClockCountsDownOnItsLabel) {
    const stage::DateTime now{2026, 12, 28, 15, 30, 0};
    CServerTime& clock = CServerTime::Instance();
    // Both clock values are set to the same moment and the clock is marked as initialised, so the
    // label counts from a known time.
    clock.m_NowRealServerTime = now;
    clock.m_NowServerTime = now;
    clock.m_bInit = true;
    const std::int64_t stamp = stage::DateTime::FromServerTime(now).ToUnixTimeSeconds();
    const std::int64_t day = MarketLogic::kDaySeconds;
    if (!role) MakeRole();
    // The stored time is the last reset, and the next falls one day later. Storing now plus 90061
    // seconds minus a day leaves 90061 seconds: one day, one hour, one minute and one second. The
    // day's unit is text row 1134.
    role->SetTime(MarketLogic::eRT_ResetTime_22, stamp + 90061 - day, false);
    market.SetVisible(true);
    EXPECT_EQ(Text("Market/Label_MarketTime"), "1row113401:01:01");
    // Below one day the day part is left out completely, so 59 seconds read 00:00:59.
    role->SetTime(MarketLogic::eRT_ResetTime_22, stamp + 59 - day, false);
    market.UpDateTime();
    EXPECT_EQ(Text("Market/Label_MarketTime"), "00:00:59");
    // One second past the next reset the label is emptied and does not show a negative time.
    role->SetTime(MarketLogic::eRT_ResetTime_22, stamp - day - 1, false);
    market.UpDateTime();
    EXPECT_EQ(Text("Market/Label_MarketTime"), "");
}

}  // namespace
