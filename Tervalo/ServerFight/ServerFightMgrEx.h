#pragma once
// The server-verified fight: the client simulates a map fight on the
// server's random numbers with the server's own rules. Here: the skill data
// each simulated fighter carries, prepared once per fighter and slot with
// the same steps as the local fight's attack state, and the formulas that
// resolve one hit against each target (the _World operations).
//
// The game server runs the same formulas on the same fighters and the same
// list of numbers and compares the outcome: every float step is single
// precision in the written order, and the order and number of draws are
// part of the result.

#include "Fight/CTimeManger.h"
#include "Stage/routine/Routine.h"
#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/ServerFight/FightDraws.h"
#include "Tervalo/ServerFight/FightRandList.h"
#include "Tervalo/ServerFight/FightSimulation.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class CBiology;
class CFormularData;
class CMonster;
class Fight;
class FightVerifyMgr;
class Msg_C_S_ReqFightVersify1;
struct CAttTargetResult;
class SVersifyFightCharData;
class SVersifyFightDetail;
class SVersifyFightResult;
class SVersifyFightData;
class SServerFightData_v2;
struct CSkillData;

enum E_ServerFightWaitType : std::int32_t { eSFW_normal = 0, eSFW_AllMiss = 1, eSFW_MinRand = 2, eSFW_max = 3 };
enum E_ServerFightOverType : std::int32_t { eSFWO_normal = 0, eSFWO_WaitTen = 1, eSFWO_local = 2, eSFWO_max = 3 };

class ServerFightMgrEx {
public:
    using Fighter = SVersifyFightCharData;
    using Fighters = std::vector<std::shared_ptr<SVersifyFightCharData>>;
    using Mods = std::vector<float>;  // a row of the character modulus table

    // draws none: every draw answers 0, as an empty list does.
    explicit ServerFightMgrEx(std::shared_ptr<IFightDraws> draws = nullptr);
    void SetFightDraws(std::shared_ptr<IFightDraws> draws) { m_pDraws = std::move(draws); }

    // ---- the manager of the game's verified fight ------------------------------------------
    // The process-wide instance, drawing from its own list.
    static ServerFightMgrEx& Instance();
    // The player's main role stands (the player manager's master).
    static bool HasMainRole();
    // The player's custom skills as the verified fight reads them: the
    // custom-skill manager's records.
    static std::shared_ptr<const IFightCustomSkills> PlayerCustomSkills();

    // "version|wait type|over type|connect rate"; a null or empty text
    // changes nothing; an item that does not read keeps its value.
    void InitServerDataEx(const stage::NullableString& text);
    std::int32_t GetFightServerVer() const { return m_nFightServerVer; }
    E_ServerFightWaitType GetWaitType() const { return m_eSFWaitType; }
    E_ServerFightOverType GetOverType() const { return m_eSFOverType; }
    std::int32_t GetSameActSkillConnectRate() const { return m_nSameActSkillConnectRate; }

    // The list of message 1402; nothing for none.
    void InitFightRandMod(const std::optional<std::vector<std::int32_t>>& values);
    std::int32_t GetFightRandMod(bool b100, std::int32_t nMax, bool bLog = false);
    const FightRandList& RandList() const { return *m_pRandList; }

    // The fighters as their models load.
    void AddMonster(const std::shared_ptr<SVersifyFightCharData>& pData, bool bMy,
                    const std::shared_ptr<CBiology>& pMonster);
    // The record's fighter taken as it is (formula and skill data made).
    bool AddFighter(const std::shared_ptr<SVersifyFightCharData>& pData, bool bMy, std::uint64_t uCreature);
    bool AddTeamMember(std::int32_t nPos, std::uint64_t id);
    std::uint64_t GetMemberID(std::int32_t nPos) const;
    void DelTeamMember(std::int32_t /*nPos*/) {}
    void SortList();

    void SetStartFight();
    void SimulationFight();
    // The simulation runs on the main screen's routines, in place of the
    // one running there; nothing without a main screen.
    void CreateFightCoroutine();
    bool SetServerFightData_v2(const std::shared_ptr<SServerFightData_v2>& pData);
    void VersifyFightData();
    void ClearData();
    void ClearData_Re();

    std::int32_t GetServerFightState() const;
    bool IsCanServerFight() const;
    bool IsNeedWait() const;
    std::int32_t GetNeedWaitLv() const;
    bool IsAllDie(bool bMy) const;
    bool IsLocalWin() const;
    bool IsServerWin() const;
    void SetOver(bool bWin);
    void SetOverEx() { SetOver(IsServerWin()); }
    bool CanSendWin();
    void Update(float fTime, float fDTime);
    void OverWait();
    std::int64_t GetServerFightKey() const;
    std::int32_t GetServerFightRound() const { return m_nSumFightRound; }
    std::int64_t GetFightRealTime() const;
    void AddDieHero(std::int64_t lOnlyID);
    void CheckDieHero();

