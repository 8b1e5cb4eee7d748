/*
 * Draws a closed circle of line segments around a referenced node. Creation registers a hook with
 * the gizmo recorder, and the recorder then calls back into the drawing method, which uses the
 * node's placement as its matrix. Without a node the start logs one error and each draw returns
 * quietly.
 */
#include "HaldenEngine/Scene/TervaloGizmosCircle.h"

#include <cmath>
#include <vector>

#include "Stage/debugview/GizmoRecorder.h"
#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Utilites/Logging/DebugCustom.h"

void TervaloGizmosCircle::ReadSettings(const stage::SettingsReader& s) {
    m_Transform = s.GetNodeRef("m_Transform");
    // The present value is passed as the fallback, so the header's defaults stand for settings
    // that are not given.
    m_Radius = s.GetFloat("m_Radius", m_Radius);
    m_Theta = s.GetFloat("m_Theta", m_Theta);
    m_Color = s.GetColour("m_Color", m_Color);
}

void TervaloGizmosCircle::VisitReferences(stage::ReferenceVisitor& v) { v.Visit(m_Transform); }

void TervaloGizmosCircle::OnCreated() {
    stage::GizmoRecorder::GetInstance().AddHook(*this, [this](stage::GizmoRecorder& g) { OnDrawGizmos(g); });
}

void TervaloGizmosCircle::OnStart() {
    if (m_Transform.Get() == nullptr) DebugCustom::LogError("Transform is NULL.");
}

void TervaloGizmosCircle::OnDrawGizmos(stage::GizmoRecorder& gizmos) {
    const stage::SceneNode* placed = m_Transform.Get();
    if (placed == nullptr) return;
    // A zero or negative step would never bring the loop below to its end. The raised value is
    // kept in the member, and even the smallest step gives some 63,000 points.
    if (m_Theta < kMinTheta) m_Theta = kMinTheta;
    const stage::Matrix4 savedMatrix = gizmos.GetMatrix();
    const stage::Colour savedColour = gizmos.GetColour();
    gizmos.SetMatrix(placed->GetPlacement().LocalToWorld());
    gizmos.SetColour(m_Color);
    // The angle steps by float addition up to 2 pi in float, as the tool did.
    constexpr float kTwoPi = 6.2831855f;
    std::vector<stage::Vector3> points;
    // The default step of 0.1 gives 63 points, at 0 to about 6.2; the closing line spans the
    // shorter rest of the turn.
    for (float a = 0.0f; a < kTwoPi; a += m_Theta) points.push_back({m_Radius * std::cos(a), 0.0f, m_Radius * std::sin(a)});
    for (std::size_t i = 1; i < points.size(); ++i) gizmos.DrawLine(points[i - 1], points[i]);
    if (!points.empty()) gizmos.DrawLine(points.back(), points.front());
    gizmos.SetColour(savedColour);
    gizmos.SetMatrix(savedMatrix);
}
