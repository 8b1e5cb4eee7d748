#pragma once
// Turns its object, after every frame's updates, so that its forward axis
// points from the main camera to it; without isLookAtCamera only about the
// vertical axis, so it stays upright.
//
// Settings: isLookAtCamera.

#include "Stage/scene/NodeComponent.h"

class MyBillBoard : public stage::CopyableComponent<MyBillBoard> {
public:
    bool isLookAtCamera = false;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnLateFrame() override;
};
