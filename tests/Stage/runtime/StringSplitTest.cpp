/*
 * Pins the helpers that split text at one character, at any of a set or at a whole separator text,
 * and the one that joins parts again. Expected parts are literal vectors, so count, order and
 * empty entries are all compared. The copying and the view form of the single-character split run
 * over one table and must agree. The join is checked last and is tied back to the split by a round
 * trip.
 */
#include "Stage/runtime/StringSplit.h"

#include "Stage/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

TEST(StringSplit, KeepsEmptyEntries) {
    const struct {
        std::string text;
        char sep;
        V parts;
    } cases[] = {
        {"", '|', {""}},
        {"abc", '|', {"abc"}},
        {"a|b", '|', {"a", "b"}},
        {"a||b", '|', {"a", "", "b"}},
        {"|a|", '|', {"", "a", ""}},
        {"|", '|', {"", ""}},
        {"1001*5|1002*3", '|', {"1001*5", "1002*3"}},
        {"\xE4\xB8\xAD|\xE6\x96\x87", '|', {"\xE4\xB8\xAD", "\xE6\x96\x87"}},
    };
    // A text with n separators gives n + 1 parts: "a||b" has two and gives "a", "" and "b". Empty
    // text has none and so gives one empty part, not an empty vector.
    for (const auto& c : cases) {
        EXPECT_EQ(stage::Split(c.text, c.sep), c.parts) << c.text;
        const auto views = stage::SplitView(c.text, c.sep);
        EXPECT_EQ(V(views.begin(), views.end()), c.parts) << c.text;
    }
}

TEST(StringSplit, RemoveEmptyEntries) {
    EXPECT_EQ(stage::Split("|a||b|", '|', stage::SplitOptions::RemoveEmptyEntries), V({"a", "b"}));
    EXPECT_EQ(stage::Split("", '|', stage::SplitOptions::RemoveEmptyEntries), V());
    EXPECT_EQ(stage::Split("||", '|', stage::SplitOptions::RemoveEmptyEntries), V());
}

TEST(StringSplit, AnyOfASetOfCharacters) {
    EXPECT_EQ(stage::SplitAny("a,b;c", ",;"), V({"a", "b", "c"}));
    // Neighbouring separators are not merged, even when they differ, so an empty part stands
    // between "," and ";".
    EXPECT_EQ(stage::SplitAny("a,;b", ",;"), V({"a", "", "b"}));
    // An empty set splits at white space, multi-byte spaces included.
    EXPECT_EQ(stage::SplitAny("a b\t\xE3\x80\x80" "c", ""), V({"a", "b", "", "c"}));
    // The third argument caps the number of parts, and the last part keeps its separators: with 2,
    // "k=v=w" stops after the first "=".
    EXPECT_EQ(stage::SplitAny("k=v=w", "=", 2), V({"k", "v=w"}));
    EXPECT_EQ(stage::SplitAny("k=v=w", "=", 1), V({"k=v=w"}));
    EXPECT_EQ(stage::SplitAny("k=v", "=", 0), V());
    EXPECT_EQ(stage::SplitAny("k=v", "=", 5), V({"k", "v"}));
    EXPECT_THROW(stage::SplitAny("k=v", "=", -1), stage::ArgumentError);
}

TEST(StringSplit, ByText) {
    EXPECT_EQ(stage::SplitByText("a|rb|r|rc", "|r"), V({"a", "b", "", "c"}));
    // The match at 0 uses up two characters and the search resumes at 2, where the single "a" left
    // over is the last part.
    EXPECT_EQ(stage::SplitByText("aaa", "aa"), V({"", "a"}));     // no overlap
    EXPECT_EQ(stage::SplitByText("abc", ""), V({"abc"}));
    EXPECT_EQ(stage::SplitByText("", "|r"), V({""}));
}

TEST(StringSplit, Join) {
    EXPECT_EQ(stage::Join(",", V{}), "");
    EXPECT_EQ(stage::Join(",", V{"a"}), "a");
    EXPECT_EQ(stage::Join(",", V{"a", "", "b"}), "a,,b");
    EXPECT_EQ(stage::Join(" X ", std::vector<std::string_view>{"1", "2"}), "1 X 2");
    // A null element counts as empty text and still gets its separator, so three elements give two
    // bars.
    EXPECT_EQ(stage::Join("|", std::vector<stage::NullableString>{"a", nullptr, ""}), "a||");
    // Join undoes Split.
    const std::string text = "|x||y|";
    EXPECT_EQ(stage::Join("|", stage::Split(text, '|')), text);
}

}  // namespace
