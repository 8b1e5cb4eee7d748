/*
 * Does calendar, duration, time zone and text work on 64-bit counts of 100-nanosecond ticks. A
 * date-time is such a count from the start of year 1 plus a kind, and its parts are worked out
 * from the ticks on each request by SplitDate, with DateToTicks as the inverse. Operations settle
 * the range before building a value through the Raw constructor. The current time comes from a
 * replaceable clock guarded by a mutex, and local time is derived from it through the device zone
 * as the C library reports it.
 */
#include "Stage/runtime/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <type_traits>

#include "Stage/runtime/Exceptions.h"

namespace stage {

namespace {

static_assert(sizeof(std::time_t) == 8, "zone conversions need a 64-bit time_t");

constexpr std::int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kTicksPerMs = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kMsPerDay = 86'400'000;
// Whole milliseconds of the date range (days to year 10000).
constexpr std::int64_t kMaxMillis = 3'652'059LL * kMsPerDay;
// Division truncates toward zero, so a millisecond count within these two limits can be multiplied
// back into ticks without overflow.
constexpr std::int64_t kMaxSpanMillis = INT64_MAX / kTicksPerMs;
constexpr std::int64_t kMinSpanMillis = INT64_MIN / kTicksPerMs;
constexpr std::int64_t kUnixEpochSeconds = DateTime::UnixEpochTicks / kTicksPerSecond;
// This many seconds from the Unix epoch lands on tick 0, the start of year 1.
constexpr std::int64_t kMinUnixSeconds = -kUnixEpochSeconds;
constexpr std::int64_t kMaxUnixSeconds = DateTime::MaxTicks / kTicksPerSecond - kUnixEpochSeconds;

// Entry m - 1 is the number of days before month m, and entry m the number up to its end. The
// thirteenth entry lets the length of December be found by the same subtraction as the others.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Counts whole days before the date, with 1 January of year 1 as day 0. For 1 March 2000, y is
// 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179. The month indexes the table unchecked, so
// callers validate it first.
std::int64_t DateToTicks(int year, int month, int day) {
    const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    const std::int64_t y = year - 1;
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// The 400/100/4/1-year cycle walk of the library.
DateParts SplitDate(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    // 400 years hold 146097 days, 100 years 36524, 4 years 1461 and a plain year 365; the last two
    // cycles may be a day longer or shorter where a leap day falls.
    const int y400 = n / 146097;
    n -= y400 * 146097;
    int y100 = n / 36524;
    // The last day of a 400-year cycle would open a fifth century. For 31 December 2000 the
    // remainder is 146096, and 146096 / 36524 is 4; held at 3, the walk ends in year 2000 with day
    // of year 366.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int y4 = n / 1461;
    n -= y4 * 1461;
    int y1 = n / 365;
    // Same correction for the last day of a leap year, where 1460 / 365 would give 4.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    DateParts p{};
    p.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    p.dayOfYear = n + 1;
    // The fourth year of a group is a leap year, except that group 24 ends in a century year,
    // which is one only in the last century of the 400-year cycle: 1900 is not, 2000 is.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 31 days, so n / 32 gives a first guess that is at or before the
    // right month, and the loop steps up from there. For n = 59 in a plain year it starts at 2,
    // moves to 3 and yields 1 March.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    p.month = m;
    p.day = n - days[m - 1] + 1;
    return p;
}

bool ValidParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is checked before it indexes the table below. Hour 24 and second 60 are refused
    // further down, so leap seconds cannot be expressed.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) return false;
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

std::int64_t PartsToTicks(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * kTicksPerSecond + millisecond * kTicksPerMs;
}

// Integer division in C++ truncates toward zero, which would put times just before 1970 in the
// wrong second: -1 / 10000000 is 0, while this returns -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Zone shifts near either end of the date range are held at the limit instead of throwing.
std::int64_t Clamp(std::int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

struct ZoneOffset {
    std::int64_t seconds = 0;
    bool dst = false;
};

// Offset of the device zone (local minus UTC) at a Unix second.
ZoneOffset OffsetAt(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm out{};
    // When the C library cannot convert the time, the zone counts as UTC without daylight saving.
    if (localtime_r(&t, &out) == nullptr) return {};
    return {static_cast<std::int64_t>(out.tm_gmtoff), out.tm_isdst > 0};
}

std::int64_t UtcToLocalTicks(std::int64_t utcTicks) {
    // The offset is looked up for the whole second, but is added to the full tick count, so the
    // fraction of a second survives.
    const std::int64_t s = FloorDiv(utcTicks - DateTime::UnixEpochTicks, kTicksPerSecond);
    return Clamp(utcTicks + OffsetAt(s).seconds * kTicksPerSecond);
}

// A local wall time maps to zero, one or two instants. Offsets in force a day
// either side are the candidates (zones change at most once in such a window);
// an offset o is a solution when the zone's offset at wall - o is o itself.
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    // The wall time read as if it were UTC; it is off from the true instant by the offset being
    // sought.
    const std::int64_t wall = FloorDiv(localTicks - DateTime::UnixEpochTicks, kTicksPerSecond);
    const ZoneOffset before = OffsetAt(wall - 86'400);
    const ZoneOffset after = OffsetAt(wall + 86'400);
    // Most wall times are two days from any change of the zone.
    if (before.seconds == after.seconds && OffsetAt(wall - before.seconds).seconds == before.seconds)
        return Clamp(localTicks - before.seconds * kTicksPerSecond);

    ZoneOffset candidates[6];
    int count = 0;
    // Equal offsets are kept once. Five lookups follow, so the array of six cannot overflow.
    auto addCandidate = [&](ZoneOffset z) {
        for (int i = 0; i < count; ++i)
            if (candidates[i].seconds == z.seconds) return;
        candidates[count++] = z;
    };
    addCandidate(before);
    addCandidate(after);
    addCandidate(OffsetAt(wall));
    addCandidate(OffsetAt(wall - before.seconds));
    addCandidate(OffsetAt(wall - after.seconds));

    bool found = false;
    ZoneOffset chosen{};
    for (int i = 0; i < count; ++i) {
        // A candidate counts only if the zone really has that offset at the resulting instant. In
        // a zone going from +2 back to +1 at 01:00 UTC, wall time 02:30 fits both offsets, and
        // standard time gives 01:30 UTC. On the spring change from +1 to +2, neither fits.
        const ZoneOffset at = OffsetAt(wall - candidates[i].seconds);
        if (at.seconds != candidates[i].seconds) continue;
        // Two solutions: take standard time; failing that the later instant.
        if (!found || (chosen.dst && !at.dst) ||
            (chosen.dst == at.dst && at.seconds < chosen.seconds)) {
            chosen = at;
            found = true;
        }
    }
    if (!found) {
        // Skipped wall time: the standard offset, the one in force before.
        chosen = (before.dst && !after.dst) ? after : before;
    }
    return Clamp(localTicks - chosen.seconds * kTicksPerSecond);
}

std::mutex& ClockMutex() {
    static std::mutex m;
    return m;
}

// An empty function means the system clock. Access goes through ClockMutex.
std::function<std::int64_t()>& ClockSlot() {
    static std::function<std::int64_t()> slot;
    return slot;
}

std::int64_t SystemUtcTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Rounds down to whole ticks, as system_clock may count in finer or coarser units; its epoch
    // is the Unix one, hence the constant added below.
    const auto since = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpochTicks + since.count();
}

// Pads with zeros but does not cut: 7 at width 2 gives "07", and 2005 at width 3 stays "2005".
void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

// Needs pos inside the text. The result is at least 1, so callers that advance by it make
// progress.
int RepeatCount(std::string_view fmt, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < fmt.size() && fmt[end] == fmt[pos]) ++end;
    return static_cast<int>(end - pos);
}

// Literal text of a quoted part starting at pos (the quote); returns the
// position after the closing quote.
std::size_t ReadQuoted(std::string_view fmt, std::size_t pos, std::string& out) {
    // The closing quote has to be the same character as the opening one; the other kind is plain
    // text inside. A backslash takes the next character literally, even a quote.
    const char quote = fmt[pos];
    std::size_t i = pos + 1;
    while (i < fmt.size()) {
        const char c = fmt[i];
        if (c == quote) return i + 1;
        if (c == '\\') {
            if (i + 1 >= fmt.size()) break;
            out += fmt[i + 1];
            i += 2;
            continue;
        }
        out += c;
        ++i;
    }
    throw FormatError("date-time format: unterminated quoted text");
}

// Handles one token, the run of equal letters at i, and moves i past it. The run length selects
// the form.
void FormatToken(const DateTime& dt, std::string_view fmt, std::size_t& i, std::string& out) {
    const char c = fmt[i];
    switch (c) {
        case 'y': {
            const int n = RepeatCount(fmt, i);
            const int year = dt.Year();
            // For year 2005, "y" gives 5, "yy" 05, "yyyy" 2005 and "yyyyy" 02005.
            if (n <= 2)
                AppendPadded(out, year % 100, n);
            else
                AppendPadded(out, year, n);
            i += static_cast<std::size_t>(n);
            return;
        }
        case 'M': {
            const int n = RepeatCount(fmt, i);
            const int month = dt.Month();
            // For March the forms run 3, 03, Mar and March; the short name is the first three
            // letters of the full one.
            if (n <= 2)
                AppendPadded(out, month, n);
            else if (n == 3)
                out.append(kMonthNames[month - 1], 3);
            else
                out += kMonthNames[month - 1];
            i += static_cast<std::size_t>(n);
            return;
        }
        case 'd': {
            const int n = RepeatCount(fmt, i);
            // One or two letters mean the day of the month, more mean the weekday. The name table
            // needs DayOfWeek() to count from 0 for Sunday.
            if (n <= 2)
                AppendPadded(out, dt.Day(), n);
            else if (n == 3)
                out.append(kDayNames[dt.DayOfWeek()], 3);
            else
                out += kDayNames[dt.DayOfWeek()];
            i += static_cast<std::size_t>(n);
            return;
        }
        case 'H':
        case 'h':
        case 'm':
        case 's': {
            const int n = RepeatCount(fmt, i);
            int v = 0;
            if (c == 'H') v = dt.Hour();
            // On the twelve-hour clock hours 0 and 12 both show as 12, and 13 shows as 1.
            if (c == 'h') v = dt.Hour() % 12 == 0 ? 12 : dt.Hour() % 12;
            if (c == 'm') v = dt.Minute();
            if (c == 's') v = dt.Second();
            AppendPadded(out, v, n >= 2 ? 2 : 1);
            i += static_cast<std::size_t>(n);
            return;
        }
        case 'f':
        case 'F': {
            const int n = RepeatCount(fmt, i);
            if (n > 7) throw FormatError("date-time format: more than seven fraction digits");
            std::int64_t fraction = dt.Ticks() % kTicksPerSecond;
            // The fraction has seven digits, and the surplus ones are cut, not rounded: 1234567
            // with "fff" gives 123.
            for (int k = n; k < 7; ++k) fraction /= 10;
            std::string digits;
            AppendPadded(digits, fraction, n);
            if (c == 'F') {
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
                // With "ss.FFF" and no fraction, the point already written is taken back, so the
                // text ends in "05" and not "05.".
                if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += digits;
            i += static_cast<std::size_t>(n);
            return;
        }
        case 't': {
            const int n = RepeatCount(fmt, i);
            const bool pm = dt.Hour() >= 12;
            out += n == 1 ? (pm ? "P" : "A") : (pm ? "PM" : "AM");
            i += static_cast<std::size_t>(n);
            return;
        }
        case '\'':
        case '"':
            i = ReadQuoted(fmt, i, out);
            return;
        case '\\':
            if (i + 1 >= fmt.size()) throw FormatError("date-time format: escape at the end");
            out += fmt[i + 1];
            i += 2;
            return;
        // Other characters stand for themselves, "/" and ":" included, so the output does not
        // depend on a locale.
        default:
            out += c;
            ++i;
            return;
    }
}

// Reads between minDigits and maxDigits decimal digits.
bool ReadDigits(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    int n = 0;
    int v = 0;
    // Callers pass a maxDigits of nine or less, which keeps v within int. On failure pos and value
    // have already changed, so the caller has to give up on the text.
    while (n < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        v = v * 10 + (text[pos] - '0');
        ++pos;
        ++n;
    }
    value = v;
    return n >= minDigits;
}

}  // namespace

// ---- TimeSpan ---------------------------------------------------------------

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Widened before multiplying, since as an int the product would overflow from 596,524 hours
    // on. The limit is tested in seconds, before the step to ticks could overflow.
    const std::int64_t total = static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds;
    if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond)
        throw ArgumentError("TimeSpan too long");
    m_ticks = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // The parts may differ in sign and are simply summed: 1 day and -1 hour make 23 hours.
    const std::int64_t total =
        (static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
         static_cast<std::int64_t>(minutes) * 60 + seconds) * 1000 + milliseconds;
    if (total > kMaxSpanMillis || total < kMinSpanMillis) throw ArgumentError("TimeSpan too long");
    m_ticks = total * TicksPerMillisecond;
}

namespace {
TimeSpan Interval(double value, double scale) {
    // Tested first because NaN fails both range comparisons below and would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(value)) throw ArgumentError("TimeSpan does not accept NaN");
    // Rounds to whole milliseconds, halves away from zero: 1.0004 seconds becomes 1000.9, cut to
    // 1000, and -1.5 milliseconds becomes -2. Anything finer than a millisecond is lost.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    if (millis > static_cast<double>(kMaxSpanMillis) || millis < static_cast<double>(kMinSpanMillis))
        throw OverflowError("TimeSpan too long");
    return TimeSpan(static_cast<std::int64_t>(millis) * kTicksPerMs);
}
}  // namespace

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

// Multiplies by the reciprocal, here and in the other totals; a plain division may differ in the
// last bit.
double TimeSpan::TotalDays() const { return static_cast<double>(m_ticks) * (1.0 / static_cast<double>(TicksPerDay)); }
double TimeSpan::TotalHours() const { return static_cast<double>(m_ticks) * (1.0 / static_cast<double>(TicksPerHour)); }
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(m_ticks) * (1.0 / static_cast<double>(TicksPerMinute));
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(m_ticks) * (1.0 / static_cast<double>(TicksPerSecond));
}
double TimeSpan::TotalMilliseconds() const {
    const double temp = static_cast<double>(m_ticks) * (1.0 / static_cast<double>(TicksPerMillisecond));
    // The longest span is a fraction of a millisecond over the whole-millisecond limit, so the
    // result is held to what the limits allow.
    if (temp > static_cast<double>(kMaxSpanMillis)) return static_cast<double>(kMaxSpanMillis);
    if (temp < static_cast<double>(kMinSpanMillis)) return static_cast<double>(kMinSpanMillis);
    return temp;
}

