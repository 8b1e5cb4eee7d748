/*
 * Rotates the node to line up with the main camera in the late update, so camera moves made during
 * the frame's ordinary updates are already in place.
 */
#include "SceneScripts/Environment/MyBillBoard.h"

#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

void MyBillBoard::ReadSettings(const stage::SettingsReader& s) {
    isLookAtCamera = s.GetBool("isLookAtCamera", isLookAtCamera);
}

void MyBillBoard::OnLateFrame() {
    const stage::CameraView* camera = stage::CameraView::Main(*GetWorld());
    if (camera == nullptr) return;
    stage::Placement& self = Node()->GetPlacement();
    const stage::Vector3 own = self.WorldPosition();
    stage::Vector3 eye = camera->Node()->GetPlacement().WorldPosition();
    // Levelling the eye with the object removes any tilt: with own (0, 2, 0) and the eye at (3, 5,
    // 4), forward becomes (-3, 0, -4).
    if (!isLookAtCamera) eye.y = own.y;
    const stage::Vector3 forward = own - eye;
    // A zero vector has no direction to look along. This happens with the camera at the object or,
    // in upright mode, straight above or below it; the old rotation is kept.
    if (stage::vec::SqrMagnitude(forward) <= 0.0f) return;
    self.SetWorldRotation(stage::Rotation::LookRotation(forward));
}
