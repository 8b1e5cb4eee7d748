// Request 333 and the treasure-house replies 1502 to 1504.

#include <gtest/gtest.h>

#include "Tervalo/Messages/Msg_C_S_ReqTHouseOpe.h"
#include "Tervalo/Messages/Msg_S_C_Ack_THouseOpenBox.h"
#include "Tervalo/Messages/Msg_S_C_Ack_THouseRanking.h"
#include "Tervalo/Messages/Routes/MainTreasureNetRoutes.h"
#include "TreasureHouseTestSupport.h"

namespace thousetest {
namespace {

// Feeds hand-built replies to the treasure-house net class and checks what they leave behind in
// shared singletons. Ack builds a reply from a result, an operation and an optional record and
// hands it straight to ProcessMsg, so its effects can be read on the next line. The tests look at
// the stored record, the recorded tips and sounds, the UI refresh flag and the global lock. Lock
// and flag outlive a reply, so they are set by hand before the reply whose effect is checked. The
// last test goes through the router instead of calling ProcessMsg directly.
class MainTreasureNetTest : public TreasureHouseTest {
protected:
    void Ack(std::int32_t nRet, std::int32_t nOpe, std::optional<S_TreasureHouseData> data = std::nullopt) {
        MainTreasureNet::Instance().ProcessMsg(*Reply(nRet, nOpe, std::move(data)));
    }
    static bool Dirty() { return UIUpdate::Instance().NeedUpdateUI(); }
};

// The lock is tried both held and free, because one state alone would miss a request that takes it
// or one that releases it.
TEST_F(MainTreasureNetTest, TheRequestCarriesOperationAndValueAndLeavesTheLockAlone) {
    LogicCommonNet::IsLock(true);
    MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_ExChangeOne, 17);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    LogicCommonNet::IsLock(false);
    MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_Dig, 10);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 2u);
    // The requests come back in sending order, with the message type before the first bar. The
    // operation travels as its number, so eTHOT_ExChangeOne with value 17 reads 1OE=4 and 2VE=17.
    EXPECT_EQ(msgtest::Slots(*sent[0], "1OE 2VE"), "333|1OE=4|2VE=17");
    EXPECT_EQ(msgtest::Slots(*sent[1], "1OE 2VE"), "333|1OE=1|2VE=10");
}

TEST_F(MainTreasureNetTest, TheHandlerSeesTheOldRecordThenSuccessStoresTheReplyAndReleasesTheLock) {
    // A dig that the handler compares against the stored record: it can
    // only find the new box while the old record is still in place.
    Ack(0, eTHOT_ReqData, Server({0, 0, 0}));
    LogicCommonNet::IsLock(true);  // another feature's
    UIUpdate::Instance().NeedUpdateUI(false);
    Ack(0, eTHOT_Dig, Server({1}));
    // The reply brings one box against a stored count of zero. Had it been stored before the
    // handler ran, both sides would be 1 and no sound would play.
    ASSERT_EQ(sound->Heard().size(), 1u) << "the handler found the new box";
    EXPECT_EQ(Record().vBoxCount[0], 1) << "stored after the handler";
    EXPECT_TRUE(Dirty());
    EXPECT_FALSE(LogicCommonNet::IsLock());

    LogicCommonNet::IsLock(true);
    UIUpdate::Instance().NeedUpdateUI(false);
    // The count of 5 differs from the stored 1, so a record stored by mistake would show. The lock
    // is released on failure as on success; only the refresh flag stays down.
    Ack(14, eTHOT_ExChange, Server({5}));
    EXPECT_EQ(Record().vBoxCount[0], 1) << "a failure keeps the record";
    EXPECT_FALSE(Dirty());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(tips->tips, (std::vector<std::string>{"1165"}));
}

TEST_F(MainTreasureNetTest, RankingTheEndAndUnknownOperationsCallNoHandlerButStoreOnSuccess) {
    for (std::int32_t ope : {std::int32_t{eTHOT_Ranking}, std::int32_t{eTHOT_max}, -1, 99}) {
        // Each pass ends with a filled bag, so without this the next operation would fail its
        // check for an empty one.
        Record().Clear();
        LogicCommonNet::IsLock(true);
        // Result 26 raises tip 1162 for operations 1 to 7, so an empty tip list here shows that no
        // handler ran.
        Ack(26, ope, Server({}, {{501, 1}}));
        EXPECT_TRUE(tips->tips.empty()) << ope;
        EXPECT_TRUE(Record().vTHouseBag.empty()) << ope;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << ope;
        Ack(0, ope, Server({}, {{501, 1}}));
        // The reply names one item, yet the stored bag has 80 entries, with that item in the
        // first.
        ASSERT_EQ(Record().vTHouseBag.size(), 80u) << ope;
        EXPECT_EQ(Record().vTHouseBag[0].GetItemID(), 501) << ope;
    }
    EXPECT_TRUE(sound->Heard().empty());
}

