/*
 * Carries the game's calls to the publisher's Android SDK, driven by a table with one row per
 * operation. The named methods arrange their parameters and pass an operation name to Call, which
 * finds the row, tests its guard, builds the argument list and converts the answer. A refused or
 * failed call is not thrown at the caller but gives a neutral value of the row's result kind.
 * RegisterCallBack also gives the bridge a listener for calls coming back from the SDK.
 */
#include "Tervalo/Platform/FennicSDKBridge.h"

#include <exception>
#include <memory>

#include "Stage/input/AppInfo.h"
#include "Tervalo/Platform/FennicCallBackListener.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Logging/LogMask.h"

namespace {

using Guard = FennicSDKBridge::Guard;
using Result = FennicSDKBridge::Result;
using Args = stage::PlatformBridge::Args;

// These are bare class names; FullClassName adds the package at call time. A row below reads:
// operation, guard, class, SDK method, argument spelling, result kind. The operation is the game's
// name and may differ from the SDK method, as with "Login" and "StartFennicSDK".
constexpr std::string_view kSdk = FennicSDKBridge::kSdkClass;
constexpr std::string_view kCallBack = FennicSDKBridge::kCallBackClass;

// One row per call of the SDK; the advert network's calls join as rows.
constexpr FennicSDKBridge::Row kRows[] = {
    {"RegisterCallBack", Guard::Always, kSdk, "SetListenerCB", "L", Result::None},
    {"Login", Guard::PayPlatform, kSdk, "StartFennicSDK", "A", Result::None},
    {"StartAliPay", Guard::PayPlatform, kSdk, "StartAliPayWithOrder", "0A", Result::None},
    {"StartWXPay", Guard::PayPlatform, kSdk, "StartWXPay", "0A", Result::None},
    {"InitByteDanceAds", Guard::NotEditor, kSdk, "InitByteDanceAds", "0C", Result::None},
    {"InitGrowMoreAds", Guard::NotEditor, kCallBack, "InitGrowMoreAds", "0C", Result::None},
    {"requestPermissionIfNecessary", Guard::NotEditor, kCallBack, "checkPermission", "A", Result::None},
    {"GetAndroidId", Guard::NotEditor, kSdk, "GetAndroidId", "A", Result::Text},
    {"GetOAID", Guard::NotEditor, kSdk, "GetOAID", "A012", Result::None},
    {"GrowthDispatcher", Guard::NotEditor, kSdk, "GrowthDispatcher", "A012345", Result::None},
    {"AnalyticsInit", Guard::NotEditor, kSdk, "AnalyticsInit", "A012", Result::None},
    {"GetUniqueID", Guard::NotEditor, kSdk, "GetUniqueID", "A", Result::Text},
    {"KuaiShou_Init", Guard::NotEditor, kSdk, "KuaiShou_Init", "A0123", Result::None},
    {"KuaiShou_CreateGameRole", Guard::NotEditor, kSdk, "KuaiShou_CreateGameRole", "A0", Result::None},
    {"KuaiShou_Register", Guard::NotEditor, kSdk, "KuaiShou_Register", "A", Result::None},
    {"KuaiShou_Purchase", Guard::NotEditor, kSdk, "KuaiShou_Purchase", "A0", Result::None},
    {"KuaiShou_UpdateLevel", Guard::NotEditor, kSdk, "KuaiShou_UpdateLevel", "A0", Result::None},
    {"KuaiShou_PageResume", Guard::NotEditor, kSdk, "KuaiShou_PageResume", "A", Result::None},
    {"KuaiShou_PagePause", Guard::NotEditor, kSdk, "KuaiShou_PagePause", "A", Result::None},
    {"BaiDu_Init", Guard::NotEditor, kSdk, "Baidu_Init", "A012", Result::None},
    {"BaiDu_Register", Guard::NotEditor, kSdk, "BaiDu_Register", "A0", Result::None},
    {"BaiDu_Purchase", Guard::NotEditor, kSdk, "BaiDu_Purchase", "A01", Result::None},
    {"GetActiveInfo", Guard::NotEditor, kSdk, "GetActiveInfo", "", Result::Bool},
    // The ByteDance attribution reports. The role creation's method name has
    // a doubled final "e" in the SDK.
    {"TTADS_Init", Guard::NotEditor, kSdk, "TTADS_Init", "A0123", Result::None},
    {"TTADS_OnPause", Guard::NotEditor, kSdk, "TTADS_OnPause", "A", Result::None},
    {"TTADS_OnResume", Guard::NotEditor, kSdk, "TTADS_OnResume", "A", Result::None},
    {"TTADS_CreateGameRole", Guard::NotEditor, kSdk, "TTADS_CreateGameRolee", "A0", Result::None},
    {"TTADS_Register", Guard::NotEditor, kSdk, "TTADS_Register", "A0", Result::None},
    {"TTADS_SetUserID", Guard::NotEditor, kSdk, "TTADS_SetUserID", "A0", Result::None},
    {"TTADS_Purchase", Guard::NotEditor, kSdk, "TTADS_Purchase", "A012345", Result::None},
    {"TTADS_UpdateLevel", Guard::NotEditor, kSdk, "TTADS_UpdateLevel", "A0", Result::None},
    {"TTADS_CustomMsg", Guard::NotEditor, kSdk, "TTADS_CustomMsg", "A0", Result::None},
    {"TTADS_OnFocus", Guard::NotEditor, kSdk, "TTADS_OnFocus", "A0", Result::None},
};

// The answer for a call that was not made or that failed. It has the same type as a real answer of
// that kind, so callers convert both in the same way.
stage::BridgeValue Neutral(Result r) {
    switch (r) {
        case Result::Text:
            return std::string();
        case Result::Bool:
            return false;
        case Result::None:
            break;
    }
    return {};
}

// Evaluated at each call, so a change of g_platform affects the next payment or login call. The
// PayPlatform case looks at the platform alone and does not ask about the editor.
bool GuardHolds(Guard g) {
    switch (g) {
        case Guard::Always:
            return true;
        case Guard::PayPlatform:
            return FennicSdk::g_platform == ePlatform_WX_ALI_Pay;
        case Guard::NotEditor:
            return !stage::AppInfo::GetInstance().IsEditor();
    }
    // Reached only by a value outside the enum, for which the call is refused.
    return false;
}

// The values of the row's argument spelling; a missing operation argument
// is passed as an empty value (the table test shows none is missing).
Args BuildArgs(std::string_view spelling, const Args& args) {
    Args out;
    out.reserve(spelling.size());
    // Each character yields one value, in order. "0A" with one order text gives the text, then the
    // activity; "A012" with three texts gives the activity, then the three texts.
    for (char c : spelling) {
        if (c == 'A') {
            out.emplace_back(stage::kActivity);
        } else if (c == 'C') {
            out.emplace_back(stage::kApplicationContext);
        } else if (c == 'L') {
            // The listener is named by its interface, the same name RegisterCallBack uses when it
            // sets the handler on the bridge.
            out.emplace_back(stage::BridgeObject{std::string(FennicSDKBridge::kListenerInterface)});
        } else {
            // A digit is the index of an operation argument, so a spelling can reach indexes 0 to
            // 9. Other letters are not rejected: 'B' would become index 18 and, with a shorter
            // list, an empty value.
            const auto i = static_cast<std::size_t>(c - '0');
            out.push_back(i < args.size() ? args[i] : stage::BridgeValue{});
        }
    }
    return out;
}

// For operations whose row has the Text result; a refused or failed call then reads as an empty
// string.
std::string Text(std::string_view operation, const Args& args = {}) {
    return stage::BridgeAs<std::string>(FennicSDKBridge::Call(operation, args));
}

}  // namespace

