#pragma once
// A camera (node kind render.camera): perspective (vertical field of view in
// degrees) or orthographic (size = half the view height), with near and far
// planes, a normalised viewport rectangle of the screen or of its target,
// and the aspect of its pixel rectangle unless one is set.
//
// The conversions follow the engine: screen points are pixels from the
// bottom-left corner, viewport points 0..1 across the camera's rectangle,
// and the z of both is the distance in front of the camera. Camera space
// (WorldToCameraMatrix) looks along -z; the projection for rendering into a
// texture is the projection unchanged, since nothing is drawn upside down.
//
// Every live camera renders each frame in ascending depth, ties in creation
// order (RenderStep); Render() renders one camera at once. The main camera is
// the first enabled camera on an active node tagged "MainCamera", in the
// order of the tag search; the answer is kept until a camera joins, leaves,
// moves, turns on or off or has its node renamed or retagged
// (World::KindVersion), so asking at every use costs no walk.
//
// Settings: orthographic, fieldOfView, orthographicSize, nearClip, farClip,
// aspect, depth, cullingMask, clearMode ("skybox", "solid", "depth",
// "nothing"), background, viewport [x, y, w, h].

#include "Stage/math/Colour.h"
#include "Stage/math/Matrix4.h"
#include "Stage/math/Ray.h"
#include "Stage/math/Rect.h"
#include "Stage/render/CameraSettingsWake.h"
#include "Stage/render/Frustum.h"
#include "Stage/render/Projection.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/TreeKind.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace stage {

class RenderStep;
class RenderTarget;

// The engine's values, as scene data stores them.
enum class ClearMode { Skybox = 1, SolidColour = 2, DepthOnly = 3, Nothing = 4 };

class CameraView : public CopyableComponent<CameraView> {
public:
    // The main camera is the first live one in tree order on a node tagged as such.
    TreeKindMask TreeKinds() const override { return TreeKindBit(TreeKind::Camera); }
    static constexpr const char* kMainCameraTag = "MainCamera";

    CameraView() = default;
    CameraView(const CameraView& o);

    void ReadSettings(const SettingsReader& s) override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool Orthographic() const { return projection_.orthographic; }
    void SetOrthographic(bool o) { Store(projection_.orthographic, o); }
    float FieldOfView() const { return projection_.fieldOfView; }
    // Refused (logged) outside 0..180 degrees, exclusive.
    void SetFieldOfView(float degrees);
    float OrthographicSize() const { return projection_.orthographicSize; }
    // Sizes of 0 or less (or not finite) are refused with a logged error.
    void SetOrthographicSize(float size);
    float NearClip() const { return projection_.nearClip; }
    float FarClip() const { return projection_.farClip; }
    // Refused (logged) unless both are finite and far > near (and near > 0
    // for a perspective camera when it renders).
    void SetClipPlanes(float nearClip, float farClip);
    void SetNearClip(float n) { SetClipPlanes(n, projection_.farClip); }
    void SetFarClip(float f) { SetClipPlanes(projection_.nearClip, f); }
    // Width over height: the one set, else the pixel rectangle's.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { Store(aspect_, 0.0f); }

    float Depth() const { return depth_; }
    void SetDepth(float d) { Store(depth_, d); }
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t m) { Store(cullingMask_, m); }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (1u << layer)) != 0; }
    ClearMode GetClearMode() const { return clearMode_; }
    void SetClearMode(ClearMode m) { Store(clearMode_, m); }
    const Colour& Background() const { return background_; }
    void SetBackground(const Colour& c) { Store(background_, c); }

    const Rect& Viewport() const { return viewport_; }
    void SetViewport(const Rect& r) { Store(viewport_, r); }
    // The viewport in pixels of the target, or of the screen without one.
    Rect PixelRect() const;
    bool ContainsScreenPoint(const Vector2& screen) const;
    const std::shared_ptr<RenderTarget>& Target() const { return target_; }
    void SetTarget(std::shared_ptr<RenderTarget> target);

    // The projection as it stands (with the current aspect).
    Projection GetProjection() const;
    Matrix4 WorldToCameraMatrix() const;
    Matrix4 ProjectionMatrix() const { return GetProjection().Matrix(); }
    // The projection for rendering into a texture: the projection unchanged.
    static Matrix4 ProjectionForTexture(const Matrix4& projection, bool renderIntoTexture);
    Frustum GetFrustum() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    // A number that stays the same while the conversions above give the same
    // answers (the pose and projection are the kept ones) and is new, never
    // used by any camera before, once they are taken again. Lets a caller keep
    // its own converted points until the camera moves or changes.
    std::uint64_t ViewSerial() const { return CurrentView().serial; }
    // A number that moves whenever a setting above (projection, clip
    // planes, aspect, depth, mask, clear mode, background, viewport, target)
    // takes another value, and stays when one is written again unchanged: the
    // game sets some every frame. Drawn from one count for all cameras, so a
    // copy or another camera at the same address never shows an old number.
    // The size of the screen or target is not a setting: PixelRect reads it.
    std::uint64_t SettingsSerial() const { return settingsSerial_; }
    // The number of the last settings serial drawn: it stands while no
    // camera's setting changed and no camera was made, so one read tells a
    // frame that every camera's settings stand.
    static std::uint64_t SettingsCount() { return settingsCount_; }

    // Renders this camera now, outside the frame's order.
    void Render();
    // Renders done so far, by the frame or by Render().
    std::int64_t RenderCount() const { return renders_; }

    static CameraView* Main(const World& world);

    // The engine's hook that runs before any camera culls, with the camera;
    // before the camera node's own before-cull hooks.
    using CullListener = std::function<void(CameraView&)>;
    static std::uint64_t AddBeforeCullListener(CullListener listener);
    static void RemoveBeforeCullListener(std::uint64_t id);
    static void NotifyBeforeCull(CameraView& camera);
    // Listeners added and not yet settled away, those waiting included.
    static std::size_t BeforeCullListenerCount() { return cullListeners_; }
    static void ResetListeners();

