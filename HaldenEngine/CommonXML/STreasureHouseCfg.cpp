/*
 * Resets a treasure-house record for reuse; m_nPlayerCnt and m_nBullCnt are left out, so changed
 * values outlive a Clear.
 */
#include "HaldenEngine/CommonXML/STreasureHouseCfg.h"

void STreasureHouseCfg::Clear() {
    nMapID = 0;
    nItemNeedSilver = 0;
    nItemScore = 0;
    nDigNeedItem = 0;
    nBoxScore = 0;
    nEpicycleTime = 0;
    nMatchTime = 0;
    nResetTime = 0;
    nInformLockTime = 0;
    nUseRateScore2 = 0;
    nUseRateScore3 = 0;
    nOpenRankChar = 0;
    nOpenDoneArena = 0;
    m_nTreasureResID = 0;
    sBox.clear();
    m_fShowModelTime = 1.5f;
}
