#include "Utilites/Logging/DebugCustom.h"

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"

using stage::LogCapture;
using stage::LogLevel;

namespace {

class DebugCustomTest : public ::testing::Test {
protected:
    void TearDown() override { DebugCustom::ResetToDefaults(); }
};

TEST_F(DebugCustomTest, NullMessageIsDroppedWhateverTheSwitches) {
    LogCapture capture;
    const char* none = nullptr;
    DebugCustom::Log(none);
    DebugCustom::LogWarning(none, "ctx");
    DebugCustom::LogError(none);
    DebugCustom::Log(nullptr);
    DebugCustom::Log(stage::NullableString::Null());
    DebugCustom::LogError(stage::NullableString());
    EXPECT_EQ(capture.Count(), 0u);
    // The empty text is not null: it is written.
    DebugCustom::LogWarning(stage::NullableString(""));
    EXPECT_EQ(capture.Count(), 1u);
}

TEST_F(DebugCustomTest, EachLevelFollowsItsOwnSwitch) {
    LogCapture capture;
    DebugCustom::EnableLog = false;
    DebugCustom::Log("info off");
    DebugCustom::LogWarning("warn on");
    DebugCustom::LogError("error on");
    DebugCustom::EnableLog = true;
    DebugCustom::EnableLogWarn = false;
    DebugCustom::EnableLogError = false;
    DebugCustom::Log(std::string("info on"));
    DebugCustom::LogWarning("warn off");
    DebugCustom::LogError("error off");

    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_EQ(entries[0].message, "warn on");
    EXPECT_EQ(entries[1].level, LogLevel::Error);
    EXPECT_EQ(entries[1].message, "error on");
    EXPECT_EQ(entries[2].level, LogLevel::Info);
    EXPECT_EQ(entries[2].message, "info on");
}

TEST_F(DebugCustomTest, MessageIsWrittenUnchangedWithItsContext) {
    LogCapture capture;
    // Braces and percent signs must not be taken as format directives.
    const std::string text = "{0} {} %s %d \\n \xff";
    DebugCustom::LogError(text, "Hero");
    DebugCustom::Log(std::string_view(""));
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, text);
    EXPECT_EQ(entries[0].context, "Hero");
    EXPECT_EQ(entries[1].message, "");
    EXPECT_EQ(entries[1].context, "");
}

}  // namespace
