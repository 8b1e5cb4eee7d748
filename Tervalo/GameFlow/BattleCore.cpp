#include "Tervalo/GameFlow/BattleCore.h"

#include "Stage/runtime/OrderedMap.h"

BattleCore::BattleCore(std::shared_ptr<IFormulaCards> cards) : m_Fight(std::move(cards)) {
    m_Fight.TurnBased().SetDoneAttackCommandFun([this](const CTurnBased::CElement&) { m_Fight.StartPause(false); });
    m_Fight.TurnBased_Hero().SetDoneAttackCommandFun(
        [this](const CTurnBased::CElement&) { m_Fight.StartPause(true); });
}

void BattleCore::Init(const std::map<std::int32_t, std::string>& formulas) {
    stage::OrderedMap<std::int32_t, std::string> dic;
    for (const auto& [id, text] : formulas) dic.Add(std::int32_t{id}, std::string{text});
    m_Fight.Init(dic);
}
