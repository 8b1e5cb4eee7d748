// The two reels of the box opening screen on plain nodes: the track and the
// frame step, the speed stages on game time, the repaints, the stop cell and
// the rest position, and the distance reel with its start delays and its
// rest window.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Town/ScollItemMove.h"
#include "Tervalo/Town/ScollToDrawCtrl.h"
#include "Tervalo/Town/TreasureBoxLogic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

// Runs both reels on real scene nodes under a stepped clock, with a recording box screen in place
// of the real one. Column builds the nodes and the reel, a test starts a spin or sets the reel's
// fields directly, and the fixture then steps frames while the reel moves its cells. Repaints and
// rests come back through the screen registered in the logic hub, so RecordingBox is where a
// spin's outcome is read. Expected times are in game seconds unless a test reads the unscaled
// clock.
constexpr const char* kRestLine = "展示奖励界面...";

// The box screen as the reels see it: what they call back, recorded.
class RecordingBox : public TreasureBoxLogic {
public:
    void RefreshResultByIndex(std::int32_t nIndex, std::int32_t nRand) override {
        repaints.emplace_back(nIndex, nRand);
        // The time is kept beside each repaint under the same position, so that a test can tell in
        // which stage it came.
        repaintTimes.push_back(stage::FrameClock::GetInstance().TimeAsDouble());
    }
    void EndTreasureBoxOpen(std::int32_t nIndex) override { rests.push_back(nIndex); }
    std::vector<std::pair<std::int32_t, std::int32_t>> repaints;
    std::vector<double> repaintTimes;
    std::vector<std::int32_t> rests;
};

class ReelTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<logictest::ScreenRows>();
        // The registry holds a bare pointer to a fixture member, so it must not be used once the
        // fixture is gone.
        host->registry[eUI_TreasureBox] = &box;
        logictest::Install(host);
    }
    void TearDown() override {
        // Drops the hub rows and cached instances that lead to this fixture's box before the box
        // is destroyed; the next test would otherwise start with a dangling pointer.
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
    }
    // A column of n cells with its reel on a track of cell height h.
    template <class Reel = ScollItemMove>
    Reel* Column(std::size_t n, float h = 105.0f) {
        stage::SceneNode* column = fx.GetWorld().CreateNode("Column");
        // The list is shared by the whole fixture, so Y reads the column built last. Zero cells is
        // allowed and leaves only the reel.
        cells.clear();
        for (std::size_t i = 0; i < n; ++i) cells.emplace_back(fx.GetWorld().CreateNode(std::to_string(i + 1), column));
        Reel* reel = column->AddComponent<Reel>();
        if constexpr (std::is_same_v<Reel, ScollItemMove>) {
            // This reel is given the address of the fixture's list, while the distance reel takes
            // a column number, here 0, along with its cells.
            reel->InitScollData(&cells, h);
        } else {
            reel->AddArardImgArr(0, cells, h);
        }
        return reel;
    }
    float Y(std::size_t i) const { return cells[i].Get()->GetPlacement().LocalPosition().y; }
    // Steps until the box has heard of a rest (or the frames run out).
    bool StepToRest(int maxFrames = 3000) {
        // A rest left from an earlier spin would satisfy this at once, so a test that spins more
        // than once must clear the list in between.
        return fx.StepUntil([this] { return !box.rests.empty(); }, maxFrames);
    }

    stage::WorldFixture fx;
    RecordingBox box;
    std::shared_ptr<logictest::ScreenRows> host;
    std::vector<stage::NodeRef> cells;
};

TEST_F(ReelTest, TrackRunsFromTheTopPointDownToTwoCellsBelowTheRestLine) {
    ScollItemMove* reel = Column(10);
    ASSERT_EQ(reel->AniPosV3.size(), 11u);
    ASSERT_EQ(reel->progress.size(), 11u);
    // Ten cells give eleven points, 105 apart: point k lies at 840 - 105k, so point 8 is on the
    // rest line at 0 and point 10 at -210.
    EXPECT_FLOAT_EQ(reel->AniPosV3.front().y, 840.0f);
    EXPECT_FLOAT_EQ(reel->AniPosV3.back().y, -210.0f);
    EXPECT_FLOAT_EQ(reel->MovePosition(8).y, 0.0f);
    EXPECT_FLOAT_EQ(reel->progress[8], 8.0f);
    // A null list changes nothing.
    reel->InitScollData(nullptr, 50.0f);
    EXPECT_EQ(reel->AniPosV3.size(), 11u);
}

