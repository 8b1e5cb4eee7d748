#include "Stage/audio/SoundVoice.h"

#include <algorithm>

#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SettingsReader.h"

namespace stage {

void SoundVoice::ReadSettings(const SettingsReader& s) {
    clip_ = s.GetString("clip", clip_);
    SetVolume(s.GetFloat("volume", volume_));
    mute_ = s.GetBool("mute", mute_);
    loop_ = s.GetBool("loop", loop_);
}

void SoundVoice::SetVolume(float volume) {
    // Not finite counts as silent rather than as loud.
    volume_ = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

void SoundVoice::Register(ComponentFactory& factory) {
    if (!factory.Has("audio.voice")) factory.Register<SoundVoice>("audio.voice");
}

}  // namespace stage
