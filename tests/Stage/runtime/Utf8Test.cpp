#include "Stage/runtime/Utf8.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::string in;
    std::string out;
    std::size_t utf16;
};

TEST(Utf8, ReplacesEachMaximalIllFormedSubpartOnce) {
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"abc", "abc", 3},
        {"\xE4\xB8\xAD", "\xE4\xB8\xAD", 1},              // U+4E2D
        {"\xE4\xB8", fffd, 1},                            // cut three-byte character
        {"a\xE4", "a" + fffd, 2},                         // cut after the lead byte
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 2},      // U+1F600, a surrogate pair
        {"\xF0\x9F\x98", fffd, 1},                        // cut four-byte character
        {"\xC0\xAF", fffd + fffd, 2},                     // overlong: two subparts
        {"\xED\xA0\x80", fffd + fffd + fffd, 3},          // encoded surrogate
        {"\xFF" "a", fffd + "a", 2},
        {"\xE4\xB8" "a", fffd + "a", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage::ToValidUtf8(c.in), c.out) << c.in;
        EXPECT_EQ(stage::Utf16Length(c.in), c.utf16) << c.in;
        EXPECT_EQ(stage::IsValidUtf8(c.in), c.in == c.out) << c.in;
    }
}

TEST(Utf8, AppendRefusesSurrogatesAndOutOfRange) {
    std::string s;
    stage::AppendUtf8(s, 0xD800);
    stage::AppendUtf8(s, 0x110000);
    stage::AppendUtf8(s, 0x1F600);
    EXPECT_EQ(s, "\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x9F\x98\x80");
}

}  // namespace
