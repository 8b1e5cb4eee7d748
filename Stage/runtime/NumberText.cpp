// Integer texts, bool texts, rounding and the casts of floats to integers;
// floats are read in NumberTextParse.cpp and numbers written in
// NumberTextWrite.cpp.

#include "Stage/runtime/NumberText.h"

#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/NumberTextChars.h"
#include "Stage/runtime/TextOps.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace stage {

namespace {

// ---- integer reading --------------------------------------------------------

enum class ParseStatus { Ok, Format, Overflow };

// int.Parse with NumberStyles.Integer: [ws][+|-]digits[ws][NUL...]. The
// magnitude's overflow flag saturates, so the format is checked to the end
// and a bad character wins over an overflow, as in the runtime.
ParseStatus ReadInteger(std::string_view s, bool& negative, std::uint64_t& magnitude,
                        bool& tooBig) noexcept {
    std::size_t i = 0;
    while (i < s.size() && numbertext::IsNumberWhite(s[i])) ++i;
    negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Marks where the digits begin. Both the count of nineteen and the test for a text without
    // digits are measured from here, so leading zeros count as digits too.
    const std::size_t first = i;
    magnitude = 0;
    tooBig = false;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    while (i < s.size() && numbertext::IsDigit(s[i])) {
        const unsigned d = unsigned(s[i] - '0');
        if (i - first < 19) {
            // Nineteen digits never pass the largest magnitude.
            magnitude = magnitude * 10 + d;
        } else if (!tooBig) {
            // Tests before multiplying, so the product cannot wrap. With 1844674407370955161 read
            // so far, a next digit 5 still fits and gives the largest 64-bit value, while a 6
            // lowers the bound to 1844674407370955160 and sets tooBig. The loop then keeps
            // stepping over digits without adding them, so the check of the text's end starts
            // after the last one.
            if (magnitude > (kMax - d) / 10)
                tooBig = true;
            else
                magnitude = magnitude * 10 + d;
        }
        ++i;
    }
    // An empty text, white space alone or a lone sign has no digits and is a format error.
    if (i == first || !numbertext::OnlyTrailingSpaceAndNul(s, i)) return ParseStatus::Format;
    return ParseStatus::Ok;
}

// Reads the text as a sign and a 64-bit magnitude, then fits these to T. One reader therefore
// serves all widths, and only the range tests below depend on the type.
template <class T>
ParseStatus ParseIntegerAs(std::string_view s, T& out) noexcept {
    // Stored before anything can fail, which is how the TryParse forms leave 0 behind on a bad
    // text.
    out = 0;
    bool negative = false;
    bool tooBig = false;
    std::uint64_t m = 0;
    if (ReadInteger(s, negative, m, tooBig) != ParseStatus::Ok) return ParseStatus::Format;
    if (tooBig) return ParseStatus::Overflow;
    if constexpr (std::is_signed_v<T>) {
        const std::uint64_t maxPos = std::uint64_t(std::numeric_limits<T>::max());
        if (negative) {
            // The negative side reaches one further than the positive: for an 8-bit type maxPos is
            // 127, so "-128" has magnitude 128 and passes, while "-129" overflows.
            if (m > maxPos + 1) return ParseStatus::Overflow;
            // Two's complement negation in the unsigned domain: no signed overflow
            // at the type's minimum.
            out = static_cast<T>(static_cast<std::int64_t>(0 - m));
        } else {
            if (m > maxPos) return ParseStatus::Overflow;
            out = static_cast<T>(m);
        }
    } else {
        if (negative) {
            // "-5" for an unsigned type is well formed but out of range, so it reports an overflow
            // and not a format error.
            if (m != 0) return ParseStatus::Overflow;
            out = 0;
        } else {
            if (m > std::uint64_t(std::numeric_limits<T>::max())) return ParseStatus::Overflow;
            out = static_cast<T>(m);
        }
    }
    return ParseStatus::Ok;
}

template <class T>
T ParseIntegerOrThrow(std::string_view s, const char* typeName) {
    T v{};
    switch (ParseIntegerAs(s, v)) {
    case ParseStatus::Ok: return v;
    case ParseStatus::Overflow:
        throw OverflowError(std::string("Value was either too large or too small for ") +
                            typeName + ".");
    // Leaves the switch for the throw below it.
    case ParseStatus::Format: break;
    }
    throw FormatError("Input string was not in a correct format.");
}

}  // namespace

// ---- public: integers ---------------------------------------------------------

#define STAGE_INT_PARSERS(Name, Type)                                                   \
    bool TryParse##Name(std::string_view text, Type& out) noexcept {                    \
        return ParseIntegerAs(text, out) == ParseStatus::Ok;                            \
    }                                                                                    \
    Type Parse##Name(std::string_view text) { return ParseIntegerOrThrow<Type>(text, #Name); }

// The first argument names the functions and also ends up in the overflow message: ParseInt32 of
// "99999999999" reports a value too large or too small for Int32.
STAGE_INT_PARSERS(Int32, std::int32_t)
STAGE_INT_PARSERS(UInt32, std::uint32_t)
STAGE_INT_PARSERS(Int64, std::int64_t)
STAGE_INT_PARSERS(UInt64, std::uint64_t)
STAGE_INT_PARSERS(Int16, std::int16_t)
STAGE_INT_PARSERS(UInt16, std::uint16_t)
STAGE_INT_PARSERS(Byte, std::uint8_t)
STAGE_INT_PARSERS(SByte, std::int8_t)

