// The verified fight on screen: once the simulation has been checked, the
// rest of the fight plays from the simulated actions. Every fighter's HP is
// aligned at the switch point, the remaining actions become the time line's
// fixed attack queue and each hit point takes its numbers from the next
// action. A restoring item used during the fight simulates the fight again
// with the use inserted at its round.

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

#include "Fight/CAttTargetDamResult.h"
#include "Fight/CCharOtherData.h"
#include "Fight/CFormularData.h"
#include "Fight/Fight.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/DataWeight.h"
#include "Stage/core/FrameClock.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/SkillCastInfo.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ReplayedBlow.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CStatusPair.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <cstdint>

namespace {

// The attacker position of an item's action: no fighter stands there.
constexpr std::uint8_t kItemPosition = 99;
// The first hit of an action in this slot is registered with the verify log as a connect skill
// even when the action's bConnect is not set.
constexpr std::int32_t kUniqueSlot = 3;

// One fighter's HP while the actions are replayed up to the switch point.
struct SynHPData {
    // Starts at the creature's initial HP, not at what the screen shows, because the replay runs
    // from the first action.
    std::int32_t nHP = 0;
    std::int32_t nMaxHP = 0;
    void SetHP(std::int64_t value) {
        // The 64-bit argument lets a caller subtract or add a full 32-bit value without overflow
        // before the clamp. An nMaxHP below 0 counts as 0, since std::clamp needs its bounds in
        // order. With nMaxHP 1000, a value of 1200 is stored as 1000 and -50 as 0.
        nHP = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::max(0, nMaxHP)));
    }
};

}  // namespace


FightVerifyMgr& ServerFightMgrEx::Verify() const {
    return m_pVerify != nullptr ? *m_pVerify : FightVerifyMgr::Instance();
}

// Resolves a position through the member table to a creature id and then to the living object. The
// pointer is borrowed, so look it up again rather than keep it. A creature that is not a CMonster
// also gives null.
CMonster* ServerFightMgrEx::CreatureAt(std::int32_t nPos) const {
    const std::uint64_t* id = m_dicMemberID.Find(nPos);
    if (id == nullptr) return nullptr;
    return dynamic_cast<CMonster*>(CreatureWorld::FindBiology(*id).get());
}

// An index outside the list gives null instead of failing, so callers can probe one past the end
// and loops can run until null.
std::shared_ptr<SVersifyFightDetail> ServerFightMgrEx::DetailAt(std::int32_t i) const {
    if (m_pFightData == nullptr || i < 0) return nullptr;
    const auto& list = m_pFightData->lstFightDetail;
    return static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : nullptr;
}

// ---- installing the queue -------------------------------------------------------------------------

bool ServerFightMgrEx::CheckFightAttackQueueEx() {
    Fight* fight = GameState::GetInstance().RunningFight();
    if (fight == nullptr) return false;
    auto queue = std::make_shared<AttackQueue>();
    // This call does more than fill the queue: it also aligns the HP and the action index, so it
    // has to come before the time line is switched over. When it fails, the time line is left as
    // it was.
    if (!GetAttackQueue(*queue)) return false;
    CTimeManger& line = fight->TimeManger();
    line.SetArenaFight(true);
    // The queue may be empty here when no action remains. It is installed all the same.
    line.SetArenaAttackQueue(queue);
    // The time line's queue has run out.
    line.SetOverFightCommandFun([this] { SetOverEx(); });
    m_bSetAccackQueue = m_bSynAccackQueue = true;
    return true;
}

