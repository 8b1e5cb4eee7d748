/*
 * Keeps a container of items keyed by only id and applies the rules for adding, stacking and
 * removing them. Pushes and pops by item number first look up the item's table row, which decides
 * whether it is exclusive or stacks; capacity follows from the container type. Lookups hand out
 * raw pointers into items the container owns, so a pointer must not be kept past the removal of
 * its item.
 */
#include "Tervalo/Items/CPack.h"

#include <algorithm>

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Records/KeyedRefill.h"
#include "Tervalo/Records/S_Pack.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// A missing table and a missing row both give null, so push and pop answer kBadItem for either.
std::shared_ptr<const CItemPair> Row(std::int32_t nItemID) {
    const auto& items = CItemTable::Instance();
    return items ? items->GetItemPair(nItemID) : nullptr;
}

}  // namespace

void CPack::SetServerData(const S_Pack* info) {
    if (info == nullptr) return;
    m_ePackType = static_cast<ePackType>(info->eCurPackType);
    KeyedRefill(m_dicPackItem, info->dicPackItem, [](std::shared_ptr<CCharItem>& item, const S_CharItem& record) {
        // A new item is made rather than refilled, because CCharItem::SetServerData skips empty
        // lists and would leave old properties in a reused one.
        item = std::make_shared<CCharItem>();
        item->SetServerData(record);
    });
}

void CPack::InitData(const CPack& info) {
    if (&info == this) return;
    m_ePackType = info.m_ePackType;
    // Nothing is cleared first: the copies join what is already held, and an only id held here
    // keeps its present item. Call Clear before this for an exact copy.
    for (const auto& [onlyId, item] : info.m_dicPackItem) {
        if (!item) continue;
        auto copy = std::make_shared<CCharItem>(*item);
        AddItem(std::move(copy));
    }
}

void CPack::AddItem(std::shared_ptr<CCharItem> item) {
    if (!item) return;
    // The id is read before the pointer is moved, since reading it within the same call could meet
    // an already emptied pointer.
    const std::int64_t onlyId = item->nOnlyInt;
    m_dicPackItem.TryAdd(onlyId, std::move(item));
}

CCharItem* CPack::GetItemByOnlyeID(std::int64_t lOnlyID) const {
    const std::shared_ptr<CCharItem>* item = m_dicPackItem.Find(lOnlyID);
    return item != nullptr ? item->get() : nullptr;
}

std::int32_t CPack::GetItemCount(std::int32_t nItemID, bool /*bShow*/) const {
    if (nItemID < 1 || nItemID == CCharItem::kNullItemID) return 0;
    std::int32_t count = 0;
    for (const auto& entry : m_dicPackItem) {
        if (entry.second && entry.second->m_nItemID == nItemID) count += entry.second->m_nItemCount;
    }
    return count;
}

std::int32_t CPack::Capacity() const {
    switch (m_ePackType) {
    case eType_Pack: return LogicCommon::GetBagCount();
    case eType_Market: return kMarketCapacity;
    case eType_Spoil:
    case eType_Shop:
    case eType_SpoilExp: return kOtherCapacity;
    // An unlisted type has no room: CanAddItem is then false and GetNullBagCount is 0.
    default: return 0;
    }
}

bool CPack::CanAddItem() const { return m_dicPackItem.Count() < Capacity(); }

// Task and system pushes may fill the bag past its capacity, hence the floor: 105 entries with a
// capacity of 100 give 0, not -5.
std::int32_t CPack::GetNullBagCount() const { return std::max(0, Capacity() - m_dicPackItem.Count()); }

CCharItem* CPack::GetItemByItemID(std::int32_t nItemID) const {
    for (const auto& entry : m_dicPackItem) {
        if (entry.second && entry.second->m_nItemID == nItemID) return entry.second.get();
    }
    return nullptr;
}

std::vector<std::shared_ptr<CCharItem>> CPack::GetPackItems() const {
    std::vector<std::shared_ptr<CCharItem>> items;
    items.reserve(static_cast<std::size_t>(m_dicPackItem.Count()));
    // The list shares the items with the container, so changes made through it show in both. Null
    // entries are passed on here, while getItemListByType drops them.
    for (const auto& entry : m_dicPackItem) items.push_back(entry.second);
    return items;
}

