#pragma once
// The replay of a map fight the game server computed in full (request 140,
// replies 1236 and 1247): the fighters are placed from the record, the
// fight's time line plays the recorded attack order, and at each hit point
// the recorded action becomes the shown results, with the target's HP taken
// from the creature's own HP. The recorded win flag ends the fight; the
// result request 133 carries the record's key.

#include "Tervalo/Records/SServerFightCharData.h"
#include "Tervalo/Records/SServerFightData.h"
#include "Tervalo/ServerFight/FightReplay.h"

#include <cstdint>
#include <memory>
#include <vector>

class CMonster;

class ServerFightMgr {
public:
    using Details = FightReplay::Details;
    using Results = FightReplay::Results;
    using Rivals = std::vector<SServerFightCharData>;

    static ServerFightMgr& Instance();
    static void ResetInstance();

    // Record and actions dropped, index -1, the need flags off, no strike
    // target, no members; NeedLoadTeam stays.
    void ClearData();
    // A newly arrived record: a repeat of the loaded key (or a record without
    // actions while one is loaded) is ignored. A record that may not be
    // fought stays stored but answers false; else the hero check answers.
    bool SetServerFightData(std::shared_ptr<SServerFightData> record, std::shared_ptr<Details> details);
    // The record's heroes are the roster's fighting heroes; a hero whose
    // formation position differs takes the record's.
    bool CheckHeroPos();

    bool NeedLoadTeam() const { return m_bNeedLoadTeam; }
    void NeedLoadTeam(bool b) { m_bNeedLoadTeam = b; }
    bool IsNeedStrike() const { return m_bNeedStrike; }
    void IsNeedStrike(bool b) { m_bNeedStrike = b; }
    bool IsNeedDoubleHit() const { return m_bNeedDoubleHit; }
    void IsNeedDoubleHit(bool b) { m_bNeedDoubleHit = b; }
    void ClearStrike() { m_uStrikeTarget = 0; }

    std::int64_t GetKey() const { return m_pFightData != nullptr ? m_pFightData->lKey : 0; }
    bool HasData() const { return GetKey() > 0; }
    bool IsMonster() const { return m_pFightData == nullptr || m_pFightData->bMonster; }
    bool IsWin() const { return m_pFightData != nullptr && m_pFightData->bWin; }

    void AddTeamMember(std::int32_t nPos, std::uint64_t lID) { m_replay.AddTeamMember(nPos, lID); }
    void DelTeamMember(std::int32_t nPos) { m_replay.DelTeamMember(nPos); }
    std::uint64_t GetMemberID(std::int32_t nPos) const { return m_replay.GetMemberID(nPos); }

    // The record's heroes or monsters with an only id above 0, in order.
    bool GetHeroRival(Rivals& list) const;
    bool GetMonsterRival(Rivals& list) const;
    bool GetAttackQueue(std::list<CTimeManger::CAttackData>& queue) const;

    // Over without a record or without an action array; not before the first
    // action, even for an empty array.
    bool IsOver(bool bCheckNext) const;
    const SArenaFightDetail* GetFightDetail(bool bNext) const;
    bool CheckAttack(std::int32_t nPos, bool bNext);
    bool NeedDoubleHit(CMonster& attacker);
    // The attacker's results of its current action, at its hit point.
    bool GetAttackFightData(CMonster& attacker, Results& results);
    void CheckOver();
    void SetOver(bool bWin);

    std::int32_t FightIndex() const { return m_replay.m_nFightIndex; }
    const std::shared_ptr<SServerFightData>& FightData() const { return m_pFightData; }

private:
    bool HasRecord() const { return m_pFightData != nullptr && m_pvFightDetail != nullptr; }
    bool GetRival(const std::optional<std::vector<std::optional<SServerFightCharData>>>& side, Rivals& list) const;

    std::shared_ptr<SServerFightData> m_pFightData;
    std::shared_ptr<Details> m_pvFightDetail;
    FightReplay m_replay;
    bool m_bNeedStrike = false;
    bool m_bNeedDoubleHit = false;
    bool m_bNeedLoadTeam = false;
    std::uint64_t m_uStrikeTarget = 0;
};
