// The main role's plots, fishing rod, hunting record and book progress over
// the master block.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/LifeSkills/MainRolePlots.h"
#include "Tervalo/LifeSkills/eGrowEventType.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "TervaloUtil/Tables/CGrowTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/eGrowState.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"

namespace {

// Reads and changes the growing, fishing, hunting and reading records of one master block, and
// asks the server for the steps of growing it does not decide itself. Planting and state advances
// leave as requests through LiveSkillNet, while removing a plot changes the record and then the
// crop object that GameGrowMgr holds. The plot queries go through GetGrowMapInfo or walk the whole
// plot map. On the timer path the order matters: the server clock must be known, then the end
// times are rebased once, and only then are they compared with the current time.
const CGrowTable* Grows() { return CGrowTable::Instance().get(); }

// An exact match: a plot in any other state, earlier or later, does not count as ripe.
bool IsRipe(const CGrowMapInfo& plot) { return plot.GetState() == eGrowState_ChengShu; }

}  // namespace

// ---- plots

CGrowMapInfo* MainRolePlots::GetGrowMapInfo(std::int32_t nGrowMapID) const {
    // Null stands both for no master block and for an unknown plot, so the getters below need only
    // one test for their fallback.
    MasterDataInfo* m = Master();
    return m ? m->GetGrowMapInfo(nGrowMapID) : nullptr;
}

std::int32_t MainRolePlots::GetGrowHealth(std::int32_t nGrowMapID) const {
    const CGrowMapInfo* plot = GetGrowMapInfo(nGrowMapID);
    return plot ? plot->GetHealth() : 0;
}

std::int32_t MainRolePlots::GetGrowEventID(std::int32_t nGrowMapID) const {
    const CGrowMapInfo* plot = GetGrowMapInfo(nGrowMapID);
    const std::int32_t event = plot ? plot->GetEventID() : 0;
    // The upper bound is exclusive: 5 passes, while 6 and negative ids read as 0.
    return event >= eGrowEvent_None && event < eGrowEvent_Max ? event : 0;
}

std::int32_t MainRolePlots::GetGrowState(std::int32_t nGrowMapID) const {
    const CGrowMapInfo* plot = GetGrowMapInfo(nGrowMapID);
    const std::int32_t state = plot ? plot->GetState() : 0;
    return state >= eGrowState_None && state < eGrowState_Max ? state : 0;
}

std::string MainRolePlots::GetGrowTime(std::int32_t index) const {
    const CGrowMapInfo* plot = GetGrowMapInfo(index);
    if (plot == nullptr) return {};
    const CGrowTable* grows = Grows();
    std::int64_t rest = grows ? grows->GetEndTime(plot->GetGrowID(), plot->GetState()) : 0;
    // Only the time of the states still to come doubles; the end time of the current state, added
    // below, stays as stored. With an end time of 1000 and 300 seconds to follow, insects move
    // ripeness from 1300 to 1600, so at 1000 the text is "00:10:00".
    if (plot->GetEventID() == eGrowEvent_Chong) rest *= 2;
    const CServerTime& clock = CServerTime::Instance();
    // An end time near the int64 bounds would not wrap into the past: the
    // sum saturates.
    std::int64_t ripe = 0;
    if (__builtin_add_overflow(plot->GetTime(), rest, &ripe)) ripe = rest > 0 ? INT64_MAX : INT64_MIN;
    // Equality counts as arrived, so a countdown of zero gives the empty text rather than
    // "00:00:00".
    if (clock.GetNowTime(false) >= ripe) return {};
    const stage::TimeSpan left = clock.secondToDataTime(ripe) - clock.GetServerTime();
    std::string text;
    if (!stage::TryFormat(text, "{0:d2}:{1:d2}:{2:d2}", left.Hours(), left.Minutes(), left.Seconds())) return {};
    return text;
}

bool MainRolePlots::IsCanShouHuo(std::int32_t nGrowMapID) const {
    const CGrowMapInfo* plot = GetGrowMapInfo(nGrowMapID);
    return plot != nullptr && IsRipe(*plot);
}

bool MainRolePlots::IsHaveCanShouHuo() const {
    const MasterDataInfo* m = Master();
    if (m == nullptr) return false;
    const auto& plots = m->m_pGrowData.GetAllGrowMapInfo();
    return std::any_of(plots.begin(), plots.end(), [](const auto& entry) { return IsRipe(entry.second); });
}

std::int32_t MainRolePlots::GetAllShouHuoCount() const {
    const MasterDataInfo* m = Master();
    if (m == nullptr) return 0;
    std::int32_t count = 0;
    for (const auto& entry : m->m_pGrowData.GetAllGrowMapInfo()) count += IsRipe(entry.second) ? 1 : 0;
    return count;
}

