#pragma once
// Closes a group of actors in around a target: each path agent in this
// object's hierarchy walks to its own place on an arc (or a full circle)
// around the target's facing, the one nearest the front point to the front,
// the others alternating right and left; once arrived each turns to face
// the target. The surround track starts it.

#include <vector>

#include "Stage/math/Rotation.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

namespace stage {
class PathFollower;
}

class SurroundMainRole : public stage::CopyableComponent<SurroundMainRole> {
public:
    struct RotatePair {
        stage::NodeRef RotateNav;
        stage::Rotation RotateTo;
        bool HasRotatedTo = false;
        float RotAngleSpeed = 0.0f;
    };

    SurroundMainRole() = default;
    // A copy collects its own actors.
    SurroundMainRole(const SurroundMainRole& o) : CopyableComponent(o) {}

    void Surround(stage::SceneNode* target, float fDistance, float fAngel, float rotateSpeed, bool bCircle);
    void RotateTo();

    void OnStart() override;
    void OnFrame() override { RotateTo(); }

    std::vector<stage::ComponentRef<stage::PathFollower>> SurroundObj;
    bool bMoved = false;
    stage::NodeRef Target;
    float RotateSpeed = 0.0f;
    bool bStartedSurround = false;
    std::vector<RotatePair> RotateNav;
};
