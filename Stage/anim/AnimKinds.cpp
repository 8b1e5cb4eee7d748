#include "Stage/anim/AnimKinds.h"

#include "Stage/anim/ClipPlayer.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/World.h"

namespace stage {

void AnimKinds::Register(ComponentFactory& factory) {
    StateAnimator::Register(factory);
    ClipPlayer::Register(factory);
}

void AnimKinds::Register() { Register(ComponentFactory::GetInstance()); }

void AnimKinds::Attach(FrameLoop& loop) {
    FrameClock* clock = &loop.Clock();
    loop.AddHandler(FramePhase::Animation, [clock] { Step(World::GetInstance(), *clock); }, 0, "anim.players");
}

void AnimKinds::Step(World& world, const FrameClock& clock) {
    for (StateAnimator* a : world.FindComponents<StateAnimator>())
        if (a->IsLive()) a->Advance(a->unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    for (ClipPlayer* p : world.FindComponents<ClipPlayer>())
        if (p->IsLive()) p->Advance(p->unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

}  // namespace stage
