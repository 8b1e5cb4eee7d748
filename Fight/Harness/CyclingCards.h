#pragma once
// Deals each deck's own cards in turn, starting over at the end of its list.

#include "Fight/FormulaCards.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace fightharness {

class CyclingCards : public IFormulaCards {
public:
    // Every deck deals the same list.
    explicit CyclingCards(const std::vector<std::int32_t>& cards);
    // A list per deck; every deck needs one.
    explicit CyclingCards(const std::map<eFormulaDeck, std::vector<std::int32_t>>& cards);
    std::int32_t Deal(eFormulaDeck deck) override;

private:
    static constexpr std::size_t kDecks = 7;
    std::array<std::vector<std::int32_t>, kDecks> m_cards;
    std::array<std::size_t, kDecks> m_next{};
};

}  // namespace fightharness
