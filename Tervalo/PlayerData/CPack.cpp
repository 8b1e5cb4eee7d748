/*
 * Keeps a container's items by only id and adds, takes, finds, sorts and converts them. Single
 * additions, bag copies and sorting all enter through InitBag, which refuses a second item under a
 * held id. Filters read an item's own fields and look up its fixed traits in the tables by item
 * id, then pass through Select, which turns an empty result into null. First-match lookups and
 * pops follow the map's walk order, so sorting can change which stack they reach.
 */
#include "Tervalo/PlayerData/CPack.h"

#include <algorithm>
#include <limits>

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Records/KeyedRefill.h"
#include "Tervalo/Records/S_Pack.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CLiveSkillMatTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/eLiveSkillEx_Type.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Null while the table is absent, so callers need one test for a missing table and a missing row
// alike.
std::shared_ptr<const CItemPair> Row(std::int32_t nItemID) {
    const auto& items = CItemTable::Instance();
    return items ? items->GetItemPair(nItemID) : nullptr;
}

std::shared_ptr<const CSkillPair> SkillRow(std::int32_t nItemID) {
    const auto& skills = CSkillTable::Instance();
    return skills ? skills->GetSkillPair(nItemID) : nullptr;
}

bool Listed(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The material row's flag and the fallback child type of a making skill.
bool TakesMaterial(std::int32_t eSkill, const CLiveSkillMatPair* mat, eItem_ChildType child) {
    using S = eLiveSkillEx_Type;
    using C = eItem_ChildType;
    // Either sign is enough: without a material row the child type still decides, and a set flag
    // admits an item of another child type. A skill outside these four takes nothing.
    switch (static_cast<S>(eSkill)) {
    case S::eType_DiaoZhuo: return (mat && mat->m_bIsDiaoZhuo) || child == C::eChildType_DiaoZhuo;
    case S::eType_DanYao: return (mat && mat->m_bIsLianDan) || child == C::eChildType_LianDan;
    case S::eType_PengRen: return (mat && mat->m_bIsPengRen) || child == C::eChildType_PengRen;
    case S::eType_NiangJiu: return (mat && mat->m_bIsJiuMat) || child == C::eChildType_JiuMat;
    default: return false;
    }
}

}  // namespace

void CPack::SetServerData(const S_Pack* info) {
    if (info == nullptr) return;
    m_ePackType = static_cast<ePackType>(info->eCurPackType);
    KeyedRefill(m_dicPackItem, info->dicPackItem, [](std::shared_ptr<CCharItem>& item, const S_CharItem& record) {
        // A new object replaces the pointer rather than the old item being refilled, so a list
        // handed out earlier keeps its items as they were. Raw pointers from the lookups should
        // not be kept across this call.
        item = std::make_shared<CCharItem>();
        item->SetServerData(record);
    });
}

void CPack::InitData(const CPack& info) {
    // Copying a bag onto itself must stop here, since the clearing below would empty the source
    // before it is walked.
    if (&info == this) return;
    m_ePackType = info.m_ePackType;
    // A copy: items of this bag that the other lacks must not survive it.
    m_dicPackItem.Clear();
    for (const auto& [onlyId, item] : info.m_dicPackItem) {
        if (!item) continue;
        // Each item is duplicated, not shared, so a later pop from one bag does not lower the
        // count in the other.
        auto copy = std::make_shared<CCharItem>(*item);
        InitBag(std::move(copy));
    }
}

void CPack::InitBag(std::shared_ptr<CCharItem> item) {
    if (!item) return;
    // Taken before the pointer is moved, because the log line still needs the id afterwards.
    const std::int64_t onlyId = item->nOnlyInt;
    if (!m_dicPackItem.TryAdd(onlyId, std::move(item))) DebugCustom::LogError("has this item,onlyid = " + std::to_string(onlyId));
}

CCharItem* CPack::GetItemByOnlyeID(std::int64_t lOnlyID) const {
    const std::shared_ptr<CCharItem>* item = m_dicPackItem.Find(lOnlyID);
    return item != nullptr ? item->get() : nullptr;
}

std::int32_t CPack::GetItemCount(std::int32_t nItemID, bool /*bShow*/) const {
    if (nItemID < 1 || nItemID == CCharItem::kNullItemID) return 0;
    // Two stacks of 2,000,000,000 total 4,000,000,000, which comes back as 2,147,483,647. Use
    // GetItemTotal where the exact sum matters.
    return ClampToInt32(GetItemTotal(nItemID));
}