protected:
    // Writes a setting and moves the serial only when the value changes, by
    // its bits (a NaN written again stands, -0 after 0 does not).
    template <class T>
    void Store(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        settingsSerial_ = NextSettingsSerial();
    }

private:
    friend class RenderStep;
    // What the conversions read: the pose of the camera's node, the
    // projection with its aspect, the pixel rectangle and (when asked) the
    // frustum. Taken once and kept while everything it came from is as it
    // was: the placements of the node and of each node above it (by their
    // creation index and change count), the settings and the size of the
    // screen or target. So a frame's many projections share one pose, and a
    // camera moved in the middle of a frame is taken again at its next use.
    // Cameras are scene components: only the main thread converts.
    struct View {
        static constexpr std::size_t kMaxDepth = 8;  // a deeper camera is taken at every use
        // What it was taken from, what a check that finds it current reads
        // first side by side.
        bool taken = false;
        int width = 0;
        int height = 0;
        const SceneNode* node = nullptr;
        // The settings serial and the count of all placements' changes when
        // it was last found current: while both stand, nothing it came from
        // can have moved, and the chain is not walked.
        std::uint64_t settingsAt = 0;
        std::uint64_t placementsAt = 0;
        std::uint64_t serial = 0;  // of this taking, from one count for all cameras
        std::size_t depth = 0;
        std::array<std::pair<std::uint64_t, std::uint64_t>, kMaxDepth> chain{};
        Projection settings;
        float aspectSetting = 0.0f;
        Rect viewport;
        // What it holds.
        glm::dvec3 position{0.0};
        glm::dquat rotation{1.0, 0.0, 0.0, 0.0};
        glm::dquat toFront{1.0, 0.0, 0.0, 0.0};  // the rotation's inverse
        Projection projection;
        Projection::Extent extent;
        Rect pixels;
        bool hasFrustum = false;
        Frustum frustum;

        glm::dvec3 ToFront(const Vector3& world) const { return toFront * (glm::dvec3(world) - position); }
        Vector3 ToWorld(const glm::dvec3& front) const { return Vector3(position + rotation * front); }
        Ray RayThrough(const Vector3& viewport) const;
    };
    const View& CurrentView() const;
    static std::uint64_t NextSettingsSerial() {
        CameraSettingsWake::Note();
        return ++settingsCount_;
    }
    static inline std::uint64_t settingsCount_ = 0;
    static inline std::size_t cullListeners_ = 0;  // kept by every change of the listeners
    static Frustum FrustumOf(const Projection& p, const glm::dvec3& position, const glm::dquat& rotation);
    bool ViewIsCurrent(int width, int height) const;
    void TakeView(int width, int height) const;

    Projection projection_;
    float aspect_ = 0.0f;  // 0: from the pixel rectangle
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    ClearMode clearMode_ = ClearMode::Skybox;
    Colour background_{0.19215687f, 0.3019608f, 0.4745098f, 0.019607844f};  // the engine's default
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTarget> target_;
    std::int64_t renders_ = 0;
    RenderStep* step_ = nullptr;  // where it is registered while live
    // Before the view, beside the fields a check of the view reads first.
    std::uint64_t settingsSerial_ = NextSettingsSerial();  // not copied
    mutable View view_;                                    // not copied: a copy takes its own
};

}  // namespace stage
