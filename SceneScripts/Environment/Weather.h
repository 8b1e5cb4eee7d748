#pragma once
// Plugs the scene's sky and weather renderer into WeatherInstance when it is
// created. The renderer's control is the SkyWeatherControl on the node named
// kControlName. timeOfDay is the hour that the scene editor or an animation
// sets; UpdateTimeOfDay hands it to the renderer with the matching ambient
// light.
//
// Settings: timeOfDay.

#include "Stage/scene/NodeComponent.h"

namespace stage {
class SkyWeatherControl;
}

class Weather : public stage::CopyableComponent<Weather> {
public:
    static constexpr const char* kControlName = "SkyWeatherControl";
    static inline Weather* Instance = nullptr;

    float timeOfDay = 12.0f;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnCreated() override;
    void OnDestroyed() override;

    void SetTime(bool bSetTime, float time, bool useLerpTime, float lerpToTime, float fTimeLerpTime);
    void SetRain(float level, float seconds);
    void SetWind(float level, float seconds);
    void SetLighting(float lighting);
    float GetTime() const;
    void GetRainLevel(float& fMin, float& fMax) const;
    void PauseSun(bool bPause);
    void PauseWeather(bool bPause);
    void UpdateTimeOfDay();
    // The grey of the ambient light at an hour of day.
    static float AmbientLevel(float hour);

private:
    void Install();

    stage::SkyWeatherControl* m_control = nullptr;
};
