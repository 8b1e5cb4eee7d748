// The one skill draw end to end over real sockets against the scripted game
// server (app/gamepeer): with enough silver the skill page's one-draw button
// sends 232 of kind 1, whose 1344 with one book reveals it in the one-draw
// icon; the request lock is free afterwards.
//
// It runs beside the server that tests/fixtures/tencon_over_sockets.py
// starts (ctest: tencon_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/Skills/TenConSkillNet.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

using namespace std::chrono_literals;

class TenConSkillOverSocketsTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        const char* port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R tencon_over_sockets";
        PopupFixture::SetUp();
        peertest::WireToGamePeer(port, GameMain::eGame);
        MsgMgr::SetMillisecondClock([this] { return now; });
        TenConSkillNet::Install();
        tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "401"}, {"m_strType", "Skill"}}});
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        role->SetSliver(1000, 0, false);
        host->registry[eUI_SelectServer] = &select;
        Load(screen, "TenConSkill");
    }
    void TearDown() override {
        if (std::getenv("TERVALO_GAMEPEER_PORT") == nullptr) return;
        NetworkUtility::Close(0);
        TenConSkillNet::ResetInstance();
        CItemTable::ResetStatics();
        CommonXML::ResetInstance();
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
    TenConSkillLogic screen;
};

TEST_F(TenConSkillOverSocketsTest, TheOneDrawButtonSendsAndTheReplyRevealsTheBook) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(peertest::RunUntil([] { return NetworkUtility::IsConnected(0); }));
    // The free draw of the period is used up: the page offers the paid one.
    CommonXML::Instance().m_nFreeCount = 0;
    screen.CurShowType(TenConSkillLogic::eTenConShowType_Skill);
    screen.SetVisible(true);
    stage::PushButton* one = screen.GetUI()->GetButton_OneObject();
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(one->Node()->ActiveSelf());
    UIMessageManager::GetInstance().OnClick(one->Node());
    EXPECT_TRUE(screen.IsReqTenConSkill());
    ASSERT_TRUE(peertest::RunUntil([this] { return !screen.AckSkillIDs().empty(); }));
    EXPECT_EQ(screen.AckSkillIDs(), std::vector<std::int32_t>{401});
    EXPECT_TRUE(screen.GetUI()->GetOneEffectObject()->Node()->ActiveSelf());
    EXPECT_FALSE(screen.IsReqTenConSkill());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Let the last frames reach the server before the connection closes.
    peertest::RunUntil([] { return false; }, 300ms);
}

}  // namespace
