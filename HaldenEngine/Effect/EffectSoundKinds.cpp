/*
 * Ties two component types to their names in a factory; the FirstTime check makes repeated calls
 * return early, and the overload without arguments uses the shared factory.
 */
#include "HaldenEngine/Effect/EffectSoundKinds.h"

#include "HaldenEngine/Effect/UIParticleSystemCtrl.h"
#include "HaldenEngine/Sound/AudioMixerManager.h"
#include "Stage/scene/ComponentFactory.h"

void EffectSoundKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("EffectSoundKinds")) return;
    factory.Register<AudioMixerManager>("AudioMixerManager");
    factory.Register<UIParticleSystemCtrl>("UIParticleSystemCtrl");
}

void EffectSoundKinds::Register() { Register(stage::ComponentFactory::GetInstance()); }
