// The map fights: the formation and TP checks with their tips, the choice
// between a server fight and a client fight, the team builder, the
// end of a fight with its sounds, the injuries, the drops and the
// experience multipliers; over the composed game's role, roster, result
// screen, fight start and outgoing queue.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Fight/Fight.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Battle/FightStartNet.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/CMainRoleStatus.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightDataEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqMove.h"
#include "Tervalo/Messages/Msg_C_S_ReqStartFight.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Records/SFightMonsterID.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CDropItemElement.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CMonsterTableFixture.h"
#include "TervaloUtil/Tables/CSceneMapPointTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/GameFlow/GameFixture.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "tests/Tervalo/GameFlow/HubTestSupport.h"
#include "tests/Tervalo/Logic/SoundPlaysSupport.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"

namespace mapfightstest {
namespace {

using Type = eMapPoint_MatchType;
using Log = std::vector<std::string>;

// A roster hero whose row id is its unique id, in the formation unless told
// otherwise; ready to fight with a weapon in its weapon part and an outer
// skill chosen, unless told otherwise.
struct Hero {
    // Doubles as the hero table row id when AddHero builds the record, so just the heroes numbered
    // 12 find a table row and with it a name.
    std::int64_t lOnlyID = 0;
    bool bMain = false;
    bool bWeapon = true;
    bool bSkill = true;
    // Serves twice in AddHero: as the state in the record and as the state the roster files the
    // hero under. eHS_Fight puts the hero in the formation.
    std::int32_t nState = eHS_Fight;
};

// Each test gets a composed game with a role in a scene, an empty roster and an empty outgoing
// queue. The tests drive the fight code and then read what it left behind: queued requests, tips,
// the pending fight start, the result screen. The static helpers work on the game's singletons, so
// they can be called in any order after SetUp.
class MapFightsTest : public gamekit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The ids are those the fight checks look their tips up by; {0} takes the name of the hero
        // at fault. The tests compare the finished texts, so a wrong id shows up as a wrong or
        // absent tip.
        Table<CStringTable, CStringTableFixture>({{{"m_nID", "875"}, {"m_strInfo", "no heroes"}},
                                                  {{"m_nID", "876"}, {"m_strInfo", "{0} has no weapon"}},
                                                  {{"m_nID", "877"}, {"m_strInfo", "{0} has no skill"}},
                                                  {{"m_nID", "768"}, {"m_strInfo", "no TP"}}});
        // Row 12 is the sole hero row, which gives the roster one named hero. Hero 13 in the
        // formation test relies on having none.
        Table<CHeroTable, CHeroTableFixture>({{{"m_nID", "12"}, {"m_strName", "Qiu"}}});
        role = MainRole("Ling").Role();
        ASSERT_NE(role, nullptr);
        role->IsOpenRolePosLog(true);
        ASSERT_TRUE(CreatureWorld::EnterScene(role, 10.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f));
        role->ChangeCreatureName("Ling");
        StartScreens({"GameMain", "DoneBattle", "MessageTips"});
        result = DoneBattleLogic::GetInstance();
        tips = MessageTipsLogic::GetInstance();
        ASSERT_NE(result, nullptr);
        ASSERT_NE(tips, nullptr);
        // The roster and the queue are emptied last, after the role has entered and the screens
        // have started, so nothing the setup left there is counted by a test.
        GameHeroMgr::ResetInstance();
        ClearQueue();
    }
    void TearDown() override {
        // Some tests register a Fight that is a local of the test body and is gone by now. The
        // pointer is dropped before the base fixture tears the game down, so nothing there can
        // follow it.
        GameState::GetInstance().SetRunningFight(nullptr);
        GameFixture::TearDown();
    }
    static GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }
    static MapFights& Fights() { return MapFights::GetInstance(); }
    // Adds to the present roster without resetting it, so a test can grow a formation step by
    // step. An unset bWeapon or bSkill leaves that slot as the fresh record has it.
    static std::shared_ptr<CHero> AddHero(const Hero& spec) {
        S_Hero r = rostertest::Record(spec.lOnlyID, static_cast<std::int32_t>(spec.lOnlyID), spec.nState);
        r.bMainRole = spec.bMain;
        std::shared_ptr<CHero> hero = GameHeroMgr::Instance().AddHero(&r, spec.nState);
        if (spec.bWeapon) hero->GetEquip(2)->m_nItemID = 3001;
        if (spec.bSkill) hero->GetHeroInfo().m_vSelSkill[0] = 101;
        return hero;
    }
    static Hero Ready(std::int64_t lOnlyID, bool bMain = false) { return Hero{lOnlyID, bMain}; }
    // Replaces the whole roster, in the order given. Hero pointers and changes made to earlier
    // heroes don't carry over to the new formation.
    static void Formation(std::initializer_list<Hero> heroes) {
        GameHeroMgr::ResetInstance();
        for (const Hero& hero : heroes) AddHero(hero);
    }
    template <class M>
    static std::vector<const M*> Queued() {
        // The pointers don't own the messages: read them before ClearQueue or before the queue is
        // processed.
        return flowtest::QueuedRequests<M>();
    }
    static void ClearQueue() { MsgMgrInstance::GetInstance().m_lstMsg.Clear(); }
    // The texts of the move reports and of the position log sent so far.
    static Log MoveTexts() {
        Log out;
        for (const auto* m : Queued<Msg_C_S_ReqMove>()) out.push_back(m->m_szInfo);
        return out;
    }
    static Log MovePosTexts() {
        Log out;
        for (const auto* m : Queued<Msg_C_S_ReqChangeMainRolePos>()) out.push_back(m->strInfo.Value());
        return out;
    }
    // The fight start the hub left for the server's answer: "row r monster m
    // can load" or "... wait"; "none" before one.
    static std::string FightInfo() {
        // Reads the pending start without consuming it, so a start from an earlier step stays
        // visible until FightStartNet is reset.
        const FightStartNet& start = FightStartNet::Instance();
        if (!start.m_bHasSelPair) return "none";
        return "row " + std::to_string(start.m_nSelPairID) + " monster " + std::to_string(start.m_nBossID) +
               (start.m_bIsCanLoad ? " can load" : " wait");
    }
    // Hands over the tips queued since the last call and clears them, so each check sees its own
    // step's tips. Blank entries are left out, which lets an empty log stand for no text shown.
    Log TakeTips() {
        Log shown;
        for (const std::string& text : tips->Queue()) {
            if (!text.empty()) shown.push_back(text);
        }
        tips->ClearlstTipsInfo();
        return shown;
    }
    template <class W>
    static stage::SceneNode* MakingNode(W* widget) {
        return widget != nullptr ? widget->Node() : nullptr;
    }
    // Null when the main screen, its UI or the sprite doesn't exist; tests assert on it before
    // asking whether it is active.
    static stage::SceneNode* BattleAnim() {
        GameMainLogic* hud = GameMainLogic::GetInstance();
        GameMainUI* ui = hud != nullptr ? hud->GetUI() : nullptr;
        return ui != nullptr ? MakingNode(ui->GetSprite_BattleAnimObject()) : nullptr;
    }
    // Fights of the role's map are verified unless they are cart fights.
    void VerifyFights(bool bOn) {
        // The cart switch and the cart's target are set together, so a call with the opposite
        // value fully undoes the one before.
        role->IsOpenCart(!bOn);
        CartData::GetInstance().SetCartTargetDBID(bOn ? 0 : 5);
    }
    // The bag's items: "id xcount" in bag order.
    Log Bag() const {
        Log out;
        // Empty places in the pack are skipped, so the log lists held items and not cells.
        for (const auto& [onlyID, item] : role->GetBag()->m_dicPackItem) {
            if (item) out.push_back(std::to_string(item->m_nItemID) + " x" + std::to_string(item->m_nItemCount));
        }
        return out;
    }

    // The server's team of that point: monster 9 on that formation position.
    static void StandingTeam(std::int32_t nPoint, std::int32_t nPos) {
        // Plays the server's answer: one team with one monster, handed to the verify manager as an
        // arrived reply. The closing check makes a team that was not taken fail here, not later in
        // the caller's expectations.
        SFightMonsterID team;
        team.nElementID = nPoint;
        SMonsterInfo monster;
        monster.nOnlyID = 71;
        monster.nMonsterID = 9;
        monster.nPos = nPos;
        team.lstMonster.push_back(monster);
        stage::OrderedMap<std::int32_t, SFightMonsterID> teams;
        teams.Set(nPoint, team);
        FightVerifyMgr& verify = FightVerifyMgr::Instance();
        verify.NeedLoadTeam(false);
        verify.AckServerFightMonster(teams);
        EXPECT_TRUE(verify.CanLoadMonster(nPoint, 0));
    }

    std::shared_ptr<CMainRole> role;
    // Both screens belong to the game that StartScreens built; the fixture just borrows them for
    // the length of a test.
    DoneBattleLogic* result = nullptr;
    MessageTipsLogic* tips = nullptr;
};

