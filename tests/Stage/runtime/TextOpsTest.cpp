/*
 * Pins the small text operations on UTF-8 strings: the white-space set, trimming, ASCII case
 * handling, ordinal comparison and substrings. Trimming has to work on whole characters, because
 * single bytes of a longer character could be mistaken for spaces. Comparison and substrings count
 * and order by UTF-16 units although the text is stored as UTF-8, so characters outside the basic
 * plane, which take two units, are the telling cases.
 */
#include "Stage/runtime/TextOps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextOps, WhiteSpaceSet) {
    const char32_t white[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680,
                              0x2000, 0x2005, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (char32_t c : white) EXPECT_TRUE(stage::IsWhiteSpace(c)) << std::hex << unsigned(c);
    // Many of these sit right beside a member of the set: 08 and 0E flank 09 to 0D, 84 and 86
    // flank 85, and 200B follows 200A.
    const char32_t other[] = {0x00, 0x08, 0x0E, 0x1F, 0x21, 0x84, 0x86, 0x200B, 0x180E, 0xFEFF, 0x3001};
    for (char32_t c : other) EXPECT_FALSE(stage::IsWhiteSpace(c)) << std::hex << unsigned(c);
}

TEST(TextOps, TrimDecodesWholeCharacters) {
    const struct {
        std::string in;
        // The expected results of trimming both ends, the front alone and the back alone.
        std::string all, start, end;
    } cases[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {" a b ", "a b", "a b ", " a b"},
        {"\xE3\x80\x80" "x\xC2\xA0", "x", "x\xC2\xA0", "\xE3\x80\x80" "x"},
        {"\xE2\x80\xA8\t\xE4\xB8\xAD\r\n", "\xE4\xB8\xAD", "\xE4\xB8\xAD\r\n", "\xE2\x80\xA8\t\xE4\xB8\xAD"},
        // The last byte of U+4E2D is not a space, nor is a cut sequence.
        {"\xE4\xB8\xAD", "\xE4\xB8\xAD", "\xE4\xB8\xAD", "\xE4\xB8\xAD"},
        {" \xE3\x80", "\xE3\x80", "\xE3\x80", " \xE3\x80"},
        {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx", "\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // BOM is not space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stage::Trim(c.in), c.all) << c.in;
        EXPECT_EQ(stage::TrimStart(c.in), c.start) << c.in;
        EXPECT_EQ(stage::TrimEnd(c.in), c.end) << c.in;
    }
    // A second argument replaces the white-space set with its own characters; an empty one falls
    // back to white space.
    EXPECT_EQ(stage::Trim("--a-b--", "-"), "a-b");
    EXPECT_EQ(stage::Trim("----", "-"), "");
    EXPECT_EQ(stage::Trim(" x ", ""), "x");
    EXPECT_TRUE(stage::IsEmptyOrWhiteSpace(" \xE3\x80\x80\t"));
    EXPECT_FALSE(stage::IsEmptyOrWhiteSpace(" a"));
}

TEST(TextOps, AsciiCase) {
    EXPECT_EQ(stage::ToLowerAscii("Mdl_Hero01.BUNDLE"), "mdl_hero01.bundle");
    EXPECT_EQ(stage::ToUpperAscii("abc\xC3\xA9z"), "ABC\xC3\xA9Z");  // é is left alone
    EXPECT_TRUE(stage::EqualsIgnoreCaseAscii("MainVersion", "mainversion"));
    EXPECT_FALSE(stage::EqualsIgnoreCaseAscii("MainVersion", "mainversio"));
    // "[" is 5B and "{" is 7B, which differ by the same 20 hex as a letter's two cases. Folding
    // that bit without checking for a letter would make them equal.
    EXPECT_FALSE(stage::EqualsIgnoreCaseAscii("[", "{"));
    EXPECT_TRUE(stage::StartsWithIgnoreCaseAscii("TEX_stone", "tex_"));
    EXPECT_TRUE(stage::EndsWithIgnoreCaseAscii("a.Bundle", ".bundle"));
    // The text is shorter than the suffix, so the lengths must be compared before a start position
    // is worked out.
    EXPECT_FALSE(stage::EndsWithIgnoreCaseAscii("le", ".bundle"));
}

TEST(TextOps, CompareOrdinalUsesUtf16Order) {
    EXPECT_EQ(stage::CompareOrdinal("abc", "abc"), 0);
    EXPECT_LT(stage::CompareOrdinal("ab", "abc"), 0);
    EXPECT_GT(stage::CompareOrdinal("b", "abc"), 0);
    EXPECT_LT(stage::CompareOrdinal("B", "a"), 0);
    // U+1F600 (a surrogate pair, D83D DE00) sorts before U+FF01, unlike in
    // UTF-8 byte order.
    const std::string emoji = "\xF0\x9F\x98\x80", fullWidth = "\xEF\xBC\x81";
    // Shows first that byte order gives the opposite answer, F0 being above EF; by units D83D is
    // below FF01.
    EXPECT_GT(emoji.compare(fullWidth), 0);
    EXPECT_LT(stage::CompareOrdinal(emoji, fullWidth), 0);
    // Both share the high unit D83D, so the low units DE00 and DE01 decide.
    EXPECT_LT(stage::CompareOrdinal("\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81"), 0);
}

TEST(TextOps, SubstringInUtf16Units) {
    const std::string s = "a\xE4\xB8\xAD\xF0\x9F\x98\x80z";  // a, U+4E2D, U+1F600, z: 5 units
    // The units are: a at 0, U+4E2D at 1, the pair at 2 and 3, and z at 4.
    EXPECT_EQ(stage::SubstringUtf16(s, 0, 2), "a\xE4\xB8\xAD");
    EXPECT_EQ(stage::SubstringUtf16(s, 2), "\xF0\x9F\x98\x80z");
    EXPECT_EQ(stage::SubstringUtf16(s, 2, 2), "\xF0\x9F\x98\x80");
    EXPECT_EQ(stage::SubstringUtf16(s, 3, 2), "\xEF\xBF\xBDz");       // cut inside the pair
    // Takes units 1 and 2. The second is the high half of the pair, which cannot be written alone
    // and becomes U+FFFD.
    EXPECT_EQ(stage::SubstringUtf16(s, 1, 2), "\xE4\xB8\xAD\xEF\xBF\xBD");
    EXPECT_EQ(stage::SubstringUtf16(s, 5), "");
    // A start past the end gives empty text and does not throw.
    EXPECT_EQ(stage::SubstringUtf16(s, 99, 3), "");
    EXPECT_EQ(stage::SubstringUtf16("x\xFFy", 0), "x\xEF\xBF\xBDy");  // ill-formed byte
}

}  // namespace
