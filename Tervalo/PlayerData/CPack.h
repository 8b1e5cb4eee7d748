#pragma once
// A container of owned items, keyed by each item's only id; it owns them.
// The map's walk order is the container's order: lookups of a first match
// and the item list follow it, and a new entry takes the place of the most
// recently removed one.
//
// Result codes of the push (ItemLogicCommon::PushItem) and pop operations:
// 0 done, 2 fewer held than asked, 4 not held, 5 missing or already held, 6
// container full, 9 a null item or one the item table lacks. A refused push
// leaves the container and the item unchanged.
//
// A record of the save's blocks, so it stands with the player's data. The
// rules that ask the main role, the roster or the custom skills (a
// container's capacity and the pushes against it, equipment by slot and
// level, skill books) are the items' own, in ItemLogicCommon.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "TervaloUtil/Tables/eItem_ChildType.h"
#include "TervaloUtil/Tables/eItem_Type.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class S_Pack;

class CPack {
public:
    explicit CPack(ePackType eType = eType_Pack) : m_ePackType(eType) {}

    // Nothing for a null record; else its type and a new item per entry.
    void SetServerData(const S_Pack* info);
    void Clear() { m_dicPackItem.Clear(); }
    // Becomes a copy of another bag: its type and a fresh copy of each of its
    // items, this bag's own items dropped first.
    void InitData(const CPack& info);
    // Adds the item under its only id; an only id already held is logged
    // and the first item kept; null is ignored.
    void InitBag(std::shared_ptr<CCharItem> item);
    void AddItem(std::shared_ptr<CCharItem> item) { InitBag(std::move(item)); }
    CCharItem* GetItemByOnlyeID(std::int64_t lOnlyID) const;
    // The summed count of every item with the number; 0 for a number below
    // 1 or 0xFFFF (an empty slot's number). Summed in 64 bits (stacks of
    // experience bags reach kMaxCount each) and held to the int32 range.
    std::int32_t GetItemCount(std::int32_t nItemID, bool bShow = false) const;
    std::int64_t GetItemTotal(std::int32_t nItemID) const;
    static std::int32_t ClampToInt32(std::int64_t nValue);

    static constexpr std::int32_t kPushDone = 0;
    static constexpr std::int32_t kPopShort = 2;
    static constexpr std::int32_t kPopNotHeld = 4;
    static constexpr std::int32_t kMissingOrHeld = 5;
    static constexpr std::int32_t kPackFull = 6;
    static constexpr std::int32_t kBadItem = 9;
    // Stacks grow to this through normal pushes; no count passes kMaxCount.
    static constexpr std::int32_t kMaxStack = 999;
    static constexpr std::int32_t kMaxCount = 2000000000;
    static constexpr std::int32_t kTaskRoom = 20;
    static constexpr std::int32_t kMarketCapacity = 6;
    static constexpr std::int32_t kOtherCapacity = 300;

    // The first item of the id in container order: an exclusive item goes
    // whole; a stack loses the count, or goes whole (2 when it held fewer;
    // other stacks are not touched). The id and the count are read whole:
    // an id below 1 or the empty id is not held (5), a count below 1 takes
    // nothing (9).
    std::int32_t PopItemByID(std::int32_t nItemId, std::int32_t nCount, bool bMovePack = false,
                             bool bEquip = false);
    std::int32_t PopItemByOnlyID(std::int64_t lOnlyID, bool bMovePack = false, bool bEquip = false);
    // Takes ustCount from the item: 4 when not held, 9 without its item
    // row; an exclusive item goes whole, a larger stack is reduced, else the
    // stack goes (2 when it held fewer).
    std::int32_t PopItemCountByOnlyID(std::int64_t lOnlyID, std::int32_t ustCount, bool bMovePack = false,
                                      bool bEquip = false);
    // Both given and not empty, of one id, and that id's row is stackable.
    static bool CanOverlap(const CCharItem* pDst, const CCharItem* pSrc);
    using ItemList = std::vector<std::shared_ptr<CCharItem>>;
    // The lookups below that the callers tell apart give null (none held or
    // nothing asked) or a list, possibly empty; all walk container order.

