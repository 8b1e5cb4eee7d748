#pragma once
// The pointer's own pick made over a patch of ground: a tile on the terrain
// layer under the point and the game's main camera over it, looking straight
// down with the mouse at the screen's centre; tile and camera go once the
// pick is made (the pick keeps what it found). A fixture that picks resets
// the pointer manager when it ends.

#include "Stage/input/InputState.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Input/GamePointMgr.h"

namespace picktest {

// Picks at the ground point p; true when the pick is a valid one.
inline bool PickAt(const stage::Vector3& p) {
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* tile = world.CreateNode("pick ground");
    tile->SetLayer(GamePointMgr::kTerrainLayer);
    tile->GetPlacement().SetWorldPosition({p.x, p.y - 0.5f, p.z});
    tile->AddComponent<stage::BoxCollider>()->SetSize({2.0f, 1.0f, 2.0f});
    stage::SceneNode* eye = world.CreateNode("pick camera");
    eye->GetPlacement().SetWorldPosition({p.x, p.y + 20.0f, p.z});
    eye->GetPlacement().SetWorldRotation(stage::Rotation::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = eye->AddComponent<stage::CameraView>();
    GameData& data = GameData::GetInstance();
    stage::CameraView* before = data.GetGameMainCamera();
    data.SetGameMainCamera(camera);
    const stage::Vector3 centre = camera->ViewportToScreenPoint({0.5f, 0.5f, 0.0f});
    stage::InputState& input = stage::InputState::GetInstance();
    input.MoveMouse({centre.x, centre.y});
    input.BeginFrame();
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    pointer.ProcessRayCheck();
    data.SetGameMainCamera(before);
    world.Destroy(eye);
    world.Destroy(tile);
    world.FlushDestroys();
    return pointer.GetRayCheckResult() != nullptr;
}

// No pick under the pointer (the mouse off the screen).
inline void NoPick() {
    stage::InputState& input = stage::InputState::GetInstance();
    input.MoveMouse({-1.0f, -1.0f});
    input.BeginFrame();
    GamePointMgr::GetInstance().ProcessRayCheck();
}

}  // namespace picktest
