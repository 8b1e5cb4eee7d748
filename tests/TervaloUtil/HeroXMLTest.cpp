// hero.xml: the attribute rules by position, the lookups, the skill numbers,
// the faults that end the reading, and the start-up handing the file over.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Hero/HeroXML.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Brackets a test with two resets of the HeroXML singleton. The tables member is built before the
// constructor body and destroyed after the destructor body, so both resets run while it is alive.
struct CleanHero {
    tabletest::CleanTables tables;
    CleanHero() { HeroXML::ResetInstance(); }
    ~CleanHero() { HeroXML::ResetInstance(); }
};

// Hands back the shared instance, not a copy, so a CleanHero must already stand in the test; a
// later load or reset changes what the returned reference shows.
HeroXML& Loaded(std::string_view text) {
    HeroXML::Instance().LoadXML(stage::NullableString(std::string(text)));
    return HeroXML::Instance();
}

// The remark element takes position 1, so the second rule sits at 2 while the count stays 2. A
// loop over positions bounded by GetAttrCount() would therefore miss that rule, and position 1
// must be checked for null.
TEST(HeroXML, PositionsCountEveryChildOfFightLV1) {
    CleanHero clean;
    const HeroXML& hero = Loaded(
        "<hero><fightlv1><attr lv1=\"1\" lv2=\"2\" value=\"1.5\"/><remark/>"
        "<attr lv1=\"1\" lv2=\"5\" value=\"2\"/></fightlv1></hero>");
    EXPECT_EQ(hero.GetAttrCount(), 2);
    ASSERT_NE(hero.GetAttrAdd_Index(0), nullptr);
    EXPECT_EQ(hero.GetAttrAdd_Index(1), nullptr);
    ASSERT_NE(hero.GetAttrAdd_Index(2), nullptr);
    EXPECT_EQ(hero.GetAttrAdd_Index(2)->nFightingLV2Index, 5);
    // Two rules of the same first-level attribute: the lower position answers.
    EXPECT_EQ(hero.GetAttrAdd(1), hero.GetAttrAdd_Index(0));
    EXPECT_EQ(hero.GetAttrAddByFightLV2(5), hero.GetAttrAdd_Index(2));
    EXPECT_EQ(hero.GetAttrAdd(7), nullptr);
}

// Three rules are written but one remains: the second block discards the two of the first instead
// of adding to them. The skill numbers, read between the blocks, survive that replacement.
TEST(HeroXML, SecondFightLV1ReplacesTheFirstAndSkillFillsItsNumbers) {
    CleanHero clean;
    const HeroXML& hero = Loaded(
        "<hero><fightlv1><attr lv1=\"1\" lv2=\"2\" value=\"1\"/><attr lv1=\"2\" lv2=\"2\" value=\"1\"/></fightlv1>"
        "<skill basewuxin=\"30\" basecnt=\"4\" addneedwuxin=\"15\"/>"
        "<fightlv1><attr lv1=\"8\" lv2=\"9\" value=\"0.5\"/></fightlv1></hero>");
    EXPECT_EQ(hero.GetAttrCount(), 1);
    EXPECT_EQ(hero.GetAttrAdd(8)->nFightingLV2Index, 9);
    EXPECT_EQ(hero.m_pSkillCfg.nBaseWuXin, 30);
    EXPECT_EQ(hero.m_pSkillCfg.nBaseSkillCnt, 4);
    EXPECT_EQ(hero.m_pSkillCfg.nAddNeedWuXin, 15);
}

