#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/net/LoopbackTransport.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Messages/MsgCatalogue.h"
#include "Tervalo/Messages/MsgPingMsg.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Stage/net/TestPeer.h"

namespace {

using nettest::Frame;
using stage::LogCapture;
using stage::LogLevel;

std::vector<int> g_made;

std::unique_ptr<MsgBase> RecordingFactory(int n) {
    g_made.push_back(n);
    return NetworkMsg::GetMsgByType(n);
}

// The numbers each early game state lets through, as the game's rules list them.
const std::set<int> kFirstData = {2642, 2666, 2674, 2677, 2678, 2710, 2715, 2720};
const std::set<int> kLogin = {1002, 1003, 1011, 1014, 1052, 1057, 1058, 1076, 1084, 1089, 1243, 1249,
                              1287, 1300, 1352, 1358, 2120, 2311, 2674, 2677, 2678, 2705, 2710, 2715};

class NetworkHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkUtility::ResetToDefaults();
        NetworkHelper::ResetToDefaults();
        JasonMsgProcess::ResetInstance();
        JasonMsgProcess::Instance().SetRouteCallBack([](MsgBase&) { return true; });
        g_made.clear();
        transport = std::make_shared<stage::LoopbackTransport>();
        CNetworkDLL::SetTransport(transport);
        // As the game installs its policy when the network starts.
        NetworkUtility::SetCanDoProcessCallBack(&NetworkHelper::CanDoProcessMsg);
        NetworkUtility::SetRegisterProcessMsgCallBack(&NetworkHelper::RegisterProcessMsg);
        NetworkUtility::SetGetMsgByTypeCallBack(&RecordingFactory);
        NetworkUtility::SetIsJsonMsgCallBack(&NetworkHelper::IsJasonMsg);
        NetworkUtility::SetCheckCacheMsgCallBack(&NetworkHelper::CheckCacheMsg);
        NetworkUtility::InitSocket();
    }

    void TearDown() override {
        NetworkUtility::ResetToDefaults();
        NetworkHelper::ResetToDefaults();
        CNetworkDLL::ResetToDefaults();
        JasonMsgProcess::ResetInstance();
        CacheMsg::ResetInstance();
        MsgMgr::SetMillisecondClock(nullptr);
    }

    // Every registered number arrives once (a frame without a body) and one
    // frame pass takes them all; the numbers that were made for processing
    // are the ones that passed.
    std::set<int> PassedIn(int gameState) {
        SetState(gameState);
        g_made.clear();
        transport->Connect("127.0.0.1", 7000, "", 0, 0);
        for (int n : MsgCatalogue::RegisteredNumbers()) transport->PeerWrite(Frame(static_cast<int16_t>(n), ""), 0);
        LogCapture quiet;  // bodiless binary replies log their short read
        EXPECT_TRUE(NetworkUtility::RecvMessage(0));
        EXPECT_EQ(transport->PendingFrames(0), 0u);
        return std::set<int>(g_made.begin(), g_made.end());
    }

    // The shared game state the filter reads.
    static void SetState(int state) { GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(state)); }

    std::shared_ptr<stage::LoopbackTransport> transport;
};

TEST_F(NetworkHelperTest, RegistryHoldsTheReceivedNumbers) {
    EXPECT_EQ(transport->InitCount(), 1);
    EXPECT_EQ(NetworkUtility::ProcessMsgCount(), 291);
    for (int n : {4, 6, 1002, 1003, 1272, 1285, 2720}) EXPECT_TRUE(NetworkUtility::HasProcessMsg(n)) << n;
    // Client requests of the server range and other client requests get no
    // handler.
    for (int n : {1627, 1628, 1632, 2, 46, 94}) EXPECT_FALSE(NetworkUtility::HasProcessMsg(n)) << n;
    LogCapture log;
    SetState(5);
    EXPECT_FALSE(NetworkUtility::ProcessMsg(Frame(1627, "")));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "1627 Not Find The Msg DoProcessMsg Funs!"));
    // Registering again keeps the first handlers.
    NetworkHelper::RegisterProcessMsg();
    EXPECT_EQ(NetworkUtility::ProcessMsgCount(), 291);
}

