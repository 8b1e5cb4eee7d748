#pragma once
// One frame of a cut-scene turn: within 2 degrees the turn snaps to the
// target; otherwise the interpolation parameter grows by the frame time ×
// speed and the rotation is the spherical interpolation towards the target
// at that parameter (clamped to 1 by the interpolation).

#include "Stage/math/Rotation.h"

struct TurnStep {
    static constexpr float kSnapDegrees = 2.0f;

    // The new rotation; `snapped` tells whether it is the target.
    static stage::Rotation Next(const stage::Rotation& current, const stage::Rotation& target, float& param,
                                float deltaTime, float speed, bool& snapped) {
        snapped = stage::Rotation::Angle(current, target) < kSnapDegrees;
        if (snapped) return target;
        param += deltaTime * speed;
        return stage::Rotation::Slerp(current, target, param);
    }
};
