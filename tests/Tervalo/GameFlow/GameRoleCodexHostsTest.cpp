// The game's answers that reach the player manager's main role: a codex
// entry from the bag and a screen opened for the quests; and the scene
// questions without a current scene.

#include <gtest/gtest.h>

#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMainHubHost.h"
#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

struct QuestChecks : MainRoleHost {
    bool CheckQuest(std::int32_t, std::int32_t nTarget, std::int32_t, bool, bool, std::int32_t) override {
        screens.push_back(nTarget);
        return false;
    }
    std::vector<std::int32_t> screens;
};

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
    GameMainHubHost hubHost;
};

TEST_F(GameRoleCodexHostsTest, TheMainRoleTakesTheCodexAndTheOpenedScreens) {
    auto checks = std::make_shared<QuestChecks>();
    CMainRole::SetHost(checks);
    EXPECT_FALSE(roleHost.AddTuJian(1, 40)) << "no main role yet";
    hubHost.CheckOpenUIRequire(14);
    EXPECT_TRUE(checks->screens.empty());

    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    ASSERT_NE(role, nullptr);
    EXPECT_TRUE(roleHost.AddTuJian(1, 40));
    EXPECT_FALSE(roleHost.AddTuJian(1, 40));
    EXPECT_TRUE(role->IsActiveTuJian(1, 40));
    hubHost.CheckOpenUIRequire(14);
    EXPECT_EQ(checks->screens, std::vector<std::int32_t>{14});
}

TEST_F(GameRoleCodexHostsTest, WithoutACurrentSceneThereIsNoModelAndNoBlock) {
    SceneManager::ResetInstance();
    EXPECT_FALSE(roleHost.HasCurScene());
    EXPECT_EQ(roleHost.CurSceneModelObject(), nullptr);
    EXPECT_EQ(roleHost.CurSceneBlockName(), "");
}

}  // namespace
