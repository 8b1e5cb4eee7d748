#pragma once
// The gyroscope's reports to the server, which the state machine steps: an
// attitude report (request 331) at the first world frame after the server
// switched it on and then once per report period in which the attitude
// moved by at least the threshold, and a sampling log (request 189, action
// 3) of the one-second samples at random intervals once the server set
// both bounds. The server's settings of both are the shared GyroSettings.
// Times are real seconds; main thread only.

#include <cstdint>

#include "Stage/math/Rotation.h"

class GyroTelemetry {
public:
    // The attitude report step of a frame in game state nState.
    void UpdateGyroInfo(std::int32_t nState, float fDTime);
    // The sampling step: one sample, then the log when it is due.
    void UpdateGyroInfo();
    void GyroUpdate();
    static bool InRange(float x, float y, float z);
    // Each component × 1000 truncated toward zero; w is never sent.
    static void ReqSendGyroData(bool bSupport, bool bOpen, bool bChange, const stage::Rotation& change,
                                const stage::Rotation& attitude);

    std::int32_t GyroTotalCount() const { return m_nGyroTotalCount; }
    std::int32_t GyroChangedCount() const { return m_nGyroChangedCount; }
    bool IsChange() const { return m_bIsChange; }

private:
    void NoteChange(const stage::Rotation& attitude);

    bool m_bInitGyro = false;
    bool m_bSupportGyro = false;
    bool m_bIsOpenGyro = false;
    float m_fGyroCurTime = 0.0f;
    stage::Rotation m_vecGyroAttitude;
    stage::Rotation m_vecChangeGyroAttitude;
    bool m_bIsChange = false;
    float m_fGyroUpdateTime = 0.0f;
    bool m_bSettedGyro = false;
    float m_fGryoUpdateInterval = 1.0f;
    std::int32_t m_nGyroTotalCount = 0;
    std::int32_t m_nGyroChangedCount = 0;
    stage::Rotation m_LastGyroAtt;
    float m_fLastSendGyroTime = -100.0f;
    float m_fGyroSendIntervalTime = 1.0f;
};
