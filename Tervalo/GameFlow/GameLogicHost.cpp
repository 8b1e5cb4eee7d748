/*
 * Supplies default answers that a derived host can replace one by one. The fight, formula, battle
 * team and fog calls reach the real battle core, table and singletons, while the placement and
 * avatar calls ignore their arguments and change nothing.
 */
#include "Tervalo/GameFlow/GameLogicHost.h"

#include "HaldenEngine/Config/CsvManager.h"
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
        // Null rows are left out, so an id without an entry here may still stand in the table.
        if (row) formulas.emplace(id, row->m_strFormular);
    }
    return formulas;
}

stage::Vector2 GameLogicHost::SavedMainRolePos() { return {}; }

void GameLogicHost::ChangeMapIDAndPos(std::int32_t, const stage::Vector3&) {}

void GameLogicHost::ReqChangeMainRolePos(const std::string&, float, float, float) {}

void GameLogicHost::LoadBattleTeam() { GameMain::GetInstance().LoadBattleTeam(); }

void GameLogicHost::ChangeMainRoleAndAvatar(std::int32_t) {}

void GameLogicHost::ChangeFogOfWar(bool bShow, bool bReset) { GameData::GetInstance().ChangeFogOfWar(bShow, bReset); }
