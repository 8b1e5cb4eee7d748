#include "Utilites/Text/StringHelper.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "Stage/runtime/Utf8.h"

namespace {

// The C library's Unicode case tables, independent of the process locale.
locale_t UnicodeLocale() {
    static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return loc;
}

// A mapping beyond ASCII through the C library; mappings into ASCII are not
// simple invariant mappings (the dotless i, the long s, the Kelvin sign) and
// are not taken.
template <wint_t (*Fn)(wint_t, locale_t)>
char32_t MapWide(char32_t cp) {
    locale_t loc = UnicodeLocale();
    if (loc == static_cast<locale_t>(nullptr) || cp > 0x10FFFF) {
        return cp;
    }
    auto mapped = static_cast<char32_t>(Fn(static_cast<wint_t>(cp), loc));
    return mapped < 0x80 ? cp : mapped;
}

// Each case rule has an ASCII form for the byte-wise fast paths and a form
// for whole code points.
struct SameCase {
    static char Ascii(char c) { return c; }
    static char32_t Map(char32_t cp) { return cp; }
};

struct UpperCase {
    static char Ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
    static char32_t Map(char32_t cp) {
        return cp < 0x80 ? static_cast<char32_t>(Ascii(static_cast<char>(cp))) : MapWide<towupper_l>(cp);
    }
};

struct LowerCase {
    static char Ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
    static char32_t Map(char32_t cp) {
        return cp < 0x80 ? static_cast<char32_t>(Ascii(static_cast<char>(cp))) : MapWide<towlower_l>(cp);
    }
};

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Appends the UTF-16 code units of a code point.
void AppendUnits(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

template <class Case>
std::u16string ToUnits(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        AppendUnits(out, Case::Map(stage::NextCodePoint(text, pos)));
    }
    return out;
}

template <class Case>
std::string MapText(std::string_view text) {
    std::string out;
    if (IsAscii(text)) {
        // File names and resource names are nearly always ASCII.
        out.assign(text);
        for (char& c : out) c = Case::Ascii(c);
        return out;
    }
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        stage::AppendUtf8(out, Case::Map(stage::NextCodePoint(text, pos)));
    }
    return out;
}

template <class Case>
int CompareUnits(const stage::NullableString& a, const stage::NullableString& b) {
    if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) {
        return -1;
    }
    std::string_view va = a.Value(), vb = b.Value();
    if (IsAscii(va) && IsAscii(vb)) {
        // For ASCII, byte order is UTF-16 order.
        const std::size_t n = std::min(va.size(), vb.size());
        for (std::size_t i = 0; i < n; ++i) {
            const char ca = Case::Ascii(va[i]), cb = Case::Ascii(vb[i]);
            if (ca != cb) return ca < cb ? -1 : 1;
        }
        return va.size() == vb.size() ? 0 : (va.size() < vb.size() ? -1 : 1);
    }
    // UTF-16 order differs from UTF-8 byte order above U+D7FF, so compare units.
    const int c = ToUnits<Case>(va).compare(ToUnits<Case>(vb));
    return (c > 0) - (c < 0);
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
    return CompareUnits<SameCase>(str1, str2);
}

int StringHelper::EngineFunc_Strncmp(const stage::NullableString& str1, const stage::NullableString& str2) {
    return CompareUnits<UpperCase>(str1, str2);
}

std::string StringHelper::ConvFileName(std::string_view strFileName) {
    if (IsAscii(strFileName)) {
        std::string out(strFileName);
        for (char& c : out) c = c == '\\' ? '/' : LowerCase::Ascii(c);
        return out;
    }
    std::string slashed(strFileName);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return ToLowerInvariant(slashed);
}

std::string StringHelper::ToUpperInvariant(std::string_view text) { return MapText<UpperCase>(text); }

std::string StringHelper::ToLowerInvariant(std::string_view text) { return MapText<LowerCase>(text); }
