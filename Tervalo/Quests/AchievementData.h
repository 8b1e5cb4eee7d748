#pragma once
// The achievement screen's lists: rows sharing a counter are tiers, and
// only the first tier not yet claimed is listed (claimable rows first, then
// unfinished ones); the paid types are left out while recharging is closed.
// The main screen's alert is lit by a claimable row of the list the screen
// builds, so the dot never lights with nothing to claim. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Utilites/Core/InstanceHolder.h"

class CAchievementPair;

class AchievementData : public InstanceHolder<AchievementData> {
public:
    using Rows = std::vector<std::shared_ptr<const CAchievementPair>>;

    // A claimable row on the list of UpdateAchieve(LogicCommon.IsOpenRc).
    bool IsHaveFinishAchieve();
    void UpdateAchieve(bool bShowVp);

    std::int32_t CurStartIndex() const { return m_nCurStarIndex; }
    void CurStartIndex(std::int32_t v) { m_nCurStarIndex = v; }
    std::int32_t ShowCount() const { return m_nShowCount; }

    const Rows& AllInfo() const { return m_vecAllInfo; }
    const Rows& CanReward() const { return m_vecCanReward; }
    const Rows& NoFinish() const { return m_vecNoFinish; }

    // Types 7 to 9: VIP, monthly VIP and recharge.
    static bool IsPaidType(const CAchievementPair& row);

private:
    std::int32_t m_nShowCount = 5;
    std::int32_t m_nCurStarIndex = 0;
    Rows m_vecAllInfo;
    Rows m_vecCanReward;
    Rows m_vecNoFinish;
    // The tasks UpdateAchieve has listed, sorted: kept from call to call.
    std::vector<std::int32_t> m_usedTasks;
};