TimeSpan TimeSpan::Duration() const {
    // The lowest 64-bit value has no positive counterpart, so negating it would overflow.
    if (m_ticks == INT64_MIN) throw OverflowError("the duration of TimeSpan.MinValue does not fit");
    return TimeSpan(m_ticks >= 0 ? m_ticks : -m_ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (m_ticks == INT64_MIN) throw OverflowError("TimeSpan.MinValue cannot be negated");
    return TimeSpan(-m_ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t r = 0;
    // The builtin reports overflow instead of letting a signed addition run into undefined
    // behaviour.
    if (__builtin_add_overflow(a.m_ticks, b.m_ticks, &r)) throw OverflowError("TimeSpan too long");
    return TimeSpan(r);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a.m_ticks, b.m_ticks, &r)) throw OverflowError("TimeSpan too long");
    return TimeSpan(r);
}

// ---- DateTime: construction -------------------------------------------------

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) throw ArgumentError("date-time ticks out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_kind(kind) {
    // Checked before PartsToTicks, which indexes the month tables without a test of its own.
    // TryCreate applies the same check but answers with nullopt.
    if (!ValidParts(year, month, day, hour, minute, second, millisecond))
        throw ArgumentError("the date-time parts do not give a valid date and time");
    m_ticks = PartsToTicks(year, month, day, hour, minute, second, millisecond);
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (!ValidParts(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    return DateTime(Raw{}, PartsToTicks(year, month, day, hour, minute, second, millisecond), kind);
}

std::optional<DateTime> DateTime::TryFromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < MinTicks || ticks > MaxTicks) return std::nullopt;
    return DateTime(Raw{}, ticks, kind);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentError("year out of range 1-9999");
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    // The month is tested here and the year inside IsLeapYear, so either one out of range throws
    // before the table is read.
    if (month < 1 || month > 12) throw ArgumentError("month out of range 1-12");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

// ---- DateTime: clock --------------------------------------------------------

void DateTime::SetUtcClock(std::function<std::int64_t()> utcTicks) {
    std::lock_guard<std::mutex> lock(ClockMutex());
    // Setting an empty function brings the system clock back.
    ClockSlot() = std::move(utcTicks);
}

DateTime DateTime::UtcNow() {
    std::int64_t ticks = 0;
    {
        std::lock_guard<std::mutex> lock(ClockMutex());
        // The clock function runs with the mutex held, so it must not itself call UtcNow, Now or
        // SetUtcClock, which would lock the same mutex again.
        ticks = ClockSlot() ? ClockSlot()() : SystemUtcTicks();
    }
    // A replacement clock may return any number; clamping keeps the result a valid date-time.
    return DateTime(Raw{}, Clamp(ticks), DateTimeKind::Utc);
}

// Derived from UtcNow, so a replaced clock governs Now, Today and ServerNow as well.
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

// ---- DateTime: parts --------------------------------------------------------

int DateTime::Year() const { return SplitDate(m_ticks).year; }
int DateTime::Month() const { return SplitDate(m_ticks).month; }
int DateTime::Day() const { return SplitDate(m_ticks).day; }
int DateTime::DayOfYear() const { return SplitDate(m_ticks).dayOfYear; }

// Ticks are not negative, so the remainder is the time of day. The kind is kept.
DateTime DateTime::Date() const { return DateTime(Raw{}, m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind); }

// ---- DateTime: arithmetic ---------------------------------------------------

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Compares with the room left on each side instead of adding first, as the sum itself could
    // overflow.
    if (value > MaxTicks - m_ticks || value < MinTicks - m_ticks)
        throw ArgumentError("the added time leaves the date-time range");
    return DateTime(Raw{}, m_ticks + value, m_kind);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    const std::int64_t v = value.Ticks();
    // Not written as AddTicks of the negated value, because the lowest span cannot be negated.
    if (m_ticks - MinTicks < v || m_ticks - MaxTicks > v)
        throw ArgumentError("the subtracted time leaves the date-time range");
    return DateTime(Raw{}, m_ticks - v, m_kind);
}

