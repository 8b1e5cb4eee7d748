// The challenge tower screen on its document: the layer offered, the
// challenge and the flags the fight code reads, the fight's time limit and
// its end, the sweep and its cost, the replies, the drop cells, the
// buttons, the daily countdown on the one-second pass and the monster
// model.

#include <gtest/gtest.h>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_S_C_Ack_PaTaFightWin.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SaoDang.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Rank/PaTaTestSupport.h"

namespace {

// Each test sets counters and tables through the fixture, shows or refreshes the tower, presses
// its buttons, and reads back labels, node visibility, queued requests and the shared lock. A
// challenge hands a fight to LogicCommon, whose FightCallBack comes back to the tower and may
// queue a request. Replies are not awaited: the tests build the message and pass it to Route.
// Labels and drop cells are redrawn by SetVisible(true) or Refresh, so a counter changed later
// needs one of these before the text is read.
const char* const kDropGrid = "PaTa/ScrollView_DropItem/Grid_DropItem";

class PaTaLogicTest : public patatest::PaTaFixture {
protected:
    // The drop cells, shown or not, as "<name>" ("-<name>" when hidden),
    // with "*" when the first-clear mark shows.
    std::vector<std::string> Drops() const {
        // Keeps the grid's child order and lists hidden cells too, so a test can tell a cell that
        // was hidden from one that was never made.
        std::vector<std::string> out;
        stage::SceneNode* g = Node(kDropGrid);
        if (g == nullptr) return {"<no grid>"};
        for (std::size_t i = 0; i < g->ChildCount(); ++i) {
            stage::SceneNode* c = g->Child(i);
            // The template the cells are modelled on sits in the same grid and is no drop.
            if (c->Name() == "DropItem") continue;
            stage::SceneNode* first = c->FindChild("Sprite_First");
            out.push_back((c->ActiveSelf() ? "" : "-") + c->Name() + (first && first->ActiveSelf() ? "*" : ""));
        }
        return out;
    }
    // The colour code that stands in front of a label's number, looked up by id so that the
    // expected texts don't repeat the code itself.
    static std::string Colour(int id) { return CColor_Configure::Instance().getColorString(id); }
};

// The next layer is the cleared one plus 1: 7 cleared gives layer 8, whose fight "18 8 508" is
// hard level 10 + 8, layer 8, monster 500 + 8. With all 30 cleared there is no row 31, so layer 30
// is offered again.
TEST_F(PaTaLogicTest, TheScreenOffersTheNextLayerAndAtTheTopTheLastAgain) {
    struct Case {
        int cleared;
        const char* layer;
        const char* title;
        const char* name;
        const char* fight;
    };
    for (const Case& c : {Case{0, "L1", "Title1", "M501", "11 1 501"}, Case{7, "L8", "Title8", "M508", "18 8 508"},
                          Case{30, "L30", "Title30", "M530", "40 30 530"}}) {
        SCOPED_TRACE(c.cleared);
        Cleared(c.cleared);
        // Drops the speedy fight of the round before, so that SpeedyFight() below can only show
        // the one this round's click starts.
        LogicCommon::GetInstance().ClearSpeedFight();
        tower.SetVisible(true);
        EXPECT_EQ(Text("PaTa/Label_PaTaTitle"), c.title);
        EXPECT_EQ(Text("PaTa/MonsterInfo/Label_LayerLv"), c.layer);
        EXPECT_EQ(Text("PaTa/MonsterInfo/Label_Name"), c.name);
        Click("PaTa/Button_Challenge");
        // Checked before the results, because a team that may not fight has its challenge refused
        // and the failures below would then point at the wrong cause.
        ASSERT_TRUE(GameHeroMgr::Instance().IsCanFight(false)) << "the roster's team may fight";
        EXPECT_EQ(SpeedyFight(), c.fight);
        EXPECT_TRUE(tower.InPaTaFight());
        EXPECT_TRUE(tower.IsPaTaBattle());
        // Both flags outlive the round; left set, they would let the next round pass without its
        // click having set them.
        tower.InPaTaFight(false);
        tower.IsPaTaBattle(false);
    }
    EXPECT_EQ(Text("PaTa/MonsterInfo/Label_Desc"), "D30");
    // Cleared 0 with no silver: the sweep is off.
    Cleared(0);
    tower.SetVisible(true);
    EXPECT_FALSE(Enabled("PaTa/Button_Auto"));
}

// Each half leaves one cause of refusal: first a team without heroes while layer 1 is on offer,
// then a team that may fight but has no layer to go to.
TEST_F(PaTaLogicTest, AChallengeIsRefusedWithoutARowOrAFightingTeam) {
    FightingTeam(false);
    tower.SetVisible(true);
    Click("PaTa/Button_Challenge");
    EXPECT_EQ(SpeedyFight(), "");
    EXPECT_FALSE(tower.InPaTaFight());
    EXPECT_FALSE(tower.IsPaTaBattle());
    // Above the top with the top's row gone: no layer to fight, not even asked.
    FightingTeam(true);
    // Row 41 is missing and so is row 40, the one to fall back on, so the next layer is 0. This
    // differs from 30 cleared, where row 30 still exists.
    Cleared(40);
    Click("PaTa/Button_Challenge");
    EXPECT_EQ(SpeedyFight(), "");
    EXPECT_EQ(tower.GetNextPaTaLayer(), 0);
}

// The limit belongs to the layer on offer at the time of the call, not to the one challenged. The
// fight stays pending after Cleared(1), so the missing limit there comes from layer 2's 0 and not
// from the lack of a fight. CountDownTime is read after each FightLimitTime call and is -1 when
// there is no limit.
TEST_F(PaTaLogicTest, TheFightLoaderGetsTheLayersLimitOrNone) {
    EXPECT_FLOAT_EQ(tower.CountDownTime(), -1.0f);
    EXPECT_EQ(tower.FightLimitTime(), std::nullopt);  // no tower fight pending
    Click("PaTa/Button_Challenge");
    EXPECT_EQ(tower.FightLimitTime(), std::optional<float>(120.0f));
    EXPECT_FLOAT_EQ(tower.CountDownTime(), 120.0f);
    Cleared(1);  // layer 2 has a limit of 0
    EXPECT_EQ(tower.FightLimitTime(), std::nullopt);
    EXPECT_FLOAT_EQ(tower.CountDownTime(), -1.0f);
}

// The layer is fixed when the challenge is pressed. Layer 1 is challenged, then Cleared(5) moves
// the offer on to 6, and the win still reports "74 1". A lost fight queues nothing and leaves the
// lock free.
TEST_F(PaTaLogicTest, OnlyAWonFightReportsTheLayerFoughtAndTakesTheLock) {
    // The shared speedy fight's end calls the tower back with the layer fought.
    LogicCommon& common = LogicCommon::GetInstance();
    Click("PaTa/Button_Challenge");
    ASSERT_TRUE(common.IsSpeedFight());
    common.FightCallBack(false);
    EXPECT_TRUE(TowerSent().empty());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    Click("PaTa/Button_Challenge");
    Cleared(5);  // the server moved on meanwhile
    common.FightCallBack(true);
    EXPECT_EQ(TowerSent(), (std::vector<std::string>{"74 1"}));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    // A win reaches the server even while another request holds the lock.
    Cleared(0);
    // The lock is still held by the win above, and neither this challenge nor its report is
    // stopped by it. The queue keeps the first request, hence two in all.
    Click("PaTa/Button_Challenge");
    common.FightCallBack(true);
    EXPECT_EQ(TowerSent().size(), 2u);
}

// The cost rows are 0 for 100 and 1 for 200 silver. Nine sweeps have no row of their own, so the
// last row's 200 applies and 150 silver is too little; with no sweeps done the cost is 100 and the
// same silver is enough.
TEST_F(PaTaLogicTest, TheSweepCostsTheRowOfItsCountOrTheLastRow) {
    Cleared(3);
    Sweeps(9);  // beyond the ids 0 and 1
    Silver(150);
    tower.SetVisible(true);
    EXPECT_EQ(Text("PaTa/Label_NeedDiamond"), Colour(CC_NotMeet_Color) + "200");
    EXPECT_FALSE(Enabled("PaTa/Button_Auto"));
    // CanSaoDang does more than answer: when silver is short it also shows the tip read on the
    // next line.
    EXPECT_FALSE(tower.CanSaoDang());
    EXPECT_EQ(LastTip(), "T1150");
    // Calls the handler itself, so that its own check is what stops the request, whatever state
    // the button is in.
    tower.Button_AutoOnButtonClick(nullptr);
    EXPECT_TRUE(TowerSent().empty());

    Sweeps(0);
    tower.Refresh(false);
    EXPECT_EQ(Text("PaTa/Label_NeedDiamond"), Colour(CC_Meet_Color) + "100");
    EXPECT_TRUE(Enabled("PaTa/Button_Auto"));
    // The request carries the highest cleared layer, 3, and not the layer 4 on offer.
    Click("PaTa/Button_Auto");
    EXPECT_EQ(TowerSent(), (std::vector<std::string>{"75 3"}));
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

// With 1000 silver the price can't be the reason. First no layer is cleared, then layer 2 is
// cleared but the cost table is empty, so there is not even a last row to use. Neither refusal
// shows a tip.
TEST_F(PaTaLogicTest, NoSweepBeforeAClearedLayerOrWithoutACostRow) {
    Silver(1000);
    tower.SetVisible(true);
    EXPECT_FALSE(Enabled("PaTa/Button_Auto"));
    EXPECT_FALSE(tower.CanSaoDang());
    Cleared(2);
    Costs({});
    tower.SetVisible(true);
    EXPECT_FALSE(tower.CanSaoDang());
    Click("PaTa/Button_Auto");
    EXPECT_TRUE(TowerSent().empty());
    EXPECT_EQ(LastTip(), "");
}

// Number 1130 answers the fight report and 1131 the sweep. Results 13 and 7 give the same tip for
// both, while 3 has a text of its own in each.
TEST_F(PaTaLogicTest, TheRepliesMarkTheScreensOrShowTheirTipAndReleaseTheLock) {
    struct Case {
        int number;
        int result;
        const char* tip;
    };
    for (const Case& c : {Case{1130, 3, "T339"}, Case{1130, 13, "T297"}, Case{1130, 7, "T282"},
                          Case{1131, 3, "T338"}, Case{1131, 13, "T297"}, Case{1131, 15, "T300"},
                          Case{1131, 7, "T282"}}) {
        SCOPED_TRACE(std::to_string(c.number) + " " + std::to_string(c.result));
        // No request goes out here, so the lock is taken by hand to see the reply release it.
        LogicCommonNet::IsLock(true);
        // Comparing the count as well as the text shows that each refusal adds exactly one tip.
        const std::size_t shown = tips.Queue().size();
        if (c.number == 1130) {
            Msg_S_C_Ack_PaTaFightWin m;
            m.Init(0);
            m.nResult = c.result;
            Route(m);
        } else {
            Msg_S_C_Ack_SaoDang m;
            m.Init(0);
            m.nResult = c.result;
            Route(m);
        }
        EXPECT_EQ(tips.Queue().size(), shown + 1);
        EXPECT_EQ(LastTip(), c.tip);
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_FALSE(UIUpdate::Instance().NeedUpdateUI());
        EXPECT_FALSE(tower.IsNeedShowPaTa());
    }
    const std::size_t shown = tips.Queue().size();
    LogicCommonNet::IsLock(true);
    // A reply whose result is left as Init set it counts as a success. The sweep comes first
    // because only the won fight sets IsNeedShowPaTa, which must still be false after the sweep.
    Msg_S_C_Ack_SaoDang swept;
    swept.Init(0);
    Route(swept);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    EXPECT_FALSE(tower.IsNeedShowPaTa());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Cleared by hand so that the second reply has to mark the screens itself.
    UIUpdate::Instance().NeedUpdateUI(false);
    LogicCommonNet::IsLock(true);
    Msg_S_C_Ack_PaTaFightWin won;
    won.Init(0);
    Route(won);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    EXPECT_TRUE(tower.IsNeedShowPaTa());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(tips.Queue().size(), shown);
    // Showing the screen clears it.
    tower.SetVisible(true);
    EXPECT_FALSE(tower.IsNeedShowPaTa());
}

// Cells are named after their item and reused from layer to layer. Going from layer 1 to 2, "101",
// "102", "103" become "0", "104" and a hidden "103" that keeps its old name because nothing was
// written to it.
TEST_F(PaTaLogicTest, TheFirstDropCellIsTheFirstClearRewardEvenWhenTheRowHasNone) {
    tower.SetVisible(true);
    EXPECT_EQ(Drops(), (std::vector<std::string>{"101*", "102", "103"}));
    EXPECT_FALSE(Shown(std::string(kDropGrid) + "/DropItem"));
    Click(std::string(kDropGrid) + "/102");
    EXPECT_EQ(DropTips(), "show 102");
    // Layer 2: no first-clear reward (item 0), one drop; the third cell is kept hidden.
    Cleared(1);
    tower.Refresh(false);
    EXPECT_EQ(Drops(), (std::vector<std::string>{"0*", "104", "-103"}));
    Click(std::string(kDropGrid) + "/104");
    EXPECT_EQ(DropTips(), "show 104");
    // The empty first-clear cell asks for item 0, which has no row: the tips close.
    Click(std::string(kDropGrid) + "/0");
    EXPECT_EQ(DropTips(), "");
}

// The effect is switched off by hand first: Refresh(false) must leave it off and only
// Refresh(true) turns it on again.
TEST_F(PaTaLogicTest, AResetRefreshRestartsTheTowerEffect) {
    stage::SceneNode* node = Node("PaTa/Sprite_PaTaEffect");
    ASSERT_NE(node, nullptr);
    auto* effect = node->GetComponent<UIEffectCtrl>();
    ASSERT_NE(effect, nullptr);
    effect->SetEnabled(false);
    tower.Refresh(false);
    EXPECT_FALSE(effect->Enabled());
    tower.Refresh(true);
    EXPECT_TRUE(effect->Enabled());
}

// Layer 1 is drawn while its monster exists. Then layer 2 is on offer but its monster 502 has no
// row, so the refresh leaves both the layer label and the drop cells of layer 1 standing, with no
// mix of the two layers.
TEST_F(PaTaLogicTest, AMissingMonsterRowLeavesTheLayerAsItWas) {
    tower.SetVisible(true);
    Cleared(1);
    tablefixture::Install<CMonsterTable, CMonsterTableFixture>({{{"m_nID", "501"}, {"m_strName", "M501"}}});
    tower.Refresh(false);
    EXPECT_EQ(Text("PaTa/MonsterInfo/Label_LayerLv"), "L1");
    EXPECT_EQ(Drops(), (std::vector<std::string>{"101*", "102", "103"}));
}

// The show type is put to 3 before each switch, so that reading 5 afterwards proves the click
// changed it.
TEST_F(PaTaLogicTest, TheButtonsSwitchScreensAndShowTheHelp) {
    screen.SetShowType(3);
    tower.SetVisible(true);
    Click("PaTa/Button_PaTaRank");
    EXPECT_EQ(screen.ShowType(), 5);
    // The switch to the ranking goes through the game's screen registry,
    // which hides the tower.
    EXPECT_FALSE(tower.IsShow());
    tower.SetVisible(true);
    screen.SetShowType(3);
    Click("PaTa/Button_PaTaReward");
    EXPECT_EQ(screen.ShowType(), 5);
    EXPECT_TRUE(reward.IsShow());
    EXPECT_FALSE(Shown("PaTa/Panel_PaTaHelp"));
    Click("PaTa/Button_Help");
    EXPECT_TRUE(Shown("PaTa/Panel_PaTaHelp"));
    EXPECT_EQ(Text("PaTa/Panel_PaTaHelp/PaTaHelp/Label_PaTaHelp"), "T760");
    Click("PaTa/Panel_PaTaHelp/PaTaHelp/Button_CloseHelp");
    EXPECT_FALSE(Shown("PaTa/Panel_PaTaHelp"));
}

// The first call comes with no battle fought and must not open the screen. The second opens it and
// clears both flags.
TEST_F(PaTaLogicTest, BackFromATowerBattleTheScreenShowsAgainOnce) {
    tower.ShowAfterBattle();
    EXPECT_FALSE(tower.IsShow());
    Click("PaTa/Button_Challenge");
    // In play the reply to a won fight sets this; here it is set by hand.
    tower.IsNeedShowPaTa(true);
    tower.ShowAfterBattle();
    EXPECT_TRUE(tower.IsShow());
    EXPECT_FALSE(tower.IsPaTaBattle());
    EXPECT_FALSE(tower.IsNeedShowPaTa());
}

// With the server clock at 15:30:00 the next midnight is 08:30:00 away. The pass run while the
// tower is hidden must leave the label as the document has it.
TEST_F(PaTaLogicTest, TheOneSecondPassShowsTheDailyResetOnlyWhileShown) {
    // The reference times are the main role's, kept in its data blocks.
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    const auto master = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    ASSERT_NE(master, nullptr);
    master->SetTime(PaTaLogic::kDailyResetKind, ServerNow(stage::DateTime{2026, 12, 28, 15, 30, 0}), false);
    const std::string before = Text("PaTa/Label_NeedTimeInfo");
    UIUpdate::Instance().RefeashUI(true);
    EXPECT_EQ(Text("PaTa/Label_NeedTimeInfo"), before);
    tower.SetVisible(true);
    UIUpdate::Instance().RefeashUI(true);
    EXPECT_EQ(Text("PaTa/Label_NeedTimeInfo"), "08:30:00");
    GamePlayerMgr::ResetInstance();
}

// The fixture gives monsters 501 and 502 resource 1 and 503 resource 2. An equal resource keeps
// the model object and changes only its monster id.
TEST_F(PaTaLogicTest, AModelOfAnotherResourceIsReplacedAndTheSameResourceKept) {
    tower.ShowPhotoModel(501);
    const std::shared_ptr<CPhotoMonster> first = tower.MonsterPhoto();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->MonsterID(), 501);
    tower.ShowPhotoModel(502);  // the same resource 1
    EXPECT_EQ(tower.MonsterPhoto(), first);
    EXPECT_EQ(first->MonsterID(), 502);
    tower.ShowPhotoModel(503);  // resource 2
    ASSERT_TRUE(tower.MonsterPhoto());
    // The test still holds the first model, so a new one can't be given its address and the
    // comparison is sound.
    EXPECT_NE(tower.MonsterPhoto(), first);
    EXPECT_EQ(tower.MonsterPhoto()->MonsterID(), 503);
}

}  // namespace
