/*
 * Turns a camera node's placement, settings and surface size into conversions between world,
 * viewport and screen points, rays and culling planes. The pose conversions go through
 * CurrentView, which keeps one snapshot and takes it again once the node chain, the settings or
 * the surface size differ. Setters check their value, store it and draw a new settings serial,
 * which also fires the armed wakes. Enabling registers the camera with its world's RenderStep, and
 * disabling takes it out. The main camera lookup and the before-cull listeners live in statics
 * shared by all cameras, with no locking.
 */
#include "Stage/render/CameraView.h"
#include "Stage/render/CameraSettingsWake.h"

#include "Stage/input/ScreenInfo.h"
#include "Stage/render/NamedSetting.h"
#include "Stage/render/RenderStep.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace stage {

namespace {

// The pixel size the viewport is a part of: the target's, else the screen's.
std::pair<int, int> SurfaceSize(const std::shared_ptr<RenderTarget>& target) {
    if (target) return {target->Width(), target->Height()};
    const auto& screen = ScreenInfo::GetInstance();
    return {screen.Width(), screen.Height()};
}

// The last answer of Main: a world's tree version changes with every node,
// component, activation, order or tag change that could change it, and
// versions are never reused across worlds.
struct MainCameraCache {
    const World* world = nullptr;
    std::uint64_t camerasVersion = 0;
    CameraView* camera = nullptr;
};

// One entry for the whole program, so asking about two worlds in turn walks the camera list at
// each switch.
MainCameraCache& MainCache() {
    static MainCameraCache cache;
    return cache;
}

// Notified by index, so a render allocates nothing. While they run, a
// listener removed is only marked (it may be the one running) and one added
// waits; both settle when the last notification ends.
struct Listeners {
    struct Entry {
        std::uint64_t id;
        CameraView::CullListener listener;
        bool removed = false;
    };
    std::uint64_t next = 1;
    std::vector<Entry> list;
    std::vector<Entry> waiting;
    // A count and not a flag, because a listener may set off another notification; the lists
    // settle only when it is back to 0.
    int notifying = 0;
};

Listeners& CullListeners() {
    static Listeners l;
    return l;
}

constexpr std::pair<const char*, ClearMode> kClearModes[] = {{"skybox", ClearMode::Skybox},
                                                             {"solid", ClearMode::SolidColour},
                                                             {"depth", ClearMode::DepthOnly},
                                                             {"nothing", ClearMode::Nothing}};

}  // namespace

// The copy shares the render target but starts with no registration, a render count of 0, a
// settings serial of its own and an untaken view, since those members fall back to their
// initialisers.
CameraView::CameraView(const CameraView& o)
    : CopyableComponent<CameraView>(o),
      projection_(o.projection_),
      aspect_(o.aspect_),
      depth_(o.depth_),
      cullingMask_(o.cullingMask_),
      clearMode_(o.clearMode_),
      background_(o.background_),
      viewport_(o.viewport_),
      target_(o.target_) {}

void CameraView::ReadSettings(const SettingsReader& s) {
    projection_.orthographic = s.GetBool("orthographic", projection_.orthographic);
    if (s.Has("fieldOfView")) SetFieldOfView(s.GetFloat("fieldOfView", projection_.fieldOfView));
    if (s.Has("orthographicSize")) SetOrthographicSize(s.GetFloat("orthographicSize", projection_.orthographicSize));
    // Both planes go in one call, because each is checked against the other. Going from 0.3..1000
    // to 2000..5000, a near plane set alone would be refused against the old far plane of 1000.
    if (s.Has("nearClip") || s.Has("farClip")) {
        SetClipPlanes(s.GetFloat("nearClip", projection_.nearClip), s.GetFloat("farClip", projection_.farClip));
    }
    if (s.Has("aspect")) SetAspect(s.GetFloat("aspect", 0.0f));
    depth_ = s.GetFloat("depth", depth_);
    cullingMask_ = s.GetLayerMask("cullingMask", cullingMask_);
    clearMode_ = ReadNamedSetting(s, "clearMode", clearMode_, kClearModes);
    background_ = s.GetColour("background", background_);
    if (s.Has("viewport")) {
        const auto v = s.GetFloats("viewport");
        if (v.size() == 4) viewport_ = {v[0], v[1], v[2], v[3]};
        else spdlog::error("{}: viewport is not [x, y, w, h]; ignored", s.Context());
    }
    // The depth, mask, clear mode, background and viewport above are written directly, so one
    // serial is drawn here for them, even when nothing differed. It comes last because drawing it
    // calls the armed wakes, which may read this camera.
    settingsSerial_ = NextSettingsSerial();
}

