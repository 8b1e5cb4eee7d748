#pragma once
// UTF-8 as the client decodes it: every ill-formed sequence becomes
// U+FFFD, one replacement per maximal ill-formed subpart (the Unicode
// recommended practice), so a character cut at a field boundary gives one
// U+FFFD. Texts stay UTF-8 std::string throughout the client; lengths and
// positions that the system counts are UTF-16 code units.

#include <cstddef>
#include <string>
#include <string_view>

namespace stage {

// The text with every ill-formed sequence replaced by U+FFFD (EF BF BD).
std::string ToValidUtf8(std::string_view bytes);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// The byte length of the well-formed sequence starting at pos, 0 when the
// bytes there are ill-formed: lets a scan that walks a text for its own ends
// check the UTF-8 on the way instead of in a pass of its own.
std::size_t WellFormedLength(std::string_view bytes, std::size_t pos);

// Number of UTF-16 code units of the decoded text (a character above U+FFFF
// counts two; each replacement character counts one).
std::size_t Utf16Length(std::string_view utf8);

// The longest prefix of the text that fits into maxBytes and ends at a
// character boundary: a fixed-width field is cut after the last whole
// character, never inside one. An ill-formed byte counts as one character.
std::string_view CutUtf8(std::string_view utf8, std::size_t maxBytes);

// Appends the UTF-8 form of one code point (surrogates and values above
// U+10FFFF append U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);

// The decoded text as UTF-16 code units.
std::u16string ToUtf16(std::string_view utf8);
// UTF-16 code units as UTF-8; a lone surrogate becomes U+FFFD, as the
// runtime's UTF-8 encoder writes it.
std::string FromUtf16(std::u16string_view units);
// Decodes the next code point at pos, advancing pos; ill-formed input yields
// U+FFFD and advances past its maximal subpart.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

}  // namespace stage
