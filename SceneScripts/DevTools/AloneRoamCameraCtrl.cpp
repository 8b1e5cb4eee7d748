/*
 * Places a camera once per late frame around a followed object, or lets it fly free. OnLateFrame
 * reads the mode keys first and then runs the branch of the current mode: the two Normal modes go
 * through Zoom and Place, the roam modes hand their movement to camera_roam. The wheel does not
 * move the camera itself; it sets _targetDistance, and a tween feeds _distance back through
 * ValueToUpdate, which also sets the field of view. The shake values, the followed role and the
 * singleton are static and so shared by all instances.
 */
#include "SceneScripts/DevTools/AloneRoamCameraCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/input/InputState.h"
#include "Stage/math/Approximately.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Camera/CameraRoamSteps.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Brings an angle of 0 to 360 into the range -180 to 180: 350 becomes -10, while 180 stays 180.
float SignedDegrees(float deg) { return deg > 180.0f ? deg - 360.0f : deg; }

}  // namespace

// shakeDis goes back to 1, not 0, because it is a factor in Place and 0 would cancel every shake.
void AloneRoamCameraCtrl::ResetStatics() {
    shake = 0.0f;
    shakeDis = 1.0f;
    bblood = false;
    ent.reset();
    singleton = {};
}

void AloneRoamCameraCtrl::ReadSettings(const stage::SettingsReader& s) {
    shakeAmount = s.GetFloat("shakeAmount", shakeAmount);
    decreaseFactor = s.GetFloat("decreaseFactor", decreaseFactor);
    bForEditor = s.GetBool("bForEditor", bForEditor);
    if (s.Has("player")) player = s.GetNodeRef("player");
    distcMax = s.GetFloat("distcMax", distcMax);
    distcMin = s.GetFloat("distcMin", distcMin);
    _angleYLock = s.GetFloat("_angleYLock", _angleYLock);
    _ViewAngleLock = s.GetFloat("_ViewAngleLock", _ViewAngleLock);
    roleCentreOffsetYLock = s.GetFloat("roleCentreOffsetYLock", roleCentreOffsetYLock);
    roleCentreOffsetY = s.GetFloat("roleCentreOffsetY", roleCentreOffsetY);
    ViewAngle = s.GetFloat("ViewAngle", ViewAngle);
    tempFar = s.GetFloat("tempFar", tempFar);
    _angleY = s.GetFloat("_angleY", _angleY);
    rotationFactor = s.GetFloat("rotationFactor", rotationFactor);
    pushFactor = s.GetFloat("pushFactor", pushFactor);
    rollFactor = s.GetFloat("rollFactor", rollFactor);
    viewMin = s.GetFloat("viewMin", viewMin);
    viewMax = s.GetFloat("viewMax", viewMax);
    half_RotationRate = s.GetFloat("half_RotationRate", half_RotationRate);
    Full_RotateRate = s.GetFloat("Full_RotateRate", Full_RotateRate);
    Full_MoveRate = s.GetFloat("Full_MoveRate", Full_MoveRate);
    const int mode = s.GetInt("thisRoamMode", thisRoamMode);
    // A number outside the enum is dropped and the present mode stays, so the cast cannot yield a
    // mode that the switch in OnLateFrame has no case for.
    if (mode >= NormalReal && mode <= FullRoam) thisRoamMode = static_cast<RoamMode>(mode);
}

void AloneRoamCameraCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(player);
    v.Visit(refCamera);
}

void AloneRoamCameraCtrl::OnCreated() {
    stage::SceneNode* node = Node();
    refCamera = stage::ComponentRef<stage::CameraView>(node ? node->GetComponent<stage::CameraView>() : nullptr);
    // Both distances start equal at the far limit, so no zoom is pending until the wheel or a
    // preset asks for one.
    _distance = _targetDistance = distcMax;
    // The component created last becomes the singleton.
    singleton = stage::ComponentRef<AloneRoamCameraCtrl>(this);
}

stage::Placement* AloneRoamCameraCtrl::Transform() const {
    stage::SceneNode* node = Node();
    return node ? &node->GetPlacement() : nullptr;
}

void AloneRoamCameraCtrl::ThisRoamMode(RoamMode mode) {
    thisRoamMode = mode;
    stage::Placement* t = Transform();
    if (mode != HalfRoam || !t) return;
    const stage::Vector3 look = GetPlayerPosition() + stage::Vector3{0.0f, roleCentreOffsetY, 0.0f};
    // The turn is the difference to 45 degrees. A pitch read as 350 counts as -10 and gives a turn
    // of 55; without SignedDegrees it would be -305.
    t->RotateAround(look, t->Right(), 45.0f - SignedDegrees(t->LocalEulerAngles().x));
    t->LookAt(look);
}

// Outside editor mode a live role in ent comes first. Without one, or with bForEditor set, the
// player node's local position is used, and with neither the origin.
stage::Vector3 AloneRoamCameraCtrl::GetPlayerPosition() const {
    if (!bForEditor) {
        if (const std::shared_ptr<DynamicEntity> role = ent.lock()) return role->GetPos();
    }
    const stage::SceneNode* followed = player.Get();
    return followed ? followed->GetPlacement().LocalPosition() : stage::Vector3{0.0f};
}

