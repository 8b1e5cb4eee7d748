/*
 * Places and aims the main camera once per late frame. OnLateFrame reads the mouse, then goes by
 * the game state: login, selection and creation only set the projection and may put the late frame
 * to rest, while the other states run the current roam mode. The locked and the free mode both end
 * in PlaceOnSphere, which sets the camera on a sphere around GetPlayerPosition. Views and presets
 * mostly write fields that the next frame reads, and zooming runs as a tween that writes
 * _CurDistance between frames.
 */
#include "Tervalo/Camera/GameMainCamera.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "ImitatorLib/StateID.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/input/InputState.h"
#include "Stage/math/Approximately.h"
#include "Stage/render/CameraSettingsWake.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/tween/ValueTweener.h"
#include "Tervalo/Camera/CameraRoamSteps.h"
#include "Tervalo/Camera/CameraSettings.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameStateWatch.h"
#include "Tervalo/Input/HotKeyManager.h"
#include "Tervalo/Input/InputMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

using Cam = GameMainCamera;
using Member = std::variant<float Cam::*, bool Cam::*, stage::Vector3 Cam::*, int Cam::*>;
// Pairs a stored name with a pointer to the member it fills. The pointer's type in the variant
// decides which reader ReadSettings uses, so a row needs no type of its own.
struct Setting {
    const char* name;
    Member member;
};

// The settings a scene may store for the component, in declaration order;
// a missing one keeps the default of the member's initialiser.
const Setting kSettings[] = {
    {"shakeAmount", &Cam::shakeAmount},
    {"decreaseFactor", &Cam::decreaseFactor},
    {"bForEditor", &Cam::bForEditor},
    {"m_FreeDistMax", &Cam::m_FreeDistMax},
    {"m_FreeDistMin", &Cam::m_FreeDistMin},
    {"m_LockDistMin", &Cam::m_LockDistMin},
    {"m_LockDistMax", &Cam::m_LockDistMax},
    {"_ViewAngleYLock", &Cam::_ViewAngleYLock},
    {"_ViewAngleXLock", &Cam::_ViewAngleXLock},
    {"m_SelectFileOfView", &Cam::m_SelectFileOfView},
    {"m_LoginFileOfView", &Cam::m_LoginFileOfView},
    {"m_bSelectUseOrthographic", &Cam::m_bSelectUseOrthographic},
    {"m_bLoginUseOrthographic", &Cam::m_bLoginUseOrthographic},
    {"roleCentreOffsetYLock", &Cam::roleCentreOffsetYLock},
    {"roleCentreOffsetY", &Cam::roleCentreOffsetY},
    {"ViewAngle", &Cam::ViewAngle},
    {"tempFar", &Cam::tempFar},
    {"_angleY", &Cam::_angleY},
    {"rotationFactor", &Cam::rotationFactor},
    {"pushFactor", &Cam::pushFactor},
    {"rollFactor", &Cam::rollFactor},
    {"viewMin", &Cam::viewMin},
    {"viewMax", &Cam::viewMax},
    {"half_RotationRate", &Cam::half_RotationRate},
    {"Full_RotateRate", &Cam::Full_RotateRate},
    {"Full_MoveRate", &Cam::Full_MoveRate},
    {"m_vecCameraLogin", &Cam::m_vecCameraLogin},
    {"m_vecCameraAngle", &Cam::m_vecCameraAngle},
    {"m_vecCameraSelect", &Cam::m_vecCameraSelect},
    {"m_vecCameraSelectAngle", &Cam::m_vecCameraSelectAngle},
    {"bAdjustRad", &Cam::bAdjustRad},
    {"fAjustDegree", &Cam::fAjustDegree},
    {"m_ShakeCameraEaseType", &Cam::m_ShakeCameraEaseType},
    {"m_fResetViewAngleYLock", &Cam::m_fResetViewAngleYLock},
    {"m_fResetViewAngleXLock", &Cam::m_fResetViewAngleXLock},
    {"m_fResetroleCentreOffsetYLock", &Cam::m_fResetroleCentreOffsetYLock},
};