TEST(HeroXML, FaultsEndTheReadingWithOneLogAndKeepWhatWasRead) {
    struct Case {
        const char* what;
        stage::NullableString text;
        int32_t count;
        const char* log;
    };
    // The count is what remains after the reading stops. In "bad lv1" the first rule was stored
    // before the "x" was met, hence 1; in "missing value" the incomplete rule is not stored at
    // all, hence 0. The doctype case holds a good rule and still ends with 0. A null log means
    // that no error is expected.
    const Case cases[] = {
        {"no fightlv1", stage::NullableString("<hero><skill basewuxin=\"1\" basecnt=\"2\" addneedwuxin=\"3\"/></hero>"),
         0, nullptr},
        {"bad lv1", stage::NullableString("<hero><fightlv1><attr lv1=\"1\" lv2=\"2\" value=\"1\"/>"
                                          "<attr lv1=\"x\" lv2=\"2\" value=\"1\"/></fightlv1></hero>"),
         1, "\"x\" is not a number"},
        {"missing value", stage::NullableString("<hero><fightlv1><attr lv1=\"1\" lv2=\"2\"/></fightlv1></hero>"), 0,
         "value: missing"},
        {"missing file", stage::NullableString::Null(), 0, "no text to read"},
        {"no XML", stage::NullableString("hero"), 0, "hero.xml: "},
        {"doctype", stage::NullableString("<!DOCTYPE hero [<!ENTITY x \"1\">]><hero><fightlv1>"
                                          "<attr lv1=\"1\" lv2=\"2\" value=\"1\"/></fightlv1></hero>"),
         0, "hero.xml: "},
    };
    for (const Case& c : cases) {
        // Built afresh in every round, so that the rule kept by "bad lv1" cannot be counted in the
        // case after it.
        CleanHero clean;
        stage::LogCapture log;
        HeroXML::Instance().LoadXML(c.text);
        EXPECT_EQ(HeroXML::Instance().GetAttrCount(), c.count) << c.what;
        EXPECT_EQ(log.Count(stage::LogLevel::Error), c.log ? 1u : 0u) << c.what;
        if (c.log) {
            EXPECT_TRUE(log.Contains(stage::LogLevel::Error, c.log)) << c.what;
        }
    }
}

TEST(HeroXML, EntriesAgreeWithPythonsReadingOfTheFixture) {
    CleanHero clean;
    const HeroXML& hero = Loaded(externaltool::ReadFile(externaltool::Fixture("hero.xml")));
    const auto run = externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("hero_xml_dump.py") +
                                              " " + externaltool::Fixture("hero.xml"));
    ASSERT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    int32_t listed = 0;
    // A line holds position, both attribute indexes and the value; the loop ends at the first
    // failed extraction.
    for (int32_t position, lv1, lv2; lines >> position >> lv1 >> lv2;) {
        double value = 0;
        lines >> value;
        const AttrAdd* add = hero.GetAttrAdd_Index(position);
        ASSERT_NE(add, nullptr) << position;
        EXPECT_EQ(add->nFightingLV1Index, lv1);
        EXPECT_EQ(add->nFightingLV2Index, lv2);
        // The field holds a float, so the printed value is narrowed first: 0.1 as a double does
        // not equal 0.1f.
        EXPECT_EQ(add->fAddValue, static_cast<float>(value));
        ++listed;
    }
    // Without this fixed number, a script that printed nothing would skip the loop and check no
    // rule.
    EXPECT_EQ(listed, 4);
    EXPECT_EQ(hero.GetAttrCount(), listed);
    EXPECT_EQ(hero.m_pSkillCfg.nBaseSkillCnt, 4);
}

TEST(HeroXML, StartUpHandsItHeroXml) {
    CleanHero clean;
    // The reader has to be installed before InitAllXml, which is the step that passes the added
    // text on.
    HeroXML::InstallXmlReader();
    GameXMLMgr::Instance().AddFile("Hero.xml", "<hero><fightlv1><attr lv1=\"4\" lv2=\"6\" value=\"2\"/></fightlv1></hero>");
    GameXMLMgr::Instance().InitAllXml();
    ASSERT_NE(HeroXML::Instance().GetAttrAdd(4), nullptr);
    EXPECT_EQ(HeroXML::Instance().GetAttrAdd(4)->fAddValue, 2.0f);
}

}  // namespace
