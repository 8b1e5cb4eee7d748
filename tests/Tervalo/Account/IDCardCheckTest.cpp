// The identity numbers the real-name form accepts, their 15-to-18 form and
// the minors it refuses itself.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Tervalo/Account/IDCardCheck.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

TEST(IDCardCheckTest, ValidNumbersByTheirForm) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"11010519491231002X", true},
        {"11010519491231002x", true},
        {"110105194912310021", true},
        {"110105194812310021", false},  // year 1948
        {"110105202201010021", false},  // year 2022
        {"110105202112310021", true},
        {"100105199001010021", false},  // region 10
        {"110105199013010021", false},  // month 13
        {"110105199001320021", false},  // day 32
        {"110105199001000021", false},  // day 00
        {"11010519900101002Y", false},
        {"11010519900101002", false},
        {"110105199001010021\n", false},
        {"\xef\xbc\x91" "10105199001010021", false},  // a full-width 1
        {"110105491231002", true},
        {"010105491231002", false},  // begins with 0
        {"100105491231002", false},  // region 10
        {"110105990230002", false},  // 30 February
        {"110105000229002", true},   // 2000 is a leap year
        {"110105491231 02", false},
        {"+11010549123100", false},
        {"\xd9\xa1\xd9\xa1" "0105491231002", false},  // Arabic-Indic ones
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(idcard::IsIDCard(c.text), c.valid) << c.text;
}

// A birth date that is not on the calendar makes the number invalid in both
// forms, as a malformed number is.
TEST(IDCardCheckTest, ABirthDateOffTheCalendarIsInvalid) {
    struct Case {
        const char* date;  // yyyyMMdd
        bool valid;
    };
    const Case cases[] = {
        {"19900231", false},  // 31 February
        {"19920229", true},   // 29 February of a leap year
        {"19930229", false},  // 29 February of a year that is not
        {"20000229", true},   // a century that is a leap year
        {"19900431", false},  // 31 April
        {"19900430", true},
        {"19901301", false},  // month 13
        {"19900100", false},  // day 0
        {"19901231", true},
    };
    for (const Case& c : cases) {
        const std::string date = c.date;
        const std::string eighteen = "110105" + date + "0021";
        EXPECT_EQ(idcard::IsIDCard(eighteen), c.valid) << eighteen;
        // The 15-digit form, where the two-digit year 00 is 2000.
        const std::string fifteen = "110105" + date.substr(2) + "002";
        EXPECT_EQ(idcard::IsIDCard(fifteen), c.valid) << fifteen;
    }
}

TEST(IDCardCheckTest, FifteenDigitsConvertWithTheCheckCharacter) {
    EXPECT_TRUE(idcard::CheckIDCard15("110105491231002"));
    EXPECT_EQ(idcard::Convert15to18("110105491231002"), "11010519491231002X");
    EXPECT_EQ(idcard::Convert15to18("  110105491231002 "), "11010519491231002X");
    EXPECT_EQ(idcard::Convert15to18("11010519491231002X"), "11010519491231002X");
    EXPECT_EQ(idcard::Convert15to18("1101054912310"), "");
    EXPECT_EQ(idcard::Convert15to18("11010549123100a"), "");
}

// The check character against python3's own MOD 11-2, written from the
// powers of two rather than the weight table.
TEST(IDCardCheckTest, CheckCharacterAgreesWithPython) {
    const auto r = externaltool::RunCommand(
        externaltool::Python() +
        " -c \"import random; random.seed(93)\n"
        "for _ in range(1000):\n"
        "    d = ''.join(random.choice('0123456789') for _ in range(17))\n"
        "    c = (12 - sum(int(x) * pow(2, 17 - i, 11) for i, x in enumerate(d)) % 11) % 11\n"
        "    print(d, 'X' if c == 10 else c)\"");
    ASSERT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::string digits, check;
    int n = 0;
    while (lines >> digits >> check) {
        EXPECT_EQ(std::string(1, idcard::CheckChar(digits)), check) << digits;
        ++n;
    }
    EXPECT_EQ(n, 1000);
}

TEST(IDCardCheckTest, EighteenthBirthdayIsAdult) {
    const stage::DateTime today(2024, 6, 15);
    struct Case {
        const char* text;
        bool young;
    };
    const Case cases[] = {
        {"110105200606150021", false}, {"110105200606160021", true},  {"110105200605310021", false},
        {"110105200607010021", true},  {"110105200506300021", false}, {"110105203001010021", true},
        {"11010519491231002X", false}, {"110105491231002", false},    {"", false},
        {"110105200602300021", false},  // no such date: refused by IsIDCard before
    };
    for (const Case& c : cases) EXPECT_EQ(idcard::CheckYoung(c.text, today), c.young) << c.text;
}

TEST(IDCardCheckTest, TypedLineBreaksAreRemoved) {
    EXPECT_EQ(idcard::CheckDelOtherChar("Zhang\\nSan"), "ZhangSan");
    EXPECT_EQ(idcard::CheckDelOtherChar("a\nb\\n\\nc\\"), "abc\\");
    EXPECT_EQ(idcard::CheckDelOtherChar("\\\\nx"), "\\x");
}

}  // namespace
