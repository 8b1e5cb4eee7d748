/*
 * Checks, repairs and converts UTF-8 text. DecodeAt judges one sequence at a byte position;
 * NextCodePoint, WellFormedLength and ToValidUtf8 build on it, and the UTF-16 conversion, the unit
 * count and the cut step through the text with those. AppendUtf8 writes in the other direction.
 * IsValidUtf8 goes through simdjson instead and has to agree with DecodeAt on what is well-formed.
 * No state is shared between calls.
 */
#include "Stage/runtime/Utf8.h"

#include <simdjson.h>

#include <cstdint>

namespace stage {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the maximal subpart starting at pos and the decoded value when it
// is a whole well-formed sequence (Unicode table 3-7).
struct Decoded {
    char32_t cp;
    // At least 1 even for ill-formed input, so a loop that adds it always moves forward.
    std::size_t len;
    bool ok;
};

// Needs pos < s.size(), as the first byte is read unchecked. E2 82 AC runs cp through 0x2, 0x82
// and 0x20AC, and gives length 3.
Decoded DecodeAt(std::string_view s, std::size_t pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) return {b0, 1, true};
    std::size_t need;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 could only start overlong forms, so they fall to the last branch, as do stray
    // continuation bytes and F5 and up.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1; cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2; cp = b0 & 0x0F;
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would encode a
        // surrogate.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3; cp = b0 & 0x07;
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
        // U+10FFFF.
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return {kReplacement, 1, false};
    }
    std::size_t i = 1;
    for (; i <= need; ++i) {
        if (pos + i >= s.size()) return {kReplacement, i, false};
        const auto b = static_cast<unsigned char>(s[pos + i]);
        // The length leaves out the offending byte, which may start a character: E2 82 41 gives
        // length 2, and "A" is decoded next.
        if (b < lo || b > hi) return {kReplacement, i, false};
        // The narrowed range holds for the second byte only.
        lo = 0x80; hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, i, true};
}

}  // namespace

char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
    const Decoded d = DecodeAt(utf8, pos);
    pos += d.len;
    return d.ok ? d.cp : kReplacement;
}

// Tells a real U+FFFD in the text (length 3) from ill-formed bytes (0), which NextCodePoint's
// result cannot.
std::size_t WellFormedLength(std::string_view bytes, std::size_t pos) {
    const Decoded d = DecodeAt(bytes, pos);
    return d.ok ? d.len : 0;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC gives E2 82 AC: the top four bits, then two groups of six.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Every received body, XML text, table text and stream string passes here:
// the vectorised validator checks the same well-formedness (Unicode table
// 3-7) as DecodeAt, many bytes at a time.
bool IsValidUtf8(std::string_view bytes) { return simdjson::validate_utf8(bytes.data(), bytes.size()); }

std::string ToValidUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Decoded d = DecodeAt(bytes, pos);
        // Good sequences are copied as they stand: 41 FF 42 becomes 41 EF BF BD 42.
        if (d.ok) out.append(bytes.substr(pos, d.len));
        else AppendUtf8(out, kReplacement);
        pos += d.len;
    }
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        units += cp > 0xFFFF ? 2 : 1;
    }
    return units;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no character has more UTF-16 units than UTF-8 bytes.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, pos);
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: the high ten bits give D83D, the low ten DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

std::string_view CutUtf8(std::string_view utf8, std::size_t maxBytes) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t len = WellFormedLength(utf8, pos);
        // Steps over one byte, not the whole maximal subpart, so a cut may fall inside an
        // ill-formed run.
        if (len == 0) len = 1;
        // pos never exceeds maxBytes, so the subtraction cannot wrap. For 61 E2 82 AC and a limit
        // of 3, the second character needs 3 with 2 left, and only 61 stays.
        if (len > maxBytes - pos) break;
        pos += len;
    }
    return utf8.substr(0, pos);
}

}  // namespace stage
