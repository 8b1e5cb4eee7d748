#include "Tervalo/GameFlow/GameEquipHost.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Tourn/TournamentLogic.h"

namespace {
TournamentLogic* TournScreen() { return TournamentLogic::GetInstance(); }
}  // namespace

// The main town's side of a tournament fight: the result screen marks the
// tournament for reopening, the town clears the mark and reopens it.
bool GameMainLogicGameHost::IsNeedShowTourn() { return TournData::Instance().IsNeedShow(); }

void GameMainLogicGameHost::ClearNeedShowTourn() { TournData::Instance().IsNeedShow(false); }

void GameMainLogicGameHost::TournFightCall() {
    if (TournamentLogic* screen = TournScreen()) screen->FightCall();
}