std::span<const FennicSDKBridge::Row> FennicSDKBridge::Rows() { return kRows; }

// Compares operation names exactly, including case, and not SDK method names. The pointer leads
// into the constant table, so it stays valid.
const FennicSDKBridge::Row* FennicSDKBridge::FindRow(std::string_view operation) {
    for (const Row& r : kRows) {
        if (r.operation == operation) return &r;
    }
    return nullptr;
}

// With package "a.b" the class "C" becomes "a.b.C"; with no package set it stays "C".
std::string FennicSDKBridge::FullClassName(std::string_view className) {
    const std::string& package = PlatformSdkSettings::Get().AndroidPackage;
    return package.empty() ? std::string(className) : package + "." + std::string(className);
}

stage::BridgeValue FennicSDKBridge::Call(std::string_view operation, const Args& args) {
    const Row* row = FindRow(operation);
    // Without a row there is no result kind to choose a neutral value by, so the answer is simply
    // empty.
    if (row == nullptr) {
        DebugCustom::LogError("FennicSDKBridge: no call " + std::string(operation));
        return {};
    }
    // Tested before the bridge is touched, so a refused call makes no class lookup and logs
    // nothing here.
    if (!GuardHolds(row->guard)) return Neutral(row->result);
    stage::PlatformBridge& bridge = stage::PlatformBridge::GetInstance();
    const std::string cls = FullClassName(row->className);
    // The class check, the building of arguments, the call and the conversion of its answer all
    // lie inside the try, so an exception from any of them ends in the neutral value.
    try {
        if (!bridge.HasClass(cls)) {
            DebugCustom::LogError("FennicSDKBridge: " + std::string(operation) + ": no class " + cls);
            return Neutral(row->result);
        }
        stage::BridgeValue answer = bridge.CallStatic(cls, row->method, BuildArgs(row->args, args));
        // The answer is brought to the type the row promises, whatever type the bridge delivered.
        // For None it is dropped.
        switch (row->result) {
            case Result::Text:
                return stage::BridgeAs<std::string>(answer);
            case Result::Bool:
                return stage::BridgeAs<bool>(answer);
            case Result::None:
                break;
        }
        return {};
    } catch (const std::exception& e) {
        DebugCustom::LogError("FennicSDKBridge: " + std::string(operation) + " failed: " + e.what());
    } catch (...) {
        // Covers exceptions not derived from std::exception, which would otherwise pass through to
        // the game code.
        DebugCustom::LogError("FennicSDKBridge: " + std::string(operation) + " failed with an unknown error");
    }
    return Neutral(row->result);
}