bool ServerFightMgrEx::GetAttackQueue(AttackQueue& list) {
    list.clear();
    if (m_pFightData == nullptr || m_pFightData->lstFightDetail.empty()) return false;
    // The log's round r counts the actions already shown, so 0 to r - 1 are aligned and the queue
    // starts at r. With r = 4, actions 0 to 3 are replayed into the HP and action 4 is the first
    // one queued. With r = 0 there is nothing to align.
    const std::int32_t r = Verify().GetFightRound();
    std::int32_t start = r;
    if (r - 1 >= 0) {
        SynRoundHP(r - 1);
        const auto last = DetailAt(r - 1);
        // The follow-up of a marked action belongs to that action, so it must not be queued by
        // itself. If action 3 is marked and r is 4, the queue starts at 5.
        if (last != nullptr && (last->bNeedDoubleHit || last->bNeedStrike)) ++start;
    }
    bool bPrevMarked = false;
    for (std::int32_t i = start;; ++i) {
        const auto d = DetailAt(i);
        // An attacker position of 0 ends the list just as a missing action does.
        if (d == nullptr || d->nAttackPos == 0) break;
        // A double hit or a counter is played by the attack state as part of
        // the marked action before it.
        if (bPrevMarked) {
            // The follow-up's own marks are not read, so only one action is left out for each
            // mark. With action 5 marked, 6 is passed over and 7 is considered again.
            bPrevMarked = false;
            continue;
        }
        bPrevMarked = d->bNeedDoubleHit || d->bNeedStrike;
        CMonster* attacker = CreatureAt(d->nAttackPos);
        // An item's action drops out here too, since its position has no creature.
        if (attacker == nullptr || d->lstResult.empty()) continue;
        // The fighter the attacker moves to is preferred. Without one, the first result whose
        // position still has a creature supplies the target.
        CMonster* target = CreatureAt(d->nMoveTargetPos);
        for (std::size_t k = 0; target == nullptr && k < d->lstResult.size(); ++k) {
            if (d->lstResult[k] != nullptr) target = CreatureAt(d->lstResult[k]->nTargetPos);
        }
        if (target == nullptr) continue;
        CTimeManger::CAttackData entry;
        entry.lAttackID = attacker->GetUid();
        entry.lTargetID = target->GetUid();
        entry.nSkillIndex = d->nSkillIndex;
        list.push_back(entry);
    }
    return true;
}

// Replays actions 0 to nIndex on a scratch table of HP by position, then shows each creature the
// difference to its HP on screen. m_pFightData is read without a test, so the caller must have
// checked it.
void ServerFightMgrEx::SynRoundHP(std::int32_t nIndex) {
    const std::int32_t n = (m_bReCalculate || m_bWaitRefreshUF) ? m_dicUseItemRound.Count() : 0;
    stage::OrderedMap<std::int32_t, SynHPData> hp;
    for (const auto* side : {&m_pFightData->lstHero, &m_pFightData->lstMonster}) {
        for (const auto& f : *side) {
            if (f == nullptr) continue;
            if (CMonster* c = CreatureAt(f->nPosition)) hp.Set(f->nPosition, SynHPData{c->GetInitHP(), c->GetMaxHp()});
        }
    }
    for (std::int32_t i = 0; i <= nIndex; ++i) {
        const auto d = DetailAt(i);
        if (d == nullptr || d->nAttackPos == 0) break;
        for (const auto& r : d->lstResult) {
            // A miss or a zero value leaves the HP untouched.
            if (r == nullptr || r->bMiss != 0 || r->nTargetValue == 0) continue;
            // Values are damage when positive and healing when negative: 500 HP with a value of
            // -200 becomes 700, if the maximum allows it.
            if (SynHPData* t = hp.Find(r->nTargetPos)) t->SetHP(static_cast<std::int64_t>(t->nHP) - r->nTargetValue);
        }
        if (SynHPData* a = hp.Find(d->nAttackPos)) {
            // The attacker's regain comes before its loss, and the clamp in between makes the
            // order matter. At 950 of 1000, regaining 100 and losing 80 ends at 920, while the
            // reverse order would end at 970.
            if (d->nSrcHPRestore > 0) a->SetHP(static_cast<std::int64_t>(a->nHP) + d->nSrcHPRestore);
            if (d->nSrcValue > 0) a->SetHP(static_cast<std::int64_t>(a->nHP) - d->nSrcValue);
        }
    }
    const float now = stage::FrameClock::GetInstance().RealtimeSinceStartup();
    for (const auto& [pos, h] : hp) {
        CMonster* c = CreatureAt(pos);
        if (c == nullptr) continue;
        // Only logged; the difference is still shown below.
        if (h.nHP > 0 && c->IsDied()) DebugCustom::LogError("SynRoundHP, target is die");
        if (c->GetHp() == h.nHP) continue;
        auto damage = std::make_shared<CAttTargetDamResult>();
        damage->fTime = now;
        damage->result.stTargetWho = c->GetUid();
        // HP on screen minus aligned HP, in the same sign as a hit: 700 on screen and 450 aligned
        // is a hit of 250, while 450 and 700 gives -250, a heal.
        damage->result.stTagNum = DataWeight::WrapAdd(c->GetHp(), -h.nHP);
        damage->result.nTagHp = h.nHP;
        c->AddDamageResult(damage);
    }
    // GetServerFightData steps the index before it reads, so the index rests on the last aligned
    // action: after 3, the next hit point reads action 4. Counted item uses move it back by their
    // number, but not below -1.
    m_nFightIndex = n == 0 ? nIndex : std::max(-1, nIndex - n);
}

