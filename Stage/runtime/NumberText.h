#pragma once
// Numbers as text, exactly as the original runtime reads and writes them under
// the invariant culture. Nothing here depends on the C locale: parsing and
// writing go through std::from_chars / std::to_chars and hand-written code.
//
// Reading integers (int.Parse / TryParse, NumberStyles.Integer):
//   [ws][+|-]digits[ws][NUL...]   ws = U+0009..U+000D or U+0020
// Anything else fails with a format error; a value outside the type fails with
// an overflow (a format error wins when both apply). Unsigned types accept a
// negative zero ("-0", "-000") as 0, as the runtime does. On failure the
// TryParse forms store 0.
//
// Reading floats and doubles (float.Parse, NumberStyles.Float|AllowThousands,
// as the newer runtime does it):
//   [ws][+|-]digits-with-groups[.digits][(e|E)[+|-]digits][ws][NUL...]
// with at least one mantissa digit; "," group separators are accepted after
// the first integer digit and ignored (pass NumberStyle::Float to refuse
// them); an exponent above 1000 counts as 9999. The decimal value is rounded
// once, correctly, to the target type (never through double for float), an
// overflow gives +-Infinity and a sign on zero is kept (-0). When the number
// grammar fails, the text trimmed of Unicode white space may be "Infinity",
// "-Infinity", "NaN", "+Infinity", "+NaN" or "-NaN" in any letter case.
//
// Writing (the classic formatter's float.ToString() / double.ToString()):
//   float:  the value widened to double is rounded correctly to 15 significant
//           digits, that digit string is rounded half away from zero to 7
//           digits (so the result can differ from a single correct rounding),
//           trailing zeros are dropped;
//   double: the exact value is rounded correctly to 15 significant digits.
//   With d.ddd x 10^e the text is fixed notation when -5 < e < precision
//   (7 or 15), else d.dddE+XX (sign always, at least two exponent digits).
//   A negative zero writes "0"; NaN "NaN"; infinities "Infinity"/"-Infinity".
//   1e-5f -> "1E-05", 1e7f -> "1E+07", 12345678f -> "1.234568E+07",
//   0.1 -> "0.1", 1e15 -> "1E+15".
//
// FormatNumber(value, format) is value.ToString(format) of the classic
// formatter: the standard formats D, E, F, G, N, P, R and X ("x" and "e"
// write lower case; D and X for integers only, R for floats only; the
// currency format C is not supported) and custom patterns with 0 # . , %
// per-mille, quotes, backslash, ";" sections and E+0 exponents. Floats and doubles are
// first reduced to 7 / 15 significant digits as above (G and E with more
// digits than that use 9 / 17), then rounded half away from zero to the
// places the format asks for; a value that rounds to zero loses its sign.
// An unknown or unsupported format, or D / X on a float, throws FormatError.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace stage {

// ---- integers ---------------------------------------------------------------

bool TryParseInt32(std::string_view text, std::int32_t& out) noexcept;
bool TryParseUInt32(std::string_view text, std::uint32_t& out) noexcept;
bool TryParseInt64(std::string_view text, std::int64_t& out) noexcept;
bool TryParseUInt64(std::string_view text, std::uint64_t& out) noexcept;
bool TryParseInt16(std::string_view text, std::int16_t& out) noexcept;
bool TryParseUInt16(std::string_view text, std::uint16_t& out) noexcept;
bool TryParseByte(std::string_view text, std::uint8_t& out) noexcept;
bool TryParseSByte(std::string_view text, std::int8_t& out) noexcept;

// Throwing forms: FormatError for a text that is not an integer, OverflowError
// for one outside the type's range.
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

bool TryParseFloat(std::string_view text, float& out,
                   NumberStyle style = NumberStyle::FloatWithThousands) noexcept;
bool TryParseDouble(std::string_view text, double& out,
                    NumberStyle style = NumberStyle::FloatWithThousands) noexcept;
// Throw FormatError for a text that is not a number.
float ParseFloat(std::string_view text, NumberStyle style = NumberStyle::FloatWithThousands);
double ParseDouble(std::string_view text, NumberStyle style = NumberStyle::FloatWithThousands);

std::string FloatToString(float value);
std::string DoubleToString(double value);
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);

// value.ToString(format); see the top of this file. Throws FormatError.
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

// A C# cast to int (truncation toward zero) as the x86/x64 runtime does it:
// NaN and values outside the range give int.MinValue (the processor's
// "integer indefinite"), never undefined behaviour.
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
