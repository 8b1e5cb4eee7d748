#include "Tervalo/GameFlow/GameMainProbeLogicHost.h"

#include "Tervalo/Battle/DoneBattleLogic.h"

bool GameMainProbeLogicHost::IsWaitFailAnim() {
    const DoneBattleLogic* screen = DoneBattleLogic::GetInstance();
    return screen != nullptr && screen->m_bWaitFailAnim;
}

bool GameMainProbeLogicHost::IsDoneBattleShown() {
    DoneBattleLogic* screen = DoneBattleLogic::GetInstance();
    return screen != nullptr && screen->IsShow();
}

void GameMainProbeLogicHost::HideDoneBattle() {
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->SetVisible(false);
}
