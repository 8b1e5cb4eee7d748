/*
 * Finds the reward band that covers a rank position and reads that band's items out one at a time,
 * by their place in the reward map.
 */
#include "TervaloUtil/Tables/CRankRewardTable.h"

std::shared_ptr<const CRankRewardPair> CRankRewardTable::GetRankRewardByRankID(std::int32_t nLevel) const {
    for (const auto& row : m_lst) {
        // A band that ends below its start is open-ended: it holds every position.
        if (row->m_nMaxLevel < row->m_nMinLevel) return row;
        // Both ends are inclusive and the first match in table order wins, so an open-ended row
        // hides the rows after it.
        if (row->m_nMinLevel <= nLevel && nLevel <= row->m_nMaxLevel) return row;
    }
    return nullptr;
}

// A negative index, or one past the last entry, leaves both outputs at 0.
void CRankRewardPair::GetItemInfoByIndex(std::int32_t nIndex, std::int32_t& nItemID, std::int32_t& nItemCount) const {
    nItemID = 0;
    nItemCount = 0;
    std::int32_t at = 0;
    for (const auto& [item, count] : m_dicReward) {
        if (at++ == nIndex) {
            nItemID = item;
            nItemCount = count;
            return;
        }
    }
}
