// Numbers written as text: ToString of floats and doubles and the standard
// and custom formats of every number type.

#include "Stage/runtime/NumberText.h"

#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/NumberTextChars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace stage {

namespace {

// ---- the digit form used by every writer --------------------------------------
//
// value = 0.d1 d2 ... dn x 10^scale, no trailing zeros; zero has no digits.

enum class NumberKind { Finite, NaN, Infinity };

struct DecimalNumber {
    std::array<char, 40> digits{};
    int count = 0;
    int scale = 0;
    bool negative = false;
    NumberKind kind = NumberKind::Finite;
    int precision = 0;  // the default digit count of the source type ("G")
    bool integer = false;

    char Digit(int i) const noexcept { return i < count ? digits[std::size_t(i)] : '\0'; }
    void TrimZeros() noexcept {
        while (count > 0 && digits[std::size_t(count - 1)] == '0') --count;
        if (count == 0) scale = 0;
    }
};

// Rounds to pos digits, halves away from zero on the digit string; a number
// that loses all its digits becomes an unsigned zero.
void RoundNumber(DecimalNumber& n, int pos) noexcept {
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

DecimalNumber IntegerToNumber(bool negative, std::uint64_t magnitude, int precision) noexcept {
    DecimalNumber n;
    n.integer = true;
    n.precision = precision;
    if (magnitude == 0) return n;
    n.negative = negative;
    const auto r = std::to_chars(n.digits.data(), n.digits.data() + n.digits.size(), magnitude);
    n.count = int(r.ptr - n.digits.data());
    n.scale = n.count;
    n.TrimZeros();
    return n;
}

// The runtime's default "G" digit count of each integer type.
constexpr int IntegerPrecision(int byteWidth, bool isSigned) noexcept {
    switch (byteWidth) {
    case 1: return 3;
    case 2: return 5;
    case 4: return 10;
    default: return isSigned ? 19 : 20;
    }
}

// d[.ddd]e(+|-)XX from std::to_chars into the digit form.
void ReadScientific(const char* p, const char* end, DecimalNumber& n) noexcept {
    int count = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') n.digits[std::size_t(count++)] = *p;
    int exp = 0;
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exp);
    n.count = count;
    n.scale = exp + 1;
}

// The 15 correctly rounded significant digits of a positive normal double,
// taken from its shortest round-trip digits S (much cheaper to make than a
// correct rounding to a given precision), or false where S does not decide
// them. Why S decides them:
// - S of at most 15 digits: every decimal of 15 digits or fewer comes back
//   from the nearest double when that is rounded to 15 digits (10^15 < 2^52),
//   so the rounding is S itself. Not so for subnormals, which hold fewer
//   digits: they are left out.
// - S of 16 or 17 digits: rounding S to 15 gives the rounding of the value
//   unless a 15-digit midpoint M (16 digits ending in 5) lies between S and
//   the value, or on S. A midpoint strictly between would round-trip too and
//   be closer, which to_chars rules out (fewest digits first, then the
//   closest); S on a midpoint can only be a 16-digit S ending in 5, the one
//   case left to the exact rounding.
bool FifteenDigitsFromShortest(double magnitude, DecimalNumber& n) noexcept {
    if (!(magnitude >= std::numeric_limits<double>::min())) return false;
    std::array<char, 32> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific);
    ReadScientific(buf.data(), r.ptr, n);
    if (n.count <= 15) return true;
    if (n.count == 16 && n.digits[15] == '5') return false;
    RoundNumber(n, 15);
    return true;
}

// The classic DoubleToNumber: 15 correctly rounded significant digits, then
// (for fewer) half away from zero on that digit string; more than 15 digits
// come straight from the exact value. A float goes through it widened to
// double, so its 7 digits can differ from one correct rounding:
// 1.0078125f writes "1.007813".
DecimalNumber DoubleToNumber(double value, int precision) noexcept {
    DecimalNumber n;
    n.precision = precision;
    n.negative = std::signbit(value);
    if (std::isnan(value)) {
        n.kind = NumberKind::NaN;
        return n;
    }
    if (std::isinf(value)) {
        n.kind = NumberKind::Infinity;
        return n;
    }
    if (value == 0) return n;
    const int first = precision > 15 ? precision : 15;
    // The digits need no trailing zeros: the rounding below and TrimZeros
    // treat a shorter string and its zero-padded form alike.
    if (first > 15 || !FifteenDigitsFromShortest(std::fabs(value), n)) {
        std::array<char, 48> buf{};
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                     std::chars_format::scientific, first - 1);
        ReadScientific(buf.data(), r.ptr, n);
    }
    if (precision < first) RoundNumber(n, precision);
    n.TrimZeros();
    return n;
}

