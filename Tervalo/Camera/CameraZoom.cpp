#include "Tervalo/Camera/CameraZoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Stage/input/AppInfo.h"
#include "Stage/math/Approximately.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/render/CameraSettingsWake.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

CameraZoom& CameraZoom::getSingleton() {
    if (CameraZoom* zoom = singleton.Get()) return *zoom;
    if (!detached) detached = std::make_shared<CameraZoom>();
    return *detached;
}

void CameraZoom::ResetStatics() {
    singleton = {};
    detached.reset();
}

void CameraZoom::ReadSettings(const stage::SettingsReader& s) {
    SavedZoomValue = s.GetFloat("SavedZoomValue", SavedZoomValue);
    ZoomStep = s.GetFloat("ZoomStep", ZoomStep);
    ZoomMin = s.GetFloat("ZoomMin", ZoomMin);
    ZoomMax = s.GetFloat("ZoomMax", ZoomMax);
    ZoomLerpSpeed = s.GetFloat("ZoomLerpSpeed", ZoomLerpSpeed);
}

void CameraZoom::RegisterMethods(stage::MethodTable& methods) {
    methods.Add("SaveZoom", std::function<void()>([this] { SaveZoom(); }));
}

void CameraZoom::OnCreated() {
    mobile = stage::AppInfo::GetInstance().IsMobile();
    stage::SceneNode* node = Node();
    refCamera = stage::ComponentRef<stage::CameraView>(node ? node->GetComponent<stage::CameraView>() : nullptr);
    singleton = stage::ComponentRef<CameraZoom>(this);
    detached.reset();
    const stage::KeyValueStore& prefs = stage::KeyValueStore::GetInstance();
    if (prefs.HasKey(kPrefKey)) {
        const float stored = prefs.GetFloat(kPrefKey, SavedZoomValue);
        // A damaged or hand-edited size would leave the camera unusable for
        // good: only a finite size above 0 is taken.
        if (std::isfinite(stored) && stored > 0.0f) {
            SavedZoomValue = stored;
        } else {
            DebugCustom::LogWarning("CameraZoom: the stored " + std::string(kPrefKey) + " " + std::to_string(stored) +
                                    " is no size; using " + std::to_string(SavedZoomValue));
        }
    }
    SetCameraZoom(SavedZoomValue);
    InvokeRepeating("SaveZoom", kSaveDelay, kSaveRate);
}

CameraZoom::~CameraZoom() {
    stage::InputState::StopWatching(this);
    stage::CameraSettingsWake::Disarm(this);
}

void CameraZoom::WakeStep(void* zoom) { static_cast<CameraZoom*>(zoom)->SetPhysicsWork(true); }

void CameraZoom::OnEnabled() {
    stage::InputState::WatchChanges(&CameraZoom::WakeStep, this);
    SetPhysicsWork(true);
    if (refCamera.Get()) SetCameraZoom(SavedZoomValue);
}

void CameraZoom::OnDisabled() {
    stage::InputState::StopWatching(this);
    if (const stage::CameraView* camera = refCamera.Get()) SavedZoomValue = camera->OrthographicSize();
}

float CameraZoom::CurrentSize() const {
    const stage::CameraView* camera = refCamera.Get();
    return camera ? camera->OrthographicSize() : 0.0f;
}

void CameraZoom::SetCameraZoom(float fSize) {
    if (stage::CameraView* camera = refCamera.Get()) camera->SetOrthographicSize(fSize);
    const GameData& data = GameData::GetInstance();
    if (stage::CameraView* role = data.GetGameMainRoleCamera()) role->SetOrthographicSize(fSize);
    if (stage::CameraView* layer2 = data.GetGameMainCamera_Layer2()) layer2->SetOrthographicSize(fSize);
}

void CameraZoom::SaveZoom() {
    if (!refCamera.Get()) return;
    stage::KeyValueStore::GetInstance().SetFloat(kPrefKey, CurrentSize());
}

void CameraZoom::UpdateInputType() {
    const stage::InputState& in = stage::InputState::GetInstance();
    if (!mobile || in.TouchCount() != 1) return;
    switch (in.GetTouch(0).phase) {
        case stage::TouchPhase::Began: m_eInputType = MouseDown; break;
        case stage::TouchPhase::Moved: m_eInputType = MouseDrag; break;
        case stage::TouchPhase::Ended: m_eInputType = MouseUp; break;
        default: break;
    }
}

