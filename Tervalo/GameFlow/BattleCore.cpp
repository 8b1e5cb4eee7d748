/*
 * Wraps the fight engine and feeds it formula texts. The constructor ties each attack queue to a
 * pause of its own time line, TableFormulas gathers the texts from the config table, and Init
 * hands such a map to the engine.
 */
#include "Tervalo/GameFlow/BattleCore.h"

#include <memory>

#include "HaldenEngine/Config/CsvManager.h"
#include "Stage/runtime/OrderedMap.h"
#include "TervaloUtil/Tables/CFormularTable.h"

BattleCore::BattleCore() {
    // The flag picks the time line: false pauses the main one, true the hero one. Both callbacks
    // keep this, so the object must stay at its address while the engine can call them.
    m_Fight.TurnBased().SetDoneAttackCommandFun([this](const CTurnBased::CElement&) { m_Fight.StartPause(false); });
    m_Fight.TurnBased_Hero().SetDoneAttackCommandFun(
        [this](const CTurnBased::CElement&) { m_Fight.StartPause(true); });
}

void BattleCore::Init(const std::map<std::int32_t, std::string>& formulas) {
    stage::OrderedMap<std::int32_t, std::string> dic;
    // std::map iterates by key, so the formulas are added in ascending id order.
    for (const auto& [id, text] : formulas) dic.Add(std::int32_t{id}, std::string{text});
    m_Fight.Init(dic);
}

std::map<std::int32_t, std::string> BattleCore::TableFormulas() {
    std::map<std::int32_t, std::string> formulas;
    const std::shared_ptr<CFormularTable> table = CsvManager::GetInstance().GetCsv<CFormularTable>(CFormularTable::kNumber);
    if (!table) return formulas;
    for (const auto& [id, row] : table->m_dic) {
        if (row) formulas.emplace(id, row->m_strFormular);
    }
    return formulas;
}
