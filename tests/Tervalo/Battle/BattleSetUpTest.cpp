// The battle in the composed game: both sides on their formation grids from
// the fight scene's markers, the fight clock, the current-turn marker and
// the pets; the turn queues' commands as turns, approach walks and skills;
// the target rules; and the shared helper's fight starts and time scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/Tervalo/GameFlow/FightHostsTestSupport.h"
#include "Fight/CCharAttr.h"
#include "Fight/CCharOtherData.h"
#include "Fight/CFormularData.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "tests/Tervalo/GameFlow/HubTestSupport.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/Battle/FightTurns.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/BattleCore.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/World/CartData.h"
#include "tests/Tervalo/Creatures/FightModeSupport.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_S_C_SendFightHeroHP.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Records/SFightMonsterID.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/Records/SArenaFightDataEx.h"
#include "Tervalo/Records/SServerFightData.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CMonsterTableFixture.h"
#include "TervaloUtil/Tables/CPaTaTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Fight/Float32Model.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

// Builds fights in the composed game without a live server: rivals come from hand-made records,
// verified teams or tournament data, FightSetUp puts them on the formation grid, and the tests
// read the outcome from the phalanx, the time manager and the monster manager. Where the order
// matters, markers are made first, then LoadTeamFlag, then a load call, then CheckStartFightTime
// for each awaited model until the clock starts. Later tests cover turn commands, which pause a
// side until it is released, target rules, quick fights and the time scale. Much of this state
// sits in singletons, so the fixture and several tests reset it by hand.
constexpr char kBattleCoolDownModel[] = "battle_float32.py";

// A rival of monster 501 in a server-computed fight record.
SServerFightCharData ServerRivalRecord(std::int64_t lOnlyID, std::int32_t nPosition, std::int32_t nCDTime,
                                       std::int32_t nMaxHP = 0, std::int32_t nHP = 0) {
    SServerFightCharData f;
    f.lOnlyID = lOnlyID;
    f.nID = 501;
    f.nPosition = nPosition;
    // The cool-down is given in thousandths; the set-up turns it into the seconds of m_fCDTime.
    f.nCDTime = nCDTime;
    f.nMaxHP = nMaxHP;
    f.nHP = nHP;
    f.lstSkillID = {101};
    f.lstSkillLv = {1};
    return f;
}

// The server-computed fight's record of these rivals, in place of any
// loaded before.
void LoadServerRecord(const std::vector<SServerFightCharData>& rivals) {
    auto record = std::make_shared<SServerFightData>();
    record->lKey = 1;
    record->vMonster.emplace(rivals.begin(), rivals.end());
    ServerFightMgr& replay = ServerFightMgr::Instance();
    // Cleared first, so nothing of an earlier record is left beside the new one.
    replay.ClearData();
    // The details are empty: these tests place the fighters from the record and do not replay its
    // fight.
    replay.SetServerFightData(record, std::make_shared<ServerFightMgr::Details>());
}

// The verification's server team of fight point 40 (NPC 3), prepared for
// the coming fight: only id, monster and place of each.
constexpr std::int32_t kVerifiedPoint = 40;
void PrepareVerifiedTeam(std::initializer_list<std::tuple<std::int32_t, std::int32_t, std::int32_t>> monsters) {
    FightVerifyMgr& verify = FightVerifyMgr::Instance();
    // No team load is left pending when the team is handed over below.
    verify.NeedLoadTeam(false);
    SFightMonsterID team;
    team.nElementID = kVerifiedPoint;
    team.nNpcID = 3;
    for (const auto& [nOnlyID, nMonsterID, nPos] : monsters) {
        SMonsterInfo m;
        m.nOnlyID = nOnlyID;
        m.nMonsterID = nMonsterID;
        m.nPos = nPos;
        team.lstMonster.push_back(m);
    }
    verify.AckServerFightMonster_Single(team);
    // The team is asked for by fight point and NPC together, so both must match what was set
    // above.
    EXPECT_TRUE(verify.CanLoadMonster(kVerifiedPoint, 3));
}

// A player whose PK mode and camp the test sets.
class PkPlayer : public CPlayer {
public:
    PkPlayer(std::int32_t nMode, std::int32_t nCamp) : CPlayer(tEntity_Class_Player, 900), m_nMode(nMode), m_nCamp(nCamp) {}
    std::int32_t GetPKMode() override { return m_nMode; }
    std::int32_t GetCampId() override { return m_nCamp; }

private:
    std::int32_t m_nMode;
    std::int32_t m_nCamp;
};

// Adds to the hub fixture the game services, the screens and a 3 by 3 grid, and helpers for
// finding fighters and for making them by hand.
class BattleSetUpTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        fighthosttest::RegisterDataBlocks();
        GameServices::Install();
        BuildScreens();
        // Three by three, so positions 1 to 9 have a place. Tests that call Running().Reset() set
        // the size again afterwards.
        Running().Phalanx().SetTitle({3.0f, 3.0f});
        // A turn test below looks for an Info line of the fighter's steps in the log.
        GlobleConfig::m_bLogAllState = true;
    }
    void TearDown() override {
        GlobleConfig::m_bLogAllState = false;
        // The callback is static and one test gives it a lambda that refers to its own locals, so
        // it must not outlive that test.
        Fight::SetCountDownFun(nullptr);
        fighthosttest::ResetCreaturesAndFightHosts();
        // Point 40's team would otherwise still be there for the next test's fight.
        FightVerifyMgr::Instance().DeleteServerFMonster(kVerifiedPoint);
        CMonsterTable::ResetStatics();
        CSkillTable::ResetStatics();
        CommonXML::ResetInstance();
        HubTest::TearDown();
    }
    static Fight& Running() { return *Hub().RunningFight(); }
    static GameMain& Main() { return GameMain::GetInstance(); }
    static FightSetUp& Placing() { return FightSetUp::GetInstance(); }
    stage::SceneNode* Marker(const std::string& name, const stage::Vector3& pos) {
        stage::SceneNode* node = fx.MakeNode(name);
        // The node needs the tag as well as its name, which is the marker's number: 1 to 9 for the
        // own side, 11 to 19 for the rivals.
        node->SetTag(FightSetUp::kFightTitleTag);
        node->GetPlacement().SetWorldPosition(pos);
        return node;
    }
    // The main role, past its first game.
    static std::shared_ptr<CMainRole> MakeRole() {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        EXPECT_NE(role, nullptr);
        // A failed EXPECT does not end the function, so the role is checked again before it is
        // used.
        if (role && role->GetCharInfo().m_baseinfo != nullptr) role->GetCharInfo().m_baseinfo->m_bFirstGame = false;
        return role;
    }
    static std::shared_ptr<CMonster> Fighter(std::uint64_t uId) { return GameMonsterMgr::GetInstance().Get(uId); }
    // Finds the fighter's entry on the fight clock, or null when the fighter was never put there.
    static CTimeManger::Member Timed(std::uint64_t uId) {
        for (const CTimeManger::Member& m : Running().TimeManger().Members()) {
            if (m && m->m_nOnlyID == uId) return m;
        }
        return nullptr;
    }
    static std::shared_ptr<CMonster> ArmedMonster(std::uint64_t uId, tEntity_Class eChild, const stage::Vector3& pos) {
        auto made = std::dynamic_pointer_cast<CMonster>(
            CreatureWorld::CreateMonster(tEntity_Class_Monster, eChild, uId, true));
        // The fight data blocks are put in by hand because the turn code works on them; the strike
        // test reads the skill type back from m_charother.
        made->m_formulardata = std::make_shared<CFormularData>();
        made->m_formulardata->m_charattr = std::make_shared<CCharAttr>();
        made->m_formulardata->m_charother = std::make_shared<CCharOtherData>();
        made->SetPos(pos);
        return made;
    }
    static void InstallSkills() {
        using Cells = std::vector<std::pair<std::string_view, std::string_view>>;
        const auto row = [](const char* id, const char* object, const char* longRange) {
            return Cells{{"m_nID", id}, {"m_strType", "WaiGong"}, {"m_strSkilObjectType", object},
                         {"m_bIsLongRange", longRange}, {"m_fSpeed", "1.5"}};
        };
        // Skill 102 is 101 with long range, and 103 is 101 with another target kind, so a
        // difference in behaviour can be traced to one column.
        tablefixture::Install<CSkillTable, CSkillTableFixture>(
            {row("101", "DiFangDanTi", "0"), row("102", "DiFangDanTi", "1"), row("103", "WoFangDanTi", "0")});
    }
    static void InstallMonsters() {
        // The speeds are 2.5 and 3.5 thousandths of a second, two exact halves for the rounding
        // test. Monster 501 has two skills and 502 one.
        tablefixture::Install<CMonsterTable, CMonsterTableFixture>(
            {{{"m_nID", "501"}, {"m_strSkillID", "101|103"}, {"m_strSkillLv", "2"}, {"m_fSpeed", "0.0025"}},
             {{"m_nID", "502"}, {"m_strSkillID", "102"}, {"m_strSkillLv", "1"}, {"m_fSpeed", "0.0035"}}});
    }

};

