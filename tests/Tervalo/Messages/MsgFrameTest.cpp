#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/MsgCatalogue.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/MsgPingMsg.h"
#include "Tervalo/Messages/Msg_C_S_ChatCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Tervalo/Messages/Msg_C_S_ReqMove.h"
#include "Tervalo/Messages/Msg_C_S_ReqServerTime.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ServerList.h"
#include "Tervalo/Messages/Msg_S_C_ServerTime.h"
#include "Tervalo/Messages/Msg_S_C_Tell_IDCard_Status.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Records/STournMemberInfo.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgJason.h"
#include "Utilites/Net/NetworkBuffer.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

using msgtest::DecodeAs;
using msgtest::Hex;
using stage::LogCapture;
using stage::LogLevel;

class MsgFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkBuffer::ResetToDefaults();
        NetworkBuffer::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    }
    void TearDown() override { NetworkBuffer::ResetToDefaults(); }

    template <class T>
    std::unique_ptr<T> Create(int number) {
        return msgtest::As<T>(NetworkBuffer::GetMsg(number, "test", true));
    }
};

TEST_F(MsgFrameTest, FlyToMapRequestIsTheFortyByteFrame) {
    auto msg = Create<Msg_C_S_ReqFlyToMap>(46);
    ASSERT_TRUE(msg);
    // A new request: flag 0, identifier -1, its number, source 0, server -1.
    EXPECT_EQ(msg->m_sMsgHead.m_byMsgFlag, 0);
    EXPECT_EQ(msg->m_sMsgHead.m_stID, -1);
    EXPECT_EQ(msg->m_sMsgHead.m_stMsgType, 46);
    EXPECT_EQ(msg->m_sMsgHead.uMsgServerSrc, 0);
    EXPECT_EQ(msg->m_sMsgHead.m_nServerID, -1);
    msg->nMapID = 404;
    msg->bNewExploreMap = false;
    std::vector<uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(*msg, frame));
    EXPECT_EQ(frame.size(), 40u);
    EXPECT_EQ(Hex(frame), "2800000000ffffffff2e000000ffffffff" + Hex(msgtest::Bytes("{\"1MD\":\"404\",\"2NP\":\"0\"}")));
    EXPECT_EQ(Hex(frame), msgtest::Python("frame fly_to_map_404"));
    // Only the length changed when the body was written.
    EXPECT_EQ(msg->m_sMsgHead.m_nlength, 40);
    EXPECT_EQ(msg->m_sMsgHead.m_stID, -1);
}

TEST_F(MsgFrameTest, EmptyBodyIsTwoBracesAndNineteenBytes) {
    auto msg = Create<Msg_C_S_ReqServerTime>(94);
    ASSERT_TRUE(msg);
    std::vector<uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(*msg, frame));
    EXPECT_EQ(frame.size(), 19u);
    EXPECT_EQ(msg->m_szJason, "{}");
    EXPECT_EQ(Hex(frame), msgtest::Python("frame server_time_request"));
}

TEST_F(MsgFrameTest, BinaryRequestsMatchPythonStruct) {
    auto ping = Create<MsgPingMsg>(4);
    ASSERT_TRUE(ping);
    ping->dwTime = 1234567;
    std::vector<uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(*ping, frame));
    EXPECT_EQ(Hex(frame), msgtest::Python("frame ping_1234567"));

    auto move = Create<Msg_C_S_ReqMove>(141);
    ASSERT_TRUE(move);
    move->nMapID = 404;
    move->fPosX = 1.5f;
    move->fPosY = -2.25f;
    move->fPosZ = 100.0f;
    move->lServerTime = 1700000000000LL;
    move->lClientTime = -7;
    move->bMove = true;
    move->fSpeed = 5.0f;
    move->m_szInfo = "走 ok";
    ASSERT_TRUE(MsgCodec::Encode(*move, frame));
    EXPECT_EQ(frame.size(), 118u);
    EXPECT_EQ(Hex(frame), msgtest::Python("frame req_move"));

    auto back = DecodeAs<Msg_C_S_ReqMove>(frame);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_szInfo, "走 ok");
    EXPECT_EQ(back->lServerTime, 1700000000000LL);
    EXPECT_TRUE(back->bMove);
}

