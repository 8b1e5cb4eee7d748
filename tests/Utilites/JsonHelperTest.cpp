#include "Utilites/JsonHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonHelper, AcceptsTheServersBodies) {
    const std::string accepted[] = {
        R"({"a":1})",
        R"([1,2,3])",
        R"(["abc"])",
        R"({"a":[1,2]})",
        R"({"a":{"b":1}})",
        R"({"a":[{"b":1},{"c":2}]})",
        R"([{"a":1},{"b":2}])",
        R"({a:1,'b':'c'})",
        R"({"a":"x\"y"})",
        R"({"a" : 1 , "b" : 2})",
        R"({"a":1,})",
        R"({"a":})",
        "  \r\n{\"a\":1}\r\n  ",
        R"({"a":1}{"b":2})",
        R"({"1MD":"404","2NP":"0"})",
        // A "[" inside a text is text (see SetCharState).
        R"({"a":"x[y"})",
        R"([{"a":"[b"}])",
        "{\"a\":\"\xE4\xB8\xAD\xF0\x9F\x98\x80\"}",
    };
    for (const std::string& text : accepted) {
        int errIndex = -1;
        EXPECT_TRUE(JsonHelper::IsJson(text, errIndex)) << text << " at " << errIndex;
        EXPECT_TRUE(JsonHelper::IsJson(text)) << text;
    }
}

TEST(JsonHelper, RefusesWithThePositionOfTheOffendingCharacter) {
    const struct {
        std::string text;
        int errIndex;
    } refused[] = {
        {"\t{\"a\":1}", 0},                // only CR, LF and space are trimmed
        {"{", 0},                          // a single character
        {"", 0},
        {"[[1]]", 1},                      // an array directly inside an array
        {"['a']", 1},                      // an apostrophe item inside an array
        {"[1,,2]", 3},
        {R"({"a":"b"c})", 8},              // an ordinary character after a closed value
        {R"({"a":1]})", 6},
        {R"({"a":{"b":1})", 0},            // an object that is not closed
        {R"({"a":{"b":"c}})", 0},          // the closing brace lies inside a text
        {R"({"a":{"b":"c"d}})", 13},       // inside a nested value: outer position
        {"{\"a\":\"\xE2\x82\xAC\xF0\x9F\x98\x80\"x}", 10},  // counted in UTF-16 units
        {"[\xFF,,1]", 3},                  // an ill-formed byte counts as one unit
    };
    for (const auto& c : refused) {
        int errIndex = -1;
        EXPECT_FALSE(JsonHelper::IsJson(c.text, errIndex)) << c.text;
        EXPECT_EQ(errIndex, c.errIndex) << c.text;
    }
}

TEST(JsonHelper, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::string deep;
    for (int i = 0; i < 20000; ++i) {
        deep += "{\"a\":";
    }
    deep += "1";
    deep += std::string(20000, '}');
    EXPECT_FALSE(JsonHelper::IsJson(deep));
}

TEST(JsonHelper, ValueLengthAndStartCheck) {
    int e = -1;
    EXPECT_EQ(JsonHelper::GetValueLength(R"({"a":1} tail)", true, e), 7);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(JsonHelper::GetValueLength("[1,2] x", true, e), 5);
    EXPECT_EQ(JsonHelper::GetValueLength(R"({"a":1)", true, e), 0);
    EXPECT_EQ(JsonHelper::GetValueLength("abc", true, e), 0);
    EXPECT_EQ(JsonHelper::GetValueLength("[[1]]", true, e), 1);
    EXPECT_EQ(e, 1);
    EXPECT_EQ(JsonHelper::GetValueLength("[[1]]", false, e), 4);  // the inner "]" closes it

    std::string text = " \r\n[1] \n";
    EXPECT_TRUE(JsonHelper::IsJsonStart(text));
    EXPECT_EQ(text, "[1]");
    text = "{]";
    EXPECT_FALSE(JsonHelper::IsJsonStart(text));
}

}  // namespace