// ---- the hit points -----------------------------------------------------------------------------

bool ServerFightMgrEx::GetServerFightData(CMonster& pAttack, Results& listResult) {
    // Each call that gets past the first checks uses up one action, also when it later returns
    // false and the hit is computed locally. Calling it twice for one hit would put the index
    // ahead of the screen.
    if (!IsCanServerFight() || LogicCommon::m_bNotGame) return false;
    SkillCastInfo::ResultSpares().KeepAll(listResult);
    if (!HasMainRole()) return false;
    ++m_nFightIndex;
    pAttack.AddActCount();
    auto d = GetFightDetail(false, false);
    if (d == nullptr) return false;
    // An item's action sits in the list between the fighters' actions but has no hit point of its
    // own, so the index steps over it.
    if (d->nUseItemID > 0) {
        DebugCustom::LogError("GetServerFightData, useitem > 0");
        ++m_nFightIndex;
        d = GetFightDetail(false, false);
        if (d == nullptr) return false;
    }
    const std::int32_t pos = pAttack.Position();
    if (d->nAttackPos != pos) {
        DebugCustom::LogError(stage::Format("GetServerFightData, attack pos err, Round:{0}  attackPos:{1}   DetailPos:{2}",
                                            m_nFightIndex, pos, static_cast<std::int32_t>(d->nAttackPos)));
        const auto last = GetFightDetail(false, true);
        // At most one step: back when this attacker had the action before,
        // past the action when its own attacker is dead on screen.
        CMonster* owner = CreatureAt(d->nAttackPos);
        if (last != nullptr && last->nAttackPos == pos) {
            // This hit is an extra one of the attacker before. From index 5 it goes back to 4, so
            // the next hit point reads action 5 again.
            --m_nFightIndex;
            DebugCustom::LogError("GetServerFightData, attack is last");
        } else if (owner != nullptr && owner->IsDied()) {
            DebugCustom::LogError("ServerAttack IsDied, pos:" + std::to_string(d->nAttackPos) +
                                  ", round:" + std::to_string(m_nFightIndex));
            // The dead fighter's action is passed and this hit stands for the one after it. From
            // index 5 it moves to 6, and the next hit point reads action 7.
            ++m_nFightIndex;
        }
        // The queued attack is dropped as well, and the hit itself is left to the local
        // computation.
        SkipAttack();
        return false;
    }
    const std::shared_ptr<CFormularData> fd = pAttack.GetFormularData();
    CCharOtherData* other = fd != nullptr ? fd->m_charother.get() : nullptr;
    // The attacker is countering. The target is the fighter whose marked action stored its uid in
    // m_uStrikeTarget, and the damage is the action's nStrikeDamage instead of its result list.
    if (other != nullptr && other->m_bStrike) {
        if (m_uStrikeTarget == 0) return false;
        const std::shared_ptr<CBiology> target = CreatureWorld::FindBiology(m_uStrikeTarget);
        if (target == nullptr) return false;
        auto r = SkillCastInfo::ResultSpares().Take();
        r->stTargetWho = target->GetUid();
        r->stAttackerWho = pAttack.GetUid();
        r->stTagNum = d->nStrikeDamage;
        r->nTagHp = HpAfterBlow(target->GetHp(), d->nStrikeDamage);
        r->nSrcHp = pAttack.GetHp();
        r->ucStatus = 0;
        // Cleared so that one mark pays for one counter; a further one finds 0 and is computed
        // locally.
        m_uStrikeTarget = 0;
        listResult.push_back(std::move(r));
        return true;
    }
    if (!CheckAttack(pos, false)) {
        // Takes back the step made above, so the next hit point reads this action again.
        --m_nFightIndex;
        DebugCustom::LogError("fight CheckAttack error");
        return false;
    }
    // Read again because CheckAttack may have moved the index.
    d = GetFightDetail(false, false);
    if (d == nullptr || other == nullptr) return false;
    std::int64_t skillID = other->GetCurAttackSkillID();
    if (const auto custom = PlayerCustomSkills(); custom->IsCustomSkill(skillID)) {
        FightCustomSkill info;
        // The skill table is searched by the id in nSkillIcon for a custom skill, since its own id
        // is the player's and not a table row.
        if (custom->GetCustomSkill(skillID, info)) skillID = info.nSkillIcon;
    }
    const auto& table = CSkillTable::Instance();
    const std::shared_ptr<const CSkillPair> row =
        table != nullptr ? table->GetSkillPair(static_cast<std::int32_t>(skillID)) : nullptr;
    if (row == nullptr) return false;
    // Counts from 1 up to the row's number each take one entry off the time line's queue. With a
    // row count of 2, the hits counted 1 and 2 take one each and the third leaves the queue alone.
    if (pAttack.GetActCount() >= 1 && pAttack.GetActCount() <= row->GetActCount()) SkipAttack();
    if (d->nFightTime < 1) return false;
    if (d->nDamCount >= 2) pAttack.IsArenaStatus(true);
    m_bNeedStrike = d->bNeedStrike;
    // The counter goes back at whoever makes this hit, so the attacker's own uid is kept for the
    // strike branch above.
    if (m_bNeedStrike) m_uStrikeTarget = pAttack.GetUid();
    // Limited to the action's first hit, so a skill with several hits is registered once.
    if (d->nCurDanIndex == 0 && (d->bConnect || d->nSkillIndex == kUniqueSlot)) {
        Verify().SetConnectSkill(&pAttack, pAttack.m_SkillCastInfo.uSkillID, d->nTriggerMod);
    }
    const bool bHealSkill = CSkillTable::GetChildType(row->m_strChildType) == eSkill_ChildType::eChildType_YiLiao;
    for (const auto& res : d->lstResult) {
        // A position of 0 ends the results, whereas a creature that is gone costs only its own
        // result.
        if (res == nullptr || res->nTargetPos == 0) break;
        CMonster* target = CreatureAt(res->nTargetPos);
        if (target == nullptr) continue;
        ReplayedBlow blow;
        blow.uAttacker = pAttack.GetUid();
        blow.uTarget = target->GetUid();
        blow.nValue = res->nTargetValue;
        blow.nDamCount = d->nDamCount;
        // The target's HP comes from the simulation, but the attacker's is the one on screen; its
        // change is added separately below.
        blow.nTargetHP = res->nTagHP;
        blow.nAttackerHP = pAttack.GetHp();
        blow.nMiss = res->bMiss;
        blow.nWard = res->bWard;
        blow.bCritical = res->bCriticalHit;
        blow.bHealSkill = bHealSkill;
        blow.bStrike = res->bStrike;
        blow.nTrickID = res->ustTrickID;
        auto r = SkillCastInfo::ResultSpares().Take(MakeReplayedResult(blow));
        // The attacker's own gain and loss go on the first result only. With three targets, a
        // regain of 120 would otherwise be applied three times.
        if (listResult.empty()) AddAttackerChange(*r, d->nSrcHPRestore, d->nSrcValue);
        listResult.push_back(std::move(r));
    }
    return true;
}

