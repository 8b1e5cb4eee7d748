#pragma once
// The server's settings of the gyroscope's reports (control text 1113):
// whether the attitude reports are on, their period and threshold, and the
// bounds of the sampling log's random interval. They may arrive before the
// state machine's telemetry reads them, so they are kept here. Main thread
// only.

#include <cstdint>
#include <string_view>

class GyroSettings {
public:
    static GyroSettings& Instance();

    // "<on>*<unused>*<period>*<threshold>[*<min>*<max>]". Fewer than four
    // parts, or a used part that is no integer, change nothing.
    void ParseGyroConfig(std::string_view text);

    // The attitude reports are on.
    bool HaveSendInitGyro() const { return m_bHaveSendInitGyro; }
    // The report period in real seconds.
    float GyroTotalUpdateTime() const { return m_fGyroTotalUpdateTime; }
    // The change, in thousandths of a component, that counts as a move.
    std::int32_t GyroErrorCount() const { return m_nGyroErrorCount; }
    // The sampling log's interval bounds; the log is off while either is 0.
    float GyroTotalUpdateTimeExMin() const { return m_fGyroTotalUpdateTimeExMin; }
    float GyroTotalUpdateTimeExMax() const { return m_fGyroTotalUpdateTimeExMax; }

private:
    bool m_bHaveSendInitGyro = false;
    float m_fGyroTotalUpdateTime = 1.0f;
    std::int32_t m_nGyroErrorCount = 0;
    float m_fGyroTotalUpdateTimeExMin = 0.0f;
    float m_fGyroTotalUpdateTimeExMax = 0.0f;
};
