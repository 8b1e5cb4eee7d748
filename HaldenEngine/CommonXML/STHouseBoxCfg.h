#pragma once
// A box of the treasure house.

#include <cstdint>
#include <string>

struct STHouseBoxCfg {
    int32_t nBoxID = 0;
    std::string strIcon;
    // Score that buys the box in the exchange; 0 or less: not exchangeable.
    int32_t nExChangeNeedScore = 0;
    int32_t nRate = 0;
    int32_t nQuality = 1;
    std::string strName;
    int32_t nModelID = 0;
    bool bGood = false;
};
