#include "Stage/ui/PointerRouter.h"

#include "Stage/input/ScreenInfo.h"
#include "Stage/scene/LayoutVersion.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/PointerListener.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiCollider.h"
#include "Stage/ui/Widget.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace stage {

namespace {

std::unique_ptr<PointerRouter>& Slot() {
    static std::unique_ptr<PointerRouter> slot;
    return slot;
}

struct Delivery {
    const PointerEvent* event = nullptr;
    SceneNode* target = nullptr;
    const PointerRouter::Pointer* pointer = nullptr;
};
Delivery g_current;

std::vector<PointerRouter*>& Routers() {
    static std::vector<PointerRouter*> routers;
    return routers;
}

constexpr std::array<KeyCode, 11> kEditingKeys{KeyCode::Backspace, KeyCode::Delete,     KeyCode::Return,
                                               KeyCode::Tab,       KeyCode::Escape,     KeyCode::LeftArrow,
                                               KeyCode::RightArrow, KeyCode::UpArrow,   KeyCode::DownArrow,
                                               KeyCode::Home,      KeyCode::End};

// The live candidates of the hit test, in the order of World::Walk: the
// world keeps the colliders and the widgets in tree order, so this visits
// them and nothing else.
void CollectCandidates(const World& world, std::vector<UiCollider*>& colliders, std::vector<Widget*>& targets) {
    for (NodeComponent* c : world.KindMembers(TreeKind::UiCollider)) {
        auto* col = static_cast<UiCollider*>(c);
        if (col->Enabled() && col->IsLive()) colliders.push_back(col);
    }
    for (NodeComponent* c : world.KindMembers(TreeKind::Widget)) {
        auto* w = static_cast<Widget*>(c);
        if (w->Enabled() && w->RaycastTarget() && w->IsLive()) targets.push_back(w);
    }
}

// The depth that orders a node's hit: its own widget's, else the highest
// of the widgets below it.
// Walks the components in place: a hit test runs for every pointer every
// frame and fills no list.
void HighestBelow(const SceneNode& node, std::pair<int, int>& best, bool& any) {
    if (!node.ActiveInHierarchy()) return;
    for (const auto& c : node.Components()) {
        const auto* w = dynamic_cast<const Widget*>(c.get());
        if (!w || !w->IsLive()) continue;
        const std::pair<int, int> d{w->PanelDepth(), w->Depth()};
        if (!any || d > best) best = d;
        any = true;
    }
    for (const auto& ch : node.Children()) HighestBelow(*ch, best, any);
}

std::pair<int, int> HitDepth(const SceneNode& node) {
    for (const auto& c : node.Components()) {
        const auto* w = dynamic_cast<const Widget*>(c.get());
        if (w && w->IsLive()) return {w->PanelDepth(), w->Depth()};
    }
    std::pair<int, int> best{INT_MIN, INT_MIN};
    bool any = false;
    HighestBelow(node, best, any);
    if (any) return best;
    const ClipPanel* p = node.GetComponentInParent<ClipPanel>();
    return {p ? p->Depth() : 0, INT_MIN};
}

// The world matrices and rotations of the nodes of one hit test. The
// candidates come in tree order, so each shares most of its parents with
// the one before: the poses of the last candidate's parents are kept, and
// only what lies below the shared part is worked out, with the same
// products as Placement's LocalToWorld and WorldRotation.
class WorldPoses {
public:
    void Clear() { chain_.clear(); }

