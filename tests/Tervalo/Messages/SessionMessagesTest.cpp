/*
 * Checks what the control messages do to shared flags and hooks, how binary frames are laid out,
 * and how JSON bodies convert. The control messages act through the statics of CommonDefine and
 * ControlMsgHooks, so their tests share a fixture that resets both before and after each test and
 * records the hook calls. The other tests need no such setup: they decode a fixture frame or a
 * literal body with DecodeAs or Reply, or build a request with bodies::Request and compare what is
 * sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/Messages/MSG_S_C_AckAddItem.h"
#include "Tervalo/Messages/MSG_S_C_AckMoneyChange.h"
#include "Tervalo/Messages/Msg_C_S_ComCore_StepsEx1.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckBossBoxPos.h"
#include "Tervalo/Messages/Msg_C_S_ReqModifyConfig.h"
#include "Tervalo/Messages/Msg_C_S_Send_Action.h"
#include "Tervalo/Messages/Msg_S_C_AckBossBox.h"
#include "Tervalo/Messages/Msg_S_C_AckValueChange.h"
#include "Tervalo/Messages/Msg_S_C_FrontHeroExp.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AddSecret.h"
#include "Tervalo/Messages/Msg_S_C_Control_CDCode.h"
#include "Tervalo/Messages/Msg_S_C_Control_CDCodeEx.h"
#include "Tervalo/Messages/Msg_S_C_Control_CDCodeEx1.h"
#include "Tervalo/Messages/Msg_S_C_Control_ModelEX.h"
#include "Tervalo/Messages/Msg_S_C_Control_Version.h"
#include "Tervalo/Messages/Msg_S_C_MoveBaseRate.h"
#include "Tervalo/Messages/Msg_S_C_VerifyMovePos.h"
#include "Tervalo/Messages/Msg_S_C_Versify_Parameter.h"
#include "Utilites/Defines/CommonDefine.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"

namespace {

using bodies::DecodeAs;
using bodies::Frame;
using bodies::Reply;

// The control messages set their flags and reach the game through hooks;
// these count the calls.
class ControlMessageTest : public ::testing::Test {
protected:
    // The resets come before Install because ResetToDefaults also drops installed hooks. Without
    // them a test would depend on the flags and the latch left by the one before.
    void SetUp() override {
        CommonDefine::ResetToDefaults();
        ControlMsgHooks::ResetToDefaults();
        ControlMsgHooks::Hooks hooks;
        hooks.comCoreCallback = [this] { ++callbacks; };
        hooks.initVerifyParameter = [this](const std::string& text) { verifyTexts.push_back(text); };
        ControlMsgHooks::Install(hooks);
    }
    static bool VerifyResource() { return ControlMsgHooks::s_flags.bVerifyResource; }
    // Both hooks hold a pointer to this fixture object, which is destroyed after TearDown; they
    // are removed here so that no later message calls into it.
    void TearDown() override {
        ControlMsgHooks::ResetToDefaults();
        CommonDefine::ResetToDefaults();
    }

    // Runs a control message without a frame. The work type is set after Init so that Init cannot
    // overwrite it; the other members keep what construction and Init gave them.
    template <class T>
    void Receive(int16_t work) {
        T msg;
        msg.Init(0);
        msg.stWorkType = work;
        EXPECT_TRUE(msg.ProcessMsg());
    }

    int callbacks = 0;
    std::vector<std::string> verifyTexts;
};

TEST_F(ControlMessageTest, TheFirstControlActsOnceARunTheOldOneEveryTime) {
    // For the old control, work type 0 sets m_bComCore, and the callback follows when the flag is
    // set, whoever set it. So 3 calls nothing at first, 0 makes the count 1, and the second 3
    // makes it 2.
    Receive<Msg_S_C_Control_CDCode>(3);
    EXPECT_FALSE(CommonDefine::m_bComCore);
    EXPECT_EQ(callbacks, 0);  // no flag, no callback
    Receive<Msg_S_C_Control_CDCode>(0);
    Receive<Msg_S_C_Control_CDCode>(3);  // the flag set before still calls back
    EXPECT_TRUE(CommonDefine::m_bComCore);
    EXPECT_EQ(callbacks, 2);

    // Clearing the flag by hand shows that the next type leaves it alone: work type 5 calls back
    // with the flag still false and takes the latch, so the 0 after it neither sets the flag nor
    // calls back.
    CommonDefine::m_bComCore = false;
    Receive<Msg_S_C_Control_CDCodeEx>(5);
    Receive<Msg_S_C_Control_CDCodeEx>(0);  // the latch is taken: nothing
    EXPECT_FALSE(CommonDefine::m_bComCore);
    EXPECT_EQ(callbacks, 3);  // called whatever the flag
    // 2674 shares the latch.
    Receive<Msg_S_C_Control_CDCodeEx1>(999);
    // Work type 999 sets this flag when the latch is free, as the next test shows, so false here
    // means that the message did not act.
    EXPECT_FALSE(CommonDefine::m_bTestServer);
}

TEST_F(ControlMessageTest, ExtendedControlReadsItsLayoutAndSetsTheTestServerFlag) {
    auto msg = DecodeAs<Msg_S_C_Control_CDCodeEx1>(Frame("control_ex1"));
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->stWorkType, 999);
    EXPECT_EQ(msg->stOpenResServer, 1);
    EXPECT_EQ(msg->nRand1, 77);
    EXPECT_TRUE(msg->bNotChinaIP);
    EXPECT_FALSE(msg->bTmp1);
    EXPECT_TRUE(msg->bTmp2);
    EXPECT_EQ(msg->strRand, "rand tail");
    // No latched control has run since SetUp, so this one acts. Work type 999 leaves m_bComCore
    // off, yet the callback still runs.
    EXPECT_TRUE(msg->ProcessMsg());
    EXPECT_TRUE(CommonDefine::m_bTestServer);
    EXPECT_FALSE(CommonDefine::m_bComCore);
    EXPECT_TRUE(VerifyResource());
    EXPECT_EQ(callbacks, 1);

    // No tail: the fixed part only, the text left as it was.
    auto bare = DecodeAs<Msg_S_C_Control_CDCodeEx1>(Frame("control_ex1_bare"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->strRand, "");
    // m_nlength counts the 17-byte head as well as the body, here 12 bytes.
    EXPECT_EQ(bare->m_sMsgHead.m_nlength, 17 + 12);
}

TEST_F(ControlMessageTest, AlwaysSkinSetsComCoreEvenForTheTestServer) {
    // Starts as true so that the last check proves the message writes the flag even when its own
    // value is 0.
    ControlMsgHooks::s_flags.bVerifyResource = true;
    ControlMsgHooks::s_flags.bAlwaysSkin = true;
    Receive<Msg_S_C_Control_CDCodeEx1>(999);
    EXPECT_TRUE(CommonDefine::m_bTestServer);
    EXPECT_TRUE(CommonDefine::m_bComCore);
    EXPECT_FALSE(VerifyResource()) << "the reply's own value, 0";
}

TEST_F(ControlMessageTest, VerifyParameterReadsItsLayoutAndHandsItsTextToTheHelper) {
    auto msg = DecodeAs<Msg_S_C_Versify_Parameter>(Frame("versify_parameter"));
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->szPara, "FCM*1|X*2|bad");
    EXPECT_EQ(msg->szSpare, "spare");
    EXPECT_EQ(msg->nSpare1, 1);
    EXPECT_EQ(msg->nRand2, 4);
    EXPECT_EQ(msg->szRand, "r16");
    EXPECT_EQ(msg->strRand, "the rest");
    EXPECT_TRUE(msg->ProcessMsg());
    // The text is handed over whole and unsplit, with the piece that has no number left in.
    EXPECT_EQ(verifyTexts, std::vector<std::string>{"FCM*1|X*2|bad"});
    ControlMsgHooks::ResetToDefaults();
    EXPECT_TRUE(msg->ProcessMsg()) << "without the helper the text goes nowhere";
}

TEST(SessionMessagesTest, BinaryRepliesReadTheirLayouts) {
    auto version = DecodeAs<Msg_S_C_Control_Version>(Frame("control_version"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->nVersion, 9);
    EXPECT_EQ(version->nRand1, -1);
    EXPECT_EQ(version->szNonch, "nonce");
    EXPECT_EQ(version->szRand, "");
    EXPECT_EQ(version->m_sMsgHead.m_nlength, 17 + 268);
    // Opened after the decode, so it counts only what ProcessMsg logs.
    stage::LogCapture log;
    EXPECT_TRUE(version->ProcessMsg());
    EXPECT_EQ(log.Count(), 0u);  // taken off the wire silently

    auto code = DecodeAs<Msg_S_C_Control_CDCode>(Frame("control_cdcode"));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->stWorkType, -2);
    EXPECT_EQ(code->m_sMsgHead.m_nlength, 19);
    auto codeEx = DecodeAs<Msg_S_C_Control_CDCodeEx>(Frame("control_cdcode_ex"));
    ASSERT_TRUE(codeEx);
    EXPECT_EQ(codeEx->stWorkType, 0);

    const std::vector<uint8_t> front = Frame("front_hero_exp");
    auto exp = DecodeAs<Msg_S_C_FrontHeroExp>(front);
    ASSERT_TRUE(exp);
    EXPECT_EQ(exp->lHeroOnlyID, 9007199254740993LL);
    EXPECT_EQ(exp->sData.nDataLength, 21);
    // The packed data is what remains of the frame after the 17-byte head, the 8-byte hero id and
    // 8 bytes for the block's two lengths.
    EXPECT_EQ(static_cast<std::size_t>(exp->sData.nComLength), front.size() - 17 - 8 - 8);
    EXPECT_EQ(exp->sData.m_nDataInfo.size(), static_cast<std::size_t>(exp->sData.nComLength));

    auto pos = DecodeAs<Msg_S_C_VerifyMovePos>(Frame("verify_move_pos"));
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->fPosX, 1.25f);
    EXPECT_EQ(pos->fPosY, -3.5f);
    EXPECT_EQ(pos->fPosZ, 1e6f);
}

TEST(SessionMessagesTest, ComCoreStepsCutTheStepsAndSendTheRandomTextWithoutTerminator) {
    auto msg = bodies::Request<Msg_C_S_ComCore_StepsEx1>();
    msg.szSteps = std::string(80, 'x');  // an info text past the 64-byte field
    msg.szRand = "abcdefghij0123456789";
    std::vector<uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(msg, frame));
    // The 80 characters take only the 64 bytes of their field, and the random text adds its own 20
    // with no closing zero: 17 + 64 + 20 = 101.
    EXPECT_EQ(frame.size(), 17u + 64 + 20);
    EXPECT_EQ(msgtest::Hex(frame), msgtest::Hex(Frame("comcore_steps")));
}

TEST(SessionMessagesTest, BossBoxRecordsGoOutAndComeBackInOrder) {
    auto req = bodies::Request<Msg_C_S_ReqCheckBossBoxPos>();
    SBossBoxPoint a;
    a.nTileIndex = 40001;
    a.fPosX = 1.5f;
    a.fPosZ = -2.25f;
    a.nID = 1101;
    a.nPointID = 40001;
    SBossBoxPoint b = a;
    b.nTileIndex = b.nPointID = 40002;
    // The tiny and the huge coordinate sit beside a plain 10.0 to cover float texts that may need
    // an exponent.
    b.fPosX = 1e-5f;
    b.fPosY = 10.0f;
    b.fPosZ = 1e7f;
    b.nID = 1102;
    b.nItemCnt = 3;
    req.m_vBossBoxs = {a, b};
    EXPECT_EQ(bodies::Body(req), bodies::Json("boss_boxes"));
    // An empty list is still written, as [], unlike the quality items of Msg_C_S_ReqOpeNpcVisit,
    // whose slot stays unset.
    EXPECT_EQ(bodies::Body(bodies::Request<Msg_C_S_ReqCheckBossBoxPos>()), R"({"1BB":[]})");

    auto reply = Reply<Msg_S_C_AckBossBox>(
        1081, R"({"1BO":[{"1TX":"7","6PD":"40001","5ID":"1101","7IT":"2","2PX":"0.5"},{"5ID":"x"}]})");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->lstBoxInfo.size(), 2u);
    EXPECT_EQ(reply->lstBoxInfo[0].nTileIndex, 7);
    EXPECT_EQ(reply->lstBoxInfo[0].nPointID, 40001);
    EXPECT_EQ(reply->lstBoxInfo[0].nItemCnt, 2);
    EXPECT_EQ(reply->lstBoxInfo[0].fPosX, 0.5f);
    // A text that is no number reads as 0 and its record stays in the list, so one bad member does
    // not drop the record.
    EXPECT_EQ(reply->lstBoxInfo[1].nID, 0);
}

TEST(SessionMessagesTest, ValueChangesConvertEverySlot) {
    struct Case {
        const char* body;
        int32_t value;
        int32_t type;
        int32_t ope;
        int64_t total;
        bool tips;
    };
    // The slots arrive as texts. 2147483648 is one past int32 and gives 0, while the 64-bit total
    // takes 2^53 + 1 exactly. Spaces around " 6 " are ignored. The tips flag is read as a number:
    // "2" is true, but the word "true" is no number and gives false. Absent slots give 0 or false.
    const Case cases[] = {
        {R"({"1VE":"50","2TE":"1","3OE":"2","4TE":"9007199254740993","5SS":"1"})", 50, 1, 2, 9007199254740993LL, true},
        {R"({"1VE":"-7","2TE":"21","3OE":"0","4TE":"-1","5SS":"true"})", -7, 21, 0, -1, false},
        {R"({"1VE":"2147483648","2TE":" 6 ","5SS":"2"})", 0, 6, 0, 0, true},
        {R"({})", 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        auto money = Reply<MSG_S_C_AckMoneyChange>(1044, c.body);
        auto value = Reply<Msg_S_C_AckValueChange>(1190, c.body);
        ASSERT_TRUE(money && value) << c.body;
        EXPECT_EQ(money->m_nValue, c.value) << c.body;
        EXPECT_EQ(money->m_eType, c.type) << c.body;
        EXPECT_EQ(money->m_eOpeType, c.ope) << c.body;
        EXPECT_EQ(money->m_nTotalValue, c.total) << c.body;
        EXPECT_EQ(money->m_bShowTips, c.tips) << c.body;
        EXPECT_EQ(value->m_nTotalValue, c.total) << c.body;
        EXPECT_EQ(value->m_eType, c.type) << c.body;
    }
    auto rate = Reply<Msg_S_C_MoveBaseRate>(1249, R"({"1ME":"3.25"})");
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->fMoveBase, 3.25f);
}

TEST(SessionMessagesTest, RecordMembersAreReadWhenPresentAndStayAbsentOtherwise) {
    auto item = Reply<MSG_S_C_AckAddItem>(
        1047, R"({"1PE":"2","2IM":{"1ID":"70000","2IT":"3","7OT":"9007199254740993","8IY":"1",)"
              R"("11BO":[{"1PE":"4","2PE":"100","3PX":"150"}],"14HE":[0,2201],"15LK":"1"}})");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_ePackType, 2);
    ASSERT_TRUE(item->m_sItem);
    EXPECT_EQ(item->m_sItem->ustItemID, 0);  // beyond 16 bits
    EXPECT_EQ(item->m_sItem->ustItemCount, 3);
    EXPECT_EQ(item->m_sItem->nOnlyInt, 9007199254740993LL);
    EXPECT_TRUE(item->m_sItem->bIsMoney);
    ASSERT_EQ(item->m_sItem->lstBasePro.size(), 1u);
    EXPECT_EQ(item->m_sItem->lstBasePro[0].nProValueMax, 150);
    EXPECT_TRUE(item->m_sItem->lstRandPro.empty());
    EXPECT_EQ(item->m_sItem->lstHole, (std::vector<int32_t>{0, 2201}));
    EXPECT_TRUE(item->m_sItem->bLock);

    auto noItem = Reply<MSG_S_C_AckAddItem>(1047, R"({"1PE":"0"})");
    ASSERT_TRUE(noItem);
    // Without 2IM in the body the member stays empty instead of holding a default item, so a
    // reader has to test it first.
    EXPECT_FALSE(noItem->m_sItem);

    auto secret = Reply<Msg_S_C_Ack_AddSecret>(2341, R"({"1RT":"0","2ST":{"1SD":"12","2CT":"3"}})");
    ASSERT_TRUE(secret && secret->sSkillSecret);
    EXPECT_EQ(secret->sSkillSecret->nSkillSecretID, 12);
    EXPECT_EQ(secret->sSkillSecret->nCount, 3);
    EXPECT_FALSE(Reply<Msg_S_C_Ack_AddSecret>(2341, R"({"1RT":"5"})")->sSkillSecret);

    auto control = Reply<Msg_S_C_Control_ModelEX>(1014, R"({"1CL":{"1IX":"1113","2PE":"1*0*30*5*10*60","3VN":"2"}})");
    ASSERT_TRUE(control && control->control);
    EXPECT_EQ(control->control->m_nIndex, 1113);
    // Kept as one text; the message does not split it at the asterisks.
    EXPECT_EQ(control->control->m_szPerate, "1*0*30*5*10*60");
    EXPECT_EQ(control->control->m_nVersion, 2);
}

TEST(SessionMessagesTest, RequestDefaultsAndUnusedValuesGoOutAsTheConstructorLeftThem) {
    auto config = bodies::Request<Msg_C_S_ReqModifyConfig>();
    EXPECT_EQ(bodies::Body(config), bodies::Json("modify_config_defaults"));

    auto action = bodies::Request<Msg_C_S_Send_Action>();
    action.nActiveType = 1;
    action.nValue1 = 1920;
    action.nValue2 = 1080;
    // Three members are set; the eight left alone go out as "0" rather than being dropped, so the
    // body has all eleven slots.
    EXPECT_EQ(bodies::Body(action), R"({"1AE":"1","2VE":"1920","3VE":"1080","4VE":"0","5VE":"0","6VE":"0",)"
                                    R"("7VE":"0","8VE":"0","9VE":"0","10VE":"0","11VE":"0"})");
}

}  // namespace