// Accepts the attacker of the asked action or of the one right after it, and in the second case
// moves the index. With index 4 and bNext, action 5 by position 2 and action 6 by position 3,
// asking for 3 returns true and leaves the index at 5, so the next action is 6.
bool ServerFightMgrEx::CheckAttack(std::int32_t nPosition, bool bNext) {
    if (IsOver(false)) return false;
    const std::int32_t i = m_nFightIndex + (bNext ? 1 : 0);
    const auto d = DetailAt(i);
    if (d == nullptr) return false;
    if (d->nAttackPos == nPosition) return true;
    const auto after = DetailAt(i + 1);
    if (!IsOver(true) && after != nullptr && after->nAttackPos == nPosition) {
        ++m_nFightIndex;
        return true;
    }
    return false;
}

// bNext takes precedence when both flags are set. An index that falls before the first action
// gives null.
std::shared_ptr<SVersifyFightDetail> ServerFightMgrEx::GetFightDetail(bool bNext, bool bLast) const {
    if (IsOver(false)) return nullptr;
    std::int32_t i = m_nFightIndex;
    if (bNext) {
        ++i;
    } else if (bLast) {
        --i;
    }
    return DetailAt(i);
}

bool ServerFightMgrEx::NeedDoubleHit(CMonster& pAttack) {
    // This check can move the index by one, so the next action must be fetched after it. Asking is
    // therefore not free of side effects.
    if (!CheckAttack(pAttack.Position(), true)) return false;
    const auto next = GetFightDetail(true, false);
    return next != nullptr && next->nFightTime > 0 && next->bNeedDoubleHit;
}

