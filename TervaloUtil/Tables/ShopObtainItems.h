#pragma once
// The obtained items of a shop row ("item*count|…"), shared by the shops of
// the same columns. The price is copied to its 64-bit field, and the list is
// emptied first, so a row parsed again does not list its items twice.

#include "TervaloUtil/Records/RewardItem.h"
#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"

#include <string_view>

namespace ShopObtainItems {

constexpr int kObtainColumn = 10;

template <class Pair>
void Parse(Pair& row, std::string_view table) {
    row.m_sPrice = row.m_nPrice;
    row.m_lstObtainItem.clear();
    const TableCellRef at(table, row.m_nID, kObtainColumn, row.m_strObtainItemInfo);
    for (const auto& [item, count] : TableCells::IntEntries<2>(row.m_strObtainItemInfo, '|', '*', at)) {
        RewardItem reward;
        reward.m_nItemID = item;
        reward.m_nItemCountMax = count;
        row.m_lstObtainItem.push_back(reward);
    }
}

}  // namespace ShopObtainItems
