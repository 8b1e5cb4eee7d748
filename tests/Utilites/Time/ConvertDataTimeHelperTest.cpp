/*
 * Checks two families of conversions between DateTime and integer stamps. ConvertLongDateTime and
 * ConvertDataTimeLong work on server time, in which stamp 0 is 08:00 on the epoch day and neither
 * the device's zone nor the kind mark matters. DateTimeToTimeStamp and DateTimeToLongTimeStamp
 * give Unix stamps of real instants, so there the kind and the device's zone decide the result. In
 * the first family the bool selects milliseconds when true and seconds when false.
 */
#include "Utilites/Time/ConvertDataTimeHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/runtime/Exceptions.h"
#include "tests/Stage/runtime/TimeTestSupport.h"

using stage::DateTime;
using stage::DateTimeKind;

namespace {

TEST(ConvertDataTimeHelper, StampsAreSpansFromEightOClockOfTheEpochDay) {
    const DateTime zero = ConvertDataTimeHelper::ConvertLongDateTime(0, false);
    EXPECT_EQ(zero, DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(zero.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(ConvertDataTimeHelper::ConvertLongDateTime(1500, true), DateTime(1970, 1, 1, 8, 0, 1, 500));

    struct Case {
        DateTime dt;
        std::int64_t seconds;
        std::int64_t millis;
    };
    // The reference is 08:00:00, so 07:59:58.500 is 1.5 seconds before it and gives -1 and not -2.
    // The 9999 ticks are one short of a millisecond and give 0.
    const Case cases[] = {
        {DateTime(1970, 1, 1, 8, 0, 1), 1, 1000},
        {DateTime(1970, 1, 2, 8, 0, 0), 86400, 86'400'000},
        // Truncated toward zero, not floored.
        {DateTime(1970, 1, 1, 7, 59, 58, 500), -1, -1500},
        // A span under one unit gives 0.
        {DateTime(1970, 1, 1, 8, 0, 0, 999), 0, 999},
        {DateTime(1970, 1, 1, 8, 0, 0).AddTicks(9999), 0, 0},
        {DateTime(1970, 1, 1, 7, 59, 59, 999), 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertDataTimeHelper::ConvertDataTimeLong(c.dt, false), c.seconds) << c.dt.ToString();
        EXPECT_EQ(ConvertDataTimeHelper::ConvertDataTimeLong(c.dt, true), c.millis) << c.dt.ToString();
        // The mark plays no part.
        EXPECT_EQ(ConvertDataTimeHelper::ConvertDataTimeLong(DateTime::SpecifyKind(c.dt, DateTimeKind::Local), false),
                  c.seconds);
    }
}

TEST(ConvertDataTimeHelper, RoundTripAndAgreementWithPython) {
    // 951782400 falls on 29 February 2000, 2147483647 is the largest signed 32-bit value, and
    // 253402271999 is 9999-12-31 23:59:59 in server time, the last whole second DateTime can hold.
    const std::vector<std::int64_t> stamps = {1,          59,         86399,      951782400,  1700000000,
                                              1961942310, 2147483647, 4102444800, 253402271999};
    std::string args = "server";
    for (std::int64_t s : stamps) args += " " + std::to_string(s);
    const auto expected = timetest::Reference(args);
    ASSERT_EQ(expected.size(), stamps.size());
    // The device's zone plays no part.
    for (const char* zoneName : {"UTC", "America/New_York"}) {
        timetest::ZoneGuard zone(zoneName);
        for (std::size_t i = 0; i < stamps.size(); ++i) {
            const DateTime t = ConvertDataTimeHelper::ConvertLongDateTime(stamps[i], false);
            EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss"), expected[i]) << stamps[i] << " " << zoneName;
            EXPECT_EQ(ConvertDataTimeHelper::ConvertDataTimeLong(t, false), stamps[i]);
            // The extra 7 ms would be lost if the millisecond path went through whole seconds.
            const DateTime ms = ConvertDataTimeHelper::ConvertLongDateTime(stamps[i] * 1000 + 7, true);
            EXPECT_EQ(ConvertDataTimeHelper::ConvertDataTimeLong(ms, true), stamps[i] * 1000 + 7);
        }
    }
}

TEST(ConvertDataTimeHelper, OutOfRangeStampsRaiseTheLibraryErrors) {
    // Turning this many seconds into ticks exceeds 64 bits, which is a different error from a
    // result that fits but lies outside DateTime's range.
    EXPECT_THROW(ConvertDataTimeHelper::ConvertLongDateTime(INT64_MAX / 1000, false), stage::OverflowError);
    EXPECT_THROW(ConvertDataTimeHelper::ConvertLongDateTime(253402271999 + 1, false), stage::ArgumentError);
    // Eight hours more would bring this stamp back into range, yet it is refused: the lower limit
    // applies to the instant before the shift to server time.
    EXPECT_THROW(ConvertDataTimeHelper::ConvertLongDateTime(-62135596801, false), stage::ArgumentError);
    // The first instant still has a server time.
    EXPECT_EQ(ConvertDataTimeHelper::ConvertLongDateTime(-62135596800, false), DateTime(1, 1, 1, 8, 0, 0));
}

TEST(ConvertDataTimeHelper, UnixStampsOfInstants) {
    const DateTime utc(1970, 1, 1, 0, 0, 1, 250, DateTimeKind::Utc);
    EXPECT_EQ(ConvertDataTimeHelper::DateTimeToLongTimeStamp(utc), 1250);
    EXPECT_EQ(ConvertDataTimeHelper::DateTimeToTimeStamp(utc), 1);
    // Truncated toward zero before the epoch.
    EXPECT_EQ(ConvertDataTimeHelper::DateTimeToTimeStamp(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc)), 0);
    EXPECT_EQ(ConvertDataTimeHelper::timeStampStartTime.Kind(), DateTimeKind::Utc);

    timetest::ZoneGuard zone("America/New_York");
    // Unspecified counts as device-local: EST is UTC-5 in January, EDT UTC-4 in July.
    EXPECT_EQ(ConvertDataTimeHelper::DateTimeToTimeStamp(DateTime(2024, 1, 15, 7, 0, 0)), 1705320000);
    // 08:00 EDT is 12:00 UTC. The UTC value in the next check names the same instant without
    // conversion and keeps its 5 ms.
    EXPECT_EQ(ConvertDataTimeHelper::DateTimeToTimeStamp(DateTime(2024, 7, 15, 8, 0, 0, DateTimeKind::Local)), 1721044800);
    EXPECT_EQ(ConvertDataTimeHelper::DateTimeToLongTimeStamp(DateTime(2024, 7, 15, 12, 0, 0, 5, DateTimeKind::Utc)),
              1721044800005);
}

}  // namespace
