// The gyroscope's reports: the server's settings, the attitude report with
// its threshold and period, the one-second samples and their log, and the
// bodies of requests 331 and 189.

#include "Tervalo/Verify/GyroTelemetry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/input/InputScript.h"
#include "Stage/input/InputState.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Messages/Msg_C_S_ReqSendGyroData.h"
#include "Tervalo/Messages/Msg_C_S_Send_Action.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Logic/GyroSettings.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

// Every test starts from fresh singletons and a default-constructed telemetry object. The tests
// feed the device through InputState and read the result from the queue of MsgMgrInstance, so no
// connection is needed.
class GyroTelemetryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // This has to follow Reset, which puts NetworkUtility back to its defaults and would undo
        // a callback installed earlier.
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    }
    void TearDown() override { Reset(); }
    // Runs before and after each test, so that neither state left by an earlier test nor state
    // made here leaks across. The settings have no reset of their own in use here; assigning a
    // default object through the reference restores them.
    static void Reset() {
        stage::InputState::ResetInstance();
        stage::FrameClock::ResetInstance();
        stage::ChanceSource::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        GameLogicManager::ResetInstance();
        GameMain::ResetInstance();
        GyroSettings::Instance() = GyroSettings{};
    }
    // Both values are set before BeginFrame, so the frame that the next update looks at starts
    // with them.
    static void Device(bool supported, const stage::Rotation& attitude) {
        stage::InputState& input = stage::InputState::GetInstance();
        input.SetGyroSupported(supported);
        input.SetGyroAttitude(attitude);
        input.BeginFrame();
    }
    static void Attitude(const stage::Rotation& attitude) { Device(true, attitude); }
    static GyroSettings& Settings() { return GyroSettings::Instance(); }
    // The attitude reports queued so far.
    static std::vector<const Msg_C_S_ReqSendGyroData*> Reports() {
        std::vector<const Msg_C_S_ReqSendGyroData*> out;
        const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
        for (int i = 0; i < queue.Count(); ++i) {
            // Messages of other types in the queue are skipped. The pointers are borrowed: they
            // stay valid only while the queue holds the messages.
            if (auto* m = dynamic_cast<const Msg_C_S_ReqSendGyroData*>(queue.Get(i).get())) out.push_back(m);
        }
        return out;
    }
    // Reports on, one-second period, the first report already out.
    GyroTelemetry& Started(int threshold) {
        // Threshold 5 gives the text "1*0*1*5": reports on, a piece that is not read, a period of
        // 1 s, then the threshold.
        Settings().ParseGyroConfig("1*0*1*" + std::to_string(threshold));
        Attitude(stage::Rotation());
        // The time step of 0 lets the first report out without using up any of the period, so a
        // test can count its own frames from zero.
        gyro.UpdateGyroInfo(GameMain::eGame, 0.0f);
        return gyro;
    }

    // Tests that need a second run assign a fresh object here. That clears the telemetry's own
    // state but not the queue or the settings.
    GyroTelemetry gyro;
};

TEST_F(GyroTelemetryTest, TheControlTextSetsReportsPeriodThresholdAndTheLogBounds) {
    GyroSettings::Instance().ParseGyroConfig("1*0*2*5");
    // A reference, so the checks below see each later parse without fetching the settings again.
    const GyroSettings& settings = Settings();
    EXPECT_TRUE(settings.HaveSendInitGyro());
    EXPECT_EQ(settings.GyroTotalUpdateTime(), 2.0f);
    EXPECT_EQ(settings.GyroErrorCount(), 5);
    EXPECT_EQ(settings.GyroTotalUpdateTimeExMin(), 0.0f) << "four parts leave the log off";

    // Six parts also set the log's bounds: period 3, threshold 4, lower bound 5, upper bound 6.
    // The values differ from each other so that a mixed-up position would show.
    Settings().ParseGyroConfig("0*x*3*4*5*6");
    EXPECT_FALSE(settings.HaveSendInitGyro()) << "the second piece is never read";
    EXPECT_EQ(settings.GyroTotalUpdateTimeExMax(), 6.0f);
    // A text is taken whole or not at all. Too few parts, or one bad number among those that are
    // read, must leave the values of the parse above. A partial parse would show: "1*0*x*5" would
    // turn the flag on, and "y*0*2*5" would change the period from 3 to 2.
    for (const char* ignored : {"1*0*2", "1*0*x*5", "1*0*2*5*x*9", "y*0*2*5", ""}) {
        Settings().ParseGyroConfig(ignored);
        EXPECT_FALSE(settings.HaveSendInitGyro()) << ignored;
        EXPECT_EQ(settings.GyroTotalUpdateTime(), 3.0f) << ignored;
        EXPECT_EQ(settings.GyroTotalUpdateTimeExMin(), 5.0f) << ignored;
    }
}

