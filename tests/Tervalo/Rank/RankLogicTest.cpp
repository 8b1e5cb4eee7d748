// The ranking screen on its document: opening on the tower list, the
// tabs and toggles that load a list, the rows with their medals, the own
// position and notice, the weekly reward and its claim, and the rest of
// its widgets.

#include <gtest/gtest.h>

#include <filesystem>

#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/UIResource.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/SceneLook.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_S_C_AckTopRankReward.h"
#include "Tervalo/Messages/Msg_S_C_AckTop_Level.h"
#include "Tervalo/Messages/Msg_S_C_AckTop_PaTa.h"
#include "Tervalo/Messages/Msg_S_C_AckTop_XiuWei.h"
#include "Tervalo/Rank/RankInfoItemCtrl.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Rank/RankTestSupport.h"

namespace {

using ranktest::RankFixture;

// The grid paths start below the screen's root node; Cell puts "Rank/" in front of them.
const char* const kLevelGrid = "LevelRank/ScrollView_LevelRank/Grid_LevelRank";
const char* const kXiuWeiGrid = "XiuWeiRank/ScrollView_XiuWeiRank/Grid_XiuWeiRank";
const char* const kPaTaGrid = "PaTaLayerRank/ScrollView_PaTaLayerRank/Grid_PaTaLayerRank";

// Feeds replies in through Route and reads the result off the screen's nodes. Routing a list fills
// the cache; the rows change when the screen opens or when Dirty runs the update pass.
class RankLogicTest : public RankFixture {
protected:
    // Entries follow from their ranking: 2 becomes "L2" at level 32. Rankings already held are not
    // replaced, so a call with no ranks changes just the own position and the head card.
    void Levels(std::vector<int> ranks, int my, std::optional<STopCharData> first = Card(8)) {
        Msg_S_C_AckTop_Level m;
        m.Init(0);
        for (int r : ranks) m.lstTopLevel.push_back(At<STop_Level>(r, "L" + std::to_string(r), 30 + r));
        m.nMyRanking = my;
        m.sFirstData = std::move(first);
        Route(m);
    }
    void Towers(std::vector<int> ranks) {
        Msg_S_C_AckTop_PaTa m;
        m.Init(0);
        for (int r : ranks) m.lstTopPaTa.push_back(At<STop_PaTa>(r, "P" + std::to_string(r), r));
        m.sFirstData = Card(4);
        Route(m);
    }
    // Gives null for a missing grid, an index past its rows or a child without the row control.
    // RankShown turns that into text; tests that use a cell directly rely on the row being there.
    RankInfoItemCtrl* Cell(const std::string& grid, std::size_t i) const {
        stage::SceneNode* g = Node(std::string("Rank/") + grid);
        return g && i < g->ChildCount() ? g->Child(i)->GetComponent<RankInfoItemCtrl>() : nullptr;
    }
    // A row's rank as shown: "#<n>" for the number, the sprite name and
    // size for a medal.
    std::string RankShown(const std::string& grid, std::size_t i) const {
        RankInfoItemCtrl* c = Cell(grid, i);
        if (c == nullptr) return "<none>";
        stage::ImageSprite* s = c->m_Sprite_Rank.Get();
        // The medal is looked at first, and " +number" is added if the number is visible too, so a
        // row that shows both fails an exact comparison.
        if (s != nullptr && s->Node()->ActiveSelf()) {
            return s->SpriteName() + " " + std::to_string(s->Width()) + "x" + std::to_string(s->Height()) +
                   (c->m_Label_Rank->Node()->ActiveSelf() ? " +number" : "");
        }
        return "#" + c->m_Label_Rank->Text();
    }
    // The claim buttons' shown and enabled states and the silver text.
    std::string Reward() const {
        // Joins three parts: the two buttons in order, then the silver text. "- - -" means all
        // three are hidden, and "on on 50" would be two enabled buttons with 50 silver.
        std::string out;
        for (const char* b : {"Rank/Button_Reward", "Rank/Button_WeekReward"}) {
            stage::SceneNode* n = Node(b);
            out += n->ActiveSelf() ? (n->GetComponent<stage::PushButton>()->IsEnabledState() ? "on " : "off ") : "- ";
        }
        return out + (Node("Rank/Label_RewardMoney")->ActiveSelf() ? Text("Rank/Label_RewardMoney") : "-");
    }
    // Runs the update pass by hand, as no game frame runs between the steps of a test.
    void Dirty() { UIUpdate::Instance().CheckUpdateUI(); }
};

TEST_F(RankLogicTest, OpeningAsksForTheTowerListAndDrawsOnlyWhenItArrives) {
    // The list is chosen before the screen opens, because opening is what sends the request.
    screen.SetShowType(5);
    screen.SetVisible(true);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"143 10 0"}));
    // The request alone creates no rows; they appear after the reply and an update pass.
    EXPECT_TRUE(Rows(kPaTaGrid).empty());
    Towers({1, 2, 3});
    Dirty();
    EXPECT_EQ(Rows(kPaTaGrid), (std::vector<std::string>{"1", "2", "3"}));
    // The row template is part of the document and must stay hidden, or it would show as an extra
    // row.
    EXPECT_FALSE(Shown("Rank/PaTaLayerRank/PaTaLayerRankInfoItem"));
    EXPECT_TRUE(Shown("Rank/PaTaLayerRank"));
    EXPECT_FALSE(Shown("Rank/LevelRank"));
    // The floor and tower lists show the number on every row.
    EXPECT_EQ(RankShown(kPaTaGrid, 0), "#1");
    EXPECT_EQ(RankShown(kPaTaGrid, 2), "#3");
    // The entry ranked 3 was built with the value 3, and its row shows 30.
    EXPECT_EQ(Cell(kPaTaGrid, 2)->m_Label_MapLayer->Text(), "30");

    // Reopening finds the list held, so nothing is asked for and the three rows are still there.
    ClearSent();
    screen.SetVisible(false);
    screen.SetVisible(true);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Rows(kPaTaGrid).size(), 3u);
}

