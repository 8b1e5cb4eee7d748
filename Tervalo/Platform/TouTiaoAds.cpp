/*
 * Reports game events to the ByteDance advert SDK through FennicSDKBridge while
 * FennicSdk::AdvtisePlatform selects that network. The flag is read again on every call, so
 * changing it opens or closes reporting at once. Numbers and switches are turned into text here,
 * because the bridge takes these arguments as strings. Some methods also do work that does not
 * depend on the flag, such as passing the level to analytics.
 */
#include "Tervalo/Platform/TouTiaoAds.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Tervalo/Platform/AnalyticsApp.h"
#include "Tervalo/Platform/FennicSDKBridge.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Logging/LogMask.h"
#include "Utilites/Core/ResetRegistry.h"

// The id is copied when the component is built; a later change to the platform settings does not
// reach a component that already exists.
TouTiaoAds::TouTiaoAds() : appID(PlatformSdkSettings::Get().TouTiaoAppID) {}

// Finds the component on the node named "Tervalo" and keeps the reference. While the reference is
// empty, each call searches again, so a call made too early does no lasting harm. Callers must be
// ready for null.
TouTiaoAds* TouTiaoAds::Instance() {
    if (!TDGatherObject) {
        stage::SceneNode* root = stage::World::GetInstance().Find("Tervalo");
        if (root != nullptr) {
            TDGatherObject = stage::ComponentRef<TouTiaoAds>(root->GetComponent<TouTiaoAds>());
        } else {
            DebugCustom::LogError("Find Talking data null ");
        }
    }
    return TDGatherObject.Get();
}



bool TouTiaoAds::GateOpen() { return FennicSdk::AdvtisePlatform == eTouTiao; }

// Each current value is passed as its own fallback, so a setting that is absent keeps what the
// constructor or the member default gave.
void TouTiaoAds::ReadSettings(const stage::SettingsReader& s) {
    appID = s.GetString("appID", appID);
    channelID = s.GetString("channelID", channelID);
    EnableLog = s.GetBool("EnableLog", EnableLog);
    EnableSession = s.GetBool("EnableSession", EnableSession);
    RegisterPlatform = s.GetString("RegisterPlatform", RegisterPlatform);
}

void TouTiaoAds::OnDestroyed() {
    // A default NullableString, rather than an empty text, is sent as the user id when the
    // component goes away.
    if (GateOpen()) TTADS_SetUserID(stage::NullableString());
}

void TouTiaoAds::Init() {
    // The two switches become 1 or 0 here and text in TTADS_Init, so EnableLog true and
    // EnableSession false reach the bridge as "1" and "0".
    if (GateOpen()) TTADS_Init(appID, channelID, EnableLog ? 1 : 0, EnableSession ? 1 : 0);
}

void TouTiaoAds::TTADS_Init(const std::string& appId, const std::string& channel, std::int32_t nLogSwitch,
                            std::int32_t nTrackSwitch) {
    if (!GateOpen()) return;
    FennicSDKBridge::TTADS_Init(appId, channel, std::to_string(nLogSwitch), std::to_string(nTrackSwitch));
    DebugCustom::Log("TTADS_Init " + appId);
}

void TouTiaoAds::TTADS_SetUserID(const stage::NullableString& id) {
    if (!GateOpen()) return;
    FennicSDKBridge::TTADS_SetUserID(id);
    // The user id is masked in the log, as the role name is below; keep the plain text out of both
    // lines.
    DebugCustom::Log("TTADS_SetUserID " + logmask::Masked(id.Value()));
}

void TouTiaoAds::TTADS_Register() {
    if (!GateOpen()) return;
    FennicSDKBridge::TTADS_Register(RegisterPlatform);
    DebugCustom::Log("TTADS_Register " + RegisterPlatform);
}

void TouTiaoAds::TTADS_CreateGameRole(const std::string& name) {
    if (!GateOpen()) return;
    FennicSDKBridge::TTADS_CreateGameRole(name);
    DebugCustom::Log("TTADS_CreateGameRolee " + logmask::Masked(name));
}

// Count and money travel as decimal text, so 1 and 30 become "1" and "30". The last parameter is
// accepted but not passed on.
void TouTiaoAds::TTADS_Purchase(const std::string& type, const std::string& name, const std::string& id,
                                std::int32_t nCount, const std::string& payWay, std::int32_t nMoney,
                                std::int32_t /*nCoin*/) {
    DebugCustom::Log("pre OrderID  ");
    // A missing main role is only noted in the log; the purchase is still reported.
    if (!LogicCommonNet::HasMainRole()) DebugCustom::Log("m_GameMainPlayer == null ");
    DebugCustom::Log("FinishPurchase  ");
    if (!GateOpen()) return;
    FennicSDKBridge::TTADS_Purchase(type, name, id, std::to_string(nCount), payWay, std::to_string(nMoney));
    DebugCustom::Log("TTADS_Purchase " + name + " " + std::to_string(nMoney));
}

void TouTiaoAds::TTADS_UpdateLevel(std::int32_t nLevel) {
    // Comes before the gate, so analytics receives the level whichever advert network is selected.
    // Moving it below the return would stop that for the other networks.
    if (AnalyticsApp* app = AnalyticsApp::Instance()) app->SetUserLevel(nLevel);
    if (!GateOpen()) return;
    FennicSDKBridge::TTADS_UpdateLevel(std::to_string(nLevel));
    DebugCustom::Log(" TTADS_UpdateLevel " + std::to_string(nLevel));
}

void TouTiaoAds::TTADS_OnPause() {
    // Logged before the gate, so the pause shows in the log even when nothing is sent to the SDK.
    DebugCustom::Log("TTADS_OnPause ");
    if (GateOpen()) FennicSDKBridge::TTADS_OnPause();
}

void TouTiaoAds::TTADS_OnResume() {
    DebugCustom::Log("TTADS_onResume ");
    if (GateOpen()) FennicSDKBridge::TTADS_OnResume();
}

void TouTiaoAds::TTADS_CustomMsg(const std::string& text) {
    if (!GateOpen()) return;
    FennicSDKBridge::TTADS_CustomMsg(text);
    DebugCustom::Log("TTADS_CustomMsg " + text);
}

void TouTiaoAds::TTADS_OnFocus(const std::string& text) {
    if (!GateOpen()) return;
    FennicSDKBridge::TTADS_OnFocus(text);
    DebugCustom::Log("TTADS_OnFocus " + text);
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kTouTiaoAdsStandingReset = ResetRegistry::Standing(&TouTiaoAds::ResetStatics);
