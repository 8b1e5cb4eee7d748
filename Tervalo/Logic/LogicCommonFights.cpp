// The shared helper's speedy fight: its record, its end callback and its
// clearing, and the solo arena's fight. The formation screen starts it
// (HeroBattleLogic::SpeedyFight, with the player's confirmation when
// warned); the fight starts (the speedy fight's map fight, the fight maps'
// entry) are the state machine's transitions.

#include "Tervalo/Logic/LogicCommon.h"

#include "Tervalo/GameState/GameTransitions.h"

void LogicCommon::RecordSpeedyFight(std::int32_t nDifficulty, std::int32_t nOPIndex, std::int32_t nMonsterID,
                                    CALLFightOver call, CALLCleared cleared) {
    if (call != nullptr) m_pCall = call;
    if (cleared != nullptr) m_pCleared = cleared;
    m_nDifficulty = nDifficulty;
    m_nLastOPIndex = nOPIndex;
    m_nSpeedyMonster = nMonsterID;
}

void LogicCommon::FightCallBack(bool bWin) {
    // A copy, so the callback may store another one while it runs.
    if (const CALLFightOver call = m_pCall) call(m_nLastOPIndex, bWin);
    ClearSpeedFight();
}

void LogicCommon::ClearSpeedFight() {
    m_pCall = nullptr;
    m_nLastOPIndex = -1;
    m_nSpeedyMonster = 0;
    // Moved out first, so what it undoes may start another speedy fight.
    const CALLCleared cleared = m_pCleared;
    m_pCleared = nullptr;
    if (cleared != nullptr) cleared();
}

void LogicCommon::SoloArenaFight(std::int32_t /*nSoloID*/) { EnterFight(kArenaFightMapID); }

void LogicCommon::StartSpeedFight() {
    if (const auto& start = GameTransitions::Get().startSpeedFight) start();
}

void LogicCommon::EnterFight(std::int32_t nFightMapID) {
    if (const auto& enter = GameTransitions::Get().enterFight) enter(nFightMapID);
}
