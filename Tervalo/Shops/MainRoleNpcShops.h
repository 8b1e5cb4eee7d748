#pragma once
// The NPC shops' stock as the main role sees it: an NPC of the NPC table
// sells its list of goods, each with a stock per server day, and the other
// data block keeps what the player has bought at each NPC. Stock left =
// max(0, table stock - bought). The period ends with the server's daily
// reset, which clears every bought count. CMainRole owns one and forwards to
// it; without the other data block every lookup gives its empty value.
//
// Kept as the game has it: the list lookup treats a negative bought count as
// 0, the two single-entry lookups subtract it unchanged (no caller uses them).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "TervaloUtil/Tables/CNpcShopInfo.h"

class CNpcShopDataInfo;
class OtherDataInfo;

class MainRoleNpcShops {
public:
    using OtherSource = std::function<OtherDataInfo*()>;
    using NpcShopMap = stage::OrderedMap<std::int32_t, std::shared_ptr<CNpcShopDataInfo>>;

    explicit MainRoleNpcShops(OtherSource other) : m_other(std::move(other)) {}

    // Copies of the NPC's goods, in table order, with the stock left; none
    // for an NPC id <= 0 or without its row; empty without the player data.
    std::optional<std::vector<CNpcShopInfo>> GetNpcShopInfo(std::int32_t nNpcID) const;
    // The bought count of one item at one NPC; 0 when anything is missing.
    static std::int64_t GetSellItemCount(const NpcShopMap* map, std::int32_t nNpcID, std::int32_t nItemID);
    std::int32_t GetNpcShopItemCount(std::int32_t nNpcID, std::int32_t nItemID) const;
    std::optional<CNpcShopInfo> GetNpcShopItemByID(std::int32_t nNpcID, std::int32_t nItemID) const;
    // False without the player data.
    bool AddNpcShopCount(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount);
    void SetNpcShopCount(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount);
    // The daily reset: every record cleared and the open screens redrawn.
    // False without the player data.
    bool ResetNpcShop();

private:
    OtherSource m_other;
};