// The scaled frame time, used for following and shaking; FullRoamMode takes the unscaled time
// instead.
float Delta() { return stage::FrameClock::GetInstance().DeltaTime(); }

// A pitch of 0..360 degrees as -180..180.
float SignedDegrees(float deg) { return deg > 180.0f ? deg - 360.0f : deg; }

}  // namespace

// The registered component wins; otherwise one detached object is made on the first call and
// returned by later ones. It has no node, which is why the methods here check Node(), Transform()
// and refCamera before use. Fetch it anew rather than keep the reference, since OnCreated drops
// the detached object when the real camera registers.
GameMainCamera& GameMainCamera::getSingleton() {
    if (GameMainCamera* cam = singleton.Get()) return *cam;
    if (!detached) detached = std::make_shared<GameMainCamera>();
    return *detached;
}

void GameMainCamera::ResetStatics() {
    shake = 0.0f;
    // A factor in the shake's height, so its neutral value is 1; with 0 no shake would show.
    shakeDis = 1.0f;
    bblood = false;
    ent.reset();
    FightCamera = false;
    fSmooth = 8.0f;
    fSmoothChange = 30.0f;
    bUse = false;
    singleton = {};
    detached.reset();
}

void GameMainCamera::ReadSettings(const stage::SettingsReader& s) {
    for (const Setting& setting : kSettings) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(this->*member)>;
                T& field = this->*member;
                // The last branch takes whatever is not float, bool or int as a Vector3, so a new
                // type in Member needs its own branch before it. Each reader gets the field's
                // present value as the fallback.
                if constexpr (std::is_same_v<T, float>) field = s.GetFloat(setting.name, field);
                else if constexpr (std::is_same_v<T, bool>) field = s.GetBool(setting.name, field);
                else if constexpr (std::is_same_v<T, int>) field = s.GetInt(setting.name, field);
                else field = s.GetVector3(setting.name, field);
            },
            setting.member);
    }
    // A scene without this entry leaves the reference as it is.
    if (s.Has("player")) player = s.GetNodeRef("player");
}

void GameMainCamera::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(player);
    v.Visit(refCamera);
}

void GameMainCamera::OnCreated() {
    stage::SceneNode* node = Node();
    refCamera = stage::ComponentRef<stage::CameraView>(node ? node->GetComponent<stage::CameraView>() : nullptr);
    // Both distances start at the far free limit and must be set before SaveInitSet below, which
    // records _CurDistance as the one to go back to.
    _targetDistance = _CurDistance = m_FreeDistMax;
    stage::CameraView* camera = refCamera.Get();
    const stage::World* world = GetWorld();
    // The scene's main camera: the start scene's persistent "GameMainCamera",
    // or the camera tagged as the main one.
    if (camera && (node->Name() == GameData::kPersistObjectNames[1] ||
                   (world && camera == stage::CameraView::Main(*world)))) {
        singleton = stage::ComponentRef<GameMainCamera>(this);
        detached.reset();
    }
    if (node) {
        stage::NodeComponent* overlay = nullptr;
        // With several matching components the last one is taken, and only that one follows the
        // blood flag.
        for (const auto& c : node->Components())
            if (c && c->TypeName().find("ScreenOverlay") != std::string::npos) overlay = c.get();
        if (overlay) overlay->SetEnabled(bblood);
    }
    SaveInitSet();
    // The mouse's every change brings a resting late frame back before it
    // is read (RestLateFrame).
    stage::InputState::WatchChanges(&GameMainCamera::WakeLateFrame, this);
}

// Null for a controller without a node; callers that can run detached must test it.
stage::Placement* GameMainCamera::Transform() const {
    stage::SceneNode* node = Node();
    return node ? &node->GetPlacement() : nullptr;
}

