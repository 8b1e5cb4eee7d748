/*
 * Records what is asked of the sky and weather: each glide overwrites the last one of its kind and
 * raises a counter, so repeated equal requests can still be told apart.
 */
#include "Stage/render/SkyWeatherControl.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

namespace stage {

SkyWeatherControl* SkyWeatherControl::Find(const World& world, std::string_view nodeName) {
    SceneNode* n = world.Find(nodeName);
    return n ? n->GetComponent<SkyWeatherControl>() : nullptr;
}

void SkyWeatherControl::ReadSettings(const SettingsReader& s) {
    hour_ = s.GetFloat("hourOfDay", hour_);
    rainMin_ = s.GetFloat("rainEmissionMin", rainMin_);
    rainMax_ = s.GetFloat("rainEmissionMax", rainMax_);
}

// hour_ itself stays put: at hour 12, a glide to 18 over 5 seconds stores {12, 18, 5} and
// HourOfDay still gives 12.
void SkyWeatherControl::GlideTime(float toHour, float seconds) {
    timeGlide_ = {hour_, toHour, seconds};
    ++timeGlides_;
}

void SkyWeatherControl::GlideRain(float level, float intensity, float milliseconds) {
    rainGlide_ = {level, intensity, milliseconds};
    ++rainGlides_;
}

void SkyWeatherControl::GlideWind(float level, float milliseconds) {
    windGlide_ = {level, milliseconds};
    ++windGlides_;
}

}  // namespace stage
