/*
 * Keeps the playback state of a sound source without producing sound. Play starts the clock,
 * Advance moves it and either wraps it or ends through Stop, and the stop listener hears of each
 * change from playing to stopped.
 */
#include "Stage/audio/SoundVoice.h"

#include <algorithm>
#include <cmath>

#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SettingsReader.h"

namespace stage {

void SoundVoice::ReadSettings(const SettingsReader& s) {
    if (const std::string entry = s.GetString("sound"); !entry.empty()) {
        if (auto bytes = s.ReadEntry(entry))
            if (auto clip = SoundClip::FromText(std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                                                 bytes->size()),
                                                entry))
                clip_ = std::move(*clip);
    }
    // Read after the sound entry, so an explicit clip name or length overrides what the document
    // gave; without "clip", the entry's name remains.
    clip_.name = s.GetString("clip", clip_.name);
    if (s.Has("length")) clip_.length = std::max(0.0f, s.GetFloat("length"));
    SetVolume(s.GetFloat("volume", volume_));
    mute_ = s.GetBool("mute", mute_);
    loop_ = s.GetBool("loop", loop_);
    playOnAwake_ = s.GetBool("playOnAwake", playOnAwake_);
    outputGroup_ = s.GetString("outputGroup", outputGroup_);
}

void SoundVoice::OnEnabled() {
    if (playOnAwake_) Play();
}

void SoundVoice::SetClip(SoundClip clip) {
    clip_ = std::move(clip);
    if (clip_.name.empty()) Stop();
}

void SoundVoice::SetVolume(float volume) {
    // Not finite counts as silent rather than as loud.
    volume_ = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

// Restarts from zero even while playing. If the clip name is empty, a running voice ends instead
// and the listener is called.
void SoundVoice::Play() {
    const bool was = playing_;
    playing_ = !clip_.name.empty();
    time_ = 0.0f;
    if (was && !playing_ && stopListener_ != nullptr) stopListener_();
}

void SoundVoice::Stop() {
    const bool was = playing_;
    playing_ = false;
    time_ = 0.0f;
    // Called last, so a listener that looks at the voice finds it already stopped and rewound.
    if (was && stopListener_ != nullptr) stopListener_();
}

void SoundVoice::SetTime(float seconds) {
    // With no known length the limit is the requested time itself, so nothing is cut off.
    const float end = clip_.length.value_or(seconds);
    time_ = seconds >= 0.0f ? std::min(seconds, end) : 0.0f;
}

void SoundVoice::Advance(float realSeconds) {
    if (!playing_ || !(realSeconds > 0.0f)) return;
    time_ += realSeconds;
    if (!clip_.length || time_ < *clip_.length) return;
    if (!loop_) return Stop();
    // Keeps the overshoot so loops stay in time: 1.6 seconds into a 1.5 second clip becomes about
    // 0.1. A zero length is handled apart because fmod by zero yields NaN.
    time_ = *clip_.length > 0.0f ? std::fmod(time_, *clip_.length) : 0.0f;
}

void SoundVoice::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("SoundVoice")) return;
    // Both names create the same class.
    factory.Register<SoundVoice>("audio.source");
    factory.Register<SoundVoice>("audio.voice");
}

}  // namespace stage
