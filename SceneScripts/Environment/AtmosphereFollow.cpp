/*
 * Moves its node with the camera horizontally, in world coordinates, each frame.
 */
#include "SceneScripts/Environment/AtmosphereFollow.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

void AtmosphereFollow::ReadSettings(const stage::SettingsReader& s) {
    followCamera = s.GetComponentRef<stage::CameraView>("followCamera");
}

void AtmosphereFollow::OnFrame() {
    const stage::CameraView* camera = followCamera.Get();
    if (camera == nullptr) return;
    const stage::Vector3 cam = camera->Node()->GetPlacement().WorldPosition();
    stage::Placement& me = Node()->GetPlacement();
    // The node's own y is read back, so its height stays as placed: camera (10, 80, 5) and node
    // height 2 give (10, 2, 5).
    me.SetWorldPosition(stage::Vector3(cam.x, me.WorldPosition().y, cam.z));
}
