// The login results of 1052 and 1287 and the login step, against the loopback
// transport as the game server. Which box each result shows is pinned with
// the screen's documents (LoginLogicTest).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Messages/MSG_D_L_AckAccount.h"
#include "Tervalo/Messages/MSG_S_C_AckLogin.h"
#include "Tervalo/Messages/Msg_S_C_Tell_IDCard_Status.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Account/LoginNetFixture.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"

namespace {

using logintest::MainRole;
using logintest::WithMainRole;
using logintest::WithoutMainRole;

// Drives LoginNet with login results and login requests over a connected transport, then reads the
// effects from the login screen, the lock, the message managers and the numbers of the requests
// sent. Much of that state is shared in singletons and statics, so table tests rebuild LoginNet
// for each row and set the starting values by hand. Tests that need a save call RememberedRole
// first. TearDown undoes the changes to role, data blocks and statics before the base fixture
// takes down its own part.
class LoginNetResultTest : public logintest::LoginNetFixture {
protected:
    void TearDown() override {
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        LogicCommon::ResetStatics();
        // A test here sets this static flag to true; put back so that the next test does not start
        // as a repeated login.
        LoginNet::m_bReLogin = false;
        LoginNetFixture::TearDown();
    }
    // The main role with its base record and the remembered identity.
    static std::shared_ptr<MainRole> RememberedRole() {
        // The order matters: the factory is emptied, CharInfo's blocks are registered, and only
        // then is the role built, so nothing registered by an earlier test is in play.
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        auto role = std::make_shared<MainRole>();
        role->Remember();
        return role;
    }
};

TEST_F(LoginNetResultTest, EachResultClosesTheConnectionInThePanelAndStopsTheTimer) {
    struct Case {
        std::int32_t nRet;
        bool closes;
    };
    // Results 0, 3 and 6 leave the connection open; the others close it, the negative -1 included.
    const Case cases[] = {
        {0, false}, {1, true}, {2, true},  {3, false}, {4, true},  {5, true},  {6, false}, {7, true},
        {10, true}, {12, true}, {8, true}, {9, true},  {11, true}, {13, true}, {-1, true},
    };
    stage::LogCapture quiet;
    for (const Case& c : cases) {
        LoginNet::ResetInstance();
        // Each value is set to the opposite of what is expected below: a running timer at 0, the
        // re-login flag, the log-out flag and the lock all on. A row can therefore pass only if
        // AckLogin itself changes them.
        Screen().m_bShowNewAccount = true;
        Screen().m_fStartLoginTime = 0.0f;
        Net().m_bCurReLogin = true;
        Mgr().LogOutLogin(true);
        LogicCommonNet::IsLock(true);
        Connect();
        Net().AckLogin(c.nRet, "", 0);
        EXPECT_EQ(NetworkUtility::IsConnected(0), !c.closes) << c.nRet;
        EXPECT_EQ(Screen().m_fStartLoginTime, LoginLogic::kTimerStopped) << c.nRet;
        EXPECT_FALSE(Net().m_bCurReLogin) << c.nRet;
        EXPECT_FALSE(Mgr().LogOutLogin()) << c.nRet;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.nRet;
    }
    // Read after the loop: LoginNet is rebuilt for each row, but nothing here resets these screen
    // flags, so this also shows that the rows after result 4 leave them as that result set them.
    EXPECT_FALSE(Screen().m_bCanEnter) << "result 4";
    EXPECT_TRUE(Screen().m_bForceUpdate) << "result 4";
}

TEST_F(LoginNetResultTest, WithoutALoginScreenTheResultsStillFreeTheLockAndTheMovedAccountLogsInAgain) {
    // Emptying the registry is paired with a reset of the instance caches, so that the screen
    // cannot still be found through an earlier lookup.
    login.host->registry.clear();
    LogicInstanceCaches::ResetCaches();
    const auto role = RememberedRole();
    stage::LogCapture quiet;
    // Result 2 is left out because it alone is expected to send something; it follows after the
    // loop.
    for (const std::int32_t nRet : {0, 1, 3, 4, 7, 12, -1}) {
        LogicCommonNet::IsLock(true);
        Connect();
        Net().AckLogin(nRet, "", 0);
        EXPECT_FALSE(LogicCommonNet::IsLock()) << nRet;
        EXPECT_TRUE(Sent().empty()) << nRet;
    }
    // The loop included result 4, which clears m_bCanEnter on a registered screen.
    EXPECT_TRUE(Screen().m_bCanEnter) << "a screen outside the registry is not touched";
    // The two 2s differ in meaning: the argument is the login result, while the 2 in Sent() is the
    // number of the login request that goes out in answer.
    Net().AckLogin(2, "", 0);
    EXPECT_EQ(Sent(), std::vector<int>{2});
    EXPECT_EQ(role->role->AccountName(), "") << "the save was set aside";
}

TEST_F(LoginNetResultTest, OutsideThePanelTheConnectionStaysAndARepeatedLoginKeepsTheSaves) {
    Connect();
    // m_bShowNewAccount is not set here, so result 1, which closes the connection in the panel,
    // leaves it open.
    Net().AckLogin(1, "", 0);
    EXPECT_TRUE(NetworkUtility::IsConnected(0));
    const auto role = RememberedRole();
    // The screen now names another account than the role's save, wn23456789. On a repeated login
    // result 0 must still leave the save alone, which the missing error line and the unchanged
    // name show together.
    Screen().SetAccountInfoID("other1");
    LoginNet::m_bReLogin = true;
    stage::LogCapture log;
    Net().AckLogin(0, "", 0);
    EXPECT_FALSE(log.Contains(stage::LogLevel::Error, "could not be parked")) << "no swap of the save was tried";
    EXPECT_EQ(role->role->AccountName(), "wn23456789");
}

TEST_F(LoginNetResultTest, AccountMovedOutsideThePanelSetsTheSaveAsideAndLogsInAgainAtOnce) {
    const auto role = RememberedRole();
    Connect();
    Net().AckLogin(2, "", 0);
    EXPECT_EQ(role->role->OnlyID(), 0) << "the role's data was cleared";
    EXPECT_EQ(role->role->AccountName(), "");
    EXPECT_EQ(Sent(), std::vector<int>{2});
    // Request 2 was sent directly; an entry here would mean it is still waiting in the queue.
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(Screen().m_fStartLoginTime, LoginLogic::kTimerStopped);
}

TEST_F(LoginNetResultTest, TheRepliesCarryTheResultAndTheAddress) {
    Connect();
    stage::LogCapture log;
    // The type of the pointer picks the ProcessMsg overload. This reply is given only a result, so
    // the log line is the evidence that the 7 arrived; the second reply also fills the address and
    // the open id kept in LoginNet.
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
    // Status 1 has opposite effects: told at login it asks for the check, as an answer it ends the
    // need for one. As an answer only 0 and 1 clear the need, while 2, 3 and -1 leave it set.
    // m_bNeedEnter follows bLogin alone, whatever the status.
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
        EXPECT_EQ(Screen().m_bNeedIDCardCheck, c.needed) << c.bLogin << " " << c.status;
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
    // Read with ReqLogin(bReLogin, true): a stored digest turns request 2 into 3, but a repeated
    // login goes back to 2 even with the digest. bNeedConnect outranks that and gives 3 without a
    // digest. On platforms 1 and 2 neither request is sent, and only the row with id 0 allows
    // sending again.
    const Case cases[] = {
        {"remembered identity", false, 1001, 3, false, false, {2}, false},
        {"verified identity", false, 1001, 3, false, true, {3}, false},
        {"verified, asked again by a reply", true, 1001, 3, false, true, {2}, false},
        {"server-ordered reconnect", true, 1001, 3, true, false, {3}, false},
        {"publisher platform without an id", false, 0, 1, false, true, {}, true},
        {"publisher platform with an id", false, 1001, 2, false, true, {}, false},
    };
    const auto role = RememberedRole();
    for (const Case& c : cases) {
        LoginNet::ResetInstance();
        role->info.m_baseinfo->m_strVerifyMd5 = c.bVerified ? "9f86d081884c7d65" : "";
        role->role->OnlyID(c.onlyId);
        FennicSdk::g_platform = static_cast<PLATFORM>(c.platform);
        Screen().m_fStartLoginTime = LoginLogic::kTimerStopped;
        // ReqLogin uses up both flags: they are set or varied here and must be false afterwards in
        // every row, even where no request goes out.
        Net().m_bNeedConnect = c.bNeedConnect;
        Net().m_bDataLoaded = true;
        Connect();
        // Sending starts forbidden, so a true at the end can only come from ReqLogin.
        Mgr().SetCanSendMsg(false);
        stage::LogCapture quiet;
        Net().ReqLogin(c.bReLogin, true);
        EXPECT_EQ(Sent(), c.sent) << c.name;
        EXPECT_TRUE(Queued().empty()) << c.name;
        EXPECT_TRUE(LogicCommonNet::IsLock()) << c.name;
        EXPECT_FALSE(Net().m_bDataLoaded) << c.name;
        EXPECT_FALSE(Net().m_bNeedConnect) << c.name;
        EXPECT_EQ(Queues().CanSendMsg, c.canSend) << c.name;
        // The publisher platform without an id stops before the login step.
        EXPECT_EQ(Screen().m_fStartLoginTime, c.onlyId == 0 ? LoginLogic::kTimerStopped : 0.0f) << c.name;
        // ReqLogin takes the lock and no reply arrives here to free it, so it is released by hand;
        // otherwise the next row would find it already taken.
        LogicCommonNet::IsLock(false);
    }
    FennicSdk::ResetInstance();
}

TEST_F(LoginNetResultTest, WithoutAMainRoleOrASelectedServerNothingHappens) {
    // ReqLogin takes the lock in every row of the table above, so a free lock shows that it
    // returned early. The first call fails for want of a role, the second has one but passes false
    // for the server.
    WithoutMainRole();
    Net().ReqLogin(false, true);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    WithMainRole();
    Net().ReqLogin(false, false);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Queued().empty());
}

}  // namespace
