/*
 * Stores item quality rates in an array that the first call sizes; later calls leave its size
 * alone, whatever highestQuality they pass.
 */
#include "HaldenEngine/CommonXML/SQualityRate.h"

#include "Stage/runtime/Exceptions.h"

void SQualityRate::AddData(int32_t highestQuality, int32_t quality, int32_t rate) {
    if (!nQualityRate) {
        // Widened before adding, so 2147483647 cannot wrap; -1 gives an empty array and -2 is the
        // first to throw.
        const int64_t size = static_cast<int64_t>(highestQuality) + 1;
        if (size < 0) throw stage::OverflowError("Arithmetic operation resulted in an overflow.");
        nQualityRate.emplace(static_cast<std::size_t>(size), 0);
    }
    if (quality < 0 || static_cast<std::size_t>(quality) >= nQualityRate->size()) {
        throw stage::IndexOutOfRangeError("Index was outside the bounds of the array.");
    }
    (*nQualityRate)[static_cast<std::size_t>(quality)] = rate;
}
