#pragma once
// The replay of a cart or tournament fight the server computed in full: the
// record comes with the cart reply or the tournament screen, the fight's
// time line plays its attack order, and at each hit point the recorded
// action becomes the shown results, with the HP the fighters keep taken
// from the record. When the record is used up, the recorded outcome ends
// the fight; the result screen reads the drops. A record plays only while
// the arena's or the carts' feature switch is on, as the game required.

#include "Stage/runtime/NullableString.h"
#include "Tervalo/Records/SArenaFightData.h"
#include "Tervalo/Records/SArenaFightDataEx.h"
#include "Tervalo/ServerFight/FightReplay.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CMonster;

class ArenaFightMgr {
public:
    using Results = FightReplay::Results;
    using HeroList = std::vector<std::shared_ptr<SArenaHeroInfo>>;

    static ArenaFightMgr& Instance();
    static void ResetInstance();

    // The cart record with its drops: material slots 0 to 4 with a count
    // above 0, and the owned items won (ids above 0, in order).
    void SetServerFightData(std::shared_ptr<SArenaFightData> record, const std::array<std::int32_t, 5>& nMaterial,
                            const std::vector<std::int64_t>& nDropItem);
    // The tournament record; bBeFight: the player is the challenged side.
    void SetServerFightDataTourn(std::shared_ptr<SArenaFightDataEx> record, bool bBeFight);
    void SetCurFightRanking(std::int32_t nRanking) { m_nCurFightRanking = nRanking; }
    std::int32_t CurFightRanking() const { return m_nCurFightRanking; }
    // The arena challenge of the rank: the fight map is entered from where
    // the role stands, then the fight counts as an arena fight.
    void ArenaFight(std::int32_t nRanking);
    // Everything but IsArenaFight.
    void ClearData();
    void ClearTournData();
    void ClearStrike() { m_uStrikeTarget = 0; }
    bool IsBeFight() const { return m_bBeFight; }
    bool IsNeedStrike() const { return m_bNeedStrike; }
    void IsNeedStrike(bool b) { m_bNeedStrike = b; }
    bool IsArenaFight() const { return m_bIsArenaFight; }
    void IsArenaFight(bool b) { m_bIsArenaFight = b; }

    void AddTeamMember(std::int32_t nPos, std::uint64_t lID) { m_replay.AddTeamMember(nPos, lID); }
    void DelTeamMember(std::int32_t nPos) { m_replay.DelTeamMember(nPos); }
    std::uint64_t GetMemberID(std::int32_t nPos) const { return m_replay.GetMemberID(nPos); }

    // The counting entries (hero id 0 or more, level above 0) of the
    // opponent's side, or of the tournament challenger's.
    bool GetArenaRival(HeroList& list) const;
    bool GetArenaHeroRival(HeroList& list) const;
    bool GetAttackQueue(std::list<CTimeManger::CAttackData>& queue) const;
    bool IsMonster() const { return m_pFightData == nullptr || m_pFightData->bMonster; }
    std::string GetRivalName(bool bRed) const;
    std::string GetTournName(bool bRed) const;

    const SArenaFightDetail* GetFightDetail(bool bNext, bool bLast) const;
    bool IsOver(bool bCheckNext) const { return m_replay.IsOver(m_pFightData != nullptr, bCheckNext); }
    bool CheckAttack(std::int32_t nPos, bool bNext);
    void GetArenaFightData(CMonster& attacker, Results& results);
    bool NeedDoubleHit(CMonster& attacker);
    bool CheckNextAttack(std::int32_t nAttPos, std::int32_t nTagPos) const;
    void SkipAttack();
    void CheckSkipAttack();
    // The record's outcome is the challenger's: the challenged player's is
    // the other one.
    bool IsWin() const { return m_pFightData != nullptr && (m_pFightData->bWin != m_bBeFight); }
    void CheckOver();
    void SetOver(std::int32_t nIndex, bool bWin);
    void SetOverEx() { SetOver(0, IsWin()); }

    const stage::OrderedMap<std::int32_t, std::int32_t>& DropMaterial() const { return m_dicDropMaterial; }
    const std::vector<std::int64_t>& DropItem() const { return m_lstDropItem; }
    std::int32_t FightIndex() const { return m_replay.m_nFightIndex; }

private:
    void Store(std::shared_ptr<SArenaFightData> record);
    static bool FillHeroes(const std::optional<std::vector<std::optional<SArenaHeroInfo>>>& side, HeroList& list);
    void StrikeBack(CMonster& attacker, const SArenaFightDetail& d, Results& results);
    void Blow(CMonster& attacker, const SArenaFightDetail& d, Results& results);

    std::shared_ptr<SArenaFightData> m_pFightData;
    std::shared_ptr<SArenaFightDataEx> m_pFightDataEx;
    std::int32_t m_nCurFightRanking = 0;
    FightReplay m_replay;
    stage::OrderedMap<std::int32_t, std::int32_t> m_dicDropMaterial;
    std::vector<std::int64_t> m_lstDropItem;
    std::uint64_t m_uStrikeTarget = 0;
    bool m_bNeedStrike = false;
    bool m_bIsArenaFight = false;
    bool m_bBeFight = false;
};
