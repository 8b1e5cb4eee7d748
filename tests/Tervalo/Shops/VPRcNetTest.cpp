// The recharge requests and replies: request 6 with its transaction id read
// as a signed 64-bit number, the Huawei receipts 155 and 158 against
// python3's forms, the announcement of a credited purchase (1091), the
// daily reward notice (1092), the first-charge reward (60 and 1093), the
// IAppPay result (1006) and the review prompt (2101), the bought fight speed
// and VIP count, and the game's answers that hand the bridge's and the main
// role's calls on.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Stage/prefs/AppFolders.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Messages/MsgC_PM_ComCoreB.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_C_S_HWP_ResultData.h"
#include "Tervalo/Messages/Msg_S_C_FirstChReward.h"
#include "Tervalo/Messages/Msg_S_C_VIPReward.h"
#include "Tervalo/Platform/TouTiaoAds.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Shops/VPRcTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using rctest::Log;

// The slots of request 6 in the order they are printed; msgtest::Slots puts the message number in
// front of them.
constexpr const char* kRcKeys = "1AY 2AD 3OD 4OD 5SC 6OR 7BY";

class VPRcNetTest : public rctest::RcFixture {
protected:
    VPRcNet& Net() { return VPRcNet::Instance(); }
    // Takes the message by value, so a test can change its own copy and send it again. A reply
    // that ProcessMsg does not take fails the test.
    void Reply(Msg_S_C_Rc msg) { EXPECT_TRUE(Net().ProcessMsg(msg)); }
    std::string Announced() {
        Frame();
        return BoxShown() ? BoxTitle() + "|" + BoxText() : "<none>";
    }
};

TEST_F(VPRcNetTest, TheTransactionIdIsASigned64BitNumberOrNothingIsSent) {
    // The third id shows the two slots apart: 4OD keeps the text " 42 " with its spaces, while 6OR
    // carries the parsed number 42.
    const std::pair<const char*, const char*> sent[] = {{"12345", "12345"}, {"-1", "-1"}, {" 42 ", "42"}};
    for (const auto& [id, order] : sent) {
        // Shown beforehand so that the hidden panel at the end is the work of ReqRc.
        waiting.ShowWaitInfo(true, "x");
        EXPECT_TRUE(Net().ReqRc("receipt", 7, id, false)) << id;
        auto queued = TakeQueued();
        ASSERT_EQ(queued.size(), 1u) << id;
        EXPECT_EQ(queued[0]->m_sMsgHead.m_nServerID, 7) << "the caller's server id";
        EXPECT_EQ(msgtest::Slots(*queued[0], kRcKeys),
                  std::string("6|1AY=receipt|2AD=0|3OD=4242|4OD=") + id + "|5SC=0|6OR=" + order + "|7BY=1");
        EXPECT_FALSE(waiting.IsShow()) << id;
    }
    // Trailing letters, no text, a sign without digits, and 2^63, which is one above the largest
    // signed 64-bit value 9223372036854775807. Each must be refused, logged and still hide the
    // waiting panel.
    for (const char* id : {"12ab", "", "+", "9223372036854775808"}) {
        waiting.ShowWaitInfo(true, "x");
        stage::LogCapture log;
        EXPECT_FALSE(Net().ReqRc("receipt", 0, id, true)) << id;
        EXPECT_TRUE(TakeQueued().empty()) << id;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, std::string(" Error OrderID ") + id)) << id;
        EXPECT_FALSE(waiting.IsShow()) << id;
    }
    // The last argument is turned round on the wire: false gave 7BY=1 above, true gives 7BY=0.
    Net().ReqRc("r", 0, "5", true);
    auto queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*queued[0], "7BY"), "6|7BY=0") << "a restore";
}

