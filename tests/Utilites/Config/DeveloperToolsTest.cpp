// The developer setting: off by default, taken from a settings file's
// "DeveloperTools" as true/false or 1/0 (anything else refused, the setting
// kept), and the entry points it guards log once while it is off.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Utilites/Config/DeveloperTools.h"

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The setting is static, so a value left by one test would be seen by the next. The reset after
// each test lets them run in any order.
class DeveloperToolsTest : public ::testing::Test {
protected:
    void TearDown() override { DeveloperTools::ResetToDefaults(); }
};

TEST_F(DeveloperToolsTest, TheSettingIsOffByDefaultAndReadsOnlyItsFourTexts) {
    EXPECT_FALSE(DeveloperTools::IsOn());
    // Settings without the key are accepted and change nothing, so a file need not name the
    // setting.
    EXPECT_TRUE(DeveloperTools::SetFromConfig(Values{{"Other", "1"}}));
    EXPECT_FALSE(DeveloperTools::IsOn());
    struct Case {
        const char* text;
        bool accepted;
        bool on;
    };
    // The cases share one setting and their order matters: a refused text must show what the case
    // before it left. "yes" comes after "1" and stays on, while "True" comes after "false" and
    // stays off, which also shows that the match is case-sensitive.
    for (const Case c : {Case{"true", true, true}, Case{"0", true, false}, Case{"1", true, true},
                         Case{"yes", false, true}, Case{"false", true, false}, Case{"True", false, false}}) {
        stage::LogCapture log;
        EXPECT_EQ(DeveloperTools::SetFromConfig(Values{{"DeveloperTools", c.text}}), c.accepted) << c.text;
        EXPECT_EQ(DeveloperTools::IsOn(), c.on) << c.text;
        EXPECT_EQ(log.Count(stage::LogLevel::Error), c.accepted ? 0u : 1u) << c.text;
    }
}

TEST_F(DeveloperToolsTest, AnEntryPointIsRefusedWithOneLineWhileTheSettingIsOff) {
    stage::LogCapture log;
    EXPECT_FALSE(DeveloperTools::Allow("Chat.SetQuestState"));
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "Chat.SetQuestState"));
    DeveloperTools::SetOn(true);
    EXPECT_TRUE(DeveloperTools::Allow("Chat.SetQuestState"));
    // Still the one warning from the refused call: neither switching the setting on nor an allowed
    // call logs.
    EXPECT_EQ(log.Count(), 1u);
}

TEST_F(DeveloperToolsTest, TheDeveloperFilesAndTheCertificationTextKeepTheirDefaultsUntilSet) {
    EXPECT_EQ(DeveloperTools::TestFile(), "F://test.txt");
    EXPECT_EQ(DeveloperTools::TestAsaFile(), "F://testasa1.txt");
    EXPECT_EQ(DeveloperTools::TapCertText(), "Jivsb:4353764");
    EXPECT_TRUE(DeveloperTools::SetFromConfig(Values{{"DeveloperTestFile", "/tmp/record.json"},
                                                     {"DeveloperTapCertText", "Other:1"}}));
    EXPECT_EQ(DeveloperTools::TestFile(), "/tmp/record.json");
    // Its key was not among the given values, so it keeps its default while its two neighbours
    // change.
    EXPECT_EQ(DeveloperTools::TestAsaFile(), "F://testasa1.txt");
    EXPECT_EQ(DeveloperTools::TapCertText(), "Other:1");
    EXPECT_FALSE(DeveloperTools::IsOn()) << "the texts open nothing";
    EXPECT_TRUE(DeveloperTools::IsSetting("DeveloperTestAsaFile"));
    DeveloperTools::ResetToDefaults();
    EXPECT_EQ(DeveloperTools::TestFile(), "F://test.txt");
}

TEST_F(DeveloperToolsTest, TheMapGenerationAttemptsAreAWholeNumberFromOne) {
    EXPECT_EQ(DeveloperTools::MapGenAttempts(), 100);
    EXPECT_TRUE(DeveloperTools::IsSetting("DeveloperMapGenAttempts"));
    // Spaces around the number are accepted, so " 7 " reads as 7.
    EXPECT_TRUE(DeveloperTools::SetFromConfig(Values{{"DeveloperMapGenAttempts", " 7 "}}));
    EXPECT_EQ(DeveloperTools::MapGenAttempts(), 7);
    // Zero, a negative number, a word and the empty text are each refused with one error. The 7
    // set above stays, so a refusal does not fall back to the default of 100.
    for (const char* bad : {"0", "-3", "many", ""}) {
        stage::LogCapture log;
        EXPECT_FALSE(DeveloperTools::SetFromConfig(Values{{"DeveloperMapGenAttempts", bad}})) << bad;
        EXPECT_EQ(DeveloperTools::MapGenAttempts(), 7) << bad;
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << bad;
    }
}

}  // namespace