// Packs four settings into one text for the advert start: "id", "name", 1 and 0 give
// "id&name&1&0". The values are joined as they are, so the order is all that tells them apart.
std::string FennicSDKBridge::JoinAdvertInit(const std::string& appId, const std::string& appName, int first,
                                            int second) {
    return appId + "&" + appName + "&" + std::to_string(first) + "&" + std::to_string(second);
}

// Only registers the listener; the SDK's StartFennicSDK method is reached through Login.
void FennicSDKBridge::InitFennicSDK() { RegisterCallBack(); }

void FennicSDKBridge::RegisterCallBack() {
    // The activity is taken (and released) though the registration does not use it.
    DebugCustom::Log("RegisterCallBack 1");
    // Shared ownership lets the handler below keep the listener alive after this method returns.
    std::shared_ptr<FennicCallBackListener> listener;
    try {
        listener = std::make_shared<FennicCallBackListener>();
    } catch (const std::exception&) {
        DebugCustom::LogError("failed to new FennicCallBackListener");
        return;
    }
    DebugCustom::Log("RegisterCallBack 2");
    stage::PlatformBridge& bridge = stage::PlatformBridge::GetInstance();
    // Checked before the handler is set, so a missing SDK class leaves the bridge's listener
    // unchanged. Call would find the class missing too, but only afterwards.
    if (!bridge.HasClass(FullClassName(kSdkClass))) {
        DebugCustom::LogError("not found SDK Class");
        return;
    }
    DebugCustom::Log("RegisterCallBack 3");
    // The bridge delivers the SDK's calls on the main thread.
    bridge.SetListener(std::string(kListenerInterface),
                       [listener](const std::string& method, const Args& a) { listener->Handle(method, a); });
    // Done last, so the handler is already in place if the SDK answers as soon as it is
    // registered.
    Call("RegisterCallBack");
}

