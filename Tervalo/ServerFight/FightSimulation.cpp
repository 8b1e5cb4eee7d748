// The verified fight's turn loop. The order of the steps below, and which of
// them draw, is the server's: a fight is only verified when both sides make
// the same draws in the same order.

#include "Tervalo/ServerFight/FightSimulation.h"

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/DataWeight.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CStatusPair.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>

namespace {

using Fighter = SVersifyFightCharData;
using FighterPtr = std::shared_ptr<SVersifyFightCharData>;

constexpr std::int32_t kHeroSide = 9;  // positions 1 to 9
// An action changes the HP of at most this many targets; BalanceServerFight stops its loop here.
constexpr std::size_t kMostResults = 9;
// Kept as a plain number, since a custom skill carries its child type as one. A skill of this type
// acts on the attacker's own side.
constexpr std::int32_t kChildHeal = static_cast<std::int32_t>(eSkill_ChildType::eChildType_YiLiao);

// Null when any link on the way is missing, so callers test it before they read or set a mark. The
// data stays owned by the fighter.
CCharOtherData* Other(const Fighter* f) {
    return f != nullptr && f->formulardata != nullptr ? f->formulardata->m_charother.get() : nullptr;
}

bool Alive(const Fighter* f) { return f != nullptr && !f->IsDied(); }

// A second-level attribute over all its layers.
std::int32_t Attribute(const Fighter* f, int attr) {
    // Missing data counts as 0. For the chances below, that means no success and also no number
    // drawn.
    if (f == nullptr || f->formulardata == nullptr || f->formulardata->m_lv2 == nullptr) return 0;
    return f->formulardata->m_lv2->GetData(attr, DataWeight::DataFlag_Max);
}

// Both whole-side types count alike here; which side is meant follows from the healing flag in
// SideActedOn.
bool IsWholeSide(std::int32_t objectType) {
    return objectType == static_cast<std::int32_t>(eSkill_SkilObjectType::eSkilObjectType_DiFangQuanTi) ||
           objectType == static_cast<std::int32_t>(eSkill_SkilObjectType::eSkilObjectType_WoFangQuanTi);
}

std::shared_ptr<const CSkillPair> TableRow(std::int64_t id) {
    const auto& table = CSkillTable::Instance();
    return table != nullptr ? table->GetSkillPair(static_cast<std::int32_t>(id)) : nullptr;
}

const char* BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace

// A skill's row, reached through its icon skill for a custom skill.
struct ServerFightRun::SkillRow {
    std::shared_ptr<const CSkillPair> row;
    bool bCustom = false;
    FightCustomSkill custom;
};

// Puts both sides into one list for the choice of attacker. The list shares its fighters with the
// record, so HP and times changed during the run show in the record too.
ServerFightRun::ServerFightRun(ServerFightMgrEx& mgr, IFightDraws& draws, std::shared_ptr<SVersifyFightData> record,
                               std::int32_t nConnectRate, bool bMainRole,
                               std::shared_ptr<const IFightCustomSkills> custom)
    : m_mgr(mgr),
      m_draws(draws),
      m_pFightData(std::move(record)),
      m_nConnectRate(nConnectRate),
      m_bMainRole(bMainRole),
      m_custom(std::move(custom)) {
    // The parameter has been moved from, so the member is what can be tested.
    if (m_pFightData == nullptr) {
        m_bOver = true;
        return;
    }
    m_lstAllList = m_pFightData->lstHero;
    m_lstAllList.insert(m_lstAllList.end(), m_pFightData->lstMonster.begin(), m_pFightData->lstMonster.end());
    // Empty entries must be gone before the sort, whose comparison reads both positions.
    m_lstAllList.erase(std::remove(m_lstAllList.begin(), m_lstAllList.end(), nullptr), m_lstAllList.end());
    // Position order decides ties in GetServerFightAttack; fighters on equal positions keep heroes
    // before monsters.
    std::stable_sort(m_lstAllList.begin(), m_lstAllList.end(),
                     [](const FighterPtr& a, const FighterPtr& b) { return a->nPosition < b->nPosition; });
}

// True without a record or heroes, or when some hero has none of its first three slots filled. One
// filled slot among the three is enough for a hero, and empty entries are passed over.
bool ServerFightRun::NeedsFrameAtStart() const {
    if (m_pFightData == nullptr || m_pFightData->lstHero.empty()) return true;
    for (const FighterPtr& h : m_pFightData->lstHero) {
        if (h == nullptr) continue;
        if (h->lstSkillID[0] < 1 && h->lstSkillID[1] < 1 && h->lstSkillID[2] < 1) return true;
    }
    return false;
}

void ServerFightRun::Start() {
    if (m_pFightData == nullptr) return;
    m_pFightData->Clear(false);
    m_mgr.ClearStartFightState();
    for (const FighterPtr& h : m_pFightData->lstHero) {
        if (h != nullptr) m_mgr.ProcessSecretState_StartFight(h.get());
    }
    // Restarted after the start states are processed, so the first turn draws from the first
    // number whatever those steps consumed.
    m_draws.Restart();
    m_bOver = false;
    m_bRunEnding = false;
    m_bMy = false;
    m_nPos = 0;
    m_bJiaXueSkill = m_bIsMuchAtt = false;
    m_nDamCount = 0;
    m_pAttackData = m_pTargetData = nullptr;
    m_pTargetVec = nullptr;
    m_nIndex = 0;
    m_nIdleTurns = 0;
    m_bIsStrike = m_bIsDoubleHit = m_bIsTargetUnique = m_bUniqueStrike = false;
    m_nTargetPosID = 0;
    m_detailRandIndex.clear();
    m_detailSkillHit.clear();
    const ServerFightMgrEx::Mods* mods = ServerFightMgrEx::GetWorldMods();
    // The modifiers are copied once, so every hit of the run is calculated with the same ones. The
    // flag remembers that there were none, and BalanceServerFight then passes null.
    m_bHaveMods = mods != nullptr;
    m_mods = m_bHaveMods ? *mods : ServerFightMgrEx::Mods();
    m_lines.clear();
    // Written after the start states, so the lines show the fighters as they enter the first turn.
    if (m_bLog) {
        for (const FighterPtr& h : m_pFightData->lstHero) {
            if (h != nullptr) m_lines.push_back(FormatFightChar(*h, true));
        }
        for (const FighterPtr& m : m_pFightData->lstMonster) {
            if (m != nullptr) m_lines.push_back(FormatFightChar(*m, false));
        }
    }
}

bool ServerFightRun::Win() const { return m_pFightData != nullptr && m_pFightData->bWin; }

// An attacking hero acts on the monsters and a healing hero on the heroes; an attacking monster
// acts on the heroes and a healing monster on the monsters. The answer refers to the record's own
// list, so the record must be there.
ServerFightRun::Fighters& ServerFightRun::SideActedOn(bool bMyAttacker, bool bHeal) {
    return ((!bMyAttacker && !bHeal) || (bMyAttacker && bHeal)) ? m_pFightData->lstHero : m_pFightData->lstMonster;
}

// Keeps the record, the draw positions and the skill-hit flags in step: entry i of each belongs to
// action i. It is called after the hit is calculated, so the draw position already includes the
// hit's draws.
void ServerFightRun::Append(const std::shared_ptr<SVersifyFightDetail>& detail, bool bSkillHit) {
    m_pFightData->lstFightDetail.push_back(detail);
    ++m_nIndex;
    m_detailRandIndex.push_back(m_draws.GetRandIndex());
    m_detailSkillHit.push_back(bSkillHit);
    if (m_bLog) {
        for (std::string& line : FormatFightResult(*detail, m_nIndex - 1, m_draws.GetRandIndex(), bSkillHit)) {
            m_lines.push_back(std::move(line));
        }
    }
}

// True only when the item ended the fight. After an item that leaves both sides standing the
// answer is false, and the caller goes on with its own hit in the same step.
bool ServerFightRun::TryUseItem() {
    if (!m_mgr.IsReFight() || !m_mgr.UF_TryUseItem(m_pFightData, m_nIndex)) return false;
    // The item's action is in the record; it counts as an action and draws nothing.
    ++m_nIndex;
    // The item gets its entries here because it does not pass through Append, and the lists must
    // stay as long as the record.
    m_detailRandIndex.push_back(m_draws.GetRandIndex());
    m_detailSkillHit.push_back(false);
    if (m_bLog && !m_pFightData->lstFightDetail.empty() && m_pFightData->lstFightDetail.back() != nullptr) {
        for (std::string& line :
             FormatFightResult(*m_pFightData->lstFightDetail.back(), m_nIndex - 1, m_draws.GetRandIndex(), false)) {
            m_lines.push_back(std::move(line));
        }
    }
    // An item that wipes a side out ends the fight as a hit would: no
    // target is found after it, and the idle guard would end it as a loss.
    bool bWin = false;
    if (!CheckServerFightOver(m_pFightData->lstHero, m_pFightData->lstMonster, bWin)) return false;
    m_pFightData->bWin = bWin;
    return true;
}

void ServerFightRun::LogAttackerChoice() {
    if (!m_bLog) return;
    m_lines.emplace_back("------------Start Time: ");
    for (std::size_t i = 0; i < m_lstAllList.size(); ++i) {
        const Fighter* f = m_lstAllList[i].get();
        // The dead are left out but the number printed is the place in the whole list, so the
        // numbers may have gaps.
        if (!Alive(f)) continue;
        m_lines.push_back(stage::Format("FightMember{0},  Pos:{1},  FightTime:{2},  CDTime:{3}  InitTime:{4}",
                                        static_cast<std::int32_t>(i), static_cast<std::int32_t>(f->nPosition),
                                        f->nTempFightTime, f->nCDTime, f->nInitCDTime));
    }
}

void ServerFightRun::LogTurnEnd(std::int32_t nAddTime) {
    if (!m_bLog || m_pAttackData == nullptr) return;
    m_lines.push_back(stage::Format("******************* pAttackData Pos:{0}   FightTime:{1}   AddTime:{2}",
                                    static_cast<std::int32_t>(m_pAttackData->nPosition),
                                    m_pAttackData->nTempFightTime, nAddTime));
}

// The living fighter with the smallest fight time acts next. The strict comparison leaves a tie to
// the earlier list entry: with times 40, 30 and 30 on positions 1, 2 and 11, position 2 acts.
FighterPtr ServerFightRun::GetServerFightAttack() const {
    FighterPtr best;
    for (const FighterPtr& f : m_lstAllList) {
        if (f == nullptr || f->IsDied()) continue;
        if (best == nullptr || f->nTempFightTime < best->nTempFightTime) best = f;
    }
    return best;
}

// Plays one step and answers whether another is to follow. A pending double hit or counter comes
// first, then the target's answering unique skill, and only then a new attacker is chosen. Start
// must have run before the first call.
bool ServerFightRun::Turn() {
    if (m_bOver || m_pFightData == nullptr) return false;
    if (m_pFightData->lstHero.empty() || m_pFightData->lstMonster.empty()) {
        m_bOver = true;
        return false;
    }
    // An extra hit belongs to the attack before it, so this path neither chooses an attacker nor
    // adds to a fight time.
    if (m_bIsDoubleHit || m_bIsStrike) {
        ExtraStep();
        return !m_bOver;
    }
    if (m_bIsTargetUnique) {
        // The former target now attacks, and the list acted on changes sides with it.
        // m_bUniqueStrike keeps this answer from costing time and from setting off another unique
        // skill.
        std::swap(m_pAttackData, m_pTargetData);
        m_pTargetVec = m_pAttackData != nullptr && m_pAttackData->nPosition <= kHeroSide ? &m_pFightData->lstMonster
                                                                                        : &m_pFightData->lstHero;
        m_bIsTargetUnique = false;
        m_bUniqueStrike = true;
    } else {
        m_pAttackData = GetServerFightAttack();
        if (m_pAttackData == nullptr) {
            m_bOver = true;
            return false;
        }
        LogAttackerChoice();
    }
    if (m_pAttackData == nullptr) {
        m_bOver = true;
        return false;
    }
    if (Alive(m_pAttackData.get())) {
        if (CCharOtherData* o = Other(m_pAttackData.get())) o->m_eCurAttackType = eJueJiAct_None;
    }
    const std::int32_t nBefore = m_nIndex;
    // The action count is compared across this call: a turn that recorded nothing is an idle one.
    SlotPasses();
    // Fighters none of whom can act (no usable skill) would turn forever:
    // after more idle turns in a row than any fight of 1,000 actions takes,
    // the run ends as a loss.
    m_nIdleTurns = m_nIndex != nBefore ? 0 : m_nIdleTurns + 1;
    // With 1,000 actions and six fighters the guard lets 6,000 idle turns in a row pass and ends
    // the run on the next one. A recorded action sets the count back to 0.
    if (m_nIdleTurns > kMaxLength * static_cast<std::int32_t>(m_lstAllList.size())) {
        DebugCustom::LogError("ServerFightRun, no fighter can act; the run ends");
        m_bRunEnding = true;
    }
    if (!m_bUniqueStrike) {
        // A fighter at time 30 with nCDTime 50 comes up again at 80. The time is added after idle
        // turns too; otherwise the same fighter would be chosen again and again.
        m_pAttackData->nTempFightTime = DataWeight::WrapAdd(m_pAttackData->nTempFightTime, m_pAttackData->nCDTime);
        LogTurnEnd(m_pAttackData->nCDTime);
    } else {
        LogTurnEnd(0);
    }
    // The target lock holds for one turn; the next attacker starts with a free choice.
    m_nTargetPosID = 0;
    m_bUniqueStrike = false;
    // m_bRunEnding only asks for the end, so the time and the locks above are still brought up to
    // date.
    if (m_bRunEnding) m_bOver = true;
    return !m_bOver;
}

// Plays the attacker's turn slot by slot. A pass plays every action of one skill, then decides in
// a fixed order: an extra hit, a chain into the next slot, the attacker's unique skill, the
// target's answer, or the end of the turn. Several of these decisions draw, so their order fixes
// which number each one gets.
void ServerFightRun::SlotPasses() {
    Fighter* A = m_pAttackData.get();
    CCharOtherData* o = Other(A);
    bool bConnect = false;
    std::int32_t nType = 0;
    while (nType <= eSel_JueJi && !m_bRunEnding) {
        // A fighter marked for its unique skill passes over the ordinary slots without drawing
        // until it reaches eSel_JueJi.
        if (o != nullptr && o->m_bUniqueSkill && nType != eSel_JueJi) {
            ++nType;
            continue;
        }
        // Read before the mark is cleared; one mark pays for one pass.
        const bool bWasUnique = o != nullptr && o->m_bUniqueSkill;
        if (o != nullptr) o->m_bUniqueSkill = false;
        m_nPos = A->nPosition;
        m_bMy = A->IsRed();
        m_bJiaXueSkill = m_bIsMuchAtt = false;
        m_nDamCount = 0;
        const std::int64_t lOnlyID = A->GetSkillID(nType);
        if (lOnlyID < 1) {
            ++nType;
            continue;
        }
        SkillRow skill;
        // An unknown skill, or one without actions, ends this turn but not the run. If nothing was
        // recorded before, Turn counts it as idle.
        if (!GetRow(lOnlyID, skill) || skill.row->m_lstAction.empty()) return;
        // The skill check stands first and may draw for a status, so that draw is made even when
        // the record is already full.
        if (!CheckCharSkill(lOnlyID, m_bJiaXueSkill, m_bIsMuchAtt, m_nDamCount) || m_nIndex >= kMaxLength) {
            m_bRunEnding = true;
            return;
        }
        m_pTargetVec = &SideActedOn(m_bMy, m_bJiaXueSkill);
        A->SetSkillIndex(nType);
        // Each fighter acted on is set to its first filled slot below eSel_JueJi; one without such
        // a slot keeps the index it had.
        for (const FighterPtr& f : *m_pTargetVec) {
            if (f == nullptr) continue;
            for (std::int32_t s = 0; s < eSel_JueJi; ++s) {
                if (f->lstSkillID[static_cast<std::size_t>(s)] > 0) {
                    f->SetSkillIndex(s);
                    break;
                }
            }
        }
        const std::int32_t nActs = skill.row->GetActCount();
        for (std::int32_t a = 0; a < nActs; ++a) {
            if (m_nIndex >= kMaxLength || A->IsDied()) {
                m_bRunEnding = true;
                break;
            }
            if (TryUseItem()) {
                m_bRunEnding = true;
                return;
            }
            std::int32_t nTime = 1;
            bool bNeedTarget = false;
            if (!m_bUniqueStrike) {
                nTime = A->nTempFightTime;
                // A single-target skill looks for its target on action 0 and keeps it for the
                // rest, while a whole-side skill collects the living anew for each action. An
                // answering strike never searches: its target is the fighter that provoked it.
                bNeedTarget = a == 0 || m_bIsMuchAtt;
            }
            auto detail = std::make_shared<SVersifyFightDetail>();
            detail->nFightTime = nTime;
            detail->bJiaXue = m_bJiaXueSkill;
            detail->nAttackPos = static_cast<std::uint8_t>(m_nPos);
            detail->bMyHero = m_bMy;
            detail->bIsMutAtt = m_bIsMuchAtt;
            detail->bNeedDoubleHit = detail->bNeedStrike = false;
            detail->nSkillIndex = static_cast<std::int16_t>(nType);
            detail->nAttSkillIndex = static_cast<std::uint8_t>(nType);
            detail->nDamCount = static_cast<std::uint8_t>(m_nDamCount);
            detail->nCurDanIndex = static_cast<std::uint8_t>(a);
            // Marks the actions of a skill that was reached by a chain from the slot before; it
            // stays set for the rest of the turn.
            detail->bConnect = bConnect;
            if (o != nullptr) {
                o->m_eAttackSkillType = static_cast<eSelSkillType>(nType);
                if (a == 0) {
                    if (CCharSkillOther* slot = o->GetCurAttackSkill()) {
                        slot->m_bIsFirstAttack = true;
                        // The hit counter starts again; its end stays what the fighter's
                        // set-up made it (a monster's 0: each of its hits is a last one).
                        slot->m_nCurActIndex = 0;
                    }
                }
            }
            // A dead or changed target ends the turn here, and the prepared detail is dropped
            // without being recorded.
            if (!BalanceServerFight(m_pAttackData, m_pTargetVec, detail.get(), m_pTargetData, m_nDamCount,
                                    m_bIsMuchAtt, m_bJiaXueSkill, bNeedTarget, m_nTargetPosID) ||
                m_nTargetPosID == -1) {
                return;
            }
            // Tested after each action, so a skill stops once a side is wiped out. The break
            // leaves only the action loop; the double-hit and counter tests below draw nothing
            // when either fighter is dead.
            if (AppendAndCheckOver(detail, true)) {
                m_bRunEnding = true;
                break;
            }
        }
        Fighter* T = m_pTargetData.get();
        if (T == nullptr) return;
        CCharOtherData* t = Other(T);
        m_bIsStrike = o != nullptr && o->m_bStrike;
        m_bIsDoubleHit = o != nullptr && o->m_bDoubleHit;
        // An attacker that still carries a double-hit mark gives it up here and does not roll for
        // another follow-up.
        if (m_bIsDoubleHit) {
            m_bIsDoubleHit = false;
            // A follow-up ends the passes, so the attacker's later slots are not played this turn.
            // The next Turn call plays the extra hit through ExtraStep.
            o->m_bDoubleHit = false;
        } else if (!m_bIsStrike && TryFollowUp(A, T)) {
            return;
        }
        if (m_bIsStrike) {
            m_bIsStrike = false;
            if (o != nullptr) o->m_bStrike = false;
            ++nType;
            continue;
        }
        bool bFinish = false;
        // Nothing is chained after the unique skill, and neither side may answer it with one of
        // its own.
        if (nType == eSel_JueJi) {
            if (o != nullptr) o->m_bUniqueSkill = false;
            bFinish = true;
        } else if (CanNextSkill(A, T)) {
            bConnect = true;
            ++nType;
            continue;
        } else {
            A->SetSkillIndex(0);
            bool bUnique = false;
            // The flags stand before CanUseUniqueSkill because that call may draw; during an
            // answering strike no number may be used up here.
            if (!m_bUniqueStrike && !bWasUnique && CanUseUniqueSkill(A, T, false) && o != nullptr &&
                o->GetJueJiID() >= 1 && A->GetSkillID(eSel_JueJi) > 0) {
                bUnique = true;
            }
            if (bUnique) {
                o->m_eCurAttackType = eJueJiAct_None;
                o->m_bUniqueSkill = true;
                A->SetSkillIndex(eSel_JueJi);
                // The unique skill is played in the same turn, as the next pass of this loop.
                nType = eSel_JueJi;
                if (m_bRunEnding) return;
                continue;
            }
            // A target that is already marked is not rolled for again.
            m_bIsTargetUnique = t != nullptr && t->m_bUniqueSkill;
            if (m_bIsTargetUnique || m_bUniqueStrike) {
                bFinish = true;
            } else if (CanUseUniqueSkill(T, A, true) && t != nullptr && t->GetJueJiID() >= 1 &&
                       T->GetSkillID(eSel_JueJi) > 0) {
                t->m_eCurAttackType = eJueJiAct_None;
                t->m_bUniqueSkill = true;
                // Turn plays the answer with the two fighters swapped, once no extra hit is
                // pending.
                m_bIsTargetUnique = true;
                ++nType;
                continue;
            } else {
                bFinish = true;
            }
        }
        if (bFinish) {
            if (Alive(A) && o != nullptr) o->m_eCurAttackType = eJueJiAct_None;
            if (Alive(T) && t != nullptr) t->m_eCurAttackType = eJueJiAct_None;
            return;
        }
    }
}

// Plays one double hit or counter as an action of its own. It sets m_bOver directly, since Turn
// returns straight after it and does not read m_bRunEnding on this path.
void ServerFightRun::ExtraStep() {
    if (m_nIndex >= kMaxLength) {
        m_bOver = true;
        return;
    }
    if (TryUseItem()) {
        m_bOver = true;
        return;
    }
    // A counter changes the roles, so the position, the side and the target list are set anew and
    // the damage count starts at 1. A double hit keeps them: after a skill with a count of 3, it
    // also counts 3 times.
    if (m_bIsStrike) {
        std::swap(m_pAttackData, m_pTargetData);
        m_nDamCount = 1;
        m_bJiaXueSkill = m_bIsMuchAtt = false;
        if (m_pAttackData != nullptr) {
            m_nPos = m_pAttackData->nPosition;
            m_bMy = m_pAttackData->IsRed();
            m_pTargetVec = m_bMy ? &m_pFightData->lstMonster : &m_pFightData->lstHero;
        }
    }
    Fighter* A = m_pAttackData.get();
    if (!Alive(A) || m_pTargetVec == nullptr) {
        m_bOver = true;
        return;
    }
    auto detail = std::make_shared<SVersifyFightDetail>();
    detail->nFightTime = 1;
    detail->bJiaXue = m_bJiaXueSkill;
    detail->nAttackPos = static_cast<std::uint8_t>(m_nPos);
    detail->bMyHero = m_bMy;
    detail->bIsMutAtt = m_bIsMuchAtt;
    detail->nDamCount = static_cast<std::uint8_t>(m_nDamCount);
    detail->bNeedDoubleHit = detail->bNeedStrike = false;
    detail->nSkillIndex = 0;
    // A lock value of 0 accepts the target wherever it stands, and the turn's own lock is left
    // alone.
    std::int32_t nNoLock = 0;
    BalanceServerFight(m_pAttackData, m_pTargetVec, detail.get(), m_pTargetData, m_nDamCount, m_bIsMuchAtt,
                       m_bJiaXueSkill, false, nNoLock);
    if (AppendAndCheckOver(detail, false)) {
        m_bOver = true;
        return;
    }
    CCharOtherData* o = Other(A);
    Fighter* T = m_pTargetData.get();
    // The fighter playing the extra hit carries the mark from TryFollowUp: the attacker for a
    // double hit, the former target for a counter. A marked hit clears its mark and ends here, so
    // one extra hit does not roll for the next.
    m_bIsStrike = o != nullptr && o->m_bStrike;
    m_bIsDoubleHit = o != nullptr && o->m_bDoubleHit;
    if (m_bIsDoubleHit || m_bIsStrike) {
        m_bIsDoubleHit = m_bIsStrike = false;
        if (o != nullptr) o->m_bDoubleHit = o->m_bStrike = false;
        return;
    }
    TryFollowUp(A, T);
}

// Rolls for the double hit first and for the counter only when that fails, so a successful double
// hit uses up no counter draw. The mark goes on the action recorded last, and the extra hit itself
// follows as a separate action.
bool ServerFightRun::TryFollowUp(Fighter* A, Fighter* T) {
    CCharOtherData* o = Other(A);
    const std::shared_ptr<SVersifyFightDetail> last =
        m_pFightData->lstFightDetail.empty() ? nullptr : m_pFightData->lstFightDetail.back();
    if (CanDoubleHit(A, T)) {
        m_bIsDoubleHit = true;
        if (o != nullptr) o->m_bDoubleHit = true;
        if (last != nullptr) last->bNeedDoubleHit = true;
        return true;
    }
    // The arguments are turned round: the fighter just hit is the one that may strike back.
    if (CanFanJi(T, A)) {
        m_bIsStrike = true;
        if (o != nullptr) o->m_eCurAttackType = eJueJiAct_None;
        // The mark is put on T because T will be the attacker when ExtraStep has swapped the two.
        if (CCharOtherData* t = Other(T)) t->m_bStrike = true;
        if (last != nullptr) last->bNeedStrike = true;
        return true;
    }
    return false;
}

bool ServerFightRun::AppendAndCheckOver(const std::shared_ptr<SVersifyFightDetail>& detail, bool bSkillHit) {
    Append(detail, bSkillHit);
    bool bWin = false;
    if (!CheckServerFightOver(m_pFightData->lstHero, m_pFightData->lstMonster, bWin)) return false;
    // bWin is written only when the fight is over; until then the record's value stays as it was.
    m_pFightData->bWin = bWin;
    return true;
}

// ---- the rules ----------------------------------------------------------------------------

bool ServerFightRun::GetRow(std::int64_t nSkillID, SkillRow& out) const {
    // Emptied first, so a failed call leaves no row from an earlier skill.
    out = SkillRow{};
    if (m_custom != nullptr && m_custom->IsCustomSkill(nSkillID)) {
        if (!m_custom->GetCustomSkill(nSkillID, out.custom)) return false;
        out.bCustom = true;
        // A custom skill has no row of its own and borrows the actions and types of its icon
        // skill; without that row the call fails.
        out.row = TableRow(out.custom.nSkillIcon);
    } else {
        out.row = TableRow(nSkillID);
    }
    return out.row != nullptr;
}

// Finds out whether a skill heals, whether it hits a whole side and how many times its value
// counts. It draws at most one number, and false for an unknown skill makes the caller end the
// run.
bool ServerFightRun::CheckCharSkill(std::int64_t nSkillID, bool& bJiaXue, bool& bMuchAtt, std::int32_t& nDamCount) {
    bJiaXue = bMuchAtt = false;
    SkillRow skill;
    if (m_custom != nullptr && m_custom->IsCustomSkill(nSkillID)) {
        FightCustomSkill custom;
        if (!m_custom->GetCustomSkill(nSkillID, custom)) return false;
        bJiaXue = custom.nChildType == kChildHeal;
        bMuchAtt = IsWholeSide(custom.nSkillObjectType);
        skill.row = TableRow(custom.nSkillIcon);
        if (skill.row == nullptr) return false;
    } else {
        skill.row = TableRow(nSkillID);
        if (skill.row == nullptr) return false;
        bJiaXue = static_cast<std::int32_t>(CSkillTable::GetChildType(skill.row->m_strChildType)) == kChildHeal;
        bMuchAtt = IsWholeSide(static_cast<std::int32_t>(CSkillTable::GetSkilObjectType(skill.row->m_strSkilObjectType)));
    }
    const CSkillPair& row = *skill.row;
    if (row.m_nAddStatuID_Target >= 1) {
        // Drawn whenever the row names a status, before it is known whether the status exists, so
        // the number is used up either way. With a rate of 30 an answer of 29 succeeds and 30 does
        // not.
        const std::int32_t n = m_draws.GetFightRandMod(true, 0, eFightDraw::Status);
        if (n < row.m_nAddStatuRate_Target) {
            const auto& statuses = CStatusTable::Instance();
            const auto status = statuses != nullptr ? statuses->GetStatusPair(row.m_nAddStatuID_Target) : nullptr;
            if (status != nullptr && status->m_nKeepTimeOfStatus > 0 && status->m_nEffectIntervalTime > 0) {
                // A whole division: a keep time of 10 at an interval of 3 counts 3 times. The test
                // above keeps the interval from being 0.
                nDamCount = status->m_nKeepTimeOfStatus / status->m_nEffectIntervalTime;
            }
        }
    }
    // A skill without a status, a failed roll and a keep time shorter than one interval all end up
    // here with a count of 1.
    if (nDamCount < 1) nDamCount = 1;
    return true;
}

// Both must live and stand on opposite sides, so a heal does not lead to a double hit; long-range
// skills are ruled out as well. These tests come before the draw, and a fighter ruled out uses up
// no number.
bool ServerFightRun::CanDoubleHit(const Fighter* pAttack, const Fighter* pTarget) {
    if (!Alive(pAttack) || !Alive(pTarget) || pAttack->IsRed() == pTarget->IsRed()) return false;
    const std::int64_t id = pAttack->GetCurSkillID();
    // The id is looked up in the table first, and only an id without a row is asked for among the
    // custom skills.
    if (const auto row = TableRow(id)) {
        if (row->m_bIsLongRange) return false;
    } else if (m_custom != nullptr) {
        FightCustomSkill custom;
        if (m_custom->GetCustomSkill(id, custom) && custom.bIsLongRange) return false;
    }
    const std::int32_t chance = Attribute(pAttack, eFightingLV2_DoubleHit);
    // A chance of 0 or less answers without drawing. Drawing here as well would shift every later
    // number of the fight.
    if (chance <= 0) return false;
    return m_draws.GetFightRandMod(false, 0, eFightDraw::DoubleHit) < chance;
}

// pAttack is the fighter that wants to strike back, not the one that just hit.
bool ServerFightRun::CanFanJi(const Fighter* pAttack, const Fighter* pTarget) {
    if (!Alive(pAttack) || !Alive(pTarget) || pAttack->IsRed() == pTarget->IsRed()) return false;
    std::int32_t chance = Attribute(pAttack, eFightingLV2_StrickBack);
    const CCharOtherData* o = Other(pAttack);
    // The added value counts only for the dodge type and only when it is not negative; it can lift
    // a chance of 0 high enough for a draw.
    if (o != nullptr && o->m_ePreAttackType == ePreAttack_Dodge && o->m_nPreAttackAddValue >= 0) {
        chance = DataWeight::WrapAdd(chance, o->m_nPreAttackAddValue);
    }
    if (chance <= 0) return false;
    return m_draws.GetFightRandMod(false, 0, eFightDraw::Counter) < chance;
}

// Decides whether the attacker goes on to the slot after its current one. An empty next slot, a
// row that is missing, a type other than eType_WaiGong or a different child type refuses without a
// draw.
bool ServerFightRun::CanNextSkill(const Fighter* pAttack, const Fighter* pTarget) {
    if (pAttack == nullptr || !Alive(pTarget)) return false;
    const std::int32_t slot = pAttack->GetCurSkillIndex();
    const std::int64_t cur = pAttack->GetSkillID(slot);
    const std::int64_t next = pAttack->GetSkillID(slot + 1);
    if (next <= 0) return false;
    SkillRow a;
    SkillRow b;
    if (!GetRow(cur, a) || !GetRow(next, b)) return false;
    if (b.row->m_eSkillType != eSkill_Type::eType_WaiGong) return false;
    if (CSkillTable::GetChildType(a.row->m_strChildType) != CSkillTable::GetChildType(b.row->m_strChildType)) {
        return false;
    }
    // Two skills that both answer IsSameAct use the rate given to the run. Otherwise a first skill
    // whose next action is the second one's first gets 100, and the remaining pairs get 50.
    std::int32_t rate = 50;
    if (a.row->IsSameAct() && b.row->IsSameAct()) {
        rate = m_nConnectRate;
    } else if (a.row->m_nNextActID == b.row->GetFirstActID()) {
        rate = 100;
    }
    // The number is drawn even at a rate of 100, so a certain chain uses up a draw like an
    // uncertain one.
    return m_draws.GetFightRandMod(true, 0, eFightDraw::Connect) < rate;
}

// bBeAttack tells the two uses apart: false for the attacker after its own skill, true for the
// target that answers. Each use accepts only its own kinds of unique skill, and the other kinds
// are refused before a number is drawn.
bool ServerFightRun::CanUseUniqueSkill(const Fighter* pAttack, const Fighter* pTarget, bool bBeAttack) {
    if (!Alive(pAttack) || !Alive(pTarget)) return false;
    const CCharOtherData* o = Other(pAttack);
    if (o == nullptr || o->GetJueJiID() < 1) return false;
    const eJueJiActType kind = o->m_eJueJiType;
    if (kind < eJueJiAct_BeAttacked || kind > eJueJiAct_Attack) return false;
    if (bBeAttack) {
        if (kind != eJueJiAct_BeAttacked && kind != eJueJiAct_Dodge && kind != eJueJiAct_Miss &&
            kind != eJueJiAct_Strick) {
            return false;
        }
    } else if (kind != eJueJiAct_Crit && kind != eJueJiAct_Attack) {
        return false;
    }
    // The skill's own rate and the fighter's attribute add up: 100 and 50 succeed on a number
    // below 150.
    const std::int32_t chance = DataWeight::WrapAdd(o->GetJueJiRate(), Attribute(pAttack, eFightingLV2_UniqueSkillPer));
    if (chance <= 0) return false;
    return m_draws.GetFightRandMod(false, 0, eFightDraw::Unique) < chance;
}

// Chooses the main target and fills lstTarget with everyone the action hits. "First" means first
// in the order of pDstVec. False means that nobody there is alive.
bool ServerFightRun::FindServerFightTarget(const Fighter* pAttack, FighterPtr& pTarget, const Fighters* pDstVec,
                                           SVersifyFightDetail* pResult, Fighters& lstTarget, bool bMuchAtt,
                                           bool bJiaXueSkill) {
    pTarget = nullptr;
    lstTarget.clear();
    if (pAttack == nullptr || pDstVec == nullptr || pResult == nullptr || pDstVec->empty()) return false;
    // The last digit places a fighter on a grid three wide, the same for both sides: 5 and 15 both
    // give column 1 and row 1.
    const auto column = [](std::int32_t pos) { return (pos % 10 - 1) % 3; };
    const auto row = [](std::int32_t pos) { return (pos % 10 - 1) / 3; };
    // Results and targets are added in pairs, because BalanceServerFight later matches them by
    // index. The main target is still chosen below.
    if (bMuchAtt) {
        pResult->lstResult.clear();
        for (const FighterPtr& f : *pDstVec) {
            if (!Alive(f.get())) continue;
            auto r = std::make_shared<SVersifyFightResult>();
            r->nTargetPos = f->nPosition;
            pResult->lstResult.push_back(r);
            lstTarget.push_back(f);
        }
    }
    const std::int32_t myColumn = column(pAttack->nPosition);
    // A heal goes to the first living fighter in the healer's own column, or to the first living
    // one of all when the column has none. If the column search meets the healer first, the
    // earlier choice stays, so a lone survivor heals itself.
    if (bJiaXueSkill) {
        for (const FighterPtr& f : *pDstVec) {
            if (!Alive(f.get())) continue;
            if (pTarget == nullptr) pTarget = f;
            if (column(f->nPosition) == myColumn) {
                if (f.get() != pAttack) pTarget = f;
                break;
            }
        }
    } else {
        // The first living enemy sets the row, and one in the attacker's column is preferred only
        // within that row. For an attacker on position 2 and enemies 11, 12 and 15, the target is
        // 12. With 12 dead, 15 is in the right column but a row further back, so 11 stays the
        // target.
        FighterPtr reference;
        for (const FighterPtr& f : *pDstVec) {
            if (!Alive(f.get())) continue;
            if (reference == nullptr) {
                reference = pTarget = f;
                continue;
            }
            if (column(f->nPosition) == myColumn) {
                if (row(f->nPosition) == row(reference->nPosition)) pTarget = f;
                break;
            }
        }
    }
    if (pTarget == nullptr) return false;
    if (bMuchAtt) return true;
    if (pResult->lstResult.empty()) pResult->lstResult.push_back(std::make_shared<SVersifyFightResult>());
    pResult->lstResult[0]->nTargetPos = pTarget->nPosition;
    lstTarget.push_back(pTarget);
    return true;
}

// Carries out one hit in full: target, lock, calculation, HP and the states that follow.
// nTargetPos goes in as the locked position, with 0 for no lock, and comes out as the position
// hit, or as -1 when the target is dead or not the locked one.
bool ServerFightRun::BalanceServerFight(const FighterPtr& pAttack, const Fighters* pDstVec,
                                        SVersifyFightDetail* pResult, FighterPtr& pTarget, std::int32_t nDamCount,
                                        bool bMuchAtt, bool bJiaXueSkill, bool bNeedFightTarget,
                                        std::int32_t& nTargetPos) {
    if (pAttack == nullptr || pDstVec == nullptr || pDstVec->empty() || pResult == nullptr ||
        m_pFightData == nullptr) {
        return false;
    }
    Fighters lstTarget;
    if (bNeedFightTarget) {
        FighterPtr found;
        const bool ok = FindServerFightTarget(pAttack.get(), found, pDstVec, pResult, lstTarget, bMuchAtt, bJiaXueSkill);
        if (!ok) {
            DebugCustom::LogError("BalanceServerFight, not find target");
            return false;
        }
        pTarget = found;
        if (pTarget == nullptr) {
            DebugCustom::LogError("BalanceServerFight, target is empty");
            return false;
        }
    } else {
        // Without a search the target of the action before is used again, and only while it lives.
        if (!Alive(pTarget.get())) return false;
        if (pResult->lstResult.empty()) pResult->lstResult.push_back(std::make_shared<SVersifyFightResult>());
        pResult->lstResult[0]->nTargetPos = pTarget->nPosition;
        lstTarget.push_back(pTarget);
    }
    // A chained skill searches anew and may find someone else: locked on 12 and finding 11 gives
    // -1, which ends the turn. A whole-side skill is not bound by the lock.
    if (!Alive(pTarget.get()) || (!bMuchAtt && nTargetPos > 0 && nTargetPos != pTarget->nPosition)) {
        nTargetPos = -1;
        return false;
    }
    nTargetPos = pTarget->nPosition;
    pResult->nMoveTargetPos = pTarget->nPosition;
    const ServerFightMgrEx::Mods* mods = m_bHaveMods ? &m_mods : nullptr;
    m_mgr.ProcessSecretState_AllTargets_ByServerFight(pAttack.get(), lstTarget, pResult, m_bMainRole);
    m_mgr.OnceCalcByServerFight(pAttack.get(), lstTarget, pResult, mods, bMuchAtt, bJiaXueSkill, false);
    for (std::size_t i = 0; i < lstTarget.size() && i < kMostResults && i < pResult->lstResult.size(); ++i) {
        Fighter* T = lstTarget[i].get();
        SVersifyFightResult* R = pResult->lstResult[i].get();
        if (T == nullptr || R == nullptr) continue;
        // Multiplied before the HP change, so the result holds the whole value: 40 counted 3 times
        // is 120. The unsigned step avoids signed overflow, which would be undefined.
        if (nDamCount > 1) R->nTargetValue = static_cast<std::int32_t>(static_cast<std::uint32_t>(R->nTargetValue) *
                                                                       static_cast<std::uint32_t>(nDamCount));
        // Worked out in 64 bits and then kept between 0 and the maximum. With 50 HP of 70, a value
        // of 60 leaves 0, and a value of -30 would reach 80 and is cut to 70. A negative maximum
        // is raised to 0, since the clamp needs its bounds in order.
        const std::int64_t hp = static_cast<std::int64_t>(T->nHP) - R->nTargetValue;
        T->nHP = static_cast<std::int32_t>(std::clamp<std::int64_t>(hp, 0, std::max(0, T->nMaxHP)));
        R->nTagHP = T->nHP;
    }
    Fighter& A = *pAttack;
    // The gain is capped before the cost is taken: 90 of 100 HP with 20 restored and 30 paid gives
    // 100 and then 70. The other way round would give 80.
    if (pResult->nSrcHPRestore > 0) {
        A.nHP = static_cast<std::int32_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(A.nHP) + pResult->nSrcHPRestore, A.nMaxHP));
    }
    if (pResult->nSrcValue > 0) {
        A.nHP = static_cast<std::int32_t>(std::max<std::int64_t>(static_cast<std::int64_t>(A.nHP) - pResult->nSrcValue, 0));
    }
    // This step and the one after it need the HP already brought up to date by the hit.
    ServerFightMgrEx::ProcessSkillSpeAttr_ByServerFight(pAttack.get(), *pDstVec, pResult);
    // Collected after the HP change, so a hero this hit has killed is not among them.
    Fighters lstRedHero;
    for (const FighterPtr& h : m_pFightData->lstHero) {
        if (Alive(h.get())) lstRedHero.push_back(h);
    }
    m_mgr.ProcessHitPoint_AllTargets_ByServerFight(pAttack.get(), pTarget.get(), lstTarget, lstRedHero, pResult);
    return true;
}

