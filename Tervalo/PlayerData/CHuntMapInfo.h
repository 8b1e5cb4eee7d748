#pragma once
// One placed hunting trap. Its 64-bit counters are read back through their
// low 32 bits, as every 64-bit counter of the master block is.

#include <cstdint>

#include "Stage/math/Vectors.h"

class S_HuntMapInfo;
class StreamWrapper;

class CHuntMapInfo {
public:
    CHuntMapInfo() { Init(); }
    // Trap, time and position back to zero; the caught flag stays.
    void Init();
    void Clear();

    bool IsBeHunt() const { return m_bIsBeHunt; }
    void IsBeHunt(bool value) { m_bIsBeHunt = value; }
    int32_t GetTrapID() const { return static_cast<int32_t>(m_nTrapID); }
    int64_t GetTime() const { return static_cast<int32_t>(static_cast<uint32_t>(m_lTime)); }
    stage::Vector2 GetVecPos() const { return m_vecPos; }
    void SetTrapID(int32_t nValue) { m_nTrapID = nValue; }
    void SetTime(int64_t nValue) { m_lTime = nValue; }
    void SetVecPos(float x, float y) { m_vecPos = {x, y}; }
    void SetData(int32_t nTrapID, int64_t nTime, float x, float y, bool bIsHunt);
    void InitData(const CHuntMapInfo* info);
    void SetServerData(const S_HuntMapInfo* info);

    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

private:
    int64_t m_nTrapID = 0;
    int64_t m_lTime = 0;
    stage::Vector2 m_vecPos{0.0f, 0.0f};
    bool m_bIsBeHunt = false;
};
