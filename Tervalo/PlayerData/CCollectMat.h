#pragma once
// One gathered map point: its collect id, how often it was gathered, when,
// and where.

#include <cstdint>

#include "Stage/math/Vectors.h"

class S_CollectMat;
class StreamWrapper;

class CCollectMat {
public:
    void Init() { SetData(0, 0, 0, {0.0f, 0.0f}); }
    void Clear() { Init(); }

    int32_t GetCollectID() const { return static_cast<int32_t>(m_strCollectID); }
    int32_t GetCollectCount() const { return static_cast<int32_t>(m_strCollectCnt); }
    int64_t GetCollectTime() const { return m_strTime; }
    stage::Vector2 GetPos() const { return m_vecPos; }
    void SetCollectID(int32_t nValue) { m_strCollectID = nValue; }
    void SetCollectCount(int32_t nValue) { m_strCollectCnt = nValue; }
    void SetCollectTime(int64_t nValue) { m_strTime = nValue; }
    void SetPos(stage::Vector2 vecPos) { m_vecPos = vecPos; }
    void SetData(int32_t nCollectID, int32_t nCount, int64_t lTime, stage::Vector2 vecPos);

    void InitData(const CCollectMat* info);
    void SetServerData(const S_CollectMat* info);

    // Collect id, count and time (8 bytes each), then x and y (4 each).
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

private:
    int64_t m_strCollectID = 0;
    int64_t m_strCollectCnt = 0;
    int64_t m_strTime = 0;
    stage::Vector2 m_vecPos{0.0f, 0.0f};
};