void AloneRoamCameraCtrl::LockView(bool bLocked) {
    isLockView = bLocked;
    stage::CameraView* camera = refCamera.Get();
    if (bLocked) {
        ThisRoamMode(NormalReal);
        if (camera) camera->SetFarClip(tempFar);
        // Written straight to _distance, so the camera jumps there without a tween and the field
        // of view keeps its value.
        _distance = distcMax;
        return;
    }
    ThisRoamMode(Normal);
    if (camera) {
        // The far clip has to be saved before 150 replaces it; the locked branch puts tempFar
        // back.
        tempFar = camera->FarClip();
        camera->SetFarClip(150.0f);
    }
    _angleY = 12.26001f;
    ViewAngle = 25.25f;
    _distance = distcMin;
}

void AloneRoamCameraCtrl::SetView(float fView) {
    if (stage::CameraView* camera = refCamera.Get()) camera->SetFieldOfView(fView);
}

// Called by the zoom tween with each new distance. The field of view follows linearly: with
// distances 4 to 15 and views 40 to 60, a distance of 9.5 gives 50 degrees. When the limits nearly
// coincide, as after CompetionView, the view is left alone, which also avoids a division by zero.
void AloneRoamCameraCtrl::ValueToUpdate(float value) {
    _distance = value;
    const float range = distcMax - distcMin;
    if (range >= 0.1f) SetView(viewMin + (viewMax - viewMin) * (value - distcMin) / range);
}

// Only stores the flight; FullRoamMode carries it out frame by frame from the next late frame on.
// fSpeed replaces Full_MoveRate, in units per second, and stays in force afterwards.
void AloneRoamCameraCtrl::MoveTo(const stage::Vector3& vDest, const stage::Rotation& qForward, float fSpeed) {
    thisRoamMode = FullRoam;
    Full_MoveRate = fSpeed;
    v_Dest = vDest;
    q_forward = qForward;
    vAutoMove = true;
}

void AloneRoamCameraCtrl::UpdateScrollWheelView() {
    _targetDistance = distcMax;
    StartZoomTween();
}

// Equal limits pin the distance at 8, since Zoom clamps to them. The two lock angles and the lock
// offset take effect only in NormalReal, which copies them each frame.
void AloneRoamCameraCtrl::CompetionView() {
    roleCentreOffsetYLock = 2.5f;
    distcMax = 8.0f;
    distcMin = 8.0f;
    _angleYLock = 15.7f;
    _ViewAngleLock = 50.0f;
    UpdateScrollWheelView();
}

void AloneRoamCameraCtrl::FightView() {
    roleCentreOffsetYLock = 0.8f;
    distcMax = 13.0f;
    distcMin = 8.0f;
    _angleYLock = 15.5f;
    _ViewAngleLock = 45.0f;
    UpdateScrollWheelView();
}

void AloneRoamCameraCtrl::StartZoomTween() {
    stage::SceneNode* node = Node();
    if (!node) return;
    // The tween starts from the current _distance, so a zoom asked for midway goes on from where
    // the camera is. The callback holds a ComponentRef instead of this and does nothing once the
    // component is gone.
    camera_roam::StartRoll(*node, _distance, _targetDistance, [self = stage::ComponentRef<AloneRoamCameraCtrl>(this)](float f) {
        if (AloneRoamCameraCtrl* cam = self.Get()) cam->ValueToUpdate(f);
    });
}

// ---- the frame

void AloneRoamCameraCtrl::OnLateFrame() {
    if (stage::SceneNode* node = Node()) {
        stage::NodeComponent* overlay = nullptr;
        // The last component whose type name contains "ScreenOverlay" wins. This step comes before
        // the checks below, so the overlay follows bblood even when there is nothing to follow.
        for (const auto& c : node->Components())
            if (c && c->TypeName().find("ScreenOverlay") != std::string::npos) overlay = c.get();
        if (overlay && refCamera.Get()) overlay->SetEnabled(bblood);
    }
    if (!player.Get() && ent.expired()) return;
    // Place, HalfRoamMode and FullRoamMode use Transform() without a test of their own and rely on
    // this one.
    if (!Transform()) return;
    ApplyModeKeys();
    const float dt = stage::FrameClock::GetInstance().DeltaTime();
    const stage::InputState& in = stage::InputState::GetInstance();
    switch (thisRoamMode) {
        case NormalReal:
            Zoom();
            // The lock values overwrite the working ones before Place reads them, so changes made
            // by dragging in Normal do not survive here.
            ViewAngle = _ViewAngleLock;
            _angleY = _angleYLock;
            roleCentreOffsetY = roleCentreOffsetYLock;
            Place(dt);
            break;
        case Normal:
            Zoom();
            if (in.GetMouseButton(1)) {
                // The horizontal drag changes radians and the vertical one degrees: at the default
                // factors one unit of mouse movement turns the orbit by 0.2 radians, about 11.5
                // degrees, but the pitch by 2.2 degrees.
                _angleY -= in.MouseAxes().x * rotationFactor;
                ViewAngle -= in.MouseAxes().y * pushFactor;
            }
            Place(dt);
            break;
        case HalfRoam:
            Zoom();
            HalfRoamMode();
            break;
        case FullRoam: FullRoamMode(dt); break;
    }
}