std::int32_t MainRolePlots::GetCanShouHuoGrowCount() const {
    const MasterDataInfo* m = Master();
    if (m == nullptr) return 0;
    // The set folds plots of the same crop into one: ripe plots with crops 5, 5 and 7 give 2 here
    // and 3 in GetAllShouHuoCount.
    std::set<std::int32_t> crops;
    for (const auto& entry : m->m_pGrowData.GetAllGrowMapInfo()) {
        if (IsRipe(entry.second)) crops.insert(entry.second.GetGrowID());
    }
    return static_cast<std::int32_t>(crops.size());
}

bool MainRolePlots::StartGrow(std::int32_t pItem, std::int32_t nGrowMapID, stage::Vector3 vecPos,
                                   std::int32_t nStationID) {
    const MasterDataInfo* m = Master();
    const CGrowTable* grows = Grows();
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    // An occupied plot is refused here, before anything is sent. A true result means that the
    // request went out, not that the server accepted it.
    if (m == nullptr || grows == nullptr || items == nullptr || GetGrowMapInfo(nGrowMapID) != nullptr) return false;
    if (items->GetItemPair(pItem) == nullptr) return false;
    const std::int32_t nGrowID = grows->GetGrowID(pItem);
    if (nGrowID <= 0 || grows->GetGrowPair(nGrowID) == nullptr) return false;
    LiveSkillNet::ReqGrowStart(static_cast<std::int64_t>(pItem), nGrowID, nGrowMapID, nStationID, vecPos);
    return true;
}

void MainRolePlots::RemoveGrow(std::int32_t nGrowMapID) {
    MasterDataInfo* m = Master();
    if (m == nullptr || m->GetGrowMapInfo(nGrowMapID) == nullptr) return;
    m->RemoveGrowMapInfo(nGrowMapID);
    // The step through uint32 stops a negative id from sign-extending: -1 becomes 4294967295 and
    // leaves the upper 32 bits clear for CreateOnlyID.
    const std::uint64_t uId = CTervaloCommon::CreateOnlyID(
        tEntity_Class_Grow, false, static_cast<std::uint64_t>(static_cast<std::uint32_t>(nGrowMapID)));
    GameGrowMgr::GetInstance().RemoveGrow(uId);
}

void MainRolePlots::ShowEventEff(std::uint64_t uMapInfoID, std::int32_t nEventID) {
    const std::uint64_t uId = CTervaloCommon::CreateOnlyID(tEntity_Class_Grow, false, uMapInfoID);
    // The shared pointer keeps the crop alive during the call; a plot without a crop object shows
    // nothing.
    if (const std::shared_ptr<CGrow> grow = GameGrowMgr::GetInstance().Get(uId)) grow->ShowEventEff(nEventID);
}

void MainRolePlots::SetUpdateGrowTime(bool& bRebased) {
    if (bRebased) return;
    // The flag goes up before the work because a second pass would push the end times out again:
    // 120 seconds left gives 5120 at time 5000, but 5180 if the same value were added at 5060.
    // This method does not test the clock, so a caller must know that it is set.
    bRebased = true;
    MasterDataInfo* m = Master();
    if (m == nullptr) return;
    const std::int64_t now = CServerTime::Instance().GetNowTime(false);
    // The ids are copied first, so the lookups that yield changeable plots run outside the walk
    // over the map.
    std::vector<std::int32_t> ids;
    for (const auto& entry : m->m_pGrowData.GetAllGrowMapInfo()) ids.push_back(entry.first);
    for (const std::int32_t id : ids) {
        if (CGrowMapInfo* plot = m->GetGrowMapInfo(id)) plot->SetTime(now + plot->GetLeftTime());
    }
}

void MainRolePlots::UpdateGrowInfo(bool& bRebased) {
    const CServerTime& clock = CServerTime::Instance();
    if (!clock.IsInitedTime()) return;
    // Must come before the comparison with now, which needs end times on the server clock's scale.
    if (!bRebased) SetUpdateGrowTime(bRebased);
    MasterDataInfo* m = Master();
    const CGrowTable* grows = Grows();
    if (m == nullptr || grows == nullptr) return;
    const std::int64_t now = clock.GetNowTime(false);
    // The due plots first, so that an answer that changes the plots at once
    // cannot disturb the walk.
    std::vector<CGrowMapInfo> due;
    for (const auto& entry : m->m_pGrowData.GetAllGrowMapInfo()) {
        const CGrowMapInfo& plot = entry.second;
        if (plot.GetState() > eGrowState_JieGuo) continue;
        const std::shared_ptr<const CGrowPair> row = grows->GetGrowPair(plot.GetGrowID());
        // A plot is due from the very second of its end time: with 1000 stored, 999 waits and 1000
        // goes. A crop without a row is never asked for.
        if (row == nullptr || now < plot.GetTime() || row->GetNextState(plot.GetState()) >= eGrowState_KuWei) continue;
        // A copy, so the pointer handed to LiveSkillNet below is good only until this method
        // returns.
        due.push_back(plot);
    }
    // A plot whose tending plays on the life-skill screen waits for its reply.
    for (const CGrowMapInfo& plot : due) LiveSkillNet::UpdateGrowInfo(&plot);
}

