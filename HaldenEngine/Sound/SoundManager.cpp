/*
 * Starts, limits, mutes and ends sounds by handle. PlaySound refuses a group whose switch is
 * closed, evicts the oldest sound where a limit is reached, creates the entity and enters its
 * handle in two sets, one by group and one by resource; Forget takes it out of both. Group volume
 * and mute live in m_SoundConfigs, which InitModule must fill first: a group without an entry
 * reads as volume 0. SingletonAfterUpdate ends finished sounds, then switches itself off until
 * WakeSweep switches it on.
 */
#include "HaldenEngine/Sound/SoundManager.h"

#include <algorithm>
#include <memory>

#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Scene/SceneSound.h"
#include "HaldenEngine/Sound/AudioMixerManager.h"
#include "HaldenEngine/Sound/SoundEntity.h"
#include "Stage/audio/SoundVoice.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

constexpr std::int32_t kNoLimit = 2147483647;

// Keeps the order of the remaining handles, since the front of a set is taken as its oldest sound.
void Erase(SoundManager::SoundSet& set, std::uint32_t handle) {
    set.erase(std::remove(set.begin(), set.end(), handle), set.end());
}

void StoreSoundPref(bool bOn) {
    stage::KeyValueStore& store = stage::KeyValueStore::GetInstance();
    store.SetString(SoundManager::kSoundPref, bOn ? "True" : "False");
    store.Flush();
}

}  // namespace

// Null for a handle without an entity and also for one that belongs to another kind of entity, so
// callers test one result for both.
SoundEntity* SoundManager::Find(std::uint32_t handle) {
    return dynamic_cast<SoundEntity*>(EntityManager::GetEntity(handle, false));
}

void SoundManager::InstallSceneSlots() {
    SceneSound& slots = SceneSound::Slots();
    slots.play = [](std::uint32_t soundId, SoundGroup group, float volume, bool bLoop) {
        return GetInstance().PlaySound(soundId, group, nullptr, volume, bLoop);
    };
    slots.stop = [](std::uint32_t handle) { GetInstance().StopSound(handle, false, false); };
    slots.isPlaying = [](Entity& soundEntity) {
        const auto* sound = dynamic_cast<const SoundEntity*>(&soundEntity);
        return sound != nullptr && sound->IsPlaying();
    };
}

void SoundManager::InitModule() {
    for (std::int32_t g = eSG_Effect; g < eSG_Max; ++g) m_SoundConfigs[static_cast<SoundGroup>(g)] = SoundGroupConfig{};
    const stage::KeyValueStore& store = stage::KeyValueStore::GetInstance();
    if (store.HasKey(kSoundPref)) {
        // Any stored text other than "True" counts as off.
        m_bCloseMusic = store.GetString(kSoundPref) != "True";
        if (m_bCloseMusic) m_bCloseBgMusic = m_bCloseSoundEffect = true;
        return;
    }
    StoreSoundPref(true);
    m_bCloseMusic = false;
}

void SoundManager::UnInitModule() {
    for (const auto& entry : m_mapResSound)
        for (std::uint32_t handle : entry.second) EntityManager::DeleteEntity(handle, false, false);
    m_mapResSound.clear();
    m_GroupSound.clear();
}

std::int32_t SoundManager::GroupCondition(SoundGroup eSG) const {
    switch (eSG) {
        case eSG_Speak: return nSpeakMaxPlayCount;
        case eSG_Env: return nEnvMaxPlayCount;
        case eSG_UI: return nUIMaxPlayCount;
        case eSG_BG: return nBgMaxPlayCount;
        // Effects land here: PlaySound bounds them per resource, not per group.
        default: return kNoLimit;
    }
}

// Group and resource id are read before the entity is deleted, because Forget needs them to find
// the two sets. An entity already gone gives eSG_Max, which makes Forget search every set.
void SoundManager::Evict(SoundSet& set) {
    if (set.empty()) return;
    const std::uint32_t handle = set.front();
    SoundEntity* sound = Find(handle);
    const SoundGroup eSG = sound != nullptr ? sound->eSG : eSG_Max;
    const std::uint32_t uResID = sound != nullptr && sound->GetEntityBaseInfo()
                                     ? sound->GetEntityBaseInfo()->m_nResID
                                     : 0;
    // The set may be one of those Forget empties: the handle goes first.
    set.erase(set.begin());
    Forget(handle, eSG, uResID);
    EntityManager::DeleteEntity(handle, false, false);
}

// Out of the group's set and the resource's; a sound whose entity is gone
// (eSG_Max) leaves every set.
void SoundManager::Forget(std::uint32_t handle, SoundGroup eSG, std::uint32_t uResID) {
    if (eSG == eSG_Max) {
        for (auto& entry : m_GroupSound) Erase(entry.second, handle);
        for (auto& entry : m_mapResSound) Erase(entry.second, handle);
        return;
    }
    if (auto it = m_GroupSound.find(eSG); it != m_GroupSound.end()) Erase(it->second, handle);
    if (auto it = m_mapResSound.find(uResID); it != m_mapResSound.end()) Erase(it->second, handle);
}