TEST_F(MainTreasureNetTest, TheFailureTipOfEachResultAndOperation) {
    // Columns: dig, open, exchange box, exchange items (4 and 5), move items (6 and 7).
    const struct {
        std::int32_t nRet;
        // Zero means that no tip appears. Text 282 is the general one: the unlisted result 77
        // gives it in every column, while result 5 stays silent throughout.
        std::array<std::int32_t, 5> texts;
    } rows[] = {
        {1, {282, 282, 282, 292, 292}},      {5, {0, 0, 0, 0, 0}},
        {8, {1163, 282, 1163, 282, 282}},    {14, {282, 282, 1165, 1166, 282}},
        {15, {1164, 282, 282, 282, 282}},    {16, {123, 123, 282, 282, 282}},
        {26, {1162, 1162, 1162, 1162, 1162}}, {33, {288, 282, 282, 282, 282}},
        {77, {282, 282, 282, 282, 282}},
    };
    // One row for each column of texts. The first three columns cover a single operation, repeated
    // to fill the pair, so row 8 sends operation 1 twice and expects 1163 both times.
    const std::int32_t ops[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 7}};
    for (const auto& row : rows) {
        for (std::size_t col = 0; col < 5; ++col) {
            for (std::int32_t ope : ops[col]) {
                // Tips pile up in the recorder, and the comparison is against the whole list, so
                // it must start empty for each reply.
                tips->tips.clear();
                Ack(row.nRet, ope);
                const std::vector<std::string> want =
                    row.texts[col] == 0 ? std::vector<std::string>{}
                                        : std::vector<std::string>{std::to_string(row.texts[col])};
                EXPECT_EQ(tips->tips, want) << "result " << row.nRet << " operation " << ope;
            }
        }
    }
    // The same result 26 has a text in every column above, so silence here comes from the
    // operation and not from the result.
    for (std::int32_t ope : {0, 8, 9, 10, 11, 12}) {
        tips->tips.clear();
        Ack(26, ope);
        EXPECT_TRUE(tips->tips.empty()) << ope;
    }
}

TEST_F(MainTreasureNetTest, OperationsThatChangeTheRecordWhateverTheResult) {
    Record().SetScore(500);
    Record().SetBoxScore(40);
    // A failing result with no record attached still zeroes both scores.
    Ack(26, eTHOT_ResetScore);
    EXPECT_EQ(Record().GetScore(), 0);
    EXPECT_EQ(Record().GetBoxScore(), 0);

    // Fills boxes and bag first, so that the emptying below can be seen.
    Ack(0, eTHOT_ReqData, Server({1}, {{501, 1}}));
    S_TreasureHouseData start = Server({7}, {{502, 2}});
    start.lMatchOverTime = 900;
    start.lEpicycleOverTime = 1800;
    start.nScore = 77;
    // The failed start check empties boxes and bag instead of taking the ones it carries. It does
    // take the two end times, and the score stays 0 although the reply says 77.
    Ack(3, eTHOT_CheckStart, start);
    EXPECT_TRUE(Record().vBoxCount.empty());
    EXPECT_TRUE(Record().vTHouseBag.empty());
    EXPECT_EQ(Record().lMatchOverTime, 900);
    EXPECT_EQ(Record().lEpicycleOverTime, 1800);
    EXPECT_EQ(Record().GetScore(), 0);

    S_TreasureHouseData carried = Server({2});
    carried.nScore = 12;
    // A data reply is stored even with result 3, unlike the failed exchange in the earlier test,
    // which kept the old record.
    Ack(3, eTHOT_ReqData, carried);
    EXPECT_EQ(Record().GetScore(), 12);
    EXPECT_EQ(Record().vBoxCount[0], 2);
}

TEST_F(MainTreasureNetTest, OpenBoxAndRankingRepliesGoThroughTheirRoutes) {
    ASSERT_TRUE(MainTreasureNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), MainTreasureNet::Instance()));
    auto open = NetworkUtility::CreateMsg<Msg_S_C_Ack_THouseOpenBox>(Msg_S_C_Ack_THouseOpenBox::kMsgType);
    open->bAutoOver = true;
    // Items and indexes are parallel lists of eight: item 501 goes with index 2 and item 502 with
    // index 1.
    open->vBoxItem = {501, 0, 0, 0, 0, 0, 0, 502};
    open->vBoxIndex = {2, 0, 0, 0, 0, 0, 0, 1};
    LogicCommonNet::IsLock(true);
    const JasonMsgHandler route = JasonMsgHandler::MainTreasureNet_ProcessMsg;
    // Without the box screen the result goes nowhere; the screen's own test
    // takes it.
    EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(route, *open, nullptr));
    EXPECT_TRUE(Dirty());
    EXPECT_FALSE(LogicCommonNet::IsLock());

    auto rank = NetworkUtility::CreateMsg<Msg_S_C_Ack_THouseRanking>(Msg_S_C_Ack_THouseRanking::kMsgType);
    rank->nMyRanking = 3;
    rank->lstData.resize(2);
    rank->lstData[0].nRanking = 1;
    rank->lstData[1].nRanking = 2;
    // The open-box reply has just released the lock, so it is taken again to show that the ranking
    // reply releases it too.
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(route, *rank, nullptr));
    EXPECT_EQ(THouseData::Instance().MyRanking(), 3);
    EXPECT_EQ(THouseData::Instance().Ranking().Count(), 2);
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

}  // namespace
}  // namespace thousetest
