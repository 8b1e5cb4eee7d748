// The logic hub: its set-up, its frame, the state switch with each state's
// screens and owners, the role's placement, the guide, the simulated widget
// events, the sound rows and the map context.

#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/GameFlow/GameLogicManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "HubTestSupport.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/GameFlow/BattleCore.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Stage/render/LightSource.h"
#include "Tervalo/Messages/Msg_C_S_ReqTHouseOpe.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/Town/THouseData.h"
#include "TervaloUtil/Tables/CFormularTable.h"
#include "TervaloUtil/Tables/CFormularTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

using hubtest::HubTest;
using hubtest::Log;

// Puts the logic hub into a known state, calls it, and reads the effects from the singletons it
// touches: the screen registry, the frame clock, the fight, the map data and the message queue.
// Most tests go through SwitchGameStateUI, which closes the open screens, opens those of the new
// state and calls that state's owners. BuildScreens has to come before any check of a shown
// screen, because without the set-up there is no registry and no battle core. The singletons keep
// their values between cases, so the loops set them afresh in each round and several tests reset
// them at the end.
class GameLogicManagerTest : public HubTest {
protected:
    // The lines of the captured log that start with the prefix, in order.
    static std::vector<std::string> Lines(const stage::LogCapture& capture, const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& m : capture.Messages()) {
            // Searching backwards from position 0 can match at the very start and nowhere else,
            // which makes this a starts-with test. A prefix with a trailing space, such as
            // "SwitchGameStateUI ", leaves out lines that go on with another character.
            if (m.rfind(prefix, 0) == 0) out.push_back(m);
        }
        return out;
    }
};

TEST_F(GameLogicManagerTest, SetUpBuildsTheRegistryAndTheBattleCoreOnce) {
    // Asked before any table is installed, the formulas come back as an empty map instead of
    // failing.
    EXPECT_TRUE(BattleCore::TableFormulas().empty()) << "no formula table";
    CFormularTableFixture rows;
    // The rows stand in the order 3, 1, while the result is a map keyed by m_nID, so it is
    // compared in the order 1, 3.
    rows.Row({{"m_nID", "3"}, {"m_strFormular", "atk*2"}});
    rows.Row({{"m_nID", "1"}, {"m_strFormular", "def+1"}});
    LoadTable<CFormularTable>(rows);
    EXPECT_EQ(BattleCore::TableFormulas(), (std::map<std::int32_t, std::string>{{1, "def+1"}, {3, "atk*2"}}));
    EXPECT_EQ(Hub().FindLogicModule(eUI_Shop), nullptr) << "no registry yet";
    EXPECT_EQ(Hub().RunningFight(), nullptr) << "no battle core yet";
    EXPECT_FALSE(Hub().IsInited());
    stage::LogCapture capture(false);
    // The table has to be installed before this call, because the fight receives its formulas when
    // it is made here.
    Hub().InitAllLogicsData();
    EXPECT_EQ(Lines(capture, "GameLog"), (std::vector<std::string>{"GameLog GameLogicManage Lua Init"}));
    AllUIDefines* registry = Hub().UILogic();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(Hub().FindLogicModule(eUI_Shop), registry->GetLogic(eUI_Shop));
    EXPECT_TRUE(Hub().IsInited());
    ::Fight* fight = Hub().RunningFight();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(GameState::GetInstance().RunningFight(), fight) << "the features see the hub's fight";
    EXPECT_EQ(fight->Formula().GetSingleFormular(1), "def+1") << "made with the table's formulas";
    EXPECT_EQ(fight->Formula().GetSingleFormular(3), "atk*2");
    // A second set-up must keep the same registry and fight, since other code may already hold
    // pointers to them.
    Hub().InitAllLogicsData();
    EXPECT_EQ(Hub().UILogic(), registry);
    EXPECT_EQ(Hub().RunningFight(), fight) << "one core";
}

TEST_F(GameLogicManagerTest, TheScreensReachTheRegistryTheHubMadeUntilTheHubIsGone) {
    EXPECT_EQ(AllUIDefines::Current(), nullptr) << "no registry yet";
    BuildScreens();
    AllUIDefines* registry = AllUIDefines::Current();
    ASSERT_EQ(registry, Hub().UILogic());
    registry->SetUIVisable(eUI_Shop, true);
    EXPECT_TRUE(Shown(eUI_Shop));
    Hub().SetUIVisable(eUI_Shop, false);
    EXPECT_FALSE(Shown(eUI_Shop)) << "the hub's call and the screens' are one";
    // No expectation follows for eUI_None: the call only has to return.
    registry->SetUIVisable(eUI_None, true);
    // The local registry pointer is not used after this point; what counts is that Current() gives
    // null and not a stale pointer.
    GameLogicManager::ResetInstance();
    EXPECT_EQ(AllUIDefines::Current(), nullptr) << "a hub gone leaves no registry to reach";
}

