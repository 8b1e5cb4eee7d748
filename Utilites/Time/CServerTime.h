#pragma once
// The client's copy of the game server's clock.
//
// The server sends its wall time as a fixed-width text (reply 1003); the clock
// applies it and then advances it from the frame time that UIUpdate hands to
// UpdateUI each frame. Once a second of accumulated frame time it runs the
// one-second pass (alerts, screen timers, the day clock, the online-time
// count, the save check) and every sixty seconds the hunger hook; it asks the
// server for the time again (request 94) when its server time enters minute
// 59 and minute 0. Server time is UTC+8 without daylight saving; the device
// zone only enters m_NowServerTime, m_nOffSec and DayToDataTime's local form.
//
// The send-time estimate follows the device's monotonic clock, so changing the
// device's wall clock does not move it; the client stamp sent with position
// reports keeps its wall-clock form (UnManagedHelper::HQ_TimeGetTime).
//
// One object, made by Instance(); not a registered singleton. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/NullableString.h"
#include "Utilites/Time/IServerTimeServices.h"

class CServerTime {
public:
    // Time kinds of the main role's stored times that the clock reads/writes.
    static constexpr int eRT_OutLine = 2;
    static constexpr int eRT_OnlineToday = 39;

    // The fields of a time text such as "Sun Feb 29 23:58:30 2032".
    struct TimeText {
        short week = -1;  // 1 Monday ... 7 Sunday, -1 for an unknown name
        stage::DateTime time;  // unspecified kind
    };

    // Use Instance(); a separate object is for tests.
    CServerTime() = default;

    static CServerTime& Instance();
    static void ResetInstance();  // tests only

    // The neighbour services; nullptr removes them.
    void SetServices(std::shared_ptr<IServerTimeServices> services) { m_services = std::move(services); }
    bool HasServices() const { return m_services != nullptr; }

    // --- lifecycle and time setting
    bool IsInitedTime() const { return m_bInit; }
    void CloseTime() { m_bInit = false; }
    void ClearAll();
    // An empty or absent text is ignored (true). A text that does not have the
    // layout is rejected with a logged error (false) and changes nothing but
    // m_strServerTime.
    bool SetServerTime(const stage::NullableString& strTime);
    void SetServerTime_Local(stage::DateTime time);
    static int GetMonthByString(std::string_view text);
    static short GetWeekByString(std::string_view text);
    // Reply 1003 (slot strJ1 → strTime, strJ2 → lServerTime). False when the
    // text was rejected; the estimate and the status timers are then left.
    bool OnAckServerTime(const stage::NullableString& strTime, std::int64_t lServerTime);
    void ReqServerTime();
    void GamePause(bool bPause);
    bool IsInactive() const { return m_bInactive; }

    // The fixed-width text read by position (UTF-16 positions, as the text's
    // characters are counted); nullopt when it does not have the layout.
    static std::optional<TimeText> ParseTimeText(std::string_view text);

    // --- ticking
    void UpdateUI(float fDTime);
    void RefreshTime_1sec(float fDTime);
    // The two flags have no effect.
    void CheckReqTime(float fDTime, bool bNoCheckTime = false, bool bResetInit = false);

    // --- reading the clock
    stage::DateTime GetServerTime() const;       // whole seconds, unspecified
    stage::DateTime GetLocalServerTime() const;  // the same from m_NowServerTime
    std::int64_t GetNowTime(bool bMilliSecond) const;
    std::int64_t GetTimeDiff(std::int64_t lTime) const;
    double GetTimeOffset() const { return m_nOffSec; }
    short GetServerWeek() const { return m_stServerWeek; }
    void SetServerWeek(short stWeek) { m_stServerWeek = stWeek; }
    int GetCurMonthDays() const;
    // Hours outside 0-23 or minutes outside 0-59 are logged and give false; an
    // end before the start is never true (no wrap past midnight).
    bool IsInTimeRange(int nStartHour, int nStartMinute, int nEndHour, int nEndMinute) const;

    // --- server time stamps (Unix seconds) to server time, marked universal.
    // A stamp outside the date range is logged and clamped to the first or
    // last representable time.
    stage::DateTime secondToDataTime(std::int64_t second, bool bCheckNowTime = false) const;
    stage::DateTime secondToDataTimeEx(std::int64_t second) const;
    // "yyyy-MM-dd HH:mm:ss" of the server time, or with bLocal of the device's
    // local time of that moment.
    std::string DayToDataTime(std::int64_t second, bool bLocal) const;

    // --- other operations
    void CheckResetTaskCount();
    void ChangeOnlyID(std::int64_t lID);
    static std::int64_t GetBootTime();
    void CheckSendTime(bool bReset);
    std::int64_t GetSendClientTime() const { return m_lLastSendMoveTime; }
    std::int64_t GetSendServerTime() const { return m_lServerHQTime; }

    // --- state, in the system's order
    stage::DateTime m_NowServerTime;
    stage::DateTime m_NowRealServerTime;
    std::string m_strServerTime;
    short m_stServerWeek = -1;
    bool m_bInit = false;
    bool m_bLocalInit = false;
    stage::DateTime m_lastTime;
    float m_curTime = 0.0f;
    double m_nOffSec = 0.0;
    bool m_bInactive = false;
    float m_SumTime = 0.0f;
    // Set by GameHeroMgr.AddOnlineToday when the minors' limit is reached;
    // nothing clears it.
    bool m_bIsProtect = false;
    std::int64_t m_lServerHQTime = 0;
    std::int64_t m_lLastSendMoveTime = 0;

private:
    IServerTimeServices* Services() const { return m_services.get(); }
    IServerTimeServices* MainRole() const;
    static std::int64_t MonotonicMilliseconds();

    // Monotonic reading at the last send stamp: the intervals added to the
    // estimate are measured on it.
    std::int64_t m_lLastSendMonotonic = 0;
    std::shared_ptr<IServerTimeServices> m_services;
};
