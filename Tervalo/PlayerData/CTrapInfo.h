#pragma once
// One trap item placed in the world.

#include <cstdint>

#include "Stage/math/Vectors.h"

class S_TrapInfo;
class StreamWrapper;

class CTrapInfo {
public:
    void Init() { *this = CTrapInfo{}; }
    void Clear() { Init(); }

    int64_t GetTrapOnlyID() const { return m_m_lTrapOnlyID; }
    void SetTrapOnlyID(int64_t nValue) { m_m_lTrapOnlyID = nValue; }
    int64_t GetTime() const { return m_lTime; }
    void SetTime(int64_t nValue) { m_lTime = nValue; }
    stage::Vector2 GetVecPos() const { return m_vecPos; }
    void SetVecPos(stage::Vector2 vecPos) { m_vecPos = vecPos; }
    int32_t GetStationID() const { return m_nStationID; }
    int32_t GetItemID() const { return m_nItemID; }
    // nTrapID is the trap item's number.
    void SetData(int64_t nTrapOnlyID, int32_t nTrapID, int64_t nTime, stage::Vector2 vecPos, int32_t nStationID);

    void InitData(const CTrapInfo* info);
    void SetServerData(const S_TrapInfo* info);

    // Time (8 bytes), x, y and station (4 each); the unique id and the item
    // number are not part of it.
    void WriteData(StreamWrapper& lf) const;
    // Unique id and item 0 afterwards. False, logged, when the stream ends
    // inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

    // A fresh unique id of a placed trap: 160000 and the raised count that
    // traps share with trucks (GlobleConfig's m_nTrapOnlyIDStart).
    static std::uint64_t NextOnlyID();

private:
    int64_t m_m_lTrapOnlyID = 0;
    int64_t m_lTime = 0;
    stage::Vector2 m_vecPos{0.0f, 0.0f};
    int32_t m_nStationID = 0;
    int32_t m_nItemID = 0;
};