TEST_F(MsgFrameTest, FixedTextFieldIsCutAtItsWidth) {
    Msg_C_S_ReqMove move;
    move.Init(0);
    move.m_szInfo = std::string(63, 'a') + "\xe4\xb8\xad" + "bbbb";  // 70 bytes, a character across byte 64
    std::vector<uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(move, frame));
    ASSERT_EQ(frame.size(), 118u);
    EXPECT_EQ(frame[117], 0xe4);  // no terminating zero
    auto back = DecodeAs<Msg_C_S_ReqMove>(frame);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_szInfo, std::string(63, 'a') + "\xef\xbf\xbd");

    move.m_szInfo = "";
    ASSERT_TRUE(MsgCodec::Encode(move, frame));
    EXPECT_TRUE(std::all_of(frame.begin() + 54, frame.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(MsgFrameTest, FrameOverTheBufferIsRefusedOnWrite) {
    Msg_C_S_ChatCommon chat;
    chat.Init(0);
    chat.strChatCommon = std::string(65535 - 17 - 19, 'x');  // with the keys and quotes: beyond 65,535
    std::vector<uint8_t> frame;
    LogCapture log;
    EXPECT_FALSE(MsgCodec::Encode(chat, frame));
    EXPECT_TRUE(frame.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "more than 65535"));

    chat.strChatCommon = std::string(65535 - 17 - 20, 'x');  // {"1OD":"0","2CN":"..."} fills it exactly
    log.Clear();
    ASSERT_TRUE(MsgCodec::Encode(chat, frame));
    EXPECT_EQ(frame.size(), 65535u);

    Msg_C_S_ReqMove move;
    move.Init(0);
    NativeCursor small(frame.data(), 60);
    EXPECT_FALSE(move.Write(small));
}

TEST_F(MsgFrameTest, ReceivedBodyFillsSlotsAndTypedFields) {
    const std::string text = R"({"1TE":"Mon Jan 01 10:00:00 2024","2SE":"123456789012","9ZZ":"unknown"})";
    auto msg = DecodeAs<Msg_S_C_ServerTime>(msgtest::JsonFrame(1003, text));
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->strTime, "Mon Jan 01 10:00:00 2024");
    EXPECT_EQ(msg->lServerTime, 123456789012LL);
    EXPECT_EQ(msg->m_sMsgHead.m_nlength, static_cast<int32_t>(17 + text.size()));
    EXPECT_EQ(msg->m_sMsgHead.m_stMsgType, 1003);
}

TEST_F(MsgFrameTest, EmptyBodyGivesConstructorDefaultsAndAbsentMembersGiveConverterDefaults) {
    auto empty = DecodeAs<Msg_S_C_Tell_IDCard_Status>(msgtest::JsonFrame(1358, ""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->nIDCardStatus, 2);
    EXPECT_EQ(empty->m_sMsgHead.m_stMsgType, 1358);

    auto lacking = DecodeAs<Msg_S_C_Tell_IDCard_Status>(msgtest::JsonFrame(1358, R"({"2LN":"1"})"));
    ASSERT_TRUE(lacking);
    EXPECT_EQ(lacking->nIDCardStatus, 0);
    EXPECT_TRUE(lacking->bLogin);
    EXPECT_TRUE(lacking->strJ1.IsNull());
}

TEST_F(MsgFrameTest, BodyThatIsNotJsonGivesAFreshObjectWithALogLine) {
    LogCapture log;
    auto msg = DecodeAs<Msg_S_C_Tell_IDCard_Status>(msgtest::JsonFrame(1358, "not json at all"));
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->nIDCardStatus, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Msg No Json,Type = 1358"));
}

TEST_F(MsgFrameTest, TrailingNulsAndRawControlCharactersAreTolerated) {
    std::string text = "{\"1TE\":\"line one\nline two\",\"2SE\":\"5\"}";
    text += std::string(3, '\0');
    auto msg = DecodeAs<Msg_S_C_ServerTime>(msgtest::JsonFrame(1003, text));
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->strTime, "line one\nline two");
    EXPECT_EQ(msg->lServerTime, 5);
}