// Remembers the mode being left, then, for the half roam only, swings the camera about the look
// point to a pitch of 45 degrees. A pitch of 30 turns by 15; one of 350 counts as -10 and turns by
// 55.
void GameMainCamera::ThisRoamMode(RoamMode mode) {
    SavedRoamMode = thisRoamMode;
    thisRoamMode = mode;
    if (mode != HalfRoam) return;
    stage::Placement* t = Transform();
    if (!t) return;
    const stage::Vector3 look = GetPlayerPosition() + stage::Vector3{0.0f, roleCentreOffsetY, 0.0f};
    const float pitch = SignedDegrees(t->LocalEulerAngles().x);
    t->RotateAround(look, t->Right(), 45.0f - pitch);
    t->LookAt(look);
}

void GameMainCamera::SetView(float fView) {
    if (stage::CameraView* camera = refCamera.Get()) camera->SetFieldOfView(fView);
}

// Tells whether the camera's settings changed, by comparing their serial before and after the
// writes. OnLateFrame rests only on false, so a frame that still had something to set is followed
// by another that confirms it.
bool GameMainCamera::SetProjection(float fView, bool bOrthographic) {
    stage::CameraView* camera = refCamera.Get();
    if (!camera) return false;
    const std::uint64_t before = camera->SettingsSerial();
    camera->SetFieldOfView(fView);
    if (camera->Orthographic() != bOrthographic) camera->SetOrthographic(bOrthographic);
    return camera->SettingsSerial() != before;
}

// Stops the late frame while nothing can change its outcome. A frame that saw the mouse move has
// to be followed by another, or mouseDelta_ would keep its last motion. The wake-ups for camera
// settings and game state are set before the work is switched off, and the mouse watch stands from
// OnCreated; if the settings wake-up cannot be armed, the frame goes on running.
void GameMainCamera::RestLateFrame() {
    if (!mouseSeen_ || mouseDelta_ != stage::Vector2(0.0f)) return;
    if (!stage::CameraSettingsWake::Arm(&GameMainCamera::WakeLateFrame, this)) return;
    GameStateWatch::Watch(&GameMainCamera::WakeLateFrame, this);
    SetLateFrameWork(false);
}

void GameMainCamera::WakeLateFrame(void* cam) { static_cast<GameMainCamera*>(cam)->SetLateFrameWork(true); }

// The three registrations hold this object as a plain pointer, so each must be removed before it
// goes, or a later change would call into freed memory.
GameMainCamera::~GameMainCamera() {
    stage::InputState::StopWatching(this);
    GameStateWatch::Stop(this);
    stage::CameraSettingsWake::Disarm(this);
}

// Overwrites the reset fields, three of which a scene can also store through kSettings. It has to
// run again whenever ResetCameraSet should return to newer values.
void GameMainCamera::SaveInitSet() {
    m_fResetViewAngleYLock = _ViewAngleYLock;
    m_fResetViewAngleXLock = _ViewAngleXLock;
    m_fResetCurDistance = _CurDistance;
    m_fResetroleCentreOffsetYLock = roleCentreOffsetYLock;
}

void GameMainCamera::ResetCameraSet() {
    _ViewAngleYLock = m_fResetViewAngleYLock;
    _ViewAngleXLock = m_fResetViewAngleXLock;
    // Written directly, without a tween; _targetDistance stays as it was, so the next wheel turn
    // still starts from the old target.
    _CurDistance = m_fResetCurDistance;
    roleCentreOffsetYLock = m_fResetroleCentreOffsetYLock;
}

void GameMainCamera::ResetLoginCameraPosAndAngle() {
    if (stage::Placement* t = Transform()) {
        t->SetLocalPosition(m_vecCameraLogin);
        t->SetLocalEulerAngles(m_vecCameraAngle);
    }
}

