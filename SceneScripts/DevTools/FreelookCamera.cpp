/*
 * Turns a node by mouse movement. Each frame OnFrame adds the mouse axes to two stored angles,
 * limits them, and rebuilds the node's local rotation from them: KeyLookAround writes the turn
 * about the up axis, then KeyLookUp multiplies the tilt onto it. The angles are the lasting state;
 * the rotation is derived from them.
 */
#include "SceneScripts/DevTools/FreelookCamera.h"

#include "Stage/input/AppInfo.h"
#include "Stage/input/InputState.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

void FreelookCamera::ReadSettings(const stage::SettingsReader& s) {
    const int axis = s.GetInt("Axis", Axis);
    // A number outside 0 to 2 leaves Axis as it was: 5 in the document keeps the default
    // MouseXandY.
    if (axis >= MouseXandY && axis <= MouseY) Axis = static_cast<Axes>(axis);
    sensitivityX = s.GetFloat("sensitivityX", sensitivityX);
    sensitivityY = s.GetFloat("sensitivityY", sensitivityY);
    minimumX = s.GetFloat("minimumX", minimumX);
    maximumX = s.GetFloat("maximumX", maximumX);
    minimumY = s.GetFloat("minimumY", minimumY);
    maximumY = s.GetFloat("maximumY", maximumY);
}

void FreelookCamera::OnStart() {
    // The flag is OR-ed in, so constraints already set on the body stay.
    if (auto* body = Node()->GetComponent<stage::PhysicsBody>())
        body->constraints |= stage::body_constraints::kFreezeRotation;
}

void FreelookCamera::OnFrame() {
    const stage::InputState& input = stage::InputState::GetInstance();
    if (input.GetKeyDown(stage::KeyCode::Escape)) {
        stage::AppInfo::GetInstance().Quit("the free-look camera's Escape key");
    }
    const stage::Vector2 mouse = input.MouseAxes();
    // The movement is not scaled by frame time: an x of 0.2 at sensitivity 15 adds 3 degrees.
    if (Axis == MouseX || Axis == MouseXandY) rotationX += mouse.x * sensitivityX;
    if (Axis == MouseY || Axis == MouseXandY) rotationY += mouse.y * sensitivityY;
    Adjust360andClamp();
    // KeyLookAround must come first: it replaces the whole local rotation, which would wipe out a
    // tilt applied before it. KeyLookUp alone would add its tilt again on each call.
    KeyLookAround();
    KeyLookUp();
}

void FreelookCamera::Adjust360andClamp() {
    const auto wrap = [](float& angle) {
        if (angle < -360.0f) angle += 360.0f;
        if (angle > 360.0f) angle -= 360.0f;
    };
    // One turn at most is taken off, and before the limits apply: 370 becomes 10, while 800
    // becomes 440 and is then cut to a maximumX of 360.
    wrap(rotationX);
    wrap(rotationY);
    // The minimum is tested first, as the engine clamps.
    const auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    rotationX = clamp(rotationX, minimumX, maximumX);
    rotationY = clamp(rotationY, minimumY, maximumY);
}

void FreelookCamera::KeyLookAround() {
    Adjust360andClamp();
    if (Node() == nullptr) return;
    Node()->GetPlacement().SetLocalRotation(stage::Rotation::AngleAxis(rotationX, {0.0f, 1.0f, 0.0f}));
}

void FreelookCamera::KeyLookUp() {
    Adjust360andClamp();
    if (Node() == nullptr) return;
    stage::Placement& placement = Node()->GetPlacement();
    placement.SetLocalRotation(placement.LocalRotation() * stage::Rotation::AngleAxis(rotationY, {-1.0f, 0.0f, 0.0f}));
}