TEST_F(MapFightsTest, AFormationFightsWhenEveryHeroHasAWeaponAndASkill) {
    Formation({Ready(10, true), Ready(11), Ready(12)});
    EXPECT_TRUE(GameHeroMgr::Instance().IsCanFight(true));
    // This hero lacks both weapon and skill, so the check would fail if it looked at heroes in the
    // eHS_Normal state.
    AddHero(Hero{15, false, false, false, eHS_Normal});
    EXPECT_TRUE(GameHeroMgr::Instance().IsCanFight(true)) << "a hero outside the formation is not checked";

    struct Case {
        Hero odd;
        bool tips;
        // A null tip means that the refusal must be silent.
        const char* tip;
    };
    // The first two rows are the same fault with tips off and on: the answer stays false and just
    // the text differs. The main hero of the fourth row lacks weapon and skill alike but yields
    // one tip, for the weapon, so the first fault found ends the check.
    const Case cases[] = {
        {Hero{12, false, false, true}, false, nullptr},
        {Hero{12, false, false, true}, true, "Qiu has no weapon"},
        {Hero{12, false, true, false}, true, "Qiu has no skill"},
        {Hero{10, true, false, false}, true, "Ling has no weapon"},  // the main hero by the role's name
        {Hero{13, false, false, false}, true, nullptr},             // no name: passed over
    };
    // Drops tips queued before the loop, which would otherwise be charged to the first case.
    TakeTips();
    for (const Case& c : cases) {
        // A ready main hero after the others unless the odd one is it.
        Formation({Ready(11), c.odd, Ready(14)});
        // When the odd hero is the main one it already holds id 10, and a second hero 10 would
        // hide its fault or clash with it.
        if (!c.odd.bMain) AddHero(Ready(10, true));
        EXPECT_FALSE(GameHeroMgr::Instance().IsCanFight(c.tips)) << c.odd.lOnlyID;
        EXPECT_EQ(TakeTips(), c.tip ? Log{c.tip} : Log{}) << c.odd.lOnlyID;
    }

    // A main hero neither fighting nor dead (in the wine house), or none.
    Formation({Ready(11), Hero{10, true, true, true, eHS_WineHouse}});
    EXPECT_FALSE(GameHeroMgr::Instance().IsCanFight(true));
    // Hero 11 is fully ready here, so the refusal can come from nothing but the absent main hero.
    // Together with the wine house case this makes the two "no heroes" tips checked below.
    Formation({Ready(11)});
    EXPECT_FALSE(GameHeroMgr::Instance().IsCanFight(true));
    EXPECT_EQ(TakeTips(), (Log{"no heroes", "no heroes"}));
    // A dead main hero passes, but an empty formation cannot fight.
    Formation({Hero{10, true, true, true, eHS_Dead}});
    EXPECT_FALSE(GameHeroMgr::Instance().IsCanFight(true));
    EXPECT_TRUE(TakeTips().empty());
    // One ready fighter beside the dead main hero is enough: the main hero's state is one
    // condition, having somebody in the formation another.
    AddHero(Ready(11));
    EXPECT_TRUE(GameHeroMgr::Instance().IsCanFight(true));
}

