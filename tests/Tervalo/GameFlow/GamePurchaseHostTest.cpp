// The game's answers to the purchase bridge: nothing before the main role
// exists, its only id and restore counter once it does, the open-URL
// callback of the shared logic, and the agreement's purchase set-up on the
// start scene's "Purchase" object.

#include <gtest/gtest.h>

#include <string>

#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Account/AccountServices.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GamePurchaseHost.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

class GamePurchaseHostTest : public ::testing::Test {
protected:
    // The role's data blocks need their factories; the registry and the
    // factories start and end empty.
    void SetUp() override {
        GamePlayerMgr::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    }
    void TearDown() override {
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        LogicCommon::Instance().SetCallbackOpenURL(nullptr);
    }
    stage::WorldFixture fx;
    GamePurchaseHost host;
};

TEST_F(GamePurchaseHostTest, TheMainRoleAnswersOnceItExists) {
    EXPECT_FALSE(host.HasMainRole());
    EXPECT_EQ(host.RoleOnlyID(), std::nullopt);
    EXPECT_EQ(host.RestoreCheckCount(), nullptr);
    EXPECT_EQ(host.DiamondPrice(1), std::nullopt) << "no product table";

    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    ASSERT_NE(role, nullptr);
    role->OnlyID(4242);
    role->GetCharInfo().m_baseinfo->m_nRestoreCheckCount = 3;
    EXPECT_TRUE(host.HasMainRole());
    EXPECT_EQ(host.RoleOnlyID(), 4242);
    int* counter = host.RestoreCheckCount();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(*counter, 3);
    *counter = 0;
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_nRestoreCheckCount, 0) << "the bridge writes the role's own counter";
}

TEST_F(GamePurchaseHostTest, OpenURLGoesToTheSharedCallbackWhenSet) {
    host.OpenURL("{}");  // no callback: nothing
    std::string opened;
    LogicCommon::Instance().SetCallbackOpenURL([&](const std::string& order) { opened = order; });
    host.OpenURL("{\"payurl\":\"https://pay.example/x\"}");
    EXPECT_EQ(opened, "{\"payurl\":\"https://pay.example/x\"}");
    host.HideWaitInfo();  // no waiting screen: nothing
}

TEST_F(GamePurchaseHostTest, TheAgreementFindsThePurchaseObject) {
    AccountServices::SetHost(nullptr);
    EXPECT_FALSE(AccountServices::Host().HasPurchase());
    AccountServices::Host().DoAllInitCallBack();  // no object: nothing
    Purchase* purchase = fx.GetWorld().CreateNode(Purchase::kObjectName)->AddComponent<Purchase>();
    EXPECT_TRUE(AccountServices::Host().HasPurchase());
    AccountServices::Host().DoAllInitCallBack();
    EXPECT_TRUE(purchase->bInited);
}

}  // namespace
