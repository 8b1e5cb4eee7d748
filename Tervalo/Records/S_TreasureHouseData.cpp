// The treasure bag travels as pairs of numbers, item and count: at most 80
// pairs fill the bag's places in order; a last number without a partner is
// left out rather than read past the array.

#include "Tervalo/Records/S_TreasureHouseData.h"

void S_TreasureHouseData::InitJson() {
    InitJsonFields();
    if (!strJ8) return;
    const std::vector<int32_t>& pairs = *strJ8;
    for (std::size_t j = 0; j < vTHouseBag.size() && 2 * j + 1 < pairs.size(); ++j) {
        SReward reward;
        reward.nItemID = pairs[2 * j];
        reward.nItemCnt = pairs[2 * j + 1];
        vTHouseBag[j] = reward;
    }
}