// The row passes the activity alone, and nothing is called unless the WX and Ali payment platform
// is selected.
void FennicSDKBridge::Login() { Call("Login"); }

// The row's spelling "0A" puts the order text before the activity, unlike most rows, which start
// with the activity.
void FennicSDKBridge::StartAliPay(const std::string& strOrderInfo) { Call("StartAliPay", {strOrderInfo}); }

void FennicSDKBridge::StartWXPay(const std::string& strOrderInfo) { Call("StartWXPay", {strOrderInfo}); }

// The SDK method receives two values: the joined text and the application context. The log lines
// are written in the editor as well, where the guard then refuses the call.
void FennicSDKBridge::InitByteDanceAds(const std::string& appId, const std::string& appName, int showNotify,
                                       int debug) {
    DebugCustom::Log("fennicsdk InitByteDanceAds");
    const std::string joined = JoinAdvertInit(appId, appName, showNotify, debug);
    DebugCustom::Log("fennicsdk InitByteDanceAds2 " + joined);
    Call("InitByteDanceAds", {joined});
}

// Same argument shape as InitByteDanceAds, but the row sends it to the callback class instead of
// the SDK class.
void FennicSDKBridge::InitGrowMoreAds(const std::string& appId, const std::string& appName, int openTest, int debug) {
    DebugCustom::Log("fennicsdk InitGrowMoreAds");
    const std::string joined = JoinAdvertInit(appId, appName, openTest, debug);
    DebugCustom::Log("fennicsdk InitGrowMoreAds2 " + joined);
    Call("InitGrowMoreAds", {joined});
}

// The SDK side calls this checkPermission, also on the callback class.
void FennicSDKBridge::requestPermissionIfNecessary() {
    DebugCustom::Log("fennicsdk requestPermissionIfNecessary");
    Call("requestPermissionIfNecessary");
}

// Empty in the editor, where the guard refuses the call.
std::string FennicSDKBridge::GetAndroidId() { return Text("GetAndroidId"); }

// Unlike GetAndroidId this returns nothing, since the row's result is None.
void FennicSDKBridge::GetOAID(const std::string& objName, const std::string& methodName, const std::string& cert) {
    Call("GetOAID", {objName, methodName, cert});
}

// The row's digits 0 to 5 follow the order of this list, so reordering the list would hand the SDK
// values in the wrong places.
void FennicSDKBridge::GrowthDispatcher(const std::string& appName, const std::string& uniqueId,
                                       const std::string& imei, const std::string& oaid,
                                       const std::string& androidId, const std::string& advPlatform) {
    DebugCustom::Log("fennicsdk GrowthDispatcher");
    Call("GrowthDispatcher", {appName, uniqueId, imei, oaid, androidId, advPlatform});
}

void FennicSDKBridge::AnalyticsInit(const std::string& appKey, const std::string& pushSecret,
                                    const std::string& channel) {
    Call("AnalyticsInit", {appKey, pushSecret, channel});
}

std::string FennicSDKBridge::GetUniqueID() {
    std::string id = Text("GetUniqueID");
    // In the editor the guard has already made the id empty, so there is nothing worth logging.
    if (!stage::AppInfo::GetInstance().IsEditor()) DebugCustom::Log("GetUniqueID " + logmask::Masked(id));
    return id;
}

