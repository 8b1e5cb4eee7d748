/*
 * Drives the message layer over an in-memory loopback transport, with the test playing the server.
 * Incoming frames are either given straight to ProcessMsg or written by the peer side and fetched
 * by RecvMessage. From there a frame passes the cache callback, the registered handler, the filter
 * and the body-kind check, and ends at the route callback, which the fixture records. Outgoing
 * messages are read back from the transport byte by byte. The layer's callbacks are static and the
 * first one set wins, so a test needs a reset before it can install different ones.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/runtime/HexText.h"
#include "Stage/net/LoopbackTransport.h"
#include "Tervalo/Messages/MsgPingMsg.h"
#include "Tervalo/Messages/Msg_C_S_Login.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Tervalo/Messages/Msg_C_S_ReqMove.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ServerList.h"
#include "Tervalo/Messages/Msg_S_C_ServerTime.h"
#include "Tervalo/Messages/Msg_S_C_Warning.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Stage/net/TestPeer.h"

namespace {

using nettest::Frame;
using stage::LogCapture;
using stage::LogLevel;
using stage::LoopbackTransport;
using Bytes = std::vector<std::uint8_t>;

// Kept outside the fixture because the factory is a plain function and has no object to write to;
// SetUp clears it.
std::vector<int> g_made;  // numbers the factory made objects for

// Notes the number before asking for the object, so a number that yields no object is recorded
// too.
std::unique_ptr<MsgBase> RecordingFactory(int n) {
    g_made.push_back(n);
    return NetworkMsg::GetMsgByType(n);
}

std::string Hex(const Bytes& b) { return stage::ToHex(b); }

// Searches messages of every level, where log.Contains asks for one; this lets a test assert that
// a text was logged nowhere.
bool AnyMessageContains(const LogCapture& log, const std::string& part) {
    for (const auto& m : log.Messages()) {
        if (m.find(part) != std::string::npos) return true;
    }
    return false;
}

// A copy of what the route callback saw, kept so that tests can look at it after the message has
// been handled. The text stays empty for other classes and for a server-time reply without a time.
struct Routed {
    int number;
    std::string text;  // strTime of a server-time reply
};

// Gives each test a reset layer, a loopback transport it can also use as the server, and a record
// of the routed messages. SetUp installs no callbacks of NetworkUtility, so that a test can put
// its own in first.
class NetworkUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setters ignore a second callback, so one left over from an earlier test would win
        // over the one this test sets.
        NetworkUtility::ResetToDefaults();
        JasonMsgProcess::ResetInstance();
        g_made.clear();
        transport = std::make_shared<LoopbackTransport>();
        CNetworkDLL::SetTransport(transport);
        JasonMsgProcess::Instance().SetRouteCallBack([this](MsgBase& m) {
            Routed r{m.m_sMsgHead.m_stMsgType, ""};
            if (auto* t = dynamic_cast<Msg_S_C_ServerTime*>(&m)) r.text = t->strTime.Value();
            routed.push_back(r);
            // Runs after the message is recorded, so the hook's view of routed includes it. The
            // check is needed because calling an empty std::function throws.
            if (onRoute) onRoute();
            return true;
        });
    }

    void TearDown() override {
        NetworkUtility::ResetToDefaults();
        CNetworkDLL::ResetToDefaults();
        JasonMsgProcess::ResetInstance();
    }

    // A layer as the game sets it up, with a handful of numbers.
    void InstallLayer() {
        // Leaves out the filter and the cache callback, so a test can set those itself before or
        // after this call. A test that wants another factory or body-kind rule must not call this
        // first, as the first one set stays.
        NetworkUtility::SetGetMsgByTypeCallBack(&RecordingFactory);
        // Numbers 4, 141 and 2678 have binary bodies here; any other number is JSON.
        NetworkUtility::SetIsJsonMsgCallBack([](int n) { return n != 4 && n != 141 && n != 2678; });
        NetworkUtility::AddProcessMsg(4, [](auto p, int n) { return NetworkUtility::DoProcessMsg<MsgPingMsg>(p, n); });
        NetworkUtility::AddProcessMsg(
            1003, [](auto p, int n) { return NetworkUtility::DoProcessMsg<Msg_S_C_ServerTime>(p, n); });
        NetworkUtility::AddProcessMsg(1011,
                                      [](auto p, int n) { return NetworkUtility::DoProcessMsg<Msg_S_C_Warning>(p, n); });
        NetworkUtility::AddProcessMsg(
            2678, [](auto p, int n) { return NetworkUtility::DoProcessMsg<Msg_S_C_Ack_ServerList>(p, n); });
        // Opens connection 0 only; tests that use connection 1 connect it themselves.
        transport->Connect("127.0.0.1", 7000, "", 0, 0);
    }

    std::vector<int> RoutedNumbers() const {
        std::vector<int> out;
        for (const auto& r : routed) out.push_back(r.number);
        return out;
    }

    std::shared_ptr<LoopbackTransport> transport;
    std::vector<Routed> routed;
    std::function<void()> onRoute;
};

// Sets everything twice and lets one frame run through the layer. The order of the names in calls
// then shows both which callback was kept and when it was asked.
TEST_F(NetworkUtilityTest, EverySetterAndTheRegistryKeepTheFirst) {
    std::vector<std::string> calls;
    NetworkUtility::SetCanDoProcessCallBack([&](int) { calls.push_back("filter1"); return true; });
    NetworkUtility::SetCanDoProcessCallBack([&](int) { calls.push_back("filter2"); return true; });
    NetworkUtility::SetIsJsonMsgCallBack([&](int) { calls.push_back("json1"); return true; });
    NetworkUtility::SetIsJsonMsgCallBack([&](int) { calls.push_back("json2"); return true; });
    NetworkUtility::SetCheckCacheMsgCallBack([&](int) { calls.push_back("cache1"); });
    NetworkUtility::SetCheckCacheMsgCallBack([&](int) { calls.push_back("cache2"); });
    NetworkUtility::SetRegisterProcessMsgCallBack([&] {
        // The plug-in is prepared before the handlers are registered.
        calls.push_back("register1 after init " + std::to_string(transport->InitCount()));
    });
    NetworkUtility::SetRegisterProcessMsgCallBack([&] { calls.push_back("register2"); });
    NetworkUtility::SetGetMsgByTypeCallBack(&RecordingFactory);
    NetworkUtility::SetGetMsgByTypeCallBack([](int) { return std::unique_ptr<MsgBase>(); });
    // The handler passes the frame on to DoProcessMsg, and it is there that the filter and the
    // body kind are asked; hence handler1 comes before filter1 and json1 in the expected list.
    NetworkUtility::AddProcessMsg(1003, [&](auto p, int n) {
        calls.push_back("handler1");
        return NetworkUtility::DoProcessMsg<Msg_S_C_ServerTime>(p, n);
    });
    NetworkUtility::AddProcessMsg(1003, [&](auto, int) { calls.push_back("handler2"); return true; });
    EXPECT_EQ(NetworkUtility::ProcessMsgCount(), 1);

    NetworkUtility::InitSocket();
    // The source of -120 goes to the cache callback, which is called before the handler is.
    EXPECT_TRUE(NetworkUtility::ProcessMsg(Frame(1003, "{\"1TE\":\"x\"}", -120)));
    EXPECT_EQ(calls, (std::vector<std::string>{"register1 after init 1", "cache1", "handler1", "filter1", "json1"}));
    EXPECT_EQ(g_made, std::vector<int>{});  // a JSON body is read into a new object of the class, not the factory's
    EXPECT_EQ(RoutedNumbers(), std::vector<int>{1003});
}

TEST_F(NetworkUtilityTest, RequestsGoOutAsTheFramesTheyWrite) {
    InstallLayer();
    auto fly = NetworkUtility::CreateMsg<Msg_C_S_ReqFlyToMap>(46);
    ASSERT_TRUE(fly);
    fly->nMapID = 404;
    ASSERT_TRUE(NetworkUtility::SendMessage(fly.get(), 0));
    // A binary request: the header is written again once the length is known.
    auto move = NetworkUtility::CreateMsg<Msg_C_S_ReqMove>(141);
    ASSERT_TRUE(move);
    move->nMapID = 7;
    ASSERT_TRUE(NetworkUtility::SendMessage(move.get(), 0));
    // The length is written back into the message object as well as into the frame.
    EXPECT_EQ(move->m_sMsgHead.m_nlength, 118);
    // Connection 1 always carries binary bodies.
    auto ping = NetworkUtility::CreateMsg<MsgPingMsg>(4);
    // Four different bytes make the byte order visible: they go out as 04 03 02 01.
    ping->dwTime = 0x01020304;
    transport->Connect("127.0.0.1", 7001, "", 0, 1);
    ASSERT_TRUE(NetworkUtility::SendMessage(ping.get(), 1));

    const auto sent = transport->PeerTakeSent(0);
    ASSERT_EQ(sent.size(), 2u);
    // Header of 17 bytes: the length 0x28 is 40, which is 17 plus 23 bytes of JSON, and 0x2e is
    // number 46.
    EXPECT_EQ(Hex(sent[0]), "2800000000ffffffff2e000000ffffffff" + Hex(Bytes{'{', '"', '1', 'M', 'D', '"', ':', '"', '4',
                                                                               '0', '4', '"', ',', '"', '2', 'N', 'P',
                                                                               '"', ':', '"', '0', '"', '}'}));
    // The 17 header bytes and the first four of the body: 0x76 is the length 118, 0x8d is number
    // 141, and the last four bytes are nMapID 7.
    EXPECT_EQ(Hex(Bytes(sent[1].begin(), sent[1].begin() + 21)), "7600000000ffffffff8d000000ffffffff07000000");
    EXPECT_EQ(sent[1].size(), 118u);
    const auto back = transport->PeerTakeSent(1);
    ASSERT_EQ(back.size(), 1u);
    // 0x15 is 21, the header and the four bytes of dwTime.
    EXPECT_EQ(Hex(back[0]), "1500000000ffffffff04000000ffffffff04030201");
}

TEST_F(NetworkUtilityTest, RefusedSendsSendNothingAndSayWhy) {
    InstallLayer();
    LogCapture log;
    auto fly = NetworkUtility::CreateMsg<Msg_C_S_ReqFlyToMap>(46);
    EXPECT_FALSE(NetworkUtility::SendMessage(nullptr, 0));
    // The connections are 0 and 1, so 2 is the first index past the end; -1 checks the other side.
    EXPECT_FALSE(NetworkUtility::SendMessage(fly.get(), 2));
    EXPECT_FALSE(NetworkUtility::SendMessage(fly.get(), -1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no connection 2; number 46 not sent"));

    // Without a body-kind callback every number is JSON: a binary class is refused.
    NetworkUtility::ResetToDefaults();
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    auto move = NetworkUtility::CreateMsg<Msg_C_S_ReqMove>(141);
    EXPECT_FALSE(NetworkUtility::SendMessage(move.get(), 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Msg_C_S_ReqMove (number 141) has no JSON body; not sent"));

    // A handed-over frame must be whole and carry a length within the buffers.
    auto frame = Frame(46, "{}");
    // The frame is 19 bytes long, so 18 holds the whole header but not the whole body.
    EXPECT_FALSE(NetworkUtility::SendMsg(std::span(frame).first(18), 0));
    EXPECT_FALSE(NetworkUtility::SendMsg({}, 0));
    EXPECT_TRUE(NetworkUtility::SendMsg(frame, 0));
    // The sent frames were not taken out before, so a count of 1 also shows that none of the
    // refused sends above reached the transport.
    EXPECT_TRUE(transport->PeerTakeSent(0).size() == 1);
}

TEST_F(NetworkUtilityTest, BodiesNeverReachTheLog) {
    InstallLayer();
    // With frame logging on, each send and receive writes a log line, so the checks below cover
    // those lines as well as the errors.
    NetworkUtility::LogFrames = true;
    LogCapture log;
    // The quotes need escaping in JSON, so the text differs between the object and the frame; the
    // later search for pa55 matches both forms.
    const std::string secret = "pa55-\"word\"";
    auto login = NetworkUtility::CreateMsg<Msg_C_S_Login>(2);
    ASSERT_TRUE(login);
    login->szAccountName = "player@example.org";
    login->szPassword = secret;
    ASSERT_TRUE(NetworkUtility::SendMessage(login.get(), 0));
    const auto sent = transport->PeerTakeSent(0);
    ASSERT_EQ(sent.size(), 1u);
    // The password has to be in the frame itself, otherwise its absence from the log would prove
    // nothing.
    EXPECT_NE(nettest::FrameBody(sent[0]).find("pa55-\\\"word\\\""), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "send number 2 length " + std::to_string(sent[0].size())));

    // A failing transport takes the send down its error path, which must name the number and not
    // the body.
    transport->SetSendFails(true);
    EXPECT_FALSE(NetworkUtility::SendMessage(login.get(), 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "2 Msg Send Failed"));
    transport->SetSendFails(false);

    // Over the 65,535-byte buffers: refused with an error naming the length only.
    login->szIDFA = std::string(70000, 'a');
    EXPECT_FALSE(NetworkUtility::SendMessage(login.get(), 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "more than 65535"));
    EXPECT_TRUE(transport->PeerTakeSent(0).empty());

    // Received bodies stay out of the log too, also when they are refused.
    transport->PeerWrite(Frame(1003, "{\"1TE\":\"" + secret + "\" broken"), 0);
    NetworkUtility::RecvMessage(0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "receive number 1003 length"));
    EXPECT_FALSE(AnyMessageContains(log, "pa55"));
    EXPECT_FALSE(AnyMessageContains(log, "player@"));
    EXPECT_FALSE(AnyMessageContains(log, "aaaa"));
}

TEST_F(NetworkUtilityTest, EachPassHandsOverTheFramesWaitingWhenItBegins) {
    InstallLayer();
    for (const char* t : {"a", "b", "c"}) {
        transport->PeerWrite(Frame(1003, std::string("{\"1TE\":\"") + t + "\"}"), 0);
    }
    // A frame that arrives while the pass runs waits for the next pass.
    onRoute = [this] {
        // Writes one frame only, during the first message; without the size check each routed
        // message would add another.
        if (routed.size() == 1) transport->PeerWrite(Frame(1003, "{\"1TE\":\"late\"}"), 0);
    };
    EXPECT_TRUE(NetworkUtility::RecvMessage(0));
    // Four frames had arrived by the end of the pass, yet it handed over only the three that were
    // there at its start.
    ASSERT_EQ(routed.size(), 3u);
    EXPECT_EQ(routed[0].text, "a");
    EXPECT_EQ(routed[1].text, "b");
    EXPECT_EQ(routed[2].text, "c");
    EXPECT_TRUE(NetworkUtility::RecvMessage(0));
    ASSERT_EQ(routed.size(), 4u);
    EXPECT_EQ(routed[3].text, "late");
    EXPECT_FALSE(NetworkUtility::RecvMessage(0));  // nothing waits
    EXPECT_FALSE(NetworkUtility::RecvMessage(2));

    // Connection 1 has its own frames and buffer.
    transport->Connect("127.0.0.1", 7001, "", 0, 1);
    transport->PeerWrite(Frame(1003, "{\"1TE\":\"one\"}"), 1);
    // Connection 0 has nothing waiting, and its pass must not pick up the frame meant for
    // connection 1.
    EXPECT_FALSE(NetworkUtility::RecvMessage(0));
    EXPECT_TRUE(NetworkUtility::RecvMessage(1));
    EXPECT_EQ(routed.back().text, "one");
}

// The cache callback must hear of a source even when no handler exists for the number, so both
// frames here fail and are still recorded.
TEST_F(NetworkUtilityTest, CacheSeesTheSourceBeforeTheRegistryIsAsked) {
    std::vector<int> sources;
    NetworkUtility::SetCheckCacheMsgCallBack([&](int s) { sources.push_back(s); });
    LogCapture log;
    EXPECT_FALSE(NetworkUtility::ProcessMsg(Frame(1003, "{}", -100)));  // empty registry
    InstallLayer();
    EXPECT_FALSE(NetworkUtility::ProcessMsg(Frame(1999, "{}", -101)));
    EXPECT_EQ(sources, (std::vector<int>{-100, -101}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "1999 Not Find The Msg DoProcessMsg Funs!"));
    // A buffer whose length field does not fit is refused before anything sees it.
    auto bad = Frame(1003, "{}", -102);
    // The length is little-endian: 19 plus 256 gives 275.
    bad[1] = 1;  // 275 bytes claimed, 19 held
    EXPECT_FALSE(NetworkUtility::ProcessMsg(bad));
    // Ten bytes cannot hold the 17-byte header, so there is not even a full header to read.
    EXPECT_FALSE(NetworkUtility::ProcessMsg(std::span(bad).first(10)));
    // The source -102 is missing, so the length check comes before the cache callback.
    EXPECT_EQ(sources.size(), 2u);
    EXPECT_TRUE(routed.empty());
}

TEST_F(NetworkUtilityTest, TheFilterDropsRefusedMessagesAndEveryPingReply) {
    InstallLayer();
    std::vector<int> asked;
    // Lets number 4 through, so the ping reply being dropped below is the layer's own doing and
    // not the filter's.
    NetworkUtility::SetCanDoProcessCallBack([&](int n) {
        asked.push_back(n);
        return n != 1011;
    });
    // A dropped message still counts as handled: the result is true, as it is for one that was
    // routed.
    EXPECT_TRUE(NetworkUtility::ProcessMsg(Frame(4, "abcd")));
    EXPECT_TRUE(NetworkUtility::ProcessMsg(Frame(1011, "{}")));
    EXPECT_TRUE(NetworkUtility::ProcessMsg(Frame(1003, "{}")));
    EXPECT_EQ(asked, (std::vector<int>{4, 1011, 1003}));
    EXPECT_EQ(RoutedNumbers(), std::vector<int>{1003});
    EXPECT_TRUE(g_made.empty());  // neither the ping nor the refused one was made

    // Without a filter the ping reply is still never processed.
    NetworkUtility::ResetToDefaults();
    // The reset removed the filter together with the other callbacks, so the layer has to be
    // installed again.
    InstallLayer();
    EXPECT_TRUE(NetworkUtility::ProcessMsg(Frame(4, "abcd")));
    EXPECT_TRUE(NetworkUtility::ProcessMsg(Frame(1011, "{}")));
    EXPECT_TRUE(g_made.empty());
    // The reset does not touch the fixture's record: 1003 is from the first half, and 1011 passes
    // now that no filter refuses it.
    EXPECT_EQ(RoutedNumbers(), (std::vector<int>{1003, 1011}));
}

TEST_F(NetworkUtilityTest, DamagedBodiesAreDroppedAndTheConnectionGoesOn) {
    InstallLayer();
    LogCapture log;
    // The frame's own length is correct at 29 bytes, 17 of header and 12 of body, so it gets past
    // the framing and fails only when the body is read.
    Bytes shortList = Frame(2678, std::string(12, '\0'));
    shortList[17] = 1;        // nIndex 1
    // Little-endian again: 0xf4 is 244, and the 1 in the next byte adds 256, which makes 500.
    shortList[21] = 0xf4;     // nDataLength 500, and no data follows
    shortList[22] = 0x01;
    const std::vector<Bytes> frames = {
        Frame(1003, "no json at all"),
        Frame(1003, "{\"1TE\":5}"),  // a number where the slot is text: routed, the slot absent
        shortList,
        Frame(1003, ""),  // no body: an empty message of the class
        Frame(1003, "{\"1TE\":\"fine\"}"),
    };
    for (const auto& f : frames) ASSERT_TRUE(transport->PeerWrite(f, 0));
    EXPECT_TRUE(NetworkUtility::RecvMessage(0));
    // The three are the number in a text slot, the empty body and the good one. The unreadable
    // JSON and the short binary list never reach the router.
    ASSERT_EQ(routed.size(), 3u);
    EXPECT_EQ(routed[0].text, "");
    EXPECT_EQ(routed[1].text, "");
    EXPECT_EQ(routed[2].text, "fine");
    // JSON bodies do not use the factory, so 1003 appears once, for the frame without a body.
    EXPECT_EQ(g_made, (std::vector<int>{2678, 1003}));  // the binary reply, and the empty one
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Msg No Json,Type = 1003; dropped"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "member \"1TE\" is not a string"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Msg_S_C_Ack_ServerList消息没有处理错误"));
    EXPECT_TRUE(NetworkUtility::IsConnected(0));
    EXPECT_FALSE(NetworkUtility::IsClosed(0));
}

// Uses the AddProcessMsg form that takes the message class and a handler for the finished object,
// so no DoProcessMsg call is needed in the handler.
TEST_F(NetworkUtilityTest, TypedHandlersGetTheFrameReadIntoTheirClass) {
    NetworkUtility::SetGetMsgByTypeCallBack(&RecordingFactory);
    NetworkUtility::SetIsJsonMsgCallBack([](int n) { return n != 2678; });
    std::vector<std::string> got;
    NetworkUtility::AddProcessMsg<Msg_S_C_ServerTime>(1003, [&](Msg_S_C_ServerTime& m) {
        got.push_back("time " + m.strTime.Value() + " " + std::to_string(m.lServerTime));
        return true;
    });
    NetworkUtility::AddProcessMsg<Msg_S_C_Ack_ServerList>(2678, [&](Msg_S_C_Ack_ServerList& m) {
        got.push_back("list " + std::to_string(m.nIndex) + " " + std::string(m.szDataInfo.begin(), m.szDataInfo.end()));
        // Returns false on purpose, so the test can see the handler's own result come back from
        // ProcessMsg.
        return false;
    });
    // Twelve bytes of fixed fields, then the two data bytes that nDataLength announces.
    Bytes list = Frame(2678, std::string(12, '\0') + "ab");
    list[17] = 3;  // nIndex
    list[21] = 2;  // nDataLength
    EXPECT_TRUE(NetworkUtility::ProcessMsg(Frame(1003, R"({"1TE":"noon","2SE":"42"})")));
    EXPECT_TRUE(NetworkUtility::ProcessMsg(Frame(1003, "")));  // no body: a fresh object of the class
    EXPECT_FALSE(NetworkUtility::ProcessMsg(list));             // a binary body gives the handler's result
    // In the second entry both fields have their defaults, an empty text and 0, because the frame
    // had no body. The 42 came in as JSON text and was read as a number.
    EXPECT_EQ(got, (std::vector<std::string>{"time noon 42", "time  0", "list 3 ab"}));
    EXPECT_TRUE(g_made.empty());  // the objects are the handlers' own classes, not the factory's
    EXPECT_TRUE(routed.empty());  // and nothing went on to the router
}

TEST_F(NetworkUtilityTest, CreateMsgGivesTheClassOrNothing) {
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    LogCapture log;
    auto fly = NetworkUtility::CreateMsg<Msg_C_S_ReqFlyToMap>(46);
    ASSERT_TRUE(fly);
    EXPECT_EQ(fly->m_sMsgHead.m_stMsgType, 46);
    // An unset server ID is -1, which is the ffffffff seen in the frames that are sent.
    EXPECT_EQ(fly->m_sMsgHead.m_nServerID, -1);
    // The factory does make an object for 94, but it is not of the class asked for, so the caller
    // gets nothing instead of a wrongly typed pointer.
    EXPECT_FALSE(NetworkUtility::CreateMsg<Msg_C_S_ReqFlyToMap>(94));  // a message of another class
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Msg_C_S_ReqFlyToMap找不到消息: number 94 makes a Msg_C_S_ReqServerTime"));
    // Without a class argument MsgBase is asked for, which any message would satisfy; this fails
    // because the factory has nothing for 9999.
    EXPECT_FALSE(NetworkUtility::CreateMsg(9999));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MsgBase找不到消息"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Msg not find ,cur type = 9999 ,msg = MsgBase"));
}

}  // namespace