TEST_F(VPRcNetTest, TheHuaweiReceiptsMatchPython) {
    // 40 bytes each: ASCII is cut at byte 33, the CJK name ("a", then 3
    // bytes a character) after its last whole character, at byte 31.
    for (const std::string name : {"abcdefghijklmnopqrstuvwxyz0123456789ABCD",
                                   "a账号名称账号名称账号名称账"}) {
        SCOPED_TRACE(name);
        role->AccountName(name);
        Net().ReqHWRc("data", "sign", 3, "HW-1", false);
        auto queued = TakeQueued();
        ASSERT_EQ(queued.size(), 1u);
        std::vector<uint8_t> frame;
        ASSERT_TRUE(MsgCodec::Encode(*queued[0], frame));
        // A 17 byte head, then the packed body: 2048 + 1024 + 64 + 33 for the texts, 1 for the
        // flag byte and 4 * 8 for the numbers, 3202 in all.
        ASSERT_EQ(frame.size(), 17u + 3202u);
        EXPECT_EQ(queued[0]->m_sMsgHead.m_nServerID, 3);
        const auto file = externaltool::TempPath("hwrc.py");
        // Python cuts the name to 33 bytes and drops a broken last character; struct then pads
        // with zeros. The CJK name keeps 1 + 10 * 3 = 31 bytes, so two zero bytes follow it. The
        // "<" keeps struct from adding alignment padding.
        externaltool::WriteFile(file,
                                "import struct,sys\n"
                                "a=sys.argv[1].encode()[:33].decode('utf-8','ignore').encode()\n"
                                "print(struct.pack('<2048s1024s64s33sB4q', b'data', b'sign', b'HW-1', a, 1, 0, 0, 0, "
                                "0).hex())\n");
        // Python's print ends the hex with a line break, which has to be trimmed before the
        // comparison.
        std::string expected =
            externaltool::RunCommand(externaltool::Python() + " \"" + file.string() + "\" \"" + name + "\"").out;
        std::filesystem::remove(file);
        while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) expected.pop_back();
        EXPECT_EQ(msgtest::Hex(std::vector<uint8_t>(frame.begin() + 17, frame.end())), expected);
    }

    role->AccountName("acc1");
    // The arguments and the slots are in different orders: 600 is the fourth argument but goes
    // into 5PE, and "HW-2" goes into 4HD. The account in 6AE is not passed at all; it is the name
    // set on the role just before.
    Net().ReqHWRestoreRc("tok", "prod", "CNY", 600, "HW-2", "sig");
    auto queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*queued[0], "1TN 2PD 3CY 4HD 5PE 6AE 7SN"),
              "158|1TN=tok|2PD=prod|3CY=CNY|4HD=HW-2|5PE=600|6AE=acc1|7SN=sig");
}

TEST_F(VPRcNetTest, RefusedReceiptsShowTheirRowInABox) {
    // Each code picks its own row, and the row decides which values appear. The 9 is the product
    // number given to Credit and the 4 is m_nGetItemCount, so code 4 reads "e725 9 4", code 1 only
    // "e86 9" and code 2 neither.
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "e86 9"}, {2, "e88"}, {3, "e87 9"}, {4, "e725 9 4"}, {5, "e724 9 4"}, {6, "e723 9 4"}, {7, "e726 9 4"},
    };
    for (const auto& [code, text] : cases) {
        waiting.ShowWaitInfo(true, "x");
        Msg_S_C_Rc msg = Credit(9, code);
        msg.m_nGetItemCount = 4;
        Reply(msg);
        EXPECT_FALSE(waiting.IsShow()) << code;
        EXPECT_TRUE(BoxShown()) << code;
        EXPECT_EQ(BoxTitle(), "row57");
        EXPECT_EQ(BoxText(), text);
        // Closes the box, so the next round, and the check for code 8 after the loop, cannot see
        // an old one.
        Confirm();
    }
    Reply(Credit(1, 8));
    EXPECT_FALSE(BoxShown()) << "another code shows nothing";
}

