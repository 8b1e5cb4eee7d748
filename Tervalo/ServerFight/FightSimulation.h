#pragma once
// The verified fight's simulation: every turn of both sides on the server's
// random numbers, with the server's own order of turns, of the checks within
// a turn and of the draws. simulate() runs a whole fight at once; the game
// runs the same ServerFightRun one turn per frame (ServerFightMgrEx).

#include "Tervalo/ServerFight/FightRandList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SVersifyFightCharData;
class SVersifyFightData;
class SVersifyFightDetail;
class ServerFightMgrEx;

// What the verified fight needs of a custom skill (a skill the player made):
// the table skill it looks like, its school, its target kind and its reach.
struct FightCustomSkill {
    std::int32_t nSkillIcon = 0;
    std::int32_t nChildType = 0;
    std::int32_t nSkillObjectType = 0;
    bool bIsLongRange = false;
};

class IFightCustomSkills {
public:
    virtual ~IFightCustomSkills() = default;
    virtual bool IsCustomSkill(std::int64_t nSkillID) const = 0;
    // False when the skill is not known.
    virtual bool GetCustomSkill(std::int64_t nSkillID, FightCustomSkill& out) const = 0;
};

struct FightInput {
    // The fighters (lstHero, lstMonster), their formula and skill data; the
    // record is reset at the start and holds the details at the end.
    std::shared_ptr<SVersifyFightData> record;
    // The server's numbers as message 1402 brings them (stops at -1).
    std::vector<std::int32_t> randList;
    std::int32_t nSameActSkillConnectRate = 10;
    // The client's state: the skill secrets act before a hit only while the
    // player's main character exists.
    bool bMainRole = true;
    // Custom skills; none: every skill is a table skill.
    std::shared_ptr<const IFightCustomSkills> customSkills;
    // Keep the draw trace and the trace lines.
    bool bTrace = false;
    // Draws from this source instead of the list (tests).
    std::shared_ptr<IFightDraws> draws;
    // Fight items used, (round, item id) in order of use, the round counting
    // the use itself: the run is then a re-simulation that inserts each use
    // as the action of its round.
    std::vector<std::pair<std::int32_t, std::int32_t>> useItems;
};

struct FightOutput {
    std::vector<std::shared_ptr<SVersifyFightDetail>> details;
    std::int32_t nRounds = 0;
    bool bWin = false;
    std::int32_t nDraws = 0;
    // With bTrace: every draw, and the trace lines of every detail.
    std::vector<FightDrawRecord> draws;
    std::vector<std::string> lines;
};

FightOutput simulate(const FightInput& input);

// One run of the simulation on one record. The rules read the game's skill
// and status tables; the formulas and secrets are the manager's.
class ServerFightRun {
public:
    static constexpr std::int32_t kMaxLength = 1000;

    ServerFightRun(ServerFightMgrEx& mgr, IFightDraws& draws, std::shared_ptr<SVersifyFightData> record,
                   std::int32_t nConnectRate, bool bMainRole, std::shared_ptr<const IFightCustomSkills> custom);

    // True when the start waits one frame before the reset: a hero without
    // an external skill, or no hero.
    bool NeedsFrameAtStart() const;
    // The reset of the start of a run: record, fight-start secrets, draws.
    void Start();
    // One turn; false once the run has ended.
    bool Turn();
    bool IsOver() const { return m_bOver; }

    std::int32_t Index() const { return m_nIndex; }
    bool Win() const;
    const std::shared_ptr<SVersifyFightData>& Record() const { return m_pFightData; }
    // The list index after each detail (the trace's modindex).
    const std::vector<std::int32_t>& DetailRandIndex() const { return m_detailRandIndex; }
    // Whether each detail is a hit of a skill (else an extra step).
    const std::vector<bool>& DetailSkillHit() const { return m_detailSkillHit; }
    // The trace lines (off in the game): every fighter at the start, every
    // attacker choice, every action and every turn's end, in that order.
    void SetTrace(bool bLog) { m_bLog = bLog; }
    const std::vector<std::string>& Lines() const { return m_lines; }

