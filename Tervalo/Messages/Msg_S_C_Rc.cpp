// The extra items of a recharge result travel as numbers in pairs, item and
// count: at most five pairs are read, a pair counts only when both are above
// 0, and a last number without a partner is left out.

#include "Tervalo/Messages/Msg_S_C_Rc.h"

namespace {

constexpr std::size_t kMaxPairs = 5;

}  // namespace

void Msg_S_C_Rc::InitJson() {
    InitJsonFields();
    m_lstGetItem.clear();
    if (!strJ12) return;
    const std::vector<int32_t>& numbers = *strJ12;
    for (std::size_t pair = 0; pair < kMaxPairs && 2 * pair + 1 < numbers.size(); ++pair) {
        const int32_t item = numbers[2 * pair];
        const int32_t count = numbers[2 * pair + 1];
        if (item > 0 && count > 0) {
            FullExplore entry;
            entry.nItemID = item;
            entry.nCnt = count;
            m_lstGetItem.push_back(entry);
        }
    }
}

// The client never sends this message; writing it (tools and tests) gives the
// pairs back in the form they are read.
void Msg_S_C_Rc::WriteJson() {
    WriteJsonFields();
    if (m_lstGetItem.empty()) return;
    std::vector<int32_t> numbers;
    for (std::size_t i = 0; i < m_lstGetItem.size() && i < kMaxPairs; ++i) {
        numbers.push_back(m_lstGetItem[i].nItemID);
        numbers.push_back(m_lstGetItem[i].nCnt);
    }
    strJ12 = std::move(numbers);
}
