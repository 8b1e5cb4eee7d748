// The advert replies of the server as the router hands them to the settings
// controller (read from their JSON bodies), the network rotation of the
// play replies, and the controller
// as the screen registry makes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AdsUserInfo.h"
#include "Tervalo/Messages/Msg_S_C_Ack_OnAdsPlayEnd.h"
#include "Tervalo/Messages/Msg_S_C_Ack_OnServerShowRedPoint.h"
#include "Tervalo/Messages/Msg_S_C_Ads_Play.h"
#include "Tervalo/Messages/Msg_S_C_Ads_Play1.h"
#include "Tervalo/Messages/Msg_S_C_Adv_Init.h"
#include "Tervalo/Messages/Msg_S_C_Adv_Reward.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"
#include "tests/Tervalo/Settings/SystemSettingAdsTestSupport.h"

namespace {

// Feeds JSON reply bodies through the message reader and the router into a live settings
// controller, then checks the state and the log lines it leaves. Each test starts with a fresh
// controller, which has to exist before the first Receive. The replies change its player info,
// network counters and strategy flags, and the tests read these back through the same controller.
// Tests that depend on time either pin the UTC clock or step the game clock first, so that exact
// values can be compared.
class AdsRepliesTest : public adstest::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        GameMain::GetInstance().SetGameState(GameMain::eGame);
        logic = std::make_unique<SystemSettingLogic>();
    }
    void TearDown() override {
        // The UTC clock is static, so a time pinned by one test would carry over into the next
        // without this.
        stage::DateTime::ResetUtcClock();
        // The controller goes first, while the router and the other singletons still exist; the
        // base TearDown then resets them.
        logic.reset();
        AdsFixture::TearDown();
    }
    // The reply as it comes off the wire, through the router.
    template <class T>
    static bool Receive(const char* json) {
        T reply(JsonRaw{});
        // ASSERT_TRUE needs a function returning void, so a body that can't be read is recorded
        // here and the call carries on. The returned bool is the router's answer alone.
        EXPECT_TRUE(reply.ReadJsonText(json)) << json;
        reply.Init(0);
        reply.InitJson();
        return JasonMsgRouter::Instance().ProcessJasonMsg(reply);
    }
    // Made after the router is fresh, so it holds the routes.
    std::unique_ptr<SystemSettingLogic> logic;
};

TEST_F(AdsRepliesTest, TheRegistryMakesTheRealControllerAndGetInstanceFindsIt) {
    bool found = false;
    for (const AllUIRegistration& r : AllUIRegistrations()) {
        if (r.number != eUI_SystemSetting) continue;
        found = true;
        // The cast gives null for any other class, so this checks the concrete type and not just
        // that something was made.
        EXPECT_NE(dynamic_cast<SystemSettingLogic*>(r.create().get()), nullptr);
    }
    // Without the flag, a registry lacking this entry would skip every pass of the loop and the
    // test would still succeed.
    EXPECT_TRUE(found);
    host->registry[eUI_SystemSetting] = logic.get();
    EXPECT_EQ(SystemSettingLogic::GetInstance(), logic.get());
    // The registry's throw-away controller left the routes to this one.
    EXPECT_TRUE(Receive<Msg_S_C_Ack_OnServerShowRedPoint>(R"({"1SW":"0"})"));
}

TEST_F(AdsRepliesTest, UserInfoTakesTheServerClockOrTheDeviceNow) {
    const auto now = stage::DateTime::TryCreate(2026, 3, 4, 5, 6, 7, 0, stage::DateTimeKind::Utc).value();
    // The lambda holds its own copy of the time, so Now() stays the same between the reply and the
    // exact comparison below.
    stage::DateTime::SetUtcClock([now] { return now.Ticks(); });
    // A last play time of 0 makes the controller take the device clock. The numbers in the body
    // all differ, so a value stored in the wrong field would show up.
    ASSERT_TRUE(Receive<Msg_S_C_Ack_AdsUserInfo>(
        R"({"1LE":"0","2RL":"7","3MS":"2","4MT":"40","5MT":"3","6TT":"90","7TT":"6","8PL":"4","9TS":"11","10EE":"9"})"));
    // This reference is read again after the second reply, so it relies on replies filling the
    // same object in place.
    const auto& info = *logic->AdsPlayerInfo;
    EXPECT_EQ(info.MainLastPlayTime, stage::DateTime::Now());
    EXPECT_EQ(info.MainRedPointTimeInterval, 7);
    EXPECT_EQ(info.MainAverageCntAllDays, 2);
    EXPECT_EQ(info.MainTotalAdsCnt, 40);
    EXPECT_EQ(info.MainTodayAdsCnt, 3);
    EXPECT_EQ(info.BLevel, 4);
    EXPECT_EQ(info.TotalLoginDays, 11);

    const std::int64_t played = 1767225600;  // a server second
    ASSERT_TRUE(Receive<Msg_S_C_Ack_AdsUserInfo>(
        (R"({"1LE":")" + std::to_string(played) + R"(","2RL":"1","5MT":"1"})").c_str()));
    // The expected time goes through the server clock's own conversion, so the check needs no
    // assumption about time zone.
    EXPECT_EQ(info.MainLastPlayTime, CServerTime::Instance().secondToDataTime(played));
}

