/*
 * Each lookup joins two sources: the goods in an NPC's table row and the bought counts in the
 * block that m_other returns. Results are copies whose m_nCount is replaced by the stock left, so
 * the shared table rows stay unchanged. The block is fetched anew on each call and is not kept.
 * Changes go straight to it, and only the reset also asks for a redraw.
 */
#include "Tervalo/Shops/MainRoleNpcShops.h"

#include <algorithm>
#include <limits>

#include "Tervalo/PlayerData/CNpcShopDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CNpcTable.h"

namespace {

std::shared_ptr<const CNpcPair> NpcRow(std::int32_t nNpcID) {
    const auto& table = CNpcTable::Instance();
    return table ? table->GetNpcPair(nNpcID) : nullptr;
}

// The stock is a table count of 32 bits; the bought count is 64 bits.
std::int32_t StockLeft(std::int32_t nStock, std::int64_t nBought) {
    // Stock 10 with 3 bought leaves 7; with 12 bought the result is -2, clamped to 0. A bought
    // count of -5 would give 15, which is why the upper bound is needed as well.
    const std::int64_t left = static_cast<std::int64_t>(nStock) - nBought;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::optional<std::vector<CNpcShopInfo>> MainRoleNpcShops::GetNpcShopInfo(std::int32_t nNpcID) const {
    if (nNpcID <= 0) return std::nullopt;
    const auto npc = NpcRow(nNpcID);
    if (!npc) return std::nullopt;
    std::vector<CNpcShopInfo> out;
    // m_other is tested first, because calling an empty std::function throws.
    OtherDataInfo* other = m_other ? m_other() : nullptr;
    if (other == nullptr || npc->m_lstShopInfo.empty()) return out;
    for (const CNpcShopInfo& entry : npc->m_lstShopInfo) {
        CNpcShopInfo copy = entry;
        // Goods the player has not bought here give 0 and so keep their full table stock.
        const std::int64_t bought = GetSellItemCount(&other->GetNpcShopInfo(), nNpcID, entry.m_nItemID);
        copy.m_nCount = StockLeft(entry.m_nCount, std::max<std::int64_t>(bought, 0));
        out.push_back(copy);
    }
    return out;
}

std::int64_t MainRoleNpcShops::GetSellItemCount(const NpcShopMap* map, std::int32_t nNpcID, std::int32_t nItemID) {
    if (map == nullptr) return 0;
    const std::shared_ptr<CNpcShopDataInfo>* record = map->Find(nNpcID);
    if (record == nullptr || !*record) return 0;
    const std::int64_t* bought = (*record)->dicItemData.Find(nItemID);
    return bought != nullptr ? *bought : 0;
}

std::int32_t MainRoleNpcShops::GetNpcShopItemCount(std::int32_t nNpcID, std::int32_t nItemID) const {
    const std::optional<CNpcShopInfo> entry = GetNpcShopItemByID(nNpcID, nItemID);
    // 0 can mean sold out or no entry at all; GetNpcShopItemByID tells the two apart.
    return entry ? entry->m_nCount : 0;
}

std::optional<CNpcShopInfo> MainRoleNpcShops::GetNpcShopItemByID(std::int32_t nNpcID, std::int32_t nItemID) const {
    OtherDataInfo* other = m_other ? m_other() : nullptr;
    if (other == nullptr) return std::nullopt;
    const NpcShopMap& map = other->GetNpcShopInfo();
    const std::shared_ptr<CNpcShopDataInfo>* record = map.Find(nNpcID);
    // Stricter than the list lookup: an NPC without a bought record gives no entry here, while
    // GetNpcShopInfo lists its goods at full stock.
    if (record == nullptr || !*record) return std::nullopt;
    const auto npc = NpcRow(nNpcID);
    const CNpcShopInfo* entry = npc ? npc->GetNpcShopByID(nItemID) : nullptr;
    if (entry == nullptr) return std::nullopt;
    CNpcShopInfo copy = *entry;
    copy.m_nCount = StockLeft(entry->m_nCount, GetSellItemCount(&map, nNpcID, nItemID));
    return copy;
}

bool MainRoleNpcShops::AddNpcShopCount(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount) {
    OtherDataInfo* other = m_other ? m_other() : nullptr;
    return other != nullptr && other->AddNpcShopCount(nNpcID, nItemID, nCount);
}

void MainRoleNpcShops::SetNpcShopCount(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount) {
    if (OtherDataInfo* other = m_other ? m_other() : nullptr) other->SetNpcShopCount(nNpcID, nItemID, nCount);
}

bool MainRoleNpcShops::ResetNpcShop() {
    OtherDataInfo* other = m_other ? m_other() : nullptr;
    if (other == nullptr) return false;
    other->ClearNpcShop();
    // Raised after the clearing, so the redraw reads the new counts.
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}
