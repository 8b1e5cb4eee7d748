#pragma once
// The gyroscope's reports to the server, kept by the state machine: an
// attitude report (request 331) at the first world frame after the server
// switched it on and then once per report period in which the attitude
// moved by at least the threshold, and a sampling log (request 189, action
// 3) of the one-second samples at random intervals once the server set
// both bounds. Times are real seconds; main thread only.

#include <cstdint>
#include <string_view>

#include "Stage/math/Rotation.h"

class GyroTelemetry {
public:
    // The control text 1113: "<on>*<unused>*<period>*<threshold>[*<min>*<max>]".
    // Fewer than four parts, or a used part that is no integer, change nothing.
    void ParseGyroConfig(std::string_view text);

    // The attitude report step of a frame in game state nState.
    void UpdateGyroInfo(std::int32_t nState, float fDTime);
    // The sampling step: one sample, then the log when it is due.
    void UpdateGyroInfo();
    void GyroUpdate();
    static bool InRange(float x, float y, float z);
    // Each component × 1000 truncated toward zero; w is never sent.
    static void ReqSendGyroData(bool bSupport, bool bOpen, bool bChange, const stage::Rotation& change,
                                const stage::Rotation& attitude);

    bool HaveSendInitGyro() const { return m_bHaveSendInitGyro; }
    void HaveSendInitGyro(bool v) { m_bHaveSendInitGyro = v; }
    float GyroTotalUpdateTime() const { return m_fGyroTotalUpdateTime; }
    void GyroTotalUpdateTime(float v) { m_fGyroTotalUpdateTime = v; }
    std::int32_t GyroErrorCount() const { return m_nGyroErrorCount; }
    void GyroErrorCount(std::int32_t v) { m_nGyroErrorCount = v; }
    float GyroTotalUpdateTimeExMin() const { return m_fGyroTotalUpdateTimeExMin; }
    void GyroTotalUpdateTimeExMin(float v) { m_fGyroTotalUpdateTimeExMin = v; }
    float GyroTotalUpdateTimeExMax() const { return m_fGyroTotalUpdateTimeExMax; }
    void GyroTotalUpdateTimeExMax(float v) { m_fGyroTotalUpdateTimeExMax = v; }
    std::int32_t GyroTotalCount() const { return m_nGyroTotalCount; }
    std::int32_t GyroChangedCount() const { return m_nGyroChangedCount; }
    bool IsChange() const { return m_bIsChange; }

private:
    void NoteChange(const stage::Rotation& attitude);

    bool m_bHaveSendInitGyro = false;
    bool m_bInitGyro = false;
    bool m_bSupportGyro = false;
    bool m_bIsOpenGyro = false;
    float m_fGyroCurTime = 0.0f;
    float m_fGyroTotalUpdateTime = 1.0f;
    std::int32_t m_nGyroErrorCount = 0;
    float m_fGyroTotalUpdateTimeExMin = 0.0f;
    float m_fGyroTotalUpdateTimeExMax = 0.0f;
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