// ---- writers over the digit form ------------------------------------------------

void AppendSign(std::string& out, const DecimalNumber& n) {
    if (n.negative) out += '-';
}

void AppendNonFinite(std::string& out, const DecimalNumber& n) {
    if (n.kind == NumberKind::NaN)
        out += "NaN";
    else
        out += n.negative ? "-Infinity" : "Infinity";
}

void FormatExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    std::array<char, 16> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    const int len = int(r.ptr - buf.data());
    for (int k = len; k < minDigits; ++k) out += '0';
    out.append(buf.data(), std::size_t(len));
}

// With d.ddd x 10^e: fixed notation when -5 < e < maxDigits, else d.dddE+XX
// (a sign always, at least two exponent digits).
void FormatGeneral(std::string& out, const DecimalNumber& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    // Whole runs of digits and zeros: this writes every float of every
    // message, and one append a run is far cheaper than one a character.
    int d = 0;
    if (digPos > 0) {
        d = std::min(digPos, n.count);
        out.append(n.digits.data(), std::size_t(d));
        out.append(std::size_t(digPos - d), '0');
        digPos = 0;
    } else {
        out += '0';
    }
    if (d < n.count || digPos < 0) {
        out += '.';
        out.append(std::size_t(-digPos), '0');
        out.append(n.digits.data() + d, std::size_t(n.count - d));
    }
    if (scientific) FormatExponent(out, n.scale - 1, expChar, 2, true);
}

// Fixed notation with nMaxDigits decimals, groups of three when grouped.
void FormatFixed(std::string& out, const DecimalNumber& n, int maxDigits, bool grouped) {
    int digPos = n.scale;
    int d = 0;
    if (digPos > 0) {
        if (grouped) {
            for (int k = 0; k < digPos; ++k) {
                out += d < n.count ? n.digits[std::size_t(d++)] : '0';
                const int left = digPos - k - 1;
                if (left > 0 && left % 3 == 0) out += ',';
            }
        } else {
            do {
                out += d < n.count ? n.digits[std::size_t(d++)] : '0';
            } while (--digPos > 0);
        }
    } else {
        out += '0';
    }
    if (maxDigits > 0) {
        out += '.';
        if (digPos < 0 && maxDigits > 0) {
            const int zeros = std::min(-digPos, maxDigits);
            out.append(std::size_t(zeros), '0');
            digPos += zeros;
            maxDigits -= zeros;
        }
        while (maxDigits > 0) {
            out += d < n.count ? n.digits[std::size_t(d++)] : '0';
            --maxDigits;
        }
    }
}

void FormatScientific(std::string& out, const DecimalNumber& n, int maxDigits, char expChar) {
    int d = 0;
    out += n.count > 0 ? n.digits[std::size_t(d++)] : '0';
    if (maxDigits != 1) out += '.';
    while (--maxDigits > 0) out += d < n.count ? n.digits[std::size_t(d++)] : '0';
    const int e = n.count == 0 ? 0 : n.scale - 1;
    FormatExponent(out, e, expChar, 3, true);
}

[[noreturn]] void BadFormat() {
    throw FormatError("Format specifier was invalid.");
}

// Reads a standard format: a letter and up to two digits. Returns 0 for a
// custom pattern.
char ParseFormatSpecifier(std::string_view f, int& digits) noexcept {
    digits = -1;
    if (f.empty()) return 'G';
    const char ch = f[0];
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return 0;
    std::size_t p = 1;
    int n = -1;
    if (p < f.size() && numbertext::IsDigit(f[p])) {
        n = f[p++] - '0';
        while (p < f.size() && numbertext::IsDigit(f[p])) {
            n = n * 10 + (f[p++] - '0');
            if (n >= 10) break;
        }
    }
    if (p != f.size()) return 0;
    digits = n;
    return ch;
}

