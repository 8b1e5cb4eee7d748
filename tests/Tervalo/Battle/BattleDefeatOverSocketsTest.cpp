// The defeat end to end over real sockets against the scripted game server
// (app/gamepeer): the lost fight's result screen sends the return to town
// (53) at once; the server's answer 1084 is held by the exploration screen
// while the defeat animation plays, and applied when it ends: the result
// screen hides and the player flies to the relive station in town (46).
//
// It runs beside the server that tests/fixtures/battle_defeat_over_sockets.py
// starts (ctest: battle_defeat_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log and the body it
// kept.

#include <gtest/gtest.h>

#include <memory>

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/Battle/MainBattleTestSupport.h"
#include "tests/Tervalo/Heroes/HeroOverSocketsSupport.h"

namespace {

using namespace std::chrono_literals;

class BattleDefeatOverSocketsTest : public heropeertest::BesidePeer<mainbattletest::MainBattleFixture> {
protected:
    void SetUp() override {
        BesidePeer::SetUp();
        if (port == nullptr) return;
        // An exploration map fought from, the town and its relive station.
        tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>(
            {{{"m_nMapId", "40"}, {"m_nSceneID", "400"}, {"m_nFightBack", "-2"}},
             {{"m_nMapId", "1"}, {"m_nSceneID", "100"}, {"m_nFightBack", "0"}}});
        tablefixture::Install<CStationTable, CStationTableFixture>(
            {{{"m_nID", "1"}, {"m_nMapID", "1"}, {"m_vecRelivePos", "11|22|0"}}});
        role->GetCharInfo().m_baseinfo->m_bFirstGame = false;
        GameState::GetInstance().LastFlyMapID(40);
        // The exploration screen takes the reply's route when it is made,
        // after the network is wired.
        probe = std::make_unique<MainProbeLogic>();
        logic->registry[eUI_MainProbe] = probe.get();
        ASSERT_NE(screendoc::LoadScreen("DoneBattle"), nullptr);
        done.InitLogic("DoneBattle");
        done.SetVisible(false);
        logic->registry[eUI_DoneBattle] = &done;
    }
    void TearDown() override {
        if (port != nullptr) {
            logic->registry.erase(eUI_MainProbe);
            probe.reset();
            CWorldMapCfgTable::m_instance = nullptr;
            CStationTable::m_instance = nullptr;
        }
        BesidePeer::TearDown();
    }

    std::unique_ptr<MainProbeLogic> probe;
    DoneBattleLogic done;
};

TEST_F(BattleDefeatOverSocketsTest, TheReturnToTownWaitsForTheDefeatAnimation) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));

    done.DoneBattleType(eDoneBattleType_Failure);
    done.UpdateUI(0.0f, 0.0f);
    ASSERT_TRUE(done.IsShow());
    EXPECT_TRUE(done.m_bWaitFailAnim);
    ASSERT_TRUE(RunUntil([this] { return probe->HasHeldReturnReply(); })) << "the server's 1084";
    EXPECT_TRUE(done.IsShow()) << "held while the defeat plays";
    EXPECT_TRUE(role->m_bIsFlyMap);

    done.CloseDoneBattle();
    EXPECT_FALSE(probe->HasHeldReturnReply());
    EXPECT_FALSE(done.IsShow());
    EXPECT_FALSE(role->m_bIsFlyMap);
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), 1) << "at the relive station's map";
    // Let the flight to town reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
