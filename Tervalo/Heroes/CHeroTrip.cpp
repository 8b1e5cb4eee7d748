// A hero on an experience trip: the frame step that plays the server's
// coming events against the server clock (one per second of frames), the
// trip log, the HP the events cost, the hero's own trip bag with the move of
// its items to the player, and the trip clocks the screens show.

#include "Tervalo/Heroes/CHero.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Time/CServerTime.h"

#include <cmath>

namespace {

// Upper bound of the log after each append; AddHeroExperienceList makes the room before it adds.
constexpr std::size_t kMaxTripLog = 50;
constexpr std::int32_t kTripMaxQuality = 7;
constexpr std::int32_t kItemHeroExp = 4;
constexpr std::int32_t kJuQing = static_cast<std::int32_t>(eHeroEvent_EnumType::eEnumType_JuQing);

std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }

bool HasItemRow(std::int32_t nItemID) {
    const std::shared_ptr<CItemTable>& table = CItemTable::Instance();
    return table && table->GetItemPair(nItemID) != nullptr;
}

void PackIsFull() { hero_rows::ShowTip(hero_rows::TipText(eEnumType_PackIsFull)); }

// The end of an event in whole seconds.
std::int64_t EventEnd(const CHeroExperience& e) {
    // With a start of 1000 and a needed time of 20, the end is 1020.
    return outside::Add(e.m_lStartTime, outside::ToInt64(e.m_fNeedTime, "hero event duration"), "hero event end");
}

// A gap drawn once from [nMin, nMax) and kept until cleared.
std::int32_t DrawnGap(std::int32_t& nGap, std::int32_t nMin, std::int32_t nMax) {
    // Anything below 1 counts as not drawn yet, so clearing a gap means setting it below 1, and a
    // drawn 0 is drawn again on the next call.
    if (nGap < 1) nGap = UnManagedHelper::rand(nMin, nMax);
    return nGap;
}

}  // namespace

void CHero::Update(float /*fTime*/, float fElsp) {
    if (State() != eHS_Experience || m_HeroInfo->m_lStartExperienceTime <= 0) return;
    // The time also builds up while no event is waiting, so an event that arrives after a quiet
    // second is tested in that same frame.
    m_fDelayTime += fElsp;
    GameHeroMgr& roster = GameHeroMgr::Instance();
    if (!roster.HaveFrontExpEvent(OnlyID()) || m_fDelayTime < 1.0f) return;
    // Reset before the due test, so an event that is not due yet is tested again a second later,
    // not on the next frame. With frames of 0.4 s the test runs on the third, at 1.2, and the
    // extra 0.2 is dropped. One pass plays one event, so a backlog is worked off at about one per
    // second.
    m_fDelayTime = 0.0f;
    if (Now() < roster.GetNextEventTime(OnlyID())) return;
    const std::optional<CHeroExperience> event = roster.GetExpEvent(OnlyID());
    if (!event) return;
    AddHeroExperienceList(*event);
    ApplyExpEvent(*event);
}

void CHero::AddHeroExperienceList(const CHeroExperience& event) {
    std::vector<CHeroExperience>& log = m_HeroInfo->m_lstHeroExperience;
    // The oldest entries sit at the front. At 50 entries one is erased, leaving 49 before the
    // append; a log that came in with 53 loses 4 and also ends at 50.
    if (log.size() >= kMaxTripLog) log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(log.size() - kMaxTripLog + 1));
    log.push_back(event);
}

void CHero::ApplyExpEvent(const CHeroExperience& event) {
    // The cost is subtracted, so a negative m_nDecHP hands SetHP a higher value than before.
    if (event.m_nDecHP != 0) SetHP(HP() - event.m_nDecHP);
    if (!event.lstRewardItem.empty()) AddItemByDropItem(event.lstRewardItem);
}

void CHero::AddItemByDropItem(const std::vector<CExperienceReward>& lstReward) {
    for (const CExperienceReward& reward : lstReward) {
        // An unknown item is skipped before the bag is checked, so it neither shows the full-bag
        // tip nor stops the rewards behind it.
        if (!HasItemRow(reward.m_nItemID)) continue;
        if (!HaveNullBagCount(1)) return;  // the tip is shown; the rest is dropped
        // The result is not looked at: a reward that fails to be made or stored does not hold up
        // the next one.
        AddItemByID(reward.m_nItemID, reward.m_nItemCount, false, kTripMaxQuality, reward.m_nQuality);
    }
}