TEST_F(BattleSetUpTest, RecordPositionsBecomeFormationPointsCellsAndMarkers) {
    // Counting from zero, the point is the position divided by 3 and its remainder: 5 becomes 4,
    // hence (1, 1). Number 14 wraps round to the point of 5, so a rival's marker number must not
    // be used here: its position 4 belongs to marker 14 but to point (1, 0).
    for (const auto& [nPosition, x, y] : {std::tuple{1, 0.0f, 0.0f}, {5, 1.0f, 1.0f}, {9, 2.0f, 2.0f}, {14, 1.0f, 1.0f}}) {
        EXPECT_EQ(FightSetUp::PhalanxPoint(nPosition), (stage::Vector2{x, y})) << nPosition;
    }
    // A rival record's position 4 stands on marker 14 at formation point
    // (1, 0); position 5 has no marker and stands at the origin.
    Marker("14", {5.0f, 0.0f, 7.0f});
    Marker("2", {0.0f, 0.0f, 0.0f});
    MakeRole();
    // The markers must be taken in before the rivals are placed on them.
    Placing().LoadTeamFlag(false);
    // One rival with a marker, one without, and one without a number, which must be skipped.
    LoadServerRecord({ServerRivalRecord(701, 4, 1500, 90, 60), ServerRivalRecord(702, 5, 1500),
                      ServerRivalRecord(0, 6, 1500)});
    stage::LogCapture capture;
    Placing().LoadServerFightRival();
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "未找到敌方怪物的位置！Index=5"));

    const std::shared_ptr<CMonster> rival = Fighter(701);
    ASSERT_NE(rival, nullptr);
    // Position holds the marker's number, the record's 4 plus 10.
    EXPECT_EQ(rival->Position(), 14);
    // The birthplace is flat: the marker's x and z, without its height.
    EXPECT_EQ(rival->BornPos(), (stage::Vector2{5.0f, 7.0f}));
    const CPhalanx::Member member = Running().Phalanx().GetMember(701);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->m_eFlag, eCamp_Bule);
    EXPECT_EQ(member->m_vecPhalanxPoint, (stage::Vector2{1.0f, 0.0f}));
    ASSERT_NE(Timed(701), nullptr);
    // The clock's entry keeps the record's own position, 4, not the marker's 14.
    EXPECT_EQ(Timed(701)->m_nPosIndex, 4);
    ASSERT_NE(Fighter(702), nullptr);
    EXPECT_EQ(Fighter(702)->BornPos(), (stage::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(Fighter(0), nullptr) << "a record without a number is skipped";
    // The replay knows each fighter by its marker.
    EXPECT_EQ(ServerFightMgr::Instance().GetMemberID(14), 701u);
    EXPECT_EQ(ServerFightMgr::Instance().GetMemberID(15), 702u);
    // The rival without a marker is awaited too, since it still joins the fight.
    EXPECT_EQ(Placing().NeedLoadFightModels(), (std::vector<std::uint64_t>{701, 702}));
}

TEST_F(BattleSetUpTest, TheDefenderOfATournamentMakesItsOwnNumbersAndTheAttackerTheRivals) {
    const auto record = [](std::int64_t lOnlyID, std::int32_t nHeroID, std::int32_t nPosition) {
        SArenaHeroInfo info;
        info.nOnlyID = lOnlyID;
        info.nHeroID = nHeroID;
        info.nLevel = 1;
        info.nPosition = nPosition;
        // The first attribute is the cool-down in thousandths: 2000 comes back as 2.0 seconds
        // below.
        info.vAttr[0] = 2000;
        info.vSkillID[0] = 101;
        return std::vector<std::optional<SArenaHeroInfo>>{info};
    };
    fightmodes::Tourn(true);
    for (const bool bDefend : {true, false}) {
        SCOPED_TRACE(bDefend ? "defends" : "attacks");
        // Both passes use the same records, so the fighters of the first must be gone before the
        // second places its own.
        GameMonsterMgr::GetInstance().CleanUp(false);
        Running().Reset();
        Running().Phalanx().SetTitle({3.0f, 3.0f});
        auto tourn = std::make_shared<SArenaFightDataEx>();
        // The source team stands on the red side and the destination team on the blue one,
        // whichever of them is the player's.
        tourn->sSrcData = record(31, 7, 1);
        tourn->sDstData = record(41, 8, 2);
        ArenaFightMgr::Instance().SetServerFightDataTourn(tourn, bDefend);
        Placing().LoadTeamMember();

        std::vector<std::uint64_t> red;
        std::vector<std::uint64_t> blue;
        for (const auto& m : Running().Phalanx().Red()) red.push_back(m->m_nOnlyID);
        for (const auto& m : Running().Phalanx().Bule()) blue.push_back(m->m_nOnlyID);
        ASSERT_EQ(red.size(), 1u);
        ASSERT_EQ(blue.size(), 1u);
        // One side keeps its record's number and the other gets a new one. Attacking, red is 31
        // and blue is not 41; defending, red is not 31 and blue is 41.
        EXPECT_EQ(red[0] == 31, !bDefend);
        EXPECT_EQ(blue[0] == 41, bDefend);
        EXPECT_TRUE(Running().TimeManger().IsTournFight());
        ASSERT_NE(Timed(red[0]), nullptr);
        EXPECT_FLOAT_EQ(Timed(red[0])->m_fCDTime, 2.0f);
    }
}

TEST_F(BattleSetUpTest, TheFightClockStartsWithTheLastModelAndKeepsAStartTimeSet) {
    DoneBattleNet& requests = DoneBattleNet::Instance();
    ServerFightMgrEx& verified = ServerFightMgrEx::Instance();
    // One pass with no start time set and one with 7 seconds already set.
    for (const float fStart : {0.0f, 7.0f}) {
        verified.ClearData();
        requests.IsReqBattle(true);
        Running().TimeManger().SetStartTime(fStart);
        // Number 5 is not awaited yet, so this report must leave no trace; otherwise the model
        // would count as loaded too early.
        Placing().CheckStartFightTime(5) ;
        EXPECT_TRUE(Placing().FightModelsInited().empty()) << "nothing is awaited yet";
        Placing().AddNeedLoadFightModel(5);
        Placing().AddNeedLoadFightModel(6);
        // One of two models is in. Neither the start time, the start request nor the verified
        // fight may change before the other arrives.
        Placing().CheckStartFightTime(5);
        EXPECT_FLOAT_EQ(Running().TimeManger().StartTime(), fStart) << "one model still loads";
        EXPECT_TRUE(requests.IsReqBattle()) << "the start request still loads";
        EXPECT_FALSE(verified.IsNeedWaitAutoFight());
        Placing().CheckStartFightTime(6);
        // The last model sets the start time to 20 when it was 0; a time already set, 7, is left
        // alone.
        EXPECT_FLOAT_EQ(Running().TimeManger().StartTime(), fStart > 0.0f ? fStart : 20.0f);
        EXPECT_TRUE(Placing().NeedLoadFightModels().empty());
        // The verified fight starts, waiting for its fighters, and the start
        // request is done loading.
        EXPECT_TRUE(verified.IsNeedWaitAutoFight());
        EXPECT_FALSE(requests.IsReqBattle());
    }
    // The monsters' row of a loaded fighter reaches the set-up.
    Placing().AddNeedLoadFightModel(8);
    // The game's own way in: it has the same effect as reporting number 8 to CheckStartFightTime
    // directly.
    GameTransitions::Get().fighterReady(8);
    EXPECT_TRUE(Placing().NeedLoadFightModels().empty());
}

TEST_F(BattleSetUpTest, TheCountdownIsTheTowersTheTournamentsOrFiveMinutes) {
    MakeRole();  // the tournament's switch is the main role's
    // The tower's next layer allows 90 seconds, a tournament fight 45.
    tablefixture::Install<CPaTaTable, CPaTaTableFixture>({{{"m_nID", "1"}, {"m_fLimitTime", "90"}}});
    CommonXML::Instance().m_sTournCfg.nFightTime = 45;
    PaTaLogic* tower = PaTaLogic::GetInstance();
    ASSERT_NE(tower, nullptr);
    // The second case has both switches on and expects 90, so the tower's limit goes before the
    // tournament's 45. With neither, the fight gets 300 seconds.
    for (const auto& [bPaTa, bTourn, fSeconds] :
         {std::tuple{true, false, 90.0f}, {true, true, 90.0f}, {false, true, 45.0f}, {false, false, 300.0f}}) {
        SCOPED_TRACE(std::to_string(bPaTa) + std::to_string(bTourn));
        tower->InPaTaFight(bPaTa);
        fightmodes::Tourn(bTourn);
        // A value none of the cases expects, so a countdown that was not written would show.
        Running().SetCountDownTime(1.0f);
        Placing().LoadBattleTeam();
        EXPECT_FLOAT_EQ(Running().CountDownTime(), fSeconds);
    }
    EXPECT_FLOAT_EQ(tower->CountDownTime(), 90.0f) << "the tower keeps its copy";
    // A tower layer without a limit gives the fight no countdown.
    tablefixture::Install<CPaTaTable, CPaTaTableFixture>({{{"m_nID", "1"}, {"m_fLimitTime", "0"}}});
    // The layer's limit is now 0, which must not fall back to the 300 seconds: the fight's
    // countdown becomes 0 and the tower marks its own copy with -1.
    tower->InPaTaFight(true);
    fightmodes::Tourn(false);
    Running().SetCountDownTime(1.0f);
    Placing().LoadBattleTeam();
    EXPECT_FLOAT_EQ(Running().CountDownTime(), 0.0f);
    EXPECT_FLOAT_EQ(tower->CountDownTime(), -1.0f);
    tower->InPaTaFight(false);
    // The fixture's TearDown names the monster and skill tables but not this one, so the test
    // drops it itself.
    CPaTaTable::ResetStatics();
}

TEST_F(BattleSetUpTest, CoolDownsAreWholeMillisecondsAsTheFloat32ModelRoundsThem) {
    InstallMonsters();
    // The seconds are compared bit by bit, because a difference in the last bit can tip a half to
    // the other side. A fresh member then does the rounding, apart from how the value was loaded.
    const auto check = [](float fSeconds, const std::string& bits, const std::string& ms, const std::string& what) {
        EXPECT_EQ(float32model::Bits(fSeconds), bits) << what;
        CTimeMember member;
        member.m_fCDTime = fSeconds;
        member.FinalCDTime();
        EXPECT_EQ(std::to_string(member.m_nCDTime), ms) << what;
    };
    // The model's name is a template argument. A string literal cannot be one, so the name is an
    // array at namespace level.
    const std::string& out = float32model::OutputOf<kBattleCoolDownModel>();
    std::uint64_t uId = 800;
    const std::vector<std::string> perMille = float32model::RowsIn(out, "PERMILLE");
    ASSERT_FALSE(perMille.empty());
    for (const std::string& line : perMille) {
        std::istringstream cells(line);
        std::int32_t n = 0;
        std::string bits;
        std::string ms;
        cells >> n >> bits >> ms;
        // Each row gets a rival with a new number, as the earlier ones stay on the clock and Timed
        // must find this row's.
        LoadServerRecord({ServerRivalRecord(static_cast<std::int64_t>(++uId), 1, n)});
        Placing().LoadServerFightRival();
        const auto member = Timed(uId);
        ASSERT_NE(member, nullptr);
        check(member->m_fCDTime, bits, ms, line);
        // The loaded member must hold the rounded value already, without a further call to
        // FinalCDTime.
        EXPECT_EQ(std::to_string(member->m_nCDTime), ms) << line;
    }
    // A table's speed text, halves to even: 2.5 ms is 2 and 3.5 ms is 4.
    const std::vector<std::string> rows = float32model::RowsIn(out, "SECONDS");
    ASSERT_GE(rows.size(), 2u);
    // An empty team adds nobody, so the awaited list still has one fighter for each row read
    // above.
    Placing().LoadBattleRival(FightSetUp::RivalTeam{});
    EXPECT_EQ(Placing().NeedLoadFightModels().size(), perMille.size()) << "no rivals, nobody more";
    // Takes the earlier rivals off the clock, so the loop below sees the two table monsters.
    Running().TimeManger().Reset();
    FightSetUp::RivalTeam team;
    team.Add(501, 1);
    team.Add(502, 1);
    Placing().LoadBattleRival(team);
    // This counts on the model printing the speed of 501 in its first row and that of 502 in its
    // second, so the table above and the model must change together.
    for (const auto& [nMonsterID, line] : {std::pair{501, rows[0]}, {502, rows[1]}}) {
        std::istringstream cells(line);
        std::string text;
        std::string bits;
        std::string ms;
        cells >> text >> bits >> ms;
        for (const auto& m : Running().TimeManger().Members()) {
            const std::shared_ptr<CMonster> rival = Fighter(m->m_nOnlyID);
            if (rival && rival->MonsterID() == nMonsterID) check(m->m_fCDTime, bits, ms, line);
        }
    }
    for (const std::string& line : rows) {
        std::istringstream cells(line);
        std::string text;
        std::string bits;
        std::string ms;
        cells >> text >> bits >> ms;
        float f = 0.0f;
        // The text goes through the game's own number reader, so its parsing is checked along with
        // the rounding.
        ASSERT_TRUE(stage::TryParseFloat(text, f));
        check(f, bits, ms, line);
    }
}

TEST_F(BattleSetUpTest, RivalsOfTwoKindsTakeDistinctRandomCellsTheLowestByTheFirstKind) {
    InstallMonsters();
    FightSetUp::RivalTeam team;
    team.Add(501, 3);
    team.Add(502, 2);
    Placing().LoadBattleRival(team);
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> second;
    for (const auto& m : Running().Phalanx().Bule()) {
        const std::shared_ptr<CMonster> rival = Fighter(m->m_nOnlyID);
        ASSERT_NE(rival, nullptr);
        // Rival markers begin at 11. Marker 16, for example, is cell 5 and stands at point (1, 2).
        const std::int32_t cell = rival->Position() - 11;
        EXPECT_EQ(m->m_vecPhalanxPoint, (stage::Vector2{static_cast<float>(cell / 3), static_cast<float>(cell % 3)}));
        (rival->MonsterID() == 501 ? first : second).push_back(rival->Position());
    }
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 2u);
    std::vector<std::int32_t> all = first;
    all.insert(all.end(), second.begin(), second.end());
    // Sorting brings equal cells together, so a cell taken twice would be found as a neighbouring
    // pair.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "five distinct cells";
    EXPECT_GE(all.front(), 11);
    EXPECT_LE(all.back(), 19);
    // The cells are random but not the order of the kinds: the highest cell of 501, added first,
    // lies below the lowest of 502.
    EXPECT_LT(*std::max_element(first.begin(), first.end()), *std::min_element(second.begin(), second.end()));
    // The rows' skills: an enemy skill is not available, an ally skill is.
    const auto timed = Timed(Running().Phalanx().Bule()[0]->m_nOnlyID);
    // The first blue member is a 501, the kind added first, so its two skills come in the order of
    // its row.
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->m_lstFightSkill[0].m_nSkillID, 101);
    EXPECT_EQ(timed->m_lstFightSkill[0].m_nSkillLevel, 2);
    EXPECT_EQ(timed->m_lstFightSkill[1].m_nSkillID, 103);
}

