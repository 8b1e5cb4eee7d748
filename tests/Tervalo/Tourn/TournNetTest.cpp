// The tournament requests and replies: the bodies of 336 to 338 as python3's
// json reads them, each reply's tip table, the records the replies leave in
// the tournament state and hand to the tournament screen, the 1535 and 1539
// byte-stream bodies that tests/fixtures/tourn_bodies.py builds with struct,
// and the lock released on every path.

#include <string>
#include <tuple>
#include <vector>

#include "Tervalo/Messages/Msg_C_S_ReqTournData.h"
#include "Tervalo/Messages/Msg_C_S_ReqTournOpe.h"
#include "Tervalo/Messages/Msg_C_S_ReqTournSetHeroPos.h"
#include "Tervalo/Messages/Msg_S_C_AckTournAid.h"
#include "Tervalo/Messages/Msg_S_C_AckTournChall.h"
#include "Tervalo/Messages/Msg_S_C_AckTournSetHeroPos.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TournData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TournFightData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TournTeam.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Tourn/TournNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Tourn/TournamentTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using tourntest::Log;

// Runs the Python fixture and returns what it printed. The arguments are appended unquoted, so
// "data full" reaches the script as two words. Message bodies come back as hex and go through
// FromHex before decoding; names come back as plain text.
std::string Bodies(const std::string& args) {
    return externaltool::RunCommand("\"" + externaltool::Python() + "\" \"" +
                                    externaltool::Fixture("tourn_bodies.py") + "\" " + args)
        .out;
}

// Builds on the tournament screen's fixture, so that a reply can be followed into TournData and
// the screen alike. Each string id gets its own short text, which makes a tip tell which row was
// chosen.
class TournNetTest : public tournscreentest::TournamentLogicTest {
protected:
    void SetUp() override {
        TournamentLogicTest::SetUp();
        Strings({{"10", "no money"}, {"11", "no silver"}, {"151", "main hero"}, {"282", "relogin"},
                 {"290", "no hero"}, {"1207", "t1"}, {"1208", "t2"}, {"1209", "t3"}, {"1210", "t4"},
                 {"1211", "t5"}, {"1212", "t6"}, {"1213", "t7"}, {"1214", "t8"}, {"1261", "t10"},
                 {"1262", "t11"}, {"1263", "t12"}, {"1264", "t13"}, {"1268", "t17"}});
    }
    // Handles the reply with the lock taken; the tips it showed.
    template <class M>
    Log Handle(M& msg) {
        // The tips are cleared first, so the returned log belongs to this reply alone. The lock is
        // taken before each reply because its release could not be seen otherwise; this way every
        // test that uses Handle also checks the release, for failures as well as successes.
        host->tips.clear();
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(TournNet::Instance().ProcessMsg(msg));
        EXPECT_FALSE(LogicCommonNet::IsLock()) << msg.GetClassName();
        return host->tips;
    }
    // An empty text means that no tip is expected at all, which differs from a log holding one
    // empty tip.
    static Log Tip(const std::string& t) { return t.empty() ? Log{} : Log{t}; }
};

