/*
 * Keeps the player's bags, custom skills and two small sets of slots in step with the server
 * record, and turns bags into streams and back. SetServerData copies a record in, and
 * SItemDataInfo::InitLocalData at the end goes the other way, from the live data to a record. The
 * restorative and search slots share the same helper templates, in which 0 marks an empty slot and
 * -1 means no slot. WritePackData and ReadPackData must agree on the layout, because the reader
 * finds each item only by consuming the one before it.
 */
#include "Tervalo/PlayerData/ItemDataInfo.h"

#include "Tervalo/Records/SItemDataInfo.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"
#include "Utilites/Streams/StreamCounts.h"

#include <algorithm>

namespace {

// Slots that hold values of one kind; adding moves the value from the slot
// that held it before.
template <class T, std::size_t N>
int IndexOf(const std::array<T, N>& slots, T value) {
    // The first match wins. Looking up 0 therefore finds the first empty slot, and gives -1 only
    // when no slot is empty.
    const auto at = std::find(slots.begin(), slots.end(), value);
    return at == slots.end() ? -1 : static_cast<int>(at - slots.begin());
}

template <class T, std::size_t N>
bool InSlots(int nIndex) {
    return nIndex >= 0 && static_cast<std::size_t>(nIndex) < N;
}

template <class T, std::size_t N>
void AddToSlot(std::array<T, N>& slots, T value, int nIndex) {
    // With slots {7, 9}, adding 7 at index 1 finds it held at 0, empties that slot and overwrites
    // the 9, leaving {0, 7}. Adding 7 at index 5 instead leaves {0, 9}.
    const int held = IndexOf(slots, value);
    // The value is already in place. Without this return nothing would change either, as the slot
    // would be emptied and refilled.
    if (held == nIndex) return;
    if (held >= 0) slots[static_cast<std::size_t>(held)] = 0;
    if (InSlots<T, N>(nIndex)) slots[static_cast<std::size_t>(nIndex)] = value;
}

template <class T, std::size_t N>
void RemoveFromSlot(std::array<T, N>& slots, int nIndex) {
    if (InSlots<T, N>(nIndex)) slots[static_cast<std::size_t>(nIndex)] = 0;
}

template <class T, std::size_t N>
T SlotValue(const std::array<T, N>& slots, int nIndex) {
    // An outside index and an empty slot both give 0, so the caller can't tell them apart.
    return InSlots<T, N>(nIndex) ? slots[static_cast<std::size_t>(nIndex)] : 0;
}

// Values from position 0; slots beyond the record's values keep theirs.
template <class T, std::size_t N, class V>
void TakeSlots(std::array<T, N>& slots, const std::vector<V>& values) {
    // Stops at the shorter of the two lengths: one value for two slots writes slot 0 only, while
    // surplus values are dropped.
    for (std::size_t k = 0; k < N && k < values.size(); ++k) slots[k] = static_cast<T>(values[k]);
}

// An item in a bag stream: at least an empty name and a version.
constexpr std::int64_t kItemHeaderBytes = 4 + 4;

}  // namespace

ItemDataInfo::ItemDataInfo(DataBlockFactoryManager* creater)
    : DataBlock(strDBType::Name(eDB_Item), eDB_Item, creater) {}

void ItemDataInfo::SetServerData(const SItemDataInfo& info) {
    // An absent bag is still passed on, as null, so each bag decides for itself what absence
    // means.
    m_cItemBag.SetServerData(info.cItemBag ? &*info.cItemBag : nullptr);
    m_cMarketBag.SetServerData(info.cMarketBag ? &*info.cMarketBag : nullptr);
    m_cShopBag.SetServerData(info.cShopBag ? &*info.cShopBag : nullptr);
    m_cSpoilBag.SetServerData(info.cSpoilBag ? &*info.cSpoilBag : nullptr);
    TakeSlots(m_lstTakeRestoreItem, info.lstTakeRestoreItem);
    // The skills are emptied before the refill, so those missing from the record go. The slot
    // arrays around this step get no such reset.
    m_mapCustomSkill.Clear();
    for (const auto& [onlyId, record] : info.mapCustomSkill) {
        CCustomSkill skill;
        skill.SetServerData(record);
        m_mapCustomSkill.TryAdd(onlyId, std::move(skill));
    }
    TakeSlots(m_lstSearchItem, info.lstSearchItem);
    m_cSkillSecretBag.SetServerData(info.cSkillSecretBag ? &*info.cSkillSecretBag : nullptr);
    m_cPetBag.SetServerData(info.cPetBag ? &*info.cPetBag : nullptr);
}

void ItemDataInfo::Clear() {
    m_cItemBag.Clear();
    m_cMarketBag.Clear();
    m_cShopBag.Clear();
    m_cSpoilBag.Clear();
    m_lstTakeRestoreItem = {};
    m_lstSearchItem = {};
    m_mapCustomSkill.Clear();
    m_cSkillSecretBag.Clear();
    m_cPetBag.Clear();
}