std::uint64_t CameraView::NextSettingsSerial() {
    static std::uint64_t serials = 0;
    CameraSettingsWake::Note();
    return ++serials;
}

void CameraView::SetTarget(std::shared_ptr<RenderTarget> target) {
    // Compares the pointer, not the size: a target that is resized in place draws no serial, and
    // the view notices it by its width and height instead.
    if (target == target_) return;
    target_ = std::move(target);
    settingsSerial_ = NextSettingsSerial();
}

void CameraView::OnEnabled() {
    if (World* w = GetWorld()) {
        step_ = &RenderStep::Of(*w);
        step_->AddCamera(*this);
    }
}

void CameraView::OnDisabled() {
    // Uses the step remembered at enabling, so leaving does not depend on the node still having a
    // world. Null means the camera was never registered.
    if (step_) step_->RemoveCamera(*this);
    step_ = nullptr;
}

void CameraView::SetFieldOfView(float degrees) {
    // 180 itself is out because half of it is 90 degrees, whose tangent has no bound. NaN fails
    // the finite test, and a refused value leaves the old one standing.
    if (!std::isfinite(degrees) || degrees <= 0.0f || degrees >= 180.0f) {
        spdlog::error("CameraView: field of view {} refused", degrees);
        return;
    }
    Store(projection_.fieldOfView, degrees);
}

void CameraView::SetOrthographicSize(float size) {
    if (!std::isfinite(size) || !(size > 0.0f)) {
        spdlog::error("CameraView: orthographic size {} refused", size);
        return;
    }
    Store(projection_.orthographicSize, size);
}

void CameraView::SetClipPlanes(float nearClip, float farClip) {
    // Near may be 0 or negative here, which an orthographic camera can use; only the order and
    // finiteness are checked.
    if (!std::isfinite(nearClip) || !std::isfinite(farClip) || farClip <= nearClip) {
        spdlog::error("CameraView: clip planes {}..{} refused", nearClip, farClip);
        return;
    }
    Store(projection_.nearClip, nearClip);
    Store(projection_.farClip, farClip);
}

void CameraView::SetAspect(float aspect) {
    if (!std::isfinite(aspect) || !(aspect > 0.0f)) {
        spdlog::error("CameraView: aspect {} refused", aspect);
        return;
    }
    Store(aspect_, aspect);
}

