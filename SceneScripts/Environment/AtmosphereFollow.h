#pragma once
// Keeps the atmosphere dome under the camera: each frame its object takes
// the camera's x and z and keeps its own height.
//
// Settings: followCamera (node path).

#include "Stage/render/CameraView.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

class AtmosphereFollow : public stage::CopyableComponent<AtmosphereFollow> {
public:
    stage::ComponentRef<stage::CameraView> followCamera;

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override { v.Visit(followCamera); }
    void OnFrame() override;
};
