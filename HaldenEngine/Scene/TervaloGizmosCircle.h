#pragma once
// An editor aid placed by hand in a development scene: a circle of
// m_Radius in the local x-z plane of m_Transform, drawn into the gizmo view
// as points m_Theta radians apart joined by lines, the last back to the
// first. The gizmo matrix and colour are restored after drawing.

#include "Stage/math/Colour.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

namespace stage {
class GizmoRecorder;
}  // namespace stage

class TervaloGizmosCircle : public stage::CopyableComponent<TervaloGizmosCircle> {
public:
    static constexpr float kMinTheta = 0.0001f;

    stage::NodeRef m_Transform;
    float m_Radius = 1.0f;
    float m_Theta = 0.1f;
    stage::Colour m_Color = stage::Colour::Green();

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;
    // Without m_Transform: the error "Transform is NULL.".
    void OnStart() override;
    void OnDrawGizmos(stage::GizmoRecorder& gizmos);
};
