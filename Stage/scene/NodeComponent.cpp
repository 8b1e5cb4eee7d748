#include "Stage/scene/NodeComponent.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstring>
#include <typeinfo>

namespace stage {

namespace {

// The function a virtual member resolves to on the object's dynamic type,
// read through the Itanium C++ ABI that gcc and clang use on x86-64: a
// pointer to a virtual member holds 1 + its offset in the table of virtual
// functions. Null where the ABI is another, and every hook then counts as
// overridden.
template <class F>
const void* ResolvedTarget(const NodeComponent& object, F member) {
#if defined(__GXX_ABI_VERSION) && (defined(__x86_64__) || defined(__i386__))
    struct Representation {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    };
    static_assert(sizeof(F) == sizeof(Representation));
    Representation rep;
    std::memcpy(&rep, &member, sizeof rep);
    if ((rep.pointer & 1u) == 0) return nullptr;
    const char* self = reinterpret_cast<const char*>(&object) + rep.adjustment;
    const void* const* table = nullptr;
    std::memcpy(&table, self, sizeof table);
    return table[(rep.pointer - 1) / sizeof(void*)];
#else
    (void)object;
    (void)member;
    return nullptr;
#endif
}

template <class F>
bool Overrides(const NodeComponent& object, F member) {
    static const NodeComponent base;
    const void* own = ResolvedTarget(object, member);
    return own == nullptr || own != ResolvedTarget(base, member);
}

}  // namespace

std::uint8_t NodeComponent::OverriddenHooks() const {
    std::uint8_t bits = 0;
    if (Overrides(*this, &NodeComponent::OnPhysicsStep)) bits |= kHookPhysicsStep;
    if (Overrides(*this, &NodeComponent::OnFrame)) bits |= kHookFrame;
    if (Overrides(*this, &NodeComponent::OnLateFrame)) bits |= kHookLateFrame;
    return bits;
}

NodeComponent::NodeComponent(const NodeComponent& o)
    : std::enable_shared_from_this<NodeComponent>(), typeName_(o.typeName_), enabled_(o.enabled_) {}

NodeComponent::~NodeComponent() = default;

std::string NodeComponent::TypeName() const {
    if (!typeName_.empty()) return typeName_;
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
