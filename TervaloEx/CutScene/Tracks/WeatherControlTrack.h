#pragma once
// The weather track: when a clip starts, each part it sets (time of day,
// rain, wind, lightning) goes to the weather bridge, in that order.
// Clip settings: the fields below by name.

#include "TervaloEx/CutScene/Tracks/GameTrack.h"

class WeatherControlBehaviour : public stage::SequenceBehaviour {
public:
    bool SetTime = false;
    float Time = 12.0f;
    bool UseLerpTime = false;
    float LerpToTime = 0.0f;
    float TimeLerpTime = 4.0f;
    bool SetRain = false;
    float LerpToRainLevel = 0.0f;
    float RainLerpTime = 3.0f;
    bool SetWind = false;
    float LerpToWindLevel = 0.0f;
    float WindLerpTime = 3.0f;
    bool SetLighting = false;
    float Lighting = 0.0f;

    void ReadSettings(const stage::SettingsReader& s);
    void Resolve(stage::SequencePlayer&, const stage::SequenceClip&) {}
    void OnBehaviourPlay(const stage::SequenceFrame& frame) override;
};

using WeatherControlMixerBehaviour = ReadingMixerBehaviour;
using WeatherControlClip = GameTrackClip<WeatherControlBehaviour, stage::SequenceClip::kCapsBlending>;
using WeatherControlTrack = GameTrack<WeatherControlClip, WeatherControlMixerBehaviour>;
