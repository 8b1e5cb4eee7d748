#pragma once
// Text helpers over UTF-8 texts.
//
// White space is the runtime's Char.IsWhiteSpace set: U+0009..U+000D, U+0020,
// U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and
// U+3000. Trimming decodes code points, so a multi-byte space such as U+3000
// is removed whole and other text is never cut inside a character.
//
// Case mapping here is ASCII only (A-Z <-> a-z). The runtime's invariant
// ToLower/ToUpper map every Unicode letter; the texts these helpers serve
// (file names, asset names, keys of settings files) are ASCII, and other
// characters pass through unchanged.

#include "Stage/runtime/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace stage {

bool IsWhiteSpace(char32_t cp) noexcept;

// Trims the code points for which pred(cp) holds from the ends of the text.
template <class Pred>
std::string_view TrimStartViewIf(std::string_view s, Pred pred) {
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t next = pos;
        if (!pred(NextCodePoint(s, next))) break;
        pos = next;
    }
    return s.substr(pos);
}

template <class Pred>
std::string_view TrimEndViewIf(std::string_view s, Pred pred) {
    while (!s.empty()) {
        // The last code point starts at most three continuation bytes back.
        std::size_t start = s.size() - 1;
        while (start > 0 && s.size() - start < 4 &&
               (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
            --start;
        std::size_t p = start;
        const char32_t cp = NextCodePoint(s, p);
        if (p != s.size() || !pred(cp)) break;
        s.remove_suffix(s.size() - start);
    }
    return s;
}

template <class Pred>
std::string_view TrimViewIf(std::string_view s, Pred pred) {
    return TrimEndViewIf(TrimStartViewIf(s, pred), pred);
}

// String.Trim() / TrimStart() / TrimEnd(): removes white space.
std::string_view TrimView(std::string_view s) noexcept;
std::string_view TrimStartView(std::string_view s) noexcept;
std::string_view TrimEndView(std::string_view s) noexcept;
std::string Trim(std::string_view s);
std::string TrimStart(std::string_view s);
std::string TrimEnd(std::string_view s);

// String.Trim(params char[]): removes the given ASCII characters (an empty
// set means white space, as in the runtime).
std::string_view TrimView(std::string_view s, std::string_view asciiChars) noexcept;
std::string Trim(std::string_view s, std::string_view asciiChars);

// True for the empty text or one of white space only (String.IsNullOrWhiteSpace).
bool IsEmptyOrWhiteSpace(std::string_view s) noexcept;

char ToLowerAscii(char c) noexcept;
char ToUpperAscii(char c) noexcept;
std::string ToLowerAscii(std::string_view s);
std::string ToUpperAscii(std::string_view s);

// Ordinal comparison ignoring ASCII case (StringComparison.OrdinalIgnoreCase
// for ASCII texts).
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) noexcept;
bool StartsWithIgnoreCaseAscii(std::string_view s, std::string_view prefix) noexcept;
bool EndsWithIgnoreCaseAscii(std::string_view s, std::string_view suffix) noexcept;

// String.CompareOrdinal: the order of the UTF-16 code units of the texts
// (negative, 0, positive). It differs from byte order where a character above
// U+FFFF meets one in U+E000..U+FFFF: the surrogate pair sorts first.
int CompareOrdinal(std::string_view a, std::string_view b) noexcept;

// String.Substring in UTF-16 units, clamped to the text instead of throwing:
// a start beyond the end gives the empty text. Half of a surrogate pair at a
// cut becomes U+FFFD, as the runtime's UTF-8 encoder writes a lone surrogate.
std::string SubstringUtf16(std::string_view s, std::size_t start,
                           std::size_t length = std::string_view::npos);

}  // namespace stage
