/*
 * Groups the fund rows under their diamond product, ignoring null rows.
 */
#include "TervaloUtil/Tables/CFundTable.h"

#include "TervaloUtil/TableCore/TableIndex.h"

void CFundTable::SetFund(const std::shared_ptr<CFundPair>& row) {
    if (!row) return;
    TableIndex::AddToList(m_dicFund, row->m_nDiamondID, row);
}
