// The shared helper's fight starts: the speedy fight's map fight and end
// callback, the fight maps' entry, and the engine's time scale during
// fights. The formation screen's start of the tower's speedy fight is
// Heroes/LogicCommonHeroes.cpp, the role's fight speed
// MainRole/LogicCommonTimeScale.cpp.

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"

namespace {

// The speedy fight's map fight: no NPC, NPC type 4, no task monster, no map
// point.
constexpr std::int32_t kSpeedyNpcType = 4;

}  // namespace

void LogicCommon::StartSpeedFight(bool bTowerFight) {
    GameLogicManager::GetInstance().SetRandMonsterID(m_nDifficulty, m_nSpeedyMonster, false, bTowerFight, 0,
                                                      kSpeedyNpcType, false, 0);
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

void LogicCommon::EnterFight(std::int32_t nFightMapID) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    hub.LastFlyMapID(-1);
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) hub.LastFlyPos(role->GetPos());
    GameMain::GetInstance().EnterFightMap(nFightMapID);
}

void LogicCommon::SoloArenaFight(std::int32_t /*nSoloID*/) { EnterFight(kArenaFightMapID); }

void LogicCommon::CheckTimeScale(bool bCanOpen) {
    float fScale = 1.0f;
    if (bCanOpen) {
        const CommonXML& common = CommonXML::Instance();
        fScale = common.m_bTestOpenSpeed ? common.m_fTestFightSpeed : GetTimeScale(true);
    }
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    if (clock.TimeScale() != fScale) clock.SetTimeScale(fScale);
}
