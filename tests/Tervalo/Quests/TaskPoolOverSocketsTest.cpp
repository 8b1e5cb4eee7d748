// The task pool end to end over real sockets against the scripted game
// server (app/gamepeer): the shown screen lists the player's slots in the
// sorted order with the done task's reward button; a simulated click on
// the button sends 31 with that slot's index, and after the server's 1080
// (the reward counter) and 1031 the cell shows the finish mark.
//
// It runs beside the server that tests/fixtures/task_pool_over_sockets.py
// starts (ctest: task_pool_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "Stage/ui/PushButton.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/GameTaskMgr.h"
#include "Tervalo/Quests/TaskItemCtrl.h"
#include "Tervalo/Quests/TaskPoolLogic.h"
#include "Tervalo/Quests/TaskPoolNet.h"
#include "TervaloUtil/Tables/CTaskPoolExTable.h"
#include "TervaloUtil/Tables/CTaskPoolExTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

using namespace std::chrono_literals;

class TaskPoolOverSocketsTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        const char* port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R task_pool_over_sockets";
        PopupFixture::SetUp();
        peertest::WireToGamePeer(port, GameMain::eGame);
        MsgMgr::SetMillisecondClock([this] { return now; });
        TaskPoolNet::Install();
        LogicCommonNet::InstallReplies();
        GameTaskCountMgr::InstallReplies();
        CTaskPoolExTable::LoadEnumType();
        // 201 is done (counter 300 at 4 of 4) and waits for its reward
        // (counter 310); 202 is under way.
        tablefixture::Install<CTaskPoolExTable, CTaskPoolExTableFixture>({
            {{"m_nID", "201"}, {"m_strTaskType", "Intensify"}, {"m_strdesc", "forge {0}"}, {"m_nTaskValue", "300"},
             {"m_nNeedCount", "4"}, {"m_nRewardValue", "310"}},
            {{"m_nID", "202"}, {"m_strTaskType", "PengRen"}, {"m_strdesc", "cook {0}"}, {"m_nTaskValue", "301"},
             {"m_nNeedCount", "3"}, {"m_nRewardValue", "311"}},
        });
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        OtherDataInfo& other = *role->GetCharInfo().m_otherinfo;
        other.m_lstTaskInfo[2] = CTaskInfo{3, 201};
        other.m_lstTaskInfo[5] = CTaskInfo{4, 202};
        GameTaskCountMgr::GetInstance().SetTask_Server(300, 4);
        host->registry[eUI_SelectServer] = &select;
        Load(pool, "TaskPool");
    }
    void TearDown() override {
        if (std::getenv("TERVALO_GAMEPEER_PORT") == nullptr) return;
        NetworkUtility::Close(0);
        TaskPoolNet::Uninstall();
        CTaskPoolExTable::ResetStatics();
        GameTaskCountMgr::ResetInstance();
        GameTaskMgr::ResetInstance();
        GameQuestMgr::ResetInstance();
        if (role) role->Destroy();
        role.reset();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        logintest::ResetLoginNetwork();
        PopupFixture::TearDown();
    }
    TaskItemCtrl* Cell(std::size_t i) { return pool.Cells().at(i).Get()->GetComponent<TaskItemCtrl>(); }

    std::int64_t now = 1'000'000;
    std::shared_ptr<CMainRole> role;
    SelectServerLogic select;
    TaskPoolLogic pool;
};

TEST_F(TaskPoolOverSocketsTest, TheRewardButtonSendsTheSlotAndTheAnswerShowsTheFinishMark) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(peertest::RunUntil([] { return NetworkUtility::IsConnected(0); }));
    pool.SetVisible(true);
    ASSERT_EQ(pool.Cells().size(), 2u);
    EXPECT_EQ(Cell(0)->TaskID(), 201);  // waiting for its reward, before the one under way
    EXPECT_EQ(Cell(1)->TaskID(), 202);
    stage::SceneNode* button = Cell(0)->GetButton_RewardObj();
    ASSERT_TRUE(button->ActiveSelf());
    UIMessageManager::GetInstance().OnClick(button);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(peertest::RunUntil([] { return !LogicCommonNet::IsLock(); }));
    EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(310), 1);
    EXPECT_EQ(GameTaskMgr::GetInstance().GetTask(2)->nTaskID, 201);
    pool.Refresh();
    stage::SceneNode* cell = nullptr;
    for (const stage::NodeRef& ref : pool.Cells())
        if (ref.Get() != nullptr && ref.Get()->GetComponent<TaskItemCtrl>()->TaskID() == 201) cell = ref.Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->FindChild("Sprite_FinishBg")->ActiveSelf());
    EXPECT_FALSE(cell->FindChild("Button_Reward")->ActiveSelf());
    // Let the last frames reach the server before the connection closes.
    peertest::RunUntil([] { return false; }, 300ms);
}

}  // namespace
