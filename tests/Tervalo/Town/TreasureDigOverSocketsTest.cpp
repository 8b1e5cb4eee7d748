// The treasure-house dig end to end over real sockets against the scripted
// game server (app/gamepeer): entering asks for the data (333, operation 0),
// whose 1502 brings 7 dig items; "Button_Ten" then digs 3 (need 2 a dig),
// and the server's 1502 with two new boxes shows them around the main role
// until they expire and the dig buttons come back.
//
// It runs beside the server that tests/fixtures/treasure_dig_over_sockets.py
// starts (ctest: treasure_dig_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/net/StreamTransport.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameMsgMgrServices.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Town/MainTreasureLogic.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/Town/THouseData.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

using namespace std::chrono_literals;

class TreasureDigOverSocketsTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        const char* port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R treasure_dig_over_sockets";
        PopupFixture::SetUp();
        peertest::WireToGamePeer(port, GameMain::eTreasureHouse);
        MsgMgr::SetMillisecondClock([this] { return now; });
        MainTreasureNet::Install();
        // The dug boxes drop on the ground through the real hub.
        GameMain::FillTransitions();
        GameMain::InstallWorldRows();
        CommonXML& xml = CommonXML::Instance();
        xml.m_nBagMaxCount = 10;
        xml.m_sTHouseCfg.nDigNeedItem = 2;
        xml.m_sTHouseCfg.m_fShowModelTime = 1.5f;
        for (int id = 1; id <= 2; ++id) {
            STHouseBoxCfg box;
            box.nBoxID = id;
            xml.m_sTHouseCfg.sBox.push_back(box);
        }
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_TRUE(role);
        role->IsOpenTHouse(true);
        host->registry[eUI_SelectServer] = &select;
        Load(dig, "MainTreasure");
    }
    void TearDown() override {
        if (std::getenv("TERVALO_GAMEPEER_PORT") == nullptr) return;
        NetworkUtility::Close(0);
        MainTreasureNet::ResetInstance();
        THouseData::ResetInstance();
        CommonXML::ResetInstance();
        if (role) role->Destroy();
        role.reset();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        GameLogicManager::ResetInstance();
        logintest::ResetLoginNetwork();
        PopupFixture::TearDown();
    }
    // Frames of 20 ms: the network, then the screen.
    template <class Condition>
    bool RunUntil(Condition condition, std::chrono::milliseconds timeout = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
            NetworkUtility::RecvMessage(0);
            if (dig.IsShow()) dig.UpdateUI(0.0f, 0.02f);
            if (condition()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    bool DigEnabled() const { return dig.View()->GetButton_TenObject()->IsEnabledState(); }

    std::int64_t now = 1'000'000;
    std::shared_ptr<CMainRole> role;
    SelectServerLogic select;
    MainTreasureLogic dig;
};

TEST_F(TreasureDigOverSocketsTest, ADigOfThreeShowsItsBoxesUntilTheyExpire) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));
    // Entering the treasure house asks for its data (the game logic
    // manager's step).
    MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_ReqData, 0);
    dig.SetVisible(true);
    ASSERT_TRUE(RunUntil([this] { return role->GetSpeItemCount() == 7; }));
    dig.Refresh(true);
    UIMessageManager::GetInstance().OnClick(dig.View()->GetButton_TenObject()->Node());
    EXPECT_FALSE(DigEnabled());
    ASSERT_TRUE(RunUntil([this] { return dig.IsHaveBoxModel(); }));
    EXPECT_EQ(dig.BoxModels().Count(), 2);
    // Each box is a ground item of the drop manager.
    for (const auto& [box, model] : dig.BoxModels()) EXPECT_NE(model.m_lItemModel, 0u) << box;
    EXPECT_EQ(role->GetSpeItemCount(), 1);
    EXPECT_FALSE(DigEnabled());
    ASSERT_TRUE(RunUntil([this] { return !dig.IsHaveBoxModel(); }));
    EXPECT_TRUE(DigEnabled());
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
