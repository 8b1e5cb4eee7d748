// The purchase road: the checks before an order, the hand-over to the
// payment bridge with its fixed values, the refusal of products whose texts
// would add order fields, the confirmed payment's analytics, and the
// settings value of the order money.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Messages/Msg_C_S_ComCore_StepsEx1.h"
#include "Tervalo/Records/S_LevelGiftInfo.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Shops/VPRcTestSupport.h"

namespace {

using rctest::Log;

class VPRcPurchaseTest : public rctest::RcFixture {
protected:
    // Keys start at 99000 on every call, so a second call meets the keys of the first instead of
    // adding new items. Clear the bag before filling it to another level.
    void Fill(std::int32_t nItems) {
        for (std::int32_t i = 0; i < nItems; ++i) {
            auto item = std::make_shared<CCharItem>();
            item->m_nItemID = 5000 + i;
            item->nOnlyInt = 99000 + i;
            role->GetBag()->m_dicPackItem.Set(item->nOnlyInt, item);
        }
    }
    // The whole order text, with the field order as part of the check. The 0.01 is the default
    // order money of 0.0121 written with two decimals.
    static std::string Order(const std::string& item, const std::string& subject) {
        return "APPId=idfa-1&UserID=acc1&UItemID=0&ItemName=" + item + "&Money=0.01&Subject=" + subject +
               "&PayType=1&CustomData=com.tervalo.test&ForSDK=0";
    }
};

TEST_F(VPRcPurchaseTest, TheOrderCarriesTheFixedValuesInOrder) {
    rc.BuyVIPItemByID(1);
    EXPECT_EQ(OrderSent(), Order("com.t.pack6", "Pack6"));
    EXPECT_TRUE(waiting.IsShow());
    EXPECT_EQ(Text("WaitingVP/Label_Tips"), "row1037");
    EXPECT_EQ(rc.CurOPDiamondPair(), nullptr) << "cleared once handed over";
    EXPECT_TRUE(TakeTips().empty());

    // The money is a setting; the order text writes it with two decimals.
    PaymentSettings::SetValues({0.5f});
    rc.BuyVIPItemByID(1);
    EXPECT_NE(OrderSent().find("&Money=0.50&"), std::string::npos);
}

TEST_F(VPRcPurchaseTest, WithoutThePaymentObjectNothingIsHandedOverAndThePanelStays) {
    // Takes away the receiver of the order only. The waiting panel is opened all the same, and
    // nothing here closes it.
    stage::World::GetInstance().DestroyImmediate(purchase->Node());
    rc.BuyVIPItemByID(1);
    EXPECT_EQ(OrderSent(), "<none>");
    EXPECT_TRUE(waiting.IsShow());
}

TEST_F(VPRcPurchaseTest, AProductWhoseTextsWouldAddOrderFieldsIsRefused) {
    // The order is one text of key=value fields joined by "&". "x&Money=9" would bring in a second
    // Money field and "A&B" would break the name in two, so each of the two texts is tried in
    // turn.
    Products({{{"m_nID", "2"}, {"m_strName", "A&B"}, {"m_strSendString", "com.t.two"}},
              {{"m_nID", "3"}, {"m_strName", "Three"}, {"m_strSendString", "x&Money=9"}},
              {{"m_nID", "4"}, {"m_strName", "Four"}, {"m_strSendString", "com.t.four"}}});
    stage::LogCapture log;
    for (int id : {2, 3}) {
        rc.BuyVIPItemByID(id);
        EXPECT_EQ(OrderSent(), "<none>") << id;
        EXPECT_FALSE(waiting.IsShow()) << id;
    }
    std::size_t refused = 0;
    for (const std::string& line : log.Messages()) refused += line.find("is not ordered") != std::string::npos;
    EXPECT_EQ(refused, 2u);
    // The bundle id is written into CustomData, so it is held to the same rule as the product's
    // texts. It is put back before the last purchase, whose expected order contains it.
    CommonDefine::m_strBundleID = "com.t=x";
    rc.BuyVIPItemByID(4);
    EXPECT_EQ(OrderSent(), "<none>");
    CommonDefine::m_strBundleID = "com.tervalo.test";
    rc.BuyVIPItemByID(4);
    EXPECT_EQ(OrderSent(), Order("com.t.four", "Four")) << "a product without them is handed over unchanged";
}

TEST_F(VPRcPurchaseTest, TheChecksRefuseWithTheirTipsAndSendNothing) {
    // Product 2 may be bought once and its counter 900 already stands at 1. Product 3 has a limit
    // of 0, which means no limit, so its counter of 7 does not matter.
    Products({{{"m_nID", "2"}, {"m_strName", "Once"}, {"m_strSendString", "s2"}, {"m_nCanBuyCount", "1"},
               {"m_nQuestID", "900"}},
              {{"m_nID", "3"}, {"m_strName", "Free"}, {"m_strSendString", "s3"}, {"m_nCanBuyCount", "0"},
               {"m_nQuestID", "901"}},
              {{"m_nID", "4"}, {"m_strName", "Hero"}, {"m_strSendString", "s4"}, {"m_bPrivilegeHero", "True"},
               {"m_strGetItem", "1001*1"}, {"m_nGetItemNum", "5"}},
              {{"m_nID", "5"}, {"m_strName", "Items"}, {"m_strSendString", "s5"}, {"m_strGetItem", "1001*2|5*1"},
               {"m_nGetItemNum", "3"}}});
    Counter(900, 1);
    Counter(901, 7);
    rc.BuyVIPItemByID(2);
    EXPECT_EQ(TakeTips(), Log{"row1039"});
    EXPECT_EQ(OrderSent(), "<none>");
    rc.BuyVIPItemByID(3);
    EXPECT_NE(OrderSent(), "<none>") << "no total limit: the counter is not consulted";

    // The hero product is refused only with a full roster, whatever the bag.
    Fill(10);
    // Product 4 states five items and the bag is full, yet it is ordered: for a hero product the
    // roster is checked in place of the bag.
    rc.BuyVIPItemByID(4);
    EXPECT_NE(OrderSent(), "<none>");
    GameHeroMgr& roster = GameHeroMgr::Instance();
    // Runs one past kMaxHeroes, so the roster is certainly full.
    for (std::int64_t id = 1; id <= GameHeroMgr::kMaxHeroes + 1; ++id) {
        const S_Hero record = rostertest::Record(id);
        roster.AddHero(&record, eHS_Normal);
    }
    rc.BuyVIPItemByID(4);
    EXPECT_EQ(TakeTips(), Log{"row56"});
    EXPECT_EQ(OrderSent(), "<none>");

    // Three cells needed: two free refuse, three free accept.
    role->GetBag()->m_dicPackItem.Clear();
    Fill(8);
    // The need of three comes from m_nGetItemNum. The bag has ten cells, so eight items leave two
    // free and the seven below leave three.
    rc.BuyVIPItemByID(5);
    EXPECT_EQ(TakeTips(), Log{"row123"});
    EXPECT_EQ(OrderSent(), "<none>");
    role->GetBag()->m_dicPackItem.Clear();
    Fill(7);
    rc.BuyVIPItemByID(5);
    EXPECT_NE(OrderSent(), "<none>");

    // A number without a row starts nothing, and says nothing.
    rc.BuyVIPItemByID(77);
    EXPECT_EQ(OrderSent(), "<none>");
    EXPECT_TRUE(TakeTips().empty());
    // The lookup by product text ends the same way as the one by number: no row, no order.
    VPRcLogic::ReqAB("no.such.product");
    EXPECT_EQ(OrderSent(), "<none>");
}

TEST_F(VPRcPurchaseTest, TheLevelGiftsProductNeedsRoomForItsRewardsOutsideComCore) {
    Products({{{"m_nID", "8"}, {"m_strName", "Gift"}, {"m_strSendString", "s8"}}});
    S_LevelGiftInfo gift;
    // The gift is tied to the product by nDiamondID 8. Row 8 lists no items itself, so the refusal
    // below can only come from the gift's two rewards and the full bag.
    gift.nID = 3;
    gift.nDiamondID = 8;
    gift.strRewardItem = "1001*1|5*1";
    LevelRewardData::GetInstance().InitGiftData(gift);
    Fill(10);
    rc.BuyVIPItemByID(8);
    EXPECT_EQ(TakeTips(), Log{"row123"});
    EXPECT_EQ(OrderSent(), "<none>");
    // Only the mode changes; the bag stays full.
    CommonDefine::m_bComCore = true;
    rc.BuyVIPItemByID(8);
    EXPECT_NE(OrderSent(), "<none>") << "ComCore mode skips the gift's bag check";
}

TEST_F(VPRcPurchaseTest, TheStepTextReachesTheServerInComCoreMode) {
    CommonDefine::m_bComCore = true;
    CommonDefine::m_bComCore1 = true;
    auto& steps = MsgMgrInstance::GetInstance().m_lstCheckMsg;
    // Emptied first, so the single entry expected below is the one this purchase adds.
    steps.Clear();
    rc.BuyVIPItemByID(1);
    ASSERT_EQ(steps.Count(), 1);
    const auto* step = dynamic_cast<Msg_C_S_ComCore_StepsEx1*>(steps[0].get());
    ASSERT_NE(step, nullptr);
    EXPECT_NE(step->szSteps.find("neigou Pack6"), std::string::npos) << step->szSteps;
    steps.Clear();
    // The queue must hold message 13 and nothing else.
    EXPECT_EQ(Numbers(), std::vector<int>{13});
}

TEST_F(VPRcPurchaseTest, TheOrderMoneySettingTakesOnlyAFiniteNumber) {
    EXPECT_FLOAT_EQ(PaymentSettings::Get().OrderMoney, 0.0121f);
    EXPECT_EQ(Purchase::MoneyText(PaymentSettings::Get().OrderMoney), "0.01");
    const std::pair<const char*, bool> cases[] = {{"0.3", true}, {"x", false}, {"-1", false}, {"NaN", false},
                                                  {"Infinity", false}, {" 2 ", true}};
    for (const auto& [text, taken] : cases) {
        // Back to the default before each text, so a value taken in one round does not carry into
        // the next. The last round's " 2 " is what remains after the loop, read as 2 without its
        // spaces.
        PaymentSettings::ResetToDefaults();
        EXPECT_EQ(PaymentSettings::SetFromConfig({{"Payment.OrderMoney", text}}), taken) << text;
    }
    EXPECT_FLOAT_EQ(PaymentSettings::Get().OrderMoney, 2.0f);
    // Settings without the order money key are no error.
    EXPECT_TRUE(PaymentSettings::SetFromConfig({{"Other", "1"}}));
}

}  // namespace
