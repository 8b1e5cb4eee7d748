#include "Tervalo/GameFlow/GameLogicHost.h"

#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Sound/SoundEntity.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Tervalo/GameFlow/BattleCore.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "TervaloUtil/Tables/CFormularTable.h"

GameLogicHost::~GameLogicHost() = default;

std::unique_ptr<FightCore> GameLogicHost::MakeFight() { return std::make_unique<BattleCore>(); }

std::map<std::int32_t, std::string> GameLogicHost::Formulas() {
    std::map<std::int32_t, std::string> formulas;
    const std::shared_ptr<CFormularTable> table = CsvManager::GetInstance().GetCsv<CFormularTable>(CFormularTable::kNumber);
    if (!table) return formulas;
    for (const auto& [id, row] : table->m_dic) {
        if (row) formulas.emplace(id, row->m_strFormular);
    }
    return formulas;
}

std::optional<GameLogicHost::SoundRow> GameLogicHost::GetSoundRow(std::int32_t) { return std::nullopt; }

std::uint32_t GameLogicHost::PlaySoundResource(std::int32_t nResID, std::int32_t nKind,
                                               const ResourceLoadedCallBack& notify, float fVolume, bool bLoop) {
    if (nKind < eSG_Effect || nKind >= eSG_Max) return kNoSound;
    EntityInitNotify loaded;
    if (notify) loaded = [notify](Entity* entity, const std::any&) { notify(entity ? entity->GetRes() : nullptr); };
    return SoundManager::GetInstance().PlaySound(static_cast<std::uint32_t>(nResID), static_cast<SoundGroup>(nKind),
                                                 std::move(loaded), fVolume, bLoop);
}

void GameLogicHost::StopSound(std::uint32_t handle) { SoundManager::GetInstance().StopSound(handle, false, false); }

GameLogicHost::SoundState GameLogicHost::GetSoundState(std::uint32_t handle) {
    const auto* sound = dynamic_cast<SoundEntity*>(EntityManager::GetEntity(handle, false));
    if (sound == nullptr) return SoundState::None;
    if (sound->GetSource() == nullptr) return SoundState::Loading;
    return sound->IsPlaying() ? SoundState::Playing : SoundState::Finished;
}

stage::Vector2 GameLogicHost::SavedMainRolePos() { return {}; }

void GameLogicHost::ChangeMapIDAndPos(std::int32_t, const stage::Vector3&) {}

void GameLogicHost::ReqChangeMainRolePos(const std::string&, float, float, float) {}

void GameLogicHost::LoadBattleTeam() { GameMain::GetInstance().LoadBattleTeam(); }

void GameLogicHost::ChangeMainRoleAndAvatar(std::int32_t) {}

void GameLogicHost::ChangeFogOfWar(bool bShow, bool bReset) { GameData::GetInstance().ChangeFogOfWar(bShow, bReset); }