// The standard formats shared by integers and floating values.
void NumberToString(std::string& out, DecimalNumber& n, char fmt, int digits) {
    switch (fmt) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        if (digits < 0) digits = 2;
        RoundNumber(n, n.scale + digits);
        AppendSign(out, n);
        FormatFixed(out, n, digits, fmt == 'N' || fmt == 'n');
        return;
    }
    case 'E':
    case 'e': {
        if (digits < 0) digits = 6;
        ++digits;
        RoundNumber(n, digits);
        AppendSign(out, n);
        FormatScientific(out, n, digits, fmt);
        return;
    }
    case 'G':
    case 'g': {
        if (digits < 1) digits = n.precision;
        RoundNumber(n, digits);
        AppendSign(out, n);
        FormatGeneral(out, n, digits, fmt == 'G' ? 'E' : 'e');
        return;
    }
    case 'P':
    case 'p': {
        if (digits < 0) digits = 2;
        n.scale += 2;
        RoundNumber(n, n.scale + digits);
        AppendSign(out, n);
        FormatFixed(out, n, digits, true);
        out += " %";
        return;
    }
    default: BadFormat();
    }
}

// ---- custom patterns -----------------------------------------------------------
//
// A pattern is read twice: a scan of the chosen section that counts its
// placeholders and finds its point, groups, scaling and exponent, then an
// emitter that walks the same section again writing digits and literals.
// Sections are "positive;negative;zero"; a missing or empty one falls back
// to the first. A value that rounds to zero in its section is written with
// the zero section (the first when there is none), without its sign.

// The per-mille sign U+2030 in UTF-8: it scales by 1000 and is copied as is.
constexpr std::string_view kPerMille = "\xE2\x80\xB0";
constexpr int kNoDigit = 0x7FFFFFFF;

bool PerMilleAt(std::string_view f, std::size_t i) noexcept {
    return f.substr(i, kPerMille.size()) == kPerMille;
}

char CharAt(std::string_view f, std::size_t i) noexcept { return i < f.size() ? f[i] : '\0'; }

// What follows an E or e: zeros, after an optional sign, make it an
// exponent; anything else leaves it a literal letter.
enum class ExponentForm { Literal, Unsigned, Plus, Minus };

ExponentForm ExponentAt(std::string_view f, std::size_t i) noexcept {
    const char c = CharAt(f, i);
    if (c == '0') return ExponentForm::Unsigned;
    if (CharAt(f, i + 1) != '0') return ExponentForm::Literal;
    if (c == '+') return ExponentForm::Plus;
    if (c == '-') return ExponentForm::Minus;
    return ExponentForm::Literal;
}

// Steps over a quoted literal whose opening quote is already read, and its
// closing quote when there is one.
std::size_t SkipQuoted(std::string_view f, std::size_t src, char quote) noexcept {
    while (src < f.size() && f[src++] != quote) {}
    return src;
}

// Where section 0, 1 or 2 starts; 0 (the first section) when the pattern has
// no such section or it is empty.
std::size_t FindSection(std::string_view f, int section) noexcept {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < f.size()) {
        const char ch = f[src++];
        switch (ch) {
        case '\'':
        case '"': src = SkipQuoted(f, src, ch); break;
        case '\\':
            if (src < f.size()) ++src;
            break;
        case ';':
            if (--section != 0) break;
            if (src < f.size() && f[src] != ';') return src;
            return 0;
        default: break;
        }
    }
    return 0;
}

// What one section asks for. Positions count placeholders ('#' and '0')
// from the left of the section.
struct PatternLayout {
    std::size_t section = 0;    // where the section starts
    int digitCount = 0;         // placeholders
    int decimalPos = -1;        // placeholders before the point
    int firstDigit = kNoDigit;  // the first '0'
    int lastDigit = 0;          // one past the last '0'
    int scaleAdjust = 0;        // powers of ten of %, per mille and scaling commas
    bool scientific = false;    // an E or e followed by a 0 (after an optional sign)
    bool thousandSeps = false;
};

// A ',' between placeholders before the point asks for groups of three; a
// run of them right before the point (or the end) divides by 1000 each.
struct CommaScan {
    int pos = -1;
    int count = 0;
    bool groups = false;