TEST_F(TournNetTest, TheRequestBodiesAndNoneTouchesTheLock) {
    TournNet::ReqTournData(false);
    TournNet::ReqTournData(true);
    // Sends all five operations, 0 to 4, with the same id, which does not fit in 32 bits. The body
    // check below expects the id only for eTOT_Chall and 0 for the others.
    for (int ope = eTOT_Aid; ope <= eTOT_AddChallCnt; ++ope) TournNet::ReqTournOpe(ope, 9000000001);
    TournNet::ReqTournSetHeroPos(7000000002, 5, true);
    TournNet::ReqTournSetHeroPos(12, 9, false);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Sets the lock by hand to show that a request neither waits for it nor releases it. This is
    // the third data request counted below.
    LogicCommonNet::IsLock(true);
    TournNet::ReqTournData(false);
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "sent while locked, and the lock stays";

    const auto data = Sent<Msg_C_S_ReqTournData>();
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(bodies::BodyPairs(*data[0]), "1JN=\"0\"\n");
    EXPECT_EQ(bodies::BodyPairs(*data[1]), "1JN=\"1\"\n");
    const auto ope = Sent<Msg_C_S_ReqTournOpe>();
    ASSERT_EQ(ope.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The operations were sent in rising order, so the index in the queue is also the
        // operation number.
        EXPECT_EQ(bodies::BodyPairs(*ope[static_cast<std::size_t>(i)]),
                  "1OE=\"" + std::to_string(i) + "\" 2TD=\"" + (i == eTOT_Chall ? "9000000001" : "0") + "\"\n");
    }
    const auto pos = Sent<Msg_C_S_ReqTournSetHeroPos>();
    ASSERT_EQ(pos.size(), 2u);
    EXPECT_EQ(bodies::BodyPairs(*pos[0]), "1OD=\"7000000002\" 2PX=\"5\" 3CE=\"1\"\n");
    EXPECT_EQ(bodies::BodyPairs(*pos[1]), "1OD=\"12\" 2PX=\"9\" 3CE=\"0\"\n");
}

TEST_F(TournNetTest, EachFailedResultShowsItsTableTip) {
    // The same result can mean a different tip in each reply: 10 gives t8 here but t2 for aid, and
    // 3 gives the relogin text here but t1 for aid and for the formation.
    for (const auto& [result, tip] : std::vector<std::pair<int, std::string>>{{5, "t3"}, {10, "t8"}, {3, "relogin"}}) {
        Msg_S_C_Ack_TournData msg;
        msg.nResult = result;
        EXPECT_EQ(Handle(msg), Tip(tip)) << result;
    }
    for (const auto& [result, tip] :
         std::vector<std::pair<int, std::string>>{{10, "t2"}, {14, "no money"}, {15, "no silver"}, {3, "t1"}}) {
        Msg_S_C_AckTournAid msg;
        msg.nResult = result;
        EXPECT_EQ(Handle(msg), Tip(tip)) << result;
    }
    for (const auto& [result, tip] : std::vector<std::pair<int, std::string>>{
             {2, "t4"}, {7, "t5"}, {9, "main hero"}, {17, "no hero"}, {18, "t7"}, {21, "t6"}, {3, "t1"}}) {
        Msg_S_C_AckTournSetHeroPos msg;
        msg.nResult = result;
        EXPECT_EQ(Handle(msg), Tip(tip)) << result;
    }
    // For challenges the tip depends on the operation too: 29 gives t12 for operation 2 but t10
    // for operation 3, and 33 tells operation 2 from operation 1. Result 7 with operation 2 shows
    // no tip.
    for (const auto& [result, ope, tip] : std::vector<std::tuple<int, int, std::string>>{
             {4, 2, "t17"}, {11, 2, "t11"}, {15, 3, "no silver"}, {29, 2, "t12"}, {29, 3, "t10"},
             {33, 2, "t12"}, {33, 1, "t13"}, {7, 2, ""}}) {
        Msg_S_C_AckTournChall msg;
        msg.nResult = result;
        msg.nOpe = ope;
        EXPECT_EQ(Handle(msg), Tip(tip)) << result << " " << ope;
    }
    // Checked after all the failures together, so a single one that entered the tournament, opened
    // the panel, or stored a fight or record would show.
    EXPECT_FALSE(screen.IsEnterTourn()) << "a failure changes nothing";
    EXPECT_FALSE(screen.IsShowChall());
    EXPECT_FALSE(screen.PendingFight());
    EXPECT_FALSE(TournData::Instance().MyData());
}

