#pragma once
// One monster a quest places on the map.

#include <cstdint>

struct CTaskMonsterElement {
    int32_t m_nDiff = 0;
    float m_fPosX = 0.0f;
    float m_fPosY = 0.0f;
    int32_t m_nStationID = 0;
};
