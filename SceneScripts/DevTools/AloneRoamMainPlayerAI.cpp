/*
 * Walks an avatar over the navigation mesh, either by keys or toward a stored mark, and draws a
 * small menu for camera mode and shader. OnCreated gathers the renderers, copies the mark and
 * secures a camera before any frame needs them. Each frame KeyWalk runs before Move, and the two
 * share _isArriveMapMark: while it is true Move stays idle, so walking by key cancels a walk to
 * the mark. The follow camera is static, so the avatar created last decides it for all.
 */
#include "SceneScripts/DevTools/AloneRoamMainPlayerAI.h"

#include <cmath>

#include "Stage/anim/ClipPlayer.h"
#include "Stage/debugview/ImmediatePanel.h"
#include "Stage/input/InputState.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

using K = stage::KeyCode;
constexpr K kWalkKeys[] = {K::W, K::A, K::S, K::D};

// On the ground plane, of unit length; zero stays zero.
stage::Vector3 Flat(stage::Vector3 v) {
    v.y = 0.0f;
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    // The threshold avoids dividing by a length near zero, for instance when the camera looks
    // straight down and its forward vector has no ground part.
    return length > 1e-5f ? v / length : stage::Vector3{0.0f};
}

}  // namespace

void AloneRoamMainPlayerAI::ReadSettings(const stage::SettingsReader& s) {
    if (s.Has("MapMark")) MapMark = s.GetNodeRef("MapMark");
    CanUseWASD = s.GetBool("CanUseWASD", CanUseWASD);
    WASD_EVERY_FRAME_DIS = s.GetFloat("WASD_EVERY_FRAME_DIS", WASD_EVERY_FRAME_DIS);
}

void AloneRoamMainPlayerAI::VisitReferences(stage::ReferenceVisitor& v) { v.Visit(MapMark); }

// One bit per layer: 11, 12 and 30 give 2048 + 4096 + 1073741824 = 1073747968. A layer number must
// stay below 32 for the shift to be defined.
std::uint32_t AloneRoamMainPlayerAI::GroundMask() const {
    std::uint32_t mask = 0;
    for (const int layer : kGroundLayers) mask |= 1u << layer;
    return mask;
}

stage::PathFollower* AloneRoamMainPlayerAI::NavAgent() const {
    return Node() ? Node()->GetComponent<stage::PathFollower>() : nullptr;
}

// Looked up afresh on each call, so a controller added or removed later is noticed. Callers have
// to allow for null.
GameMainCamera* AloneRoamMainPlayerAI::GameCamera() const {
    stage::CameraView* camera = FollowCamera.Get();
    return camera && camera->Node() ? camera->Node()->GetComponent<GameMainCamera>() : nullptr;
}

void AloneRoamMainPlayerAI::OnCreated() {
    stage::SceneNode* node = Node();
    PlayerColor = {200, 200, 200, 255};
    // Differs from PlayerColor only in alpha, which makes the first OnFrame see a change and paint
    // the materials once.
    playerOldColor = {200, 200, 200, 0};
    renderers_.clear();
    for (stage::SurfaceRenderer* r : node->GetComponentsInChildren<stage::SurfaceRenderer>(true))
        renderers_.emplace_back(r);
    if (!NavAgent()) DebugCustom::LogError(node->Name() + " 没有包含NavMeshAgent组件");
    // The mark the scene names is a template: the avatar walks with a copy.
    if (stage::SceneNode* mark = MapMark.Get(); mark && GetWorld())
        MapMark = stage::NodeRef(GetWorld()->Instantiate(*mark));
    FindCamera();
    // The panel calls OnGUI through this hook; OnFrame does not call it.
    stage::ImmediatePanel::GetInstance().AddHook(*this, [this](stage::ImmediatePanel& gui) { OnGUI(gui); });
}

// Tries the main camera, then a node of a fixed name, and only then creates a node of its own.
// Without a world it leaves FollowCamera as it was.
void AloneRoamMainPlayerAI::FindCamera() {
    stage::World* world = GetWorld();
    if (!world) return;
    stage::SceneNode* cameraNode = nullptr;
    if (stage::CameraView* main = stage::CameraView::Main(*world)) cameraNode = main->Node();
    if (!cameraNode) cameraNode = world->Find("GameMainUIamera");
    if (!cameraNode) {
        cameraNode = world->CreateNode("Main Camera");
        cameraNode->AddComponent<stage::CameraView>();
    }
    stage::CameraView* camera = cameraNode->GetComponent<stage::CameraView>();
    // Also reached when the node found by name carries no CameraView; FollowCamera is then not
    // changed.
    if (!camera) {
        DebugCustom::LogError("没有任何相机并且自动创建相机失败");
        return;
    }
    cameraNode->SetTag(stage::CameraView::kMainCameraTag);
    FollowCamera = stage::ComponentRef<stage::CameraView>(camera);
    // A controller already present keeps its own settings and target. Only a new one is put in
    // editor mode and told to follow this avatar.
    if (!cameraNode->GetComponent<GameMainCamera>()) {
        auto* controller = cameraNode->AddComponent<GameMainCamera>();
        controller->bForEditor = true;
        controller->player = Node()->Ref();
    }
}

