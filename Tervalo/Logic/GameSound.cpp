/*
 * Turns a sound table number into a playing sound and reports how that sound is doing. PlaySound
 * checks the row and its group, starts the resource through the sound manager and returns a
 * handle. That handle is what StopSound and GetSoundState take later, and the state is read from
 * the entity behind it on each call.
 */
#include "Tervalo/Logic/GameSound.h"

#include <any>
#include <memory>
#include <string>

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Sound/SoundEntity.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/audio/SoundVoice.h"
#include "TervaloUtil/Tables/CSoundTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

void LogVoice(Entity* entity, std::int32_t nResID) {
    // The cast gives null for a null entity as well as for one of another kind, so both end in the
    // warning below.
    const auto* sound = dynamic_cast<SoundEntity*>(entity);
    const stage::SoundVoice* voice = sound != nullptr ? sound->GetSource() : nullptr;
    if (voice == nullptr) {
        DebugCustom::LogWarning("Sound resource " + std::to_string(nResID) + " has no voice");
        return;
    }
    DebugCustom::Log("Sound resource " + std::to_string(nResID) + " voice \"" + voice->Clip() + "\" group " +
                     std::to_string(static_cast<int>(sound->eSG)) + (voice->IsPlaying() ? " playing" : " stopped") +
                     (voice->Loop() ? " loop" : ""));
}

}  // namespace

std::uint32_t GameSound::PlaySound(std::int32_t nSoundID, const ResourceLoadedCallBack& notify, bool bLoop,
                                   float fVolume) {
    const std::shared_ptr<CSoundTable>& table = CSoundTable::Instance();
    const std::shared_ptr<const CSoundPair> row = table ? table->GetSoundPair(nSoundID) : nullptr;
    if (!row || row->m_nResourceID < 1) return kNoSound;
    const std::int32_t nResID = row->m_nResourceID;
    // The table's types count from 1, the manager's groups from 0.
    const std::int32_t nKind = static_cast<std::int32_t>(CSoundTable::GetType(row->m_strType)) - 1;
    // The range is tested before the cast to SoundGroup, so a type outside the groups never
    // reaches the manager.
    if (nKind < eSG_Effect || nKind >= eSG_Max) return kNoSound;
    EntityInitNotify loaded;
    // The callback is captured by copy because loading may finish after the caller's reference is
    // gone. A null entity is reported as a null resource.
    if (notify) loaded = [notify](Entity* entity, const std::any&) { notify(entity ? entity->GetRes() : nullptr); };
    const std::uint32_t handle = SoundManager::GetInstance().PlaySound(
        static_cast<std::uint32_t>(nResID), static_cast<SoundGroup>(nKind), std::move(loaded), fVolume, bLoop);
    if (handle == kNoSound) return handle;
    if (Entity* entity = EntityManager::GetEntity(handle, false)) {
        // The number is captured by value, since this may run after PlaySound has returned.
        entity->AddInitNotify([nResID](Entity* ready, const std::any&) { LogVoice(ready, nResID); });
    }
    return handle;
}

void GameSound::StopSound(std::uint32_t handle) { SoundManager::GetInstance().StopSound(handle, false, false); }

GameSound::SoundState GameSound::GetSoundState(std::uint32_t handle) {
    const auto* sound = dynamic_cast<SoundEntity*>(EntityManager::GetEntity(handle, false));
    if (sound == nullptr) return SoundState::None;
    // This must come before the IsPlaying test, or a sound still loading would be taken for a
    // finished one.
    if (sound->GetSource() == nullptr) return SoundState::Loading;
    return sound->IsPlaying() ? SoundState::Playing : SoundState::Finished;
}
