// The shared helper's callbacks, its reaction to the server's
// alternate-content decision, the step report of the alternate mode, the
// device id, and its control texts: the model switches, the advert buff,
// and the verification parameters as message 2720 delivers them.

#include "Tervalo/Logic/LogicCommon.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/device/Clipboard.h"
#include "Stage/device/RecordingBridge.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/Account/FCMData.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/Messages/Msg_S_C_Versify_Parameter.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/Messages/Msg_C_S_ComCore_StepsEx1.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Platform/FennicSDKBridge.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

class LogicCommonTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Several switches the tests flip, such as m_bComCore and bAlwaysSkin, are statics that
    // outlive a test object. The reset therefore runs on both sides of each test, so that neither
    // an earlier test nor a later one is affected.
    static void Reset() {
        LogicCommon::ResetInstance();
        LogicCommon::ResetStatics();
        CommonDefine::ResetToDefaults();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        stage::AppInfo::ResetInstance();
        CommonDefine::ResetInstance();
        ControlMsgHooks::ResetToDefaults();
        FCMData::ResetInstance();
        UIUpdate::ResetInstance();
    }
    // Hooked callbacks append their names here, so one comparison checks both how often and in
    // what order they ran.
    std::vector<std::string> seen;
};

TEST_F(LogicCommonTest, TheCheckMessageAndRepeatRowsFireOncePerRun) {
    LogicCommon& logic = LogicCommon::Instance();
    LogicCommonRows& rows = LogicCommonRows::Hub();
    rows.checkMsg = [this] { seen.push_back("check"); };
    rows.repeat = [this] { seen.push_back("repeat"); };
    // One call is made with m_bComCore off and two with it on. Together they may leave only one
    // entry per row, so a row firing again on a later call fails the comparison.
    logic.ComCoreCallback();
    CommonDefine::m_bComCore = true;
    logic.ComCoreCallback();
    logic.ComCoreCallback();
    EXPECT_EQ(seen, (std::vector<std::string>{"check", "repeat"}));
}

TEST_F(LogicCommonTest, ThePlatformCallbacksReachTheirTargets) {
    LogicCommon& logic = LogicCommon::Instance();
    logic.CloseWebView();  // an empty row: nothing happens
    LogicCommonRows::Hub().closeWebView = [this] { seen.push_back("close"); };
    logic.CloseWebView();
    EXPECT_EQ(seen, (std::vector<std::string>{"close"}));
    // The copy goes to the device's clipboard; an empty text copies nothing.
    stage::Clipboard::ResetInstance();
    logic.SetTextToClipBoard("");
    logic.SetTextToClipBoard("10086");
    EXPECT_EQ(stage::Clipboard::GetInstance().History(), std::vector<std::string>{"10086"});
    // The fixture does not reset the clipboard, so the test clears it before and after its own
    // use.
    stage::Clipboard::ResetInstance();
}

TEST_F(LogicCommonTest, TheStepTextKeepsTheLastTenCharactersOfThePackagesLastPart) {
    EXPECT_EQ(LogicCommon::StepText("com.tervalo.client", "quit"), "client:quit");
    // The last part has 13 characters and loses its first three. The next case has exactly ten and
    // stays whole, and a name without a dot counts as the last part itself.
    EXPECT_EQ(LogicCommon::StepText("com.tervalo.abcdefghijklm", "ping"), "defghijklm:ping");
    EXPECT_EQ(LogicCommon::StepText("com.tervalo.abcdefghij", "x"), "abcdefghij:x");
    EXPECT_EQ(LogicCommon::StepText("nodots", "x"), "nodots:x");
}

