/*
 * Keeps one list and one running position per deck, so draws from one deck never shift another's.
 */
#include "Fight/Harness/CyclingCards.h"

namespace fightharness {

CyclingCards::CyclingCards(const std::vector<std::int32_t>& cards) { m_cards.fill(cards); }

CyclingCards::CyclingCards(const std::map<eFormulaDeck, std::vector<std::int32_t>>& cards) {
    for (const auto& [deck, list] : cards) m_cards[static_cast<std::size_t>(deck)] = list;
}

std::int32_t CyclingCards::Deal(eFormulaDeck deck) {
    const auto d = static_cast<std::size_t>(deck);
    const std::vector<std::int32_t>& cards = m_cards[d];
    // An empty list must not reach the modulo below; with cards {5, 900} the draws go 5, 900, 5.
    if (cards.empty()) return 0;
    return cards[m_next[d]++ % cards.size()];
}

}  // namespace fightharness
