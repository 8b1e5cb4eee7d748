/*
 * Checks a string type that can be null as well as empty: the two compare and hash as different
 * values, yet a null one can still be read as empty text.
 */
#include "Stage/runtime/NullableString.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

using stage::NullableString;

TEST(NullableString, NullDiffersFromEmpty) {
    // A typed pointer variable, so the null arrives as a const char* found at run time and not as
    // the nullptr literal.
    const char* none = nullptr;
    const NullableString fromNullPtr = none;
    const NullableString byDefault;
    const NullableString empty = "";
    const NullableString text = std::string("abc");

    EXPECT_TRUE(fromNullPtr.IsNull());
    EXPECT_TRUE(byDefault.IsNull());
    EXPECT_TRUE(NullableString::Null().IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(empty.IsNullOrEmpty());
    EXPECT_TRUE(fromNullPtr.IsNullOrEmpty());
    EXPECT_FALSE(text.IsNullOrEmpty());

    EXPECT_EQ(fromNullPtr, byDefault);
    EXPECT_NE(fromNullPtr, empty);
    EXPECT_EQ(empty, "");
    EXPECT_FALSE(fromNullPtr == "");
    EXPECT_TRUE(fromNullPtr == none);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(text, std::string_view("abc"));
    EXPECT_TRUE(text == std::string("abc"));
    EXPECT_TRUE(std::string("abc") == text);
    EXPECT_FALSE(byDefault == std::string());
}

TEST(NullableString, NullReadsAsEmptyText) {
    NullableString s = nullptr;
    EXPECT_EQ(*s, "");
    EXPECT_EQ(s.Value().size(), 0u);
    EXPECT_EQ(s->size(), 0u);
    // Writing through Mutable() ends the null state, and the text starts from empty.
    s.Mutable() += "x";
    EXPECT_FALSE(s.IsNull());
    EXPECT_EQ(*s, "x");
    s.SetNull();
    EXPECT_TRUE(s.IsNull());
}

TEST(NullableString, HashKeepsNullAndEmptyAsDistinctKeys) {
    // Even if both hashes were equal, the set would keep two entries because null and empty
    // compare unequal.
    std::unordered_set<NullableString> set{NullableString::Null(), NullableString("")};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
