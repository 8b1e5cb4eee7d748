#pragma once
// The one conversion of numbers from outside the client (server messages,
// tables, files) into the integers the game computes with. A value that fits
// converts exactly as a cast (floats truncate toward zero); one that does not is held at the nearer limit of the target (NaN at
// the fallback given) and logged as a warning that names what it was, or,
// in the Try forms, refused and logged. The pure forms, without the log,
// are in Stage/runtime/CheckedNumber.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Stage/runtime/CheckedNumber.h"

namespace outside {

// The log line of a value that did not fit: "<what>: <value> is out of
// range, held at <result>" (or "refused").
void ReportFloat(std::string_view what, double value, std::string_view outcome);
void ReportInt(std::string_view what, std::int64_t value, std::string_view outcome);
void ReportSum(std::string_view what, std::int64_t a, char op, std::int64_t b, std::string_view outcome);

template <class To>
To FloatTo(double value, std::string_view what, To ifNaN = 0) {
    bool fitted = true;
    const To out = stage::ClampFloatTo<To>(value, ifNaN, &fitted);
    if (!fitted) ReportFloat(what, value, "held at " + std::to_string(out));
    return out;
}

inline std::int32_t ToInt32(double value, std::string_view what, std::int32_t ifNaN = 0) {
    return FloatTo<std::int32_t>(value, what, ifNaN);
}
inline std::int64_t ToInt64(double value, std::string_view what, std::int64_t ifNaN = 0) {
    return FloatTo<std::int64_t>(value, what, ifNaN);
}

// The truncated value, or nothing (logged) when it does not fit.
template <class To>
std::optional<To> TryFloatTo(double value, std::string_view what) {
    To out{};
    if (stage::TryFloatTo<To>(value, out)) return out;
    ReportFloat(what, value, "refused");
    return std::nullopt;
}

template <class To, class From>
To Narrow(From value, std::string_view what) {
    bool fitted = true;
    const To out = stage::ClampNarrow<To>(value, &fitted);
    if (!fitted) ReportInt(what, static_cast<std::int64_t>(value), "held at " + std::to_string(out));
    return out;
}

template <class To, class From>
std::optional<To> TryNarrow(From value, std::string_view what) {
    To out{};
    if (stage::TryNarrow<To>(value, out)) return out;
    ReportInt(what, static_cast<std::int64_t>(value), "refused");
    return std::nullopt;
}

inline std::int32_t ToInt32(std::int64_t value, std::string_view what) { return Narrow<std::int32_t>(value, what); }

inline std::int64_t Add(std::int64_t a, std::int64_t b, std::string_view what) {
    bool fitted = true;
    const std::int64_t r = stage::SaturatingAdd(a, b, &fitted);
    if (!fitted) ReportSum(what, a, '+', b, "held at " + std::to_string(r));
    return r;
}
inline std::int64_t Sub(std::int64_t a, std::int64_t b, std::string_view what) {
    bool fitted = true;
    const std::int64_t r = stage::SaturatingSub(a, b, &fitted);
    if (!fitted) ReportSum(what, a, '-', b, "held at " + std::to_string(r));
    return r;
}
inline std::int64_t Mul(std::int64_t a, std::int64_t b, std::string_view what) {
    bool fitted = true;
    const std::int64_t r = stage::SaturatingMul(a, b, &fitted);
    if (!fitted) ReportSum(what, a, '*', b, "held at " + std::to_string(r));
    return r;
}

}  // namespace outside
