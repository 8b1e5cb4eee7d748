// The verified fight's manager: the settings text, the server's list, the
// start and the check against the server's result, the outcome, the delayed
// request, the heroes that die, and the routine that runs the simulation a
// turn per frame.

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

#include "Fight/Fight.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameData.h"
#include "tests/Tervalo/Creatures/FightModeSupport.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_S_C_Control_ModelEX.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Records/SServerFightData_v2.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/ServerFight/ServerFightSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using serverfighttest::Detail;
using serverfighttest::Fighter;
using serverfighttest::FightTables;

class ServerFightMgrExTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables.Install();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        // The main role keeps the position log, where the fight's reports go.
        GamePlayerMgr::FillMainRoleRow();
        role = GamePlayerMgr::GetInstance().CreateMaster(1);
        role->IsOpenRolePosLog(true);
        // The queue goes to the running fight's time line.
        GameState::GetInstance().SetRunningFight(&fight);
        screen.emplace();
        mgr.InitServerDataEx("2|0|1|10");
    }
    void TearDown() override {
        screen.reset();
        DoneBattleNet::ResetInstance();
        GameHeroMgr::ResetInstance();
        role.reset();
        ResetRegistry::ResetAll();  // the cart fight's switch and the main role
    }
    // The fight's reports in the position log.
    static std::vector<std::string> Reports() {
        std::vector<std::string> out;
        for (const auto* m : msgtest::Queued<Msg_C_S_ReqChangeMainRolePos>()) out.push_back(m->strInfo.Value());
        return out;
    }
    static std::size_t Verifies() { return msgtest::Queued<Msg_C_S_ReqFightVersify1>().size(); }
    // The fight-start request is out, or answered.
    static void StartRequestOut(bool bOut) { DoneBattleNet::Instance().IsReqBattle(bOut); }

    // A manager of its own started with the fighters and the server's list.
    static void StartFresh(ServerFightMgrEx& m) {
        m.InitServerDataEx("2|0|1|10");
        m.AddFighter(Fighter(11, 3, 900, {FightTables::kOneHit}), false, 511);
        m.AddFighter(Fighter(1, 50, 800, {FightTables::kOneHit}), true, 501);
        m.SetStartFight();
        m.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    }
    // A hero at 1 and a monster at 11 that falls to its third hit.
    void AddFighters() {
        mgr.AddFighter(Fighter(11, 3, 900, {FightTables::kOneHit}), false, 511);
        mgr.AddFighter(Fighter(1, 50, 800, {FightTables::kOneHit}), true, 501);
    }
    // Frames of 20 ms until the routine ends.
    int Pump(float frame = 0.02f) { return screen->Pump(frame); }
    // The simulation runs on the main screen.
    bool Simulating() const { return screen->Running(); }
    static std::shared_ptr<SServerFightData_v2> Server(std::int64_t key, bool win, std::int32_t rounds) {
        auto s = std::make_shared<SServerFightData_v2>();
        s->lKey = key;
        s->bWin = win;
        s->nRounds = rounds;
        return s;
    }
    std::vector<std::string> Details() const {
        std::vector<std::string> out;
        for (const auto& d : mgr.GetFightData()->lstFightDetail) out.push_back(Detail(*d));
        return out;
    }

    FightTables tables;
    std::shared_ptr<CMainRole> role;
    Fight fight;
    serverfighttest::DecidedEnds ends;
    std::optional<serverfighttest::MainScreen> screen;
    ServerFightMgrEx mgr;
};

TEST_F(ServerFightMgrExTest, TheSettingsTextReadsWhatItCanAndKeepsTheRest) {
    struct Case {
        stage::NullableString text;
        std::int32_t ver, wait, over, rate;
        bool logs;
    };
    const Case cases[] = {
        {"2|1|1|15", 2, 1, 1, 15, false},
        {stage::NullableString::Null(), 1, 0, 0, 10, false},
        {"", 1, 0, 0, 10, false},
        {"3|x", 3, 0, 0, 10, true},
    };
    for (const Case& c : cases) {
        stage::LogCapture log;
        ServerFightMgrEx m;
        m.InitServerDataEx(c.text);
        EXPECT_EQ(m.GetFightServerVer(), c.ver) << c.text.Value();
        EXPECT_EQ(m.GetWaitType(), c.wait);
        EXPECT_EQ(m.GetOverType(), c.over);
        EXPECT_EQ(m.GetSameActSkillConnectRate(), c.rate);
        EXPECT_EQ(log.Count(stage::LogLevel::Error), c.logs ? 1u : 0u);
    }
}

