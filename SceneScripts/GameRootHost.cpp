#include "SceneScripts/GameRootHost.h"

#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/UI/Skin.h"

GameRootHost::~GameRootHost() = default;

void GameRootHost::ReadProfileCommand() {}
void GameRootHost::SetIgnoreSkin(bool bIgnore) { Skin::bIgnoreSkin = bIgnore; }
void GameRootHost::SetSdkPlatform(PLATFORM platform) { FennicSdk::g_platform = platform; }
void GameRootHost::SetAdvertPlatform(AdvertisePlatform platform) { FennicSdk::AdvtisePlatform = platform; }
void GameRootHost::SetTapPlayH5Pay(bool) {}
void GameRootHost::UseChannelSDK_SetMainOBJ(stage::SceneNode&) {}
void GameRootHost::SetLoginParameter(const std::string& parameter) { LoginNet::GetInstance().SetLoginParameter(parameter); }
void GameRootHost::RemoveNavInstance() {}
void GameRootHost::AnalyticsNote(const std::string&) {}
void GameRootHost::ProfileSignOff() {}
bool GameRootHost::HasWebView() { return false; }
void GameRootHost::LoadURL(const std::string&, bool, const std::string&) {}
void GameRootHost::CloseWebView() {}
void GameRootHost::HidePaymentWaiting() {}