#undef STAGE_INT_PARSERS

void AppendInteger(std::string& out, std::int64_t value) {
    // The longest text, "-9223372036854775808", takes 20 characters, so to_chars cannot run out of
    // room and its error code needs no test.
    std::array<char, 24> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    out.append(buf.data(), r.ptr);
}

void AppendInteger(std::string& out, std::uint64_t value) {
    // The largest unsigned value also has 20 digits.
    std::array<char, 24> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    out.append(buf.data(), r.ptr);
}

// ---- public: bool -----------------------------------------------------------

const char* BoolToString(bool value) noexcept { return value ? "True" : "False"; }

bool TryParseBool(std::string_view text, bool& out) noexcept {
    out = false;
    const std::string_view s =
        TrimViewIf(text, [](char32_t cp) noexcept { return cp == 0 || IsWhiteSpace(cp); });
    if (EqualsIgnoreCaseAscii(s, "True")) {
        out = true;
        return true;
    }
    // The output is already false, so "False" and an unreadable text differ only in the returned
    // result.
    return EqualsIgnoreCaseAscii(s, "False");
}

bool ParseBool(std::string_view text) {
    bool v = false;
    if (!TryParseBool(text, v)) throw FormatError("String was not recognized as a valid Boolean.");
    return v;
}

// ---- public: rounding -------------------------------------------------------

double Round(double value) noexcept { return std::nearbyint(value); }
// std::nearbyint follows the current floating-point rounding mode; halves go to even, 2.5 to 2 and
// 3.5 to 4, while that mode is the default.
float Round(float value) noexcept { return std::nearbyint(value); }

namespace {
constexpr double kRoundPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double RoundDigits(double value, int digits, bool awayFromZero) {
    if (digits < 0 || digits > 15) throw ArgumentError("Rounding digits must be between 0 and 15, inclusive.");
    // Doubles of this size have no fraction bits left to round. NaN fails the test as well and is
    // returned unchanged.
    if (std::fabs(value) < 1e16) {
        const double power10 = kRoundPower10[digits];
        // The product is itself rounded to a double, and the half is judged on that: 1.005 with
        // two digits scales to 100.49999999999999, so even the away-from-zero form gives 1.
        value *= power10;
        if (awayFromZero) {
            double whole = 0;
            const double fraction = std::modf(value, &whole);
            value = whole;
            // The fraction carries the value's sign: -2.5 splits into -2 and -0.5 and becomes -3.
            // Adding 0.5 first and truncating would differ, since 0.49999999999999994 + 0.5
            // already rounds to 1.
            if (std::fabs(fraction) >= 0.5) value += fraction > 0 ? 1.0 : -1.0;
        } else {
            value = std::nearbyint(value);
        }
        value /= power10;
    }
    return value;
}
}  // namespace

double Round(double value, int digits) { return RoundDigits(value, digits, false); }
double RoundAwayFromZero(double value, int digits) { return RoundDigits(value, digits, true); }
double RoundAwayFromZero(double value) noexcept {
    // Written as a negated "less than" so that NaN returns here too, along with infinities and
    // large values.
    if (!(std::fabs(value) < 1e16)) return value;
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    if (std::fabs(fraction) >= 0.5) whole += fraction > 0 ? 1.0 : -1.0;
    return whole;
}

// ---- public: conversion to integers ---------------------------------------------

std::int32_t FloatToInt32(double value) noexcept {
    // -2147483648.99... still truncates into range; anything at or beyond
    // +-2^31 (and NaN, for which both tests fail) is the indefinite value.
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<std::int32_t>(value);
    return std::numeric_limits<std::int32_t>::min();
}

// Widening a float to double is exact, so the double's range tests hold for it unchanged.
std::int32_t FloatToInt32(float value) noexcept { return FloatToInt32(double(value)); }

std::int64_t FloatToInt64(double value) noexcept {
    // 2^63 is exact in double; the lower bound -2^63 itself is in range and
    // the next double below it is not.
    if (value >= -9223372036854775808.0 && value < 9223372036854775808.0)
        return static_cast<std::int64_t>(value);
    return std::numeric_limits<std::int64_t>::min();
}

std::int64_t FloatToInt64(float value) noexcept { return FloatToInt64(double(value)); }

std::uint32_t FloatToUInt32(double value) noexcept {
    // Goes through the 64-bit cast so that values past 32 bits wrap: 4294967301.0 gives 5. Beyond
    // the 64-bit range the minimum comes back, whose low half is 0.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(FloatToInt64(value)));
}

std::uint32_t FloatToUInt32(float value) noexcept { return FloatToUInt32(double(value)); }

// Rounding comes before the cast because the cast truncates toward zero: -1.5 must become -2 here,
// not -1.
std::int32_t RoundToInt(float value) noexcept { return FloatToInt32(std::nearbyint(double(value))); }
// Floor takes -1.5 to -2, where the cast alone would give -1.
std::int32_t FloorToInt(float value) noexcept { return FloatToInt32(std::floor(double(value))); }
std::int32_t CeilToInt(float value) noexcept { return FloatToInt32(std::ceil(double(value))); }

}  // namespace stage
