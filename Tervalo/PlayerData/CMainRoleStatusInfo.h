#pragma once
// A timed status of the main role as the server keeps it for the player:
// the status id, its duration in seconds and the server time at which the
// duration started.

#include <cstdint>

class S_StatusInfo;
class StreamWrapper;

class CMainRoleStatusInfo {
public:
    void Init() { *this = CMainRoleStatusInfo{}; }
    void Clear() { Init(); }

    int32_t GetStatusID() const { return static_cast<int32_t>(m_nStatusID); }
    int32_t GetActualTime() const { return static_cast<int32_t>(m_nActualTime); }
    int64_t GetTime() const { return m_dwRealStartTime; }
    void SetStatusID(int32_t nValue) { m_nStatusID = nValue; }
    void SetActualTime(int32_t nValue) { m_nActualTime = nValue; }
    void SetTime(int64_t nValue) { m_dwRealStartTime = nValue; }

    void InitData(const CMainRoleStatusInfo* info);
    void SetServerData(const S_StatusInfo* info);

    // Id, duration, start time: three signed 64-bit values.
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

private:
    int64_t m_nStatusID = 0;
    int64_t m_nActualTime = 0;
    int64_t m_dwRealStartTime = 0;
};
