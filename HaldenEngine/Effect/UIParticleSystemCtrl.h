#pragma once
// Feeds the particle shaders of effects shown in the interface: before each
// camera draws the object, "_Position" becomes the object's world position
// turned by that camera's world-to-camera matrix (fourth component 0) and
// "_Scale" its world scale.

#include "Stage/scene/NodeComponent.h"

class UIParticleSystemCtrl : public stage::CopyableComponent<UIParticleSystemCtrl> {
public:
    void OnAboutToDraw(stage::CameraView& camera) override;
};
