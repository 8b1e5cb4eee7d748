/*
 * Makes cameras that each draw one target, and steers them every frame from the main-role camera.
 * CreatePlayerFollowCam copies the template, ties the copy to its target and records the pair in a
 * static list. The first camera set up installs a single culling listener, which uses that list to
 * switch the targets' layers before each follow camera culls. OnFrame then copies the view size
 * and refits the position, or ends the camera once its target is gone.
 */
#include "Tervalo/Creatures/PlayerCamera.h"

#include <algorithm>
#include <cmath>

#include "HaldenEngine/Entity/GameLayer.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameData.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// A measuring step that covers (almost) no pixels would give an endless
// shift: the camera keeps the main-role camera's pose on that axis.
constexpr float kMinPixels = 1e-4f;

// Children without a surface renderer keep their layer.
void PutOnLayer(stage::SceneNode& target, int layer) {
    target.SetLayer(layer);
    for (stage::SurfaceRenderer* r : target.GetComponentsInChildren<stage::SurfaceRenderer>()) {
        if (stage::SceneNode* n = r->Node()) n->SetLayer(layer);
    }
}

}  // namespace

PlayerCamera* PlayerCamera::CreatePlayerFollowCam(stage::SceneNode* target, const std::string& strSuffix) {
    stage::SceneNode* tmpl = GameData::GetInstance().GetFollowCameraPrefab();
    if (!tmpl || !target) return nullptr;
    stage::SceneNode* copy = stage::World::GetInstance().Instantiate(*tmpl, tmpl->Parent());
    if (!copy) return nullptr;
    copy->SetName(target->Name() + strSuffix);
    auto* camera = copy->GetComponent<stage::CameraView>();
    auto* follow = copy->GetComponent<PlayerCamera>();
    // The copy is already in the world, so it has to be destroyed before giving up.
    if (!camera || !follow) {
        // Not a follow-camera template: nothing to draw with.
        stage::World::GetInstance().Destroy(copy);
        return nullptr;
    }
    camera->SetEnabled(true);
    // The target is set before the component goes live, because a live follow camera without one
    // destroys its own node in OnFrame.
    follow->player = stage::NodeRef(target);
    follow->SetEnabled(true);
    s_PlayerCameras.push_back(Entry{stage::ComponentRef<stage::CameraView>(camera), stage::NodeRef(target)});
    PutOnLayer(*target, eLayer_CameraFollow);
    return follow;
}

// The flag makes later enabling a no-op. The copy constructor does not carry it over, so each copy
// is set up for itself.
void PlayerCamera::OnEnabled() {
    if (m_bSetUp) return;
    m_bSetUp = true;
    mainRoleCamera = stage::ComponentRef<stage::CameraView>(GameData::GetInstance().GetGameMainRoleCamera());
    cam = stage::ComponentRef<stage::CameraView>(Node()->GetComponent<stage::CameraView>());
    vRightOffset = {WORLD_OFFSET, 0.0f, 0.0f};
    vUpOffset = {0.0f, 0.0f, WORLD_OFFSET};
    if (!instance) instance = stage::ComponentRef<PlayerCamera>(this);
    // One static listener serves all follow cameras; 0 stands for none installed.
    if (s_hook == 0) s_hook = stage::CameraView::AddBeforeCullListener(&PlayerCamera::OnPreCullCallback);
}

void PlayerCamera::OnPreCullCallback(stage::CameraView& camera) {
    const auto own = std::find_if(s_PlayerCameras.begin(), s_PlayerCameras.end(),
                                  [&camera](const Entry& e) { return e.camera.Get() == &camera; });
    // Cameras outside the list change no layers, so they cull with whatever the last switch left.
    if (own == s_PlayerCameras.end()) return;
    for (const Entry& e : s_PlayerCameras) {
        stage::SceneNode* target = e.target.Get();
        if (!target) continue;
        // With cameras A and B, A's target is on the follow layer and B's on the excluded one
        // while A culls; the two swap before B culls.
        PutOnLayer(*target, &e == &*own ? eLayer_CameraFollow : eLayer_NotRender_CameraFollow);
    }
}

