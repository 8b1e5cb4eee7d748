#pragma once
// The settings of the rewarded-video advert network, for the advert
// platform layer that plays its videos; no behaviour here.
//
// Settings: iosGameId, androidGameId (the deployment's), enableTestMode,
// m_strZone.

#include <string>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"

class GameAds : public stage::CopyableComponent<GameAds> {
public:
    GameAds()
        : iosGameId(PlatformSdkSettings::Get().VideoAdsIosGameId),
          androidGameId(PlatformSdkSettings::Get().VideoAdsAndroidGameId) {}

    std::string iosGameId;
    std::string androidGameId;
    bool enableTestMode = false;
    std::string m_strZone = "rewardedVideo";
    float m_fTime = 0.0f;  // not used

    void ReadSettings(const stage::SettingsReader& s) override {
        iosGameId = s.GetString("iosGameId", iosGameId);
        androidGameId = s.GetString("androidGameId", androidGameId);
        enableTestMode = s.GetBool("enableTestMode", enableTestMode);
        m_strZone = s.GetString("m_strZone", m_strZone);
    }
};
