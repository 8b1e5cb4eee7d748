// The shared helper's display texts, number formats and text checks.

#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

#include "Tervalo/PlayerData/CCharItem.h"
#include "TervaloUtil/Tables/CEventItemSpeTableFixture.h"
#include "TervaloUtil/Tables/CEventQualityTableFixture.h"
#include "TervaloUtil/Tables/CEventSpeTableFixture.h"

namespace {

using namespace logiccommontest;

// Compares the texts, bit masks and yes-or-no checks of the helper with fixed expected values.
// SetUp runs the base fixture first and then installs string, item and hero rows; the tests call
// static functions that read those rows, so a changed row changes expected texts further down. One
// hero name also depends on the role the host holds. The two-item case installs three more tables
// and takes them out itself, and the character check has Python as a second judge.
class LogicCommonTextsTest : public LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        Strings({{"9", "s"}, {"113", "Q3"}, {"150", "W"}, {"995", "like2"}});
        Install<CItemTable, CItemTableFixture>({{{"m_nID", "2"}, {"m_strName", "Silver"}, {"m_strType", "Gold"}},
                                                {{"m_nID", "1001"}, {"m_strName", "Axe"}, {"m_strQuality", "4*60|5*40"}}});
        Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "1"}, {"m_strName", "Hero"}}, {{"m_nID", "7"}, {"m_strName", "Lin"}}});
    }
};

// The number in the colour mark is the quality plus 18, so quality 2 gives c20 and quality 7 gives
// c25.
TEST_F(LogicCommonTextsTest, QualityColoursAreEntryQualityPlus18) {
    EXPECT_EQ(LogicCommon::GetHeroColorQuality(0, 3), "");
    EXPECT_EQ(LogicCommon::GetHeroColorQuality(8, 3), "");
    // Quality 3 gives 3 + 18 = 21, and the text joins row 113 ("Q3"), the second argument 2 and
    // row 9 ("s").
    EXPECT_EQ(LogicCommon::GetHeroColorQuality(3, 2), "[c21]( Q32s)");
    EXPECT_EQ(LogicCommon::GetItemColorName(1001, 2), "[c20]Axe[-]");
    EXPECT_EQ(LogicCommon::GetItemColorName(999, 2), "");
    // The overload that takes a name leaves the colour open, with no closing [-], unlike the one
    // that takes an id.
    EXPECT_EQ(LogicCommon::GetItemColorName(std::string("Axe"), 7), "[c25]Axe");
    EXPECT_EQ(LogicCommon::GetItemColorName(std::string(), 7), "");
    // No quality is passed, so it comes from the item's row: "4*60|5*40" starts with 4, and 4 + 18
    // = 22.
    EXPECT_EQ(LogicCommon::GetItemColorNameEx(1001), "[c22]Axe[-]");
    EXPECT_EQ(HeroLogicCommon::GetHeroColorName(7, 1), "[c19]Lin[-]");
    EXPECT_EQ(HeroLogicCommon::GetHeroColorName(1, 1), "[c19]Hero[-]");
    // Hero 1 stands for the role itself: once the role is named, that name replaces the "Hero" of
    // the table row.
    host->role->ChangeCreatureName("Me");
    EXPECT_EQ(HeroLogicCommon::GetHeroColorName(1, 1), "[c19]Me[-]");
    EXPECT_EQ(HeroLogicCommon::GetHeroColorName(8, 1), "");
}