TEST_F(AdsRepliesTest, PlayEndOfTheMainAdvertOnlyUpdatesTheStatistics) {
    const auto now = stage::DateTime::TryCreate(2026, 3, 4, 5, 6, 7, 0, stage::DateTimeKind::Utc).value();
    stage::DateTime::SetUtcClock([now] { return now.Ticks(); });
    // The router accepts this reply, yet the statistics keep their starting values: 0 plays,
    // interval 1 and an empty time, not the 8 and 9 sent.
    ASSERT_TRUE(Receive<Msg_S_C_Ack_OnAdsPlayEnd>(R"({"1AE":"Buff","3MT":"8","5RL":"9"})"));
    EXPECT_EQ(logic->AdsPlayerInfo->MainTodayAdsCnt, 0);
    EXPECT_EQ(logic->AdsPlayerInfo->MainRedPointTimeInterval, 1);
    EXPECT_EQ(logic->AdsPlayerInfo->MainLastPlayTime, stage::DateTime());

    ASSERT_TRUE(Receive<Msg_S_C_Ack_OnAdsPlayEnd>(R"({"1AE":"Main","3MT":"8","4BT":"2","5RL":"9"})"));
    EXPECT_EQ(logic->AdsPlayerInfo->MainTodayAdsCnt, 8);
    EXPECT_EQ(logic->AdsPlayerInfo->MainRedPointTimeInterval, 9);
    EXPECT_EQ(logic->AdsPlayerInfo->MainLastPlayTime, stage::DateTime::Now());
}

TEST_F(AdsRepliesTest, RedPointInitAndRewardReplies) {
    ASSERT_TRUE(Receive<Msg_S_C_Ack_OnServerShowRedPoint>(R"({"1SW":"0"})"));
    // The flag goes on for a sent value of 0.
    EXPECT_TRUE(logic->CurAdsStrategyData->ServerShowMainRedTipsPoint);

    struct Case {
        const char* json;
        int netAdv;
        bool error;
    };
    // The network value is stored even when the type is reported as an error. Using 4, 5 and 6
    // proves that each reply wrote its own value.
    const Case cases[] = {
        {R"({"1AE":"1","2NV":"4"})", 4, false},
        {R"({"1AE":"2","2NV":"5"})", 5, true},
        {R"({"1AE":"-1","2NV":"6"})", 6, true},
    };
    for (const Case& c : cases) {
        stage::LogCapture log;
        ASSERT_TRUE(Receive<Msg_S_C_Adv_Init>(c.json));
        EXPECT_EQ(logic->m_bNetAdv, c.netAdv) << c.json;
        EXPECT_EQ(log.Contains(stage::LogLevel::Error, "ADSType Error"), c.error) << c.json;
    }

    // This is a copy, not a reference, so a change made by the reward reply would be seen.
    const auto before = *logic->AdsInfoData;
    EXPECT_TRUE(Receive<Msg_S_C_Adv_Reward>(R"({"1AE":"acc","2AE":"1","3NV":"0","4RT":"1"})"));
    // The 6 is left from the last init case; the 0 in the reward body must not replace it.
    EXPECT_EQ(logic->m_bNetAdv, 6);
    EXPECT_EQ(logic->AdsInfoData->CurByteDancePlayedCount, before.CurByteDancePlayedCount);
}

// ---- rotation

