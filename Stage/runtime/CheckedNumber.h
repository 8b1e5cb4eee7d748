#pragma once
// Checked conversions of numbers that come from outside the client (a server
// message, a table row, a file): a float made an integer, a wide integer
// made a narrow one, two 64-bit counts added. A value that fits converts as
// a cast does (floats truncate toward zero); one that
// does not is never undefined: the Try forms refuse it, the Clamp forms hold
// it at the nearer limit of the target (NaN at the fallback the caller
// gives). Every form also says whether the value fitted, so a caller can log
// it. Utilites/Core/OutsideValue.h wraps these with the log line.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace stage {

// ---- float to integer --------------------------------------------------------

// Whether truncating `value` toward zero lands inside To's range (false for
// NaN and both infinities).
template <class To>
constexpr bool FloatFits(double value) noexcept {
    static_assert(std::is_integral_v<To> && sizeof(To) <= 8);
    // The bounds are powers of two (exact in double): -2^(n-1) and 2^(n-1)
    // for signed types, 0 and 2^n for unsigned ones; a value above the lower
    // bound minus one still truncates into range.
    constexpr double top = std::is_signed_v<To> ? -static_cast<double>(std::numeric_limits<To>::min())
                                                : static_cast<double>(std::numeric_limits<To>::max()) + 1.0;
    constexpr double bottom = std::is_signed_v<To> ? static_cast<double>(std::numeric_limits<To>::min()) : 0.0;
    if constexpr (sizeof(To) == 8 && std::is_signed_v<To>) {
        // -2^63 - 1 is not a double: -2^63 itself is the last value in range.
        return value >= bottom && value < top;
    } else {
        return value > bottom - 1.0 && value < top;
    }
}

// True and the truncated value in `out` when it fits; false, `out` untouched,
// when it does not.
template <class To>
constexpr bool TryFloatTo(double value, To& out) noexcept {
    if (!FloatFits<To>(value)) return false;
    out = static_cast<To>(value);
    return true;
}

// The truncated value; past the range the nearer limit, NaN gives `ifNaN`.
// `fitted` (when given) tells whether the value fitted.
template <class To>
constexpr To ClampFloatTo(double value, To ifNaN = 0, bool* fitted = nullptr) noexcept {
    const bool fits = FloatFits<To>(value);
    if (fitted != nullptr) *fitted = fits;
    if (fits) return static_cast<To>(value);
    if (std::isnan(value)) return ifNaN;
    return value < 0 ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

// ---- integer to integer ------------------------------------------------------

template <class To, class From>
constexpr bool IntFits(From value) noexcept {
    static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
    return std::in_range<To>(value);
}

template <class To, class From>
constexpr bool TryNarrow(From value, To& out) noexcept {
    if (!IntFits<To>(value)) return false;
    out = static_cast<To>(value);
    return true;
}

// The value, or the nearer limit of To when it does not fit.
template <class To, class From>
constexpr To ClampNarrow(From value, bool* fitted = nullptr) noexcept {
    const bool fits = IntFits<To>(value);
    if (fitted != nullptr) *fitted = fits;
    if (fits) return static_cast<To>(value);
    return std::cmp_less(value, 0) ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

// ---- 64-bit sums ---------------------------------------------------------------

// a + b, a - b, a * b held at the int64 limits instead of wrapping;
// `fitted` tells whether the exact result was representable.
constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b, bool* fitted = nullptr) noexcept {
    std::int64_t r = 0;
    const bool over = __builtin_add_overflow(a, b, &r);
    if (fitted != nullptr) *fitted = !over;
    if (!over) return r;
    return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

constexpr std::int64_t SaturatingSub(std::int64_t a, std::int64_t b, bool* fitted = nullptr) noexcept {
    std::int64_t r = 0;
    const bool over = __builtin_sub_overflow(a, b, &r);
    if (fitted != nullptr) *fitted = !over;
    if (!over) return r;
    return b > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

constexpr std::int64_t SaturatingMul(std::int64_t a, std::int64_t b, bool* fitted = nullptr) noexcept {
    std::int64_t r = 0;
    const bool over = __builtin_mul_overflow(a, b, &r);
    if (fitted != nullptr) *fitted = !over;
    if (!over) return r;
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace stage
