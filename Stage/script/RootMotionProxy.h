#pragma once
// The root-motion proxy of a script machine's node (component
// "script.root_motion_proxy"), recording: it keeps every root-motion step
// handed to it, for the actions that read the animator's motion of a frame.

#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

#include <vector>

namespace stage {

class ComponentFactory;

class RootMotionProxy : public CopyableComponent<RootMotionProxy> {
public:
    struct Step {
        Vector3 deltaPosition{0.0f};
        Rotation deltaRotation;
    };
    static void Register(ComponentFactory& factory);

    void Record(const Vector3& deltaPosition, const Rotation& deltaRotation) {
        steps_.push_back({deltaPosition, deltaRotation});
    }
    const std::vector<Step>& Steps() const { return steps_; }
    // The last step, or none.
    Step Last() const { return steps_.empty() ? Step{} : steps_.back(); }

private:
    std::vector<Step> steps_;
};

}  // namespace stage
