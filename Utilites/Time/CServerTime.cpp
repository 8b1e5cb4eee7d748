/*
 * Turns the server's time text into two running clocks and moves both forward by accumulated frame
 * time. A text goes through ParseTimeText into SetServerTime, which sets m_NowRealServerTime,
 * m_NowServerTime and the device offset; OnAckServerTime then restarts the send-time estimate.
 * UpdateUI ticks once either init flag is set, and its one-second step drives RefreshTime_1sec and
 * CheckReqTime, which reach the rest of the game through IServerTimeServices. Stamp conversions go
 * through ConvertDataTimeHelper, and a stamp out of range is logged and clamped.
 */
#include "Utilites/Time/CServerTime.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "Stage/core/FrameClock.h"
#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Time/ConvertDataTimeHelper.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Core/KeptInstance.h"
#include "Utilites/Core/ResetRegistry.h"

using stage::DateTime;
using stage::DateTimeKind;

namespace {

// Exact, case-sensitive comparison. The cast through unsigned char keeps a byte of 0x80 or more
// from being sign-extended where char is signed.
bool EqualsAscii(std::u16string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != static_cast<char16_t>(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// A decimal field as the language's integer parse reads it: white space
// around, one sign, ASCII digits, no overflow.
bool ParseField(std::u16string_view field, int& value) {
    std::string text;
    text.reserve(field.size());
    for (char16_t c : field) {
        // A character outside ASCII is never part of a number.
        if (c >= 0x80) return false;
        text.push_back(static_cast<char>(c));
    }
    std::int32_t v = 0;
    if (!stage::TryParseInt32(text, v)) return false;
    value = v;
    return true;
}

constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kWeeks[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Gives 1 to 12, or 0 for an unknown name; 0 is no calendar month, so ParseTimeText leaves its
// refusal to TryCreate.
int MonthOf(std::u16string_view text) {
    for (int i = 0; i < 12; ++i)
        if (EqualsAscii(text, kMonths[i])) return i + 1;
    return 0;
}

short WeekOf(std::u16string_view text) {
    for (int i = 0; i < 7; ++i)
        if (EqualsAscii(text, kWeeks[i])) return static_cast<short>(i + 1);
    return -1;
}

// Cuts the fraction of a second and drops the kind mark, so 12:00:01.7 becomes 12:00:01,
// unspecified.
DateTime WholeSeconds(DateTime t) {
    return DateTime::SpecifyKind(DateTime(t.Ticks() - t.Ticks() % stage::TimeSpan::TicksPerSecond),
                                 DateTimeKind::Unspecified);
}

// The device's local clock in milliseconds, in the wall-clock form that the
// server is sent.
std::int64_t DeviceLocalMilliseconds() { return UnManagedHelper::HQ_TimeGetTime(); }

}  // namespace

CServerTime& CServerTime::Instance() {
    return KeptInstance<CServerTime>::Get([](std::unique_ptr<CServerTime>& made) {
        made = std::make_unique<CServerTime>();
        ResetRegistry::Register(&CServerTime::ResetInstance);
    });
}

void CServerTime::ResetInstance() { KeptInstance<CServerTime>::Reset(); }

// Folds "no services" and "no main role" into one null result, so callers need a single test
// before using the role.
IServerTimeServices* CServerTime::MainRole() const {
    IServerTimeServices* s = Services();
    return (s != nullptr && s->HasMainRole()) ? s : nullptr;
}

std::int64_t CServerTime::MonotonicMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(stage::FrameClock::GetInstance().MonotonicNow())
        .count();
}

// ---- lifecycle and time setting ---------------------------------------------

void CServerTime::ClearAll() {
    m_bInit = false;
    m_bLocalInit = false;
    m_curTime = 0.0f;
    m_SumTime = 0.0f;
}

int CServerTime::GetMonthByString(std::string_view text) { return MonthOf(stage::ToUtf16(text)); }

short CServerTime::GetWeekByString(std::string_view text) { return WeekOf(stage::ToUtf16(text)); }

std::optional<CServerTime::TimeText> CServerTime::ParseTimeText(std::string_view text) {
    const std::u16string u = stage::ToUtf16(text);
    // The last field, the year, takes positions 20 to 23, so 24 units are the least that the
    // substr calls below need. Anything after them is ignored.
    if (u.size() < 24) return std::nullopt;
    const std::u16string_view v(u);
    TimeText result;
    // An unknown weekday name leaves -1 and does not reject the text, unlike a bad number or date.
    // In "Sun Feb 29 23:58:30 2032" the fields start at 0, 4, 8, 11, 14, 17 and 20; the separators
    // between them are not checked.
    result.week = WeekOf(v.substr(0, 3));
    const int month = MonthOf(v.substr(4, 3));
    int day = 0, hour = 0, minute = 0, second = 0, year = 0;
    if (!ParseField(v.substr(8, 2), day) || !ParseField(v.substr(11, 2), hour) ||
        !ParseField(v.substr(14, 2), minute) || !ParseField(v.substr(17, 2), second) ||
        !ParseField(v.substr(20, 4), year))
        return std::nullopt;
    const auto time = DateTime::TryCreate(year, month, day, hour, minute, second);
    if (!time) return std::nullopt;
    result.time = *time;
    return result;
}

bool CServerTime::SetServerTime(const stage::NullableString& strTime) {
    // Counts as success, so OnAckServerTime still takes over lServerTime when the reply carries no
    // text.
    if (strTime.IsNullOrEmpty()) return true;
    m_strServerTime = strTime.Value();
    const auto parsed = ParseTimeText(m_strServerTime);
    if (!parsed) {
        DebugCustom::LogError("CServerTime: time text refused: \"" + stage::ToValidUtf8(m_strServerTime) + "\"");
        return false;
    }
    m_stServerWeek = parsed->week;
    m_NowRealServerTime = parsed->time;
    // The parsed value is unspecified and therefore counts as device-local; the round trip through
    // universal time marks it local without shifting it to another zone.
    m_NowServerTime = m_NowRealServerTime.ToUniversalTime().ToLocalTime();
    // Positive when the device's clock reads ahead: device 10:00:05 against server 10:00:00 gives
    // 5. A zone difference is part of this number too.
    m_nOffSec = (DateTime::Now() - m_NowServerTime).TotalSeconds();
    // Equal to the new time, so the jump itself does not look like a change of minute to
    // CheckReqTime.
    m_lastTime = m_NowRealServerTime;
    m_bInit = true;
    return true;
}

void CServerTime::SetServerTime_Local(DateTime time) {
    m_NowServerTime = time;
    m_NowRealServerTime = time;
    m_lastTime = time;
    // Numbered 1 Monday ... 7 Sunday like a server text.
    const int dow = time.DayOfWeek();
    m_stServerWeek = static_cast<short>(dow == 0 ? 7 : dow);
    // Keeps the clock ticking through m_bLocalInit but marks it as not server-confirmed:
    // RefreshTime_1sec then skips AddOnlineToday, and GetCurMonthDays gives 0.
    m_bInit = false;
    m_bLocalInit = true;
}

bool CServerTime::OnAckServerTime(const stage::NullableString& strTime, std::int64_t lServerTime) {
    if (!SetServerTime(strTime)) return false;
    m_lServerHQTime = lServerTime;
    m_lLastSendMoveTime = DeviceLocalMilliseconds();
    // Must be taken together with m_lServerHQTime: CheckSendTime adds the monotonic time passed
    // since this reading to that estimate.
    m_lLastSendMonotonic = MonotonicMilliseconds();
    if (IServerTimeServices* role = MainRole()) role->InitStatusTime();
    return true;
}

void CServerTime::ReqServerTime() {
    if (IServerTimeServices* s = Services()) {
        s->SendReqServerTime();
    } else {
        DebugCustom::LogWarning("CServerTime: no network service, request 94 not sent");
    }
}

void CServerTime::GamePause(bool bPause) {
    m_bInactive = bPause;
    if (!bPause) CheckReqTime(0.0f);
}

// ---- ticking --------------------------------------------------------------------

void CServerTime::UpdateUI(float fDTime) {
    if (!m_bInit && !m_bLocalInit) return;
    if (!std::isfinite(fDTime)) {
        // One NaN would stop the clock for good.
        DebugCustom::LogError("CServerTime.UpdateUI: a frame time that is not a number is ignored");
        return;
    }
    m_curTime += fDTime;
    // Frames are collected until they make a full second, and then the whole sum is applied: three
    // frames of 0.4 s advance both clocks by 1200 ms, not 1000.
    if (!(m_curTime >= 1.0f)) return;

    // The single-precision product, then the nearest whole millisecond.
    const float millis = m_curTime * 1000.0f;
    try {
        m_NowRealServerTime = m_NowRealServerTime.AddMilliseconds(static_cast<double>(millis));
        m_NowServerTime = m_NowServerTime.AddMilliseconds(static_cast<double>(millis));
    } catch (const stage::ArgumentError&) {
        DebugCustom::LogError("CServerTime: the clock cannot advance past the end of the date range");
    }

    // Runs after the clocks have moved and before m_curTime is cleared, since the pass needs the
    // full accumulated time.
    RefreshTime_1sec(m_curTime);

    m_SumTime += m_curTime;
    // Zero rather than minus one second, because the part above one second has already been added
    // to the clocks.
    m_curTime = 0.0f;
    if (m_SumTime >= 60.0f) {
        if (IServerTimeServices* s = Services()) s->CheckHungry();
        m_SumTime = 0.0f;
    }

    // Has to come before m_lastTime is updated; otherwise both minutes would be equal and the
    // hourly request would not be sent.
    CheckReqTime(fDTime);
    m_lastTime = m_NowRealServerTime;
}

void CServerTime::RefreshTime_1sec(float fDTime) {
    // Once set, this stops the whole pass, the save check included, while UpdateUI still advances
    // the clocks.
    if (m_bIsProtect) return;
    IServerTimeServices* s = Services();
    if (s == nullptr) return;
    s->CheckAllAlert();
    s->RefeashUI(m_bInit);
    s->GameTimeAddTime(fDTime, m_bInit);
    if (m_bInit) s->AddOnlineToday(fDTime);
    s->CheckSave();
}

void CServerTime::CheckReqTime(float fDTime, bool /*bNoCheckTime*/, bool /*bResetInit*/) {
    IServerTimeServices* role = MainRole();
    if (role == nullptr || !role->IsDataLoaded() || role->IsLoginState()) return;
    role->CheckMoneyChangeTime(false, fDTime);
    const int minute = m_NowRealServerTime.Minute();
    // The remainder is 0 for minutes 0 and 59 alone within an hour. Comparing with m_lastTime
    // gives one request on entering such a minute instead of one per second.
    if (m_lastTime.Minute() != minute && minute % 59 == 0) ReqServerTime();
}

// ---- reading the clock ------------------------------------------------------------

DateTime CServerTime::GetServerTime() const { return WholeSeconds(m_NowRealServerTime); }

DateTime CServerTime::GetLocalServerTime() const { return WholeSeconds(m_NowServerTime); }

std::int64_t CServerTime::GetNowTime(bool bMilliSecond) const {
    return ConvertDataTimeHelper::ConvertDataTimeLong(m_NowRealServerTime, bMilliSecond);
}

// Seconds elapsed since lTime: now 100 and lTime 40 give 60. A stamp in the future gives 0, and a
// very negative one whose difference does not fit is capped at the largest 64-bit value.
std::int64_t CServerTime::GetTimeDiff(std::int64_t lTime) const {
    const std::int64_t now = GetNowTime(false);
    if (lTime >= now) return 0;
    std::int64_t diff = 0;
    if (__builtin_sub_overflow(now, lTime, &diff)) return std::numeric_limits<std::int64_t>::max();
    return diff;
}

int CServerTime::GetCurMonthDays() const {
    if (!m_bInit) return 0;
    return DateTime::DaysInMonth(m_NowRealServerTime.Year(), m_NowRealServerTime.Month());
}

bool CServerTime::IsInTimeRange(int nStartHour, int nStartMinute, int nEndHour, int nEndMinute) const {
    const DateTime now = m_NowRealServerTime;
    const auto start = DateTime::TryCreate(now.Year(), now.Month(), now.Day(), nStartHour, nStartMinute, 0);
    const auto end = DateTime::TryCreate(now.Year(), now.Month(), now.Day(), nEndHour, nEndMinute, 0);
    if (!start || !end) {
        DebugCustom::LogError("CServerTime.IsInTimeRange: hour or minute out of range");
        return false;
    }
    // The start is inclusive and the end exclusive: for 9:00 to 10:30, 10:29:59 is inside and
    // 10:30:00 is not.
    return *start <= now && now < *end;
}

// ---- server time stamps -----------------------------------------------------------

DateTime CServerTime::secondToDataTime(std::int64_t second, bool /*bCheckNowTime*/) const {
    try {
        // Stamp 3600 gives 1970-01-01 09:00:00, since stamp 0 is 08:00 in server time.
        return ConvertDataTimeHelper::ConvertLongDateTime(second, false);
    } catch (const stage::RuntimeError&) {
        DebugCustom::LogError("CServerTime: time stamp " + std::to_string(second) + " is outside the date range");
        return DateTime::SpecifyKind(second < 0 ? DateTime::MinValue() : DateTime::MaxValue(), DateTimeKind::Utc);
    }
}

// Shifts the server time by m_nOffSec to what the device's clock would show; with an offset of 5,
// 10:00:00 becomes 10:00:05. If the sum leaves the date range, the unshifted time is returned.
DateTime CServerTime::secondToDataTimeEx(std::int64_t second) const {
    const DateTime t = secondToDataTime(second);
    try {
        return t.AddSeconds(m_nOffSec);
    } catch (const stage::ArgumentError&) {
        DebugCustom::LogError("CServerTime: time stamp " + std::to_string(second) + " plus the offset is outside the date range");
        return t;
    }
}

std::string CServerTime::DayToDataTime(std::int64_t second, bool bLocal) const {
    DateTime t = secondToDataTime(second);
    if (bLocal) {
        // Back to the instant (universal time), then into the device's zone;
        // an instant has exactly one local time, gaps and overlaps included.
        const std::int64_t back = t.Ticks() - DateTime::ServerUtcOffsetTicks;
        // A time within the first eight hours of the range would give negative ticks, so it is
        // held at 0.
        t = DateTime::SpecifyKind(DateTime(back < 0 ? 0 : back), DateTimeKind::Utc).ToLocalTime();
    }
    return t.ToString("yyyy-MM-dd HH:mm:ss");
}

// ---- other operations -------------------------------------------------------------

void CServerTime::CheckResetTaskCount() {
    IServerTimeServices* role = MainRole();
    if (role == nullptr) return;
    const DateTime offline = secondToDataTime(role->GetRoleTime(eRT_OutLine));
    if (offline.Day() != m_NowRealServerTime.Day()) {
        role->ResetTaskCount();
        role->SetRoleTimeNoSend(eRT_OnlineToday, 0);
    }
}

void CServerTime::ChangeOnlyID(std::int64_t lID) {
    IServerTimeServices* role = MainRole();
    if (role == nullptr) return;
    // An unchanged id does nothing, so repeated calls do not ask for a UI refresh.
    if (lID != role->GetOnlyID()) {
        role->SetOnlyID(lID);
        role->SetNeedUpdateUI();
    }
}

// Returns the device's local wall-clock milliseconds, not a time since boot.
std::int64_t CServerTime::GetBootTime() { return DeviceLocalMilliseconds(); }

void CServerTime::CheckSendTime(bool bReset) {
    const std::int64_t mono = MonotonicMilliseconds();
    // An estimate of 50000 stamped at monotonic 1000 becomes 50400 at 1400. With bReset the
    // estimate stays and just the base moves, so the interval before the reset is not counted
    // later.
    if (!bReset) m_lServerHQTime += mono - m_lLastSendMonotonic;
    m_lLastSendMoveTime = DeviceLocalMilliseconds();
    m_lLastSendMonotonic = mono;
}
