#pragma once
// What the battle set-up, the turn commands and the fight starts ask of the
// fight managers and screens: the replay of a fight the server
// computed (ServerFightMgr), the arena, cart and tournament replays
// (ArenaFightMgr), the fight verification (FightVerifyMgr), the extended
// server fight (ServerFightMgrEx), the battle request lock (DoneBattleNet),
// the battle screen (MainBattleLogic), the tower (PaTaLogic), the carts
// (CartData), the tournament (TournData) and the map plots (MapPlotMgr).
// The base answers as an ordinary local fight: no record, no replay, no
// tower, no plot, and the screens show nothing. The game installs its own
// (HostSlot<BattleHost>), tests a double.

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "Fight/CTimeManger.h"

class SArenaHeroInfo;

class BattleHost {
public:
    // One fighter of a server-computed fight record (SServerFightCharData).
    struct ServerFighter {
        std::int64_t lOnlyID = 0;
        std::int32_t nID = 0;
        std::int32_t nPosition = 0;
        std::int32_t nMaxHP = 0;
        std::int32_t nHP = 0;
        std::int32_t nCDTime = 0;
        std::vector<std::int64_t> lstSkillID;
        std::vector<std::int32_t> lstSkillLv;
    };
    // One monster of the verification's server monsters (SMonsterInfo).
    struct ServerMonster {
        std::uint64_t nOnlyID = 0;
        std::int32_t nMonsterID = 0;
        std::int32_t nPos = 0;
    };
    using ArenaList = std::vector<std::shared_ptr<SArenaHeroInfo>>;

    virtual ~BattleHost() = default;

    // ---- the fight managers
    // ServerFightMgr: the record is there, the need-load flag, the two sides,
    // a fighter's position registered, the attack order and the end.
    virtual bool ServerFightHasData() { return false; }
    virtual void SetServerFightNeedLoadTeam(bool /*bNeed*/) {}
    virtual std::vector<ServerFighter> ServerFightHeroes() { return {}; }
    virtual std::vector<ServerFighter> ServerFightRivals() { return {}; }
    virtual void ServerFightAddTeamMember(std::int32_t /*nPos*/, std::uint64_t /*uOnlyID*/) {}
    virtual CTimeManger::AttackQueue ServerFightAttackQueue() { return nullptr; }
    virtual void ServerFightSetOver() {}
    // ArenaFightMgr: both sides of a replayed cart or tournament fight, the
    // rival side's kind, registrations, the attack order, the end, a skipped
    // attack and the arena start.
    virtual ArenaList ArenaHeroRival() { return {}; }
    virtual ArenaList ArenaRival() { return {}; }
    virtual bool ArenaIsMonster() { return false; }
    virtual void ArenaAddTeamMember(std::int32_t /*nPos*/, std::uint64_t /*uOnlyID*/) {}
    virtual CTimeManger::AttackQueue ArenaAttackQueue() { return nullptr; }
    virtual void ArenaSetOverEx() {}
    virtual void ArenaCheckSkipAttack() {}
    virtual void SetCurFightRanking(std::int32_t /*nRanking*/) {}
    virtual void SetIsArenaFight(bool /*bArena*/) {}
    // ServerFightMgrEx: the end, a skipped attack and the start.
    virtual void ServerFightExSetOver() {}
    virtual void ServerFightExCheckSkipAttack() {}
    virtual void ServerFightExSetStartFight() {}
    // FightVerifyMgr: the server's monsters of the fight point being
    // prepared (the one whose team was asked for), the start stamp and the
    // sorted fighters.
    virtual bool UseServerMonster() { return false; }
    virtual std::optional<std::vector<ServerMonster>> GetServerFMonster() { return std::nullopt; }
    virtual void SetStartFightTime() {}
    virtual void SortVerifyList() {}
    // DoneBattleNet.m_bIsReqBattle := false.
    virtual void ReleaseBattleRequest() {}

    // ---- the screens
    // MainBattleLogic.ShowBattleAnim and ShowLastHitEffect(true).
    virtual void ShowBattleAnim(std::uint64_t /*uAttackerID*/) {}
    virtual void ShowLastHitEffect() {}

    // ---- the tower, the carts, the tournament and the plots
    // PaTaLogic.InPaTaFight (false without the tower screen), its countdown,
    // and the end of a tower fight (InPaTaFight false, CountDownTime 0).
    virtual bool InPaTaFight() { return false; }
    virtual void PaTaFightLimitTime() {}
    virtual void EndPaTaFight() {}
    // CartData.SetCartTargetDBID.
    virtual void SetCartTargetDBID(std::int64_t /*lDBID*/) {}
    // TournData.FightLimitTime and SetTournTargetDBID.
    virtual void TournFightLimitTime() {}
    virtual void SetTournTargetDBID(std::int64_t /*lDBID*/) {}
    // MapPlotMgr.IsMapPlot and FightWin.
    virtual bool IsMapPlot() { return false; }
    virtual void MapPlotFightWin(bool /*bWin*/) {}
};