    const std::pair<Matrix4, Rotation>& Of(const SceneNode& node) {
        path_.clear();
        for (const SceneNode* n = &node; n; n = n->Parent()) path_.push_back(n);
        std::size_t shared = 0;
        while (shared < chain_.size() && shared < path_.size() &&
               chain_[shared].node == path_[path_.size() - 1 - shared]) {
            ++shared;
        }
        chain_.resize(shared);
        for (std::size_t k = shared; k < path_.size(); ++k) {
            const Placement& pl = path_[path_.size() - 1 - k]->GetPlacement();
            if (k == 0) {
                chain_.push_back({path_.back(), {pl.LocalMatrix(), pl.LocalRotation()}});
            } else {
                const auto& up = chain_[k - 1].pose;
                chain_.push_back({path_[path_.size() - 1 - k],
                                  {up.first * pl.LocalMatrix(), (up.second * pl.LocalRotation()).Normalized()}});
            }
        }
        return chain_.back().pose;
    }

private:
    struct Link {
        const SceneNode* node;
        std::pair<Matrix4, Rotation> pose;
    };
    std::vector<Link> chain_;  // root first
    std::vector<const SceneNode*> path_;
};

// The node and its parents: where the node stands on screen, so a change
// of any of their placements may move a hit (LayoutVersion).
void WatchPlacements(SceneNode* node) {
    for (SceneNode* n = node; n; n = n->Parent()) n->GetPlacement().Watch();
}

std::optional<PointerRouter::Hit> HitRect(const UiCamera& cam, const Ray& ray, SceneNode& node, const Rect& rect,
                                          float localZ, WorldPoses& poses) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return std::nullopt;
    // The node's matrix (the way back into local units comes from it) and
    // its rotation, from the poses its parents share with other candidates.
    const auto& [toWorld, rotation] = poses.Of(node);
    const Vector3 origin = mat::MultiplyPoint3x4(toWorld, {0.0f, 0.0f, localZ});
    const Vector3 normal = rotation * vec::Forward;
    const float denom = vec::Dot(ray.Direction(), normal);
    if (std::fabs(denom) < 1e-6f) return std::nullopt;
    const float t = vec::Dot(origin - ray.Origin(), normal) / denom;
    if (!std::isfinite(t) || t < 0.0f) return std::nullopt;  // the ray starts on the near plane
    const Vector3 world = ray.GetPoint(t);
    const float along = cam.WorldToViewportPoint(world).z;
    if (along < cam.NearClip() || along > cam.FarClip()) return std::nullopt;
    const Vector3 local = mat::MultiplyPoint3x4(mat::Inverse(toWorld), world);
    if (!rect.Contains({local.x, local.y})) return std::nullopt;
    for (SceneNode* n = &node; n; n = n->Parent()) {
        if (const ClipPanel* panel = n->GetComponent<ClipPanel>()) {
            if (panel->IsLive() && !panel->IsVisible(world)) return std::nullopt;
        }
    }
    PointerRouter::Hit hit;
    hit.node = &node;
    hit.camera = const_cast<UiCamera*>(&cam);
    hit.worldPoint = world;
    hit.distance = along;
    const auto depth = HitDepth(node);
    hit.panelDepth = depth.first;
    hit.widgetDepth = depth.second;
    return hit;
}

}  // namespace

PointerRouter& PointerRouter::GetInstance() {
    // The list of live routers is made first so that it outlives the shared
    // router at exit (function statics are destroyed in reverse order).
    Routers();
    auto& s = Slot();
    if (!s) s = std::make_unique<PointerRouter>();
    return *s;
}

void PointerRouter::ResetInstance() { Slot().reset(); }

PointerRouter::PointerRouter() { Routers().push_back(this); }

PointerRouter::PointerRouter(World& world, InputState& input) : world_(&world), input_(&input) {
    Routers().push_back(this);
}

World& PointerRouter::GetWorld() const { return world_ ? *world_ : World::GetInstance(); }

InputState& PointerRouter::Input() const { return input_ ? *input_ : InputState::GetInstance(); }

