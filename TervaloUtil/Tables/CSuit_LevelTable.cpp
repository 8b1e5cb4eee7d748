/*
 * Finds a suit level row by quality in m_dicByQuality, or gives null.
 */
#include "TervaloUtil/Tables/CSuit_LevelTable.h"

std::shared_ptr<const CSuit_LevelPair> CSuit_LevelTable::GetSuit_LevelPairByQuality(std::int32_t nQuality) const {
    const auto* row = m_dicByQuality.Find(nQuality);
    return row != nullptr ? *row : nullptr;
}
