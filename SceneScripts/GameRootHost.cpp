/*
 * Gives the root script's default answers by setting global switches or forwarding to other
 * objects at once; nothing is queued. The web-view calls go through WebView, which searches the
 * root node afresh each time, so a component added or removed later is noticed.
 */
#include "SceneScripts/GameRootHost.h"

#include "SceneScripts/Platform/GameWebView.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/WaitingVPLogic.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/UI/Skin.h"

GameRootHost::~GameRootHost() = default;

void GameRootHost::ReadProfileCommand() { SystemSettingLogic::ReadProfileCommand(); }
void GameRootHost::SetIgnoreSkin(bool bIgnore) { Skin::bIgnoreSkin = bIgnore; }
void GameRootHost::SetSdkPlatform(PLATFORM platform) { FennicSdk::g_platform = platform; }
void GameRootHost::SetAdvertPlatform(AdvertisePlatform platform) { FennicSdk::AdvtisePlatform = platform; }
void GameRootHost::SetTapPlayH5Pay(bool bH5Pay) { Purchase::TapPlay_H5Pay = bH5Pay; }
// Empty bodies, here and below, let the root script call these steps on the plain base without
// testing for support.
void GameRootHost::UseChannelSDK_SetMainOBJ(stage::SceneNode&) {}
void GameRootHost::SetLoginParameter(const std::string& parameter) { LoginNet::GetInstance().SetLoginParameter(parameter); }
void GameRootHost::RemoveNavInstance() {}
void GameRootHost::AnalyticsNote(const std::string&) {}
void GameRootHost::ProfileSignOff() {}

GameWebView* GameRootHost::WebView() const {
    stage::SceneNode* root = m_root.Get();
    return root ? root->GetComponent<GameWebView>() : nullptr;
}

bool GameRootHost::HasWebView() { return WebView() != nullptr; }

// The view may have gone since the caller asked HasWebView, so it is looked up again and the load
// is dropped without an error.
void GameRootHost::LoadURL(const std::string& url, bool bAddReferer, const std::string& referer) {
    if (GameWebView* view = WebView()) view->LoadURL(url, bAddReferer, referer);
}

void GameRootHost::CloseWebView() {
    if (GameWebView* view = WebView()) view->QuitWebView();
}

void GameRootHost::HidePaymentWaiting() {
    if (WaitingVPLogic* waiting = WaitingVPLogic::GetInstance()) waiting->ShowWaitInfo(false, "");
}
