/*
 * Gathers the item ids of the rows flagged m_bIsBull and answers lookups of a box's rows, an
 * item's score and a row's chance within its box.
 */
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTable.h"

#include <algorithm>

void CTreasureHouseBoxItemTable::AddBullItem(const std::shared_ptr<CTreasureHouseBoxItemPair>& row) {
    if (!row->m_bIsBull) return;
    // An item flagged in several rows is listed once, at the place of its first row.
    if (std::find(m_lstBullItem.begin(), m_lstBullItem.end(), row->m_nItemID) == m_lstBullItem.end()) {
        m_lstBullItem.push_back(row->m_nItemID);
    }
}

const std::vector<std::shared_ptr<CTreasureHouseBoxItemPair>>* CTreasureHouseBoxItemTable::GetTreasureBoxItemList(
    std::int32_t nBoxID) const {
    if (nBoxID <= 0) return nullptr;
    return m_dicBoxItem.Find(nBoxID);
}

std::shared_ptr<const CTreasureHouseBoxItemPair> CTreasureHouseBoxItemTable::GetTreasureBoxItemByIndex(
    std::int32_t nBoxID, std::int32_t nIndex) const {
    const auto* box = m_dicBoxItem.Find(nBoxID);
    if (box == nullptr || nIndex < 0 || static_cast<std::size_t>(nIndex) >= box->size()) return nullptr;
    return (*box)[static_cast<std::size_t>(nIndex)];
}

std::int32_t CTreasureHouseBoxItemTable::GetItemScore(std::int32_t nItemID) const {
    const std::int32_t* score = m_dicItemScore.Find(nItemID);
    return score != nullptr ? *score : 0;
}

// The row's share of the box's summed m_nRate1, in percent: with rates 30, 50 and 120, index 0
// gives 30 * 100 / 200 = 15.
float CTreasureHouseBoxItemTable::GetRate(std::int32_t nBoxID, std::int32_t nIndex) const {
    const auto row = GetTreasureBoxItemByIndex(nBoxID, nIndex);
    if (!row) return 0.0f;
    std::int32_t sum = 0;
    // Find cannot give null here, because the row above came from this same box.
    for (const auto& item : *m_dicBoxItem.Find(nBoxID)) sum += item->m_nRate1;
    // Keeps a box whose rates sum to zero from dividing by zero.
    if (sum <= 0) return 0.0f;
    return static_cast<float>(row->m_nRate1) * 100.0f / static_cast<float>(sum);
}
