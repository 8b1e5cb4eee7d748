// The orders in which screens list bag items, item rows, inlay candidates
// and materials, each order a table of keys (Tervalo/Logic/SortKey.h).

#include "Tervalo/Logic/LogicCommon.h"

#include <algorithm>
#include <array>
#include <span>

#include "Stage/runtime/ListSort.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Logic/LogicTableRows.h"
#include "Tervalo/Logic/SortKey.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CExp_CollectTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CLiveSkillMatTable.h"

namespace {

using logicrows::ItemPair;
using logicrows::EquipPair;

using sortkey::CompareKeys;
using sortkey::FirstWhen;
using sortkey::SortCopy;
using sortkey::SortKey;

// The comparisons choose between two key tables with ?:, and those tables can differ in length,
// such as kInlaySuit with 1 key and kInlayPlain with 5, so their std::array types have no common
// type. Both convert to a span here. The span only refers to the array, so the table must outlive
// it, as the namespace constants do.
template <class T, std::size_t N>
std::span<const SortKey<T>> Keys(const std::array<SortKey<T>, N>& keys) {
    return keys;
}

// Gives 0 when the ID has no equipment row, so an item without one still has a level to compare.
std::int32_t EquipLevel(std::int32_t nItemID) {
    const auto equip = EquipPair(nItemID);
    return equip ? equip->m_nlevel : 0;
}

// A bag item with its row, read once per comparison.
struct ItemView {
    // Both members are references, so a view must not outlive the item and row behind it. ComItem
    // and ComXiangQianItem keep the row pointers in locals until the comparison returns.
    const CCharItem& item;
    const CItemPair& row;
};

std::int64_t Quality(const ItemView& v) { return v.item.m_nQuality; }
std::int64_t EquipType(const ItemView& v) { return static_cast<std::int64_t>(v.row.EquipType()); }
std::int64_t IsSuit(const ItemView& v) { return v.row.IsSuit() ? 1 : 0; }
// Read from the equipment table by item ID at every comparison, unlike ItemLevel below, which is
// stored in the item itself. Plain equipment is compared by this one, suit pieces by the other.
std::int64_t TableLevel(const ItemView& v) { return EquipLevel(v.item.m_nItemID); }
std::int64_t ItemLevel(const ItemView& v) { return v.item.m_nLevel; }
std::int64_t Intensify(const ItemView& v) { return v.item.m_nQiangHuaLevel; }
std::int64_t ItemID(const ItemView& v) { return v.item.m_nItemID; }
std::int64_t Count(const ItemView& v) { return v.item.m_nItemCount; }
std::int64_t IsExChange(const ItemView& v) { return v.row.IsExChange() ? 1 : 0; }

// Shared by plain and suit equipment and compared before either tail table. IsSuit must stay in
// it, because CompareEquip picks the tail from one side only.
constexpr std::array<SortKey<ItemView>, 3> kEquipHead{{{Quality, true}, {EquipType, false}, {IsSuit, true}}};
constexpr std::array<SortKey<ItemView>, 3> kPlainEquip{{{TableLevel, true}, {Intensify, true}, {ItemID, true}}};
constexpr std::array<SortKey<ItemView>, 3> kSuitEquip{{{ItemLevel, true}, {Intensify, true}, {ItemID, true}}};
constexpr std::array<SortKey<ItemView>, 3> kSkillBooks{{{Quality, true}, {ItemID, true}, {Count, true}}};
constexpr std::array<SortKey<ItemView>, 4> kPlainItems{
    {{IsExChange, false}, {Quality, true}, {ItemID, false}, {Count, true}}};

int CompareEquip(const ItemView& l, const ItemView& r) {
    if (const int c = CompareKeys<ItemView>(l, r, kEquipHead)) return c;
    // A tie on kEquipHead means that both sides agree on IsSuit, so asking the left row is enough.
    // Two suit pieces of the same quality and type go on to item level, then intensify level, then
    // ID.
    return CompareKeys<ItemView>(l, r, l.row.IsSuit() ? Keys(kSuitEquip) : Keys(kPlainEquip));
}

// A lone skill book against another item: a custom-skill book goes before
// it, anything else after it.
int CompareSkillBooks(const ItemView& l, const ItemView& r) {
    // The caller must make sure that at least one side is a skill book, because with none the last
    // return would treat the left item as the book.
    const bool bLeft = l.row.IsSkill();
    const bool bRight = r.row.IsSkill();
    if (bLeft && bRight) return CompareKeys<ItemView>(l, r, kSkillBooks);
    // Only the right side is a skill book here. The custom flag is read from the left row: set, it
    // puts the left item ahead with -1, otherwise behind with 1. The next line is the mirror
    // image, so swapping the arguments flips the sign.
    if (bRight) return l.row.IsCustomSkill() ? -1 : 1;
    return r.row.IsCustomSkill() ? 1 : -1;
}

// Item rows.
std::int64_t RowEquipType(const CItemPair& p) { return static_cast<std::int64_t>(p.EquipType()); }
std::int64_t RowIsSuit(const CItemPair& p) { return p.IsSuit() ? 1 : 0; }
std::int64_t RowLevel(const CItemPair& p) { return EquipLevel(p.m_nID); }
std::int64_t RowID(const CItemPair& p) { return p.m_nID; }
std::int64_t RowFirstQuality(const CItemPair& p) { return p.GetFirstQuality(); }
std::int64_t RowIsExChange(const CItemPair& p) { return p.IsExChange() ? 1 : 0; }
std::int64_t RowIsSkill(const CItemPair& p) { return p.IsSkill() ? 1 : 0; }

constexpr std::array<SortKey<CItemPair>, 2> kRowEquipHead{{{RowEquipType, false}, {RowIsSuit, true}}};
constexpr std::array<SortKey<CItemPair>, 2> kRowPlainEquip{{{RowLevel, true}, {RowID, true}}};
// Rows of suit pieces have no item level or intensify level to compare, so the ID alone follows
// the head table.
constexpr std::array<SortKey<CItemPair>, 1> kRowSuitEquip{{{RowID, true}}};
// A row has no rolled quality, so its first quality stands where the bag order uses the item's
// own.
constexpr std::array<SortKey<CItemPair>, 3> kRowPlainItems{
    {{RowIsExChange, false}, {RowFirstQuality, true}, {RowID, false}}};
// RowIsSkill comes first so that this table also settles a pair with only one skill book. Between
// two books it ties and the quality decides.
constexpr std::array<SortKey<CItemPair>, 3> kRowSkillBooks{{{RowIsSkill, true}, {RowFirstQuality, true}, {RowID, true}}};


}  // namespace

