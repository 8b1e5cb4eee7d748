/*
 * Passes each call straight to the matching installed function. The test before each call matters
 * because invoking an empty std::function throws std::bad_function_call.
 */
#include "MapGenerator/WeatherInstance.h"

void WeatherInstance::SetTime(bool bSetTime, float time, bool useLerpTime, float lerpToTime,
                              float fTimeLerpTime) const {
    if (m_CallbackTime) m_CallbackTime(bSetTime, time, useLerpTime, lerpToTime, fTimeLerpTime);
}

void WeatherInstance::SetRain(float lerpToRainLevel, float fTimeLerpTime) const {
    if (m_CallbackRain) m_CallbackRain(lerpToRainLevel, fTimeLerpTime);
}

void WeatherInstance::SetWind(float lerpToWindLevel, float fTimeLerpTime) const {
    if (m_CallbackWind) m_CallbackWind(lerpToWindLevel, fTimeLerpTime);
}

void WeatherInstance::SetLighting(float lighting) const {
    if (m_CallbackLighting) m_CallbackLighting(lighting);
}

float WeatherInstance::GetTime() const { return m_CallbackGetTime ? m_CallbackGetTime() : 12.0f; }

// Nothing tells the caller whether the two values were filled, so both should be initialised
// before the call; otherwise they could be read unset while no function is installed.
void WeatherInstance::GetRainLevel(float& fMin, float& fMax) const {
    if (m_CallbackRainLevel) m_CallbackRainLevel(fMin, fMax);
}

void WeatherInstance::PauseSun(bool bPause) const {
    if (m_CallbackPauseSun) m_CallbackPauseSun(bPause);
}

void WeatherInstance::PauseWeather(bool bPause) const {
    if (m_CallbackPauseWeather) m_CallbackPauseWeather(bPause);
}
