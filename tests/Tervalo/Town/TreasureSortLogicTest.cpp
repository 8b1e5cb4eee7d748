// The treasure-house ranking screen: the request on every show, the own
// rank, the ten-row cap, the medals and the row texts.

#include <gtest/gtest.h>

#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Messages/Msg_C_S_ReqTHouseOpe.h"
#include "Tervalo/Town/TreasureSortLogic.h"
#include "TreasureScreensSupport.h"

namespace thousetest {
namespace {

// Feeds ranking data straight into the house data, so no server reply is needed to fill the rows.
class TreasureSortLogicTest : public TreasureScreensTest {
protected:
    void SetUp() override {
        TreasureScreensTest::SetUp();
        // The pattern for the rank text: rank 4 becomes "No.4".
        Install<CStringTable, CStringTableFixture>({{{"m_nID", "348"}, {"m_strInfo", "No.{0}"}}});
        Open(sort, "TreasureSort", eUI_TreasureSort);
    }
    // Makes n entries with ranks from 1 and falling scores: the first has 1000, the fourth 997.
    // The own rank is given apart and need not match an entry.
    void Ranking(std::int32_t mine, std::int32_t n) {
        std::vector<STop_THouse> list(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) {
            list[static_cast<std::size_t>(i)].nRanking = i + 1;
            list[static_cast<std::size_t>(i)].szPlayerName = stage::NullableString("Li");
            list[static_cast<std::size_t>(i)].nLev = 35;
            list[static_cast<std::size_t>(i)].nScore = 1000 - i;
        }
        THouseData::Instance().SetRankingData(mine, &list);
    }
    // Uses at, so a missing row throws instead of reading past the pool.
    stage::SceneNode* Row(std::size_t i) { return sort.Rows().at(i).Get(); }

    TreasureSortLogic sort;
};

TEST_F(TreasureSortLogicTest, EveryShowAsksForTheRanking) {
    sort.SetVisible(true);
    sort.SetVisible(false);
    sort.SetVisible(true);
    // Two shows give two requests, and the hide between them sends nothing.
    auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 2u);
    for (auto& m : sent) EXPECT_EQ(msgtest::Slots(*m, "1OE 2VE"), "333|1OE=8|2VE=0");
}

TEST_F(TreasureSortLogicTest, OwnRankShowsUpTo999) {
    Record().SetScore(4321);
    // 999 is the last rank written as a number. Zero and negative ranks read "999+" as well, the
    // same as a rank that is too low.
    for (const auto& [rank, text] : std::vector<std::pair<std::int32_t, std::string>>{
             {1, "1"}, {999, "999"}, {1000, "999+"}, {0, "999+"}, {-3, "999+"}}) {
        // A null list is accepted here: only the own rank matters for this label.
        THouseData::Instance().SetRankingData(rank, nullptr);
        sort.RefreshMyInfo();
        EXPECT_EQ(sort.View()->GetLabel_MySortObject()->Text(), text) << rank;
    }
    EXPECT_EQ(sort.View()->GetLabel_MyCountObject()->Text(), "4321");
}

TEST_F(TreasureSortLogicTest, TenRowsAtMostAndALaterShortListHidesTheRest) {
    Ranking(1, 12);
    sort.SetVisible(true);
    EXPECT_EQ(ShownRows(sort.Rows()), 10u);
    Ranking(1, 3);
    // The shorter list is drawn by the update pass, not by a new show. Both the dirty flag and the
    // hub's ready flag are set before the pass runs.
    UIUpdate::Instance().NeedUpdateUI(true);
    AllUIDefines::SetHubInited(true);
    UIUpdate::Instance().Update(0.0f, 0.0f);
    EXPECT_EQ(ShownRows(sort.Rows()), 3u) << "the redraw row refreshes the shown screen";
    // The pool has a row for each of the 12 entries although at most 10 are shown, and it does not
    // shrink when only 3 remain.
    EXPECT_EQ(sort.Rows().size(), 12u) << "rows are kept, not destroyed";
}

TEST_F(TreasureSortLogicTest, MedalsForTheFirstThreeAndTheRankTextAfter) {
    Ranking(0, 4);
    sort.SetVisible(true);
    // Sprite names by rank, so row i must carry medals[i] and hide its number.
    const char* medals[] = {"bzf_1first", "bzf_2second", "bzf_3third"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(Row(i), "Sprite_SortBg")) << i;
        EXPECT_EQ(Row(i)->FindChild("Sprite_SortBg")->GetComponent<stage::ImageSprite>()->SpriteName(), medals[i]);
        EXPECT_FALSE(Shown(Row(i), "Label_SortNum")) << i;
    }
    // Row index 3 is rank 4, the first without a medal: here the sprite hides and the text takes
    // its place.
    EXPECT_FALSE(Shown(Row(3), "Sprite_SortBg"));
    EXPECT_TRUE(Shown(Row(3), "Label_SortNum"));
    EXPECT_EQ(Label(Row(3), "Label_SortNum")->Text(), "No.4");
    EXPECT_EQ(Label(Row(0), "Label_Name")->Text(), "Li Lv35");
    EXPECT_EQ(Label(Row(0), "Label_Count")->Text(), "1000");
}

}  // namespace
}  // namespace thousetest
