#include "Stage/anim/AnimKinds.h"

#include "Stage/anim/ClipPlayer.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/World.h"

#include <cstdint>
#include <vector>

namespace stage {

namespace {

// The players as a walk over the active nodes would find them: the world
// keeps each kind's members in tree order as they come and go, and the
// lists here are refilled in place only when a player joined, left, moved
// or turned on or off, so neither a steady frame nor one that loads a model
// elsewhere walks the tree, and a steady frame allocates nothing. They are
// gathered before any advances (advancing one may make or end nodes); one
// destroyed meanwhile stays in memory until the flush and reads as not live.
struct AnimPlayers {
    std::uint64_t animatorsVersion = 0;
    std::uint64_t clipsVersion = 0;
    std::vector<StateAnimator*> animators;
    std::vector<ClipPlayer*> clips;
};

AnimPlayers& Players(const World& world) {
    static AnimPlayers players;
    world.ActiveKindMembers(TreeKind::StateAnimator, players.animatorsVersion, players.animators);
    world.ActiveKindMembers(TreeKind::ClipPlayer, players.clipsVersion, players.clips);
    return players;
}

// The step rests while no player is live; one going live wakes it.
HandlerRest& AnimStepRest() {
    static HandlerRest rest;
    return rest;
}

}  // namespace

void AnimKinds::Register(ComponentFactory& factory) {
    StateAnimator::Register(factory);
    ClipPlayer::Register(factory);
}

void AnimKinds::Register() { Register(ComponentFactory::GetInstance()); }

void AnimKinds::Attach(FrameLoop& loop) {
    const FrameLoop::HandlerId id = loop.AddCallback(
        FramePhase::Animation,
        [](void* clock) {
            AnimStepRest().Run([clock] { return Step(World::GetInstance(), *static_cast<FrameClock*>(clock)); });
        },
        &loop.Clock(), 0, "anim.players");
    AnimStepRest().Attach(loop, id);
}

void AnimKinds::Wake() { AnimStepRest().Wake(); }

bool AnimKinds::Step(World& world, const FrameClock& clock) {
    const AnimPlayers& players = Players(world);
    bool any = false;
    for (std::size_t i = 0; i < players.animators.size(); ++i) {
        StateAnimator* a = players.animators[i];
        if (!a->IsLive()) continue;
        any = true;
        a->Advance(a->unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    }
    for (std::size_t i = 0; i < players.clips.size(); ++i) {
        ClipPlayer* p = players.clips[i];
        if (!p->IsLive()) continue;
        any = true;
        p->Advance(p->unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    }
    return any;
}

}  // namespace stage
