#pragma once
// The growing skill: its level and experience, and the planted plots by plot
// map id (each plot's map id is its key).

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CCollectDataInfo.h"
#include "Tervalo/PlayerData/CGrowMapInfo.h"

class S_GrowDataInfo;
class StreamWrapper;

class CGrowDataInfo : public CCollectDataInfo {
public:
    void Init() {
        CCollectDataInfo::Init();
        m_dicGrowMapInfo.Clear();
    }
    void Clear() {
        CCollectDataInfo::Clear();
        m_dicGrowMapInfo.Clear();
    }

    CGrowMapInfo* GetGrowMapInfo(int32_t nGrowMapID) { return m_dicGrowMapInfo.Find(nGrowMapID); }
    // Overwrites the plot of that id when there is one, else adds it.
    CGrowMapInfo& AddGrowMapInfo(int32_t nGrowMapID, int32_t nGrowID, int32_t nState, int64_t lTime,
                                 int32_t nEventID, int32_t nHealth, stage::Vector2 vecPos, int32_t nStationID);
    // Always 0.
    int32_t RemoveGrowMapInfo(int32_t nGrowMapID);
    const stage::OrderedMap<int32_t, CGrowMapInfo>& GetAllGrowMapInfo() const { return m_dicGrowMapInfo; }

    // Each plot packed anew against the current clock.
    void InitData(const CGrowDataInfo* info);
    // Each server plot under its own map id; a repeated one keeps the first.
    void SetServerData(const S_GrowDataInfo* info);

    // Level and experience (8 bytes each), the plot count (4), then each plot
    // as its map id (4) and its body.
    void WriteData(StreamWrapper& lf) const;
    // Adds the plots read to those already held (a repeated map id keeps the
    // first, logged). False, logged, on a count the remaining bytes cannot
    // hold or a stream that ends early; nothing changes then.
    bool ReadData(StreamWrapper& lf);

private:
    stage::OrderedMap<int32_t, CGrowMapInfo> m_dicGrowMapInfo;
};
