// The crash reporter's set-up, the log extras and the exception test, whose
// uncaught failures reach the reporter's handler through the frame hooks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneScripts/Platform/DedizeZivuException.h"
#include "Stage/core/LogSink.h"
#include "Stage/device/CrashReporter.h"
#include "Stage/input/AppInfo.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"

namespace {

using stage::CrashLogLevel;
using stage::CrashReporter;

// Runs one entry of the exception test in its frame hook, as a developer
// screen would.
class Trigger : public stage::NodeComponent {
public:
    // Set by the fixture before the first frame; not owned.
    DedizeZivuException* target = nullptr;
    // The entry to raise on the next frame. -100 means nothing is pending; -1 could not serve,
    // since it is one of the tested entries.
    int index = -100;
    int frames = 0;
    void OnFrame() override {
        // Counted before the raise, so a frame that ends in an exception is still counted.
        ++frames;
        // The exchange puts -100 back before TrigException runs. If the reset came after the call,
        // a throwing entry would skip it and raise again on every later frame.
        if (index != -100) target->TrigException(std::exchange(index, -100));
    }
};

// Places the crash component and the trigger on one node. The static Instance is dropped in
// TearDown, before the world member that holds the component is destroyed.
class DedizeZivuExceptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformSdkValues v;
        // The two ids differ so that a test can tell which one was handed to the reporter.
        v.CrashAppIDForAndroid = "0a1b2c3d4e";
        v.CrashAppIDForiOS = "9f8e7d6c5b";
        v.CrashUserID = "player";
        PlatformSdkSettings::SetValues(v);
        stage::SceneNode* node = fx.GetWorld().CreateNode("Start");
        crash = node->AddComponent<DedizeZivuException>();
        trigger = node->AddComponent<Trigger>();
        trigger->target = crash;
        fx.Step();
    }
    void TearDown() override {
        DedizeZivuException::Instance.Reset();
        PlatformSdkSettings::ResetToDefaults();
    }
    CrashReporter& Reporter() { return CrashReporter::GetInstance(); }

    stage::WorldFixture fx;
    DedizeZivuException* crash = nullptr;
    Trigger* trigger = nullptr;
};

TEST_F(DedizeZivuExceptionTest, InitSetsTheReporterUpInOrderWithTheAndroidIdOnEveryPlatform) {
    EXPECT_EQ(DedizeZivuException::GetInstance(), crash);
    // The platform is switched to iPhone before Init, yet the expected start line carries
    // 0a1b2c3d4e, the Android id, and not 9f8e7d6c5b.
    stage::AppInfo::GetInstance().SetPlatform(stage::PlatformKind::IPhonePlayer);
    DedizeZivuException::GetInstance()->Init();
    EXPECT_EQ(Reporter().Calls(), (std::vector<std::string>{"DebugMode 0", "Defaults default null player 0",
                                                            "Start 0a1b2c3d4e", "Handler", "SceneTag 3450"}));
}