std::uint32_t SoundManager::PlaySound(std::uint32_t uResID, SoundGroup eSG, EntityInitNotify notify, float fValue,
                                      bool bLoop) {
    if (auto it = m_SoundConfigs.find(eSG); it != m_SoundConfigs.end()) {
        // The switches overwrite the group's mute at each play, so a value from SetGroupMute lasts
        // only until the next PlaySound in that group.
        it->second.bMute = eSG == eSG_BG ? m_bCloseBgMusic : m_bCloseSoundEffect;
        if (it->second.bMute) return kNoSound;
    }
    std::int32_t slot = 0;
    if (auto it = m_GroupSound.find(eSG); it != m_GroupSound.end()) {
        const auto n = static_cast<std::int32_t>(it->second.size());
        // The slot is the number of sounds already in the group, or 0 after an eviction. With the
        // environment limit of 3, two sounds in the set give slot 2; three make the oldest give
        // way and the new one takes slot 0.
        if (n < GroupCondition(eSG)) slot = n;
        else Evict(m_GroupSound[eSG]);
    } else {
        m_GroupSound[eSG];
    }
    if (m_iSkinBgMusicID != -1) uResID = static_cast<std::uint32_t>(m_iSkinBgMusicID);
    // An effect resource may hold one sound more than the field says: with 3, a set of 3 passes
    // and grows to 4, while a set of 4 loses its oldest before the new one makes it 4 again.
    if (auto it = m_mapResSound.find(uResID); it == m_mapResSound.end()) m_mapResSound[uResID];
    else if (eSG == eSG_Effect && static_cast<std::int32_t>(it->second.size()) > nEffectMaxPlayCountAtSameTime)
        Evict(m_mapResSound[uResID]);

    auto info = std::make_shared<EntityBaseInfo>();
    info->m_bStatic = false;
    info->m_nResID = uResID;
    const std::uint32_t handle = EntityManager::CreateEntity(eSoundEntity, std::move(notify), std::move(info));
    SoundEntity* sound = Find(handle);
    // The handle is returned but enters no set, so neither the limits nor the sweep count it.
    if (sound == nullptr) return handle;
    // The group comes before volume and mute, because both setters look up the group's values
    // through eSG.
    sound->eSG = eSG;
    sound->SetVolumn(fValue);
    sound->SetLoop(bLoop);
    sound->SetMute(false);
    sound->m_iAudioMixSlot = slot;
    m_mapResSound[uResID].push_back(handle);
    m_GroupSound[eSG].push_back(handle);
    WakeSweep();
    return handle;
}

void SoundManager::StopSound(std::uint32_t uEntityID, bool bCache, bool) {
    if (SoundEntity* sound = Find(uEntityID)) {
        sound->SetMute(true);
        const auto& info = sound->GetEntityBaseInfo();
        // Has to run before DeleteEntity, while the entity can still name its group and resource.
        Forget(uEntityID, sound->eSG, info ? info->m_nResID : 0);
    } else {
        // Its entity went elsewhere: the handle leaves every set, or the
        // sweep would find it again each time and it would hold its slot.
        Forget(uEntityID, eSG_Max, 0);
    }
    EntityManager::DeleteEntity(uEntityID, false, bCache);
}

void SoundManager::StopSound(SoundGroup eSG) {
    const auto it = m_GroupSound.find(eSG);
    if (it == m_GroupSound.end()) return;
    // A copy, because each StopSound erases from the set being walked.
    const SoundSet handles = it->second;
    for (std::uint32_t handle : handles) StopSound(handle, false, false);
}

bool SoundManager::IsPlaying(std::uint32_t uID) const {
    const SoundEntity* sound = Find(uID);
    return sound != nullptr && sound->IsPlaying();
}

// Walks the live set, so fn must not start or stop sounds; handles without an entity are skipped.
template <class Fn>
void SoundManager::ForGroup(SoundGroup eSG, Fn&& fn) {
    const auto it = m_GroupSound.find(eSG);
    if (it == m_GroupSound.end()) return;
    for (std::uint32_t handle : it->second)
        if (SoundEntity* sound = Find(handle)) fn(*sound);
}

void SoundManager::SetGroupVolumn(SoundGroup eSG, float fValue) {
    if (auto it = m_SoundConfigs.find(eSG); it != m_SoundConfigs.end()) it->second.fVolumn = fValue;
    // Setting each sound's own volume again rebuilds its product: own 0.5, with the group moved
    // from 1.0 to 0.4, takes the voice from 0.5 to 0.2.
    ForGroup(eSG, [](SoundEntity& sound) { sound.SetVolumn(sound.GetVolumn()); });
}

float SoundManager::GetGroupVolumn(SoundGroup eSG) const {
    const auto it = m_SoundConfigs.find(eSG);
    return it != m_SoundConfigs.end() ? it->second.fVolumn : 0.0f;
}

