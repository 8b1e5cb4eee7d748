// The main role's timed statuses put to use: the saved copy the server keeps,
// bought buffs, gained buffs with their tips and effects, the server's buff
// list, the periodic expiry with the drink buff, the status icons of the
// name plate, the tournament champion's title and the heroes' trip events
// that wait for the server.

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_S_C_AckBuffList.h"
#include "Tervalo/Messages/Msg_S_C_AddBuffer.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/UI/Btn_buffCtrl.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Tables/CAltarBuffTable.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// A status without a table row gives null here, so both callers test the row before they read its
// name, effect or icon.
std::shared_ptr<const CAltarBuffPair> StatusRow(std::int32_t nStatusID) { return CMainRoleStatus::Row(nStatusID); }

}  // namespace

// ---- the saved copy

CMainRoleStatusInfo* CMainRole::GetMainRoleStatusInfo(std::int32_t nStatusID) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    // The answer points into the master block's own map, so a change made through it changes the
    // saved entry. It must not be kept past a removal of that status. Null means either no master
    // block or no entry for the id.
    return master ? master->m_dicMainRoleStatus.Find(nStatusID) : nullptr;
}

bool CMainRole::IsHaveMainRoleStatus(std::int32_t nStatusID) { return GetMainRoleStatusInfo(nStatusID) != nullptr; }

// Writes one status into the saved copy only; the running list in m_cMainRoleStatus is not
// touched. A second call with the same id overwrites both times in the entry that is already
// there. Without a master block or a record nothing is saved.
void CMainRole::AddMainRoleStatus(const CMRStatusInfo* info) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (master == nullptr || info == nullptr) return;
    // A blank entry goes in first for a new id, because the answer of Find below is dereferenced
    // without a test.
    if (!master->m_dicMainRoleStatus.ContainsKey(info->nStatusID))
        master->m_dicMainRoleStatus.Set(info->nStatusID, CMainRoleStatusInfo{});
    CMainRoleStatusInfo& saved = *master->m_dicMainRoleStatus.Find(info->nStatusID);
    saved.SetStatusID(info->nStatusID);
    saved.SetActualTime(info->nActualTime);
    saved.SetTime(info->dwRealStartTime);
}

// The counterpart of AddMainRoleStatus, again for the saved copy alone: a running status goes on
// until the expiry or a new server list ends it.
void CMainRole::RemoveMainRoleStatus(std::int32_t nStatusID) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->m_dicMainRoleStatus.Remove(nStatusID);
}

// A status is bought while a shop row that grants it was bought (its purchase
// counter above 0) and the row's buff counter is past the status's place
// among the row's buffs.
bool CMainRole::IsDiamondBuff(std::int32_t nStatusID) const {
    const std::shared_ptr<CDiamondTable>& table = CDiamondTable::Instance();
    // A missing table and a status that no product grants both end as null here, and both count as
    // not bought.
    const std::vector<std::int32_t>* products = table ? table->GetDiamondBuffList(nStatusID) : nullptr;
    if (products == nullptr) return false;
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    for (const std::int32_t nProductID : *products) {
        // Product ids of 0 or below are not looked up; they leave the row null and are skipped
        // like an unknown product.
        const std::shared_ptr<const CDiamondPair> row = nProductID > 0 ? table->GetDiamondPair(nProductID) : nullptr;
        if (!row || quests.GetQuestCount(row->m_nQuestID) <= 0) continue;
        const std::int32_t nIndex = row->GetBuffIndexByID(nStatusID);
        // The comparison is strict because places count from 0: with the buff counter at 2, the
        // buffs at places 0 and 1 count as bought and the one at place 2 does not. A negative
        // place means the row does not hold the status.
        if (nIndex >= 0 && row->m_nBuffQuestID > 0 && quests.GetQuestCount(row->m_nBuffQuestID) > nIndex) return true;
    }
    return false;
}

// Gives the buff control a callback instead of a role. The master is looked up at each call, so
// the answer follows a role made or replaced later, and is false while there is none.
void CMainRole::InstallBuffAnswers() {
    Btn_buffCtrl::MainRole().isDiamondBuff = [](std::int32_t nStatusID) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        return role != nullptr && role->IsDiamondBuff(nStatusID);
    };
}

// ---- buffs

bool CMainRole::CanAddBuffer(std::int32_t nStatusID) {
    // AddBuffer makes the same test itself, so the rule that a dead role takes no buff also holds
    // for callers that do not ask here first.
    if (IsDied()) return false;
    return m_cMainRoleStatus->CanAddStatus(nStatusID);
}

