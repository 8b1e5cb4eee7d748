#include "Stage/scene/World.h"

#include "Stage/scene/NodeTemplate.h"
#include "Stage/core/UncaughtErrors.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <exception>

namespace stage {

namespace {

std::unique_ptr<World>& Slot() {
    static std::unique_ptr<World> slot;
    return slot;
}

// The shared world while ResetInstance destroys it: destroyed hooks that ask
// for the shared world get the one they live in, not a new empty one.
World* g_dyingWorld = nullptr;

void CollectPreOrder(SceneNode& n, std::vector<std::shared_ptr<SceneNode>>& out) {
    out.push_back(n.shared_from_this());
    for (auto& ch : n.Children()) CollectPreOrder(*ch, out);
}

bool WalkActive(SceneNode& n, const std::function<bool(SceneNode&)>& visit) {
    if (!n.ActiveSelf() || n.IsDestroyed()) return true;
    if (!visit(n)) return false;
    // By index, holding each child: a visitor may change the hierarchy, and
    // a search must not allocate per node.
    const auto& children = n.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<SceneNode> ch = children[i];
        if (!WalkActive(*ch, visit)) return false;
    }
    return true;
}

}  // namespace

std::uint64_t World::NextCreationIndex() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

World::World(FrameClock& clock) : clock_(&clock) {}

World::~World() {
    Detach();
    tearingDown_ = true;
    auto roots = roots_;
    for (auto& r : roots) DestroyNow(*r);
    roots_.clear();
    graveComponents_.clear();
    graveNodes_.clear();
}

World& World::GetInstance() {
    if (g_dyingWorld) return *g_dyingWorld;
    auto& s = Slot();
    if (!s) s = std::make_unique<World>();
    return *s;
}

void World::ResetInstance() {
    std::unique_ptr<World> old = std::move(Slot());
    g_dyingWorld = old.get();
    old.reset();
    g_dyingWorld = nullptr;
}

void World::LogHookFailure(const NodeComponent& c, const char* hook, const char* what) {
    if (what) {
        spdlog::error("{} of {} on {} failed: {}", hook, c.TypeName(), c.node_ ? c.node_->Path() : "?", what);
    } else {
        spdlog::error("{} of {} on {} failed with an unknown error", hook, c.TypeName(),
                      c.node_ ? c.node_->Path() : "?");
    }
}

template <class F>
void World::Guard(NodeComponent& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogHookFailure(c, hook, e.what());
        UncaughtErrors::Report(hook, std::current_exception());
    } catch (...) {
        LogHookFailure(c, hook, nullptr);
        UncaughtErrors::Report(hook, std::current_exception());
    }
}

template <class F>
void World::ForLive(F&& f, const char* hook) {
    const std::size_t n = components_.size();  // components added now wait for the next pass
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
        auto c = components_[i].lock();
        if (!c || !c->live_ || c->destroyed_) continue;
        Guard(*c, hook, [&] { f(*c); });
    }
}

// --- creation ----------------------------------------------------------------

SceneNode* World::CreateNode(std::string name, SceneNode* parent) {
    if (parent && (parent->world_ != this || parent->destroyed_)) {
        spdlog::error("World: node {} not created under {} (another world or destroyed)", name, parent->Path());
        return nullptr;
    }
    auto node = std::make_shared<SceneNode>(SceneNode::Key{}, this, std::move(name));
    if (parent) {
        node->parent_ = parent;
        parent->children_.push_back(node);
    } else {
        LinkRoot(node);
    }
    return node.get();
}

void World::LinkRoot(const std::shared_ptr<SceneNode>& node) {
    // Roots stay in creation order, whatever order they became roots in.
    auto it = std::upper_bound(roots_.begin(), roots_.end(), node->creationIndex_,
                               [](std::uint64_t idx, const auto& r) { return idx < r->creationIndex_; });
    roots_.insert(it, node);
}

void World::UnlinkRoot(SceneNode& node) {
    std::erase_if(roots_, [&](const auto& r) { return r.get() == &node; });
}

void World::RegisterComponent(NodeComponent& c) {
    c.creationIndex_ = NextCreationIndex();
    components_.push_back(c.weak_from_this());
    if (c.routines_) c.routines_->SetClock(*clock_);
    if (c.deferred_) c.deferred_->SetClock(*clock_);
}

void World::RegisterTree(SceneNode& node) {
    node.world_ = this;
    for (auto& c : node.components_) RegisterComponent(*c);
    for (auto& ch : node.children_) RegisterTree(*ch);
}