// Without fight data the answer is true, but before the check has succeeded or the first action is
// reached it is false, so a fight still being simulated does not count as finished. Afterwards a
// missing action or one with nFightTime below 1 is the end. With ten actions and index 9,
// IsOver(false) is false and IsOver(true) is true.
bool ServerFightMgrEx::IsOver(bool bCheckNext) const {
    if (m_pFightData == nullptr) return true;
    if (!m_pFightData->bCanFight || !m_bCheckSucc || m_nFightIndex < 0) return false;
    const auto d = DetailAt(m_nFightIndex + (bCheckNext ? 1 : 0));
    return d == nullptr || d->nFightTime < 1;
}

void ServerFightMgrEx::CheckOver() {
    // Looks one action ahead, so the fight ends with its last action instead of at a further hit
    // point. m_bCheckSucc is tested first because IsOver also returns true when there is no data.
    if (m_bCheckSucc && IsOver(true)) SetOver(IsServerWin());
}

void ServerFightMgrEx::SkipAttack() {
    if (Fight* fight = GameState::GetInstance().RunningFight()) fight->PopArenaAttack();
}

void ServerFightMgrEx::CheckSkipAttack() {
    if (!IsOver(false)) SkipAttack();
}

bool ServerFightMgrEx::CheckNextAttack(std::int32_t nAttPostion, std::int32_t nTagPostin) const {
    if (IsOver(false)) return false;
    const auto next = DetailAt(m_nFightIndex + 1);
    if (next == nullptr || next->lstResult.empty() || next->lstResult[0] == nullptr) return false;
    // Only the first result counts as the target; further targets of the same action are not
    // compared.
    return next->nAttackPos == nAttPostion && next->lstResult[0]->nTargetPos == nTagPostin;
}

// ---- fight items -------------------------------------------------------------------------------------

void ServerFightMgrEx::UseFightItem(std::int32_t nItemID) {
    // Keyed by round, so a round holds at most one item use.
    m_dicUseItemRound.Set(Verify().GetFightRound(), nItemID);
    // Simulating again needs the random numbers and a checked first run. Until both are there, the
    // use is only recorded and flagged as waiting.
    if (!m_pRandList->Empty() && m_bCheckSucc) {
        UF_Refresh();
    } else {
        m_bWaitRefreshUF = true;
    }
}

void ServerFightMgrEx::UF_Refresh() {
    m_bReCalculate = true;
    // The copy has to be reset before the routine is started on it.
    UF_CopyFightDataBegin();
    UF_ReAutoFight();
}

void ServerFightMgrEx::UF_ReAutoFight() {
    m_bReFight = true;
    // Both pointers share one object, so what the new run writes also shows in m_pFightDataEx.
    m_pTmpFightData = m_pFightDataEx;
    CreateFightCoroutine();
}

void ServerFightMgrEx::UF_CopyFightDataBegin() {
    m_pFightDataEx->SetDataEx(m_pFightData);
    // Saved because the win flag has to survive the reset below.
    const bool bWin = m_pFightDataEx->bWin;
    // The same fighters, back at the start of the fight; no actions yet.
    m_pFightDataEx->Clear(false);
    m_pFightDataEx->bWin = bWin;
}

bool ServerFightMgrEx::UF_TryUseItem(const std::shared_ptr<SVersifyFightData>& pFightData, std::int32_t nIndex) {
    // Uses are stored under the verify log's round, which is one above the index passed in: an
    // item used at round 4 goes in when nIndex is 3.
    const std::int32_t* item = m_dicUseItemRound.Find(nIndex + 1);
    return item != nullptr && UF_AddUseFightItem(pFightData, *item);
}