// Applies a status by its id on the client. Tip, effect and icons follow only when ApplyStatus
// accepts it, so a refused buff shows nothing.
void CMainRole::AddBuffer(std::int32_t nStatusID) {
    if (IsDied()) return;
    if (!m_cMainRoleStatus->ApplyStatus(nStatusID)) return;
    ShowGetBufferTips(nStatusID, true);
    // The icons are redrawn from the whole list, since a place on the name plate is a position in
    // that list and not tied to one status.
    UpdateStatusIcon(StatusIdList(), 0);
}

// Shared by AddBuffer and the server's OnMsgAddBuffer. With bAdd false, or for a status without a
// row, neither tip nor effect appears.
void CMainRole::ShowGetBufferTips(std::int32_t nStatusID, bool bAdd) {
    if (!bAdd) return;
    const auto row = StatusRow(nStatusID);
    if (!row) return;
    ShowTip(LogicCommon::TableString(eEnumType_GetBuffer) + row->m_strName);
    // An effect id of 0 or below means a tip alone; the test also keeps a negative id from turning
    // into a huge unsigned one in the cast.
    if (row->m_nEffectID > 0)
        GameEffectMgr::GetInstance().CreateBindEffect(static_cast<std::uint32_t>(row->m_nEffectID), m_uId, 0.0f,
                                                      1.0f, 1.0f);
}

void CMainRole::InitBufferList(const std::vector<CMRStatusInfo>* lstBuffList) {
    CMainRoleStatus& status = *m_cMainRoleStatus;
    // The server's list replaces the running one, so the old statuses go first; otherwise one that
    // the new list leaves out would stay.
    status.ClearAllStatus();
    // A null list and an empty one mean the same: the role has no buffs, and the icons are updated
    // with no ids.
    if (lstBuffList == nullptr || lstBuffList->empty()) {
        status.CheckStatusVal();
        UpdateStatusIcon({}, 0);
        return;
    }
    for (const CMRStatusInfo& info : *lstBuffList) status.ApplyStatus(&info);
    // Drawn once after the loop, so the plate shows the finished list and not each step on the
    // way.
    UpdateStatusIcon(StatusIdList(), 0);
    // Has to come after the loop, because it searches the list just filled, and after the icons,
    // because it sets the name's visibility once more and its setting is the one that stays.
    CheckShowTournTopOneEffect();
}

bool CMainRole::OnMsgAckBuffList(Msg_S_C_AckBuffList& msg) {
    InitBufferList(&msg.lstBuffList);
    return true;
}

// Only announces the buff with tip and effect. The running list and the icons do not change here;
// that is the work of InitBufferList and AddBuffer.
bool CMainRole::OnMsgAddBuffer(Msg_S_C_AddBuffer& msg) {
    ShowGetBufferTips(msg.nBufferID, true);
    return true;
}

void CMainRole::CheckCharaBodyStatusClear(float /*fTime*/, float /*fDeltaTime*/) {
    if (m_cMainRoleStatus->GetStatusNumber() < 1) return;
    // The list of ended statuses is shared, so it is emptied before each check; ids of an earlier
    // pass would otherwise look as if they had ended now.
    g_lstKillStatus.clear();
    if (m_cMainRoleStatus->CheckStatusClear(g_lstKillStatus)) {
        UpdateStatusIcon(StatusIdList(), 0);
        // The drink buff has data of its own in the master block that must go when the status
        // ends. With drink id 30 and ended ids 12 and 30 the data is cleared; with 12 alone it
        // stays.
        const std::int32_t nDrink = GetZuiJiuBuff();
        if (nDrink > 0 && std::find(g_lstKillStatus.begin(), g_lstKillStatus.end(), nDrink) != g_lstKillStatus.end())
            ClearZuiJiuBuff();
    }
    // The buff time labels of the town and exploration screens, when made.
    if (GameMainLogic* town = GameMainLogic::GetInstance()) town->UpdateBufferTime();
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->UpdateBufferTime();
}

std::vector<std::int32_t> CMainRole::StatusIdList() const {
    const std::list<std::int32_t>& ids = m_cMainRoleStatus->GetStatusList();
    return {ids.begin(), ids.end()};
}

// ---- icons and the champion's title

