// The tournament end to end over real sockets against the scripted game
// server (app/gamepeer): the screen opened in the Join phase asks for the
// player's record and registers; in the Start phase it enters the running
// tournament and shows both teams, opens the challenge list, challenges a
// row and, five seconds after the server's fight, enters the fight.
//
// It runs beside the server that tests/fixtures/tourn_over_sockets.py
// starts (ctest: tourn_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's rule log.

#include <chrono>
#include <cstdlib>
#include <string>

#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Tourn/TournNet.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/Tourn/TournamentTestSupport.h"

namespace {

using namespace std::chrono_literals;
using tourntest::Log;

class TournamentOverSocketsTest : public tournscreentest::TournamentLogicTest {
protected:
    void SetUp() override {
        port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R tourn_over_sockets";
        TournamentLogicTest::SetUp();
        peertest::WireToGamePeer(port, GameMain::eGame);
        TournNet::InstallReplies();
        // The selected server is the one the deployment's file names.
        logic->registry[eUI_SelectServer] = &select;
    }
    void TearDown() override {
        if (port == nullptr) return;
        NetworkUtility::Close(0);
        logintest::ResetLoginNetwork();
        TournamentLogicTest::TearDown();
    }
    // The message pass, the receive and the dirty pass until the condition
    // holds; false after the time-out.
    template <class Condition>
    static bool RunUntil(Condition condition, std::chrono::milliseconds timeout = 10s) {
        return peertest::RunUntil(
            [&] {
                UIUpdate::Instance().CheckUpdateUI();
                return condition();
            },
            timeout);
    }
    static bool Joined() {
        const auto& my = TournData::Instance().MyData();
        return my && my->sDataBase && my->sDataBase->bJoin;
    }

    const char* port = nullptr;
    SelectServerLogic select;
};

TEST_F(TournamentOverSocketsTest, RegistrationThenTeamsChallengeAndFightComeFromTheServer) {
    At(9, 0);
    screen.SetVisible(true);
    ASSERT_TRUE(RunUntil([] { return TournData::Instance().MyData() != nullptr; }));
    EXPECT_FALSE(Joined());
    ASSERT_TRUE(Shown(V().GetButton_JoinObject()));

    Click(V().GetButton_JoinObject());
    ASSERT_TRUE(RunUntil([] { return Joined(); }));
    EXPECT_FALSE(Shown(V().GetButton_JoinObject()));
    EXPECT_TRUE(Shown(V().GetLabel_JoinObject()));

    At(13, 10);
    screen.Refresh();
    ASSERT_TRUE(Shown(V().GetButton_EnterTournObject()));
    Click(V().GetButton_EnterTournObject());
    ASSERT_TRUE(RunUntil([&] { return screen.IsEnterTourn() && ShownRows(screen.BlueRows()) == 2; }));
    EXPECT_TRUE(Shown(V().Getobj_TournGameObject()));
    EXPECT_EQ(Text(V().GetLabel_RedInfoObject()), "1 men");
    EXPECT_EQ(Text(V().GetLabel_BlueInfoObject()), "2 men");

    Click(V().GetButton_ChallengeObject());
    ASSERT_TRUE(RunUntil([&] { return screen.IsShowChall() && ShownRows(screen.ChallRows()) == 2; }));
    EXPECT_EQ(Row(screen.ChallRows(), 0).GetDBID(), 9002);
    Click(Row(screen.ChallRows(), 0).m_Button_Chall.Get());
    ASSERT_TRUE(RunUntil([&] { return screen.FightCDTime() == 5; }));
    EXPECT_EQ(screen.DstDBID(), 44);
    for (int tick = 0; tick < 5; ++tick) screen.UpdateTime();
    EXPECT_EQ(tournscreentest::TournFight(), Log{"fight 44 challenged"});
    EXPECT_FALSE(screen.IsShowChall());
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
