#pragma once
// The game's answers to the battle set-up, the turn commands and the fight
// starts: the extended server fight's start and end are the verified fight
// manager's (ServerFightMgrEx), the tournament's countdown and target the
// tournament data's (TournData), the plot fight's result the map plots'.
//
// Left to the base until their parts land: the replay managers of fights
// the server computed and of arena, cart and tournament fights, the fight
// verification and the battle request lock, the tower
// and the carts.

#include "Tervalo/GameFlow/BattleHost.h"

class GameBattleHost : public BattleHost {
public:
    // MapPlotMgr.IsMapPlot and FightWin.
    bool IsMapPlot() override;
    void MapPlotFightWin(bool bWin) override;
    void ServerFightExSetOver() override;
    void ServerFightExSetStartFight() override;
    void TournFightLimitTime() override;
    void SetTournTargetDBID(std::int64_t lDBID) override;
    // The battle screen's card animation and last-hit effect.
    void ShowBattleAnim(std::uint64_t uAttackerID) override;
    void ShowLastHitEffect() override;
};
