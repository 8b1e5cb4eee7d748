#pragma once
// Keeps its object at the target's position plus an offset, set after every
// other frame update (in the late-frame step), so it never lags a frame.
//
// Settings: target (node path), offset ([x, y, z]).

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class FollowObject : public stage::CopyableComponent<FollowObject> {
public:
    stage::NodeRef target;
    stage::Vector3 offset{0.0f, 0.0f, 0.0f};

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnLateFrame() override;
};
