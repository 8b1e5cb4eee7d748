// The publisher SDK bridge on the recording bridge: every row's class,
// method and argument order, the guards and their neutral answers, the
// registration, the listener's calls and their hand-over to the main
// thread, and a failing bridge call.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Platform/FennicCallBackListener.h"
#include "Tervalo/Platform/FennicSDKBridge.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"
#include "Utilites/Core/HostSlot.h"

namespace {

using Args = stage::PlatformBridge::Args;
using stage::BridgeObject;
const stage::BridgeValue A = stage::kActivity;
const stage::BridgeValue C = stage::kApplicationContext;
// Turns a literal into a std::string before it becomes a bridge value. Without it the expected
// argument would start out as a character pointer.
std::string S(const char* s) { return s; }

// The log capture is a member, so it also holds lines written during SetUp. Tests that count or
// compare lines have to allow for that or clear it.
class FennicSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        FennicSdk::ResetInstance();
        PlatformSdkSettings::ResetToDefaults();
    }
    void TearDown() override {
        FennicSdk::ResetInstance();
    }
    // Compares whole lines, so "onLogin" is not satisfied by "OnLoginCallBack 7". Use log.Contains
    // where a level or a part of the line is meant.
    bool Logged(std::string_view line) const {
        const auto m = log.Messages();
        return std::find(m.begin(), m.end(), line) != m.end();
    }
    stage::WorldFixture fx;
    stage::LogCapture log;
};

// Ties a row's operation name to a call that should use it and the arguments the bridge should
// then receive. The call is stored, not made, so it runs under the platform and editor state the
// test has set by then.
struct RowCase {
    const char* operation;
    std::function<void()> call;
    Args expected;
};

