/*
 * Copies a clip's settings into its fields and, when the clip starts to play, makes one call to
 * the weather bridge for each part whose Set flag is on.
 */
#include "TervaloEx/CutScene/Tracks/WeatherControlTrack.h"

#include "MapGenerator/WeatherInstance.h"
#include "Stage/scene/SettingsReader.h"

// Each field's present value goes in as the fallback, so the header's initial values act as the
// defaults.
void WeatherControlBehaviour::ReadSettings(const stage::SettingsReader& s) {
    SetTime = s.GetBool("SetTime", SetTime);
    Time = s.GetFloat("Time", Time);
    UseLerpTime = s.GetBool("UseLerpTime", UseLerpTime);
    LerpToTime = s.GetFloat("LerpToTime", LerpToTime);
    TimeLerpTime = s.GetFloat("TimeLerpTime", TimeLerpTime);
    SetRain = s.GetBool("SetRain", SetRain);
    LerpToRainLevel = s.GetFloat("LerpToRainLevel", LerpToRainLevel);
    RainLerpTime = s.GetFloat("RainLerpTime", RainLerpTime);
    SetWind = s.GetBool("SetWind", SetWind);
    LerpToWindLevel = s.GetFloat("LerpToWindLevel", LerpToWindLevel);
    WindLerpTime = s.GetFloat("WindLerpTime", WindLerpTime);
    SetLighting = s.GetBool("SetLighting", SetLighting);
    Lighting = s.GetFloat("Lighting", Lighting);
}

void WeatherControlBehaviour::OnBehaviourPlay(const stage::SequenceFrame&) {
    const WeatherInstance& weather = WeatherInstance::GetInstance();
    // The lerp target and duration are handed over even when UseLerpTime is off; the flag travels
    // with them.
    if (SetTime) weather.SetTime(true, Time, UseLerpTime, LerpToTime, TimeLerpTime);
    if (SetRain) weather.SetRain(LerpToRainLevel, RainLerpTime);
    if (SetWind) weather.SetWind(LerpToWindLevel, WindLerpTime);
    if (SetLighting) weather.SetLighting(Lighting);
}