TEST_F(AdsRepliesTest, RotationOverridesTheServerInsideTheWindowUntilTheLimit) {
    auto& info = *logic->AdsInfoData;
    fx.StepSeconds(20.0);
    const float now = SystemSettingLogic::GameClock();
    // Keeps the last play time positive in the rows that lie 10 seconds back.
    ASSERT_GT(now, 10.0f);
    struct Case {
        ADSType last;
        float ago;
        int count;
        ADSType server;
        bool force;
        int played;
        ADSType expected;
        int countAfter;
    };
    // After ByteDance, a run of 4 switches to video and resets the run to 0, while a run of 2
    // stays and becomes 3. After a video the turn goes to ByteDance, unless the server forces its
    // choice or the last play was 61 seconds ago. After TX the server's choice stands. With 50
    // ByteDance plays the result is video, even when the server forces ByteDance; with 49
    // ByteDance is still allowed.
    const Case cases[] = {
        {ADSType_ByteDance, 10, 4, ADSType_TX, false, 0, ADSType_RewardedVideo, 0},
        {ADSType_ByteDance, 10, 2, ADSType_TX, false, 0, ADSType_ByteDance, 3},
        {ADSType_RewardedVideo, 10, 0, ADSType_TX, false, 0, ADSType_ByteDance, 0},
        {ADSType_RewardedVideo, 10, 0, ADSType_TX, true, 0, ADSType_TX, 0},
        {ADSType_TX, 10, 1, ADSType_RewardedVideo, false, 0, ADSType_RewardedVideo, 1},
        {ADSType_RewardedVideo, 61, 0, ADSType_TX, false, 0, ADSType_TX, 0},
        {ADSType_ByteDance, 10, 1, ADSType_ByteDance, true, 50, ADSType_RewardedVideo, 0},
        {ADSType_RewardedVideo, 10, 0, ADSType_TX, false, 50, ADSType_RewardedVideo, 0},
        {ADSType_ByteDance, 10, 1, ADSType_TX, false, 49, ADSType_ByteDance, 2},
    };
    for (const Case& c : cases) {
        // All four inputs are rewritten for each row, because GetAdsPlayType itself changes the
        // run count and rows would otherwise affect each other.
        info.LastPlayedAdsType = c.last;
        info.LastPlayedAdsTime = now - c.ago;
        info.ContinuePlayedCount = c.count;
        info.CurByteDancePlayedCount = c.played;
        EXPECT_EQ(info.GetAdsPlayType(c.server, c.force), c.expected) << c.last << " " << c.ago << " " << c.count;
        EXPECT_EQ(info.ContinuePlayedCount, c.countAfter) << c.last << " " << c.ago << " " << c.count;
    }
}

// ---- playing

// Without the strategy the server's network is the one chosen, any value;
// with it the rotation chooses (ByteDance after a video 5 s ago), unless
// the reply forces the server's.
TEST_F(AdsRepliesTest, PlayRepliesLogTheChosenNetwork) {
    logic->AdsInfoData->UseAdsStragies = false;
    // Type 7 is checked only for the bare prefix, which shows that an unlisted value still gets as
    // far as the log line.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"1AE":"2","2FY":"0"})", "curAdsType:ADSType_TX"},
        {R"({"1AE":"0","2FY":"1"})", "curAdsType:ADSType_RewardedVideo"},
        {R"({"1AE":"7","2FY":"1"})", "curAdsType:"},
    };
    for (const auto& [json, line] : cases) {
        // A new capture for each reply keeps an earlier line from satisfying a later check.
        stage::LogCapture log;
        ASSERT_TRUE(Receive<Msg_S_C_Ads_Play>(json));
        EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "UseAdsStragies == false")) << json;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Info, line)) << json;
    }
    stage::LogCapture log;
    EXPECT_TRUE(Receive<Msg_S_C_Ads_Play1>(R"({"1AE":"1","2FY":"1","7TE":"Main"})"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "curAdsType:ADSType_ByteDance"));
}

TEST_F(AdsRepliesTest, PlayReplyAppliesTheRotationWhenAsked) {
    fx.StepSeconds(20.0);
    auto& info = *logic->AdsInfoData;
    info.LastPlayedAdsType = ADSType_RewardedVideo;
    // Five seconds ago is inside the rotation window, so the video just played hands the turn to
    // ByteDance although the server asks for TX.
    info.LastPlayedAdsTime = SystemSettingLogic::GameClock() - 5.0f;
    stage::LogCapture log;
    ASSERT_TRUE(Receive<Msg_S_C_Ads_Play>(R"({"1AE":"2","2FY":"0"})"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "curAdsType:ADSType_ByteDance"));
    log.Clear();
    // Only the force value differs from the first reply, so the change from ByteDance to TX comes
    // from it alone.
    ASSERT_TRUE(Receive<Msg_S_C_Ads_Play>(R"({"1AE":"2","2FY":"1"})"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "curAdsType:ADSType_TX"));
}

}  // namespace