TEST_F(VPRcNetTest, ACreditedPurchaseIsAnnouncedWithWhatTheServerCredited) {
    // Product 1, announced below as Pack6, is not in this list: Products leaves the row that was
    // there before in place.
    Products({{{"m_nID", "2"}, {"m_strName", "Gems"}, {"m_bIsGem", "True"}, {"m_strRMB", "￥30"}},
              {{"m_nID", "3"}, {"m_strName", "Speed"}, {"m_nFightSpeed", "1"}}});
    // Each filled field adds its own part to the announcement, in a fixed order: silver, money,
    // the single item with its count, the list, the extra item. The list pairs {5, 2} and {7, 1}
    // become "name5X2,name7X1".
    Msg_S_C_Rc msg = Credit(1);
    msg.m_nGetSilver = 100;
    msg.m_nGetMoney = 20;
    msg.m_nGetItemID = 1001;
    msg.m_nGetItemCount = 2;
    msg.m_lstGetItem = {{5, 2}, {7, 1}};
    msg.m_nExtraItemID = 5;
    msg.m_nExtraItemCnt = 3;
    const int before = static_cast<int>(role->GetSliver());
    Reply(msg);
    EXPECT_EQ(Announced(), "title973|bought Pack6: silver 100;money 20;item Teax2;list name5X2,name7X1;"
                           "extra\n[00ff00]name5 X 3[-]");
    EXPECT_EQ(role->GetSliver(), before) << "the client credits nothing";
    Confirm();

    // The same amount in m_nGetSilver is worded as gems here, because row 2 has m_bIsGem set; the
    // product row and not the reply chooses the word.
    msg = Credit(2);
    msg.m_nGetSilver = 100;
    Reply(msg);
    EXPECT_EQ(Announced(), "title973|bought Gems: gems 100;");
    Confirm();
    // This credit carries no amounts, so "speed" comes from m_nFightSpeed in the product row
    // alone.
    Reply(Credit(3));
    EXPECT_EQ(Announced(), "title973|bought Speed: speed;");
    Confirm();
    Reply(Credit(77));
    EXPECT_EQ(Announced(), "<none>") << "a product without a row announces nothing";
}

// The IAppPay result (1006) off the wire is taken for a paid buy, a restore
// and an unpaid order alike, and the review prompt (2101) by the payment
// bridge, none of them with a logged line.
TEST_F(VPRcNetTest, ThePaidOrderResultAndTheReviewPromptAreTaken) {
    // Opened before the first message, so the count at the end covers decoding and routing of the
    // results and the prompt together.
    stage::LogCapture log;
    // The second body leaves out 1CD, so a result without that slot must decode as well.
    for (const char* body : {R"({"1CD":"cp-1","2SC":"1","3ID":"1","4BY":"1"})", R"({"2SC":"1","3ID":"1","4BY":"0"})",
                             R"({"2SC":"0","3ID":"1","4BY":"1"})"}) {
        std::unique_ptr<MsgBase> msg = MsgCodec::Decode(msgtest::JsonFrame(1006, body));
        ASSERT_TRUE(msg);
        // Sent through the router and not to VPRcNet directly, so the registration of the message
        // number is tested along with its handler.
        EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*msg)) << body;
    }
    std::unique_ptr<MsgBase> review = MsgCodec::Decode(msgtest::JsonFrame(2101, R"({"1SE":"2","2ST":"rate us"})"));
    ASSERT_TRUE(review);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*review));
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(VPRcNetTest, TheServersPairsAreReadSkippingWhatIsBelowOne) {
    // 12GM is a flat list of id and count: (5, 2), (0, 3), (7, 1) and a lone 9. The pair with id 0
    // is skipped, the 9 has no partner and is dropped, and two items remain.
    auto reply = bodies::Reply<Msg_S_C_Rc>(1091, R"({"1RT":"0","2BY":"1","5PD":"1","12GM":[5,2,0,3,7,1,9]})");
    ASSERT_NE(reply, nullptr);
    Reply(*reply);
    EXPECT_EQ(Announced(), "title973|bought Pack6: list name5X2,name7X1;");
}

