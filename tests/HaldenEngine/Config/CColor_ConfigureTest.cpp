/*
 * Fills a colour table from short XML texts and checks what it then answers for known, unknown and
 * broken ids. The fixture wraps the entries in a root element, feeds them to its table and returns
 * the captured log, so a test can judge messages and stored colours together. Where several inputs
 * are tried in a loop, each gets a fresh table, so no case sees the entries of the one before. The
 * singleton test stands outside the fixture and resets the shared instance before and after
 * itself.
 */
#include "HaldenEngine/Config/CColor_Configure.h"

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

class CColor_ConfigureTest : public ::testing::Test {
protected:
    void SetUp() override { DebugCustom::ResetToDefaults(); }

    // Loads the entries inside a root element; returns what was logged.
    std::vector<stage::LogEntry> Load(const std::string& entries) {
        // The capture has to exist before the load, because it collects what is logged while it is
        // alive.
        stage::LogCapture capture;
        table.LoadXML("<colors>" + entries + "</colors>");
        return capture.Entries();
    }

    CColor_Configure table;
};

TEST_F(CColor_ConfigureTest, EachColourInItsThreeForms) {
    ASSERT_TRUE(Load(R"(<configure id="15" color="255,200,16,8"/><other id="1" color="x"/>)"
                     R"(<configure id="3" color="0,10,171,5"/><configure id="4" color="9,0,0,0"/>)")
                    .empty());
    // The first of the four parts is the alpha, so 255,200,16,8 gives red 200 = C8, green 16 = 10
    // and blue 8 = 08. The element named other is passed over without a log entry, although its
    // colour "x" could not be read.
    EXPECT_EQ(table.getColor(CC_Meet_Color), 0xC81008u);
    EXPECT_EQ(table.getColorString(CC_Meet_Color), "[C81008]");
    EXPECT_EQ(table.getColorex(CC_Meet_Color), (stage::Colour{200.0f / 255.0f, 16.0f / 255.0f, 8.0f / 255.0f, 1.0f}));
    // Upper-case digits, two for every component; the alpha changes nothing.
    EXPECT_EQ(table.getColorString(CC_SKILL_CD), "[0AAB05]");
    // A stored black packs to 0, which stays distinct from the 0xFFFFFFFF an unknown id returns.
    EXPECT_EQ(table.getColorString(4), "[000000]");
    EXPECT_EQ(table.getColor(4), 0u);
}

TEST_F(CColor_ConfigureTest, AnIdWithoutAColourGivesTheDefaults) {
    for (int32_t id : {0, 60, 61, -1}) {
        EXPECT_EQ(table.getColorString(id), "[ffffff]");
        EXPECT_EQ(table.getColorex(id), stage::Colour::White());
        // The packed default has its top byte set, while a packed colour leaves that byte zero, so
        // a missing id differs even from a stored white, 0x00FFFFFF.
        EXPECT_EQ(table.getColor(id), 0xFFFFFFFFu);
    }
    EXPECT_EQ(CColor_Configure::m_sNormColor, (stage::Colour{1, 1, 1, 1}));
}

TEST_F(CColor_ConfigureTest, TheFirstEntryOfAnIdWinsWithAWarning) {
    // The repeat's colour is not even read.
    const auto log = Load(R"(<configure id="7" color="0,1,2,3"/><configure id="7" color="bad"/>)"
                          R"(<configure id="8" color="0,7,8,9"/>)");
    // One entry proves the point: parsing "bad" would have logged an error and ended the reading,
    // and id 8 would be missing.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, stage::LogLevel::Warning);
    EXPECT_EQ(log[0].message, "The Color Has Add!|ID=7|");
    EXPECT_EQ(table.getColor(7), 0x010203u);
    EXPECT_EQ(table.getColorString(7), "[010203]");
    EXPECT_EQ(table.getColor(8), 0x070809u);
}

