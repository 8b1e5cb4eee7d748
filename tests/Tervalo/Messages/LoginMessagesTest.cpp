#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/MSG_S_C_AckLogin.h"
#include "Tervalo/Messages/Msg_C_S_Login.h"
#include "Tervalo/Messages/Msg_C_S_ReqBindAccount.h"
#include "Tervalo/Messages/Msg_C_S_VCodeResult.h"
#include "Tervalo/Messages/Msg_C_S_VefiryCode.h"
#include "Tervalo/Messages/Msg_S_C_AckBindAccount.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CharInfo.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CharInfo_Qovu.h"
#include "Tervalo/Messages/Msg_S_C_ChangeAccount.h"
#include "Tervalo/Messages/Msg_S_C_ShowVCode.h"
#include "Tervalo/Records/CClientData.h"
#include "Tervalo/Records/CompressedBlock.h"
#include "Tervalo/Records/SCharInfo.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"

namespace {

using bodies::DecodeAs;
using bodies::Frame;
using bodies::Reply;
using stage::LogCapture;
using stage::LogLevel;

bool LogMentions(const LogCapture& log, const std::string& text) {
    for (const std::string& line : log.Messages()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(LoginMessagesTest, LoginRequestSendsEverySlotWithItsDefaults) {
    auto login = bodies::Request<Msg_C_S_Login>();
    login.n64AccountID = 9007199254740993LL;
    login.szAccountName = "player one";
    login.szPassword = "p\xc3\xa4ss";
    login.szGameName = "com.example.game";
    login.nVersion = 10203;
    login.lVefiryRandKey = -42;
    login.nNewAccount = 1;
    login.nServerID = 7;
    EXPECT_EQ(bodies::Body(login), bodies::Json("login"));
}

TEST(LoginMessagesTest, SessionConfirmationSendsZerosAndNullTexts) {
    EXPECT_EQ(bodies::Body(bodies::Request<Msg_C_S_VefiryCode>()), bodies::Json("vefiry_code"));
}

TEST(LoginMessagesTest, PuzzleAnswersCarryOnlyTheFirstSixValues) {
    auto answer = bodies::Request<Msg_C_S_VCodeResult>();
    answer.lstResult = {4, 8, 15, 16, 23, 42, 99, 100};
    answer.nType = 2;
    answer.bUseShock = true;
    EXPECT_EQ(bodies::Body(answer), bodies::Json("vcode_result_8"));
    answer.lstResult = {4, 8, 15};
    answer.nType = 0;
    answer.bUseShock = false;
    EXPECT_EQ(bodies::Body(answer), bodies::Json("vcode_result_3"));
    // A missing answer list leaves the empty one.
    EXPECT_EQ(bodies::Body(bodies::Request<Msg_C_S_VCodeResult>()), R"({"1RT":[],"2TE":"0","3UK":"0"})");
}

TEST(LoginMessagesTest, LoginAnswerWithoutTheLastServerKeysGivesFalseAndZero) {
    auto ack = Reply<MSG_S_C_AckLogin>(1287, R"({"2RT":"5","3NW":"1","6ET":"banned","7CE":"1700000000000"})");
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->m_nRet, 5);
    EXPECT_TRUE(ack->m_bNew);
    EXPECT_EQ(ack->m_szErrText, "banned");
    EXPECT_EQ(ack->m_nClearTime, 1700000000000LL);
    EXPECT_EQ(ack->m_szIP, "");
    EXPECT_FALSE(ack->bFindLastServerID);
    EXPECT_EQ(ack->nLastServerID, 0);
    auto found = Reply<MSG_S_C_AckLogin>(1287, R"({"2RT":"0","8FD":"1","9LD":"31"})");
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->bFindLastServerID);
    EXPECT_EQ(found->nLastServerID, 31);
}

TEST(LoginMessagesTest, TextsOfTheOtherLoginClassesStartUnset) {
    // An empty body: the constructor's values, the account texts unset.
    auto change = DecodeAs<Msg_S_C_ChangeAccount>(msgtest::JsonFrame(1113, ""));
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->strAccount.IsNull());
    EXPECT_TRUE(change->strPassWord.IsNull());
    auto bind = DecodeAs<Msg_S_C_AckBindAccount>(msgtest::JsonFrame(1279, ""));
    ASSERT_TRUE(bind);
    EXPECT_FALSE(bind->szPassword.IsNull());
}

