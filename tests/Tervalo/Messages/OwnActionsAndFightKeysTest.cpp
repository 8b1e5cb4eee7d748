// The messages that act by themselves, and the fight key written into
// requests that wait as typed objects.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/FightKeyRefresh.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/MsgOwnActions.h"
#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx1.h"
#include "Tervalo/Messages/Msg_S_C_Ads_Parameter.h"
#include "Tervalo/Messages/Msg_S_C_Ads_ParameterEx.h"
#include "Tervalo/Messages/Msg_S_C_ComCore_Order.h"
#include "Tervalo/Messages/Msg_S_C_IAppPayBuy.h"
#include "Tervalo/Messages/Msg_S_C_ShowReviews.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

class OwnActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MsgOwnActions::ResetToDefaults();
        JasonMsgProcess::ResetInstance();
        JasonMsgProcess::Instance().SetRouteCallBack([this](MsgBase&) {
            ++routed;
            return true;
        });
    }
    void TearDown() override {
        MsgOwnActions::ResetToDefaults();
        JasonMsgProcess::ResetInstance();
    }
    int routed = 0;
};

TEST_F(OwnActionsTest, PaidOrderIsReportedAsAPurchaseOrARestore) {
    std::vector<std::tuple<int32_t, bool, int64_t>> reports;
    MsgOwnActions::SetPurchaseReport([&](int32_t item, bool restore, int64_t order) {
        reports.emplace_back(item, restore, order);
    });
    struct Case {
        const char* body;
        bool reported;
        bool restore;
    } cases[] = {
        {R"({"1CD":"cp-1","2SC":"1","3ID":"12","4BY":"1"})", true, false},
        {R"({"2SC":"1","3ID":"12","4BY":"0"})", true, true},
        {R"({"2SC":"0","3ID":"12","4BY":"1"})", false, false},
    };
    for (const auto& c : cases) {
        reports.clear();
        std::unique_ptr<MsgBase> msg = MsgCodec::Decode(msgtest::JsonFrame(1006, c.body));
        ASSERT_TRUE(msg);
        EXPECT_TRUE(msg->ProcessMsg());
        ASSERT_EQ(reports.size(), c.reported ? 1u : 0u) << c.body;
        if (c.reported) {
            EXPECT_EQ(reports[0], std::make_tuple(12, c.restore, int64_t{0}));
        }
    }
    EXPECT_EQ(routed, 0);  // it acts by itself
}

TEST_F(OwnActionsTest, ReviewPromptAndAdvertDataGoToTheInstalledOperations) {
    int reviews = 0;
    std::vector<std::string> ads;
    MsgOwnActions::SetShowReview([&] { ++reviews; });
    MsgOwnActions::SetParsedAdsData([&](const std::string& a, const std::string& b, const std::string& c) {
        ads = {a, b, c};
    });
    auto review = MsgCodec::Decode(msgtest::JsonFrame(2101, R"({"1SE":"2","2ST":"rate us"})"));
    ASSERT_TRUE(review);
    EXPECT_TRUE(review->ProcessMsg());
    EXPECT_EQ(reviews, 1);

    Msg_S_C_Ads_ParameterEx ex;
    ex.Init(0);
    ex.szData = "d";
    ex.szDataEx = "e";
    ex.szDataEx1 = "e1";
    ex.szDataEx2 = "e2";
    std::vector<uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(ex, frame));
    auto back = MsgCodec::Decode(frame);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->ProcessMsg());
    EXPECT_EQ(ads, (std::vector<std::string>{"d", "e", "e1"}));
    EXPECT_EQ(routed, 0);
}

TEST_F(OwnActionsTest, WithoutOperationsTheyChangeNothingAndLogNothing) {
    stage::LogCapture log;
    for (int number : {1006, 1118, 2101, 2710, 2715}) {
        std::unique_ptr<MsgBase> msg = NetworkMsg::GetMsgByType(number);
        ASSERT_TRUE(msg) << number;
        msg->Init(0);
        EXPECT_TRUE(msg->ProcessMsg()) << number;
    }
    auto paid = MsgCodec::Decode(msgtest::JsonFrame(1006, R"({"2SC":"1","3ID":"4"})"));
    ASSERT_TRUE(paid);
    EXPECT_TRUE(paid->ProcessMsg());
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_EQ(routed, 0);
}

TEST(FightKeyTest, WaitingRequestsTakeTheNewKey) {
    std::vector<std::unique_ptr<MsgBase>> cache;
    for (int number : {202, 207, 235, 328, 45, 133}) {
        std::unique_ptr<MsgBase> msg = NetworkMsg::GetMsgByType(number);
        ASSERT_TRUE(msg);
        msg->Init(0);
        cache.push_back(std::move(msg));
    }
    dynamic_cast<Msg_C_S_ReqFightVersifyEx1&>(*cache[2]).sData.lKey = 5;
    dynamic_cast<Msg_C_S_ReqFightResult&>(*cache[5]).lKey = 5;
    std::vector<int> changed;
    for (auto& msg : cache) {
        EXPECT_EQ(FightKeyRefresh::CarriesKey(msg->m_sMsgHead.m_stMsgType), msg->m_sMsgHead.m_stMsgType != 133);
        if (FightKeyRefresh::Apply(*msg, 77000000001LL)) changed.push_back(msg->m_sMsgHead.m_stMsgType);
    }
    EXPECT_EQ(changed, (std::vector<int>{202, 207, 235, 328, 45}));
    for (auto& msg : cache) {
        EXPECT_EQ(FightKeyRefresh::GetKey(*msg), msg->m_sMsgHead.m_stMsgType == 133 ? 0 : 77000000001LL);
        // A key already equal is left alone.
        EXPECT_FALSE(FightKeyRefresh::Apply(*msg, FightKeyRefresh::GetKey(*msg)));
    }
    // The copies are sent with the new key.
    std::vector<uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(*cache[2], frame));
    auto sent = MsgCodec::Decode(frame);
    ASSERT_TRUE(sent);
    EXPECT_EQ(dynamic_cast<Msg_C_S_ReqFightVersifyEx1&>(*sent).sData.lKey, 77000000001LL);
    ASSERT_TRUE(MsgCodec::Encode(*cache[3], frame));
    EXPECT_NE(std::string(frame.begin(), frame.end()).find(R"("1KY":"77000000001")"), std::string::npos);
    ASSERT_TRUE(MsgCodec::Encode(*cache[4], frame));
    EXPECT_NE(std::string(frame.begin(), frame.end()).find(R"("8KY":"77000000001")"), std::string::npos);
}

}  // namespace