TEST_F(TournNetTest, DataRepliesReadTheByteStreamAndReplaceTheRecordAndTheChampion) {
    // The script builds both the body and the expected name, so the decoded text is compared with
    // Python's own reading and not with a literal in this test.
    for (const std::string name : {"chinese", "full", "invalid"}) {
        auto msg = msgtest::DecodeAs<Msg_S_C_Ack_TournData>(externaltool::FromHex(Bodies("data " + name)));
        ASSERT_TRUE(msg) << name;
        Handle(*msg);
        const auto& top = TournData::Instance().TopOneData();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->szCharName.Value(), Bodies("name " + name)) << name;
        EXPECT_EQ(top->nLevel, 1001);
    }
    // This is the record of the last body in the loop. The optional parts are asserted from the
    // outside in, because the sizes below dereference them.
    const auto& record = TournData::Instance().MyData();
    ASSERT_TRUE(record && record->sHeros && record->sHeros->sHeroData);
    EXPECT_EQ(record->sHeros->sHeroData->size(), 5u);
    ASSERT_TRUE(record->sLog && record->sLog->sTHistory);
    EXPECT_EQ(record->sLog->sTHistory->size(), 30u);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());

    // The Join phase shows the data reply's champion: an empty one clears it.
    STournCfg allDay;
    // Another configuration does not change the phase by itself; CheckTimeType works it out again.
    // GetTopOneInfo depends on that phase, so the call has to come before the champion is read.
    TournData::Instance().UseTournCfg(&allDay);
    TournData::Instance().CheckTimeType();
    EXPECT_EQ(TournData::Instance().GetTopOneInfo()->nDBID, 77);
    auto empty = msgtest::DecodeAs<Msg_S_C_Ack_TournData>(externaltool::FromHex(Bodies("data empty")));
    ASSERT_TRUE(empty);
    Handle(*empty);
    EXPECT_EQ(TournData::Instance().GetTopOneInfo()->nDBID, 0);
    EXPECT_EQ(TournData::Instance().GetTopOneInfo()->szCharName.Value(), "");

    // A reply without the player's record keeps the previous one.
    const auto* before = TournData::Instance().MyData().get();
    Msg_S_C_Ack_TournData bare;
    // Leaves the reply without a player record. Comparing addresses shows that the stored object
    // itself stays, not merely one with equal contents.
    bare.sData.sDataBase.reset();
    Handle(bare);
    EXPECT_EQ(TournData::Instance().MyData().get(), before);
}

TEST_F(TournNetTest, SuccessfulRepliesUpdateTheStateAndTheTournamentScreens) {
    // Four heroes and, through Record(), a fifth slot that is empty. The fight list leaves the
    // empty one out, hence four entries below.
    TournData::Instance().SetMyData(Record(true, 1, {Slot(11, 1), Slot(12, 2), Slot(13, 3), Slot(14, 4)}));
    Msg_S_C_AckTournSetHeroPos pos;
    pos.sHero.emplace();
    pos.sHero->push_back(Slot(21, 6));
    pos.sHero->push_back(Slot(22, 7));
    Handle(pos);
    // The two slots of the reply overwrite the first two of the record, 11 and 12, and the rest
    // stay: entry 0 is now 21 and entry 2 is still 13.
    const auto list = TournData::Instance().GetFightHeroLst();
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ((*list)[0]->nOnlyID, 21);
    EXPECT_EQ((*list)[2]->nOnlyID, 13);

    Msg_S_C_Ack_TournTeam refused;
    refused.nResult = 4;
    Handle(refused);
    EXPECT_FALSE(screen.IsEnterTourn()) << "a refused team reply leaves the entry state";
    Msg_S_C_Ack_TournTeam team;
    // One member of camp 1 and one of camp 2, which are sorted into the red and the blue list.
    team.lstMember = {Member(1, 3, 1), Member(2, 9, 2)};
    team.strJ2.emplace();
    Handle(team);
    EXPECT_TRUE(screen.IsEnterTourn()) << "the screen enters the tournament";
    EXPECT_EQ(TournData::Instance().RedLst().size(), 1u);
    EXPECT_EQ(TournData::Instance().BlueLst().size(), 1u);

    for (const int ope : {eTOT_LookChallLst, eTOT_Chall, eTOT_Aid}) {
        // The panel is closed before each operation, so that an earlier one cannot make a later
        // one look as if it had opened it.
        screen.ShowChallList(false);
        Msg_S_C_AckTournChall chall;
        chall.nOpe = ope;
        // The id carries the operation number: 32, then 33, then 30. Operation 0 comes last, so
        // finding 33 at the end proves that it left the list alone.
        chall.lstChallLst = {Member(30 + ope, 1, 0)};
        chall.strJ4.emplace();
        Handle(chall);
        EXPECT_EQ(screen.IsShowChall(), ope != eTOT_Aid) << "the challenge panel shown for operation " << ope;
    }
    ASSERT_EQ(TournData::Instance().ChallLst().size(), 1u);
    EXPECT_EQ(TournData::Instance().ChallLst()[0]->nDBID, 33) << "operation 3 replaced the list, 0 did not";
}

