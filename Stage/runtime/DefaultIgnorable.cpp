#include "Stage/runtime/DefaultIgnorable.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "Stage/runtime/Utf8.h"

namespace stage {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// DerivedCoreProperties.txt of Unicode 15, Default_Ignorable_Code_Point,
// reserved code points of the property included; ascending.
constexpr std::array<Range, 17> kRanges{{
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian free variation selectors and vowel separator
    {0x200B, 0x200F},    // zero-width space, non-joiner, joiner; direction marks
    {0x202A, 0x202E},    // direction embeddings and overrides
    {0x2060, 0x206F},    // word joiner, invisible operators, isolates, deprecated format characters
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors 1-16
    {0xFEFF, 0xFEFF},    // zero-width no-break space (byte order mark)
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF0, 0xFFF8},    // reserved
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol format controls
    {0xE0000, 0xE0FFF},  // tags, variation selectors 17-256, reserved
}};

}  // namespace

bool IsDefaultIgnorable(char32_t cp) noexcept {
    const auto it = std::lower_bound(kRanges.begin(), kRanges.end(), cp,
                                     [](const Range& r, char32_t c) { return r.last < c; });
    return it != kRanges.end() && it->first <= cp;
}

bool ContainsDefaultIgnorable(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // Every such code point lies above U+007F; ASCII is passed over byte by byte.
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (IsDefaultIgnorable(NextCodePoint(utf8, pos))) return true;
    }
    return false;
}

std::string RemoveDefaultIgnorables(std::string_view utf8) {
    if (!ContainsDefaultIgnorable(utf8) && IsValidUtf8(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t cp = NextCodePoint(utf8, pos);
        if (IsDefaultIgnorable(cp)) continue;
        if (cp == 0xFFFD) {
            AppendUtf8(out, cp);  // an ill-formed sequence, or a real U+FFFD
        } else {
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}

}  // namespace stage
