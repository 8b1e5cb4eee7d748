/*
 * Scans the rows in table order for an exact match of quality and value; the first wins, null
 * means none.
 */
#include "TervaloUtil/Tables/CPet_PromoteTable.h"

std::shared_ptr<const CPet_PromotePair> CPet_PromoteTable::GetPairByQuality(std::int32_t nQuality,
                                                                           std::int32_t nValue) const {
    for (const auto& row : m_lst) {
        if (row->m_nQuality == nQuality && row->m_nValue == nValue) return row;
    }
    return nullptr;
}
