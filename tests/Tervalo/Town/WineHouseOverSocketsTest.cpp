// The wine house end to end over real sockets against the scripted game
// server (app/gamepeer): with the screen open, the silver refresh sends 32
// "1" and the server's 1032 (four compressed hero records) fills the
// tavern's four slots.
//
// It runs beside the server that tests/fixtures/wine_house_over_sockets.py
// starts (ctest: wine_house_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and then checks the server's log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Stage/net/StreamTransport.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameMsgMgrServices.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/Town/WineHouseNet.h"
#include "Tervalo/Town/WineHouseSceneLogic.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Network/OverSocketsSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

using namespace std::chrono_literals;

// Plays one silver refresh against a live peer process. SetUp wires the network layer to the port
// from the environment, gives the main role four empty tavern heroes and loads the screen. Nothing
// runs by itself here: RunUntil is the frame loop, and messages move only while it pumps the
// message manager and the receiver. The test therefore connects, clicks and checks strictly in
// turn, pumping before each result that depends on the peer.
class WineHouseOverSocketsTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        const char* port = std::getenv("TERVALO_GAMEPEER_PORT");
        // Without the port the skip leaves SetUp before the base fixture is set up. GoogleTest
        // still calls TearDown after a skip, so TearDown makes the same test and returns early.
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R wine_house_over_sockets";
        PopupFixture::SetUp();
        peertest::WireToGamePeer(port, GameMain::eGame);
        // The message manager reads this fixed member, which nothing here advances, while RunUntil
        // measures its timeout on the real steady clock.
        MsgMgr::SetMillisecondClock([this] { return now; });
        WineHouseNet::InstallReplies();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        // The roster with the tavern's four empty slots.
        role->GetCharInfo().m_heroinfo->m_lstShopHero = {std::make_shared<CHero>(), std::make_shared<CHero>(),
                                                         std::make_shared<CHero>(), std::make_shared<CHero>()};
        GameHeroMgr::GetInstance().InitHeroMgr();
        host->registry[eUI_SelectServer] = &select;
        Load(wine, "WineHouseScene");
    }
    void TearDown() override {
        if (std::getenv("TERVALO_GAMEPEER_PORT") == nullptr) return;
        NetworkUtility::Close(0);
        GameHeroMgr::ResetInstance();
        if (role) role->Destroy();
        role.reset();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        logintest::ResetLoginNetwork();
        PopupFixture::TearDown();
    }
    // Each pass pumps first and tests afterwards, so even a condition that already holds gets one
    // pump. With the 2 ms sleep the default 10 s allows at most 5000 passes before false is
    // returned.
    template <class Condition>
    static bool RunUntil(Condition condition, std::chrono::milliseconds timeout = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
            NetworkUtility::RecvMessage(0);
            if (condition()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    std::int64_t now = 1'000'000;
    std::shared_ptr<CMainRole> role;
    SelectServerLogic select;
    WineHouseSceneLogic wine;
};

TEST_F(WineHouseOverSocketsTest, TheSilverRefreshFillsTheTavernsFourSlots) {
    // The connection the login made.
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(RunUntil([] { return NetworkUtility::IsConnected(0); }));
    // The silver has to cover the refresh price; with too little, the click would show a shortfall
    // tip and send nothing.
    role->SetSliver(500, SKW_SET, false);
    wine.SetVisible(true);
    UIMessageManager::GetInstance().OnClick(
        wine.GetWineHouseSceneUI()->GetButton_MoneyRefeashObject()->Node());
    // The click takes the network lock as it sends; the check after the wait proves that the reply
    // released it.
    EXPECT_TRUE(LogicCommonNet::IsLock());
    const GameHeroMgr::HeroList& slots = GameHeroMgr::GetInstance().ShopHeroes();
    // Every poll dereferences the last slot, which is why SetUp fills the list with real heroes.
    // An ID of 0 means the slot is still empty.
    ASSERT_TRUE(RunUntil([&] { return slots[3]->ID() != 0; }));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(slots[0]->OnlyID(), 880001);
    EXPECT_EQ(slots[3]->ID(), 24);
    // Let the last frames reach the server before the connection closes.
    RunUntil([] { return false; }, 300ms);
}

}  // namespace
