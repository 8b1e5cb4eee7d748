/*
 * Checks date and time-span values counted in ticks of 100 nanoseconds from the start of year 1,
 * from calendar parts and arithmetic through text formats to Unix time and time zones. Equality
 * looks at the ticks alone, so tests that care about the kind check Kind() separately. Tests that
 * depend on the local zone hold a ZoneGuard for as long as they need it. One test replaces the
 * clock shared by all DateTime values and must put it back. The zone rules are checked against
 * fixed rows and then against an outside reference.
 */
#include "Stage/runtime/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/TextFormat.h"
#include "tests/Stage/runtime/TimeTestSupport.h"

using stage::DateTime;
using stage::DateTimeKind;
using stage::TimeSpan;

namespace {

using timetest::ZoneGuard;

// Each row is checked both ways: the parts must give the ticks, and the ticks must give back the
// same parts.
TEST(DateTime, PartsRoundTripAcrossCalendarEdges) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        std::int64_t ticks;
        // The day of the week counts from Sunday as 0, the day of the year from 1.
        int dow, doy;
    };
    // The ticks can be worked out by hand: 1970-01-01 is 719162 days after 0001-01-01, and 719162
    // * 864000000000 ticks a day is 621355968000000000. 2000 is a leap year because 400 divides
    // it, so 29 February is day 60; 2100 is not, so it ends on day 365.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1, 1},                                   // a Monday
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, 4, 1},                 // Thursday
        {2000, 2, 29, 12, 0, 0, 0, 630874224000000000, 2, 60},              // leap day of a 400-year
        {2032, 2, 29, 23, 58, 30, 0, 640973087100000000, 0, 60},            // Sunday
        {2100, 12, 31, 0, 0, 0, 0, 662694912000000000, 5, 365},             // 2100 is not leap
        {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000, 5, 365},
    };
    for (const Case& c : cases) {
        const DateTime dt(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(dt.Ticks(), c.ticks) << c.y;
        EXPECT_EQ(dt.Year(), c.y);
        EXPECT_EQ(dt.Month(), c.mo);
        EXPECT_EQ(dt.Day(), c.d);
        EXPECT_EQ(dt.Hour(), c.h);
        EXPECT_EQ(dt.Minute(), c.mi);
        EXPECT_EQ(dt.Second(), c.s);
        EXPECT_EQ(dt.Millisecond(), c.ms);
        EXPECT_EQ(dt.DayOfWeek(), c.dow) << c.y;
        EXPECT_EQ(dt.DayOfYear(), c.doy) << c.y;
    }
}

TEST(DateTime, InvalidPartsAreRefused) {
    // Each row has one bad part and is otherwise valid, so a missing check on that part shows up
    // by itself. 29 February 1900 is bad because a century year is leap only when 400 divides it.
    const int bad[][7] = {{0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0},
                          {1900, 2, 29, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0},
                          {2024, 1, 0, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0},
                          {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, -1, 0, 0, 0}};
    for (const auto& b : bad) {
        // The same parts give an empty result from TryCreate and an exception from the
        // constructor.
        EXPECT_FALSE(DateTime::TryCreate(b[0], b[1], b[2], b[3], b[4], b[5], b[6]).has_value()) << b[0] << "-" << b[1];
        EXPECT_THROW(DateTime(b[0], b[1], b[2], b[3], b[4], b[5], b[6]), stage::ArgumentError);
    }
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29).has_value());
    // The one-argument constructor takes ticks, and both ends are inclusive: 0 and MaxTicks are
    // valid, one step past either is not.
    EXPECT_THROW(DateTime(-1), stage::ArgumentError);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), stage::ArgumentError);
}

TEST(DateTime, LeapYearsAndMonthDays) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2032));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    const int days2032[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(DateTime::DaysInMonth(2032, m), days2032[m - 1]) << m;
    EXPECT_EQ(DateTime::DaysInMonth(2031, 2), 28);
    EXPECT_THROW(DateTime::DaysInMonth(2031, 13), stage::ArgumentError);
    // Year 0 lies outside the calendar and must be refused, although the leap rule alone would
    // accept it, as 400 divides 0.
    EXPECT_THROW(DateTime::IsLeapYear(0), stage::ArgumentError);
}