// Stands in for a real effect and writes down the time it is stepped with, so a test can tell
// whether the step came and with which of the frame's two numbers. The log is shared with the
// fixture.
class RecordingEffect : public UIEffectCtrl {
public:
    explicit RecordingEffect(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    // The cast drops the fraction to keep the text short: 7.0 is written as "effect 7".
    void UpdateEffectScale(float t) override { log_->push_back("effect " + std::to_string(static_cast<int>(t))); }

private:
    std::shared_ptr<Log> log_;
};

TEST_F(GameLogicManagerTest, TheFrameStepsTheCoreOnTheEngineClockAndTheEffects) {
    RecordingEffect effect(log);
    // The null entry checks that stepping skips empty places. The list holds raw pointers, so the
    // local effect has to be taken out again before it goes out of scope.
    UIEffectCtrl::SteppedEffects() = {nullptr, &effect};
    // The first argument, 7, reaches the effect, not the frame's delta of 0.5, and the effects are
    // stepped even while there is no battle core.
    Hub().SingletonUpdate(7.0f, 0.5f);
    EXPECT_EQ(*log, (Log{"effect 7"})) << "before the set-up there is no core to step";
    BuildScreens();
    ::Fight& fight = *Hub().RunningFight();
    // The restoring item's cool-down runs down by the engine's delta, not
    // the frame's.
    fight.SetCurUseItemTime(10.0f);
    stage::FrameClock::GetInstance().Advance(0.25);
    // The delta is read back from the clock instead of being taken as 0.25. The two asserts make
    // sure that it can be told apart from no step and from the frame's 0.5.
    const float dt = static_cast<float>(stage::FrameClock::GetInstance().DeltaTime());
    ASSERT_GT(dt, 0.0f);
    ASSERT_NE(dt, 0.5f);
    Hub().SingletonUpdate(7.0f, 0.5f);
    EXPECT_FLOAT_EQ(fight.CurUseItemTime(), 10.0f - dt);
    EXPECT_EQ(*log, (Log{"effect 7"}));
    // Removes the effect but leaves the null entry, so the next update runs over a list with
    // nothing to step.
    std::erase(UIEffectCtrl::SteppedEffects(), &effect);
    log->clear();
    Hub().SingletonUpdate(7.0f, 0.5f);
    EXPECT_TRUE(log->empty());
    // The clock was not advanced between the two updates, so the same delta is taken off again.
    // With a delta of 0.25 the cool-down goes from 10 to 9.75 and then to 9.5.
    EXPECT_FLOAT_EQ(fight.CurUseItemTime(), 10.0f - 2.0f * dt);
}

// What each state leaves behind of the owners it calls: the clock's speed
// (towns and maps at the normal one, a battle at the test fight speed, 3 for
// untouched), whether the won map plot was closed and whether the battle
// result's removed map point was read for its leave talk.
struct StateCase {
    GameMain::eGameState state;
    // Shown before the switch and expected to be closed after it.
    eAllUIs from;
    eAllUIs to;
    float timeScale;
    bool plotClosed;
    // Reading the point for the talk also sets it back to 0, which is how the test notices it.
    bool leaveTalkRead;
};

TEST_F(GameLogicManagerTest, EachStateSwapsItsScreensAndCallsItsOwners) {
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    const std::vector<StateCase> cases = {
        {GameMain::eCreate, eUI_Login, eUI_Create, 3.0f, false, false},
        {GameMain::eLoading, eUI_HeroBattle, eUI_LoadingMap, 3.0f, false, false},
        {GameMain::eGame, eUI_Login, eUI_GameMain, 1.0f, false, false},
        {GameMain::eProbe, eUI_LoadingMap, eUI_MainProbe, 1.0f, true, true},
        {GameMain::eFight, eUI_LoadingMap, eUI_MainBattle, 2.5f, true, false},
        {GameMain::eTreasureHouse, eUI_LoadingMap, eUI_MainTreasure, 1.0f, false, false},
        {GameMain::ePetProbe, eUI_LoadingMap, eUI_MainPetMap, 1.0f, false, false},
    };
    BuildScreens();
    DoneBattleLogic* result = DoneBattleLogic::GetInstance();
    ASSERT_NE(result, nullptr);
    CommonXML::Instance().m_bTestOpenSpeed = true;
    // 2.5 differs both from the normal speed 1 and from the 3 set before each switch, so each of
    // the three outcomes can be recognised.
    CommonXML::Instance().m_fTestFightSpeed = 2.5f;
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    MapPlotMgr& plots = MapPlotMgr::GetInstance();
    for (const StateCase& c : cases) {
        Show(c.from);
        // The shop belongs to none of the states in the table; it shows that the switch closes
        // more than the screen of the state being left.
        Show(eUI_Shop);
        Show(eUI_CommonMoney);
        clock.SetTimeScale(3.0f);
        // Set again in each round, because an earlier case may have closed the plot, and a plot
        // that is already closed would hide whether this case closes it.
        plots.IsNeedShowMapPlot(true);
        plots.WinStrings() = {"won"};
        result->m_nDelMapPointID = 5;
        stage::LogCapture capture(false);
        Hub().SwitchGameStateUI(c.state);
        // Exactly two numbered lines are expected; the login state, which is tested on its own,
        // writes four.
        EXPECT_EQ(Lines(capture, "SwitchGameStateUI "), (std::vector<std::string>{"SwitchGameStateUI 1",
                                                                                  "SwitchGameStateUI 2"}))
            << c.state;
        EXPECT_TRUE(Shown(c.to)) << c.state;
        EXPECT_FALSE(Shown(c.from)) << c.state;
        EXPECT_FALSE(Shown(eUI_Shop)) << c.state << ": every screen closed first";
        // The money bar was open before each switch, yet it is open afterwards in the town state
        // alone.
        EXPECT_EQ(Shown(eUI_CommonMoney), c.state == GameMain::eGame) << c.state;
        // For eGame this is the same screen as the case's target; for the other states it checks
        // that the town's screen has not come up as well.
        EXPECT_EQ(Shown(eUI_GameMain), c.state == GameMain::eGame) << c.state << ": the town HUD's root";
        EXPECT_FLOAT_EQ(clock.TimeScale(), c.timeScale) << c.state;
        EXPECT_EQ(plots.IsNeedShowMapPlot(), !c.plotClosed) << c.state;
        EXPECT_EQ(plots.WinStrings().empty(), c.plotClosed) << c.state;
        // The point starts at 5 in each round. The probe state reads it and leaves 0, and the
        // other states leave the 5 untouched.
        EXPECT_EQ(result->m_nDelMapPointID, c.leaveTalkRead ? 0 : 5) << c.state;
    }
    ListView<std::shared_ptr<MsgBase>>& queue = MsgMgrInstance::GetInstance().m_lstMsg;
    // The queue was not emptied between the cases, so one message after the whole loop also means
    // that the other six states asked for nothing.
    ASSERT_EQ(queue.Count(), 1) << "the treasure house asks for its data";
    const auto* req = dynamic_cast<const Msg_C_S_ReqTHouseOpe*>(queue.Get(0).get());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->nOpe, 0);
    EXPECT_EQ(req->nValue, 0);
    // The result, the plots and the speed switch are shared objects, so they are put back for
    // whatever runs next.
    result->m_nDelMapPointID = 0;
    plots.Clear();
    CommonXML::Instance().m_bTestOpenSpeed = false;
}