// Works through the kinds in turn: equipment, then skill books, then the rest. A null item or one
// without a row compares as equal to everything.
int LogicCommon::ComItem(const std::shared_ptr<CCharItem>& left, const std::shared_ptr<CCharItem>& right) {
    if (!left || !right) return 0;
    const auto lrow = ItemPair(left->m_nItemID);
    const auto rrow = ItemPair(right->m_nItemID);
    if (!lrow || !rrow) return 0;
    const ItemView l{*left, *lrow};
    const ItemView r{*right, *rrow};
    if (lrow->IsEquip() || rrow->IsEquip()) {
        // Settles a pair with only one piece of equipment, so CompareEquip can count on two.
        if (const int c = FirstWhen(lrow->IsEquip(), rrow->IsEquip())) return c;
        return CompareEquip(l, r);
    }
    if (lrow->IsSkill() || rrow->IsSkill()) return CompareSkillBooks(l, r);
    return CompareKeys<ItemView>(l, r, kPlainItems);
}

int LogicCommon::ComItemPair(const std::shared_ptr<const CItemPair>& left,
                             const std::shared_ptr<const CItemPair>& right) {
    if (!left || !right) return 0;
    const CItemPair& l = *left;
    const CItemPair& r = *right;
    if (l.IsEquip() || r.IsEquip()) {
        if (const int c = FirstWhen(l.IsEquip(), r.IsEquip())) return c;
        if (const int c = CompareKeys<CItemPair>(l, r, kRowEquipHead)) return c;
        // The head table has already tied on RowIsSuit, so the left row speaks for both.
        return CompareKeys<CItemPair>(l, r, l.IsSuit() ? Keys(kRowSuitEquip) : Keys(kRowPlainEquip));
    }
    if (!l.IsSkill() && !r.IsSkill()) return CompareKeys<CItemPair>(l, r, kRowPlainItems);
    return CompareKeys<CItemPair>(l, r, kRowSkillBooks);
}

