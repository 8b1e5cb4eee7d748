#pragma once
// The key under which a creature files a result it has still to show: one
// result per attacker and time stamp.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>

struct CSeeDamgeCompare {
    CSeeDamgeCompare() = default;
    CSeeDamgeCompare(float fTime, std::uint64_t uOnlyID) : m_fTime(fTime), m_uOnlyID(uOnlyID) {}

    // Float equality: +0 equals -0, and a NaN time matches nothing.
    friend bool operator==(const CSeeDamgeCompare& a, const CSeeDamgeCompare& b) {
        return a.m_fTime == b.m_fTime && a.m_uOnlyID == b.m_uOnlyID;
    }

    float m_fTime = 0.0f;
    std::uint64_t m_uOnlyID = 0;
};

template <>
struct std::hash<CSeeDamgeCompare> {
    std::size_t operator()(const CSeeDamgeCompare& key) const noexcept {
        // Both zeros hash as +0, as they are equal.
        const std::uint32_t timeBits = key.m_fTime == 0.0f ? 0u : std::bit_cast<std::uint32_t>(key.m_fTime);
        return std::hash<std::uint32_t>{}(timeBits) ^ std::hash<std::uint64_t>{}(key.m_uOnlyID);
    }
};
