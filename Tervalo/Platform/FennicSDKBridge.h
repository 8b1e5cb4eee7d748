#pragma once
// The calls of the publisher's Android SDK (classes "FennicSDK" and
// "FennicCallBack" in the deployment's package) through the platform bridge.
// Each operation is one row of Rows(): its guard, class, static method,
// the arguments in the order the SDK takes them and the kind of its result.
// A call whose guard fails, or that the bridge or the SDK fails (a missing
// class, an error raised), answers the row's neutral result: nothing, an
// empty text or false. The failure is logged; it never reaches the caller,
// which may be a frame pass or a message handler halfway through its work.

#include <span>
#include <string>
#include <string_view>

#include "Stage/device/PlatformBridge.h"
#include "Stage/runtime/NullableString.h"

class FennicSDKBridge {
public:
    enum class Guard {
        Always,
        PayPlatform,  // FennicSdk::g_platform is ePlatform_WX_ALI_Pay
        NotEditor,
    };
    enum class Result { None, Text, Bool };

    // One call. `args` spells the values passed, in order: 'A' the current
    // activity, 'C' its application context, 'L' the game's listener, and a
    // digit the operation's argument of that index.
    struct Row {
        std::string_view operation;
        Guard guard;
        std::string_view className;
        std::string_view method;
        std::string_view args;
        Result result;
    };

    static constexpr std::string_view kSdkClass = "FennicSDK";
    static constexpr std::string_view kCallBackClass = "FennicCallBack";
    static constexpr std::string_view kListenerInterface = "FennicCallBackListener";

    static std::span<const Row> Rows();
    static const Row* FindRow(std::string_view operation);
    // The class's full Android name in the deployment's package.
    static std::string FullClassName(std::string_view className);

    // Runs the operation's row with its arguments (by index).
    static stage::BridgeValue Call(std::string_view operation, const stage::PlatformBridge::Args& args = {});

    static void InitFennicSDK();
    static void RegisterCallBack();
    static void Login();
    static void StartAliPay(const std::string& strOrderInfo);
    static void StartWXPay(const std::string& strOrderInfo);
    static void InitByteDanceAds(const std::string& appId, const std::string& appName, int showNotify, int debug);
    static void InitGrowMoreAds(const std::string& appId, const std::string& appName, int openTest, int debug);
    static void requestPermissionIfNecessary();
    static std::string GetAndroidId();
    static void GetOAID(const std::string& objName, const std::string& methodName, const std::string& cert);
    static void GrowthDispatcher(const std::string& appName, const std::string& uniqueId, const std::string& imei,
                                 const std::string& oaid, const std::string& androidId, const std::string& advPlatform);
    static void AnalyticsInit(const std::string& appKey, const std::string& pushSecret, const std::string& channel);
    static std::string GetUniqueID();
    static void KuaiShou_Init(const std::string& appId, const std::string& appName, const std::string& channel,
                              const std::string& logSwitch);
    static void KuaiShou_CreateGameRole(const std::string& name);
    static void KuaiShou_Register();
    static void KuaiShou_Purchase(const std::string& money);
    static void KuaiShou_UpdateLevel(const std::string& level);
    static void KuaiShou_PageResume();
    static void KuaiShou_PagePause();
    static void BaiDu_Init(const std::string& appId, const std::string& secretKey, const std::string& logSwitch);
    static void BaiDu_Register();
    static void BaiDu_Purchase(const std::string& itemName, const std::string& money);
    static void Baidu_CheckPermission() {}
    static bool GetActiveInfo();
    static void TTADS_Init(const std::string& appId, const std::string& channel, const std::string& logSwitch,
                           const std::string& trackSwitch);
    static void TTADS_OnPause();
    static void TTADS_OnResume();
    static void TTADS_CreateGameRole(const std::string& name);
    static void TTADS_Register(const std::string& registerPlatform);
    static void TTADS_SetUserID(const stage::NullableString& id);
    static void TTADS_Purchase(const std::string& type, const std::string& name, const std::string& id,
                               const std::string& count, const std::string& payWay, const std::string& money);
    static void TTADS_UpdateLevel(const std::string& level);
    static void TTADS_CustomMsg(const std::string& text);
    static void TTADS_OnFocus(const std::string& text);

    // The joined text of the advert initialisations: id&name&flag&flag.
    static std::string JoinAdvertInit(const std::string& appId, const std::string& appName, int first, int second);
};