void GameMainCamera::ResetSelectCameraPosAndAngle() {
    if (stage::Placement* t = Transform()) {
        t->SetLocalPosition(m_vecCameraSelect);
        t->SetLocalEulerAngles(m_vecCameraSelectAngle);
    }
}

void GameMainCamera::LockView(bool bLocked) {
    isLockView = bLocked;
    stage::CameraView* camera = refCamera.Get();
    if (bLocked) {
        ThisRoamMode(NormalReal);
        // Brings back the far clip that unlocking put into tempFar, or the scene's stored value if
        // no unlock came first.
        if (camera) camera->SetFarClip(tempFar);
        _CurDistance = m_FreeDistMax;
    } else {
        ThisRoamMode(Normal);
        if (camera) {
            // The clip must be read before it is overwritten, since tempFar is what locking
            // restores.
            tempFar = camera->FarClip();
            camera->SetFarClip(kUnlockedFarClip);
        }
        // LockMode leaves degrees in _angleY, while NormalMode reads the field as radians, so the
        // free orbit needs a fresh yaw here.
        _angleY = kUnlockedAngleY;
        ViewAngle = kUnlockedViewAngle;
        _CurDistance = m_FreeDistMin;
    }
}

void GameMainCamera::StartZoomTween() {
    stage::SceneNode* node = Node();
    if (!node) {
        // A detached controller has no object to run a tween on: the zoom
        // lands at once.
        ValueToUpdate(_targetDistance);
        return;
    }
    // The tween starts from the present distance, not the old target, so a wheel turn in the
    // middle of a zoom carries on without a jump. The callback goes through a ComponentRef, so a
    // value that arrives after the camera is gone is dropped.
    camera_roam::StartRoll(*node, _CurDistance, _targetDistance, [self = stage::ComponentRef<GameMainCamera>(this)](float f) {
        if (GameMainCamera* cam = self.Get()) cam->ValueToUpdate(f);
    });
}

void GameMainCamera::ValueToUpdate(float value) {
    _CurDistance = value;
    const float range = m_FreeDistMax - m_FreeDistMin;
    // A range near zero would make the division below meaningless, and the fight camera keeps its
    // own field of view; the distance is taken in both cases.
    if (range < 0.1f || FightCamera) return;
    // With limits 8 and 13, a distance of 10.5 gives 2.5 / 5 = 0.5, a field of view halfway
    // between viewMin and viewMax.
    const float t = std::clamp((value - m_FreeDistMin) / range, 0.0f, 1.0f);
    SetView(viewMin + (viewMax - viewMin) * t);
}

void GameMainCamera::UpdateScrollWheelView() {
    // More than one finger on the screen starts no zoom, and the target is left alone too.
    if (stage::InputState::GetInstance().TouchCount() > 1) return;
    _targetDistance = m_FreeDistMax;
    StartZoomTween();
}

// The angles and the look height reach the camera through LockMode, which copies them each frame.
// The zoom goes to the far limit, except while several fingers touch, when only the fields change.
void GameMainCamera::Preset(float fFreeMax, float fFreeMin, float fPitch, float fYaw, float fLookHeight) {
    m_FreeDistMax = fFreeMax;
    m_FreeDistMin = fFreeMin;
    _ViewAngleYLock = fPitch;
    _ViewAngleXLock = fYaw;
    roleCentreOffsetYLock = fLookHeight;
    UpdateScrollWheelView();
}

// Equal limits make the range 0, so the camera moves to 8 but ValueToUpdate leaves the field of
// view alone.
void GameMainCamera::CompetionView() { Preset(8.0f, 8.0f, 40.0f, 15.7f, 2.5f); }

void GameMainCamera::FightView() { Preset(13.0f, 8.0f, 40.0f, 15.5f, 0.8f); }

