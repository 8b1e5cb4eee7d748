/*
 * Checks a pool of nested time measurements and the binary reports written from them. Start takes
 * the next free FunctionElspTime and makes the innermost running one its parent, and Stop ends it
 * by index. Reset(true) writes the tree to a numbered file while reports remain, and either form
 * of Reset starts a new round. Time comes from FrameClock, which the tests advance by hand, so
 * durations are exact.
 */
#include "Utilites/Time/FunctionElspTime.h"
#include "Utilites/Time/FunctionElspTimeManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "tests/TestPaths.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the test inside a fresh folder: report names are relative.
class ElspTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::FrameClock::ResetInstance();
        old_ = fs::current_path();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("elsp_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        // The old folder is restored first, so the process is not standing in the folder that is
        // about to be removed.
        fs::current_path(old_);
        fs::remove_all(dir_);
        stage::FrameClock::ResetInstance();
    }
    static void Wait(double seconds) { stage::FrameClock::GetInstance().Advance(seconds); }

    fs::path old_;
    fs::path dir_;
};

TEST_F(ElspTimeTest, ThePoolHandsOutAllButItsLastMeasurement) {
    FunctionElspTimeManager manager(3);
    EXPECT_EQ(manager.Start("a"), 0);
    EXPECT_EQ(manager.Start("b"), 1);
    // With three entries only indexes 0 and 1 are handed out. An exhausted pool answers -1, as do
    // pools of size 1, 0 or less.
    EXPECT_EQ(manager.Start("c"), -1);
    manager.Stop(-1);
    stage::LogCapture capture;
    // Index 3 is one past the end of this pool and -2 is no index at all, so each logs an error.
    manager.Stop(3);
    manager.Stop(-2);
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 2u);
    manager.Reset(false);
    EXPECT_EQ(manager.Start("again"), 0);

    EXPECT_EQ(FunctionElspTimeManager(0).Start("x"), -1);
    EXPECT_EQ(FunctionElspTimeManager(1).Start("x"), -1);
    EXPECT_EQ(FunctionElspTimeManager(-4).Start("x"), -1);
}

TEST_F(ElspTimeTest, TheReportWalksTheTreeDepthFirst) {
    FunctionElspTimeManager manager(6);
    const int root = manager.Start("root");
    Wait(0.5);
    const int first = manager.Start("first");
    Wait(0.25);
    manager.Stop(first);
    const int second = manager.Start("\xE4\xB8\xAD");  // started under root again
    Wait(0.125);
    const int inner = manager.Start(stage::NullableString::Null());
    Wait(1.0);
    manager.Stop(inner);
    manager.Stop(second);
    manager.Stop(root);
    EXPECT_EQ(manager.m_listFunc.Get(1)->uParent, manager.m_listFunc.Get(0).get());
    EXPECT_EQ(manager.m_listFunc.Get(2)->uParent, manager.m_listFunc.Get(0).get());
    EXPECT_EQ(manager.m_listFunc.Get(3)->uParent, manager.m_listFunc.Get(2).get());

    // An earlier, longer file of the same name is replaced whole.
    std::ofstream("2prof.dat", std::ios::binary) << std::string(200, 'x');
    // The remaining count is put in front of the path, so this round goes to 2prof.dat and the
    // next would go to 1prof.dat.
    manager.SetWatchNums(2, "prof.dat");
    manager.Reset(true);
    EXPECT_EQ(manager.m_uWatchNums, 1);
    EXPECT_EQ(manager.m_uCurIndex, 0);

    // A parent's time includes its children: root is 0.5 + 0.25 + 0.125 + 1.0 seconds, or 1875 ms.
    // The arguments follow depth-first order, and the null name is expected as an empty one.
    const std::string cmd = std::string(TERVALO_PYTHON) + " " + TERVALO_FIXTURES_DIR +
                            "/elsp_report.py expected.dat root 1875 first 250 \xE4\xB8\xAD 1125 '' 1000";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_EQ(ReadFile("2prof.dat"), ReadFile("expected.dat"));
}

TEST_F(ElspTimeTest, ReportsAreCountedDown) {
    FunctionElspTimeManager manager(4);
    manager.SetWatchNums(2, "prof.dat");
    manager.Stop(manager.Start("one"));
    manager.Reset(true);
    EXPECT_TRUE(fs::exists("2prof.dat"));
    manager.Reset(false);  // no report, none used up
    EXPECT_EQ(manager.m_uWatchNums, 1);
    manager.Reset(true);
    EXPECT_TRUE(fs::exists("1prof.dat"));
    // Nothing measured in between: the earlier round is not reported again.
    EXPECT_EQ(ReadFile("1prof.dat"), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The count has reached 0, so asking for a report writes nothing and the count does not drop
    // below zero.
    manager.Reset(true);
    EXPECT_EQ(manager.m_uWatchNums, 0);
    EXPECT_FALSE(fs::exists("0prof.dat"));

    FunctionElspTimeManager noPath(4);
    noPath.SetWatchNums(1, stage::NullableString::Null());
    // Without a path no report can be written, and the count is not used up.
    noPath.Reset(true);
    EXPECT_EQ(noPath.m_uWatchNums, 1);

    FunctionElspTimeManager badPath(4);
    badPath.SetWatchNums(1, "/no/such/folder/prof.dat");
    stage::LogCapture capture;
    // The count in front makes this a relative path into a folder that does not exist. The failed
    // report is logged and does not use up the count.
    badPath.Reset(true);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "cannot write the report 1/no/such/folder/prof.dat"));
    EXPECT_EQ(badPath.m_uWatchNums, 1);
}

TEST_F(ElspTimeTest, AMeasurementIsNeverItsOwnParent) {
    FunctionElspTime a;
    FunctionElspTime b;
    a.Start("a");
    b.Start("b", &a);
    stage::LogCapture capture;
    a.Start("a", &a);
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 1u);
    // The refused parent is not linked. Starting a again has also emptied its child list, which is
    // why b is added back by hand below.
    EXPECT_EQ(a.listChild.Count(), 0);
    // Moving b under another parent takes it out of its first parent.
    FunctionElspTime c;
    c.Start("c");
    a.listChild.Add(&b);
    b.Start("b", &c);
    EXPECT_EQ(a.listChild.Count(), 0);
    ASSERT_EQ(c.listChild.Count(), 1);
    EXPECT_EQ(c.listChild.Get(0), &b);
}

}  // namespace
