#pragma once
// The visiting NPC screen's picks: one entry per asked slot of the visit
// record, in its order, 0 for an empty slot or the unique id of the bag
// item put there (one item may fill several slots). Main thread only.

#include <cstdint>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Core/InstanceHolder.h"

class NpcVisitData : public InstanceHolder<NpcVisitData> {
public:
    // The picks emptied, then one 0 per asked entry of the visit record.
    void InitData();
    // The first empty slot asking exactly nQuality; -1 without one or
    // without a visit record.
    std::int32_t GetEmptyVisitIndex(std::int32_t nQuality) const;
    // 0 outside the list.
    std::int64_t GetVisitItemByIndex(std::int32_t nIndex) const;
    // Ignored outside the list.
    void SetSelVisitItem(std::int32_t nIndex, std::int64_t lOnlyID);
    void RemoveVisitItemByIndex(std::int32_t nIndex) { SetSelVisitItem(nIndex, 0); }
    std::int32_t GetSelVisitItemCount() const;
    std::int32_t GetVisitItemCountByOnlyID(std::int64_t lOnlyID) const;
    // Each picked id with the number of slots it fills, in first-seen order.
    stage::OrderedMap<std::int64_t, std::int32_t> GetSelVisitItem() const;
    void ClearVisitData() { m_lstVisitQualityItem.clear(); }
    const std::vector<std::int64_t>& GetVisitQualityItem() const { return m_lstVisitQualityItem; }

private:
    bool InRange(std::int32_t nIndex) const {
        return nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_lstVisitQualityItem.size();
    }

    std::vector<std::int64_t> m_lstVisitQualityItem;
};
