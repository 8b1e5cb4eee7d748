// The bag end to end over real sockets against the scripted game server
// (app/gamepeer): a touched cell selects its item and the lock button sends
// 210, whose 1278 locks the item; with the warehouse open beside the bag a
// touched bag cell sends 37 from the bag to the warehouse, whose 1037 moves
// the item.
//
// It runs beside the server that tests/fixtures/bag_over_sockets.py starts
// (ctest: bag_over_sockets), which names the port in TERVALO_GAMEPEER_PORT
// and then checks the server's log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "Stage/ui/PushButton.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/CangKuLogic.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/Items/StoreNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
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

class BagOverSocketsTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        const char* port = std::getenv("TERVALO_GAMEPEER_PORT");
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R bag_over_sockets";
        PopupFixture::SetUp();
        peertest::WireToGamePeer(port, GameMain::eGame);
        MsgMgr::SetMillisecondClock([this] { return now; });
        StoreNet::Install();
        tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "1001"}, {"m_strType", "Prop"}}});
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        for (std::int64_t id : {101, 102}) {
            auto item = std::make_shared<CCharItem>();
            item->m_nItemID = 1001;
            item->m_nItemCount = 1;
            item->m_nQuality = 1;
            item->nOnlyInt = id;
            role->GetBag()->AddItem(item);
        }
        host->registry[eUI_SelectServer] = &select;
        Load(bag, "Store");
        Load(warehouse, "CangKu");
        warehouse.SetVisible(false);
    }
    void TearDown() override {
        if (std::getenv("TERVALO_GAMEPEER_PORT") == nullptr) return;
        NetworkUtility::Close(0);
        StoreNet::ResetInstance();
        CItemTable::ResetStatics();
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
    StoreLogic bag;
    CangKuLogic warehouse;
};

TEST_F(BagOverSocketsTest, TheLockButtonLocksAndABagCellMovesToTheWarehouse) {
    MsgMgr::GetInstance().ConnectServer();
    ASSERT_TRUE(peertest::RunUntil([] { return NetworkUtility::IsConnected(0); }));
    bag.SetVisible(true);
    ASSERT_GE(bag.Cells().size(), 2u);
    UIMessageManager::GetInstance().OnClick(bag.Cells()[0].Get());
    ASSERT_NE(bag.SelItem(), nullptr);
    EXPECT_EQ(bag.SelItem()->nOnlyInt, 101);
    bag.Refresh(false);
    UIMessageManager::GetInstance().OnClick(bag.GetStoreUI()->GetButton_LockObject()->Node());
    EXPECT_TRUE(LogicCommonNet::IsLock());
    CCharItem* locked = role->GetBag()->GetItemByOnlyeID(101);
    ASSERT_TRUE(peertest::RunUntil([locked] { return locked->m_bIsLock; }));
    EXPECT_FALSE(LogicCommonNet::IsLock());

    warehouse.SetVisible(true);
    ASSERT_TRUE(bag.IsShow());
    UIMessageManager::GetInstance().OnClick(bag.Cells()[1].Get());
    ASSERT_TRUE(peertest::RunUntil([this] { return role->GetCangkuBag()->IsHaveItemByOnlyID(102); }));
    EXPECT_FALSE(role->GetBag()->IsHaveItemByOnlyID(102));
    // Let the last frames reach the server before the connection closes.
    peertest::RunUntil([] { return false; }, 300ms);
}

}  // namespace
