#pragma once
// The game's unstable list sort (with a comparison):
// an introspective sort of insertion sort below 17 elements, median-of-three
// quicksort and heapsort past a depth of 2 * (floor(log2 n) + 1). Equal
// elements end in the order this algorithm leaves them in, which decides how
// screens list ties.
//
// The comparison returns a negative number when the left element comes
// first, a positive one when the right one does and 0 for equal. It need
// not be a strict weak order (a comparison that gives 0 for a missing table
// row, or always 0): every index stays inside the range whatever it answers,
// unlike std::sort, whose behaviour such a comparison leaves undefined.

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace stage {

namespace listsort_detail {

inline int FloorLog2PlusOne(std::size_t n) {
    int result = 0;
    while (n >= 1) {
        ++result;
        n /= 2;
    }
    return result;
}

template <class T, class Compare>
void SwapIfGreater(std::span<T> keys, Compare& comparer, std::ptrdiff_t i, std::ptrdiff_t j) {
    if (i != j && comparer(keys[i], keys[j]) > 0) std::swap(keys[i], keys[j]);
}

template <class T, class Compare>
void InsertionSort(std::span<T> keys, Compare& comparer, std::ptrdiff_t lo, std::ptrdiff_t hi) {
    for (std::ptrdiff_t i = lo; i < hi; ++i) {
        std::ptrdiff_t j = i;
        T t = std::move(keys[i + 1]);
        while (j >= lo && comparer(t, keys[j]) < 0) {
            keys[j + 1] = std::move(keys[j]);
            --j;
        }
        keys[j + 1] = std::move(t);
    }
}

template <class T, class Compare>
void DownHeap(std::span<T> keys, Compare& comparer, std::ptrdiff_t i, std::ptrdiff_t n, std::ptrdiff_t lo) {
    T d = std::move(keys[lo + i - 1]);
    while (i <= n / 2) {
        std::ptrdiff_t child = 2 * i;
        if (child < n && comparer(keys[lo + child - 1], keys[lo + child]) < 0) ++child;
        if (!(comparer(d, keys[lo + child - 1]) < 0)) break;
        keys[lo + i - 1] = std::move(keys[lo + child - 1]);
        i = child;
    }
    keys[lo + i - 1] = std::move(d);
}

template <class T, class Compare>
void HeapSort(std::span<T> keys, Compare& comparer, std::ptrdiff_t lo, std::ptrdiff_t hi) {
    const std::ptrdiff_t n = hi - lo + 1;
    for (std::ptrdiff_t i = n / 2; i >= 1; --i) DownHeap(keys, comparer, i, n, lo);
    for (std::ptrdiff_t i = n; i > 1; --i) {
        std::swap(keys[lo], keys[lo + i - 1]);
        DownHeap(keys, comparer, 1, i - 1, lo);
    }
}

// The two inner scans are bounded by the range, so a comparison that is no
// order cannot walk them out of it.
template <class T, class Compare>
std::ptrdiff_t PickPivotAndPartition(std::span<T> keys, Compare& comparer, std::ptrdiff_t lo, std::ptrdiff_t hi) {
    const std::ptrdiff_t middle = lo + ((hi - lo) >> 1);
    SwapIfGreater(keys, comparer, lo, middle);
    SwapIfGreater(keys, comparer, lo, hi);
    SwapIfGreater(keys, comparer, middle, hi);
    T pivot = keys[middle];
    std::swap(keys[middle], keys[hi - 1]);
    std::ptrdiff_t left = lo;
    std::ptrdiff_t right = hi - 1;
    while (left < right) {
        while (left < hi - 1 && comparer(keys[++left], pivot) < 0) {
        }
        while (right > lo && comparer(pivot, keys[--right]) < 0) {
        }
        if (left >= right) break;
        std::swap(keys[left], keys[right]);
    }
    if (left != hi - 1) std::swap(keys[left], keys[hi - 1]);
    return left;
}

template <class T, class Compare>
void IntroSort(std::span<T> keys, Compare& comparer, std::ptrdiff_t lo, std::ptrdiff_t hi, int depthLimit) {
    constexpr std::ptrdiff_t kIntrosortSizeThreshold = 16;
    while (hi > lo) {
        const std::ptrdiff_t partitionSize = hi - lo + 1;
        if (partitionSize <= kIntrosortSizeThreshold) {
            if (partitionSize == 2) {
                SwapIfGreater(keys, comparer, lo, hi);
            } else if (partitionSize == 3) {
                SwapIfGreater(keys, comparer, lo, hi - 1);
                SwapIfGreater(keys, comparer, lo, hi);
                SwapIfGreater(keys, comparer, hi - 1, hi);
            } else {
                InsertionSort(keys, comparer, lo, hi);
            }
            return;
        }
        if (depthLimit == 0) {
            HeapSort(keys, comparer, lo, hi);
            return;
        }
        --depthLimit;
        const std::ptrdiff_t p = PickPivotAndPartition(keys, comparer, lo, hi);
        IntroSort(keys, comparer, p + 1, hi, depthLimit);
        hi = p - 1;
    }
}

}  // namespace listsort_detail

// Sorts the elements in place with comparer(a, b) -> int.
template <class T, class Compare>
void ListSort(std::span<T> keys, Compare comparer) {
    if (keys.size() < 2) return;
    const auto hi = static_cast<std::ptrdiff_t>(keys.size()) - 1;
    listsort_detail::IntroSort(keys, comparer, 0, hi, 2 * listsort_detail::FloorLog2PlusOne(keys.size()));
}

template <class T, class Compare>
void ListSort(std::vector<T>& keys, Compare comparer) {
    ListSort(std::span<T>(keys), std::move(comparer));
}

}  // namespace stage