    void At(int digitCount) noexcept {
        if (pos >= 0) {
            if (pos == digitCount) {
                ++count;
                return;
            }
            groups = true;
        }
        pos = digitCount;
        count = 1;
    }

    // Whether groups are written, once the point's place is known.
    bool Finish(int decimalPos, int& scaleAdjust) const noexcept {
        if (pos < 0) return groups;
        if (pos != decimalPos) return true;
        scaleAdjust -= count * 3;
        return groups;
    }
};

PatternLayout ScanPatternSection(std::string_view f, std::size_t section) noexcept {
    PatternLayout l;
    l.section = section;
    CommaScan commas;
    std::size_t src = section;
    while (src < f.size() && f[src] != ';') {
        if (PerMilleAt(f, src)) {
            l.scaleAdjust += 3;
            src += kPerMille.size();
            continue;
        }
        const char ch = f[src++];
        switch (ch) {
        case '#': ++l.digitCount; break;
        case '0':
            if (l.firstDigit == kNoDigit) l.firstDigit = l.digitCount;
            l.lastDigit = ++l.digitCount;
            break;
        case '.':
            if (l.decimalPos < 0) l.decimalPos = l.digitCount;
            break;
        case ',':
            if (l.digitCount > 0 && l.decimalPos < 0) commas.At(l.digitCount);
            break;
        case '%': l.scaleAdjust += 2; break;
        case '\'':
        case '"': src = SkipQuoted(f, src, ch); break;
        case '\\':
            if (src < f.size()) ++src;
            break;
        case 'E':
        case 'e':
            if (ExponentAt(f, src) != ExponentForm::Literal) {
                while (CharAt(f, ++src) == '0') {}
                l.scientific = true;
            }
            break;
        default: break;
        }
    }
    if (l.decimalPos < 0) l.decimalPos = l.digitCount;
    l.thousandSeps = commas.Finish(l.decimalPos, l.scaleAdjust);
    return l;
}

// Picks the section for the number, scales and rounds the number to what
// that section shows, and moves to the zero section when nothing is left.
PatternLayout ChoosePatternSection(std::string_view f, DecimalNumber& n) noexcept {
    std::size_t section = FindSection(f, n.count == 0 ? 2 : n.negative ? 1 : 0);
    while (true) {
        const PatternLayout l = ScanPatternSection(f, section);
        if (n.count == 0) {
            n.negative = false;
            n.scale = 0;
            return l;
        }
        n.scale += l.scaleAdjust;
        RoundNumber(n, l.scientific ? l.digitCount : n.scale + l.digitCount - l.decimalPos);
        if (n.count != 0) return l;
        const std::size_t zeroSection = FindSection(f, 2);
        if (zeroSection == section) return l;
        section = zeroSection;
    }
}

// Writes one section for a number already rounded to it. digPos counts the
// integer places still to come (1 is the units place, 0 the point, negative
// the decimals); adjust is how many integer digits the number has beyond
// the placeholders (> 0, all written at the first placeholder or point) or
// how many placeholders lie left of its first digit (< 0).
class PatternEmitter {
public:
    PatternEmitter(std::string& out, const DecimalNumber& n, std::string_view f, const PatternLayout& l) noexcept
        : out_(out), n_(n), f_(f), l_(l), scientific_(l.scientific) {
        firstZero_ = l.firstDigit < l.decimalPos ? l.decimalPos - l.firstDigit : 0;
        lastZero_ = l.lastDigit > l.decimalPos ? l.decimalPos - l.lastDigit : 0;
        if (scientific_) {
            digPos_ = l.decimalPos;
            adjust_ = 0;
        } else {
            digPos_ = n.scale > l.decimalPos ? n.scale : l.decimalPos;
            adjust_ = n.scale - l.decimalPos;
        }
        if (l.thousandSeps) {
            // Separators go after every third integer place counted from
            // the point, up to the number's or the zeros' width.
            const int totalDigits = digPos_ + (adjust_ < 0 ? adjust_ : 0);
            const int numDigits = firstZero_ > totalDigits ? firstZero_ : totalDigits;
            groupsLeft_ = numDigits > 3 ? (numDigits - 1) / 3 : 0;
        }
    }