bool ServerFightMgrEx::UF_AddUseFightItem(const std::shared_ptr<SVersifyFightData>& pFightData, std::int32_t nItemID) {
    if (pFightData == nullptr) return false;
    const auto& items = CItemTable::Instance();
    const std::shared_ptr<const CItemPair> row = items != nullptr ? items->GetItemPair(nItemID) : nullptr;
    if (row == nullptr) return false;
    const Fighters* side = nullptr;
    std::int32_t nStatusID = 0;
    // An item that names both statuses acts on the heroes only.
    if (row->m_nAddMeStatus >= 1) {
        nStatusID = row->m_nAddMeStatus;
        side = &pFightData->lstHero;
    } else if (row->m_nAddTargetStatus >= 1) {
        nStatusID = row->m_nAddTargetStatus;
        side = &pFightData->lstMonster;
    } else {
        // Left out, not counted: an uncounted action would put the display's
        // index off, and the server refuses such an item anyway.
        DebugCustom::LogWarning(stage::Format("UF_AddUseFightItem, item {0} names no status", nItemID));
        return false;
    }
    auto action = std::make_shared<SVersifyFightDetail>();
    // A time of at least 1 and a position other than 0 keep the action from being read as the end
    // of the list by IsOver and the replay loops.
    action->nFightTime = 1;
    action->nAttackPos = kItemPosition;
    action->bMyHero = true;
    action->nUseItemID = nItemID;
    // Added before any fighter is looked at, so the use counts as an action even if nobody is
    // affected. The results are appended afterwards through the shared pointer.
    pFightData->lstFightDetail.push_back(action);
    if (side->empty()) return true;
    const auto& statuses = CStatusTable::Instance();
    const std::shared_ptr<const CStatusPair> status = statuses != nullptr ? statuses->GetStatusPair(nStatusID) : nullptr;
    const DataWeight::SingleUnion* hpPer =
        status != nullptr ? status->GetLV2().Find(std::int32_t{eFightingLV2_HPPer}) : nullptr;
    for (const auto& f : *side) {
        // The dead are passed over, so an item does not revive.
        if (f == nullptr || f->IsDied() || hpPer == nullptr) continue;
        // The share of the maximum HP is negated because a result's value is damage when positive.
        // With a divisor of 1000, a rate of 200 on 5000 HP gives -1000.
        const std::int32_t nChange = stage::FloatToInt32(
            -(static_cast<float>(hpPer->_iVal()) / GlobleConfig::RatePer_1000() * static_cast<float>(f->nMaxHP)));
        // Subtracting the negative value heals, up to the maximum. At 4800 of 5000 with -1000 the
        // fighter ends at 5000, while the result below still records the full -1000.
        f->SetHp(static_cast<std::int32_t>(
            std::clamp<std::int64_t>(static_cast<std::int64_t>(f->nHP) - nChange, 0, std::max(0, f->nMaxHP))));
        auto result = std::make_shared<SVersifyFightResult>();
        result->nTargetPos = f->nPosition;
        result->nTargetValue = nChange;
        // Must follow SetHp, since the result carries the HP after the item.
        result->nTagHP = f->nHP;
        action->lstResult.push_back(std::move(result));
        if (nChange < 0) action->bJiaXue = true;
    }
    return true;
}

void ServerFightMgrEx::GetUseFightItemList(std::vector<std::int32_t>& lstItemID,
                                           std::vector<std::int32_t>& lstRound) const {
    if (m_dicUseItemRound.Empty()) return;
    lstItemID.clear();
    lstRound.clear();
    for (const auto& [round, item] : m_dicUseItemRound) {
        // Entry k of one list belongs to entry k of the other.
        lstRound.push_back(round);
        lstItemID.push_back(item);
    }
}

bool ServerFightMgrEx::CanUseItem() const {
    // After the last verified action nothing is left for the item to change.
    return !(m_nFightServerVer > 1 && m_bCheckSucc && IsOver(true));
}

void ServerFightMgrEx::FillFightVerifyRequest(Msg_C_S_ReqFightVersify1& req) const {
    req.lKey = GetServerFightKey();
    req.bWin = IsServerWin();
    req.nRounds = m_nSumFightRound;
    // The record's field is 32 bits wide, so a longer time is cut to the limit instead of
    // wrapping.
    req.nFightRealTime = static_cast<std::int32_t>(std::clamp<std::int64_t>(GetFightRealTime(), INT32_MIN, INT32_MAX));
    req.nFightTime = Verify().GetFightTimeEx();
    // Without item uses the lists stay as they came, so pass a fresh request or old items would be
    // reported again.
    GetUseFightItemList(req.lstUseItemID, req.lstUseItemRound);
    req.bUseItem = !req.lstUseItemID.empty() && req.lstUseItemID.size() == req.lstUseItemRound.size();
}
