#pragma once
// The area of a hit: its shape and size, the statuses it puts on the caster
// and the targets, and the side it hits (eCampFlag).

#include <cstdint>
#include <functional>
#include <type_traits>

struct CPartDamge {
    friend bool operator==(const CPartDamge&, const CPartDamge&) = default;
    // Equality against any object: false for every other class.
    template <class T>
    bool Equals(const T& other) const {
        if constexpr (std::is_same_v<T, CPartDamge>) {
            return *this == other;
        } else {
            return false;
        }
    }

    std::uint16_t shCastType = 0;
    float fRadius = 0.0f;
    float fAngle = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    float fCastDistance = 0.0f;
    std::uint16_t shStatusID_AddMe = 0;
    std::uint16_t shstatusLevel_AddMe = 0;
    std::uint16_t shStatusID_AddTarget = 0;
    std::uint16_t shstatusLevel_AddTarget = 0;
    std::uint16_t shCampFlag = 0;
    std::uint16_t shAOEPointCount = 0;
};

template <>
struct std::hash<CPartDamge> {
    std::size_t operator()(const CPartDamge& p) const noexcept {
        const std::hash<float> hf;
        const std::hash<std::uint16_t> hs;
        return hs(p.shCastType) ^ hf(p.fRadius) ^ hf(p.fAngle) ^ hf(p.fWidth) ^ hf(p.fHeight) ^
               hf(p.fCastDistance) ^ hs(p.shStatusID_AddMe) ^ hs(p.shstatusLevel_AddMe) ^
               hs(p.shStatusID_AddTarget) ^ hs(p.shstatusLevel_AddTarget) ^ hs(p.shCampFlag) ^
               hs(p.shAOEPointCount);
    }
};