TEST_F(GameLogicManagerTest, TheTreasureHouseMakesItsPlayersOnceItsDataIsAskedForAndThePetMapNone) {
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    // The table is installed before the switch that makes the players, so that a hero row is there
    // when they are made.
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "1"}, {"m_nResID", "9001"}}});
    BuildScreens();
    // The pet map goes first, while no players exist yet. After the treasure house the list would
    // be filled and could no longer show that the pet map makes none.
    Hub().SwitchGameStateUI(GameMain::ePetProbe);
    EXPECT_TRUE(THouseData::Instance().GetPlayerData().empty());
    EXPECT_EQ(MsgMgrInstance::GetInstance().m_lstMsg.Count(), 0);
    Hub().SwitchGameStateUI(GameMain::eTreasureHouse);
    EXPECT_EQ(THouseData::Instance().GetPlayerData().size(), 20u);
    EXPECT_EQ(MsgMgrInstance::GetInstance().m_lstMsg.Count(), 1) << "one request for the data";
    // The players and the hero table live in static instances and would otherwise still be there
    // for the next test.
    THouseData::ResetInstance();
    CHeroTable::m_instance = nullptr;
}

TEST_F(GameLogicManagerTest, LoginShowsItsScreenBetweenItsLogsAndTheOtherStatesOnlyClose) {
    BuildScreens();
    {
        stage::LogCapture capture(false);
        Hub().SwitchGameStateUI(GameMain::eLogin);
        EXPECT_EQ(Lines(capture, "SwitchGameStateUI "),
                  (std::vector<std::string>{"SwitchGameStateUI 1", "SwitchGameStateUI 2", "SwitchGameStateUI 3",
                                            "SwitchGameStateUI 4"}));
        EXPECT_TRUE(Shown(eUI_Login));
    }
    for (GameMain::eGameState state :
         {GameMain::eLoadGameFirstData, GameMain::eSelect, GameMain::eArena, GameMain::eEditor}) {
        // Opened again in each round, because the switch before it has closed the screen.
        Show(eUI_Login);
        stage::LogCapture capture(false);
        Hub().SwitchGameStateUI(state);
        EXPECT_FALSE(Shown(eUI_Login)) << state;
        // Counts every captured message, not just those with the prefix, so these states log the
        // two common lines and nothing else.
        EXPECT_EQ(capture.Count(), 2u) << state;
    }
    stage::LogCapture capture(false);
    // eGameStateMax has no screens of its own and ends in the branch that logs that this state
    // needs no UI switch.
    Hub().SwitchGameStateUI(GameMain::eGameStateMax);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Info, "该状态下不需要切换UI显示"));
}