// A map fight's own side: the hero stands on its formation place, so its
// loaded model is counted and the fight clock starts once both sides stand.
TEST_F(BattleSetUpTest, AMapFightsHeroTakesItsPlaceAndTheClockStartsWithBothSides) {
    InstallMonsters();
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}}});
    const std::shared_ptr<CMainRole> role = MakeRole();
    ASSERT_NE(role, nullptr);
    S_Hero record = rostertest::Record(61, 2, eHS_Fight);
    // The hero's place comes from this field; with 0 the hero would be off the grid, as the next
    // test shows.
    record.nPosIndex = 5;
    GameHeroMgr::Instance().AddHero(&record, eHS_Fight);
    PrepareVerifiedTeam({{71, 501, 1}});
    // Starts at 0, so the move to 20 can only come from the models reported below.
    Running().TimeManger().SetStartTime(0.0f);
    Placing().LoadTeamMember();

    ASSERT_EQ(Running().Phalanx().Red().size(), 1u);
    ASSERT_EQ(Running().Phalanx().Bule().size(), 1u);
    const std::shared_ptr<CMonster> hero = Fighter(61);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Position(), 5);
    // The rival's number is read from the grid rather than assumed to be the 71 of the prepared
    // team.
    const std::uint64_t uRival = Running().Phalanx().Bule()[0]->m_nOnlyID;
    ASSERT_EQ(Placing().NeedLoadFightModels().size(), 2u);
    // The rival is reported first, to show that one complete side is not enough.
    Placing().CheckStartFightTime(uRival);
    EXPECT_FLOAT_EQ(Running().TimeManger().StartTime(), 0.0f) << "the hero's model still loads";
    Placing().CheckStartFightTime(61);
    EXPECT_FLOAT_EQ(Running().TimeManger().StartTime(), 20.0f);
    GameHeroMgr::ResetInstance();
    CHeroTable::ResetStatics();
}

