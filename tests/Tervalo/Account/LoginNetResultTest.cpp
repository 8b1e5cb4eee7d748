// The login results of 1052 and 1287 and the login step, against the loopback
// transport as the game server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Messages/MSG_D_L_AckAccount.h"
#include "Tervalo/Messages/MSG_S_C_AckLogin.h"
#include "Tervalo/Messages/Msg_S_C_Tell_IDCard_Status.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Account/LoginNetFixture.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"

namespace {

// Records the login screen's and the main role's operations.
struct Host : LoginNetHost, ILoginLogic {
    void ReLoadGameData() override { steps.push_back("ReLoadGameData"); }
    std::int64_t GetOnlyID() override { return onlyId; }
    std::string GetAccountName() override { return "wn23456789"; }
    std::string GetPassword() override { return "a2b3c4"; }
    std::int32_t Platform() override { return platform; }
    void AckLoginSucc() override { steps.push_back("AckLoginSucc"); }
    void AckPasswordErr() override { steps.push_back("AckPasswordErr"); }
    void MustUpdate() override { steps.push_back("MustUpdate"); }
    void AckDeleteAccount() override { steps.push_back("AckDeleteAccount"); }
    void AckOtherOnline() override { steps.push_back("AckOtherOnline"); }
    void AckServerIDErr() override { steps.push_back("AckServerIDErr"); }
    void LoginError() override { steps.push_back("LoginError"); }
    std::int64_t onlyId = 1001;
    std::int32_t platform = 3;
    std::vector<std::string> steps;
};

using logintest::MainRole;
using logintest::WithMainRole;
using logintest::WithoutMainRole;

class LoginNetResultTest : public logintest::LoginNetFixture {
protected:
    void SetUp() override {
        LoginNetFixture::SetUp();
        host = std::make_shared<Host>();
        logintest::InstallLoginSeams(host);
    }
    std::shared_ptr<Host> host;
};

TEST_F(LoginNetResultTest, EachResultReachesItsOperationAndClosesTheConnectionInThePanel) {
    struct Case {
        std::int32_t nRet;
        const char* step;  // null: none
        bool closes;
    };
    const Case cases[] = {
        {0, "AckLoginSucc", false},  {1, "AckPasswordErr", true},   {2, nullptr, true},
        {3, "MustUpdate", false},     {4, "MustUpdate", true},        {5, nullptr, true},
        {6, "MustUpdate", false},     {7, "AckDeleteAccount", true},  {10, "AckOtherOnline", true},
        {12, "AckServerIDErr", true}, {8, "LoginError", true},        {9, "LoginError", true},
        {11, "LoginError", true},     {13, "LoginError", true},       {-1, "LoginError", true},
    };
    stage::LogCapture quiet;
    for (const Case& c : cases) {
        LoginNet::ResetInstance();
        host->steps.clear();
        host->m_bShowNewAccount = true;
        host->m_fStartLoginTime = 0.0f;
        Net().m_bCurReLogin = true;
        Mgr().LogOutLogin(true);
        LogicCommonNet::IsLock(true);
        Connect();
        Net().AckLogin(c.nRet, "", 0);
        const std::vector<std::string> expected = c.step ? std::vector<std::string>{c.step} : std::vector<std::string>{};
        EXPECT_EQ(host->steps, expected) << c.nRet;
        EXPECT_EQ(NetworkUtility::IsConnected(0), !c.closes) << c.nRet;
        EXPECT_EQ(host->m_fStartLoginTime, ILoginLogic::kTimerStopped) << c.nRet;
        EXPECT_FALSE(Net().m_bCurReLogin) << c.nRet;
        EXPECT_FALSE(Mgr().LogOutLogin()) << c.nRet;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.nRet;
    }
    EXPECT_FALSE(host->m_bCanEnter);
    EXPECT_TRUE(host->m_bForceUpdate);
}

TEST_F(LoginNetResultTest, OutsideThePanelTheConnectionStaysAndARepeatedLoginKeepsTheSaves) {
    Connect();
    Net().AckLogin(1, "", 0);
    EXPECT_TRUE(NetworkUtility::IsConnected(0));
    LoginNet::m_bReLogin = true;
    host->steps.clear();
    Net().AckLogin(0, "", 0);
    EXPECT_TRUE(host->steps.empty());
}

TEST_F(LoginNetResultTest, AccountMovedOutsideThePanelSetsTheSaveAsideAndLogsInAgainAtOnce) {
    Connect();
    Net().AckLogin(2, "", 0);
    EXPECT_EQ(host->steps, std::vector<std::string>{"ReLoadGameData"});
    EXPECT_EQ(Sent(), std::vector<int>{2});
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(host->m_fStartLoginTime, ILoginLogic::kTimerStopped);
}

TEST_F(LoginNetResultTest, TheRepliesCarryTheResultAndTheAddress) {
    Connect();
    stage::LogCapture log;
    auto ack = NetworkUtility::CreateMsg<MSG_D_L_AckAccount>(MSG_D_L_AckAccount::kMsgType);
    ASSERT_NE(ack, nullptr);
    ack->m_nRet = 7;
    EXPECT_TRUE(Net().ProcessMsg(ack.get()));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "OnMsgAckLogin ret = 7"));
    auto ex = NetworkUtility::CreateMsg<MSG_S_C_AckLogin>(MSG_S_C_AckLogin::kMsgType);
    ASSERT_NE(ex, nullptr);
    ex->m_nRet = 12;
    ex->m_szIP = "10.1.2.3";
    ex->m_szOpenID = "open";
    EXPECT_TRUE(Net().ProcessMsg(ex.get()));
    EXPECT_EQ(host->steps, (std::vector<std::string>{"AckDeleteAccount", "AckServerIDErr"}));
    EXPECT_EQ(Net().m_strIP, "10.1.2.3");
    EXPECT_EQ(Net().m_strOpenID, "open");
}