DateTime DateTime::AddScaled(double value, std::int64_t scale) const {
    // Rounds to whole milliseconds, halves away from zero, so AddSeconds(0.0004) adds nothing. No
    // zone is consulted: on a Local value the wall time moves by the given amount.
    const double millis = value * static_cast<double>(scale) + (value >= 0 ? 0.5 : -0.5);
    // Written so that NaN fails too.
    if (!(millis > -static_cast<double>(kMaxMillis) && millis < static_cast<double>(kMaxMillis)))
        throw ArgumentError("the added time leaves the date-time range");
    // The test above keeps the cast and the product within 64 bits; AddTicks then checks the exact
    // range.
    return AddTicks(static_cast<std::int64_t>(millis) * kTicksPerMs);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, kMsPerDay); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw ArgumentError("months out of range");
    const DateParts p = SplitDate(m_ticks);
    int y = p.year;
    int m = 0;
    // Months counted from zero, relative to January of the starting year.
    const int i = p.month - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Remainders of negative numbers are negative in C++, hence the shifts. From January, one
        // month back gives i = -1, so month 12 of the year before; 12 back gives i = -12, so month
        // 1 of the year before.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) throw ArgumentError("the added months leave the date-time range");
    const int days = DaysInMonth(y, m);
    // A day the target month lacks becomes its last day: 31 January plus one month is 28 or 29
    // February.
    const int d = p.day > days ? days : p.day;
    return DateTime(Raw{}, DateToTicks(y, m, d) + m_ticks % TimeSpan::TicksPerDay, m_kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw ArgumentError("years out of range");
    // Goes through the month rule, so 29 February plus one year is 28 February. The limit of 10000
    // years matches the 120000 months AddMonths accepts.
    return AddMonths(years * 12);
}

