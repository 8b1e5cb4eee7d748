// Culture-aware equality of names: normalisation and ignorable characters
// make no difference, case and accents do.

#include <gtest/gtest.h>

#include <string>

#include "Stage/runtime/TextCollate.h"

namespace {

TEST(TextCollateTest, EqualUnderTheRootCollationAtTertiaryStrength) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"Sword", "Sword", true},
        {"Sw\u200Bord", "Sword", true},          // a zero-width space is ignored
        {"caf\u00E9", "cafe\u0301", true},        // composed and decomposed e-acute
        {"\u4E00\u5251", "\u4E00\u5251", true},
        {"Sword", "sword", false},                // case counts
        {"cafe", "caf\u00E9", false},             // accents count
        {"Sword", "Swords", false},
        {"", "", true},
        {"", "a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(stage::CultureEquals(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(TextCollateTest, IllFormedTextNeverFailsHard) {
    const std::string broken("\xC3\x28\xFF", 3);
    // The library reads an ill-formed sequence as U+FFFD; either answer is
    // defined, and nothing throws.
    EXPECT_TRUE(stage::CultureEquals(broken, broken));
    EXPECT_FALSE(stage::CultureEquals(broken, "Sword"));
    EXPECT_FALSE(stage::CultureEquals(std::string_view(), "a"));
}

}  // namespace
