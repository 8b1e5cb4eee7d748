#pragma once
// The node kinds of the effect and sound classes: "AudioMixerManager" (the
// start scene's mixer set-up) and "UIParticleSystemCtrl".

namespace stage {
class ComponentFactory;
}

class EffectSoundKinds {
public:
    static void Register(stage::ComponentFactory& factory);
    static void Register();
};