    // The simulation routine: the start, one turn per resume, 10 ms of
    // engine time apart, and the end of the run.
    stage::Routine AutoFight();
    // The whole run at once (tests and tools).
    void RunFightNow();
    // The end of a run: the count, the check or the wait for the result.
    void FinishRun(const ServerFightRun& run);

    // ---- the verified actions on the display ---------------------------------------------------
    using Results = std::vector<std::shared_ptr<CAttTargetResult>>;
    using AttackQueue = std::list<CTimeManger::CAttackData>;
    // The log whose round is the switch point; none: its process-wide instance.
    void SetVerifyMgr(FightVerifyMgr* verify) { m_pVerify = verify; }
    FightVerifyMgr& Verify() const;
    // The running fight's time line plays the remaining actions; true once installed.
    bool CheckFightAttackQueueEx();
    // False without actions.
    bool GetAttackQueue(AttackQueue& list);
    // Every fighter's HP as after action nIndex, each difference shown as one hit.
    void SynRoundHP(std::int32_t nIndex);
    // True when the list holds this hit's results, to be played; false: the
    // hit is computed locally.
    bool GetServerFightData(CMonster& pAttack, Results& listResult);
    bool CheckAttack(std::int32_t nPosition, bool bNext);
    std::shared_ptr<SVersifyFightDetail> GetFightDetail(bool bNext, bool bLast) const;
    bool NeedDoubleHit(CMonster& pAttack);
    bool IsNeedStrike() const { return m_bNeedStrike; }
    void ClearNeedStrike() { m_bNeedStrike = false; }
    void ClearStrike() { m_uStrikeTarget = 0; }
    bool IsOver(bool bCheckNext) const;
    void CheckOver();
    void SkipAttack();
    void CheckSkipAttack();
    // The next action is by the attacker at nAttPostion on the target at nTagPostin.
    bool CheckNextAttack(std::int32_t nAttPostion, std::int32_t nTagPostin) const;
    std::int32_t GetFightIndex() const { return m_nFightIndex; }

    // ---- fight items ----------------------------------------------------------------------------
    void UseFightItem(std::int32_t nItemID);
    void UF_Refresh();
    void UF_ReAutoFight();
    void UF_CopyFightDataBegin();
    // In a re-simulation: true when the item used at round nIndex + 1 was inserted.
    bool UF_TryUseItem(const std::shared_ptr<SVersifyFightData>& pFightData, std::int32_t nIndex);
    bool UF_AddUseFightItem(const std::shared_ptr<SVersifyFightData>& pFightData, std::int32_t nItemID);
    // The rounds and the items in order of use; both lists left alone when none was used.
    void GetUseFightItemList(std::vector<std::int32_t>& lstItemID, std::vector<std::int32_t>& lstRound) const;
    bool CanUseItem() const;
    // Request 328 as the fight's end reports it.
    void FillFightVerifyRequest(Msg_C_S_ReqFightVersify1& req) const;
    bool IsReFight() const { return m_bReFight; }
    bool IsReCalculate() const { return m_bReCalculate; }
    bool IsWaitRefreshUF() const { return m_bWaitRefreshUF; }
    const std::shared_ptr<SVersifyFightData>& GetFightDataEx() const { return m_pFightDataEx; }

    const std::shared_ptr<SVersifyFightData>& GetFightData() const { return m_pFightData; }
    const std::shared_ptr<SServerFightData_v2>& GetServerData() const { return m_pServerFightData; }
    bool IsCheckSucc() const { return m_bCheckSucc; }
    bool IsNeedWaitAutoFight() const { return m_bNeedWaitAtuoFight; }
    bool IsSynAttackQueue() const { return m_bSynAccackQueue; }
    float GetOverWaitTime() const { return m_fOverWaitTime; }
    const stage::OrderedMap<std::int32_t, std::int32_t>& UseItemRounds() const { return m_dicUseItemRound; }
    void AddUseItemRound(std::int32_t nRound, std::int32_t nItemID) { m_dicUseItemRound.Set(nRound, nItemID); }
    // A headless re-simulation (fightsim): the item uses go in as the fight replays.
    void SetReFight(bool bReFight) { m_bReFight = bReFight; }

