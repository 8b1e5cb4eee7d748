#pragma once
// The control of the sky-and-weather renderer (node kind render.sky), found
// by its node's name, recording with read-back: creating the sky, the hour
// of day, glides of time, rain and wind (the last one asked for each), the
// thunder frequency, the rain emission range and the sun and weather pauses.
// Nothing moves by itself: a glide is only recorded.
//
// Settings: hourOfDay, rainEmissionMin, rainEmissionMax.

#include "Stage/scene/NodeComponent.h"

#include <string_view>

namespace stage {

class SkyWeatherControl : public CopyableComponent<SkyWeatherControl> {
public:
    struct TimeGlide {
        float fromHour = 0.0f;
        float toHour = 0.0f;
        float seconds = 0.0f;
    };
    struct RainGlide {
        float level = 0.0f;
        float intensity = 0.0f;
        float milliseconds = 0.0f;
    };
    struct WindGlide {
        float level = 0.0f;
        float milliseconds = 0.0f;
    };

    // The control on the live node of that name; null when either is missing.
    static SkyWeatherControl* Find(const World& world, std::string_view nodeName);

    void ReadSettings(const SettingsReader& s) override;

    void CreateSky() { ++skyCreations_; }
    int SkyCreations() const { return skyCreations_; }
    float HourOfDay() const { return hour_; }
    void SetHourOfDay(float hour) { hour_ = hour; }
    // From the current hour.
    void GlideTime(float toHour, float seconds);
    void GlideRain(float level, float intensity, float milliseconds);
    void GlideWind(float level, float milliseconds);
    const TimeGlide& LastTimeGlide() const { return timeGlide_; }
    const RainGlide& LastRainGlide() const { return rainGlide_; }
    const WindGlide& LastWindGlide() const { return windGlide_; }
    int TimeGlides() const { return timeGlides_; }
    int RainGlides() const { return rainGlides_; }
    int WindGlides() const { return windGlides_; }
    float ThunderFrequency() const { return thunder_; }
    void SetThunderFrequency(float f) { thunder_ = f; }
    float RainEmissionMin() const { return rainMin_; }
    float RainEmissionMax() const { return rainMax_; }
    void SetRainEmission(float min, float max) {
        rainMin_ = min;
        rainMax_ = max;
    }
    void PauseSun(bool pause) { sunPaused_ = pause; }
    bool SunPaused() const { return sunPaused_; }
    void PauseWeather(bool pause) { weatherPaused_ = pause; }
    bool WeatherPaused() const { return weatherPaused_; }

private:
    int skyCreations_ = 0;
    float hour_ = 12.0f;
    TimeGlide timeGlide_;
    RainGlide rainGlide_;
    WindGlide windGlide_;
    int timeGlides_ = 0;
    int rainGlides_ = 0;
    int windGlides_ = 0;
    float thunder_ = 0.0f;
    float rainMin_ = 0.0f;
    float rainMax_ = 0.0f;
    bool sunPaused_ = false;
    bool weatherPaused_ = false;
};

}  // namespace stage
