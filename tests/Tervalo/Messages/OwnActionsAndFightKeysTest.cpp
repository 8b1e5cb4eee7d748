// The messages that act by themselves, and the fight key written into
// requests that wait as typed objects.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/FightKeyRefresh.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx1.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

class OwnActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        JasonMsgProcess::ResetInstance();
        JasonMsgProcess::Instance().SetRouteCallBack([this](MsgBase& msg) {
            routed.push_back(msg.m_sMsgHead.m_stMsgType);
            return true;
        });
    }
    void TearDown() override { JasonMsgProcess::ResetInstance(); }
    std::vector<int> routed;
};

// The ComCore order (1118) and the advert parameters (2710) act by
// themselves, changing nothing here; the paid-order result, the review
// prompt and the extended advert parameters go to the router's owners.
TEST_F(OwnActionsTest, TheOwnRepliesActByThemselvesAndTheOthersAreRouted) {
    stage::LogCapture log;
    for (int number : {1006, 1118, 2101, 2710, 2715}) {
        std::unique_ptr<MsgBase> msg = NetworkMsg::GetMsgByType(number);
        ASSERT_TRUE(msg) << number;
        msg->Init(0);
        EXPECT_TRUE(msg->ProcessMsg()) << number;
    }
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_EQ(routed, (std::vector<int>{1006, 2101, 2715}));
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
