#pragma once
// The game's facade of the publisher SDK: the platform flags, which the root
// script overwrites from its settings when it is created, and the singleton
// that registers the game's listener with the SDK once, on first use (when
// the purchase component is created). The calls forward to FennicSDKBridge.

#include <cstdint>
#include <memory>
#include <string>

#include "Tervalo/Platform/PlatformEnums.h"

class FennicSdk {
public:
    static inline PLATFORM g_platform = ePlatform_WX_ALI_Pay;
    static inline AdvertisePlatform AdvtisePlatform = eTouTiao;

    // Creates the singleton and runs Init on the first call.
    static FennicSdk& GetInstance();
    static bool HasInstance();
    // Drops the singleton and puts the flags back to their defaults (tests).
    static void ResetInstance();

    void Init();
    // Init again: registers a further listener. No caller.
    void Start() { Init(); }
    void OnLoginCallBack(std::int32_t nValue);
    void OnRegisterCallBack(std::int32_t nValue);

    static void Login();
    static void StartAliPay(const std::string& strOrderInfo);
    static void StartWXPay(const std::string& strOrderInfo);
    static void InitByteDanceAds(const std::string& appId, const std::string& appName, int showNotify, int debug);
    static void InitGrowMoreAds(const std::string& appId, const std::string& appName, int openTest, int debug);
    static void requestPermissionIfNecessary();
    static void GrowthDispatcher(const std::string& appName, const std::string& uniqueId, const std::string& imei,
                                 const std::string& oaid, const std::string& androidId, const std::string& advPlatform);
    static void GetOAID(const std::string& objName, const std::string& methodName, const std::string& cert);
    static bool GetActiveInfo();

private:
    static std::unique_ptr<FennicSdk>& Slot();
};
