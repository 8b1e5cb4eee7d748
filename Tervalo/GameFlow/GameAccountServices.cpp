/*
 * Passes the account screens' requests on to the advert, analytics and screen singletons, each
 * looked up again on every call and skipped when absent. The one state kept is m_photo, the hero
 * model that CreateHeroPhoto fills, the photo calls use and RemoveHeroPhoto clears.
 */
#include "Tervalo/GameFlow/GameAccountServices.h"

#include "Tervalo/Account/RegisterLogic.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Platform/AnalyticsApp.h"
#include "Tervalo/Platform/TouTiaoAds.h"
#include "Tervalo/Settings/SystemSettingLogic.h"

bool GameAccountServices::HasTouTiaoAds() { return TouTiaoAds::Instance() != nullptr; }

void GameAccountServices::TTADS_Register() {
    if (TouTiaoAds* ads = TouTiaoAds::Instance()) ads->TTADS_Register();
}

void GameAccountServices::TTADS_CreateGameRole(const std::string& strOnlyID) {
    if (TouTiaoAds* ads = TouTiaoAds::Instance()) ads->TTADS_CreateGameRole(strOnlyID);
}

void GameAccountServices::AnalyticsRegister() {
    if (AnalyticsApp* analytics = AnalyticsApp::Instance()) analytics->Event(AnalyticsApp::eRegister, "");
}

void GameAccountServices::ShowRegister(bool bShow) {
    if (RegisterLogic* screen = RegisterLogic::GetInstance()) screen->SetVisible(bShow);
}

bool GameAccountServices::IsSystemSettingShown() {
    SystemSettingLogic* screen = SystemSettingLogic::GetInstance();
    // A settings screen that does not exist counts as not shown.
    return screen != nullptr && screen->IsShow();
}

void GameAccountServices::ShowBg(bool bShow) {
    if (SystemSettingLogic* screen = SystemSettingLogic::GetInstance()) screen->ShowBg(bShow);
}

void GameAccountServices::ShowLoadText(const std::string& strText) {
    if (SystemSettingLogic* screen = SystemSettingLogic::GetInstance()) screen->ShowLoadText(strText);
}

// 0 means that no model is held.
std::int32_t GameAccountServices::HeroPhotoResID() { return m_photo != nullptr ? m_photo->HeroResID() : 0; }

void GameAccountServices::SetHeroPhotoID(std::int32_t nHeroID) {
    // Changes the hero on the model already held; without one the id is ignored, and
    // CreateHeroPhoto has to come first.
    if (m_photo != nullptr) m_photo->HeroID(nHeroID);
}

void GameAccountServices::CreateHeroPhoto(std::int32_t nHeroID, stage::SceneNode* parent) {
    m_photo = GameHeroPhotoMgr::GetInstance().CreatePhoto(nHeroID, parent, nullptr, 0, false, true);
}

void GameAccountServices::RemoveHeroPhoto() {
    if (m_photo == nullptr) return;
    // The manager gets the pointer before it is reset, because it needs it to find the photo. A
    // second call returns early at the null check.
    GameHeroPhotoMgr::GetInstance().RemovePhoto(m_photo);
    m_photo.reset();
}
