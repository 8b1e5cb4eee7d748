/*
 * Drives the process-wide log sink through its static calls and checks what ends up in a log file
 * and in a LogCapture. The sink's configuration outlives a single test, so the fixture puts the
 * defaults back after every case. Captures are scoped objects: they collect messages from
 * construction until they go out of scope, whatever the sink's minimum level is. Messages sent
 * straight to spdlog are expected to arrive in a capture as well.
 */
#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using stage::LogSink;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class LogSinkTest : public ::testing::Test {
protected:
    void TearDown() override { LogSink::ResetToDefaults(); }
};

TEST_F(LogSinkTest, FileGetsEveryLevelWithContextInFront) {
    auto path = std::filesystem::temp_directory_path() /
                ("tervalo_logsink_" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(path);
    stage::LogSinkOptions options;
    options.toStandardError = false;
    options.filePath = path.string();
    ASSERT_TRUE(LogSink::Configure(options));
    // The braces, and the percent sign further down, must come out unchanged: a message is
    // finished text, not a format string.
    LogSink::Write(LogLevel::Info, "first {} line");
    LogSink::Write(LogLevel::Warning, "second", "Camera");
    LogSink::Write(LogLevel::Error, "third %s");
    // Flush has to come before the read, since lines may still sit in a buffer.
    LogSink::Flush();
    std::string text = ReadFile(path);
    EXPECT_NE(text.find("[info] first {} line\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[warning] [Camera] second\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[error] third %s\n"), std::string::npos) << text;
    LogSink::ResetToDefaults();
    std::filesystem::remove(path);
}

TEST_F(LogSinkTest, UnopenableFileIsReportedAndLoggingGoesOn) {
    // A path below a plain file cannot be created, not even by root.
    auto blocker = std::filesystem::temp_directory_path() /
                   ("tervalo_logsink_blocker_" + std::to_string(::getpid()));
    { std::ofstream(blocker) << "x"; }
    // The capture must exist before Configure, because the failure is logged during that call.
    LogCapture capture;
    stage::LogSinkOptions options;
    options.toStandardError = false;
    options.filePath = (blocker / "x.log").string();
    EXPECT_FALSE(LogSink::Configure(options));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot open the log file"));
    std::filesystem::remove(blocker);
}

TEST_F(LogSinkTest, MinimumLevelGatesSinksButCapturesSeeAll) {
    stage::LogSinkOptions options;
    options.minimumLevel = LogLevel::Error;
    LogSink::Configure(options);
    EXPECT_FALSE(LogSink::IsEnabled(LogLevel::Info));
    EXPECT_TRUE(LogSink::IsEnabled(LogLevel::Error));
    LogCapture capture;
    // A living capture makes Info enabled even though the minimum is Error, so callers that ask
    // first still produce the message.
    EXPECT_TRUE(LogSink::IsEnabled(LogLevel::Info));
    LogSink::Write(LogLevel::Info, "seen by capture");
    EXPECT_EQ(capture.Count(LogLevel::Info), 1u);
}

TEST_F(LogSinkTest, NestedCapturesAndThreads) {
    LogCapture outer;
    LogSink::Write(LogLevel::Info, "a");
    {
        LogCapture inner;
        std::thread worker([] {
            for (int i = 0; i < 100; ++i) LogSink::Write(LogLevel::Warning, "w");
        });
        worker.join();
        EXPECT_EQ(inner.Count(), 100u);
    }
    LogSink::Write(LogLevel::Error, "b");
    // One message before the inner capture, 100 from the worker and one after it make 102; the
    // inner capture saw just the worker's 100.
    EXPECT_EQ(outer.Count(), 102u);
    EXPECT_EQ(outer.Messages().front(), "a");
    EXPECT_EQ(outer.Messages().back(), "b");
}

TEST_F(LogSinkTest, DirectSpdlogCallsAreForwarded) {
    LogCapture capture;
    spdlog::warn("clock {} refused", 3);
    spdlog::critical("down");
    spdlog::debug("dropped");
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_EQ(entries[0].message, "clock 3 refused");
    // Critical arrives as Error, and the debug call leaves no entry, hence two entries from three
    // calls.
    EXPECT_EQ(entries[1].level, LogLevel::Error);
}

}  // namespace
