/*
 * Adds, scales and sums the attribute layers. All the loops reach the fields through Layer by flag
 * number, and both operators rebuild the cached sum from the new layers.
 */
#include "Fight/DataWeight.h"

#include <cmath>

using SStoreIntData = DataWeight::SStoreIntData;

std::int32_t* SStoreIntData::Layer(int flag) {
    // Casting const away is allowed because this object is not const here.
    return const_cast<std::int32_t*>(static_cast<const SStoreIntData*>(this)->Layer(flag));
}

const std::int32_t* SStoreIntData::Layer(int flag) const {
    switch (flag) {
        case DataFlag_Base: return &nbase;
        case DataFlag_item: return &item_extra;
        case DataFlag_status: return &status_extra;
        case DataFlag_skill: return &skill_extra;
        case DataFlag_other: return &other_extra;
        case DataFlag_auras: return &auras_extra;
        default: return nullptr;
    }
}

std::int32_t SStoreIntData::Sum() const {
    std::int32_t sum = 0;
    for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) {
        // Dereferenced unchecked: a flag added below DataFlag_Max needs its case in Layer.
        sum = WrapAdd(sum, *Layer(flag));
    }
    return sum;
}

SStoreIntData operator+(const SStoreIntData& a, const SStoreIntData& b) {
    SStoreIntData r;
    for (int flag = DataWeight::DataFlag_Base; flag < DataWeight::DataFlag_Max; ++flag) {
        *r.Layer(flag) = DataWeight::WrapAdd(*a.Layer(flag), *b.Layer(flag));
    }
    r.UpdateFinal();
    return r;
}

SStoreIntData operator*(const SStoreIntData& a, float factor) {
    SStoreIntData r;
    for (int flag = DataWeight::DataFlag_Base; flag < DataWeight::DataFlag_Max; ++flag) {
        const float product = static_cast<float>(*a.Layer(flag)) * factor;
        *r.Layer(flag) = DataWeight::SaturateToInt32(product);
    }
    // The sum is taken after truncation: layers 3 and 3 times 0.5 give 1 and 1, so the final value
    // is 2, not 3.
    r.UpdateFinal();
    return r;
}

std::int32_t DataWeight::SaturateToInt32(float v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) {
        return 0;
    }
    // 2^31 is exact in float; anything at or above it is past the top.
    if (v >= 2147483648.0f) {
        return INT32_MAX;
    }
    if (v <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(v);
}
