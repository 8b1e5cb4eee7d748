#pragma once
// The roaming preview's own follow camera, placed by hand on a camera of a
// development scene: the four roam modes of the game's main camera without
// the game. NormalReal holds the lock angles, Normal orbits with the right
// mouse button, HalfRoam orbits the followed object within pitch limits,
// FullRoam flies (keys, mouse, or an automatic flight to a point). The
// function keys F1 to F4, held, choose the mode. Runs after the frame's
// updates (late frame).
//
// `_angleY` is taken as radians as it stands, the view angles as degrees:
// the numbers below were tuned that way.

#include <memory>

#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class DynamicEntity;

namespace stage {
class Placement;
}  // namespace stage

class AloneRoamCameraCtrl : public stage::CopyableComponent<AloneRoamCameraCtrl> {
public:
    enum RoamMode : int { NormalReal = 0, Normal = 1, HalfRoam = 2, FullRoam = 3 };

    static constexpr const char* CAMERA_ROLL = "CAMERA_ROLL";  // the zoom tween (CameraRoamSteps)
    static constexpr float kDegToRad = 0.017453292f;

    // ---- class state
    static inline float shake = 0.0f;
    static inline float shakeDis = 1.0f;
    static inline bool bblood = false;
    static inline std::weak_ptr<DynamicEntity> ent;

    // ---- settings and state, in declaration order
    float shakeAmount = 1.7f;
    float decreaseFactor = 1.0f;
    bool bForEditor = false;
    bool vAutoMove = false;
    stage::NodeRef player;
    float distcMax = 15.0f;
    float distcMin = 4.0f;
    float _angleYLock = 15.40001f;
    float _ViewAngleLock = 43.0f;
    float _distance = 15.0f;
    float roleCentreOffsetYLock = 0.8f;
    float roleCentreOffsetY = 0.8f;
    float ViewAngle = 43.0f;
    float tempFar = 45.0f;
    float _targetDistance = 15.0f;
    float _distcHorizontal = 0.0f;
    float _distcVertical = 0.0f;
    float _angleY = 15.40001f;
    float rotationFactor = 0.2f;
    float pushFactor = 2.2f;
    float rollFactor = 1.0f;
    float viewMin = 40.0f;
    float viewMax = 60.0f;
    float half_RotationRate = 5.0f;
    float Full_RotateRate = 2.0f;
    float Full_MoveRate = 10.0f;
    float Full_UpDownRate = 3.0f;  // no mode uses it
    stage::Vector3 v_Dest{0.0f};
    stage::Rotation q_forward{};
    RoamMode thisRoamMode = Normal;
    bool isLockView = true;

    static AloneRoamCameraCtrl* getSingleton() { return singleton.Get(); }
    static void ResetStatics();

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;
    void OnLateFrame() override;

    RoamMode ThisRoamMode() const { return thisRoamMode; }
    // HalfRoam also turns the camera to a pitch of 45 degrees about the look point.
    void ThisRoamMode(RoamMode mode);
    float viewAngle() const { return ViewAngle * kDegToRad; }
    stage::CameraView* Camera() const { return refCamera.Get(); }

    stage::Vector3 GetPlayerPosition() const;
    void LockView(bool bLocked);
    bool IsLockView() const { return isLockView; }
    void SetEditorReferenceTransform(stage::SceneNode* object) { player = stage::NodeRef(object); }
    void SetView(float fView);
    void ValueToUpdate(float value);
    void MoveTo(const stage::Vector3& vDest, const stage::Rotation& qForward, float fSpeed);
    void UpdateScrollWheelView();
    void CompetionView();
    void FightView();

private:
    stage::Placement* Transform() const;
    void ApplyModeKeys();
    void Zoom();
    void StartZoomTween();
    void Place(float fDelta);
    void HalfRoamMode();
    void FullRoamMode(float fDelta);

    static inline stage::ComponentRef<AloneRoamCameraCtrl> singleton;
    stage::ComponentRef<stage::CameraView> refCamera;
};
