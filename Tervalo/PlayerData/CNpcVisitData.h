#pragma once
// The NPC visit state: the visit type (0 for none), the visit time as the
// server sends it, and the quality of each visit slot (0 or less for an
// empty slot).

#include <cstdint>
#include <vector>

#include "Stage/runtime/OrderedMap.h"

class S_NpcVisitData;
class StreamWrapper;

class CNpcVisitData {
public:
    void Init() { *this = CNpcVisitData{}; }
    void Clear() { Init(); }

    void SetVisitTime(int64_t lTime) { m_nVisitTime = lTime; }

    // 0 outside the list.
    int32_t GetQualityByIndex(int32_t nIndex) const;
    // The sum of the qualities that are not negative.
    int32_t GetTotalQuality() const;
    // How many qualities are above 0.
    int32_t GetQualityCount() const;
    // Each quality above 0 with the number of slots holding it, in first-seen order.
    stage::OrderedMap<int32_t, int32_t> GetNeedQuality() const;
    // Some quality above 0 is at least nQuality.
    bool IsHaveQuality(int32_t nQuality) const;

    void InitData(const CNpcVisitData* info);
    void SetServerData(const S_NpcVisitData* info);
    // Type (int32), time (int64), the count of qualities (int32), each quality (int32).
    void WriteData(StreamWrapper& lf) const;
    // The list is replaced by the qualities read. False, logged, on a count
    // the remaining bytes cannot hold or a stream that ends early; nothing
    // changes then.
    bool ReadData(StreamWrapper& lf);

    int32_t m_nVisitType = 0;
    int64_t m_nVisitTime = 0;
    std::vector<int32_t> m_lstVisitQuality;
};