    // ---- skill secrets and statuses ---------------------------------------------------------
    static bool bHaveCrit;
    static bool bHaveWard;
    static bool bHaveMiss;
    void ClearStartFightState() { m_dicStartFightState.Clear(); }
    void ProcessSecretState_StartFight(Fighter* hero);
    // Empty for uid 0 or no fighter recorded; none when others are recorded
    // but not this one.
    std::optional<std::vector<std::int32_t>> GetStartFightStateID(std::uint64_t uOnlyID) const;
    void ProcessSecretState_AllTargets_ByServerFight(Fighter* attacker, const Fighters& targets,
                                                      SVersifyFightDetail* detail, bool bMainRole);
    static void CheckSecretData_ByServerFight(Fighter* fighter);
    void ProcessHitPoint_AllTargets_ByServerFight(Fighter* attacker, Fighter* mainTarget, const Fighters& targets,
                                                  const Fighters& lstRedHero, SVersifyFightDetail* detail);
    void CheckSecretAddState(std::size_t i, Fighter* attacker, Fighter* target, const Fighters& targets,
                             const Fighters& lstRedHero, SVersifyFightDetail* detail);
    static void CheckStatusClearByType(std::int32_t clearType, Fighter* attacker, Fighter* target);
    // Puts a status on fighter F; false when it is not added.
    static bool AddStatus_ByServerFight(Fighter& F, std::int32_t nStatusID, std::uint64_t uMasterID,
                                        std::uint64_t uAttackID, const Fighter* pBiology,
                                        const Fighter* pAttackBiology, bool bWaiGong, std::int32_t nAddCount,
                                        std::int32_t nMaxClear, bool bIsTarget, bool bCanRepeatAdd);
    static void CheckFightCDTimeChange(Fighter& F, bool bClear);

    // The coefficients of the verified fight: row 2 of the character
    // modulus table; none without that row.
    static const Mods* GetWorldMods();

    // ---- one hit ---------------------------------------------------------------
    // Every target of the list in order, while the index is at most 8 and
    // below the detail's number of results; a missing target is skipped.
    void OnceCalcByServerFight(Fighter* attacker, const Fighters& targets, SVersifyFightDetail* detail,
                               const Mods* mods, bool bMuchAtt, bool bJiaXue, bool bLog);
    // The miss check (one draw): true and bMiss set when the hit misses.
    bool BalanceMiss_World(const Fighter* attacker, const Fighter* target, SVersifyFightResult* result,
                           const Mods* mods, bool bLog);
    void BalanceDamage_World(Fighter* attacker, Fighter* target, SVersifyFightDetail* detail,
                             SVersifyFightResult* result, const Mods* mods, bool bJiaXue, bool bIsMutAtt,
                             bool bLog);
    // The HP the attacker regains; draws once for a slot of the life-absorb
    // special attribute.
    std::int32_t CalcAbsorbRestoreHP_World(const Fighter* attacker, float fDamage, bool bLog);

    // What the attacker and each target bring to a hit, read from their
    // records once a hit (ServerFightMgrEx_World.cpp).
    struct WorldAttacker;
    struct WorldTarget;

    // ---- the figures (no draws) -----------------------------------------------------
    static float FormularHit_World(const Fighter* attacker, const Fighter* target, const Mods* mods, bool bLog);
    static float FormularDamage_World(const Fighter* attacker, const Fighter* target, const Mods* mods);
    static float FormularTargetGeDang_World(const Fighter* attacker, const Fighter* target, const Mods* mods,
                                            float& fNorPoJiRate, bool bLog);
    static float FormularCritical_World(const Fighter* attacker, const Fighter* target, const Mods* mods,
                                        float& fNorCritRate, bool bLog);
    static float FormularStrike_World(const Fighter* attacker, const Fighter* target, const Mods* mods,
                                      std::int32_t nFuDongMod);
    static std::int32_t CalcDamageReflectedRatio_World(const Fighter* target, float fSumDamage);
    // The armour-break ratio, -1 to 1 (no fight step uses it).
    static float FormularPoJi_World(const Fighter* attacker, const Fighter* target, const Mods* mods);

    // ---- after a hit --------------------------------------------------------------
    // The previous-hit kinds of the attacker and of the side the skill acted
    // on, the side paired with the detail's results by index; nothing for a
    // missing or dead attacker.
    static void ProcessSkillSpeAttr_ByServerFight(Fighter* attacker, const Fighters& side,
                                                  const SVersifyFightDetail* detail);
    static void CalcSkillSpeAttr_ByServerFight(Fighter* attacker, const Fighters& side,
                                               const SVersifyFightDetail* detail);
    static void FormularBeAttackDamPerEx_ByServerFight(Fighter& fighter);