TEST(DateTime, AddMonthsClampsTheDayAndKeepsTimeAndKind) {
    const DateTime jan31(2023, 1, 31, 10, 20, 30, DateTimeKind::Utc);
    // The day is cut to the length of the target month: 31 January plus one month is 28 February
    // in 2023, and plus thirteen months is 29 February in 2024.
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2023, 2, 28, 10, 20, 30));
    // The comparison above cannot see the kind, so it is checked by itself.
    EXPECT_EQ(jan31.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(jan31.AddMonths(13), DateTime(2024, 2, 29, 10, 20, 30));
    EXPECT_EQ(jan31.AddMonths(-2), DateTime(2022, 11, 30, 10, 20, 30));
    // Going back across years has to borrow correctly: 13 months before January 2023 is December
    // 2021, which has 31 days, so the day stays as it is.
    EXPECT_EQ(jan31.AddMonths(-13), DateTime(2021, 12, 31, 10, 20, 30));
    EXPECT_EQ(jan31.AddMonths(-12), DateTime(2022, 1, 31, 10, 20, 30));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), stage::ArgumentError);
    EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), stage::ArgumentError);
    // 120001 months is more than 10000 years, so no starting date could hold the result.
    EXPECT_THROW(jan31.AddMonths(120001), stage::ArgumentError);
}

TEST(DateTime, FractionalAddsRoundToWholeMillisecondsHalfAwayFromZero) {
    const DateTime base(2020, 1, 1);
    // Half a millisecond becomes a whole one, which is 10000 ticks, and -0.5 goes to -1 rather
    // than to 0.
    EXPECT_EQ((base.AddMilliseconds(0.5) - base).Ticks(), 10'000);
    EXPECT_EQ((base.AddMilliseconds(0.49) - base).Ticks(), 0);
    EXPECT_EQ((base.AddMilliseconds(-0.5) - base).Ticks(), -10'000);
    // Rounding happens in milliseconds, whatever the unit of the argument: 1.0004 s is 1000.4 ms
    // and becomes 1000, 1.0005 s is 1000.5 ms and becomes 1001.
    EXPECT_EQ((base.AddSeconds(1.0004) - base).Ticks(), 10'000'000);
    EXPECT_EQ((base.AddSeconds(1.0005) - base).Ticks(), 10'010'000);
    EXPECT_EQ((base.AddHours(1.5) - base), TimeSpan(1, 30, 0));
    EXPECT_EQ((base.AddDays(-1) - base), TimeSpan(-1, 0, 0, 0));
    // Neither NaN nor 1e300 can be cast to an integer without undefined behaviour, so the refusal
    // has to come before any cast.
    EXPECT_THROW(base.AddDays(std::nan("")), stage::ArgumentError);
    EXPECT_THROW(base.AddDays(1e300), stage::ArgumentError);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), stage::ArgumentError);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), stage::ArgumentError);
}

TEST(TimeSpan, ComponentsTruncateAndTotalsAreDoubles) {
    // Every part of a negative span carries the minus sign. The 7 spare ticks tell truncation from
    // flooring: the milliseconds are -6, where flooring would give -7.
    const TimeSpan s(-(2 * TimeSpan::TicksPerDay + 3 * TimeSpan::TicksPerHour + 4 * TimeSpan::TicksPerMinute +
                       5 * TimeSpan::TicksPerSecond + 6 * TimeSpan::TicksPerMillisecond + 7));
    EXPECT_EQ(s.Days(), -2);
    EXPECT_EQ(s.Hours(), -3);
    EXPECT_EQ(s.Minutes(), -4);
    EXPECT_EQ(s.Seconds(), -5);
    EXPECT_EQ(s.Milliseconds(), -6);
    EXPECT_DOUBLE_EQ(TimeSpan(15'000'000).TotalSeconds(), 1.5);
    EXPECT_EQ(TimeSpan(1).TotalSeconds(), 1.0 * (1.0 / 10'000'000.0));
    // INT64_MAX ticks are about 922337203685477.58 ms, and a double of this size still resolves
    // eighths. The whole number is therefore a limit that the total is held at, not a rounding
    // error.
    EXPECT_EQ(TimeSpan::MaxValue().TotalMilliseconds(), 922337203685477.0);
    // 0.0015 s is 1.5 ms, which rounds to 2 ms, or 20000 ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0015), TimeSpan(20'000));
    // The error type depends on the cause: a finite value too large for a span is an overflow,
    // while NaN is a bad argument.
    EXPECT_THROW(TimeSpan::FromDays(1e300), stage::OverflowError);
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), stage::ArgumentError);
    // INT32_MAX days alone are about 1.9e17 ms, against the 9.2e14 ms a span can hold. Oversized
    // parts are reported as a bad argument, not as an overflow.
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0), stage::ArgumentError);
    // The parts are summed with their own signs, so minus one hour plus 30 minutes is minus 30
    // minutes, not minus 90.
    EXPECT_EQ(TimeSpan(-1, 30, 0), TimeSpan(-30 * TimeSpan::TicksPerMinute));
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), stage::OverflowError);
    // The lowest 64-bit value has no positive counterpart, so negating it must throw.
    EXPECT_THROW(-TimeSpan::MinValue(), stage::OverflowError);
}

