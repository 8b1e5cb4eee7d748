#include "Stage/audio/AudioKinds.h"

#include "Stage/audio/MixBus.h"
#include "Stage/audio/SoundVoice.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/KindsOnTree.h"
#include "Stage/scene/World.h"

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
    static KindsOnTree<SoundVoice, MixBus> kinds;
    kinds.Refresh(world);
    for (SoundVoice* v : kinds.List<SoundVoice>())
        if (v->IsLive()) v->Advance(realSeconds);
    for (MixBus* m : kinds.List<MixBus>())
        if (m->IsLive()) m->Advance(realSeconds);
}

}  // namespace stage
