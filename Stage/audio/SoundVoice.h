#pragma once
// audio.source (also audio.voice): a sound source on a node. Nothing is
// heard; what the game reads back is real: a voice plays from Play until
// Stop or, unless it loops, until its clip's length has passed in real time
// (the time scale does not touch it). Without a clip it does not play. With
// play-on-awake it starts each time it becomes live.
//
// Settings: clip (a name), length (seconds), sound (an entry holding a
// stage.sound/1 document), volume (0..1), mute, loop, playOnAwake,
// outputGroup.

#include "Stage/audio/SoundClip.h"
#include "Stage/scene/NodeComponent.h"

#include <string>

namespace stage {

class ComponentFactory;

class SoundVoice : public CopyableComponent<SoundVoice> {
public:
    TreeKindMask TreeKinds() const override { return TreeKindBit(TreeKind::SoundVoice); }
    SoundVoice() = default;
    // The settings only: a copy is not playing.
    SoundVoice(const SoundVoice& o)
        : CopyableComponent(o), clip_(o.clip_), outputGroup_(o.outputGroup_), volume_(o.volume_), mute_(o.mute_),
          loop_(o.loop_), playOnAwake_(o.playOnAwake_) {}
    void ReadSettings(const SettingsReader& s) override;
    void OnEnabled() override;

    const std::string& Clip() const { return clip_.name; }
    // A clip by name only has no length: it plays until stopped.
    void SetClip(std::string clip) { SetClip(SoundClip{std::move(clip), std::nullopt, {}}); }
    void SetClip(SoundClip clip);
    const SoundClip& ClipInfo() const { return clip_; }
    float Volume() const { return volume_; }
    // Clamped to 0..1, as the engine does.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    const std::string& OutputGroup() const { return outputGroup_; }
    void SetOutputGroup(std::string group) { outputGroup_ = std::move(group); }

    // From the start; refused without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip.
    float Time() const { return time_; }
    void SetTime(float seconds);

    // The playback clock over real seconds.
    void Advance(float realSeconds);

    // Called each time the voice stops playing (Stop, the end of its clip,
    // a refused Play): its owner learns that a sound ended without asking
    // every frame. A copy has none.
    using StopListener = void (*)();
    void SetStopListener(StopListener listener) { stopListener_ = listener; }

    // Registers the node kinds.
    static void Register(ComponentFactory& factory);

private:
    SoundClip clip_;
    std::string outputGroup_;
    float volume_ = 1.0f;
    float time_ = 0.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    StopListener stopListener_ = nullptr;
};

}  // namespace stage