void AloneRoamMainPlayerAI::OnFrame() {
    // KeyWalk has to come first: it sets _isArriveMapMark, so Move does not send the agent back to
    // the mark in the same frame.
    KeyWalk();
    Move();
    if (stage::InputState::GetInstance().GetKeyUp(K::Escape)) ShowMenu = !ShowMenu;
    // Materials are touched only when the colour has changed since the last painting, not every
    // frame.
    if (!CompareColor(PlayerColor, playerOldColor)) {
        playerOldColor = PlayerColor;
        Repaint();
    }
}

void AloneRoamMainPlayerAI::Repaint() {
    for (const auto& ref : renderers_)
        if (stage::SurfaceRenderer* r = ref.Get())
            for (const auto& material : r->Materials())
                if (material) material->SetMainColour(PlayerColor.ToColour());
}

// Walking asks for the same clip every frame; without the IsPlaying test the fade would be started
// anew each time.
void AloneRoamMainPlayerAI::CrossFadeUnlessPlaying(const char* clip) {
    stage::ClipPlayer* clips = Node()->GetComponent<stage::ClipPlayer>();
    if (clips && !clips->IsPlaying(clip)) clips->CrossFade(clip);
}

void AloneRoamMainPlayerAI::KeyWalk() {
    const stage::InputState& in = stage::InputState::GetInstance();
    const stage::Vector3 mouse = in.MousePosition();
    // The mouse counts its height from the bottom, boxRect from the top. On a screen 1080 high, a
    // mouse y of 950 becomes 130, which lies within the box's 100 to 180.
    const stage::Vector2 fromTop{mouse.x, static_cast<float>(stage::ScreenInfo::GetInstance().Height()) - mouse.y};
    if (boxRect.Contains(fromTop) || !CanUseWASD) return;
    // In FullRoam the camera flies by keys, so the avatar leaves them alone.
    if (const GameMainCamera* cam = GameCamera(); cam && cam->ThisRoamMode() == GameMainCamera::FullRoam) return;
    stage::PathFollower* agent = NavAgent();
    stage::Placement& self = Node()->GetPlacement();
    const bool held = in.GetKey(K::W) || in.GetKey(K::A) || in.GetKey(K::S) || in.GetKey(K::D);
    if (held) {
        stage::Vector3 direction{0.0f};
        if (stage::CameraView* camera = FollowCamera.Get(); camera && camera->Node()) {
            const stage::Placement& eye = camera->Node()->GetPlacement();
            // Of two opposite keys, D wins over A and W over S.
            if (in.GetKey(K::D)) direction += Flat(eye.Right());
            else if (in.GetKey(K::A)) direction += Flat(-eye.Right());
            if (in.GetKey(K::W)) direction += Flat(eye.Forward());
            else if (in.GetKey(K::S)) direction += Flat(-eye.Forward());
        }
        // The sum is flattened again to bring it back to unit length: W and D together add up to
        // about 1.41, yet the target stays WASD_EVERY_FRAME_DIS away, 1.5 by default. Without a
        // camera the direction is zero and the target is the avatar's own place.
        const stage::Vector3 target = self.WorldPosition() + Flat(direction) * WASD_EVERY_FRAME_DIS;
        stage::RayQuery ray;
        // Starts far above and reaches down to -8000, so ground higher or lower than the avatar is
        // found as well. Without a hit the agent keeps its old destination.
        ray.origin = {target.x, 2000.0f, target.z};
        ray.direction = {0.0f, -1.0f, 0.0f};
        ray.maxDistance = 10000.0f;
        ray.layerMask = GroundMask();
        if (const auto hit = stage::CollisionWorld::Of(*GetWorld()).Raycast(ray)) {
            if (agent) {
                // A new destination sets a stopped agent going again.
                agent->SetStopped(false);
                agent->SetDestination(hit->point);
            }
            // Marks the walk to the map mark as finished, so Move does not take the agent over
            // again once the keys are released.
            _isArriveMapMark = true;
            HideMapMark();
        }
        CrossFadeUnlessPlaying(kWalkClip);
        return;
    }
    // Reached only when none of the four keys is held: releasing W while D is still down does not
    // stop the walk. The first released key found is enough, so two released together start one
    // fade.
    for (const K key : kWalkKeys) {
        if (!in.GetKeyUp(key)) continue;
        if (agent) {
            // The own position replaces the point still ahead, so the agent has no old target left
            // when it is set going again.
            agent->SetDestination(self.WorldPosition());
            agent->SetStopped(true);
        }
        if (stage::ClipPlayer* clips = Node()->GetComponent<stage::ClipPlayer>()) clips->CrossFade(kStandClip);
        return;
    }
}

