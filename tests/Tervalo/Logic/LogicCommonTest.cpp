// The shared helper's callbacks, its reaction to the server's
// alternate-content decision and the step report of the alternate mode.

#include "Tervalo/Logic/LogicCommon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/input/AppInfo.h"
#include "Tervalo/Messages/Msg_C_S_ComCore_StepsEx1.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

class LogicCommonTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        LogicCommon::ResetInstance();
        LogicCommon::ResetStatics();
        CommonDefine::ResetToDefaults();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        stage::AppInfo::ResetInstance();
    }
    std::vector<std::string> seen;
};

TEST_F(LogicCommonTest, TheCheckMessageAndRepeatCallbacksFireOncePerRun) {
    LogicCommon& logic = LogicCommon::Instance();
    logic.SetCallbackWhenRecvCheckMsg([this] { seen.push_back("check"); });
    logic.SetCallbackRepeat([this] { seen.push_back("repeat"); });
    logic.SetCallbackComCore([this](bool on) { seen.push_back(on ? "comcore on" : "comcore off"); });
    logic.ComCoreCallback();
    CommonDefine::m_bComCore = true;
    logic.ComCoreCallback();
    logic.ComCoreCallback();
    EXPECT_EQ(seen, (std::vector<std::string>{"check", "comcore off", "repeat", "comcore on", "comcore on"}));
}

TEST_F(LogicCommonTest, ThePlatformCallbacksReachTheirTargets) {
    LogicCommon& logic = LogicCommon::Instance();
    logic.CloseWebView();  // nothing installed: nothing happens
    logic.SetCallbackBuyResultWithURL([this] { seen.push_back("close"); });
    logic.SetCallbackClipBoard([this](const std::string& t) { seen.push_back("copy " + t); });
    logic.CloseWebView();
    logic.SetTextToClipBoard("");
    logic.SetTextToClipBoard("10086");
    EXPECT_EQ(seen, (std::vector<std::string>{"close", "copy 10086"}));
}

TEST_F(LogicCommonTest, TheStepTextKeepsTheLastTenCharactersOfThePackagesLastPart) {
    EXPECT_EQ(LogicCommon::StepText("com.tervalo.client", "quit"), "client:quit");
    EXPECT_EQ(LogicCommon::StepText("com.tervalo.abcdefghijklm", "ping"), "defghijklm:ping");
    EXPECT_EQ(LogicCommon::StepText("com.tervalo.abcdefghij", "x"), "abcdefghij:x");
    EXPECT_EQ(LogicCommon::StepText("nodots", "x"), "nodots:x");
}

TEST_F(LogicCommonTest, StepReportsGoOutOnlyInTheAlternateModeWithoutAlwaysSkin) {
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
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
    EXPECT_GE(msg->szRand.size(), 64u);
    EXPECT_LE(msg->szRand.size(), 127u);
    EXPECT_EQ(MsgMgrInstance::GetInstance().m_lstMsg.Count(), 0);
}

}  // namespace
