// FloatToString and DoubleToString against the writer they replaced: the
// fifteen correctly rounded digits taken from std::to_chars with a precision
// on every call. The texts go to the server and into saved files, so the
// faster digit source must give the same text for every value.

#include "Stage/runtime/NumberText.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace number_text_reference {

// The earlier writer, kept as it was.
struct Digits {
    std::array<char, 40> digits{};
    int count = 0;
    int scale = 0;
    bool negative = false;
};

void RoundDigits(Digits& n, int pos) {
    int i = 0;
    while (i < pos && i < n.count) ++i;
    if (i == pos && i < n.count && n.digits[std::size_t(i)] >= '5') {
        while (i > 0 && n.digits[std::size_t(i - 1)] == '9') --i;
        if (i > 0) {
            ++n.digits[std::size_t(i - 1)];
        } else {
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[std::size_t(i - 1)] == '0') --i;
    }
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    n.count = i;
}

std::string GeneralText(double value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    Digits n;
    n.negative = std::signbit(value);
    if (value != 0) {
        std::array<char, 48> buf{};
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                     std::chars_format::scientific, 14);
        const char* p = buf.data();
        for (; p < r.ptr && *p != 'e'; ++p)
            if (*p != '.') n.digits[std::size_t(n.count++)] = *p;
        int exp = 0;
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exp);
        n.scale = exp + 1;
        if (precision < 15) RoundDigits(n, precision);
        while (n.count > 0 && n.digits[std::size_t(n.count - 1)] == '0') --n.count;
        if (n.count == 0) n.scale = 0;
    }
    RoundDigits(n, precision);
    std::string out;
    if (n.negative) out += '-';
    int digPos = n.scale;
    bool scientific = false;
    if (digPos > precision || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    int d = 0;
    if (digPos > 0) {
        do {
            out += d < n.count ? n.digits[std::size_t(d++)] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (d < n.count || digPos < 0) {
        out += '.';
        while (digPos < 0) {
            out += '0';
            ++digPos;
        }
        while (d < n.count) out += n.digits[std::size_t(d++)];
    }
    if (scientific) {
        const int e = n.scale - 1;
        out += e < 0 ? "E-" : "E+";
        const std::string digits = std::to_string(e < 0 ? -e : e);
        if (digits.size() < 2) out += '0';
        out += digits;
    }
    return out;
}

std::string FloatText(float value) { return GeneralText(double(value), 7); }
std::string DoubleText(double value) { return GeneralText(value, 15); }

}  // namespace number_text_reference

namespace {

namespace ref = number_text_reference;

// Values where the digit source changes its way or the format switches
// notation: zeros, the ends of each range, subnormals, integers where the
// type stops holding every one, powers of ten at the exponent limits, and
// halves at the last kept digit.
std::vector<double> BoundaryDoubles() {
    std::vector<double> v = {0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 1.5, 2.5, 0.125,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::nextafter(std::numeric_limits<double>::min(), 0.0),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::epsilon(),
                             9007199254740992.0, 9007199254740993.0, 9007199254740991.0,
                             999999999999999.0, 999999999999999.5, 1e15, 1e16, 123456789012345.6,
                             1234567890123455.0, 1234567890123465.0, 0.30000000000000004,
                             9.999999999999995, 9.9999999999999947, 9.9999999999999964,
                             1e-5, 1e-4, 0.0001, 0.00001, 9.9999999999999991e-5, 1e22, 1e23,
                             5e-324, 1.7976931348623157e308, 2.2250738585072014e-308};
    for (int e = -325; e <= 309; ++e) {
        const double p = std::pow(10.0, e);
        v.push_back(p);
        v.push_back(std::nextafter(p, 0.0));
        v.push_back(std::nextafter(p, INFINITY));
    }
    for (int e = -1075; e <= 1024; ++e) v.push_back(std::ldexp(1.0, e));
    return v;
}

std::vector<float> BoundaryFloats() {
    std::vector<float> v = {0.0f, -0.0f, 1.0f, 0.1f, 1.0078125f, -1.0078125f, 10000005.0f, 0.12345675f,
                            16777216.0f, 16777217.0f, 16777215.0f, 8388608.5f, 9999999.0f, 10000000.0f,
                            9999999.5f, 1e-5f, 9.999999e-5f, 1e-4f, 0.00012345675f,
                            std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::epsilon()};
    for (int e = -46; e <= 39; ++e) {
        const float p = std::pow(10.0f, float(e));
        v.push_back(p);
        v.push_back(std::nextafter(p, 0.0f));
        v.push_back(std::nextafter(p, INFINITY));
    }
    for (int e = -150; e <= 128; ++e) v.push_back(std::ldexp(1.0f, e));
    for (std::uint32_t b = 0; b < 4096; ++b) v.push_back(std::bit_cast<float>(b));  // the smallest subnormals
    return v;
}

TEST(NumberTextWrite, BoundaryValuesWriteAsBefore) {
    std::vector<double> doubles = BoundaryDoubles();
    doubles.push_back(std::numeric_limits<double>::quiet_NaN());
    doubles.push_back(-std::numeric_limits<double>::quiet_NaN());
    doubles.push_back(INFINITY);
    doubles.push_back(-INFINITY);
    for (const double d : doubles) {
        for (const double x : {d, -d}) {
            EXPECT_EQ(stage::DoubleToString(x), ref::DoubleText(x)) << std::bit_cast<std::uint64_t>(x);
            // A float of the value as well: the two writers share the digit source.
            const float f = static_cast<float>(x);
            EXPECT_EQ(stage::FloatToString(f), ref::FloatText(f)) << std::bit_cast<std::uint32_t>(f);
        }
    }
    for (const float f : BoundaryFloats()) {
        for (const float x : {f, -f}) {
            EXPECT_EQ(stage::FloatToString(x), ref::FloatText(x)) << std::bit_cast<std::uint32_t>(x);
        }
    }
    // The earlier writer's own figures, so the reference is known to be the
    // writer the game shipped with.
    EXPECT_EQ(ref::FloatText(1.0078125f), "1.007813");
    EXPECT_EQ(ref::FloatText(12345678.0f), "1.234568E+07");
    EXPECT_EQ(ref::FloatText(1e-5f), "1E-05");
    EXPECT_EQ(ref::DoubleText(0.1), "0.1");
    EXPECT_EQ(ref::DoubleText(-0.0), "0");
}

// Integers written near the ends of the ranges where each type still holds
// every integer, and values whose digits sit on a half of the last kept
// digit, in both types.
TEST(NumberTextWrite, IntegersAndHalvesWriteAsBefore) {
    for (std::int64_t k = -3000; k <= 3000; ++k) {
        for (const std::int64_t base : {std::int64_t{1} << 24, std::int64_t{1} << 53, std::int64_t{10000000},
                                        std::int64_t{1000000000000000}}) {
            const double d = double(base + k);
            EXPECT_EQ(stage::DoubleToString(d), ref::DoubleText(d)) << base + k;
            const float f = float(base + k);
            EXPECT_EQ(stage::FloatToString(f), ref::FloatText(f)) << base + k;
        }
    }
    for (std::int64_t m = 1; m < 100000; m += 7) {
        // d.dddddd5 x 10^e for float, sixteen digits ending in 5 for double.
        for (int e = -12; e <= 12; ++e) {
            const double half = (double(m) * 10.0 + 5.0) * std::pow(10.0, e);
            const float f = float(half);
            EXPECT_EQ(stage::FloatToString(f), ref::FloatText(f)) << half;
            const double d = (double(m) + 100000000000000.0) * 10.0 + 5.0;
            const double scaled = d * std::pow(10.0, e);
            EXPECT_EQ(stage::DoubleToString(scaled), ref::DoubleText(scaled)) << scaled;
        }
    }
}

// Random bit patterns cover every exponent, subnormals, NaNs with payloads and
// infinities; random values of the sizes the game uses cover the common
// digits.
TEST(NumberTextWrite, RandomValuesWriteAsBefore) {
    std::mt19937_64 random(0x5eed2026);
    int failures = 0;
    for (int i = 0; i < 1000000 && failures < 20; ++i) {
        const std::uint64_t bits = random();
        const float f = std::bit_cast<float>(std::uint32_t(bits));
        const std::string fText = stage::FloatToString(f);
        if (fText != ref::FloatText(f)) {
            ++failures;
            ADD_FAILURE() << "float bits " << std::uint32_t(bits) << ": " << fText << " vs " << ref::FloatText(f);
        }
        const double d = std::bit_cast<double>(bits);
        const std::string dText = stage::DoubleToString(d);
        if (dText != ref::DoubleText(d)) {
            ++failures;
            ADD_FAILURE() << "double bits " << bits << ": " << dText << " vs " << ref::DoubleText(d);
        }
    }
    std::uniform_real_distribution<float> position(-10000.0f, 10000.0f);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    for (int i = 0; i < 250000 && failures < 20; ++i) {
        const float f = position(random);
        if (stage::FloatToString(f) != ref::FloatText(f)) {
            ++failures;
            ADD_FAILURE() << "float " << ref::DoubleText(f);
        }
        const double d = share(random);
        if (stage::DoubleToString(d) != ref::DoubleText(d)) {
            ++failures;
            ADD_FAILURE() << "double " << d;
        }
    }
    EXPECT_EQ(failures, 0);
}

// The append forms write after what the buffer holds and leave it alone.
TEST(NumberTextWrite, AppendKeepsThePrefix) {
    std::string out = "x=";
    stage::AppendFloat(out, 0.1f);
    out += ",y=";
    stage::AppendDouble(out, -1234.5678);
    EXPECT_EQ(out, "x=0.1,y=-1234.5678");
}

}  // namespace