TEST_F(MapFightsTest, AFightCostingMoreTpThanTheRoleHasIsRefused) {
    Table<CSceneMapPointTable, CSceneMapPointTableFixture>({{{"m_nID", "40"}, {"m_nSubTP", "5"}}});
    // Without verification an allowed fight needs no answer from the server, so the second half
    // can expect "can load" straight away.
    VerifyFights(false);
    // One below the cost of 5 in row 40; the later value of 5 equals the cost and passes, which
    // pins the comparison at its edge.
    role->SetCharAttr(eCharAttr_TP, 4);
    // The animation is switched on first, as its going away could not be seen otherwise.
    GameMainLogic::GetInstance()->ShowBattleAnim(true, 1.0f, 2.0f, 3.0f);
    ASSERT_NE(BattleAnim(), nullptr);
    ASSERT_TRUE(BattleAnim()->ActiveSelf());
    TakeTips();
    Fights().SetRandMonsterID(40, 9, false, false, 0, 0, false, 17);
    EXPECT_EQ(TakeTips(), (Log{"no TP"}));
    EXPECT_FALSE(BattleAnim()->ActiveSelf()) << "the battle animation goes";
    EXPECT_TRUE(MoveTexts().empty());
    EXPECT_EQ(FightInfo(), "none");
    // Row 40 and point 17 are stored even though the fight is refused: the TP check comes after
    // the ids are taken over, or at least does not undo them.
    EXPECT_EQ(GameState::GetInstance().CurMapPointID(), 17);
    EXPECT_EQ(Fights().CurRandMonsterID(), 40);

    role->SetCharAttr(eCharAttr_TP, 5);
    Fights().SetRandMonsterID(40, 9, false, false, 0, 0, false, 17);
    EXPECT_TRUE(MoveTexts().empty()) << "no map row under the role: no move report";
    // With no map row the flight is not recorded, so the map id keeps its unset value of -1.
    EXPECT_EQ(GameState::GetInstance().LastFlyMapID(), -1);
    EXPECT_EQ(FightInfo(), "row 40 monster 9 can load");
    EXPECT_TRUE(Fights().CheckCanFight(41)) << "no row costs nothing";
}

TEST_F(MapFightsTest, OnlyAPointWithoutItsOwnCutLoadsTheGenericEndCuts) {
    // Row 5 names a cut for after the fight and row 6 leaves the column out; that column is the
    // one difference between the two halves.
    Table<CSceneMapPointTable, CSceneMapPointTableFixture>(
        {{{"m_nID", "5"}, {"m_strCutAfterFight", "CutScene_boss"}}, {{"m_nID", "6"}}});
    // The pack holds neither cut: the cut manager names each one it was asked for.
    GameState::GetInstance().CurSceneMapPointID(5);
    // One capture covers both calls. The check for silence must therefore stand before the second
    // PreLoadCut, whose warnings would break it.
    stage::LogCapture log;
    FightSetUp::PreLoadCut(2);
    EXPECT_FALSE(log.Contains(stage::LogLevel::Warning, "没有动画"));
    GameState::GetInstance().CurSceneMapPointID(6);
    FightSetUp::PreLoadCut(2);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "没有动画：CutScene_2_endEffect_right"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "没有动画：CutScene_2_endEffect_left"));
}

