#include "Stage/scene/World.h"

#include "Stage/scene/SceneChangeWake.h"

#include "Stage/core/UncaughtErrors.h"
#include "Stage/runtime/HeldRun.h"
#include "Stage/scene/NodeTemplate.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <limits>
#include <new>

namespace stage {

namespace {

std::unique_ptr<World>& Slot() {
    static std::unique_ptr<World> slot;
    return slot;
}

// The shared world while ResetInstance destroys it: destroyed hooks that ask
// for the shared world get the one they live in, not a new empty one.
World* g_dyingWorld = nullptr;

// Lists that destroying fills, kept from one destroy to the next so that a
// frame that destroys allocates nothing once they have grown; taken out
// while in use, so a destroy inside a destroyed hook gets lists of its own.
// One slot per use (Tag).
// Never destroyed: the shared world may be torn down during the program's
// exit, after the function statics made later than it are gone. What it
// holds at exit is an empty list.
template <int Tag, class T>
std::vector<T>& ScratchSlot() {
    alignas(std::vector<T>) static unsigned char storage[sizeof(std::vector<T>)];
    static std::vector<T>* const kept = ::new (static_cast<void*>(storage)) std::vector<T>();
    return *kept;
}

// A first take reserves room for a small subtree, so that the first
// destroys in a steady scene (a floating text ending) do not allocate.
constexpr std::size_t kScratchReserve = 64;

template <int Tag, class T>
std::vector<T> TakeScratch() {
    std::vector<T> list = std::move(ScratchSlot<Tag, T>());
    list.clear();
    if (list.capacity() < kScratchReserve) list.reserve(kScratchReserve);
    return list;
}

template <int Tag, class T>
void ReturnScratch(std::vector<T>& list) {
    list.clear();
    if (list.capacity() > ScratchSlot<Tag, T>().capacity()) ScratchSlot<Tag, T>() = std::move(list);
}

using NodeList = std::vector<std::shared_ptr<SceneNode>>;
using ComponentList = std::vector<std::shared_ptr<NodeComponent>>;

void CollectPreOrder(SceneNode& n, std::vector<std::shared_ptr<SceneNode>>& out) {
    out.push_back(n.shared_from_this());
    for (auto& ch : n.Children()) CollectPreOrder(*ch, out);
}


}  // namespace

std::uint64_t World::NextCreationIndex() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::uint64_t World::NextTreeVersion() {
    static std::atomic<std::uint64_t> next{1};
    SceneChangeWake::Note();
    return next++;
}

World::World(FrameClock& clock) : clock_(&clock) {
    for (std::size_t k = 0; k < kTreeKindCount; ++k) kinds_[k].bit = TreeKindBit(static_cast<TreeKind>(k));
    pendingDestroys_.reserve(kScratchReserve);
    pendingRemovals_.reserve(kScratchReserve);
    graveNodes_.reserve(kScratchReserve);
    graveComponents_.reserve(kScratchReserve);
}

World::~World() {
    Detach();
    tearingDown_ = true;
    auto roots = roots_;
    for (auto& r : roots) DestroyNow(*r);
    roots_.clear();
    for (PassList* list : {&physicsHooks_, &frameHooks_, &lateHooks_, &routineHosts_, &deferredHosts_}) list->items.clear();
    components_.clear();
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
    const std::uint64_t newest = newestComponent_;  // components added now wait for the next pass
    for (std::size_t i = 0; i < components_.size(); ++i) {
        NodeComponent* c = components_[i];
        if (c->creationIndex_ > newest) break;
        if (!c->live_ || c->destroyed_) continue;
        Guard(*c, hook, [&] { f(*c); });
    }
}

template <class F>
void World::ForList(PassList& list, const char* hook, F&& f) {
    // Components registered during the pass wait for the next one; the list
    // is in creation order, so they are all at its end.
    const std::uint64_t newest = newestComponent_;
    std::size_t i = 0;
    struct Restore {
        PassList& list;
        std::size_t* outer;
        ~Restore() { list.cursor = outer; }
    } restore{list, list.cursor};
    list.cursor = &i;
    for (; i < list.items.size(); ++i) {
        NodeComponent* c = list.items[i];
        if (c->creationIndex_ > newest) break;
        if (c->destroyed_) continue;
        f(*c, hook);
    }
}

void World::Enlist(PassList& list, NodeComponent& c, std::uint8_t bit) {
    if (&list == &routineHosts_ || &list == &deferredHosts_) WakeRoutines();
    // Before the listed test: a resting entry not yet erased steps again.
    if (&list == &physicsHooks_) WakePhysicsHooks();
    if ((c.listed_ & bit) != 0) return;
    c.listed_ = static_cast<std::uint8_t>(c.listed_ | bit);
    auto& items = list.items;
    // Mostly the newest component, which goes at the end.
    auto at = items.end();
    if (!items.empty() && items.back()->creationIndex_ > c.creationIndex_) {
        at = std::upper_bound(items.begin(), items.end(), c.creationIndex_,
                              [](std::uint64_t index, const NodeComponent* x) { return index < x->creationIndex_; });
    }
    const auto pos = static_cast<std::size_t>(at - items.begin());
    items.insert(at, &c);
    if (list.cursor && pos <= *list.cursor) ++*list.cursor;
}

void World::Compact(PassList& list, std::uint8_t bit, bool (*keep)(const NodeComponent&)) {
    if (list.cursor) return;  // not while a pass walks it
    std::erase_if(list.items, [&](NodeComponent* c) {
        if (keep(*c)) return false;
        c->listed_ = static_cast<std::uint8_t>(c->listed_ & ~bit);
        return true;
    });
    list.stale = false;
}

void World::CompactHooks() {
    // A hook's list keeps the live components that have work for it.
    const auto physics = [](const NodeComponent& c) {
        return c.live_ && !c.destroyed_ && (c.resting_ & NodeComponent::kHookPhysicsStep) == 0;
    };
    const auto frame = [](const NodeComponent& c) {
        return c.live_ && !c.destroyed_ && (c.resting_ & NodeComponent::kHookFrame) == 0;
    };
    const auto late = [](const NodeComponent& c) {
        return c.live_ && !c.destroyed_ && (c.resting_ & NodeComponent::kHookLateFrame) == 0;
    };
    if (physicsHooks_.stale) Compact(physicsHooks_, NodeComponent::kHookPhysicsStep, physics);
    if (frameHooks_.stale) Compact(frameHooks_, NodeComponent::kHookFrame, frame);
    if (lateHooks_.stale) Compact(lateHooks_, NodeComponent::kHookLateFrame, late);
}

void World::CompactAll() {
    physicsHooks_.stale = frameHooks_.stale = lateHooks_.stale = true;
    CompactHooks();
    Compact(routineHosts_, NodeComponent::kListRoutines,
            [](const NodeComponent& c) { return !c.destroyed_ && c.routines_ && c.routines_->Count() > 0; });
    Compact(deferredHosts_, NodeComponent::kListDeferred,
            [](const NodeComponent& c) { return !c.destroyed_ && c.deferred_ && c.deferred_->IsInvoking(); });
    RestRoutinesWhenIdle();
}

void World::WakeRoutines() {
    routinesWoken_ = true;
    routinesTimed_ = false;
    if (routinesResting_) {
        routinesResting_ = false;
        if (loop_ && !loopAlive_.expired()) loop_->SetResting(routinesHandler_, false);
    }
}

void World::RestRoutinesWhenIdle() {
    if (routinesResting_ || !routineHosts_.items.empty() || !deferredHosts_.items.empty()) return;
    if (!loop_ || loopAlive_.expired()) return;
    routinesResting_ = true;
    loop_->SetResting(routinesHandler_, true);
}

void World::WakePhysicsHooks() {
    if (!physicsResting_) return;
    physicsResting_ = false;
    if (loop_ && !loopAlive_.expired()) loop_->SetResting(physicsHandler_, false);
}

void World::RestPhysicsWhenIdle() {
    if (physicsResting_ || !loop_ || loopAlive_.expired()) return;
    physicsResting_ = true;
    loop_->SetResting(physicsHandler_, true);
}

void World::NoteNotLive(NodeComponent& c) {
    if ((c.listed_ & (NodeComponent::kHookPhysicsStep | NodeComponent::kHookFrame | NodeComponent::kHookLateFrame)) != 0) {
        flushRest_.Wake();
    }
    if ((c.listed_ & NodeComponent::kHookPhysicsStep) != 0) physicsHooks_.stale = true;
    if ((c.listed_ & NodeComponent::kHookFrame) != 0) frameHooks_.stale = true;
    if ((c.listed_ & NodeComponent::kHookLateFrame) != 0) lateHooks_.stale = true;
}

World::PassList* World::HookList(std::uint8_t bit) {
    switch (bit) {
        case NodeComponent::kHookPhysicsStep:
            return &physicsHooks_;
        case NodeComponent::kHookFrame:
            return &frameHooks_;
        case NodeComponent::kHookLateFrame:
            return &lateHooks_;
        default:
            return nullptr;
    }
}

void World::NoteHookWork(NodeComponent& c, std::uint8_t bit) {
    PassList* list = HookList(bit);
    if (!list || c.destroyed_ || c.creationIndex_ == 0 || (c.hooks_ & bit) == 0) return;
    if ((c.resting_ & bit) != 0) {
        // Erased at the flush; until then the pass steps over it.
        if ((c.listed_ & bit) != 0) {
            list->stale = true;
            flushRest_.Wake();
        }
    } else if (c.live_) {
        Enlist(*list, c, bit);
    }
}

void World::NoteRoutinesWaiting(void* component) {
    auto* c = static_cast<NodeComponent*>(component);
    // Only a component this world registered (a template's copy is not).
    if (c->destroyed_ || c->creationIndex_ == 0 || !c->node_ || !c->node_->world_) return;
    c->node_->world_->Enlist(c->node_->world_->routineHosts_, *c, NodeComponent::kListRoutines);
}

void World::NoteCallsWaiting(void* component) {
    auto* c = static_cast<NodeComponent*>(component);
    if (c->destroyed_ || c->creationIndex_ == 0 || !c->node_ || !c->node_->world_) return;
    c->node_->world_->Enlist(c->node_->world_->deferredHosts_, *c, NodeComponent::kListDeferred);
}

// --- kinds in tree order -----------------------------------------------------

namespace {

std::size_t DepthOf(const SceneNode* n) {
    std::size_t d = 0;
    for (; n->Parent() != nullptr; n = n->Parent()) ++d;
    return d;
}

}  // namespace

bool World::WalkBefore(const NodeComponent& a, const NodeComponent& b) {
    const SceneNode* na = a.node_;
    const SceneNode* nb = b.node_;
    if (na == nb) {
        // A node's components in their order.
        for (const auto& c : na->components_) {
            if (c.get() == &a) return true;
            if (c.get() == &b) return false;
        }
        return a.creationIndex_ < b.creationIndex_;
    }
    std::size_t da = DepthOf(na);
    std::size_t db = DepthOf(nb);
    const SceneNode* x = na;
    const SceneNode* y = nb;
    for (; da > db; --da) x = x->parent_;
    for (; db > da; --db) y = y->parent_;
    // One node above the other: the upper node's components come before
    // everything below it.
    if (x == y) return x == na;
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    const SceneNode* parent = x->parent_;
    // Roots stand in creation order.
    if (parent == nullptr) return x->creationIndex_ < y->creationIndex_;
    for (const auto& ch : parent->children_) {
        if (ch.get() == x) return true;
        if (ch.get() == y) return false;
    }
    return x->creationIndex_ < y->creationIndex_;
}

void World::Prune(KindList& list) {
    if (!list.stale) return;
    std::erase_if(list.members, [](const NodeComponent* c) { return !c->kindListed_; });
    list.stale = false;
}

void World::Settle(KindList& list) {
    Prune(list);
    if (!list.unsorted) return;
    list.unsorted = false;
    // A move changes where the moved subtree stands, not the order of the
    // others among themselves: those stay as they are, and the moved (and
    // newly joined) ones are sorted and put back, one by one when they are
    // few, else merged in one pass.
    constexpr std::size_t kFewMoved = 8;
    list.kept.clear();
    list.moved.clear();
    for (NodeComponent* c : list.members) {
        if ((c->kindsMoved_ & list.bit) != 0) {
            c->kindsMoved_ = static_cast<TreeKindMask>(c->kindsMoved_ & ~list.bit);
            list.moved.push_back(c);
        } else {
            list.kept.push_back(c);
        }
    }
    const auto before = [](const NodeComponent* a, const NodeComponent* b) { return WalkBefore(*a, *b); };
    std::sort(list.moved.begin(), list.moved.end(), before);
    std::vector<NodeComponent*>& m = list.members;
    m.clear();
    if (list.moved.size() <= kFewMoved) {
        m.assign(list.kept.begin(), list.kept.end());
        for (NodeComponent* c : list.moved) m.insert(std::upper_bound(m.begin(), m.end(), c, before), c);
    } else {
        std::merge(list.kept.begin(), list.kept.end(), list.moved.begin(), list.moved.end(), std::back_inserter(m),
                   before);
    }
}

void World::CompactKinds() {
    for (KindList& list : kinds_) Prune(list);
}

template <class F>
void World::ForKinds(const NodeComponent& c, F&& f) {
    for (std::size_t k = 0; k < kTreeKindCount; ++k) {
        if ((c.treeKinds_ & TreeKindBit(static_cast<TreeKind>(k))) != 0) f(kinds_[k]);
    }
}

const std::vector<NodeComponent*>& World::KindMembers(TreeKind kind) const {
    KindList& list = kinds_[static_cast<std::size_t>(kind)];
    Settle(list);
    return list.members;
}

void World::EnlistKinds(NodeComponent& c) {
    if (c.kindListed_) return;
    c.kindListed_ = true;
    ForKinds(c, [&c](KindList& list) {
        list.version = NextTreeVersion();
        if (list.unsorted) {
            // The coming settle puts it in place with the moved ones.
            c.kindsMoved_ = static_cast<TreeKindMask>(c.kindsMoved_ | list.bit);
            list.members.push_back(&c);
            return;
        }
        Settle(list);
        std::vector<NodeComponent*>& m = list.members;
        // Mostly a newcomer at the end of the tree, which goes last.
        if (m.empty() || WalkBefore(*m.back(), c)) {
            m.push_back(&c);
        } else {
            m.insert(std::upper_bound(m.begin(), m.end(), &c,
                                      [](const NodeComponent* x, const NodeComponent* y) { return WalkBefore(*x, *y); }),
                     &c);
        }
    });
}

void World::UnlistKinds(NodeComponent& c) {
    if (!c.kindListed_) return;
    c.kindListed_ = false;
    // Erased at the next use or flush, whichever comes first: a subtree
    // going costs one pass over the list, not one per member.
    ForKinds(c, [](KindList& list) {
        list.stale = true;
        list.version = NextTreeVersion();
    });
}

void World::NoteKindChanged(const NodeComponent& c) {
    if (c.kindListed_) ForKinds(c, [](KindList& list) { list.version = NextTreeVersion(); });
}

void World::NoteMoved(const SceneNode& node) {
    NoteTagged(node);
    for (const auto& c : node.components_) {
        if (!c->kindListed_) continue;
        ForKinds(*c, [&c](KindList& list) {
            c->kindsMoved_ = static_cast<TreeKindMask>(c->kindsMoved_ | list.bit);
            list.unsorted = true;
            list.version = NextTreeVersion();
        });
    }
    for (const auto& ch : node.children_) NoteMoved(*ch);
}

std::uint64_t World::TagVersion(std::string_view tag) const {
    const auto it = tagVersions_.find(tag);
    return it == tagVersions_.end() ? tagBase_ : it->second;
}

void World::NoteTagged(const SceneNode& node) {
    const auto it = tagVersions_.find(std::string_view(node.tag_));
    if (it != tagVersions_.end()) it->second = NextTreeVersion();
    else tagVersions_.emplace(node.tag_, NextTreeVersion());
}

// --- creation ----------------------------------------------------------------

SceneNode* World::CreateNode(std::string name, SceneNode* parent) {
    if (parent && (parent->world_ != this || parent->destroyed_)) {
        spdlog::error("World: node {} not created under {} (another world or destroyed)", name, parent->Path());
        return nullptr;
    }
    auto node = SceneNode::Make(this, std::move(name));
    NoteTreeChanged();
    NoteTagged(*node);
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
    NoteTreeChanged();
}

void World::UnlinkRoot(SceneNode& node) {
    NoteTreeChanged();
    std::erase_if(roots_, [&](const auto& r) { return r.get() == &node; });
}

void World::RegisterComponent(NodeComponent& c) {
    c.creationIndex_ = NextCreationIndex();
    newestComponent_ = c.creationIndex_;
    c.hooks_ = c.OverriddenHooks();
    c.treeKinds_ = c.TreeKinds();
    components_.push_back(&c);
    if (c.routines_) {
        c.routines_->SetClock(*clock_);
        if (c.routines_->Count() > 0) Enlist(routineHosts_, c, NodeComponent::kListRoutines);
    }
    if (c.deferred_) {
        c.deferred_->SetClock(*clock_);
        if (c.deferred_->IsInvoking()) Enlist(deferredHosts_, c, NodeComponent::kListDeferred);
    }
}

void World::RegisterTree(SceneNode& node) {
    node.world_ = this;
    for (auto& c : node.components_) RegisterComponent(*c);
    for (auto& ch : node.children_) RegisterTree(*ch);
}

void World::RefreshComponent(NodeComponent& c) {
    if (c.destroyed_) return;
    NoteTreeChanged();
    NoteKindChanged(c);
    SceneNode* n = c.node_;
    const bool nodeActive = n && n->world_ == this && !n->destroyed_ && n->ActiveInHierarchy();
    if (!c.created_ && nodeActive) {
        c.created_ = true;
        if (c.treeKinds_ != 0) EnlistKinds(c);
        auto keep = c.shared_from_this();
        Guard(c, "OnCreated", [&] { c.OnCreated(); });
        if (c.destroyed_) return;
    }
    const bool live = nodeActive && c.enabled_ && !c.removalPending_ && n->ActiveInHierarchy();
    if (live && !c.live_) {
        c.live_ = true;
        for (std::uint8_t bit : {NodeComponent::kHookPhysicsStep, NodeComponent::kHookFrame, NodeComponent::kHookLateFrame}) {
            if ((c.hooks_ & bit) != 0 && (c.resting_ & bit) == 0) Enlist(*HookList(bit), c, bit);
        }
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(c.weak_from_this());
        }
        auto keep = c.shared_from_this();
        Guard(c, "OnEnabled", [&] { c.OnEnabled(); });
    } else if (!live && c.live_) {
        c.live_ = false;
        NoteNotLive(c);
        if (c.routines_) c.routines_->StopAll();
        auto keep = c.shared_from_this();
        Guard(c, "OnDisabled", [&] { c.OnDisabled(); });
    }
}

