// The formula text evaluator: a table of texts worked by hand, the
// rewriting of random texts against the float32 model, and the suppression
// tables.

#include "Fight/Calculate.h"

#include "Stage/runtime/Exceptions.h"
#include "tests/Fight/Float32Model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace {

TEST(Calculate, EvaluatesTheTextsByRewriting) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"2+3*4", 14},   {"(2+3)*4", 20}, {"((1+2)*(3+4))", 21}, {"8-2-1", 5},     {"12/4/3", 1},
        {"3-5", -2},     {"3-5-1", -3},   {"-3*2", -6},          {"2*(3-5)", -4},  {"7", 7},
        {"(7)", 7},      {"5/0", inf},    {"1/3*3", 0.9999999f}, {"", 0},          {"abc", 0},
        {"5+", 5},       {"5)", 0},       {"(5", 0},             {"0/0*0", 0},     {"1/0-1/0", 0},
        // Seven digits: 16777216 comes back as 1.677722E+07.
        {"4096*(4096)", 16777220.0f},
    };
    for (const auto& c : cases) {
        const float got = Calculate::Run(c.text);
        if (std::string(c.text) == "0/0*0" || std::string(c.text) == "1/0-1/0") {
            EXPECT_TRUE(std::isnan(got)) << c.text;
        } else {
            EXPECT_EQ(got, c.value) << c.text;
        }
    }
    EXPECT_EQ(Calculate::InWithOut("1/3"), "0.3333333");
    EXPECT_EQ(Calculate::InWithOut("2*(3-5)"), "[-4]");
    EXPECT_EQ(Calculate::InWithOut("100000*100"), "1E+07");
    EXPECT_EQ(Calculate::InWithOut("1/100000"), "1E-05");
    EXPECT_EQ(Calculate::InWithOut("-1/0"), "[-Infinity]");
    EXPECT_EQ(Calculate::InWithOut("-0*1"), "0");
}

TEST(Calculate, MalformedTextsRaiseAFormatError) {
    // An intermediate of 1E+07 and more is split at its exponent's sign when
    // a group hands it back to the text; so is a negative value after an
    // operator.
    for (const char* text : {"2*", "2*abc", "()", "*3", "--3", "(4096*4096)", "2*-3", "1,5+1"}) {
        EXPECT_THROW(Calculate::Run(text), stage::FormatError) << text;
    }
    EXPECT_FALSE(Calculate::Split("").has_value());
    const auto tokens = Calculate::Split("-1+[-2]*3");
    ASSERT_TRUE(tokens.has_value());
    EXPECT_EQ(*tokens, (Calculate::TokenList{"-1", "+", "[-2]", "*", "3"}));
    EXPECT_EQ(Calculate::Core(Calculate::TokenList{}), "0");
}

// Each model row: the text, the text its groups reduce to (ERR for a
// format error) and the bits of its value.
TEST(Calculate, FollowsTheModelOnRandomTexts) {
    const auto rows = float32model::Rows("CALC");
    ASSERT_GE(rows.size(), 100u);
    for (const std::string& row : rows) {
        std::istringstream in(row);
        std::string text, reduced, value;
        in >> text >> reduced >> value;
        if (reduced == "ERR") {
            EXPECT_THROW(Calculate::Run(text), stage::FormatError) << text;
            continue;
        }
        EXPECT_EQ(Calculate::InWithOut(text), reduced) << text;
        EXPECT_EQ(float32model::Bits(Calculate::Run(text)), value) << text;
    }
}

TEST(Calculate, SuppressionTables) {
    Calculate::ResetInstance();
    Calculate& calc = Calculate::Instance();
    Calculate::ClassMap classes;
    classes.Set(1, 2);
    calc.InitGongFaKeZhi(classes);
    EXPECT_TRUE(calc.IsGongFaYaZhi(1, 2));
    EXPECT_FALSE(calc.IsGongFaYaZhi(5, 2));
    EXPECT_TRUE(calc.IsGongFaYaZhi(5, -1));
    EXPECT_FALSE(calc.IsGongFaYaZhi(1, 3));

    Calculate::SkillKeZhi first;
    first.Set(3, 1.5f);
    Calculate::SkillKeZhi second;
    second.Set(4, 2.5f);
    calc.InitSkillKeZhi(7, first);
    calc.InitSkillKeZhi(7, second);
    const Calculate::SkillKeZhi* kept = calc.SkillKeZhiTable().Find(7);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->ContainsKey(3));
    EXPECT_FALSE(kept->ContainsKey(4));

    Calculate::ClassMap factions;
    factions.Set(2, 3);
    calc.InitShiLiKeZhi(factions);
    calc.InitShiLiKeZhi(Calculate::ClassMap{});
    EXPECT_EQ(calc.ShiLiKeZhiTable().Count(), 0);
    Calculate::ResetInstance();
}

}  // namespace