TEST_F(LogicCommonTextsTest, SignedValuesPercentagesAndAbbreviations) {
    // Zero has three forms here: empty as a plain value, "+0%" as a whole percentage and "-0%" as
    // a float one. Abbreviation floors and adds row 150, so 123456 / 10000 = 12.3456 gives "12W",
    // while the large negative number stays written out.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {LogicCommon::GET_SHOW_INT(0), ""},          {LogicCommon::GET_SHOW_INT(5), "+5"},
        {LogicCommon::GET_SHOW_INT(-5), "-5"},       {LogicCommon::GET_SHOW_INT(5, 6), ""},
        {LogicCommon::GET_SHOW_INTPER(0), "+0%"},    {LogicCommon::GET_SHOW_INTPER(-3), "-3%"},
        {LogicCommon::GET_SHOW_FLOATPER(0.0f), "-0%"}, {LogicCommon::GET_SHOW_FLOATPER(1.5f), "+1.5%"},
        {LogicCommon::GET_SHOW_FLOATPER(-0.25f), "-0.25%"},
        {LogicCommon::GetAbbrNumber(99999), "99999"}, {LogicCommon::GetAbbrNumber(-200000), "-200000"},
        {LogicCommon::GetAbbrNumber(123456), "12W"},
        // 2147483647 / 10000 in single precision is 214748.36..., floored.
        {LogicCommon::GetAbbrNumber(2147483647), "214748W"},
        {LogicCommon::GetEventLikeInfo(2), "like2"}, {LogicCommon::GetEventLikeInfo(5), ""},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

// The index counts modulo 32: 35 & 31 is 3, which gives 8, and -1 & 31 is 31, which gives the sign
// bit.
TEST_F(LogicCommonTextsTest, TitleBitsMaskTheIndexLikeAShiftCount) {
    EXPECT_EQ(LogicCommon::OPEN_INDEX_TITLE(0, 3), 8);
    EXPECT_EQ(LogicCommon::OPEN_INDEX_TITLE(0, 35), 8);
    EXPECT_EQ(LogicCommon::OPEN_INDEX_TITLE(0, -1), std::int32_t(0x80000000u));
    // With bit 31 the masked value is negative, so the check has to compare with zero for
    // inequality; a "greater than zero" test would fail here.
    EXPECT_TRUE(LogicCommon::IS_OPEN_INDEX_TITLE(std::int32_t(0x80000000u), 31));
    EXPECT_FALSE(LogicCommon::IS_OPEN_INDEX_TITLE(8, 4));
    // -32 & 31 is 0, so bit 0 is cleared from a value with all bits set, which leaves -2.
    EXPECT_EQ(LogicCommon::CLOSE_INDEX_TITLE(-1, -32), -2);
}

TEST_F(LogicCommonTextsTest, LinksNeedBothMarksInOrderAndAWebScheme) {
    EXPECT_EQ(LogicCommon::AnalyzeURLFromUILabel("see [url=https://a.b/c][u]here[/u][/url]"), "https://a.b/c");
    EXPECT_EQ(LogicCommon::AnalyzeURLFromUILabel("[url=http://x][u]"), "http://x");
    EXPECT_EQ(LogicCommon::AnalyzeURLFromUILabel("[url=https://a.b"), "");
    EXPECT_EQ(LogicCommon::AnalyzeURLFromUILabel("[url=ftp://a.b][u]"), "");
    // Both marks are present but the closing one stands before the opening one, so it can't end
    // the link.
    EXPECT_EQ(LogicCommon::AnalyzeURLFromUILabel("][u] then [url=https://a.b"), "");
}

TEST_F(LogicCommonTextsTest, SpecialEventsOfTwoItems) {
    Install<CEventItemSpeTable, CEventItemSpeTableFixture>(
        {{{"m_nID", "1001"}, {"m_strEventInfo", "7|9"}}, {{"m_nID", "1002"}, {"m_strEventInfo", "8"}}});
    Install<CEventSpeTable, CEventSpeTableFixture>({{{"m_nID", "7"}, {"m_strDesc", "seven"}},
                                                    {{"m_nID", "8"}, {"m_strDesc", "eight"}},
                                                    {{"m_nID", "9"}, {"m_strDesc", "nine"}}});
    // Quality 3 alone gets a row, which is what separates the items of quality 3 from the one of
    // quality 2 below.
    Install<CEventQualityTable, CEventQualityTableFixture>({{{"m_nID", "3"}}});
    const auto item = [](std::int32_t id, std::int32_t quality) {
        CCharItem it;
        it.m_nItemID = id;
        it.m_nQuality = quality;
        return it;
    };
    const CCharItem a = item(1001, 3), b = item(1002, 3), low = item(1002, 2);
    EXPECT_EQ(LogicCommon::GetSpeEventInfo(&a, &a), "seven\nnine");  // the second event for the second
    // Item 1002 lists a single event, so the second place falls back to that one.
    EXPECT_EQ(LogicCommon::GetSpeEventInfo(&a, &b), "seven\neight");
    // The line break comes with the first item's text and stays when the second item adds nothing.
    EXPECT_EQ(LogicCommon::GetSpeEventInfo(&a, &low), "seven\n");
    EXPECT_EQ(LogicCommon::GetSpeEventInfo(nullptr, &b), "eight");
    EXPECT_EQ(LogicCommon::GetSpeEventInfo(nullptr, nullptr), "");
    // These tables were installed by this test and not by SetUp. The checks above are all EXPECT,
    // which go on after a failure; an ASSERT among them could leave the test before this point.
    CEventItemSpeTable::m_instance = nullptr;
    CEventSpeTable::m_instance = nullptr;
    CEventQualityTable::m_instance = nullptr;
}

TEST_F(LogicCommonTextsTest, TextChecksAreStrictAscii) {
    EXPECT_TRUE(LogicCommon::IsNumeric("0123"));
    EXPECT_FALSE(LogicCommon::IsNumeric(""));
    EXPECT_FALSE(LogicCommon::IsNumeric("12a"));
    EXPECT_FALSE(LogicCommon::IsNumeric("\xd9\xa3"));  // ARABIC-INDIC DIGIT THREE
    EXPECT_TRUE(LogicCommon::CheckFloatZero(0.000001f));
    EXPECT_TRUE(LogicCommon::CheckFloatZero(-0.0000005f));
    EXPECT_FALSE(LogicCommon::CheckFloatZero(0.000002f));

    // The same table through python3's strict pattern.
    const std::vector<std::string> cases = {"abc12",  "abc123", "ABCdef0123456789", "ABCdef01234567890",
                                            "abc123\n", "abc 123", "abc_123", "abc\xe2\x84\xaa" "12",
                                            "\xef\xbc\x91" "23456", "", "Zz9Zz9"};
    std::string hexList;
    for (const std::string& c : cases) {
        hexList += "'";
        // The byte must be unsigned: as a signed char 0xe2 would be negative, and ch >> 4 would
        // index before the digits.
        for (unsigned char ch : c) {
            static const char* kHex = "0123456789abcdef";
            hexList += kHex[ch >> 4];
            hexList += kHex[ch & 15];
        }
        hexList += "',";
    }
    // The inputs travel as hex, so line breaks and non-ASCII bytes can't disturb the script.
    // fullmatch matters for "abc123\n", since a pattern ended by $ would accept a final line
    // break.
    const std::string script = "import re; print(''.join(str(int(bool(re.fullmatch(r'[0-9A-Za-z]{6,16}', "
                               "bytes.fromhex(h).decode())))) for h in [" + hexList + "]), end='')";
    std::string got;
    for (const std::string& c : cases) got += LogicCommon::IsDigitOrNumber(c) ? '1' : '0';
    EXPECT_EQ(got, logictest::PythonText(script.c_str()));
    // The fixed answer guards against both judges being wrong together; the three ones are
    // "abc123", the text of exactly 16 characters and "Zz9Zz9".
    EXPECT_EQ(got, "01100000001");
}

}  // namespace