// Shows the tip itself when there is too little room, so callers need not. A count below 1 is met
// without looking at the bag.
bool CHero::HaveNullBagCount(std::int32_t nCount) {
    if (nCount < 1 || ItemLogicCommon::GetNullBagCount(*GetHeroBag()) >= nCount) return true;
    PackIsFull();
    return false;
}

// Returns the new item's only id, or -1 when the item has no row, cannot be made or is refused by
// the bag.
std::int64_t CHero::AddItemByID(std::int32_t nItemID, std::int32_t nCount, bool bShowTips, std::int32_t nMaxQuality,
                                std::int32_t nQuality) {
    if (!HasItemRow(nItemID)) return -1;
    const std::shared_ptr<CCharItem> item = LogicCommon::CreateItem(nItemID, nCount, nMaxQuality, nullptr, false);
    if (!item) {
        DebugCustom::LogError("createitem error,itemid= " + std::to_string(nItemID));
        return -1;
    }
    // A quality of 0 or less leaves the one CreateItem gave.
    if (nQuality > 0) LogicCommon::SetItemQuality(item.get(), nQuality, true);
    item->m_bIsTempItem = false;
    const std::int64_t onlyId = item->nOnlyInt;
    if (ItemLogicCommon::PushItem(*GetHeroBag(), item) != CPack::kPushDone) return -1;
    ItemLogicCommon::ShowGetItem(nItemID, nCount, bShowTips, -1, -1);
    return onlyId;
}

// Points into the hero's record, which owns the bag: callers must not free it or keep it longer
// than the record.
CPack* CHero::GetHeroBag() { return &m_HeroInfo->m_pExpBag; }

// The pointer passed in serves just for its only id; the item that moves is the trip bag's own.
// Its shared pointer is held here, so the item stays alive after it is popped. False means the
// trip bag still holds whatever it held.
bool CHero::MoveItemToBag(const CCharItem* pItem, std::int32_t /*eBagType*/) {
    if (pItem == nullptr) return false;
    CPack* trip = GetHeroBag();
    std::shared_ptr<CCharItem> item;
    for (const std::shared_ptr<CCharItem>& held : trip->GetPackItems()) {
        if (held && held->nOnlyInt == pItem->nOnlyInt) item = held;
    }
    if (!item) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return false;
    const std::int32_t id = item->m_nItemID;
    const std::int32_t count = item->m_nItemCount;
    // What cannot lie in a bag is turned into hero experience or player material below, and needs
    // no free slot.
    if (CMainRole::CanAddToBag(id, 1)) {
        CPack* bag = role->GetBag();
        if (bag == nullptr || !ItemLogicCommon::CanAddItem(*bag)) return false;
        // Into the player's bag first: an item the bag refuses stays here.
        if (ItemLogicCommon::PushItem(*bag, item) != CPack::kPushDone) return false;
        trip->PopItemByOnlyID(item->nOnlyInt);
        ItemLogicCommon::ShowGetItem(id, count, true, -1, -1);
        return true;
    }
    // This one item goes to the hero on the trip; the other ids in this branch go to the player.
    if (id == kItemHeroExp) {
        GameHeroMgr::Instance().AddExp(OnlyID(), count, true);
        ItemLogicCommon::ShowGetItem(id, count, true, OnlyID(), -1);
    } else {
        role->AddMaterial(id, count, true);
    }
    trip->PopItemByOnlyID(item->nOnlyInt);
    return true;
}

void CHero::GetExperienceItem() {
    CPack* trip = GetHeroBag();
    // A copy, because each successful move takes an item out of the trip bag while the loop runs.
    const CPack::ItemList items = trip->GetPackItems();
    if (items.empty()) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    // One free slot is asked for per item, even for those that become material. With 12 items and
    // 11 free slots nothing moves and the tip is shown.
    if (bag != nullptr && ItemLogicCommon::GetNullBagCount(*bag) >= static_cast<std::int32_t>(items.size())) {
        for (const std::shared_ptr<CCharItem>& item : items) {
            if (!MoveItemToBag(item.get(), eType_Pack)) break;
        }
        // A move that failed partway leaves items behind, and the player then gets the tip too.
        if (trip->GetPackItems().empty()) return;
    }
    PackIsFull();
}