// A side with nobody on the grid can neither strike nor fall, and an empty
// rival side would read as won: such a fight ends as lost, as one whose time
// ran out, in the first frame of its clock once every model loaded; a fight
// with both sides standing keeps its time.
TEST_F(BattleSetUpTest, AFightWithASideOffTheGridEndsAsLostWhenItsClockStarts) {
    InstallMonsters();
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}}});
    ASSERT_NE(MakeRole(), nullptr);
    struct Case {
        std::int32_t nHeroPos;
        std::int32_t nRivalPos;
        const char* side;  // the side off the grid, or "" for none
    };
    // Position 0 means off the grid: first both sides stand, then the rivals are missing, then the
    // own side.
    for (const Case& c : {Case{5, 1, ""}, Case{5, 0, "rivals"}, Case{0, 1, "own side"}}) {
        const std::string what = std::to_string(c.nHeroPos) + "/" + std::to_string(c.nRivalPos);
        Running().Reset();
        Running().Phalanx().SetTitle({3.0f, 3.0f});
        Running().TimeManger().SetStartTime(0.0f);
        // Plenty of time, so a fight that ends in the first frame cannot have run out of it by
        // itself.
        Running().SetCountDownTime(300.0f);
        GameHeroMgr::ResetInstance();
        S_Hero record = rostertest::Record(61, 2, eHS_Fight);
        record.nPosIndex = c.nHeroPos;
        GameHeroMgr::Instance().AddHero(&record, eHS_Fight);
        PrepareVerifiedTeam({{71, 501, c.nRivalPos}});
        stage::LogCapture log;
        Placing().LoadTeamMember();
        eWinOrLosFlag ended = eWinOrLos_None;
        EXPECT_EQ(log.Count(stage::LogLevel::Warning), 0u) << what << ": nothing before the clock starts";
        // Works on a copy, because CheckStartFightTime takes each reported number out of the list
        // being walked.
        for (const std::uint64_t uId : std::vector<std::uint64_t>(Placing().NeedLoadFightModels()))
            Placing().CheckStartFightTime(uId);
        ASSERT_GT(Running().TimeManger().StartTime(), 0.0f) << what;
        // Notes the result at the moment the countdown function is called. When both sides stand,
        // the flag must still be eWinOrLos_None.
        Fight::SetCountDownFun([&] { ended = Running().EndFlag(); });
        // A single frame of 0.05 seconds: the sound fight loses next to nothing of its 300
        // seconds, the others end in it.
        Running().Update(0.0f, 0.05f);
        if (std::string(c.side).empty()) {
            EXPECT_EQ(ended, eWinOrLos_None) << what;
            EXPECT_GT(Running().CountDownTime(), 299.0f) << what;
            EXPECT_EQ(log.Count(stage::LogLevel::Warning), 0u) << what;
        } else {
            EXPECT_EQ(ended, eWinOrLos_Los) << what << ": never a win";
            EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, std::string("FightSetUp: the fight cannot go on: no fighter of the ") +
                                                            c.side + " stands on the formation grid; it ends as lost"))
                << what;
        }
        Fight::SetCountDownFun(nullptr);
        // Fighters and the prepared team are removed, since the next case uses the same numbers 61
        // and 71 again.
        GameMonsterMgr::GetInstance().CleanUp(false);
        FightVerifyMgr::Instance().DeleteServerFMonster(kVerifiedPoint);
    }
    GameHeroMgr::ResetInstance();
    CHeroTable::ResetStatics();
}