TEST_F(RankLogicTest, TheFirstThreePlacesShowTheirMedalSizedWithItsPadding) {
    Towers({1});
    // Four entries cover both cases: places 1 to 3 get a medal, and the fourth shows its number.
    Levels({1, 2, 3, 4}, 0);
    screen.SetVisible(true);
    // The medals' widths differ, 36, 37 and 38, so each size has to come from the medal's own
    // sprite.
    EXPECT_EQ(RankShown(kLevelGrid, 0), "RankNum1 36x25");
    EXPECT_EQ(RankShown(kLevelGrid, 2), "RankNum3 38x25");
    EXPECT_EQ(RankShown(kLevelGrid, 3), "#4");
    EXPECT_EQ(Cell(kLevelGrid, 1)->m_Label_Name->Text(), "L2");
    EXPECT_EQ(Cell(kLevelGrid, 1)->m_Label_Level->Text(), "32");

    Msg_S_C_AckTop_XiuWei x;

    x.Init(0);
    // Index 4 answers cultivation type 3, which is the type selected below before the tab is
    // opened.
    x.nTopIndex = 4;
    x.lstTopXiuWei = {At<STop_XiuWei>(2, "X2", 900), At<STop_XiuWei>(5, "X5", 800)};
    Route(x);
    screen.SkillOnButtonClick(3);
    screen.Button_XiuWeiOnCheckBoxChecked(nullptr);
    EXPECT_EQ(Rows(kXiuWeiGrid), (std::vector<std::string>{"2"}));
    // The medal follows the ranking and not the row: the first row holds ranking 2 and shows
    // RankNum2.
    EXPECT_EQ(RankShown(kXiuWeiGrid, 0), "RankNum2 37x25");
    EXPECT_EQ(Cell(kXiuWeiGrid, 0)->m_Label_XiuWeiType->Text(), "T707");
    EXPECT_EQ(Cell(kXiuWeiGrid, 0)->m_Label_XiuWeiValue->Text(), "900");
}

// The shipped screen's bundle carries the medals' atlas, which the screen's
// resource registers as it loads; without it the medals keep the document's
// 48x48 and show nothing.
TEST_F(RankLogicTest, TheShippedScreenBringsItsMedalsAtlas) {
    // Takes away the atlas registered under this name, so that finding it again further down
    // proves that reading the bundle brought it in.
    stage::AtlasLibrary::GetInstance().Remove("Rank");
    auto bundle = stage::BundleFile::Open(std::filesystem::path(kScreenBundleFolder) / "ui_rank.bundle");
    ASSERT_NE(bundle, nullptr);
    auto info = std::make_shared<ResInfo>();
    info->strName = "ui_rank";
    info->iType = eRT_UI;
    // The resource is read directly from the open bundle.
    UIResource res(info);
    res.ReadSetResource(bundle);
    ASSERT_NE(stage::AtlasLibrary::GetInstance().Find("Rank"), nullptr);

    Towers({1});
    Levels({1, 2, 3, 4}, 0);
    screen.SetVisible(true);
    for (std::size_t i = 0; i < 3; ++i) {
        // The shipped medals measure 40x44 each, unlike those in the tests above, so the size also
        // shows which atlas was used.
        EXPECT_EQ(RankShown(kLevelGrid, i), "RankNum" + std::to_string(i + 1) + " 40x44");
        EXPECT_TRUE(Cell(kLevelGrid, i)->m_Sprite_Rank->IsValid()) << "the sprite resolves in its atlas";
    }
    EXPECT_EQ(RankShown(kLevelGrid, 3), "#4");
}

