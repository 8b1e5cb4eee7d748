// The message manager against a game server on the loopback address: the
// connect it starts by itself, the server clock's request and reply, pings
// both ways, a cached request acknowledged across a dropped connection, and
// the reconnect and relogin the login flow asks for. The manager's intervals
// run on a manual clock; only the sockets are real, and every wait has a
// deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/net/StreamTransport.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "tests/Stage/net/TestPeer.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"

namespace {

using namespace std::chrono_literals;
using nettest::Frame;
using nettest::FrameBody;
using nettest::FrameNumber;
using nettest::TestPeer;

using Bytes = std::vector<std::uint8_t>;

std::int16_t FrameSource(const Bytes& f) {
    std::int16_t n = 0;
    if (f.size() >= 13) std::memcpy(&n, f.data() + 11, 2);
    return n;
}

std::uint32_t PingTime(const Bytes& f) {
    std::uint32_t t = 0;
    if (f.size() >= 21) std::memcpy(&t, f.data() + 17, 4);
    return t;
}

Bytes PingReply(std::uint32_t dwTime) {
    std::string body(4, '\0');
    std::memcpy(body.data(), &dwTime, 4);
    return Frame(4, body);
}

// The login flow's request goes out at once on the connection, not queued.
struct LoginSendingServices final : IMsgMgrServices {
    SelectedServer server;
    int logins = 0;
    bool IsNotGame() override { return false; }
    bool HasMainRole() override { return true; }
    bool IsDataLoaded() override { return true; }
    bool IsReLogin() override { return false; }
    void ReqLogin(bool, bool) override {
        ++logins;
        auto login = NetworkUtility::CreateMsg(2);
        NetworkUtility::SendMessage(login.get(), 0);
    }
    std::optional<SelectedServer> GetSelectServerInfo() override { return server; }
};

// The server clock's services: only its request travels.
struct ClockServices final : IServerTimeServices {
    bool HasMainRole() override { return false; }
    bool IsDataLoaded() override { return false; }
    bool IsLoginState() override { return false; }
    void SendReqServerTime() override { NetworkWiring::SendReqServerTime(); }
    void CheckAllAlert() override {}
    void RefeashUI(bool) override {}
    void GameTimeAddTime(float, bool) override {}
    void AddOnlineToday(float) override {}
    void CheckSave() override {}
    void CheckHungry() override {}
    void CheckMoneyChangeTime(bool, float) override {}
    void InitStatusTime() override {}
    std::int64_t GetRoleTime(int) override { return 0; }
    void SetRoleTimeNoSend(int, std::int64_t) override {}
    std::int64_t GetOnlyID() override { return 0; }
    void SetOnlyID(std::int64_t) override {}
    void ResetTaskCount() override {}
    void SetNeedUpdateUI() override {}
};

class MsgMgrLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        stage::StreamTransportOptions o;
        o.connectTimeout = 2000ms;
        CNetworkDLL::SetTransport(std::make_shared<stage::StreamTransport>(o));
        // As the game installs its policy when the network starts.
        NetworkHelper::InstallCallBacks();
        NetworkUtility::InitSocket();
        GameState::GetInstance().SetGameState(GameState::eGame);
        NetworkWiring::Install();

        MsgMgr::SetMillisecondClock([this] { return now; });
        UnManagedHelper::SetLocalTicksSource([] { return msgtest::kWallTicks; });
        login = std::make_shared<LoginSendingServices>();
        login->server = {3, "127.0.0.1", peer.Port(), "127.0.0.1", peer.Port(), "", 0};
        MsgMgr::GetInstance().SetServices(login);
        CServerTime::Instance().SetServices(std::make_shared<ClockServices>());
        GameState::GetInstance().SetGameState(GameState::eGame);
    }

    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        MsgMgr::ResetInstance();
        CacheMsg::ResetInstance();
        JasonMsgRouter::ResetInstance();
        LogicCommonNet::ResetInstance();
        CServerTime::ResetInstance();
        NetworkUtility::ResetToDefaults();
        NetworkHelper::ResetToDefaults();
        JasonMsgProcess::ResetInstance();
        CNetworkDLL::ResetToDefaults();
        GlobleConfig::ResetToDefaults();
        UnManagedHelper::ResetToDefaults();
    }

    // The manager's before-update pass, then the after-update pass's receive.
    static void GameFrame() {
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
        NetworkUtility::RecvMessage(0);
    }

    // Runs frames until the peer has a frame of the number; frames of other
    // numbers that arrive meanwhile are kept in `others`.
    std::optional<Bytes> FrameFromClient(int number, std::chrono::milliseconds timeout = 5000ms) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            GameFrame();
            while (auto f = peer.ReadFrame(1ms)) {
                if (FrameNumber(*f) == number) return f;
                others.push_back(FrameNumber(*f));
            }
        }
        return std::nullopt;
    }

    template <class Condition>
    bool RunUntil(Condition condition, std::chrono::milliseconds timeout = 5000ms) {
        return nettest::WaitFor(
            [&] {
                GameFrame();
                return condition();
            },
            timeout);
    }

    TestPeer peer;
    std::int64_t now = 5'000'000;
    std::shared_ptr<LoginSendingServices> login;
    std::vector<int> others;
};

