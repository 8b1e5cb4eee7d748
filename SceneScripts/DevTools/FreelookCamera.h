#pragma once
// A mouse-look camera placed by hand in a development scene: the mouse turns
// the node about the up axis (rotationX) and then about the left axis
// (rotationY), each angle wrapped once past a full turn and kept within its
// limits. Escape pressed asks the application to quit; a rigid body on the
// node has its rotation frozen at start.

#include "Stage/render/CameraView.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

class FreelookCamera : public stage::CopyableComponent<FreelookCamera> {
public:
    enum Axes : int { MouseXandY = 0, MouseX = 1, MouseY = 2 };

    Axes Axis = MouseXandY;
    float sensitivityX = 15.0f;
    float sensitivityY = 15.0f;
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    stage::ComponentRef<stage::CameraView> cameraReference;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnStart() override;
    void OnFrame() override;

    void Adjust360andClamp();
    void KeyLookAround();
    void KeyLookUp();
};