TEST_F(GyroTelemetryTest, TheFirstReportGoesOutInAWorldStateAndSwitchesTheGyroscopeOn) {
    Settings().ParseGyroConfig("1*0*1*0");
    Device(true, stage::Rotation(0.1f, 0.2f, 0.3f, 0.927f));
    // The step of 1 s is a full period, so it is the login state that holds the report back and
    // not the time.
    gyro.UpdateGyroInfo(GameMain::eLogin, 1.0f);
    EXPECT_TRUE(Reports().empty()) << "not in the world";
    gyro.UpdateGyroInfo(GameMain::eProbe, 1.0f);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_TRUE(stage::InputState::GetInstance().Gyro().enabled);
    // The body against python3's json: the values × 1000, w never sent, the
    // open flag as it was before the switch.
    auto* first = const_cast<Msg_C_S_ReqSendGyroData*>(Reports()[0]);
    // The body goes through a file whose path is an argument, which keeps the JSON's own quotes
    // out of the shell command.
    const auto file = externaltool::TempPath("gyro331");
    externaltool::WriteFile(file, bodies::Body(*first));
    const std::string decoded =
        externaltool::RunCommand(externaltool::Python() +
                                 " -c \"import json,sys; d=json.load(open(sys.argv[1])); "
                                 "print(' '.join(k + '=' + d[k] for k in d))\" \"" + file.string() + "\"")
            .out;
    std::filesystem::remove(file);
    // The keys are printed in the order they stand in the body, so the order is checked too.
    // Joining with + works only on strings, so each value must be a JSON string. 0.1, 0.2 and 0.3
    // become 100, 200 and 300, and the change values are 0 because there is no earlier attitude to
    // differ from.
    EXPECT_EQ(decoded, "1IT=1 2IN=0 3CE=0 4CX=0 5CY=0 6CZ=0 7AX=100 8AY=200 9AZ=300\n");
}

TEST_F(GyroTelemetryTest, ADeviceWithoutAGyroscopeSendsOnlyTheFirstReport) {
    Settings().ParseGyroConfig("1*0*1*0");
    Device(false, stage::Rotation());
    // Threshold 0 would give a report at the end of every period if the gyroscope were on. Four
    // frames of a full period each must still leave just the first report.
    for (int frame = 0; frame < 4; ++frame) gyro.UpdateGyroInfo(GameMain::eGame, 1.0f);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_FALSE(Reports()[0]->bIsSupport);
    EXPECT_FALSE(stage::InputState::GetInstance().Gyro().enabled);
}

TEST_F(GyroTelemetryTest, TheThresholdComparesThousandthsInFloat) {
    // The cases fix three rules: the limit itself counts as a change (0.005 against 5), a
    // difference of 0 reaches a threshold of 0, and the sign does not matter (-0.005 against 5).
    struct Case {
        float x;
        int threshold;
        bool change;
    };
    // 0.005f × 1000 is exactly 5 in float; in double it would truncate to 4.
    const Case cases[] = {{0.004f, 5, false}, {0.005f, 5, true}, {0.0f, 0, true}, {-0.005f, 5, true}};
    for (const Case& c : cases) {
        GyroTelemetry fresh;
        // Without a new object the attitude stored in the previous case would be the one compared
        // against, and no first report would go out.
        gyro = fresh;
        Started(c.threshold);
        Attitude(stage::Rotation(c.x, 0.0f, 0.0f, 1.0f));
        // A step of 0.1 s stays inside the period of 1 s, so the change flag is seen as soon as it
        // is set, before any report could follow.
        gyro.UpdateGyroInfo(GameMain::eGame, 0.1f);
        EXPECT_EQ(gyro.IsChange(), c.change) << c.x << " against " << c.threshold;
    }
}

