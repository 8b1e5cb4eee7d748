/*
 * Registers the navigation components and, once Attach has hooked Step into the Tweens phase,
 * advances the live path followers by the clock's frame time.
 */
#include "Stage/nav/NavKinds.h"

#include "Stage/core/FrameLoop.h"
#include "Stage/nav/NavDataSource.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/World.h"

#include <cstdint>
#include <vector>

namespace stage {

void NavKinds::Register(ComponentFactory& factory) {
    NavDataSource::Register(factory);
    PathFollower::Register(factory);
}

void NavKinds::Register() { Register(ComponentFactory::GetInstance()); }

void NavKinds::Attach(FrameLoop& loop) {
    // The handler keeps this pointer, so the clock must outlive it.
    FrameClock* clock = &loop.Clock();
    loop.AddHandler(
        FramePhase::Tweens, [clock] { Step(World::GetInstance(), clock->DeltaTime()); }, 0, "nav.followers");
}

void NavKinds::Step(World& world, float dt) {
    // Refilled only when a follower joined, left, moved or turned on or off.
    static std::uint64_t version = 0;
    static std::vector<PathFollower*> followers;
    world.ActiveKindMembers(TreeKind::PathFollower, version, followers);
    // The list is filled before the pass, so each follower is asked again whether it is live just
    // before it advances.
    for (PathFollower* f : followers)
        if (f->IsLive()) f->Advance(dt);
}

}  // namespace stage