TEST_F(MapFightsTest, AFightIsComputedByTheServerOrVerifiedOrLoadedAtOnce) {
    // Map 7 is where the role stands and map 8 is its fight map. Map 8 gives no formation size,
    // which is why its grid comes out as a single place later in this test.
    Table<CWorldMapCfgTable, CWorldMapCfgTableFixture>(
        {{{"m_nMapId", "7"}, {"m_nFightBack", "1"}, {"m_nRandMonsterMaxLevel", "40"}, {"m_nFightMapID", "8"}},
         {{"m_nMapId", "8"}, {"m_nSceneID", "8"}}});
    Table<CSceneMapPointTable, CSceneMapPointTableFixture>(
        {{{"m_nID", "40"}, {"m_nHardLevel", "41"}, {"m_strMonsterIDs", "5"}, {"m_nMonsterCountMin", "2"},
          {"m_nMonsterCountMax", "2"}, {"m_strCutBeforeFight", "CutIn"}},
         {{"m_nID", "41"}}});
    Table<CMonsterTable, CMonsterTableFixture>({{{"m_nID", "9"}}});
    GameState::GetInstance().SetCurMapID(7);
    Formation({Ready(11, true)});
    // The fought monster stands on point 33.
    const std::uint64_t uMonster = GameMonsterMgr::GetInstance().CreateMonster(9, 4.0f, 5.0f, 0.0f, tEntity_Class_Monster, false, 33);
    ASSERT_NE(uMonster, 0u);
    // The role is put on the monster's spot, keeping its own height. This is also where the x of 4
    // in the recorded flight position comes from.
    role->SetPos(4.0f, 5.0f, role->GetPos().y);
    // In exploration the map's own row prices the fight.
    GameMain::GetInstance().SetGameState(GameMain::eProbe);

    struct Case {
        bool server;
        bool verify;
        // Whether the server's team for the monster's point has already arrived when the fight is
        // asked for.
        bool canLoad;
        const char* request;  // "data", "start", "start need monster" or ""
        const char* info;
    };
    // A server fight asks for the fight data and leaves no start behind. A verified fight with a
    // known team asks to start and may load; with no team it also asks for the monsters and waits.
    // The unverified fight sends nothing and may load, although no team is there.
    const Case cases[] = {
        {true, false, true, "data", "none"},
        {false, true, true, "start", "row 40 monster 9 can load"},
        {false, true, false, "start need monster", "row 40 monster 9 wait"},
        {false, false, false, "", "row 40 monster 9 can load"},
    };
    for (const Case& c : cases) {
        ClearQueue();
        // A start left by the previous case would otherwise be read as this one's, most of all in
        // a case that expects "none".
        FightStartNet::ResetInstance();
        role->IsOpenServerFight(c.server);
        VerifyFights(c.verify);
        // The server's team of point 33 has come, or none.
        stage::OrderedMap<std::int32_t, SFightMonsterID> teams;
        // A team with no monsters in it is enough to count as arrived. Where canLoad is false the
        // empty answer takes away the team of the case before, so the third case really has to
        // ask.
        if (c.canLoad) {
            SFightMonsterID team;
            team.nElementID = 33;
            teams.Set(33, team);
        }
        FightVerifyMgr::Instance().AckServerFightMonster(teams);
        // The first argument is the creature's unique id, not a point index: the fight code finds
        // point 33 through the creature, which the check at the loop's end confirms.
        Fights().SetMapPointID(static_cast<std::int32_t>(uMonster), 9, 0);
        // The flags as digits: "010" is the verified fight still waiting for its team.
        const std::string what = std::to_string(c.server) + std::to_string(c.verify) + std::to_string(c.canLoad);
        EXPECT_EQ(MoveTexts(), (Log{"SetLastFlyMapID, LastFlyMapID = 7"})) << what;
        std::string request;
        if (const auto data = Queued<Msg_C_S_ReqFightDataEx>(); !data.empty()) request = "data";
        if (const auto start = Queued<Msg_C_S_ReqStartFight>(); !start.empty())
            request = start[0]->bNeedMonster ? "start need monster" : "start";
        EXPECT_EQ(request, c.request) << what;
        EXPECT_EQ(FightInfo(), c.info) << what;
        EXPECT_EQ(GameState::GetInstance().CurMapPointID(), 33) << "the monster's point index";
    }
    EXPECT_EQ(GameState::GetInstance().LastFlyMapID(), 7);
    EXPECT_EQ(GameState::GetInstance().LastFlyPos().x, 4.0f);

    // The server's start: the rival team, the fight map. A hero of a hero
    // row and the server's monster of the point stand on the fight map's
    // grid (1 x 1).
    AddHero(Ready(12))->PosIndex(1);
    StandingTeam(33, 1);
    VerifyFights(true);
    // Leaves the exploration state, so that the start below goes through the ordinary game state.
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    ClearQueue();
    // The shared pointer is kept in a local because StartChangMap gets the bare row; the local
    // keeps the row alive during the call.
    const auto row = CSceneMapPointTable::Instance()->GetSceneMapPointPair(40);
    Fights().StartChangMap(row.get(), 0, true, false, false);
    EXPECT_EQ(GameState::GetInstance().CurBattleRival().Count(), 1);
    EXPECT_EQ(GameState::GetInstance().CurSceneMapPointID(), 40);
    EXPECT_EQ(Hub().CurMapID(), 8) << "the map's fight map";
    EXPECT_EQ(MovePosTexts(), (Log{"GameMain-EnterFightMap-ChangeLand"}));
    ClearQueue();
    // With no row the start stops before the map change, so no position report goes out and the
    // rival team of the call above is left as it was.
    Fights().StartChangMap(nullptr, 0, true, false, false);
    EXPECT_TRUE(MovePosTexts().empty());
    EXPECT_EQ(GameState::GetInstance().CurBattleRival().Count(), 1) << "a missing row keeps the team";
}