// Works in steps over several frames: without a path it sends the agent to _mapMark, waits while
// the path is pending, then plays the walk clip until no more than kArriveDistance remains.
// Arriving sets the flag, which ends the work until someone clears it with IsArriveMapMark(false).
void AloneRoamMainPlayerAI::Move() {
    if (_isArriveMapMark) return;
    stage::PathFollower* agent = NavAgent();
    if (!agent) return;
    if (agent->HasPath()) {
        if (agent->RemainingDistance() <= kArriveDistance) {
            if (stage::ClipPlayer* clips = Node()->GetComponent<stage::ClipPlayer>()) clips->CrossFade(kStandClip);
            _isArriveMapMark = true;
            agent->SetStopped(true);
            HideMapMark();
        } else {
            CrossFadeUnlessPlaying(kWalkClip);
        }
    } else if (!agent->PathPending()) {
        agent->SetStopped(false);
        agent->SetDestination(_mapMark);
    }
}

// Uses _mapMark as it stands, so the point has to be stored before the call.
void AloneRoamMainPlayerAI::ShowMapMark() {
    stage::SceneNode* mark = MapMark.Get();
    if (!mark) return;
    mark->GetPlacement().SetWorldPosition(_mapMark);
    if (!mark->ActiveSelf()) mark->SetActive(true);
}

void AloneRoamMainPlayerAI::HideMapMark() {
    if (stage::SceneNode* mark = MapMark.Get()) mark->SetActive(false);
}

void AloneRoamMainPlayerAI::SetCameraMode(int mode, const char* label) {
    // The cast is unchecked; callers have to pass a value of GameMainCamera::RoamMode.
    if (GameMainCamera* cam = GameCamera()) cam->ThisRoamMode(static_cast<GameMainCamera::RoamMode>(mode));
    currentCameraMode = label;
}

void AloneRoamMainPlayerAI::SetShaderOnAll() {
    for (const auto& ref : renderers_)
        if (stage::SurfaceRenderer* r = ref.Get())
            for (const auto& material : r->Materials())
                if (material) material->SetShader(kLitShader);
}

void AloneRoamMainPlayerAI::OnGUI(stage::ImmediatePanel& gui) {
    // Leaves before any group is opened. Below, each Begin needs its End in reverse order, so a
    // return in between would leave the panel's layout open.
    if (!ShowMenu) return;
    gui.BeginGroup(boxRect);
    gui.BeginVertical();
    gui.BeginHorizontal();
    if (gui.Button("锁视角", {60.0f})) SetCameraMode(GameMainCamera::Normal, "当前相机模式：锁视角");
    if (gui.Button("半漫游", {60.0f})) SetCameraMode(GameMainCamera::HalfRoam, "当前相机模式：半漫游");
    if (gui.Button("全漫游", {60.0f})) SetCameraMode(GameMainCamera::FullRoam, "当前相机模式：全漫游");
    gui.EndHorizontal();
    gui.BeginHorizontal();
    gui.Space(7.0f);
    gui.SetColour(stage::Colour::White());
    gui.Label("人物受光:", {60.0f, 13});
    if (gui.Button("漫反射", {60.0f})) SetShaderOnAll();
    if (gui.Button("自发光", {60.0f})) SetShaderOnAll();
    gui.EndHorizontal();
    gui.Space(8.0f);
    // The colour holds for what is drawn after it, which is why white is set again before the
    // label above on every pass.
    gui.SetColour(stage::Colour::Red());
    gui.Label(currentCameraMode, {100.0f});
    gui.EndVertical();
    gui.EndGroup();
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kAloneRoamMainPlayerAIStandingReset = ResetRegistry::Standing(&AloneRoamMainPlayerAI::ResetStatics);
