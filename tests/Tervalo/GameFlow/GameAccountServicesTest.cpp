// The game's answers to the account screens, as the start-up installs them:
// the create screen's hero model through the hero photo manager and the
// advert network's reports once its component is on the root object.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Stage/device/RecordingBridge.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Account/AccountServices.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Platform/TouTiaoAds.h"
#include "Tervalo/Purchase/Purchase.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "tests/HaldenEngine/Entity/BoneEntityTestSupport.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

class GameAccountServicesTest : public enttest::BoneEntityTest {
protected:
    void SetUp() override {
        ResetRegistry::ResetAll();
        BoneEntityTest::SetUp();
        GameServices::Install();
    }
    void TearDown() override {
        // Before the entity kit's own teardown: the photo manager's models
        // are its entities.
        ResetRegistry::ResetAll();
        BoneEntityTest::TearDown();
    }

    stage::WorldFixture world;
};

// The create screen's one hero model is the photo manager's; the advert
// network's reports go out once its component is on the root object.
TEST_F(GameAccountServicesTest, TheAccountScreensReachTheHeroModelAndTheAdvertReports) {
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "3"}, {"m_nResID", "40"}}});
    AccountServices& services = AccountServices::Host();
    const auto& photos = GameHeroPhotoMgr::GetInstance().Photos();
    EXPECT_FALSE(services.HasHeroPhoto());
    services.CreateHeroPhoto(3, world.GetWorld().CreateNode("HeroPicBg"));
    ASSERT_TRUE(services.HasHeroPhoto());
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(services.HeroPhotoResID(), 40);
    services.SetHeroPhotoID(1);
    EXPECT_EQ(photos.front()->HeroID(), 1);
    services.RemoveHeroPhoto();
    EXPECT_FALSE(services.HasHeroPhoto());
    EXPECT_TRUE(photos.empty());
    EXPECT_EQ(services.HeroPhotoResID(), 0);

    {
        const stage::LogCapture noRoot;
        EXPECT_FALSE(services.HasTouTiaoAds());
    }
    world.GetWorld().CreateNode("Tervalo")->AddComponent<TouTiaoAds>();
    ASSERT_TRUE(services.HasTouTiaoAds());
    services.TTADS_CreateGameRole("1001");
    EXPECT_EQ(world.Bridge().CallsTo("TTADS_CreateGameRolee").size(), 1u);
}

// The agreement finds the start scene's "Purchase" object and runs its set-up.
TEST_F(GameAccountServicesTest, TheAgreementFindsThePurchaseObject) {
    AccountServices::SetHost(nullptr);
    EXPECT_FALSE(AccountServices::Host().HasPurchase());
    AccountServices::Host().DoAllInitCallBack();  // no object: nothing
    Purchase* purchase = world.GetWorld().CreateNode(Purchase::kObjectName)->AddComponent<Purchase>();
    EXPECT_TRUE(AccountServices::Host().HasPurchase());
    AccountServices::Host().DoAllInitCallBack();
    EXPECT_TRUE(purchase->bInited);
}

}  // namespace
