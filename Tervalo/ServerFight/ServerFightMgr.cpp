/*
 * Loads a fight record, checks it against the roster and plays its actions back one hit at a time.
 * Loading hands the action list to the replay object, which holds the current index; the time line
 * then takes the attack queue, and each hit advances the index and turns that action into results.
 * An action can also leave a strike target behind, which a later strike-back uses up. Once the
 * replay reports no further action, the recorded win flag ends the running fight.
 */
#include "Tervalo/ServerFight/ServerFightMgr.h"

#include "Fight/CAttTargetResult.h"
#include "Fight/CCharOtherData.h"
#include "Fight/CFormularData.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<ServerFightMgr>& ServerFightSlot() {
    static std::unique_ptr<ServerFightMgr> instance;
    return instance;
}

CCharOtherData* ReplayOtherData(CMonster& monster) {
    const std::shared_ptr<CFormularData> fd = monster.GetFormularData();
    return fd != nullptr ? fd->m_charother.get() : nullptr;
}

}  // namespace

ServerFightMgr& ServerFightMgr::Instance() {
    auto& slot = ServerFightSlot();
    // Registration happens with each creation, so an instance built again after a reset is
    // registered as well.
    if (!slot) {
        slot = std::make_unique<ServerFightMgr>();
        ResetRegistry::Register(&ServerFightMgr::ResetInstance);
    }
    return *slot;
}

void ServerFightMgr::ResetInstance() { ServerFightSlot().reset(); }

void ServerFightMgr::ClearData() {
    m_pFightData.reset();
    m_pvFightDetail.reset();
    m_replay.Reset();
    m_bNeedStrike = m_bNeedDoubleHit = false;
    m_uStrikeTarget = 0;
}

// The checks come before the clearing, so a rejected or repeated record leaves the loaded fight
// and its progress untouched.
bool ServerFightMgr::SetServerFightData(std::shared_ptr<SServerFightData> record, std::shared_ptr<Details> details) {
    if (record == nullptr || details == nullptr) return false;
    if (m_pFightData != nullptr && record->lKey == m_pFightData->lKey) return false;
    ClearData();
    m_pFightData = std::move(record);
    m_pvFightDetail = std::move(details);
    // The replay gets a raw pointer; the shared pointer stored above keeps the actions alive for
    // as long as it is in use.
    m_replay.SetDetails(m_pvFightDetail.get());
    // A record that may not be fought skips the hero check, so no formation position is changed
    // for it.
    return m_pFightData->bCanFight && CheckHeroPos();
}

// Passes only when the record's valid heroes are all found and their number equals the fighting
// heroes, for example 3 against 3. Positions are written while looping, so a failure at a later
// hero leaves the earlier ones already moved.
bool ServerFightMgr::CheckHeroPos() {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    std::size_t fighting = 0;
    if (const GameHeroMgr::HeroList* list = roster.GetHeroListByState(eHS_Fight)) {
        for (const auto& hero : *list) fighting += hero != nullptr ? 1 : 0;
    }
    if (fighting == 0) {
        DebugCustom::LogError("fight hero == 0");
        return false;
    }
    if (m_pFightData == nullptr || !m_pFightData->vHero.has_value() || m_pFightData->vHero->empty()) {
        DebugCustom::LogError("server fight hero == 0");
        return false;
    }
    std::size_t count = 0;
    for (const auto& hero : *m_pFightData->vHero) {
        if (!hero.has_value() || hero->lOnlyID <= 0) continue;
        const GameHeroMgr::HeroPtr found = roster.FindHero(hero->lOnlyID, false);
        if (found == nullptr) {
            DebugCustom::LogError("server fight hero not find");
            return false;
        }
        if (found->PosIndex() != hero->nPosition) found->PosIndex(hero->nPosition);
        ++count;
    }
    if (count != fighting) {
        DebugCustom::LogError("server fight hero no same");
        return false;
    }
    return true;
}

// False means only that no record is loaded, and the list is then left as it was. An absent side
// still succeeds, with an empty list.
bool ServerFightMgr::GetRival(const std::optional<std::vector<std::optional<SServerFightCharData>>>& side,
                              Rivals& list) const {
    if (m_pFightData == nullptr) return false;
    list.clear();
    if (!side.has_value()) return true;
    for (const auto& f : *side) {
        if (f.has_value() && f->lOnlyID > 0) list.push_back(*f);
    }
    return true;
}

