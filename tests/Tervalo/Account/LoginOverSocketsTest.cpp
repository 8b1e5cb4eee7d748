// The login conversation end to end over real sockets against the scripted
// game server (app/gamepeer): the first typed login, the player data in
// chunks, a drop, and the re-login that holds the queue until the server
// accepts it. The login screen's controller has no document: it presses nothing.
//
// It runs beside the server that tests/fixtures/login_over_sockets.py
// starts (ctest: login_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's rule log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/net/StreamTransport.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameMsgMgrServices.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/Network/RouterOwners.h"

namespace {

using namespace std::chrono_literals;

using logintest::MainRole;

class LoginOverSocketsTest : public logictest::LogicFixture {
protected:
    void SetUp() override {
        const char* port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R login_over_sockets";
        LogicFixture::SetUp();
        ResetNet();
        stage::StreamTransportOptions o;
        o.connectTimeout = 2000ms;
        CNetworkDLL::SetTransport(std::make_shared<stage::StreamTransport>(o));
        NetworkHelper::InstallCallBacks();
        NetworkUtility::InitSocket();
        GameState::GetInstance().SetGameState(GameMain::eLogin);
        NetworkWiring::Install();
        MsgMgr::SetMillisecondClock([this] { return now; });
        MsgMgr::GetInstance().SetServices(std::make_shared<GameMsgMgrServices>());
        routertest::InstallGameOwners();
        LoginNet::Install();
        stage::AppInfo::GetInstance().SetVersion("1.2.3");
        CommonDefine::m_strBundleID = "com.tervalo.test";

        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = std::make_shared<MainRole>();
        login.m_bShowNewAccount = true;
        host->registry[eUI_Login] = &login;
        host->registry[eUI_SelectServer] = &select;
        // The deployment's file names the server; the server's own list
        // (2678, on accept) then replaces it.
        ServerListXML::Instance().LoadXML(stage::NullableString(
            std::string("<ServerList><server area=\"1\" id=\"1\" name=\"file\" ip=\"127.0.0.1\" port=\"") + port +
            "\" Backip=\"127.0.0.1\" Backport=\"" + port + "\" ip1=\"\" port1=\"0\" ver=\"0\" new=\"0\" defsel=\"1\"/>"
            "</ServerList>"));
    }
    void TearDown() override {
        if (std::getenv("TERVALO_GAMEPEER_PORT") == nullptr) return;
        NetworkUtility::Close(0);
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        ResetNet();
        LogicFixture::TearDown();
    }
    static void ResetNet() { logintest::ResetLoginNetwork(); }
    // Game frames (the manager's pass, then the receive) until the condition
    // holds; false after the time-out. With beforeReceive the condition is
    // also checked between the pass and the receive, where no answer of the
    // server to what the pass sent can have been handled yet.
    template <class Condition>
    static bool RunUntil(Condition condition, std::chrono::milliseconds timeout = 10s, bool beforeReceive = false) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
            if (beforeReceive && condition()) return true;
            NetworkUtility::RecvMessage(0);
            if (condition()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    static LoginNet& Net() { return LoginNet::GetInstance(); }
    static MsgMgrInstance& Queues() { return MsgMgrInstance::GetInstance(); }
    // The queued requests but the pings.
    static std::vector<int> Held() {
        std::vector<int> numbers;
        for (const auto& m : Queues().m_lstMsg) {
            if (m->m_sMsgHead.m_stMsgType != MsgMgr::kPingMsgType) numbers.push_back(m->m_sMsgHead.m_stMsgType);
        }
        return numbers;
    }

    std::int64_t now = 1'000'000;
    std::shared_ptr<MainRole> role;
    LoginLogic login;
    SelectServerLogic select;
};

TEST_F(LoginOverSocketsTest, TheFirstLoginLoadsTheDataAndTheReLoginHoldsTheQueueUntilAccepted) {
    stage::LogCapture log;
    // The typed login: request 3, then on verify result 1 request 2 as a new account.
    Net().ReqLoginNew("wn23456789", "a2b3c4");
    ASSERT_TRUE(RunUntil([] { return Net().m_bDataLoaded; }));
    EXPECT_TRUE(Queues().CanSendMsg);
    EXPECT_TRUE(LoginNet::m_bReLogin);
    EXPECT_EQ(role->info.m_baseinfo->GetOnlyID(), 1001);
    EXPECT_EQ(role->info.m_baseinfo->m_strVerifyMd5, "9f86d081884c7d659a2feaa0c55ad015");
    ASSERT_TRUE(ServerListXML::Instance().IsNetServerListLoaded());
    ASSERT_NE(ServerListXML::Instance().GetServerInfo(5), nullptr);
    EXPECT_EQ(ServerListXML::Instance().GetServerInfo(5)->strServerName, "Loopback") << "the server's own list";

    // The server drops the connection after the next request; two more wait.
    Net().SendTTData("bye");
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsClosed(0) && Held().empty(); }));
    Net().ReqTapCert("Android&&Error:x");
    Net().SendMergeADData("pack", "idfv", "aid");
    // The queue connects again past its throttle and, a login being
    // confirmed, holds the two until the server accepts the re-login.
    now += 10000;
    // On a busy machine the server can accept the re-login within the frame
    // that connects, so the held state is read before that frame's receive.
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }, 10s, true));
    EXPECT_FALSE(Queues().CanSendMsg);
    EXPECT_EQ(Held(), (std::vector<int>{156, 159}));
    // The manager's login step (none was pending, so at once) sends 3 at
    // once: the device holds the digest of 1058.
    ASSERT_TRUE(RunUntil([] { return Queues().CanSendMsg && Held().empty(); }));
    EXPECT_TRUE(Net().m_bDataLoaded) << "the server kept this client's data";
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
    for (const std::string& line : log.Messages()) EXPECT_EQ(line.find("a2b3c4"), std::string::npos) << line;
}

}  // namespace
