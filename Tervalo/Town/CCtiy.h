#pragma once
// The town over one city block: its buildings by id, their levels and
// workers, and the town's current worker count. Nothing in the game holds a
// town yet; it stands beside the block.

#include <cstdint>

#include "Tervalo/PlayerData/CityInfo.h"
#include "Tervalo/PlayerData/CBuild.h"

class CCtiy {
public:
    CityInfo& GetCityInfo() { return m_CityInfo; }
    const CityInfo& GetCityInfo() const { return m_CityInfo; }

    // The block cleared and no workers.
    void Clear();
    // Null when the block has no building of that id.
    CBuild* GetBuild(std::int32_t nBuildID);
    // The building's level + 1; a missing building is added at level 1 with
    // bAutoLv, else 0. The screens are marked dirty either way. The level is
    // 16 bits wide: one at 65535 stays there, logged.
    void BuildLevelUp(std::int32_t nBuildID, bool bAutoLv);
    void CheckUnLockBuild(std::int32_t /*nBuildID*/, std::int32_t /*nLevel*/) {}
    std::int32_t CurWorkerCount() const { return m_nCurWorkerCount; }
    void CurWorkerCount(std::int32_t nCount) { m_nCurWorkerCount = nCount; }
    // The workers of the building whose id is nIndex; 0 when absent.
    std::int32_t GetWorkerByIndex(std::int32_t nIndex);
    void CalWorkerMax() {}

private:
    CityInfo m_CityInfo{"", -1, nullptr};
    std::int32_t m_nCurWorkerCount = 0;
};
