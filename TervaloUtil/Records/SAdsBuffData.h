#pragma once
// The advert buff the server announces in a control text.

#include <cstdint>
#include <string>

struct SAdsBuffData {
    int32_t nAdsBuff_MutExpRate = 0;
    int32_t nAdsBuff_MutLiLianExpRate = 0;
    int32_t nAdsBuff_HoldTime = 0;
    int32_t nAdsBuff_MaxHoldTime = 0;
    int32_t nAdsBuff_CDTime = 0;
    std::string strAdsBuff_Icon;
    std::string strAdsBuff_Name;
    std::string strAdsBuff_Desc;
};