void PlayerCamera::OnPostRenderCallback(stage::CameraView&) {
    for (const Entry& e : s_PlayerCameras) {
        if (stage::SceneNode* target = e.target.Get()) target->SetLayer(eLayer_NPC);
    }
}

void PlayerCamera::OnFrame() {
    if (!mainRoleCamera) {
        mainRoleCamera = stage::ComponentRef<stage::CameraView>(GameData::GetInstance().GetGameMainRoleCamera());
    }
    // Comes before the early return, which would otherwise keep a camera without a target from
    // ever being ended.
    RefreshCameras();
    if (!player || !mainRoleCamera || !cam) return;
    cam->SetOrthographicSize(mainRoleCamera->OrthographicSize());
    FitPos();
}

void PlayerCamera::RefreshCameras() {
    if (player) return;
    stage::CameraView* own = cam.Get();
    // Removes this camera's entry and also any whose camera no longer exists.
    std::erase_if(s_PlayerCameras, [own](const Entry& e) { return !e.camera || e.camera.Get() == own; });
    if (stage::SceneNode* n = Node()) stage::World::GetInstance().Destroy(n);
}

void PlayerCamera::FitPos() {
    stage::SceneNode* target = player.Get();
    const stage::CameraView* role = mainRoleCamera.Get();
    const stage::CameraView* main = GameData::GetInstance().GetGameMainCamera();
    if (!target || !role || !Node()) return;
    const stage::Vector3 p = target->GetPlacement().WorldPosition();
    const stage::Vector3 s1 = main ? main->WorldToScreenPoint(p) : stage::Vector3{0.0f, 0.0f, 0.0f};
    const stage::Vector3 s2 = role->WorldToScreenPoint(p);
    // Measures how many pixels WORLD_OFFSET world units cover on each screen axis, which turns the
    // pixel gap d into a distance.
    const float r = role->WorldToScreenPoint(p + vRightOffset).x;
    const float u = role->WorldToScreenPoint(p + vUpOffset).y;
    const stage::Vector3 d = s1 - s2;

    stage::Placement& self = Node()->GetPlacement();
    const stage::Placement& from = role->Node()->GetPlacement();
    // Starting from the main-role camera's pose each frame keeps the shifts below from adding up.
    self.SetWorldPosition(from.WorldPosition());
    self.SetWorldRotation(from.WorldRotation());
    const float dx = r - s2.x;
    const float dy = u - s2.y;
    if (std::fabs(dx) > kMinPixels) {
        // If d.x is 100 pixels and the 5-unit step covers 50, the shift is 100 * 5 / 50 = 10 units
        // along the camera's own x axis.
        self.Translate(stage::Vector3{1.0f, 0.0f, 0.0f} * (RIGHT * (d.x * WORLD_OFFSET / dx)), stage::Space::Self);
    }
    if (std::fabs(dy) > kMinPixels) {
        // The same numbers give -5 here, since UP is -0.5.
        self.Translate(stage::Vector3{0.0f, 1.0f, 0.0f} * (UP * (d.y * WORLD_OFFSET / dy)), stage::Space::Self);
    }
}

void PlayerCamera::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(player);
    v.Visit(cam);
    v.Visit(mainRoleCamera);
}

void PlayerCamera::ResetStatics() {
    // Removal needs the handle, so it is zeroed only afterwards; at 0, the next camera to be set
    // up installs the listener again.
    if (s_hook != 0) stage::CameraView::RemoveBeforeCullListener(s_hook);
    s_hook = 0;
    instance.Reset();
    s_PlayerCameras.clear();
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kPlayerCameraStandingReset = ResetRegistry::Standing(&PlayerCamera::ResetStatics);