TEST(LoginMessagesTest, PuzzleRecordsTakeTheirCapsAndFilters) {
    auto show = Reply<Msg_S_C_ShowVCode>(
        1412, R"({"1TE":"sound|shake","3VE":"30","5BE":"1500","6DA":{"1RS":"3","2CS":"4","4RT":[1,2,3,4,5,6,7,8]},)"
              R"("8EE":"1700000000123","9SE":"2","10SA":{"1BN":"200","5NT":[3,0,-1,2,2,2,2,9],"6NE":[1]}})");
    ASSERT_TRUE(show);
    EXPECT_EQ(show->szTitle, "sound|shake");
    EXPECT_EQ(show->nBlinkTime, 1500);
    EXPECT_EQ(show->n64EndTime, 1700000000123LL);
    EXPECT_EQ(show->nShowVCodeType, 2);
    ASSERT_TRUE(show->sData && show->sSCodeData);
    EXPECT_EQ(show->sData->nRows, 3);
    EXPECT_EQ(show->sData->vResult, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(show->sSCodeData->nBlinkTimeMin, 200);
    EXPECT_EQ(show->sSCodeData->vNeedCnt, (std::vector<int32_t>{3, 2, 2, 2}));  // first six, above 0
    EXPECT_EQ(show->sSCodeData->vNeedCntFalse, (std::vector<int32_t>{1}));
    auto bare = Reply<Msg_S_C_ShowVCode>(1412, R"({"9SE":"1"})");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->sData);
    EXPECT_FALSE(bare->sSCodeData);
}

TEST(LoginMessagesTest, PlayerDataChunksReadTheRoleTheHeaderAndTheBlock) {
    auto chunk = DecodeAs<Msg_S_C_Ack_CharInfo>(Frame("char_info"));
    ASSERT_TRUE(chunk);
    EXPECT_EQ(chunk->m_sMsgHead.m_nlength, 17 + 60160);
    const SLoadRoleData& data = chunk->sRoleData;
    EXPECT_EQ(data.n64AccountID, 1234567890123LL);
    EXPECT_EQ(data.n64CharacterID, 42);
    EXPECT_EQ(data.nVersion, 7);
    EXPECT_EQ(data.strGameName, "com.example.game");
    EXPECT_EQ(data.m_charData.m_nIndex, 0);
    EXPECT_EQ(data.m_charData.m_nDataLength, 8u);
    EXPECT_EQ(data.m_charData.m_nMAXDataLength, 20000u);
    ASSERT_EQ(data.m_nDataInfo.size(), 60000u);
    EXPECT_EQ(std::string(data.m_nDataInfo.begin(), data.m_nDataInfo.begin() + 8), "\x01\x02\x03" "chunk");

    // The last chunk may come in a frame that ends with it.
    auto split = DecodeAs<Msg_S_C_Ack_CharInfo_Qovu>(Frame("char_info_qovu_short"));
    ASSERT_TRUE(split);
    EXPECT_EQ(split->nDataType, 1);
    EXPECT_EQ(split->sRoleData.m_charData.m_nIndex, 3);
    EXPECT_EQ(std::string(split->sRoleData.m_nDataInfo.begin(), split->sRoleData.m_nDataInfo.end()), "tail!");

    // A chunk that claims bytes its frame does not bring is refused, and the
    // password of the role record never reaches the log.
    LogCapture log;
    EXPECT_EQ(MsgCodec::Decode(Frame("char_info_lying")), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "claims 100 bytes, the frame holds 3"));
    EXPECT_FALSE(LogMentions(log, "secret pass"));
}

