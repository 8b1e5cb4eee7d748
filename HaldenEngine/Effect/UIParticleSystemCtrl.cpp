#include "HaldenEngine/Effect/UIParticleSystemCtrl.h"

#include "Stage/math/Matrix4.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"

void UIParticleSystemCtrl::OnAboutToDraw(stage::CameraView& camera) {
    stage::SceneNode* node = Node();
    stage::SurfaceRenderer* renderer = node != nullptr ? node->GetComponent<stage::SurfaceRenderer>() : nullptr;
    if (renderer == nullptr) return;
    const std::shared_ptr<stage::Material> mat = renderer->GetMaterial();
    if (!mat) return;
    const stage::Placement& p = node->GetPlacement();
    const stage::Vector3 pos = stage::mat::MultiplyVector(camera.WorldToCameraMatrix(), p.WorldPosition());
    const stage::Vector3 scale = p.LossyScale();
    mat->SetVector("_Position", stage::Vector4{pos.x, pos.y, pos.z, 0.0f});
    mat->SetVector("_Scale", stage::Vector4{scale.x, scale.y, scale.z, 0.0f});
}
