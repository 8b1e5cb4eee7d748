#include "Tervalo/GameFlow/GameTournHost.h"

#include "Tervalo/GameFlow/GameEquipHost.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Tourn/TournamentLogic.h"

namespace {
TournamentLogic* TournScreen() { return TournamentLogic::GetInstance(); }
}  // namespace

void GameTournHost::SetFightLimitTime(std::int32_t nSeconds) {
    GameMain::GetInstance().FightLimitTime(static_cast<float>(nSeconds));
}

bool GameTournHost::IsTournamentShown() {
    TournamentLogic* screen = TournScreen();
    return screen != nullptr && screen->IsShow();
}

bool GameTournHost::IsEnterTourn() {
    const TournamentLogic* screen = TournScreen();
    return screen != nullptr && screen->IsEnterTourn();
}

void GameTournHost::SetEnterTourn() {
    if (TournamentLogic* screen = TournScreen()) screen->SetEnterTourn(true);
}

void GameTournHost::ShowChallList(bool bShow) {
    if (TournamentLogic* screen = TournScreen()) screen->ShowChallList(bShow);
}

void GameTournHost::SetPendingFight(const SArenaFightDataEx& sData, bool bBeFight, std::int64_t nDstDBID,
                                    std::int32_t nSeconds) {
    if (TournamentLogic* screen = TournScreen()) screen->AckFightData(sData, bBeFight, nDstDBID, nSeconds);
}

// The main town's side of a tournament fight: the result screen marks the
// tournament for reopening, the town clears the mark and reopens it.
bool GameMainLogicGameHost::IsNeedShowTourn() { return TournData::Instance().IsNeedShow(); }

void GameMainLogicGameHost::ClearNeedShowTourn() { TournData::Instance().IsNeedShow(false); }

void GameMainLogicGameHost::TournFightCall() {
    if (TournamentLogic* screen = TournScreen()) screen->FightCall();
}