// A granted fight whose own side or rivals have no place on the fight map's
// grid (3 x 3 on map 8, 1 x 1 on map 9 that gives none) is refused before
// the map loads: the role stays on its map, the start is undone, the player
// sees the tip of refused fight data, and one warning names the side.
TEST_F(MapFightsTest, AFightWhoseSidesCannotStandIsRefusedBeforeItsMapLoads) {
    // Map 7 leads to the 3 x 3 grid, with positions 1 to 9, and map 6 to the 1 x 1 grid, with
    // position 1 alone. The same hero position can thus be good from one map and bad from the
    // other.
    Table<CWorldMapCfgTable, CWorldMapCfgTableFixture>(
        {{{"m_nMapId", "7"}, {"m_nFightMapID", "8"}},
         {{"m_nMapId", "8"}, {"m_nSceneID", "8"}, {"m_fTitleRow", "3"}, {"m_fTitleCol", "3"}},
         {{"m_nMapId", "6"}, {"m_nFightMapID", "9"}},
         {{"m_nMapId", "9"}, {"m_nSceneID", "8"}}});
    Table<CMonsterTable, CMonsterTableFixture>({{{"m_nID", "9"}}});
    Table<CStringTable, CStringTableFixture>({{{"m_nID", "282"}, {"m_strInfo", "data error"}}});
    struct Case {
        std::int32_t nMap;
        std::int32_t nHeroPos;
        std::int32_t nRivalPos;
        const char* side;  // the side that cannot stand, or "" when both can
    };
    // Each refused case has just one side out of place, so the side named in the warning is
    // certain. Position 5 stands on the 3 x 3 grid but not on the 1 x 1 grid; 0 lies below the
    // first place and 20 beyond the ninth.
    const Case cases[] = {
        {7, 5, 2, ""},        {7, 5, 12, ""},  // 12 is the rivals' record form of position 2
        {7, 5, 0, "rivals"},  {7, 5, -3, "rivals"}, {7, 0, 2, "own side"}, {7, 20, 2, "own side"},
        {6, 1, 1, ""},        {6, 5, 1, "own side"}, {6, 1, 4, "rivals"},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.nMap) + ": " + std::to_string(c.nHeroPos) + "/" +
                                 std::to_string(c.nRivalPos);
        Formation({Ready(12, true)});
        GameHeroMgr::Instance().FindHero(12, false)->PosIndex(c.nHeroPos);
        StandingTeam(33, c.nRivalPos);
        // Map and point are set anew in each round: a fight that is let through moves the role to
        // another map, and a refused one puts the point back to -1.
        GameState::GetInstance().SetCurMapID(c.nMap);
        GameState::GetInstance().CurMapPointID(33);
        ClearQueue();
        TakeTips();
        stage::LogCapture log;
        // The argument is 8 for both maps, yet hero position 5 is refused from map 6. The grid is
        // therefore the one of the current map's fight map and does not follow from this number.
        GameMain::GetInstance().EnterFightMap(8);
        if (std::string(c.side).empty()) {
            EXPECT_NE(Hub().CurMapID(), c.nMap) << what;
            EXPECT_EQ(MovePosTexts(), (Log{"GameMain-EnterFightMap-ChangeLand"})) << what;
            EXPECT_TRUE(TakeTips().empty()) << what;
            continue;
        }
        EXPECT_EQ(Hub().CurMapID(), c.nMap) << what << ": the role stays";
        EXPECT_TRUE(MovePosTexts().empty()) << what;
        EXPECT_EQ(TakeTips(), Log{"data error"}) << what;
        EXPECT_EQ(GameState::GetInstance().CurMapPointID(), -1) << what << ": the start is undone";
        // Counted over the whole entry, so a second warning of any kind fails the case as well.
        EXPECT_EQ(log.Count(stage::LogLevel::Warning), 1u) << what;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, std::string(": the ") + c.side +
                                                        " cannot stand on its formation grid; the fight is refused"))
            << what;
    }
}

