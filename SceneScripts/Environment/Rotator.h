#pragma once
// Turns its object about its own vertical axis at rotateSpeed degrees per
// second.
//
// Settings: rotateSpeed.

#include "Stage/scene/NodeComponent.h"

namespace stage {
class Placement;
}

class Rotator : public stage::CopyableComponent<Rotator> {
public:
    float rotateSpeed = 0.0f;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    stage::Placement* transform = nullptr;
};
