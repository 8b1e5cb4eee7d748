/*
 * Plays back a recorded fight. A setter stores the record and gives its details to m_replay,
 * GetAttackQueue supplies the order of attacks, and GetArenaFightData turns the next recorded
 * action into results, either as a blow or as a strike back. The replay's fight index is the
 * shared cursor, and the running fight's attack queue has to move along with it. A blow can leave
 * a strike target behind that a later strike back uses up. CheckOver finally ends the fight with
 * the recorded outcome.
 */
#include "Tervalo/ServerFight/ArenaFightMgr.h"

#include "Fight/CAttTargetResult.h"
#include "Fight/CCharOtherData.h"
#include "Fight/CFormularData.h"
#include "Fight/Fight.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/ServerFight/ReplayedBlow.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Logging/DebugCustom.h"

#include <string>
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<ArenaFightMgr>& ArenaSlot() {
    static std::unique_ptr<ArenaFightMgr> instance;
    return instance;
}

}  // namespace

ArenaFightMgr& ArenaFightMgr::Instance() {
    auto& slot = ArenaSlot();
    // Built on first use. After a reset the slot is empty, so the next call builds and registers a
    // new manager; references taken before the reset no longer hold.
    if (!slot) {
        slot = std::make_unique<ArenaFightMgr>();
        ResetRegistry::Register(&ArenaFightMgr::ResetInstance);
    }
    return *slot;
}

void ArenaFightMgr::ResetInstance() { ArenaSlot().reset(); }

void ArenaFightMgr::ArenaFight(std::int32_t nRanking) {
    // The rank lasts until the next record is stored, because Store goes through ClearData, which
    // sets it to 0.
    SetCurFightRanking(nRanking);
    LogicCommon::EnterFight(LogicCommon::kArenaFightMapID);
    IsArenaFight(true);
}

void ArenaFightMgr::ClearData() {
    m_pFightData.reset();
    m_pFightDataEx.reset();
    m_nCurFightRanking = 0;
    m_replay.Reset();
    m_dicDropMaterial.Clear();
    m_lstDropItem.clear();
    m_uStrikeTarget = 0;
    m_bNeedStrike = false;
    m_bBeFight = false;
}

// The shared record stays in m_pFightData, so the replay keeps its data, but IsWin then reads the
// outcome as the challenger's.
void ArenaFightMgr::ClearTournData() {
    m_pFightDataEx.reset();
    m_bBeFight = false;
}

void ArenaFightMgr::Store(std::shared_ptr<SArenaFightData> record) {
    // Clearing comes first because it wipes the drops, the tournament pointer and the challenged
    // flag; the setters fill these only after Store returns. A null record therefore just leaves
    // everything cleared.
    ClearData();
    m_pFightData = std::move(record);
    if (m_pFightData != nullptr && m_pFightData->sFightDetail.has_value()) {
        // The address points into the record that m_pFightData owns, so it is valid only while
        // that record is held.
        m_replay.SetDetails(&*m_pFightData->sFightDetail);
    }
}

void ArenaFightMgr::SetServerFightData(std::shared_ptr<SArenaFightData> record,
                                       const std::array<std::int32_t, 5>& nMaterial,
                                       const std::vector<std::int64_t>& nDropItem) {
    Store(std::move(record));
    // Materials keep their slot number: {0, 3, 0, 0, 2} is stored as 1 -> 3 and 4 -> 2.
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(nMaterial.size()); ++slot) {
        if (nMaterial[static_cast<std::size_t>(slot)] > 0) {
            m_dicDropMaterial.Set(slot, nMaterial[static_cast<std::size_t>(slot)]);
        }
    }
    for (const std::int64_t id : nDropItem) {
        if (id > 0) m_lstDropItem.push_back(id);
    }
}

void ArenaFightMgr::SetServerFightDataTourn(std::shared_ptr<SArenaFightDataEx> record, bool bBeFight) {
    // The pointer is copied here and moved below, so both members share one record: the base part
    // feeds the replay, the extended part the tournament names and heroes.
    Store(record);
    m_pFightDataEx = std::move(record);
    m_bBeFight = bBeFight;
}

