#include "Stage/audio/AudioKinds.h"

#include "Stage/audio/MixBus.h"
#include "Stage/audio/SoundVoice.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/World.h"

#include <cstdint>
#include <vector>

namespace stage {

void AudioKinds::Register(ComponentFactory& factory) {
    SoundVoice::Register(factory);
    MixBus::Register(factory);
}

void AudioKinds::Register() { Register(ComponentFactory::GetInstance()); }

void AudioKinds::Attach(FrameLoop& loop) {
    FrameClock* clock = &loop.Clock();
    // After the animators, as the frame order lists them.
    loop.AddHandler(
        FramePhase::Animation, [clock] { Step(World::GetInstance(), clock->UnscaledDeltaTime()); }, 10, "audio");
}

void AudioKinds::Step(World& world, float realSeconds) {
    // Gathered before any advances, refilled only when a voice or a bus
    // joined, left, moved or turned on or off.
    static std::uint64_t voicesVersion = 0;
    static std::uint64_t busesVersion = 0;
    static std::vector<SoundVoice*> voices;
    static std::vector<MixBus*> buses;
    world.ActiveKindMembers(TreeKind::SoundVoice, voicesVersion, voices);
    world.ActiveKindMembers(TreeKind::MixBus, busesVersion, buses);
    for (SoundVoice* v : voices)
        if (v->IsLive()) v->Advance(realSeconds);
    for (MixBus* m : buses)
        if (m->IsLive()) m->Advance(realSeconds);
}

}  // namespace stage