TEST_F(MapFightsTest, TheTeamGivesTheBossThreeTenthsAndTheOthersSevenTenthsOfTheLimit) {
    const std::vector<std::int32_t> ids{1, 2, 3, 4};
    // Three tenths of a limit of 2 is 0.6, yet the boss still counts as 1: a small limit does not
    // lose the boss.
    const auto two = MapFights::GetCurMonsterTeam(ids, 2, 1, 3, 9, 2);
    ASSERT_NE(two.Find(9), nullptr);
    EXPECT_EQ(*two.Find(9), 1);
    // The kinds and their shares are drawn at random, so the totals are checked over many draws.
    // With a limit of 10 the boss takes 3 and the others share 7, whatever the draw.
    for (int round = 0; round < 20; ++round) {
        const auto ten = MapFights::GetCurMonsterTeam(ids, 3, 1, 3, 9, 10);
        std::int32_t others = 0;
        for (const auto& [id, count] : ten) {
            if (id != 9) others += count;
        }
        EXPECT_EQ(*ten.Find(9), 3);
        EXPECT_EQ(others, 7);
        EXPECT_LE(ten.Count(), 4) << "the boss and at most three kinds";
    }
    // Without a limit the number is drawn in the range; a bad range gives the boss alone.
    const auto drawn = MapFights::GetCurMonsterTeam({6}, 1, 4, 4, 0, 0);
    EXPECT_EQ(*drawn.Find(6), 4);
    // The range is upside down, 3 to 2. The limit of 10 does not rescue it, and the single entry
    // left is the boss.
    EXPECT_EQ(MapFights::GetCurMonsterTeam(ids, 2, 3, 2, 9, 10).Count(), 1);
}

TEST_F(MapFightsTest, TheExperienceMultiplierCoversItsThreeCases) {
    CServerTime& clock = CServerTime::Instance();
    clock.m_bInit = true;
    // Both clock values are pinned to one moment, so the stamps a second before and a minute after
    // lie clearly on either side of now.
    clock.m_NowServerTime = clock.m_NowRealServerTime = stage::DateTime(2026, 1, 1, 12, 0, 0);
    const std::int64_t now = clock.GetNowTime(false);
    CommonXML& xml = CommonXML::Instance();
    // The quest's count is the multiplier itself: 3 here gives the 3 in the expected 3 + 1.
    GameQuestMgr::GetInstance().SetQuestCount(xml.m_nMutExpID, 3, false);
    // The buff adds its whole part: 1.9 counts as 1, so the totals are 2 and 4, where rounding
    // would give 3 and 5.
    role->GetMainRoleStatus().m_fBuff_ExpMut = 1.9f;

    struct Case {
        std::int64_t stamp;
        bool useMut;
        std::int32_t expected;
        bool show;
    };
    // A stamp already passed leaves the base 1 and shows nothing, even with useMut. A running
    // stamp sets show in both cases, but the 3 replaces the base 1 just when useMut is true.
    const Case cases[] = {{now - 1, true, 1 + 1, false}, {now + 60, false, 1 + 1, true}, {now + 60, true, 3 + 1, true}};
    for (const Case& c : cases) {
        role->SetTime_Server(26, c.stamp);
        bool show = false;
        EXPECT_EQ(GameHeroMgr::Instance().GetMutExp(show, c.useMut), c.expected) << c.stamp - now << c.useMut;
        EXPECT_EQ(show, c.show);
    }
    // Type 1 counts only after a flight.
    xml.m_nMutExpType = 1;
    // The stamp of the loop's last case is still running, so the fall from 4 to 2 is due to the
    // type alone. Recording a flight map then brings the 4 back.
    bool show = false;
    EXPECT_EQ(GameHeroMgr::Instance().GetMutExp(show, true), 2);
    EXPECT_FALSE(show);
    GameState::GetInstance().LastFlyMapID(4);
    EXPECT_EQ(GameHeroMgr::Instance().GetMutExp(show, true), 4);

    GameQuestMgr::GetInstance().SetQuestCount(xml.m_nMutLiLianQuestID, 2, false);
    xml.m_nMutLiLianType = 1;
    show = false;
    // The result is the quest's count of 2 with nothing added, although the 1.9 experience buff is
    // still on.
    EXPECT_EQ(GameHeroMgr::Instance().GetMutLiLianExp(show), 2);
    EXPECT_TRUE(show);
}