void World::RefreshComponent(NodeComponent& c) {
    if (c.destroyed_) return;
    SceneNode* n = c.node_;
    const bool nodeActive = n && n->world_ == this && !n->destroyed_ && n->ActiveInHierarchy();
    if (!c.created_ && nodeActive) {
        c.created_ = true;
        auto keep = c.shared_from_this();
        Guard(c, "OnCreated", [&] { c.OnCreated(); });
        if (c.destroyed_) return;
    }
    const bool live = nodeActive && c.enabled_ && !c.removalPending_ && n->ActiveInHierarchy();
    if (live && !c.live_) {
        c.live_ = true;
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(c.weak_from_this());
        }
        auto keep = c.shared_from_this();
        Guard(c, "OnEnabled", [&] { c.OnEnabled(); });
    } else if (!live && c.live_) {
        c.live_ = false;
        if (c.routines_) c.routines_->StopAll();
        auto keep = c.shared_from_this();
        Guard(c, "OnDisabled", [&] { c.OnDisabled(); });
    }
}

void World::RefreshTree(SceneNode& node) {
    auto keep = node.shared_from_this();
    auto comps = node.components_;
    for (auto& c : comps) RefreshComponent(*c);
    auto children = node.children_;
    for (auto& ch : children) RefreshTree(*ch);
}

SceneNode* World::LinkCopy(const std::shared_ptr<SceneNode>& copy, SceneNode* parent) {
    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(copy);
    } else {
        LinkRoot(copy);
    }
    RegisterTree(*copy);
    RefreshTree(*copy);
    return copy.get();
}

SceneNode* World::Instantiate(const SceneNode& source, SceneNode* parent, bool keepWorld) {
    if (parent && (parent->world_ != this || parent->destroyed_)) {
        spdlog::error("World: copy of {} not made under {} (another world or destroyed)", source.Path(), parent->Path());
        return nullptr;
    }
    auto copy = NodeTemplate::DeepCopy(source, this);
    if (!parent || keepWorld) {
        // Place the copy where the source is in the world.
        const Vector3 pos = source.GetPlacement().WorldPosition();
        const Rotation rot = source.GetPlacement().WorldRotation();
        if (parent) {
            copy->parent_ = parent;
            copy->placement_.SetWorldPosition(pos);
            copy->placement_.SetWorldRotation(rot);
            copy->parent_ = nullptr;
        } else {
            copy->placement_.SetLocalPosition(pos);
            copy->placement_.SetLocalRotation(rot);
        }
    }
    return LinkCopy(copy, parent);
}

SceneNode* World::Instantiate(const SceneNode& source, const Vector3& position, const Rotation& rotation,
                              SceneNode* parent) {
    if (parent && (parent->world_ != this || parent->destroyed_)) return nullptr;
    auto copy = NodeTemplate::DeepCopy(source, this);
    copy->parent_ = parent;  // for the world-to-local conversion only
    copy->placement_.SetWorldPosition(position);
    copy->placement_.SetWorldRotation(rotation);
    copy->parent_ = nullptr;
    return LinkCopy(copy, parent);
}

SceneNode* World::Instantiate(const NodeTemplate& source, SceneNode* parent) {
    return Instantiate(source.Root(), parent, false);
}

SceneNode* World::AddChild(SceneNode* parent, const SceneNode& source) {
    if (parent && (parent->world_ != this || parent->destroyed_)) {
        spdlog::error("World: child copy of {} not made (parent of another world or destroyed)", source.Path());
        return nullptr;
    }
    auto copy = NodeTemplate::DeepCopy(source, this);
    copy->placement_.ResetLocal();
    copy->activeSelf_ = true;
    if (parent) copy->layer_ = parent->layer_;
    return LinkCopy(copy, parent);
}

SceneNode* World::AddChild(SceneNode* parent, const NodeTemplate& source) { return AddChild(parent, source.Root()); }

// --- destruction -------------------------------------------------------------

void World::Destroy(SceneNode* node, float delay) {
    if (!node || node->destroyed_ || node->world_ != this) return;
    node->destroyPending_ = true;
    const double due = clock_->TimeAsDouble() + (delay > 0.0f ? delay : 0.0f);
    pendingDestroys_.push_back({node->weak_from_this(), delay > 0.0f ? due : -1.0});
}

void World::Destroy(NodeComponent* component) {
    if (!component || component->destroyed_ || component->removalPending_) return;
    pendingRemovals_.push_back(component->weak_from_this());
}