    void Write() {
        if (n_.negative && l_.section == 0) out_ += '-';
        std::size_t src = l_.section;
        while (src < f_.size() && f_[src] != ';') {
            if (PerMilleAt(f_, src)) {
                out_ += kPerMille;
                src += kPerMille.size();
                continue;
            }
            const char ch = f_[src++];
            if (adjust_ > 0 && (ch == '#' || ch == '0' || ch == '.')) WriteLeadingDigits();
            switch (ch) {
            case '#':
            case '0': WritePlaceholder(); break;
            case '.': WritePoint(); break;
            case ',': break;
            case '\'':
            case '"':
                while (src < f_.size() && f_[src] != ch) out_ += f_[src++];
                if (src < f_.size()) ++src;
                break;
            case '\\':
                if (src < f_.size()) out_ += f_[src++];
                break;
            case 'E':
            case 'e': src = WriteExponent(ch, src); break;
            default: out_ += ch; break;
            }
        }
    }

private:
    char NextDigit() noexcept { return cur_ < n_.count ? n_.digits[std::size_t(cur_++)] : '\0'; }

    void Put(char c) {
        out_ += c;
        if (groupsLeft_ > 0 && digPos_ == 3 * groupsLeft_ + 1) {
            out_ += ',';
            --groupsLeft_;
        }
    }

    // The integer digits that have no placeholder of their own.
    void WriteLeadingDigits() {
        while (adjust_ > 0) {
            const char c = NextDigit();
            Put(c != '\0' ? c : '0');
            --digPos_;
            --adjust_;
        }
    }

    void WritePlaceholder() {
        char c;
        if (adjust_ < 0) {
            ++adjust_;
            c = digPos_ <= firstZero_ ? '0' : '\0';
        } else {
            c = NextDigit();
            if (c == '\0' && digPos_ > lastZero_) c = '0';
        }
        if (c != '\0') Put(c);
        --digPos_;
    }

    // The point is written once, at its place, when a '0' or a digit follows.
    void WritePoint() {
        if (digPos_ != 0 || decimalWritten_) return;
        if (lastZero_ < 0 || (l_.decimalPos < l_.digitCount && cur_ < n_.count)) {
            out_ += '.';
            decimalWritten_ = true;
        }
    }

    // The first exponent the scan counted writes the number's exponent with
    // as many digits as its zeros (at most 10); any other E is literal text,
    // with the sign and zeros after it.
    std::size_t WriteExponent(char ch, std::size_t src) {
        if (!scientific_) {
            out_ += ch;
            if (CharAt(f_, src) == '+' || CharAt(f_, src) == '-') out_ += f_[src++];
            while (CharAt(f_, src) == '0') out_ += f_[src++];
            return src;
        }
        const ExponentForm form = ExponentAt(f_, src);
        if (form == ExponentForm::Literal) {
            out_ += ch;
            return src;
        }
        int zeros = form == ExponentForm::Unsigned ? 1 : 0;
        while (CharAt(f_, ++src) == '0') ++zeros;
        if (zeros > 10) zeros = 10;
        const int exp = n_.count == 0 ? 0 : n_.scale - l_.decimalPos;
        FormatExponent(out_, exp, ch, zeros, form == ExponentForm::Plus);
        scientific_ = false;
        return src;
    }

    std::string& out_;
    const DecimalNumber& n_;
    std::string_view f_;
    const PatternLayout l_;
    bool scientific_;
    int firstZero_ = 0;  // integer places from which '0' placeholders show zeros
    int lastZero_ = 0;   // minus the decimals that '0' placeholders keep
    int digPos_ = 0;
    int adjust_ = 0;
    int groupsLeft_ = 0;
    int cur_ = 0;
    bool decimalWritten_ = false;
};

void NumberToStringFormat(std::string& out, DecimalNumber& n, std::string_view f) {
    const PatternLayout layout = ChoosePatternSection(f, n);
    PatternEmitter(out, n, f, layout).Write();
}

// ---- integer standard formats -------------------------------------------------

void AppendDecimalDigits(std::string& out, std::uint64_t magnitude, int minDigits) {
    std::array<char, 24> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude);
    const int len = int(r.ptr - buf.data());
    if (minDigits > len) out.append(std::size_t(minDigits - len), '0');
    out.append(buf.data(), std::size_t(len));
}

