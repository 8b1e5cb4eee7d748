// The rankings end to end over real sockets against the scripted game
// server (app/gamepeer): the screen opened on the tower list asks for it and
// draws the reply; the level tab then asks for the level list and draws its
// first hundred entries.
//
// It runs beside the server that tests/fixtures/rank_over_sockets.py starts
// (ctest: rank_over_sockets), which names the port in TERVALO_GAMEPEER_PORT
// and then checks the server's rule log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "Stage/net/StreamTransport.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameMsgMgrServices.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/MsgMgr.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/Rank/RankTestSupport.h"

namespace {

using namespace std::chrono_literals;

class RankOverSocketsTest : public ranktest::RankFixture {
protected:
    void SetUp() override {
        port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R rank_over_sockets";
        RankFixture::SetUp();
        peertest::WireToGamePeer(port, GameMain::eGame);
        RankNet::Install();
        // The selected server is the one the deployment's file names.
        host->registry[eUI_SelectServer] = &select;
    }
    void TearDown() override {
        if (port == nullptr) return;
        NetworkUtility::Close(0);
        logintest::ResetLoginNetwork();
        RankFixture::TearDown();
    }
    // Game frames (the manager's pass, the receive, the dirty pass) until
    // the condition holds; false after the time-out.
    template <class Condition>
    static bool RunUntil(Condition condition, std::chrono::milliseconds timeout = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
            NetworkUtility::RecvMessage(0);
            UIUpdate::Instance().CheckUpdateUI();
            if (condition()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    std::size_t Shown(const char* grid) const {
        std::size_t n = 0;
        for (const std::string& r : Rows(grid)) n += r.empty() || r[0] != '-' ? 1 : 0;
        return n;
    }

    const char* port = nullptr;
    SelectServerLogic select;
};

TEST_F(RankOverSocketsTest, TheTowerListThenTheLevelListComeFromTheServer) {
    const char* const tower = "PaTaLayerRank/ScrollView_PaTaLayerRank/Grid_PaTaLayerRank";
    const char* const level = "LevelRank/ScrollView_LevelRank/Grid_LevelRank";
    // The tower screen sets the tower list before it opens this one.
    screen.SetShowType(5);
    screen.SetVisible(true);
    ASSERT_TRUE(RunUntil([&] { return Shown(tower) == 3; }));
    EXPECT_EQ(Rows(tower), (std::vector<std::string>{"1", "2", "3"}));

    EXPECT_TRUE(RankData::GetInstance().LevelTop().Empty());
    Click("Rank/Button_Level");
    ASSERT_TRUE(RunUntil([&] { return Shown(level) == 100; }));
    EXPECT_EQ(RankData::GetInstance().GetMyRank(3, 0, 0), 120);
    ASSERT_NE(screen.CurTopChar(), std::nullopt);
    screen.HeroEquip_ArmourOnButtonClick(nullptr);
    EXPECT_EQ(ItemTips(), "type 2 item 2002 q 3 lv 5 base 1:90:0 hole 0 hole 55 store");
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
