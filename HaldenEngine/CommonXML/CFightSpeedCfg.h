#pragma once
// A fight-speed step and the item that unlocks it.

#include <cstdint>

struct CFightSpeedCfg {
    int32_t nSpeed = 0;
    int32_t nItemID = 0;
};