TEST_F(BattleSetUpTest, AServerFightWithoutItsRecordWaitsAndPlacesNobody) {
    const std::shared_ptr<CMainRole> role = MakeRole();
    ASSERT_NE(role, nullptr);
    // A fight the server computes: on for the role, and a cart robbery,
    // which the client does not verify.
    role->IsOpenServerFight(true);
    role->IsOpenCart(true);
    CartData::GetInstance().SetCartTargetDBID(5);
    // This and the next check make sure that the load below takes the server-fight way with no
    // record to place.
    ASSERT_TRUE(role->CanUseServerFight());
    ASSERT_FALSE(ServerFightMgr::Instance().HasData());
    Placing().LoadTeamMember();
    EXPECT_TRUE(ServerFightMgr::Instance().NeedLoadTeam()) << "the team loads when the record arrives";
    EXPECT_TRUE(Running().Phalanx().Bule().empty());
    CartData::ResetInstance();
}

// Two fighting heroes of hero row 2 on formation positions 2 and 5.
void FormationHeroes() {
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_fSpeed", "1"}}});
    GameHeroMgr::ResetInstance();
    for (const auto& [lOnlyID, nPos] : {std::pair{std::int64_t{7001}, 2}, {std::int64_t{7002}, 5}}) {
        S_Hero record = rostertest::Record(lOnlyID, 2, eHS_Fight);
        record.nPosIndex = nPos;
        GameHeroMgr::Instance().AddHero(&record, record.bState);
    }
}

TEST_F(BattleSetUpTest, AMapFightsHeroesStandOnTheirFormationPositions) {
    // A fighter without a position never reports its model loaded: a local
    // map fight's heroes would keep the clock waiting for ever.
    FormationHeroes();
    // Only position 2 has a marker. The hero on 5 still gets its position and is awaited, as the
    // grid place does not depend on a marker.
    Marker("2", {1.0f, 0.0f, 2.0f});
    MakeRole();
    Placing().LoadTeamFlag(false);
    Placing().LoadBattleHero();
    for (const auto& [uId, nPos] : {std::pair{std::uint64_t{7001}, 2}, {std::uint64_t{7002}, 5}}) {
        const std::shared_ptr<CMonster> hero = Fighter(uId);
        ASSERT_NE(hero, nullptr) << uId;
        EXPECT_EQ(hero->Position(), nPos) << uId;
    }
    // The own side uses the position itself as the marker's number, where a rival's has 10 added.
    // Marker 2 at (1, 0, 2) gives the birthplace (1, 2).
    EXPECT_EQ(Fighter(7001)->BornPos(), (stage::Vector2{1.0f, 2.0f}));
    EXPECT_EQ(Placing().NeedLoadFightModels(), (std::vector<std::uint64_t>{7001, 7002}));
    GameHeroMgr::ResetInstance();
    CHeroTable::ResetStatics();
}

TEST_F(BattleSetUpTest, AHeroTheServerRevivesStandsInTheNextFight) {
    FormationHeroes();
    for (const std::int64_t lOnlyID : {7001, 7002}) {
        GameHeroMgr::Instance().FindHero(lOnlyID, false)->SetDie();  // both fell in the last fight
    }
    GameHeroMgr::Instance().ResetHeroList();
    Msg_S_C_SendFightHeroHP reply;
    // Health above zero brings the hero back to life; 0 leaves the other one dead.
    for (const auto& [lOnlyID, nHP] : {std::pair{std::int64_t{7001}, 90}, {std::int64_t{7002}, 0}}) {
        CUpdateHeroHP entry;
        entry.m_lOnlyID = lOnlyID;
        entry.m_nHP = nHP;
        reply.vHeroHP.push_back(entry);
    }
    ASSERT_TRUE(DoneBattleNet::Instance().ProcessMsg(reply));
    EXPECT_FALSE(GameHeroMgr::Instance().FindHero(7001, false)->Die());
    EXPECT_TRUE(GameHeroMgr::Instance().FindHero(7002, false)->Die());
    Marker("2", {1.0f, 0.0f, 2.0f});
    MakeRole();
    Placing().LoadTeamFlag(false);
    Placing().LoadBattleHero();
    ASSERT_NE(Fighter(7001), nullptr);
    EXPECT_EQ(Fighter(7001)->Position(), 2);
    // The dead hero is neither placed nor awaited, so the clock does not wait for a model that
    // would not come.
    EXPECT_EQ(Fighter(7002), nullptr);
    EXPECT_EQ(Placing().NeedLoadFightModels(), (std::vector<std::uint64_t>{7001}));
    GameHeroMgr::ResetInstance();
    CHeroTable::ResetStatics();
}

TEST_F(BattleSetUpTest, TheCurrentTurnMarkerGoesToTheActingFightersCell) {
    MakeRole();
    stage::SceneNode* current = Marker(FightSetUp::kCurFightTitleName, {0.0f, 0.0f, 0.0f});
    Marker("1", {1.0f, 0.0f, 2.0f});
    Marker("19", {6.0f, 0.0f, 8.0f});
    stage::SceneNode* ten = Marker("10", {0.0f, 0.0f, 0.0f});
    // Taking in the markers also hides them; the current-turn marker is remembered for later use.
    Placing().LoadTeamFlag(false);
    EXPECT_FALSE(current->ActiveSelf());
    EXPECT_FALSE(ten->ActiveSelf());
    EXPECT_EQ(Placing().CurFightTitle(), current);
    Running().Phalanx().SetTitle({3.0f, 3.0f});
    // Red point (0, 0) belongs to marker 1 and blue point (2, 2) to marker 19: 2 times 3 plus 2,
    // counted from 11.
    for (const auto& [uId, flag, x, y] : {std::tuple{1ull, eCamp_Red, 0.0f, 0.0f}, {2ull, eCamp_Bule, 2.0f, 2.0f}}) {
        auto member = std::make_shared<CPhalanx::CMember>();
        member->m_nOnlyID = uId;
        member->m_eFlag = flag;
        member->m_vecPhalanxPoint = {x, y};
        Running().Phalanx().AddMember(member);
    }
    // Only x follows the fighter's marker. The height 0.5 and the depth 0.065 are the same for
    // both, although the markers lie at depths 8 and 2.
    for (const auto& [uId, expected] : {std::pair{2ull, stage::Vector3{6.0f, 0.5f, 0.065f}},
                                        {1ull, stage::Vector3{1.0f, 0.5f, 0.065f}}}) {
        CTurnBased::CElement element;
        element.m_nAttackerID = uId;
        Placing().UpdateFightTitle(element);
        EXPECT_EQ(current->GetPlacement().WorldPosition(), expected) << uId;
        EXPECT_TRUE(current->ActiveSelf());
    }
}

