#pragma once
// The player's treasure-house record: the free dig of the epicycle, the
// special items, the end times of the epicycle and of the match (server
// seconds), the scores, the boxes held per box kind (kinds 0 to 7) and the
// bag of dug rewards.

#include <cstdint>
#include <vector>

#include "Tervalo/PlayerData/CReward.h"

class S_TreasureHouseData;

class CTreasureHouseData {
public:
    static constexpr std::int32_t kBoxKinds = 8;
    static constexpr std::int32_t kBagSlots = 80;

    std::int32_t GetSpeItemCnt() const { return nSpeItemCnt; }
    std::int64_t GetScore() const { return nScore; }
    std::int32_t GetBoxScore() const { return nBoxScore; }
    void SetSpeItemCnt(std::int32_t nValue) { nSpeItemCnt = nValue; }
    void SetScore(std::int64_t nValue) { nScore = nValue; }
    void SetBoxScore(std::int32_t nValue) { nBoxScore = nValue; }

    // A whole copy of another record; nothing for none.
    void InitData(const CTreasureHouseData* info);
    // The server's record: its 8 box counts and 80 bag places, an empty
    // place giving an empty reward; nothing for none.
    void SetServerData(const S_TreasureHouseData* info);
    // Flag, numbers and end times back to 0, both lists empty.
    void Clear();

    bool bDoneFreeDig = false;
    std::int32_t nSpeItemCnt = 0;
    std::int64_t lEpicycleOverTime = 0;
    std::int64_t lMatchOverTime = 0;
    std::int64_t nScore = 0;
    std::int32_t nBoxScore = 0;
    std::vector<std::int32_t> vBoxCount;
    std::vector<CReward> vTHouseBag;
};
