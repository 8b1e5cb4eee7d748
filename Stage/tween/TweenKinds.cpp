#include "Stage/tween/TweenKinds.h"

#include "Stage/core/FrameLoop.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/World.h"
#include "Stage/tween/ValueTweener.h"

#include <cstdint>
#include <vector>

namespace stage {

void TweenKinds::Register(ComponentFactory& factory) { ValueTweener::Register(factory); }

void TweenKinds::Register() { Register(ComponentFactory::GetInstance()); }

void TweenKinds::Attach(FrameLoop& loop) {
    loop.AddCallback(
        FramePhase::Tweens, [](void* clock) { Step(World::GetInstance(), *static_cast<FrameClock*>(clock)); },
        &loop.Clock(), 0, "tween.values");
}

void TweenKinds::Step(World& world, const FrameClock& clock) {
    // Gathered before any advances (a tween's end may make or end nodes),
    // refilled only when a tweener joined, left, moved or turned on or off.
    static std::uint64_t version = 0;
    static std::vector<ValueTweener*> tweeners;
    world.ActiveKindMembers(TreeKind::ValueTweener, version, tweeners);
    for (ValueTweener* t : tweeners)
        if (t->IsLive()) t->Advance(clock.DeltaTime(), clock.UnscaledDeltaTime());
}

}  // namespace stage
