// The game fixture: the role it builds is the one the game's owners hold,
// a screen shown by name is the hub's screen on show, and the one reset
// takes all of it back.

#include "GameFixture.h"

#include <gtest/gtest-spi.h>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"

namespace {

// Builds state through the fixture and then looks it up in the singletons that game code asks, so
// a role, table or screen made by a test must be the very object its owner returns. The last case
// fills role, heroes, table and screens, calls the reset by hand and asks each owner again. Where
// screens are used, the role is built before StartScreens.
class GameFixtureTest : public gamekit::GameFixture {};

TEST_F(GameFixtureTest, TheBuiltRoleIsTheOneTheOwnersHold) {
    // Hero 8 is given no state and map 502 gets false, so the checks can tell the choices apart:
    // two heroes but one in the fight list, and map 502 unlocked yet not fully explored.
    const auto role =
        MainRole("Lin", 2).Hero(7, 2, eHS_Fight).Hero(8).Item(6001, 88, 3).Map(101).Map(502, false).OnMap(1).Role();
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(GamePlayerMgr::GetInstance().GetMaster(), role);
    EXPECT_EQ(role->Name(), "Lin");
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroCount(), 2);
    ASSERT_NE(GameHeroMgr::Instance().FindHero(7, false), nullptr);
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroListCount(eHS_Fight), 1);
    EXPECT_EQ(role->GetBag()->GetItemCount(6001), 3);
    const auto& maps = role->GetCharInfo().m_waroffoginfo->m_MapData;
    ASSERT_TRUE(maps.ContainsKey(502));
    EXPECT_TRUE(maps.Get(502)->UnLock());
    EXPECT_FALSE(maps.Get(502)->bDoneFirstFullExplore());
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), 1);
}

TEST_F(GameFixtureTest, AScreenShownByNameIsTheHubsScreenOnShow) {
    MainRole();
    StartScreens({"GameMain", "WorldMap"});
    Logic* map = Show("worldmap");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map, GameLogicManager::GetInstance().FindLogicModule(eUI_WorldMap));
    EXPECT_TRUE(map->IsShow());
    EXPECT_EQ(Screen("eUI_WorldMap"), map);
    // Show reports the unknown name as a non-fatal failure and still returns null. The outer macro
    // wants exactly one failure, so the inner comparison has to hold.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Show("NoSuchScreen"), nullptr), "no screen NoSuchScreen");
}

TEST_F(GameFixtureTest, TheOneResetLeavesNoRoleHeroTableOrScreen) {
    Table<CStringTable, CStringTableFixture>({{{"m_nID", "1"}, {"m_strInfo", "one"}}});
    MainRole().Hero(7).Item(6001, 88);
    StartScreens({"GameMain", "WorldMap"});
    ASSERT_NE(Show("WorldMap"), nullptr);

    composedtest::UndoInstall();
    EXPECT_EQ(GamePlayerMgr::GetInstance().GetMaster(), nullptr);
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroCount(), 0);
    EXPECT_EQ(CStringTable::m_instance, nullptr);
    EXPECT_EQ(GameLogicManager::GetInstance().FindLogicModule(eUI_WorldMap), nullptr);
    EXPECT_NE(GameMain::GetInstance().GetGameState(), GameMain::eGame);
}

}  // namespace
