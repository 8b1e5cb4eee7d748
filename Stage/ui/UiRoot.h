#pragma once
// The root of a widget tree: scales its node so that one unit below it is
// one UI pixel of a screen `manualHeight` pixels high (fixed size), or one
// real screen pixel (pixel perfect, between minimumHeight and
// maximumHeight), for UI cameras whose view is 2 units high at an
// orthographic size of 1.
//
// Settings: scaling ("fixedSize", "pixelPerfect"), manualHeight,
// minimumHeight, maximumHeight.

#include "Stage/scene/NodeComponent.h"

namespace stage {

class UiRoot : public CopyableComponent<UiRoot> {
public:
    enum class Scaling { FixedSize, PixelPerfect };

    void ReadSettings(const SettingsReader& s) override;
    void OnCreated() override { Apply(); }
    void OnFrame() override { Apply(); }

    Scaling scaling = Scaling::FixedSize;
    int manualHeight = 720;
    int minimumHeight = 320;
    int maximumHeight = 1536;

    // The height the UI is laid out for.
    int ActiveHeight() const;
    // UI pixels per screen pixel.
    float PixelSizeAdjustment() const;
    void Apply();
};

}  // namespace stage