float CameraView::Aspect() const {
    // A set aspect wins over the pixels. Otherwise the left half of a 1920x1080 screen gives 960 /
    // 1080, about 0.89, and an empty rectangle gives 1 so that nothing divides by zero.
    if (aspect_ > 0.0f) return aspect_;
    const Rect r = PixelRect();
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

Rect CameraView::PixelRect() const {
    const auto [width, height] = SurfaceSize(target_);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // The viewport {0.5, 0, 0.5, 1} on a 1920x1080 surface becomes {960, 0, 960, 1080}. Nothing is
    // rounded or clamped to the surface.
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

bool CameraView::ContainsScreenPoint(const Vector2& screen) const {
    const Rect r = PixelRect();
    // All four edges count as inside, so a point at x = 960 belongs to both halves of a 1920 pixel
    // wide split screen.
    return screen.x >= r.xMin() && screen.x <= r.xMax() && screen.y >= r.yMin() && screen.y <= r.yMax();
}

Projection CameraView::GetProjection() const {
    Projection p = projection_;
    p.aspect = Aspect();
    return p;
}

bool CameraView::ViewIsCurrent(int width, int height) const {
    const View& v = view_;
    // The target itself is not compared, only its size: swapping it for another of the same size
    // changes no conversion, so the view stays.
    if (!v.taken || v.node != Node() || v.width != width || v.height != height || !(v.settings == projection_) ||
        v.aspectSetting != aspect_ || !(v.viewport == viewport_)) {
        return false;
    }
    std::size_t i = 0;
    for (const SceneNode* n = v.node; n != nullptr; n = n->Parent(), ++i) {
        // The depth test must come first: it stops a chain that has grown longer from reading past
        // the recorded entries. The creation index catches a changed parent, the change count a
        // moved one.
        if (i == v.depth || v.chain[i] != std::pair(n->CreationIndex(), n->GetPlacement().Changes())) return false;
    }
    // Fewer ancestors than recorded also means the node was moved in the tree.
    return i == v.depth;
}

void CameraView::TakeView(int width, int height) const {
    View& v = view_;
    v.node = Node();
    v.width = width;
    v.height = height;
    v.settings = projection_;
    v.aspectSetting = aspect_;
    v.viewport = viewport_;
    v.position = glm::dvec3(0.0);
    v.rotation = glm::dquat(1.0, 0.0, 0.0, 0.0);
    v.depth = 0;
    bool keep = true;
    if (const SceneNode* n = v.node) {
        v.position = glm::dvec3(n->GetPlacement().WorldPosition());
        v.rotation = glm::normalize(glm::dquat(n->GetPlacement().WorldRotation().quat()));
        for (; n != nullptr && keep; n = n->Parent()) {
            // With 8 nodes from camera to root all are recorded and the view is kept. A ninth
            // finds depth at 8, clears keep and ends the walk, so the view is marked as not taken
            // and every later use takes it anew, with a new serial.
            keep = v.depth < View::kMaxDepth;
            if (keep) v.chain[v.depth++] = {n->CreationIndex(), n->GetPlacement().Changes()};
        }
    }
    v.toFront = glm::inverse(v.rotation);
    v.pixels = PixelRect();
    v.projection = GetProjection();
    v.extent = v.projection.GetExtent();
    // The old planes belong to the old pose; GetFrustum builds new ones only if asked.
    v.hasFrustum = false;
    v.taken = keep;
    static std::uint64_t takings = 0;
    v.serial = ++takings;
}

// The reference points at the camera's own view, which a later call may overwrite, so use it
// before anything moves the camera.
const CameraView::View& CameraView::CurrentView() const {
    const auto [width, height] = SurfaceSize(target_);
    if (!ViewIsCurrent(width, height)) TakeView(width, height);
    return view_;
}

Matrix4 CameraView::WorldToCameraMatrix() const {
    const View& pose = CurrentView();
    // The inverse of the camera's placement without scale, then z turned
    // around so the camera looks along -z.
    glm::dmat4 inverse = glm::mat4_cast(glm::inverse(pose.rotation));
    // glm fills matrices column by column, so the last four numbers are the translation.
    // Multiplied on the right, it acts first: the point is moved to the camera's origin, then
    // turned. With the flip, a point 5 units ahead ends at z = -5.
    inverse = inverse * glm::dmat4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -pose.position.x,
                                   -pose.position.y, -pose.position.z, 1.0);
    glm::dmat4 flip(1.0);
    flip[2][2] = -1.0;
    return Matrix4(flip * inverse);
}

Matrix4 CameraView::ProjectionForTexture(const Matrix4& projection, bool /*renderIntoTexture*/) { return projection; }

Frustum CameraView::GetFrustum() const {
    const View& view = CurrentView();
    if (!view.hasFrustum) {
        // Written through the mutable view_, which is the same object that the reference `view`
        // reads below.
        view_.frustum = FrustumOf(view.projection, view.position, view.rotation);
        view_.hasFrustum = true;
    }
    return view.frustum;
}

Frustum CameraView::FrustumOf(const Projection& p, const glm::dvec3& position, const glm::dquat& rotation) {
    const double h = p.HalfHeight();
    const double w = p.HalfWidth();
    // Inward normals in front space, then turned and moved into the world.
    struct Local {
        glm::dvec3 normal;
        double distance;
    };
    std::array<Local, 6> local;
    if (p.orthographic) {
        local = {Local{{1, 0, 0}, w}, Local{{-1, 0, 0}, w}, Local{{0, 1, 0}, h}, Local{{0, -1, 0}, h},
                 Local{{0, 0, 1}, -static_cast<double>(p.nearClip)}, Local{{0, 0, -1}, static_cast<double>(p.farClip)}};
    } else {
        // The side planes pass through the camera, hence distance 0, and w is the half width at
        // distance 1. With w = 1 the left plane keeps x + z >= 0: (-1, 0, 2) is inside, (-2, 0, 1)
        // is outside.
        local = {Local{glm::normalize(glm::dvec3(1, 0, w)), 0.0}, Local{glm::normalize(glm::dvec3(-1, 0, w)), 0.0},
                 Local{glm::normalize(glm::dvec3(0, 1, h)), 0.0}, Local{glm::normalize(glm::dvec3(0, -1, h)), 0.0},
                 Local{{0, 0, 1}, -static_cast<double>(p.nearClip)}, Local{{0, 0, -1}, static_cast<double>(p.farClip)}};
    }
    std::array<Plane, 6> planes;
    for (std::size_t i = 0; i < 6; ++i) {
        const glm::dvec3 n = rotation * local[i].normal;
        // A point is inside when dot(n, point) + distance >= 0, so moving the plane subtracts
        // dot(n, position). An unturned camera at z = 10 with near 1 gets -1 - 10 = -11, which
        // keeps z >= 11.
        planes[i] = Plane(Vector3(n), static_cast<float>(local[i].distance - glm::dot(n, position)));
    }
    return Frustum(planes);
}

Vector3 CameraView::WorldToViewportPoint(const Vector3& world) const {
    const View& v = CurrentView();
    return Vector3(v.projection.ToViewport(v.ToFront(world), v.extent));
}

Vector3 CameraView::ViewportToWorldPoint(const Vector3& viewport) const {
    const View& v = CurrentView();
    return v.ToWorld(v.projection.FromViewport(glm::dvec3(viewport), v.extent));
}

namespace {

// An empty side gives 0 instead of a division by zero. With x = 960 and width 960, screen x 1440
// becomes 0.5; z passes through as the distance in front.
Vector3 ToViewport(const Rect& r, const Vector3& screen) {
    const double x = r.width != 0.0f ? (static_cast<double>(screen.x) - r.x) / r.width : 0.0;
    const double y = r.height != 0.0f ? (static_cast<double>(screen.y) - r.y) / r.height : 0.0;
    return Vector3(glm::dvec3(x, y, screen.z));
}

}  // namespace

Vector3 CameraView::ScreenToViewportPoint(const Vector3& screen) const { return ToViewport(CurrentView().pixels, screen); }

Vector3 CameraView::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect& r = CurrentView().pixels;
    return Vector3(glm::dvec3(r.x + static_cast<double>(viewport.x) * r.width,
                              r.y + static_cast<double>(viewport.y) * r.height, viewport.z));
}