TEST_F(VPRcNetTest, ARestoreIsToldAsATipAndABoxBeforeTheAnnouncementAndNotReported) {
    stage::World::GetInstance().CreateNode("Tervalo")->AddComponent<TouTiaoAds>();
    // A report to the ads component is recognised by the text FinishPurchase in a captured log
    // line.
    auto reports = [](const stage::LogCapture& log) {
        std::size_t n = 0;
        for (const std::string& line : log.Messages()) n += line.find("FinishPurchase") != std::string::npos;
        return n;
    };
    Msg_S_C_Rc msg = Credit(1);
    msg.m_bBuy = false;
    msg.bRep = true;
    {
        // The inner block ends this capture before the loop below opens its own.
        stage::LogCapture log;
        Reply(msg);
        EXPECT_EQ(reports(log), 0u) << "a restore is not reported";
    }
    // The tip and the box come with the reply itself, before any frame has run. The announcement
    // needs the same message box, so it is read only after Confirm has closed this one.
    EXPECT_EQ(TakeTips(), Log{"restored"});
    EXPECT_EQ(BoxText(), "restored");
    Confirm();
    // Nothing follows the colon, since the message carries no amounts or items.
    EXPECT_EQ(Announced(), "title973|bought Pack6: ");
    Confirm();

    // bRep is still true from the restore, so these rounds differ from it only in m_bBuy and
    // m_bCDCard: a purchase is reported once, one marked m_bCDCard not at all.
    msg.m_bBuy = true;
    for (const bool cdCard : {true, false}) {
        msg.m_bCDCard = cdCard;
        stage::LogCapture log;
        Reply(msg);
        EXPECT_EQ(reports(log), cdCard ? 0u : 1u) << cdCard;
        Confirm();
    }
    // The statics would otherwise outlive this test's world and its component.
    TouTiaoAds::ResetStatics();
}

TEST_F(VPRcNetTest, AResultInAFightWaitsForPlay) {
    // With the recharge screen hidden, the game state alone decides when the result may be shown.
    rc.SetVisible(false);
    State(GameMain::eFight);
    Reply(Credit(1));
    // Announced has run an update during the fight, so the result must survive that update and not
    // be dropped by it.
    EXPECT_EQ(Announced(), "<none>");
    State(GameMain::eGame);
    Frame();
    EXPECT_EQ(Announced(), "title973|bought Pack6: ");
}

TEST_F(VPRcNetTest, TheDailyRewardNoticeNamesTheProductAndItsItems) {
    // The daily items are written as id*count, separated by "|". 1001*2 becomes "Teax2" in the
    // tip, while 404*1 leaves nothing there.
    Products({{{"m_nID", "2"}, {"m_strName", "Card"}, {"m_strOnceDayGetItem", "1001*2|404*1"}}});
    Msg_S_C_VIPReward msg;
    msg.m_nPairID = 2;
    msg.m_nGetSilver = 50;
    msg.m_nGetMoney = 5;
    EXPECT_TRUE(Net().ProcessMsg(msg));
    EXPECT_EQ(TakeTips(), Log{"[Card]dailySilverx50 Goldx5 Teax2"});
    // A product number without a row gives no tip, yet the message still counts as handled.
    msg.m_nPairID = 99;
    EXPECT_TRUE(Net().ProcessMsg(msg));
    EXPECT_TRUE(TakeTips().empty());
}

TEST_F(VPRcNetTest, TheFirstChargeRewardHoldsTheLockUntilItsReply) {
    EXPECT_TRUE(Net().ReqFirstChReward());
    EXPECT_EQ(Numbers(), std::vector<int>{60});
    EXPECT_TRUE(LogicCommonNet::IsLock());
    // The lock taken by the first request refuses the second, which must not reach the queue.
    EXPECT_FALSE(Net().ReqFirstChReward());
    EXPECT_TRUE(TakeQueued().empty());
    // Code 9 has no tip of its own, but it must free the lock like the others; otherwise further
    // requests would stay refused.
    const std::pair<std::int32_t, Log> cases[] = {{4, {"row303"}}, {5, {"row56"}}, {6, {"row123"}}, {9, {}}};
    for (const auto& [code, tips] : cases) {
        // Taken again in each round, because the reply before has freed it and the check below
        // would pass without testing anything.
        LogicCommonNet::IsLock(true);
        Msg_S_C_FirstChReward reply;
        reply.nResult = code;
        EXPECT_TRUE(Net().ProcessMsg(reply));
        EXPECT_EQ(TakeTips(), tips) << code;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << code;
    }
    // The taken reward closes the screen, which stood in the main screen's
    // place, and brings the main screen back; a closed screen stays so.
    shopstest::PlainScreen first{eUI_FirstCh};
    shopstest::PlainScreen main{eUI_GameMain};
    stage::World::GetInstance().CreateNode("FirstCh");
    stage::World::GetInstance().CreateNode("GameMain");
    first.InitLogic("FirstCh");
    main.InitLogic("GameMain");
    host->registry[eUI_FirstCh] = &first;
    host->registry[eUI_GameMain] = &main;
    first.SetVisible(true);
    main.SetVisible(false);
    Msg_S_C_FirstChReward reply;
    reply.nResult = 0;
    EXPECT_TRUE(Net().ProcessMsg(reply));
    EXPECT_FALSE(first.IsShow());
    EXPECT_TRUE(main.IsShow());
    EXPECT_TRUE(HeroData::GetInstance().m_bFirstRewardHero);
    main.SetVisible(false);
    // The same reply again, now with the first-charge screen already hidden: the main screen is
    // brought back only in exchange for a screen that was showing.
    EXPECT_TRUE(Net().ProcessMsg(reply));
    EXPECT_FALSE(main.IsShow()) << "no first-charge screen was shown";
    // The registry holds the addresses of screens local to this test, so they are taken out before
    // those screens are destroyed.
    host->registry.erase(eUI_FirstCh);
    host->registry.erase(eUI_GameMain);
}

