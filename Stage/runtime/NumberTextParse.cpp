// Floats and doubles read from text.

#include "Stage/runtime/NumberText.h"

#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/NumberTextChars.h"
#include "Stage/runtime/TextOps.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace stage {

namespace {

// ---- float reading ----------------------------------------------------------

// The named values the runtime accepts once the number grammar has failed:
// the text trimmed of Unicode white space is "Infinity", "+Infinity",
// "-Infinity", "NaN", "+NaN" or "-NaN" in any letter case. Returns 0 when
// none matches, else +1 (infinity), -1 (-infinity), 2 (NaN).
int MatchNamedValue(std::string_view s) noexcept {
    s = TrimView(s);
    if (EqualsIgnoreCaseAscii(s, "Infinity")) return 1;
    if (EqualsIgnoreCaseAscii(s, "-Infinity")) return -1;
    if (EqualsIgnoreCaseAscii(s, "NaN")) return 2;
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
        if (EqualsIgnoreCaseAscii(s, "Infinity")) return 1;
        if (EqualsIgnoreCaseAscii(s, "NaN")) return 2;
        return 0;
    }
    if (!s.empty() && s[0] == '-' && EqualsIgnoreCaseAscii(s.substr(1), "NaN")) return 2;
    return 0;
}

// The significant digits and the exponent as one text for from_chars: on the
// stack for ordinary numbers, on the heap for very long ones.
class DigitBuffer {
public:
    void Push(char c) {
        if (size_ < kLocal) {
            local_[size_++] = c;
            return;
        }
        if (size_ == kLocal) heap_.assign(local_, local_ + kLocal);
        heap_.push_back(c);
        ++size_;
    }
    std::size_t Size() const noexcept { return size_; }
    // Appends "e<exp>" and returns the whole text.
    std::string_view WithExponent(long long exp) {
        char e[24];
        e[0] = 'e';
        const auto r = std::to_chars(e + 1, e + sizeof e, exp);
        const std::size_t digits = size_;
        for (const char* p = e; p < r.ptr; ++p) Push(*p);
        const std::size_t total = size_;
        size_ = digits;
        return std::string_view(total <= kLocal ? local_ : heap_.data(), total);
    }

private:
    static constexpr std::size_t kLocal = 128;
    char local_[kLocal];
    std::string heap_;
    std::size_t size_ = 0;
};

// float.Parse with NumberStyles.Float|AllowThousands, as the newer runtime
// does it: [ws][+|-]digits-with-groups[.digits][(e|E)[+|-]digits][ws][NUL...]
// with at least one mantissa digit. "," is accepted after the first integer
// digit and ignored; an exponent above 1000 counts as 9999. Only when this
// grammar fails are the named values tried. Parses into T (float or
// double); false when the text is not a number.
// The usual table cell, a short plain decimal ("-12.5"): a sign, digits and
// at most one point, nothing else, with at most seven significant digits and
// ten after the point. Both numbers of the one division are exact in T, so it
// rounds correctly, as the general reading below does for every text.
template <class T>
bool ParseShortDecimal(std::string_view s, T& out) noexcept {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::uint32_t mantissa = 0;
    int significant = 0;
    int fraction = 0;
    bool point = false;
    bool anyDigit = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (numbertext::IsDigit(c)) {
            anyDigit = true;
            if ((mantissa != 0 || c != '0') && ++significant > 7) return false;
            mantissa = mantissa * 10 + unsigned(c - '0');
            fraction += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!anyDigit || fraction > 10) return false;
    constexpr T kPow10[] = {T(1e0), T(1e1), T(1e2), T(1e3), T(1e4), T(1e5),
                            T(1e6), T(1e7), T(1e8), T(1e9), T(1e10)};
    const T value = static_cast<T>(mantissa) / kPow10[fraction];
    out = negative ? -value : value;
    return true;
}

