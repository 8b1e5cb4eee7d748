#pragma once
// Lets legacy clip animation move a model relative to its rest pose: the
// clips animate vOffset, and while enabled the local position is the rest
// position plus the offset. Applied after the frame's animation step, so
// the offset a clip wrote this frame shows this frame.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

class CLocalAnimationHelperPosition : public stage::CopyableComponent<CLocalAnimationHelperPosition> {
public:
    stage::Vector3 vOffset{0.0f};
    stage::Vector3 vOriginal{0.0f};

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;
};
