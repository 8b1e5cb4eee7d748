#pragma once
// The game's answers to the battle set-up, the turn commands and the fight
// starts: the extended server fight's start and end are the verified fight
// manager's (ServerFightMgrEx), the tournament's countdown and target the
// tournament data's (TournData), the replays of fights the server computed
// and of cart and tournament fights their managers' (ServerFightMgr,
// ArenaFightMgr), the plot fight's result the map plots', the tower fight's
// flags and time limit the tower screen's (PaTaLogic), the server's monster
// teams, the start stamp and the sorted fighters the fight verification's
// (FightVerifyMgr).

#include "Tervalo/GameFlow/BattleHost.h"

class GameBattleHost : public BattleHost {
public:
    // MapPlotMgr.IsMapPlot and FightWin.
    bool IsMapPlot() override;
    void MapPlotFightWin(bool bWin) override;
    bool ServerFightHasData() override;
    void SetServerFightNeedLoadTeam(bool bNeed) override;
    std::vector<ServerFighter> ServerFightHeroes() override;
    std::vector<ServerFighter> ServerFightRivals() override;
    void ServerFightAddTeamMember(std::int32_t nPos, std::uint64_t uOnlyID) override;
    CTimeManger::AttackQueue ServerFightAttackQueue() override;
    void ServerFightSetOver() override;
    ArenaList ArenaHeroRival() override;
    ArenaList ArenaRival() override;
    bool ArenaIsMonster() override;
    void ArenaAddTeamMember(std::int32_t nPos, std::uint64_t uOnlyID) override;
    CTimeManger::AttackQueue ArenaAttackQueue() override;
    void ArenaSetOverEx() override;
    void ArenaCheckSkipAttack() override;
    void SetCurFightRanking(std::int32_t nRanking) override;
    void SetIsArenaFight(bool bArena) override;
    // The fight messages' start request is done loading.
    void ReleaseBattleRequest() override;
    void ServerFightExSetOver() override;
    void ServerFightExCheckSkipAttack() override;
    void ServerFightExSetStartFight() override;
    // The verification's monster teams of map points (always used), its
    // start stamp with the fighters re-sorted, and its sort at the start.
    bool UseServerMonster() override;
    std::optional<std::vector<ServerMonster>> GetServerFMonster() override;
    void SetStartFightTime() override;
    void SortVerifyList() override;
    void TournFightLimitTime() override;
    // The tower screen's pending fight; false without the screen.
    bool InPaTaFight() override;
    void PaTaFightLimitTime() override;
    void EndPaTaFight() override;
    void SetTournTargetDBID(std::int64_t lDBID) override;
    // The escort carts' robbery target.
    void SetCartTargetDBID(std::int64_t lDBID) override;
    // The battle screen's card animation and last-hit effect.
    void ShowBattleAnim(std::uint64_t uAttackerID) override;
    void ShowLastHitEffect() override;
};