void World::RefreshTree(SceneNode& node) {
    NoteTreeChanged();
    NoteTagged(node);
    auto keep = node.shared_from_this();
    // The components and children as they stand now, held on kept stacks:
    // one that a callback adds waits for its own refresh, one it removes is
    // still seen.
    RunOnHeld(refreshComponents_, node.components_, [this](NodeComponent& c) { RefreshComponent(c); });
    RunOnHeld(refreshChildren_, node.children_, [this](SceneNode& ch) { RefreshTree(ch); });
}

SceneNode* World::LinkCopy(const std::shared_ptr<SceneNode>& copy, SceneNode* parent) {
    copy->placement_.NoteParentChanged();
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
    flushRest_.Wake();
}

void World::Destroy(NodeComponent* component) {
    if (!component || component->destroyed_ || component->removalPending_) return;
    pendingRemovals_.push_back(component->weak_from_this());
    flushRest_.Wake();
}

void World::DestroyImmediate(SceneNode* node) {
    if (!node || node->destroyed_ || node->world_ != this) return;
    DestroyNow(*node);
}

void World::DestroyNow(SceneNode& node) {
    if (node.destroyed_) return;
    NoteTreeChanged();
    NodeList nodes = TakeScratch<0, std::shared_ptr<SceneNode>>();
    ComponentList comps = TakeScratch<1, std::shared_ptr<NodeComponent>>();
    CollectPreOrder(node, nodes);
    for (const auto& n : nodes) NoteTagged(*n);
    // First every live component turns off, then the destroyed hooks run,
    // so a destroyed hook never sees a sibling that is still enabled.
    for (auto& n : nodes) {
        comps.assign(n->components_.begin(), n->components_.end());
        for (auto& c : comps) {
            if (c->live_) {
                c->live_ = false;
                NoteNotLive(*c);
                if (c->routines_) c->routines_->StopAll();
                Guard(*c, "OnDisabled", [&] { c->OnDisabled(); });
            }
        }
    }
    for (auto& n : nodes) {
        comps.assign(n->components_.begin(), n->components_.end());
        for (auto& c : comps) {
            if (c->created_ && !c->destroyed_) Guard(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
        }
    }
    ReturnScratch<1>(comps);
    destroyedSinceFlush_ = true;
    flushRest_.Wake();
    for (auto& n : nodes) {
        n->destroyed_ = true;
        for (auto& c : n->components_) {
            UnlistKinds(*c);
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
        node.placement_.NoteParentChanged();
    } else {
        UnlinkRoot(node);
    }
    graveNodes_.push_back(self);
    ReturnScratch<0>(nodes);
}

void World::RemoveComponentNow(NodeComponent& c) {
    if (c.destroyed_ || !c.node_) return;
    NoteTreeChanged();
    auto keep = c.shared_from_this();
    c.removalPending_ = true;
    if (c.live_) {
        c.live_ = false;
        NoteNotLive(c);
        if (c.routines_) c.routines_->StopAll();
        Guard(c, "OnDisabled", [&] { c.OnDisabled(); });
    }
    if (c.created_) Guard(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    UnlistKinds(c);
    c.destroyed_ = true;
    destroyedSinceFlush_ = true;
    flushRest_.Wake();
    if (c.deferred_) c.deferred_->CancelAll();
    if (SceneNode* n = c.node_) {
        std::erase_if(n->components_, [&](const auto& p) { return p.get() == &c; });
    }
    graveComponents_.push_back(keep);
}

bool World::FlushIdle() const {
    return pendingDestroys_.empty() && pendingRemovals_.empty() && !destroyedSinceFlush_ && !physicsHooks_.stale &&
           !frameHooks_.stale && !lateHooks_.stale && graveComponents_.empty() && graveNodes_.empty();
}

void World::FlushDestroys() {
    // The end-of-frame pass rests while there is nothing to flush: each
    // writer of what the test reads wakes it.
    if (FlushIdle()) {
        flushRest_.RestNow();
        return;  // the steady frame: nothing was destroyed
    }
    const double now = clock_->TimeAsDouble();
    // Destroyed hooks may destroy more; those go in the same flush, within
    // bounds so that a hook that always destroys again cannot hang the frame.
    for (int round = 0; round < 16; ++round) {
        NodeList nodes = TakeScratch<2, std::shared_ptr<SceneNode>>();
        // The ones not due yet stay, in order, without a new list.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
            PendingDestroy& p = pendingDestroys_[i];
            auto n = p.node.lock();
            if (!n || n->destroyed_) continue;
            if (p.due > now) {
                if (kept != i) pendingDestroys_[kept] = std::move(p);
                ++kept;
            } else {
                nodes.push_back(std::move(n));
            }
        }
        pendingDestroys_.erase(pendingDestroys_.begin() + static_cast<std::ptrdiff_t>(kept), pendingDestroys_.end());
        ComponentList comps = TakeScratch<3, std::shared_ptr<NodeComponent>>();
        for (auto& w : pendingRemovals_) {
            if (auto c = w.lock()) comps.push_back(c);
        }
        pendingRemovals_.clear();
        const bool none = nodes.empty() && comps.empty();
        for (auto& n : nodes) DestroyNow(*n);
        for (auto& c : comps) RemoveComponentNow(*c);
        ReturnScratch<2>(nodes);
        ReturnScratch<3>(comps);
        if (none) break;
    }
    // A pass that is walking a list (a flush called from a hook) keeps the
    // lists and the memory of what it may still reach until the next flush.
    const bool walking = physicsHooks_.cursor || frameHooks_.cursor || lateHooks_.cursor || routineHosts_.cursor ||
                         deferredHosts_.cursor;
    if (walking) return;
    if (destroyedSinceFlush_) {
        std::erase_if(components_, [](const NodeComponent* c) { return c->destroyed_; });
        CompactAll();
        destroyedSinceFlush_ = false;
    } else {
        CompactHooks();
    }
    // The kinds' lists let go of the destroyed before their memory goes.
    CompactKinds();
    if (!graveComponents_.empty()) {
        // The kept timer hosts may be among them: the next routine pass
        // walks the hosts and finds them again.
        timerHosts_.clear();
        routinesTimed_ = false;
    }
    graveComponents_.clear();
    graveNodes_.clear();
    // A delayed destroy not due yet keeps the pass.
    if (FlushIdle()) flushRest_.RestNow();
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
    physicsHandler_ = loop.AddMember<&World::RunPhysicsStep>(FramePhase::PhysicsStep, *this, 0, "world");
    handlerIds_.push_back(physicsHandler_);
    physicsResting_ = false;
    handlerIds_.push_back(loop.AddMember<&World::RunFrame>(FramePhase::Frame, *this, 0, "world"));
    routinesHandler_ = loop.AddMember<&World::RunRoutines>(FramePhase::Routines, *this, 0, "world");
    handlerIds_.push_back(routinesHandler_);
    handlerIds_.push_back(loop.AddMember<&World::RunLateFrame>(FramePhase::LateFrame, *this, 0, "world"));
    handlerIds_.push_back(loop.AddMember<&World::RunRender>(FramePhase::Render, *this, 0, "world"));
    handlerIds_.push_back(loop.AddMember<&World::FlushDestroys>(FramePhase::EndOfFrame, *this, 1000, "world"));
    flushRest_.Attach(loop, handlerIds_.back());
    routinesResting_ = false;
    RestRoutinesWhenIdle();
}

void World::Detach() {
    if (!loop_) return;
    if (!loopAlive_.expired()) {
        for (auto id : handlerIds_) loop_->RemoveHandler(id);
    }
    handlerIds_.clear();
    routinesHandler_ = 0;
    routinesResting_ = false;
    physicsHandler_ = 0;
    physicsResting_ = false;
    loop_ = nullptr;
}

void World::RunPhysicsStep() {
    ForList(physicsHooks_, "OnPhysicsStep", [this](NodeComponent& c, const char* hook) {
        if (c.live_ && c.started_ && (c.resting_ & NodeComponent::kHookPhysicsStep) == 0) {
            Guard(c, hook, [&] { c.OnPhysicsStep(); });
        }
    });
    // One still to start, or listed during the pass, steps next time.
    for (const NodeComponent* c : physicsHooks_.items) {
        if (c->live_ && !c->destroyed_ && (c->resting_ & NodeComponent::kHookPhysicsStep) == 0) return;
    }
    RestPhysicsWhenIdle();
}

void World::RunFrame() {
    if (!startQueue_.empty()) {
        // A component made by an OnStart queues for the next frame.
        std::vector<std::shared_ptr<NodeComponent>> starting = std::move(starting_);
        for (auto& w : startQueue_) {
            if (auto c = w.lock()) starting.push_back(std::move(c));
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
        starting.clear();
        starting_ = std::move(starting);
    }
    ForList(frameHooks_, "OnFrame", [this](NodeComponent& c, const char* hook) {
        if (c.live_ && c.started_ && (c.resting_ & NodeComponent::kHookFrame) == 0) Guard(c, hook, [&] { c.OnFrame(); });
    });
}

void World::RunRoutines() {
    if (routinesTimed_) {
        const double now = clock_->TimeAsDouble();
        if (now < routinesWakeScaled_ && clock_->UnscaledTimeAsDouble() < routinesWakeReal_ &&
            (now < timersWake_ || RearmIdleTimers())) {
            return;  // every wait is on time, none is over yet, and no due timer has work
        }
    }
    // Hosts whose routines and calls are over leave until they start more;
    // the pass notes whether it met one, so a frame where every host still
    // waits walks each list once. It also notes when the next can end, if
    // only time can end them all.
    bool routinesOver = false;
    bool callsOver = false;
    bool timed = true;
    double wakeScaled = std::numeric_limits<double>::infinity();
    double wakeReal = std::numeric_limits<double>::infinity();
    double wakeTimers = std::numeric_limits<double>::infinity();
    routinesWoken_ = false;
    timerHosts_.clear();
    ForList(routineHosts_, "routine", [&](NodeComponent& c, const char* hook) {
        if (c.live_ && c.routines_) Guard(c, hook, [&] { c.routines_->ResumeDue(); });
        if (!c.routines_ || c.routines_->Count() == 0) routinesOver = true;
        if (timed && c.routines_ && !c.routines_->WakeTime(*clock_, wakeScaled, wakeReal, wakeTimers)) timed = false;
        if (c.routines_ && c.routines_->HasTimers()) timerHosts_.push_back(&c);
    });
    ForList(deferredHosts_, "delayed call", [&](NodeComponent& c, const char* hook) {
        if (c.deferred_) Guard(c, hook, [&] { c.deferred_->FireDue(c.Methods()); });
        if (!c.deferred_ || !c.deferred_->IsInvoking()) callsOver = true;
        if (timed && c.deferred_ && !c.deferred_->WakeTime(*clock_, wakeScaled)) timed = false;
    });
    if (routinesOver) {
        Compact(routineHosts_, NodeComponent::kListRoutines,
                [](const NodeComponent& c) { return !c.destroyed_ && c.routines_ && c.routines_->Count() > 0; });
    }
    if (callsOver) {
        Compact(deferredHosts_, NodeComponent::kListDeferred,
                [](const NodeComponent& c) { return !c.destroyed_ && c.deferred_ && c.deferred_->IsInvoking(); });
    }
    // A routine or call started during the pass (by a host the pass had
    // passed, or one it did not reach) brings the next pass back.
    routinesTimed_ = timed && !routinesWoken_;
    routinesWakeScaled_ = wakeScaled;
    routinesWakeReal_ = wakeReal;
    timersWake_ = wakeTimers;
    RestRoutinesWhenIdle();
}

bool World::RearmIdleTimers() {
    // Only timers are due, so nothing runs before any of them in the pass:
    // each host's check sees what the pass would. A host that re-armed stays
    // so when a later one has work; the pass then finds its timers set.
    double wake = std::numeric_limits<double>::infinity();
    for (NodeComponent* c : timerHosts_) {
        if (c->destroyed_ || !c->live_ || !c->routines_ || !c->routines_->RearmIdleTimers(wake)) return false;
    }
    timersWake_ = wake;
    return true;
}

void World::RunLateFrame() {
    ForList(lateHooks_, "OnLateFrame", [this](NodeComponent& c, const char* hook) {
        if (c.live_ && c.started_ && (c.resting_ & NodeComponent::kHookLateFrame) == 0) {
            Guard(c, hook, [&] { c.OnLateFrame(); });
        }
    });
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
    return static_cast<std::size_t>(
        std::count_if(components_.begin(), components_.end(), [](const NodeComponent* c) { return c->live_; }));
}

std::size_t World::PhysicsHookCount() const {
    return static_cast<std::size_t>(std::count_if(physicsHooks_.items.begin(), physicsHooks_.items.end(),
                                                  [](const NodeComponent* c) {
                                                      return c->live_ && (c->resting_ & NodeComponent::kHookPhysicsStep) == 0;
                                                  }));
}

std::size_t World::FrameHookCount() const {
    return static_cast<std::size_t>(std::count_if(frameHooks_.items.begin(), frameHooks_.items.end(),
                                                  [](const NodeComponent* c) {
                                                      return c->live_ && (c->resting_ & NodeComponent::kHookFrame) == 0;
                                                  }));
}

std::size_t World::LateFrameHookCount() const {
    return static_cast<std::size_t>(std::count_if(lateHooks_.items.begin(), lateHooks_.items.end(),
                                                  [](const NodeComponent* c) {
                                                      return c->live_ && (c->resting_ & NodeComponent::kHookLateFrame) == 0;
                                                  }));
}

std::size_t World::RoutineHostCount() const { return routineHosts_.items.size(); }

}  // namespace stage
