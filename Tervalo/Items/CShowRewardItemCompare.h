#pragma once
// The value key of a reward shown in a list: an item or a hero character,
// by kind and id. Two keys are equal when both values are; the hash is the
// exclusive or of the two.

#include <cstddef>
#include <cstdint>
#include <functional>

class CShowRewardItemCompare {
public:
    enum eEnumType : std::int32_t {
        eEnumType_Item = 0,
        eEnumType_Hero = 1000,
        eEnumType_Max = 1001,
    };

    CShowRewardItemCompare(std::int32_t nType, std::int32_t nItemID) : m_nType(nType), m_nItemID(nItemID) {}

    std::int32_t GetHashCode() const { return m_nType ^ m_nItemID; }
    bool operator==(const CShowRewardItemCompare& other) const = default;

    std::int32_t m_nType;
    std::int32_t m_nItemID;
};

template <>
struct std::hash<CShowRewardItemCompare> {
    std::size_t operator()(const CShowRewardItemCompare& key) const noexcept {
        return std::hash<std::int32_t>{}(key.GetHashCode());
    }
};