void World::DestroyImmediate(SceneNode* node) {
    if (!node || node->destroyed_ || node->world_ != this) return;
    DestroyNow(*node);
}

void World::DestroyNow(SceneNode& node) {
    if (node.destroyed_) return;
    std::vector<std::shared_ptr<SceneNode>> nodes;
    CollectPreOrder(node, nodes);
    // First every live component turns off, then the destroyed hooks run,
    // so a destroyed hook never sees a sibling that is still enabled.
    for (auto& n : nodes) {
        auto comps = n->components_;
        for (auto& c : comps) {
            if (c->live_) {
                c->live_ = false;
                if (c->routines_) c->routines_->StopAll();
                Guard(*c, "OnDisabled", [&] { c->OnDisabled(); });
            }
        }
    }
    for (auto& n : nodes) {
        auto comps = n->components_;
        for (auto& c : comps) {
            if (c->created_ && !c->destroyed_) Guard(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
        }
    }
    for (auto& n : nodes) {
        n->destroyed_ = true;
        for (auto& c : n->components_) {
            c->destroyed_ = true;
            if (c->deferred_) c->deferred_->CancelAll();
            graveComponents_.push_back(c);
        }
    }
    // Detach the tree; its memory goes at the next flush (a hook of it may
    // still be on the stack).
    auto self = node.shared_from_this();
    if (node.parent_) {
        auto& sib = node.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
        node.parent_ = nullptr;
    } else {
        UnlinkRoot(node);
    }
    graveNodes_.push_back(self);
}

void World::RemoveComponentNow(NodeComponent& c) {
    if (c.destroyed_ || !c.node_) return;
    auto keep = c.shared_from_this();
    c.removalPending_ = true;
    if (c.live_) {
        c.live_ = false;
        if (c.routines_) c.routines_->StopAll();
        Guard(c, "OnDisabled", [&] { c.OnDisabled(); });
    }
    if (c.created_) Guard(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    c.destroyed_ = true;
    if (c.deferred_) c.deferred_->CancelAll();
    if (SceneNode* n = c.node_) {
        std::erase_if(n->components_, [&](const auto& p) { return p.get() == &c; });
    }
    graveComponents_.push_back(keep);
}

void World::FlushDestroys() {
    const double now = clock_->TimeAsDouble();
    // Destroyed hooks may destroy more; those go in the same flush, within
    // bounds so that a hook that always destroys again cannot hang the frame.
    for (int round = 0; round < 16; ++round) {
        std::vector<std::shared_ptr<SceneNode>> nodes;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroys_) {
            auto n = p.node.lock();
            if (!n || n->destroyed_) continue;
            if (p.due > now) {
                later.push_back(p);
            } else {
                nodes.push_back(n);
            }
        }
        pendingDestroys_ = std::move(later);
        std::vector<std::shared_ptr<NodeComponent>> comps;
        for (auto& w : pendingRemovals_) {
            if (auto c = w.lock()) comps.push_back(c);
        }
        pendingRemovals_.clear();
        if (nodes.empty() && comps.empty()) break;
        for (auto& n : nodes) DestroyNow(*n);
        for (auto& c : comps) RemoveComponentNow(*c);
    }
    std::erase_if(components_, [](const auto& w) {
        auto c = w.lock();
        return !c || c->destroyed_;
    });
    graveComponents_.clear();
    graveNodes_.clear();
}

void World::ChangeScene(std::string sceneName) {
    auto roots = roots_;
    for (auto& r : roots) {
        if (!r->persistent_) DestroyNow(*r);
    }
    sceneName_ = std::move(sceneName);
    clock_->MarkWorldLoaded();
}

// --- searches ----------------------------------------------------------------

void World::Walk(const std::function<bool(SceneNode&)>& visit) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        std::shared_ptr<SceneNode> r = roots_[i];
        if (!WalkActive(*r, visit)) return;
    }
}

SceneNode* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    SceneNode* found = nullptr;
    const auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        Walk([&](SceneNode& n) {
            if (n.Name() == nameOrPath) found = &n;
            return found == nullptr;
        });
        return found;
    }
    const bool fromRoot = slash == 0;
    std::string_view path = fromRoot ? nameOrPath.substr(1) : nameOrPath;
    const auto cut = path.find('/');
    const std::string_view first = path.substr(0, cut);
    const std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    Walk([&](SceneNode& n) {
        if (fromRoot && n.Parent()) return true;
        if (n.Name() == first) {
            SceneNode* hit = n.FindChild(rest);
            if (hit && hit->ActiveInHierarchy()) found = hit;
        }
        return found == nullptr;
    });
    return found;
}