bool CHero::CheckTimeOfExperience(std::string& strTime) {
    // Set first, so each return of false below leaves the placeholder text in place.
    strTime = kNoSpanText;
    const std::int32_t state = State();
    if (!CServerTime::Instance().IsInitedTime()) return false;
    if (state != eHS_Experience && state != eHS_ExperienceDead && state != eHS_WaitPickUp) return false;
    if (m_HeroInfo->m_lStartExperienceTime == 0) return false;
    const std::int64_t start = RepairedStart(m_HeroInfo->m_lStartExperienceTime, &HeroInfo::SaveExperienceStartTime);
    const std::int64_t now = Now();
    const std::int64_t stored = m_HeroInfo->m_lEndExperienceTime;
    // A stored end counts once it has passed. With a start of 1000 and a stored end of 1500, the
    // span is 300 at 1300 and stays at 500 from 1500 on.
    const std::int64_t end = stored != 0 && stored < now ? stored : now;
    strTime = end < start ? std::string() : SpanText(end - start);
    return true;
}

std::int32_t CHero::GetExpIntervalTime() {
    const CommonXML& common = CommonXML::Instance();
    return DrawnGap(m_nExpIntervalTime, common.m_nExpIntervalTimeMin, common.m_nExpIntervalTimeMax);
}

std::int32_t CHero::GetExpIntervalJuQingTime() {
    const CommonXML& common = CommonXML::Instance();
    return DrawnGap(m_nExpIntervalJuQingTime, common.m_nExpIntervalJuQingTimeMin, common.m_nExpIntervalJuQingTimeMax);
}

// Finds the end of the latest event that is not kJuQing, and with bNext adds the gap to it: an end
// of 1020 and a gap of 30 give 1050. An empty log returns 0 and keeps the gap, even with bClear.
std::int64_t CHero::GetLiveTime(bool bNext, bool bClear) {
    // Taken before the clear, so this call still uses the old gap and the next one draws anew.
    const std::int32_t gap = GetExpIntervalTime();
    const std::vector<CHeroExperience>& log = m_HeroInfo->m_lstHeroExperience;
    if (log.empty()) return 0;
    std::int64_t t = 0;
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->m_eHeroEventType != kJuQing) {
            t = EventEnd(*it);
            break;
        }
    }
    if (bClear) ClearExpIntervalTime();
    return bNext ? outside::Add(t, gap, "hero event end") : t;
}

std::int64_t CHero::GetShowJuQingLiveTime(bool bClear) {
    const std::int32_t gap = GetExpIntervalJuQingTime();
    const std::vector<CHeroExperience>& log = m_HeroInfo->m_lstHeroExperience;
    std::int64_t t = 0;
    // Looks at the last entry alone: if that is a kJuQing event, or the log is empty, the answer
    // is 0. Unlike in GetLiveTime, bClear takes effect in those cases too.
    if (!log.empty() && log.back().m_eHeroEventType != kJuQing) t = outside::Add(EventEnd(log.back()), gap, "hero event end");
    if (bClear) ClearExpIntervalJuQingTime();
    return t;
}

void CHero::SaveExperienceEndTime(std::int64_t lTime) {
    // A time below 1 is not stored; the record's own save method takes over.
    if (lTime < 1) {
        m_HeroInfo->SaveEndExperienceTime();
    } else {
        m_HeroInfo->m_lEndExperienceTime = lTime;
    }
}

void CHero::ClearExperience(bool bClearBag) {
    m_HeroInfo->ClearExperienceStartTime();
    m_HeroInfo->ClearEndExperienceTime();
    ClearHeroExpList();
    // The clocks and the log go in either case; the bag and the HP check depend on the flag, so
    // items still to be picked up can outlast the trip's end.
    if (!bClearBag) return;
    ClearHeroBag();
    CheckHP(true);
}
