// The logged conversion of outside numbers: silent in range, one warning
// naming the value's meaning when it is held or refused.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "Stage/core/LogSink.h"
#include "Utilites/Core/OutsideValue.h"

namespace {

TEST(OutsideValueTest, InRangeIsSilentAndOutOfRangeIsHeldOrRefusedWithAWarning) {
    stage::LogCapture capture(false);
    // The fraction is cut toward zero: -3.99 gives -3, where rounding down would give -4.
    EXPECT_EQ(outside::ToInt32(-3.99, "the test's value"), -3);
    EXPECT_EQ(outside::Add(1, 2, "the test's sum"), 3);
    EXPECT_EQ(outside::ToInt32(std::int64_t{-7}, "the test's count"), -7);
    // None of the three conversions above may log anything; the later total relies on this too.
    EXPECT_EQ(capture.Count(), 0u);

    // NaN has no nearest bound to be held at, so the result is the last argument, here -1.
    EXPECT_EQ(outside::ToInt32(std::nan(""), "cart minutes left", -1), -1);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Warning, "cart minutes left: NaN is out of range, held at -1"));
    EXPECT_EQ(outside::ToInt64(1e30, "hero event duration"), INT64_MAX);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Warning, "hero event duration: 1E+30 is out of range, held at"));
    // The Try form returns an empty optional instead of a held value, and its warning says
    // refused.
    EXPECT_FALSE(outside::TryFloatTo<std::int32_t>(-1e10, "plot x").has_value());
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Warning, "plot x: -10000000000 is out of range, refused"));
    // Plain signed addition would overflow here, which is undefined behaviour in C++; the sum is
    // held at the maximum instead.
    EXPECT_EQ(outside::Add(INT64_MAX, 5, "level gift end time"), INT64_MAX);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Warning,
                                 "level gift end time: 9223372036854775807 + 5 is out of range, held at "
                                 "9223372036854775807"));
    EXPECT_EQ(outside::Narrow<std::int16_t>(40000, "hero id"), INT16_MAX);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Warning, "hero id: 40000 is out of range, held at 32767"));
    // One warning for each of the five out-of-range calls: NaN, 1e30, -1e10, the sum and 40000.
    EXPECT_EQ(capture.Count(stage::LogLevel::Warning), 5u);
}

}  // namespace