void GameMainCamera::ApplySceneView(float fFreeDistMin, float fDistance, float fAngleY, float fViewAngle,
                                    float fOffsetY) {
    m_FreeDistMin = fFreeDistMin;
    // Both lock limits become the same distance, so the wheel in LockMode is clamped straight back
    // to it. _CurDistance is set as well, so the camera is there at once.
    m_FreeDistMax = m_LockDistMin = m_LockDistMax = _CurDistance = fDistance;
    // Despite the parameter names, fAngleY is the yaw and fViewAngle the pitch.
    _ViewAngleXLock = fAngleY;
    _ViewAngleYLock = fViewAngle;
    roleCentreOffsetYLock = fOffsetY;
    UpdateScrollWheelView();
}

// Slides the followed point away from the role and back by easing m_vShakePos, which
// GetPlayerPosition adds to its result. Freezing goes from zero to fDistance along the role's
// forward direction; releasing goes from the present offset to zero, so a release halfway does not
// jump.
void GameMainCamera::FreezePlayerPos(bool bFreeze, float fSpeed, float fDistance) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    stage::SceneNode* node = Node();
    if (!role || !role->GetEntity() || !node) return;
    stage::ValueTweener& tweens = stage::ValueTweener::For(*node);
    // The earlier shake tween has to stop first, or two tweens would write the same offset.
    tweens.Stop(CAMERA_SHAKE);
    const stage::Vector3 from = bFreeze ? stage::vec::Zero : m_vShakePos;
    const stage::Vector3 to = bFreeze ? role->GetForward() * fDistance : stage::vec::Zero;
    stage::ComponentRef<GameMainCamera> self(this);
    tweens.ValueTo(from, to,
                   stage::TweenOptions{.name = CAMERA_SHAKE,
                                       .speed = fSpeed,
                                       .ease = m_ShakeCameraEaseType,
                                       .onUpdateCallback =
                                           [self](const stage::MethodArgument& value) {
                                               GameMainCamera* cam = self.Get();
                                               if (const auto* v = std::get_if<stage::Vector3>(&value); cam && v)
                                                   cam->CameraShakerUpdate(*v);
                                           },
                                       .onCompleteCallback =
                                           [self] {
                                               if (GameMainCamera* cam = self.Get()) cam->CameraShakerComplete();
                                           }});
}

// Switches to PathMove and lets a tween carry the camera, while OnLateFrame only turns it towards
// vLookTarget. Mode, target and callback are stored before the node is checked, so without a node
// the mode changes but no tween runs and onCompleted is not called.
void GameMainCamera::StartPathMove(const std::string& strPathName, const stage::Vector3& vLookTarget,
                                   std::function<void()> onCompleted, bool bReverse, float fTime, int nEaseType) {
    SavedRoamMode = thisRoamMode;
    thisRoamMode = PathMove;
    m_vLookTarget = vLookTarget;
    m_OnPathMoveCompleted = std::move(onCompleted);
    stage::SceneNode* node = Node();
    if (!node) return;
    stage::ComponentRef<GameMainCamera> self(this);
    auto ended = [self, bReverse] {
        GameMainCamera* cam = self.Get();
        if (!cam) return;
        DebugCustom::LogWarning("camera path move ended, saved mode " +
                                std::to_string(static_cast<int>(cam->SavedRoamMode)));
        // A reversed run puts back the mode saved at its start and skips the callback. A forward
        // run stays in PathMove and leaves the next step to the callback.
        if (bReverse) {
            cam->thisRoamMode = cam->SavedRoamMode;
        } else if (cam->m_OnPathMoveCompleted) {
            // Calls a copy, because the callback may start another path move and so replace the
            // stored function while it is running.
            const std::function<void()> done = cam->m_OnPathMoveCompleted;
            done();
        }
    };
    stage::ValueTweener::For(*node).MoveAlong(
        strPathName, bReverse,
        stage::TweenOptions{.name = CAMERA_PATHMOVE, .time = fTime, .ease = nEaseType, .onCompleteCallback = ended});
}