TEST_F(LoginNetResultTest, TheRealNameStatusAtLoginAndAsAnAnswer) {
    // What the registration screen does with it is pinned with the screen (RegisterLogicTest).
    struct Case {
        bool bLogin;
        std::int32_t status;
        bool needed;
        bool needEnter;
    };
    const Case cases[] = {{true, 1, true, true},   {true, 0, false, true},   {false, 3, true, false},
                          {false, 2, true, false}, {false, 1, false, false}, {false, 0, false, false},
                          {false, -1, true, false}};
    stage::LogCapture quiet;
    for (const Case& c : cases) {
        LoginNet::ResetInstance();
        auto msg = NetworkUtility::CreateMsg<Msg_S_C_Tell_IDCard_Status>(Msg_S_C_Tell_IDCard_Status::kMsgType);
        ASSERT_NE(msg, nullptr);
        msg->bLogin = c.bLogin;
        msg->nIDCardStatus = c.status;
        EXPECT_TRUE(Net().ProcessMsg(msg.get()));
        EXPECT_EQ(host->m_bNeedIDCardCheck, c.needed) << c.bLogin << " " << c.status;
        EXPECT_EQ(Net().m_bNeedEnter, c.needEnter) << c.bLogin << " " << c.status;
    }
}

TEST_F(LoginNetResultTest, TheLoginStepSendsVerifyOrLoginAsTheIdentityAllows) {
    struct Case {
        const char* name;
        bool bReLogin;
        std::int64_t onlyId;
        std::int32_t platform;
        bool bNeedConnect;
        bool bVerified;  // the device holds the digest of 1058
        std::vector<int> sent;
        bool canSend;  // sending allowed afterwards (it starts forbidden)
    };
    const Case cases[] = {
        {"remembered identity", false, 1001, 3, false, false, {2}, false},
        {"verified identity", false, 1001, 3, false, true, {3}, false},
        {"verified, asked again by a reply", true, 1001, 3, false, true, {2}, false},
        {"server-ordered reconnect", true, 1001, 3, true, false, {3}, false},
        {"publisher platform without an id", false, 0, 1, false, true, {}, true},
        {"publisher platform with an id", false, 1001, 2, false, true, {}, false},
    };
    DataBlockFactoryManager::ResetInstance();
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    auto role = std::make_shared<MainRole>();
    for (const Case& c : cases) {
        LoginNet::ResetInstance();
        role->info.m_baseinfo->m_strVerifyMd5 = c.bVerified ? "9f86d081884c7d65" : "";
        host->onlyId = c.onlyId;
        host->platform = c.platform;
        host->m_fStartLoginTime = ILoginLogic::kTimerStopped;
        Net().m_bNeedConnect = c.bNeedConnect;
        Net().m_bDataLoaded = true;
        Connect();
        Mgr().SetCanSendMsg(false);
        stage::LogCapture quiet;
        Net().ReqLogin(c.bReLogin, true);
        EXPECT_EQ(Sent(), c.sent) << c.name;
        EXPECT_TRUE(Queued().empty()) << c.name;
        EXPECT_TRUE(LogicCommonNet::IsLock()) << c.name;
        EXPECT_FALSE(Net().m_bDataLoaded) << c.name;
        EXPECT_FALSE(Net().m_bNeedConnect) << c.name;
        EXPECT_EQ(Queues().CanSendMsg, c.canSend) << c.name;
        LogicCommonNet::IsLock(false);
    }
    GamePlayerMgr::ResetInstance();
    DataBlockFactoryManager::ResetInstance();
}

TEST_F(LoginNetResultTest, WithoutAMainRoleOrASelectedServerNothingHappens) {
    WithoutMainRole();
    Net().ReqLogin(false, true);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    WithMainRole();
    Net().ReqLogin(false, false);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Queued().empty());
}

}  // namespace
