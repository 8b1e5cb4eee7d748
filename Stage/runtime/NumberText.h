#pragma once
// Numbers as text, read and written by the rules of
// the invariant culture, whatever the C locale. The TryParse forms return
// false and store 0 on a bad text; the Parse forms throw FormatError (and
// OverflowError for an integer outside its type). How each grammar and
// rounding rule goes is written beside its code: integers, bool, rounding
// and casts in NumberText.cpp, float reading in NumberTextParse.cpp, every
// writer in NumberTextWrite.cpp.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace stage {

// ---- integers ---------------------------------------------------------------

// int.Parse: [ws][+|-]digits[ws][NUL...] with ws = U+0009..U+000D or U+0020.
// The unsigned types take "-0" as 0.
bool TryParseInt32(std::string_view text, std::int32_t& out) noexcept;
bool TryParseUInt32(std::string_view text, std::uint32_t& out) noexcept;
bool TryParseInt64(std::string_view text, std::int64_t& out) noexcept;
bool TryParseUInt64(std::string_view text, std::uint64_t& out) noexcept;
bool TryParseInt16(std::string_view text, std::int16_t& out) noexcept;
bool TryParseUInt16(std::string_view text, std::uint16_t& out) noexcept;
bool TryParseByte(std::string_view text, std::uint8_t& out) noexcept;
bool TryParseSByte(std::string_view text, std::int8_t& out) noexcept;

// A bad character is a FormatError even when the digits overflow too.
std::int32_t ParseInt32(std::string_view text);
std::uint32_t ParseUInt32(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
std::uint64_t ParseUInt64(std::string_view text);
std::int16_t ParseInt16(std::string_view text);
std::uint16_t ParseUInt16(std::string_view text);
std::uint8_t ParseByte(std::string_view text);
std::int8_t ParseSByte(std::string_view text);

// Decimal text of an integer ("-" for negatives, no group separators).
void AppendInteger(std::string& out, std::int64_t value);
void AppendInteger(std::string& out, std::uint64_t value);
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
std::string IntegerToString(T value) {
    std::string s;
    if constexpr (std::is_signed_v<T>)
        AppendInteger(s, static_cast<std::int64_t>(value));
    else
        AppendInteger(s, static_cast<std::uint64_t>(value));
    return s;
}

// ---- floats and doubles -----------------------------------------------------

enum class NumberStyle {
    Float,               // sign, point, exponent, white space around
    FloatWithThousands,  // the same and "," group separators (the runtime's default)
};

// float.Parse: sign, digits (with "," groups unless NumberStyle::Float),
// point, exponent, white space around; "Infinity", "-Infinity" and "NaN" in
// any letter case. The decimal value is rounded once, correctly, to the
// type (never through double for float); -0 keeps its sign; a value beyond
// the type's range gives an infinity.
bool TryParseFloat(std::string_view text, float& out,
                   NumberStyle style = NumberStyle::FloatWithThousands) noexcept;
bool TryParseDouble(std::string_view text, double& out,
                    NumberStyle style = NumberStyle::FloatWithThousands) noexcept;
// Throw FormatError for a text that is not a number.
float ParseFloat(std::string_view text, NumberStyle style = NumberStyle::FloatWithThousands);
double ParseDouble(std::string_view text, NumberStyle style = NumberStyle::FloatWithThousands);

// float.ToString(): 7 significant digits for a float, 15 for a double, fixed
// notation when the exponent is above -5 and below that count, else
// d.dddE+XX: 1e-5f -> "1E-05", 12345678f -> "1.234568E+07", 0.1 -> "0.1".
// A negative zero writes "0"; NaN "NaN"; infinities "Infinity"/"-Infinity".
std::string FloatToString(float value);
std::string DoubleToString(double value);
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);

// value.ToString(format): the standard formats D, E, F, G, N, P, R and X
// (D and X for integers only, R for floats only; "x" and "e" write lower
// case) and custom patterns of 0 # . , % per-mille, quotes, backslash,
// ";" sections and E+0 exponents. Halves round away from zero and a value
// that rounds to zero loses its sign. An unknown format, the currency
// format C, or D / X on a float throws FormatError.
void AppendFormattedInteger(std::string& out, std::int64_t value, int byteWidth,
                            std::string_view format);
void AppendFormattedInteger(std::string& out, std::uint64_t value, int byteWidth,
                            std::string_view format);
void AppendFormattedFloat(std::string& out, float value, std::string_view format);
void AppendFormattedDouble(std::string& out, double value, std::string_view format);

template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
void AppendFormattedNumber(std::string& out, T value, std::string_view format) {
    if constexpr (std::is_same_v<T, float>) {
        AppendFormattedFloat(out, value, format);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendFormattedDouble(out, static_cast<double>(value), format);
    } else if constexpr (std::is_signed_v<T>) {
        AppendFormattedInteger(out, static_cast<std::int64_t>(value), int(sizeof(T)), format);
    } else {
        AppendFormattedInteger(out, static_cast<std::uint64_t>(value), int(sizeof(T)), format);
    }
}

template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
std::string FormatNumber(T value, std::string_view format) {
    std::string s;
    AppendFormattedNumber(s, value, format);
    return s;
}

// ---- bool -------------------------------------------------------------------

// "True" / "False".
const char* BoolToString(bool value) noexcept;
// "True" or "False" in any letter case, with Unicode white space and NUL
// characters around it. Stores false on failure.
bool TryParseBool(std::string_view text, bool& out) noexcept;
// Throws FormatError.
bool ParseBool(std::string_view text);

// ---- rounding and conversion to integers -------------------------------------

// Math.Round / Mathf.Round: to the nearest integer, halves to the even one.
double Round(double value) noexcept;
float Round(float value) noexcept;
// Math.Round(value, digits): scale by 10^digits in double, round halves to
// even, scale back; digits outside 0..15 throw ArgumentError. Values of 1e16
// and more are returned as they are.
double Round(double value, int digits);
// Math.Round(value, digits, MidpointRounding.AwayFromZero), the same steps.
double RoundAwayFromZero(double value, int digits);
double RoundAwayFromZero(double value) noexcept;

// A float made an int32 by truncation toward zero: NaN and values outside
// the range give INT_MIN (the processor's "integer indefinite"), never
// undefined behaviour, and never the nearer limit.
std::int32_t FloatToInt32(double value) noexcept;
std::int32_t FloatToInt32(float value) noexcept;
// A cast to long: NaN and out of range give long.MinValue.
std::int64_t FloatToInt64(double value) noexcept;
std::int64_t FloatToInt64(float value) noexcept;
// A cast to uint: the 64-bit truncation's low 32 bits (so -1.0 gives
// 0xFFFFFFFF and NaN gives 0).
std::uint32_t FloatToUInt32(double value) noexcept;
std::uint32_t FloatToUInt32(float value) noexcept;

// Mathf.RoundToInt / FloorToInt / CeilToInt.
std::int32_t RoundToInt(float value) noexcept;
std::int32_t FloorToInt(float value) noexcept;
std::int32_t CeilToInt(float value) noexcept;

}  // namespace stage
