// The tower end to end over real sockets against the scripted game server
// (app/gamepeer): the challenge starts the shared speedy fight, its won end
// reports the layer with request 74, whose reply 1130 marks the screen; the
// sweep's request 75 is refused for silver (1131, result 15); back from the
// battle the screen shows again.
//
// It runs beside the server that tests/fixtures/pata_over_sockets.py starts
// (ctest: pata_over_sockets), which names the port in TERVALO_GAMEPEER_PORT
// and then checks the server's rule log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/Rank/PaTaTestSupport.h"

namespace {

using namespace std::chrono_literals;

class PaTaOverSocketsTest : public patatest::PaTaFixture {
protected:
    void SetUp() override {
        port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R pata_over_sockets";
        PaTaFixture::SetUp();
        peertest::WireToGamePeer(port, GameMain::eGame);
        RankNet::Install();
        PaTaNet::Install();
        host->registry[eUI_SelectServer] = &select;
        Silver(500);
    }
    void TearDown() override {
        if (port == nullptr) return;
        LogicCommon::ResetInstance();
        NetworkUtility::Close(0);
        logintest::ResetLoginNetwork();
        PaTaFixture::TearDown();
    }
    // The shared pump, with the screens' dirty pass on each round.
    template <class Condition>
    static bool RunUntil(Condition condition, std::chrono::milliseconds timeout = 10s) {
        return peertest::RunUntil(
            [&] {
                UIUpdate::Instance().CheckUpdateUI();
                return condition();
            },
            timeout);
    }

    const char* port = nullptr;
    SelectServerLogic select;
};

TEST_F(PaTaOverSocketsTest, AWonLayerIsReportedAndASweepRefusedForSilver) {
    tower.SetVisible(true);
    Click("PaTa/Button_Challenge");
    ASSERT_TRUE(tower.InPaTaFight());
    // The battle code is not driven here: the fight ends won.
    LogicCommon::GetInstance().FightCallBack(true);
    EXPECT_FALSE(tower.InPaTaFight());
    ASSERT_TRUE(RunUntil([&] { return tower.IsNeedShowPaTa() && !LogicCommonNet::IsLock(); }));

    Cleared(3);
    tower.Refresh(false);
    Click("PaTa/Button_Auto");
    ASSERT_TRUE(RunUntil([&] { return LastTip() == "T300" && !LogicCommonNet::IsLock(); }));

    tower.SetVisible(false);
    tower.ShowAfterBattle();
    EXPECT_TRUE(tower.IsShow());
    EXPECT_FALSE(tower.IsNeedShowPaTa());
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