TEST_F(ReelTest, ACellPastTheBottomIsDrawnAtTheTopAndKeepsItsFraction) {
    ScollItemMove* reel = Column(10);
    // The track ends at 10, so 10.25 wraps to 0.25. That one call still returns the top point
    // itself, not the 813.75 that 0.25 would give.
    reel->progress[4] = 10.25f;
    const stage::Vector3 at = reel->MovePosition(4);
    EXPECT_FLOAT_EQ(at.y, 840.0f);
    EXPECT_FLOAT_EQ(reel->progress[4], 0.25f);
    reel->progress[4] = 9.5f;
    // Between points the position is interpolated: 840 - 9.5 * 105 = -157.5.
    EXPECT_FLOAT_EQ(reel->MovePosition(4).y, -157.5f);
    // The frame step moves every cell by the scaled delta times the speed.
    fx.Step();
    // The factor 3 is the reel's speed before any stage has set one. With a delta of 1/30 the step
    // is 0.1 and cell 0 moves from 840 to 829.5.
    const float step = fx.Clock().DeltaTime() * 3.0f;
    EXPECT_NEAR(reel->progress[0], step, 1e-5f);
    EXPECT_NEAR(Y(0), 840.0f - 105.0f * step, 1e-3f);
}

TEST_F(ReelTest, DrawFunOutsideTheColumnsOnlyUnfreezes) {
    ScollItemMove* reel = Column(10);
    fx.Step();
    // No stage uses the speed 7, so if a spin had started, the value would change within the two
    // seconds stepped below.
    reel->AniMoveSpeed = 7.0f;
    reel->StopFun();
    reel->DrawFun(8);
    EXPECT_FALSE(reel->isStopUpdatePos);
    EXPECT_EQ(reel->m_nIndex, 8);
    EXPECT_FALSE(reel->IsSpinning());
    fx.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(reel->AniMoveSpeed, 7.0f);
    EXPECT_TRUE(box.rests.empty());
}

TEST_F(ReelTest, ANegativeResultDrawsTheReelsOwnCell) {
    ScollItemMove* reel = Column(6);
    // A fixed seed makes the twenty draws the same in every run.
    stage::ChanceSource::GetInstance().Seed(11);
    for (int k = 0; k < 20; ++k) {
        reel->SetResultIndex(-1);
        EXPECT_GE(reel->m_nRandIndex, 0);
        EXPECT_LE(reel->m_nRandIndex, 5);
    }
    EXPECT_TRUE(reel->m_bHaveResult);
    reel->SetResultIndex(3);
    // A result of zero or more clears the drawn cell back to -1, the value the repaint then passes
    // on.
    EXPECT_EQ(reel->m_nRandIndex, -1);
    // The result flag stays for good, so the stored result repaints.
    reel->RefreshResultInfo();
    ASSERT_EQ(box.repaints.size(), 1u);
    // The first -1 is the column, which was never set here; the second is the cleared draw. The
    // result 3 is not part of the call.
    EXPECT_EQ(box.repaints[0], std::make_pair(-1, -1));
}

TEST_F(ReelTest, StagesRunOneSecondOfGameTimeEachAndRepaintInTheSlowSteps) {
    // An eighth of a second is exact in binary, so eight frames make a whole second and the times
    // can be compared to 1e-9.
    fx.SetFrameDelta(0.125);  // frames that fall on the seconds
    ScollItemMove* reel = Column(10);
    fx.Step();
    reel->InitIndex(2);
    reel->SetResultIndex(4);
    // The stage series of another column repaints with its own column.
    reel->StartRoutine(reel->SetMoveSpeed3(ScollItemMove::kSpinTime, 5));
    // The first speed is already set when StartRoutine returns, before any frame, so the list
    // starts with 1 at second 0.
    std::vector<std::pair<float, double>> speeds = {{reel->AniMoveSpeed, fx.Clock().TimeAsDouble()}};
    const double start = fx.Clock().TimeAsDouble();
    while (!reel->isAutoStop && fx.Clock().TimeAsDouble() - start < 20.0) {
        fx.Step();
        // Only changes are recorded, which works because no two neighbouring stages share a speed.
        if (reel->AniMoveSpeed != speeds.back().first) speeds.emplace_back(reel->AniMoveSpeed, fx.Clock().TimeAsDouble());
    }
    const std::vector<float> expected = {1, 5, 10, 8, 6, 4, 2, 1};
    ASSERT_EQ(speeds.size(), expected.size());
    for (std::size_t k = 0; k < speeds.size(); ++k) {
        EXPECT_FLOAT_EQ(speeds[k].first, expected[k]) << k;
        EXPECT_NEAR(speeds[k].second - start, static_cast<double>(k), 1e-9) << k;
    }
    // Eight stages of one second each, so the stop is armed at second 8, one second after the last
    // change of speed.
    EXPECT_NEAR(fx.Clock().TimeAsDouble() - start, 8.0, 1e-9);
    ASSERT_EQ(box.repaints.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        // Column 5 was passed to the routine and column 2 to InitIndex. Repaints carry the 5, at
        // seconds 3 to 6 as the speed drops to 8, 6, 4 and 2, while the rest below reports 2.
        EXPECT_EQ(box.repaints[k], std::make_pair(5, -1));
        EXPECT_NEAR(box.repaintTimes[k] - start, 3.0 + static_cast<double>(k), 1e-9);
    }
    // Armed, the reel rests once at the stop cell's next wrap.
    stage::LogCapture log;
    ASSERT_TRUE(StepToRest());
    EXPECT_EQ(box.rests, std::vector<std::int32_t>{2});
    EXPECT_TRUE(reel->isStopUpdatePos);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, kRestLine));
    // At the last speed of 1 a cycle of ten cells takes 10 seconds, so 12 would be enough for the
    // stop cell to wrap a second time.
    fx.StepSeconds(12.0);
    EXPECT_EQ(box.rests.size(), 1u);
}