void AppendHex(std::string& out, std::uint64_t bits, int minDigits, bool upper) {
    const char* digitsSet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::array<char, 16> buf{};
    int len = 0;
    do {
        buf[std::size_t(15 - len)] = digitsSet[bits & 0xF];
        bits >>= 4;
        ++len;
    } while (bits != 0);
    if (minDigits > len) out.append(std::size_t(minDigits - len), '0');
    out.append(buf.data() + 16 - len, std::size_t(len));
}

void FormatIntegerImpl(std::string& out, bool negative, std::uint64_t magnitude,
                       std::uint64_t bits, int precision, std::string_view format) {
    int digits = -1;
    const char fmt = ParseFormatSpecifier(format, digits);
    switch (fmt) {
    case 'G':
    case 'g':
        if (digits > 0) break;
        [[fallthrough]];
    case 'D':
    case 'd':
        if (negative) out += '-';
        AppendDecimalDigits(out, magnitude, digits);
        return;
    case 'X':
    case 'x':
        AppendHex(out, bits, digits, fmt == 'X');
        return;
    default: break;
    }
    if (fmt == 'R' || fmt == 'r') BadFormat();
    DecimalNumber n = IntegerToNumber(negative, magnitude, precision);
    if (fmt != 0)
        NumberToString(out, n, fmt, digits);
    else
        NumberToStringFormat(out, n, format);
}

std::uint64_t MaskToWidth(std::uint64_t bits, int byteWidth) noexcept {
    return byteWidth >= 8 ? bits : bits & ((std::uint64_t(1) << (8 * byteWidth)) - 1);
}

// Reads the digit form back as the classic runtime did: into a double, then
// (for a float) narrowed.
double NumberToDouble(const DecimalNumber& n) noexcept {
    if (n.count == 0) return 0.0;
    std::array<char, 64> buf{};
    std::copy(n.digits.data(), n.digits.data() + n.count, buf.data());
    buf[std::size_t(n.count)] = 'e';
    const auto r = std::to_chars(buf.data() + n.count + 1, buf.data() + buf.size(), n.scale - n.count);
    double v = 0;
    std::from_chars(buf.data(), r.ptr, v, std::chars_format::scientific);
    return n.negative ? -v : v;
}

// The value is first reduced to 7 (float) or 15 (double) significant digits,
// 9 or 17 when G or E ask for more than that, and only then rounded half away
// from zero to the places the format shows.
template <class T>
void FormatFloating(std::string& out, T value, std::string_view format) {
    constexpr bool isFloat = std::is_same_v<T, float>;
    constexpr int kPrecision = isFloat ? 7 : 15;
    constexpr int kWide = isFloat ? 9 : 17;
    int digits = -1;
    const char fmt = ParseFormatSpecifier(format, digits);
    int precision = kPrecision;
    switch (fmt) {
    case 'R':
    case 'r': {
        // The short form when it reads back to the same value, else the wide one.
        DecimalNumber n = DoubleToNumber(double(value), kPrecision);
        if (n.kind != NumberKind::Finite) {
            AppendNonFinite(out, n);
            return;
        }
        if (static_cast<T>(NumberToDouble(n)) != value) n = DoubleToNumber(double(value), kWide);
        NumberToString(out, n, 'G', n.precision);
        return;
    }
    case 'E':
    case 'e':
        if (digits > kPrecision - 1) precision = kWide;
        break;
    case 'G':
    case 'g':
        if (digits > kPrecision) precision = kWide;
        break;
    case 'D':
    case 'd':
    case 'X':
    case 'x': BadFormat();
    default: break;
    }
    DecimalNumber n = DoubleToNumber(double(value), precision);
    if (n.kind != NumberKind::Finite) {
        AppendNonFinite(out, n);
        return;
    }
    if (fmt != 0)
        NumberToString(out, n, fmt, digits);
    else
        NumberToStringFormat(out, n, format);
}

// Powers of ten from 10^-32 to 10^51 as doubles, read from their decimal
// texts so each is the correctly rounded one.
constexpr int kFloatPowerLow = -32;
const std::array<double, 84>& FloatPowers() {
    static const std::array<double, 84> powers = [] {
        std::array<double, 84> p{};
        for (int k = 0; k < int(p.size()); ++k) {
            std::array<char, 8> text{'1', 'e'};
            const auto r = std::to_chars(text.data() + 2, text.data() + text.size(), k + kFloatPowerLow);
            std::from_chars(text.data(), r.ptr, p[std::size_t(k)]);
        }
        return p;
    }();
    return powers;
}

