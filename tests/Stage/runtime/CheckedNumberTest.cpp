// The checked conversions of outside numbers: in range exactly the runtime's
// cast (truncation toward zero), out of range or not finite never undefined,
// refused by the Try forms and held at the nearer limit by the Clamp forms.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "Stage/runtime/CheckedNumber.h"
#include "Stage/runtime/NumberText.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every row goes through FloatFits, ClampFloatTo and TryFloatTo, so the three must agree on where
// the range ends.
TEST(CheckedNumberTest, FloatsToInt32TruncateInRangeAndClampOrRefuseOutside) {
    struct Case {
        double value;
        bool fits;
        std::int32_t clamped;  // NaN falls back to 7 here
    };
    // The limit is tested on the truncated value, not on the raw one. 2147483647.9 truncates to
    // INT32_MAX and fits, while 2147483648.0 is the first value refused above. Below,
    // -2147483648.9 truncates to INT32_MIN and fits, and -2147483649.0 does not.
    const Case cases[] = {
        {0.0, true, 0},
        {-0.0, true, 0},
        {2.9, true, 2},
        {-2.9, true, -2},
        {2147483647.0, true, INT32_MAX},
        {2147483647.9, true, INT32_MAX},
        {2147483648.0, false, INT32_MAX},
        {-2147483648.0, true, INT32_MIN},
        {-2147483648.9, true, INT32_MIN},
        {-2147483649.0, false, INT32_MIN},
        {5e9, false, INT32_MAX},  // a span of minutes to the date range's end
        {1e30, false, INT32_MAX},
        {-1e30, false, INT32_MIN},
        {kInf, false, INT32_MAX},
        {-kInf, false, INT32_MIN},
        {kNaN, false, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage::FloatFits<std::int32_t>(c.value), c.fits) << c.value;
        // Starts as the opposite of the expected answer, so a call that leaves the flag unwritten
        // fails the check below.
        bool fitted = !c.fits;
        EXPECT_EQ(stage::ClampFloatTo<std::int32_t>(c.value, 7, &fitted), c.clamped) << c.value;
        EXPECT_EQ(fitted, c.fits) << c.value;
        // 99 is no row's expected result, so finding it afterwards shows that a refused conversion
        // left the output alone.
        std::int32_t out = 99;
        EXPECT_EQ(stage::TryFloatTo(c.value, out), c.fits) << c.value;
        EXPECT_EQ(out, c.fits ? c.clamped : 99) << c.value;
        // In range the value is the runtime's own cast.
        if (c.fits) {
            EXPECT_EQ(c.clamped, stage::FloatToInt32(c.value)) << c.value;
        }
    }
    // Single precision: the largest float below 2^31 fits, 2^31 does not.
    EXPECT_EQ(stage::ClampFloatTo<std::int32_t>(2147483520.0f), 2147483520);
    // Floats just below 2^31 are 128 apart, so 2147483520 is the last one that fits and the next
    // is 2^31 itself.
    EXPECT_FALSE(stage::FloatFits<std::int32_t>(2147483648.0f));
}

TEST(CheckedNumberTest, FloatsToInt64AndUnsignedKeepTheirOwnLimits) {
    struct Case {
        double value;
        bool fits;
        std::int64_t clamped;
    };
    // INT64_MAX has no exact double: it rounds up to 2^63, which is already out of range. The
    // upper limit must therefore exclude 2^63, whereas -2^63 is exact and belongs to the range.
    // Doubles just below 2^63 are 1024 apart, which gives the third row.
    const Case cases[] = {
        {-9223372036854775808.0, true, INT64_MIN},
        {9223372036854775808.0, false, INT64_MAX},
        {9223372036854774784.0, true, 9223372036854774784},  // the last double below 2^63
        {-1e19, false, INT64_MIN},
        {1e30, false, INT64_MAX},
        {kNaN, false, 0},
        {-123.75, true, -123},
    };
    for (const Case& c : cases) {
        bool fitted = !c.fits;
        EXPECT_EQ(stage::ClampFloatTo<std::int64_t>(c.value, 0, &fitted), c.clamped) << c.value;
        EXPECT_EQ(fitted, c.fits) << c.value;
        if (c.fits) {
            EXPECT_EQ(c.clamped, stage::FloatToInt64(c.value)) << c.value;
        }
    }
    EXPECT_EQ(stage::ClampFloatTo<std::uint16_t>(-0.5), 0);  // truncates to 0: in range
    EXPECT_TRUE(stage::FloatFits<std::uint16_t>(-0.5));
    EXPECT_FALSE(stage::FloatFits<std::uint16_t>(-1.0));
    // 65535.9 truncates to 65535 and is in range; 65536.0 gives the same result, but by clamping.
    EXPECT_EQ(stage::ClampFloatTo<std::uint16_t>(65535.9), 65535);
    EXPECT_EQ(stage::ClampFloatTo<std::uint16_t>(65536.0), 65535);
    EXPECT_EQ(stage::ClampFloatTo<std::uint16_t>(-1.0), 0);
}

