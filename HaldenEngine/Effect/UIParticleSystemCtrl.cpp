/*
 * Writes an object's camera-space position and world scale into its material just before a draw.
 * The position depends on the camera, so each call overwrites what the previous camera left.
 */
#include "HaldenEngine/Effect/UIParticleSystemCtrl.h"

#include "Stage/math/Matrix4.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"

void UIParticleSystemCtrl::OnAboutToDraw(stage::CameraView& camera) {
    stage::SceneNode* node = Node();
    auto* renderer = node ? node->GetComponent<stage::SurfaceRenderer>() : nullptr;
    const std::shared_ptr<stage::Material> material = renderer ? renderer->GetMaterial() : nullptr;
    // A missing node or renderer also ends here as a null material, so node needs no further check
    // below.
    if (!material) return;
    const stage::Placement& p = node->GetPlacement();
    const stage::Vector3 pos = stage::mat::MultiplyPoint3x4(camera.WorldToCameraMatrix(), p.WorldPosition());
    const stage::Vector3 scale = p.LossyScale();
    material->SetVector("_Position", {pos.x, pos.y, pos.z, 0.0f});
    material->SetVector("_Scale", {scale.x, scale.y, scale.z, 0.0f});
}
