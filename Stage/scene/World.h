#pragma once
// The world: every live scene node, the searches over them and the component
// hooks of the frame. The engine rules that game code relies on hold here:
//   - a destroyed node reads as null through every NodeRef to it;
//   - Find and FindWithTag see only nodes active in the hierarchy; tag
//     searches walk depth-first, pre-order, over the roots in creation order;
//   - AddChild from a template makes an active copy under the parent with an
//     identity local transform and the parent's layer;
//   - Destroy takes effect at the end of the frame (FlushDestroys);
//   - hooks run in the order of FrameLoop's phases, components in creation
//     order within each.
// The per-frame passes walk lists that follow the work: one per hook of the
// live components whose class overrides it, and the components whose
// routines or delayed calls wait. The world owns every component and a
// destroyed one leaves the lists only at the flush, so the lists hold plain
// pointers that stay valid for the whole frame.
// An exception escaping a hook is logged with the node's path and the
// component's type; the other components still get theirs.

#include "Stage/core/FrameClock.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/scene/RenderPass.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/TreeKind.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace stage {

class NodeTemplate;

class World {
public:
    explicit World(FrameClock& clock = FrameClock::GetInstance());
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& GetInstance();
    static void ResetInstance();

    FrameClock& Clock() const { return *clock_; }
    // True while the world destroys its nodes on its way out: components
    // going then hear no more of each other.
    bool IsTearingDown() const { return tearingDown_; }

    // A new active node at the identity, under the parent (null: a root).
    SceneNode* CreateNode(std::string name, SceneNode* parent = nullptr);

    // A copy of a node tree. Without a parent the copy is a root at the
    // source's world position and rotation; with one, keepWorld=false keeps
    // the source's local values under the new parent.
    SceneNode* Instantiate(const SceneNode& source, SceneNode* parent = nullptr, bool keepWorld = false);
    SceneNode* Instantiate(const SceneNode& source, const Vector3& position, const Rotation& rotation,
                           SceneNode* parent = nullptr);
    SceneNode* Instantiate(const NodeTemplate& source, SceneNode* parent = nullptr);
    // The widget-style child copy: active, identity local transform, the
    // parent's layer on the copy's root.
    SceneNode* AddChild(SceneNode* parent, const NodeTemplate& source);
    SceneNode* AddChild(SceneNode* parent, const SceneNode& source);

    // Deferred to the end of the frame (after `delay` seconds of scaled
    // time when given). Destroying a component removes it from its node.
    void Destroy(SceneNode* node, float delay = 0.0f);
    void Destroy(NodeComponent* component);
    // At once, hooks included. Never call it on the node whose routine is
    // running; the memory is released at the next flush, so even that is safe.
    void DestroyImmediate(SceneNode* node);