TEST_F(LogicCommonTest, StepReportsGoOutOnlyInTheAlternateModeWithoutAlwaysSkin) {
    // The fixture puts NetworkUtility back to its defaults, so the lookup that makes a message
    // from its type has to be hooked again here.
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    // This is a reference into the current manager instance, so the three calls below can be
    // checked against one queue as long as that instance is not reset.
    ListView<std::shared_ptr<MsgBase>>& queue = MsgMgrInstance::GetInstance().m_lstCheckMsg;
    LogicCommon::Instance().Info("quit");
    EXPECT_EQ(queue.Count(), 0) << "the alternate mode is off";
    CommonDefine::m_bComCore = true;
    LogicCommon::bAlwaysSkin = true;
    LogicCommon::Instance().Info("quit");
    EXPECT_EQ(queue.Count(), 0) << "always-skin suppresses the reports";
    LogicCommon::bAlwaysSkin = false;
    LogicCommon::Instance().Info("quit");
    ASSERT_EQ(queue.Count(), 1) << "queued on channel 1";
    const auto* msg = dynamic_cast<const Msg_C_S_ComCore_StepsEx1*>(queue.Get(0).get());
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->szSteps, "client:quit");
    // The random text varies in length as well as content, so only its bounds can be checked.
    EXPECT_GE(msg->szRand.size(), 64u);
    EXPECT_LE(msg->szRand.size(), 127u);
    // The report goes to the check list alone; the ordinary message list stays empty.
    EXPECT_EQ(MsgMgrInstance::GetInstance().m_lstMsg.Count(), 0);
}

// The publisher SDK's id through the platform bridge comes first; the
// device's own id stands in where the SDK gives none or is not asked (the
// editor).
TEST_F(LogicCommonTest, TheDeviceIdIsTheSdksElseTheDevicesOwn) {
    // An sdk of nullopt means the bridge is given no answer at all, while "" is an answer that is
    // empty. Both must fall back to the device's id.
    struct Case {
        std::optional<std::string> sdk;
        bool editor;
        std::string device;
        std::string expected;
    } cases[] = {
        {"sdk-1", false, "dev-1", "sdk-1"},
        {"", false, "dev-1", "dev-1"},
        {std::nullopt, false, "dev-1", "dev-1"},
        {"sdk-1", true, "dev-1", "dev-1"},
        {std::nullopt, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected + (c.editor ? " in the editor" : ""));
        auto bridge = std::make_unique<stage::RecordingBridge>();
        if (c.sdk) {
            bridge->SetAnswer(FennicSDKBridge::FullClassName(FennicSDKBridge::kSdkClass), "GetUniqueID",
                              stage::BridgeValue(*c.sdk));
        }
        // Each case installs a new bridge, so an answer set for one case cannot serve the next.
        // The fixture does not reset the bridge, which is why the test does so at the end.
        stage::PlatformBridge::SetInstance(std::move(bridge));
        stage::AppInfo& app = stage::AppInfo::GetInstance();
        app.SetEditor(c.editor);
        stage::DeviceFacts facts;
        facts.uniqueId = c.device;
        app.SetDevice(facts);
        EXPECT_EQ(LogicCommon::GetDeviceID(), c.expected);
    }
    stage::PlatformBridge::ResetInstance();
}

TEST_F(LogicCommonTest, TheAdventureFlagHoldsTheLastStartUntilSetOtherwise) {
    LogicCommon& logic = LogicCommon::Instance();
    EXPECT_FALSE(logic.IsMainCityAdventure());
    logic.StartAdventure(true);
    EXPECT_TRUE(logic.IsMainCityAdventure());
    // The same name is both reader and setter: without an argument it returns the flag, with one
    // it stores it.
    logic.IsMainCityAdventure(false);
    EXPECT_FALSE(logic.IsMainCityAdventure());
}