TEST(CheckedNumberTest, IntegersNarrowOnlyWhenTheyFitAndSumsHoldAtTheLimits) {
    EXPECT_EQ(stage::ClampNarrow<std::int32_t>(std::int64_t{5}), 5);
    // The low 32 bits of 2^40 are all zero, so a plain cast would give 0 here instead of the
    // limit.
    EXPECT_EQ(stage::ClampNarrow<std::int32_t>(std::int64_t{1} << 40), INT32_MAX);
    EXPECT_EQ(stage::ClampNarrow<std::int32_t>(-(std::int64_t{1} << 40)), INT32_MIN);
    EXPECT_EQ(stage::ClampNarrow<std::int16_t>(40000), INT16_MAX);
    EXPECT_EQ(stage::ClampNarrow<std::uint16_t>(-1), 0);
    // The comparison has to respect signedness: UINT64_MAX read as a signed number would be -1 and
    // seem to fit.
    EXPECT_EQ(stage::ClampNarrow<std::int64_t>(UINT64_MAX), INT64_MAX);
    std::int32_t out = 3;
    EXPECT_FALSE(stage::TryNarrow(std::int64_t{INT32_MAX} + 1, out));
    // A refused narrowing leaves the earlier value in place.
    EXPECT_EQ(out, 3);
    EXPECT_TRUE(stage::TryNarrow(std::int64_t{INT32_MIN}, out));
    EXPECT_EQ(out, INT32_MIN);

    struct Sum {
        std::int64_t a, b;
        std::int64_t add, sub, mul;
        bool addFits, subFits, mulFits;
    };
    // Each overflow is held at the limit on the side of the true result. INT64_MIN * -1 would be
    // 2^63, one past the top, so it gives INT64_MAX; INT64_MAX * -1 is INT64_MIN + 1 and fits.
    const Sum sums[] = {
        {2, 3, 5, -1, 6, true, true, true},
        {INT64_MAX, 1, INT64_MAX, INT64_MAX - 1, INT64_MAX, false, true, true},
        {INT64_MIN, -1, INT64_MIN, INT64_MIN + 1, INT64_MAX, false, true, false},
        {INT64_MIN, 1, INT64_MIN + 1, INT64_MIN, INT64_MIN, true, false, true},
        {INT64_MAX, -1, INT64_MAX - 1, INT64_MAX, -INT64_MAX, true, false, true},
        // 2^62 * -2 is int64's own lower limit, exactly.
        {std::int64_t{1} << 62, -2, (std::int64_t{1} << 62) - 2, (std::int64_t{1} << 62) + 2, INT64_MIN, true, true,
         true},
        {std::int64_t{1} << 62, 4, (std::int64_t{1} << 62) + 4, (std::int64_t{1} << 62) - 4, INT64_MAX, true, true,
         false},
    };
    for (const Sum& s : sums) {
        // One flag serves all three calls, so each must write it on success as well as on
        // overflow. The first row would fail if success left it false.
        bool fits = false;
        EXPECT_EQ(stage::SaturatingAdd(s.a, s.b, &fits), s.add) << s.a << " + " << s.b;
        EXPECT_EQ(fits, s.addFits) << s.a << " + " << s.b;
        EXPECT_EQ(stage::SaturatingSub(s.a, s.b, &fits), s.sub) << s.a << " - " << s.b;
        EXPECT_EQ(fits, s.subFits) << s.a << " - " << s.b;
        EXPECT_EQ(stage::SaturatingMul(s.a, s.b, &fits), s.mul) << s.a << " * " << s.b;
        EXPECT_EQ(fits, s.mulFits) << s.a << " * " << s.b;
    }
}

}  // namespace
