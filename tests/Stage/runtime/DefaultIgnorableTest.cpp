/*
 * Checks which Unicode code points count as invisible, and how UTF-8 text is searched for them and
 * stripped of them. Single code points are tried first, at the edges of each range. Whole strings
 * then go through both the removing and the detecting function, whose answers are listed
 * separately.
 */
#include "Stage/runtime/DefaultIgnorable.h"

#include <gtest/gtest.h>

namespace {

TEST(DefaultIgnorable, RangeEdgesOfTheProperty) {
    // Each range's first and last member, and the neighbours just outside.
    const char32_t ignorable[] = {0x00AD, 0x034F, 0x061C, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x180B, 0x180F,
                                  0x200B, 0x200F, 0x202A, 0x202E, 0x2060, 0x206F, 0x3164, 0xFE00, 0xFE0F,
                                  0xFEFF, 0xFFA0, 0xFFF0, 0xFFF8, 0x1BCA0, 0x1BCA3, 0x1D173, 0x1D17A,
                                  0xE0000, 0xE0001, 0xE0100, 0xE0FFF};
    // Neighbours catch a range that is one too wide: 0x00AC and 0x00AE enclose the single member
    // 0x00AD.
    const char32_t visible[] = {0x0020, 0x00AC, 0x00AE, 0x034E, 0x0350, 0x115E, 0x1161, 0x1810, 0x200A,
                                0x2010, 0x2029, 0x202F, 0x205F, 0x2070, 0x3000, 0x3165, 0xFE10, 0xFEFE,
                                0xFF00, 0xFFF9, 0xFFFD, 0x1BCA4, 0x1D172, 0x1D17B, 0xE1000, 0x4E2D};
    for (char32_t c : ignorable) EXPECT_TRUE(stage::IsDefaultIgnorable(c)) << std::hex << unsigned(c);
    for (char32_t c : visible) EXPECT_FALSE(stage::IsDefaultIgnorable(c)) << std::hex << unsigned(c);
}

TEST(DefaultIgnorable, RemovesInvisibleCharactersAndKeepsTheRest) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        // Some literals below are split after an escape because a hex escape takes in every hex
        // digit that follows, and the letter b is one.
        std::string in;
        std::string out;
        // This is not the same as the text having changed: the cut character is replaced, yet
        // nothing invisible was found.
        bool invisible;
    } cases[] = {
        {"", "", false},
        {"abc", "abc", false},
        {"a\xE2\x80\x8B" "b", "ab", true},                       // zero-width space
        {"\xE2\x80\x8C\xE2\x80\x8D", "", true},                 // non-joiner, joiner
        {"\xEF\xBB\xBF" "x\xC2\xAD" "y", "xy", true},           // byte order mark, soft hyphen
        {"\xE5\x9D\x8F\xE2\x81\xA0\xE4\xBA\xBA", "\xE5\x9D\x8F\xE4\xBA\xBA", true},  // word joiner inside CJK
        {"e\xCC\x81", "e\xCC\x81", false},                       // a combining accent is visible
        {"\xF3\xA0\x80\x81" "t", "t", true},                    // language tag U+E0001
        {"a\xE2\x80", "a" + fffd, false},                        // a cut character becomes U+FFFD
        {"\xEF\xBF\xBD", fffd, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stage::RemoveDefaultIgnorables(c.in), c.out) << c.in;
        EXPECT_EQ(stage::ContainsDefaultIgnorable(c.in), c.invisible) << c.in;
    }
}

}  // namespace
