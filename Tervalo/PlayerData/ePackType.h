/*
 * Numbers the pack types 0 to 4, with eType_Max bounding them.
 */
#pragma once

enum ePackType : int {
    eType_Pack = 0,
    eType_Spoil = 1,
    eType_Shop = 2,
    eType_Market = 3,
    eType_SpoilExp = 4,
    eType_Max = 5,
};
