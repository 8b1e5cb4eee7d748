#pragma once
// A container of owned items, keyed by each item's only id; it owns them.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/Items/ePackType.h"

#include <cstdint>
#include <memory>

class S_Pack;

class CPack {
public:
    explicit CPack(ePackType eType = eType_Pack) : m_ePackType(eType) {}

    // Nothing for a null record; else its type and a new item per entry.
    void SetServerData(const S_Pack* info);
    void Clear() { m_dicPackItem.Clear(); }
    // A repeated only id keeps the first item.
    void AddItem(std::shared_ptr<CCharItem> item);
    CCharItem* GetItemByOnlyeID(std::int64_t lOnlyID) const;
    // The summed count of every item with the number; 0 for a number below
    // 1 or 0xFFFF (an empty slot's number).
    std::int32_t GetItemCount(std::int32_t nItemID, bool bShow) const;

    ePackType m_ePackType;
    stage::OrderedMap<std::int64_t, std::shared_ptr<CCharItem>> m_dicPackItem;
};
