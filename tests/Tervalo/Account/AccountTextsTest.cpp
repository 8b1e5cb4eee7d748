// The texts behind the account screens: the pages of "Personal.xml", the
// name lists of "baijiaxing.xml" and the random default texts.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Stage/core/LogSink.h"
#include "Tervalo/Account/BaiJiaXingXML.h"
#include "Tervalo/Account/PersonalXML.h"
#include "Tervalo/Account/RandomString.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Loads small XML texts into two singletons and reads back pages and names, then checks the random
// text maker. The singletons keep their data between calls, so both are reset before and after
// each test. The log capture lets a test count errors, and is cleared where earlier loads should
// not count. The loaders differ: PersonalXML sets its fields over the old ones, while
// BaiJiaXingXML adds to its lists.
class AccountTextsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        PersonalXML::ResetInstance();
        BaiJiaXingXML::ResetInstance();
    }
    // Bypasses the XML: puts the text straight into the field, has it split and returns a copy of
    // the pages.
    static std::vector<std::string> Pages(const char* text) {
        PersonalXML& xml = PersonalXML::Instance();
        xml.m_strUserAgree_Text = text;
        xml.ParseText();
        return xml.m_lstUserAgree_Text;
    }
    stage::LogCapture log;
};

TEST_F(AccountTextsTest, PagesAreTheNonEmptyPiecesBetweenSeparators) {
    // The separator is the two characters |r. This text splits into A, an empty piece, B and
    // another empty piece, and the empty ones are dropped.
    EXPECT_EQ(Pages("A|r|rB|r"), (std::vector<std::string>{"A", "B"}));
    // The call before left two pages, so the empty result also shows that splitting starts from a
    // fresh list.
    EXPECT_EQ(Pages("|r"), std::vector<std::string>{});
    EXPECT_EQ(Pages("A|B|rC"), (std::vector<std::string>{"A|B", "C"}));
    PersonalXML::Instance().m_strUserAgree_Text = nullptr;
    PersonalXML::Instance().ParseText();
    EXPECT_TRUE(PersonalXML::Instance().m_lstUserAgree_Text.empty());
}