bool CameraZoom::StepStands() const {
    // Nothing eases. A camera off the orthographic view takes no MoveZoom:
    // the step writes nothing until a camera setting changes.
    if (ZoomStart) return false;
    const stage::CameraView* camera = refCamera.Get();
    if (!camera || !camera->Orthographic()) return true;
    // What MoveZoom would write, its own fields first (a camera it never
    // zoomed keeps another speed and takes the whole step): the speed it
    // gives a step without input, 0 on a phone and 1 elsewhere, and no pinch
    // under way; then the input it would read: no touch, no wheel.
    if (wasZoomingLastFrame || ZoomLerpSpeed != (mobile ? 0.0f : 1.0f)) return false;
    const stage::InputState& in = stage::InputState::GetInstance();
    return mobile ? in.TouchCount() == 0 : stage::Approximately(in.MouseScrollDelta().y, 0.0f);
}

void CameraZoom::RestStep() {
    // Off the orthographic view, the camera turning orthographic is what
    // gives the step work again.
    const stage::CameraView* camera = refCamera.Get();
    if (camera && !camera->Orthographic() && !stage::CameraSettingsWake::Arm(&CameraZoom::WakeStep, this)) return;
    SetPhysicsWork(false);
}

void CameraZoom::OnPhysicsStep() {
    // The common step: nothing eases and no zoom input came. Every step
    // stands alike until the input or the zoom's own fields change, and
    // those fields change only in a step that works.
    if (StepStands()) {
        RestStep();
        return;
    }
    if (GameData::GetInstance().m_bMovingUI) return;
    const stage::CameraView* camera = refCamera.Get();
    if (camera && camera->Orthographic()) MoveZoom();
    if (!ZoomStart) return;
    fCurZoom = fCurZoom + (fZoomDelta - fCurZoom) * std::clamp(ZoomLerpSpeed * 0.1f, 0.0f, 1.0f);
    if (stage::Approximately(fCurZoom, fZoomDelta)) {
        ZoomStart = false;
        return;
    }
    SetCameraZoom(ZoomStartOrthgraphicSize + fCurZoom);
}

void CameraZoom::MoveZoom() {
    SetPhysicsWork(true);  // called from outside the step, it starts easing there
    float a = 0.0f;
    if (mobile) {
        a = HandleTouch() * -0.02f;
        ZoomLerpSpeed = std::min(std::fabs(a), 2.0f);
    } else {
        a = stage::InputState::GetInstance().MouseScrollDelta().y;
        ZoomLerpSpeed = 1.0f;
    }
    if (stage::Approximately(a, 0.0f)) return;
    const float step = a * ZoomStep;
    const float size = CurrentSize();
    fZoomDelta = -step;
    if (step < 0.0f) {
        if (size - step > ZoomMax) fZoomDelta = ZoomMax - size;
    } else if (size - step < ZoomMin) {
        fZoomDelta = ZoomMin - size;
    }
    if (fZoomDelta == 0.0f) {
        ZoomStart = false;
        return;
    }
    ZoomStartOrthgraphicSize = size;
    fCurZoom = 0.0f;
    ZoomStart = true;
}

float CameraZoom::HandleTouch() {
    SetPhysicsWork(true);
    const stage::InputState& in = stage::InputState::GetInstance();
    const int count = in.TouchCount();
    if (count == 2) {
        GameState::GetInstance().CanProcessInput(false);
        const std::array<stage::Vector2, 2> now{in.GetTouch(0).position, in.GetTouch(1).position};
        float change = 0.0f;
        if (wasZoomingLastFrame && lastZoomPositions) {
            change = stage::vec::Distance(now[0], now[1]) -
                     stage::vec::Distance((*lastZoomPositions)[0], (*lastZoomPositions)[1]);
        }
        wasZoomingLastFrame = true;
        lastZoomPositions = now;
        return change;
    }
    wasZoomingLastFrame = false;
    if (count == 1) {
        const stage::Touch touch = in.GetTouch(0);
        DebugCustom::Log("CameraZoom: touch phase " + std::to_string(static_cast<int>(touch.phase)) + ", pinch " +
                         std::to_string(wasZoomingLastFrame));
        if (touch.phase == stage::TouchPhase::Began) {
            lastPanPosition = touch.position;
            panFingerId = touch.fingerId;
            GameState::GetInstance().CanProcessInput(true);
        }
    }
    return 0.0f;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kCameraZoomStandingReset = ResetRegistry::Standing(&CameraZoom::ResetStatics);
