// The timed NPC operation end to end over real sockets against the
// scripted game server (app/gamepeer): the NPC ask opens the collect
// screen, whose start request 99 is granted one second by the server's
// 1197; the progress then runs on the frames and, when full, sends the
// result request 99 with the drop flag and closes the window.
//
// It runs beside the server that tests/fixtures/collect_over_sockets.py
// starts (ctest: collect_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameGuideHost.h"
#include "Tervalo/GameFlow/GameLiveSkillHost.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/LifeSkills/CollectLogic.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcScreensHost.h"
#include "TervaloUtil/Tables/CNpcOperatePair.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginScreensDouble.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

using namespace std::chrono_literals;

class CollectOverSocketsTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        const char* port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R collect_over_sockets";
        PopupFixture::SetUp();
        peertest::WireToGamePeer(port, GameMain::eGame);
        MsgMgr::SetMillisecondClock([this] { return now; });
        LiveSkillNet::InstallReplies();
        LogicCommonNet::InstallReplies();
        LiveSkillHost::SetHost(std::make_shared<GameLiveSkillHost>());
        NpcScreensHostSlot::Set(std::make_shared<GameNpcScreensHost>());
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        game->hasRole = true;
        host->registry[eUI_SelectServer] = &select;
        Load(collect, "Collect");
        collect.SetVisible(false);
    }
    void TearDown() override {
        if (std::getenv("TERVALO_GAMEPEER_PORT") == nullptr) return;
        NetworkUtility::Close(0);
        NpcScreensHostSlot::Set(nullptr);
        LiveSkillHost::SetHost(nullptr);
        if (role) role->Destroy();
        role.reset();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        logintest::ResetLoginNetwork();
        PopupFixture::TearDown();
    }

    std::int64_t now = 1'000'000;
    std::shared_ptr<CMainRole> role;
    SelectServerLogic select;
    CollectLogic collect;
    NpcAskLogic ask;
};

TEST_F(CollectOverSocketsTest, TheGrantedSecondRunsAndTheFullBarAsksForTheResult) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(peertest::RunUntil([] { return NetworkUtility::IsConnected(0); }));
    CNpcOperatePair row;
    row.m_nID = 41;
    row.m_nNeedTime = 1;
    row.m_strUseDes = "carving the stone";
    ask.TrySlider(row);
    EXPECT_TRUE(collect.IsShow());
    EXPECT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(peertest::RunUntil([this] { return collect.IsStartCollect(); }));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(collect.TotalCollectTime(), 1.0f);
    EXPECT_TRUE(Shown("Collect/CaiJiSliderInfo"));
    collect.UpdateUI(0.0f, 0.5f);
    EXPECT_TRUE(collect.IsShow());
    collect.UpdateUI(0.0f, 0.5f);
    EXPECT_FALSE(collect.IsShow());
    // Let the last frames reach the server before the connection closes.
    peertest::RunUntil([] { return false; }, 300ms);
}

}  // namespace
