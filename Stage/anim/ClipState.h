#pragma once
// One clip's play state in a ClipPlayer.

#include "Stage/anim/ClipData.h"

#include <string>
#include <utility>
#include <vector>

namespace stage {

struct ClipState {
    // Wrap modes: default (the clip's own loop flag), once, loop, ping-pong,
    // clamp-forever.
    static constexpr int kDefault = 0, kOnce = 1, kLoop = 2, kPingPong = 4, kClampForever = 8;

    std::string name;
    ClipInfo clip;
    int wrapMode = kDefault;
    float speed = 1.0f;
    double time = 0.0;
    float weight = 0.0f;
    int layer = 0;
    bool enabled = false;
    bool firstFrame = true;
    // Cross-fade: the weight moves to the target at the rate per second; a
    // state fading to 0 stops there.
    float targetWeight = 1.0f;
    float fadeRate = 0.0f;
    std::vector<std::pair<std::string, bool>> mixingTransforms;

    float Length() const { return clip.length; }
    float NormalizedTime() const { return static_cast<float>(time / clip.length); }
    // The wrap mode in effect: default follows the clip.
    int Wrap() const { return wrapMode != kDefault ? wrapMode : (clip.loop ? kLoop : kOnce); }
    // Where in the clip the time shows: ping-pong runs back on odd legs.
    double SampledTime() const;
};

}  // namespace stage