void SoundManager::SetGroupMute(SoundGroup eSG, bool bMute) {
    if (auto it = m_SoundConfigs.find(eSG); it != m_SoundConfigs.end()) it->second.bMute = bMute;
    // GetMute is the sound's own flag, so unmuting the group leaves a sound that was muted by
    // itself silent.
    ForGroup(eSG, [](SoundEntity& sound) { sound.SetMute(sound.GetMute()); });
}

bool SoundManager::GetGroupMute(SoundGroup eSG) const {
    const auto it = m_SoundConfigs.find(eSG);
    return it != m_SoundConfigs.end() && it->second.bMute;
}

void SoundManager::SetSoundSwitch(bool bClose) {
    m_bCloseMusic = bClose;
    if (bClose) m_bCloseBgMusic = m_bCloseSoundEffect = true;
    for (std::int32_t g = eSG_Effect; g < eSG_Max; ++g) SetGroupMute(static_cast<SoundGroup>(g), bClose);
    // The preference records that sound is on, the opposite of bClose: closing stores "False".
    StoreSoundPref(!bClose);
}

void SoundManager::IsCloseMusic(bool bClose) {
    m_bCloseMusic = bClose;
    if (bClose) m_bCloseBgMusic = m_bCloseSoundEffect = true;
}

void SoundManager::IsCloseBgMusic(bool bClose) {
    m_bCloseBgMusic = bClose;
    MoveMixer();
}

void SoundManager::IsCloseSoundEffect(bool bClose) {
    m_bCloseSoundEffect = bClose;
    MoveMixer();
}

// Music and effects both closed also counts as everything closed. Closing music alone picks
// eState_OnlySound, closing effects alone eState_OnlyMusic.
void SoundManager::MoveMixer() {
    m_bCloseMusic = m_bCloseBgMusic && m_bCloseSoundEffect;
    std::int32_t state = AudioMixerManager::eState_Normal;
    if (m_bCloseBgMusic && m_bCloseSoundEffect) state = AudioMixerManager::eState_Mute;
    else if (m_bCloseBgMusic) state = AudioMixerManager::eState_OnlySound;
    else if (m_bCloseSoundEffect) state = AudioMixerManager::eState_OnlyMusic;
    if (AudioMixerManager* mixer = AudioMixerManager::GetInstance()) mixer->TransMainSnap(state);
}

void SoundManager::UpdateSystemData(bool& bInitAllResOk, bool& bCloseMusic, std::int32_t nNecessaryCnt) {
    // Nothing happens until both configuration flags are set and the count is below 1;
    // bInitAllResOk, set at the end, then bars further runs.
    if (!GlobleConfig::m_bInitCsvOk || !GlobleConfig::m_bInitResOk || nNecessaryCnt >= 1 || bInitAllResOk) return;
    bCloseMusic = m_bCloseMusic;
    SetSoundSwitch(bCloseMusic);
    bInitAllResOk = true;
}

void SoundManager::SingletonAfterUpdate(float, float) {
    // Finished handles are gathered first and stopped afterwards, because StopSound erases from
    // the sets being walked here.
    for (const auto& entry : m_GroupSound)
        for (std::uint32_t handle : entry.second) {
            const SoundEntity* sound = Find(handle);
            // A handle whose entity was deleted elsewhere would stay forever.
            const bool finished = sound == nullptr || (!sound->IsLoop() && !sound->IsPlaying());
            if (finished) {
                if (std::find(ents.begin(), ents.end(), handle) == ents.end()) ents.push_back(handle);
            } else if (!sound->IsLoop()) {
                // It ends when its voice stops, which tells the sweep.
                if (stage::SoundVoice* source = sound->GetSource()) source->SetStopListener(&WakeMadeSweep);
            }
        }
    // These stops may wake the sweep again through the entity's OnDestroy, so the switch-off has
    // to follow them.
    for (std::uint32_t handle : ents) StopSound(handle, false, false);
    ents.clear();
    // Every sound left ends only through a call that wakes the sweep.
    SetFrameWork(FramePass::After, false);
}

void SoundManager::WakeSweep() { SetFrameWork(FramePass::After, true); }

// Null until the group has an entry. The pointer leads to the live set, which changes with later
// plays and stops and is gone after UnInitModule.
const SoundManager::SoundSet* SoundManager::GroupSounds(SoundGroup eSG) const {
    const auto it = m_GroupSound.find(eSG);
    return it != m_GroupSound.end() ? &it->second : nullptr;
}

const SoundManager::SoundSet* SoundManager::ResourceSounds(std::uint32_t uResID) const {
    const auto it = m_mapResSound.find(uResID);
    return it != m_mapResSound.end() ? &it->second : nullptr;
}

// The skin sets the music directly, so its reset stands from the start.
[[maybe_unused]] static const bool kSoundManagerSkinMusicReset =
    ResetRegistry::Standing([] { SoundManager::m_iSkinBgMusicID = -1; });