TEST_F(BattleSetUpTest, PetsStandBesideTheirFightersBySide) {
    MakeRole();
    // From a fighter born at (4, 6), a red pet stands 0.66 + 0.53 to the right at the same depth,
    // a blue one at one less in x and one more in z.
    for (const auto& [bRed, x, z] : {std::tuple{true, 4.0f + 0.66f + 0.53f, 6.0f}, {false, 3.0f, 7.0f}}) {
        const std::shared_ptr<CMonster> fighter = ArmedMonster(bRed ? 31 : 32, tEntity_Class_Monster, {});
        fighter->SetBornPos(4.0f, 6.0f);
        // The red pet is given number 0 and must get a fresh one; the blue pet keeps its 950.
        Placing().LoadBattlePet(*fighter, 7, bRed ? 0 : 950, bRed);
        ASSERT_GE(fighter->PetOnlyID(), 1) << "a pet without a number gets a fresh one";
        const auto pet = std::dynamic_pointer_cast<CPet>(Main().FindBiology(static_cast<std::uint64_t>(fighter->PetOnlyID())));
        ASSERT_NE(pet, nullptr) << bRed;
        EXPECT_EQ(pet->BornPos(), (stage::Vector2{x, z})) << bRed;
        EXPECT_EQ(pet->PetID(), 7);
        EXPECT_TRUE(pet->InBattle);
        if (!bRed) {
            EXPECT_EQ(fighter->PetOnlyID(), 950);
        }
    }
}

TEST(BattleTurnApproach, ATurnWalksIntoReachOrStrikesByDistanceKindAndReach) {
    constexpr std::int32_t kEnemy = 1;
    constexpr std::int32_t kAlly = 3;
    constexpr std::int32_t kAllAllies = 4;
    struct Case {
        const char* what;
        float fDistance;
        std::int32_t nObjectType;
        bool bLongRange;
        bool bMonster;
        bool bWalks;
    };
    // The reach is 3 and is inclusive, so at exactly 3.0 the fighter strikes. Long range spares a
    // monster the walk but not another fighter, and skills for the own side do not walk at any
    // distance.
    const Case cases[] = {
        {"melee far", 10.0f, kEnemy, false, true, true},
        {"melee near", 2.0f, kEnemy, false, true, false},
        {"melee at the reach", 3.0f, kEnemy, false, true, false},
        {"a monster's long range", 10.0f, kEnemy, true, true, false},
        {"another fighter's long range", 10.0f, kEnemy, true, false, true},
        {"an ally skill", 10.0f, kAlly, false, false, false},
        {"an all-allies skill", 10.0f, kAllAllies, false, true, false},
    };
    for (const Case& c : cases) {
        const auto goal = FightTurns::ApproachGoal({c.fDistance, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 2.0f,
                                                         c.nObjectType, c.bLongRange, c.bMonster, 3);
        EXPECT_EQ(goal.has_value(), c.bWalks) << c.what;
    }
    // The goal: the target plus the unit direction from (0.01, 0, 0.01) past
    // it to the attacker, times both radii times 1.8.
    const auto goal = FightTurns::ApproachGoal({10.0f, 0.0f, 4.0f}, {2.0f, 0.0f, 1.0f}, 1.5f, kEnemy, false,
                                                     true, 3);
    ASSERT_TRUE(goal);
    // The attacker at (10, 0, 4) less the shifted target (2.01, 0, 1.01). The goal lies 1.5 times
    // 1.8 = 2.7 from the target, about (4.53, 1.95), which is inside the reach of 3, so the walk
    // ends where the strike is possible.
    const stage::Vector3 dir = stage::vec::Normalized(stage::Vector3{7.99f, 0.0f, 2.99f});
    EXPECT_FLOAT_EQ(goal->x, 2.0f + dir.x * 1.5f * 1.8f);
    EXPECT_FLOAT_EQ(goal->z, 1.0f + dir.z * 1.5f * 1.8f);
}

TEST_F(BattleSetUpTest, ATurnInReachStrikesAtOnceWithTheSidePausedUntilReleased) {
    InstallSkills();
    // Both fighters stand on the same spot, so no walk comes before the strike.
    const std::shared_ptr<CMonster> attacker = ArmedMonster(11, tEntity_Class_Monster, {0.0f, 0.0f, 0.0f});
    const std::shared_ptr<CMonster> target = ArmedMonster(12, tEntity_Class_Monster, {0.0f, 0.0f, 0.0f});
    stage::LogCapture capture;
    // Attacker 11 uses skill 101 on target 12; the last value, 2, is the skill type that must
    // arrive in the attacker's fight data.
    FightTurns::DoneAttackCommand(CTurnBased::CElement{11, 12, 101, 1, 1.0f, false, 0, 2});
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Info, "士兵Step4")) << "the skill is used";
    // Here false names the soldiers' side and true, in the next test, the heroes'.
    EXPECT_TRUE(Running().Pause(false));
    EXPECT_EQ(attacker->m_formulardata->m_charother->m_eAttackSkillType, 2);
    // The turn is kept as pending while the side is paused. ResetTimeManger(false) drops it and
    // lets the side go on; without that release the queue would stand still.
    ASSERT_TRUE(GameState::GetInstance().TurnBaseElementByMonster());
    GameState::GetInstance().ResetTimeManger(false);
    EXPECT_FALSE(GameState::GetInstance().TurnBaseElementByMonster());
    EXPECT_FALSE(Running().Pause(false));
}