bool ServerFightRun::CheckServerFightOver(const Fighters& src, const Fighters& dst, bool& bWin) {
    const auto anyAlive = [](const Fighters& side) {
        return std::any_of(side.begin(), side.end(), [](const FighterPtr& f) { return Alive(f.get()); });
    };
    const bool hero = anyAlive(src);
    const bool monster = anyAlive(dst);
    if (hero && monster) return false;
    // When both sides are down the fight is over and lost, because only a living hero makes a win.
    // An empty side counts as wiped out.
    bWin = hero;
    return true;
}

// ---- the whole fight ---------------------------------------------------------------------

std::vector<std::string> FormatFightResult(const SVersifyFightDetail& d, std::int32_t nRound, std::int32_t nRandIndex,
                                           bool bSkillHit) {
    std::vector<std::string> lines;
    if (bSkillHit) {
        // The placeholders go by argument number, not by place in the text: modindex takes {4} and
        // is printed before act, which takes {3}.
        lines.push_back(stage::Format(
            "-----round: {0}, AttackPos:{1}, skillindex:{2}, modindex:{4}, restorehp:{5}, srcvalue:{6}, act:{3}, "
            "useitemid:{7}",
            nRound, static_cast<std::int32_t>(d.nAttackPos), static_cast<std::int32_t>(d.nSkillIndex),
            static_cast<std::int32_t>(d.nCurDanIndex), nRandIndex, d.nSrcHPRestore, d.nSrcValue, d.nUseItemID));
    } else {
        lines.push_back(stage::Format("round: {0}, AttackPos:{1}, modindex:{2}, restorehp:{3}, srcvalue:{4}, useitemid:{5}",
                                      nRound, static_cast<std::int32_t>(d.nAttackPos), nRandIndex, d.nSrcHPRestore,
                                      d.nSrcValue, d.nUseItemID));
    }
    for (std::size_t i = 0; i < d.lstResult.size(); ++i) {
        const SVersifyFightResult* r = d.lstResult[i].get();
        if (r == nullptr) continue;
        lines.push_back(stage::Format(
            "{0}[TargetPos:{1}, value:{2}, miss:{3}, ward:{4}, cri:{5}, Trick:{6}, strike:{7}, hp:{8}, mod:{9}]",
            static_cast<std::int32_t>(i), static_cast<std::int32_t>(r->nTargetPos), r->nTargetValue,
            static_cast<std::int32_t>(r->bMiss), static_cast<std::int32_t>(r->bWard), BoolText(r->bCriticalHit),
            static_cast<std::int32_t>(r->ustTrickID), BoolText(r->bStrike), r->nTagHP,
            static_cast<std::int32_t>(r->nFuDongMod)));
    }
    return lines;
}

