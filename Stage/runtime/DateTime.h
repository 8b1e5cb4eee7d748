#pragma once
// The date-time value and time span the game computes with.
//
// A DateTime is a count of 100 ns ticks since 0001-01-01 00:00:00 (proleptic
// Gregorian calendar, years 1 to 9999) and a kind mark: unspecified,
// universal (UTC) or device-local. Arithmetic and comparison look at the ticks
// only and ignore the mark. The device zone is the process's TZ rules
// (localtime_r); call tzset() after changing TZ.
//
// Conversions between kinds:
//   ToUniversalTime: Utc stays, Local and Unspecified are read as device-local.
//   ToLocalTime:     Local stays, Utc and Unspecified are read as universal.
// A device-local wall time that does not exist (skipped by a daylight-saving
// change) is converted with the zone's standard offset, and a wall time that
// exists twice (repeated by the change back) is read as standard time, the
// later of the two instants; these are the library's own answers. Results
// beyond the representable range are clamped to MinValue/MaxValue, as the
// library does for zone conversions.
//
// Server time is the civil time of a fixed zone eight hours ahead of
// universal time with no daylight saving: ToServerTime / FromServerTime.
//
// Errors: a date or time that does not exist, or arithmetic that leaves the
// range, throws stage::ArgumentError (the library's argument-out-of-range);
// TimeSpan arithmetic and FromX conversions that leave int64 throw
// stage::OverflowError. The Try forms return std::nullopt instead.

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace stage {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
    // Throw ArgumentError (the library's argument-out-of-range) when the
    // total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Fractional amounts are taken to the nearest whole millisecond, halves
    // away from zero. NaN throws ArgumentError, out of range OverflowError.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    constexpr std::int64_t Ticks() const { return m_ticks; }

    // Components, each truncated toward zero and carrying the span's sign.
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((m_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((m_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((m_ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((m_ticks / TicksPerMillisecond) % 1000); }

    // Totals as doubles, computed as ticks times the reciprocal of the unit
    // (bit-identical to the library). TotalMilliseconds is clamped to the
    // whole milliseconds of the int64 range.
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    TimeSpan Duration() const;  // absolute value; MinValue throws OverflowError
    TimeSpan Negate() const;    // MinValue throws OverflowError

    friend TimeSpan operator+(TimeSpan a, TimeSpan b);  // overflow throws
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);  // overflow throws
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) { return a.m_ticks == b.m_ticks; }
    friend constexpr std::strong_ordering operator<=>(TimeSpan a, TimeSpan b) {
        return a.m_ticks <=> b.m_ticks;
    }

private:
    std::int64_t m_ticks = 0;
};

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr std::int64_t ServerUtcOffsetTicks = 8 * TimeSpan::TicksPerHour;

    // 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;
    // Throws ArgumentError for ticks outside MinTicks..MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentError for a date or time that does not exist.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryFromTicks(std::int64_t ticks,
                                                DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(Raw{}, MinTicks, DateTimeKind::Unspecified); }
    static constexpr DateTime MaxValue() { return DateTime(Raw{}, MaxTicks, DateTimeKind::Unspecified); }
    // 1970-01-01 00:00:00 UTC.
    static constexpr DateTime UnixEpoch() { return DateTime(Raw{}, UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(Raw{}, value.m_ticks, kind);
    }

    static bool IsLeapYear(int year);       // year outside 1..9999 throws ArgumentError
    static int DaysInMonth(int year, int month);  // month outside 1..12 throws ArgumentError

    // The wall clock: UtcNow reads the injectable clock (default: the system
    // clock), Now is that instant in device-local time, Today its date.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    // Tests install a clock that returns UTC ticks; an empty function restores
    // the system clock.
    static void SetUtcClock(std::function<std::int64_t()> utcTicks);
    static void ResetUtcClock() { SetUtcClock({}); }

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    // 0 Sunday ... 6 Saturday.
    int DayOfWeek() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;  // 1..366
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    // All throw ArgumentError when the result leaves the range. The double
    // forms add the nearest whole millisecond (halves away from zero).
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // A day past the end of the target month becomes its last day; the time
    // of day is kept. Months beyond +-120000 or years beyond +-10000 throw.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    DateTime Subtract(TimeSpan value) const;

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Unix time of the instant (an unspecified value is read as device-local),
    // floored to whole units as the library's date-time-with-offset does.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;
    // UTC values; out of the representable range throws ArgumentError.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

    // Server civil time (UTC+8, no daylight saving) of the instant, unspecified
    // kind; an unspecified value is read as device-local like ToUniversalTime.
    DateTime ToServerTime() const;
    // The instant of a server civil time, marked Utc; the mark of the argument
    // is ignored.
    static DateTime FromServerTime(DateTime serverCivil);
    static DateTime ServerNow();

    // Custom-format text with the invariant (culture-free) names:
    //   yyyy / yyy / yy / y   year (padded to the count; yy and y: last two digits)
    //   MMMM MMM MM M         month name, abbreviation, two-digit, plain
    //   dddd ddd dd d         weekday name, abbreviation, two-digit day, plain day
    //   HH H hh h             hour 0-23 / 1-12
    //   mm m ss s             minute, second
    //   f..fffffff            fraction digits (truncated); F..FFFFFFF without trailing zeros
    //   tt t                  AM/PM, A/P
    //   'text' "text" \c      literal text; every other character is copied.
    // A one-letter format is read as its custom pattern (the library would take
    // it as a standard format, which the client never uses).
    std::string ToString(std::string_view format) const;
    // The invariant general form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

    // Exact parse of fixed-width digit patterns: yyyy (four digits), yy (two
    // digits, 00-29 as 20xx, else 19xx), MM dd HH mm ss (two digits), M d H m s
    // (one or two digits), f.. (that many digits); any other character must
    // match itself; the whole text must be used. Invalid dates give nullopt.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 DateTimeKind kind = DateTimeKind::Unspecified);

    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.m_ticks - b.m_ticks); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan o) { return *this = Add(o); }
    DateTime& operator-=(TimeSpan o) { return *this = Subtract(o); }

    // The mark takes no part in comparison.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.m_ticks == b.m_ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) {
        return a.m_ticks <=> b.m_ticks;
    }

private:
    struct Raw {};
    constexpr DateTime(Raw, std::int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {}
    DateTime AddScaled(double value, std::int64_t scale) const;

    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

// "{0:yyyy-MM-dd}" and the other composite-format items take the custom
// patterns above; an item without a format writes ToString().
template <class T>
struct FormatWriter;

template <>
struct FormatWriter<DateTime> {
    static void Write(std::string& out, const DateTime& v, std::string_view format) {
        out += format.empty() ? v.ToString() : v.ToString(format);
    }
};

}  // namespace stage