bool ServerFightMgr::GetHeroRival(Rivals& list) const {
    return m_pFightData != nullptr && GetRival(m_pFightData->vHero, list);
}

bool ServerFightMgr::GetMonsterRival(Rivals& list) const {
    return m_pFightData != nullptr && GetRival(m_pFightData->vMonster, list);
}

bool ServerFightMgr::GetAttackQueue(std::list<CTimeManger::CAttackData>& queue) const {
    queue.clear();
    if (!HasRecord()) return false;
    m_replay.FillAttackQueue(queue);
    return true;
}

bool ServerFightMgr::IsOver(bool bCheckNext) const { return m_replay.IsOver(HasRecord(), bCheckNext); }

const SArenaFightDetail* ServerFightMgr::GetFightDetail(bool bNext) const {
    return m_replay.GetFightDetail(HasRecord(), bNext, false);
}

bool ServerFightMgr::CheckAttack(std::int32_t nPos, bool bNext) { return m_replay.CheckAttack(HasRecord(), nPos, bNext); }

bool ServerFightMgr::NeedDoubleHit(CMonster& attacker) { return m_replay.NeedDoubleHit(HasRecord(), attacker.Position()); }

bool ServerFightMgr::GetAttackFightData(CMonster& attacker, Results& results) {
    if (LogicCommon::m_bNotGame) return false;
    results.clear();
    if (GamePlayerMgr::GetInstance().GetMaster() == nullptr) return false;
    // The index moves before anything is read, so the lookups below with bNext false see the
    // action of this hit.
    ++m_replay.m_nFightIndex;
    CCharOtherData* other = ReplayOtherData(attacker);
    const std::int32_t pos = attacker.Position();
    // A strike-back takes its target from the action that asked for it, not from its own position
    // check. The target is cleared only on success, so one request is answered once.
    if (other != nullptr && other->m_bStrike) {
        const SArenaFightDetail* d = GetFightDetail(false);
        if (m_uStrikeTarget == 0 || d == nullptr || !m_replay.StrikeBack(attacker, m_uStrikeTarget, *d, results)) {
            return false;
        }
        m_uStrikeTarget = 0;
        return true;
    }
    if (!CheckAttack(pos, false)) {
        // Stepping back lets the fighter whose turn it really is still find this action; the
        // failures further down leave the index advanced.
        --m_replay.m_nFightIndex;
        DebugCustom::LogError("fight CheckAttack error");
        return false;
    }
    const auto& table = CSkillTable::Instance();
    if (other == nullptr || table == nullptr ||
        table->GetSkillPair(static_cast<std::int32_t>(other->GetCurAttackSkillID())) == nullptr) {
        return false;
    }
    const SArenaFightDetail* d = GetFightDetail(false);
    if (d == nullptr || d->nFightTime <= 0) return false;
    if (d->nDamCount > 1) attacker.IsArenaStatus(true);
    m_bNeedStrike = d->bNeedStrike;
    m_bNeedDoubleHit = d->bNeedDoubleHit;
    // The one to be struck back is the present attacker: if the fighter with uid 7 makes this hit,
    // the following strike-back lands on 7.
    if (m_bNeedStrike) m_uStrikeTarget = attacker.GetUid();
    if (!d->sResult.has_value()) return true;
    for (const auto& res : *d->sResult) {
        // An empty entry or position 0 ends the target list, while a position without a creature
        // is merely skipped and later targets still get their results.
        if (!res.has_value() || res->nTargetPos == 0) break;
        CMonster* target = m_replay.CreatureAt(res->nTargetPos);
        if (target == nullptr) continue;
        DebugCustom::Log(stage::Format("index={0},att={1},tar={2},dam={3},tarhp={4}", m_replay.m_nFightIndex, pos,
                                       res->nTargetPos, res->nTargetValue,
                                       HpAfterBlow(target->GetHp(), res->nTargetValue)));
        m_replay.AddBlow(attacker, *target, *d, *res, false, results);
    }
    return true;
}

// Without a record the replay counts as over and IsWin is false, so calling this with nothing
// loaded ends a running fight as lost.
void ServerFightMgr::CheckOver() {
    if (IsOver(true)) SetOver(IsWin());
}

void ServerFightMgr::SetOver(bool bWin) {
    if (GameState::GetInstance().RunningFight() == nullptr) return;
    DecidedFightEnd::End(bWin);
    DebugCustom::Log("server fight over");
}
