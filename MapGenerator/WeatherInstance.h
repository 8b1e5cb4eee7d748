#pragma once
// The process-wide bridge between the game's logic and the scene's sky and
// weather renderer. The clock, the cut-scene weather track and the game flow
// call it; the scene's Weather component installs the renderer's operations
// when it is created. Until then every setter is silent, GetTime answers 12
// and GetRainLevel leaves its outputs as they are.

#include <functional>

#include "Utilites/Core/InstanceHolder.h"

class WeatherInstance : public InstanceHolder<WeatherInstance> {
public:
    using CallbackTime = std::function<void(bool bSetTime, float time, bool useLerpTime, float lerpToTime,
                                            float fTimeLerpTime)>;
    using CallbackRain = std::function<void(float lerpToRainLevel, float fTimeLerpTime)>;
    using CallbackWind = std::function<void(float lerpToWindLevel, float fTimeLerpTime)>;
    using CallbackLighting = std::function<void(float lighting)>;
    using CallbackGetTime = std::function<float()>;
    using CallbackGetRainLevel = std::function<void(float& fMin, float& fMax)>;
    using CallbackPauseSun = std::function<void(bool bPause)>;
    using CallbackPauseWeather = std::function<void(bool bPause)>;

    void SetTime(bool bSetTime, float time, bool useLerpTime, float lerpToTime, float fTimeLerpTime) const;
    void SetRain(float lerpToRainLevel, float fTimeLerpTime) const;
    void SetWind(float lerpToWindLevel, float fTimeLerpTime) const;
    void SetLighting(float lighting) const;
    float GetTime() const;
    void GetRainLevel(float& fMin, float& fMax) const;
    void PauseSun(bool bPause) const;
    void PauseWeather(bool bPause) const;

    void SetCallbackTime(CallbackTime cb) { m_CallbackTime = std::move(cb); }
    void SetCallbackRain(CallbackRain cb) { m_CallbackRain = std::move(cb); }
    void SetCallbackWind(CallbackWind cb) { m_CallbackWind = std::move(cb); }
    void SetCallbacLighting(CallbackLighting cb) { m_CallbackLighting = std::move(cb); }
    void SetCallbacGetTime(CallbackGetTime cb) { m_CallbackGetTime = std::move(cb); }
    void SetCallbackGetRainLevel(CallbackGetRainLevel cb) { m_CallbackRainLevel = std::move(cb); }
    void SetCallbackPauseSun(CallbackPauseSun cb) { m_CallbackPauseSun = std::move(cb); }
    void SetCallbackPauseWeather(CallbackPauseWeather cb) { m_CallbackPauseWeather = std::move(cb); }

private:
    CallbackTime m_CallbackTime;
    CallbackRain m_CallbackRain;
    CallbackWind m_CallbackWind;
    CallbackLighting m_CallbackLighting;
    CallbackGetTime m_CallbackGetTime;
    CallbackGetRainLevel m_CallbackRainLevel;
    CallbackPauseSun m_CallbackPauseSun;
    CallbackPauseWeather m_CallbackPauseWeather;
};
