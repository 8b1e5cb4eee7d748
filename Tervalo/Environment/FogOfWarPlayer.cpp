/*
 * Finds the scenery point that the main camera sees at the object's place on screen, which can
 * differ from the object's own position, and hands it to the plane's material. A frame without a
 * camera, plane, hit or material sets nothing.
 */
#include "Tervalo/Environment/FogOfWarPlayer.h"

#include "Stage/physics/CollisionWorld.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

void FogOfWarPlayer::ReadSettings(const stage::SettingsReader& s) {
    FogOfWarPlane = s.GetNodeRef("FogOfWarPlane");
    Number = s.GetInt("Number", Number);
}

void FogOfWarPlayer::OnFrame() {
    const stage::CameraView* camera = stage::CameraView::Main(*GetWorld());
    stage::SceneNode* plane = FogOfWarPlane.Get();
    if (camera == nullptr || plane == nullptr) return;
    const stage::Vector3 screen = camera->WorldToScreenPoint(Node()->GetPlacement().WorldPosition());
    const stage::Ray ray = camera->ScreenPointToRay(screen);
    stage::RayQuery query;
    query.origin = ray.Origin();
    query.direction = ray.Direction();
    query.maxDistance = kRayLength;
    // The mask is a bit set, so 1 << 8 selects layer 8 alone and the ray passes through everything
    // else.
    query.layerMask = 1u << kSceneryLayer;
    const auto hit = stage::CollisionWorld::Of(*GetWorld()).Raycast(query);
    if (!hit) return;
    auto* renderer = plane->GetComponent<stage::SurfaceRenderer>();
    if (renderer == nullptr) return;
    if (auto material = renderer->GetMaterial()) material->SetVector(PropertyName(), stage::Vector4(hit->point, 0.0f));
}
