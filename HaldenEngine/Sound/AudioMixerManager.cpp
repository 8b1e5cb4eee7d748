/*
 * Chooses the mixer group a sound plays through and moves three independent snapshot lists between
 * their states. Settings fill the mixers and lists; the public switch methods then hand their own
 * list and state pair to the shared Transit and Restore templates. Each list remembers just one
 * earlier state, so restoring goes back a single step. The group lookup is static and gives
 * nothing until a started instance exists.
 */
#include "HaldenEngine/Sound/AudioMixerManager.h"

#include <vector>

#include "Stage/scene/SettingsReader.h"

namespace {

// The position in the settings list is the state number, so entry 1 of the main list serves
// eState_Mute. Entries past N are ignored; a shorter list leaves the remaining snapshots as they
// were.
template <std::size_t N>
void ReadSnaps(const stage::SettingsReader& s, const char* key, std::array<AudioMixerManager::SnapInfo, N>& out) {
    const std::vector<stage::SettingsReader> list = s.NestedList(key);
    for (std::size_t i = 0; i < N && i < list.size(); ++i) {
        out[i].mixer = list[i].GetComponentRef<stage::MixBus>("mixer");
        out[i].snapshots = list[i].GetString("snapshot");
        out[i].transitionTimes = list[i].GetFloat("transitionTimes");
    }
}

template <std::size_t N>
void VisitSnaps(stage::ReferenceVisitor& v, std::array<AudioMixerManager::SnapInfo, N>& snaps) {
    for (AudioMixerManager::SnapInfo& snap : snaps) v.Visit(snap.mixer);
}

// Null for a state outside 0 to N - 1; the sign is tested before the cast, which would turn -1
// into a huge index.
template <std::size_t N>
const AudioMixerManager::SnapInfo* At(const std::array<AudioMixerManager::SnapInfo, N>& snaps, std::int32_t state) {
    if (state < 0 || static_cast<std::size_t>(state) >= N) return nullptr;
    return &snaps[static_cast<std::size_t>(state)];
}

// Moves to the list's snapshot for the state; the restore state becomes the
// one left. A state outside the list is refused rather than read past it.
template <std::size_t N>
void Transit(const std::array<AudioMixerManager::SnapInfo, N>& snaps, std::int32_t state, std::int32_t& cur,
             std::int32_t& restore, bool needSnapshot) {
    const AudioMixerManager::SnapInfo* snap = At(snaps, state);
    // Asking for the current state again must not reach the lines below, or the restore state
    // would become the current one and the way back would be lost.
    if (state == cur || snap == nullptr || (needSnapshot && !snap->Exists())) return;
    snap->TransitionTo();
    // The old state is saved before it is overwritten. Going 0, 1, 4 leaves cur 4 and restore 1,
    // so a restore returns to 1, not 0.
    restore = cur;
    cur = state;
}

// The restore state is passed by value and stays as it is: a second restore starts the same
// transition again and leaves cur unchanged.
template <std::size_t N>
void Restore(const std::array<AudioMixerManager::SnapInfo, N>& snaps, std::int32_t& cur, std::int32_t restore,
             bool needSnapshot) {
    const AudioMixerManager::SnapInfo* snap = At(snaps, restore);
    if (snap == nullptr || (needSnapshot && !snap->Exists())) return;
    snap->TransitionTo();
    cur = restore;
}

}  // namespace

// The name must match one of the mixer's snapshots exactly, case included.
bool AudioMixerManager::SnapInfo::Exists() const {
    const stage::MixBus* bus = mixer.Get();
    if (bus == nullptr || snapshots.empty()) return false;
    for (const std::string& name : bus->Snapshots())
        if (name == snapshots) return true;
    return false;
}

void AudioMixerManager::SnapInfo::TransitionTo() const {
    // Without a mixer this does nothing, yet the callers above still record the new state when
    // they need no snapshot.
    if (stage::MixBus* bus = mixer.Get()) bus->TransitionTo(snapshots, transitionTimes);
}

std::optional<std::string> AudioMixerManager::MixerGroupAt(SoundGroup eSG, std::int32_t iSlot) {
    const AudioMixerManager* self = GetInstance();
    if (self == nullptr) return std::nullopt;
    const stage::MixBus* mixer = nullptr;
    const char* path = nullptr;
    switch (eSG) {
        case eSG_Effect: mixer = self->EffectMixer.Get(), path = "Effect"; break;
        case eSG_Env: mixer = self->EnvMixer.Get(), path = "Env"; break;
        case eSG_BG: mixer = self->BgMixer.Get(), path = "Bg"; break;
        // Speech shares the UI mixer and its groups.
        case eSG_Speak:
        case eSG_UI: mixer = self->UIMixer.Get(), path = "UI"; break;
        default: return std::nullopt;
    }
    if (mixer == nullptr) return std::nullopt;
    // The slot counts through the matches in the order the mixer returns them, so that order
    // decides which group a slot means.
    const std::vector<std::string> groups = mixer->FindMatchingGroups(path);
    if (iSlot < 0 || static_cast<std::size_t>(iSlot) >= groups.size()) return std::nullopt;
    return groups[static_cast<std::size_t>(iSlot)];
}

void AudioMixerManager::ReadSettings(const stage::SettingsReader& s) {
    BgMixer = s.GetComponentRef<stage::MixBus>("BgMixer");
    UIMixer = s.GetComponentRef<stage::MixBus>("UIMixer");
    EnvMixer = s.GetComponentRef<stage::MixBus>("EnvMixer");
    EffectMixer = s.GetComponentRef<stage::MixBus>("EffectMixer");
    ReadSnaps(s, "MainMixerSnaps", MainMixerSnaps);
    ReadSnaps(s, "MusicMixerSnaps", MusicMixerSnaps);
    ReadSnaps(s, "SoundMixerSnaps", SoundMixerSnaps);
}

// Covers each reference that ReadSettings fills, including those inside the snapshot lists; a new
// reference member has to be added to both methods.
void AudioMixerManager::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(BgMixer);
    v.Visit(UIMixer);
    v.Visit(EnvMixer);
    v.Visit(EffectMixer);
    VisitSnaps(v, MainMixerSnaps);
    VisitSnaps(v, MusicMixerSnaps);
    VisitSnaps(v, SoundMixerSnaps);
}

// The main list insists on an existing snapshot: if it is missing, both the current and the
// restore state stay put.
void AudioMixerManager::TransMainSnap(std::int32_t state) {
    Transit(MainMixerSnaps, state, m_CurMainState, m_RestoreMainState, true);
}

// Before any switch the restore state is 0, so this goes to the normal snapshot.
void AudioMixerManager::RestoreMainSnap() { Restore(MainMixerSnaps, m_CurMainState, m_RestoreMainState, true); }

// Music needs no existing snapshot: the state changes even when its entry has no mixer, so a later
// restore still follows the requested states.
void AudioMixerManager::TranMusicSnap(std::int32_t state) {
    Transit(MusicMixerSnaps, state, m_CurMusicState, m_RestoreMusicState, false);
}

void AudioMixerManager::RestoreMusicSnap() { Restore(MusicMixerSnaps, m_CurMusicState, m_RestoreMusicState, false); }

void AudioMixerManager::TranSoundSnap(std::int32_t state) {
    Transit(SoundMixerSnaps, state, m_CurSoundState, m_RestoreSoundState, false);
}

void AudioMixerManager::RestoreSoundSnap() { Restore(SoundMixerSnaps, m_CurSoundState, m_RestoreSoundState, false); }
