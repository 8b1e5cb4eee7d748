// The roster's side of the experience trips: the queue of coming events per
// hero that the server sends ahead of time, handed out one by one in index
// order; and the few questions about the main hero and the formation that
// other parts ask: the sect tests of the NPC dialogues, the injury slow-down
// of the walking speed and the formation's hunger.

#include "Tervalo/Heroes/GameHeroMgr.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/PlayerData/CHeroFrontExpEvent.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Records/S_HeroFrontExpEvent.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Tervalo/UI/UIUpdate.h"

#include <algorithm>

namespace {

constexpr std::int32_t kResetSectRejoin = 19;  // eRT_Study
// One day in seconds, the length passed to the reset check.
constexpr std::int32_t kSectRejoinSeconds = 86400;
// A sect value of 1 or more means membership. Both 0 and -1 count as having none, but only -1
// brings in the wait before joining again.
constexpr std::int32_t kSectLeft = -1;

using hero_rows::ShowTip;
using hero_rows::TipText;

// The index of the first pending event: a queue that came with the saved
// or the server's data may stand in any order.
std::optional<std::int32_t> FirstIndex(const CHeroFrontExpEvent* queue) {
    // A null queue gives no index, so a failed lookup can be passed straight in. For the keys 7, 3
    // and 5 the result is 3.
    if (queue == nullptr) return std::nullopt;
    std::optional<std::int32_t> lowest;
    for (const auto& [index, event] : queue->m_dicFrontEvent) {
        if (!lowest || index < *lowest) lowest = index;
    }
    return lowest;
}

}  // namespace

// Null when the main role is gone or has no hero block, so callers must test it. The methods here
// ask for it anew on each call and don't keep the pointer.
HeroDataInfo* GameHeroMgr::HeroBlock() const {
    const std::shared_ptr<CMainRole> role = m_pMaster.lock();
    return role ? role->GetCharInfo().m_heroinfo : nullptr;
}

