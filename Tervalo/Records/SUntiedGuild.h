#pragma once
// A guild alliance: its name, its number, the leading guild, the member
// guilds and the war status. Nothing reads or writes it yet; a new one is
// all zero.

#include <array>
#include <cstdint>

class SUntiedGuild {
public:
    enum eUntiedGuild : std::int32_t { eUntiedGuild_MaxMember = 20 };

    std::array<std::uint8_t, 33> szUntiedName{};
    std::int64_t n64UntiedOnlyID = 0;
    std::uint32_t unUntiedMasterGuildID = 0;
    std::array<std::uint32_t, eUntiedGuild_MaxMember> unArrayUntiedMember{};
    std::int16_t sUCIWARStatus = 0;
};