TEST_F(BattleSetUpTest, AMissingFighterOrSkillReleasesTheSideWithAnError) {
    InstallSkills();
    const std::shared_ptr<CMonster> attacker = ArmedMonster(11, tEntity_Class_Monster, {0.0f, 0.0f, 0.0f});
    const std::shared_ptr<CMonster> target = ArmedMonster(12, tEntity_Class_Monster, {1.0f, 0.0f, 0.0f});
    struct Case {
        std::uint64_t uTarget;
        std::int64_t lSkill;
        const char* text;
    };
    // First a target that does not exist, then a skill without a row, each with its own error
    // text.
    for (const Case& c : {Case{99, 101, "士兵找不到攻击对象或攻击目标!AttackerID=11TargetID=99"},
                          Case{12, 4040, "no skill or fight data"}}) {
        // The side is paused beforehand, so the check that it goes on proves an actual release.
        Running().StartPause(false);
        stage::LogCapture capture;
        FightTurns::DoneAttackCommand(CTurnBased::CElement{11, c.uTarget, c.lSkill, 1, 1.0f, false, 0, 0});
        EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, c.text)) << c.text;
        EXPECT_FALSE(Running().Pause(false)) << "the side goes on: " << c.text;
        EXPECT_FALSE(GameState::GetInstance().TurnBaseElementByMonster());
    }
    // The hero queue waits for the player; the avatar acts when asked and
    // a missing one releases the side.
    FightTurns::DoneAttackCommand_Hero(CTurnBased::CElement{11, 12, 101, 1, 1.0f, false, 0, 0});
    EXPECT_TRUE(Running().Pause(true));
    ASSERT_TRUE(GameState::GetInstance().TurnBasedElement());
    stage::LogCapture capture;
    MainBattleLogic::AutoUseSkill(*GameState::GetInstance().TurnBasedElement());
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "英雄找不到攻击对象或攻击目标!AttackerID=11TargetID=12"));
    // The release is the shared state's, on the hub's running fight.
    Running().StartPause(false);
    GameState::GetInstance().ResetTimeManger(false);
    EXPECT_FALSE(Running().Pause(false));
}

TEST_F(BattleSetUpTest, AnApproachEndsWithTheQueuedSkillOrSkill1800) {
    const std::shared_ptr<CMonster> walker = ArmedMonster(11, tEntity_Class_Monster, {0.0f, 0.0f, 0.0f});
    // No skill was queued for this walker, so the arrival falls back to the fixed skill at level
    // 1.
    FightTurns::MoveToPosCallBack(walker.get(), true);
    EXPECT_EQ(walker->m_SkillCastInfo.uSkillID, FightTurns::kFallbackSkillID);
    EXPECT_EQ(walker->m_SkillCastInfo.uSkillLevel, 1u);
    stage::LogCapture capture;
    // A walker that is gone must not stop the fight: the null is logged and not followed.
    FightTurns::MoveToPosCallBack(nullptr, true);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "pBiology == null，ResetTimeManger"));
}

TEST_F(BattleSetUpTest, TheTargetRules) {
    // A player in the camp mode by its camp against the role's (0).
    MakeRole();
    // In camp mode only the role's own camp, 0, is spared, and -1 counts as another camp. Peace
    // and team forbid the attack, free allows it, and so does a mode number beyond the personal
    // one.
    for (const auto& [nMode, nCamp, bCan] :
         {std::tuple<std::int32_t, std::int32_t, bool>{CreatureWorld::PKMODE_CAMP, 0, false},
          {CreatureWorld::PKMODE_CAMP, 3, true},
          {CreatureWorld::PKMODE_CAMP, -1, true}, {CreatureWorld::PKMODE_PEACE, 3, false},
          {CreatureWorld::PKMODE_TEAM, 3, false}, {CreatureWorld::PKMODE_FREE, 0, true},
          {CreatureWorld::PKMODE_PERSONAL + 1, 0, true}}) {
        PkPlayer player(nMode, nCamp);
        EXPECT_EQ(CreatureWorld::IsTargetCanPK(&player, false, true), bCan) << nMode << " " << nCamp;
        EXPECT_TRUE(CreatureWorld::IsTargetCanPK(&player, false, false)) << "no target needed";
    }
    EXPECT_FALSE(CreatureWorld::IsTargetCanPK(nullptr, false, true));
    const std::shared_ptr<CMonster> monster = ArmedMonster(11, tEntity_Class_Monster, {0.0f, 0.0f, 0.0f});
    // A monster has no PK mode to check and is a target at once.
    EXPECT_TRUE(CreatureWorld::IsTargetCanPK(monster.get(), false, true));

    const std::shared_ptr<CMonster> near = ArmedMonster(12, tEntity_Class_Monster, {1.0f, 0.0f, 1.0f});
    EXPECT_EQ(FightTurns::GetNearestBiology(near, 0.0f), nullptr) << "nothing is nearer than 0";
    EXPECT_EQ(FightTurns::GetNearestBiology(nullptr, 100.0f), nullptr);
    // An aura needs a valid target only when attacker, target and aura are all given.
    EXPECT_TRUE(FightTurns::IsTargetCanApplyAuras(nullptr, near, 5));
    EXPECT_TRUE(FightTurns::IsTargetCanApplyAuras(monster.get(), near, 0));
    const std::vector<std::shared_ptr<CBiology>> targets{near};
    // What comes back is the address of the list passed in, not a copy, so the caller's list must
    // live as long as the result is used.
    EXPECT_EQ(FightTurns::GetSkillBalanceBiology(targets, monster.get(), 1800, 1, 0), &targets);
    EXPECT_EQ(FightTurns::GetSkillBalanceBiology(targets, nullptr, 1800, 1, 0), nullptr);
    // The overload that takes a skill object gives null when there is none.
    EXPECT_EQ(FightTurns::GetSkillBalanceBiology(targets, monster.get(), nullptr, 0, 0.0f, 0.0f), nullptr);

    // Hexagram 0 gives 2 and 3 gives 5, star 3 gives 0 and 4 gives 1: two places on, with the star
    // wrapping at 5. Hexagram 6 and -1 and the square's 1 give position 0.
    for (const auto& [eKind, nIndex, nPos] :
         {std::tuple{FightTurns::eCamp_Hexagram, 6, 0}, {FightTurns::eCamp_FivePointedStar, 3, 0},
          {FightTurns::eCamp_Hexagram, 3, 5}, {FightTurns::eCamp_Hexagram, 0, 2},
          {FightTurns::eCamp_FivePointedStar, 4, 1}, {FightTurns::eCamp_Square, 1, 0},
          {FightTurns::eCamp_Hexagram, -1, 0}}) {
        EXPECT_EQ(FightTurns::GetCampPosIndex(eKind, nIndex), nPos) << eKind << " " << nIndex;
    }
}

TEST_F(BattleSetUpTest, ChainedTargetsAreTheCurrentTargetsSideMates) {
    Running().Phalanx().SetTitle({3.0f, 3.0f});
    // Three side-mates in a row, with the target, 22, in the middle, so a search must step over
    // it.
    for (const auto& [uId, x] : {std::pair{21ull, 0.0f}, {22ull, 1.0f}, {23ull, 2.0f}}) {
        auto member = std::make_shared<CPhalanx::CMember>();
        member->m_nOnlyID = uId;
        member->m_eFlag = eCamp_Bule;
        member->m_vecPhalanxPoint = {x, 0.0f};
        Running().Phalanx().AddMember(member);
    }
    auto target = std::make_shared<CFormularData>();
    target->m_charattr = std::make_shared<CCharAttr>();
    target->m_charattr->SetCharAttr(eCharAttr_OnlyID, 22);
    AttackState::ChainTargets one;
    // With false all side-mates go into one list under key 0; the target itself is left out.
    AttackState::FillTargetsByPassiveEffect(3, false, target, one);
    ASSERT_EQ(one.Count(), 1);
    EXPECT_EQ(*one.Find(0), (std::vector<std::uint64_t>{21, 23}));
    AttackState::ChainTargets each;
    // With true each side-mate gets a list of its own. The limit of 2 counts positions and not
    // mates found, so 21 is taken, 22 is skipped and 23 is not reached.
    AttackState::FillTargetsByPassiveEffect(2, true, target, each);
    ASSERT_EQ(each.Count(), 1) << "only the first two positions, the target's own skipped";
    EXPECT_EQ(*each.Find(0), (std::vector<std::uint64_t>{21}));
    AttackState::ChainTargets none;
    // A count of 0 chains to nobody and adds not even an empty list.
    AttackState::FillTargetsByPassiveEffect(0, false, target, none);
    EXPECT_TRUE(none.Empty());
}