// Starts an automatic flight that FullRoamMode carries out and ends. It sets the mode directly, so
// SavedRoamMode is untouched, and fSpeed remains the fly speed after arrival.
void GameMainCamera::MoveTo(const stage::Vector3& vDest, const stage::Rotation& qForward, float fSpeed) {
    thisRoamMode = FullRoam;
    Full_MoveRate = fSpeed;
    v_Dest = vDest;
    q_forward = qForward;
    vAutoMove = true;
}

void GameMainCamera::SetEditorReferenceTransform() {
    const stage::World* world = GetWorld();
    // A controller outside a world searches the global one. If the node is not found, player keeps
    // its reference.
    if (!world) world = &stage::World::GetInstance();
    if (stage::SceneNode* root = world->Find("tree root node")) player = stage::NodeRef(root);
}

// Gives the point the camera follows: the role's position, or the player node's when editing or
// without a role, or zero with neither. While bUse is set, each call also moves the easing on by a
// frame's time, so a second call in one frame makes it run faster.
stage::Vector3 GameMainCamera::GetPlayerPosition() {
    const std::shared_ptr<DynamicEntity> role = ent.lock();
    stage::Vector3 base{0.0f};
    if (!bForEditor && role) base = role->GetPos();
    else if (stage::SceneNode* ref = player.Get()) base = ref->GetPlacement().LocalPosition();
    const std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().GetMaster();
    if (!bUse || !main) return base + m_vShakePos;
    const float dt = Delta();
    if (main->IsStateCommon(StateID_Attack)) {
        // The first attack frame starts from the role's own position, so the easing begins without
        // a jump. With a frame of 0.02 s and fSmooth 8, the point then covers 0.16 of the gap to
        // the role.
        const stage::Vector3 start = m_bLerpLastTime ? vLastPos : (vLastPos = base);
        vLastPos = stage::vec::Lerp(start, base, dt * fSmooth);
        m_bLerpLastTime = true;
        return vLastPos + m_vShakePos;
    }
    // After the attack the point catches up faster, by the factor fSmoothChange, until it equals
    // the role's position exactly.
    if (vLastPos != base && m_bLerpLastTime) {
        vLastPos = stage::vec::Lerp(vLastPos, base, dt * fSmooth * fSmoothChange);
        return vLastPos + m_vShakePos;
    }
    // Clearing the flag makes the next attack start from where the role is then, not from an old
    // point.
    m_bLerpLastTime = false;
    return base + m_vShakePos;
}

// ---- the frame

void GameMainCamera::OnLateFrame() {
    const stage::InputState& in = stage::InputState::GetInstance();
    const stage::Vector2 mouse{in.MousePosition().x, in.MousePosition().y};
    // Worked out ahead of every early return, so a mode that starts later does not see the whole
    // distance the mouse covered meanwhile. The first frame has no earlier position and counts as
    // no motion.
    mouseDelta_ = mouseSeen_ ? mouse - lastMouse_ : stage::Vector2(0.0f);
    lastMouse_ = mouse;
    mouseSeen_ = true;

    // Only while the game flow is registered (a scene shown without the
    // game keeps its camera).
    if (!SingletonManager::GetInstance().GetSingleton(GameState::kMachineRegistryName, machineSeen_)) return;
    const GameState::eGameState state = GameState::GetInstance().GetGameState();
    if (state == GameState::eLogin) {
        if (!SetProjection(m_LoginFileOfView, m_bLoginUseOrthographic)) RestLateFrame();
        return;
    }
    if (state == GameState::eSelect || state == GameState::eCreate) {
        if (!SetProjection(m_SelectFileOfView, m_bSelectUseOrthographic)) RestLateFrame();
        return;
    }
    if (!Transform()) return;
    // Keys come before the switch, so a new mode already runs in this frame.
    ApplyRoamKeys();
    const float dt = Delta();
    switch (thisRoamMode) {
        case NormalReal: LockMode(dt); break;
        case Normal: NormalMode(dt); break;
        case HalfRoam: HalfRoamMode(); break;
        case FullRoam: FullRoamMode(); break;
        case PathMove:
            Transform()->LookAt(m_vLookTarget + stage::Vector3{0.0f, roleCentreOffsetY, 0.0f});
            break;
    }
}