TEST_F(GameLogicManagerTest, LoadingSwitchesTheMainLightOnUnlessARelogin) {
    stage::SceneNode* lightNode = fx.MakeNode("GameMainLight");
    lightNode->AddComponent<stage::LightSource>();
    // The light's node exists before GameData starts anew, and the light is fetched while the node
    // is still active. Only then is the node switched off, so the test can see the switch turn it
    // on again.
    GameData::ResetInstance();
    ASSERT_NE(GameData::GetInstance().GetGameMainLight(), nullptr);
    lightNode->SetActive(false);
    BuildScreens();
    Show(eUI_HeroBattle);
    LoginNet::GetInstance().IsReLogining(true);
    Hub().SwitchGameStateUI(GameMain::eLoading);
    EXPECT_TRUE(Shown(eUI_HeroBattle)) << "a relogin closes nothing";
    EXPECT_FALSE(Shown(eUI_LoadingMap)) << "and opens nothing";
    EXPECT_FALSE(lightNode->ActiveSelf());
    // The same state is requested twice and nothing but this flag changes, so the different
    // outcome is due to the relogin.
    LoginNet::GetInstance().IsReLogining(false);
    Hub().SwitchGameStateUI(GameMain::eLoading);
    EXPECT_TRUE(Shown(eUI_LoadingMap));
    EXPECT_TRUE(lightNode->ActiveSelf());
}