TEST_F(NetworkHelperTest, EachGameStatePassesItsNumbers) {
    std::set<int> created = kLogin;
    created.insert({1080, 1183});
    std::set<int> later;
    for (int n : MsgCatalogue::RegisteredNumbers()) {
        if (n != 4) later.insert(n);
    }
    EXPECT_EQ(PassedIn(0), kFirstData);
    EXPECT_EQ(PassedIn(1), kLogin);
    EXPECT_EQ(PassedIn(1).size(), 24u);
    EXPECT_EQ(PassedIn(2), std::set<int>{});
    EXPECT_EQ(PassedIn(3), created);
    for (int s = 4; s <= 12; ++s) EXPECT_EQ(PassedIn(s), later) << "state " << s;
    EXPECT_EQ(later.size(), 290u);
}

TEST_F(NetworkHelperTest, FilterKeepsItsLatestDecisionAndStartsInStateZero) {
    EXPECT_TRUE(NetworkHelper::CanDoProcessMsg(2642));
    EXPECT_FALSE(NetworkHelper::CanDoProcessMsg(1003));
    SetState(1);
    EXPECT_TRUE(NetworkHelper::CanDoProcessMsg(1003));
    EXPECT_TRUE(NetworkHelper::s_bTempCanUse);
    EXPECT_FALSE(NetworkHelper::CanDoProcessMsg(1080));
    EXPECT_FALSE(NetworkHelper::s_bTempCanUse);
}

// The round trip since the ping went out (s_lPingTime) sets the request
// cache's re-send delay, in every state.
TEST_F(NetworkHelperTest, PingReplyIsNeverProcessedAndTunesTheCacheDelay) {
    MsgMgr::SetMillisecondClock([] { return std::int64_t{125456}; });
    NetworkHelper::s_lPingTime = 123456;
    auto ping = Frame(4, std::string("\x01\x02\x03\x04", 4));
    for (int s : {0, 1, 2, 3, 5, 8}) {
        SetState(s);
        CacheMsg::Instance().m_fDelayTime = 0.0f;
        NetworkHelper::s_bTempCanUse = true;
        EXPECT_TRUE(NetworkUtility::ProcessMsg(ping)) << s;
        EXPECT_FALSE(NetworkHelper::s_bTempCanUse) << s;
        EXPECT_GT(CacheMsg::Instance().m_fDelayTime, 2.0f) << s;
    }
    EXPECT_TRUE(g_made.empty());
}

// A source of -100 or below acknowledges the cached request of that index;
// any other source leaves the cache.
TEST_F(NetworkHelperTest, OnlyAcknowledgingSourcesPopTheRequestCache) {
    SetState(5);
    CacheMsg& cache = CacheMsg::Instance();
    for (int16_t source : {0, 5, 100, -1, -99, -100, -101}) {
        auto request = std::make_shared<MsgPingMsg>();
        request->m_sMsgHead.uMsgServerSrc = 101;
        cache.m_dicCacheMsg.Set(1003, request);
        NetworkUtility::ProcessMsg(Frame(1003, "{}", source));
        EXPECT_EQ(cache.HaveCacheMsg(), source != -101) << source;
    }
}

TEST_F(NetworkHelperTest, BodyKindFollowsTheNumberWhenSending) {
    auto ping = NetworkUtility::CreateMsg<MsgPingMsg>(4);
    ASSERT_TRUE(ping);
    transport->Connect("127.0.0.1", 7000, "", 0, 0);
    ASSERT_TRUE(NetworkUtility::SendMessage(ping.get(), 0));
    auto fly = NetworkUtility::CreateMsg(46);
    ASSERT_TRUE(NetworkUtility::SendMessage(fly.get(), 0));
    const auto sent = transport->PeerTakeSent(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 21u);                    // binary: header and dwTime
    EXPECT_EQ(nettest::FrameBody(sent[1]).front(), '{');  // JSON
    EXPECT_FALSE(NetworkHelper::IsJasonMsg(2678));
    EXPECT_TRUE(NetworkHelper::IsJasonMsg(-4));
}

}  // namespace
