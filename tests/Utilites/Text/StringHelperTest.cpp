#include "Utilites/Text/StringHelper.h"

#include <gtest/gtest.h>

namespace {

using stage::NullableString;

TEST(StringHelperTest, StringFormatJoinsWithNullAsEmpty) {
    const char* none = nullptr;
    EXPECT_EQ(StringHelper::StringFormat("a", none, "c"), "ac");
    EXPECT_EQ(StringHelper::StringFormat("a", nullptr), "a");
    EXPECT_EQ(StringHelper::StringFormat(NullableString::Null(), std::string("b"), std::string_view("c"), "{0}"),
              "bc{0}");
    EXPECT_EQ(StringHelper::StringFormat(NullableString(""), NullableString("x")), "x");
}

TEST(StringHelperTest, Comparisons) {
    struct Case {
        NullableString a, b;
        int strcmp, strncmp;
    };
    const Case cases[] = {
        {"", "", -1, -1},
        {NullableString::Null(), "a", -1, -1},
        {"a", NullableString::Null(), -1, -1},
        {"a", "", -1, -1},
        {"ABC", "ABC", 0, 0},
        {"ABC", "abc", -1, 0},
        {"abc", "ABC", 1, 0},
        {"abc", "abd", -1, -1},
        {"abd", "ABC", 1, 1},
        {"ab", "abc", -1, -1},
        {"abc", "ab", 1, 1},
        {"Ünïcode", "üNÏCODE", -1, 0},
        {"ǅ", "ǆ", -1, 0},  // the title-case letter and the small one share their capital
        // Ordinal order is that of UTF-16 units: U+FF21 sorts after U+1F600's surrogates.
        {"\xEF\xBC\xA1", "\xF0\x9F\x98\x80", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringHelper::EngineFunc_Strcmp(c.a, c.b), c.strcmp) << *c.a << " / " << *c.b;
        EXPECT_EQ(StringHelper::EngineFunc_Strncmp(c.a, c.b), c.strncmp) << *c.a << " / " << *c.b;
    }
}

TEST(StringHelperTest, ConvFileName) {
    EXPECT_EQ(StringHelper::ConvFileName("Config\\UI\\Main.XML"), "config/ui/main.xml");
    EXPECT_EQ(StringHelper::ConvFileName("A/B\\\\C"), "a/b//c");
    EXPECT_EQ(StringHelper::ConvFileName(""), "");
    EXPECT_EQ(StringHelper::ConvFileName("ÄÖ\\Ü.PNG"), "äö/ü.png");
    // Mappings that leave ASCII are not taken: the Kelvin sign stays as it is.
    EXPECT_EQ(StringHelper::ConvFileName("\xE2\x84\xAA"), "\xE2\x84\xAA");
}

}  // namespace
