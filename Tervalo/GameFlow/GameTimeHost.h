#pragma once
// The game's answers to the day clock: the main role is the one the screen
// updater's host knows, the refresh requests are the updater's, the
// light-map changes go to the scene manager and the station is the one the
// map-state seams give. The role's stored times, lights, view and building
// and the map and hero lookups belong to parts not built yet: until they
// land the data is not loaded, times read 0 and the role has no lights.

#include "Tervalo/Environment/IGameTimeHost.h"

class GameTimeHost : public IGameTimeHost {
public:
    bool HasMainRole() override;
    bool IsDataLoaded() override { return false; }
    std::int64_t GetRoleTime(int) override { return 0; }
    void SetRoleTimeNoSend(int, std::int64_t) override {}
    int GetEnterBuildID() override { return 0; }
    float GetBufferView() override { return 0.0f; }
    void SetCharAttr(int, float) override {}
    bool SetHeroLight(float, float, float, bool) override { return false; }
    bool SetHeroExploreLight(float, float, float, bool) override { return false; }
    int GetCurStationID() override;
    int GetGeniusViewRange() override { return 0; }
    bool IsExploreMap() override { return false; }
    bool IsBuildingMap() override { return false; }
    bool IsMainScreenShown() override { return false; }
    void MainScreenUpDateTime(bool) override {}
    void NeedUpdateUI() override;
    void NeedMapCollider() override;
    void TranslateLightMap(int iFrom, int iTo, int transType, int iSeconds) override;
};
