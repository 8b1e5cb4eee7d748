#pragma once
// A guild member's basic data; the name is a fixed 33-byte field.

#include <array>
#include <cstdint>

class SNewGuild_PlayerBasicInfo {
public:
    int32_t nDBID = 0;
    int32_t nGuildID = 0;
    int16_t shLevel = 0;
    int16_t usProfession = 0;
    std::array<uint8_t, 33> szCharacterName{};
    float fAreaX = 0.0f;
    float fAreaY = 0.0f;
};
