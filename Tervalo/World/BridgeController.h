#pragma once
// A bridge of a world scene with its two poses; which the scene takes when
// is the scene's own.

#include "Stage/scene/NodeComponent.h"

class BridgeController : public stage::CopyableComponent<BridgeController> {
public:
    void IsOn();
    void IsOff();
};