void CMainRole::UpdateStatusIcon(const std::vector<std::int32_t>& statusIds, std::int32_t /*nStatusId*/) {
    // Without a name plate both branches are passed over and only the UI refresh at the end runs.
    BiologyHUDLogic* plate = m_NameModule.get();
    if (plate != nullptr && statusIds.empty()) {
        plate->SetNameVisible(false);
        plate->IsShowName(false);
        // HideStatus takes true to hide and false to show; the tests here and below call it only
        // when the state has to change.
        if (plate->IsShowStatus()) plate->HideStatus(true);
    } else if (plate != nullptr) {
        plate->SetNameVisible(true);
        plate->IsShowName(true);
        if (!plate->IsShowStatus()) plate->HideStatus(false);
        const std::int32_t nChampion = CommonXML::Instance().m_sTournCfg.nTopOneBuffID;
        const auto count = static_cast<std::int32_t>(statusIds.size());
        // The plate has five places and ignores the indexes past them.
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t id = statusIds[static_cast<std::size_t>(i)];
            // The champion's status gets a title from CheckShowTournTopOneEffect instead of an
            // icon. The test against 0 keeps an unset champion id from matching a status.
            const auto row = id == nChampion && nChampion > 0 ? nullptr : StatusRow(id);
            // The champion's place and a status without a row stay empty.
            plate->SetStatusPic(i, row ? row->m_strIconName : std::string(), row != nullptr);
        }
        // Blanks the places a longer list may have filled before: with 3 statuses the loop starts
        // at place 3. With as many statuses as places, or more, it does not run.
        for (std::int32_t i = count; i < kStatusIconPlaces; ++i) plate->SetStatusPic(i, std::string(), false);
    }
    UIUpdate::Instance().NeedUpdateUI(true);
}

// True only when the tournament is open, a champion buff is configured and the role's running list
// holds it.
bool CMainRole::CheckTournTopOneBuff() const {
    const std::int32_t nChampion = CommonXML::Instance().m_sTournCfg.nTopOneBuffID;
    if (!IsOpenTourn() || nChampion <= 0) return false;
    const std::list<std::int32_t>& ids = m_cMainRoleStatus->GetStatusList();
    return std::find(ids.begin(), ids.end(), nChampion) != ids.end();
}

void CMainRole::CheckShowTournTopOneEffect() {
    BiologyHUDLogic* plate = m_NameModule.get();
    if (!IsOpenTourn() || plate == nullptr) return;
    const bool bChampion = CheckTournTopOneBuff();
    plate->SetNameVisible(bChampion);
    plate->CreateTitle(CommonXML::Instance().m_sTournCfg.strEffectName, false, false, true);
    // The title is made in either case and hidden unless the role is the champion, so a title
    // shown earlier disappears once the buff is gone.
    plate->HideTitle(!bChampion);
}

// ---- the drink buff

std::int32_t CMainRole::GetZuiJiuBuff() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    // 0 stands for no drink buff, with or without a master block; CheckCharaBodyStatusClear relies
    // on that before it searches the ended ids.
    return master ? master->m_pZuiJiuData.GetBuffID() : 0;
}

void CMainRole::ClearZuiJiuBuff() {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (master == nullptr) return;
    master->m_pZuiJiuData.SetBuffID(0);
    master->m_pZuiJiuData.SetZuiJiuValue(0);
    // The main hero is updated last, when id and value are both reset, so an update that reads
    // them finds no drink.
    if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetMainHero()) hero->Update();
}

// ---- trip events waiting for the server

bool CMainRole::IsWaitSynExpEvent(std::int64_t lHeroOnlyID, std::int32_t nIndex) const {
    const BaseDataInfo* base = m_charinfo->m_baseinfo;
    const auto* events = base ? base->m_dicExpEventWaitSyn.Find(lHeroOnlyID) : nullptr;
    // Waiting events are kept by hero and then by event index; a hero without an entry has nothing
    // waiting.
    return events != nullptr && events->ContainsKey(nIndex);
}

// Parks a trip event for the server. ReqSynExpEvent sends it on each of its calls until one of the
// DeleteWaiteSynExpEvent methods takes it out.
void CMainRole::InsertWaitSynExpEvent(std::int64_t lHeroOnlyID, const CHeroExperience& info) {
    BaseDataInfo* base = m_charinfo->m_baseinfo;
    if (base == nullptr) return;
    auto& heroes = base->m_dicExpEventWaitSyn;
    // The hero's inner map must exist before the next line, which dereferences the answer of Find
    // without a test.
    heroes.TryAdd(lHeroOnlyID, stage::OrderedMap<std::int32_t, CHeroExperience>{});
    heroes.Find(lHeroOnlyID)->TryAdd(info.m_nIndex, info);
}

void CMainRole::DeleteWaiteSynExpEvent(std::int64_t lHeroOnlyID, std::int32_t nIndex) {
    BaseDataInfo* base = m_charinfo->m_baseinfo;
    auto* events = base ? base->m_dicExpEventWaitSyn.Find(lHeroOnlyID) : nullptr;
    if (events == nullptr) return;
    events->Remove(nIndex);
    // A hero's map goes with its last event, so no empty maps pile up. After this the events
    // pointer is no longer valid.
    if (events->Empty()) base->m_dicExpEventWaitSyn.Remove(lHeroOnlyID);
}

void CMainRole::DeleteWaiteSynExpEvent(std::int64_t lHeroOnlyID) {
    if (BaseDataInfo* base = m_charinfo->m_baseinfo) base->m_dicExpEventWaitSyn.Remove(lHeroOnlyID);
}