// Has to name each row of the bridge's table; the first test below compares the counts. When
// adding a row, add its case here with the arguments in the order the SDK method takes them.
std::vector<RowCase> EveryRow() {
    // The activity usually leads, but the two pay calls put it after the order text, and the two
    // advert starts end with the application context. Those starts also join their four values
    // into one text: "A", "N", 1 and 0 become "A&N&1&0". BaiDu_Register takes nothing from its
    // caller, yet passes the device's unique id, which the test sets to "device-7".
    return {
        {"RegisterCallBack", [] { FennicSDKBridge::RegisterCallBack(); }, {BridgeObject{"FennicCallBackListener"}}},
        {"Login", [] { FennicSdk::Login(); }, {A}},
        {"StartAliPay", [] { FennicSdk::StartAliPay("order"); }, {S("order"), A}},
        {"StartWXPay", [] { FennicSdk::StartWXPay("order"); }, {S("order"), A}},
        {"InitByteDanceAds", [] { FennicSdk::InitByteDanceAds("A", "N", 1, 0); }, {S("A&N&1&0"), C}},
        {"InitGrowMoreAds", [] { FennicSdk::InitGrowMoreAds("G", "M", 0, 1); }, {S("G&M&0&1"), C}},
        {"requestPermissionIfNecessary", [] { FennicSdk::requestPermissionIfNecessary(); }, {A}},
        {"GetAndroidId", [] { FennicSDKBridge::GetAndroidId(); }, {A}},
        {"GetOAID", [] { FennicSdk::GetOAID("Purchase", "OnOAID", ""); }, {A, S("Purchase"), S("OnOAID"), S("")}},
        {"GrowthDispatcher", [] { FennicSdk::GrowthDispatcher("app", "uid", "imei", "oaid", "aid", "0"); },
         {A, S("app"), S("uid"), S("imei"), S("oaid"), S("aid"), S("0")}},
        {"AnalyticsInit", [] { FennicSDKBridge::AnalyticsInit("key", "push", "ch"); },
         {A, S("key"), S("push"), S("ch")}},
        {"GetUniqueID", [] { FennicSDKBridge::GetUniqueID(); }, {A}},
        {"KuaiShou_Init", [] { FennicSDKBridge::KuaiShou_Init("id", "name", "ch", "1"); },
         {A, S("id"), S("name"), S("ch"), S("1")}},
        {"KuaiShou_CreateGameRole", [] { FennicSDKBridge::KuaiShou_CreateGameRole("role"); }, {A, S("role")}},
        {"KuaiShou_Register", [] { FennicSDKBridge::KuaiShou_Register(); }, {A}},
        {"KuaiShou_Purchase", [] { FennicSDKBridge::KuaiShou_Purchase("6"); }, {A, S("6")}},
        {"KuaiShou_UpdateLevel", [] { FennicSDKBridge::KuaiShou_UpdateLevel("12"); }, {A, S("12")}},
        {"KuaiShou_PageResume", [] { FennicSDKBridge::KuaiShou_PageResume(); }, {A}},
        {"KuaiShou_PagePause", [] { FennicSDKBridge::KuaiShou_PagePause(); }, {A}},
        {"BaiDu_Init", [] { FennicSDKBridge::BaiDu_Init("id", "secret", "0"); }, {A, S("id"), S("secret"), S("0")}},
        {"BaiDu_Register", [] { FennicSDKBridge::BaiDu_Register(); }, {A, S("device-7")}},
        {"BaiDu_Purchase", [] { FennicSDKBridge::BaiDu_Purchase("gem", "6"); }, {A, S("gem"), S("6")}},
        {"GetActiveInfo", [] { FennicSdk::GetActiveInfo(); }, {}},
        {"TTADS_Init", [] { FennicSDKBridge::TTADS_Init("123456", "toutiao", "0", "1"); },
         {A, S("123456"), S("toutiao"), S("0"), S("1")}},
        {"TTADS_OnPause", [] { FennicSDKBridge::TTADS_OnPause(); }, {A}},
        {"TTADS_OnResume", [] { FennicSDKBridge::TTADS_OnResume(); }, {A}},
        {"TTADS_CreateGameRole", [] { FennicSDKBridge::TTADS_CreateGameRole("1001"); }, {A, S("1001")}},
        {"TTADS_Register", [] { FennicSDKBridge::TTADS_Register("wx"); }, {A, S("wx")}},
        {"TTADS_SetUserID", [] { FennicSDKBridge::TTADS_SetUserID(stage::NullableString("7")); }, {A, S("7")}},
        {"TTADS_Purchase", [] { FennicSDKBridge::TTADS_Purchase("iap", "N", "7", "1", "wx", "30"); },
         {A, S("iap"), S("N"), S("7"), S("1"), S("wx"), S("30")}},
        {"TTADS_UpdateLevel", [] { FennicSDKBridge::TTADS_UpdateLevel("12"); }, {A, S("12")}},
        {"TTADS_CustomMsg", [] { FennicSDKBridge::TTADS_CustomMsg("m"); }, {A, S("m")}},
        {"TTADS_OnFocus", [] { FennicSDKBridge::TTADS_OnFocus("f"); }, {A, S("f")}},
    };
}

TEST_F(FennicSdkTest, EveryRowCallsItsClassAndMethodWithItsArgumentsInOrder) {
    stage::DeviceFacts device;
    // BaiDu_Register's case expects this id, so it has to be in place before the calls are made.
    device.uniqueId = "device-7";
    stage::AppInfo::GetInstance().SetDevice(device);
    // A set counts a repeated operation once, so a duplicate case cannot make up for a missing one
    // in the final comparison.
    std::set<std::string_view> covered;
    for (const RowCase& c : EveryRow()) {
        SCOPED_TRACE(c.operation);
        const FennicSDKBridge::Row* row = FennicSDKBridge::FindRow(c.operation);
        ASSERT_NE(row, nullptr);
        covered.insert(row->operation);
        // Clearing before each call makes the count of one below belong to this case alone.
        fx.Bridge().ClearCalls();
        c.call();
        const auto calls = fx.Bridge().Calls();
        // An assertion, not an expectation, because calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].className, "com.fennic.sdk." + std::string(row->className));
        // The method is taken from the row because it can differ from the operation: StartAliPay,
        // for example, calls StartAliPayWithOrder.
        EXPECT_EQ(calls[0].method, row->method);
        EXPECT_EQ(calls[0].args, c.expected);
    }
    EXPECT_EQ(covered.size(), FennicSDKBridge::Rows().size()) << "a row without a case";
}