template <class T>
bool ParseFloating(std::string_view s, T& out, NumberStyle style) noexcept {
    if (ParseShortDecimal(s, out)) return true;
    out = T(0);
    std::size_t i = 0;
    while (i < s.size() && numbertext::IsNumberWhite(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    DigitBuffer digits;      // significant digits, leading zeros dropped
    std::uint64_t mantissa = 0;  // the same digits as a number while they fit
    bool anyDigit = false;
    long long scale = 0;     // value = 0.digits x 10^scale before the exponent
    bool inFraction = false;
    const bool groups = style == NumberStyle::FloatWithThousands;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (numbertext::IsDigit(c)) {
            anyDigit = true;
            if (c != '0' || digits.Size() != 0) {
                digits.Push(c);
                if (digits.Size() <= 19) mantissa = mantissa * 10 + unsigned(c - '0');
                if (!inFraction) ++scale;
            } else if (inFraction) {
                --scale;
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (c == ',' && groups && anyDigit && !inFraction) {
            // group separator: ignored
        } else {
            break;
        }
    }
    bool ok = anyDigit;
    if (ok && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        if (j < s.size() && numbertext::IsDigit(s[j])) {
            long long exp = 0;
            while (j < s.size() && numbertext::IsDigit(s[j])) {
                exp = exp * 10 + (s[j] - '0');
                ++j;
                if (exp > 1000) {
                    exp = 9999;
                    while (j < s.size() && numbertext::IsDigit(s[j])) ++j;
                }
            }
            scale += expNegative ? -exp : exp;
            i = j;
        }
        // Without exponent digits the "e" is not part of the number and the
        // trailing check below refuses it.
    }
    if (ok) ok = numbertext::OnlyTrailingSpaceAndNul(s, i);
    if (!ok) {
        switch (MatchNamedValue(s)) {
        case 1: out = std::numeric_limits<T>::infinity(); return true;
        case -1: out = -std::numeric_limits<T>::infinity(); return true;
        case 2: out = std::numeric_limits<T>::quiet_NaN(); return true;
        default: return false;
        }
    }
    T value = T(0);
    // Few digits and a small power of ten: both are exact in T, so one
    // multiplication or division rounds correctly.
    constexpr std::size_t kExactDigits = std::is_same_v<T, float> ? 7 : 15;
    constexpr long long kExactPow = std::is_same_v<T, float> ? 10 : 22;
    const long long exp10 = scale - static_cast<long long>(digits.Size());
    if (digits.Size() != 0 && digits.Size() <= kExactDigits && exp10 >= -kExactPow &&
        exp10 <= kExactPow) {
        constexpr T kPow10[] = {T(1e0),  T(1e1),  T(1e2),  T(1e3),  T(1e4),  T(1e5),
                                T(1e6),  T(1e7),  T(1e8),  T(1e9),  T(1e10), T(1e11),
                                T(1e12), T(1e13), T(1e14), T(1e15), T(1e16), T(1e17),
                                T(1e18), T(1e19), T(1e20), T(1e21), T(1e22)};
        const T m = static_cast<T>(mantissa);
        value = exp10 >= 0 ? m * kPow10[exp10] : m / kPow10[-exp10];
    } else if (digits.Size() != 0) {
        // "0.ddd e scale" written as "ddd e (scale - n)" for from_chars.
        const std::string_view text =
            digits.WithExponent(scale - static_cast<long long>(digits.Size()));
        const auto res = std::from_chars(text.data(), text.data() + text.size(), value,
                                         std::chars_format::scientific);
        if (res.ec == std::errc::result_out_of_range) {
            // Either far above the largest value or far below the smallest;
            // the decimal magnitude tells which.
            value = scale > 0 ? std::numeric_limits<T>::infinity() : T(0);
        } else if (res.ec != std::errc()) {
            return false;
        }
    }
    out = negative ? -value : value;
    return true;
}

}  // namespace

bool TryParseFloat(std::string_view text, float& out, NumberStyle style) noexcept {
    return ParseFloating(text, out, style);
}

bool TryParseDouble(std::string_view text, double& out, NumberStyle style) noexcept {
    return ParseFloating(text, out, style);
}

float ParseFloat(std::string_view text, NumberStyle style) {
    float v = 0;
    if (!ParseFloating(text, v, style)) throw FormatError("Input string was not in a correct format.");
    return v;
}

double ParseDouble(std::string_view text, NumberStyle style) {
    double v = 0;
    if (!ParseFloating(text, v, style)) throw FormatError("Input string was not in a correct format.");
    return v;
}

}  // namespace stage
