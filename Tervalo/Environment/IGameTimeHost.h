#pragma once
// What the day clock asks of the main role, the screens and the world. The
// game installs one implementation at start-up (GameTime::SetHost); tests
// install a double. Without one there is no main role and the clock stays
// stopped.

#include <cstdint>

class IGameTimeHost {
public:
    virtual ~IGameTimeHost() = default;

    // --- the main role (CMainRole) and the login state
    virtual bool HasMainRole() = 0;
    virtual bool IsDataLoaded() = 0;                                    // LoginNet.m_bDataLoaded
    virtual std::int64_t GetRoleTime(int eTimeType) = 0;               // CMainRole.GetTime
    virtual void SetRoleTimeNoSend(int eTimeType, std::int64_t v) = 0;  // CMainRole.SetTime, not sent
    virtual int GetEnterBuildID() = 0;
    virtual float GetBufferView() = 0;
    virtual void SetCharAttr(int eAttr, float value) = 0;
    // False when the role has no such light object.
    virtual bool SetHeroLight(float range, float intensity, float time, bool bLerp) = 0;
    virtual bool SetHeroExploreLight(float range, float intensity, float time, bool bLerp) = 0;
    virtual int GetCurStationID() = 0;
    virtual int GetGeniusViewRange() = 0;  // of the main hero, 0 without one

    // --- the current map (GameLogicManager.CurMapID and its world-map record)
    virtual bool IsExploreMap() = 0;
    virtual bool IsBuildingMap() = 0;

    // --- screens
    virtual bool IsMainScreenShown() = 0;              // GameMainLogic.IsShow
    virtual void MainScreenUpDateTime(bool bInit) = 0;  // GameMainLogic.UpDateTime
    virtual void NeedUpdateUI() = 0;
    virtual void NeedMapCollider() = 0;

    // --- the scene: SceneManager.TranslateLightMap
    virtual void TranslateLightMap(int iFrom, int iTo, int transType, int iSeconds) = 0;
};
