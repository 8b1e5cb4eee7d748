#pragma once
// The controller of the world's main camera (component "GameMainCamera" on
// the start scene's "GameMainCamera" object). Each frame it puts the camera
// on a sphere around the followed position (the main role's entity, or the
// reference object) at `_CurDistance`, under the pitch `ViewAngle` and the
// yaw `_angleY`, and turns it to look `roleCentreOffsetY` above that point.
// The zoom tweens the distance ("CAMERA_ROLL") and with it the field of
// view; the hit freeze tweens an offset of the followed position
// ("CAMERA_SHAKE"); a path move flies a named scene path ("CAMERA_PATHMOVE").
// On the login, selection and creation screens it only sets the field of
// view and the projection.
//
// Modes (RoamMode): 0 the game's lock mode, 1 a free orbit, 2 and 3 the
// developers' half and full roam, 4 a path move. The function keys F1 to F4
// switch them only while the developer setting Camera.DeveloperRoam is on
// (CameraSettings), since the roam modes fly through walls and over ground
// the player has not explored.
//
// The statics survive scene changes; tests put them back with
// ResetStatics().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Utilites/Core/SingletonManager.h"

class DynamicEntity;
class SceneData;

namespace stage {
class Placement;
}  // namespace stage

class GameMainCamera : public stage::CopyableComponent<GameMainCamera> {
public:
    enum RoamMode : int { NormalReal = 0, Normal = 1, HalfRoam = 2, FullRoam = 3, PathMove = 4 };

    static constexpr const char* CAMERA_ROLL = "CAMERA_ROLL";
    static constexpr const char* CAMERA_SHAKE = "CAMERA_SHAKE";
    static constexpr const char* CAMERA_PATHMOVE = "CAMERA_PATHMOVE";
    static constexpr float kDegToRad = 0.017453292f;
    // The zoom tween's speed and ease (out-sine).
    static constexpr float kRollSpeed = 10.0f;
    static constexpr int kRollEase = 13;
    // LockView(false): the far clip, yaw and pitch of the free view.
    static constexpr float kUnlockedFarClip = 150.0f;
    static constexpr float kUnlockedAngleY = 12.26001f;
    static constexpr float kUnlockedViewAngle = 25.25f;

    // ---- class state
    static inline float shake = 0.0f;
    static inline float shakeDis = 1.0f;
    static inline bool bblood = false;
    // The main role's entity (the main role sets it when its model is built).
    static inline std::weak_ptr<DynamicEntity> ent;
    static inline bool FightCamera = false;
    static inline float fSmooth = 8.0f;
    static inline float fSmoothChange = 30.0f;
    static inline bool bUse = false;

    // ---- instance settings, in the order a scene stores them (kSettings)
    float shakeAmount = 1.7f;
    float decreaseFactor = 1.0f;
    bool bForEditor = false;
    bool vAutoMove = false;
    stage::NodeRef player;
    float m_FreeDistMax = 12.0f;
    float m_FreeDistMin = 4.0f;
    // Lower and upper clamp bound of the lock-mode wheel: 12 above 4, as the
    // scenes were tuned with.
    float m_LockDistMin = 12.0f;
    float m_LockDistMax = 4.0f;
    float _ViewAngleYLock = 45.0f;
    float _ViewAngleXLock = 45.0f;
    float m_SelectFileOfView = 30.0f;
    float m_LoginFileOfView = 60.0f;
    bool m_bSelectUseOrthographic = false;
    bool m_bLoginUseOrthographic = false;
    float _CurDistance = 0.0f;
    float roleCentreOffsetYLock = 0.8f;
    float roleCentreOffsetY = 0.8f;
    float ViewAngle = 43.0f;
    float tempFar = 45.0f;
    float _targetDistance = 0.0f;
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
    stage::Vector3 v_Dest{0.0f};
    stage::Rotation q_forward{};
    stage::Vector3 m_vecCameraLogin{0.0f};
    stage::Vector3 m_vecCameraAngle{0.0f};
    stage::Vector3 m_vecCameraSelect{0.0f};
    stage::Vector3 m_vecCameraSelectAngle{0.0f};
    bool bAdjustRad = false;
    float fAjustDegree = -180.0f;
    RoamMode thisRoamMode = NormalReal;
    RoamMode SavedRoamMode = NormalReal;
    stage::Vector3 m_vLookTarget{0.0f};
    std::function<void()> m_OnPathMoveCompleted;
    bool isLockView = true;
    stage::Vector3 m_vShakePos{0.0f};
    int m_ShakeCameraEaseType = 31;
    stage::Vector3 vLastPos{0.0f};
    bool m_bLerpLastTime = false;
    float m_fResetViewAngleYLock = 45.0f;
    float m_fResetViewAngleXLock = 45.0f;
    float m_fResetCurDistance = 0.0f;
    float m_fResetroleCentreOffsetYLock = 0.8f;

    GameMainCamera() = default;
    GameMainCamera(const GameMainCamera&) = default;
    ~GameMainCamera() override;