TEST_F(GyroTelemetryTest, AChangeIsReportedWhenItsPeriodEndsAtMostOncePerPeriod) {
    Started(5);
    Attitude(stage::Rotation(0.2f, 0.0f, 0.0f, 0.98f));
    std::vector<std::size_t> reports;
    // Seven frames of 0.4 s cover two periods, ending at frames 3 and 6. The attitude stays the
    // same after the jump, so only the first of them reports.
    for (int frame = 1; frame <= 7; ++frame) {
        gyro.UpdateGyroInfo(GameMain::eGame, 0.4f);
        reports.push_back(Reports().size());
    }
    // 0.4, 0.8, 1.2: the period ends on every third frame and starts at 0.
    EXPECT_EQ(reports, (std::vector<std::size_t>{1, 1, 2, 2, 2, 2, 2}))
        << "after the first period the stored attitude is the current one";
    // Index 0 is the first report from Started. The change is measured from the attitude Started
    // gave, whose x is 0, hence 200 for both the change and the attitude.
    const auto* report = Reports()[1];
    EXPECT_TRUE(report->bChange);
    EXPECT_EQ(report->nChangeX, 200);
    EXPECT_EQ(report->nAttitudeX, 200);

    gyro = GyroTelemetry{};
    Started(0);  // threshold 0: every period with the gyroscope on
    // The queue still holds the reports of the first half, so the new ones are counted from here,
    // after Started has added its own.
    const std::size_t before = Reports().size();
    // Six frames of 0.5 s end three periods. The attitude never moves, and each period still
    // reports, since a difference of 0 reaches the threshold of 0.
    for (int frame = 0; frame < 6; ++frame) gyro.UpdateGyroInfo(GameMain::eGame, 0.5f);
    EXPECT_EQ(Reports().size(), before + 3);
}