void LogicCommon::SortItem(ItemList& list) { SortCopy(list, ComItem); }

// Also a filter: the list is replaced by its non-null items of at least nMinQuality. With a
// minimum of 3, qualities 2, 5 and 3 leave the two items of 5 and 3.
void LogicCommon::SortSkillItem(ItemList& list, std::int32_t nMinQuality) {
    ItemList kept;
    for (const auto& item : list)
        if (item && item->m_nQuality >= nMinQuality) kept.push_back(item);
    if (kept.size() > 1) stage::ListSort(kept, ComItem);
    list = std::move(kept);
}

void LogicCommon::SortItemPair(ItemPairList& list) { SortCopy(list, ComItemPair); }

void LogicCommon::SortGem(ItemPairList& list) { SortCopy(list, ComGemPair); }

namespace {

// Here the table level outranks quality, the reverse of the bag order, where quality is in the
// head table.
constexpr std::array<SortKey<ItemView>, 5> kInlayPlain{
    {{TableLevel, true}, {Quality, true}, {EquipType, false}, {Intensify, true}, {ItemID, true}}};
constexpr std::array<SortKey<ItemView>, 1> kInlaySuit{{{ItemID, true}}};

std::int32_t MatLevel(const CCharItem& item, std::int32_t nType) {
    const auto& mats = CLiveSkillMatTable::Instance();
    // An ID below 1, a missing table or a missing row all lead to level 1, so such an item joins
    // the first group in SortMatItem.
    const auto row = (item.m_nItemID >= 1 && mats) ? mats->GetLiveSkillMatPair(item.m_nItemID) : nullptr;
    return row ? row->GetMatLevel(nType) : 1;
}

}  // namespace

int LogicCommon::ComXiangQianItem(const std::shared_ptr<CCharItem>& left, const std::shared_ptr<CCharItem>& right) {
    if (!left || !right) return 0;
    const auto lrow = ItemPair(left->m_nItemID);
    const auto rrow = ItemPair(right->m_nItemID);
    // A pair without any equipment ties, so this comparison gives no order among other items.
    if (!lrow || !rrow || (!lrow->IsEquip() && !rrow->IsEquip())) return 0;
    if (const int c = FirstWhen(lrow->IsEquip(), rrow->IsEquip())) return c;
    // After this both sides are suit pieces or neither is, which lets the last line choose its
    // table by the left row.
    if (const int c = FirstWhen(lrow->IsSuit(), rrow->IsSuit())) return c;
    const ItemView l{*left, *lrow};
    const ItemView r{*right, *rrow};
    return CompareKeys<ItemView>(l, r, lrow->IsSuit() ? Keys(kInlaySuit) : Keys(kInlayPlain));
}

void LogicCommon::SortXiangQianItem(ItemList& list) { SortCopy(list, ComXiangQianItem); }

// Groups by material level instead of comparing pairs, so items of one level keep their order.
// With a maximum of 3, levels 2, 1, 2, 5 come out as 1, 2, 2, and the item of level 5 is dropped.
void LogicCommon::SortMatItem(ItemList& list, std::int32_t nLiveSkillType) {
    if (list.size() < 2) return;
    const auto& collect = CExp_CollectTable::Instance();
    const std::int32_t maxLevel = collect ? collect->GetLiveSkillMaxLevel(nLiveSkillType) : 0;
    // The clamp comes before the cast because a negative maximum would turn into a huge size. With
    // a maximum of 0 there are no groups and the list ends up empty.
    std::vector<ItemList> groups(static_cast<std::size_t>(std::max(maxLevel, 0)));
    for (const auto& item : list) {
        if (!item) continue;
        const std::int32_t level = MatLevel(*item, nLiveSkillType);
        // Levels count from 1 and groups from 0. The range check keeps the index inside the
        // vector.
        if (level >= 1 && level <= maxLevel) groups[static_cast<std::size_t>(level - 1)].push_back(item);
    }
    ItemList sorted;
    for (const ItemList& group : groups) sorted.insert(sorted.end(), group.begin(), group.end());
    list = std::move(sorted);
}
