/*
 * Stores each event's type as a number and answers which items it needs.
 */
#include "TervaloUtil/Tables/CEventTable.h"

void CEventTable::InitData(const std::shared_ptr<CEventPair>& row) {
    row->m_nEventType = static_cast<std::int32_t>(GetEventType(row->m_strEventType));
}

std::int32_t CEventPair::GetNeedItemCount(std::int32_t nItemID) const {
    const std::int32_t* count = m_dicNeedItem.Find(nItemID);
    return count != nullptr ? *count : 0;
}

// Counts the different items, not their amounts: 5 of one item and 3 of another give 2.
std::int32_t CEventPair::GetNeedItemCount() const { return static_cast<std::int32_t>(m_dicNeedItem.Count()); }
