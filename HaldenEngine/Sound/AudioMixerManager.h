#pragma once
// The start scene's mixer set-up: the four mixers the sound groups output
// to and three lists of snapshots (main, music, sound) with their
// transition times, which the sound switches move between. Once started it
// is the instance the sound service reaches; without one the switches still
// change and sounds keep their sources' default outputs.
//
// Settings: BgMixer, UIMixer, EnvMixer, EffectMixer (nodes with an
// audio.mixer); MainMixerSnaps, MusicMixerSnaps, SoundMixerSnaps (lists of
// {"mixer": node, "snapshot": name, "transitionTimes": seconds}).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "HaldenEngine/Sound/SoundGroup.h"
#include "Stage/audio/MixBus.h"
#include "Stage/scene/NodeComponent.h"

class AudioMixerManager : public stage::CopyableComponent<AudioMixerManager> {
public:
    // One snapshot of a mixer; missing without a mixer that knows the name.
    struct SnapInfo {
        stage::ComponentRef<stage::MixBus> mixer;
        std::string snapshots;
        float transitionTimes = 0.0f;
        bool Exists() const;
        void TransitionTo() const;
    };
    enum eMainState : std::int32_t {
        eState_Normal = 0,
        eState_Mute = 1,
        eState_OnlyMusic = 2,
        eState_OnlySound = 3,
        eState_Decrease = 4,
        eStateMax = 5,
    };
    enum eMusicState : std::int32_t { eMusic_Normal = 0, eMusic_OnlyEnv = 1, Snapshot_Music_Mix = 2, eMusicMax = 3 };
    enum eSoundState : std::int32_t { eSound_Normal = 0, eSoundMax = 1 };

    static AudioMixerManager* GetInstance() { return m_instance.Get(); }
    // The output of a sound of the group at its slot among the mixer groups
    // its group's path matches; none without a mixer or past their count.
    static std::optional<std::string> MixerGroupAt(SoundGroup eSG, std::int32_t iSlot);

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void OnStart() override { m_instance = stage::ComponentRef<AudioMixerManager>(this); }

    // Nothing for the current state or a missing snapshot.
    void TransMainSnap(std::int32_t state);
    void RestoreMainSnap();
    void TranMusicSnap(std::int32_t state);
    void RestoreMusicSnap();
    void TranSoundSnap(std::int32_t state);
    void RestoreSoundSnap();

    std::array<SnapInfo, eStateMax> MainMixerSnaps;
    std::array<SnapInfo, eMusicMax> MusicMixerSnaps;
    std::array<SnapInfo, eSoundMax> SoundMixerSnaps;
    stage::ComponentRef<stage::MixBus> BgMixer;
    stage::ComponentRef<stage::MixBus> UIMixer;
    stage::ComponentRef<stage::MixBus> EnvMixer;
    stage::ComponentRef<stage::MixBus> EffectMixer;

    std::int32_t m_CurMainState = 0;
    std::int32_t m_RestoreMainState = 0;
    std::int32_t m_CurMusicState = 0;
    std::int32_t m_RestoreMusicState = 0;
    std::int32_t m_CurSoundState = 0;
    std::int32_t m_RestoreSoundState = 0;

private:
    // A weak reference, so a destroyed start scene leaves no instance behind.
    static inline stage::ComponentRef<AudioMixerManager> m_instance;
};