PointerRouter::~PointerRouter() {
    Detach();
    auto& r = Routers();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

PointerRouter* PointerRouter::ForWorld(const World* world) {
    if (!world) return nullptr;
    const auto& r = Routers();
    for (auto it = r.rbegin(); it != r.rend(); ++it) {
        if ((*it)->world_ == world) return *it;
    }
    // Routers on the shared world follow it through resets.
    if (world == &World::GetInstance()) {
        for (auto it = r.rbegin(); it != r.rend(); ++it) {
            if (!(*it)->world_) return *it;
        }
        return &GetInstance();
    }
    return nullptr;
}

void PointerRouter::Attach(FrameLoop& loop) {
    Detach();
    loop_ = &loop;
    handler_ = loop.AddMember<&PointerRouter::Update>(FramePhase::Frame, *this, -50, "ui pointer");
}

void PointerRouter::Detach() {
    if (!loop_) return;
    loop_->RemoveHandler(handler_);
    loop_ = nullptr;
    handler_ = 0;
}

const PointerEvent* PointerRouter::CurrentEvent() { return g_current.event; }
SceneNode* PointerRouter::CurrentTarget() { return g_current.target; }
const PointerRouter::Pointer* PointerRouter::CurrentPointer() { return g_current.pointer; }

const PointerRouter::Pointer* PointerRouter::Touch(int fingerId) const {
    auto it = touches_.find(fingerId);
    return it == touches_.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- hit tests

// The UI cameras are tried from the highest depth down; the first camera
// with a hit decides. Candidates are live colliders and widgets marked as
// raycast targets, on nodes whose layer the camera both sees and takes
// events on, hit inside the clip area of every clipping panel above them.
// Of the hits, the highest panel depth wins, then the highest widget depth
// (a collider without a widget takes the highest depth of the widgets below
// it), then the nearest.
std::vector<PointerRouter::Hit> PointerRouter::RaycastAll(const Vector2& screen) const { return HitsAt(screen); }

PointerRouter::CameraState PointerRouter::StateOf(const UiCamera& camera) {
    CameraState s;
    s.camera = &camera;
    s.settings = camera.SettingsSerial();
    s.eventMask = camera.EventMask();
    s.eventRange = camera.EventRange();
    const Rect r = camera.PixelRect();
    s.pixelRect[0] = r.x;
    s.pixelRect[1] = r.y;
    s.pixelRect[2] = r.width;
    s.pixelRect[3] = r.height;
    return s;
}

// One number for the kinds a cast reads: each kind's version is drawn from
// one counter that only grows, so the highest of them moves whenever any does.
std::uint64_t PointerRouter::CandidatesVersion(const World& world) {
    return std::max({world.KindVersion(TreeKind::UiCollider), world.KindVersion(TreeKind::Widget),
                     world.KindVersion(TreeKind::ClipPanel)});
}

bool PointerRouter::SameState(const CameraState& a, const CameraState& b) {
    // The floats by their bits, as LayoutVersion compares placements.
    const auto same = [](float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return a.camera == b.camera && a.settings == b.settings && a.eventMask == b.eventMask &&
           same(a.eventRange, b.eventRange) &&
           std::memcmp(a.pixelRect, b.pixelRect, sizeof a.pixelRect) == 0;
}

const std::vector<UiCamera*>& PointerRouter::Cameras() const {
    World& world = GetWorld();
    bool same = reuseHits && camerasWorld_ == &world && camerasVersion_ == world.KindVersion(TreeKind::Camera);
    for (std::size_t i = 0; same && i < cameras_.size(); ++i) {
        const float depth = cameras_[i]->Depth();
        same = std::memcmp(&depth, &cameraDepths_[i], sizeof depth) == 0;
    }
    if (same) return cameras_;
    UiCamera::AllByDepth(world, cameras_);
    camerasWorld_ = &world;
    camerasVersion_ = world.KindVersion(TreeKind::Camera);
    cameraDepths_.clear();
    for (const UiCamera* cam : cameras_) {
        cameraDepths_.push_back(cam->Depth());
        // Where a camera stands decides every hit (LayoutVersion); a new
        // parent of its node moves the camera kind, so the marks are set
        // again then.
        WatchPlacements(cam->Node());
    }
    return cameras_;
}

// A cast reads the point, the UI cameras (their nodes' placements and their
// own settings), the candidates, the widgets below them and the clipping
// panels above them (their kinds' versions) and the candidates' placements,
// rectangles, depths and clipping panels (LayoutVersion); while none of them
// moved, the last cast's hits are what a new one would find.
bool PointerRouter::HitsStand(const Vector2& screen) const {
    World& world = GetWorld();
    const bool kept = reuseHits && hitsValid_ && std::memcmp(&hitsScreen_, &screen, sizeof screen) == 0;
    if (kept && standKeyed_ && standKey_ == StandKeyOf(world)) return true;
    standKeyed_ = false;
    Cameras();
    bool same = kept && hitsWorld_ == &world && hitsTreeVersion_ == CandidatesVersion(world) &&
                hitsLayoutVersion_ == LayoutVersion::Current() && hitsCameras_.size() == cameras_.size();
    for (std::size_t i = 0; same && i < cameras_.size(); ++i) same = SameState(hitsCameras_[i], StateOf(*cameras_[i]));
    if (same) {
        standKey_ = StandKeyOf(world);
        standKeyed_ = true;
    }
    return same;
}

PointerRouter::StandKey PointerRouter::StandKeyOf(const World& world) {
    const ScreenInfo& screen = ScreenInfo::GetInstance();
    return {&world,
            world.KindVersion(TreeKind::Camera),
            CandidatesVersion(world),
            LayoutVersion::Current(),
            CameraView::SettingsCount(),
            screen.Width(),
            screen.Height()};
}

const std::vector<PointerRouter::Hit>& PointerRouter::HitsAt(const Vector2& screen) const {
    if (HitsStand(screen)) return hits_;
    World& world = GetWorld();
    ++casts_;
    hitsValid_ = true;
    hitsScreen_ = screen;
    hitsWorld_ = &world;
    hitsTreeVersion_ = CandidatesVersion(world);
    hitsLayoutVersion_ = LayoutVersion::Current();
    hitsCameras_.clear();
    for (const UiCamera* cam : cameras_) hitsCameras_.push_back(StateOf(*cam));
    CollectHits(screen, hits_);
    return hits_;
}

// The lists live in the router and keep their storage: this runs for every
// pointer every frame, and an idle frame allocates nothing.
void PointerRouter::CollectHits(const Vector2& screen, std::vector<Hit>& hits) const {
    hits.clear();
    const std::vector<UiCamera*>& cameras = Cameras();
    if (cameras.empty()) return;
    // Gathered again only after a candidate could have come, gone, moved or
    // turned on or off: that moves its kind's version.
    std::vector<UiCollider*>& colliders = colliders_;
    std::vector<Widget*>& targets = targets_;
    const World& world = GetWorld();
    if (candidatesWorld_ != &world || candidatesVersion_ != CandidatesVersion(world)) {
        colliders.clear();
        targets.clear();
        CollectCandidates(world, colliders, targets);
        for (const UiCollider* c : colliders) WatchPlacements(c->Node());
        for (const Widget* w : targets) WatchPlacements(w->Node());
        candidatesWorld_ = &world;
        candidatesVersion_ = CandidatesVersion(world);
    }
    // Only this call uses the poses, and it runs no game code meanwhile.
    static WorldPoses poses;
    poses.Clear();
    for (UiCamera* cam : cameras) {
        if (!cam->ContainsScreenPoint(screen)) continue;
        const Ray ray = cam->ScreenPointToRay(screen);
        for (UiCollider* c : colliders) {
            SceneNode* n = c->Node();
            if (!n || !cam->ReceivesEventsOn(n->Layer())) continue;
            if (auto h = HitRect(*cam, ray, *n, c->LocalRect(), c->LocalZ(), poses)) hits.push_back(*h);
        }
        for (Widget* w : targets) {
            SceneNode* n = w->Node();
            if (!n || !cam->ReceivesEventsOn(n->Layer())) continue;
            if (std::any_of(hits.begin(), hits.end(), [n](const Hit& h) { return h.node == n; })) continue;
            if (auto h = HitRect(*cam, ray, *n, w->LocalRect(), 0.0f, poses)) hits.push_back(*h);
        }
        if (!hits.empty()) break;
    }
    const auto before = [](const Hit& a, const Hit& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
        if (a.widgetDepth != b.widgetDepth) return a.widgetDepth > b.widgetDepth;
        return a.distance < b.distance;
    };
    // A stable insertion sort: the hits are few, and std::stable_sort takes
    // a scratch buffer from the heap.
    for (auto it = hits.begin(); it != hits.end(); ++it) {
        std::rotate(std::upper_bound(hits.begin(), it, *it, before), it, it + 1);
    }
}

std::optional<PointerRouter::Hit> PointerRouter::Raycast(const Vector2& screen) const {
    const std::vector<Hit>& hits = HitsAt(screen);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

bool PointerRouter::IsOverUi(const Vector2& screen) const { return Raycast(screen).has_value(); }

bool PointerRouter::IsOverUi() const {
    for (const auto& t : Input().Touches()) {
        if (IsOverUi(t.position)) return true;
    }
    const Vector3 m = Input().MousePosition();
    return IsOverUi(Vector2(m.x, m.y));
}

// ---------------------------------------------------------------- delivery

PointerRouter::ObserverId PointerRouter::AddObserver(Observer observer) {
    const ObserverId id = ++nextObserver_;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void PointerRouter::RemoveObserver(ObserverId id) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [id](const auto& o) { return o.first == id; }),
                     observers_.end());
}

bool PointerRouter::Deliver(SceneNode& target, const PointerEvent& e) {
    if (target.IsDestroyed() || !target.ActiveInHierarchy()) return false;
    const Delivery saved = g_current;
    g_current.event = &e;
    g_current.target = &target;
    const NodeRef keep(&target);

    const auto observers = observers_;
    for (const auto& [id, obs] : observers) {
        try {
            obs(target, e);
        } catch (const std::exception& ex) {
            spdlog::error("Pointer observer failed: {}", ex.what());
        }
    }
    auto deliverTo = [&](SceneNode& node) {
        std::vector<std::weak_ptr<NodeComponent>> listeners;
        for (const auto& c : node.Components()) {
            if (dynamic_cast<PointerListener*>(c.get())) listeners.push_back(c);
        }
        for (const auto& w : listeners) {
            auto c = w.lock();
            if (!c || !c->IsLive()) continue;
            try {
                dynamic_cast<PointerListener*>(c.get())->OnPointerEvent(e);
            } catch (const std::exception& ex) {
                spdlog::error("{} on {}: {} failed: {}", c->TypeName(), node.Path(), PointerEvent::KindName(e.kind),
                              ex.what());
            }
        }
    };
    deliverTo(target);
    if (SceneNode* g = generic_.Get(); g && g != &target && keep) deliverTo(*g);
    g_current = saved;
    return true;
}

void PointerRouter::Send(const NodeRef& target, PointerEvent e, Pointer* p) {
    SceneNode* n = target.Get();
    if (!n) return;
    if (p) {
        e.pointerId = p->id;
        e.hasPosition = true;
        e.screenPosition = p->position;
        e.camera = p->camera;
    }
    const Pointer* saved = g_current.pointer;
    g_current.pointer = p;
    Deliver(*n, e);
    g_current.pointer = saved;
}

void PointerRouter::SetSelected(SceneNode* node) {
    SceneNode* old = selected_.Get();
    if (old == node) return;
    selected_ = NodeRef(node);
    if (old) Send(NodeRef(old), PointerEvent::WithFlag(PointerEventKind::Select, false), nullptr);
    // The old node's handler may have moved the selection on.
    if (node && selected_.Get() == node) Send(NodeRef(node), PointerEvent::WithFlag(PointerEventKind::Select, true), nullptr);
}

bool PointerRouter::InputHasFocus() const {
    SceneNode* s = selected_.Get();
    if (!s) return false;
    const TextField* f = s->GetComponent<TextField>();
    return f && f->IsLive() && f->IsSelected();
}

// ---------------------------------------------------------------- frames

// A pass after one that left nothing under way, on the same input (its
// frame serial) and with the mouse's hits holding, sends nothing: no touch
// to follow, no key or text to deliver, and the mouse's frame stands
// (MouseStands: no tooltip counting down), which only counts a hovered
// node's time, with the same sum as there. So the headless client, which
// gets no input at all, reads this and leaves.
void PointerRouter::Update() {
    if (idle_ && idleInput_ == Input().FrameSerial() && idleUses_ == Uses() &&
        (!useMouse || (mouseCast_ == casts_ && (tooltipShown_ || tooltipDelay <= 0.0f || !hovered_) &&
                       HitsStand(mouse_.position)))) {
        if (useMouse && hovered_) tooltipTimer_ += GetWorld().Clock().UnscaledDeltaTime();
        ++idlePasses_;
        return;
    }
    const FrameClock& clock = GetWorld().Clock();
    const double now = clock.UnscaledTimeAsDouble();
    const float realDelta = clock.UnscaledDeltaTime();
    if (useTouch) ProcessTouches(now);
    if (useMouse) ProcessMouse(now, realDelta);
    if (useKeyboard) ProcessKeyboard();
    RememberIdle();
}

std::uint8_t PointerRouter::Uses() const {
    return static_cast<std::uint8_t>((useMouse ? 1 : 0) | (useTouch ? 2 : 0) | (useKeyboard ? 4 : 0) |
                                     (reuseHits ? 8 : 0));
}

// A quiet input has no touch, press, release, wheel or text, so the touch
// and keyboard passes find nothing (the touches gone were let go of by this
// pass). The mouse's next frame may stand when no button is held and the
// pointer is where this pass left it with no motion; whether a tooltip
// counts down is asked at the pass, as the settings may change.
void PointerRouter::RememberIdle() {
    const InputState& in = Input();
    const Vector2 still(0.0f);
    idle_ = reuseHits && in.IsQuiet() &&
            (!useMouse || (mouse_.seen && !mouse_.pressed && !in.GetMouseButton(0) &&
                           std::memcmp(&mouse_.delta, &still, sizeof still) == 0));
    idleInput_ = in.FrameSerial();
    idleUses_ = Uses();
}

void PointerRouter::Refresh(Pointer& p, const Vector2& position, bool buttonChanged) {
    p.delta = p.seen ? position - p.position : Vector2(0.0f);
    p.position = position;
    p.seen = true;
    // Presses and releases always cast anew: what they reach is the one hit
    // that must never be taken from an earlier frame.
    if (buttonChanged) hitsValid_ = false;
    auto hit = Raycast(position);
    if (&p == &mouse_) mouseCast_ = casts_;
    p.current = hit ? NodeRef(hit->node) : NodeRef();
    p.camera = hit ? hit->camera : nullptr;
    p.worldPosition = hit ? hit->worldPoint : Vector3(0.0f);
    if (!hit) {
        // Outside any widget the pointer still has a place in the UI world,
        // which drags read.
        Cameras();
        if (!cameras_.empty()) {
            p.camera = cameras_.front();
            p.worldPosition = cameras_.front()->ScreenToWorld(position);
        }
    }
    if (&p == &mouse_) lastHit_ = hit;
}

// The mouse (left button) alone has hover and tooltips: when the node under
// the pointer changes while no button is held, hover(false) goes to the old
// node and hover(true) to the new one; after tooltipDelay real seconds of a
// still pointer on a hovered node comes tooltip(true), and moving, pressing
// or leaving sends tooltip(false). The wheel sends scroll(delta) to the node
// under the mouse.
//
// A frame in which the mouse stands where it stood with no button, press or
// wheel, no tooltip counting down, and the hits it read last still hold,
// would only count the shown tooltip's time: that is all it does.
bool PointerRouter::MouseStands(const Vector2& position, bool buttons, float wheel) const {
    const Pointer& p = mouse_;
    if (!reuseHits || buttons || wheel != 0.0f || !p.seen || p.pressed) return false;
    if (std::memcmp(&p.position, &position, sizeof position) != 0) return false;
    if (hovered_ && !tooltipShown_ && tooltipDelay > 0.0f) return false;
    return mouseCast_ == casts_ && HitsStand(position);
}

void PointerRouter::ProcessMouse(double now, float realDelta) {
    const Vector3 m = Input().MousePosition();
    Pointer& p = mouse_;
    p.id = kMouseId;
    const bool down = Input().GetMouseButtonDown(0);
    const bool held = Input().GetMouseButton(0);
    const bool up = Input().GetMouseButtonUp(0);
    if (MouseStands({m.x, m.y}, down || held || up, Input().MouseScrollDelta().y)) {
        p.delta = Vector2(0.0f);
        if (hovered_) tooltipTimer_ += realDelta;
        return;
    }
    Refresh(p, {m.x, m.y}, down || up);
    const bool moved = p.delta != Vector2(0.0f);

    if (tooltipShown_ && (moved || down || p.current.Get() != tooltip_.Get())) {
        tooltipShown_ = false;
        Send(tooltip_, PointerEvent::WithFlag(PointerEventKind::Tooltip, false), &p);
        tooltip_.Reset();
    }
    if (!p.pressed && p.current.Get() != hovered_.Get()) {
        const NodeRef old = hovered_;
        hovered_ = p.current;
        tooltipTimer_ = 0.0f;
        Send(old, PointerEvent::WithFlag(PointerEventKind::Hover, false), &p);
        Send(hovered_, PointerEvent::WithFlag(PointerEventKind::Hover, true), &p);
    }
    if (moved || p.pressed) {
        tooltipTimer_ = 0.0f;
    } else if (hovered_) {
        tooltipTimer_ += realDelta;
        if (!tooltipShown_ && tooltipDelay > 0.0f && tooltipTimer_ >= tooltipDelay) {
            tooltipShown_ = true;
            tooltip_ = hovered_;
            Send(tooltip_, PointerEvent::WithFlag(PointerEventKind::Tooltip, true), &p);
        }
    }
    const Vector2 wheel = Input().MouseScrollDelta();
    if (wheel.y != 0.0f) Send(p.current, PointerEvent::ScrollBy(wheel.y), &p);

    ProcessButton(p, down, held, up, false, dragThreshold, now);

    if (up && p.current.Get() != hovered_.Get()) {
        const NodeRef old = hovered_;
        hovered_ = p.current;
        Send(old, PointerEvent::WithFlag(PointerEventKind::Hover, false), &p);
        Send(hovered_, PointerEvent::WithFlag(PointerEventKind::Hover, true), &p);
    }
}

void PointerRouter::ProcessTouches(double now) {
    for (const auto& t : Input().Touches()) {
        Pointer& p = touches_[t.fingerId];
        p.id = t.fingerId;
        if (t.phase == TouchPhase::Began) p.seen = false;
        const bool down = t.phase == TouchPhase::Began;
        const bool up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        Refresh(p, t.position, down || up);
        ProcessButton(p, down, !up, up, t.phase == TouchPhase::Canceled, touchDragThreshold, now);
    }
    // Fingers that are gone keep only their click history.
    for (auto it = touches_.begin(); it != touches_.end();) {
        const bool present = std::any_of(Input().Touches().begin(), Input().Touches().end(),
                                         [&](const stage::Touch& t) { return t.fingerId == it->first; });
        if (!present && !it->second.pressed) {
            it->second.current.Reset();
            it->second.seen = false;
        }
        ++it;
    }
}

// For the mouse and each touch: a press sends press(true) to the node under
// the pointer, which becomes the selected one (pressing on nothing clears
// the selection). Once a held pointer has travelled `threshold` pixels,
// dragStart goes to the pressed node, then drag(delta) for every movement,
// with dragOver / dragOut to the nodes passed over. The release sends
// press(false); after a drag, drop(dragged) to the node under the pointer
// and dragEnd to the dragged one; without a drag, click when the pointer is
// still over the pressed node, and doubleClick too when the previous click
// on it came less than doubleClickInterval real seconds before.
void PointerRouter::ProcessButton(Pointer& p, bool down, bool held, bool up, bool cancelled, float threshold,
                                  double now) {
    if (down) {
        p.pressed = p.current;
        p.dragged.Reset();
        p.over.Reset();
        p.dragStarted = false;
        p.travelled = 0.0f;
        Send(p.pressed, PointerEvent::WithFlag(PointerEventKind::Press, true), &p);
        SetSelected(p.pressed.Get());
    } else if (held && p.pressed && p.delta != Vector2(0.0f)) {
        p.travelled += glm::length(p.delta);
        if (!p.dragStarted && p.travelled >= threshold) {
            p.dragStarted = true;
            p.dragged = p.pressed;
            Send(p.dragged, PointerEvent::Make(PointerEventKind::DragStart), &p);
        }
        if (p.dragStarted) {
            Send(p.dragged, PointerEvent::DragBy(p.delta), &p);
            if (p.current.Get() != p.over.Get()) {
                PointerEvent out = PointerEvent::Make(PointerEventKind::DragOut);
                out.other = p.dragged.Get();
                Send(p.over, out, &p);
                p.over = p.current;
                PointerEvent over = PointerEvent::Make(PointerEventKind::DragOver);
                over.other = p.dragged.Get();
                Send(p.over, over, &p);
            }
        }
    }
    if (!up) return;
    if (p.pressed) {
        const NodeRef pressed = p.pressed;
        Send(pressed, PointerEvent::WithFlag(PointerEventKind::Press, false), &p);
        if (p.dragStarted) {
            if (!cancelled && p.current) Send(p.current, PointerEvent::DropOf(p.dragged.Get()), &p);
            Send(p.dragged, PointerEvent::Make(PointerEventKind::DragEnd), &p);
        } else if (!cancelled && p.current.Get() == pressed.Get()) {
            Send(pressed, PointerEvent::Make(PointerEventKind::Click), &p);
            if (p.lastClick.Get() == pressed.Get() && now - p.lastClickTime < doubleClickInterval) {
                Send(pressed, PointerEvent::Make(PointerEventKind::DoubleClick), &p);
                p.lastClick.Reset();
            } else {
                p.lastClick = pressed;
                p.lastClickTime = now;
            }
        }
    }
    p.pressed.Reset();
    p.dragged.Reset();
    p.over.Reset();
    p.dragStarted = false;
    p.travelled = 0.0f;
}

// Typed text goes to the selected node as input(text), the editing keys
// (backspace, delete, return, tab, escape, arrows, home, end) as key events.
void PointerRouter::ProcessKeyboard() {
    SceneNode* target = selected_.Get();
    if (!target) return;
    const std::string& typed = Input().InputString();
    if (!typed.empty()) Send(selected_, PointerEvent::Typed(typed), nullptr);
    for (KeyCode k : kEditingKeys) {
        if (Input().GetKeyDown(k)) Send(selected_, PointerEvent::KeyDown(k), nullptr);
    }
}

// ---------------------------------------------------------------- simulation

bool PointerRouter::CanReceive(const SceneNode& node) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return false;
    // In place: the development auto-login asks this every frame.
    bool anyCollider = false;
    bool anyEnabled = false;
    for (const auto& c : node.Components()) {
        if (c->IsDestroyed() || c->Node() == nullptr) continue;
        if (const auto* col = dynamic_cast<const UiCollider*>(c.get())) {
            anyCollider = true;
            anyEnabled = anyEnabled || col->Enabled();
        }
    }
    if (anyCollider && !anyEnabled) return false;
    if (const PushButton* b = node.GetComponent<PushButton>(); b && !b->IsEnabledState()) return false;
    return true;
}

SceneNode* PointerRouter::FindNode(std::string_view path) const {
    SceneNode* n = GetWorld().Find(path);
    if (!n) spdlog::warn("Pointer simulation: no active node at \"{}\"", path);
    return n;
}

bool PointerRouter::Simulate(std::string_view path, const PointerEvent& e) {
    SceneNode* n = FindNode(path);
    return n && Simulate(*n, e);
}

bool PointerRouter::Simulate(SceneNode& node, const PointerEvent& e) {
    if (!CanReceive(node)) {
        spdlog::info("Pointer simulation: {} cannot take {} now", node.Path(), PointerEvent::KindName(e.kind));
        return false;
    }
    return Deliver(node, e);
}

bool PointerRouter::SimulateClick(std::string_view path) {
    SceneNode* n = FindNode(path);
    return n && SimulateClick(*n);
}

bool PointerRouter::SimulateClick(SceneNode& node) {
    if (!CanReceive(node)) {
        spdlog::info("Pointer simulation: {} cannot be clicked now", node.Path());
        return false;
    }
    const NodeRef ref(&node);
    Send(ref, PointerEvent::WithFlag(PointerEventKind::Press, true), nullptr);
    SetSelected(ref.Get());
    Send(ref, PointerEvent::WithFlag(PointerEventKind::Press, false), nullptr);
    // A press handler may have hidden or disabled the node.
    if (!ref || !CanReceive(*ref)) return true;
    Send(ref, PointerEvent::Make(PointerEventKind::Click), nullptr);
    return true;
}

}  // namespace stage
