/*
 * Pins how raw bytes become UTF-8 text and how that text is read by lines. Decoding first looks
 * for a byte order mark, which wins over the encoding the caller gave, and reports the encoding it
 * used. Units that cannot be decoded turn into U+FFFD instead of failing. Line reading and reading
 * to the end share one position, so the second continues where the first stopped.
 */
#include "Stage/runtime/TextReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stage::TextEncoding;
using stage::TextReader;

// Takes a view so that a literal with the sv suffix keeps its zero bytes; as a plain C string it
// would end at the first one.
std::vector<std::uint8_t> B(std::string_view s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }

TEST(TextReader, MarksOverrideTheGivenEncoding) {
    struct Case {
        std::string_view bytes;
        TextEncoding given;
        std::string text;
        TextEncoding used;
    };
    using namespace std::string_view_literals;
    // FF FE begins the little-endian marks of both UTF-16 and UTF-32, so the longer mark has to be
    // tried first. With FF FE 00 00 the text is UTF-32; with FF FE 00 the fourth byte is absent,
    // and it is UTF-16 followed by half a unit.
    const Case cases[] = {
        {"\xEF\xBB\xBF" "a\xE4\xB8\xAD"sv, TextEncoding::Utf16LE, "a中", TextEncoding::Utf8},
        {"\xFF\xFE" "a\0-N"sv, TextEncoding::Utf8, "a中", TextEncoding::Utf16LE},
        {"\xFE\xFF\0aN-"sv, TextEncoding::Utf8, "a中", TextEncoding::Utf16BE},
        {"\xFF\xFE\0\0" "a\0\0\0\x00\xF6\x01\0"sv, TextEncoding::Utf8, "a\xF0\x9F\x98\x80", TextEncoding::Utf32LE},
        {"\0\0\xFE\xFF\0\0\0a"sv, TextEncoding::Utf8, "a", TextEncoding::Utf32BE},
        {"\xFF\xFE\0"sv, TextEncoding::Utf8, "\xEF\xBF\xBD", TextEncoding::Utf16LE},  // FF FE alone, then a cut unit
        {"a\0b\0"sv, TextEncoding::Utf16LE, "ab", TextEncoding::Utf16LE},
        {"plain"sv, TextEncoding::Default, "plain", TextEncoding::Utf8},
        {"\xEF\xBB"sv, TextEncoding::Utf8, "\xEF\xBF\xBD", TextEncoding::Utf8},  // a cut mark is text
        {""sv, TextEncoding::Utf16BE, "", TextEncoding::Utf16BE},
    };
    for (const Case& c : cases) {
        // No row expects Default, so a Decode that left this unset would be noticed.
        TextEncoding used = TextEncoding::Default;
        EXPECT_EQ(TextReader::Decode(B(c.bytes), c.given, &used), c.text) << testing::PrintToString(c.bytes);
        EXPECT_EQ(used, c.used) << testing::PrintToString(c.bytes);
    }
}

TEST(TextReader, IllFormedUnitsBecomeReplacementCharacters) {
    using namespace std::string_view_literals;
    // A lone high surrogate, a lone low surrogate, a pair, a value past U+10FFFF.
    EXPECT_EQ(TextReader::Decode(B("\x00\xD8" "a\0" "\x00\xDC" "\x3D\xD8\x00\xDE"sv), TextEncoding::Utf16LE),
              "\xEF\xBF\xBD" "a" "\xEF\xBF\xBD" "\xF0\x9F\x98\x80");
    // The first four bytes are 110000 hex, one past the last code point, the next four are the
    // surrogate D800, and the last three are a cut unit. Each gives one replacement.
    EXPECT_EQ(TextReader::Decode(B("\0\0\x11\0" "\0\xD8\0\0" "a\0\0"sv), TextEncoding::Utf32LE),
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(TextReader::Decode(B("a\xC3"), TextEncoding::Utf8), "a\xEF\xBF\xBD");
}

TEST(TextReader, LinesEndAtLfCrAndCrLf) {
    TextReader r(std::string_view("a\nb\r\nc\rd\n\ne"));
    std::vector<std::string> lines;
    std::string_view line;
    while (r.ReadLine(line)) lines.emplace_back(line);
    // The empty line between two line feeds is kept, and "e" counts as a line without an end of
    // its own.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
    TextReader t(std::string_view("x\n"));
    ASSERT_TRUE(t.ReadLine(line));
    EXPECT_FALSE(t.ReadLine(line)) << "a final line end starts no line";
    TextReader u(std::string_view("l1\nrest\nof it"));
    u.ReadLine(line);
    // The line read took its line feed with it; the rest comes back with its inner line end
    // unchanged.
    EXPECT_EQ(u.ReadToEnd(), "rest\nof it");
    EXPECT_TRUE(u.AtEnd());
}

TEST(TextReader, MissingFile) {
    std::string error;
    EXPECT_FALSE(TextReader::OpenFile("/nonexistent/dir/f.txt", TextEncoding::Utf8, error));
    EXPECT_EQ(error, "Could not find file '/nonexistent/dir/f.txt'.");
}

}  // namespace
