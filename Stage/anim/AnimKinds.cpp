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

// The players of the world as of its last tree change: the step walks the
// tree only when a node or a component joined, left, moved or turned on or
// off, and refills the kept lists in place, so a steady frame allocates
// nothing. A component destroyed since is a change, and one destroyed during
// the step stays in memory until the flush and reads as not live.
struct AnimPlayers {
    std::uint64_t treeVersion = 0;
    std::vector<StateAnimator*> animators;
    std::vector<ClipPlayer*> clips;
};

AnimPlayers& Players(const World& world) {
    static AnimPlayers players;
    if (players.treeVersion != world.TreeVersion()) {
        players.treeVersion = world.TreeVersion();
        players.animators.clear();
        players.clips.clear();
        world.Walk([](SceneNode& n) {
            for (const auto& c : n.Components()) {
                if (auto* a = dynamic_cast<StateAnimator*>(c.get())) players.animators.push_back(a);
                if (auto* p = dynamic_cast<ClipPlayer*>(c.get())) players.clips.push_back(p);
            }
            return true;
        });
    }
    return players;
}

}  // namespace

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
    const AnimPlayers& players = Players(world);
    for (std::size_t i = 0; i < players.animators.size(); ++i) {
        StateAnimator* a = players.animators[i];
        if (a->IsLive()) a->Advance(a->unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    }
    for (std::size_t i = 0; i < players.clips.size(); ++i) {
        ClipPlayer* p = players.clips[i];
        if (p->IsLive()) p->Advance(p->unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    }
}

}  // namespace stage