TEST(DateTime, ComparisonIgnoresTheKind) {
    const DateTime a(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime b(2020, 1, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(a, b);
    EXPECT_LT(a, a.AddTicks(1));
    // Cutting a value down to its date keeps the kind.
    EXPECT_EQ(a.Date().Kind(), DateTimeKind::Utc);
}

TEST(DateTime, CustomFormats) {
    const DateTime dt(2032, 2, 9, 7, 5, 3, 42);
    struct Case {
        const char* format;
        const char* text;
    };
    // The length of a run of letters picks the form. With 42 ms, fff gives 042 and f gives 0,
    // because digits are cut and not rounded; FFFF would be 0420 but drops its trailing zero.
    // Quoted or backslashed letters are copied as they are, and the percent sign prints nothing
    // itself.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2032-02-09 07:05:03"},
        {"MM/dd HH:mm:ss", "02/09 07:05:03"},
        {"yyyyMMdd", "20320209"},
        {"M/d H:m:s", "2/9 7:5:3"},
        {"hh:mm:ss tt", "07:05:03 AM"},
        {"fff|ff|f|FFFF", "042|04|0|042"},
        {"ss.FFF", "03.042"},
        {"yy y yyyyy", "32 32 02032"},
        {"ddd dddd MMM MMMM", "Mon Monday Feb February"},
        {"'yyyy'\\d\"MM\"", "yyyydMM"},
        {"%d", "9"},
    };
    for (const Case& c : cases) EXPECT_EQ(dt.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(DateTime(2032, 2, 9, 19, 0, 0).ToString("h tt"), "7 PM");
    // Midnight is 12 on the twelve-hour clock. With no milliseconds FFF prints nothing and also
    // takes away the point before it.
    EXPECT_EQ(DateTime(2032, 2, 9, 0, 0, 0).ToString("h:mm.FFF"), "12:00");
    EXPECT_EQ(dt.ToString(), "02/09/2032 07:05:03");
    EXPECT_THROW(dt.ToString("'open"), stage::FormatError);
    // A tick is a ten-millionth of a second, so seven decimal digits are the most there are, and
    // eight are refused.
    EXPECT_THROW(dt.ToString("ffffffff"), stage::FormatError);
}

TEST(DateTime, ParseExactFixedWidth) {
    EXPECT_EQ(DateTime::TryParseExact("20040229", "yyyyMMdd"), DateTime(2004, 2, 29));
    EXPECT_EQ(DateTime::TryParseExact("2032-02-29 23:58:30", "yyyy-MM-dd HH:mm:ss"),
              DateTime(2032, 2, 29, 23, 58, 30));
    // The format names no year, so only the month is checked.
    EXPECT_EQ(DateTime::TryParseExact("7/3", "M/d")->Month(), 7);
    // The rows are a 29 February outside a leap year, one digit too few, one too many, a letter O
    // in place of a zero, empty text and a leading space. Nothing is trimmed or skipped to make
    // the text match.
    const char* bad[] = {"20030229", "2004022", "200402290", "2004O229", "", " 20040229"};
    for (const char* b : bad) EXPECT_FALSE(DateTime::TryParseExact(b, "yyyyMMdd").has_value()) << b;
}

TEST(DateTime, UnixConversionsFloorToWholeUnits) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));
    // Half a second before 1970 is -0.5 s, which floors to -1; truncation would give 0 and merge
    // it with the first second of 1970.
    const DateTime before(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    EXPECT_EQ(before.ToUnixTimeSeconds(), -1);
    EXPECT_EQ(before.ToUnixTimeMilliseconds(), -500);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc).ToUnixTimeSeconds(), 253402300799);
    // One second past the value above would be year 10000. At the other end, -62135596800 is the
    // start of year 1, so one less is refused.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), stage::ArgumentError);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), stage::ArgumentError);
}

