/*
 * Looks up the cost row for an id and counts the rows whose cart or peach map cost is zero.
 */
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"

#include <algorithm>

// The result is null only for an empty table; an id that is not found, even a low one, gets the
// last row.
std::shared_ptr<const CRefreshConsumePair> CRefreshConsumeTable::GetRefreshConsumePairEx(std::int32_t nID) const {
    for (const auto& row : m_lst) {
        if (row->m_nid == nID) return row;
    }
    // Counts past the table cost what its last row says.
    return m_lst.empty() ? nullptr : m_lst.back();
}

std::int32_t CRefreshConsumeTable::GetCartFreeCount() const {
    return static_cast<std::int32_t>(
        std::count_if(m_lst.begin(), m_lst.end(), [](const auto& row) { return row->m_nCartSliver == 0; }));
}

std::int32_t CRefreshConsumeTable::GetPeachMapFreeCount() const {
    return static_cast<std::int32_t>(
        std::count_if(m_lst.begin(), m_lst.end(), [](const auto& row) { return row->m_nPeachMapCount == 0; }));
}