int ItemDataInfo::GetRestoreIndex(int nItemID) const { return IndexOf(m_lstTakeRestoreItem, nItemID); }
void ItemDataInfo::AddRestoreItem(int nItemID, int nIndex) { AddToSlot(m_lstTakeRestoreItem, nItemID, nIndex); }
// An item that is in no slot gives index -1, which RemoveFromSlot ignores.
void ItemDataInfo::RemoveRestoreItemByID(int nItemID) { RemoveFromSlot(m_lstTakeRestoreItem, GetRestoreIndex(nItemID)); }
void ItemDataInfo::RemoveRestoreItemByIndex(int nIndex) { RemoveFromSlot(m_lstTakeRestoreItem, nIndex); }
int ItemDataInfo::GetRestoreItem(int nIndex) const { return SlotValue(m_lstTakeRestoreItem, nIndex); }

int ItemDataInfo::GetCanAddRestoreItemIndex() const {
    for (std::size_t k = 0; k < m_lstTakeRestoreItem.size(); ++k) {
        // Tests below 1 and not equal to 0, so a negative number counts as free too: {5, 0} gives
        // 1, {5, 8} gives -1.
        if (m_lstTakeRestoreItem[k] < 1) return static_cast<int>(k);
    }
    return -1;
}

std::int64_t ItemDataInfo::GetSearchOnlyID(int nIndex) const { return SlotValue(m_lstSearchItem, nIndex); }
int ItemDataInfo::GetSearchIndex(std::int64_t lOnlyID) const { return IndexOf(m_lstSearchItem, lOnlyID); }
void ItemDataInfo::AddSearchItem(std::int64_t lOnlyID, int nIndex) { AddToSlot(m_lstSearchItem, lOnlyID, nIndex); }
void ItemDataInfo::RemoveSearchItemByID(std::int64_t lOnlyID) { RemoveFromSlot(m_lstSearchItem, GetSearchIndex(lOnlyID)); }
void ItemDataInfo::RemoveSearchItemByIndex(int nIndex) { RemoveFromSlot(m_lstSearchItem, nIndex); }

bool ItemDataInfo::AddCustomSkill(const S_CustomSkill* info) { return AddCustomSkill(m_mapCustomSkill, info); }

bool ItemDataInfo::AddCustomSkill(stage::OrderedMap<std::int64_t, CCustomSkill>& skills, const S_CustomSkill* info) {
    if (info == nullptr) return false;
    // A held skill counts as success but is not refreshed from the record.
    if (skills.ContainsKey(info->lOnlyID)) return true;
    CCustomSkill skill;
    skill.SetServerData(*info);
    skills.Set(info->lOnlyID, std::move(skill));
    return true;
}

void ItemDataInfo::WritePackData(StreamWrapper& s, const CPack& pack) const {
    // The count goes first because the reader has no end marker. Each entry must hold an item, as
    // the loop dereferences it unchecked.
    s.WriteInt(pack.m_dicPackItem.Count());
    for (const auto& [onlyId, item] : pack.m_dicPackItem) {
        item->WriteBlockHeader(s);
        item->WriteBlockData(s);
    }
}

bool ItemDataInfo::ReadPackData(StreamWrapper& s, CPack& pack) const {
    const std::int32_t n = s.ReadInt();
    // Checked before the loop, so that a damaged count can't drive it: 10 items need at least 80
    // bytes left, at 8 bytes each.
    if (!StreamCounts::Fits(s, n, kItemHeaderBytes, "ItemDataInfo bag items")) return false;
    for (std::int32_t i = 0; i < n && !s.Failed(); ++i) {
        auto item = std::make_shared<CCharItem>(m_pCreate);
        // Header, body, then UpdateVerion: the body has to be read while the item still carries
        // its stored version, and only afterwards may it move to the current one.
        DataBlock::ReadBlockHeader(s, *item);
        item->m_eBlockType = eDB_CharItem;
        item->ReadBlockData(s);
        item->UpdateVerion();
        pack.AddItem(std::move(item));
    }
    // On a failure the items added so far stay in the bag, including the one being read when the
    // stream ran out.
    return !s.Failed();
}

void SItemDataInfo::InitLocalData(const ItemDataInfo* obj) {
    if (obj == nullptr) return;
    const auto fill = [](std::optional<S_Pack>& record, const CPack& bag) {
        // A missing record is made first, so after this call each bag is present even when it
        // holds nothing.
        if (!record) record.emplace();
        record->InitLocalData(&bag);
    };
    fill(cItemBag, obj->m_cItemBag);
    fill(cShopBag, obj->m_cShopBag);
    fill(cMarketBag, obj->m_cMarketBag);
    fill(cSpoilBag, obj->m_cSpoilBag);
    lstTakeRestoreItem.assign(obj->m_lstTakeRestoreItem.begin(), obj->m_lstTakeRestoreItem.end());
    lstSearchItem.assign(obj->m_lstSearchItem.begin(), obj->m_lstSearchItem.end());
    // Skills are added to those the record already has, whereas the two slot lists above are
    // replaced whole.
    for (const auto& [onlyId, skill] : obj->m_mapCustomSkill) {
        S_CustomSkill record;
        record.InitLocalData(&skill);
        mapCustomSkill.TryAdd(onlyId, std::move(record));
    }
    if (!cSkillSecretBag) cSkillSecretBag.emplace();
    cSkillSecretBag->InitLocalData(&obj->m_cSkillSecretBag);
    if (!cPetBag) cPetBag.emplace();
    cPetBag->InitLocalData(&obj->m_cPetBag);
}
