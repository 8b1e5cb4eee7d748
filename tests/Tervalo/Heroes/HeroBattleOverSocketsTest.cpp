// The battle formation end to end over real sockets against the scripted
// game server (app/gamepeer): a roster of the main hero (in the formation)
// and three idle heroes; the main HUD's fight button opens the formation,
// picking an idle hero and clicking position 5 sends the formation change,
// whose reply puts the hero on 5; the picker puts a restore elixir into
// slot 0 through its request and reply; the battle button then asks for
// the flight to the selected map.
//
// It runs beside the server that tests/fixtures/hero_battle_over_sockets.py
// starts (ctest: hero_battle_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log and the bodies it
// kept.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "Stage/ui/PushButton.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Heroes/HeroBattleTestSupport.h"
#include "tests/Tervalo/Heroes/HeroOverSocketsSupport.h"

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kMain = 7000000001;
constexpr std::int64_t kIdle = 7000000002;
constexpr std::int32_t kElixir = 5;
constexpr std::int32_t kSelectedMap = 7;

class HeroBattleOverSocketsTest : public heropeertest::BesidePeer<battletest::BattleFixture> {
protected:
    void SetUp() override {
        BesidePeer::SetUp();
        if (port == nullptr) return;
        HeroBattleNet::Install();
        hudRoot = screendoc::LoadScreen("GameMain");
        ASSERT_NE(hudRoot, nullptr);
        hud.InitLogic("GameMain");
        logic->registry[eUI_GameMain] = &hud;

        AddHero(kMain, eHS_Fight, 1, true);
        for (std::int64_t id = kIdle; id < kIdle + 3; ++id) AddHero(id, eHS_Normal);
        AddBagItem(kElixir, 501);
        BigMapData::GetInstance().CurSelWorldMapID(kSelectedMap);
    }
    void TearDown() override {
        if (port != nullptr) logic->registry.erase(eUI_GameMain);
        BesidePeer::TearDown();
    }

    stage::SceneNode* hudRoot = nullptr;
    GameMainLogic hud;
};

TEST_F(HeroBattleOverSocketsTest, TheFormationTakesAHeroAndAnElixirThenAsksForTheFlight) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));

    Click(hudRoot->FindChild("Button_Fight"));
    ASSERT_TRUE(screen.IsShow()) << "the fight button opens the formation";
    ASSERT_TRUE(screen.ShowHero().ContainsKey(kIdle));
    Click(screen.ShowHero().Get(kIdle).Get());
    ASSERT_EQ(Picked(), kIdle);
    Click(Pos(5));
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the change waits for the server";
    const auto hero = GameHeroMgr::Instance().FindHero(kIdle, false);
    ASSERT_TRUE(RunUntil([&] { return !LogicCommonNet::IsLock(); }));
    EXPECT_EQ(hero->State(), eHS_Fight);
    EXPECT_EQ(hero->PosIndex(), 5);
    ASSERT_TRUE(screen.BattleHero(5));
    EXPECT_EQ(screen.BattleHero(5)->OnlyID(), kIdle);
    EXPECT_EQ(screen.BattleHero(1)->OnlyID(), kMain);

    Click(screen.GetUI()->GetBattle_Item1Object());
    ASSERT_TRUE(screen.GetUI()->GetPanel_SelRestoreItemObject()->ActiveSelf());
    Click(screen.GetUI()->GetButton_RestoreOKObject());
    EXPECT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(RunUntil([] { return !LogicCommonNet::IsLock(); }));
    EXPECT_EQ(role->GetRestoreItemID(0), kElixir);
    EXPECT_EQ(role->GetRestoreItemID(1), 0);

    Click(screen.GetUI()->GetButton_BattleObject());
    EXPECT_TRUE(role->m_bIsFlyMap) << "the role is travelling";
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