// F1 and F2 go through ThisRoamMode and record the mode they leave. F3 and F4 set the field only:
// SavedRoamMode stays, and F3 does without the turn to 45 degrees.
void GameMainCamera::ApplyRoamKeys() {
    if (!CameraSettings::DeveloperRoam()) return;
    const stage::InputState& in = stage::InputState::GetInstance();
    if (in.GetKeyDown(stage::KeyCode::F1)) ThisRoamMode(NormalReal);
    else if (in.GetKeyDown(stage::KeyCode::F2)) ThisRoamMode(Normal);
    else if (in.GetKeyDown(stage::KeyCode::F3)) thisRoamMode = HalfRoam;
    else if (in.GetKeyDown(stage::KeyCode::F4)) thisRoamMode = FullRoam;
}

void GameMainCamera::LockMode(float fDelta) {
    const float wheel = stage::InputState::GetInstance().MouseScrollDelta().y;
    if (!stage::Approximately(wheel, 0.0f)) {
        // With rollFactor 1, a wheel value of 0.5 takes 5 off the target, bringing the camera
        // nearer.
        _targetDistance += wheel * -10.0f * rollFactor;
        if (_targetDistance < m_LockDistMin) _targetDistance = m_LockDistMin;
        else if (_targetDistance > m_LockDistMax) _targetDistance = m_LockDistMax;
        StartZoomTween();
    }
    // Copied every frame, so whatever the free orbit left in these fields is gone as soon as the
    // lock mode runs.
    ViewAngle = _ViewAngleYLock;
    _angleY = _ViewAngleXLock;
    roleCentreOffsetY = roleCentreOffsetYLock;
    PlaceOnSphere((bAdjustRad ? fAjustDegree : _angleY) * kDegToRad, fDelta);
}

// The wheel zoom of the free and half roam modes, held to the free limits where LockMode uses the
// lock limits.
void GameMainCamera::FreeWheel() {
    const float wheel = stage::InputState::GetInstance().MouseScrollDelta().y;
    if (stage::Approximately(wheel, 0.0f)) return;
    _targetDistance = std::clamp(_targetDistance + wheel * -10.0f * rollFactor, m_FreeDistMin, m_FreeDistMax);
    StartZoomTween();
}

void GameMainCamera::NormalMode(float fDelta) {
    const stage::InputState& in = stage::InputState::GetInstance();
    FreeWheel();
    if (in.GetMouseButton(1) && !InputMgr::IsMobile()) {
        // rotationFactor turns pixels into radians here, while pushFactor turns them into degrees
        // of pitch.
        _angleY -= MouseDelta().x * rotationFactor;
        ViewAngle -= MouseDelta().y * pushFactor;
    }
    // The free orbit takes its yaw as radians as it stands.
    PlaceOnSphere(_angleY, fDelta);
}

// True when placing again would give the same result. The inputs are compared exactly, since even
// a small difference must move the camera, and StandsSince notices a placement that something else
// changed. A new input to PlaceOnSphere must be added to this test and to SpherePlace, or its
// changes would not show.
bool GameMainCamera::SpherePlaceStands(const stage::Placement& t, const stage::Vector3& p, float fYawRadians) const {
    const SpherePlace& m = m_sphere;
    return m.valid && shake <= 0.0f && m.placement == &t && m.player == p && m.yaw == fYawRadians &&
           m.distance == _CurDistance && m.pitch == ViewAngle && m.lookHeight == roleCentreOffsetY &&
           t.StandsSince(m.at);
}

