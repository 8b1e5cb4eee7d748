#pragma once
// The audio module's node kinds (audio.source, audio.voice, audio.mixer)
// and its frame step: voices and mixers advance in the animation step on
// real time, whatever the time scale.

namespace stage {

class ComponentFactory;
class FrameLoop;
class World;

class AudioKinds {
public:
    static void Register(ComponentFactory& factory);
    static void Register();
    // Advances the voices and mixers of the shared world as it is at each frame.
    static void Attach(FrameLoop& loop);
    static void Step(World& world, float realSeconds);
};

}  // namespace stage