TEST_F(CColor_ConfigureTest, AnEntryThatCannotBeReadEndsTheReadingAndKeepsTheEntriesBefore) {
    // The number after "configure" in the messages is the entry's one-based position and not its
    // id: the rows with the id "two" or with no id at all still report 2.
    const struct {
        const char* bad;
        const char* error;
    } cases[] = {
        {R"(<configure id="2" color="0,256,0,0"/>)", "color.xml: configure 2: the component 256 lies outside 0 to 255"},
        {R"(<configure id="2" color="0,1,-1,0"/>)", "color.xml: configure 2: the component -1 lies outside 0 to 255"},
        {R"(<configure id="2" color="0,1,2"/>)", "color.xml: configure 2: the color \"0,1,2\" has fewer than four parts"},
        {R"(<configure id="2" color="x,1,2,3"/>)", "color.xml: configure 2: the alpha of \"x,1,2,3\" is not an integer"},
        {R"(<configure id="2" color="0,1,b,3"/>)", "color.xml: configure 2: a component of \"0,1,b,3\" is not an integer"},
        {R"(<configure id="two" color="0,1,2,3"/>)", "color.xml: configure 2: the id \"two\" is not an integer"},
        {R"(<configure color="0,1,2,3"/>)", "color.xml: configure 2: the attribute \"id\" is missing"},
        {R"(<configure id="2"/>)", "color.xml: configure 2: the attribute \"color\" is missing"},
    };
    for (const auto& c : cases) {
        CColor_Configure fresh;
        stage::LogCapture capture;
        fresh.LoadXML(std::string("<c><configure id=\"1\" color=\"0,1,1,1\"/>") + c.bad +
                      "<configure id=\"3\" color=\"0,3,3,3\"/></c>");
        EXPECT_EQ(capture.Messages(), std::vector<std::string>{c.error}) << c.bad;
        EXPECT_EQ(fresh.getColor(1), 0x010101u);
        EXPECT_EQ(fresh.getColor(2), 0xFFFFFFFFu);
        // Entry 3 is well formed, but it stands after the broken one and so is not reached.
        EXPECT_EQ(fresh.getColor(3), 0xFFFFFFFFu);
    }
}

TEST_F(CColor_ConfigureTest, AnAbsentOrMalformedFileLeavesTheTableEmpty) {
    for (const stage::NullableString& text :
         {stage::NullableString::Null(), stage::NullableString("<c><configure id=\"1\" color=\"0,1,1,1\"></c>"),
          stage::NullableString("<!DOCTYPE c [<!ENTITY x \"0,1,1,1\">]><c><configure id=\"1\" color=\"&x;\"/></c>")}) {
        CColor_Configure fresh;
        stage::LogCapture capture;
        fresh.LoadXML(text);
        EXPECT_EQ(capture.Count(stage::LogLevel::Error), 1u);
        EXPECT_EQ(fresh.color_configure.Count(), 0);
    }
}

TEST_F(CColor_ConfigureTest, PackingKeepsTheLowEightBitsAndIgnoresTheAlpha) {
    // 300 is 0x12C, of which 0x2C remains; in the next line -1 becomes 0xFF.
    EXPECT_EQ(CColor_Configure::ARGBtoDWORD(0, 300, 1, 2), 0x2C0102u);
    EXPECT_EQ(CColor_Configure::ARGBtoDWORD(255, -1, 0, 0), 0xFF0000u);
    EXPECT_EQ(CColor_Configure::ARGBtoDWORD(7, 0x12, 0x34, 0x56), 0x123456u);
}

TEST(CColor_ConfigureInstance, MadeOnceEmpty) {
    CColor_Configure::ResetInstance();
    EXPECT_EQ(&CColor_Configure::Instance(), &CColor_Configure::Instance());
    EXPECT_EQ(CColor_Configure::Instance().getColor(0), 0xFFFFFFFFu);
    CColor_Configure::ResetInstance();
}

// Breaks the build if the enumerator moves away from 60, the id tried above together with 61.
static_assert(CC_TEXT_SEASONGPASS == 60);

}  // namespace