TEST_F(VPRcNetTest, BoughtFightSpeedCountsTwoCardsAtMostAndVipProductsCount) {
    // Three cards with time ids 1 to 3, of which only the first two products have a VIP level; the
    // third separates counting cards from counting VIP purchases.
    Products({{{"m_nID", "2"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "1"}, {"m_nVipLevel", "1"},
               {"m_nQuestID", "910"}},
              {{"m_nID", "3"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "2"}, {"m_nVipLevel", "2"},
               {"m_nQuestID", "911"}},
              {{"m_nID", "4"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "3"}, {"m_nQuestID", "912"}}});
    CommonXML::Instance().m_nVIPAddFightSpeed = 5;
    // The clock is fixed, and each card set below ends 3600 seconds after it, so none runs out
    // during the test.
    CServerTime::Instance().SetServerTime_Local(CServerTime::Instance().secondToDataTime(1893456000));
    // Indexed by the number of running cards: 5 for each, but the third adds nothing, so it stays
    // at 10.
    std::int32_t expected[] = {0, 5, 10, 10};
    for (std::int32_t cards = 0; cards <= 3; ++cards) {
        // Cards add up over the rounds; the first round sets none and checks the value without a
        // card.
        if (cards > 0) role->SetTime_Server(cards + CMainRole::kCardTimeSlotOffset, 1893456000 + 3600);
        EXPECT_EQ(VPRcLogic::GetBuyFightSpeed(), expected[cards]) << cards;
        role->CheckVIPFightSpeed();
        EXPECT_EQ(role->VIPAddFightSpeed(), expected[cards]) << "as the role reads it";
    }
    EXPECT_EQ(VPRcLogic::BuyVIPCount(), 0);
    // Counter 910 belongs to product 2, which has a VIP level, and 912 to product 4, which has
    // none. Product 3 has a level but was not bought, so the count is 1.
    Counter(910, 1);
    Counter(912, 1);
    EXPECT_EQ(VPRcLogic::BuyVIPCount(), 1) << "only bought products with a VIP level";
}

TEST_F(VPRcNetTest, TheGamesAnswersHandTheBridgesAndTheRolesCallsOn) {
    // A reported receipt goes out as the verification (6) once the login
    // screen and the main role exist.
    const std::filesystem::path folder = externaltool::TempPath("rc_receipts");
    std::filesystem::create_directories(folder);
    // Sends what is stored under the persistent data path to a temporary folder for the length of
    // this test; the default is put back at the end.
    stage::AppFolders::SetPersistentDataPath(folder);
    LoginLogic login;
    host->registry[eUI_Login] = &login;
    // The word between the two parts is a fixed mark and must be spelled exactly so: 77 before it
    // is the transaction id, the text after it the receipt.
    purchase->ProvideContent("77Seperatorreceipt");
    auto queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*queued[0], "4OD 6OR"), "6|4OD=77|6OR=77");
    // The bridge's order end (1010) reaches the role's calls.
    purchase->UpdateReceiptInfo(9, 77, 1, true, false);
    EXPECT_EQ(Numbers(), std::vector<int>{7});
    // The login screen is a local object, so its address must leave the registry before the test
    // returns.
    host->registry.erase(eUI_Login);
    stage::AppFolders::ResetToDefaults();
}

}  // namespace
