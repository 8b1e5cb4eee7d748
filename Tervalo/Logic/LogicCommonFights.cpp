// The shared helper's speedy fight: its start (with the player's
// confirmation when warned), its end callback and its clearing, and the
// solo arena's fight. The fight starts (the speedy fight's map fight, the
// fight maps' entry) ask the logic hub and the state machine:
// Tervalo/GameFlow/LogicCommonFightStarts.cpp; the formation screen's answer
// to the warning is Heroes/LogicCommonHeroes.cpp.

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/eShowYesOrNoType.h"

void LogicCommon::SpeedyFight(std::int32_t nDifficulty, std::int32_t nOPIndex, std::int32_t nMonsterID,
                              CALLFightOver call, bool bShowWarning, CALLCleared cleared) {
    if (call) m_pCall = std::move(call);
    if (cleared) m_pCleared = std::move(cleared);
    m_nDifficulty = nDifficulty;
    m_nLastOPIndex = nOPIndex;
    m_nSpeedyMonster = nMonsterID;
    if (!bShowWarning) {
        ReturnBattleCallBack(true);
        return;
    }
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
        box->Show(TableString(eEnumType_WarmAlarm), TableString(eEnumType_UseLasterBattle),
                  [this](bool bYes) { ReturnBattleCallBack(bYes); }, eTypeYesNo);
    }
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
    const CALLCleared cleared = std::move(m_pCleared);
    m_pCleared = nullptr;
    if (cleared) cleared();
}

void LogicCommon::SoloArenaFight(std::int32_t /*nSoloID*/) { EnterFight(kArenaFightMapID); }