TEST_F(ServerFightMgrExTest, AListBeforeTheStartWaitsAndAShortListWithoutEndMarkIsLogged) {
    // The models still load: the fight-start request is out.
    StartRequestOut(true);
    AddFighters();
    stage::LogCapture log;
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, 0, 0});
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "3 numbers without an end mark"));
    EXPECT_FALSE(Simulating());
    EXPECT_EQ(Reports(), std::vector<std::string>{"InitFightRandMod Fail LoadCount:2"});
    mgr.SetStartFight();
    EXPECT_TRUE(Simulating());
    Pump();
    EXPECT_TRUE(mgr.GetFightData()->bCanFight);
    EXPECT_EQ(mgr.GetServerFightRound(), static_cast<std::int32_t>(mgr.GetFightData()->lstFightDetail.size()));
    EXPECT_GE(mgr.GetFightRealTime(), 0);
    // No server record yet: the fight may be ended from the actions.
    EXPECT_TRUE(mgr.IsSynAttackQueue());
}

TEST_F(ServerFightMgrExTest, TheListAfterTheStartSimulatesUnlessTheStartRequestIsOut) {
    AddFighters();
    EXPECT_EQ(mgr.GetFightRealTime(), -1);
    mgr.SetStartFight();
    EXPECT_TRUE(mgr.IsNeedWaitAutoFight());
    StartRequestOut(true);
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    EXPECT_FALSE(Simulating());
    EXPECT_EQ(Reports(), std::vector<std::string>{"InitFightRandMod Fail LoadCount:2"});
    // The next list finds the start answered.
    StartRequestOut(false);
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    EXPECT_TRUE(Simulating());
    EXPECT_EQ(Reports(), (std::vector<std::string>{"InitFightRandMod Fail LoadCount:2",
                                                   "InitFightRandMod.SimulationFight Succ LoadCount:2"}));
}

// The simulation runs on the main screen's routines: without the screen,
// or on a main UI root that is no main screen, the start simulates nothing.
TEST_F(ServerFightMgrExTest, WithoutTheMainScreenTheStartSimulatesNothing) {
    screen.reset();
    stage::SceneNode* plain = nullptr;
    for (const bool bPlainRoot : {false, true}) {
        if (bPlainRoot) {
            plain = stage::World::GetInstance().CreateNode("ui_game_main");
            GameData::GetInstance().SetGameMainUI(plain);
        }
        ServerFightMgrEx m;
        StartFresh(m);
        EXPECT_TRUE(m.GetFightData()->lstFightDetail.empty()) << bPlainRoot;
        EXPECT_EQ(m.GetServerFightRound(), 0) << bPlainRoot;
    }
    GameData::GetInstance().SetGameMainUI(nullptr);
    stage::World::GetInstance().DestroyImmediate(plain);
}

TEST_F(ServerFightMgrExTest, TheReportsNeedTheMainRolesPositionLog) {
    // The log closed, then no main role at all: nothing goes out, and the
    // fight starts all the same.
    const std::function<void()> arrange[] = {
        [&] { role->IsOpenRolePosLog(false); },
        [&] {
            role.reset();
            GamePlayerMgr::ResetInstance();
        },
    };
    for (const auto& before : arrange) {
        before();
        ServerFightMgrEx m;
        StartFresh(m);
        EXPECT_TRUE(Simulating());
        Pump();
        EXPECT_TRUE(Reports().empty());
    }
}

TEST_F(ServerFightMgrExTest, TheCheckLogsWhatDiffersAndStillSucceeds) {
    AddFighters();
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    mgr.SetStartFight();
    Pump();
    const std::int32_t local = mgr.GetServerFightRound();
    ASSERT_EQ(local, 5);
    stage::LogCapture log;
    EXPECT_TRUE(mgr.SetServerFightData_v2(Server(77, false, 12)));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "VersifyFightData result no same"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "VersifyFightData round err, server: 12, local: 5"));
    EXPECT_TRUE(mgr.IsCheckSucc());
    CTimeManger& line = fight.TimeManger();
    EXPECT_TRUE(line.IsArenaFight()) << "the queue went onto the running fight's time line";
    EXPECT_TRUE(mgr.IsCanServerFight());
    EXPECT_EQ(mgr.GetServerFightState(), 3);
    // The same key again changes nothing: no queue is installed again.
    line.SetArenaFight(false);
    EXPECT_FALSE(mgr.SetServerFightData_v2(Server(77, true, 5)));
    EXPECT_FALSE(line.IsArenaFight());
}