bool ArenaFightMgr::FillHeroes(const std::optional<std::vector<std::optional<SArenaHeroInfo>>>& side,
                               HeroList& list) {
    list.clear();
    // A side that is absent counts as an empty team, not as a failure. Entries that pass are
    // copied, so changing the list does not touch the record.
    if (!side.has_value()) return true;
    for (const auto& h : *side) {
        if (h.has_value() && h->nHeroID >= 0 && h->nLevel > 0) list.push_back(std::make_shared<SArenaHeroInfo>(*h));
    }
    return true;
}

bool ArenaFightMgr::GetArenaRival(HeroList& list) const {
    // Without a record the list keeps its old content, since FillHeroes does the clearing; check
    // the result before reading it.
    return m_pFightData != nullptr && FillHeroes(m_pFightData->sDstData, list);
}

bool ArenaFightMgr::GetArenaHeroRival(HeroList& list) const {
    return m_pFightDataEx != nullptr && FillHeroes(m_pFightDataEx->sSrcData, list);
}

bool ArenaFightMgr::GetAttackQueue(std::list<CTimeManger::CAttackData>& queue) const {
    queue.clear();
    if (m_pFightData == nullptr) return false;
    m_replay.FillAttackQueue(queue);
    return true;
}

std::string ArenaFightMgr::GetTournName(bool bRed) const {
    if (m_pFightDataEx == nullptr) return {};
    return bRed ? m_pFightDataEx->szSrcCharName.Value() : m_pFightDataEx->strCharName.Value();
}

std::string ArenaFightMgr::GetRivalName(bool bRed) const {
    // A monster opponent gets an empty name. bRed matters only for a tournament record; otherwise
    // the one stored name is returned.
    if (m_pFightData == nullptr || m_pFightData->bMonster) return {};
    if (m_pFightDataEx != nullptr) return GetTournName(bRed);
    return m_pFightData->strCharName.Value();
}

const SArenaFightDetail* ArenaFightMgr::GetFightDetail(bool bNext, bool bLast) const {
    return m_replay.GetFightDetail(m_pFightData != nullptr, bNext, bLast);
}

bool ArenaFightMgr::CheckAttack(std::int32_t nPos, bool bNext) {
    return m_replay.CheckAttack(m_pFightData != nullptr, nPos, bNext);
}

bool ArenaFightMgr::NeedDoubleHit(CMonster& attacker) {
    return m_replay.NeedDoubleHit(m_pFightData != nullptr, attacker.Position());
}

bool ArenaFightMgr::CheckNextAttack(std::int32_t nAttPos, std::int32_t nTagPos) const {
    return m_replay.CheckNextAttack(m_pFightData != nullptr, nAttPos, nTagPos);
}

void ArenaFightMgr::SkipAttack() {
    if (Fight* fight = GameState::GetInstance().RunningFight()) fight->PopArenaAttack();
}

void ArenaFightMgr::CheckSkipAttack() {
    if (!IsOver(false)) SkipAttack();
}

void ArenaFightMgr::GetArenaFightData(CMonster& attacker, Results& results) {
    // This exit comes before the clear, so the caller's results stay as they were.
    if (LogicCommon::m_bNotGame) return;
    results.clear();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role == nullptr || !(role->IsOpenArena() || role->IsOpenCart())) return;
    // A reference to the replay's own cursor: each change below moves what GetFightDetail reads
    // next.
    std::int32_t& index = m_replay.m_nFightIndex;
    // The step is taken before the lookup, so a call that finds no detail has still used one.
    ++index;
    attacker.AddActCount();
    const SArenaFightDetail* d = GetFightDetail(false, false);
    if (d == nullptr) return;
    const std::int32_t pos = attacker.Position();
    if (d->nAttackPos != pos) {
        DebugCustom::LogError(stage::Format("GetArenaFightData, attack pos err, Round:{0}  attackPos:{1}   DetailPos:{2}",
                                            index, pos, d->nAttackPos));
        const SArenaFightDetail* last = GetFightDetail(false, true);
        CMonster* owner = m_replay.CreatureAt(d->nAttackPos);
        // One step at most: back when this attacker had the action before,
        // past the action when its own attacker is dead on screen.
        if (last != nullptr && last->nAttackPos == pos) {
            // Going back from 5 to 4 lets the next call, which adds 1 first, read step 5 again.
            --index;
            DebugCustom::LogError("GetServerFightData, attack is last");
        } else if (owner != nullptr && owner->IsDied()) {
            ++index;
            DebugCustom::LogError("ServerAttack IsDied, pos:" + std::to_string(owner->Position()) +
                                  ", round:" + std::to_string(index));
        }
        SkipAttack();
        return;
    }
    const std::shared_ptr<CFormularData> fd = attacker.GetFormularData();
    CCharOtherData* other = fd != nullptr ? fd->m_charother.get() : nullptr;
    // m_bStrike tells a strike back from a normal blow. Without fight data neither runs, and
    // results stays empty.
    if (other != nullptr && other->m_bStrike) {
        StrikeBack(attacker, *d, results);
        return;
    }
    if (other != nullptr) Blow(attacker, *d, results);
}

