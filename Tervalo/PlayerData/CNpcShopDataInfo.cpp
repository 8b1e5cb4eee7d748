#include "Tervalo/PlayerData/CNpcShopDataInfo.h"

#include "Tervalo/Records/S_NpcShopDataInfo.h"

std::int32_t CNpcShopDataInfo::GetItemCount(std::int32_t nItemID) const {
    const std::int64_t* held = dicItemData.Find(nItemID);
    return held == nullptr ? 0 : static_cast<std::int32_t>(*held);
}

void CNpcShopDataInfo::AddItem(std::int32_t nItemID, std::int64_t nItemCnt) {
    if (std::int64_t* held = dicItemData.Find(nItemID)) {
        *held = static_cast<std::int64_t>(static_cast<std::uint64_t>(*held) + static_cast<std::uint64_t>(nItemCnt));
        return;
    }
    dicItemData.Set(nItemID, nItemCnt);
}

void CNpcShopDataInfo::InitData(const CNpcShopDataInfo& info) {
    nNpcID = info.nNpcID;
    for (const auto& [item, count] : info.dicItemData) AddItem(item, count);
}

void CNpcShopDataInfo::SetServerData(const S_NpcShopDataInfo* info) {
    if (info == nullptr) return;
    nNpcID = info->nNpcID;
    for (const auto& [item, count] : info->dicItemData) AddItem(item, count);
}

void S_NpcShopDataInfo::InitLocalData(const CNpcShopDataInfo* obj) {
    if (obj == nullptr) return;
    nNpcID = obj->GetNpcID();
    for (const auto& [item, count] : obj->dicItemData) dicItemData.Set(item, static_cast<int32_t>(count));
}
