#pragma once
// The game's answer to what the tournament's state and replies ask: the
// battle set-up's fight time limit and the tournament screen's entry and
// game views, its challenge panel and its pending fight.

#include "Tervalo/Tourn/TournHost.h"

class GameTournHost : public TournHost {
public:
    void SetFightLimitTime(std::int32_t nSeconds) override;
    bool IsTournamentShown() override;
    bool IsEnterTourn() override;
    void SetEnterTourn() override;
    void ShowChallList(bool bShow) override;
    void SetPendingFight(const SArenaFightDataEx& sData, bool bBeFight, std::int64_t nDstDBID,
                         std::int32_t nSeconds) override;
};
