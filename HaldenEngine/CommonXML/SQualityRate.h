#pragma once
// The rate of each item quality: a value record whose array is made on the
// first rate stored, with one slot per quality up to the highest one.

#include <cstdint>
#include <optional>
#include <vector>

struct SQualityRate {
    // Indexed by item quality; absent until the first rate is stored.
    std::optional<std::vector<int32_t>> nQualityRate;

    // Makes the array with highestQuality + 1 slots when it is absent, then
    // stores the rate at the quality's slot. A quality outside the array is an
    // IndexOutOfRangeError and a negative size an OverflowError, which the
    // caller's reading reports as its failure.
    void AddData(int32_t highestQuality, int32_t quality, int32_t rate);
};
