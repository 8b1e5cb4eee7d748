// The request cache: indices, acknowledgements, the measured delay and the
// re-sends through the message manager.
#include <gtest/gtest.h>

#include <vector>

#include "Stage/core/LogSink.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"

namespace {

using msgtest::MsgMgrFixture;
using stage::LogCapture;
using stage::LogLevel;

// Works on the CacheMsg singleton, either directly or through the message manager. The fixture's
// now is the clock in milliseconds, whereas the cache counts its delay in seconds.
class CacheMsgTest : public MsgMgrFixture {
protected:
    static CacheMsg& Cache() { return CacheMsg::Instance(); }

    // The cache stamps a request's index into this header field; it reads 0 on a request that was
    // not cached.
    static int SourceOf(const std::shared_ptr<MsgBase>& m) { return m->m_sMsgHead.uMsgServerSrc; }

    // Connected, the queue empty, a delay of 3.2 s measured, requests 46 and
    // 141 cached (indices 100 and 101) and already sent once.
    void CacheTwo() {
        // The order matters: the list of numbers has to be set before the inserts, or neither
        // request would be cached. The round trip of 200 ms gives 0.2 + 3 = 3.2 s. Clearing the
        // queue last means that whatever Queued() shows later is a re-send.
        Mgr().OnConnectServer();
        Cache().InitServerData("46|141");
        Mgr().InsertMsg(Request(46));
        Mgr().InsertMsg(Request(141));
        Cache().InitDelayTime(now - 200);
        ASSERT_FLOAT_EQ(Cache().m_fDelayTime, 3.2f);
        Queues().m_lstMsg.Clear();
    }
};

TEST_F(CacheMsgTest, IndicesRunFrom100To30000AndWrap) {
    Cache().InitServerData("46");
    std::vector<int> indices;
    for (int i = 0; i < 3; ++i) {
        auto m = Request(46);
        Cache().PushCacheMsg(m);
        indices.push_back(SourceOf(m));
    }
    // The field holds the next index to hand out, so the first push gets 29999 itself, the second
    // the top value 30000 and the third starts over at 100.
    Cache().m_nCacheMsgIndex = 29999;
    for (int i = 0; i < 3; ++i) {
        auto m = Request(46);
        Cache().PushCacheMsg(m);
        indices.push_back(SourceOf(m));
    }
    EXPECT_EQ(indices, (std::vector<int>{100, 101, 102, 29999, 30000, 100}));
    // One request per number: the latest, with its new index.
    EXPECT_EQ(Cache().m_dicCacheMsg.Count(), 1);
    EXPECT_EQ(SourceOf(Cache().GetCacheMsg(46)), 100);
    EXPECT_EQ(Cache().GetCacheMsg(141), nullptr);
}

TEST_F(CacheMsgTest, NegatedIndexAcknowledges) {
    Cache().InitServerData("46|141|62");
    auto a = Request(46);
    auto b = Request(141);
    Mgr().InsertMsg(a);
    Mgr().InsertMsg(b);
    ASSERT_EQ(SourceOf(a), 100);
    ASSERT_EQ(SourceOf(b), 101);
    // None of these may remove anything: 0, 5 and 100 are not negative, -1, -5 and -99 negate to
    // values below the first index, and -102 negates to an index not handed out yet.
    for (int src : {0, 5, 100, -1, -5, -99, -102}) Cache().CheckPopCacheMsg(src);
    EXPECT_EQ(Cache().m_dicCacheMsg.Count(), 2);
    Cache().CheckPopCacheMsg(-100);
    EXPECT_EQ(Cache().GetCacheMsg(46), nullptr);
    EXPECT_EQ(Cache().GetCacheMsg(141), b);

    // An acknowledgement of a replaced request leaves the newer one.
    auto c = Request(141);
    // The push replaces b under number 141 and stamps c with 102, so -101 now names a request the
    // cache no longer holds.
    Cache().PushCacheMsg(c);
    Cache().CheckPopCacheMsg(-101);
    EXPECT_EQ(Cache().GetCacheMsg(141), c);
    Cache().CheckPopCacheMsg(-SourceOf(c));
    EXPECT_FALSE(Cache().HaveCacheMsg());
}

TEST_F(CacheMsgTest, AcknowledgementComesThroughTheFrameSourceField) {
    // Links the frame processing to the cache; the test itself does not call CheckPopCacheMsg.
    NetworkUtility::SetCheckCacheMsgCallBack(&NetworkHelper::CheckCacheMsg);
    Cache().InitServerData("46");
    auto a = Request(46);
    Mgr().InsertMsg(a);
    // Builds a bare 17-byte header: the length at offset 0, the message number at 9 and the source
    // at 11. The source is a signed 16-bit value, which still holds the highest index negated,
    // -30000.
    std::vector<std::uint8_t> frame(17, 0);
    const std::int32_t length = 17;
    const std::int16_t number = 1003;
    const std::int16_t source = -100;
    std::memcpy(frame.data(), &length, 4);
    std::memcpy(frame.data() + 9, &number, 2);
    std::memcpy(frame.data() + 11, &source, 2);
    NetworkUtility::ProcessMsg(frame);
    EXPECT_FALSE(Cache().HaveCacheMsg());
}

TEST_F(CacheMsgTest, CachedNumbersComeFromTheServersList) {
    LogCapture log;
    EXPECT_FALSE(Cache().IsCacheMsg(46));
    // The repeated 46 counts once, "x" is skipped with a warning, and the empty piece after the
    // last bar adds nothing, which leaves two numbers.
    Cache().InitServerData("46|141|x|46|");
    EXPECT_TRUE(Cache().IsCacheMsg(46));
    EXPECT_TRUE(Cache().IsCacheMsg(141));
    EXPECT_FALSE(Cache().IsCacheMsg(62));
    EXPECT_EQ(Cache().m_lstNeedCacheMsg.Count(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"x\""));

    // A request queued with the check is kept and stamped; without it, not.
    auto kept = Request(46);
    Mgr().InsertMsg(kept);
    EXPECT_EQ(Cache().GetCacheMsg(46), kept);
    EXPECT_EQ(SourceOf(kept), 100);
    auto unchecked = Request(141);
    Mgr().InsertMsg(unchecked, 0, false);
    EXPECT_EQ(Cache().GetCacheMsg(141), nullptr);
    EXPECT_EQ(SourceOf(unchecked), 0);

    // A new list replaces the set; what is cached stays cached.
    Cache().InitServerData("");
    EXPECT_FALSE(Cache().IsCacheMsg(46));
    EXPECT_EQ(Cache().GetCacheMsg(46), kept);
}

TEST_F(CacheMsgTest, DelayIsTheRoundTripPlusThreeSeconds) {
    Cache().InitDelayTime(now - 400);
    EXPECT_FLOAT_EQ(Cache().m_fDelayTime, 3.4f);
    Cache().InitDelayTime(now - 1800);  // kept: it lies within (0, 5]
    EXPECT_FLOAT_EQ(Cache().m_fDelayTime, 3.4f);
    // Exactly 5 s still counts as within the range, so the new round trip of 1.8 s, which would
    // give 4.8, is ignored.
    Cache().m_fDelayTime = 5.0f;
    Cache().InitDelayTime(now - 1800);
    EXPECT_FLOAT_EQ(Cache().m_fDelayTime, 5.0f);
    Cache().m_fDelayTime = 5.5f;  // a slow round trip is measured again
    Cache().InitDelayTime(now - 1800);
    EXPECT_FLOAT_EQ(Cache().m_fDelayTime, 4.8f);
}

TEST_F(CacheMsgTest, PingReplyMeasuresTheDelay) {
    Mgr().OnConnectServer();
    Frame();  // the ping is queued and its time noted
    now += 400;
    // Takes the reply's path through the network helper instead of calling InitDelayTime. The 400
    // ms since the noted ping give 0.4 + 3 = 3.4 s.
    NetworkHelper::CanDoProcessMsg(4);
    EXPECT_FLOAT_EQ(Cache().m_fDelayTime, 3.4f);
}

TEST_F(CacheMsgTest, ResendsAfterTheDelayWhileTheConditionsHold) {
    CacheTwo();
    // 1.6 + 1.5 = 3.1 s stays under the delay of 3.2; the next 0.2 passes it. The count then goes
    // back to zero, and the surplus of 0.1 is not carried over.
    Cache().UpdateTime(1.6f);
    Cache().UpdateTime(1.5f);
    EXPECT_TRUE(Queued().empty());
    Cache().UpdateTime(0.2f);
    ASSERT_EQ(Queued(), (std::vector<int>{46, 141}));
    EXPECT_FLOAT_EQ(Cache().m_fLastSendTime, 0.0f);
    // Re-sent requests keep their indices and are not queued twice.
    EXPECT_EQ(SourceOf(Queues().m_lstMsg[0]), 100);
    EXPECT_EQ(SourceOf(Queues().m_lstMsg[1]), 101);
    Cache().UpdateTime(3.2f);
    EXPECT_EQ(Queued(), (std::vector<int>{46, 141}));
}

TEST_F(CacheMsgTest, AcknowledgementRestartsTheCount) {
    CacheTwo();
    Cache().UpdateTime(3.0f);
    Cache().CheckPopCacheMsg(-100);
    // Without the restart the count would stand at 6.0 s and a re-send would be due. Counted from
    // the acknowledgement it is 3.0, and the 0.2 below brings it to 3.2.
    Cache().UpdateTime(3.0f);
    EXPECT_TRUE(Queued().empty());
    Cache().UpdateTime(0.2f);
    EXPECT_EQ(Queued(), std::vector<int>{141});
}

TEST_F(CacheMsgTest, NoTimeIsCountedWhileAConditionFails) {
    CacheTwo();
    struct Condition {
        const char* name;
        std::function<void(bool)> set;
    };
    const std::vector<Condition> conditions = {
        {"game stopped", [this](bool bad) { services->notGame = bad; }},
        {"no main role", [this](bool bad) { services->mainRole = !bad; }},
        {"data not loaded", [this](bool bad) { services->dataLoaded = !bad; }},
        {"sending forbidden", [](bool bad) { MsgMgrInstance::GetInstance().CanSendMsg = !bad; }},
        {"connection down",
         [this](bool bad) {
             if (bad) {
                 transport->PeerClose(0);
             } else {
                 Mgr().OnConnectServer();
             }
         }},
    };
    // Breaks one condition at a time and restores it before the next, so a failure can be traced
    // to its name. Ten seconds is far beyond the delay and would trigger a re-send if it were
    // counted.
    for (const auto& c : conditions) {
        c.set(true);
        Cache().UpdateTime(10.0f);
        EXPECT_FLOAT_EQ(Cache().m_fLastSendTime, 0.0f) << c.name;
        c.set(false);
    }
    EXPECT_TRUE(Queued().empty());
    // A delay of zero must not be taken as already elapsed, or the requests would go out on each
    // update.
    Cache().m_fDelayTime = 0.0f;  // not measured yet
    Cache().UpdateTime(10.0f);
    EXPECT_TRUE(Queued().empty());
    Cache().m_fDelayTime = 3.2f;
    Cache().UpdateTime(3.2f);
    EXPECT_EQ(Queued(), (std::vector<int>{46, 141}));
}

TEST_F(CacheMsgTest, CacheSurvivesADropAndGoesOutAfterTheReconnect) {
    CacheTwo();
    transport->PeerClose(0);
    // These 5 s fall while the connection is down and are not counted, so the wait starts from
    // zero after the reconnect.
    Cache().UpdateTime(5.0f);
    EXPECT_TRUE(Queued().empty());
    Mgr().OnConnectServer();
    Cache().UpdateTime(3.2f);
    Frame();
    Frame();
    EXPECT_EQ(Sent(), (std::vector<int>{46, 141}));
}

}  // namespace
