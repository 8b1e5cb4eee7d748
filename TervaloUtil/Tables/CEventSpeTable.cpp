/*
 * Resolves each special event's type name once and stores it as a number.
 */
#include "TervaloUtil/Tables/CEventSpeTable.h"

void CEventSpeTable::InitData(const std::shared_ptr<CEventSpePair>& row) {
    row->m_eSpeEventType = static_cast<std::int32_t>(GetSpeEventType(row->m_strSpeEventType));
}
