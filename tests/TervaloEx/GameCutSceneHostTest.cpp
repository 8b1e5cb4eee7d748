// The cut scenes in the composed game: the start-up's answers give them the
// main role (its played list, move flag, view refresh and turn) and the logic
// hub's fight, whose clocks the game switches pause and release.

#include "CutSceneTestSupport.h"

#include <nlohmann/json.hpp>

#include "Fight/Fight.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/BattleCore.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "TervaloEx/CutScene/GameCutSceneHost.h"
#include "TervaloEx/TervaloExServices.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

using nlohmann::json;

// Each test runs against the composed game. SetUp registers the CharInfo data blocks and installs
// both sets of services; TearDown resets the singletons the tests fill, so a role or a fight made
// in one test is gone in the next. The tests call the host directly through CutSceneHost::Get() or
// drive it from a one-clip sequence with PlayGameSwitches.
class GameCutSceneHostTest : public cuttest::CutSceneTest {
protected:
    void SetUp() override {
        CutSceneTest::SetUp();
        // The reset comes before the registration, so the CharInfo blocks go into a fresh factory
        // whatever ran earlier in the process.
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GameServices::Install();
        TervaloExServices::Install();
    }
    void TearDown() override {
        GamePlayerMgr::ResetInstance();
        GameLogicManager::ResetInstance();
        GameMain::ResetInstance();
        CreatureWorld::ResetToDefaults();
        CMainRole::SetHost(nullptr);
        DataBlockFactoryManager::ResetInstance();
        CutSceneTest::TearDown();
    }
    // The logic hub's own fight engine, made as the hub's set-up makes it.
    static Fight* HubFight() {
        // The capture lives until the function returns, so it covers all that the hub's set-up
        // logs.
        const stage::LogCapture screensWithoutRoots;
        GameLogicManager::GetInstance().InitAllLogicsData();
        // The cast gives null when the fight logic is missing or of another class, so a caller
        // must check the result before using it.
        auto* core = dynamic_cast<BattleCore*>(GameLogicManager::GetInstance().FightLogic());
        return core != nullptr ? &core->Engine() : nullptr;
    }
    // The settings name a switch and carry its value in TRUE: RoleCanMove with TRUE false ends as
    // CanMove false on the role.
    void PlayGameSwitches(const json& settings) {
        stage::SceneNode* node = fx->MakeNode("Cut" + std::to_string(++cuts));
        auto* player = node->AddComponent<stage::SequencePlayer>();
        // The sequence is only set after the component is added, so the start is left to the
        // explicit Play below.
        player->playOnAwake = false;
        const json clip = {{"start", 0}, {"duration", 1}, {"settings", settings}};
        player->SetSequence(stage::SequenceAsset::Load(
            json{{"format", "stage.sequence/1"},
                 {"duration", 2.0},
                 {"tracks", json::array({{{"name", "Game"}, {"kind", "GameConfigTrack"}, {"clips", {clip}}}})}},
            "test"));
        player->Play();
        Step();
    }
    int cuts = 0;
};

// The cast shows that the installed host is the game's own. The four calls at the end have no
// expectation: the test passes when they return with neither a role nor a fight to act on.
TEST_F(GameCutSceneHostTest, WithoutAMainRoleOrAFightNothingIsAsked) {
    CutSceneHost& host = CutSceneHost::Get();
    ASSERT_NE(dynamic_cast<GameCutSceneHost*>(&host), nullptr);
    EXPECT_FALSE(host.HasMainRole());
    EXPECT_EQ(host.MainRoleEntity(), nullptr);
    EXPECT_EQ(host.PlayedCutScenes(), nullptr);
    host.SetMainRoleCanMove(false);
    host.MainRoleMoveToPos(1.0f, 2.0f);
    host.FightStartPause(true);
    host.FightResetTimeManger(false);
}

TEST_F(GameCutSceneHostTest, TheCutScenesReachTheMainRole) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    ASSERT_NE(role, nullptr);
    CutSceneHost& host = CutSceneHost::Get();
    EXPECT_TRUE(host.HasMainRole());
    EXPECT_EQ(host.MainRoleEntity(), nullptr) << "no model yet";
    // Addresses are compared, not contents: the host must hand out the role's own list, since an
    // entry added to a copy would never reach the save.
    ASSERT_EQ(host.PlayedCutScenes(), &role->GetCharInfo().m_otherinfo->m_TLPlayedAnims) << "kept in the save";

    // Off is played before on, because a lone switch to true would also pass on a role that could
    // move from the start.
    PlayGameSwitches({{"RoleCanMove", {{"Enable", true}, {"TRUE", false}}}});
    EXPECT_FALSE(role->CanMove);
    PlayGameSwitches({{"RoleCanMove", {{"Enable", true}, {"TRUE", true}}}});
    EXPECT_TRUE(role->CanMove);
    host.SetMainRoleRefViewModel(true);
    EXPECT_TRUE(role->m_bIsRefViewModel);
}

TEST_F(GameCutSceneHostTest, ThePauseSwitchHoldsAndReleasesBothClocksOfTheHubsFight) {
    ASSERT_NE(GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid), nullptr);
    Fight* fight = HubFight();
    ASSERT_NE(fight, nullptr);
    PlayGameSwitches({{"PauseFight", {{"Enable", true}, {"TRUE", true}}}});
    // Pause only asks here, and its argument picks the clock. One switch must move both answers,
    // to true now and back to false below.
    EXPECT_TRUE(fight->Pause(true));
    EXPECT_TRUE(fight->Pause(false));
    PlayGameSwitches({{"PauseFight", {{"Enable", true}, {"TRUE", false}}}});
    EXPECT_FALSE(fight->Pause(true));
    EXPECT_FALSE(fight->Pause(false));
}

}  // namespace