TEST_F(ReelTest, AStopCellThatHasJustWrappedTurnsAlmostOneMoreCycle) {
    ScollItemMove* reel = Column(10);
    fx.Step();
    const std::size_t stop = ScollItemMove::StopCell(10);
    ASSERT_EQ(stop, 3u);
    // Puts stop cell 3 at 0.01 and the others in order behind it, cell 4 at 1.01 and cell 2 at
    // 9.01. Adding 10 before subtracting keeps the unsigned value from going below zero.
    for (std::size_t i = 0; i < 10; ++i) reel->progress[i] = static_cast<float>((i + 10 - stop) % 10) + 0.01f;
    // Speed and arming are set directly, which skips the eight seconds of stages.
    reel->AniMoveSpeed = 1.0f;
    reel->isAutoStop = true;
    const double start = fx.Clock().TimeAsDouble();
    ASSERT_TRUE(StepToRest(1000));
    // From 0.01 to the wrap at 10 is 9.99 cells, or 9.99 seconds at speed 1. The wrap is noticed
    // on a frame, hence the tolerance of one frame.
    EXPECT_NEAR(fx.Clock().TimeAsDouble() - start, 9.99, 1.0 / 30.0 + 1e-3);
}

TEST_F(ReelTest, TheResultCellRestsOnTheRestLineForEveryColumnSize) {
    for (const std::size_t n : {10u, 3u, 2u}) {
        box.rests.clear();
        ScollItemMove* reel = Column(n);
        fx.Step();
        reel->DrawFun(0);
        ASSERT_TRUE(StepToRest()) << n;
        // The reel stops on the frame that sees the wrap, so the cell may have passed the line by
        // up to one frame's travel: 3.5 units at speed 1 and a delta of 1/30.
        const float frameStep = fx.Clock().DeltaTime() * reel->AniMoveSpeed * 105.0f;
        EXPECT_NEAR(Y(1), 0.0f, frameStep + 1e-3f) << n;
        // A column of two has no cell 2 to read.
        if (n >= 3) {
            EXPECT_GT(Y(0), Y(1)) << n;
            EXPECT_LT(Y(2), Y(1)) << n;
        }
        // The cell list still leads to this column only until the next Column call clears it, so
        // the parent has to be switched off here.
        cells.front().Get()->Parent()->SetActive(false);
    }
}

TEST_F(ReelTest, AColumnWithoutCellsRestsWhenItsStopIsArmed) {
    ScollItemMove* reel = Column(0);
    fx.Step();
    reel->DrawFun(6);
    // Stops just short of the eighth second, when the stages end and the stop is armed. With no
    // cell to wait for, the rest follows within the next frames.
    fx.StepSeconds(7.9);
    EXPECT_TRUE(box.rests.empty());
    ASSERT_TRUE(StepToRest(30));
    EXPECT_EQ(box.rests, std::vector<std::int32_t>{6});
}

