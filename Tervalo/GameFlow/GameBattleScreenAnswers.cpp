// The game's answers that the battle screen gives: to the battle set-up,
// the roster and the state switch of the logic hub.
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Battle/MainBattleNet.h"
#include "Tervalo/GameFlow/GameBattleHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameServices.h"

void GameBattleHost::ShowBattleAnim(std::uint64_t uAttackerID) {
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance()) screen->ShowBattleAnim(uAttackerID);
}

void GameBattleHost::ShowLastHitEffect() {
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance()) screen->ShowLastHitEffect(true);
}

void GameServices::InstallBattleScreen() { MainBattleNet::Install(); }
