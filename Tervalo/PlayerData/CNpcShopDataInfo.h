#pragma once
// One NPC's shop record: item to count. In the NPC-shop map the count is how
// many the player has bought; in the box-shop map how many are left.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CountMaps.h"

#include <cstdint>

class S_NpcShopDataInfo;

class CNpcShopDataInfo {
public:
    void SetNpcID(std::int32_t nValue) { nNpcID = nValue; }
    std::int32_t GetNpcID() const { return static_cast<std::int32_t>(nNpcID); }
    const stage::OrderedMap<std::int32_t, std::int64_t>& GetItemList() const { return dicItemData; }
    std::int32_t GetItemCount(std::int32_t nItemID) const { return CountMaps::Get(dicItemData, nItemID); }
    void AddItem(std::int32_t nItemID, std::int64_t nItemCnt) { CountMaps::Add(dicItemData, nItemID, nItemCnt); }
    void SetItemCount(std::int32_t nItemID, std::int64_t nItemCnt) { dicItemData.Set(nItemID, nItemCnt); }
    // The NPC, then the other record's entries added.
    void InitData(const CNpcShopDataInfo& info);
    // Nothing for a null record; the entries are added in the record's order.
    void SetServerData(const S_NpcShopDataInfo* info);
    void Clear() {
        nNpcID = 0;
        dicItemData.Clear();
    }

    std::int64_t nNpcID = 0;
    stage::OrderedMap<std::int32_t, std::int64_t> dicItemData;
};
