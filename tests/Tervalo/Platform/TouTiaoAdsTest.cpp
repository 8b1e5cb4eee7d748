// The ByteDance attribution reports on the recording bridge: the advert
// platform gate read at each call, the texts passed, the log lines, the
// null id of a destroyed component, the editor, and a missing root object.

#include "Tervalo/Platform/TouTiaoAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Platform/AnalyticsApp.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"

namespace {

using Args = stage::PlatformBridge::Args;
const stage::BridgeValue A = stage::kActivity;
std::string S(const char* s) { return s; }

// Each test starts with a reporting component on a root object named "Tervalo". The static lookup
// is cleared before that object is made, so no component from an earlier test is found.
class TouTiaoAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FennicSdk::ResetInstance();
        TouTiaoAds::ResetStatics();
        root = stage::World::GetInstance().CreateNode("Tervalo");
        root->AddComponent<TouTiaoAds>();
        // Ads() dereferences this instance, so the set-up stops here if the lookup fails.
        ASSERT_NE(TouTiaoAds::Instance(), nullptr);
    }
    void TearDown() override {
        TouTiaoAds::ResetStatics();
        FennicSdk::ResetInstance();
    }
    // Looks the instance up on each use instead of keeping it. It must not be called once the
    // component is gone, as Instance() is then null.
    TouTiaoAds& Ads() { return *TouTiaoAds::Instance(); }
    std::vector<stage::RecordingBridge::Call> Calls(const char* method) { return fx.Bridge().CallsTo(method); }
    // Compares only the start of a line. A trailing space in the prefix makes the name end there,
    // and a leading space in the logged line has to be given too.
    bool Logged(std::string_view prefix) const {
        const auto m = log.Messages();
        return std::any_of(m.begin(), m.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    }

    stage::WorldFixture fx;
    stage::LogCapture log;
    stage::SceneNode* root = nullptr;
};

TEST_F(TouTiaoAdsTest, UserIdReachesTheSdkOnlyUnderTouTiao) {
    // The platform changes between two calls on one component, so a gate read only once at
    // creation would fail here.
    FennicSdk::AdvtisePlatform = eKuaiShou;
    Ads().TTADS_SetUserID(stage::NullableString("1001"));
    EXPECT_EQ(fx.Bridge().CallCount(), 0u);
    EXPECT_FALSE(Logged("TTADS_SetUserID "));

    FennicSdk::AdvtisePlatform = eTouTiao;
    Ads().TTADS_SetUserID(stage::NullableString("1001"));
    const auto calls = Calls("TTADS_SetUserID");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, "com.fennic.sdk.FennicSDK");
    EXPECT_EQ(calls[0].args, (Args{A, S("1001")}));
    // The log has to show asterisks where the bridge received "1001".
    EXPECT_TRUE(Logged("TTADS_SetUserID ***"));
}

TEST_F(TouTiaoAdsTest, PurchaseReportsPriceNotTheGrantedAmountAndLogsUnderEveryPlatform) {
    for (AdvertisePlatform platform : {eTouTiao, eBaiDu}) {
        FennicSdk::AdvtisePlatform = platform;
        fx.Bridge().ClearCalls();
        // Without this, the lines logged under the first platform would satisfy the checks for the
        // second.
        log.Clear();
        // The price 30 and the count 1 arrive as the texts "30" and "1". The granted amount 300
        // appears nowhere in the expected arguments.
        Ads().TTADS_Purchase("iap", "N", "7", 1, "wx", 30, 300);
        EXPECT_TRUE(Logged("pre OrderID  ")) << platform;
        // No main player exists in this test, and the purchase report has to carry on after
        // logging that.
        EXPECT_TRUE(Logged("m_GameMainPlayer == null ")) << platform;
        EXPECT_TRUE(Logged("FinishPurchase  ")) << platform;
        const auto calls = Calls("TTADS_Purchase");
        if (platform == eTouTiao) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].args, (Args{A, S("iap"), S("N"), S("7"), S("1"), S("wx"), S("30")}));
            EXPECT_TRUE(Logged("TTADS_Purchase N 30"));
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_FALSE(Logged("TTADS_Purchase "));
        }
    }
}

