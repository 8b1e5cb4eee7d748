// A fight the server runs, end to end over real sockets against the scripted
// game server (app/gamepeer): the map fight's data request goes out through
// the game's map-fight answer, the computed fight of two formation heroes
// against one monster loads the replay (with the fighters registered as the
// battle set-up places them, the double hit's follow-up is left out of the
// attack order), the result request carries the record's key and the
// booty reaches the result screen; then a cart robbery's record, a binary
// frame, loads the cart playback with its drops.
//
// It runs beside the server that tests/fixtures/server_fight_over_sockets.py
// starts (ctest: server_fight_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log and the bodies it
// kept.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameMapFightHost.h"
#include "Tervalo/GameFlow/GameReplayHost.h"
#include "Tervalo/GameFlow/MapFightHost.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Messages/Msg_S_C_AckFightResult.h"
#include "Tervalo/Network/CartNet.h"
#include "Tervalo/Network/DoneBattleHost.h"
#include "Tervalo/Network/DoneBattleNet.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginScreensDouble.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

using namespace std::chrono_literals;

struct ResultScreen : DoneBattleHost {
    void AddServerFightResult(const Msg_S_C_AckFightResult& reply) override {
        materials = reply.nMaterial.value_or(std::vector<std::int32_t>{});
        drops.assign(reply.nDropItemID.begin(), reply.nDropItemID.end());
        ++results;
    }
    void WaitServerResult(bool b) override { waiting = b; }
    std::vector<std::int32_t> materials;
    std::vector<std::int64_t> drops;
    int results = 0;
    bool waiting = false;
};

class ServerFightOverSocketsTest : public logictest::LogicFixture {
protected:
    void SetUp() override {
        port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R _over_sockets";
        LogicFixture::SetUp();
        Reset();
        peertest::WireToGamePeer(port, GameMain::eGame);
        MsgMgr::SetMillisecondClock([this] { return now; });
        host->registry[eUI_SelectServer] = &select;
        DoneBattleNet::InstallReplies();
        CartNet::InstallReplies();
        ReplayHost::Set(std::make_shared<GameReplayHost>());
        screen = std::make_shared<ResultScreen>();
        DoneBattleHostSlot::Set(screen);
        GameMain::GetInstance().SetGameState(GameMain::eGame);
        for (const std::int64_t id : {801, 802}) {
            const S_Hero r = rostertest::Record(id, 2, MapFightHost::eHS_Fight);
            GameHeroMgr::Instance().AddHero(&r, MapFightHost::eHS_Fight);
        }
    }
    void TearDown() override {
        if (port == nullptr) return;
        NetworkUtility::Close(0);
        host->registry.erase(eUI_SelectServer);
        DoneBattleHostSlot::Set(nullptr);
        ReplayHost::Set(nullptr);
        logintest::ResetLoginNetwork();
        Reset();
        LogicFixture::TearDown();
    }
    static void Reset() {
        GameMain::ResetInstance();
        GameLogicManager::ResetInstance();
        GameHeroMgr::ResetInstance();
        LogicCommonNet::ResetInstance();
        DoneBattleNet::ResetInstance();
        ServerFightMgr::ResetInstance();
        ArenaFightMgr::ResetInstance();
    }
    template <class Condition>
    bool RunUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        return peertest::RunFrames(fx, now, condition, timeout);
    }

    const char* port = nullptr;
    std::int64_t now = 1'000'000;
    SelectServerLogic select;
    std::shared_ptr<ResultScreen> screen;
};

TEST_F(ServerFightOverSocketsTest, TheComputedFightLoadsReportsItsKeyAndTheCartRecordFollows) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));

    GameMapFightHost().ReqServerFightData(31, 402, 9, 4, 2);
    EXPECT_EQ(GameLogicManager::GetInstance().CurSceneMapPointID(), 402);
    ServerFightMgr& replay = ServerFightMgr::Instance();
    ASSERT_TRUE(RunUntil([&] { return replay.GetKey() == 61; }));
    ServerFightMgr::Rivals heroes;
    ServerFightMgr::Rivals monsters;
    EXPECT_TRUE(replay.GetHeroRival(heroes));
    EXPECT_TRUE(replay.GetMonsterRival(monsters));
    EXPECT_EQ(heroes.size(), 2u);
    EXPECT_EQ(monsters.size(), 1u);
    // The fighters as the battle set-up places them from the record: each
    // position's creature registered with the replay.
    for (const auto& [pos, creature] : {std::pair{1, 101}, std::pair{2, 102}, std::pair{11, 111}}) {
        replay.AddTeamMember(pos, creature);
    }
    std::list<CTimeManger::CAttackData> queue;
    EXPECT_TRUE(replay.GetAttackQueue(queue));
    ASSERT_EQ(queue.size(), 3u) << "four actions, the double hit's follow-up left out";
    EXPECT_EQ(queue.front().lAttackID, 101u);
    EXPECT_EQ(queue.front().lTargetID, 111u);
    EXPECT_EQ(std::next(queue.begin())->lAttackID, 111u) << "the monster's blow follows the double hit";
    EXPECT_EQ(queue.back().lAttackID, 102u);
    EXPECT_TRUE(replay.IsWin());
    EXPECT_TRUE(replay.IsMonster());
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(802, false)->PosIndex(), 2) << "the record's position";

    DoneBattleNet::Instance().ReqServerFightResult(true);
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "a won fight waits for its booty";
    EXPECT_TRUE(screen->waiting);
    ASSERT_TRUE(RunUntil([&] { return screen->results == 1; }));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(screen->waiting);
    EXPECT_EQ(screen->materials, (std::vector<std::int32_t>{0, 2, 0, 0, 1}));
    ASSERT_FALSE(screen->drops.empty());
    EXPECT_EQ(screen->drops[0], 5001);

    CartNet::Instance().ReqCartFight(2001, 77);
    ArenaFightMgr& cart = ArenaFightMgr::Instance();
    ASSERT_TRUE(RunUntil([&] { return !cart.IsMonster(); }));
    EXPECT_EQ(cart.DropMaterial().Count(), 5);
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
