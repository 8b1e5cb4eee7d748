#pragma once
// A container of owned items, keyed by each item's only id; it owns them.
// The map's walk order is the container's order: lookups of a first match
// and the item list follow it, and a new entry takes the place of the most
// recently removed one.
//
// Result codes of the push and pop operations: 0 done, 2 fewer held than
// asked, 4 not held, 5 missing or already held, 6 container full, 9 a null
// item or one the item table lacks. A refused push leaves the container and
// the item unchanged.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/Items/ePackType.h"
#include "TervaloUtil/Tables/eItem_Type.h"

#include <cstdint>
#include <memory>
#include <vector>

class S_Pack;

class CPack {
public:
    explicit CPack(ePackType eType = eType_Pack) : m_ePackType(eType) {}

    // Nothing for a null record; else its type and a new item per entry.
    void SetServerData(const S_Pack* info);
    void Clear() { m_dicPackItem.Clear(); }
    // The type and a fresh copy of each item of another bag, added as
    // AddItem adds them.
    void InitData(const CPack& info);
    // A repeated only id keeps the first item.
    void AddItem(std::shared_ptr<CCharItem> item);
    CCharItem* GetItemByOnlyeID(std::int64_t lOnlyID) const;
    // The summed count of every item with the number; 0 for a number below
    // 1 or 0xFFFF (an empty slot's number).
    std::int32_t GetItemCount(std::int32_t nItemID, bool bShow = false) const;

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

    // An exclusive item is its own entry; a stackable one merges into a
    // stack of its id (and quality, when it has one) that stays at most 999
    // (with bHeroExper into the first such stack, whatever its count). The
    // market keeps a second offer of a held item as its own entry. An only
    // id already held is refused with 5 on both paths, so the container
    // keeps one entry per only id. bMovePack, bEquip and bCheck take no part.
    std::int32_t PushItem(std::shared_ptr<CCharItem> item, bool bMovePack = false, bool bEquip = false,
                          bool bCheck = false, bool bHeroExper = false, bool bSys = false);
    // The first item of the id in container order: an exclusive item goes
    // whole; a stack loses the count, or goes whole (2 when it held fewer;
    // other stacks are not touched). Ids are 16-bit as the server's.
    std::int32_t PopItemByID(std::uint16_t ustItemId, std::uint16_t ustCount, bool bMovePack = false,
                             bool bEquip = false);
    std::int32_t PopItemByOnlyID(std::int64_t lOnlyID, bool bMovePack = false, bool bEquip = false);
    // The capacity for new entries: the bag's without the task room.
    std::int32_t Capacity() const;
    bool CanAddItem() const;
    // Never below 0.
    std::int32_t GetNullBagCount() const;
    CCharItem* GetItemByItemID(std::int32_t nItemID) const;
    bool IsHaveItemByOnlyID(std::int64_t lOnlyID) const { return GetItemByOnlyeID(lOnlyID) != nullptr; }
    std::vector<std::shared_ptr<CCharItem>> GetPackItems() const;
    // The items whose item row has that type, in container order; none
    // without the item table.
    std::vector<std::shared_ptr<CCharItem>> getItemListByType(eItem_Type eType) const;

    ePackType m_ePackType;
    stage::OrderedMap<std::int64_t, std::shared_ptr<CCharItem>> m_dicPackItem;
};
