#pragma once
// Zooms an orthographic camera (component "CameraZoom" on the camera it
// zooms) by a two-finger pinch on phones and by the mouse wheel elsewhere:
// each input sets a size change, clamped in its own direction to
// ZoomMin..ZoomMax, which is eased in over the following physics steps and
// mirrored onto the main role's camera and the second-layer main camera.
// The size is kept across runs in the preference "camerazoom", written 1 s
// after creation and then every 10 s; a stored size that is not a finite
// size above 0 is not used (the default size is, with one warning).

#include <array>
#include <optional>

#include "Stage/input/InputState.h"
#include "Stage/math/Vectors.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"


class CameraZoom : public stage::CopyableComponent<CameraZoom> {
public:
    static constexpr const char* kPrefKey = "camerazoom";
    static constexpr float kSaveDelay = 1.0f;
    static constexpr float kSaveRate = 10.0f;
    // Input event kinds (UpdateInputType).
    enum InputKind : int { MouseDown = 0, MouseUp = 1, MouseDrag = 3, KeyDown = 4 };

    float SavedZoomValue = 10.0f;
    InputKind m_eInputType = KeyDown;
    float ZoomStep = 10.0f;
    float ZoomMin = 10.0f;
    float ZoomMax = 20.0f;
    float ZoomLerpSpeed = 5.0f;
    bool ZoomStart = false;
    float fZoomDelta = 0.0f;
    float ZoomStartOrthgraphicSize = 0.0f;
    float fCurZoom = 0.0f;
    bool mobile = false;
    stage::Vector2 lastPanPosition{0.0f};
    int panFingerId = 0;
    bool wasZoomingLastFrame = false;
    std::optional<std::array<stage::Vector2, 2>> lastZoomPositions;

    CameraZoom() = default;
    CameraZoom(const CameraZoom&) = default;
    ~CameraZoom() override;

    // The registered component; without one, a detached one with the
    // defaults is made and registered.
    static CameraZoom& getSingleton();
    static void ResetStatics();

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override { v.Visit(refCamera); }
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

    stage::CameraView* Camera() const { return refCamera.Get(); }
    // The size on this camera, the main role's camera and the second-layer
    // main camera.
    void SetCameraZoom(float fSize);
    void SaveZoom();
    void UpdateInputType();
    void MoveZoom();
    // The change of the two fingers' distance since the previous step; 0
    // when a pinch starts or no pinch is under way.
    float HandleTouch();

protected:
    void RegisterMethods(stage::MethodTable& methods) override;

private:
    float CurrentSize() const;
    // The step would change nothing: no zoom eases, and MoveZoom is not
    // called or would find no input and leave its speed as it is.
    bool StepStands() const;
    // A standing step leaves the physics pass; any input change, and off the
    // orthographic view any camera setting's, brings the zoom back before
    // the next step reads it.
    void RestStep();
    static void WakeStep(void* zoom);

    static inline stage::ComponentRef<CameraZoom> singleton;
    static inline std::shared_ptr<CameraZoom> detached;

    stage::ComponentRef<stage::CameraView> refCamera;
};
