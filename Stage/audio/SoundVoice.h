#pragma once
// A sound source on a node (node kind audio.voice), recording: the clip it
// holds, volume, mute and loop read back as set, and Play and Stop only
// mark whether it plays; nothing is heard and no playback clock runs yet.
//
// Settings: clip, volume (0..1), mute, loop.

#include "Stage/scene/NodeComponent.h"

#include <string>

namespace stage {

class ComponentFactory;

class SoundVoice : public CopyableComponent<SoundVoice> {
public:
    void ReadSettings(const SettingsReader& s) override;

    const std::string& Clip() const { return clip_; }
    void SetClip(std::string clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    // Clamped to 0..1, as the engine does.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    // Registers the node kind.
    static void Register(ComponentFactory& factory);

private:
    std::string clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playing_ = false;
};

}  // namespace stage
