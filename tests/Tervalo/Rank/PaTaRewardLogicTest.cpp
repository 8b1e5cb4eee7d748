// The tower's weekly reward window on its document: the band list with
// its range texts, icons and reward cells, the detail panel of the own
// position, the claim title after a claim, the claim itself and the weekly
// countdown.

#include <gtest/gtest.h>

#include "Stage/ui/ImageSprite.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Rank/PaTaRewardDetailCtrl.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Rank/PaTaTestSupport.h"

namespace {

// Each test installs a table of reward bands, sets the own position and the claim state, and reads
// the window's list, detail panel and titles. The list is filled when the window is shown or
// refreshed, the detail panel when ShowRewardDetail opens it, and a changed claim state reaches
// the title through the dirty pass of UIUpdate. State set after one of these steps is not seen
// until the next. Rows are found by their place in the grid, which follows the order of the table.
const char* const kBandGrid = "PaTaReward/Panel_PaTaReward/PaTaRewardInfo/ScrollView_PaTaReward/Grid_PaTaReward";
const char* const kDetail = "PaTaReward/Panel_RewardDetailInfo";

class PaTaRewardLogicTest : public patatest::PaTaFixture {
protected:
    // The base goes first, as it loads the screens used here. Show type 5 is the one the tower's
    // ranking and reward buttons select, so a test of the switch must start from another type.
    void SetUp() override {
        PaTaFixture::SetUp();
        CommonXML::Instance().m_nTopRankQuestID_PaTa = 900;
        screen.SetShowType(5);
    }
    // Bands: 1, 4-10 with two items, 101 and above, one from 0, and an icon.
    static void Bands(bool bOpenTop = true) {
        // The open band comes last, so that leaving it out shortens the list without moving the
        // other rows: grid row i is the band with id i + 1. A maximum of 0 under a minimum of 101
        // means no upper end.
        std::vector<tablefixture::Cells> rows{
            {{"m_nID", "1"}, {"m_nMinLevel", "1"}, {"m_nMaxLevel", "1"}, {"m_strReward", "201*5|202*6|203*7"}},
            {{"m_nID", "2"}, {"m_nMinLevel", "4"}, {"m_nMaxLevel", "10"}, {"m_strReward", "201*1|999*2"}},
            {{"m_nID", "3"}, {"m_nMinLevel", "0"}, {"m_nMaxLevel", "0"}},
            {{"m_nID", "4"}, {"m_nMinLevel", "2"}, {"m_nMaxLevel", "3"}, {"m_strRankIcon", "RankIcon2"}},
        };
        if (bOpenTop) rows.push_back({{"m_nID", "5"}, {"m_nMinLevel", "101"}, {"m_nMaxLevel", "0"}});
        tablefixture::Install<CRankRewardTable, CRankRewardTableFixture>(rows);
    }
    // The band row i (from 0) of the grid, template passed over.
    stage::SceneNode* Row(std::size_t i) const {
        // Child 0 is the template, so the count starts at child 1. An index past the last row, or
        // a missing grid, gives null, which the list test uses to show that no sixth row exists.
        stage::SceneNode* g = Node(kBandGrid);
        std::size_t k = 0;
        for (std::size_t c = 1; g && c < g->ChildCount(); ++c)
            if (k++ == i) return g->Child(c);
        return nullptr;
    }
    static std::string LabelOf(stage::SceneNode* row, const char* child) {
        stage::SceneNode* n = row ? row->FindChild(child) : nullptr;
        auto* label = n ? n->GetComponent<stage::TextLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // A missing node counts as hidden, so a false result alone doesn't prove that the node exists.
    static bool ShownIn(stage::SceneNode* row, const char* child) {
        stage::SceneNode* n = row ? row->FindChild(child) : nullptr;
        return n != nullptr && n->ActiveSelf();
    }
    // Sets the position without a head entry. The detail panel takes 0 as having no position.
    void OwnPosition(int n) { RankData::GetInstance().SetPaTaHead(std::nullopt, n); }
};

// Equal ends give one number, a maximum of 0 leaves the range open ("101--"), and a maximum below
// the minimum, such as 3 and 2, shows the minimum alone. A minimum of 0 or an icon gives no text
// at all, whatever the other end is.
TEST_F(PaTaRewardLogicTest, TheRangeTextOfABand) {
    struct Case {
        int min, max;
        const char* icon;
        const char* text;
    };
    for (const Case& c : {Case{1, 1, "", "1"}, Case{4, 10, "", "4-10"}, Case{101, 0, "", "101--"},
                          Case{0, 5, "", ""}, Case{3, 2, "", "3"}, Case{1, 3, "Icon", ""}}) {
        CRankRewardPair band;
        band.m_nMinLevel = c.min;
        band.m_nMaxLevel = c.max;
        band.m_strRankIcon = c.icon;
        EXPECT_EQ(PaTaRewardDetailCtrl::RangeText(band), c.text) << c.min << " " << c.max;
    }
}

TEST_F(PaTaRewardLogicTest, TheListShowsEveryBandWithItsRangeIconAndItems) {
    Bands();
    reward.SetVisible(true);
    EXPECT_FALSE(Shown(std::string(kBandGrid) + "/PaTaRewardDetail"));
    for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(Row(i) && Row(i)->ActiveSelf()) << i;
    EXPECT_EQ(Row(5), nullptr);
    EXPECT_EQ(LabelOf(Row(0), "Label_Level"), "R1");
    EXPECT_EQ(LabelOf(Row(1), "Label_Level"), "R4-10");
    // An empty range leaves the label empty: the "R{0}" text is not filled in, or a lone "R" would
    // stand here.
    EXPECT_EQ(LabelOf(Row(2), "Label_Level"), "");
    EXPECT_EQ(LabelOf(Row(3), "Label_Level"), "");
    EXPECT_EQ(LabelOf(Row(4), "Label_Level"), "R101--");
    EXPECT_TRUE(ShownIn(Row(3), "Sprite_LvBg"));
    EXPECT_EQ(Row(3)->FindChild("Sprite_LvBg")->GetComponent<stage::ImageSprite>()->SpriteName(), "RankIcon2");
    EXPECT_FALSE(ShownIn(Row(0), "Sprite_LvBg"));
    // Three items, two (one of them without an item row), none.
    const std::vector<std::vector<bool>> cells{{true, true, true, false}, {true, true, false, false},
                                               {false, false, false, false}};
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ShownIn(Row(r), ("RewardItem" + std::to_string(i + 1)).c_str()), cells[r][i]) << r << " " << i;
    // The list shrinks on a smaller table and keeps its rows hidden.
    Bands(false);
    // Four bands are left for five rows, so the fifth is hidden but stays in the grid; Row(4) is
    // therefore not null and can be asked for its state.
    reward.Refresh(false);
    EXPECT_FALSE(Row(4)->ActiveSelf());
    EXPECT_TRUE(Row(3)->ActiveSelf());
}

// Position 0 gets the fixed text T1138 and no band. Position 7 is written into "P{0}" and falls in
// the band 4 to 10, which is shown with the same range text as in the list.
TEST_F(PaTaRewardLogicTest, TheDetailShowsTheOwnPositionAndItsBand) {
    // No band holds 0 here (a band from 0 or an open one would).
    tablefixture::Install<CRankRewardTable, CRankRewardTableFixture>(
        {{{"m_nID", "1"}, {"m_nMinLevel", "1"}, {"m_nMaxLevel", "1"}, {"m_strReward", "201*5"}},
         {{"m_nID", "2"}, {"m_nMinLevel", "4"}, {"m_nMaxLevel", "10"}, {"m_strReward", "201*1|999*2"}}});
    reward.SetVisible(true);
    EXPECT_FALSE(Shown(kDetail));
    OwnPosition(0);
    Click("PaTaReward/Panel_PaTaReward/PaTaRewardInfo/Button_WeekReward");
    EXPECT_TRUE(Shown(kDetail));
    EXPECT_EQ(Text(std::string(kDetail) + "/Label_DetailDesc"), "T1138");
    EXPECT_FALSE(Shown(std::string(kDetail) + "/CurPaTaRewardDetail"));
    Click(std::string(kDetail) + "/Button_CloseDetail");
    EXPECT_FALSE(Shown(kDetail));
    OwnPosition(7);
    // The panel was closed above; opening it again makes it read the new position.
    reward.ShowRewardDetail(true);
    EXPECT_EQ(Text(std::string(kDetail) + "/Label_DetailDesc"), "P7");
    EXPECT_TRUE(Shown(std::string(kDetail) + "/CurPaTaRewardDetail"));
    EXPECT_EQ(Text(std::string(kDetail) + "/CurPaTaRewardDetail/Label_Level"), "R4-10");
}

// The claim state changes behind an open window, so the old title stays until the screens are
// marked and the dirty pass runs. The detail panel has a title of its own, which is set when that
// panel is opened.
TEST_F(PaTaRewardLogicTest, AClaimSwitchesTheTitleOnTheNextDirtyPass) {
    Bands();
    OwnPosition(7);
    reward.SetVisible(true);
    const std::string title = "PaTaReward/Panel_PaTaReward/PaTaRewardInfo/Button_WeekReward/Label_RewardBtnTitle";
    EXPECT_EQ(Text(title), "T1082");
    RewardTaken(1);
    UIUpdate::Instance().NeedUpdateUI(true);
    UIUpdate::Instance().CheckUpdateUI();
    EXPECT_EQ(Text(title), "T762");
    reward.ShowRewardDetail(true);
    EXPECT_EQ(Text(std::string(kDetail) + "/Button_WeekRewardOK/Label_RewardBtnTitleOK"), "T762");
}

TEST_F(PaTaRewardLogicTest, TheClaimButtonClaimsTheTowerListOrShowsItTaken) {
    Bands();
    OwnPosition(7);
    // Starts from another type, so that the 5 read after the click is the click's doing.
    screen.SetShowType(2);
    reward.SetVisible(true);
    // Empties the queue, so that what is read next was sent by the click and not by showing the
    // window.
    ClearSent();
    Click(std::string(kDetail) + "/Button_WeekRewardOK");
    EXPECT_EQ(screen.ShowType(), 5);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"203 10 1"}));
    // Once the reward is taken the same button queues nothing and shows a tip instead.
    RewardTaken(1);
    ClearSent();
    Click(std::string(kDetail) + "/Button_WeekRewardOK");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(LastTip(), "T1136");
}

