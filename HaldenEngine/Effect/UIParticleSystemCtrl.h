#pragma once
// Placed on particle objects shown inside the UI (portrait copies): each time
// a camera is about to draw the object, its renderer's material learns the
// object's position in that camera's space and its world scale, which the UI
// particle shaders place and size the particles by.

#include "Stage/scene/NodeComponent.h"

class UIParticleSystemCtrl : public stage::CopyableComponent<UIParticleSystemCtrl> {
public:
    void OnAboutToDraw(stage::CameraView& camera) override;
};