    CCharItem* GetItemByItemID(std::int32_t nItemID) const;
    // The first item of the id and, for a quality of 1 or more, that quality.
    CCharItem* GetItemByItemID_Quality(std::int32_t nItemID, std::int32_t nQuality) const;
    // As GetItemByItemID_Quality, and with nAddCount added its count stays
    // at most 999.
    CCharItem* GetCanAddItemByItemID(std::int32_t nItemID, std::int32_t nAddCount, std::int32_t nQuality) const;
    bool IsHaveItemById(std::int32_t nItemID) const { return GetItemByItemID(nItemID) != nullptr; }
    bool IsHaveItemByOnlyID(std::int64_t lOnlyID) const { return GetItemByOnlyeID(lOnlyID) != nullptr; }
    ItemList GetPackItems() const;
    // Restoring pills; an empty list when none.
    ItemList GetItemListOfUseBattle() const;
    // Null without suit equipment; else the suit equipment but the item
    // nOnlyID and the temporary items.
    std::optional<ItemList> getItemListBySuit(std::int64_t nOnlyID) const;
    std::optional<ItemList> GetBagSuitList() const;
    // Items of the row type; eType_Max takes every item with a row.
    std::optional<ItemList> getItemListByType(eItem_Type eCurType) const;
    // The same items appended to `out` (a kept list refilled in place).
    void FillItemListByType(eItem_Type eCurType, ItemList& out) const;
    // Items of row nID whose only id is not in the list.
    std::optional<ItemList> getItemListByID(std::int32_t nID, const std::vector<std::int64_t>* lstItemOnlyID) const;
    // Items of the row child type; eChildType_Max takes every item whose row
    // names a child type.
    std::optional<ItemList> getItemListByChildType(eItem_ChildType eCurType) const;
    // Materials a making skill (eLiveSkillEx_Type) takes: by the material
    // row's flag, or else by the skill's child type.
    std::optional<ItemList> getLiveSkillItemListByChildType(std::int32_t eCurType) const;
    std::optional<ItemList> getItemListByList(const std::vector<std::int32_t>* lstSelItem) const;
    // Skill items (by the skill table) below the quality, or of it.
    std::optional<ItemList> GetSkillListByQuality(std::int32_t nQuality) const;
    std::optional<ItemList> GetSkillListByOnlyQuality(std::int32_t nQuality) const;
    // Items of the row type whose quality is above 0 and listed, without
    // locked items (bExcLock) and suit items (bExcSuit); nGetMoney is their
    // price times count, summed wide and held to the int32 maximum. Null for
    // a null quality list or when no item of the type is held.
    std::optional<ItemList> GetItemListByTypeQuality(eItem_Type type, const std::vector<std::int32_t>* lstQuality,
                                                     std::int32_t& nGetMoney, bool bExcSuit, bool bExcLock) const;
    std::int32_t GetSuitItemCount() const;
    std::int32_t GetEquipIntensifyCntByLv(std::int32_t nIntensifyLv) const;
    // Rebuilds the container in the shared item order.
    void SortBag();

    // The items (held, not null) that pass the test, in container order;
    // null when none does.
    template <class Test>
    std::optional<ItemList> Select(Test test) const {
        ItemList items;
        SelectInto(test, items);
        if (items.empty()) return std::nullopt;
        return items;
    }
    template <class Test>
    void SelectInto(Test test, ItemList& out) const {
        for (const auto& entry : m_dicPackItem) {
            if (entry.second && test(*entry.second)) out.push_back(entry.second);
        }
    }

    ePackType m_ePackType;
    stage::OrderedMap<std::int64_t, std::shared_ptr<CCharItem>> m_dicPackItem;

private:
    // The first item of the id (and quality, when 1 or more) to which the
    // count, when given, can be added within 999.
    CCharItem* FirstStack(std::int32_t nItemID, std::int32_t nQuality, std::optional<std::int32_t> nAddCount) const;
};