TEST_F(RankLogicTest, OwnPositionNoticeAndTheWeeklyReward) {
    // The reward depends on this quest: its count hides the buttons once it reaches 1, and an id
    // of 0 removes them altogether.
    CommonXML::Instance().m_nTopRankQuestID_Lvel = 600;
    Towers({1});
    // No position and no head card: the position label shows its fallback text, the notice appears
    // and no reward is offered.
    Levels({1}, 0, std::nullopt);
    screen.SetVisible(true);
    EXPECT_EQ(Text("Rank/Label_MyRank"), "T343");
    EXPECT_TRUE(Shown("Rank/Label_Warning"));
    EXPECT_EQ(Text("Rank/Label_Warning"), "T712");
    EXPECT_EQ(Reward(), "- - -");

    // Position 100 is the last that earns a reward. The card of account 0 counts as no card, so
    // the notice stays.
    Levels({}, 100, Card(0));
    Dirty();
    EXPECT_EQ(Text("Rank/Label_MyRank"), "100");
    EXPECT_TRUE(Shown("Rank/Label_Warning"));
    EXPECT_EQ(Reward(), "on on " + std::to_string(CommonXML::Instance().GetRankReward(100)));

    // One place further, at 101, the reward is gone; with a real card the notice goes too.
    Levels({}, 101, Card(8));
    Dirty();
    EXPECT_FALSE(Shown("Rank/Label_Warning"));
    EXPECT_EQ(Reward(), "- - -");

    // The claim goes out whatever the position; the server decides.
    ClearSent();
    // The button is hidden at position 101, so this click checks the handler and not what a player
    // can reach.
    Click("Rank/Button_Reward");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"203 1 1"}));
    // The position is back within reward range, so the quest count of 1 is what hides the buttons
    // now.
    Levels({}, 100, Card(8));
    QuestCount(600, 1);  // the list's reward quest
    Dirty();
    EXPECT_EQ(Reward(), "- - -");
    ClearSent();
    // Once the quest is counted, the claim is stopped on the client: a tip appears and no message
    // goes out.
    screen.TryGetReward();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(LastTip(), "T1136");

    // Result 0 redraws at once; another result changes nothing.
    QuestCount(600, 0);
    // The quest count is already back at 0, but nothing has redrawn the screen. The old "- - -"
    // therefore shows that a refused claim triggers no redraw.
    Msg_S_C_AckTopRankReward failed;
    failed.Init(0);
    failed.nResult = 2;
    Route(failed);
    EXPECT_EQ(Reward(), "- - -");
    Msg_S_C_AckTopRankReward done;
    done.Init(0);
    // Dirty isn't called before the check, since the successful reply has to redraw the screen
    // itself.
    Route(done);
    EXPECT_EQ(Reward(), "on on " + std::to_string(CommonXML::Instance().GetRankReward(100)));

    // Without a reward quest there are no buttons, yet a claim is sent.
    CommonXML::Instance().m_nTopRankQuestID_Lvel = 0;
    // Changing the quest id marks nothing dirty, so the redraw is asked for directly.
    screen.Refresh(false);
    EXPECT_EQ(Reward(), "- - -");
    ClearSent();
    screen.TryGetReward();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"203 1 1"}));
}

TEST_F(RankLogicTest, ASubTabLoadsItsListWhileAnotherTabStaysOnScreen) {
    Towers({1});
    Levels({1, 2}, 0);
    screen.SetVisible(true);
    ClearSent();
    // This click selects type 2 on a tab that isn't on screen. It asks for kind 3, while the level
    // list stays visible and the show type stays 3.
    Click("Rank/XiuWeiRank/Skill_Knife");
    EXPECT_EQ(screen.SkillType(), 2);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"143 3 0"}));
    EXPECT_TRUE(Shown("Rank/LevelRank"));
    EXPECT_EQ(screen.ShowType(), 3);

    ClearSent();
    // The sect list's request carries the chosen sect, 4. The floor list's request that follows
    // carries 0, although sect 4 is still selected.
    Click("Rank/SectRank/Sectl_4");
    Click("Rank/Button_MapLayer");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"143 0 4", "143 9 0"}));
    EXPECT_EQ(screen.SectType(), 4);
    // The level tab's list is held: no request, drawn at once.
    ClearSent();
    Click("Rank/Button_Level");
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Shown("Rank/LevelRank"));
    EXPECT_FALSE(Shown("Rank/MapLayerRank"));
}

