// The shared helper's fight callbacks: the speedy fight's end callback and
// its clearing, and the engine's time scale during fights. The fight
// starts (the speedy fight's map fight, the fight maps' entry) ask the logic
// hub and the state machine: Tervalo/GameFlow/LogicCommonFightStarts.cpp.
// The formation screen's start of the tower's speedy fight is
// Heroes/LogicCommonHeroes.cpp, the role's fight speed
// MainRole/LogicCommonTimeScale.cpp.

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/Logic/LogicCommon.h"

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

void LogicCommon::CheckTimeScale(bool bCanOpen) {
    float fScale = 1.0f;
    if (bCanOpen) {
        const CommonXML& common = CommonXML::Instance();
        fScale = common.m_bTestOpenSpeed ? common.m_fTestFightSpeed : GetTimeScale(true);
    }
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    if (clock.TimeScale() != fScale) clock.SetTimeScale(fScale);
}