TEST_F(GameLogicManagerTest, TheRoleIsPlacedByTheCurrentMapsRow) {
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    CWorldMapCfgTableFixture rows;
    // Map 10 has fight-back 0 and birth point (3, 4), map 11 has -1 and (5, 6). Map 99, used in
    // the cases below, has no row at all.
    rows.Row({{"m_nMapId", "10"}, {"m_nFightBack", "0"}, {"m_fBronPointX", "3"}, {"m_fBronPointY", "4"}});
    rows.Row({{"m_nMapId", "11"}, {"m_nFightBack", "-1"}, {"m_fBronPointX", "5"}, {"m_fBronPointY", "6"}});
    LoadTable<CWorldMapCfgTable>(rows);
    BuildScreens();
    const std::shared_ptr<CMainRole> role = mainroletest::MasterWithData();
    BaseDataInfo& base = *role->GetCharInfo().m_baseinfo;
    base.m_bFirstGame = false;
    // The requests that the cases compare are this position log, so it is switched on before the
    // first switch.
    role->IsOpenRolePosLog(true);
    // Where the role is put (its map, the base block's x and z) and the
    // position log that goes out (its tag, x and height).
    const auto placed = [&] {
        std::string out = "map " + std::to_string(mainrole_slot::Int32(role->GetCharAttr(eCharAttr_CurMapID))) + " (" +
                          std::to_string(static_cast<int>(base.m_vecPos.x)) + ", " +
                          std::to_string(static_cast<int>(base.m_vecPos.z)) + ")";
        // Every queued request is added to the text, so a missing or an extra one makes the
        // comparison fail just as a wrong position does.
        for (const auto* m : flowtest::QueuedRequests<Msg_C_S_ReqChangeMainRolePos>()) {
            out += ", " + m->strInfo.Value() + " " + std::to_string(static_cast<int>(m->fPosX)) + " " +
                   std::to_string(static_cast<int>(m->fPosY));
        }
        return out;
    };
    // Back in the main city no arena fight runs, and a tower battle brings
    // the tower screen back.
    struct Case {
        GameMain::eGameState state;
        std::int32_t map;
        // The second component is the saved z; the height is set to 0 when the case starts.
        stage::Vector2 saved;
        std::string placed;
        // Stands for three effects that come together: the arena flag down, the tower flag down
        // and the tower screen open.
        bool arenaCleared;
    };
    const std::string tag = "SwitchGameStateUI-ChangeMapIDAndPos";
    // Without a row the map and the position become 0 and the tag ends in 3. In the town state,
    // map 10 uses its birth point only if both saved coordinates are 0: (0, 8) and (7, 0) are
    // kept, with tag 1. Map 11 drops the saved (7, 8) for its own (5, 6), with tag 2. The treasure
    // house drops it on map 10 as well, so the state counts and not just the row.
    const std::vector<Case> cases = {
        {GameMain::eGame, 99, {7, 8}, "map 0 (0, 0), " + tag + "3 0 0", false},
        {GameMain::eGame, 10, {0, 0}, "map 10 (3, 4), " + tag + "1 3 0", true},
        {GameMain::eGame, 10, {0, 8}, "map 10 (0, 8), " + tag + "1 0 0", true},
        {GameMain::eGame, 10, {7, 0}, "map 10 (7, 0), " + tag + "1 7 0", true},
        {GameMain::eGame, 11, {7, 8}, "map 11 (5, 6), " + tag + "2 5 0", false},
        {GameMain::eTreasureHouse, 10, {7, 8}, "map 10 (3, 4), " + tag + "2 3 0", false},
        {GameMain::ePetProbe, 99, {7, 8}, "map 0 (0, 0), " + tag + "3 0 0", false},
    };
    ArenaFightMgr& arena = ArenaFightMgr::Instance();
    PaTaLogic* tower = PaTaLogic::GetInstance();
    ASSERT_NE(tower, nullptr);
    for (const Case& c : cases) {
        GameState::GetInstance().SetCurMapID(c.map);
        base.m_vecPos = stage::Vector3(c.saved.x, 0.0f, c.saved.y);
        // Emptied before the switch, so that the text built afterwards holds this case's requests
        // alone.
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        // Both flags are raised before each switch, since a flag that is already down could not
        // show that the switch clears it.
        arena.IsArenaFight(true);
        tower->IsPaTaBattle(true);
        Hub().SwitchGameStateUI(c.state);
        const std::string what = placed();
        EXPECT_EQ(what, c.placed) << c.state << " map " << c.map;
        EXPECT_EQ(arena.IsArenaFight(), !c.arenaCleared) << c.state << " map " << c.map;
        EXPECT_EQ(Shown(eUI_PaTa), c.arenaCleared) << c.state << " map " << c.map;
        EXPECT_EQ(tower->IsPaTaBattle(), !c.arenaCleared) << c.state << " map " << c.map;
    }
    role->Destroy();
    MainRole(false);
    MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    // With a role, this map and state would clear the arena flag, as the cases above show. The
    // flag is still up from the last case and stays up here.
    GameState::GetInstance().SetCurMapID(10);
    Hub().SwitchGameStateUI(GameMain::eGame);
    EXPECT_TRUE(flowtest::QueuedRequests<Msg_C_S_ReqChangeMainRolePos>().empty()) << "no role, no placement";
    EXPECT_TRUE(arena.IsArenaFight());
    // The arena flag is still raised, so the instance is dropped.
    ArenaFightMgr::ResetInstance();
}

