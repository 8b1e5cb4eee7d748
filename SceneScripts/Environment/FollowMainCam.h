#pragma once
// Keeps its object on the sky renderer's camera: the camera of the sky and
// weather renderer's main object (the node Weather::kControlName), found
// when created; each frame its position, and its rotation when bFollRotate.
//
// Settings: bFollRotate.

#include "Stage/render/CameraView.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class FollowMainCam : public stage::CopyableComponent<FollowMainCam> {
public:
    stage::ComponentRef<stage::CameraView> mainCam;
    stage::NodeRef skyMain;
    bool bFollRotate = true;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnCreated() override;
    void OnFrame() override;
};
