// The request lock, and the two error boxes stopping all sending.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"

namespace {

using msgtest::MsgMgrFixture;

class LogicCommonNetTest : public MsgMgrFixture {
protected:
    void SetUp() override {
        MsgMgrFixture::SetUp();
        LogicCommonNet::ResetInstance();
        CServerTime::ResetInstance();
    }

    void TearDown() override {
        LogicCommonNet::ResetInstance();
        CServerTime::ResetInstance();
        MsgMgrFixture::TearDown();
    }

    // A feature's request operation as the game's request classes write it.
    static void RequestOperation() {
        if (LogicCommonNet::IsLock()) return;
        LogicCommonNet::IsLock(true);
        MsgMgr::GetInstance().InsertMsg(NetworkUtility::CreateMsg(46));
    }
};

TEST_F(LogicCommonNetTest, LockReleasesItselfTwoSecondsAfterItWasLastTaken) {
    LogicCommonNet::IsLock(true);
    for (int i = 0; i < 3; ++i) LogicCommonNet::Update(0.0f, 0.5f);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    LogicCommonNet::IsLock(true);  // taken again after 1.5 s: a full two seconds more
    for (int i = 0; i < 3; ++i) LogicCommonNet::Update(0.0f, 0.5f);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    LogicCommonNet::Update(0.0f, 0.5f);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(LogicCommonNet::m_fLockTime, 0.0f);

    // Released by the reply, it stays free; a free lock does not count.
    LogicCommonNet::IsLock(true);
    LogicCommonNet::IsLock(false);
    LogicCommonNet::Update(0.0f, 0.5f);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(LogicCommonNet::m_fLockTime, 2.0f);
}

TEST_F(LogicCommonNetTest, ARequestOperationTwiceInOneFrameQueuesOne) {
    RequestOperation();
    RequestOperation();
    EXPECT_EQ(Queued(), std::vector<int>{46});
    LogicCommonNet::Update(0.0f, 2.0f);
    RequestOperation();
    EXPECT_EQ(Queued(), (std::vector<int>{46, 46}));
}

// The lock names the request it waits on, whether the request is queued
// before or after the lock is taken in its frame; a lock that runs out keeps
// the request as unanswered until something releases the lock again (a late
// reply); a released lock names none.
TEST_F(LogicCommonNetTest, TheLockNamesTheRequestItWaitsOn) {
    MsgMgr& mgr = Mgr();
    mgr.InsertMsg(NetworkUtility::CreateMsg(205));  // a position log of an earlier frame
    Frame();
    EXPECT_EQ(LogicCommonNet::UnansweredLockedRequest(), 0);
    RequestOperation();
    mgr.InsertMsg(NetworkUtility::CreateMsg(MsgMgr::kPingMsgType));
    EXPECT_EQ(LogicCommonNet::UnansweredLockedRequest(), 46);
    LogicCommonNet::Update(0.0f, 2.0f);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(LogicCommonNet::UnansweredLockedRequest(), 46) << "its lock ran out, no reply came";
    LogicCommonNet::IsLock(false);
    EXPECT_EQ(LogicCommonNet::UnansweredLockedRequest(), 0) << "the late reply released it";

    // Queued first, locked after: the same frame's request is named.
    Frame();
    mgr.InsertMsg(NetworkUtility::CreateMsg(53));
    LogicCommonNet::IsLock(true);
    EXPECT_EQ(LogicCommonNet::UnansweredLockedRequest(), 53);
    EXPECT_EQ(mgr.LastQueuedOf({46, 53, 124}), 53);
    EXPECT_EQ(mgr.LastQueuedOf({124, 320}), 0);
}

TEST_F(LogicCommonNetTest, ErrorBoxesStopAllSendingForGood) {
    for (auto stop : {+[] { LogicCommonNet::GameError(true); }, +[] { LogicCommonNet::NotLoginTips("x", 0); }}) {
        services->notGame = false;
        ResetAll();
        SetUp();
        Mgr().OnConnectServer();
        CacheMsg::Instance().InitServerData("46");
        Mgr().InsertMsg(Request(46));
        CacheMsg::Instance().InitDelayTime(now);
        stop();
        EXPECT_TRUE(LogicCommon::m_bNotGame);
        // The game's message services answer with the game's flag.
        services->notGame = LogicCommon::m_bNotGame;
        for (int i = 0; i < 5; ++i) {
            now += 10000;
            Frame();
            CacheMsg::Instance().UpdateTime(5.0f);
        }
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(Queued(), std::vector<int>{46});
        EXPECT_TRUE(services->logins.empty());
        // Nothing clears the flag: the game stays stopped.
        Mgr().SetCanSendMsg(true);
        Frame();
        EXPECT_TRUE(Sent().empty());
    }
}

// A closed connection cannot answer: the lock taken while it was open ends
// with it, once, and the request is no longer awaited; the next request
// connects again through the queue. A lock taken with the connection down
// (a login on its way) is left to its reply or its two seconds.
TEST_F(LogicCommonNetTest, AConnectionThatClosesWhileTheLockWaitsEndsTheWait) {
    Mgr().OnConnectServer();
    ASSERT_TRUE(NetworkUtility::IsConnected(0));
    RequestOperation();
    Frame();
    LogicCommonNet::Update(0.0f, 0.1f);
    ASSERT_TRUE(LogicCommonNet::IsLock());

    stage::LogCapture log;
    transport->PeerClose(0);
    ASSERT_TRUE(NetworkUtility::IsClosed(0));
    LogicCommonNet::Update(0.0f, 0.1f);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "no answer comes on a closed connection";
    EXPECT_EQ(LogicCommonNet::UnansweredLockedRequest(), 0);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning,
                             "LogicCommonNet: the game connection closed while request 46 waited for its reply; "
                             "the wait ends"));
    LogicCommonNet::Update(0.0f, 0.1f);
    EXPECT_EQ(log.Count(stage::LogLevel::Warning), 1u);

    // Taken again with the connection closed: the lock waits as ever.
    RequestOperation();
    LogicCommonNet::Update(0.0f, 0.1f);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    LogicCommonNet::Update(0.0f, 2.0f);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(log.Count(stage::LogLevel::Warning), 1u);
}

// The waiting screen of a refused press stays while its wait holds: the
// lock's, or the one named.
TEST_F(LogicCommonNetTest, TheWaitingOfARefusedPressEndsWithItsWait) {
    LogicCommonNet::ShowWaitingWhile(nullptr);
    EXPECT_FALSE(LogicCommonNet::WaitingShown()) << "nothing waits";
    LogicCommonNet::IsLock(true);
    LogicCommonNet::ShowWaitingWhile(nullptr);
    EXPECT_TRUE(LogicCommonNet::WaitingShown());
    LogicCommonNet::Update(0.0f, 0.5f);
    EXPECT_TRUE(LogicCommonNet::WaitingShown());
    LogicCommonNet::IsLock(false);
    LogicCommonNet::Update(0.0f, 0.5f);
    EXPECT_FALSE(LogicCommonNet::WaitingShown()) << "the reply released the lock";

    static bool waits;
    waits = true;
    LogicCommonNet::ShowWaitingWhile([] { return waits; });
    LogicCommonNet::Update(0.0f, 5.0f);
    EXPECT_TRUE(LogicCommonNet::WaitingShown());
    waits = false;
    LogicCommonNet::Update(0.0f, 0.1f);
    EXPECT_FALSE(LogicCommonNet::WaitingShown());
}

}  // namespace