void ArenaFightMgr::StrikeBack(CMonster& attacker, const SArenaFightDetail& d, Results& results) {
    if (m_uStrikeTarget == 0) return;
    // The target is forgotten only when the replay reports success; until then a later strike back
    // can still use it.
    if (m_replay.StrikeBack(attacker, m_uStrikeTarget, d, results)) m_uStrikeTarget = 0;
}

// Needs the attacker's formula data and its m_charother, both of which GetArenaFightData has
// checked before calling.
void ArenaFightMgr::Blow(CMonster& attacker, const SArenaFightDetail& d, Results& results) {
    std::int64_t skillID = attacker.GetFormularData()->m_charother->GetCurAttackSkillID();
    // A player-made skill stands for the skill row of its icon.
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(skillID)) {
        if (const std::optional<std::int32_t> icon = custom.GetCustomSkillIcon(skillID)) skillID = *icon;
    }
    const auto& table = CSkillTable::Instance();
    const std::shared_ptr<const CSkillPair> row =
        table != nullptr ? table->GetSkillPair(static_cast<std::int32_t>(skillID)) : nullptr;
    if (row == nullptr) return;
    // GetArenaFightData has already counted this act. With a row count of 3, acts 1 to 3 each take
    // an entry off the attack queue and act 4 takes none.
    if (attacker.GetActCount() >= 1 && attacker.GetActCount() <= row->GetActCount()) SkipAttack();
    const bool bHealSkill = CSkillTable::GetChildType(row->m_strChildType) == eSkill_ChildType::eChildType_YiLiao;
    // The queue entry is gone by now even if the recorded time is below 1; HP and strike state are
    // left alone in that case.
    if (d.nFightTime < 1) return;
    if (d.nDamCount > 1) attacker.IsArenaStatus(true);
    attacker.SetAttackHP(d.nAttackHP);
    m_bNeedStrike = d.bNeedStrike;
    // The one to be struck back is this attacker, so its uid is kept for StrikeBack.
    if (m_bNeedStrike) m_uStrikeTarget = attacker.GetUid();
    if (!d.sResult.has_value()) return;
    for (const auto& res : *d.sResult) {
        // An empty entry or position 0 ends the list, while a position with no creature only skips
        // that entry. For positions 4, 7, 0, 9 with nobody at 4, just 7 is hit.
        if (!res.has_value() || res->nTargetPos == 0) break;
        CMonster* target = m_replay.CreatureAt(res->nTargetPos);
        if (target == nullptr) continue;
        // The recorded HP is set on the target before AddBlow gets it.
        target->SetAttackHP(res->nTargetHP);
        m_replay.AddBlow(attacker, *target, d, *res, bHealSkill, results);
    }
}

void ArenaFightMgr::CheckOver() {
    if (IsOver(true)) SetOver(0, IsWin());
}

void ArenaFightMgr::SetOver(std::int32_t /*nIndex*/, bool bWin) {
    // Without a running fight there is nothing to end, so the call has no effect.
    if (GameState::GetInstance().RunningFight() == nullptr) return;
    DecidedFightEnd::End(bWin);
    DebugCustom::Log("arena fight over");
}