TEST(LoginMessagesTest, ChunkAssemblyTakesOnlyTheNextChunkThatFits) {
    struct Step {
        int32_t index;
        uint32_t length;
        uint32_t total;
        CClientData::ChunkResult result;
    };
    using R = CClientData::ChunkResult;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int64_t gathered;
    };
    const Case cases[] = {
        {"in order", {{0, 4, 10, R::Taken}, {1, 4, 10, R::Taken}, {2, 2, 10, R::Complete}}, 10},
        {"a gap is ignored", {{0, 4, 10, R::Taken}, {2, 4, 10, R::Ignored}}, 4},
        {"a repeat is ignored", {{0, 4, 12, R::Taken}, {1, 4, 12, R::Taken}, {1, 4, 12, R::Ignored},
                                 {2, 4, 12, R::Complete}}, 12},
        {"no chunk 0 first", {{1, 4, 10, R::Ignored}}, 0},
        {"an overflow is ignored", {{0, 8, 10, R::Taken}, {1, 4, 10, R::Ignored}, {1, 2, 10, R::Complete}}, 10},
        {"chunk 0 restarts", {{0, 4, 10, R::Taken}, {1, 4, 10, R::Taken}, {0, 3, 6, R::Taken}, {1, 3, 6, R::Complete}},
         6},
        {"another total is ignored", {{0, 4, 10, R::Taken}, {1, 4, 99, R::Ignored}}, 4},
        {"a total past 4 MiB", {{0, 4, 4194305, R::Ignored}, {1, 4, 4194305, R::Ignored}}, 0},
        {"a zero total", {{0, 0, 0, R::Ignored}}, 0},
        {"longer than the frame", {{0, 65, 100, R::Ignored}}, 0},
    };
    const std::vector<uint8_t> block(64, 0xab);
    LogCapture quiet;
    for (const Case& c : cases) {
        CClientData data;
        for (const Step& s : c.steps) {
            EXPECT_EQ(data.AddChunk(s.index, s.length, s.total, block), s.result) << c.what << " chunk " << s.index;
        }
        EXPECT_EQ(data.nCurLength, c.gathered) << c.what;
        EXPECT_EQ(data.Data().size(), static_cast<std::size_t>(c.gathered)) << c.what;
    }
    CClientData done;
    done.AddChunk(0, 2, 2, block);
    EXPECT_TRUE(done.IsComplete());
    done.Clear();
    EXPECT_EQ(done.m_nIndex, -1);
    EXPECT_FALSE(done.IsComplete());
}

TEST(LoginMessagesTest, AssembledPlayerDataUnpacksIntoTheCharacterDocument) {
    CClientData data;
    for (const char* name : {"char_document_0", "char_document_1"}) {
        auto chunk = DecodeAs<Msg_S_C_Ack_CharInfo>(Frame(name));
        ASSERT_TRUE(chunk) << name;
        const SDBCharInfo& head = chunk->sRoleData.m_charData;
        data.AddChunk(head.m_nIndex, head.m_nDataLength, head.m_nMAXDataLength, chunk->sRoleData.m_nDataInfo);
    }
    ASSERT_TRUE(data.IsComplete());
    // The document's length is not announced: no length check.
    auto doc = CompressedBlock::ReadRecord<SCharInfo>(data.Data(), 0, "Msg_S_C_Ack_CharInfo");
    ASSERT_TRUE(doc);
    // The parts the text lacks are made empty.
    ASSERT_TRUE(doc->baseinfo && doc->heroinfo && doc->masterinfo);
    EXPECT_TRUE(doc->iteminfo && doc->otherinfo && doc->waroffoginfo && doc->autoSceneinfo);
    EXPECT_EQ(doc->baseinfo->strJ2, "idfa-0001");
    ASSERT_TRUE(doc->heroinfo->strJ1);
    ASSERT_EQ(doc->heroinfo->strJ1->size(), 2u);
    EXPECT_EQ((*doc->heroinfo->strJ1)[0]->dwOnlyID, 77001);
    EXPECT_EQ((*doc->heroinfo->strJ1)[0]->ustLevel, 12);
}

TEST(LoginMessagesTest, PasswordsInBodiesAreNeverLogged) {
    LogCapture log;
    // The password member of the wrong kind is logged by its key alone and read
    // as absent; the rest of the reply stays.
    EXPECT_NE(MsgCodec::Decode(msgtest::JsonFrame(1279, R"({"1RT":"0","2AT":"my account","3PD":["hunter2"]})")),
              nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "3PD"));
    auto bind = bodies::Request<Msg_C_S_ReqBindAccount>();
    bind.strAccount = "my account";
    bind.strPassword = std::string(70000, 'h');  // a body too long to send
    std::vector<uint8_t> frame;
    EXPECT_FALSE(MsgCodec::Encode(bind, frame));
    EXPECT_FALSE(LogMentions(log, "hunter2"));
    EXPECT_FALSE(LogMentions(log, "hhhhhhhh"));
    EXPECT_FALSE(LogMentions(log, "my account"));
}

}  // namespace
