#pragma once
// The fight log for verification: every map-point fight that needs it is
// recorded as the client shows it (the fighters as their models load, each
// shown hit, status tick and item use), so that the game server can check
// it afterwards (request 235). It is also the entry point of the fighters of
// the verified fight, whose display switches to the simulated actions at the
// log's round, and it keeps the server's monster teams of map points.

#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Records/SFightMonsterID.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CBiology;
class CMonster;
class SVersifyFightData;
class SVersifyFightDetail;
class SVersifyFightResult;
class ServerFightMgrEx;
struct CAttTargetResult;

class FightVerifyMgr {
public:
    static constexpr std::int32_t kMaxStatuses = 10;
    static constexpr std::int32_t kFightTimeLimit = 300;
    static constexpr std::int32_t kDefaultMonsterDistance = 10;
    // Entry kinds of nFightTime besides an interval in milliseconds.
    static constexpr std::int32_t kTimeTick = 1;
    static constexpr std::int32_t kTimeFollowHit = 2;
    static constexpr std::int32_t kTimeConnect = 3;
    static constexpr std::int32_t kTimeUnique = 4;

    // server: the verified fight's manager the fighters go on to; none: its
    // process-wide instance.
    explicit FightVerifyMgr(ServerFightMgrEx* server = nullptr);

    static FightVerifyMgr& Instance();
    ServerFightMgrEx& ServerFight() const;

    // ---- the settings (entry 1106: "open*...*...*...*version")
    void InitServerData(const stage::NullableString& text);
    bool IsOpenVersify() const { return m_bOpenVersify; }
    std::int32_t GetFightVersion() const { return m_nFightVersion; }
    // Every fight but cart and tournament fights is logged.
    bool NeedFightVersify() const;

    // ---- what is logged
    void AddMonster(CMonster* pMonster, bool bMy);
    void AddFightData(CBiology& attack, bool bMuchAtt, bool IsDoubleHit, std::int32_t nDoubleHitIndex);
    void CheckFightData(SVersifyFightDetail& entry, CMonster& attack, bool bMuchAtt);
    // True when the result heals.
    static bool GetResultData(SVersifyFightResult& info, CBiology& target, const CAttTargetResult& result);
    void AddStatusDamage(CBiology& target, const CAttTargetResult& result);
    void AddUseFightItem(std::int32_t nItemID);
    void AddItemDamage(CBiology& target, std::int32_t nDamage, std::int32_t nNewHP);
    void SetWin(bool bWin);
    void SetConnectSkill(CMonster* pAttack, std::int64_t lNextSkill, std::int32_t nConnectSkillMod);
    void ClearWaitConnectSkill();
    // The creature id of the fighter whose next attack is the follow-up; 0 for none.
    std::uint64_t WaitConnectAttack() const { return m_uWaitConnectAttack; }
    std::int64_t WaitConnectSkillID() const { return m_lWaitConnectSkillID; }
    std::int32_t WaitConnectSkillMod() const { return m_nWaitConnectSkillMod; }

    // ---- times, key, rounds
    void SetStartFightTime(bool bResetSort);
    std::int32_t GetFightRealTime() const;
    std::int32_t GetFightTimeEx() const;
    std::int32_t GetFightTime() const;
    void SetKey(std::int64_t lKey);
    std::int64_t GetKey() const;
    bool HasData() const { return GetKey() > 0; }
    std::int32_t GetFightRound() const { return m_nFightIndex + 1; }
    void SortList();
    void ClearData(bool bReq);
    // A copy of the log (request 235 sends it).
    std::shared_ptr<SVersifyFightData> GetFightData() const;
    const std::shared_ptr<SVersifyFightData>& FightLog() const { return m_pFightData; }
    // The server's answer to the log or to request 328.
    void AckServerVersify(bool bSucc, bool bShowTip, bool bKill);

    // ---- the server's monster teams of map points
    bool NeedLoadTeam() const { return m_bNeedLoadTeam; }
    void NeedLoadTeam(bool b) { m_bNeedLoadTeam = b; }
    void AckServerFightMonster(const stage::OrderedMap<std::int32_t, SFightMonsterID>& dicFMonsterID);
    void AckServerFightMonster_Single(const SFightMonsterID& pFMonsterID);
    bool CanLoadMonster(std::int32_t nPointID, std::int32_t nNpcID);
    const SFightMonsterID* GetServerFMonster(std::int32_t nPointID) const;
    void DeleteServerFMonster(std::int32_t nElementPointID);
    static bool UseServerMonster() { return true; }
    std::int32_t FightPointID() const { return m_nFightPointID; }

private:
    std::shared_ptr<SVersifyFightDetail> LastEntry() const;
    // The log's records of a fight are made when its fighters arrive, room
    // for kReservedHits entries of up to nine results each (and the log's
    // list room), and its hits take them; past them a hit makes its own.
    static constexpr std::size_t kReservedHits = 128;
    static constexpr std::size_t kReservedResults = 2 * kReservedHits;
    void ReserveHitRecords();
    std::shared_ptr<SVersifyFightDetail> NewEntry();
    std::shared_ptr<SVersifyFightResult> NewResult();

    ServerFightMgrEx* m_pServerFight = nullptr;
    bool m_bNeedLoadTeam = false;
    std::int32_t m_nFightIndex = -1;
    std::shared_ptr<SVersifyFightData> m_pFightData;
    bool m_bOpenVersify = false;
    std::int32_t m_nFightVersion = 0;
    stage::OrderedMap<std::int32_t, SFightMonsterID> m_dicFMonsterID;
    std::int32_t m_nFightPointID = 0;
    float m_fStartFightTime = 0.0f;
    float m_fStartFightNorTime = 0.0f;
    std::uint64_t m_uWaitConnectAttack = 0;
    std::int64_t m_lWaitConnectSkillID = 0;
    std::int32_t m_nWaitConnectSkillMod = 0;
    std::vector<std::shared_ptr<SVersifyFightDetail>> m_spareEntries;
    std::vector<std::shared_ptr<SVersifyFightResult>> m_spareResults;
};