    // The registered controller; without one, a detached controller with
    // the defaults is made and registered (it moves no camera).
    static GameMainCamera& getSingleton();
    static void ResetStatics();

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnCreated() override;
    void OnLateFrame() override;

    RoamMode ThisRoamMode() const { return thisRoamMode; }
    // Remembers the old mode; HalfRoam also turns the camera to a pitch of
    // 45 degrees about the look point.
    void ThisRoamMode(RoamMode mode);
    // Radians: the pitch, and the lock-mode yaw.
    float viewAngle() const { return ViewAngle * kDegToRad; }
    float viewAngleY() const { return (bAdjustRad ? fAjustDegree : _angleY) * kDegToRad; }

    stage::CameraView* Camera() const { return refCamera.Get(); }
    void SetView(float fView);
    static void SetFightCamera(bool bFight) { FightCamera = bFight; }
    void SaveInitSet();
    void ResetCameraSet();
    void ResetLoginCameraPosAndAngle();
    void ResetSelectCameraPosAndAngle();
    void LockView(bool bLocked);
    bool IsLockView() const { return isLockView; }
    void UpdateScrollWheelView();
    void CompetionView();
    void FightView();
    // The map's camera data as the land change computed it: the free near
    // distance, then the distance that the far bound, both lock bounds and
    // the current distance take, the yaw, the pitch and the look height.
    void ApplySceneView(float fFreeDistMin, float fDistance, float fAngleY, float fViewAngle, float fOffsetY);
    // ---- a land change's view (the cameras are GameData's)
    // The culling bit of layer 19, which fight and 3D exploration maps show.
    static constexpr std::uint32_t kLayer19Bit = 0x80000;
    static constexpr float kFightFieldOfView = 20.0f;
    static constexpr float kExploreOrthoSize = 10.0f;
    // Ground: the role's camera and the zoom on, the main camera
    // orthographic without layer 19; Fight: the role's camera off, the main
    // camera in perspective with layer 19; Explore3D: the role's camera and
    // the zoom off, the main camera orthographic, size 10, with layer 19.
    enum class LandView { Ground, Fight, Explore3D };
    static void ApplyLandView(LandView view);
    // With a role: the fight's view, the competition's (scene type 1) or
    // the scene's own scaled by the UI camera.
    static void ApplySceneKindView(const SceneData& scene, bool bFight);
    // Without a role: the main camera looks straight down on (x, z) from
    // the scene's height.
    static void LookDownOnScene(float x, float z, const SceneData& scene);
    void FreezePlayerPos(bool bFreeze, float fSpeed, float fDistance);
    void CameraShakerUpdate(const stage::Vector3& v) { m_vShakePos = v; }
    void CameraShakerComplete() {}
    void ValueToUpdate(float value);
    void StartPathMove(const std::string& strPathName, const stage::Vector3& vLookTarget,
                       std::function<void()> onCompleted, bool bReverse, float fTime, int nEaseType);
    void MoveTo(const stage::Vector3& vDest, const stage::Rotation& qForward, float fSpeed);
    void SetEditorReferenceTransform();
    stage::Vector3 GetPlayerPosition();

private:
    void StartZoomTween();
    void Preset(float fFreeMax, float fFreeMin, float fPitch, float fYaw, float fLookHeight);
    // The wheel of the free modes: the target within the free range.
    void FreeWheel();
    void ApplyRoamKeys();
    void LockMode(float fDelta);
    void NormalMode(float fDelta);
    void HalfRoamMode();
    void FullRoamMode();
    // The lock mode's placement round the followed point at its distance and
    // pitch, with the yaw given in radians; skipped while all it reads stands.
    void PlaceOnSphere(float fYawRadians, float fDelta);
    stage::Placement* Transform() const;
    stage::Vector2 MouseDelta() const { return mouseDelta_; }
    // Whether it changed the camera.
    bool SetProjection(float fView, bool bOrthographic);
    // On the login, selection and creation screens, with the projection set
    // and the mouse still, each late frame would do the same until the
    // input, the game state or a camera's setting changes: the late frame
    // rests until one does.
    void RestLateFrame();
    static void WakeLateFrame(void* cam);

    static inline stage::ComponentRef<GameMainCamera> singleton;
    static inline std::shared_ptr<GameMainCamera> detached;

    stage::ComponentRef<stage::CameraView> refCamera;
    stage::Vector2 mouseDelta_{0.0f};
    stage::Vector2 lastMouse_{0.0f};
    bool mouseSeen_ = false;
    SingletonManager::KeptLookup machineSeen_;

    // What the last placement on the sphere read and wrote. While all of it
    // stands (no shake, the camera's placement unchanged since), placing it
    // again would store the same position and rotation: it is skipped.
    struct SpherePlace {
        const stage::Placement* placement = nullptr;
        stage::Vector3 player{0.0f};
        float yaw = 0.0f;
        float distance = 0.0f;
        float pitch = 0.0f;
        float lookHeight = 0.0f;
        std::uint64_t at = 0;
        bool valid = false;
    };
    bool SpherePlaceStands(const stage::Placement& t, const stage::Vector3& p, float fYawRadians) const;
    SpherePlace m_sphere;
};
