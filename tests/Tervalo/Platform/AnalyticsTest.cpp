// The analytics facades: DataAnalyst's names and dropped reports, AnalyticsApp's
// lookup on the root object and its SDK start, and the deployment settings
// of the platform SDKs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/device/AnalyticsSdk.h"
#include "Stage/input/AppInfo.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Platform/AnalyticsApp.h"
#include "Tervalo/Platform/DataAnalyst.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"

namespace {

// The three classes under test keep static state, so it is reset on both sides of a test: before,
// against what other tests left, and after, for those that follow.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataAnalyst::ResetInstance();
        AnalyticsApp::ResetStatics();
        PlatformSdkSettings::ResetToDefaults();
    }
    void TearDown() override {
        DataAnalyst::ResetInstance();
        AnalyticsApp::ResetStatics();
        PlatformSdkSettings::ResetToDefaults();
    }
    stage::WorldFixture fx;
};

TEST_F(AnalyticsTest, EventNamesAndReportsDroppedWithoutAFault) {
    DataAnalyst& da = DataAnalyst::GetInstance();
    EXPECT_EQ(da.GetEventName(DataAnalyst::e_ClickedBSuc), "ClickedPaySuc");
    EXPECT_EQ(da.GetEventName(DataAnalyst::e_BSucced), "BuySucceed");
    // A value outside the named events answers an empty name.
    EXPECT_EQ(da.GetEventName(static_cast<DataAnalyst::eEvent>(9)), "");
    EXPECT_NO_THROW(da.GAOnGameEventAttributeValue("Consume", {{"Name", "sword"}}, 30));
    EXPECT_NO_THROW(da.GABEvent(6.0, 1, "gems", 1, 60.0));
}

TEST_F(AnalyticsTest, InstanceFindsTheComponentOnTheRootObjectOrLogsItsAbsence) {
    {
        // The capture lives only in this block, which holds the lookup expected to log an error.
        stage::LogCapture log;
        EXPECT_EQ(AnalyticsApp::Instance(), nullptr);
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Find instance null "));
    }
    // The failed lookup above must not be remembered: once the node and component exist, the next
    // call has to find them.
    auto* app = fx.GetWorld().CreateNode("Tervalo")->AddComponent<AnalyticsApp>();
    EXPECT_EQ(AnalyticsApp::Instance(), app);
}

TEST_F(AnalyticsTest, TheStartPreInitialisesTheSdkOutsideTheEditorOnly) {
    PlatformSdkValues v;
    v.AppKey = "0123456789abcdef01234567";
    PlatformSdkSettings::SetValues(v);
    // The flag is set before the component is added, because the step already runs its start. The
    // empty call list thus covers both the start and the explicit Init.
    stage::AppInfo::GetInstance().SetEditor(true);
    auto* inEditor = fx.GetWorld().CreateNode("Tervalo")->AddComponent<AnalyticsApp>();
    fx.Step();
    inEditor->Init();
    EXPECT_TRUE(stage::AnalyticsSdk::GetInstance().Calls().empty());

    stage::AppInfo::GetInstance().SetEditor(false);
    stage::AnalyticsSdk::GetInstance().SetTestDeviceInfo("{\"device\":1}");
    // A second component is needed, since the first has already been through its start in the
    // editor.
    auto* app = fx.GetWorld().CreateNode("Root2")->AddComponent<AnalyticsApp>();
    fx.Step();
    app->Init();
    // PreInit has to come before Start. Only AppKey was set above, so "toutiao" is the default
    // channel.
    EXPECT_EQ(stage::AnalyticsSdk::GetInstance().Calls(),
              (std::vector<std::string>{"PreInit 0123456789abcdef01234567 toutiao",
                                        "Start 0123456789abcdef01234567 toutiao", "SetLogEnabled 1",
                                        "TestDeviceInfo"}));
}

TEST(PlatformSdkSettings, DefaultsAndTheFormsOfKeysAndIds) {
    // This test has no fixture, so it resets the settings itself at both ends.
    PlatformSdkSettings::ResetToDefaults();
    EXPECT_EQ(PlatformSdkSettings::Get().Channel, "toutiao");
    EXPECT_EQ(PlatformSdkSettings::Get().ServerURL, "serverAPI域名地址");
    struct Case {
        const char* name;
        const char* text;
        bool taken;
    };
    // The accepted analytics key has 24 lower-case hexadecimal digits, and an empty text is
    // accepted too. The crash id ending in g is refused because g is no hexadecimal digit, while
    // the client token takes free text. An unknown name is refused whatever its text.
    const Case cases[] = {
        {"Analytics.AppKey", "0123456789abcdef01234567", true},
        {"Analytics.AppKey", "0123456789ABCDEF01234567", false},  // upper case
        {"Analytics.AppKey", "0123456789abcdef0123456", false},   // 23
        {"Analytics.AppKey", "", true},
        {"Crash.AppIDForAndroid", "0a1b2c3d4e", true},
        {"Crash.AppIDForiOS", "0a1b2c3d4g", false},
        {"TapTap.ClientToken", "any text at all", true},
        {"TapTap.Unknown", "x", false},
    };
    // The cases run in order on the same settings, so the values checked below are what the whole
    // list leaves behind.
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<bool>(PlatformSdkSettings::Set(c.name, c.text)), c.taken) << c.name << "=" << c.text;
    }
    EXPECT_EQ(PlatformSdkSettings::Get().CrashAppIDForAndroid, "0a1b2c3d4e");
    EXPECT_EQ(PlatformSdkSettings::Get().CrashAppIDForiOS, "") << "a refused value is not taken";
    PlatformSdkSettings::ResetToDefaults();
}

}  // namespace