TEST_F(MsgFrameTest, MemberOfTheWrongKindReadsAsAbsent) {
    LogCapture log;
    auto msg = DecodeAs<Msg_S_C_ServerTime>(msgtest::JsonFrame(1003, R"({"1TE":5,"2SE":"7"})"));
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->strTime, "");
    EXPECT_EQ(msg->lServerTime, 7);
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Msg_S_C_ServerTime: member \"1TE\" is not a string"));
    // A body that is no object is still refused.
    EXPECT_EQ(MsgCodec::Decode(msgtest::JsonFrame(1003, "[1]")), nullptr);
}

TEST_F(MsgFrameTest, ProcessJsonMsgParsesOrFallsBackToTheFactory) {
    int routed = 0;
    int32_t status = -1;
    JasonMsgProcess::ResetInstance();
    JasonMsgProcess::Instance().SetRouteCallBack([&](MsgBase& m) {
        routed = m.m_sMsgHead.m_stMsgType;
        if (auto* s = dynamic_cast<Msg_S_C_Tell_IDCard_Status*>(&m)) status = s->nIDCardStatus;
        return true;
    });
    auto receive = [&](const std::string& text) {
        MsgJason bare;
        const auto frame = msgtest::JsonFrame(1358, text);
        NativeCursor ptr(frame);
        EXPECT_TRUE(bare.Init(ptr));
        return bare.ProcessJsonMsg<Msg_S_C_Tell_IDCard_Status>(1358);
    };
    EXPECT_TRUE(receive(R"({"1IS":"3"})"));
    EXPECT_EQ(routed, 1358);
    EXPECT_EQ(status, 3);
    EXPECT_TRUE(receive(""));
    EXPECT_EQ(status, 2);  // constructed, InitJson not run
    // One member of the wrong kind: still routed, with that slot absent.
    status = -1;
    EXPECT_TRUE(receive(R"({"1IS":[1]})"));
    EXPECT_EQ(status, 0);
    JasonMsgProcess::ResetInstance();
}

TEST_F(MsgFrameTest, BinaryBodyNeverReadsPastItsFrame) {
    Msg_S_C_Ack_ServerList list;
    list.Init(0);
    list.nIndex = 0;
    list.nDataLength = 5;
    list.nMAXDataLength = 5;
    list.szDataInfo = {'<', 'a', '/', '>', '!'};
    std::vector<uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(list, frame));
    ASSERT_EQ(frame.size(), 17u + 12u + 5u);
    auto back = DecodeAs<Msg_S_C_Ack_ServerList>(frame);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->szDataInfo, list.szDataInfo);

    LogCapture log;
    // A count beyond the frame: refused before anything is allocated.
    auto bad = frame;
    bad[17 + 4] = 0xff;
    bad[17 + 5] = 0xff;
    bad[17 + 6] = 0xff;
    bad[17 + 7] = 0x7f;
    EXPECT_EQ(MsgCodec::Decode(bad), nullptr);
    // The bytes after a frame in the same buffer are not its own: a header
    // that says 33 bytes leaves the fifth data byte out of reach.
    auto longer = frame;
    longer[0] = 33;
    longer.push_back('?');
    EXPECT_EQ(MsgCodec::Decode(longer), nullptr);
    // A header claiming more than the buffer holds is refused.
    auto claims = frame;
    claims[0] = 200;
    EXPECT_EQ(MsgCodec::Decode(claims), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "more than the frame holds"));
    // A JSON text whose header says more than the frame holds is refused too.
    EXPECT_EQ(MsgCodec::Decode(msgtest::JsonFrame(1003, "{}", 90)), nullptr);
}