TEST_F(GyroTelemetryTest, SamplesCountChangesOnceASecondAndTheLogGoesOutAtItsInterval) {
    // Reports are off, so only the log can reach the queue. Equal bounds of 3 and 3 make the drawn
    // interval exactly 3 s, whatever the random source gives.
    Settings().ParseGyroConfig("0*0*1*0*3*3");
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    const stage::Rotation a = stage::Rotation::Euler(10.0f, 20.0f, 30.0f);
    const stage::Rotation b = stage::Rotation::Euler(10.0f, 25.0f, 30.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const stage::Rotation outside(nan, 0.0f, 0.0f, 1.0f);
    // One sample a second: a, a, b, then one outside the range.
    const stage::Rotation samples[] = {a, a, b, outside};
    for (const stage::Rotation& r : samples) {
        // Slightly more than one second, so that rounding in the summed clock cannot leave a step
        // short of the sampling interval.
        clock.Advance(1.01);
        Attitude(r);
        gyro.UpdateGyroInfo();
        gyro.UpdateGyroInfo();  // within the same second: no sample
    }
    // The interval of 3 s was drawn at the first sample (1.01 s); the log
    // went out at 4.04 s, the sample outside the range in its total only.
    const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
    // Exactly one message: the log fell due at 1.01 + 3 = 4.01 s, which the third sample at 3.03 s
    // does not reach and the fourth at 4.04 s does.
    ASSERT_EQ(queue.Count(), 1);
    const auto* log = dynamic_cast<const Msg_C_S_Send_Action*>(queue.Get(0).get());
    ASSERT_NE(log, nullptr);
    // The 4 is the total of samples, including the one outside the range. One change was counted,
    // from a to b; the repeated a adds none.
    EXPECT_EQ(std::vector<int>({log->nActiveType, log->nValue1, log->nValue2, log->nValue3, log->nValue4,
                                log->nValue5, log->nValue6}),
              std::vector<int>({3, 1, 4, 1, 0, 0, 0}));
    // Both counters start again once the log is out, so each log covers its own interval.
    EXPECT_EQ(gyro.GyroTotalCount(), 0);
    EXPECT_EQ(gyro.GyroChangedCount(), 0);
    // The bounds 0 and 360 belong to the range. A NaN fails every ordered comparison, so one such
    // angle is enough to put the attitude outside.
    EXPECT_TRUE(GyroTelemetry::InRange(0.0f, 360.0f, 180.0f));
    EXPECT_FALSE(GyroTelemetry::InRange(nan, 0.0f, 0.0f));
}

TEST_F(GyroTelemetryTest, AttitudesWithADotProductAboveTheLimitAreTheSame) {
    // Four parts leave the log off, so nothing clears the counters before they are read at the
    // end.
    Settings().ParseGyroConfig("0*0*1*0");
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    const stage::Rotation a = stage::Rotation::Euler(10.0f, 20.0f, 30.0f);
    const stage::Rotation near = stage::Rotation::Euler(10.0f, 20.05f, 30.0f);
    // Checks the test's own premise: turning by 0.05 degrees gives a dot product of about
    // cos(0.025°), which differs from 1 by roughly 0.0000001.
    ASSERT_GT(stage::Rotation::Dot(a, near), 0.999999f);
    for (const stage::Rotation& r : {a, near, a}) {
        // 1.5 s is longer than the sampling interval, so each of the three attitudes is sampled
        // and the total comes to 3.
        clock.Advance(1.5);
        Attitude(r);
        gyro.UpdateGyroInfo();
    }
    EXPECT_EQ(gyro.GyroTotalCount(), 3);
    EXPECT_EQ(gyro.GyroChangedCount(), 0);
}

// The frame driver's update pass as the root script runs it each frame.
class UpdatePass : public stage::NodeComponent {
public:
    // Goes through GameMain, so the reports in the next test come from the telemetry that GameMain
    // drives and not from the fixture's gyro member.
    void OnFrame() override {
        const stage::FrameClock& clock = stage::FrameClock::GetInstance();
        GameMain::GetInstance().SingletonUpdate(clock.Time(), clock.DeltaTime());
    }
};

TEST_F(GyroTelemetryTest, TheStateMachinesUpdateReportsTheScriptedAttitudes) {
    stage::WorldFixture fx;
    fx.SetFrameDelta(0.25);
    // Installed again once the world fixture exists, so the callback is in place whatever that
    // construction did before.
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    // The state has to be a world state, otherwise even the first report would be held back.
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    GyroSettings::Instance().ParseGyroConfig("1*0*1*5");
    // Support is there from frame 0, when the first report goes out. The attitude moves on frame
    // 1, so the change is noticed at 0.1 × 1000 = 100 against a threshold of 5 but has to wait for
    // the period to end.
    fx.Script().At(0).Do([](stage::InputState& input) { input.SetGyroSupported(true); });
    fx.Script().At(1).Gyro(stage::Rotation(0.0f, 0.1f, 0.0f, 0.995f));
    fx.GetWorld().CreateNode("Game")->AddComponent<UpdatePass>();
    std::vector<std::size_t> reports;
    // The count rises to 2 at index 4: frames 1 to 4 add four steps of 0.25 s, which fill the
    // period of 1 s.
    for (int frame = 0; frame < 6; ++frame) {
        fx.Step();
        reports.push_back(Reports().size());
    }
    // The first report, then the change of frame 1 when the period ends at 1.0 s.
    EXPECT_EQ(reports, (std::vector<std::size_t>{1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(Reports()[1]->nChangeY, 100);
}

}  // namespace