    // ---- the rules (public for the tests) -------------------------------------------------
    bool CheckCharSkill(std::int64_t nSkillID, bool& bJiaXue, bool& bMuchAtt, std::int32_t& nDamCount);
    bool CanDoubleHit(const SVersifyFightCharData* pAttack, const SVersifyFightCharData* pTarget);
    bool CanFanJi(const SVersifyFightCharData* pAttack, const SVersifyFightCharData* pTarget);
    bool CanNextSkill(const SVersifyFightCharData* pAttack, const SVersifyFightCharData* pTarget);
    bool CanUseUniqueSkill(const SVersifyFightCharData* pAttack, const SVersifyFightCharData* pTarget,
                           bool bBeAttack);
    using Fighters = std::vector<std::shared_ptr<SVersifyFightCharData>>;
    static bool FindServerFightTarget(const SVersifyFightCharData* pAttack,
                                      std::shared_ptr<SVersifyFightCharData>& pTarget, const Fighters* pDstVec,
                                      SVersifyFightDetail* pResult, Fighters& lstTarget, bool bMuchAtt,
                                      bool bJiaXueSkill);
    bool BalanceServerFight(const std::shared_ptr<SVersifyFightCharData>& pAttack, const Fighters* pDstVec,
                            SVersifyFightDetail* pResult, std::shared_ptr<SVersifyFightCharData>& pTarget,
                            std::int32_t nDamCount, bool bMuchAtt, bool bJiaXueSkill, bool bNeedFightTarget,
                            std::int32_t& nTargetPos);
    static bool CheckServerFightOver(const Fighters& src, const Fighters& dst, bool& bWin);
    // The living fighter of the all-list with the earliest next action; the
    // first of the list (sorted by position) on equal times.
    std::shared_ptr<SVersifyFightCharData> GetServerFightAttack() const;

private:
    struct SkillRow;
    bool GetRow(std::int64_t nSkillID, SkillRow& out) const;
    void SlotPasses();
    void ExtraStep();
    void Append(const std::shared_ptr<SVersifyFightDetail>& detail, bool bSkillHit);
    // In a re-simulation: the item used at this round, before a hit or an
    // extra step; true (the win flag written) when it wiped a side out.
    bool TryUseItem();
    // Appends the detail; true (the win flag written) when a side is wiped out.
    bool AppendAndCheckOver(const std::shared_ptr<SVersifyFightDetail>& detail, bool bSkillHit);
    // The double hit, else the target's counter-attack, after the last hit;
    // true when one follows (the last detail is marked).
    bool TryFollowUp(SVersifyFightCharData* A, SVersifyFightCharData* T);
    Fighters& SideActedOn(bool bMyAttacker, bool bHeal);
    void LogAttackerChoice();
    void LogTurnEnd(std::int32_t nAddTime);

    ServerFightMgrEx& m_mgr;
    IFightDraws& m_draws;
    std::shared_ptr<SVersifyFightData> m_pFightData;
    std::int32_t m_nConnectRate;
    bool m_bMainRole;
    std::shared_ptr<const IFightCustomSkills> m_custom;
    Fighters m_lstAllList;

    bool m_bOver = false;
    bool m_bRunEnding = false;
    bool m_bMy = false;
    std::int32_t m_nPos = 0;
    bool m_bJiaXueSkill = false;
    bool m_bIsMuchAtt = false;
    std::int32_t m_nDamCount = 0;
    std::shared_ptr<SVersifyFightCharData> m_pAttackData;
    std::shared_ptr<SVersifyFightCharData> m_pTargetData;
    Fighters* m_pTargetVec = nullptr;
    std::int32_t m_nIndex = 0;
    std::int32_t m_nIdleTurns = 0;
    bool m_bIsStrike = false;
    bool m_bIsDoubleHit = false;
    bool m_bIsTargetUnique = false;
    bool m_bUniqueStrike = false;
    std::int32_t m_nTargetPosID = 0;
    std::vector<std::int32_t> m_detailRandIndex;
    std::vector<bool> m_detailSkillHit;
    // The coefficient row of the hits (row 2 of the character modulus
    // table), resolved at Start: once a fight, and a row changed between two
    // fights is the next fight's.
    std::vector<float> m_mods;
    bool m_bHaveMods = false;
    bool m_bLog = false;
    std::vector<std::string> m_lines;
};

// The trace lines of one detail: its head line, then one line per result.
std::vector<std::string> FormatFightResult(const SVersifyFightDetail& detail, std::int32_t nRound,
                                           std::int32_t nRandIndex, bool bSkillHit);
// The trace line of one fighter: position, id, HP and its 35 second-level
// attributes over all layers.
std::string FormatFightChar(const SVersifyFightCharData& fighter, bool bHero);