    // ---- the skill data of the fighters ------------------------------------------------
    // Copies the creature's fight data into formulardata (made when null);
    // nothing without a creature.
    static void InitRectifyCharFormularData(const std::shared_ptr<CBiology>& pMonster,
                                            std::shared_ptr<CFormularData>& formulardata);
    // A fresh skill data for each of the four slots; a slot whose record
    // names a skill takes that slot's skill of the formula data and its
    // bonuses, the others keep the defaults.
    static void CheckRectifyCharSkillData(SVersifyFightCharData& info);
    // One slot's bonuses: the slot, defence and dodge skills, the damage
    // share floor of 1, the quick-resolve decrease and the special-weapon
    // bonus of a hero (lHeroOnlyID above 0).
    static void CheckRectifyCharSkillDataByType(CSkillData& data, const std::shared_ptr<CFormularData>& pFormuData,
                                                std::int32_t type, std::int64_t lHeroOnlyID);
    // Adds one skill's bonuses; an unknown skill adds nothing.
    static void CheckRectifyCharSkillDataByID(CSkillData& data, std::int64_t nSkillID, std::int32_t nSkillLv,
                                              std::int32_t nSecretID, std::int32_t nSecretLevel);

private:
    std::int32_t Draw(eFightDraw site, bool b100);
    // The creature of a fighter's position; none when it is gone.
    CMonster* CreatureAt(std::int32_t nPos) const;
    std::shared_ptr<SVersifyFightDetail> DetailAt(std::int32_t i) const;
    // The miss check and the damage of one target, on the figures read for the hit.
    bool BalanceMiss(const Fighter& attacker, const Fighter& target, const WorldAttacker& a, const WorldTarget& t,
                     SVersifyFightResult& result, const Mods* mods, bool bLog);
    void BalanceDamage(Fighter& attacker, Fighter& target, const WorldAttacker& a, const WorldTarget& t,
                       SVersifyFightDetail& detail, SVersifyFightResult& result, const Mods* mods, bool bJiaXue,
                       bool bIsMutAtt, bool bLog);
    // The HP regained at the life-absorb share `ratio`.
    std::int32_t AbsorbRestore(const Fighter& attacker, float ratio, float fDamage, bool bLog);
    // The damage of a regular hit that lands, from the spread draw on.
    float RegularHitDamage(Fighter& attacker, Fighter& target, const WorldAttacker& a, const WorldTarget& t,
                           SVersifyFightResult& result, const Mods& mods, bool bIsMutAtt, bool bLog);

    std::shared_ptr<IFightDraws> m_pDraws;

    std::int32_t m_nFightServerVer = 1;
    E_ServerFightWaitType m_eSFWaitType = eSFW_normal;
    E_ServerFightOverType m_eSFOverType = eSFWO_normal;
    std::int32_t m_nSameActSkillConnectRate = 10;
    std::shared_ptr<SServerFightData_v2> m_pServerFightData;
    std::shared_ptr<FightRandList> m_pRandList = std::make_shared<FightRandList>();
    std::shared_ptr<SVersifyFightData> m_pFightData;
    std::shared_ptr<SVersifyFightData> m_pFightDataEx;
    std::shared_ptr<SVersifyFightData> m_pTmpFightData;
    std::int64_t m_lStartFightTime = 0;
    std::vector<std::shared_ptr<SVersifyFightCharData>> m_lstAllList;
    std::int32_t m_nSumFightRound = 0;
    stage::OrderedMap<std::int32_t, std::uint64_t> m_dicMemberID;
    std::int32_t m_nFightIndex = -1;
    FightVerifyMgr* m_pVerify = nullptr;
    std::uint64_t m_uStrikeTarget = 0;
    bool m_bNeedStrike = false;
    bool m_bNeedWaitAtuoFight = false;
    bool m_bCheckSucc = false;
    bool m_bSetAccackQueue = false;
    bool m_bSynAccackQueue = false;
    float m_fOverWaitTime = 0.0f;
    stage::OrderedMap<std::int32_t, std::int32_t> m_dicUseItemRound;
    bool m_bReCalculate = false;
    bool m_bReFight = false;
    bool m_bWaitRefreshUF = false;
    stage::OrderedMap<std::int64_t, std::int32_t> m_dicDieHero;
    stage::OrderedMap<std::uint64_t, std::vector<std::int32_t>> m_dicStartFightState;
};

// The record of the battle field a fight belongs to; no fight flow reads it.
struct StCharBattle {
    StCharBattle() { Init(); }
    void Init() {
        enmBattleType = 2;
        nBattleID = -1;
    }
    std::int32_t enmBattleType = 2;  // 0 godliness, 1 guild, 2 none
    std::int32_t nBattleID = -1;
};
