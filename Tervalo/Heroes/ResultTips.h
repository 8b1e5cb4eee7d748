#pragma once
// The tips of the hero screens' reply results: a table from result code to
// string-table text, and the floating tip of such a text.

#include <algorithm>
#include <array>
#include <cstdint>

namespace resulttips {

struct ResultTip {
    std::int32_t nResult;
    std::int32_t nText;
};

constexpr std::int32_t kNoTip = 0;

// The text of a result: none for 0 (success), `nOther` for a code the
// table does not name.
template <std::size_t N>
std::int32_t Lookup(const std::array<ResultTip, N>& table, std::int32_t nResult, std::int32_t nOther) {
    if (nResult == 0) return kNoTip;
    const auto it = std::find_if(table.begin(), table.end(), [nResult](const ResultTip& r) { return r.nResult == nResult; });
    return it != table.end() ? it->nText : nOther;
}

// A floating tip with a text of the string table; nothing for kNoTip or an
// empty text.
void Show(std::int32_t nText);

}  // namespace resulttips
