#pragma once
// The rotation follower of legacy clip animation: while enabled the local
// rotation is the animated qRotation itself (not combined with the rest
// rotation), and disabling it puts the rest rotation back.

#include "Stage/math/Rotation.h"
#include "Stage/scene/NodeComponent.h"

class CLocalAnimationHelperRotation : public stage::CopyableComponent<CLocalAnimationHelperRotation> {
public:
    stage::Rotation qRotation;
    stage::Rotation qOriginal;

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;
};