TEST_F(RankLogicTest, AShorterListKeepsTheSurplusRowsHidden) {
    Towers({1});
    Levels({1, 2, 3, 4}, 0);
    screen.SetVisible(true);
    // Without the reset, rankings 7 and 8 would join the four already held and the list would grow
    // instead of shrink.
    RankData::GetInstance().ResetData();
    Levels({7, 8}, 0);
    Dirty();
    // Rows are reused from the top and surplus ones are hidden, not removed. The leading minus
    // marks a hidden row, which still has its old number, here 3 and 4.
    EXPECT_EQ(Rows(kLevelGrid), (std::vector<std::string>{"7", "8", "-3", "-4"}));
}

TEST_F(RankLogicTest, TheHelpPanelAndTheUpdaterRows) {
    Towers({1});
    screen.SetVisible(true);
    // The help button is hidden, so its handler is called directly instead of through a click.
    EXPECT_FALSE(Shown("Rank/Button_Help"));
    screen.Button_HelpOnButtonClick(nullptr);
    EXPECT_TRUE(Shown("Rank/Panel_HelpTips"));
    EXPECT_EQ(Text("Rank/Panel_HelpTips/Label_HelpTips"), "T721");
    Click("Rank/Panel_HelpTips/Button_CloseTips");
    EXPECT_FALSE(Shown("Rank/Panel_HelpTips"));
    // The updater reaches this screen through its row in the redraw table, which must hold both a
    // callback and this screen's id.
    EXPECT_TRUE(static_cast<bool>(UIUpdate::Instance().RedrawRow(RankLogic::kUpdateRow).call));
    EXPECT_EQ(UIUpdate::Instance().RedrawRow(RankLogic::kUpdateRow).ui, eUI_Rank);
}

TEST_F(RankLogicTest, TheAmbientLightIsWhiteWhileShown) {
    stage::SceneNode* node = stage::World::GetInstance().CreateNode("GameMainLight");
    GlobleConfig::s_MainLight = stage::ComponentRef(node->AddComponent<stage::LightSource>());
    stage::SceneLook& look = stage::SceneLook::GetInstance();
    // The starting colour is far from white, so a green value of 1 can come only from opening the
    // screen.
    look.ambientLight = stage::Colour{0.3f, 0.2f, 0.1f, 1.0f};
    Towers({1});
    screen.SetVisible(true);
    EXPECT_FLOAT_EQ(look.ambientLight.g, 1.0f);
    // The light reference is static and would outlive this test, so it is cleared for the next
    // one.
    GlobleConfig::s_MainLight = {};
}

// The daily countdown runs over a day from reference time 40, the weekly
// one over a week from reference time 46, with its days.
TEST_F(RankLogicTest, TheOneSecondPassShowsTheDailyAndWeeklyCountdowns) {
    // The reference times are the main role's, kept in its data blocks.
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    const auto master = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    ASSERT_NE(master, nullptr);
    const stage::DateTime now{2026, 12, 28, 15, 30, 0};
    // Fixes the server's clock, so the countdowns don't depend on when the test runs.
    ServerNow(now);
    auto stamp = [](const stage::DateTime& t) { return stage::DateTime::FromServerTime(t).ToUnixTimeSeconds(); };
    // An hour of the day has passed, which leaves 23:00:00.
    master->SetTime(40, stamp(now.AddSeconds(-3600)), false);
    // A day and a minute of the week have passed: 604800 - 86460 = 518340 seconds, which is 5 days
    // and 23:59:00. The label joins the day count, the text T1134 and the time without spaces.
    master->SetTime(46, stamp(now.AddSeconds(-86400 - 60)), false);
    Towers({1});
    screen.SetVisible(true);
    EXPECT_EQ(Text("Rank/Label_RankTime"), "23:00:00");
    EXPECT_EQ(Text("Rank/Label_RankWeekTime"), "5T113423:59:00");
    // Ten seconds more have passed since the reference time, so 82790 seconds remain, or 22:59:50.
    // Moving the reference time back has the same effect as waiting.
    master->SetTime(40, stamp(now.AddSeconds(-3610)), false);
    UIUpdate::Instance().RefeashUI(true);
    EXPECT_EQ(Text("Rank/Label_RankTime"), "22:59:50");
    // The player manager outlives the test; resetting it drops the main role created above.
    GamePlayerMgr::ResetInstance();
}

}  // namespace
