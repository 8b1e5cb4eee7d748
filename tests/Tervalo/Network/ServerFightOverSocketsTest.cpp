// A fight the server runs, end to end over real sockets against the scripted
// game server (app/gamepeer), in the game's fight composition: the map
// fight's data request goes out through the game's map-fight answer; the
// computed fight of two formation heroes against one monster enters the
// woods' fight map through the bundled world-map rows, and once that map
// stands the battle set-up places the three fighters from the record on the
// fight scene's markers and hands the fight clock the record's attack order
// (the double hit's follow-up left out). Each attack of that order is then
// played at its hit point through the game's answers to the attack state,
// its results falling on the placed creatures, until the record's last
// action ends the fight won; the result screen sends the result request
// with the record's key and the server's booty reaches it. Then a cart
// robbery's record, a binary frame, loads the cart playback with its drops.
//
// It runs beside the server that tests/fixtures/server_fight_over_sockets.py
// starts (ctest: server_fight_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log and the bodies it
// kept.

#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "Fight/CAttTargetResult.h"
#include "Fight/CCharOtherData.h"
#include "Fight/CFormularData.h"
#include "Fight/Fight.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Battle/FightStartNet.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Battle/FightStartNet.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightReplay.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/CartNet.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CMonsterTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/Battle/MainBattleTestSupport.h"
#include "tests/Tervalo/GameFlow/ComposedGameTestSupport.h"
#include "tests/Tervalo/GameFlow/FightHostsTestSupport.h"
#include "tests/Tervalo/Heroes/HeroOverSocketsSupport.h"

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kAttackSkill = 101;
constexpr std::int32_t kWoods = 3001;
constexpr std::int32_t kWoodsFightMap = 2002;
constexpr std::int64_t kFarFuture = 4102444800;  // 2100

class ServerFightOverSocketsTest : public heropeertest::BesidePeer<mainbattletest::MainBattleFixture> {
protected:
    void SetUp() override {
        BesidePeer::SetUp();
        if (port == nullptr) return;
        ServerFightMgr::ResetInstance();
        ArenaFightMgr::ResetInstance();
        DoneBattleNet::ResetInstance();
        GameMain::FillTransitions();
        role->GetCharInfo().m_baseinfo->m_bFirstGame = false;
        // The client verifies every fight but cart and tournament fights: the
        // server computes this one, a cart robbery (the cart switch and a
        // target cart).
        role->IsOpenServerFight(true);
        role->IsOpenCart(true);
        CartData::GetInstance().SetCartTargetDBID(5);
        // Two month cards open three speed steps: the robbery's fixed step 3
        // needs no change of the speed counter.
        tablefixture::Install<CDiamondTable, CDiamondTableFixture>(
            {{{"m_nID", "1"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "1"}},
             {{"m_nID", "2"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "2"}}});
        CommonXML::Instance().m_nVIPAddFightSpeed = 5;
        for (const std::int32_t card : {1, 2}) role->SetTime_Server(card + CMainRole::kCardTimeSlotOffset, kFarFuture);
        composedtest::LoadBundled<CWorldMapCfgTable>();
        LoadBundledScenes();
        // The fighters' rows: the heroes stand as monster 1, the rival is
        // monster 9; both attack with skill 101.
        tablefixture::Install<CMonsterTable, CMonsterTableFixture>(
            {{{"m_nID", "1"}, {"m_strSkillID", "101"}, {"m_strSkillLv", "1"}},
             {{"m_nID", "9"}, {"m_strSkillID", "101"}, {"m_strSkillLv", "1"}}});
        tablefixture::Install<CSkillTable, CSkillTableFixture>(
            {{{"m_nID", "101"}, {"m_strAction", "1"}, {"m_strSkilObjectType", "DiFangDanTi"}}});
        DoneBattleNet::InstallReplies();
        CartNet::InstallReplies();
        FightStartNet::InstallReplies();
        DoneBattleLogic::InstallReplies();
        ASSERT_NE(screendoc::LoadScreen("DoneBattle"), nullptr);
        done.InitLogic("DoneBattle");
        done.SetVisible(false);
        logic->registry[eUI_DoneBattle] = &done;
        for (const std::int64_t id : {801, 802}) {
            const S_Hero r = rostertest::Record(id, 2, eHS_Fight);
            GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
        }
        // The fight scene's formation markers of the three fighters.
        for (const auto& [name, x, z] : {std::tuple{"1", 1.0f, 2.0f}, {"2", 1.0f, 4.0f}, {"11", 6.0f, 2.0f}}) {
            stage::SceneNode* marker = fx.MakeNode(name);
            marker->SetTag(FightSetUp::kFightTitleTag);
            marker->GetPlacement().SetWorldPosition({x, 0.0f, z});
        }
        GameMain::GetInstance().SetGameState(GameMain::eProbe);
        GameState::GetInstance().SetCurMapID(kWoods);
    }
    void TearDown() override {
        if (port != nullptr) {
            logic->registry.erase(eUI_DoneBattle);
            Fight::SetCountDownFun(nullptr);
            GameMonsterMgr::GetInstance().CleanUp(false);
            GameMonsterMgr::ResetInstance();
            CreatureWorld::ResetToDefaults();
            GameTransitions::Get().enterFightMap = nullptr;
            GameTransitions::Get().fightCountDown = nullptr;
            CMonsterTable::ResetStatics();
            CSkillTable::ResetStatics();
            CWorldMapCfgTable::ResetStatics();
            CsvManager::ResetInstance();
            SceneManager::ResetInstance();
            ServerFightMgr::ResetInstance();
            ArenaFightMgr::ResetInstance();
            DoneBattleNet::ResetInstance();
            CartData::ResetInstance();
            CDiamondTable::m_instance = nullptr;
        }
        BesidePeer::TearDown();
    }

