/*
 * Fills the treasure house state from another instance or from the server's record, and empties
 * it. Either fill replaces the scalars, box counts and bag; a null source leaves the state as it
 * was.
 */
#include "Tervalo/Town/CTreasureHouseData.h"

#include "Tervalo/Records/S_TreasureHouseData.h"

namespace {

// The flag, the counts, the end times and the scores, which the stored and
// the server's records name alike.
template <class From>
void CopyValues(CTreasureHouseData& to, const From& from) {
    // A field added here must have the same name in both source types, or the template won't
    // compile.
    to.bDoneFreeDig = from.bDoneFreeDig;
    to.nSpeItemCnt = from.nSpeItemCnt;
    to.lEpicycleOverTime = from.lEpicycleOverTime;
    to.lMatchOverTime = from.lMatchOverTime;
    to.nScore = from.nScore;
    to.nBoxScore = from.nBoxScore;
}

}  // namespace

void CTreasureHouseData::InitData(const CTreasureHouseData* info) {
    // Copying from itself must stop here: clearing the bag below would empty the source before the
    // loop reads it.
    if (info == nullptr || info == this) return;
    CopyValues(*this, *info);
    vBoxCount = info->vBoxCount;
    vTHouseBag.clear();
    for (const CReward& slot : info->vTHouseBag) {
        CReward copy;
        copy.InitData(&slot);
        vTHouseBag.push_back(copy);
    }
}

void CTreasureHouseData::SetServerData(const S_TreasureHouseData* info) {
    if (info == nullptr) return;
    CopyValues(*this, *info);
    vBoxCount.assign(info->vBoxCount.begin(), info->vBoxCount.end());
    // Without this, a second record of 3 slots would leave 6 in the bag.
    vTHouseBag.clear();
    for (const auto& slot : info->vTHouseBag) {
        CReward reward;
        reward.SetServerData(&slot);
        vTHouseBag.push_back(reward);
    }
}

void CTreasureHouseData::Clear() {
    bDoneFreeDig = false;
    nSpeItemCnt = 0;
    nScore = 0;
    nBoxScore = 0;
    lEpicycleOverTime = 0;
    lMatchOverTime = 0;
    vBoxCount.clear();
    vTHouseBag.clear();
}