    SceneNode* Find(std::string_view nameOrPath) const;
    SceneNode* FindWithTag(std::string_view tag) const;
    std::vector<SceneNode*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent() const {
        T* found = nullptr;
        Walk([&](SceneNode& n) {
            if (!found) found = n.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        Walk([&](SceneNode& n) {
            for (T* t : n.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Active nodes depth-first, pre-order, roots in creation order; the
    // visitor returns false to stop. A template, so that a search wraps its
    // visitor in nothing that allocates.
    template <class F>
    void Walk(F&& visit) const {
        for (std::size_t i = 0; i < roots_.size(); ++i) {
            std::shared_ptr<SceneNode> r = roots_[i];
            if (!WalkActive(*r, visit)) return;
        }
    }

    const std::vector<std::shared_ptr<SceneNode>>& Roots() const { return roots_; }
    std::size_t RootCount() const { return roots_.size(); }

    // Unloads the current scene: every root not marked persistent is
    // destroyed now (hooks run), then the scene name changes and the clock
    // notes the load.
    void ChangeScene(std::string sceneName);
    const std::string& SceneName() const { return sceneName_; }

    // Frame passes; Attach hangs them on a loop's phases.
    void Attach(FrameLoop& loop);
    void Detach();
    void RunPhysicsStep();
    void RunFrame();  // start hooks of new components, then frame hooks
    void RunRoutines();
    void RunLateFrame();
    void RunRender();  // the installed render pass, if any
    void FlushDestroys();
    void SendAppQuit();
    void SendAppFocus(bool focused);
    void SendAppPause(bool paused);
    void SendTriggerEnter(SceneNode& node, SceneNode& other);
    void SendTriggerLeave(SceneNode& node, SceneNode& other);

    std::size_t LiveComponentCount() const;
    // How many components each per-frame pass visits (for tests and
    // benchmarks): the live ones with a physics-step (frame, late-frame)
    // hook and work for it, those whose routines wait.
    std::size_t PhysicsHookCount() const;
    std::size_t FrameHookCount() const;
    std::size_t LateFrameHookCount() const;
    std::size_t RoutineHostCount() const;

    // A number that changes whenever a node or a component joins, leaves,
    // moves, turns on or off in the hierarchy (and when a caller notes a
    // change of its own through NoteTreeChanged). Numbers are never reused
    // across worlds, so a cache keyed on it stays safe when a world is
    // replaced at the same address.
    std::uint64_t TreeVersion() const { return treeVersion_; }
    void NoteTreeChanged() { treeVersion_ = NextTreeVersion(); }

    // The components of a kind (TreeKind) this world made live at least once
    // and has not destroyed, in the order of Walk (roots in creation order,
    // pre-order, a node's components in order) whatever their nodes' state
    // now. Kept as they come and go: a newcomer is put in its place, and
    // the list sorts again only after a member or one of its ancestors
    // moved (a new parent, a new sibling index).
    const std::vector<NodeComponent*>& KindMembers(TreeKind kind) const;
    // Moves whenever a member of the kind joins or leaves, moves, turns on
    // or off (itself or its node in the hierarchy), or notes a change of
    // its own through NoteKindChanged. Never reused across worlds.
    std::uint64_t KindVersion(TreeKind kind) const { return kinds_[static_cast<std::size_t>(kind)].version; }
    // A member's own state that its kind's users read changed (a widget
    // turning hit target, its node's tag).
    void NoteKindChanged(const NodeComponent& c);
    // The members of a kind on nodes active in the hierarchy, as a Walk
    // gathering them would find them now, refilled into `out` only when the
    // kind moved since `version`.
    template <class T>
    void ActiveKindMembers(TreeKind kind, std::uint64_t& version, std::vector<T*>& out) const {
        if (version == KindVersion(kind)) return;
        version = KindVersion(kind);
        out.clear();
        for (NodeComponent* c : KindMembers(kind)) {
            if (c->node_->ActiveInHierarchy()) out.push_back(static_cast<T*>(c));
        }
    }
    // Whether a comes before b in the order of Walk (both on nodes of a
    // world's tree).
    static bool WalkBefore(const NodeComponent& a, const NodeComponent& b);

    // Moves whenever a node of the tag joins or leaves, moves, turns on or
    // off in the hierarchy, is renamed, or takes or drops the tag: a search
    // by tag and name keeps its answer while it stands, whatever else the
    // tree does. Never reused across worlds.
    std::uint64_t TagVersion(std::string_view tag) const;

    // The listeners of the components' routine hosts and delayed calls.
    static void NoteRoutinesWaiting(void* component);
    static void NoteCallsWaiting(void* component);

    // The render step (see RenderPass); null until one is installed.
    RenderPass* GetRenderPass() const { return renderPass_.get(); }
    void SetRenderPass(std::unique_ptr<RenderPass> pass) { renderPass_ = std::move(pass); }
    // Calls f on each live component of the node, in order, under the guard
    // of the frame hooks (an exception is logged with the node and the
    // component, and the others still get theirs). Components added by f
    // wait for the next call.
    template <class F>
    void CallOnNode(SceneNode& node, const char* hook, F&& f) {
        const auto& comps = node.components_;
        const std::size_t n = comps.size();
        for (std::size_t i = 0; i < n && i < comps.size(); ++i) {
            std::shared_ptr<NodeComponent> c = comps[i];
            if (!c->live_ || c->destroyed_) continue;
            try {
                f(*c);
            } catch (const std::exception& e) {
                LogHookFailure(*c, hook, e.what());
            } catch (...) {
                LogHookFailure(*c, hook, nullptr);
            }
        }
    }

private:
    friend class SceneNode;
    friend class NodeComponent;
    friend class NodeTemplate;

    static std::uint64_t NextCreationIndex();
    static std::uint64_t NextTreeVersion();
    template <class F>
    static bool WalkActive(SceneNode& n, F& visit) {
        if (!n.ActiveSelf() || n.IsDestroyed()) return true;
        if (!visit(n)) return false;
        // By index, holding each child: a visitor may change the hierarchy.
        const auto& children = n.Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            std::shared_ptr<SceneNode> ch = children[i];
            if (!WalkActive(*ch, visit)) return false;
        }
        return true;
    }

    void LinkRoot(const std::shared_ptr<SceneNode>& node);
    void UnlinkRoot(SceneNode& node);
    void RegisterTree(SceneNode& node);
    void RegisterComponent(NodeComponent& c);
    void RefreshTree(SceneNode& node);
    void RefreshComponent(NodeComponent& c);
    void EnlistKinds(NodeComponent& c);
    void UnlistKinds(NodeComponent& c);
    // A node took a new parent or sibling index: its subtree's members may
    // stand elsewhere in their lists now.
    void NoteMoved(const SceneNode& node);
    void NoteTagged(const SceneNode& node);
    void DestroyNow(SceneNode& node);
    void RemoveComponentNow(NodeComponent& c);
    SceneNode* LinkCopy(const std::shared_ptr<SceneNode>& copy, SceneNode* parent);
    // Components in creation order, with the index of the pass walking it
    // (insertions during the pass keep that pass on the right element).
    struct PassList {
        std::vector<NodeComponent*> items;
        std::size_t* cursor = nullptr;
        bool stale = false;  // holds components that no longer belong
    };
    void Enlist(PassList& list, NodeComponent& c, std::uint8_t bit);
    // The routine pass rests while no host waits, and wakes with the first.
    void RestRoutinesWhenIdle();
    void WakeRoutines();
    // The physics-step handler rests while no component has a step to take;
    // a component listed for it brings it back.
    void RestPhysicsWhenIdle();
    void WakePhysicsHooks();
    void Compact(PassList& list, std::uint8_t bit, bool (*keep)(const NodeComponent&));
    void CompactHooks();
    void CompactAll();
    void NoteNotLive(NodeComponent& c);
    // A component said it has work for a frame pass (`bit`), or none.
    void NoteHookWork(NodeComponent& c, std::uint8_t bit);
    PassList* HookList(std::uint8_t bit);
    template <class F>
    void ForList(PassList& list, const char* hook, F&& f);
    template <class F>
    void ForLive(F&& f, const char* hook);
    template <class F>
    void Guard(NodeComponent& c, const char* hook, F&& f);
    static void LogHookFailure(const NodeComponent& c, const char* hook, const char* what);

    struct PendingDestroy {
        std::weak_ptr<SceneNode> node;
        double due;
    };

    FrameClock* clock_;
    // First, so it outlives the nodes whose components leave it.
    std::unique_ptr<RenderPass> renderPass_;
    std::vector<std::shared_ptr<SceneNode>> roots_;
    // Every registered component, creation order; the destroyed ones leave
    // at the flush.
    std::vector<NodeComponent*> components_;
    PassList physicsHooks_;
    PassList frameHooks_;
    PassList lateHooks_;
    PassList routineHosts_;
    PassList deferredHosts_;
    // The members of each kind (KindMembers). `unsorted`: some members
    // (marked in their kindsMoved_) moved or joined since and wait to be
    // put back in place; `stale`: some left and wait to be erased. `kept`
    // and `moved` are the settling's scratch, kept so it allocates nothing
    // once grown.
    struct KindList {
        std::vector<NodeComponent*> members;
        std::vector<NodeComponent*> kept;
        std::vector<NodeComponent*> moved;
        std::uint64_t version = NextTreeVersion();
        TreeKindMask bit = 0;
        bool unsorted = false;
        bool stale = false;
    };
    static void Prune(KindList& list);
    static void Settle(KindList& list);
    void CompactKinds();
    template <class F>
    void ForKinds(const NodeComponent& c, F&& f);
    mutable std::array<KindList, kTreeKindCount> kinds_;
    // TagVersion of the tags seen; one never seen reads as tagBase_.
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::uint64_t, TagHash, std::equal_to<>> tagVersions_;
    std::uint64_t tagBase_ = NextTreeVersion();
    std::uint64_t newestComponent_ = 0;  // creation index of the last registered
    std::uint64_t treeVersion_ = NextTreeVersion();
    bool destroyedSinceFlush_ = false;
    std::vector<std::weak_ptr<NodeComponent>> startQueue_;
    // The components a frame starts, in creation order: kept room, empty
    // between frames.
    std::vector<std::shared_ptr<NodeComponent>> starting_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::weak_ptr<NodeComponent>> pendingRemovals_;
    std::vector<std::shared_ptr<SceneNode>> graveNodes_;
    std::vector<std::shared_ptr<NodeComponent>> graveComponents_;
    // RefreshTree's held components and children, a stack of each node's
    // being refreshed (kept so that a refresh allocates nothing).
    std::vector<std::shared_ptr<NodeComponent>> refreshComponents_;
    std::vector<std::shared_ptr<SceneNode>> refreshChildren_;
    std::string sceneName_;
    FrameLoop* loop_ = nullptr;
    std::weak_ptr<const void> loopAlive_;
    std::vector<FrameLoop::HandlerId> handlerIds_;
    FrameLoop::HandlerId routinesHandler_ = 0;
    bool routinesResting_ = false;
    FrameLoop::HandlerId physicsHandler_ = 0;
    bool physicsResting_ = false;
    // What the routine pass reads first: while every waiting routine and
    // delayed call waits only on time and nothing started since the last
    // pass, no pass before the earliest end resumes or fires anything.
    bool routinesTimed_ = false;
    bool routinesWoken_ = false;
    double routinesWakeScaled_ = 0.0;
    double routinesWakeReal_ = 0.0;
    // The routine hosts' repeating timers come due apart: on a frame when
    // only they do and none has work, the hosts holding one (as the last
    // full pass found them, in its order) re-arm them without the pass.
    double timersWake_ = 0.0;
    std::vector<NodeComponent*> timerHosts_;
    bool RearmIdleTimers();
    // The end-of-frame flush's handler, resting while FlushIdle().
    HandlerRest flushRest_;
    bool FlushIdle() const;
    bool tearingDown_ = false;
};

}  // namespace stage