// The reference lies one day and one minute before the server's present time, inside the week of
// 604800 seconds (7 times 86400), so there is time left to show.
TEST_F(PaTaRewardLogicTest, TheHelpAndTheWeeklyCountdown) {
    // The reference times are the main role's, kept in its data blocks.
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    const auto master = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    ASSERT_NE(master, nullptr);
    master->SetTime(46, ServerNow(stage::DateTime{2026, 12, 28, 15, 30, 0}) - 86400 - 60, false);
    // The window is shown only after the reference is set, because the countdown is read right
    // away, without a one-second pass.
    reward.SetVisible(true);
    std::string expected;
    // The expected text comes from the shared helper, so the test checks that the label shows its
    // result and not how the time is worked out. The check for a non-empty text keeps two empty
    // strings from passing as equal.
    RoleLogicCommon::CheckReset_Time(46, 604800, expected);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(Text("PaTaReward/Panel_PaTaReward/PaTaRewardInfo/Label_RankWeekTime"), expected);
    EXPECT_FALSE(Shown("PaTaReward/Panel_PaTaRewardHelpTips"));
    Click("PaTaReward/Panel_PaTaReward/PaTaRewardInfo/Button_Help");
    EXPECT_EQ(Text("PaTaReward/Panel_PaTaRewardHelpTips/Label_HelpTips"), "T1135");
    Click("PaTaReward/Panel_PaTaRewardHelpTips/Button_CloseTips");
    EXPECT_FALSE(Shown("PaTaReward/Panel_PaTaRewardHelpTips"));
    Click("PaTaReward/Panel_PaTaReward/PaTaRewardInfo/Button_CloseAll");
    EXPECT_FALSE(reward.IsShow());
    // Drops the master made above, so that its reference time does not reach a later test.
    GamePlayerMgr::ResetInstance();
}

}  // namespace
