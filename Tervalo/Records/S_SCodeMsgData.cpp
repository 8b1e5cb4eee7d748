/*
 * Keeps the blink and shock time limits with the needed counts per step, and answers for unlisted
 * steps with a default.
 */
#include "Tervalo/Records/S_SCodeMsgData.h"

namespace {

// Signals at a step the server gave no count for.
constexpr int32_t kDefaultNeedCount = 10;

}  // namespace

void S_SCodeMsgData::Init() {
    nBlinkTimeMin = 0;
    nBlinkTimeMax = 0;
    nShockTimeMin = 0;
    nShockTimeMax = 0;
    vNeedCnt.clear();
    vNeedCntFalse.clear();
}

void S_SCodeMsgData::SetServerData(const S_SCodeMsgData* other) {
    if (other == nullptr) return;
    // The lists below are appended to, so they must be emptied first; other has to be a different
    // record, since Init would wipe it.
    Init();
    nBlinkTimeMin = other->nBlinkTimeMin;
    nBlinkTimeMax = other->nBlinkTimeMax;
    nShockTimeMin = other->nShockTimeMin;
    nShockTimeMax = other->nShockTimeMax;
    vNeedCnt.insert(vNeedCnt.end(), other->vNeedCnt.begin(), other->vNeedCnt.end());
    vNeedCntFalse.insert(vNeedCntFalse.end(), other->vNeedCntFalse.begin(), other->vNeedCntFalse.end());
}

// second: the vibration variant on a device that cannot vibrate.
int32_t S_SCodeMsgData::GetNeedCount(int32_t step, bool second) const {
    const std::vector<int32_t>& counts = second ? vNeedCntFalse : vNeedCnt;
    // With counts {3, 5}, step 1 gives 5, while steps 2 and -1 give 10.
    if (step < 0 || static_cast<std::size_t>(step) >= counts.size()) return kDefaultNeedCount;
    return counts[static_cast<std::size_t>(step)];
}

// The number of steps in the normal list, not the count a step needs.
int32_t S_SCodeMsgData::GetNeedCnt() const { return static_cast<int32_t>(vNeedCnt.size()); }