TEST_F(LogicCommonTest, TheModelSwitchesKeepTheirFirstValueAndSwitchTheOldNames) {
    LogicCommon& logic = LogicCommon::Instance();
    // The text holds model*value pairs parted by "|". Model 0 comes twice and keeps its first
    // value, 1, which also turns the old names on; the later 0*0 changes nothing. Model 6 is not
    // listed and reads as 0.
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

TEST_F(LogicCommonTest, AnEmptyOrUnusableModelTextChangesNothingButTheRefresh) {
    LogicCommon& logic = LogicCommon::Instance();
    logic.ParseVersionByServerContorl("");
    EXPECT_FALSE(UIUpdate::Instance().NeedUpdateUI());
    // The flag is set first so that the change can be seen. The text "bad" gives no usable pair,
    // yet it is processed to the end: the old names go off and a refresh is asked for, whereas the
    // empty text stops before both.
    CommonDefine::Instance().SetShowOldName(true);
    logic.ParseVersionByServerContorl("bad");
    EXPECT_FALSE(CommonDefine::Instance().IsShowOldName()) << "no switch 0: the new names";
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
}

TEST_F(LogicCommonTest, TheAdvertBuffNeedsEightPiecesAndFiveIntegers) {
    const SAdsBuffData set{1, 2, 3, 4, 5, "icon", "name", "desc"};
    struct Case {
        const char* text;
        SAdsBuffData expected;
    };
    // Pieces after the eighth are ignored, but seven are too few. A bad or empty number rejects
    // the whole text: with "x" in third place, the 1 and 2 before it are not kept either.
    const Case cases[] = {
        {"1*2*3*4*5*icon*name", SAdsBuffData{}},
        {"1*2*3*4*5*icon*name*desc*more", set},
        {"1*2*x*4*5*icon*name*desc", SAdsBuffData{}},
        {"1*2*3*4**icon*name*desc", SAdsBuffData{}},
        {"", SAdsBuffData{}},
    };
    for (const Case& c : cases) {
        // A new instance for each case keeps the data of the accepted text from showing up in the
        // rejected ones after it.
        LogicCommon::ResetInstance();
        LogicCommon::Instance().ParseAdsBuffData(c.text);
        EXPECT_EQ(LogicCommon::Instance().AdsBuffData(), c.expected) << c.text;
    }
}

TEST_F(LogicCommonTest, VerificationParametersReachTheMinorsRulesThroughMessage2720) {
    // The reset cleared the control message hooks, so they must be filled before a processed
    // message can reach FCMData.
    FCMData::FillControlHooks();
    // Runs one text through the message and returns the switch as it stands afterwards.
    auto receive = [](const char* text) {
        Msg_S_C_Versify_Parameter msg;
        msg.szPara = text;
        EXPECT_TRUE(msg.ProcessMsg());
        return FCMData::Instance().OpenFCM();
    };
    EXPECT_TRUE(FCMData::Instance().OpenFCM()) << "on at start";
    EXPECT_FALSE(receive("FCM*0"));
    EXPECT_TRUE(receive("FCM*1"));
    // Keys other than FCM are passed over. Values above 0 switch on, as 1 and 2 do here; 0 and -3
    // switch off.
    EXPECT_FALSE(receive("TD*1|FCM*-3"));
    // The switch is off at this point, so a text wrongly accepted with its 1 would turn it on and
    // show. The key is case-sensitive and needs exactly one integer after it.
    for (const char* unchanged : {"fcm*1", "TD*1", "FCM*x", "FCM*1*2", "FCM", ""}) {
        EXPECT_FALSE(receive(unchanged)) << unchanged;
    }
    EXPECT_TRUE(receive("A*1|FCM*2"));

    // The server's switch alone decides, whatever the root script's
    // content-step switch says.
    FCMData::Instance().OpenFCM(false);
    // While m_bComCore is on, FCM*1 does not switch on, with m_bComCore1 either way. Once it is
    // off, the same text works again.
    CommonDefine::m_bComCore = true;
    for (bool step : {false, true}) {
        CommonDefine::m_bComCore1 = step;
        EXPECT_FALSE(receive("FCM*1")) << step;
    }
    CommonDefine::m_bComCore = false;
    EXPECT_TRUE(receive("FCM*1"));
}

}  // namespace
