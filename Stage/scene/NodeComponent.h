#pragma once
// The base of everything that lives on a scene node and takes part in the
// frame. Hooks, all empty here:
//   OnCreated     once, when the node is first active in the hierarchy
//   OnEnabled     each time the component becomes live (enabled, node active)
//   OnStart       once, before the first frame hook, in the frame after it
//                 became live
//   OnPhysicsStep each fixed step        OnFrame / OnLateFrame each frame
//   OnBeforeCull  before a camera on this node culls (each camera, each frame)
//   OnAboutToDraw when a renderer on this node is about to be drawn by the
//                 camera (once per camera and frame)
//   OnAfterRender after a camera on this node has rendered
//   OnDisabled    when it stops being live (its routines stop here)
//   OnDestroyed   when it or its node is destroyed (end of the frame)
//   OnTriggerEnter / OnTriggerLeave, once per pair
//   OnAppQuit / OnAppFocus / OnAppPause
// Frame hooks reach enabled components of active nodes only, in creation
// order. The world keeps one list per per-frame hook (physics step, frame,
// late frame) of the live components whose class overrides it and that
// have work for it, so a component without such hooks, or one resting
// (SetFrameWork), costs nothing per frame.
//
// A component that can be copied (templates, instantiation) derives from
// CopyableComponent<Derived>; one that refers to nodes or components lists
// those fields in VisitReferences so copies point into the copied tree.

#include "Stage/core/DeferredCalls.h"
#include "Stage/core/MethodTable.h"
#include "Stage/core/SharedText.h"
#include "Stage/routine/RoutineHost.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/TreeKind.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace stage {

class CameraView;
class SceneNode;
class SettingsReader;
class World;

class NodeComponent : public std::enable_shared_from_this<NodeComponent> {
public:
    NodeComponent() = default;
    virtual ~NodeComponent();
    NodeComponent& operator=(const NodeComponent&) = delete;

    // The registered type name (ComponentFactory), else the C++ type name.
    std::string TypeName() const;
    void SetTypeName(const SharedText& name) { typeName_ = name; }

