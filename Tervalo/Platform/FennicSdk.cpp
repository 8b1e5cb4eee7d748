/*
 * Keeps one lazily created object for the publisher SDK and passes the game's calls on to
 * FennicSDKBridge. The first GetInstance runs Init, which starts the SDK through the bridge, and
 * hands ResetInstance to the reset registry. The static calls do not create the object, so login,
 * payment or advert calls made before any GetInstance reach the bridge without Init having run.
 */
#include "Tervalo/Platform/FennicSdk.h"

#include "Tervalo/Platform/FennicCallBackListener.h"
#include "Tervalo/Platform/FennicSDKBridge.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Logging/LogMask.h"
#include "Utilites/Core/ResetRegistry.h"

// Holds the sole owner of the object. Returning a reference lets GetInstance fill the slot and
// ResetInstance empty it.
std::unique_ptr<FennicSdk>& FennicSdk::Slot() {
    static std::unique_ptr<FennicSdk> g_Instance;
    return g_Instance;
}

FennicSdk& FennicSdk::GetInstance() {
    auto& s = Slot();
    if (!s) {
        // The slot is filled before Init runs, so HasInstance already answers true while the SDK
        // starts. A GetInstance call made from inside Init would return this object instead of
        // creating a second one.
        s = std::make_unique<FennicSdk>();
        s->Init();
        ResetRegistry::Register(&FennicSdk::ResetInstance);
    }
    return *s;
}

bool FennicSdk::HasInstance() { return Slot() != nullptr; }

// References from GetInstance dangle after this. The next GetInstance builds a new object and runs
// Init again.
void FennicSdk::ResetInstance() {
    Slot().reset();
    g_platform = ePlatform_WX_ALI_Pay;
    AdvtisePlatform = eTouTiao;
}

void FennicSdk::Init() {
    DebugCustom::Log("SDK Init 1");
    FennicSDKBridge::InitFennicSDK();
    DebugCustom::Log("SDK Init 2");
    // The listener's login and registration results reach OnLoginCallBack
    // and OnRegisterCallBack from here on (HasInstance).
    DebugCustom::Log("SDK Init 3");
    DebugCustom::Log("SDK Init 4");
}

// The result code is only logged; no state changes.
void FennicSdk::OnLoginCallBack(std::int32_t nValue) { DebugCustom::Log("OnLoginCallBack " + std::to_string(nValue)); }

void FennicSdk::OnRegisterCallBack(std::int32_t nValue) {
    DebugCustom::Log("OnRegisterCallBack " + std::to_string(nValue));
}

void FennicSdk::Login() { FennicSDKBridge::Login(); }

void FennicSdk::StartAliPay(const std::string& strOrderInfo) { FennicSDKBridge::StartAliPay(strOrderInfo); }

void FennicSdk::StartWXPay(const std::string& strOrderInfo) {
    // The server's order string is signed for the payment SDK: only whether one came is logged.
    DebugCustom::Log("StartWXPay" + logmask::Masked(strOrderInfo));
    FennicSDKBridge::StartWXPay(strOrderInfo);
}

void FennicSdk::InitByteDanceAds(const std::string& appId, const std::string& appName, int showNotify, int debug) {
    FennicSDKBridge::InitByteDanceAds(appId, appName, showNotify, debug);
}

void FennicSdk::InitGrowMoreAds(const std::string& appId, const std::string& appName, int openTest, int debug) {
    FennicSDKBridge::InitGrowMoreAds(appId, appName, openTest, debug);
}

void FennicSdk::requestPermissionIfNecessary() { FennicSDKBridge::requestPermissionIfNecessary(); }

void FennicSdk::GrowthDispatcher(const std::string& appName, const std::string& uniqueId, const std::string& imei,
                                 const std::string& oaid, const std::string& androidId,
                                 const std::string& advPlatform) {
    FennicSDKBridge::GrowthDispatcher(appName, uniqueId, imei, oaid, androidId, advPlatform);
}

void FennicSdk::GetOAID(const std::string& objName, const std::string& methodName, const std::string& cert) {
    FennicSDKBridge::GetOAID(objName, methodName, cert);
}

bool FennicSdk::GetActiveInfo() { return FennicSDKBridge::GetActiveInfo(); }