// The mode is written directly, so F3 does not make the 45 degree turn of ThisRoamMode(HalfRoam).
// When several keys are held, the lowest one wins.
void AloneRoamCameraCtrl::ApplyModeKeys() {
    const stage::InputState& in = stage::InputState::GetInstance();
    using K = stage::KeyCode;
    if (in.GetKey(K::F1)) {
        thisRoamMode = NormalReal;
        // Takes over the present orbit angle as the lock, so the camera does not swing round when
        // the mode changes; the pitch still goes to _ViewAngleLock.
        _angleYLock = _angleY;
    } else if (in.GetKey(K::F2)) {
        thisRoamMode = Normal;
    } else if (in.GetKey(K::F3)) {
        thisRoamMode = HalfRoam;
    } else if (in.GetKey(K::F4)) {
        thisRoamMode = FullRoam;
    }
}

void AloneRoamCameraCtrl::Zoom() {
    const float wheel = stage::InputState::GetInstance().MouseScrollDelta().y;
    if (stage::Approximately(wheel, 0.0f)) return;
    // A positive wheel value moves closer. With rollFactor 1 and limits 4 to 15, one step from 15
    // aims at 5 and the next is held at 4. std::clamp requires distcMin not to exceed distcMax.
    _targetDistance = std::clamp(_targetDistance + wheel * -10.0f * rollFactor, distcMin, distcMax);
    StartZoomTween();
}

// Turns distance, pitch and orbit angle into an offset from the player. Distance 15 at a pitch of
// 43 degrees gives about 10.97 across and 10.23 up.
void AloneRoamCameraCtrl::Place(float fDelta) {
    stage::Placement* t = Transform();
    const float pitch = ViewAngle * kDegToRad;
    _distcHorizontal = _distance * std::cos(pitch);
    _distcVertical = _distance * std::sin(pitch);
    const stage::Vector3 p = GetPlayerPosition();
    stage::Vector3 pos =
        p + stage::Vector3{_distcHorizontal * std::cos(_angleY), _distcVertical, _distcHorizontal * std::sin(_angleY)};
    if (shake > 0.0f) {
        // The shake only lifts the camera, by a random share of the product. At shake 0.5 and the
        // default factors the lift is at most 0.85 and fades out in half a second.
        pos.y += stage::ChanceSource::GetInstance().Range(0.0f, 1.0f) * shakeAmount * shake * shakeDis;
        shake -= fDelta * decreaseFactor;
    } else {
        shake = 0.0f;
    }
    t->SetWorldPosition(pos);
    // Has to follow SetWorldPosition, because the direction depends on where the camera now
    // stands.
    t->LookAt(p + stage::Vector3{0.0f, roleCentreOffsetY, 0.0f});
}

void AloneRoamCameraCtrl::HalfRoamMode() {
    stage::Placement* t = Transform();
    half_RotationRate = std::clamp(half_RotationRate, 0.0f, 15.0f);
    const stage::SceneNode* followed = player.Get();
    // Here the player node comes before the role, the reverse of GetPlayerPosition, whose result
    // is passed to the step separately.
    const stage::Vector3 base = followed ? followed->GetPlacement().LocalPosition() : GetPlayerPosition();
    const stage::Vector3 pivot = base + stage::Vector3{0.0f, roleCentreOffsetY, 0.0f};
    const stage::InputState& in = stage::InputState::GetInstance();
    camera_roam::HalfRoam(*t, pivot, GetPlayerPosition(), _distance, half_RotationRate, in.MouseAxes(),
                          in.GetMouseButton(1));
}

void AloneRoamCameraCtrl::FullRoamMode(float fDelta) {
    stage::Placement* t = Transform();
    const stage::InputState& in = stage::InputState::GetInstance();
    const float wheel = in.MouseScrollDelta().y;
    // In this mode the wheel changes the flying speed, not the distance: 10 units per second for
    // each step, held between 0 and 500.
    if (!stage::Approximately(wheel, 0.0f)) Full_MoveRate = std::clamp(Full_MoveRate + wheel * 10.0f, 0.0f, 500.0f);
    const float step = Full_MoveRate * fDelta;
    // A true result ends the flight and returns the camera to the orbit of Normal.
    if (camera_roam::FullRoam(*t, {vAutoMove, v_Dest, q_forward}, step, true, in.GetMouseButton(1), in.MouseAxes(),
                              Full_RotateRate))
        thisRoamMode = Normal;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kAloneRoamCameraCtrlStandingReset = ResetRegistry::Standing(&AloneRoamCameraCtrl::ResetStatics);