TEST_F(ServerFightMgrExTest, ADifferentKeyNeverUsesTheActions) {
    AddFighters();
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    mgr.SetStartFight();
    Pump();
    EXPECT_TRUE(mgr.SetServerFightData_v2(Server(5, true, 5)));
    EXPECT_TRUE(mgr.IsCheckSucc());
    // Key err: a record is taken, its key goes to the fight, and the check
    // compares a key the fight does not have.
    ServerFightMgrEx other;
    other.InitServerDataEx("2|0|0|10");
    other.AddFighter(Fighter(11, 3, 900, {FightTables::kOneHit}), false, 511);
    other.AddFighter(Fighter(1, 50, 800, {FightTables::kOneHit}), true, 501);
    other.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    other.SetStartFight();
    Pump();
    other.SetServerFightData_v2(Server(8, true, 5));
    other.GetFightData()->lKey = 9;
    stage::LogCapture log;
    other.VersifyFightData();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "VersifyFightData key err"));
}

TEST_F(ServerFightMgrExTest, ASecondListResetsAndSimulatesTheSameFightAgain) {
    AddFighters();
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, 3, 0, 0, -1});
    mgr.SetStartFight();
    Pump();
    const std::vector<std::string> first = Details();
    ASSERT_FALSE(first.empty());
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, 3, 0, 0, -1});
    Pump(0.5f);  // long frames: still one turn a resume
    EXPECT_EQ(Details(), first);
    // The same through the plain call.
    mgr.ClearData_Re();
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, 3, 0, 0, -1});
    Pump(0.003f);
    EXPECT_EQ(Details(), first);
}

TEST_F(ServerFightMgrExTest, TheRoutineTakesAtLeastAFramePerTurnAndMatchesTheWholeRun) {
    AddFighters();
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    mgr.SetStartFight();
    const int frames = Pump();
    EXPECT_GE(frames, 5);

    FightInput in;
    in.record = std::make_shared<SVersifyFightData>();
    in.record->lstHero.push_back(Fighter(1, 50, 800, {FightTables::kOneHit}));
    in.record->lstMonster.push_back(Fighter(11, 3, 900, {FightTables::kOneHit}));
    in.randList = {0, -1};
    const FightOutput out = simulate(in);
    std::vector<std::string> whole;
    for (const auto& d : out.details) whole.push_back(Detail(*d));
    EXPECT_EQ(Details(), whole);
}

TEST_F(ServerFightMgrExTest, ATakenPositionRefusesTheSecondFighter) {
    stage::LogCapture log;
    EXPECT_TRUE(mgr.AddFighter(Fighter(1, 50, 800, {FightTables::kOneHit}), true, 501));
    EXPECT_FALSE(mgr.AddFighter(Fighter(1, 70, 800, {FightTables::kOneHit}), true, 502));
    EXPECT_EQ(mgr.GetMemberID(1), 501u);
    EXPECT_EQ(mgr.GetMemberID(2), 0u);
    EXPECT_EQ(mgr.GetFightData()->lstHero.size(), 1u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "AddTeamMember, same key:1"));
}

TEST_F(ServerFightMgrExTest, CartFightsNeverSimulate) {
    StartRequestOut(true);
    AddFighters();
    fightmodes::Cart(true);
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    mgr.SetStartFight();
    EXPECT_FALSE(Simulating());
    EXPECT_EQ(mgr.GetFightRealTime(), -1);
}

TEST_F(ServerFightMgrExTest, OverTypeOneHoldsTheRequestFiveSeconds) {
    EXPECT_FALSE(mgr.CanSendWin());
    EXPECT_EQ(mgr.GetOverWaitTime(), 5.0f);
    for (int i = 0; i < 49; ++i) mgr.Update(0.0f, 0.1f);
    EXPECT_EQ(Verifies(), 0u);  // 4.9 s
    mgr.Update(0.0f, 0.11f);
    // Sent without asking whether the win may go.
    EXPECT_EQ(Verifies(), 1u);
    // Ready in between: nothing is sent.
    AddFighters();
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    mgr.SetStartFight();
    Pump();
    EXPECT_FALSE(mgr.CanSendWin());
    mgr.SetServerFightData_v2(Server(3, true, 5));
    for (int i = 0; i < 60; ++i) mgr.Update(0.0f, 0.1f);
    EXPECT_EQ(Verifies(), 1u);
    EXPECT_TRUE(mgr.CanSendWin());
}

TEST_F(ServerFightMgrExTest, TheServerFlagDecidesUnlessAnItemWasUsed) {
    ServerFightMgrEx off;
    EXPECT_TRUE(off.IsServerWin());  // version 1
    AddFighters();
    EXPECT_FALSE(mgr.IsServerWin());  // no record, over type 1
    mgr.InitServerDataEx("2|0|2|10");
    EXPECT_FALSE(mgr.IsServerWin());  // local outcome: not simulated yet
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    mgr.SetStartFight();
    Pump();
    EXPECT_TRUE(mgr.IsLocalWin());
    EXPECT_TRUE(mgr.IsServerWin());
    mgr.SetServerFightData_v2(Server(3, false, 5));
    EXPECT_FALSE(mgr.IsServerWin());
    mgr.AddUseItemRound(2, 9001);
    EXPECT_TRUE(mgr.IsServerWin());
}

