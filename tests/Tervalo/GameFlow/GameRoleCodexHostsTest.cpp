// The game's answers that reach the player manager's main role: a codex
// entry from the bag; and the scene questions without a current scene. (A
// screen opened for the quests: GameUIManagerTest.)

#include <gtest/gtest.h>

#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

class GameRoleCodexHostsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GamePlayerMgr::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    }
    void TearDown() override {
        CMainRole::SetHost(nullptr);
        GamePlayerMgr::ResetInstance();
        SceneManager::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
    }
    stage::WorldFixture fx;
    GameMainRoleHost roleHost;
};

TEST_F(GameRoleCodexHostsTest, TheMainRoleTakesTheCodex) {
    EXPECT_FALSE(roleHost.AddTuJian(1, 40)) << "no main role yet";

    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    ASSERT_NE(role, nullptr);
    EXPECT_TRUE(roleHost.AddTuJian(1, 40));
    EXPECT_FALSE(roleHost.AddTuJian(1, 40));
    EXPECT_TRUE(role->IsActiveTuJian(1, 40));
}

TEST_F(GameRoleCodexHostsTest, WithoutACurrentSceneThereIsNoModelAndNoBlock) {
    SceneManager::ResetInstance();
    EXPECT_FALSE(roleHost.HasCurScene());
    EXPECT_EQ(roleHost.CurSceneModelObject(), nullptr);
    EXPECT_EQ(roleHost.CurSceneBlockName(), "");
}

}  // namespace