TEST_F(DedizeZivuExceptionTest, EachTestEntryRaisesReportsOrWritesWhatItsRowSays) {
    crash->Init();
    // One row of expectations. At most one of unhandled and caught is filled; when both are empty,
    // no report may be added.
    struct Case {
        int index;
        const char* unhandled;  // the reported error's text, "" for none
        const char* caught;     // the handled report's error, "" for none
        const char* console;    // a console line it writes, nullptr for none
    };
    // Texts are compared exactly, so the trailing spaces matter. A console of "" demands an empty
    // line, as for entry 26, while nullptr checks nothing.
    const Case cases[] = {
        {0, "Non-Fatal error, a base exception", "", nullptr},
        {1, "Fatal error, a system exception", "", nullptr},
        {3, "Fatal error, ArgumentException ", "", nullptr},
        {5, "", "", nullptr},
        {7, "Fatal error, FileAccessException ", "", nullptr},
        {12, "Non-Fatal error, IndexOutOfException ", "", nullptr},
        {17, "", "Fatal error, FileNotFoundException ", nullptr},
        {20, "", "Fatal error, PathTooLongException ", nullptr},
        {22, "Fatal error, NotFiniteNumberException ", "", nullptr},
        {23, "", "", nullptr},
        {24, "Fatal error, OOM", "", nullptr},
        {25, "Object reference not set to an instance of an object", "", "it will throw NullReferenceException"},
        {26, "", "", ""},
        {27, "Tag: test is not defined.", "", "it will look up the undefined tag test"},
        {28, "", "", nullptr},
        {29, "", "", nullptr},
        {-1, "", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        stage::LogCapture log;
        // The reporter keeps its reports and lines across the rows, so each row remembers the
        // sizes and looks only at what was added after them.
        const std::size_t reportsBefore = Reporter().Reports().size();
        const std::size_t logBefore = Reporter().LogLines().size();
        trigger->index = c.index;
        const int frames = trigger->frames;
        // The first frame takes the index and may throw; the second shows that the loop goes on
        // after an uncaught failure. With frames at 4 before the step, it must read 6 afterwards.
        fx.Step(2);
        EXPECT_EQ(trigger->frames, frames + 2) << "the next frame runs";
        const auto lines = Reporter().LogLines();
        // Guards the index below. The first new line must be the announcement of the entry,
        // written before anything is raised.
        ASSERT_GT(lines.size(), logBefore);
        EXPECT_EQ(lines[logBefore].level, CrashLogLevel::Info);
        EXPECT_EQ(lines[logBefore].text, "Trigge Exception: " + std::to_string(c.index));
        const auto reports = Reporter().Reports();
        // Copies only the reports this row produced: with 3 before and 4 now, the vector holds the
        // one at index 3.
        std::vector<CrashReporter::Report> added(reports.begin() + static_cast<long>(reportsBefore), reports.end());
        const bool expectReport = *c.unhandled != '\0' || *c.caught != '\0';
        ASSERT_EQ(added.size(), expectReport ? 1u : 0u);
        if (expectReport) {
            // A filled caught text means the entry handled its own exception and reported it;
            // otherwise the report came from the uncaught path.
            EXPECT_EQ(added[0].handled, *c.caught != '\0');
            EXPECT_EQ(added[0].error, *c.caught != '\0' ? c.caught : c.unhandled);
            if (added[0].handled) {
                EXPECT_EQ(added[0].message, "Caught an exception.");
            }
        }
        if (c.console != nullptr) {
            const auto m = log.Messages();
            EXPECT_NE(std::find(m.begin(), m.end(), c.console), m.end());
        }
        // These two entries leave no report at all, so their only visible trace beyond the
        // announcement is an error line in the log.
        if (c.index == 29 || c.index == -1) {
            EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Fatal error, out of memory"));
        }
    }
}

TEST_F(DedizeZivuExceptionTest, EntrySevenRaisesAFieldAccessFailureBehindItsFileAccessLabel) {
    EXPECT_EQ(crash->selGridItems[7], "FileAccessException");
    try {
        // Called directly and not through the trigger, so the exception reaches this catch instead
        // of the frame hook's handling.
        crash->TrigException(7);
        FAIL() << "nothing raised";
    } catch (const TriggeredError& e) {
        // The kind and the text disagree: the kind says FieldAccessException, while the label and
        // the message say FileAccessException. Both are pinned here as they are.
        EXPECT_EQ(e.Kind(), "FieldAccessException");
    }
    const auto lines = Reporter().LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].level, CrashLogLevel::Warning);
    EXPECT_EQ(lines[1].text, "Throw exception: FieldAccessException: Fatal error, FileAccessException ");
    // Entry 25 throws the engine's own null reference type and not a TriggeredError, so the catch
    // above would not take it.
    EXPECT_THROW(crash->TrigException(25), stage::NullReferenceError);
}

TEST_F(DedizeZivuExceptionTest, TheLogExtrasNameTheDeviceInTheirOrder) {
    stage::ScreenInfo::GetInstance().SetSize(1920, 1080);
    stage::DeviceFacts d;
    d.model = "Pixel";
    d.graphicsDeviceId = 42;
    d.systemMemoryMB = 7800;
    stage::AppInfo::GetInstance().SetDevice(d);
    const auto extras = crash->MyLogCallbackExtrasHandler();
    std::vector<std::string> keys;
    for (const auto& [key, value] : extras) keys.push_back(key);
    // The extras are a sequence of pairs, not a sorted map, so the order itself is checked. The
    // index checks below rely on it: 5 is gDId and 11 is systemMemorySize.
    EXPECT_EQ(keys, (std::vector<std::string>{"ScreenSolution", "deviceModel", "deviceName", "deviceType",
                                              "deviceUId", "gDId", "gDName", "gDVdr", "gDVer", "gDVdrID",
                                              "graphicsMemorySize", "systemMemorySize", "engineVersion"}));
    EXPECT_EQ(extras[0].second, "1920x1080");
    EXPECT_EQ(extras[1].second, "Pixel");
    EXPECT_EQ(extras[5].second, "42");
    EXPECT_EQ(extras[11].second, "7800");
    // Building the extras also writes a reporter line of its own, which must be the latest one.
    EXPECT_EQ(Reporter().LogLines().back().text, "extra handler");
}

}  // namespace
