/*
 * Joins text pieces, compares texts by UTF-16 code units and changes case without regard to the
 * process locale. Case mapping and comparison decode UTF-8 one code point at a time, pass each
 * through a mapping function and encode it again, as UTF-8 in MapText and as UTF-16 in
 * CompareUnits. The public case and comparison methods differ mainly in the mapping they pass. The
 * locale handle is the one shared state, made on first use and kept.
 */
#include "Utilites/StringHelper.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "Stage/runtime/Utf8.h"

namespace {

// The C library's Unicode case tables, independent of the process locale.
locale_t UnicodeLocale() {
    // Null when the system has no such locale; the case mappings then leave everything beyond
    // ASCII unchanged.
    static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return loc;
}

char32_t UpperOf(char32_t cp) {
    // ASCII is answered without the locale, so it maps even when the tables could not be loaded.
    if (cp < 0x80) {
        return (cp >= U'a' && cp <= U'z') ? cp - 32 : cp;
    }
    locale_t loc = UnicodeLocale();
    if (loc == static_cast<locale_t>(nullptr) || cp > 0x10FFFF) {
        return cp;
    }
    auto up = static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), loc));
    // Mappings that would leave ASCII are not simple invariant mappings
    // (e.g. the dotless i and the long s).
    return up < 0x80 ? cp : up;
}

char32_t LowerOf(char32_t cp) {
    if (cp < 0x80) {
        return (cp >= U'A' && cp <= U'Z') ? cp + 32 : cp;
    }
    locale_t loc = UnicodeLocale();
    if (loc == static_cast<locale_t>(nullptr) || cp > 0x10FFFF) {
        return cp;
    }
    auto low = static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), loc));
    return low < 0x80 ? cp : low;
}

// Appends the UTF-16 code units of a code point.
void AppendUnits(std::u16string& out, char32_t cp) {
    // Splits into a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose top bits 0x3D give D83D
    // and low ten bits 0x200 give DE00.
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

template <class Map>
std::u16string ToUnits(std::string_view text, Map map) {
    std::u16string out;
    // Well-formed UTF-8 never has fewer bytes than UTF-16 units, so this is room enough.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        AppendUnits(out, map(stage::NextCodePoint(text, pos)));
    }
    return out;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

template <class Map>
std::string MapText(std::string_view text, Map map) {
    if (IsAscii(text)) {
        // File names and resource names are nearly always ASCII: map bytes.
        std::string out(text);
        for (char& c : out) {
            // ASCII maps to ASCII, so narrowing back to one byte loses nothing.
            c = static_cast<char>(map(static_cast<char32_t>(c)));
        }
        return out;
    }
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        stage::AppendUtf8(out, map(stage::NextCodePoint(text, pos)));
    }
    return out;
}

int Sign(int v) { return (v > 0) - (v < 0); }

template <class Map>
int CompareUnits(const stage::NullableString& a, const stage::NullableString& b, Map map) {
    // Either empty side gives -1, so swapping the arguments does not flip the sign; do not sort
    // with this.
    if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) {
        return -1;
    }
    // UTF-16 order differs from UTF-8 byte order above U+D7FF, so compare units.
    std::u16string ua = ToUnits(a.Value(), map);
    std::u16string ub = ToUnits(b.Value(), map);
    return Sign(ua.compare(ub));
}

}  // namespace

std::string StringHelper::StringFormat(Piece a, Piece b) {
    std::string out;
    out.reserve(a.View().size() + b.View().size());
    out.append(a.View()).append(b.View());
    return out;
}

std::string StringHelper::StringFormat(Piece a, Piece b, Piece c) {
    std::string out;
    out.reserve(a.View().size() + b.View().size() + c.View().size());
    out.append(a.View()).append(b.View()).append(c.View());
    return out;
}

std::string StringHelper::StringFormat(Piece a, Piece b, Piece c, Piece d) {
    std::string out;
    out.reserve(a.View().size() + b.View().size() + c.View().size() + d.View().size());
    out.append(a.View()).append(b.View()).append(c.View()).append(d.View());
    return out;
}

int StringHelper::EngineFunc_Strcmp(const stage::NullableString& str1, const stage::NullableString& str2) {
    return CompareUnits(str1, str2, [](char32_t cp) { return cp; });
}

int StringHelper::EngineFunc_Strncmp(const stage::NullableString& str1, const stage::NullableString& str2) {
    // Upper-casing decides the order of the signs between Z and a: "a_" against "ab" compares 0x5F
    // with 0x42 and gives 1, where lower case would give -1.
    return CompareUnits(str1, str2, UpperOf);
}

std::string StringHelper::ConvFileName(std::string_view strFileName) {
    std::string slashed(strFileName);
    // Byte 0x5C never occurs inside a multi-byte UTF-8 sequence, so replacing bytes leaves other
    // characters whole.
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return ToLowerInvariant(slashed);
}

std::string StringHelper::ToUpperInvariant(std::string_view text) { return MapText(text, UpperOf); }

std::string StringHelper::ToLowerInvariant(std::string_view text) { return MapText(text, LowerOf); }
