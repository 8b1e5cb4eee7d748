/*
 * Gives scene components their enabled state, their per-frame work bits and three helpers built on
 * first use: routine host, method table and deferred calls. Changes of state are stored in the
 * component first and then passed to the world; that second step is skipped while the component
 * has no world or is destroyed. Routines and deferred calls run on the world's clock, or on the
 * shared one if there is no world when they are first used.
 */
#include "Stage/scene/NodeComponent.h"

#include "Stage/core/VirtualOverride.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <typeinfo>

namespace stage {

namespace {

template <class F>
bool Overrides(const NodeComponent& object, F member) {
    // Built once per member pointer type, so hooks with the same signature are compared against
    // the same instance.
    static const NodeComponent base;
    return OverridesVirtual(object, base, member);
}

}  // namespace

std::uint8_t NodeComponent::OverriddenHooks() const {
    std::uint8_t bits = 0;
    if (Overrides(*this, &NodeComponent::OnPhysicsStep)) bits |= kHookPhysicsStep;
    if (Overrides(*this, &NodeComponent::OnFrame)) bits |= kHookFrame;
    if (Overrides(*this, &NodeComponent::OnLateFrame)) bits |= kHookLateFrame;
    if (Overrides(*this, &NodeComponent::OnBeforeCull)) bits |= kHookBeforeCull;
    if (Overrides(*this, &NodeComponent::OnAboutToDraw)) bits |= kHookAboutToDraw;
    if (Overrides(*this, &NodeComponent::OnAfterRender)) bits |= kHookAfterRender;
    return bits;
}

// A set bit in resting_ means no work. With resting_ 2, bit 2 and hasWork true, the bit is cleared
// to 0 and the world is told; repeating the call returns at once.
void NodeComponent::SetHookWork(std::uint8_t bit, bool hasWork) {
    if (((resting_ & bit) == 0) == hasWork) return;
    resting_ = static_cast<std::uint8_t>(hasWork ? resting_ & ~bit : resting_ | bit);
    if (World* w = GetWorld()) w->NoteHookWork(*this, bit);
}

// The other fields take their member initializers, so a copy of a resting component starts with
// resting_ 0 and creationIndex_ 0.
NodeComponent::NodeComponent(const NodeComponent& o)
    : std::enable_shared_from_this<NodeComponent>(), enabled_(o.enabled_), typeName_(o.typeName_) {}

NodeComponent::~NodeComponent() = default;

std::string NodeComponent::TypeName() const {
    if (!typeName_.empty()) return typeName_.Str();
    return typeid(*this).name();
}

World* NodeComponent::GetWorld() const { return node_ && !destroyed_ ? node_->GetWorld() : nullptr; }

void NodeComponent::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (World* w = GetWorld()) w->RefreshComponent(*this);
}

bool NodeComponent::IsLive() const {
    return !destroyed_ && !removalPending_ && enabled_ && node_ && node_->GetWorld() && node_->ActiveInHierarchy() &&
           !node_->IsDestroyed();
}

RoutineHost& NodeComponent::Routines() {
    if (!routines_) {
        World* w = GetWorld();
        routines_ = std::make_unique<RoutineHost>(w ? w->Clock() : FrameClock::GetInstance());
        routines_->SetWaitingListener(&World::NoteRoutinesWaiting, this);
    }
    return *routines_;
}

RoutineHost::Id NodeComponent::StartRoutine(Routine routine) {
    if (!IsLive()) {
        spdlog::error("{}: routine not started: the component is not enabled on an active node in a world",
                      node_ ? node_->Path() + " " + TypeName() : TypeName());
        return 0;
    }
    return Routines().Start(std::move(routine));
}

void NodeComponent::StopRoutine(RoutineHost::Id id) {
    if (routines_) routines_->Stop(id);
}

void NodeComponent::StopAllRoutines() {
    if (routines_) routines_->StopAll();
}

MethodTable& NodeComponent::Methods() {
    if (!methods_) {
        methods_ = std::make_unique<MethodTable>(TypeName());
        // The table is stored before it is filled, so a RegisterMethods that calls Methods() gets
        // this table instead of recursing.
        RegisterMethods(*methods_);
    }
    return *methods_;
}

DeferredCalls& NodeComponent::Deferred() {
    if (!deferred_) {
        World* w = GetWorld();
        deferred_ = std::make_unique<DeferredCalls>(w ? w->Clock() : FrameClock::GetInstance());
        deferred_->SetWaitingListener(&World::NoteCallsWaiting, this);
    }
    return *deferred_;
}

}  // namespace stage
