/*
 * Trims, compares, changes case in and cuts UTF-8 texts. White space and UTF-16 positions are
 * worked out by decoding code points with NextCodePoint, while the ASCII functions go byte by byte
 * and leave multi-byte characters as they are. The trims that return a string copy what the view
 * forms find, and those views point into the caller's text.
 */
#include "Stage/runtime/TextOps.h"

#include <algorithm>

namespace stage {

// The tests go up in ranges so that common characters leave early: 'a' (0x61) is answered by the
// second line. The zero-width space U+200B lies just past the range ending at U+200A and does not
// count.
bool IsWhiteSpace(char32_t cp) noexcept {
    if (cp <= 0x20) return cp == 0x20 || (cp >= 0x09 && cp <= 0x0D);
    if (cp < 0x85) return false;
    if (cp <= 0xA0) return cp == 0x85 || cp == 0xA0;
    if (cp < 0x1680) return false;
    return cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 ||
           cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

namespace {
bool IsWhite(char32_t cp) noexcept { return IsWhiteSpace(cp); }
}  // namespace

std::string_view TrimView(std::string_view s) noexcept { return TrimViewIf(s, IsWhite); }
std::string_view TrimStartView(std::string_view s) noexcept { return TrimStartViewIf(s, IsWhite); }
std::string_view TrimEndView(std::string_view s) noexcept { return TrimEndViewIf(s, IsWhite); }
std::string Trim(std::string_view s) { return std::string(TrimView(s)); }
std::string TrimStart(std::string_view s) { return std::string(TrimStartView(s)); }
std::string TrimEnd(std::string_view s) { return std::string(TrimEndView(s)); }

std::string_view TrimView(std::string_view s, std::string_view asciiChars) noexcept {
    // An empty set means white space, the same rule as in SplitAny.
    if (asciiChars.empty()) return TrimView(s);
    const std::size_t b = s.find_first_not_of(asciiChars);
    // Everything was trimmed; the answer is an empty view at the end of s, still inside the
    // caller's text.
    if (b == std::string_view::npos) return s.substr(s.size());
    // Cannot be npos, as a character to keep was found above. For "--a-b--" and "-", b is 2 and e
    // is 4, so three bytes remain: "a-b".
    const std::size_t e = s.find_last_not_of(asciiChars);
    return s.substr(b, e - b + 1);
}

std::string Trim(std::string_view s, std::string_view asciiChars) {
    return std::string(TrimView(s, asciiChars));
}

// Trimming one end is enough, since nothing is left exactly when the text has no other character.
bool IsEmptyOrWhiteSpace(std::string_view s) noexcept { return TrimStartView(s).empty(); }

// Independent of the locale. Bytes of multi-byte characters fall outside the range whether char is
// signed or not.
char ToLowerAscii(char c) noexcept { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
char ToUpperAscii(char c) noexcept { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

std::string ToLowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = ToLowerAscii(c);
    return r;
}

std::string ToUpperAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = ToUpperAscii(c);
    return r;
}

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) noexcept {
    // Folding ASCII never changes the length, so texts of different sizes cannot match. Other
    // letters must be equal byte for byte: "É" and "é" differ.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    return true;
}

bool StartsWithIgnoreCaseAscii(std::string_view s, std::string_view prefix) noexcept {
    return s.size() >= prefix.size() && EqualsIgnoreCaseAscii(s.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCaseAscii(std::string_view s, std::string_view suffix) noexcept {
    // The size test must come first: otherwise the subtraction would wrap and substr would throw
    // inside a noexcept function, ending the program.
    return s.size() >= suffix.size() &&
           EqualsIgnoreCaseAscii(s.substr(s.size() - suffix.size()), suffix);
}

namespace {
// The UTF-16 unit that a code point's encoding starts with.
char32_t FirstUtf16Unit(char32_t cp) noexcept {
    // The high surrogate for U+10000 and above: U+1F600 leaves 0xF600, shifted right by 10 that is
    // 0x3D, giving 0xD83D.
    return cp >= 0x10000 ? 0xD800 + ((cp - 0x10000) >> 10) : cp;
}
}  // namespace

// Orders by UTF-16 units, which differs from byte order above the surrogates: U+1F600 starts with
// 0xD83D and so sorts before U+FF5E, though its code point is higher.
int CompareOrdinal(std::string_view a, std::string_view b) noexcept {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = NextCodePoint(a, i);
        const char32_t y = NextCodePoint(b, j);
        if (x == y) continue;
        const char32_t ux = FirstUtf16Unit(x), uy = FirstUtf16Unit(y);
        if (ux != uy) return ux < uy ? -1 : 1;
        // Same high surrogate: the low surrogates keep code point order.
        return x < y ? -1 : 1;
    }
    // One text is the beginning of the other, and the longer one sorts after it.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

// start and length count UTF-16 units, so the walk has to decode from the beginning of s to find
// them. A start past the end gives an empty text.
std::string SubstringUtf16(std::string_view s, std::size_t start, std::size_t length) {
    std::string out;
    std::size_t unit = 0;  // UTF-16 index of the current code point
    // Without the test against SIZE_MAX - start, a large length would wrap to a small end;
    // SIZE_MAX stands for no limit.
    const std::size_t end = length == std::string_view::npos || length > SIZE_MAX - start
                                ? SIZE_MAX
                                : start + length;
    std::size_t pos = 0;
    while (pos < s.size() && unit < end) {
        const std::size_t from = pos;
        const char32_t cp = NextCodePoint(s, pos);
        const std::size_t width = cp >= 0x10000 ? 2 : 1;
        const std::size_t first = unit, last = unit + width;  // [first, last)
        unit = last;
        // Lies wholly before the range; unit has already moved on, so the count stays right.
        if (last <= start) continue;
        // In "a", U+1F600, "b" with start 2 and length 2, the middle character covers units 1 and
        // 2. Only its second half is in range, so it becomes U+FFFD, and "b" at unit 3 is kept
        // whole.
        if (first >= start && last <= end) {
            // Whole character inside; keep its bytes (an ill-formed sequence
            // is kept as the U+FFFD it decodes to).
            if (cp == 0xFFFD)
                AppendUtf8(out, cp);
            else
                out.append(s.substr(from, pos - from));
        } else {
            AppendUtf8(out, 0xFFFD);  // one half of a surrogate pair
        }
    }
    return out;
}

}  // namespace stage
