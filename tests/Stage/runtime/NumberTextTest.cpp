/*
 * Exercises the conversions between text and numbers: integers, floats, doubles and bools read
 * from text, values written back as text or through a format string, and rounding or narrowing to
 * integers. Most tests walk a table of rows, call one conversion per row and compare either the
 * text or the raw bits, printing the input when a row fails. Out parameters are often preset to a
 * value that the row does not expect, so that a parser which leaves them untouched is caught. One
 * test gets its cases from a Python script run through a pipe instead of a table. The tests share
 * no state and can run in any order.
 */
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/FixedText.h"

#include "Stage/runtime/Exceptions.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace {

using namespace std::string_literals;

// Floats are compared through their bit patterns because == is too weak here: -0.0f == 0.0f is
// true, yet their bits are 0x80000000 and 0x00000000.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
// Inverse of Bits, used to rebuild a float from the hexadecimal bits in the script's output.
float FromBits(std::uint32_t b) { return std::bit_cast<float>(b); }

// ---- integers ---------------------------------------------------------------

struct IntCase {
    // A std::string and not a const char*, so that rows written with the s suffix keep their NULs:
    // "42\0\0"s holds four characters, while a C string would end after two.
    std::string text;
    bool ok;
    // Expected content of the out parameter after the call. Rows that fail expect 0, because a
    // failed parse has to overwrite the variable with zero.
    std::int32_t value;
};