// ---- DateTime: zones and Unix time -----------------------------------------

DateTime DateTime::ToUniversalTime() const {
    // An Unspecified value is treated as device local time here, whereas ToLocalTime below treats
    // it as UTC. The same value thus shifts in either call, so the kind should be set before
    // converting.
    if (m_kind == DateTimeKind::Utc) return *this;
    return DateTime(Raw{}, LocalToUtcTicks(m_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    return DateTime(Raw{}, UtcToLocalTicks(m_ticks), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    // Divides before subtracting the epoch. The ticks are not negative, so this rounds down for
    // dates before 1970 too: half a second before the epoch gives -1, not 0.
    return ToUniversalTime().Ticks() / kTicksPerSecond - kUnixEpochSeconds;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return ToUniversalTime().Ticks() / kTicksPerMs - UnixEpochTicks / kTicksPerMs;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    // Must come before the multiplication below, which could overflow for an arbitrary 64-bit
    // input.
    if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds)
        throw ArgumentError("Unix seconds out of the date-time range");
    return DateTime(Raw{}, seconds * kTicksPerSecond + UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t minMs = kMinUnixSeconds * 1000;
    // The last representable second still has 999 further milliseconds.
    constexpr std::int64_t maxMs = kMaxUnixSeconds * 1000 + 999;
    if (milliseconds < minMs || milliseconds > maxMs)
        throw ArgumentError("Unix milliseconds out of the date-time range");
    return DateTime(Raw{}, milliseconds * kTicksPerMs + UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::ToServerTime() const {
    // Server time is UTC moved by a fixed offset, whatever the device zone. It is marked
    // Unspecified, so the way back is FromServerTime; ToUniversalTime would apply the device zone
    // to it. Near the ends of the range AddTicks throws.
    return SpecifyKind(ToUniversalTime().AddTicks(ServerUtcOffsetTicks), DateTimeKind::Unspecified);
}

DateTime DateTime::FromServerTime(DateTime serverCivil) {
    // The kind of the argument is ignored; its ticks are taken as server wall time.
    return SpecifyKind(serverCivil.AddTicks(-ServerUtcOffsetTicks), DateTimeKind::Utc);
}

DateTime DateTime::ServerNow() { return UtcNow().ToServerTime(); }

// ---- DateTime: text ---------------------------------------------------------

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '%') {
            // "%x" formats x as a one-letter custom pattern.
            if (i + 1 < format.size() && format[i + 1] != '%') {
                std::size_t j = 0;
                // A string of one character stops the run from reaching into the rest of the
                // format: on the 5th, "%dd" writes 5 twice and not 05.
                const std::string one(1, format[i + 1]);
                FormatToken(*this, one, j, out);
                i += 2;
                continue;
            }
            throw FormatError("date-time format: bad use of %");
        }
        FormatToken(*this, format, i, out);
    }
    return out;
}

std::string DateTime::ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format, DateTimeKind kind) {
    // Parts the format does not mention keep these values, so a pure time parses to 1 January of
    // year 1. A part given twice takes the later value.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    std::size_t t = 0;
    std::size_t f = 0;
    while (f < format.size()) {
        const char c = format[f];
        const int n = RepeatCount(format, f);
        int v = 0;
        switch (c) {
            case 'y':
                // Nine digits are the most that fit an int whatever their value.
                if (n > 9) return std::nullopt;
                if (n <= 2) {
                    if (!ReadDigits(text, t, n == 1 ? 1 : 2, 2, v)) return std::nullopt;
                    // Two-digit years pivot at 30: 29 becomes 2029 and 30 becomes 1930.
                    year = v < 30 ? 2000 + v : 1900 + v;
                } else {
                    if (!ReadDigits(text, t, n, n, v)) return std::nullopt;
                    year = v;
                }
                break;
            case 'M':
            case 'd':
            case 'H':
            case 'm':
            case 's':
                // A single letter accepts one or two digits, a double letter needs exactly two.
                // Longer runs, which ToString writes as names, are refused.
                if (n > 2 || !ReadDigits(text, t, n, 2, v)) return std::nullopt;
                (c == 'M' ? month : c == 'd' ? day : c == 'H' ? hour : c == 'm' ? minute : second) = v;
                break;
            case 'f': {
                if (n > 7 || !ReadDigits(text, t, n, n, v)) return std::nullopt;
                std::int64_t ticks = v;
                // Scales the digits to ticks: "123" for "fff" becomes 1230000.
                for (int k = n; k < 7; ++k) ticks *= 10;
                fractionTicks = ticks;
                break;
            }
            default:
                // Every other character has to appear in the text as it stands. Unlike in
                // ToString, this covers quotes, "%", the backslash and the letters h, t and F.
                for (int k = 0; k < n; ++k) {
                    if (t >= text.size() || text[t] != c) return std::nullopt;
                    ++t;
                }
                break;
        }
        f += static_cast<std::size_t>(n);
    }
    // Text left over after the format is used up refuses the whole input.
    if (t != text.size()) return std::nullopt;
    // Milliseconds are passed as zero because the fraction is added below in ticks, which keeps
    // all seven digits. Being less than a second on top of a whole one, it cannot leave the range.
    auto dt = TryCreate(year, month, day, hour, minute, second, 0, kind);
    if (!dt) return std::nullopt;
    return DateTime(Raw{}, dt->Ticks() + fractionTicks, kind);
}

}  // namespace stage
