#pragma once
// The ByteDance (TouTiao) attribution reports on the scene root object
// "Tervalo": registration, role creation, the user id, purchases, level,
// focus and pause, through the TTADS_ calls of FennicSDKBridge. Every
// report reaches the SDK only while the build's advert platform
// (FennicSdk::AdvtisePlatform, read at each call) is eTouTiao; its log line
// follows the call and is left out with it. Numbers travel as decimal texts.
//
// Settings: appID (the deployment's), channelID, EnableLog, EnableSession,
// RegisterPlatform. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "Stage/runtime/NullableString.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

class TouTiaoAds : public stage::CopyableComponent<TouTiaoAds> {
public:
    TouTiaoAds();

    std::string appID;
    std::string channelID = "toutiao";
    bool EnableLog = false;
    bool EnableSession = true;
    std::string RegisterPlatform = "wx";

    // The component on the root object "Tervalo", looked up again once the
    // cached one is gone; null (logged) without the object.
    static TouTiaoAds* Instance();
    static void ResetStatics() { TDGatherObject.Reset(); }

    void ReadSettings(const stage::SettingsReader& s) override;
    // A destroyed component sends a null user id.
    void OnDestroyed() override;

    // No caller: the SDK is not initialised by the game itself.
    void Init();
    void TTADS_Init(const std::string& appId, const std::string& channel, std::int32_t nLogSwitch,
                    std::int32_t nTrackSwitch);
    void TTADS_SetUserID(const stage::NullableString& id);
    void TTADS_Register();
    // The main role's only id as decimal text.
    void TTADS_CreateGameRole(const std::string& name);
    // The coin amount is not reported.
    void TTADS_Purchase(const std::string& type, const std::string& name, const std::string& id, std::int32_t nCount,
                        const std::string& payWay, std::int32_t nMoney, std::int32_t nCoin);
    // The analytics SDK's user level first, whatever the platform.
    void TTADS_UpdateLevel(std::int32_t nLevel);
    void TTADS_OnPause();
    void TTADS_OnResume();
    void TTADS_CustomMsg(const std::string& text);
    void TTADS_OnFocus(const std::string& text);

private:
    static bool GateOpen();

    static inline stage::ComponentRef<TouTiaoAds> TDGatherObject;
};