    // The bundled scene table, handed to the scene manager as the start-up's
    // load chain hands it.
    static void LoadBundledScenes() {
        CsvManager& tables = CsvManager::GetInstance();
        tables.AddCSVCreate(SceneInfo::kTableNumber, SceneInfo::CreateTable, "");
        const auto table = tables.GetOrCreateGetCsv(SceneInfo::kTableNumber);
        ASSERT_NE(table, nullptr);
        const std::string text = composedtest::BundledCsv("Scene");
        ASSERT_TRUE(table->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                              text.size()),
                                stage::TextEncoding::Utf8, "csv/Scene"));
        GameData::ReadAllScenesData();
    }
    static std::shared_ptr<CMonster> Creature(std::uint64_t uId) { return GameMonsterMgr::GetInstance().Get(uId); }

    // What the attack state does at the hit point of the attacker's skill:
    // the results asked of the replay's manager and filed on their targets
    // (each shown and its HP applied), then the end check.
    void PlayHit(CMonster& attacker, std::vector<std::int32_t>& shown) {
        ServerFightMgr& replay = ServerFightMgr::Instance();
        ServerFightMgr::Results results;
        ASSERT_TRUE(replay.GetAttackFightData(attacker, results)) << attacker.GetUid();
        for (const std::shared_ptr<CAttTargetResult>& r : results) {
            const std::shared_ptr<CMonster> target = Creature(r->stTargetWho);
            ASSERT_NE(target, nullptr);
            shown.push_back(r->stTagNum);
            target->SetHp(r->nTagHp);
        }
        replay.CheckOver();
    }
    // The attacker's turn: its attack skill is the one it casts.
    static void Casts(CMonster& attacker) {
        const std::shared_ptr<CFormularData> data = attacker.GetFormularData();
        ASSERT_TRUE(data && data->m_charother) << attacker.GetUid();
        CCharSkillOther* slot = data->m_charother->GetCurAttackSkill();
        ASSERT_NE(slot, nullptr);
        slot->m_nSkillID = kAttackSkill;
    }

    DoneBattleLogic done;
};

