/*
 * Connects the game's weather requests to the scene's sky control. On creation the component makes
 * itself the current Instance, fills the callback slots of WeatherInstance and then looks for the
 * control, which it sets up and starts at noon. Requests travel from a slot through Instance to a
 * member function and on to m_control. Either pointer may be null, and the call then does nothing
 * or gives a default.
 */
#include "SceneScripts/Environment/Weather.h"

#include "MapGenerator/WeatherInstance.h"
#include "Stage/render/SceneLook.h"
#include "Stage/render/SkyWeatherControl.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

constexpr float kNightAmbient = 0.13f;
constexpr float kDayAmbient = 0.3f;

// Wraps by one day only: 25.5 becomes 1.5, while 24 stays 24.
float DayHour(float h) { return h > 24.0f ? h - 24.0f : h; }

float Mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void Weather::ReadSettings(const stage::SettingsReader& s) { timeOfDay = s.GetFloat("timeOfDay", timeOfDay); }

void Weather::OnCreated() {
    // The newest component takes over. Instance and the slots are set before the control is
    // searched for, so the callbacks are in place even when the search fails.
    Instance = this;
    Install();
    stage::SceneNode* node = GetWorld()->Find(kControlName);
    if (node == nullptr) {
        DebugCustom::LogWarning("Weather: the sky control object is not in the scene");
        return;
    }
    m_control = node->GetComponent<stage::SkyWeatherControl>();
    if (m_control == nullptr) {
        DebugCustom::LogWarning("Weather: the sky control object has no control component");
        return;
    }
    // The sky is created before its hour is set.
    m_control->CreateSky();
    m_control->SetHourOfDay(12.0f);
}

void Weather::OnDestroyed() {
    // Cleared only if this is still the current component; otherwise destroying an older one would
    // cut off its successor.
    if (Instance == this) Instance = nullptr;
    m_control = nullptr;
}

// The slots keep the last component's operations after it is gone; the
// member checks below make those calls do nothing.
void Weather::Install() {
    WeatherInstance& w = WeatherInstance::GetInstance();
    // The lambdas capture nothing and read Instance at call time, so no slot holds a pointer to a
    // destroyed component.
    w.SetCallbackTime([](bool set, float t, bool lerp, float to, float secs) {
        if (Instance != nullptr) Instance->SetTime(set, t, lerp, to, secs);
    });
    w.SetCallbackRain([](float level, float secs) {
        if (Instance != nullptr) Instance->SetRain(level, secs);
    });
    w.SetCallbackWind([](float level, float secs) {
        if (Instance != nullptr) Instance->SetWind(level, secs);
    });
    w.SetCallbacLighting([](float l) {
        if (Instance != nullptr) Instance->SetLighting(l);
    });
    // Noon is the answer when there is no component, the same default GetTime gives when there is
    // no control.
    w.SetCallbacGetTime([] { return Instance != nullptr ? Instance->GetTime() : 12.0f; });
    // Without a component or control the two outputs are not written, so the caller should
    // initialise them.
    w.SetCallbackGetRainLevel([](float& lo, float& hi) {
        if (Instance != nullptr) Instance->GetRainLevel(lo, hi);
    });
    w.SetCallbackPauseSun([](bool p) {
        if (Instance != nullptr) Instance->PauseSun(p);
    });
    w.SetCallbackPauseWeather([](bool p) {
        if (Instance != nullptr) Instance->PauseWeather(p);
    });
}

void Weather::SetTime(bool bSetTime, float time, bool useLerpTime, float lerpToTime, float fTimeLerpTime) {
    if (m_control == nullptr) return;
    // The jump comes first, so with both flags set the glide is requested after the new hour is in
    // place. Only the jump's hour is wrapped: 26 is set as 2.
    if (bSetTime) m_control->SetHourOfDay(DayHour(time));
    if (useLerpTime) m_control->GlideTime(lerpToTime, fTimeLerpTime);
}

void Weather::SetRain(float level, float seconds) {
    // Seconds become milliseconds, and the second argument is a scaled copy of the level: level
    // 100 over 2 seconds passes 100, 0.25 and 2000.
    if (m_control != nullptr) m_control->GlideRain(level, level / 400.0f, seconds * 1000.0f);
}

void Weather::SetWind(float level, float seconds) {
    if (m_control != nullptr) m_control->GlideWind(level, seconds * 1000.0f);
}

void Weather::SetLighting(float lighting) {
    if (m_control != nullptr) m_control->SetThunderFrequency(lighting);
}

float Weather::GetTime() const { return m_control != nullptr ? m_control->HourOfDay() : 12.0f; }

void Weather::GetRainLevel(float& fMin, float& fMax) const {
    if (m_control == nullptr) return;
    fMin = m_control->RainEmissionMin();
    fMax = m_control->RainEmissionMax();
}

void Weather::PauseSun(bool bPause) {
    if (m_control != nullptr) m_control->PauseSun(bPause);
}

void Weather::PauseWeather(bool bPause) {
    if (m_control != nullptr) m_control->PauseWeather(bPause);
}

// Piecewise over the day: night level before 5 and after 19, day level from 7 to 17, and two-hour
// linear ramps between, where the factor 0.5 maps two hours to 0..1. Hours 6 and 18 both give
// 0.215. The ramps meet the flat parts at their ends, so the light does not jump.
float Weather::AmbientLevel(float hour) {
    if (hour < 5.0f || hour > 19.0f) return kNightAmbient;
    if (hour < 7.0f) return Mix(kNightAmbient, kDayAmbient, (hour - 5.0f) * 0.5f);
    if (hour <= 17.0f) return kDayAmbient;
    return Mix(kDayAmbient, kNightAmbient, (hour - 17.0f) * 0.5f);
}

void Weather::UpdateTimeOfDay() {
    // The control and the ambient light share one wrapped hour. The ambient level is set even
    // without a control, as a grey with equal channels.
    const float hour = DayHour(timeOfDay);
    if (m_control != nullptr) m_control->SetHourOfDay(hour);
    const float l = AmbientLevel(hour);
    stage::SceneLook::GetInstance().ambientLight = stage::Colour{l, l, l, 1.0f};
}