TEST(DateTime, ServerTimeIsUtcPlusEightWithoutDaylightSaving) {
    // The local zone is set to one far from UTC+8 and on summer time in July, to show that it
    // plays no part in the shift: 20:00 UTC plus eight hours is 04:00 the next day.
    ZoneGuard zone("America/New_York");
    const DateTime utc(2024, 7, 1, 20, 0, 0, DateTimeKind::Utc);
    const DateTime server = utc.ToServerTime();
    EXPECT_EQ(server, DateTime(2024, 7, 2, 4, 0, 0));
    // The result carries no kind that names its zone, so the way back has to go through
    // FromServerTime.
    EXPECT_EQ(server.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::FromServerTime(server), utc);
    EXPECT_EQ(DateTime::FromServerTime(server).Kind(), DateTimeKind::Utc);
    // A local (EDT, UTC-4) value is first taken to universal time.
    EXPECT_EQ(DateTime(2024, 7, 1, 16, 0, 0, DateTimeKind::Local).ToServerTime(), server);
}

TEST(DateTime, InjectedClockDrivesNowAndUtcNow) {
    ZoneGuard zone("Europe/Berlin");
    const std::int64_t fixed = DateTime(2024, 1, 15, 11, 0, 0).Ticks();
    // The replacement clock returns universal time in ticks, and the local and server readings
    // below derive from it: Berlin is one hour ahead in January, giving 12:00, and server time
    // eight, giving 19:00.
    DateTime::SetUtcClock([fixed] { return fixed; });
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 15, 11, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 15, 12, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 1, 15));
    EXPECT_EQ(DateTime::ServerNow(), DateTime(2024, 1, 15, 19, 0, 0));
    // The clock is static, so without this reset later tests would go on reading the fixed time.
    DateTime::ResetUtcClock();
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
}

TEST(DateTime, KindRulesOfTheZoneConversions) {
    ZoneGuard zone("Europe/Berlin");
    const DateTime u(2024, 1, 15, 11, 0, 0, DateTimeKind::Utc);
    // Converting a value to the kind it already has leaves its ticks alone.
    EXPECT_EQ(u.ToUniversalTime().Ticks(), u.Ticks());
    EXPECT_EQ(u.ToLocalTime(), DateTime(2024, 1, 15, 12, 0, 0));
    const DateTime l(2024, 1, 15, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(l.ToLocalTime().Ticks(), l.Ticks());
    EXPECT_EQ(l.ToUniversalTime(), u);
    const DateTime unspecified(2024, 1, 15, 12, 0, 0);
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 1, 15, 11, 0, 0));  // read as local
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));      // read as universal
    // Conversions beyond the range clamp.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MaxTicks);
    // Berlin is ahead of UTC, so the first local midnight would fall before tick 0 in universal
    // time; it is held at 0 instead of throwing.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Local).ToUniversalTime().Ticks(), 0);
}

TEST(DateTime, DaylightSavingGapAndOverlap) {
    struct Case {
        const char* zone;
        DateTime local;
        DateTime utc;
    };
    // New York follows the same rules with -5 in winter and -4 in summer. The skipped 02:30 uses
    // -5 and gives 07:30 UTC, and the repeated 01:30 uses -5 and gives 06:30. The last two rows
    // sit just outside the repeated hour: 00:59:59 is still summer time, 02:00 already standard
    // time.
    const Case cases[] = {
        // Summer and winter.
        {"Europe/Berlin", DateTime(2024, 7, 1, 12, 0, 0), DateTime(2024, 7, 1, 10, 0, 0)},
        {"Europe/Berlin", DateTime(2024, 12, 1, 12, 0, 0), DateTime(2024, 12, 1, 11, 0, 0)},
        // Skipped 02:30: standard offset (+1), so 01:30 UTC, which is 03:30 local.
        {"Europe/Berlin", DateTime(2024, 3, 31, 2, 30, 0), DateTime(2024, 3, 31, 1, 30, 0)},
        // Repeated 02:30: read as standard time, the later instant.
        {"Europe/Berlin", DateTime(2024, 10, 27, 2, 30, 0), DateTime(2024, 10, 27, 1, 30, 0)},
        {"America/New_York", DateTime(2024, 3, 10, 2, 30, 0), DateTime(2024, 3, 10, 7, 30, 0)},
        {"America/New_York", DateTime(2024, 11, 3, 1, 30, 0), DateTime(2024, 11, 3, 6, 30, 0)},
        {"America/New_York", DateTime(2024, 11, 3, 0, 59, 59), DateTime(2024, 11, 3, 4, 59, 59)},
        {"America/New_York", DateTime(2024, 11, 3, 2, 0, 0), DateTime(2024, 11, 3, 7, 0, 0)},
    };
    for (const Case& c : cases) {
        ZoneGuard zone(c.zone);
        // SpecifyKind changes the label and not the ticks, so the wall time in the row is read in
        // the zone just set.
        const DateTime utc = DateTime::SpecifyKind(c.local, DateTimeKind::Local).ToUniversalTime();
        EXPECT_EQ(utc, c.utc) << c.zone << " " << c.local.ToString("yyyy-MM-dd HH:mm:ss");
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    }
    ZoneGuard zone("Europe/Berlin");
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 3, 31, 3, 30, 0));
    // Two instants an hour apart both show 02:30 on the wall. The way back from local time picks
    // the later one, so 00:30 UTC does not survive a round trip.
    EXPECT_EQ(DateTime(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 10, 27, 2, 30, 0));
    EXPECT_EQ(DateTime(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 10, 27, 2, 30, 0));
}