TEST_F(FennicSdkTest, PaymentAndLoginCallNothingOffThePayPlatformAndTheEditorAnswersNeutrally) {
    // On this platform the login and both payments have to stop before the bridge, so the count
    // stays at 0.
    FennicSdk::g_platform = ePlatform_pc;
    FennicSdk::Login();
    FennicSdk::StartAliPay("order");
    FennicSdk::StartWXPay("order");
    EXPECT_EQ(fx.Bridge().CallCount(), 0u);

    // The pay platform is put back so that, from here on, only the editor can hold a call back.
    FennicSdk::g_platform = ePlatform_WX_ALI_Pay;
    stage::AppInfo::GetInstance().SetEditor(true);
    const std::string cls = FennicSDKBridge::FullClassName("FennicSDK");
    // The bridge is given answers that differ from the neutral ones. If a call slipped through,
    // true or "aid" would come back instead of false or the empty text.
    fx.Bridge().SetAnswer(cls, "GetActiveInfo", true);
    fx.Bridge().SetAnswer(cls, "GetAndroidId", std::string("aid"));
    for (const RowCase& c : EveryRow()) {
        // Only rows guarded against the editor are called. The pay calls have another guard and
        // would raise the count checked below.
        if (FennicSDKBridge::FindRow(c.operation)->guard == FennicSDKBridge::Guard::NotEditor) c.call();
    }
    EXPECT_EQ(fx.Bridge().CallCount(), 0u);
    EXPECT_FALSE(FennicSdk::GetActiveInfo());
    EXPECT_EQ(FennicSDKBridge::GetAndroidId(), "");
    EXPECT_EQ(FennicSDKBridge::GetUniqueID(), "");
    // The entry logs come before the editor test.
    for (const char* line : {"fennicsdk InitByteDanceAds", "fennicsdk InitByteDanceAds2 A&N&1&0",
                             "fennicsdk InitGrowMoreAds", "fennicsdk InitGrowMoreAds2 G&M&0&1",
                             "fennicsdk requestPermissionIfNecessary", "fennicsdk GrowthDispatcher"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
    // The pay platform's calls are not the editor's to stop.
    FennicSdk::StartAliPay("order");
    // The count was still 0 before this payment, so the one call is the payment itself.
    EXPECT_EQ(fx.Bridge().CallCount(), 1u);
}

TEST_F(FennicSdkTest, GetInstanceInitialisesOnceAndRegistersTheListener) {
    FennicSdk::GetInstance();
    FennicSdk::GetInstance();
    std::vector<std::string> init;
    // Keeps only the start-up lines, where rfind with position 0 means "begins with". Each step
    // appears once although GetInstance ran twice, and the registration falls between "SDK Init 1"
    // and "SDK Init 2".
    for (const auto& m : log.Messages()) {
        if (m.rfind("SDK Init", 0) == 0 || m.rfind("RegisterCallBack", 0) == 0 || m == "FennicCallBackListener ini")
            init.push_back(m);
    }
    EXPECT_EQ(init, (std::vector<std::string>{"SDK Init 1", "RegisterCallBack 1", "FennicCallBackListener ini",
                                              "RegisterCallBack 2", "RegisterCallBack 3", "SDK Init 2", "SDK Init 3",
                                              "SDK Init 4"}));
    // SetListenerCB is the bridge method behind the registration, and the second GetInstance must
    // not call it again.
    EXPECT_EQ(fx.Bridge().CallsTo("SetListenerCB").size(), 1u);
    EXPECT_TRUE(fx.Bridge().HasListener("FennicCallBackListener"));
}

TEST_F(FennicSdkTest, AMissingSdkClassRegistersNoListener) {
    // The class has to be gone before the first GetInstance, because the start-up runs only once.
    fx.Bridge().RemoveClass(FennicSDKBridge::FullClassName("FennicSDK"));
    FennicSdk::GetInstance();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "not found SDK Class"));
    // "RegisterCallBack 3" is the last line of a completed registration, so its absence shows that
    // the registration stopped early.
    EXPECT_FALSE(Logged("RegisterCallBack 3"));
    EXPECT_FALSE(fx.Bridge().HasListener("FennicCallBackListener"));
    EXPECT_EQ(fx.Bridge().CallCount(), 0u);
    EXPECT_TRUE(Logged("SDK Init 4")) << "the facade still starts";
}