TEST_F(ReelTest, TheTimeScaleStretchesTheStagesInRealTime) {
    fx.SetFrameDelta(0.125);
    ScollItemMove* reel = Column(10);
    fx.Step();
    fx.Clock().SetTimeScale(0.5f);
    const double real = fx.Clock().UnscaledTimeAsDouble();
    reel->DrawFun(1);
    ASSERT_TRUE(fx.StepUntil([&] { return reel->isAutoStop; }, 1000));
    // The stages take 8 seconds of game time, which at half scale last 16 on the unscaled clock.
    EXPECT_NEAR(fx.Clock().UnscaledTimeAsDouble() - real, 16.0, 1e-9);
    fx.Clock().SetTimeScale(1.0f);
}

// ---- the distance reel -----------------------------------------------------

TEST_F(ReelTest, DistanceReelKeepsItsFirstCellsAndClampsItsResult) {
    auto* reel = Column<ScollToDrawCtrl>(6, 100.0f);
    reel->SetResultIndex(-2);
    EXPECT_EQ(reel->m_nResultIndex, 0);
    ASSERT_EQ(reel->AniPosV3.size(), 6u);
    EXPECT_FLOAT_EQ(reel->AniPosV3.front().y, 200.0f);
    // Six cells give six points here, not seven: point k lies at 200 - 100k, so the rest line is
    // point 2.
    EXPECT_FLOAT_EQ(reel->AniPosV3[2].y, 0.0f);
    const std::vector<stage::NodeRef> first = reel->ArardImgArr;
    std::vector<stage::NodeRef> other = {stage::NodeRef(fx.GetWorld().CreateNode("x"))};
    // A second call takes over the column number and the height, but leaves the first cells and
    // the track built from them.
    reel->AddArardImgArr(3, other, 50.0f);
    EXPECT_EQ(reel->m_nIndex, 3);
    EXPECT_FLOAT_EQ(reel->m_fGridHeight, 50.0f);
    EXPECT_EQ(reel->ArardImgArr.size(), first.size());
    EXPECT_FLOAT_EQ(reel->AniPosV3.front().y, 200.0f);
}

TEST_F(ReelTest, DistanceReelPlacesItsCellsSetsOffLateAndRestsInItsWindow) {
    fx.SetFrameDelta(0.125);
    auto* reel = Column<ScollToDrawCtrl>(6, 100.0f);
    fx.Step();
    stage::LogCapture log;
    reel->DrawFun(2, 4);
    // Placement is logged at Error level, so the six errors counted below match the six cells and
    // do not mean a failed spin.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Init pGrid_0 Pos:(0.0, 0.0, 0.0)"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Init pGrid_4 Pos:(0.0, 200.0, 0.0)"));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 6u);
    // Cells 0 to 3 go down from the rest line in steps of 100, while cell 4 starts at the top
    // point, 200.
    EXPECT_FLOAT_EQ(Y(3), -300.0f);
    EXPECT_TRUE(reel->isStopUpdatePos);
    const double start = fx.Clock().TimeAsDouble();
    ASSERT_TRUE(fx.StepUntil([&] { return !reel->isStopUpdatePos; }, 100));
    // The cells are placed at once but stay frozen for the first second; then they set off at full
    // speed 10.
    EXPECT_NEAR(fx.Clock().TimeAsDouble() - start, 1.0, 1e-9);
    EXPECT_FLOAT_EQ(reel->AniMoveSpeed, 10.0f);
    ASSERT_TRUE(fx.StepUntil([&] { return reel->AniMoveSpeed == 3.0f; }, 200));
    EXPECT_NEAR(fx.Clock().TimeAsDouble() - start, 4.0, 1e-9);
    ASSERT_TRUE(fx.StepUntil([&] { return reel->isAutoStop; }, 100));
    EXPECT_NEAR(fx.Clock().TimeAsDouble() - start, 4.75, 1e-9);
    ASSERT_TRUE(StepToRest());
    // The rest reports column 0, given when the cells were added, and not the 2 passed to DrawFun.
    EXPECT_EQ(box.rests, std::vector<std::int32_t>{0});
    // The chosen cell 4 comes to rest slightly below the line, between -50 and -30, and not on 0
    // as with the other reel.
    EXPECT_GE(Y(4), -50.0f);
    EXPECT_LE(Y(4), -30.0f);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, kRestLine));
}

TEST_F(ReelTest, DistanceReelRefusesASpinOfFewerThanFourCells) {
    auto* reel = Column<ScollToDrawCtrl>(3, 100.0f);
    stage::LogCapture log;
    reel->DrawFun(0, 1);
    // The refusal comes before any routine starts, and its one error is the only log line at that
    // level, so no placement was logged either.
    EXPECT_EQ(reel->Routines().Count(), 0u);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
}

}  // namespace
