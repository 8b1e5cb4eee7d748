#include <gtest/gtest.h>

#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "tests/Tervalo/Quests/NpcMgrTestSupport.h"

namespace {

using namespace npcmgrtest;
using Calls = std::vector<std::string>;

// Talk rows: 70 ends without boss, 71 with boss 8 (scene row 8, bosses 88
// and 89). NPC rows: 30 a gamble staking 3 materials with two bound talks,
// 31 the same with one, 32 a gamble staking nothing, 33 an encounter, 34 a
// trick teacher.
class MapPlotTest : public NpcMgrFixture {
protected:
    void SetUp() override {
        NpcMgrFixture::SetUp();
        TalkLines({2, 3, 4, 5, 6, 70, 71}, 71);
        // Of the hub's transitions, only the plot's boss fight answers.
        GameMain::FillTransitions();
        const std::function<void(std::int32_t, std::int32_t, std::int32_t, std::int32_t)> bossFight =
            GameTransitions::Get().plotBossFight.AsFunction();
        GameTransitions::Get() = {};
        GameTransitions::Get().plotBossFight = bossFight;
        Install<CSceneMapPointTable, CSceneMapPointTableFixture>({{{"m_nID", "8"}, {"m_strBossIDs", "88|89"}}});
        NpcRows({
            {{"m_nID", "30"}, {"m_strNPCType", "DuBo"}, {"m_strBindTaskID", "4|5"}, {"m_strNeedType", "Material"},
             {"m_nNeedInfo", "3"}, {"m_nDefineTaskID", "6"}},
            {{"m_nID", "31"}, {"m_strNPCType", "DuBo"}, {"m_strBindTaskID", "4"}, {"m_strNeedType", "Material"},
             {"m_nNeedInfo", "3"}},
            {{"m_nID", "32"}, {"m_strNPCType", "DuBo"}, {"m_strBindTaskID", "4"}},
            {{"m_nID", "33"}, {"m_strNPCType", "QiYu"}, {"m_nDefineTaskID", "3"}},
            {{"m_nID", "34"}, {"m_strNPCType", "ZhaoShi"}, {"m_nDefineTaskID", "2"}},
            {{"m_nID", "35"}, {"m_strNPCType", "JiTan"}},
        });
        Strings({{"247", "Short of {0} materials"}});
        Install<CItemTable, CItemTableFixture>({{{"m_nID", "1001"}, {"m_strType", "CaiLiao"}}});
        CItemTable::m_dicType.Set(std::string("CaiLiao"), eItem_Type::eType_CaiLiao);
    }
    void TearDown() override {
        GameTransitions::Get() = {};
        CItemTable::ResetStatics();
        NpcMgrFixture::TearDown();
    }
    // The talk, its end, and what the player and the server saw (the
    // requests queued; a position report by its name alone, as its body
    // carries the send times).
    Calls Played() {
        Calls out{Talk()};
        EndTalk();
        for (std::string& request : TakeRequests()) {
            out.push_back(request.rfind("ReqMove ", 0) == 0 ? std::string("ReqMove") : std::move(request));
        }
        TakeTalk();
        return out;
    }
    std::int32_t nextItem = 0;
    void Materials(std::int32_t entries) {
        for (std::int32_t i = 0; i < entries; ++i) {
            auto item = std::make_shared<CCharItem>();
            item->m_nItemID = 1001;
            item->m_nItemCount = 1;
            item->nOnlyInt = 500 + nextItem++;
            master->GetBag()->AddItem(item);
        }
    }
};

TEST_F(MapPlotTest, AStoryPlotWithoutBossRemovesItsPointsNpcOnceAndEndsAtOnce) {
    auto npc = Registered(20, {}, 701, 12);
    ASSERT_TRUE(Mgr().AddMapPointNpc(npc, 12));
    Plots().ShowMapPlot(12, 70);
    EXPECT_TRUE(Plots().IsShow());
    EXPECT_EQ(Plots().GetNpcOnlyID(), 70) << "the talk number, not an NPC uid";
    EXPECT_EQ(Played(), (Calls{"talk 70 +over", R"(ReqDelMapElement {"1OD":"701","2MD":"12","3CL":"0"})"}));
    EXPECT_FALSE(Plots().IsShow());
}

TEST_F(MapPlotTest, AStoryPlotWithABossFightsItAndAWonFightClosesAtTheNextScreenSwitch) {
    GameLogicManager::GetInstance();  // the hub stands, as in the game
    Plots().ShowMapPlot(12, 71);
    // The hub fights scene row 8 on the plot's map point, a fight the server
    // verifies: the role's position as the last flight's goes out, then the
    // start with the formation.
    EXPECT_EQ(Played(), (Calls{"talk 71 +over", "ReqMove", "ReqMove",
                               R"(ReqStartFight {"1ED":"0","2HV":"8","3MD":"88","4ND":"71","5NE":"1","6NR":"1",)"
                               R"("7HD":[{"1HD":"1","2HP":[0,0,0,0,0,0,0,0,0,0,0]}]})"}));
    EXPECT_EQ(MapFights::GetInstance().CurRandMonsterID(), 8);
    EXPECT_EQ(GameState::GetInstance().CurMapPointID(), 0);
    EXPECT_TRUE(Plots().IsMapPlot());
    EXPECT_EQ(Plots().FightNpcOnlyID(), std::optional<std::uint64_t>(71));

    Plots().FightEnded(false);
    EXPECT_FALSE(Plots().IsNeedShowMapPlot()) << "a lost fight shows no close";
    EXPECT_FALSE(Plots().IsShow());
    EXPECT_EQ(Plots().FightNpcOnlyID(), std::nullopt);
    // A quest talk after the lost fight names no element of the old plot.
    Mgr().ShowTalk(6, nullptr);
    EXPECT_EQ(Played(), Calls{"talk 6 +q +over"});

    Plots().ShowMapPlot(12, 71);
    Played();
    Plots().FightEnded(true);
    EXPECT_TRUE(Plots().IsNeedShowMapPlot());
    EXPECT_EQ(Plots().FightNpcOnlyID(), std::optional<std::uint64_t>(71));
    Plots().WinStrings() = {"Boss down"};
    Plots().ShowOutPlot();
    EXPECT_EQ(Tips(), std::vector<std::string>{"Boss down"});
    EXPECT_FALSE(Plots().IsNeedShowMapPlot());
    EXPECT_EQ(Plots().GetNpcOnlyID(), 0);
}

TEST_F(MapPlotTest, ABossOfAQuestNotActiveAtTheQuestLimitIsNotFoughtAndThePlotEnds) {
    Install<CQuestTable, CQuestTableFixture>({{{"m_nID", "119"}, {"m_nQuestID", "40"}}});
    OtherDataInfo& other = *master->GetCharInfo().m_otherinfo;
    for (std::int32_t q = 100; q < 110; ++q) {
        other.m_Data_Quest[static_cast<std::size_t>(q)] = 1;
        other.AddQuest(q, {}, 0, false);
    }
    GameLogicManager::GetInstance();  // the hub stands, as in the game
    Plots().ShowMapPlot(12, 71);
    EXPECT_EQ(TakeTalk(), "talk 71 +over");
    // The plot's talk goes on as the quest's.
    Mgr().ShowTalk(71, CQuestTable::Instance()->GetQuestPair(119));
    EXPECT_EQ(Played(), Calls{"talk 71 quest 119 +q +over"});
    EXPECT_EQ(MapFights::GetInstance().CurRandMonsterID(), -1) << "no fight";
    EXPECT_FALSE(Plots().IsShow()) << "the plot no longer stays shown";
    EXPECT_FALSE(Plots().IsMapPlot());
}

TEST_F(MapPlotTest, AQuestTalkWithoutBossOutsideAnyPlotOnlyClears) {
    Registered(20, {}, 700, 0);
    ASSERT_TRUE(Mgr().AddMapPointNpc(Mgr().Get(700), 0));
    Mgr().ShowTalk(6, nullptr);
    EXPECT_EQ(Played(), Calls{"talk 6 +q +over"}) << "no element removal for point 0";
    EXPECT_FALSE(Plots().IsShow());
}

TEST_F(MapPlotTest, AGambleShortOfMaterialsShowsTheShortfallAndPlaysItsSecondTalk) {
    Materials(1);
    auto npc = Registered(30, {}, 702, 15);
    Mgr().CheckNpcDialog(npc);
    EXPECT_EQ(TakeTalk(), "talk 4");
    EXPECT_TRUE(Plots().IsDuBo()) << "the main role's removed items show their tips in the gamble";
    Plots().ShowDuBoFinishMapPlotCallBack();
    EXPECT_EQ(Tips(), std::vector<std::string>{"Short of 2 materials"});
    EXPECT_EQ(Played(), (Calls{"talk 5 +over", R"(ReqDelMapElement {"1OD":"702","2MD":"15","3CL":"1"})"}));
    EXPECT_FALSE(Plots().IsShow());
}

TEST_F(MapPlotTest, GamblesThatCannotGoOnEndThePlot) {
    // A shortfall with one bound talk.
    Materials(1);
    Mgr().CheckNpcDialog(Registered(31, {}, 703, 16));
    EXPECT_EQ(TakeTalk(), "talk 4");
    Plots().ShowDuBoFinishMapPlotCallBack();
    EXPECT_EQ(TakeTalk(), "") << "no second talk";
    EXPECT_FALSE(Plots().IsShow());
    // A stake of nothing with nothing counted.
    Mgr().CheckNpcDialog(Registered(32, {}, 704, 17));
    TakeTalk();
    Plots().ShowDuBoFinishMapPlotCallBack();
    EXPECT_FALSE(Plots().IsShow());
    // A gamble without question text asks nothing.
    Mgr().CheckNpcDialog(Registered(32, {}, 705, 18));
    bool asked = false;
    Plots().AskDuBo([&asked](const std::string&) { asked = true; });
    EXPECT_FALSE(asked);
    EXPECT_FALSE(Plots().IsShow());
    EXPECT_TRUE(TakeRequests().empty());
    TakeTalk();

    // Enough stake: the element goes and the server's reply ends the plot.
    Materials(2);
    Mgr().CheckNpcDialog(Registered(30, {}, 706, 19));
    TakeTalk();
    Plots().ShowDuBoFinishMapPlotCallBack();
    EXPECT_EQ(TakeRequests(), Calls{R"(ReqDelMapElement {"1OD":"706","2MD":"19","3CL":"0"})"});
    EXPECT_TRUE(Plots().IsShow());
    MapPlotMgr::InstallWorldAnswer();
    LogicCommonNet::World().clearMapPlot();
    EXPECT_FALSE(Plots().IsShow());
    // "No" plays the default talk, whose end cancels the element.
    Mgr().CheckNpcDialog(Registered(30, {}, 707, 20));
    TakeTalk();
    LogicCommonNet::IsLock(false);
    Plots().ShowDuBoMapPlotCallBack();
    EXPECT_EQ(Played(), (Calls{"talk 6 +over", R"(ReqDelMapElement {"1OD":"707","2MD":"20","3CL":"1"})"}));
}

TEST_F(MapPlotTest, EncountersLeaveTheMapTricksOnlyTalkAndClosedFeaturesRemoveTheTouchedNpc) {
    master->IsOpenAdventure(true);
    LogicCommon::GetInstance().IsMainCityAdventure(true);
    Mgr().CheckNpcDialog(Registered(33, {}, 710, 21));
    EXPECT_EQ(Played(), (Calls{"talk 3 +over", R"(ReqDelMapElement {"1OD":"710","2MD":"21","3CL":"0"})"}));
    EXPECT_FALSE(LogicCommon::GetInstance().IsMainCityAdventure());
    MapPlotMgr::GetInstance().Clear();  // as the land change does on an adventure map
    EXPECT_FALSE(Plots().IsShow());

    LogicCommonNet::IsLock(false);
    Mgr().CheckNpcDialog(Registered(34, {}, 711, 22));
    EXPECT_EQ(Played(), Calls{"talk 2 +over"});
    Plots().DoneLearnTrick();
    EXPECT_FALSE(Plots().IsShow());

    // With the feature closed the touched NPC's element goes, not the
    // recorded plot's.
    master->IsOpenAdventure(false);
    Plots().ShowQiYuMapPlot(40, 3, true, Registered(33, {}, 712, 40));
    TakeTalk();
    LogicCommonNet::IsLock(false);
    Mgr().CheckNpcDialog(Registered(33, {}, 713, 23));
    LogicCommonNet::IsLock(false);
    Mgr().CheckNpcDialog(Registered(35, {}, 714, 24));
    EXPECT_EQ(TakeRequests(), (Calls{R"(ReqDelMapElement {"1OD":"713","2MD":"23","3CL":"1"})",
                                      R"(ReqDelMapElement {"1OD":"714","2MD":"24","3CL":"1"})"}));
}

}  // namespace