TEST_F(TournNetTest, FightDataIsKeptOnlyByTheTournamentScreenInItsTournamentState) {
    // One reply and the screen state it meets: whether the fight is kept for the countdown, and
    // whether a UI refresh is asked for.
    struct Case {
        std::string result;
        bool shown, entered;
        bool kept;
        bool refresh;
    };
    // Results 0 and 1 are kept when the screen is both shown and entered; if either is missing,
    // the fight is dropped but a refresh is still asked for. Results 2 and -1 do neither, even in
    // the right state.
    const std::vector<Case> cases{
        {"0", true, true, true, true},   {"1", true, true, true, true},   {"2", true, true, false, false},
        {"-1", true, true, false, false}, {"1", false, false, false, true}, {"1", true, false, false, true},
        {"1", false, true, false, true},
    };
    for (const Case& c : cases) {
        // Drops the fight kept by the case before, which would otherwise pass for this one's.
        screen.Clear();
        screen.SetVisible(c.shown);
        screen.SetEnterTourn(c.entered);
        // Lowered only after the screen has been put in its state, so that a raised flag can come
        // only from the reply.
        UIUpdate::Instance().NeedUpdateUI(false);
        auto msg = msgtest::DecodeAs<Msg_S_C_Ack_TournFightData>(externaltool::FromHex(Bodies("fight " + c.result)));
        ASSERT_TRUE(msg) << c.result;
        EXPECT_EQ(msg->nResult, std::stoi(c.result));
        Handle(*msg);
        ASSERT_EQ(screen.PendingFight() != nullptr, c.kept) << c.result << c.shown << c.entered;
        if (c.kept) {
            EXPECT_TRUE(screen.BeFight());
            EXPECT_EQ(screen.DstDBID(), 44);
            EXPECT_EQ(screen.FightCDTime(), 5) << "the countdown before the fight";
        }
        EXPECT_EQ(UIUpdate::Instance().NeedUpdateUI(), c.refresh) << c.result << c.shown << c.entered;
    }
}

TEST_F(TournNetTest, RepliesComeThroughTheirRoutesAndReleaseTheLock) {
    // Starts from an empty router, so the handler reached below can only be one that
    // InstallReplies registered.
    JasonMsgRouter::ResetInstance();
    TournNet::InstallReplies();
    // Result 14 in the JSON body leads to the same money tip as in the table test above, this time
    // after parsing and routing rather than by a direct ProcessMsg call.
    auto aid = bodies::Reply<Msg_S_C_AckTournAid>(1536, R"({"1RT":"14"})");
    ASSERT_TRUE(aid);
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(JasonMsgHandler::TournNet_ProcessMsg, *aid, nullptr));
    EXPECT_EQ(host->tips, Log{"no money"});
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // The router is static, so the handlers installed here are removed before the next test.
    JasonMsgRouter::ResetInstance();
}

}  // namespace