std::vector<std::shared_ptr<CCharItem>> CPack::getItemListByType(eItem_Type eType) const {
    std::vector<std::shared_ptr<CCharItem>> items;
    const std::shared_ptr<CItemTable>& table = CItemTable::Instance();
    if (!table) return items;
    for (const auto& entry : m_dicPackItem) {
        if (!entry.second) continue;
        const auto row = table->GetItemPair(entry.second->m_nItemID);
        if (row && row->ItemType() == eType) items.push_back(entry.second);
    }
    return items;
}

std::int32_t CPack::PushItem(std::shared_ptr<CCharItem> item, bool /*bMovePack*/, bool /*bEquip*/, bool /*bCheck*/,
                             bool bHeroExper, bool bSys) {
    if (!item || item->IsNull()) return kBadItem;
    const auto row = Row(item->m_nItemID);
    if (!row) return kBadItem;
    std::int32_t capacity = Capacity();
    // Only the bag gets the extra room: with a capacity of 100, task items and system pushes are
    // accepted until 120 entries are held.
    if (m_ePackType == eType_Pack && (row->IsTaskItem() || bSys)) capacity += kTaskRoom;
    const bool full = m_dicPackItem.Count() >= capacity;
    const std::int64_t onlyId = item->nOnlyInt;
    const bool held = m_dicPackItem.Find(onlyId) != nullptr;
    const auto refuseHeld = [onlyId] {
        DebugCustom::LogError("has this item,onlyid = " + std::to_string(onlyId));
        return kMissingOrHeld;
    };
    if (row->IsExclusive()) {
        if (full) return kPackFull;
        if (held) return refuseHeld();
        m_dicPackItem.TryAdd(onlyId, std::move(item));
        return kPushDone;
    }
    CCharItem* stack = nullptr;
    for (const auto& entry : m_dicPackItem) {
        CCharItem* it = entry.second.get();
        if (it == nullptr || it->m_nItemID != item->m_nItemID) continue;
        // An offered quality below 1 matches a stack of any quality.
        if (item->m_nQuality >= 1 && it->m_nQuality != item->m_nQuality) continue;
        // The sum is taken in 64 bits so that it cannot overflow. A stack of 990 accepts 9 more
        // but not 10; the search then goes on to the next stack.
        if (!bHeroExper && std::int64_t{it->m_nItemCount} + item->m_nItemCount > kMaxStack) continue;
        stack = it;
        break;
    }
    if (stack == nullptr || m_ePackType == eType_Market) {
        if (stack == nullptr && full) return kPackFull;
        if (held) return refuseHeld();
        m_dicPackItem.TryAdd(onlyId, std::move(item));
        return kPushDone;
    }
    // Merging takes no new entry, so it also works in a full container. The stack keeps its own
    // only id and the offered item is not stored. The cap matters for bHeroExper, which skips the
    // 999 limit.
    stack->m_nItemCount =
        static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{stack->m_nItemCount} + item->m_nItemCount, kMaxCount));
    return kPushDone;
}

std::int32_t CPack::PopItemByID(std::uint16_t ustItemId, std::uint16_t ustCount, bool /*bMovePack*/, bool /*bEquip*/) {
    if (ustItemId == 0 || ustItemId == CCharItem::kNullItemID) return kMissingOrHeld;
    const auto row = Row(ustItemId);
    if (!row) return kBadItem;
    CCharItem* item = GetItemByItemID(ustItemId);
    if (item == nullptr) return kMissingOrHeld;
    // With 10 held, asking for 3 leaves 7. Asking for 10 removes the entry with result 0, and
    // asking for 12 removes it with result 2.
    if (!row->IsExclusive() && item->m_nItemCount > ustCount) {
        item->m_nItemCount -= ustCount;
        return kPushDone;
    }
    // Worked out before the removal, which may destroy the item that the pointer refers to.
    const bool shortOf = !row->IsExclusive() && item->m_nItemCount < ustCount;
    m_dicPackItem.Remove(item->nOnlyInt);
    return shortOf ? kPopShort : kPushDone;
}

std::int32_t CPack::PopItemByOnlyID(std::int64_t lOnlyID, bool /*bMovePack*/, bool /*bEquip*/) {
    return m_dicPackItem.Remove(lOnlyID) ? kPushDone : kPopNotHeld;
}

void S_Pack::InitLocalData(const CPack* obj) {
    if (obj == nullptr) return;
    eCurPackType = obj->m_ePackType;
    // A null item leaves its record as it was handed in, because S_CharItem::InitLocalData returns
    // at once on null.
    KeyedRefill(dicPackItem, obj->m_dicPackItem,
                [](S_CharItem& record, const std::shared_ptr<CCharItem>& item) { record.InitLocalData(item.get()); });
}