Vector3 CameraView::WorldToScreenPoint(const Vector3& world) const {
    const View& v = CurrentView();
    const Rect& r = v.pixels;
    // Kept in doubles up to the final pixel, so no float rounding comes between the viewport and
    // screen steps.
    const glm::dvec3 vp = v.projection.ToViewport(v.ToFront(world), v.extent);
    return Vector3(glm::dvec3(r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z));
}

Vector3 CameraView::ScreenToWorldPoint(const Vector3& screen) const {
    const View& v = CurrentView();
    const Rect& r = v.pixels;
    const double x = r.width != 0.0f ? (static_cast<double>(screen.x) - r.x) / r.width : 0.0;
    const double y = r.height != 0.0f ? (static_cast<double>(screen.y) - r.y) / r.height : 0.0;
    return v.ToWorld(v.projection.FromViewport({x, y, screen.z}, v.extent));
}

Ray CameraView::View::RayThrough(const Vector3& viewport) const {
    glm::dvec3 origin;
    glm::dvec3 direction;
    projection.RayThrough(viewport.x, viewport.y, extent, origin, direction);
    // The origin is turned and moved into the world, but the direction is only turned, since a
    // position must not be added to it. The z of the viewport point is ignored.
    return Ray(ToWorld(origin), Vector3(rotation * direction));
}

