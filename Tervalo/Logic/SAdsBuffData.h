#pragma once
// The advert buff as the server configures it; the screens that show and
// apply the buff read it, and the units of the three times are theirs.

#include <cstdint>
#include <string>

struct SAdsBuffData {
    std::int32_t nAdsBuff_MutExpRate = 0;
    std::int32_t nAdsBuff_MutLiLianExpRate = 0;
    std::int32_t nAdsBuff_HoldTime = 0;
    std::int32_t nAdsBuff_MaxHoldTime = 0;
    std::int32_t nAdsBuff_CDTime = 0;
    std::string strAdsBuff_Icon;
    std::string strAdsBuff_Name;
    std::string strAdsBuff_Desc;

    bool operator==(const SAdsBuffData&) const = default;
};
