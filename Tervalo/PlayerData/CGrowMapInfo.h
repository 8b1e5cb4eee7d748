#pragma once
// One planted plot. The event value packs the event id (units digit) with
// the seconds left in the current state at the moment it was set (times
// ten above it), so that the remaining time can be re-based on a later
// clock.

#include <cstdint>

#include "Stage/math/Vectors.h"

class S_GrowMapInfo;
class StreamWrapper;

class CGrowMapInfo {
public:
    void Init();
    void Clear() { Init(); }

    int32_t GetGrowMapID() const { return m_nGrowMapID; }
    int32_t GetGrowID() const { return static_cast<int32_t>(m_nGrowID); }
    int64_t GetTime() const { return m_nTime; }
    int32_t GetState() const { return static_cast<int32_t>(m_nState); }
    int32_t GetEventID() const { return static_cast<int32_t>(m_nEventID) % 10; }
    int32_t GetLeftTime() const { return static_cast<int32_t>(m_nEventID) / 10; }
    int32_t GetHealth() const { return static_cast<int32_t>(m_nHealth); }
    stage::Vector2 GetPos() const { return m_vecPos; }
    int32_t GetStationID() const { return m_nStationID; }
    // The stored value as it is, packed time included.
    int64_t GetPackedEvent() const { return m_nEventID; }

    void SetGrowMapID(int32_t nValue) { m_nGrowMapID = nValue; }
    void SetGrowID(int32_t nValue) { m_nGrowID = nValue; }
    // The event is packed anew against the new end time.
    void SetTime(int64_t nValue);
    void SetState(int32_t nValue) { m_nState = nValue; }
    // Adds the seconds left until the end time when the server clock is
    // known and the end time has not passed.
    void SetEventID(int32_t nValue);
    // Stores the value as it is (the server's packed value).
    void SetEventIDEx(int32_t nValue) { m_nEventID = nValue; }
    void SetHeath(int32_t nValue) { m_nHealth = nValue; }
    void SetData(int32_t nGrowMapID, int32_t nGrowID, int64_t nTime, int32_t nState, int32_t nEventID,
                 int32_t nHealth, stage::Vector2 vecPos, int32_t nStationID);

    void InitData(const CGrowMapInfo* info);
    void SetServerData(const S_GrowMapInfo* info);

    // The plot's body, without its map id: crop, state, end time, the packed
    // event as stored and health (8 bytes each), x and y, station (4 each).
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the body; nothing changes then.
    bool ReadData(StreamWrapper& lf);

private:
    int32_t m_nGrowMapID = 0;
    int64_t m_nGrowID = 0;
    int64_t m_nState = 0;
    int64_t m_nTime = 0;
    int64_t m_nEventID = 0;
    int64_t m_nHealth = 0;
    stage::Vector2 m_vecPos{0.0f, 0.0f};
    int32_t m_nStationID = 0;
};