TEST_F(MapFightsTest, TheEndOfAFightSettlesItAndPlaysItsSound) {
    // Row 15 is the sound of a lost fight and row 19 that of a won one; the played ids 115 and 119
    // tell the two apart.
    soundplays::Plays plays(std::vector<soundplays::Plays::Row>{{15, "TeXiao", 115}, {19, "TeXiao", 119}});
    SceneItemPoint boss;
    boss.m_iTileIndex = 33;
    boss.m_type = Type::eMatchType_BOSS;
    boss.m_iID = 9;
    boss.m_uOnlyID = 7001;
    // Filed under index 33, the point that the SetRandMonsterID calls below make current. The won
    // fight finds the beaten boss through it.
    AutoSceneDataInfo::SceneItemPoints()->Set(33, boss);
    Fight fight;
    GameState::GetInstance().SetRunningFight(&fight);
    // Gives the role an avatar before a fight's end, so that its removal can be seen. The end
    // clears it, hence the second call before the won fight.
    const auto avatar = [this] { role->AvatarBiology(CreatureWorld::CreateBiology(tEntity_Class_Monster, 4242, false, 0)); };

    // A lost speedy fight hears its end and is over.
    static Log speedy;
    speedy.clear();
    HeroBattleLogic::SpeedyFight(0, 5, 0, [](std::int32_t n, bool w) {
        speedy.push_back(std::to_string(n) + (w ? " won" : " lost"));
    }, true);
    result->AddDropItem(7, 2);
    avatar();
    ASSERT_NE(role->AvatarBiology(), nullptr);
    // Set to false beforehand, since the end of the fight is expected to turn it to true.
    UIUpdate::Instance().NowSaveData(false);
    fight.SetEndFlag(eWinOrLos_Los);
    Fights().SetRandMonsterID(0, 0, false, false, 0, 0, false, 33);
    Fights().CallBackByCountDown();
    EXPECT_TRUE(result->DropItems().Empty()) << "the last fight's drops go";
    EXPECT_EQ(role->AvatarBiology(), nullptr);
    EXPECT_EQ(result->DoneBattleType(), 1);
    // The boss stands on the current point here too, but a loss does not report it as beaten.
    EXPECT_EQ(result->m_nElementPointID, 0) << "no beaten element";
    EXPECT_EQ(speedy, (Log{"5 lost"}));
    EXPECT_FALSE(LogicCommon::GetInstance().IsSpeedFight());
    EXPECT_EQ(plays.Texts(), (Log{"115 group 0 once 1.000000"}));
    EXPECT_EQ(GameState::GetInstance().CurMapPointID(), -1);
    EXPECT_TRUE(UIUpdate::Instance().NowSaveData());

    // A won fight of a started boom with verification on.
    plays.Clear(eSG_Effect);
    avatar();
    // Both boom values start above zero so that their reset to 0 is visible.
    role->SetCharAttr(eCharAttr_CurBoom, 3);
    role->SetCharAttr(eCharAttr_StartBoom, 1);
    FightVerifyMgr::Instance().SetWin(false);
    fight.SetEndFlag(eWinOrLos_Win);
    GameState::GetInstance().StartBoom(true);
    // The lost fight put the current point back to -1, so it must be set again, or the win could
    // not find the boss at 33.
    Fights().SetRandMonsterID(0, 0, false, false, 0, 0, false, 33);
    Fights().CallBackByCountDown();
    EXPECT_EQ(role->GetCharAttr(eCharAttr_CurBoom), 0);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_StartBoom), 0);
    EXPECT_TRUE(result->m_bBoomFight);
    EXPECT_EQ(role->AvatarBiology(), nullptr);
    EXPECT_EQ(result->m_lElementOnlyID, 7001u) << "the beaten boss";
    EXPECT_EQ(result->m_nElementPointID, 33);
    EXPECT_EQ(result->DoneBattleType(), 0);
    EXPECT_EQ(plays.Texts(), (Log{"119 group 0 once 1.000000"}));
    EXPECT_FALSE(GameState::GetInstance().StartBoom());

    // A tie does nothing.
    plays.Clear(eSG_Effect);
    // 5 is neither the 1 of a loss nor the 0 of a win, so finding it unchanged proves that the tie
    // wrote nothing.
    result->DoneBattleType(5);
    fight.SetEndFlag(eWinOrLos_Tied);
    Fights().CallBackByCountDown();
    EXPECT_EQ(result->DoneBattleType(), 5);
    EXPECT_TRUE(plays.Texts().empty());
}