// Merges a batch from the server into the hero's queue, making the queue on the first batch.
// Without data or a hero block nothing changes.
void GameHeroMgr::AddFrontExpEvent(std::int64_t lHeroOnlyID, const S_HeroFrontExpEvent* pData) {
    HeroDataInfo* block = HeroBlock();
    if (pData == nullptr || block == nullptr) return;
    const std::shared_ptr<CMainRole> role = m_pMaster.lock();
    CHeroFrontExpEvent* queue = block->m_dicFrontExpEvent.Find(lHeroOnlyID);
    if (queue == nullptr) {
        CHeroFrontExpEvent fresh;
        fresh.m_lHeroOnlyID = lHeroOnlyID;
        block->m_dicFrontExpEvent.Set(lHeroOnlyID, std::move(fresh));
        // The lookup is repeated because the queue was moved into the map; the events must go to
        // the stored object, not to the local one.
        queue = block->m_dicFrontExpEvent.Find(lHeroOnlyID);
    }
    for (const S_HeroExperience& event : pData->lstFrontEvent) {
        // GetExpEvent notes each event it hands out on the role's wait list. Skipping those keeps
        // a batch sent again from queueing an event that was already handed out.
        if (role && role->IsWaitSynExpEvent(lHeroOnlyID, event.nIndex)) continue;
        queue->AddExpEvent(&event);
    }
    // The first entry is always the next event.
    std::vector<std::pair<std::int32_t, CHeroExperience>> sorted(queue->m_dicFrontEvent.begin(),
                                                                 queue->m_dicFrontEvent.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The sorted vector holds its own copies, so the map can be emptied and filled again in
    // ascending order. Keys 2 and 5 that gain a 4 are set again as 2, 4, 5.
    queue->m_dicFrontEvent.Clear();
    for (auto& [index, event] : sorted) queue->m_dicFrontEvent.Set(index, std::move(event));
}

// The result points into the hero block's map. GetExpEvent and ClearExpEvent can remove that
// entry, so the pointer must not be kept across them.
CHeroFrontExpEvent* GameHeroMgr::GetFrontExpEvent(std::int64_t lHeroOnlyID) const {
    HeroDataInfo* block = HeroBlock();
    return block ? block->m_dicFrontExpEvent.Find(lHeroOnlyID) : nullptr;
}

bool GameHeroMgr::HaveFrontExpEvent(std::int64_t lHeroOnlyID) const {
    const CHeroFrontExpEvent* queue = GetFrontExpEvent(lHeroOnlyID);
    return queue != nullptr && queue->m_dicFrontEvent.Count() > 0;
}

std::int64_t GameHeroMgr::GetNextEventTime(std::int64_t lHeroOnlyID) const {
    const CHeroFrontExpEvent* queue = GetFrontExpEvent(lHeroOnlyID);
    const std::optional<std::int32_t> first = FirstIndex(queue);
    // The queue is touched only when an index was found, which rules out both a null queue and a
    // missing key. 0 means that no event is pending.
    return first ? queue->m_dicFrontEvent.Find(*first)->m_lStartTime : 0;
}

// Takes the event with the lowest index out of the queue and returns it as a copy. From queue 3, 5
// the first call gives 3, the second gives 5 and drops the queue, and a third gives nothing.
std::optional<CHeroExperience> GameHeroMgr::GetExpEvent(std::int64_t lHeroOnlyID) {
    HeroDataInfo* block = HeroBlock();
    CHeroFrontExpEvent* queue = block ? block->m_dicFrontExpEvent.Find(lHeroOnlyID) : nullptr;
    if (queue == nullptr) return std::nullopt;
    const std::optional<std::int32_t> first = FirstIndex(queue);
    if (!first) {
        block->m_dicFrontExpEvent.Remove(lHeroOnlyID);
        return std::nullopt;
    }
    // The copy must be made before the removal below, which destroys the stored event. The event
    // also goes on the wait list before it leaves the queue.
    CHeroExperience event = *queue->m_dicFrontEvent.Find(*first);
    if (const std::shared_ptr<CMainRole> role = m_pMaster.lock()) role->InsertWaitSynExpEvent(lHeroOnlyID, event);
    queue->m_dicFrontEvent.Remove(*first);
    // An empty queue is removed from the block as a whole, after which the queue pointer is no
    // longer valid.
    if (queue->m_dicFrontEvent.Count() == 0) block->m_dicFrontExpEvent.Remove(lHeroOnlyID);
    return event;
}

// Both the pending events and those handed out and still waiting are dropped; a wait entry left
// behind would make AddFrontExpEvent skip a new event with the same index.
void GameHeroMgr::ClearExpEvent(std::int64_t lHeroOnlyID) {
    if (HeroDataInfo* block = HeroBlock()) block->m_dicFrontExpEvent.Remove(lHeroOnlyID);
    if (const std::shared_ptr<CMainRole> role = m_pMaster.lock()) role->DeleteWaiteSynExpEvent(lHeroOnlyID);
}

// A main hero who already has a sect is left alone. One who left a sect gets only a tip about the
// wait; for the rest the quest manager checks the state that belongs to joining a sect.
void GameHeroMgr::JoinSects(std::int32_t /*nID*/) {
    const HeroPtr main = GetMainHero();
    if (!main || main->GetSects() >= 1) return;
    if (main->GetSects() == kSectLeft) {
        std::string left;
        RoleLogicCommon::CheckReset_Time(kResetSectRejoin, kSectRejoinSeconds, left);
        // The remaining time is named when the reset check filled in a text; otherwise the general
        // tip is shown.
        ShowTip(left.empty() ? TipText(eEnumType_LeaveSectsCD) : TipText(eEnumType_LeaveSectsCDTime, left));
        return;
    }
    GameQuestMgr::GetInstance().CheckNextState(eRequirement_Type::eType_AddSect);
}

void GameHeroMgr::LeaveSects() {
    const HeroPtr main = GetMainHero();
    if (!main) return;
    // This covers 0 as well as the -1 of a hero who has left.
    if (main->GetSects() < 1) {
        ShowTip(TipText(eEnumType_NoneSects));
        return;
    }
    const std::int32_t item = CommonXML::Instance().m_nLeaveSectsItemID;
    const std::shared_ptr<CMainRole> role = m_pMaster.lock();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (bag != nullptr && bag->IsHaveItemById(item)) return;
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    const std::shared_ptr<const CItemPair> row = items ? items->GetItemPair(item) : nullptr;
    // If the item table has no row for the item, the tip shows the missing text without a name.
    ShowTip(stage::Format("{0}{1}", TipText(eEnumType_Missing), row ? row->m_strName : std::string()));
}

void GameHeroMgr::InstallClock(UIUpdate& update) {
    // The callback goes through Instance() and captures nothing, so the clock holds no pointer to
    // this object.
    update.SetHeroClockCall([](Logic*, bool) { Instance().UpDateTime(); });
}

void GameHeroMgr::UpDateTime() {
    const HeroPtr main = GetMainHero();
    if (!main || main->GetSects() != kSectLeft) return;
    std::string left;
    RoleLogicCommon::CheckReset_Time(kResetSectRejoin, kSectRejoinSeconds, left);
}

float GameHeroMgr::MoveSpeedInjury() const {
    const HeroPtr main = GetMainHero();
    if (!main) return 0.0f;
    const CommonXML& common = CommonXML::Instance();
    // The limit itself doesn't slow the hero yet: with a limit of 50, an injury of 50 gives 0 and
    // 51 gives m_fSlowPer.
    return main->GetInjury() > common.m_nSlowDownValue ? common.m_fSlowPer : 0.0f;
}

// nFullCnt is only added to, never set, so the caller has to give it a start value. The hunger
// value falls towards hunger: heroes at 0, 1 and 40 return 1 and raise nFullCnt by 2.
std::int32_t GameHeroMgr::GetHungryCnt(std::int32_t& nFullCnt) {
    const HeroList* fight = GetHeroListByState(eHS_Fight);
    if (fight == nullptr) return 0;
    std::int32_t hungry = 0;
    for (const HeroPtr& hero : *fight) {
        if (!hero) continue;
        if (hero->GetHungry() < 1) {
            ++hungry;
        } else {
            ++nFullCnt;
        }
    }
    return hungry;
}

void GameHeroMgr::CheckHungryBuff() {
    const HeroList* fight = GetHeroListByState(eHS_Fight);
    if (fight == nullptr) return;
    // A copy: a recompute does not move heroes between lists, but the walk
    // does not rely on that.
    const HeroList heroes = *fight;
    for (const HeroPtr& hero : heroes) {
        // Heroes at 0 or below are passed over; only those counted as fed by GetHungryCnt are
        // recomputed.
        if (hero && hero->GetHungry() > 0) hero->Update();
    }
}

void GameHeroMgr::CheckHungry() { (void)GetHeroListByState(eHS_Fight); }
