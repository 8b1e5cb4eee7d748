#pragma once
// One picture of the splash: its alpha over time and the picture widget.

#include "Stage/math/KeyedCurve.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/ui/TextureImage.h"

struct ScreenSplashAnim {
    stage::KeyedCurve AnimCurve;
    stage::ComponentRef<stage::TextureImage> Texture;
    // Set in the scene; nothing reads it.
    bool Scale = false;
    // The time of the curve's last key.
    float fTotalTime = 0.0f;
    // Unscaled time at which the picture started.
    float fStartTime = 0.0f;
};