TEST_F(MapFightsTest, InjuriesFollowTheHpLeftAndAMemberWithoutMaximumHpTakesNone) {
    CommonXML::Instance().m_nInjuryValue = 2;
    // Heroes 1 to 6 and 8 join the roster. 7 is left out on purpose, for the member that has no
    // hero.
    for (std::int64_t id = 1; id <= 6; ++id) AddHero(Ready(id));
    AddHero(Ready(8));
    // Hero 2 starts with an injury of 1, to show that new injuries add to the old value.
    GameHeroMgr::Instance().FindHero(2, false)->GetHeroInfo().SetInjury(1);
    Fight fight;
    GameState::GetInstance().SetRunningFight(&fight);
    fight.Phalanx().SetTitle({3.0f, 3.0f});
    // The red side's members by their heroes' ids; 6 has no creature, 7 no
    // hero, 8 fights on the blue side.
    struct Member {
        std::uint64_t uid;
        bool creature;
        std::int32_t hp, maxHp;
        eCampFlag camp;
    };
    const Member members[] = {{1, true, 50, 100, eCamp_Red}, {2, true, 10, 100, eCamp_Red}, {3, true, 90, 100, eCamp_Red},
                              {4, true, 90, 100, eCamp_Red}, {5, true, 5, 0, eCamp_Red},    {6, false, 0, 0, eCamp_Red},
                              {7, true, 0, 100, eCamp_Red},  {8, true, 10, 100, eCamp_Bule}};
    float x = 0.0f;
    for (const Member& m : members) {
        if (m.creature) {
            const auto creature = std::dynamic_pointer_cast<CMonster>(
                CreatureWorld::CreateBiology(tEntity_Class_Monster, m.uid, false, 0));
            ASSERT_NE(creature, nullptr);
            creature->m_formulardata = std::make_shared<CFormularData>();
            creature->m_formulardata->m_charattr = std::make_shared<CCharAttr>();
            creature->SetMaxHp(m.maxHp);
            creature->SetHp(m.hp);
        }
        auto member = std::make_shared<CPhalanx::CMember>();
        member->m_nOnlyID = m.uid;
        member->m_eFlag = m.camp;
        member->m_vecPhalanxPoint = {x, 0.0f};
        x += 1.0f;
        fight.Phalanx().AddMember(member);
    }
    Hub();  // its draw decks shuffle on the shared source when made
    // Just heroes 3 and 4 use a draw. Both have lost a tenth of their HP, so equal heroes end
    // differently by the draw alone: 5 hurts hero 3 and 50 spares hero 4.
    stage::ChanceSource::GetInstance().QueueDraws({5, 50});  // 0.05 <= 0.1: hurt; 0.5: not
    Fights().SetInjury();
    std::map<std::int64_t, std::int32_t> injuries;
    // Id 7 is not in the list because FindHero gives null for it.
    for (std::int64_t id : {1, 2, 3, 4, 5, 6, 8}) injuries[id] = GameHeroMgr::Instance().FindHero(id, false)->GetInjury();
    // In steps of the injury value 2: hero 1 at half HP takes one step, hero 2 at a tenth takes
    // two on top of its 1, making 5. Hero 5 has a maximum of 0, hero 6 no creature and hero 8 the
    // other camp, so all three stay at 0.
    EXPECT_EQ(injuries,
              (std::map<std::int64_t, std::int32_t>{{1, 2}, {2, 5}, {3, 2}, {4, 0}, {5, 0}, {6, 0}, {8, 0}}));
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(7, false), nullptr) << "a member the roster lacks is passed over";
}

TEST_F(MapFightsTest, DropsGoIntoTheBagUntilItIsFull) {
    Table<CItemTable, CItemTableFixture>({{{"m_nID", "1"}, {"m_strType", "Prop"}},
                                          {{"m_nID", "3"}, {"m_strType", "Prop"}},
                                          {{"m_nID", "44"}, {"m_strType", "Prop"}}});
    std::vector<CDropItemElement> drops{{5, 250, 0}, {2, 6, 0}, {2, 8, 0}, {9, 44, 0}, {1, 45, 0}, {6, 12, 0},
                                        {4, 44, 0}, {1, 44, 0}};
    // The leading null entry checks that the drop loop passes over it. The others point into
    // drops, which must not grow or be moved while the list is in use.
    std::vector<const CDropItemElement*> list{nullptr};
    for (const CDropItemElement& d : drops) list.push_back(&d);
    // Items 1 and 3 are materials and take no cell: one cell is room enough
    // until 44 fills it.
    CommonXML::Instance().m_nBagMaxCount = 1;
    Fights().AddItemByDropItem(list, false);
    EXPECT_EQ(Bag(), (Log{"44 x1"})) << "no row for 45; the last stops at the full bag";
    // The first drop's 250 is booked under item 1 and the 12 of the sixth under item 3; neither
    // shows in the bag log.
    EXPECT_EQ(result->DropItems().Get(1), 250);
    EXPECT_EQ(result->DropItems().Get(3), 12);
    EXPECT_EQ(result->DropItems().Get(44), 1);
    // Two drops offer a hero, 6 and then 8, and the first one stays.
    EXPECT_EQ(result->m_TestFieldRewardHero, 6) << "one reward hero";

    result->ClearDropItem();
    // With a limit of 2 the bag has room again, and the new 44 joins the existing stack. At a
    // limit of 1 the same drop was refused, so a full bag turns away even an item that could have
    // been stacked.
    CommonXML::Instance().m_nBagMaxCount = 2;
    Fights().AddItemByDropItem({&drops[7]}, true);
    EXPECT_EQ(Bag(), (Log{"44 x2"}));
    EXPECT_TRUE(result->DropItems().Empty()) << "picked up: shown by the bag, not listed";
}

}  // namespace
}  // namespace mapfightstest