TEST_F(BattleSetUpTest, ASpeedyFightKeepsItsCallbackUntilTheFightEnds) {
    LogicCommon& common = LogicCommon::GetInstance();
    // The end and the clearing are the starter's own functions (they capture nothing).
    static std::vector<std::pair<std::int32_t, bool>> fired;
    static int cleared;
    // Statics keep their values when the test is run again in the same process, so both are set
    // back here.
    fired.clear();
    cleared = 0;
    HeroBattleLogic::SpeedyFight(3, 17, 501, [](std::int32_t n, bool b) { fired.emplace_back(n, b); }, false,
                       [] { ++cleared; });
    // The second start gives neither callback nor clearing function. Those of the first stay,
    // while its numbers are replaced.
    HeroBattleLogic::SpeedyFight(4, 18, 502, nullptr, false);
    EXPECT_TRUE(common.IsSpeedFight()) << "no callback keeps the earlier one";
    common.FightCallBack(true);
    // The first start's callback is called with the second start's index, 18 and not 17.
    EXPECT_EQ(fired, (std::vector<std::pair<std::int32_t, bool>>{{18, true}}));
    EXPECT_EQ(cleared, 1) << "the starter undoes its part once the fight is cleared";
    EXPECT_FALSE(common.IsSpeedFight());
    EXPECT_EQ(common.LastOPIndex(), -1);
    EXPECT_EQ(common.SpeedyMonster(), 0);
    // Clearing again must not call the starter's function a second time, so it is dropped after
    // its first use.
    common.ClearSpeedFight();
    EXPECT_EQ(cleared, 1) << "once";
}

TEST_F(BattleSetUpTest, EachFightStartLeavesFromWhereTheRoleStands) {
    const std::shared_ptr<CMainRole> role = MakeRole();
    ASSERT_NE(role, nullptr);
    // The qualified call runs the base class's SetPos even if the role overrides it.
    role->CBiology::SetPos(stage::Vector3{4.0f, 0.0f, 9.0f});
    // Any value other than -1 will do; it shows that starting the arena fight resets the map
    // number.
    GameState::GetInstance().LastFlyMapID(12);
    ArenaFightMgr::Instance().ArenaFight(5);
    EXPECT_EQ(GameState::GetInstance().LastFlyMapID(), -1);
    EXPECT_EQ(GameState::GetInstance().LastFlyPos().x, role->GetPos().x);
    EXPECT_EQ(GameState::GetInstance().LastFlyPos().z, role->GetPos().z);
    EXPECT_EQ(ArenaFightMgr::Instance().CurFightRanking(), 5);
    EXPECT_TRUE(ArenaFightMgr::Instance().IsArenaFight());
}

TEST_F(BattleSetUpTest, TheTimeScaleIsTheRolesFightSpeedAndChangesOnlyWhenItDiffers) {
    EXPECT_FLOAT_EQ(RoleLogicCommon::GetTimeScale(true), 1.0f) << "1 without a role";
    // The role at step 2 of width 5: speed 15.
    const std::shared_ptr<CMainRole> role = MakeRole();
    CommonXML::Instance().m_nVIPAddFightSpeed = 5;
    CommonXML::Instance().m_nSpeedQuestID = 495;
    // The step is the count of quest 495, the number set just above as the speed quest.
    GameQuestMgr::GetInstance().SetQuestCount(495, 2, false);
    EXPECT_FLOAT_EQ(RoleLogicCommon::GetTimeScale(true), 1.5f);

    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    // The test switch takes the place of the role's own speed, so 2.5 is expected and not 1.5.
    CommonXML::Instance().m_bTestOpenSpeed = true;
    CommonXML::Instance().m_fTestFightSpeed = 2.5f;
    RoleLogicCommon::CheckTimeScale(true);
    EXPECT_FLOAT_EQ(clock.TimeScale(), 2.5f);
    // With false the scale goes back to 1, whatever speed is set.
    RoleLogicCommon::CheckTimeScale(false);
    EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f);
    role->CheckFightSpeedScale();  // step 2 is not open without a bought speed
    EXPECT_FLOAT_EQ(clock.TimeScale(), 2.5f) << "the role's fight-speed check reaches the helper";
    GameQuestMgr::ResetInstance();
}

// An ordinary fight's rivals are the verification's team of the fight point
// it prepared, whatever map point the hub stands on.
TEST_F(BattleSetUpTest, AMapFightLoadsTheVerificationsTeamOfTheFightPoint) {
    InstallMonsters();
    // The fight of point 40 was prepared with the team already there.
    PrepareVerifiedTeam({{71, 501, 1}, {72, 502, 3}, {73, 999, 5}});
    GameLogicManager& hub = Hub();
    // Four local monsters of kind 501 as a decoy: had they been loaded, the numbers 71 and 72
    // would not be the awaited ones.
    FightSetUp::RivalTeam local;
    local.Add(501, 4);
    GameState::GetInstance().SetCurBattleRival(local);
    // The hub must stand on another point, or the test could not tell the prepared fight point
    // from the map point.
    ASSERT_NE(GameState::GetInstance().CurMapPointID(), 40);
    // The change of show type starts the load; no load function is called here.
    hub.SetMapShowType(eMapType_Fight);
    std::vector<std::uint64_t> loading = Placing().NeedLoadFightModels();
    // Sorted before comparing, so the test does not depend on the order of loading.
    std::sort(loading.begin(), loading.end());
    EXPECT_EQ(loading, (std::vector<std::uint64_t>{71, 72})) << "monster 999 has no row";
    ASSERT_NE(Fighter(72), nullptr);
    EXPECT_EQ(Fighter(72)->MonsterID(), 502);
    EXPECT_EQ(GameState::GetInstance().CurBattleRival().Count(), 2) << "the server's team replaces the local one";
}

TEST_F(BattleSetUpTest, AFightMapsShowTypeLoadsTheBattleTeam) {
    InstallMonsters();
    GameLogicManager& hub = Hub();
    // Two rivals of the same kind with numbers and places of their own must count as two.
    PrepareVerifiedTeam({{71, 501, 1}, {72, 501, 2}});
    hub.SetMapShowType(eMapType_Fight);
    EXPECT_EQ(Placing().NeedLoadFightModels().size(), 2u) << "both rivals await their models";
    // Neither the tower nor a tournament is on, so the ordinary five minutes apply.
    EXPECT_FLOAT_EQ(Running().CountDownTime(), 300.0f);
}

}  // namespace