// ---- gathering and fishing

float MainRolePlots::GetCollectItemDecTime(std::int32_t nType, const std::function<bool(std::int32_t)>& holds) {
    float best = 0.0f;
    for (const auto& [nItemID, fScale] : CommonXML::Instance().GetCollectDecItemInfo(nType)) {
        // The bag is asked only about an item that would beat the best so far. With scales 0.1,
        // 0.3 and 0.2 and only the second not held, the result is 0.2. Zero and negative scales
        // never win.
        if (nItemID >= 1 && fScale > best && holds && holds(nItemID)) best = fScale;
    }
    return best;
}

bool MainRolePlots::DecFishCount(std::int32_t nDecCount, const std::function<void(std::int32_t)>& removeRod) {
    MasterDataInfo* m = Master();
    const CommonXML& rules = CommonXML::Instance();
    // Without the master block the count starts at 1, so using up 1 still reaches 0 and calls
    // removeRod, though no count is stored.
    std::int64_t count = static_cast<std::int64_t>(m ? m->GetFishCount() : 1) - nDecCount;
    if (count < 1) {
        if (removeRod) removeRod(rules.m_nFishID);
        // The overshoot is dropped, not carried into the next rod: 2 uses less 5 costs one rod and
        // leaves a full count.
        count = rules.m_nFishCount;
    }
    // A negative nDecCount adds uses; the clamp holds the sum at INT32_MAX instead of letting it
    // wrap.
    if (m != nullptr) m->SetFishCount(static_cast<std::int32_t>(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX)));
    return true;
}

// ---- hunting

void MainRolePlots::SetHuntPos(std::int32_t nHuntID, stage::Vector2 vecPos) {
    if (MasterDataInfo* m = Master()) m->SetHuntPos(nHuntID, vecPos);
}

void MainRolePlots::SetHuntIsBeTrap(std::int32_t nHuntID, bool bIsBeHunt) {
    if (MasterDataInfo* m = Master()) m->SetHuntIsBeTrap(nHuntID, bIsBeHunt);
}

void MainRolePlots::RemoveTrap(std::uint64_t uid) {
    if (MasterDataInfo* m = Master()) m->DelTrap(static_cast<std::int64_t>(uid));
}

CHuntMapInfo* MainRolePlots::GetHuntMapInfo(std::int32_t nHuntID) const {
    MasterDataInfo* m = Master();
    return m ? m->GetHuntMapInfo(nHuntID) : nullptr;
}

void MainRolePlots::SetHuntMapInfo(const CHuntMapInfo& info) {
    if (MasterDataInfo* m = Master()) m->SetHuntMapInfo(info);
}

// ---- reading

CBookDataInfo* MainRolePlots::GetBookDataInfo(std::int32_t nBookID) {
    MasterDataInfo* m = Master();
    if (m == nullptr) return nullptr;
    // Looking up first means that only a missing book is added with progress 0. Asking is
    // therefore not free of effects: an unknown id leaves a new entry behind.
    if (CBookDataInfo* entry = m->m_dicBookData.Find(nBookID)) return entry;
    return &m->AddBookDataInfo(nBookID, 0);
}

const stage::OrderedMap<std::int32_t, CBookExpInfo>* MainRolePlots::GetBookExpInfoList() const {
    const MasterDataInfo* m = Master();
    // The address of the live map, not a copy, so it must not be used once the master block is
    // gone.
    return m ? &m->m_dicBookInfo : nullptr;
}

bool MainRolePlots::SetBookProgress(std::int32_t nBookID, std::int32_t nExp) {
    CBookDataInfo* book = GetBookDataInfo(nBookID);
    // A missing book is created by the lookup, so null here can only mean that there is no master
    // block.
    if (book == nullptr) {
        DebugCustom::LogError("the reading progress arrived before the player data");
        return false;
    }
    // The value replaces the stored progress and is not added to it; 999 returns false and 1000
    // returns true.
    book->SetItemExp(nExp);
    return nExp >= kBookMaxExp;
}

void MainRolePlots::ShowBookMaxInfo(std::int32_t nBookID) {
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    const std::shared_ptr<const CItemPair> row = items ? items->GetItemPair(nBookID) : nullptr;
    if (row == nullptr) return;
    std::string text;
    // The table's text is the pattern and the item's name fills it; if formatting fails, no tip
    // appears.
    if (!stage::TryFormat(text, LogicCommon::TableString(eEnumType_BookMaxInfo), row->m_strName)) return;
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(text);
}