    // The node this component is on; null once destroyed.
    SceneNode* Node() const { return destroyed_ ? nullptr : node_; }
    World* GetWorld() const;
    bool IsDestroyed() const { return destroyed_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on a node active in the hierarchy, in a world, not destroyed.
    bool IsLive() const;
    // Rises with every component a world registers: creation order.
    std::uint64_t CreationIndex() const { return creationIndex_; }

    // Whether the physics-step (frame, late-frame) pass visits this
    // component: true by
    // default. A component whose hook has nothing to do until something
    // gives it work says false at the end of the hook (or when it is
    // enabled) and true in the same call that gives it work; the pass then
    // visits it again in creation order, this frame when the pass has not
    // reached it yet. A call on a class without that hook changes nothing.
    void SetPhysicsWork(bool hasWork) { SetHookWork(kHookPhysicsStep, hasWork); }
    void SetFrameWork(bool hasWork) { SetHookWork(kHookFrame, hasWork); }
    void SetLateFrameWork(bool hasWork) { SetHookWork(kHookLateFrame, hasWork); }
    bool HasPhysicsWork() const { return (resting_ & kHookPhysicsStep) == 0; }
    bool HasFrameWork() const { return (resting_ & kHookFrame) == 0; }
    bool HasLateFrameWork() const { return (resting_ & kHookLateFrame) == 0; }

    // The camera hooks, for the render step: whether this component's class
    // overrides OnBeforeCull, OnAboutToDraw or OnAfterRender (read once, at
    // registration; a component no world registered counts as overriding
    // all three), so a node without any skips the call.
    enum class CameraHook : std::uint8_t { BeforeCull = 32, AboutToDraw = 64, AfterRender = 128 };
    bool HasCameraHook(CameraHook hook) const {
        return creationIndex_ == 0 || (hooks_ & static_cast<std::uint8_t>(hook)) != 0;
    }

    // Routines of this component; they stop when it is disabled or destroyed.
    // Starting one while the component is not live is refused (logged), as
    // such a routine could never be resumed.
    RoutineHost::Id StartRoutine(Routine routine);
    void StopRoutine(RoutineHost::Id id);
    void StopAllRoutines();
    RoutineHost& Routines();

    // Operations by name (see RegisterMethods), delayed calls by name.
    MethodTable& Methods();
    DeferredCalls& Deferred();
    void Invoke(std::string method, float delay) { Deferred().Invoke(std::move(method), delay); }
    void InvokeRepeating(std::string method, float delay, float rate) {
        Deferred().InvokeRepeating(std::move(method), delay, rate);
    }
    void CancelInvoke(std::string_view method) { Deferred().Cancel(method); }
    void CancelInvoke() { Deferred().CancelAll(); }
    bool IsInvoking(std::string_view method) { return Deferred().IsInvoking(method); }
    bool IsInvoking() { return Deferred().IsInvoking(); }

    // Copying (templates). Null from a component that cannot be copied.
    virtual std::shared_ptr<NodeComponent> Clone() const { return nullptr; }
    virtual void VisitReferences(ReferenceVisitor&) {}
    // Settings of a node-tree document.
    virtual void ReadSettings(const SettingsReader&) {}

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnBeforeCull() {}
    virtual void OnAboutToDraw(CameraView& /*camera*/) {}
    virtual void OnAfterRender() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnTriggerEnter(SceneNode& /*other*/) {}
    virtual void OnTriggerLeave(SceneNode& /*other*/) {}
    virtual void OnAppQuit() {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}

    // The TreeKindBit bits of the world's kind lists this class belongs to
    // (World::KindMembers); read once, when the world registers it.
    virtual TreeKindMask TreeKinds() const { return 0; }

protected:
    // A copy has the same settings and none of the original's runtime state
    // (node, hooks delivered, routines, pending calls).
    NodeComponent(const NodeComponent& o);
    // Called once, on first use of Methods(): register the operations that
    // can be called by name. Lambdas may capture `this`: each copy registers
    // its own.
    virtual void RegisterMethods(MethodTable&) {}

private:
    friend class World;
    friend class SceneNode;
    friend class NodeTemplate;

    // Bits of the per-frame hooks the dynamic type overrides (World's lists).
    enum HookBit : std::uint8_t {
        kHookPhysicsStep = 1,
        kHookFrame = 2,
        kHookLateFrame = 4,
        kListRoutines = 8,
        kListDeferred = 16,
        kHookBeforeCull = 32,
        kHookAboutToDraw = 64,
        kHookAfterRender = 128,
    };
    std::uint8_t OverriddenHooks() const;
    void SetHookWork(std::uint8_t bit, bool hasWork);

    // What every pass reads of each component it walks first, beside the
    // object's start: one line of the component a visit.
    SceneNode* node_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    std::uint8_t hooks_ = 0;   // HookBit of the overridden per-frame hooks
    std::uint8_t listed_ = 0;  // HookBit of the world's lists that hold it
    std::uint8_t resting_ = 0; // HookBit of the frame passes it has no work for
    TreeKindMask treeKinds_ = 0;   // TreeKinds(), as registered
    TreeKindMask kindsMoved_ = 0;  // TreeKindBit of the lists it must be put back in place in
    bool kindListed_ = false;      // in the world's lists of its kinds
    bool enabled_ = true;
    bool created_ = false;   // OnCreated delivered
    bool live_ = false;      // OnEnabled delivered, OnDisabled not yet
    bool started_ = false;   // OnStart delivered
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool removalPending_ = false;
    SharedText typeName_;  // the same few kind names in every copy
    std::unique_ptr<RoutineHost> routines_;
    std::unique_ptr<MethodTable> methods_;
    std::unique_ptr<DeferredCalls> deferred_;
};

// Implements Clone through the copy constructor of Derived.
template <class Derived, class Base = NodeComponent>
class CopyableComponent : public Base {
public:
    using Base::Base;
    std::shared_ptr<NodeComponent> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

// The node `component` is on; null for no component or a destroyed one.
inline SceneNode* NodeOf(const NodeComponent* component) { return component ? component->Node() : nullptr; }

}  // namespace stage
