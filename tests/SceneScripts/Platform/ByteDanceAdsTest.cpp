// The purchase bridge's deferred set-up through ByteDanceAds: its row reaches
// the created component; the first agreement acceptance runs it once (the
// crash reporter, then the game-platform SDK, then bCanInit), and world
// entry does not run it again.

#include "SceneScripts/Platform/ByteDanceAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneScripts/Platform/DedizeZivuException.h"
#include "SceneScripts/Platform/TapTapData.h"
#include "Stage/core/LogSink.h"
#include "Stage/device/AccountSdk.h"
#include "Stage/device/CrashReporter.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"
#include "Tervalo/Purchase/Purchase.h"

namespace {

// Sets up one world with a purchase bridge, the two SDK components and the ads component, then
// runs a frame. Purchase and PlatformSdkSettings keep static state, so it is reset around each
// test.
class ByteDanceAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Purchase::ResetStatics();
        ByteDanceAds::Install();
        PlatformSdkValues v;
        v.CrashAppIDForAndroid = "0a1b2c3d4e";
        v.ClientID = "client-1";
        PlatformSdkSettings::SetValues(v);
        // The crash and TapTap components share the ads component's node, while Purchase sits on a
        // node of its own.
        stage::SceneNode* node = fx.GetWorld().CreateNode("Start");
        node->AddComponent<DedizeZivuException>();
        node->AddComponent<TapTapData>();
        purchase = fx.GetWorld().CreateNode("Purchase")->AddComponent<Purchase>();
        ads = node->AddComponent<ByteDanceAds>();
        fx.Step();
    }
    void TearDown() override {
        DedizeZivuException::Instance.Reset();
        TapTapData::Instance.Reset();
        Purchase::ResetStatics();
        PlatformSdkSettings::ResetToDefaults();
    }
    int Starts() const {
        int n = 0;
        // The rfind call at position 0 is a prefix test, and its bool adds 0 or 1. "Start
        // 0a1b2c3d4e" counts, "DebugMode 0" does not.
        for (const std::string& c : stage::CrashReporter::GetInstance().Calls()) n += c.rfind("Start ", 0) == 0;
        return n;
    }

    stage::WorldFixture fx;
    Purchase* purchase = nullptr;
    ByteDanceAds* ads = nullptr;
};

TEST_F(ByteDanceAdsTest, TheDeferredSetUpRunsOnceAndStartsBothSdks) {
    EXPECT_FALSE(ads->bCanInit);
    EXPECT_EQ(Starts(), 0);
    EXPECT_FALSE(stage::AccountSdk::GetInstance().InitConfig().has_value());

    purchase->DoAllInitCallBack();
    EXPECT_TRUE(ads->bCanInit);
    EXPECT_EQ(Starts(), 1);
    // An assertion that ends the test here, because the next line dereferences the optional.
    ASSERT_TRUE(stage::AccountSdk::GetInstance().InitConfig().has_value());
    EXPECT_EQ(stage::AccountSdk::GetInstance().InitConfig()->clientId, "client-1");

    purchase->OnWorldEntry();
    EXPECT_EQ(Starts(), 1) << "no second set-up at world entry";
}

TEST_F(ByteDanceAdsTest, MissingComponentsAreSkippedAndLogged) {
    // Only the static references are cleared; both components stay on the node. Each missing
    // instance costs one error, hence the count of 2, and bCanInit still turns true.
    DedizeZivuException::Instance.Reset();
    TapTapData::Instance.Reset();
    stage::LogCapture log;
    ads->DoAllInit();
    EXPECT_TRUE(ads->bCanInit);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u);
}

}  // namespace
