// The game's answers to the main role and the players: the map context, the
// outbreak flag, the last-position request and the shared counters of the
// main role, the fight map and scene map type of the players' host, and
// the master role that the player-state pushes reach.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "HubTestSupport.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqSynLastPos.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/MainRole/IGameMainNetRole.h"
#include "Tervalo/MainRole/MainRoleNetRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

// Adds to the hub fixture the clearing of what these tests touch beyond it: the main net, the
// message queue, the network callbacks and the scene manager. The tests reset the player manager
// and the data-block factory themselves where they use them.
class MainRoleAnswersComposedTest : public hubtest::HubTest {
protected:
    // The queue and the network callback are global, so a request left here would upset the next
    // test's count; the hub fixture's own teardown follows last.
    void TearDown() override {
        GameMainNet::ResetInstance();
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        NetworkUtility::ResetToDefaults();
        SceneManager::ResetInstance();
        HubTest::TearDown();
    }
};

TEST_F(MainRoleAnswersComposedTest, TheRolesMapOutbreakAndCountersAreTheGames) {
    GameLogicManager::GetInstance();  // the hub, whose going clears what it wrote
    GameState& shared = GameState::GetInstance();
    // -1 stands for no map, so 0 is not used as the empty value.
    EXPECT_EQ(shared.CurMapID(), -1) << "no map yet";
    shared.SetCurMapID(12);
    EXPECT_EQ(shared.CurMapID(), 12) << "the map the features read";
    EXPECT_FALSE(shared.StartBoom());
    shared.StartBoom(true);
    EXPECT_TRUE(shared.StartBoom()) << "the outbreak the role raises";
    shared.CurRandAdventureID(4);
    EXPECT_EQ(shared.CurRandAdventureID(), 4) << "the adventure the role reads";
    // The values are read from the shared game state, yet dropping the hub returns them to their
    // defaults, so they do not outlive the hub that wrote them.
    GameLogicManager::ResetInstance();
    EXPECT_FALSE(shared.StartBoom()) << "a new hub has no outbreak";
    EXPECT_EQ(shared.CurRandAdventureID(), -1) << "nor an adventure";

    // The data blocks must be registered before the master is made, since the counters checked
    // below live in its data.
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    // The counters are the quest managers', kept in the main role's data.
    const auto role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    ASSERT_NE(role, nullptr);
    GameQuestMgr::GetInstance().SetQuestCount(4, 9, false);
    EXPECT_EQ(GameQuestMgr::GetInstance().GetQuestCount(4), 9);
    GameTaskCountMgr::GetInstance().SetTaskCount(18, 3, false);
    EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(18), 3);
    GamePlayerMgr::ResetInstance();
}

TEST_F(MainRoleAnswersComposedTest, TheLastPositionGoesOutThroughTheGameMainNet) {
    // Lets the network layer make a request object from its type; the fixture's teardown takes the
    // callback out again.
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    // Asked before there is a master, the net returns quietly instead of queueing an empty
    // request.
    GameMainNet::Instance().ReqSynCharLastPos();
    auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
    EXPECT_EQ(queue.Count(), 0) << "no role, nothing sent";

    DataBlockFactoryManager::ResetInstance();
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().CreateMaster(1001);
    ASSERT_NE(master, nullptr);
    // Three different coordinates, so a mix-up of axes would show: x must come out as 1 and z as
    // 3.
    master->GetCharInfo().m_baseinfo->SetSaveLastPos(1.0f, 2.0f, 3.0f);
    // The role's exploration position is kept and the last one sent.
    master->SetLastExpPos();
    // An assertion that stops the test, because the next line reads entry 0 of the queue.
    ASSERT_EQ(queue.Count(), 1);
    const auto* sent = dynamic_cast<const Msg_C_S_ReqSynLastPos*>(queue.Get(0).get());
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->fPosX, 1.0f);
    EXPECT_EQ(sent->fPosZ, 3.0f);
    GamePlayerMgr::ResetInstance();
    DataBlockFactoryManager::ResetInstance();
}

TEST_F(MainRoleAnswersComposedTest, ThePlayersMapQuestionsAreTheHubsAndTheScenes) {
    const GameState& shared = GameState::GetInstance();
    EXPECT_EQ(shared.MapShowType(), eMapType_MainCity) << "the hub starts in town";
    // Written through the hub and read through the shared state, which shows that both hold one
    // value.
    GameLogicManager::GetInstance().SetMapShowType(eMapType_Fight);
    EXPECT_EQ(shared.MapShowType(), eMapType_Fight);
    GameLogicManager::ResetInstance();
    EXPECT_EQ(shared.MapShowType(), eMapType_MainCity) << "a new hub starts in town again";

    SceneManager::ResetInstance();
    EXPECT_EQ(CPlayer::CurrentMapType(), 0u) << "no row of the current scene";
    auto map = std::make_shared<SceneData>();
    // The row takes whatever number the fresh scene manager reports as current, so the lookup
    // finds it without a scene being entered.
    map->nMapID = SceneManager::GetInstance().GetCurSceneID();
    map->uType = 3;
    SceneManager::GetInstance().FillSceneData(map);
    EXPECT_EQ(CPlayer::CurrentMapType(), 3u);
}

TEST_F(MainRoleAnswersComposedTest, ThePlayerStatePushesReachTheMasterRole) {
    DataBlockFactoryManager::ResetInstance();
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    GamePlayerMgr::ResetInstance();
    // Holds the function, not its result, so every call below asks again for the present master.
    const auto mainRole = &MainRoleNetRole::Master;
    EXPECT_EQ(mainRole(), nullptr) << "no master yet";

    const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().CreateMaster(1001);
    ASSERT_NE(master, nullptr);
    IGameMainNetRole* role = mainRole();
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(mainRole(), role) << "one view while the master stays";
    role->SetMoney(500, SKW_SET, false);
    // 2 to the power 40 needs more than 32 bits; cut to 32 it would become 0, so a narrowing
    // anywhere on the way would fail the check.
    role->SetSecretMoney(std::int64_t{1} << 40, SKW_SET, false);
    EXPECT_EQ(master->GetMoney(), 500);
    EXPECT_EQ(master->GetCharAttr(eCharAttr_SecretMoney), std::int64_t{1} << 40) << "the 64-bit kind is whole";
    EXPECT_EQ(role->GetBag(), master->GetBag());
    EXPECT_FALSE(role->HasNav()) << "no model, no agent";
    EXPECT_EQ(role->GetNavSpeed(), 0.0f);

    // The local pointer still keeps the role object alive here, so the null answer comes from the
    // manager having let go of it, not from the role's destruction.
    GamePlayerMgr::ResetInstance();
    EXPECT_EQ(mainRole(), nullptr) << "the master has gone";
    // The view belonged to the master that has just gone, so the pointer is dropped before
    // anything can use it.
    role = nullptr;
    DataBlockFactoryManager::ResetInstance();
}

}  // namespace
