#include "Stage/runtime/Utf8.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string_view>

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

TEST(Utf8, CutEndsAfterTheLastWholeCharacterThatFits) {
    struct Cut {
        std::string in;
        std::size_t max;
        std::string out;
    };
    const std::string han = "\xE4\xB8\xAD";           // 3 bytes
    const std::string emoji = "\xF0\x9F\x98\x80";     // 4 bytes
    const Cut cases[] = {
        {"abc", 3, "abc"},                  // filled exactly
        {"abcd", 3, "abc"},
        {"ab" + han, 4, "ab"},              // never inside a character
        {"ab" + han, 5, "ab" + han},
        {"a" + emoji + "b", 4, "a"},
        {"a" + emoji + "b", 5, "a" + emoji},
        {"a\xFF" "b", 2, "a\xFF"},         // an ill-formed byte is one unit
        {"", 4, ""},
        {"abc", 0, ""},
    };
    for (const Cut& c : cases) EXPECT_EQ(stage::CutUtf8(c.in, c.max), c.out) << c.in << " " << c.max;
}

TEST(Utf8, AppendRefusesSurrogatesAndOutOfRange) {
    std::string s;
    stage::AppendUtf8(s, 0xD800);
    stage::AppendUtf8(s, 0x110000);
    stage::AppendUtf8(s, 0x1F600);
    EXPECT_EQ(s, "\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x9F\x98\x80");
}

TEST(Utf8, Utf16UnitsRoundTripAndALoneSurrogateBecomesTheReplacement) {
    const std::string text = "a\xE4\xBD\xA0\xF0\x9F\x98\x80z";
    const std::u16string units = stage::ToUtf16(text);
    EXPECT_EQ(units, (std::u16string{u'a', 0x4F60, 0xD83D, 0xDE00, u'z'}));
    EXPECT_EQ(units.size(), stage::Utf16Length(text));
    EXPECT_EQ(stage::FromUtf16(units), text);
    EXPECT_EQ(stage::FromUtf16(std::u16string_view(units).substr(0, 3)), "a\xE4\xBD\xA0\xEF\xBF\xBD");
    EXPECT_EQ(stage::FromUtf16(std::u16string{0xDE00, u'b'}), "\xEF\xBF\xBD" "b");
}


// The validity check as it was before its ASCII fast path: the decoder, one
// sequence after another. A U+FFFD it hands back is ill-formed input unless
// the bytes spelled U+FFFD itself.
bool DecodedValid(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t at = pos;
        if (stage::NextCodePoint(s, pos) == 0xFFFD && s.substr(at, pos - at) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

TEST(Utf8, ValidityCheckAgreesWithTheDecoderAtEveryPlaceInAWord) {
    const std::string pieces[] = {
        "\x80", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xE4\xB8", "\xF0\x9F\x98", "\xC0\xAF",
        "\xED\xA0\x80", "\xFF", "\xEF\xBF\xBD", "\xF4\x90\x80\x80", "\xE0\x9F\x80", "\xF4\x8F\xBF\xBF",
    };
    // Each piece at every offset of ASCII runs around the word size, so that
    // it falls at each byte of a word, straddles two, and sits in the tail.
    for (const std::string& piece : pieces) {
        for (std::size_t length = 0; length <= 20; ++length) {
            for (std::size_t at = 0; at <= length; ++at) {
                std::string s(length, 'a');
                s.insert(at, piece);
                EXPECT_EQ(stage::IsValidUtf8(s), DecodedValid(s)) << length << " " << at << " " << piece;
            }
        }
    }
    // Pseudo-random mixtures from a fixed seed: ASCII runs, pieces, bytes.
    std::mt19937 random(20240611);
    int valid = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string s;
        const int parts = static_cast<int>(random() % 8);
        for (int p = 0; p < parts; ++p) {
            switch (random() % 4) {
                case 0: s.append(random() % 17, 'x'); break;
                case 1: s += pieces[random() % std::size(pieces)]; break;
                case 2: s += static_cast<char>(random() % 256); break;
                default: s += pieces[random() % 4]; break;  // well-formed ones
            }
        }
        const bool expected = DecodedValid(s);
        valid += expected ? 1 : 0;
        ASSERT_EQ(stage::IsValidUtf8(s), expected) << i;
    }
    EXPECT_GT(valid, 300);
    EXPECT_LT(valid, 2700);
}

// Long texts of three-byte characters, as table texts are, checked in
// blocks: a fault at every place of the first blocks, in a lead or a
// continuation byte, is found, and the whole text passes without one.
TEST(Utf8, ValidityCheckFindsAFaultAnywhereInALongText) {
    std::string text;
    for (int i = 0; i < 90; ++i) text += i % 5 == 0 ? "ab," : "\xE5\x89\x91";
    ASSERT_TRUE(stage::IsValidUtf8(text));
    ASSERT_TRUE(DecodedValid(text));
    const char faults[] = {'\x80', '\xFF', '\xC0', 'x'};
    for (std::size_t at = 0; at < 200; ++at) {
        for (char fault : faults) {
            std::string bad = text;
            bad[at] = fault;
            EXPECT_EQ(stage::IsValidUtf8(bad), DecodedValid(bad)) << at << " " << int(fault);
        }
        EXPECT_EQ(stage::IsValidUtf8(std::string_view(text).substr(0, at)),
                  DecodedValid(std::string_view(text).substr(0, at)))
            << at;
    }
}

}  // namespace
