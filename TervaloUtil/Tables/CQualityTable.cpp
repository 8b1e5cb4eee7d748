/*
 * Yields a quality's maximum count, or 0 when it has no row.
 */
#include "TervaloUtil/Tables/CQualityTable.h"

std::int32_t CQualityTable::GetMaxCount(std::int32_t nQuality) const {
    const auto row = GetQualityPair(nQuality);
    return row ? row->m_nMaxCount : 0;
}
