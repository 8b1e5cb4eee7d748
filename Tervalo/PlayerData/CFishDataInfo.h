#pragma once
// The fishing skill: its level and experience, and the uses left on the
// current rod.

#include "Tervalo/PlayerData/CCollectDataInfo.h"

class S_FishDataInfo;
class StreamWrapper;

class CFishDataInfo : public CCollectDataInfo {
public:
    CFishDataInfo() { Init(); }

    void Init() { SetData(1, 0, 0); }
    void Clear() { SetData(0, 0, 0); }

    int32_t GetCount() const { return static_cast<int32_t>(m_nCount); }
    void SetCount(int32_t nValue) { m_nCount = nValue; }
    void SetData(int32_t nLevel, int32_t nExp, int32_t nCount) {
        CCollectDataInfo::SetData(nLevel, nExp);
        m_nCount = nCount;
    }

    void InitData(const CFishDataInfo* info);
    void SetServerData(const S_FishDataInfo* info);

    // Level, experience and rod uses, 8 bytes each.
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

private:
    int64_t m_nCount = 0;
};