TEST_F(GameLogicManagerTest, AGuideShownBeforeTheSwitchIsShownAgainAfterTheGameStateOnly) {
    BuildScreens();
    Show(eUI_Guide);
    Hub().SwitchGameStateUI(GameMain::eProbe);
    EXPECT_FALSE(Shown(eUI_Guide));
    // The probe state closed the guide without bringing it back, so it has to be opened again
    // before the town switch can remember it.
    Show(eUI_Guide);
    Hub().SwitchGameStateUI(GameMain::eGame);
    EXPECT_TRUE(Shown(eUI_Guide));
    // Closed by hand between two switches to the same state. If the mark had survived the first
    // one, the second would open the guide again.
    Hub().FindLogicModule(eUI_Guide)->SetVisible(false);
    Hub().SwitchGameStateUI(GameMain::eGame);
    EXPECT_FALSE(Shown(eUI_Guide)) << "the mark was cleared";
}

TEST_F(GameLogicManagerTest, TheMapContextFollowsItsRows) {
    CWorldMapCfgTableFixture rows;
    // The difficulty 4 is taken from this row. The city's 9 below must then be ignored, and the
    // two values differ so that this can be seen.
    rows.Row({{"m_nMapId", "13"}, {"m_nFightBack", "-3"}, {"m_nDifficultyLevel", "4"}});
    rows.Row({{"m_nMapId", "10"}, {"m_nFightBack", "0"}, {"m_nDifficultyLevel", "9"}});
    // The row the later fight case runs on, with a grid of 4 by 4 cells of size 1.
    rows.Row({{"m_nMapId", "11"}, {"m_fTitleCol", "4"}, {"m_fTitleRow", "4"}, {"m_fFightTitleSize", "1"}});
    LoadTable<CWorldMapCfgTable>(rows);
    // Before a map is set, these ids read -1, not 0.
    EXPECT_EQ(Hub().CurMapID(), -1);
    EXPECT_EQ(GameState::GetInstance().LastFlyMapID(), -1);
    EXPECT_EQ(GameState::GetInstance().CurRandAdventureID(), -1);
    GameState::GetInstance().SetCurMapID(13);
    EXPECT_EQ(GameState::GetInstance().CurDiffLevel(), 4);
    GameState::GetInstance().SetCurMapID(10);
    EXPECT_EQ(Hub().CurMapID(), 10);
    EXPECT_EQ(GameState::GetInstance().CurDiffLevel(), 4) << "a city keeps the difficulty";

    // A fight map loads the battle team (the fight's count-down, then the
    // after-land call-back); the fog of war of the main camera shows on the
    // exploration maps only.
    BuildScreens();
    auto* fog = fx.MakeNode("GameMainCamera")->AddComponent<FogOfWar3D>();
    // The camera was made after the screens, so GameData has to look for its persistent objects
    // once more before it can give out the fog.
    GameData::GetInstance().FindGamePersistObject();
    ASSERT_EQ(GameData::GetInstance().GetFogOfWar(), fog);
    // The started skin of the new look turns the fight map's terrain.
    GameState::GetInstance().SetCurMapID(11);
    Skin* skin = fx.MakeNode("Skin")->AddComponent<Skin>();
    skin->Init();
    skin->ChangedSkin = true;
    stage::SceneNode* land = fx.MakeNode("land");
    // The terrain hangs under the land node, and it is the land's rotation that the loop watches.
    fx.MakeNode("terrain")->SetParent(land);
    struct Case {
        eMapShowType type;
        bool fog;
        bool turned;
    };
    for (const Case& c : {Case{eMapType_Fight, false, true}, Case{eMapType_Explore, true, false},
                          Case{eMapType_ExploreEx, true, false}, Case{eMapType_MainCity, false, false}}) {
        // Taken anew for each case. The fight case comes first and turns the land, so the later
        // cases are compared with the turned position and not with the initial one.
        const stage::Rotation before = land->GetPlacement().WorldRotation();
        // Put back to 0 so that the limit set by the fight case cannot pass for the result of a
        // later one.
        Hub().RunningFight()->SetCountDownTime(0.0f);
        Hub().SetMapShowType(c.type);
        EXPECT_EQ(GameState::GetInstance().MapShowType(), c.type);
        EXPECT_EQ(land->GetPlacement().WorldRotation() != before, c.turned) << c.type;
        EXPECT_FLOAT_EQ(Hub().RunningFight()->CountDownTime(), c.type == eMapType_Fight ? FightSetUp::kFightLimitSeconds : 0.0f)
            << c.type;
        EXPECT_EQ(fog->Enabled(), c.fog) << c.type;
    }
}

}  // namespace