TEST_F(ServerFightOverSocketsTest, TheComputedFightIsPlayedHitByHitAndItsBootyReachesTheResultScreen) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));
    GameLogicManager& hub = GameLogicManager::GetInstance();

    FightStartNet::Instance().ReqServerFightData(31, 402, 9, 4, 2);
    EXPECT_EQ(GameState::GetInstance().CurSceneMapPointID(), 402);
    ServerFightMgr& replay = ServerFightMgr::Instance();
    ASSERT_TRUE(RunUntil([&] { return replay.GetKey() == 61; }));
    EXPECT_TRUE(replay.IsWin());
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(802, false)->PosIndex(), 2) << "the record's position";
    // The woods' row names the fight map the server's fight is entered on,
    // and the land changes to its scene.
    EXPECT_EQ(hub.CurMapID(), kWoodsFightMap);
    EXPECT_EQ(GameMain::GetInstance().NewMapID(), static_cast<std::uint32_t>(kWoodsFightMap));
    EXPECT_EQ(GameMain::GetInstance().NewSceneID(), 5u) << "the clearing, the woods fight map's scene";

    // The fight map stands: its show type loads both sides from the record.
    const auto fightMap = CWorldMapCfgTable::Instance()->GetWorldMapCfgPair(hub.CurMapID());
    ASSERT_NE(fightMap, nullptr);
    GameMain::GetInstance().SetGameState(GameMain::eFight);
    hub.SetMapShowType(fightMap->GetMapShowType());
    Fight& fight = *hub.RunningFight();
    for (const auto& [pos, uId, hp, x, z] : {std::tuple{1, 801ull, 500, 1.0f, 2.0f}, {2, 802ull, 500, 1.0f, 4.0f},
                                            {11, 9001ull, 300, 6.0f, 2.0f}}) {
        EXPECT_EQ(replay.GetMemberID(pos), uId) << pos;
        const std::shared_ptr<CMonster> fighter = Creature(uId);
        ASSERT_NE(fighter, nullptr) << uId;
        EXPECT_EQ(fighter->Position(), pos);
        EXPECT_EQ(fighter->GetHp(), hp);
        EXPECT_EQ(fighter->BornPos(), (stage::Vector2{x, z})) << "on its marker";
    }
    const std::list<CTimeManger::CAttackData>& order = fight.TimeManger().ArenaQueue();
    EXPECT_EQ(order.front().lAttackID, 801u);
    EXPECT_EQ(order.front().lTargetID, 9001u);

    // The fight clock's order, attack by attack; the double hit plays its
    // follow-up as the second hit of the same attack.
    stage::LogCapture log;
    std::vector<std::int32_t> shown;
    std::vector<std::uint64_t> attackers;
    while (!fight.TimeManger().IsArenaOver()) {
        const std::shared_ptr<CMonster> attacker = Creature(fight.TimeManger().GetArenaAttack());
        ASSERT_NE(attacker, nullptr);
        attackers.push_back(attacker->GetUid());
        fight.TimeManger().PopArenaAttack();
        Casts(*attacker);
        const bool bDouble = ServerFightMgr::Instance().NeedDoubleHit(*attacker);
        PlayHit(*attacker, shown);
        if (bDouble) PlayHit(*attacker, shown);
        EXPECT_EQ(fight.EndFlag() != eWinOrLos_None, fight.TimeManger().IsArenaOver()) << "ends with the last";
    }
    EXPECT_EQ(attackers, (std::vector<std::uint64_t>{801, 9001, 802}));
    EXPECT_EQ(shown, (std::vector<std::int32_t>{50, 50, 30, 100})) << "the last blow of 200 in two hits";
    EXPECT_EQ(Creature(9001)->GetHp(), 0);
    EXPECT_EQ(Creature(801)->GetHp(), 470);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "index=3,att=2,tar=11,dam=200,tarhp=0"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "server fight over"));
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_Win) << "the record was won";

    // The result screen shows the win and asks for the booty with the key.
    done.UpdateUI(0.0f, 0.0f);
    ASSERT_TRUE(done.IsShow());
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "a won fight waits for its booty";
    ASSERT_TRUE(RunUntil([this] { return !done.AddHeroExp().Empty(); }));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(done.AddHeroExp().Count(), 2);
    ASSERT_NE(done.DropItems().Find(1), nullptr) << "material slot 1";
    EXPECT_EQ(*done.DropItems().Find(1), 2);
    EXPECT_EQ(done.DropItems().Count(), 2) << "slots 1 and 4";

    CartNet::Instance().ReqCartFight(2001, 77);
    ArenaFightMgr& cart = ArenaFightMgr::Instance();
    ASSERT_TRUE(RunUntil([&] { return !cart.IsMonster(); }));
    EXPECT_EQ(cart.DropMaterial().Count(), 5);
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