// The seven digits a float writes, without the fifteen-digit string: the
// float's value (exact in a double) scaled to y in [10^6, 10^7) is rounded
// half away from zero. The fifteen-digit rounding before it moves y by at most
// 0.5e-8 and the scaling errs by a few 1e-9, which can only matter for a y
// within that distance of a half: those (about two in a million) and zero
// take the classic way, false. Checked against it for every float.
bool SevenFloatDigits(float value, DecimalNumber& n) noexcept {
    const double x = std::fabs(double(value));
    if (!(x > 0) || !std::isfinite(x)) return false;
    int e2 = 0;
    std::frexp(x, &e2);
    // 10^(scale-1) <= x < 10^scale. From 2^(e2-1) <= x < 2^e2 the guess is
    // the scale or one below it.
    int scale = int(std::floor((e2 - 1) * 0.30102999566398120)) + 1;
    const auto& powers = FloatPowers();
    const auto scaled = [&](int s) {
        const int k = 7 - s - kFloatPowerLow;
        return k >= 0 && k < int(powers.size()) ? x * powers[std::size_t(k)] : 0.0;
    };
    double y = scaled(scale);
    if (y >= 1e7) y = scaled(++scale);
    if (y < 1e6 || y >= 1e7) return false;
    const double whole = std::floor(y);
    const double fraction = y - whole;
    if (std::fabs(fraction - 0.5) < 1e-6) return false;
    auto digits = static_cast<std::uint32_t>(whole) + (fraction > 0.5 ? 1u : 0u);
    if (digits == 10000000u) {
        digits = 1000000u;
        ++scale;
    }
    for (int i = 6; i >= 0; --i) {
        n.digits[std::size_t(i)] = char('0' + digits % 10);
        digits /= 10;
    }
    n.count = 7;
    n.scale = scale;
    n.negative = std::signbit(value);
    n.precision = 7;
    n.TrimZeros();
    return true;
}

void AppendGeneralText(std::string& out, double value, int precision);

void AppendFloatText(std::string& out, float value) {
    DecimalNumber n;
    if (!SevenFloatDigits(value, n)) {
        AppendGeneralText(out, double(value), 7);
        return;
    }
    AppendSign(out, n);
    FormatGeneral(out, n, 7, 'E');
}

void AppendGeneralText(std::string& out, double value, int precision) {
    DecimalNumber n = DoubleToNumber(value, precision);
    if (n.kind != NumberKind::Finite) {
        AppendNonFinite(out, n);
        return;
    }
    RoundNumber(n, precision);  // drops the sign of a zero
    AppendSign(out, n);
    FormatGeneral(out, n, precision, 'E');
}

}  // namespace

// ---- public: writing ------------------------------------------------------------

void AppendFloat(std::string& out, float value) { AppendFloatText(out, value); }
void AppendDouble(std::string& out, double value) { AppendGeneralText(out, value, 15); }

std::string FloatToString(float value) {
    std::string s;
    AppendFloat(s, value);
    return s;
}

std::string DoubleToString(double value) {
    std::string s;
    AppendDouble(s, value);
    return s;
}

void AppendFormattedInteger(std::string& out, std::int64_t value, int byteWidth,
                            std::string_view format) {
    const bool negative = value < 0;
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    const std::uint64_t magnitude = negative ? 0 - bits : bits;
    FormatIntegerImpl(out, negative, magnitude, MaskToWidth(bits, byteWidth),
                      IntegerPrecision(byteWidth, true), format);
}

void AppendFormattedInteger(std::string& out, std::uint64_t value, int byteWidth,
                            std::string_view format) {
    FormatIntegerImpl(out, false, value, MaskToWidth(value, byteWidth),
                      IntegerPrecision(byteWidth, false), format);
}

void AppendFormattedFloat(std::string& out, float value, std::string_view format) {
    FormatFloating(out, value, format);
}

void AppendFormattedDouble(std::string& out, double value, std::string_view format) {
    FormatFloating(out, value, format);
}

}  // namespace stage
