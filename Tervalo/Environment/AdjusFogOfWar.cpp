/*
 * Runs once, from OnCreated, and leaves everything as it is when the model list is empty or the
 * camera or plane is unset. The count of list entries picks FitOne or FitSeveral; both read the
 * models' renderer bounds and end in ScalePlane. Only FitOne sets the camera's size, writes the
 * shared CAdjustSceneInfo record and applies m_vecOffset.
 */
#include "Tervalo/Environment/AdjusFogOfWar.h"

#include <algorithm>

#include "Stage/math/Bounds.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"

namespace {

// A node without a renderer yields a default-built Bounds.
stage::Bounds RendererBounds(const stage::SceneNode& node) {
    const auto* renderer = node.GetComponent<stage::SurfaceRenderer>();
    return renderer != nullptr ? renderer->WorldBounds() : stage::Bounds{};
}

// The plane's scale so that its renderer spans width x depth.
void ScalePlane(stage::SceneNode& plane, float width, float depth) {
    const stage::Bounds b = RendererBounds(plane);
    const stage::Vector3 size = b.Max() - b.Min();
    stage::Vector3 scale = plane.GetPlacement().LocalScale();
    // The bounds already include the present scale, so the wanted ratio multiplies it: a plane 10
    // wide at scale 2 that must span 50 gets 50 / 10 * 2 = 10. An axis with no extent is skipped
    // to avoid dividing by zero.
    if (size.x > 0.0f) scale.x = width / size.x * scale.x;
    if (size.z > 0.0f) scale.z = depth / size.z * scale.z;
    plane.GetPlacement().SetLocalScale(scale);
}

}  // namespace

void AdjusFogOfWar::ReadSettings(const stage::SettingsReader& s) {
    m_SceneModel = s.GetNodeRefs("m_SceneModel");
    m_Camera = s.GetNodeRef("m_Camera");
    m_MaskPlane = s.GetNodeRef("m_MaskPlane");
    m_vecOffset = s.GetVector3("m_vecOffset", m_vecOffset);
}

void AdjusFogOfWar::VisitReferences(stage::ReferenceVisitor& v) {
    for (stage::NodeRef& model : m_SceneModel) v.Visit(model);
    v.Visit(m_Camera);
    v.Visit(m_MaskPlane);
}

void AdjusFogOfWar::OnCreated() {
    stage::SceneNode* camera = m_Camera.Get();
    stage::SceneNode* plane = m_MaskPlane.Get();
    if (m_SceneModel.empty() || camera == nullptr || plane == nullptr) return;
    // Counts entries, not resolved nodes: a list of two with one unset still goes to FitSeveral.
    if (m_SceneModel.size() == 1) {
        if (stage::SceneNode* model = m_SceneModel[0].Get()) FitOne(*model, *camera, *plane);
        return;
    }
    FitSeveral(*camera, *plane);
}

void AdjusFogOfWar::FitOne(stage::SceneNode& model, stage::SceneNode& camera, stage::SceneNode& plane) {
    const stage::Vector3 p = model.GetPlacement().LocalPosition();
    const stage::Bounds b = RendererBounds(model);
    const float width = b.Max().x - b.Min().x;
    const float depth = b.Max().z - b.Min().z;
    CAdjustSceneInfo& info = CAdjustSceneInfo::Current();
    info.m_vecSceneSize = stage::Vector3(width, 0.0f, depth);
    info.m_vecSceneMin = b.Min();
    if (auto* view = camera.GetComponent<stage::CameraView>()) view->SetOrthographicSize(depth * 0.5f);
    stage::Placement& cam = camera.GetPlacement();
    // Centred on the model's local position, not on the middle of its bounds; the camera keeps its
    // height.
    cam.SetLocalPosition(stage::Vector3(p.x, cam.LocalPosition().y, p.z));
    stage::Placement& pl = plane.GetPlacement();
    // The offset is subtracted: a model at x 10 with an offset of 3 puts the plane at x 7.
    pl.SetLocalPosition(stage::Vector3(p.x - m_vecOffset.x, pl.LocalPosition().y, p.z - m_vecOffset.z));
    ScalePlane(plane, width, depth);
}

void AdjusFogOfWar::FitSeveral(stage::SceneNode& camera, stage::SceneNode& plane) {
    stage::Vector3 sum(0.0f);
    int count = 0;
    float maxX = 0.0f;
    float maxZ = 0.0f;
    float minX = 9999.0f;
    float minZ = 9999.0f;
    for (const stage::NodeRef& ref : m_SceneModel) {
        const stage::SceneNode* model = ref.Get();
        // Unset entries count neither in the average nor in the extent.
        if (model == nullptr) continue;
        sum += model->GetPlacement().LocalPosition();
        ++count;
        const stage::Bounds b = RendererBounds(*model);
        maxX = std::max(maxX, b.Max().x);
        maxZ = std::max(maxZ, b.Max().z);
        minX = std::min(minX, b.Min().x);
        minZ = std::min(minZ, b.Min().z);
    }
    // Nothing resolved, so there is no average to take and the division below must not run.
    if (count == 0) return;
    const stage::Vector3 a = sum / static_cast<float>(count);
    stage::Placement& cam = camera.GetPlacement();
    cam.SetLocalPosition(stage::Vector3(a.x, cam.LocalPosition().y, a.z));
    plane.GetPlacement().SetLocalPosition(stage::Vector3(a.x, 0.0f, a.z));
    // Models at x 0 and 100, each 100 wide about its position, centre the plane at 50 and give it
    // a width of 150 - (-50) = 200.
    ScalePlane(plane, maxX - minX, maxZ - minZ);
}
