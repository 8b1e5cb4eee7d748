/*
 * Tests on each frame whether this object's box collider lies on a ray from the main role towards
 * the main camera, and records the answer with the material's current colour. The collider and
 * material are looked up once on creation, while the role and camera are looked up per frame, so a
 * change of either is followed. If one of the four is absent the frame is skipped and the previous
 * results stand.
 */
#include "SceneScripts/Environment/FadeOut.h"

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"

namespace {

// Walks from master to entity to scene node and gives null at the first missing link. The pointer
// is borrowed, so callers should not keep it beyond the frame.
const stage::SceneNode* MainRoleModel() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const auto* model = role ? role->GetEntity().get() : nullptr;
    return model != nullptr ? model->GetObject() : nullptr;
}

}  // namespace

void FadeOut::ReadSettings(const stage::SettingsReader& s) {
    fNormalAlpha = s.GetFloat("fNormalAlpha", fNormalAlpha);
    fTransAlpha = s.GetFloat("fTransAlpha", fTransAlpha);
    fTranTime = s.GetFloat("fTranTime", fTranTime);
}

void FadeOut::OnCreated() {
    m_cli = Node()->GetComponent<stage::BoxCollider>();
    if (auto* renderer = Node()->GetComponent<stage::SurfaceRenderer>()) m_mat = renderer->GetMaterial();
}

void FadeOut::OnFrame() {
    if (m_cli == nullptr || !m_mat) return;
    const stage::SceneNode* role = MainRoleModel();
    const stage::CameraView* camera = stage::CameraView::Main(*GetWorld());
    if (role == nullptr || camera == nullptr) return;
    const stage::Vector3 from = role->GetPlacement().WorldPosition();
    stage::RayQuery query;
    query.origin = from;
    query.direction = stage::vec::Normalized(camera->Node()->GetPlacement().WorldPosition() - from);
    query.maxDistance = kRayLength;
    const stage::BoxCollider* mine = m_cli;
    // The filter accepts only this object's collider, so other colliders along the ray cannot
    // affect the answer.
    m_bBlocking = stage::CollisionWorld::Of(*GetWorld())
                      .Raycast(query, [mine](const stage::Collider& c) { return &c == mine; })
                      .has_value();
    m_seen = m_mat->MainColour();
}