TEST(DateTime, ZoneConversionsAgreeWithPythonZoneinfo) {
    // Wall times around both changes of 2024 (and a quiet day) in two zones,
    // every 20 minutes, so gaps and overlaps are crossed.
    for (const char* zoneName : {"Europe/Berlin", "America/New_York"}) {
        ZoneGuard zone(zoneName);
        std::vector<DateTime> walls;
        // Eighteen steps of 20 minutes run from 00:00 to 05:40, which covers the hours of the
        // changes. Five days give 90 wall times for each zone.
        for (const DateTime day : {DateTime(2024, 3, 10), DateTime(2024, 3, 31), DateTime(2024, 7, 1),
                                   DateTime(2024, 10, 27), DateTime(2024, 11, 3)})
            for (int k = 0; k < 18; ++k) walls.push_back(day.AddMinutes(20.0 * k));
        std::string toUtcArgs = std::string("toutc ") + zoneName;
        std::string toLocalArgs = std::string("tolocal ") + zoneName;
        for (const DateTime& w : walls) {
            // The T joins date and time into one word, because spaces separate the arguments.
            toUtcArgs += " " + w.ToString("yyyy-MM-ddTHH:mm:ss");
            // The same wall times, relabelled as universal, also serve as the instants for the
            // opposite direction.
            toLocalArgs += " " + std::to_string(DateTime::SpecifyKind(w, DateTimeKind::Utc).ToUnixTimeSeconds());
        }
        const auto utc = timetest::Reference(toUtcArgs);
        const auto local = timetest::Reference(toLocalArgs);
        // These stop the test on a mismatch, because the loop below indexes both answers by the
        // position of the wall time.
        ASSERT_EQ(utc.size(), walls.size());
        ASSERT_EQ(local.size(), walls.size());
        for (std::size_t i = 0; i < walls.size(); ++i) {
            const DateTime asLocal = DateTime::SpecifyKind(walls[i], DateTimeKind::Local);
            // Unix time counts from a universal instant, so a local value is converted on the way
            // and this checks the zone rule.
            EXPECT_EQ(std::to_string(asLocal.ToUnixTimeSeconds()), utc[i]) << zoneName << " " << walls[i].ToString();
            const DateTime asUtc = DateTime::SpecifyKind(walls[i], DateTimeKind::Utc);
            EXPECT_EQ(asUtc.ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss"), local[i]) << zoneName;
        }
    }
}

}  // namespace

namespace {

TEST(DateTime, TakesPartInCompositeFormatting) {
    const DateTime t(2032, 2, 29, 23, 58, 30);
    // The part of the item after its first colon goes to the date as its own format, so the later
    // colons belong to the time.
    EXPECT_EQ(stage::Format("at {0:MM/dd HH:mm:ss}!", t), "at 02/29 23:58:30!");
    EXPECT_EQ(stage::Format("{0}", t), "02/29/2032 23:58:30");
    // The width applies to the finished text: eight digits in a field of twelve get four spaces on
    // the left.
    EXPECT_EQ(stage::Format("[{0,12:yyyyMMdd}]", t), "[    20320229]");
    EXPECT_THROW(stage::Format("{0:'open}", t), stage::FormatError);
}

}  // namespace