TEST_F(TouTiaoAdsTest, ReportsByOperation) {
    // The test sets no advert platform; the state left by FennicSdk::ResetInstance is enough for
    // these reports.
    Ads().TTADS_CreateGameRole("1001");
    Ads().TTADS_Register();
    // Both fields are set before Init, which passes the id on as the first text after the
    // activity.
    Ads().EnableLog = true;
    Ads().appID = "123456";
    Ads().Init();
    Ads().TTADS_CustomMsg("m");
    Ads().TTADS_OnFocus("f");
    Ads().TTADS_OnPause();
    Ads().TTADS_OnResume();
    // The method's name ends in a double e, and the spelling with one e must not be called.
    // Reading with at(0) makes a missing call throw instead of reading past the end.
    EXPECT_EQ(Calls("TTADS_CreateGameRolee").at(0).args, (Args{A, S("1001")}));
    EXPECT_TRUE(Calls("TTADS_CreateGameRole").empty());
    EXPECT_EQ(Calls("TTADS_Register").at(0).args, (Args{A, S("wx")}));
    EXPECT_EQ(Calls("TTADS_Init").at(0).args, (Args{A, S("123456"), S("toutiao"), S("1"), S("1")}));
    EXPECT_EQ(Calls("TTADS_CustomMsg").at(0).args, (Args{A, S("m")}));
    EXPECT_EQ(Calls("TTADS_OnFocus").at(0).args, (Args{A, S("f")}));
    EXPECT_EQ(Calls("TTADS_OnPause").size(), 1u);
    EXPECT_EQ(Calls("TTADS_OnResume").size(), 1u);
    // The resume line is logged with a small o, unlike the method name TTADS_OnResume.
    for (const char* line : {"TTADS_CreateGameRolee ***", "TTADS_Register wx", "TTADS_Init 123456",
                             "TTADS_CustomMsg m", "TTADS_OnFocus f", "TTADS_OnPause ", "TTADS_onResume "}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
}

// The analytics SDK on the same root object takes the level under every
// platform; only TouTiao's SDK hears of it.
TEST_F(TouTiaoAdsTest, LevelGoesToTheSdkOnlyUnderTouTiao) {
    root->AddComponent<AnalyticsApp>();
    FennicSdk::AdvtisePlatform = eBaiDu;
    Ads().TTADS_UpdateLevel(12);
    // The count covers every bridge method, so under this platform the level reaches the bridge by
    // no route at all.
    EXPECT_EQ(fx.Bridge().CallCount(), 0u);
    FennicSdk::AdvtisePlatform = eTouTiao;
    Ads().TTADS_UpdateLevel(13);
    EXPECT_EQ(Calls("TTADS_UpdateLevel").at(0).args, (Args{A, S("13")}));
    EXPECT_TRUE(Logged(" TTADS_UpdateLevel 13"));
}

TEST_F(TouTiaoAdsTest, DestroyingTheComponentSendsANullIdAndTheCacheIsLookedUpAgain) {
    stage::World::GetInstance().Destroy(&Ads());
    // Destroy only marks the component. The flush carries it out, and the null id is sent by then.
    stage::World::GetInstance().FlushDestroys();
    const auto calls = Calls("TTADS_SetUserID");
    ASSERT_EQ(calls.size(), 1u);
    // An empty BridgeValue stands for null here, which is not the same as an empty text.
    EXPECT_EQ(calls[0].args, (Args{A, stage::BridgeValue{}}));
    EXPECT_TRUE(Logged("TTADS_SetUserID "));
    // The root object still exists but has lost its component, so a remembered pointer would show
    // up here as a non-null answer.
    EXPECT_EQ(TouTiaoAds::Instance(), nullptr);
    root->AddComponent<TouTiaoAds>();
    // The null answer must not be remembered either: a component added later is found.
    EXPECT_NE(TouTiaoAds::Instance(), nullptr);
}

TEST_F(TouTiaoAdsTest, WithoutTheRootObjectNothingIsFoundAndInTheEditorOnlyTheLogsRemain) {
    stage::AppInfo::GetInstance().SetEditor(true);
    Ads().TTADS_SetUserID(stage::NullableString("5"));
    EXPECT_EQ(fx.Bridge().CallCount(), 0u);
    EXPECT_TRUE(Logged("TTADS_SetUserID ***"));
    // The flag is cleared so that the second half runs outside the editor.
    stage::AppInfo::GetInstance().SetEditor(false);

    // The remembered instance is dropped before its object is destroyed. After that, root points
    // to nothing usable and must not be touched.
    TouTiaoAds::ResetStatics();
    stage::World::GetInstance().DestroyImmediate(root);
    EXPECT_EQ(TouTiaoAds::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Find Talking data null "));
}

TEST_F(TouTiaoAdsTest, ApplicationAndGameIdsAreDeploymentSettingsOfTheirDigitCounts) {
    // The advert id takes six digits, and the letter in "12345a" has it refused. The game ids
    // differ: six digits are too few and seven are accepted.
    EXPECT_TRUE(PlatformSdkSettings::Set("TouTiao.AppID", "123456").Ok());
    EXPECT_FALSE(PlatformSdkSettings::Set("TouTiao.AppID", "12345a").Ok());
    EXPECT_FALSE(PlatformSdkSettings::Set("VideoAds.IosGameId", "123456").Ok());
    EXPECT_TRUE(PlatformSdkSettings::Set("VideoAds.AndroidGameId", "7654321").Ok());
    // A newly made component takes its id from the settings. It still reads "123456", so the
    // refused value did not replace the accepted one.
    EXPECT_EQ(TouTiaoAds().appID, "123456");
    // The fixture's TearDown does not itself reset these settings, so the test does it here.
    PlatformSdkSettings::ResetToDefaults();
}

}  // namespace
