#pragma once
// The game's answers to the day clock: the main role is the one the screen
// updater's host knows, the refresh requests are the updater's, the
// light-map changes go to the scene manager and the station is the one the
// map-state seams give. The stored times, the buff view and the hero lights
// are the player manager's main role's, once the server's data is loaded. The
// main screen is the main town HUD. The entered building and the map kind
// answer none (0, false).

#include "Tervalo/Environment/IGameTimeHost.h"

class GameTimeHost : public IGameTimeHost {
public:
    bool HasMainRole() override;
    bool IsDataLoaded() override;
    std::int64_t GetRoleTime(int type) override;
    void SetRoleTimeNoSend(int type, std::int64_t value) override;
    int GetEnterBuildID() override { return 0; }
    float GetBufferView() override;
    // The day clock's view range, stored as the float the role keeps.
    void SetCharAttr(int eAttr, float value) override;
    bool SetHeroLight(float range, float intensity, float time, bool lerp) override;
    bool SetHeroExploreLight(float range, float intensity, float time, bool lerp) override;
    int GetCurStationID() override;
    // The roster's main hero's genius view range; 0 without one.
    int GetGeniusViewRange() override;
    bool IsExploreMap() override { return false; }
    bool IsBuildingMap() override { return false; }
    // The main town HUD.
    bool IsMainScreenShown() override;
    void MainScreenUpDateTime(bool bInit) override;
    void NeedUpdateUI() override;
    void NeedMapCollider() override;
    void TranslateLightMap(int iFrom, int iTo, int transType, int iSeconds) override;
};