SceneNode* World::FindWithTag(std::string_view tag) const {
    SceneNode* found = nullptr;
    Walk([&](SceneNode& n) {
        if (n.Tag() == tag) found = &n;
        return found == nullptr;
    });
    return found;
}

std::vector<SceneNode*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneNode*> out;
    Walk([&](SceneNode& n) {
        if (n.Tag() == tag) out.push_back(&n);
        return true;
    });
    return out;
}

// --- frame passes ------------------------------------------------------------

void World::Attach(FrameLoop& loop) {
    Detach();
    loop_ = &loop;
    loopAlive_ = loop.AliveToken();
    handlerIds_.push_back(loop.AddHandler(FramePhase::PhysicsStep, [this] { RunPhysicsStep(); }, 0, "world"));
    handlerIds_.push_back(loop.AddHandler(FramePhase::Frame, [this] { RunFrame(); }, 0, "world"));
    handlerIds_.push_back(loop.AddHandler(FramePhase::Routines, [this] { RunRoutines(); }, 0, "world"));
    handlerIds_.push_back(loop.AddHandler(FramePhase::LateFrame, [this] { RunLateFrame(); }, 0, "world"));
    handlerIds_.push_back(loop.AddHandler(FramePhase::Render, [this] { RunRender(); }, 0, "world"));
    handlerIds_.push_back(loop.AddHandler(FramePhase::EndOfFrame, [this] { FlushDestroys(); }, 1000, "world"));
}

void World::Detach() {
    if (!loop_) return;
    if (!loopAlive_.expired()) {
        for (auto id : handlerIds_) loop_->RemoveHandler(id);
    }
    handlerIds_.clear();
    loop_ = nullptr;
}

void World::RunPhysicsStep() {
    ForLive([](NodeComponent& c) { if (c.started_) c.OnPhysicsStep(); }, "OnPhysicsStep");
}

void World::RunFrame() {
    std::vector<std::shared_ptr<NodeComponent>> starting;
    for (auto& w : startQueue_) {
        if (auto c = w.lock()) starting.push_back(c);
    }
    startQueue_.clear();
    std::sort(starting.begin(), starting.end(),
              [](const auto& a, const auto& b) { return a->creationIndex_ < b->creationIndex_; });
    for (auto& c : starting) {
        c->startQueued_ = false;
        if (c->started_ || c->destroyed_ || !c->live_) continue;
        c->started_ = true;
        Guard(*c, "OnStart", [&] { c->OnStart(); });
    }
    ForLive([](NodeComponent& c) { if (c.started_) c.OnFrame(); }, "OnFrame");
}

void World::RunRoutines() {
    ForLive([](NodeComponent& c) { if (c.routines_) c.routines_->ResumeDue(); }, "routine");
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
        auto c = components_[i].lock();
        if (!c || c->destroyed_ || !c->deferred_) continue;
        Guard(*c, "delayed call", [&] { c->deferred_->FireDue(c->Methods()); });
    }
}

void World::RunLateFrame() {
    ForLive([](NodeComponent& c) { if (c.started_) c.OnLateFrame(); }, "OnLateFrame");
}

void World::RunRender() {
    if (renderPass_) renderPass_->Render();
}

void World::SendAppQuit() {
    ForLive([](NodeComponent& c) { c.OnAppQuit(); }, "OnAppQuit");
}

void World::SendAppFocus(bool focused) {
    ForLive([&](NodeComponent& c) { c.OnAppFocus(focused); }, "OnAppFocus");
}

void World::SendAppPause(bool paused) {
    ForLive([&](NodeComponent& c) { c.OnAppPause(paused); }, "OnAppPause");
}

void World::SendTriggerEnter(SceneNode& node, SceneNode& other) {
    auto comps = node.components_;
    for (auto& c : comps) {
        if (c->live_) Guard(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
    }
}

void World::SendTriggerLeave(SceneNode& node, SceneNode& other) {
    auto comps = node.components_;
    for (auto& c : comps) {
        if (c->live_) Guard(*c, "OnTriggerLeave", [&] { c->OnTriggerLeave(other); });
    }
}

std::size_t World::LiveComponentCount() const {
    std::size_t n = 0;
    for (auto& w : components_) {
        auto c = w.lock();
        if (c && c->live_) ++n;
    }
    return n;
}

}  // namespace stage