std::string FormatFightChar(const SVersifyFightCharData& f, bool bHero) {
    std::string attrs;
    // A fighter without formula data still gets the full row of attributes, each of them 0.
    for (int i = 0; i < eFightingLV2_Max; ++i) {
        if (i > 0) attrs += ", ";
        attrs += std::to_string(Attribute(&f, i));
    }
    return stage::Format(bHero ? "hero--[Pos:{0}, id:{1}, hp:{3}, attr:[{2}]]" : "monster--[Pos:{0}, id:{1}, hp:{3}, attr:[{2}]]",
                         static_cast<std::int32_t>(f.nPosition), f.lOnlyID, attrs, f.nHP);
}

// Runs a whole fight from its input. The record is played on directly, so the caller's fighters
// and action list are changed by it, and the output's details are the same action objects.
FightOutput simulate(const FightInput& input) {
    FightOutput out;
    auto list = std::make_shared<FightRandList>(input.randList);
    list->SetTrace(input.bTrace);
    // The manager and the run share one source, so calculations and rolls take their numbers from
    // a single sequence. When the input brings its own source, the list is not drawn from, and the
    // output's draw count and trace, which come from the list, stay empty.
    const std::shared_ptr<IFightDraws> draws = input.draws != nullptr ? input.draws : list;
    ServerFightMgrEx mgr(draws);
    for (const auto& [nRound, nItemID] : input.useItems) mgr.AddUseItemRound(nRound, nItemID);
    // TryUseItem asks for this flag, so without it the rounds added above would not be played.
    mgr.SetReFight(!input.useItems.empty());
    ServerFightRun run(mgr, *draws, input.record, input.nSameActSkillConnectRate, input.bMainRole,
                       input.customSkills);
    run.SetTrace(input.bTrace);
    run.Start();
    // The loop comes to an end because a turn either records an action towards the length limit or
    // adds to the count of idle turns.
    while (run.Turn()) {
    }
    out.nRounds = run.Index();
    out.bWin = run.Win();
    out.nDraws = list->DrawCount();
    if (input.record != nullptr) out.details = input.record->lstFightDetail;
    if (input.bTrace) {
        out.draws = list->Trace();
        out.lines = run.Lines();
        out.lines.push_back(std::string("autofight win=") + BoolText(out.bWin) + ", round=" + std::to_string(out.nRounds));
    }
    return out;
}
