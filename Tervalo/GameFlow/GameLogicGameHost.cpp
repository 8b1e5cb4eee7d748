#include "Tervalo/GameFlow/GameLogicGameHost.h"

#include <memory>
#include <string>

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Sound/SoundEntity.h"
#include "Stage/audio/SoundVoice.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "TervaloUtil/Tables/CSoundTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

void LogVoice(Entity* entity, std::int32_t nResID) {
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

std::optional<GameLogicHost::SoundRow> GameLogicGameHost::GetSoundRow(std::int32_t nSoundID) {
    const std::shared_ptr<CSoundTable>& table = CSoundTable::Instance();
    const std::shared_ptr<const CSoundPair> row = table ? table->GetSoundPair(nSoundID) : nullptr;
    if (!row) return std::nullopt;
    return SoundRow{row->m_nResourceID, static_cast<std::int32_t>(CSoundTable::GetType(row->m_strType))};
}

std::uint32_t GameLogicGameHost::PlaySoundResource(std::int32_t nResID, std::int32_t nKind,
                                                   const ResourceLoadedCallBack& notify, float fVolume, bool bLoop) {
    const std::uint32_t handle = GameLogicHost::PlaySoundResource(nResID, nKind, notify, fVolume, bLoop);
    if (handle == kNoSound) return handle;
    if (Entity* entity = EntityManager::GetEntity(handle, false)) {
        entity->AddInitNotify([nResID](Entity* ready, const std::any&) { LogVoice(ready, nResID); });
    }
    return handle;
}

stage::Vector2 GameLogicGameHost::SavedMainRolePos() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    const BaseDataInfo* base = role ? role->GetCharInfo().m_baseinfo : nullptr;
    if (base == nullptr) return {0.0f, 0.0f};
    return {base->m_vecPos.x, base->m_vecPos.z};
}

void GameLogicGameHost::ChangeMapIDAndPos(std::int32_t mapId, const stage::Vector3& pos) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->ChangeMapIDAndPos(mapId, pos.x, pos.y, pos.z);
}

void GameLogicGameHost::ReqChangeMainRolePos(const std::string& strTag, float x, float y, float z) {
    LogicCommonNet::ReqChangeMainRolePos(strTag, stage::Vector3{x, y, z});
}