TEST_F(MsgFrameTest, GetMsgLogsUnknownNumbersAndStampMismatches) {
    LogCapture log;
    EXPECT_EQ(NetworkBuffer::GetMsg(77, "Msg_Unknown", true), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Msg not find ,cur type = 77 ,msg = Msg_Unknown"));

    NetworkBuffer::ResetToDefaults();
    NetworkBuffer::SetGetMsgByTypeCallBack([](int) { return NetworkMsg::GetMsgByType(1230); });
    NetworkBuffer::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);  // the first one stays
    log.Clear();
    auto msg = NetworkBuffer::GetMsg(1285, "Msg_S_C_AckFlyMap", true);
    ASSERT_TRUE(msg);
    EXPECT_STREQ(msg->GetClassName(), "Msg_S_C_AckSleep");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Msg type errlr ,cur type = 1285 ,msg = Msg_S_C_AckFlyMap"));
}

}  // namespace

namespace {

TEST(BinaryRecordTest, TournamentMemberIsFiftyBytesInBothForms) {
    STournMemberInfo member;
    member.nDBID = 9007199254740993LL;
    member.nLevel = 38;
    member.nCurWinning = -2;
    member.nSumPrestige = 123456;
    member.byCamp = 1;
    member.szCharName = "名前";
    std::vector<uint8_t> bytes(50);
    NativeCursor w(bytes);
    ASSERT_TRUE(member.Write(w));
    EXPECT_EQ(w.Position(), 50u);
    EXPECT_EQ(Hex(bytes), msgtest::Python("frame tourn_member"));

    STournMemberInfo back;
    NativeCursor r(std::as_const(bytes));
    ASSERT_TRUE(back.Init(r));
    EXPECT_EQ(back.nDBID, member.nDBID);
    EXPECT_EQ(back.nCurWinning, -2);
    EXPECT_EQ(back.szCharName, "名前");
    NativeCursor shortRead(bytes.data(), 49);
    EXPECT_FALSE(back.Init(shortRead));

    member.WriteJson();
    std::string body;
    member.WriteJsonBody(body);
    EXPECT_EQ(body, R"({"1DD":"9007199254740993","2LL":"38","3CG":"-2","4SE":"123456","5CP":"1","6CE":"名前"})");
}

}  // namespace

namespace {

// Damaged and random frames of every number of the catalogue: each is either
// read or refused, never read past.
TEST(MsgDecodeRobustnessTest, RandomAndCutFramesAreReadOrRefused) {
    stage::LogCapture quiet;
    std::mt19937 random(12345);
    for (const MsgCatalogueEntry& entry : MsgCatalogue::Entries()) {
        for (int round = 0; round < 6; ++round) {
            std::vector<uint8_t> frame(17 + random() % 120);
            for (auto& b : frame) b = static_cast<uint8_t>(random());
            if (round % 2 == 0) {
                // A body that starts like JSON.
                const std::string text = R"({"1AA":"x","2BB":[1,2],"3CC":{"1ID":"5"}})";
                for (std::size_t i = 0; i < text.size() && 17 + i < frame.size(); ++i) frame[17 + i] = static_cast<uint8_t>(text[i]);
            }
            LittleEndian::Store(frame.data(), static_cast<int32_t>(round == 5 ? frame.size() + 3 : frame.size()));
            LittleEndian::Store(frame.data() + 9, static_cast<int16_t>(entry.number));
            auto msg = MsgCodec::Decode(frame);
            if (msg) {
                EXPECT_EQ(msg->m_sMsgHead.m_stMsgType, entry.number);
            }
        }
        // Every prefix of a valid frame of the class; of the long binary
        // frames (the player-data chunks, the cart lists) every prefix near
        // either end and a spread of the ones between.
        std::unique_ptr<MsgBase> made = NetworkMsg::Create(entry.number);
        made->Init(0);
        std::vector<uint8_t> frame;
        ASSERT_TRUE(MsgCodec::Encode(*made, frame)) << entry.className;
        constexpr std::size_t kEnds = 2048;
        for (std::size_t n = 0; n < frame.size(); n += (n < kEnds || n + kEnds >= frame.size()) ? 1 : 97) {
            std::vector<uint8_t> cut(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(MsgCodec::Decode(cut), nullptr) << entry.className << " cut at " << n;
        }
    }
}

}  // namespace