TEST_F(AccountTextsTest, PersonalXmlSetsTheFieldsByTagAndALaterChildWins) {
    PersonalXML& xml = PersonalXML::Instance();
    xml.LoadXML(stage::NullableString(
        "<Personal><main text=\"M\"/><UserAgree title=\"U\" text=\"u1|ru2\"/><other text=\"x\"/>"
        "<PrivacyPolicy title=\"P\"/><AgeTips title=\"A\" text=\"a\"/><main text=\"M2\"/></Personal>"));
    EXPECT_EQ(xml.m_strMainText.Value(), "M2");
    EXPECT_EQ(xml.m_strUserAgree_Title.Value(), "U");
    EXPECT_EQ(xml.m_lstUserAgree_Text, (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(xml.m_strPrivacyPolicy_Title.Value(), "P");
    // An absent attribute leaves its field null, and a null text gives no pages.
    EXPECT_TRUE(xml.m_strPrivacyPolicy_Text.IsNull());
    EXPECT_TRUE(xml.m_lstPrivacyPolicy_Text.empty());
    EXPECT_EQ(xml.m_strAgeTipsTitle.Value(), "A");
    EXPECT_EQ(xml.m_strAgeTipsText.Value(), "a");
}

TEST_F(AccountTextsTest, AMissingOrMalformedPersonalXmlLogsOneErrorAndKeepsTheFields) {
    PersonalXML& xml = PersonalXML::Instance();
    xml.LoadXML(stage::NullableString("<P><main text=\"M\"/><UserAgree title=\"U\" text=\"a|rb\"/></P>"));
    log.Clear();
    // UserAgree is never closed here, so the document is refused as a whole: even the main text N,
    // which comes before the break, isn't taken.
    xml.LoadXML(stage::NullableString("<P><main text=\"N\"/><UserAgree text=\"c\"></P>"));
    xml.LoadXML(nullptr);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u);
    EXPECT_EQ(xml.m_strMainText.Value(), "M");
    EXPECT_EQ(xml.m_lstUserAgree_Text, (std::vector<std::string>{"a", "b"}));
}

const char* kNames =
    "<r><root_Xing><i str=\"张\"/><i str=\"李\"/><i str=\"王\"/></root_Xing>"
    "<root_Ming_Boy><i str=\"三\"/><i str=\"四\"/></root_Ming_Boy><skip/>"
    "<root_Ming_Gril><i str=\"花\"/></root_Ming_Gril></r>";

TEST_F(AccountTextsTest, NamesAreASurnameAndAGivenNameOfTheSex) {
    BaiJiaXingXML& names = BaiJiaXingXML::Instance();
    names.LoadXML(stage::NullableString(kNames));
    EXPECT_EQ(names.GetXingCount(), 3u);
    EXPECT_EQ(names.GetMaleMingString(1), "四");
    // The female list holds one entry, so index 1 is past its end and gives an empty text.
    EXPECT_EQ(names.GetFemaleMingString(1), "");
    const std::set<std::string> male = {"张三", "张四", "李三", "李四", "王三", "王四"};
    std::set<std::string> seen;
    // Three surnames by two given names make six pairs. With even draws, the chance of missing a
    // given pair 200 times is (5/6)^200, far too small to upset the check that all six are seen.
    for (int i = 0; i < 200; ++i) {
        const std::string name = names.GetRandName(true).Value();
        EXPECT_TRUE(male.contains(name)) << name;
        seen.insert(name);
        EXPECT_TRUE(names.GetRandName(false).Value().ends_with("花"));
    }
    EXPECT_EQ(seen, male);
    // A second load appends.
    names.LoadXML(stage::NullableString(kNames));
    // Repeated names are not merged: 3 + 3 = 6.
    EXPECT_EQ(names.GetXingCount(), 6u);
}

TEST_F(AccountTextsTest, AnEmptyListGivesNoNameAndABadFileKeepsWhatCameBefore) {
    BaiJiaXingXML& names = BaiJiaXingXML::Instance();
    names.LoadXML(stage::NullableString(
        "<r><root_Xing><i str=\"a\"/><i str=\"b\"/><i str=\"c\"/></root_Xing>"
        "<root_Ming_Boy><i str=\"d\"/><i str=\"e\"/></root_Ming_Boy></r>"));
    // Surnames and male names are loaded, yet the missing female list is enough to refuse a male
    // name too.
    EXPECT_TRUE(names.GetRandName(true).IsNull());
    EXPECT_TRUE(names.GetRandName(false).IsNull());
    log.Clear();
    names.LoadXML(stage::NullableString("<r><root_Xing><i str=\"f\"/></root_Xing><root_Ming_Gril/>"
                                        "<root_Ming_Boy><i str=\"g\"/></root_Ming_Boy></r>"));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    // Reading stops at the empty root_Ming_Gril. The surname f was already added, giving 3 + 1 =
    // 4, but g comes after it and is not read, so the male names stay at 2.
    EXPECT_EQ(names.GetXingCount(), 4u);
    EXPECT_EQ(names.GetMaleMingCount(), 2u);
    names.LoadXML(stage::NullableString("<r><root_Xing>"));
    names.LoadXML(stage::NullableString("<r/>"));
    names.LoadXML(nullptr);
    // The unclosed text, the root without lists and the null add one error each: 1 + 3 = 4.
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 4u);
    EXPECT_EQ(names.GetXingCount(), 4u);
}

TEST_F(AccountTextsTest, RandomTextsKeepThePrefixAndDrawEveryCharacterOfTheSets) {
    const RandomString& rs = RandomString::Instance();
    std::set<char> digits;
    for (int i = 0; i < 10000; ++i) {
        // The length includes the prefix, so 8 of the 10 characters are drawn.
        const std::string s = rs.GetRandomString(10, true, false, false, false, "wn");
        ASSERT_EQ(s.size(), 10u);
        ASSERT_TRUE(s.starts_with("wn"));
        for (char c : s.substr(2)) {
            ASSERT_NE(std::string(RandomString::kNumbers).find(c), std::string::npos) << s;
            digits.insert(c);
        }
    }
    // The 10000 * 8 = 80000 draws find eight different digits, which agrees with the absence of 0
    // and 1 checked below.
    EXPECT_EQ(digits.size(), 8u);
    EXPECT_EQ(rs.GetRandomString(2, true, false, false, false, "wn"), "wn");
    // A prefix longer than the length asked for is kept whole, not cut.
    EXPECT_EQ(rs.GetRandomString(1, true, false, false, false, "wn"), "wn");
    for (int i = 0; i < 2000; ++i) {
        const std::string s = rs.GetRandomString(6, true, true, true, true, "");
        ASSERT_EQ(s.size(), 6u);
        ASSERT_EQ(s.find_first_of("01iloILO"), std::string::npos) << s;
    }
}

TEST_F(AccountTextsTest, NoSetChosenGivesTheCustomTextAndAnError) {
    // The length of 6 isn't reached: with no set to draw from, the prefix comes back alone.
    EXPECT_EQ(RandomString::Instance().GetRandomString(6, false, false, false, false, "ab"), "ab");
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
}

}  // namespace
