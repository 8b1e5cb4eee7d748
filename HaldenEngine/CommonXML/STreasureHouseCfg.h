#pragma once
// The treasure-house settings and its boxes.

#include <cstdint>
#include <vector>

#include "HaldenEngine/CommonXML/STHouseBoxCfg.h"

struct STreasureHouseCfg {
    int32_t nMapID = 0;
    int32_t nItemNeedSilver = 0;
    int32_t nItemScore = 0;
    int32_t nDigNeedItem = 0;
    int32_t nBoxScore = 0;
    int32_t nEpicycleTime = 0;
    int32_t nMatchTime = 0;
    int32_t nResetTime = 0;
    int32_t nInformLockTime = 0;
    int32_t nUseRateScore2 = 0;
    int32_t nUseRateScore3 = 0;
    int32_t nOpenRankChar = 0;
    int32_t nOpenDoneArena = 0;
    std::vector<STHouseBoxCfg> sBox;
    int32_t m_nTreasureResID = 0;
    int32_t m_nPlayerCnt = 20;
    int32_t m_nBullCnt = 20;
    float m_fShowModelTime = 1.5f;

    STreasureHouseCfg() { Clear(); }

    // The first thirteen ints and the digging tool back to 0, no boxes, the
    // box display time back to 1.5 s; the two list counts stay.
    void Clear();
};