TEST_F(ServerFightMgrExTest, AServerWinWithAnEnemyAliveIsLogged) {
    AddFighters();
    mgr.SetServerFightData_v2(Server(3, true, 5));
    stage::LogCapture log;
    EXPECT_TRUE(mgr.IsServerWin());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "IsServerWin, monster not alldie"));
}

TEST_F(ServerFightMgrExTest, AHeroKeepsTheHpOfItsFirstDeathAndComesBack) {
    S_Hero record = rostertest::Record(42, 2, eHS_Fight);
    GameHeroMgr::Instance().AddHero(&record, record.bState);
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(42, false);
    ASSERT_NE(hero, nullptr);
    hero->HP(300);
    mgr.AddDieHero(42);
    mgr.AddDieHero(7);  // not in the roster: nothing to keep
    hero->HP(0);
    mgr.AddDieHero(42);
    hero->Die(true);
    hero->State(eHS_Dead);
    mgr.CheckDieHero();
    EXPECT_FALSE(hero->Die());
    EXPECT_EQ(hero->State(), eHS_Fight);
    EXPECT_EQ(hero->HP(), 300);
    // The record is emptied: a second death stays.
    hero->Die(true);
    hero->HP(0);
    mgr.CheckDieHero();
    EXPECT_TRUE(hero->Die());
    EXPECT_EQ(hero->HP(), 0);
}

TEST_F(ServerFightMgrExTest, SetOverEndsTheFightOnlyOnceTheActionsMayEndIt) {
    mgr.SetOver(true);
    EXPECT_TRUE(ends.won.empty());
    AddFighters();
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    mgr.SetStartFight();
    Pump();
    mgr.SetOverEx();
    ASSERT_EQ(ends.won.size(), 1u);
    EXPECT_FALSE(ends.won[0]);  // over type 1, no server record
}

}  // namespace

namespace {

// The game's answers of the creatures, the fighters, the main role and the
// land change reach the process's manager.
TEST(ServerFightGameAnswers, TheSeamsAskTheManager) {
    ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
    // The main role's control text 1110.
    const auto fightSettings = [](const char* text) {
        CMainRole receiver(1001);
        Msg_S_C_Control_ModelEX msg;
        msg.control.emplace();
        msg.control->m_nIndex = 1110;
        msg.control->m_szPerate = stage::NullableString(text);
        EXPECT_TRUE(receiver.OnMsgAckControl_ModelEx(&msg));
    };
    fightSettings("2|1|1|15");
    EXPECT_EQ(mgr.GetFightServerVer(), 2);
    EXPECT_EQ(mgr.GetSameActSkillConnectRate(), 15);
    EXPECT_FALSE(mgr.IsCanServerFight());
    // Over type 1 and the actions not ready: the frame counts the wait down.
    EXPECT_FALSE(mgr.CanSendWin());
    mgr.Update(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(mgr.GetOverWaitTime(), 4.0f);
    EXPECT_TRUE(mgr.GetStartFightStateID(3).value_or(std::vector<std::int32_t>{}).empty());
    // No roster hero: nothing to record, nothing to revive.
    mgr.AddDieHero(77);
    mgr.CheckDieHero();
    fightSettings("1|0|0|10");
    mgr.ClearData();
    EXPECT_EQ(mgr.GetFightServerVer(), 1);
}

// The verified fight's custom skills are the custom-skill manager's records.
TEST(ServerFightCustomSkills, TheyAreTheCustomSkillManagersRecords) {
    GameCustomSkillMgr::ResetInstance();
    constexpr std::int64_t kMade = 1'000'000'000'077;
    CCustomSkill made;
    made.lOnlyID = kMade;
    made.nSkillIcon = 3001;
    made.nChildType = 8;
    made.nSkillObjectType = 4;
    made.bIsLongRange = true;
    GameCustomSkillMgr::GetInstance().GetAllCustomSkillList().Add(kMade, made);
    const std::shared_ptr<const IFightCustomSkills> custom = ServerFightMgrEx::PlayerCustomSkills();
    ASSERT_NE(custom, nullptr);
    FightCustomSkill out;
    EXPECT_TRUE(custom->IsCustomSkill(kMade));
    ASSERT_TRUE(custom->GetCustomSkill(kMade, out));
    EXPECT_EQ(out.nSkillIcon, 3001);
    EXPECT_EQ(out.nChildType, 8);
    EXPECT_EQ(out.nSkillObjectType, 4);
    EXPECT_TRUE(out.bIsLongRange);
    EXPECT_FALSE(custom->IsCustomSkill(3001)) << "a table skill";
    EXPECT_FALSE(custom->GetCustomSkill(3001, out));
    GameCustomSkillMgr::ResetInstance();
}

}  // namespace