void FennicSDKBridge::KuaiShou_Init(const std::string& appId, const std::string& appName, const std::string& channel,
                                    const std::string& logSwitch) {
    Call("KuaiShou_Init", {appId, appName, channel, logSwitch});
}

void FennicSDKBridge::KuaiShou_CreateGameRole(const std::string& name) { Call("KuaiShou_CreateGameRole", {name}); }
void FennicSDKBridge::KuaiShou_Register() { Call("KuaiShou_Register"); }
void FennicSDKBridge::KuaiShou_Purchase(const std::string& money) { Call("KuaiShou_Purchase", {money}); }
void FennicSDKBridge::KuaiShou_UpdateLevel(const std::string& level) { Call("KuaiShou_UpdateLevel", {level}); }
void FennicSDKBridge::KuaiShou_PageResume() { Call("KuaiShou_PageResume"); }
void FennicSDKBridge::KuaiShou_PagePause() { Call("KuaiShou_PagePause"); }

// The row's SDK method is spelled "Baidu_Init", while the operation is "BaiDu_Init"; this call
// must use the operation's spelling.
void FennicSDKBridge::BaiDu_Init(const std::string& appId, const std::string& secretKey,
                                 const std::string& logSwitch) {
    Call("BaiDu_Init", {appId, secretKey, logSwitch});
}

// The device's unique id is read before the guard is tested, so this happens in the editor too.
void FennicSDKBridge::BaiDu_Register() { Call("BaiDu_Register", {stage::AppInfo::GetInstance().Device().uniqueId}); }

void FennicSDKBridge::BaiDu_Purchase(const std::string& itemName, const std::string& money) {
    Call("BaiDu_Purchase", {itemName, money});
}

// The row's spelling is empty, so not even the activity is passed. In the editor, or after a
// failure, the answer is false.
bool FennicSDKBridge::GetActiveInfo() { return stage::BridgeAs<bool>(Call("GetActiveInfo")); }

void FennicSDKBridge::TTADS_Init(const std::string& appId, const std::string& channel, const std::string& logSwitch,
                                 const std::string& trackSwitch) {
    Call("TTADS_Init", {appId, channel, logSwitch, trackSwitch});
}
void FennicSDKBridge::TTADS_OnPause() { Call("TTADS_OnPause"); }
void FennicSDKBridge::TTADS_OnResume() { Call("TTADS_OnResume"); }
void FennicSDKBridge::TTADS_CreateGameRole(const std::string& name) { Call("TTADS_CreateGameRole", {name}); }
void FennicSDKBridge::TTADS_Register(const std::string& registerPlatform) {
    Call("TTADS_Register", {registerPlatform});
}
// A null id and an empty one stay distinct: null becomes a value holding nothing, empty a text of
// length zero. Either way index 0 exists, so BuildArgs copies it instead of filling a gap.
void FennicSDKBridge::TTADS_SetUserID(const stage::NullableString& id) {
    // A null id reaches the SDK as null.
    Call("TTADS_SetUserID", {id.IsNull() ? stage::BridgeValue{} : stage::BridgeValue{id.Value()}});
}
// With the spelling "A012345" the SDK receives seven values: the activity, then these six in the
// order listed.
void FennicSDKBridge::TTADS_Purchase(const std::string& type, const std::string& name, const std::string& id,
                                     const std::string& count, const std::string& payWay, const std::string& money) {
    Call("TTADS_Purchase", {type, name, id, count, payWay, money});
}
void FennicSDKBridge::TTADS_UpdateLevel(const std::string& level) { Call("TTADS_UpdateLevel", {level}); }
void FennicSDKBridge::TTADS_CustomMsg(const std::string& text) { Call("TTADS_CustomMsg", {text}); }
// The focus state travels as text, passed on unchanged after the activity.
void FennicSDKBridge::TTADS_OnFocus(const std::string& text) { Call("TTADS_OnFocus", {text}); }