TEST_F(MsgMgrLoopbackTest, KeepsTheGameConnection) {
    // The clock asks for the time: the manager connects by itself and sends.
    CServerTime::Instance().ReqServerTime();
    auto request = FrameFromClient(94);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(peer.Accepted(), 1);
    EXPECT_EQ(FrameBody(*request), "{}");

    // Its reply sets the server clock.
    peer.Write(Frame(1003, R"({"1TE":"Mon Jan 05 10:00:00 2026","2SE":"123"})"));
    ASSERT_TRUE(RunUntil([] { return CServerTime::Instance().IsInitedTime(); }));
    EXPECT_EQ(CServerTime::Instance().GetServerTime().ToString("yyyy-MM-dd HH:mm:ss"), "2026-01-05 10:00:00");

    // The first ping went out right after the connect, stamped with the
    // wall clock; the server's ping reply 400 ms later measures the delay.
    auto ping = FrameFromClient(4);
    ASSERT_TRUE(ping.has_value());
    EXPECT_EQ(ping->size(), 21u);
    EXPECT_EQ(PingTime(*ping), msgtest::kWallMsLow32);
    now += 400;
    peer.Write(PingReply(PingTime(*ping)));
    ASSERT_TRUE(RunUntil([] { return CacheMsg::Instance().m_fDelayTime > 0.0f; }));
    EXPECT_FLOAT_EQ(CacheMsg::Instance().m_fDelayTime, 3.4f);
    now += 9600;  // ten seconds after the first: the next ping
    ASSERT_TRUE(FrameFromClient(4).has_value());

    // A cached request carries its index; the server does not answer it.
    CacheMsg::Instance().InitServerData("46");
    MsgMgr::GetInstance().InsertMsg(NetworkUtility::CreateMsg(46));
    auto cached = FrameFromClient(46);
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(FrameSource(*cached), 100);

    // The login flow asks for a fresh connection, and the server drops it.
    // The login goes out at once on the old connection.
    MsgMgr::GetInstance().SetNeedReConnect();
    ASSERT_TRUE(FrameFromClient(2).has_value());
    peer.DropClient();
    // The ordered reconnect waits its 4,000 ms.
    now += MsgMgr::kReConnectDelayMs;
    ASSERT_TRUE(RunUntil([&] { return peer.Accepted() == 2; }));
    // On the new connection it goes out again six seconds later, while the
    // server has not accepted it.
    EXPECT_EQ(login->logins, 1);
    now += 6000;
    ASSERT_TRUE(FrameFromClient(2).has_value());
    EXPECT_EQ(login->logins, 2);
    MsgMgr::GetInstance().SetCanSendMsg(true);

    // The cached request goes out again after the measured delay, with its
    // index, until the server acknowledges it.
    CacheMsg::Instance().UpdateTime(3.4f);
    auto again = FrameFromClient(46);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(FrameSource(*again), 100);
    peer.Write(Frame(1003, R"({"1TE":"Mon Jan 05 10:00:30 2026","2SE":"124"})", -100));
    ASSERT_TRUE(RunUntil([] { return !CacheMsg::Instance().HaveCacheMsg(); }));
    EXPECT_EQ(CServerTime::Instance().GetServerTime().ToString("HH:mm:ss"), "10:00:30");
}

}  // namespace
