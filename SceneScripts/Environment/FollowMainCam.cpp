/*
 * Copies the sky camera's world position, and optionally its rotation, onto this node every frame.
 * The camera is searched for once on creation; if the sky object is not in the world by then,
 * mainCam stays empty and OnFrame leaves the node where it is.
 */
#include "SceneScripts/Environment/FollowMainCam.h"

#include "SceneScripts/Environment/Weather.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

void FollowMainCam::ReadSettings(const stage::SettingsReader& s) { bFollRotate = s.GetBool("bFollRotate", bFollRotate); }

void FollowMainCam::OnCreated() {
    stage::SceneNode* sky = GetWorld()->Find(Weather::kControlName);
    if (sky == nullptr) return;
    skyMain = stage::NodeRef(sky);
    mainCam = stage::ComponentRef(sky->GetComponentInChildren<stage::CameraView>());
}

void FollowMainCam::OnFrame() {
    const stage::CameraView* camera = mainCam.Get();
    if (camera == nullptr) return;
    const stage::Placement& from = camera->Node()->GetPlacement();
    stage::Placement& me = Node()->GetPlacement();
    me.SetWorldPosition(from.WorldPosition());
    if (bFollRotate) me.SetWorldRotation(from.WorldRotation());
}
