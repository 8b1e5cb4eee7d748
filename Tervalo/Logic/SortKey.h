#pragma once
// One key of a list order: the value of an element, larger first when
// bDesc. An order is a table of keys in precedence, read until one differs.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "Stage/runtime/ListSort.h"

namespace sortkey {

template <class T>
struct SortKey {
    std::int64_t (*value)(const T&);
    bool bDesc;
};

template <class T>
int CompareKeys(const T& left, const T& right, std::span<const SortKey<T>> keys) {
    for (const SortKey<T>& key : keys) {
        const std::int64_t a = key.value(left);
        const std::int64_t b = key.value(right);
        if (a != b) return (a > b) == key.bDesc ? -1 : 1;
    }
    return 0;
}

// -1 when only the left holds, 1 when only the right does, else 0.
inline int FirstWhen(bool bLeft, bool bRight) { return bLeft == bRight ? 0 : (bLeft ? -1 : 1); }

// Sorts a copy through stage::ListSort and hands it back in place of the
// list; a list of fewer than two elements stays as it is.
template <class T, class Compare>
void SortCopy(std::vector<T>& list, Compare compare) {
    if (list.size() < 2) return;
    std::vector<T> copy = list;
    stage::ListSort(copy, compare);
    list = std::move(copy);
}

}  // namespace sortkey
