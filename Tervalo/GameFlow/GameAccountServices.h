#pragma once
// The game's answers to the account screens: the advert network's reports
// and the analytics registration event (when their components are on the
// root object), the real-name screen's visibility, whether the settings
// screen shows, and the create screen's one hero model through the hero
// photo manager, and the settings screen's background and load text while
// the login moves the player's data; the purchase object and the server
// list are the base's, which asks their owners.

#include <memory>

#include "Tervalo/Account/AccountServices.h"

class CPhotoPlayer;

class GameAccountServices : public AccountServices {
public:
    bool HasTouTiaoAds() override;
    void TTADS_Register() override;
    void TTADS_CreateGameRole(const std::string& strOnlyID) override;
    void AnalyticsRegister() override;
    void ShowRegister(bool bShow) override;
    bool IsSystemSettingShown() override;
    void ShowBg(bool bShow) override;
    void ShowLoadText(const std::string& strText) override;

    bool HasHeroPhoto() override { return m_photo != nullptr; }
    std::int32_t HeroPhotoResID() override;
    void SetHeroPhotoID(std::int32_t nHeroID) override;
    // Seated pose off, layer change on, no effect object; a model that could
    // not be made leaves none shown.
    void CreateHeroPhoto(std::int32_t nHeroID, stage::SceneNode* parent) override;
    void RemoveHeroPhoto() override;

private:
    std::shared_ptr<CPhotoPlayer> m_photo;
};
