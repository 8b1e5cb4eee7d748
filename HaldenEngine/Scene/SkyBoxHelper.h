#pragma once
// On sky objects: while the sky is drawn the main camera reaches 1000 units
// far, so the sky box is not clipped. The stand-in has no per-object
// after-draw hook: the distance is given back at the next frame, when it is
// still exactly 1000 (someone else may have changed it meanwhile).

#include "Stage/scene/NodeComponent.h"

class SkyBoxHelper : public stage::NodeComponent {
public:
    static constexpr float kSkyFar = 1000.0f;

    void OnAboutToDraw(stage::CameraView& camera) override;
    void OnFrame() override;

    float fClipFar = 0.0f;

private:
    bool m_bRestore = false;
};