std::int64_t CPack::GetItemTotal(std::int32_t nItemID) const {
    if (nItemID < 1 || nItemID == CCharItem::kNullItemID) return 0;
    std::int64_t count = 0;
    for (const auto& entry : m_dicPackItem) {
        if (entry.second && entry.second->m_nItemID == nItemID) count += entry.second->m_nItemCount;
    }
    return count;
}

std::int32_t CPack::ClampToInt32(std::int64_t nValue) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(nValue, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

CCharItem* CPack::GetItemByItemID(std::int32_t nItemID) const {
    for (const auto& entry : m_dicPackItem) {
        if (entry.second && entry.second->m_nItemID == nItemID) return entry.second.get();
    }
    return nullptr;
}

// The list shares the items with the bag: changing an item shows in both, while adding to or
// removing from the list leaves the bag alone.
std::vector<std::shared_ptr<CCharItem>> CPack::GetPackItems() const {
    std::vector<std::shared_ptr<CCharItem>> items;
    items.reserve(static_cast<std::size_t>(m_dicPackItem.Count()));
    for (const auto& entry : m_dicPackItem) items.push_back(entry.second);
    return items;
}

std::int32_t CPack::PopItemByID(std::int32_t nItemId, std::int32_t nCount, bool /*bMovePack*/, bool /*bEquip*/) {
    if (nItemId < 1 || nItemId == CCharItem::kNullItemID) return kMissingOrHeld;
    if (nCount < 1) return kBadItem;
    const auto row = Row(nItemId);
    if (!row) return kBadItem;
    CCharItem* item = GetItemByItemID(nItemId);
    if (item == nullptr) return kMissingOrHeld;
    // Strictly more, so a stack used up exactly is removed below and no entry stays with a count
    // of 0. With 3 asked, a stack of 10 keeps 7 and one of 3 goes, both giving 0; one of 2 goes
    // and gives 2.
    if (!row->IsExclusive() && item->m_nItemCount > nCount) {
        item->m_nItemCount -= nCount;
        return kPushDone;
    }
    // Worked out before Remove, which may free the item when the map holds its last owner.
    const bool shortOf = !row->IsExclusive() && item->m_nItemCount < nCount;
    m_dicPackItem.Remove(item->nOnlyInt);
    return shortOf ? kPopShort : kPushDone;
}

// Drops the whole entry whatever its count, and needs no item row, so an item the table lacks can
// still be removed this way.
std::int32_t CPack::PopItemByOnlyID(std::int64_t lOnlyID, bool /*bMovePack*/, bool /*bEquip*/) {
    return m_dicPackItem.Remove(lOnlyID) ? kPushDone : kPopNotHeld;
}

std::int32_t CPack::PopItemCountByOnlyID(std::int64_t lOnlyID, std::int32_t ustCount, bool /*bMovePack*/,
                                         bool /*bEquip*/) {
    // Works on this exact stack, where PopItemByID takes the first of its id. The item must be
    // found first, since the row is looked up by its item id.
    CCharItem* item = GetItemByOnlyeID(lOnlyID);
    if (item == nullptr) return kPopNotHeld;
    const auto row = Row(item->m_nItemID);
    if (!row) return kBadItem;
    if (!row->IsExclusive() && item->m_nItemCount > ustCount) {
        item->m_nItemCount -= ustCount;
        return kPushDone;
    }
    const bool shortOf = !row->IsExclusive() && item->m_nItemCount < ustCount;
    m_dicPackItem.Remove(lOnlyID);
    return shortOf ? kPopShort : kPushDone;
}

// Tells only whether the two are of a kind that stacks. It does not look at the counts, so room in
// the stack is a separate question, which FirstStack answers.
bool CPack::CanOverlap(const CCharItem* pDst, const CCharItem* pSrc) {
    if (pDst == nullptr || pSrc == nullptr || pDst->IsNull() || pSrc->IsNull()) return false;
    if (pDst->m_nItemID != pSrc->m_nItemID) return false;
    const auto row = Row(pDst->m_nItemID);
    return row && !row->IsExclusive();
}

CCharItem* CPack::FirstStack(std::int32_t nItemID, std::int32_t nQuality, std::optional<std::int32_t> nAddCount) const {
    for (const auto& entry : m_dicPackItem) {
        CCharItem* it = entry.second.get();
        if (it == nullptr || it->m_nItemID != nItemID) continue;
        // A quality below 1 skips this test and accepts any quality.
        if (nQuality >= 1 && it->m_nQuality != nQuality) continue;
        // A stack of 990 takes 9 more, reaching 999, but is passed over for 10, and the walk goes
        // on to later stacks. The sum is 64-bit because counts may be far above the stack limit.
        if (nAddCount && std::int64_t{it->m_nItemCount} + *nAddCount > kMaxStack) continue;
        return it;
    }
    return nullptr;
}

CCharItem* CPack::GetItemByItemID_Quality(std::int32_t nItemID, std::int32_t nQuality) const {
    return FirstStack(nItemID, nQuality, std::nullopt);
}

CCharItem* CPack::GetCanAddItemByItemID(std::int32_t nItemID, std::int32_t nAddCount, std::int32_t nQuality) const {
    return FirstStack(nItemID, nQuality, nAddCount);
}

CPack::ItemList CPack::GetItemListOfUseBattle() const {
    return Select([](const CCharItem& item) {
               const auto row = Row(item.m_nItemID);
               // This caller gets an empty list instead of null, hence the value_or below.
               return row && row->IsRestoreDanYao();
           })
        .value_or(ItemList{});
}

std::optional<CPack::ItemList> CPack::getItemListBySuit(std::int64_t nOnlyID) const {
    const auto isSuit = [](const CCharItem& item) {
        const auto row = Row(item.m_nItemID);
        return row && row->IsEquip() && row->IsSuit();
    };
    // Asked separately, before the exclusions, to keep two answers apart: a bag with no suit
    // equipment gives null, while one whose only suit piece is nOnlyID itself gives an empty list.
    if (!Select(isSuit)) return std::nullopt;
    return Select([&](const CCharItem& item) { return isSuit(item) && item.nOnlyInt != nOnlyID && !item.m_bIsTempItem; })
        .value_or(ItemList{});
}

std::optional<CPack::ItemList> CPack::GetBagSuitList() const {
    // Goes by the suit id stored on the item, not by the row's suit flag that getItemListBySuit
    // uses.
    return Select([](const CCharItem& item) { return item.m_nItemID >= 1 && item.m_nSuitID >= 1; });
}

namespace {

// An item of the row type; eType_Max takes every item with a row.
auto OfType(eItem_Type eCurType) {
    // The type is captured by value because the returned test outlives this function's parameter.
    return [eCurType](const CCharItem& item) {
        const auto row = Row(item.m_nItemID);
        return row && (eCurType == eItem_Type::eType_Max || row->ItemType() == eCurType);
    };
}

}  // namespace

std::optional<CPack::ItemList> CPack::getItemListByType(eItem_Type eCurType) const { return Select(OfType(eCurType)); }

// Skips the step that turns an empty result into null. Nothing is cleared here, so a caller
// reusing a list empties it first.
void CPack::FillItemListByType(eItem_Type eCurType, ItemList& out) const { SelectInto(OfType(eCurType), out); }

std::optional<CPack::ItemList> CPack::getItemListByID(std::int32_t nID, const std::vector<std::int64_t>* lstItemOnlyID) const {
    return Select([nID, lstItemOnlyID](const CCharItem& item) {
        if (item.m_nItemID != nID) return false;
        // With no list given, nothing is left out and every item of the id passes.
        return lstItemOnlyID == nullptr ||
               std::find(lstItemOnlyID->begin(), lstItemOnlyID->end(), item.nOnlyInt) == lstItemOnlyID->end();
    });
}

std::optional<CPack::ItemList> CPack::getItemListByChildType(eItem_ChildType eCurType) const {
    return Select([eCurType](const CCharItem& item) {
        const auto row = Row(item.m_nItemID);
        if (!row) return false;
        const eItem_ChildType child = row->ChildType();
        // eChildType_Max stands for any named child type, so rows with eChildType_None fail it;
        // asking for eChildType_None itself still finds them.
        return eCurType == eItem_ChildType::eChildType_Max ? child != eItem_ChildType::eChildType_None : child == eCurType;
    });
}

std::optional<CPack::ItemList> CPack::getLiveSkillItemListByChildType(std::int32_t eCurType) const {
    const auto& mats = CLiveSkillMatTable::Instance();
    return Select([eCurType, &mats](const CCharItem& item) {
        const auto row = Row(item.m_nItemID);
        if (!row || !row->IsMaterial()) return false;
        // Without the material table the pointer stays null, and the child type alone decides in
        // TakesMaterial.
        const auto mat = mats ? mats->GetLiveSkillMatPair(item.m_nItemID) : nullptr;
        return TakesMaterial(eCurType, mat.get(), row->ChildType());
    });
}

std::optional<CPack::ItemList> CPack::getItemListByList(const std::vector<std::int32_t>* lstSelItem) const {
    if (lstSelItem == nullptr) return std::nullopt;
    return Select([lstSelItem](const CCharItem& item) { return item.m_nItemID > 0 && Listed(*lstSelItem, item.m_nItemID); });
}

std::optional<CPack::ItemList> CPack::GetSkillListByQuality(std::int32_t nQuality) const {
    // Being in the skill table is what makes an item a skill here; its item row is not consulted.
    return Select([nQuality](const CCharItem& item) { return SkillRow(item.m_nItemID) && item.m_nQuality < nQuality; });
}

std::optional<CPack::ItemList> CPack::GetSkillListByOnlyQuality(std::int32_t nQuality) const {
    return Select([nQuality](const CCharItem& item) { return SkillRow(item.m_nItemID) && item.m_nQuality == nQuality; });
}

std::optional<CPack::ItemList> CPack::GetItemListByTypeQuality(eItem_Type type, const std::vector<std::int32_t>* lstQuality,
                                                              std::int32_t& nGetMoney, bool bExcSuit, bool bExcLock) const {
    // Set before any return, so the caller never reads an old sum when the result is null.
    nGetMoney = 0;
    if (lstQuality == nullptr) return std::nullopt;
    const std::optional<ItemList> ofType = getItemListByType(type);
    // Null means no item of the type is held. When some are held but the filters below reject them
    // all, the result is an empty list with a sum of 0.
    if (!ofType) return std::nullopt;
    ItemList items;
    // Summed wide: price times count of large stacks passes the int32 range.
    std::int64_t money = 0;
    for (const auto& item : *ofType) {
        if (item->m_nQuality <= 0 || !Listed(*lstQuality, item->m_nQuality)) continue;
        if (bExcLock && item->m_bIsLock) continue;
        const auto row = Row(item->m_nItemID);
        if (bExcSuit && row && row->IsSuit()) continue;
        items.push_back(item);
        // One operand is widened before multiplying: a price of 3 and a count of 1,000,000,000
        // give 3,000,000,000, already past int32. Items without a positive price and count stay in
        // the list but add nothing.
        if (item->m_nPrice > 0 && item->m_nItemCount > 0) money += std::int64_t{item->m_nPrice} * item->m_nItemCount;
    }
    // Only positive amounts were added, so the upper bound is the only one needed.
    nGetMoney = static_cast<std::int32_t>(std::min<std::int64_t>(money, std::numeric_limits<std::int32_t>::max()));
    return items;
}

std::int32_t CPack::GetSuitItemCount() const {
    std::int32_t count = 0;
    for (const auto& entry : m_dicPackItem) {
        if (entry.second && entry.second->m_nSuitID > 0) ++count;
    }
    return count;
}

std::int32_t CPack::GetEquipIntensifyCntByLv(std::int32_t nIntensifyLv) const {
    std::int32_t count = 0;
    for (const auto& entry : m_dicPackItem) {
        // Levels 3, 5 and 5 with 5 asked give 2, since the level is a lower bound.
        if (entry.second && entry.second->m_nQiangHuaLevel >= nIntensifyLv) ++count;
    }
    return count;
}

void CPack::SortBag() {
    // This list shares ownership, so the items survive the Clear below. The map is emptied whole
    // before refilling because an entry added after a single removal would take the removed one's
    // place and spoil the sorted order.
    ItemList items = GetPackItems();
    LogicCommon::SortItem(items);
    m_dicPackItem.Clear();
    for (auto& item : items) InitBag(std::move(item));
}

// The reverse of SetServerData: the type goes back as the record's number and each item fills its
// own record.
void S_Pack::InitLocalData(const CPack* obj) {
    if (obj == nullptr) return;
    eCurPackType = obj->m_ePackType;
    KeyedRefill(dicPackItem, obj->m_dicPackItem,
                [](S_CharItem& record, const std::shared_ptr<CCharItem>& item) { record.InitLocalData(item.get()); });
}
