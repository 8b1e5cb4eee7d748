/*
 * Deals out a stored list of numbers in order, starting over after the last, and can trace each
 * draw.
 */
#include "Tervalo/ServerFight/FightRandList.h"

void FightRandList::Assign(std::span<const std::int32_t> values) {
    m_lstFightRandMod.clear();
    for (std::int32_t v : values) {
        if (v == kEnd || m_lstFightRandMod.size() >= kMaxNumbers) break;
        m_lstFightRandMod.push_back(v);
    }
}

void FightRandList::Restart() {
    m_nRandIndex = 0;
    m_nDrawCount = 0;
    m_trace.clear();
}

std::int32_t FightRandList::GetFightRandMod(bool b100, std::int32_t nMax, eFightDraw site) {
    ++m_nDrawCount;
    // An empty list gives 0 and leaves the index alone, though the draw is counted.
    if (m_lstFightRandMod.empty()) {
        if (m_bTrace) m_trace.push_back({-1, 0, site});
        return 0;
    }
    const std::int32_t index =
        static_cast<std::size_t>(m_nRandIndex) < m_lstFightRandMod.size() && m_nRandIndex >= 0 ? m_nRandIndex : 0;
    // With {250, 37} the third draw is 250 again; b100 makes it 50, and nMax 7 then 1.
    m_nRandIndex = index + 1;
    std::int32_t v = m_lstFightRandMod[static_cast<std::size_t>(index)];
    if (b100) v %= 100;
    if (nMax >= 1) v %= nMax;
    if (m_bTrace) m_trace.push_back({index, v, site});
    return v;
}