TEST_F(FennicSdkTest, TheListenerReachesTheSdksResultAnswersOnlyOnceTheSdkStarted) {
    // This listener is not registered with the bridge. Calling Handle directly tests it before the
    // SDK facade exists: the entry is logged, but no result answer follows.
    FennicCallBackListener listener;
    listener.Handle("onLogin", {5});
    EXPECT_TRUE(Logged("onLogin"));
    EXPECT_FALSE(log.Contains(stage::LogLevel::Info, "OnLoginCallBack"));

    FennicSdk::GetInstance();
    // From here the calls go through the listener that GetInstance registered. The new number, 7
    // instead of 5, ties the answer to this call.
    fx.Bridge().FireListener("FennicCallBackListener", "onLogin", {7});
    fx.Bridge().FireListener("FennicCallBackListener", "onRegister", {8});
    fx.Bridge().FireListener("FennicCallBackListener", "ToGameMsg", {S("hello")});
    // The step lets handed-over calls run before the logs are read.
    fx.Step();
    EXPECT_TRUE(Logged("OnLoginCallBack 7"));
    EXPECT_TRUE(Logged("OnRegisterCallBack 8"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "hello"));
}

// What the main role does with a synced charge is pinned with the main role
// (ScreenAnswersComposedTest); here, the listener's log of it and its hand-off.
TEST_F(FennicSdkTest, ASyncedChargeIsLoggedMaskedWithItsPayTypeAndResult) {
    // The charge's text "info" must not show in the log, where three asterisks take its place. The
    // flag is written as True or False, and the whole line has to match.
    const struct {
        int payType;
        bool success;
        const char* line;
    } cases[] = {
        {1, false, "OnSyncCharge***iPayType 1 bSuccees False"},
        {0, true, "OnSyncCharge***iPayType 0 bSuccees True"},
    };
    FennicCallBackListener listener;
    for (const auto& c : cases) {
        log.Clear();
        // The arguments are positional: charge text, pay type, success.
        listener.Handle("OnSyncCharge", {S("info"), c.payType, c.success});
        EXPECT_TRUE(Logged(c.line)) << c.line;
    }
}

TEST_F(FennicSdkTest, ACallFromTheSdksThreadTakesEffectAtTheStartOfTheNextFrame) {
    FennicCallBackListener listener;
    std::thread sdk([&] { listener.OnSyncCharge("info", 1, false); });
    // Joining first means the call has already returned when the log is checked. The missing line
    // then proves that the work was put off, not that the thread was slow.
    sdk.join();
    EXPECT_FALSE(Logged("OnSyncCharge***iPayType 1 bSuccees False"));
    // The step starts the next frame, where the waiting call is carried out on the main thread.
    fx.Step();
    EXPECT_TRUE(Logged("OnSyncCharge***iPayType 1 bSuccees False"));
}

TEST_F(FennicSdkTest, ABridgeCallThatThrowsIsLoggedAndAnswersTheRowsNeutralResult) {
    const std::string cls = FennicSDKBridge::FullClassName("FennicSDK");
    // The return type is written out because a lambda that only throws would otherwise return
    // void, which cannot serve as an answer.
    const auto fail = [](const Args&) -> stage::BridgeValue { throw std::runtime_error("SDK crashed"); };
    fx.Bridge().SetAnswer(cls, "GetAndroidId", fail);
    fx.Bridge().SetAnswer(cls, "GetActiveInfo", fail);
    // Answers are set by the SDK's method name, not by the operation name StartAliPay.
    fx.Bridge().SetAnswer(cls, "StartAliPayWithOrder", fail);
    EXPECT_EQ(FennicSDKBridge::GetAndroidId(), "");
    EXPECT_FALSE(FennicSdk::GetActiveInfo());
    // A payment has no result to replace, so all that can be asked is that the exception does not
    // reach the caller.
    EXPECT_NO_THROW(FennicSdk::StartAliPay("order"));
    // One error for each of the three failing calls: none is swallowed and none is logged twice.
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "SDK crashed"));
}

}  // namespace
