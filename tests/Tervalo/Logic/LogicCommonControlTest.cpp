// The control texts of the shared helper: the model switches, the advert
// buff, and the verification parameters as message 2720 delivers them.

#include <gtest/gtest.h>

#include <string>

#include "Tervalo/Account/FCMData.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/Messages/Msg_S_C_Versify_Parameter.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Defines/CommonDefine.h"

namespace {

class LogicCommonControlTest : public ::testing::Test {
protected:
    // The state lives in singletons and statics, so it is cleared on both sides of each test.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        LogicCommon::ResetInstance();
        LogicCommon::ResetStatics();
        CommonDefine::ResetToDefaults();
        CommonDefine::ResetInstance();
        ControlMsgHooks::ResetToDefaults();
        FCMData::ResetInstance();
        UIUpdate::ResetInstance();
    }
    LogicCommon& logic = LogicCommon::Instance();
};

TEST_F(LogicCommonControlTest, TheModelSwitchesKeepTheirFirstValueAndSwitchTheOldNames) {
    // Parts are split at "|" and read as model*value. Model 0 appears twice and keeps the 1 it got
    // first, which also turns the old names on; model 6 is not listed and reads 0.
    logic.ParseVersionByServerContorl("0*1|5*7|0*0");
    EXPECT_EQ(logic.GetVersionInfo(0), 1);
    EXPECT_EQ(logic.GetVersionInfo(5), 7);
    EXPECT_EQ(logic.GetVersionInfo(6), 0);
    EXPECT_TRUE(CommonDefine::Instance().IsShowOldName());
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());

    // Parts of three pieces, without "*" or with a non-integer are skipped;
    // the parts after them still count.
    logic.ParseVersionByServerContorl("1*2*3|2|3*x|x*3|4*9");
    for (int model : {1, 2, 3}) EXPECT_EQ(logic.GetVersionInfo(model), 0) << model;
    EXPECT_EQ(logic.GetVersionInfo(4), 9);
}

TEST_F(LogicCommonControlTest, AnEmptyOrUnusableModelTextChangesNothingButTheRefresh) {
    // Has to come before the unusable text, because that one raises the refresh flag this check
    // expects to be down.
    logic.ParseVersionByServerContorl("");
    EXPECT_FALSE(UIUpdate::Instance().NeedUpdateUI());
    // Set to true first, so that the false below proves the parse wrote it.
    CommonDefine::Instance().SetShowOldName(true);
    logic.ParseVersionByServerContorl("bad");
    EXPECT_FALSE(CommonDefine::Instance().IsShowOldName()) << "no switch 0: the new names";
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
}

TEST_F(LogicCommonControlTest, TheAdvertBuffNeedsEightPiecesAndFiveIntegers) {
    const SAdsBuffData set{1, 2, 3, 4, 5, "icon", "name", "desc"};
    struct Case {
        const char* text;
        SAdsBuffData expected;
    };
    // In order: seven pieces are too few, a ninth is ignored, a non-integer and an empty number
    // each void the whole buff, and an empty text leaves the defaults.
    const Case cases[] = {
        {"1*2*3*4*5*icon*name", SAdsBuffData{}},
        {"1*2*3*4*5*icon*name*desc*more", set},
        {"1*2*x*4*5*icon*name*desc", SAdsBuffData{}},
        {"1*2*3*4**icon*name*desc", SAdsBuffData{}},
        {"", SAdsBuffData{}},
    };
    for (const Case& c : cases) {
        // A new instance for each case keeps the buff set by the second one from showing up in the
        // later ones.
        LogicCommon::ResetInstance();
        LogicCommon::Instance().ParseAdsBuffData(c.text);
        EXPECT_EQ(LogicCommon::Instance().AdsBuffData(), c.expected) << c.text;
    }
}

TEST_F(LogicCommonControlTest, VerificationParametersReachTheMinorsRulesThroughMessage2720) {
    // Reset put the hooks back to their defaults, so they are installed again before a message is
    // processed.
    GameServices::InstallControlHooks();
    // Returns the switch as it stands after the message; it carries over from one call to the
    // next.
    auto receive = [](const char* text) {
        Msg_S_C_Versify_Parameter msg;
        msg.szPara = text;
        EXPECT_TRUE(msg.ProcessMsg());
        return FCMData::Instance().OpenFCM();
    };
    EXPECT_TRUE(FCMData::Instance().OpenFCM()) << "on at start";
    EXPECT_FALSE(receive("FCM*0"));
    EXPECT_TRUE(receive("FCM*1"));
    // A value above zero switches on and any other integer switches off, so -3 gives off and the 2
    // further down gives on. Parts with other keys are passed over.
    EXPECT_FALSE(receive("TD*1|FCM*-3"));
    // The switch is off from the -3 above, so a text wrongly taken as on would show. The key is
    // case-sensitive and needs exactly one integer value.
    for (const char* unchanged : {"fcm*1", "TD*1", "FCM*x", "FCM*1*2", "FCM", ""}) {
        EXPECT_FALSE(receive(unchanged)) << unchanged;
    }
    EXPECT_TRUE(receive("A*1|FCM*2"));

    // The server's switch alone decides, whatever the root script's
    // content-step switch says.
    FCMData::Instance().OpenFCM(false);
    CommonDefine::m_bComCore = true;
    for (bool step : {false, true}) {
        CommonDefine::m_bComCore1 = step;
        EXPECT_FALSE(receive("FCM*1")) << step;
    }
    // m_bComCore1 is still true from the last turn of the loop, so the changed answer to the same
    // text comes from m_bComCore alone.
    CommonDefine::m_bComCore = false;
    EXPECT_TRUE(receive("FCM*1"));
}

}  // namespace
