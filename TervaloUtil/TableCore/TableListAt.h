#pragma once
// The entry at a position of a parsed list, for the row getters that answer
// 0 (a value's start value) outside the list, a negative position included.

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
T TableListAt(const std::vector<T>& list, std::int32_t nIndex) {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= list.size()) return T{};
    return list[static_cast<std::size_t>(nIndex)];
}
