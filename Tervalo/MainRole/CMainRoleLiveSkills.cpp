// The main role's life-skill operations that reach beyond the life-skill
// records: the heroes' hunger buffs, the role's statuses, its bag and
// station, the reading fields and the screen updater's plot timer.

#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleLiveSkillOps.h"
#include "Tervalo/UI/UIUpdate.h"

namespace {

// The roster's main hero, when there is one, takes the changed life skills.
void UpdateRosterMainHero() {
    if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetMainHero()) hero->Update();
}

}  // namespace

void CMainRole::AddLiveSkillExExp(eLiveSkillEx_Type eType, std::int32_t nExp) {
    // The hunger buffs are looked at only when the life-skill record returns true and the type is
    // PengRen; experience for another type ends with the record.
    if (m_liveSkills.AddLiveSkillExExp(eType, nExp) && eType == eLiveSkillEx_Type::eType_PengRen) {
        GameHeroMgr::Instance().CheckHungryBuff();
    }
}

void CMainRole::TryClearZuiJiuBuff() {
    const std::int32_t nBuff = GetZuiJiuBuff();
    // The stored buff id is a note of a status the role should still carry. It is dropped once no
    // status answers to it, and kept while the status is there.
    if (nBuff > 0 && GetMainRoleStatusInfo(nBuff) == nullptr) ClearZuiJiuBuff();
}

void CMainRole::AddBookExp(std::int32_t eType, std::int32_t nExp) {
    if (m_liveSkills.AddBookExp(eType, nExp)) UpdateRosterMainHero();
}

void CMainRole::SetBookExp(std::int32_t eType, std::int32_t nAddExp, std::int32_t nExp, std::int32_t nLevel) {
    if (m_liveSkills.SetBookExp(eType, nAddExp, nExp, nLevel)) UpdateRosterMainHero();
}

void CMainRole::AddZuiJiuValue(std::int32_t nAddValue) {
    const std::int32_t nBuff = m_liveSkills.AddZuiJiuValue(nAddValue);
    // A negative result stops here, 0 updates the hero without a buffer, and a positive one is the
    // id of a buffer to add before that update.
    if (nBuff < 0) return;
    if (nBuff > 0) AddBuffer(nBuff);
    UpdateRosterMainHero();
}

void CMainRole::AckZuiJiuData(std::int32_t nAddExp, std::int32_t nZuiJiuExp, std::int32_t nZuiJiuLv,
                              std::int32_t nZuiJiuValue, std::int32_t nBuffID) {
    // The record is called before nBuffID is tested, so an answer with buff 0 still reaches it;
    // only the buffer and the hero update are skipped.
    if (!m_liveSkills.AckZuiJiuData(nAddExp, nZuiJiuExp, nZuiJiuLv, nZuiJiuValue, nBuffID) || nBuffID <= 0) return;
    AddBuffer(nBuffID);
    UpdateRosterMainHero();
}

// ---- plots, fishing, hunting and reading

MainRoleLiveSkillOps::MainRoleLiveSkillOps(CMainRole& role)
    : m_role(role), m_plots(role.GetCharInfo().m_masterinfo) {}

void MainRoleLiveSkillOps::StartGrow(std::int32_t pItem, std::int32_t nGrowMapID, stage::Vector3 vecPos,
                                     bool /*bShowTips*/) {
    m_plots.StartGrow(pItem, nGrowMapID, vecPos, m_role.GetCurStationID());
}

void MainRoleLiveSkillOps::SetUpdateGrowTime() { m_plots.SetUpdateGrowTime(m_role.m_bUpdateGrowTime); }

// The flag sits in the role and not in this object, because the timer builds a new
// MainRoleLiveSkillOps for each tick and nothing kept here would last until the next.
void MainRoleLiveSkillOps::UpdateGrowInfo() { m_plots.UpdateGrowInfo(m_role.m_bUpdateGrowTime); }

void MainRoleLiveSkillOps::InstallGrowTimer(UIUpdate& update, std::function<std::shared_ptr<CMainRole>()> role) {
    // The clock call keeps the function that finds the role, not the role itself, so a role that
    // has been replaced or is gone is never reached through an old pointer. An empty function or a
    // null role skips the tick.
    update.SetClockCall(kGrowTimerClockRow, [role = std::move(role)](Logic*, bool) {
        if (const std::shared_ptr<CMainRole> r = role ? role() : nullptr) MainRoleLiveSkillOps(*r).UpdateGrowInfo();
    });
}

float MainRoleLiveSkillOps::GetCollectItemDecTime(std::int32_t nType) const {
    const CPack* bag = m_role.GetBag();
    // Without a bag the lookup answers false for every item, so the time is worked out as if no
    // item were held.
    return MainRolePlots::GetCollectItemDecTime(
        nType, [bag](std::int32_t nItemID) { return bag != nullptr && bag->IsHaveItemById(nItemID); });
}

bool MainRoleLiveSkillOps::DecFishCount(std::int32_t nDecCount) {
    CMainRole& role = m_role;
    return m_plots.DecFishCount(nDecCount,
                                [&role](std::int32_t nRodID) { role.RemoveItem(nRodID, 1, eType_Pack, false); });
}

void MainRoleLiveSkillOps::SetBookStart(std::int32_t nBookID, std::int32_t nIntervalTime) {
    m_role.m_nBookID = nBookID;
    m_role.m_nBookTime = nIntervalTime;
    m_role.m_nLiveSkillProgressTime = nIntervalTime;
    LiveSkillLogic* page = LiveSkillLogic::GetInstance();
    if (page != nullptr) page->ResetBookTotalTime(static_cast<float>(nIntervalTime));
}

void MainRoleLiveSkillOps::ClearBook() {
    m_role.m_nBookTime = -1;
    m_role.m_nBookID = 0;
    if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) page->ClearBookTime();
}

void MainRoleLiveSkillOps::SetBookProgress(std::int32_t nBookID, std::int32_t nExp) {
    // On false the reading fields stay as they are. On true they are cleared first, and the
    // closing message takes the id from the parameter because m_nBookID is 0 by then.
    if (!m_plots.SetBookProgress(nBookID, nExp)) return;
    ClearBook();
    if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) {
        page->StopBook();
        page->CloseLiveSkill();
    }
    MainRolePlots::ShowBookMaxInfo(nBookID);
}