void GameMainCamera::PlaceOnSphere(float fYawRadians, float fDelta) {
    stage::Placement* t = Transform();
    // The player's position first: it follows the role with its own easing
    // every frame, and the rest is worked out from what it gives.
    const stage::Vector3 p = GetPlayerPosition();
    if (SpherePlaceStands(*t, p, fYawRadians)) {
        shake = 0.0f;
        return;
    }
    const bool bShaking = shake > 0.0f;
    const float pitch = ViewAngle * kDegToRad;
    // At distance 10, pitch 30 degrees and yaw 0, this gives 8.66 across and 5 up, so the camera
    // stands at the player plus (8.66, 5, 0).
    _distcHorizontal = _CurDistance * std::cos(pitch);
    _distcVertical = _CurDistance * std::sin(pitch);
    stage::Vector3 pos = p + stage::Vector3{_distcHorizontal * std::cos(fYawRadians), _distcVertical,
                                            _distcHorizontal * std::sin(fYawRadians)};
    if (shake > 0.0f) {
        // The shake only lifts the camera, by a random share of a height that shrinks as shake
        // runs down.
        pos += stage::vec::Up * (stage::ChanceSource::GetInstance().Range(0.0f, 1.0f) * shakeAmount * shake * shakeDis);
        shake -= fDelta * decreaseFactor;
    }
    if (shake <= 0.0f) shake = 0.0f;
    // The position comes first because the aim depends on it. Both writes precede the ChangeCount
    // read below, so the stored place already includes them.
    t->SetWorldPosition(pos);
    t->LookAt(p + stage::Vector3{0.0f, roleCentreOffsetY, 0.0f});
    // A shaken position came from a random draw: the next frame places again.
    m_sphere = SpherePlace{t, p, fYawRadians, _CurDistance, ViewAngle, roleCentreOffsetY,
                           stage::Placement::ChangeCount(), !bShaking};
}

// Orbits the player node, while the distance is kept from GetPlayerPosition, which also carries
// the easing and the shake offset. Without a player node the camera stays put.
void GameMainCamera::HalfRoamMode() {
    stage::SceneNode* ref = player.Get();
    if (!ref) return;
    stage::Placement* t = Transform();
    half_RotationRate = std::clamp(half_RotationRate, 0.0f, 15.0f);
    const stage::InputState& in = stage::InputState::GetInstance();
    FreeWheel();
    const stage::Vector3 pivot = ref->GetPlacement().LocalPosition() + stage::Vector3{0.0f, roleCentreOffsetY, 0.0f};
    camera_roam::HalfRoam(*t, pivot, GetPlayerPosition(), _CurDistance, half_RotationRate, MouseDelta(),
                          in.GetMouseButton(1) && !InputMgr::IsMobile());
}

void GameMainCamera::FullRoamMode() {
    stage::Placement* t = Transform();
    const stage::InputState& in = stage::InputState::GetInstance();
    const float wheel = in.MouseScrollDelta().y;
    // The wheel sets the speed in this mode, not the distance: at 495, a wheel value of 1 would
    // give 505 and is held at 500.
    if (!stage::Approximately(wheel, 0.0f)) Full_MoveRate = std::clamp(Full_MoveRate + wheel * 10.0f, 0.0f, 500.0f);
    // Unscaled time keeps the flight moving when the game's time is slowed or stopped.
    const float step = Full_MoveRate * stage::FrameClock::GetInstance().UnscaledDeltaTime();
    // The flight gets references to vAutoMove and v_Dest, so FullRoam clears them itself on
    // arrival and the next frame is back under manual control.
    camera_roam::FullRoam(*t, {vAutoMove, v_Dest, q_forward}, step, !HotKeyManager::GetInstance().IsPass(),
                          in.GetMouseButton(1) && !InputMgr::IsMobile(), MouseDelta(), Full_RotateRate);
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kGameMainCameraStandingReset = ResetRegistry::Standing(&GameMainCamera::ResetStatics);
