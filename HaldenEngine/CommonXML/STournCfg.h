#pragma once
// The tournament settings: level, the four clock times, fight timing, aid
// and challenge rules.

#include <cstdint>
#include <string>

struct STournCfg {
    int32_t nLevel = 0;
    int32_t nStartHour = 0;
    int32_t nStartMinute = 0;
    int32_t nEndHour = 0;
    int32_t nEndMinute = 0;
    int32_t nJoinStartHour = 0;
    int32_t nJoinStartMinute = 0;
    int32_t nJoinEndHour = 0;
    int32_t nJoinEndMinute = 0;
    int32_t nFightRedayTime = 0;
    // Fight countdown in seconds; the tournament uses 300 when it is below 1.
    int32_t nFightTime = 0;
    int32_t nFightMaxTime = 0;
    int32_t nAidCount = 0;
    int32_t nMinPlayer = 0;
    int32_t nAidAddAtt = 0;
    int32_t nAidAddDef = 0;
    int32_t nAidAddHP = 0;
    int32_t nFightMapID = 0;
    int32_t nChallFreeCnt = 0;
    int32_t nChallAddNeed = 0;
    int32_t nTopOneBuffID = 0;
    std::string strEffectName;
};