TEST(NumberTextInt, Int32Grammar) {
    // Some literals are split in two on purpose. A hexadecimal escape takes in as many hex digits
    // as follow, so "\xA01" would be one oversized escape, and "\01" would be a single octal
    // character instead of a NUL followed by the digit 1. Joining the halves changes or breaks the
    // row.
    const IntCase cases[] = {
        {"0", true, 0},
        {"123", true, 123},
        {"+7", true, 7},
        {"-7", true, -7},
        {"  42  ", true, 42},
        {"\t\n\v\f\r42\r\n", true, 42},
        {"0000123", true, 123},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
        {"42\0\0"s, true, 42},            // trailing NULs are tolerated
        {" 42 \0"s, true, 42},
        {"2147483648", false, 0},         // overflow
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"- 1", false, 0},                // no space after the sign
        {"1 2", false, 0},
        {"1.0", false, 0},                // a decimal point
        {"1,000", false, 0},              // a group separator
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"\xC2\xA0" "1", false, 0},       // U+00A0 is not number white space
        {"\xEF\xBC\x91", false, 0},       // full-width digit one
        {"\0" "1"s, false, 0},            // NUL only at the end
        {"12a", false, 0},
    };
    for (const IntCase& c : cases) {
        // -99 appears in no row, so both outcomes must write the variable: "42" has to turn it
        // into 42, and "+" has to turn it into 0.
        std::int32_t v = -99;
        EXPECT_EQ(stage::TryParseInt32(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    }
}

// Probes both edges of the integer types: the last value that fits must parse and the next one
// must be refused, as with 255 and 256 for a byte.
TEST(NumberTextInt, RangesOfEachType) {
    std::uint32_t u32 = 1;
    EXPECT_TRUE(stage::TryParseUInt32("4294967295", u32));
    EXPECT_EQ(u32, 4294967295u);
    EXPECT_FALSE(stage::TryParseUInt32("4294967296", u32));
    // A minus sign is legal grammar even for an unsigned type. The value -1 is what gets refused,
    // which is why the throwing form reports overflow for the same text and not a format error.
    EXPECT_FALSE(stage::TryParseUInt32("-1", u32));
    // A negative zero is zero for the unsigned types.
    u32 = 5;
    EXPECT_TRUE(stage::TryParseUInt32("-0", u32));
    EXPECT_EQ(u32, 0u);
    // White space, a sign and several zeros together still make a negative zero, so the sign may
    // be judged against the type only once the whole value is known.
    EXPECT_TRUE(stage::TryParseUInt32(" -000 ", u32));

    std::int64_t i64 = 0;
    EXPECT_TRUE(stage::TryParseInt64("-9223372036854775808", i64));
    EXPECT_EQ(i64, std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(stage::TryParseInt64("9223372036854775807", i64));
    EXPECT_FALSE(stage::TryParseInt64("9223372036854775808", i64));
    // The call before this one failed, and the one before that had stored 9223372036854775807.
    // Reading 0 here shows that a failure clears an earlier result.
    EXPECT_EQ(i64, 0);

    std::uint64_t u64 = 0;
    EXPECT_TRUE(stage::TryParseUInt64("18446744073709551615", u64));
    EXPECT_EQ(u64, std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(stage::TryParseUInt64("18446744073709551616", u64));

    std::int16_t i16 = 0;
    EXPECT_TRUE(stage::TryParseInt16("-32768", i16));
    EXPECT_EQ(i16, -32768);
    EXPECT_FALSE(stage::TryParseInt16("32768", i16));
    std::uint16_t u16 = 0;
    EXPECT_TRUE(stage::TryParseUInt16("65535", u16));
    EXPECT_FALSE(stage::TryParseUInt16("65536", u16));
    std::uint8_t u8 = 0;
    EXPECT_TRUE(stage::TryParseByte("255", u8));
    EXPECT_EQ(u8, 255);
    EXPECT_FALSE(stage::TryParseByte("256", u8));
    EXPECT_TRUE(stage::TryParseByte("-0", u8));
    std::int8_t i8 = 0;
    EXPECT_TRUE(stage::TryParseSByte("-128", i8));
    EXPECT_EQ(i8, -128);
    EXPECT_FALSE(stage::TryParseSByte("128", i8));
}

// The throwing parsers split failure into two exception types: FormatError for text that is no
// number at all, empty text included, and OverflowError for a well-formed number that the type
// cannot hold.
TEST(NumberTextInt, ThrowingFormsTellFormatFromOverflow) {
    EXPECT_EQ(stage::ParseInt32(" -12 "), -12);
    EXPECT_THROW(stage::ParseInt32("abc"), stage::FormatError);
    EXPECT_THROW(stage::ParseInt32(""), stage::FormatError);
    EXPECT_THROW(stage::ParseInt32("2147483648"), stage::OverflowError);
    EXPECT_THROW(stage::ParseUInt32("-1"), stage::OverflowError);
    // The whole text is checked before the range: a bad character wins.
    EXPECT_THROW(stage::ParseInt32("99999999999x"), stage::FormatError);
    EXPECT_THROW(stage::ParseByte("300"), stage::OverflowError);
}

TEST(NumberTextInt, WritesDecimal) {
    EXPECT_EQ(stage::IntegerToString(0), "0");
    // Written as a subtraction because 2147483648 does not fit in a 32-bit int: the literal
    // -2147483648 would have a wider type and the int case would go untested.
    EXPECT_EQ(stage::IntegerToString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(stage::IntegerToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(stage::IntegerToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    // std::uint8_t is normally an alias of unsigned char, so a careless overload would append one
    // character. The value must come out as the three digits 200.
    EXPECT_EQ(stage::IntegerToString(std::uint8_t(200)), "200");
}

// ---- float reading ----------------------------------------------------------

struct FloatParseCase {
    std::string text;
    bool ok;
    // Expected IEEE single bits, not a float, so that a row can tell -0 from 0 and show a result
    // that is off by one unit in the last place. Failing rows expect 0, which is positive zero.
    std::uint32_t bits;
};

// Out of range is not a failure for floats, in contrast to the integer parsers: "1e39" returns
// true with infinity and "1e-46" returns true with zero, each keeping the sign of the text. A
// false result is kept for text that breaks the grammar.
TEST(NumberTextFloat, ParseGrammarAndSpecialValues) {
    // An infinity has all exponent bits set and an empty fraction; the negative one adds the top
    // bit.
    const std::uint32_t inf = 0x7F800000, ninf = 0xFF800000;
    const FloatParseCase cases[] = {
        {"0", true, 0x00000000},
        {"-0", true, 0x80000000},          // the sign of zero is kept
        {"-0.0e5", true, 0x80000000},
        {"1", true, 0x3F800000},
        {"  -1.5  ", true, 0xBFC00000},
        {"+.5", true, 0x3F000000},
        {"5.", true, 0x40A00000},
        {"1e3", true, 0x447A0000},
        {"1E+3", true, 0x447A0000},
        {"2.5e-1", true, 0x3E800000},
        {"0.1", true, 0x3DCCCCCD},
        {"1,000.5", true, 0x447A2000},     // group separators are ignored
        {"1,,0", true, 0x41200000},
        {"1,", true, 0x3F800000},
        {"3.4028235e38", true, 0x7F7FFFFF},
        {"3.4028236e38", true, inf},       // beyond the largest float: infinity
        {"1e39", true, inf},
        {"-1e39", true, ninf},
        {"1e1000000000", true, inf},
        {"1e-46", true, 0x00000000},       // below half the smallest subnormal
        {"-1e-46", true, 0x80000000},
        {"1.4e-45", true, 0x00000001},
        {"1.5\0"s, true, 0x3FC00000},
        {"Infinity", true, inf},
        {"-Infinity", true, ninf},
        {"+Infinity", true, inf},
        {"infinity", true, inf},
        {" \xE3\x80\x80-INFINITY ", true, ninf},  // named values trim all white space
        {"", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},                  // an exponent needs digits
        {"1e+", false, 0},
        {"1.2.3", false, 0},
        {",1", false, 0},                  // no group separator before a digit
        {"1.5,0", false, 0},               // nor after the point
        {"1 5", false, 0},
        {"- 1", false, 0},
        {"0x1p3", false, 0},
        {"1f", false, 0},
        {"inf", false, 0},
        {"\xE2\x88\x9E", false, 0},        // the infinity sign is not read
        {"--Infinity", false, 0},
    };
    for (const FloatParseCase& c : cases) {
        // Starts at 12 so that a rejected text has to reset it: "1e" must leave the bits at 0, not
        // at those of 12.0f.
        float f = 12.0f;
        EXPECT_EQ(stage::TryParseFloat(c.text, f), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(Bits(f), c.bits) << '"' << c.text << '"';
    }
    float f = 0;
    // NaN stays out of the table because many bit patterns are NaN and it compares unequal even to
    // itself, so std::isnan is the check that holds for whichever pattern is produced.
    EXPECT_TRUE(stage::TryParseFloat("nan", f));
    EXPECT_TRUE(std::isnan(f));
    EXPECT_TRUE(stage::TryParseFloat("-NaN", f));
    EXPECT_TRUE(std::isnan(f));
    // NumberStyle::Float turns group separators off, so "1,000" is refused here although the
    // default style in the table reads "1,000.5" as 1000.5. The next call shows that the point and
    // the exponent stay allowed.
    EXPECT_FALSE(stage::TryParseFloat("1,000", f, stage::NumberStyle::Float));
    EXPECT_TRUE(stage::TryParseFloat("1000.5e-1", f, stage::NumberStyle::Float));
    EXPECT_EQ(f, 100.05f);
}

// Guards against rounding twice. Doubles just above 1 are 2^-52 apart, about 2.2e-16, while the
// deciding digit of the second row stands at 10^-32. An implementation that narrows a double would
// therefore give 0x3F800000 for it and miss the expected 0x3F800001.
TEST(NumberTextFloat, ParseRoundsOnceToSingle) {
    // 1 + 2^-24 lies exactly between 1 and the next float: ties go to even.
    // A digit far beyond double precision tips it upward; reading through
    // double would lose that digit and round to 1.
    const FloatParseCase cases[] = {
        {"1.000000059604644775390625", true, 0x3F800000},
        {"1.00000005960464477539062500000001", true, 0x3F800001},
        {"1.00000005960464477539062499999999", true, 0x3F800000},
        // Half the smallest subnormal (2^-150) goes to zero, a hair more to 2^-149.
        {"0." + std::string(45, '0') + "700649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625", true, 0x00000000},
        {"0." + std::string(45, '0') + "700649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015626", true, 0x00000001},
    };
    for (const FloatParseCase& c : cases) {
        float f = 0;
        EXPECT_EQ(stage::TryParseFloat(c.text, f), c.ok) << c.text;
        EXPECT_EQ(Bits(f), c.bits) << c.text;
    }
    // An exponent above 1000 counts as 9999: 0.(9990 zeros)1 x 10^9999 is 1e8.
    float f = 0;
    // Taken literally the text is 10^-9991 x 10^1001 = 10^-8990, which would round to zero. The
    // expected 1e8 therefore pins down the replacement of the exponent, which must happen before
    // the leading zeros are counted against it.
    EXPECT_TRUE(stage::TryParseFloat("0." + std::string(9990, '0') + "1e1001", f));
    EXPECT_EQ(f, 1e8f);
}

// Short plain decimals, on both sides of the limits of seven significant
// digits and ten after the point, read to the same bits as C's strtof
// (correctly rounded); integers around nineteen digits keep their overflow.
TEST(NumberTextFloat, ShortDecimalsReadAsTheCLibraryReadsThem) {
    // The rows come in pairs around the limits: 1234567 has seven digits and 12345678 has eight;
    // 0.0000000001 has ten decimals and the next row eleven. 16777217 is 2^24 + 1, which no float
    // can hold, so it also checks a tie. A shortcut for short texts has to agree with the full
    // conversion on both sides.
    for (std::string_view text :
         {"0", "-0", "+.5", "5.", "-12.5", "0.0500", "1234567", "12345678", "1234.567", "1234.5678",
          "0.0000000001", "0.00000000001", "9999999.9", "0000000001234567", "0.1234567", "3.4028235",
          "16777217", "1677721.7", "-0.000001", "7.0000001"}) {
        float f = 0;
        // ASSERT and not EXPECT: a rejected text leaves no result worth comparing, so the test
        // ends there.
        ASSERT_TRUE(stage::TryParseFloat(text, f)) << text;
        // strtof needs a terminated string, which a string_view does not promise, hence the copy
        // into a std::string. Comparing bits also checks the sign of "-0".
        EXPECT_EQ(Bits(f), Bits(std::strtof(std::string(text).c_str(), nullptr))) << text;
    }
    for (std::string_view text : {".", "-", "+", "1.2.3", "", "1 2", "--1"}) {
        float f = 1;
        EXPECT_FALSE(stage::TryParseFloat(text, f)) << text;
    }
    std::int64_t v = 0;
    EXPECT_TRUE(stage::TryParseInt64("9223372036854775807", v));
    EXPECT_EQ(v, std::numeric_limits<std::int64_t>::max());
    // Leading zeros must not count toward the size of the number. The text is much longer than
    // nineteen digits, yet its value is exactly the smallest int64, so overflow has to be judged
    // by value and not by length.
    EXPECT_TRUE(stage::TryParseInt64("-0000000000000000000009223372036854775808", v));
    EXPECT_EQ(v, std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(stage::TryParseInt64("9223372036854775808", v));
    std::uint64_t u = 0;
    EXPECT_TRUE(stage::TryParseUInt64("18446744073709551615", u));
    // The largest value and this one both have twenty digits and differ by one, so the digit count
    // alone cannot decide; the last digit has to be checked for overflow.
    EXPECT_FALSE(stage::TryParseUInt64("18446744073709551616", u));
    EXPECT_FALSE(stage::TryParseUInt64("99999999999999999999", u));
}

TEST(NumberTextFloat, ParseDouble) {
    double d = 0;
    EXPECT_TRUE(stage::TryParseDouble(" 0.1 ", d));
    EXPECT_EQ(d, 0.1);
    EXPECT_TRUE(stage::TryParseDouble("1.7976931348623157e308", d));
    EXPECT_EQ(d, std::numeric_limits<double>::max());
    // As with floats, a double beyond the range succeeds and gives infinity.
    EXPECT_TRUE(stage::TryParseDouble("1e309", d));
    EXPECT_TRUE(std::isinf(d));
    EXPECT_TRUE(stage::TryParseDouble("-0", d));
    // -0.0 == 0.0 holds, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(d));
    EXPECT_FALSE(stage::TryParseDouble("1e", d));
    EXPECT_EQ(d, 0.0);
    EXPECT_THROW(stage::ParseDouble("x"), stage::FormatError);
    EXPECT_THROW(stage::ParseFloat(""), stage::FormatError);
    EXPECT_EQ(stage::ParseFloat("2.5"), 2.5f);
}

// ---- float writing ----------------------------------------------------------

TEST(NumberTextFloat, WriteSevenDigitsGeneral) {
    // Pins the general form at seven significant digits. Plain notation runs from 0.0001 up to
    // 9999999; 1e-5f and 1e7f switch to an exponent of at least two digits. Trailing zeros are
    // dropped, so 100.0f is "100". The digits are rounded first: 12345678 becomes 1.234568E+07.
    // Writing drops the sign of a negative zero, although reading keeps it, so "-0" does not
    // survive a round trip.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1e-5f, "1E-05"},
        {1e7f, "1E+07"},
        {0.1f, "0.1"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {9999999.0f, "9999999"},
        {99999999.0f, "1E+08"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {1.5e-7f, "1.5E-07"},
        {3.4028235e38f, "3.402823E+38"},
        {1.4e-45f, "1.401298E-45"},
        {-0.0f, "0"},
        {-2.5f, "-2.5"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {100.0f, "100"},
        {16777216.0f, "1.677722E+07"},
        {0.3f, "0.3"},
        {1.1f, "1.1"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(stage::FloatToString(c.value), c.text) << c.text;
}

// 1.0078125 is 1 + 2^-7 and exact in binary, so its seven digits are 1.007812 with a true half
// left over. Going away from zero gives 1.007813, where ties to even would keep the 2. A
// printf-style conversion with seven digits is therefore no replacement.
TEST(NumberTextFloat, WriteRoundsHalvesAwayFromZero) {
    // Exact halves at the seventh digit go up, where a correctly rounding
    // shortest or seven-digit conversion would go to the even digit.
    EXPECT_EQ(stage::FloatToString(1.0078125f), "1.007813");
    // Away from zero, not upward: the negative value grows in magnitude just like the positive
    // one.
    EXPECT_EQ(stage::FloatToString(-1.0078125f), "-1.007813");
    EXPECT_EQ(stage::FloatToString(10000005.0f), "1.000001E+07");
    // The literal looks like a half at the seventh digit, but the nearest float lies slightly
    // below it, so it goes down. The decision uses the stored value, not the decimal text in the
    // source.
    EXPECT_EQ(stage::FloatToString(0.12345675f), "0.1234567");  // 0.12345674633...
}

// Doubles follow the same layout with fifteen digits, which moves the switch to an exponent from
// 1e7 to 1e15. Fifteen digits also hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004
// and prints as "0.3". The last row shows that a float widened to double does expose its error.
TEST(NumberTextFloat, WriteDoubleFifteenDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {1e15, "1E+15"},
        {1e14, "100000000000000"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {-0.0, "0"},
        {5e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {double(0.1f), "0.100000001490116"},
    };
    for (const auto& c : cases) EXPECT_EQ(stage::DoubleToString(c.value), c.text) << c.text;
}

// Runs the fixture script and compares thousands of cases computed by Python's
// own conversions and exact rational arithmetic.
TEST(NumberTextFloat, AgreesWithPythonOnRandomValues) {
    const std::string cmd = std::string(TERVALO_PYTHON) + " " + TERVALO_FIXTURES_DIR +
                            "/number_text_cases.py";
    // pclose as the deleter closes the pipe on each way out of the test. If popen fails the
    // pointer is null, unique_ptr then skips the deleter, and the assertion below ends the test.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe) << cmd;
    std::string all;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, pipe.get())) > 0) all.append(buf, n);
    std::istringstream in(all);
    std::string kind, a, b;
    // EXPECT does not stop a test, so mismatches are counted separately and the loop gives up at
    // 20. A broken conversion then prints a short list instead of thousands of lines.
    int writes = 0, doubles = 0, parses = 0, failures = 0;
    // Each case is three tokens split at white space: a kind, an input and an expected result.
    // Neither the input nor the result may be empty or contain a space, or the following cases
    // would be read out of step.
    while (in >> kind >> a >> b && failures < 20) {
        if (kind == "W") {
            // W cases carry the float as hexadecimal bits, so the input reaches FloatToString
            // exactly, with no decimal parsing in between that could hide or cause a difference.
            const float f = FromBits(std::uint32_t(std::stoul(a, nullptr, 16)));
            const std::string got = stage::FloatToString(f);
            if (got != b) ++failures;
            EXPECT_EQ(got, b) << "float bits " << a;
            ++writes;
        } else if (kind == "D") {
            // Needs stoull where the float case uses stoul: unsigned long may have just 32 bits on
            // some platforms, and a double has 64.
            const double d = std::bit_cast<double>(std::uint64_t(std::stoull(a, nullptr, 16)));
            const std::string got = stage::DoubleToString(d);
            if (got != b) ++failures;
            EXPECT_EQ(got, b) << "double bits " << a;
            ++doubles;
        } else if (kind == "P") {
            float f = 0;
            // P cases run the other way: the input is decimal text and the expected result is the
            // bits of the float in hexadecimal.
            EXPECT_TRUE(stage::TryParseFloat(a, f)) << a;
            const std::uint32_t want = std::uint32_t(std::stoul(b, nullptr, 16));
            if (Bits(f) != want) ++failures;
            EXPECT_EQ(Bits(f), want) << a;
            ++parses;
        }
    }
    // Without these minimums the test would pass when the script prints nothing, for example
    // because it failed to start, as the loop would simply not run. They can fail too when the
    // loop stopped early at 20 mismatches, so look at the mismatches first.
    EXPECT_GT(writes, 5000);
    EXPECT_GT(doubles, 1000);
    EXPECT_GT(parses, 2000);
}

// ---- value.ToString(format) ---------------------------------------------------

struct FormatCase {
    std::string format;
    std::string text;
};

TEST(NumberTextFormat, IntegerStandardAndCustom) {
    const struct {
        std::int64_t value;
        // Size in bytes of the integer type the value stands for. It shows in hexadecimal, where a
        // negative number is written in two's complement: -1 gives FF for 1 byte, FFFFFFFF for 4
        // and sixteen F for 8.
        int width;
        // A single letter with up to two digits is a standard format; other texts are custom
        // patterns. "D123" has three digits, so it is read as a pattern without any digit place,
        // and its characters come out as they are while the value 7 is not shown. For X the case
        // of the letter sets the case of the digits.
        const char* format;
        const char* text;
    } cases[] = {
        {5, 4, "d2", "05"},
        {123, 4, "D2", "123"},
        {-5, 4, "D3", "-005"},
        {7, 4, "", "7"},
        {7, 4, "G", "7"},
        {12345, 4, "G2", "1.2E+04"},
        {1234567, 4, "N0", "1,234,567"},
        {-1234567, 4, "N2", "-1,234,567.00"},
        {999, 4, "N0", "999"},
        {42, 4, "F2", "42.00"},
        {42, 4, "F", "42.00"},
        {42, 4, "E2", "4.20E+001"},
        {1, 4, "P0", "100 %"},
        {255, 4, "X", "FF"},
        {255, 4, "x4", "00ff"},
        {-1, 4, "X", "FFFFFFFF"},
        {-1, 1, "X", "FF"},
        {-1, 2, "x", "ffff"},
        {-1, 8, "X", "FFFFFFFFFFFFFFFF"},
        {1234, 4, "#,##0", "1,234"},
        {1234567, 4, "#,#", "1,234,567"},
        {5, 4, "000", "005"},
        {1234, 4, "0.00", "1234.00"},
        {0, 4, "#", ""},
        {0, 4, "0.##", "0"},
        {-3, 4, "0;(0)", "(3)"},
        {0, 4, "0;(0);zero", "zero"},
        {1500000, 4, "0,,", "2"},           // each comma before the point divides by 1000
        {12, 4, "'#'0", "#12"},
        {12, 4, "\\#0", "#12"},
        {7, 4, "D123", "D123"},             // three digits: not a standard format
    };
    for (const auto& c : cases) {
        // Made anew for each row because AppendFormattedInteger adds to the string and does not
        // replace its content.
        std::string s;
        stage::AppendFormattedInteger(s, c.value, c.width, c.format);
        EXPECT_EQ(s, c.text) << c.value << " '" << c.format << "'";
    }
    // This value is above the int64 maximum and cannot go in the table, whose value field is
    // signed. It goes through FormatNumber, which must keep it unsigned or it would print as -1.
    EXPECT_EQ(stage::FormatNumber(std::uint64_t(18446744073709551615u), "N0"),
              "18,446,744,073,709,551,615");
    EXPECT_EQ(stage::FormatNumber(std::uint8_t(200), "X"), "C8");
    // A lone letter that is not a known format throws instead of being printed as literal text,
    // which the three-character pattern "abc" would be. R is refused for integers although the
    // floating types accept it.
    EXPECT_THROW(stage::FormatNumber(1, "Q"), stage::FormatError);
    EXPECT_THROW(stage::FormatNumber(1, "R"), stage::FormatError);
    EXPECT_THROW(stage::FormatNumber(1, "C"), stage::FormatError);
}

// Formatting works in two steps: the value is first cut to its decimal digits, seven for a float
// and fifteen for a double, and those digits are then rounded half up to the places asked for. So
// 1234.5678f becomes 1234.568 and then 1234.57. Rounding the exact value in one step would turn
// 1.005f into 1.00 instead of 1.01. A format that asks for more digits, such as G9, or R lifts the
// first limit.
TEST(NumberTextFormat, FloatingValuesRoundTheirDigitFormHalfUp) {
    const struct {
        double value;
        // True when the row is to be formatted as a float. The table stores doubles, so the type
        // has to be carried along separately.
        bool single;
        const char* format;
        const char* text;
    } cases[] = {
        // Money with two decimals.
        {0.0121, true, "F2", "0.01"},
        {0.125, false, "F2", "0.13"},       // halves go away from zero
        {0.125f, true, "F2", "0.13"},
        {2.5, false, "F0", "3"},
        {-2.5, false, "F0", "-3"},
        {0.5, false, "F0", "1"},
        {0.05, false, "F0", "0"},
        // A value that rounds to zero loses its sign.
        {-0.001, false, "F2", "0.00"},
        {-0.001, false, "0.00", "0.00"},
        {-0.0, false, "F1", "0.0"},
        // A float is seven digits first: 1.005f is 1.00499999523 exactly.
        {1.005f, true, "F2", "1.01"},
        {1.005, false, "F2", "1.01"},       // fifteen digits 1.00500000000000
        {1234.5678f, true, "F2", "1234.57"},
        {1234.5678f, true, "N1", "1,234.6"},
        {12345678.9f, true, "F2", "12345680.00"},
        {0.5, false, "P", "50.00 %"},
        {-0.1234, false, "P1", "-12.3 %"},
        {1234.5678, false, "E", "1.234568E+003"},
        {1234.5678, false, "e2", "1.23e+003"},
        {1e-10, false, "E0", "1E-010"},
        {1234.5678, false, "G", "1234.5678"},
        {1234.5678, false, "G3", "1.23E+03"},
        {0.1f, true, "G9", "0.100000001"},
        {0.1f, true, "R", "0.1"},
        {0.1, false, "R", "0.1"},
        {0.1 + 0.2, false, "R", "0.30000000000000004"},
        {16777217.0f, true, "R", "16777216"},
        // Custom patterns of the screens.
        {1.5, false, "0.0", "1.5"},
        {0.04999, false, "0.0", "0.0"},
        {1.23456, false, "#0.00", "1.23"},
        {0.5, false, "#0.00", "0.50"},
        {0.5, false, "#.00", ".50"},
        {12.5f, true, "0.##", "12.5"},
        {12.0f, true, "0.##", "12"},
        {33.333333f, true, "0.##", "33.33"},
        {0.999, false, "0.##", "1"},
        {0.256, false, "0%", "26%"},
        {1234567.891, false, "#,##0.00", "1,234,567.89"},
        {-1234.5, false, "#,##0.0;(#,##0.0)", "(1,234.5)"},
        {12345.0, false, "0.00E+00", "1.23E+04"},
        {0.00012, false, "0.0e0", "1.2e-4"},
        {std::numeric_limits<double>::infinity(), false, "0.00", "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), false, "F2", "NaN"},
    };
    for (const auto& c : cases) {
        // The cast picks the float overload and with it the seven-digit step. A float literal
        // stored in the table comes back unchanged, since widening to double is exact.
        const std::string s = c.single ? stage::FormatNumber(float(c.value), c.format)
                                       : stage::FormatNumber(c.value, c.format);
        EXPECT_EQ(s, c.text) << c.value << " '" << c.format << "'";
    }
    // D and X are integer formats and throw for floating values, just as the unknown letter Z
    // does.
    EXPECT_THROW(stage::FormatNumber(1.5f, "D2"), stage::FormatError);
    EXPECT_THROW(stage::FormatNumber(1.5, "X"), stage::FormatError);
    EXPECT_THROW(stage::FormatNumber(1.5, "Z"), stage::FormatError);
}

// Custom patterns over the corners of their grammar: sections, groups and
// scaling commas, per cent and per mille, exponents, quotes and escapes,
// stray and unterminated characters. Each row gives one pattern's text for
// the same values, so a change in any one step of the pattern reader shows
// up as a row that no longer matches.
template <class T, std::size_t N>
void ExpectPatternRows(const char* kind, const T (&values)[N],
                       std::initializer_list<std::pair<std::string, std::array<std::string, N>>> rows) {
    // texts[k] is the expected text for values[k], so the columns of a row follow the order of the
    // values array. Too many texts in a row do not compile, but a missing one becomes an empty
    // string and shows up as a mismatch, unless empty is the right text.
    for (const auto& [format, texts] : rows)
        for (std::size_t k = 0; k < N; ++k)
            EXPECT_EQ(stage::FormatNumber(values[k], format), texts[k])
                << kind << " " << values[k] << " '" << format << "'";
}

TEST(NumberTextFormat, CustomPatternGrammarOverManyValues) {
    // Zero, a mixed positive and negative pair, a pair so small that many patterns round it to
    // zero, and 1e20, whose 21 digits go past the fifteen that are kept and must be filled up with
    // zeros.
    const double doubles[] = {0.0, 1234.5678, -1234.5678, 0.05, -0.05, 1e20};
    // Commas at the end of the integer part scale: "#,##0," shows 1234.5678 as 1, whereas the
    // comma in "0.0," stands after the point and changes nothing. Literals may split the digits,
    // so "0 0" gives "123 5". An exponent uses as many integer digits as there are places:
    // "00E+000" gives 12E+002. Its own width stops at ten digits. In "0.00E+0.0" the last 0 is
    // still a digit place, so 1.235 with exponent 3 reads 1.23E+35.
    ExpectPatternRows<double, 6>("double", doubles, {
        {"0", {"0", "1235", "-1235", "0", "0", "100000000000000000000"}},
        {"00000", {"00000", "01235", "-01235", "00000", "00000", "100000000000000000000"}},
        {"#", {"", "1235", "-1235", "", "", "100000000000000000000"}},
        {"#.#", {"", "1234.6", "-1234.6", ".1", "-.1", "100000000000000000000"}},
        {"0.00", {"0.00", "1234.57", "-1234.57", "0.05", "-0.05", "100000000000000000000.00"}},
        {"#,##0.00", {"0.00", "1,234.57", "-1,234.57", "0.05", "-0.05", "100,000,000,000,000,000,000.00"}},
        {"#,#", {"", "1,235", "-1,235", "", "", "100,000,000,000,000,000,000"}},
        {"0,0", {"00", "1,235", "-1,235", "00", "00", "100,000,000,000,000,000,000"}},
        {"#,##0,", {"0", "1", "-1", "0", "0", "100,000,000,000,000,000"}},
        {"0,,", {"0", "0", "0", "0", "0", "100000000000000"}},
        {"0.0,", {"0.0", "1234.6", "-1234.6", "0.1", "-0.1", "100000000000000000000.0"}},
        {"0%", {"0%", "123457%", "-123457%", "5%", "-5%", "10000000000000000000000%"}},
        {"#%", {"%", "123457%", "-123457%", "5%", "-5%", "10000000000000000000000%"}},
        {"%0", {"%0", "%123457", "-%123457", "%5", "-%5", "%10000000000000000000000"}},
        {"0\xE2\x80\xB0", {"0\xE2\x80\xB0", "1234568\xE2\x80\xB0", "-1234568\xE2\x80\xB0", "50\xE2\x80\xB0", "-50\xE2\x80\xB0", "100000000000000000000000\xE2\x80\xB0"}},
        {"0.0\xE2\x80\xB0", {"0.0\xE2\x80\xB0", "1234567.8\xE2\x80\xB0", "-1234567.8\xE2\x80\xB0", "50.0\xE2\x80\xB0", "-50.0\xE2\x80\xB0", "100000000000000000000000.0\xE2\x80\xB0"}},
        {"0.00E+00", {"0.00E+00", "1.23E+03", "-1.23E+03", "5.00E-02", "-5.00E-02", "1.00E+20"}},
        {"0.0E-0", {"0.0E0", "1.2E3", "-1.2E3", "5.0E-2", "-5.0E-2", "1.0E20"}},
        {"0.###E+0", {"0E+0", "1.235E+3", "-1.235E+3", "5E-2", "-5E-2", "1E+20"}},
        {"#E0", {"0E0", "1E3", "-1E3", "5E-2", "-5E-2", "1E20"}},
        {"00E+000", {"00E+000", "12E+002", "-12E+002", "50E-003", "-50E-003", "10E+019"}},
        {"0.0e+00", {"0.0e+00", "1.2e+03", "-1.2e+03", "5.0e-02", "-5.0e-02", "1.0e+20"}},
        {"0E", {"0E", "1235E", "-1235E", "0E", "0E", "100000000000000000000E"}},
        {"0e-", {"0e-", "1235e-", "-1235e-", "0e-", "0e-", "100000000000000000000e-"}},
        {"x0E-y", {"x0E-y", "x1235E-y", "-x1235E-y", "x0E-y", "x0E-y", "x100000000000000000000E-y"}},
        {"#0.##;(#0.##)", {"0", "1234.57", "(1234.57)", "0.05", "(0.05)", "100000000000000000000"}},
        {"0;-0;zero", {"zero", "1235", "-1235", "zero", "zero", "100000000000000000000"}},
        {"0;;zero", {"zero", "1235", "-1235", "zero", "zero", "100000000000000000000"}},
        {";", {"", "", "-", "", "", ""}},
        {";;", {"", "", "-", "", "", ""}},
        {"'abc'0", {"abc0", "abc1235", "-abc1235", "abc0", "abc0", "abc100000000000000000000"}},
        {"\"q\"0.0", {"q0.0", "q1234.6", "-q1234.6", "q0.1", "-q0.1", "q100000000000000000000.0"}},
        {"\\#0", {"#0", "#1235", "-#1235", "#0", "#0", "#100000000000000000000"}},
        {"0\\", {"0", "1235", "-1235", "0", "0", "100000000000000000000"}},
        {"0'unterminated", {"0unterminated", "1235unterminated", "-1235unterminated", "0unterminated", "0unterminated", "100000000000000000000unterminated"}},
        {"0.#0", {"0.00", "1234.57", "-1234.57", "0.05", "-0.05", "100000000000000000000.00"}},
        {"#.##0", {".000", "1234.568", "-1234.568", ".050", "-.050", "100000000000000000000.000"}},
        {"0.0.0", {"0.00", "1234.57", "-1234.57", "0.05", "-0.05", "100000000000000000000.00"}},
        {"#0.0#", {"0.0", "1234.57", "-1234.57", "0.05", "-0.05", "100000000000000000000.0"}},
        {"###,###.###", {"", "1,234.568", "-1,234.568", ".05", "-.05", "100,000,000,000,000,000,000"}},
        {".00", {".00", "1234.57", "-1234.57", ".05", "-.05", "100000000000000000000.00"}},
        {"#.", {"", "1235", "-1235", "", "", "100000000000000000000"}},
        {"%", {"%", "%", "-%", "%", "-%", "%"}},
        {"abc", {"abc", "abc", "-abc", "abc", "abc", "abc"}},
        {"0 0", {"0 0", "123 5", "-123 5", "0 0", "0 0", "10000000000000000000 0"}},
        {"# #", {" ", "123 5", "-123 5", " ", " ", "10000000000000000000 0"}},
        {"0,000.0", {"0,000.0", "1,234.6", "-1,234.6", "0,000.1", "-0,000.1", "100,000,000,000,000,000,000.0"}},
        {"#,##0.00;(#,##0.00);-", {"-", "1,234.57", "(1,234.57)", "0.05", "(0.05)", "100,000,000,000,000,000,000.00"}},
        {"0E+0;-0E+0;'z'", {"z", "1E+3", "-1E+3", "5E-2", "-5E-2", "1E+20"}},
        {"0\xE2\x80\xB0;(0\xE2\x80\xB0)", {"0\xE2\x80\xB0", "1234568\xE2\x80\xB0", "(1234568\xE2\x80\xB0)", "50\xE2\x80\xB0", "(50\xE2\x80\xB0)", "100000000000000000000000\xE2\x80\xB0"}},
        {"0E+00E+00", {"0E+00E+00", "1E+03E+00", "-1E+03E+00", "5E-02E+00", "-5E-02E+00", "1E+20E+00"}},
        {"E+0", {"E+0", "E+0", "E+0", "E+0", "-E+0", "E+0"}},
        {"0.00E+0.0", {"0.00E+00", "1.23E+35", "-1.23E+35", "5.00E-20", "-5.00E-20", "1.00E+200"}},
        {"0E+000000000000", {"0E+0000000000", "1E+0000000003", "-1E+0000000003", "5E-0000000002", "-5E-0000000002", "1E+0000000020"}},
        {"'a;b'0;x0", {"a;b0", "a;b1235", "x1235", "a;b0", "a;b0", "a;b100000000000000000000"}},
        {"\\;0;y0", {";0", ";1235", "y1235", ";0", ";0", ";100000000000000000000"}},
        {"#,##0.###E+0", {"0,000E+0", "1,234.568E+0", "-1,234.568E+0", "5,000E-5", "-5,000E-5", "1,000E+17"}},
        {"0,.0", {"0.0", "1.2", "-1.2", "0.0", "0.0", "100000000000000000.0"}},
        {"#,0.#,", {"0", "1,234.6", "-1,234.6", "0.1", "-0.1", "100,000,000,000,000,000,000"}},
        {"0.0##,,", {"0.0", "1234.568", "-1234.568", "0.05", "-0.05", "100000000000000000000.0"}},
        {"##.##%", {"%", "123456.78%", "-123456.78%", "5%", "-5%", "10000000000000000000000%"}},
        {"0.0E0%", {"0.0E0%", "1.2E5%", "-1.2E5%", "5.0E0%", "-5.0E0%", "1.0E22%"}},
        {"0\"E+0\"", {"0E+0", "1235E+0", "-1235E+0", "0E+0", "0E+0", "100000000000000000000E+0"}},
        {"0\\E+0", {"0E+0", "123E+5", "-123E+5", "0E+0", "0E+0", "10000000000000000000E+0"}},
        {"-0", {"-0", "-1235", "--1235", "-0", "-0", "-100000000000000000000"}},
        {"0.00;0.00;0.00", {"0.00", "1234.57", "1234.57", "0.05", "0.05", "100000000000000000000.00"}},
        {"0;(0);'-'", {"-", "1235", "(1235)", "-", "-", "100000000000000000000"}},
        {"0.0;-0.0;", {"0.0", "1234.6", "-1234.6", "0.1", "-0.1", "100000000000000000000.0"}},
        {"#,##0;;''", {"", "1,235", "-1,235", "", "", "100,000,000,000,000,000,000"}},
        {"###0.0###E-000", {"0000.0E000", "1234.5678E000", "-1234.5678E000", "5000.0E-005", "-5000.0E-005", "1000.0E017"}},
        {"a\\", {"a", "a", "-a", "a", "a", "a"}},
    });
    // The smallest int64 is included because its magnitude does not fit in an int64, so negating
    // it before taking the digits would overflow.
    const std::int64_t integers[] = {0, 1234567, -500, std::numeric_limits<std::int64_t>::min()};
    // Integers skip the cut to fifteen digits: "0" writes all nineteen digits of the smallest
    // value. Scaling still rounds, so "0,," turns 9223372036854.775808 into 9223372036855, and
    // -500 becomes 0 without a sign.
    ExpectPatternRows<std::int64_t, 4>("long", integers, {
        {"0", {"0", "1234567", "-500", "-9223372036854775808"}},
        {"00000", {"00000", "1234567", "-00500", "-9223372036854775808"}},
        {"#,##0", {"0", "1,234,567", "-500", "-9,223,372,036,854,775,808"}},
        {"0,0", {"00", "1,234,567", "-500", "-9,223,372,036,854,775,808"}},
        {"#,#", {"", "1,234,567", "-500", "-9,223,372,036,854,775,808"}},
        {"0,,", {"0", "1", "0", "-9223372036855"}},
        {"0.00", {"0.00", "1234567.00", "-500.00", "-9223372036854775808.00"}},
        {"0%", {"0%", "123456700%", "-50000%", "-922337203685477580800%"}},
        {"0\xE2\x80\xB0", {"0\xE2\x80\xB0", "1234567000\xE2\x80\xB0", "-500000\xE2\x80\xB0", "-9223372036854775808000\xE2\x80\xB0"}},
        {"0.00E+00", {"0.00E+00", "1.23E+06", "-5.00E+02", "-9.22E+18"}},
        {"#E0", {"0E0", "1E6", "-5E2", "-9E18"}},
        {"0;(0);'-'", {"-", "1234567", "(500)", "(9223372036854775808)"}},
        {"#,##0.00;(#,##0.00);-", {"-", "1,234,567.00", "(500.00)", "(9,223,372,036,854,775,808.00)"}},
        {"'abc'0", {"abc0", "abc1234567", "-abc500", "-abc9223372036854775808"}},
        {"#.##0", {".000", "1234567.000", "-500.000", "-9223372036854775808.000"}},
        {"0E+000000000000", {"0E+0000000000", "1E+0000000006", "-5E+0000000002", "-9E+0000000018"}},
    });
    // Floats are first reduced to seven digits: 1.005f is 1.00499999523.
    const float floats[] = {33.333333f, 1.005f, 12345678.9f, 1e-7f};
    // The per cent row shows the order of the steps: 1.005f is cut to 1.005, scaled to 100.5 and
    // rounded to 101%. Scaling the exact value would give 100.499999523 and so 100%. The digits
    // beyond seven are zeros, as in 12345680.
    ExpectPatternRows<float, 4>("float", floats, {
        {"0", {"33", "1", "12345680", "0"}},
        {"0.00", {"33.33", "1.01", "12345680.00", "0.00"}},
        {"#,##0.00", {"33.33", "1.01", "12,345,680.00", "0.00"}},
        {"0.###E+0", {"3.333E+1", "1.005E+0", "1.235E+7", "1E-7"}},
        {"0%", {"3333%", "101%", "1234568000%", "0%"}},
        {"0000.0000", {"0033.3333", "0001.0050", "12345680.0000", "0000.0000"}},
        {"#.#", {"33.3", "1", "12345680", ""}},
        {"00E+000", {"33E+000", "10E-001", "12E+006", "10E-008"}},
    });
}

// ---- bool -------------------------------------------------------------------

TEST(NumberTextBool, TextBothWays) {
    // BoolToString yields a C string, so STREQ is used to compare the characters; EXPECT_EQ on two
    // char pointers would compare addresses.
    EXPECT_STREQ(stage::BoolToString(true), "True");
    EXPECT_STREQ(stage::BoolToString(false), "False");
    const struct {
        // Letter case is ignored and the trimming is wider than for integers: U+3000 and U+00A0
        // around the word are accepted here, while the integer table refuses a leading U+00A0.
        // Digits such as "1" do not count as a bool.
        std::string text;
        bool ok;
        bool value;
    } cases[] = {
        {"True", true, true},   {"true", true, true},      {"TRUE", true, true},
        {" tRuE\t", true, true}, {"False", true, false},   {"false\0"s, true, false},
        {"\xE3\x80\x80True\xC2\xA0", true, true},
        {"1", false, false},    {"0", false, false},       {"", false, false},
        {"yes", false, false},  {"Tru", false, false},     {"True1", false, false},
        {"T rue", false, false},
    };
    for (const auto& c : cases) {
        // Starting from the opposite of the expected value proves that the parser writes on both
        // paths. The failing rows expect false, so there the variable starts as true.
        bool v = !c.value;
        EXPECT_EQ(stage::TryParseBool(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    EXPECT_THROW(stage::ParseBool("maybe"), stage::FormatError);
}

// ---- rounding and conversions -------------------------------------------------

TEST(NumberTextRound, TiesToEvenAndDigits) {
    // The halves are what separates the two functions: 2.5 gives 2 with ties to even and 3 away
    // from zero, while 1.5 gives 2 either way because 2 is the even neighbour.
    const struct {
        double in;
        double even;
        double away;
    } cases[] = {
        {0.5, 0, 1},   {1.5, 2, 2},   {2.5, 2, 3},    {-0.5, -0.0, -1},
        {-1.5, -2, -2}, {-2.5, -2, -3}, {2.4999, 2, 2}, {3.7, 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stage::Round(c.in), c.even) << c.in;
        EXPECT_EQ(stage::Round(float(c.in)), float(c.even)) << c.in;
        EXPECT_EQ(stage::RoundAwayFromZero(c.in), c.away) << c.in;
    }
    // The loop above cannot see the sign of a zero result, since -0.0 equals 0. This line requires
    // -0.4 to round to negative zero.
    EXPECT_TRUE(std::signbit(stage::Round(-0.4)));
    // 1.125 is exact in binary and so a true tie between 1.12 and 1.13; the even last digit wins.
    // The next line is a tie as well, and there the even digit is the upper one, 0.38.
    EXPECT_EQ(stage::Round(1.125, 2), 1.12);
    EXPECT_EQ(stage::Round(0.375, 2), 0.38);
    EXPECT_EQ(stage::Round(2.345, 2), 2.35);       // 2.345 is a little above the half
    EXPECT_EQ(stage::Round(0.125, 2), 0.12);
    EXPECT_EQ(stage::RoundAwayFromZero(0.125, 2), 0.13);
    // Doubles near 1e17 are 16 apart and have no fraction to round. Scaling by 1000 and back could
    // only add error, so the value must come back unchanged.
    EXPECT_EQ(stage::Round(1e17 + 0.0, 3), 1e17);
    // 16 and -1 digits are refused with an exception, not clamped to the nearest accepted count.
    EXPECT_THROW(stage::Round(1.0, 16), stage::ArgumentError);
    EXPECT_THROW(stage::Round(1.0, -1), stage::ArgumentError);
}

// In C++ a cast from a floating value to an integer type that cannot hold the truncated result is
// undefined, so these functions need a fixed answer for such input. For int32 and int64 that
// answer is the minimum of the type, for NaN, both infinities and overflow in either direction. A
// caller therefore cannot tell an overflow from a genuine minimum.
TEST(NumberTextRound, FloatToIntegerIsDefinedEverywhere) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        double in;
        std::int32_t out;
    } cases[] = {
        {1.9, 1},           {-1.9, -1},          {0.0, 0},
        {2147483647.0, 2147483647}, {2147483647.9, 2147483647},
        {2147483648.0, kMin}, {-2147483648.0, kMin}, {-2147483648.9, kMin},
        {-2147483649.0, kMin}, {1e20, kMin},      {-1e20, kMin},
        {double(nan), kMin}, {double(inf), kMin}, {double(-inf), kMin},
    };
    // Truncation comes before the range check: 2147483647.9 still fits and gives 2147483647, while
    // 2147483648.0 does not and gives the minimum.
    for (const auto& c : cases) EXPECT_EQ(stage::FloatToInt32(c.in), c.out) << c.in;
    EXPECT_EQ(stage::FloatToInt32(3e9f), kMin);
    EXPECT_EQ(stage::FloatToInt32(nan), kMin);
    EXPECT_EQ(stage::FloatToInt32(-7.99f), -7);

    const std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(stage::FloatToInt64(-9223372036854775808.0), kMin64);
    // 2^63 is one above the int64 maximum, and the maximum itself has no exact double. A check
    // written as "greater than max" would compare with the rounded 2^63 and let this value through
    // to the cast.
    EXPECT_EQ(stage::FloatToInt64(9223372036854775808.0), kMin64);
    // This is 2^63 - 1024, the largest double below 2^63, so it is the last one that must convert
    // exactly.
    EXPECT_EQ(stage::FloatToInt64(9223372036854774784.0), 9223372036854774784);
    EXPECT_EQ(stage::FloatToInt64(double(nan)), kMin64);
    EXPECT_EQ(stage::FloatToInt64(-3.5f), -3);

    // The unsigned conversion wraps modulo 2^32 instead of giving a marker value: -1 becomes
    // 0xFFFFFFFF, and 5000000000 - 4294967296 leaves 705032704. NaN gives 0, which matches the low
    // 32 bits of the int64 minimum.
    EXPECT_EQ(stage::FloatToUInt32(-1.0), 0xFFFFFFFFu);
    EXPECT_EQ(stage::FloatToUInt32(4294967295.0), 0xFFFFFFFFu);
    EXPECT_EQ(stage::FloatToUInt32(5e9), 705032704u);
    EXPECT_EQ(stage::FloatToUInt32(nan), 0u);

    // RoundToInt joins both rules: ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4,
    // and results outside the range give the int32 minimum.
    EXPECT_EQ(stage::RoundToInt(2.5f), 2);
    EXPECT_EQ(stage::RoundToInt(3.5f), 4);
    EXPECT_EQ(stage::RoundToInt(-2.5f), -2);
    EXPECT_EQ(stage::RoundToInt(nan), kMin);
    EXPECT_EQ(stage::RoundToInt(3e9f), kMin);
    EXPECT_EQ(stage::FloorToInt(-0.5f), -1);
    // The ceiling of -0.5 is negative zero as a float; as an integer it is plain 0.
    EXPECT_EQ(stage::CeilToInt(-0.5f), 0);
    EXPECT_EQ(stage::CeilToInt(0.1f), 1);
}

// Unlike FormatNumber, this conversion does not cut the value to fifteen digits first. The double
// written 2.675 lies slightly below the half, so it gives 2.67, whereas FormatNumber turns 1.005,
// also stored just below its half, into 1.01. The two must not be swapped for each other. A carry
// may add a digit, as 99.5 to 100, a result of zero loses its minus, and NaN is written as zero
// instead of "NaN".
TEST(NumberTextExactFixed, RoundsTheExactValueHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.125, 2, "0.13"},          {-0.125, 2, "-0.13"},     {static_cast<double>(2.675f), 2, "2.67"},
        {2.675, 2, "2.67"},          {0.995, 2, "0.99"},       {9.995f, 2, "9.99"}, {9.5, 0, "10"}, {0.999, 2, "1.00"},
        {99.5, 0, "100"},            {1000000.0, 2, "1000000.00"}, {-0.004, 2, "0.00"},
        {0.0, 2, "0.00"},            {1e20, 1, "100000000000000000000.0"},
        {std::nan(""), 2, "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(stage::ExactFixedText(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