Ray CameraView::ViewportPointToRay(const Vector3& viewport) const { return CurrentView().RayThrough(viewport); }

Ray CameraView::ScreenPointToRay(const Vector3& screen) const {
    const View& v = CurrentView();
    return v.RayThrough(ToViewport(v.pixels, screen));
}

void CameraView::Render() {
    World* w = GetWorld();
    if (!w) {
        spdlog::error("CameraView: Render of a camera outside a world");
        return;
    }
    RenderStep::Of(*w).RenderCamera(*this);
}

CameraView* CameraView::Main(const World& world) {
    MainCameraCache& cache = MainCache();
    const std::uint64_t version = world.KindVersion(TreeKind::Camera);
    // A null answer is kept too, so a world without a main camera is not searched again until its
    // camera version moves.
    if (cache.world == &world && cache.camerasVersion == version) return cache.camera;
    // The cameras in tree order, so the first live one on a tagged node is
    // the one the tag search would reach first.
    CameraView* found = nullptr;
    for (NodeComponent* member : world.KindMembers(TreeKind::Camera)) {
        auto* c = static_cast<CameraView*>(member);
        if (c->IsLive() && c->Node()->CompareTag(kMainCameraTag)) {
            found = c;
            break;
        }
    }
    cache = {&world, version, found};
    return found;
}

std::uint64_t CameraView::AddBeforeCullListener(CullListener listener) {
    auto& l = CullListeners();
    const std::uint64_t id = l.next++;
    (l.notifying > 0 ? l.waiting : l.list).push_back({id, std::move(listener)});
    return id;
}

void CameraView::RemoveBeforeCullListener(std::uint64_t id) {
    auto& l = CullListeners();
    std::erase_if(l.waiting, [id](const auto& e) { return e.id == id; });
    auto it = std::find_if(l.list.begin(), l.list.end(), [id](const auto& e) { return e.id == id; });
    if (it == l.list.end()) return;
    // Erasing now would destroy a listener that may be running and shift the later ones down,
    // making the loop skip one.
    if (l.notifying > 0) it->removed = true;
    else l.list.erase(it);
}

void CameraView::NotifyBeforeCull(CameraView& camera) {
    auto& l = CullListeners();
    ++l.notifying;
    for (std::size_t i = 0; i < l.list.size(); ++i) {
        if (l.list[i].removed) continue;
        // A listener that throws a standard exception is logged and stays registered, and those
        // after it still run.
        try {
            l.list[i].listener(camera);
        } catch (const std::exception& e) {
            spdlog::error("CameraView: before-cull listener {} failed: {}", l.list[i].id, e.what());
        }
    }
    // An inner notification stops here and leaves the settling to the outermost one, whose loop is
    // still indexing the list.
    if (--l.notifying > 0) return;
    std::erase_if(l.list, [](const auto& e) { return e.removed; });
    for (auto& e : l.waiting) l.list.push_back(std::move(e));
    l.waiting.clear();
}

// Also clears the notifying count and restarts the ids at 1, so call it outside a notification and
// drop ids handed out before.
void CameraView::ResetListeners() { CullListeners() = Listeners{}; }

}  // namespace stage
