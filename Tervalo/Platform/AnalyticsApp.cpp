/*
 * Starts the analytics SDK from a component on the scene's root object. Key and channel begin as
 * the deployment's values, may be replaced by ReadSettings, and are handed over in OnStart, so
 * settings must be read before that. In the editor the SDK is left alone.
 */
#include "Tervalo/Platform/AnalyticsApp.h"

#include "Stage/device/AnalyticsSdk.h"
#include "Stage/input/AppInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Logging/LogMask.h"
#include "Utilites/Core/ResetRegistry.h"

AnalyticsApp::AnalyticsApp()
    : AppKey(PlatformSdkSettings::Get().AppKey), Channel(PlatformSdkSettings::Get().Channel) {}

AnalyticsApp* AnalyticsApp::Instance() {
    if (!s_instance) {
        stage::SceneNode* root = stage::World::GetInstance().Find("Tervalo");
        if (root != nullptr) {
            // The reference is cached, so the scene is searched again only while it yields null.
            s_instance = stage::ComponentRef<AnalyticsApp>(root->GetComponent<AnalyticsApp>());
        } else {
            DebugCustom::LogError("Find instance null ");
        }
    }
    return s_instance.Get();
}

void AnalyticsApp::ReadSettings(const stage::SettingsReader& s) {
    // The present value is the fallback, so an absent setting keeps the constructor's choice.
    AppKey = s.GetString("AppKey", AppKey);
    Channel = s.GetString("Channel", Channel);
    EnableLog = s.GetBool("EnableLog", EnableLog);
}

void AnalyticsApp::OnStart() {
    if (stage::AppInfo::GetInstance().IsEditor()) return;
    stage::AnalyticsSdk::GetInstance().PreInit(AppKey, Channel);
}

void AnalyticsApp::Init() {
    if (stage::AppInfo::GetInstance().IsEditor()) return;
    stage::AnalyticsSdk& sdk = stage::AnalyticsSdk::GetInstance();
    sdk.Start(AppKey, Channel);
    sdk.SetLogEnabled(EnableLog);
    // Log has an empty body, but its argument is still evaluated, so the SDK is asked for the
    // device text.
    Log(kLogPrefix + logmask::Masked(sdk.TestDeviceInfo()));
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kAnalyticsAppStandingReset = ResetRegistry::Standing(&AnalyticsApp::ResetStatics);
