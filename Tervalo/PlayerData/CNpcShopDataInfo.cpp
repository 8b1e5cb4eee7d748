/*
 * Carries one NPC's item counts between shop objects and the server record.
 */
#include "Tervalo/PlayerData/CNpcShopDataInfo.h"

#include "Tervalo/Records/S_NpcShopDataInfo.h"

void CNpcShopDataInfo::InitData(const CNpcShopDataInfo& info) {
    nNpcID = info.nNpcID;
    // Does not clear first: entries already held stay, so call Clear beforehand when a plain copy
    // is wanted.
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
    // The record holds int32 counts, hence the narrowing.
    for (const auto& [item, count] : obj->dicItemData) dicItemData.Set(item, static_cast<int32_t>(count));
}
