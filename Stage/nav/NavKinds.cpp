#include "Stage/nav/NavKinds.h"

#include "Stage/core/FrameLoop.h"
#include "Stage/nav/NavDataSource.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/KindsOnTree.h"
#include "Stage/scene/World.h"

namespace stage {

void NavKinds::Register(ComponentFactory& factory) {
    NavDataSource::Register(factory);
    PathFollower::Register(factory);
}

void NavKinds::Register() { Register(ComponentFactory::GetInstance()); }

void NavKinds::Attach(FrameLoop& loop) {
    FrameClock* clock = &loop.Clock();
    loop.AddHandler(
        FramePhase::Tweens, [clock] { Step(World::GetInstance(), clock->DeltaTime()); }, 0, "nav.followers");
}

void NavKinds::Step(World& world, float dt) {
    static KindsOnTree<PathFollower> kinds;
    kinds.Refresh(world);
    for (PathFollower* f : kinds.List<PathFollower>())
        if (f->IsLive()) f->Advance(dt);
}

}  // namespace stage
