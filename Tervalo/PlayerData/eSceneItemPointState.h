/*
 * Numbers a point's states 0 and 1, with 2 as bound.
 */
#pragma once

#include <cstdint>

enum eSceneItemPointState : std::int32_t {
    e_Avaliable = 0,
    e_Removed = 1,
    eSceneItemPointStateMax = 2,
};
