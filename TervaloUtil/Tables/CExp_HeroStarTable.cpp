/*
 * Looks up hero star rows by quality and star together, with a plain walk over the table.
 */
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"

namespace {
// A quality and star that no row lists allow every quality.
constexpr std::int32_t kNoQualityLimit = 7;
}  // namespace

std::shared_ptr<const CExp_HeroStarPair> CExp_HeroStarTable::GetExp_HeroStarPair(std::int32_t nQuality,
                                                                                std::int32_t nStar) const {
    for (const auto& row : m_lst) {
        if (row->m_nQuality == nQuality && row->m_nStar == nStar) return row;
    }
    return nullptr;
}

// A missing row lifts the limit instead of refusing, so a gap in the table lets every quality
// through.
std::int32_t CExp_HeroStarTable::GetQualityLimit(std::int32_t nQuality, std::int32_t nStar) const {
    const auto row = GetExp_HeroStarPair(nQuality, nStar);
    return row != nullptr ? row->m_nQualityLimit : kNoQualityLimit;
}

// Keeps the star of the last matching row, not the largest one, so a quality's rows must stand in
// rising star order. A quality without rows gives 0.
std::int32_t CExp_HeroStarTable::GetStarMax(std::int32_t nQuality) const {
    std::int32_t star = 0;
    for (const auto& row : m_lst) {
        if (row->m_nQuality == nQuality) star = row->m_nStar;
    }
    return star;
}
