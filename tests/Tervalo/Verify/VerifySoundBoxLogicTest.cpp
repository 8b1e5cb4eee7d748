// The count puzzle on the injected real-time clock: stages and signals,
// the gaps, OK during the signals, the forms and their permission, the
// typed counts, the sound switches and the texts.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/ui/TextField.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VCodeResult.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VCode_LookTips.h"
#include "Tervalo/Verify/VerifySoundBoxLogic.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Verify/VerifyBoxFixture.h"

namespace {

// Stands in for the phone. A vibration and a plain play of sound 1 both add a time stamp to the
// one signals list, so a test can count signals and measure gaps without caring which kind was
// given. The now function has to be set before the first signal, since calling an empty
// std::function throws.
struct RecordingPlatform : IVerifyPlatform {
    bool GetActiveInfo() override { return false; }
    bool HasPermission(const std::string&) override { return permitted; }
    // The request is only noted. permitted stays as the test set it, so asking does not count as
    // being granted.
    void RequestPermission(const std::string& name) override { requested.push_back(name); }
    void Vibrate() override { signals.push_back(now()); }
    void PlaySound(int id, float volume, bool loop) override {
        // A looped play, another volume or another id leaves no stamp and so shows up as a missing
        // signal in the counts.
        if (id == 1 && volume == 1.0f && !loop) signals.push_back(now());
    }
    std::function<std::int64_t()> now;
    bool permitted = false;
    std::vector<std::string> requested;
    std::vector<std::int64_t> signals;
};

class VerifySoundBoxLogicTest : public verifytest::VerifyBoxFixture {
protected:
    void SetUp() override {
        VerifyBoxFixture::SetUp();
        // Time moves only when a test adds to ns, which makes the gaps repeatable. The lambda
        // holds this fixture, so TearDown has to take it out of the clock again before the fixture
        // goes.
        stage::FrameClock::GetInstance().SetMonotonicSource([this] { return std::chrono::nanoseconds(ns); });
        // The game has run a while: the first signal's due time has passed.
        ns += 5'000'000'000;
        platform->now = [this] { return Ms(); };
        HostSlot<IVerifyPlatform>::Set(platform);
        tips = std::make_unique<logiccommontest::TipsScreen>();
        // The tips the box shows: the vibration refused, the replay locked, a bad count.
        tablefixture::Install<CStringTable, CStringTableFixture>({{{"m_nID", "927"}, {"m_strInfo", "bad count"}},
                                                                 {{"m_nID", "1145"}, {"m_strInfo", "no vibration"}},
                                                                 {{"m_nID", "1150"}, {"m_strInfo", "replay later"}}});
        Load(sound, "VerifySoundBox");
        sound.SetVisible(false);
    }
    // The clock and the string table are shared by the whole process. Both are reset here so that
    // neither the lambda on this fixture nor the three tip rows reach a later test.
    void TearDown() override {
        stage::FrameClock::GetInstance().SetMonotonicSource(nullptr);
        CStringTable::m_instance = nullptr;
        VerifyBoxFixture::TearDown();
    }
    // Seconds become whole milliseconds and the cast drops the fraction: 12.3456 s gives 12345.
    std::int64_t Ms() const {
        return static_cast<std::int64_t>(stage::FrameClock::GetInstance().RealtimeSinceStartup() * 1000.0f);
    }
    // Frames of 10 ms until the signals end or the time is up.
    void RunSignals(int maxMs = 20000) {
        // The t == 0 part lets one frame run even if nothing is playing yet. After it the loop
        // ends with the signals, or after maxMs / 10 frames, 2000 by default, so a box that never
        // stops cannot hang the test. The frame runs before the time is moved, so a signal already
        // due is stamped without delay.
        for (int t = 0; t < maxMs && (sound.IsPlaying() || t == 0); t += 10) {
            sound.UpdateUI(0.0f, 0.01f);
            ns += 10'000'000;
        }
    }
    // Sends a puzzle the way the server does, one entry of counts for each stage. The same lo and
    // hi go into the blink and the shock range, so a test's gap limits hold whichever kind of
    // signal is chosen. The default text carries a backslash and an n as two characters, which the
    // label is expected to show as a line break.
    void Demand(std::vector<std::int32_t> counts, bool showBtn = true, bool canShake = true,
                const char* title = "Beep|Shake", std::int32_t lo = 800, std::int32_t hi = 1200,
                const char* text = "Count the {0}\\nthen type it") {
        auto msg = NetworkUtility::CreateMsg<Msg_S_C_ShowVCode>(Msg_S_C_ShowVCode::kMsgType);
        msg->nShowVCodeType = 2;
        msg->szTitle = stage::NullableString(title);
        msg->szText = stage::NullableString(text);
        msg->bShowBtn = showBtn;
        msg->bCanSelShock = canShake;
        msg->sSCodeData.emplace();
        msg->sSCodeData->nBlinkTimeMin = lo;
        msg->sSCodeData->nBlinkTimeMax = hi;
        msg->sSCodeData->nShockTimeMin = lo;
        msg->sSCodeData->nShockTimeMax = hi;
        msg->sSCodeData->vNeedCnt = std::move(counts);
        // The counts used when vibration is chosen but not offered. One entry is enough for stage
        // 1 only, which lets a test look at the stage beyond the list.
        msg->sSCodeData->vNeedCntFalse = {4};
        VerifyBoxNet::Instance().ProcessMsg(*msg);
    }
    // The server's answer to the request a press of Start sends. With canLook true the signals can
    // begin, so the tests press Start, call this and then run the frames.
    void Look(bool canLook) {
        auto msg = NetworkUtility::CreateMsg<Msg_S_C_Ack_VCode_LookTips>(Msg_S_C_Ack_VCode_LookTips::kMsgType);
        msg->nType = 2;
        msg->bCanLook = canLook;
        msg->bShowButton = true;
        VerifyBoxNet::Instance().ProcessMsg(*msg);
    }
    // Fills the field and presses OK in one step. The text goes in unchecked, so bad input can be
    // tried as well.
    void Type(const std::string& text) {
        Node("VerifySoundBox/Label_InputCount")->GetComponent<stage::TextField>()->SetValue(text);
        sound.Button_OKOnButtonClick(nullptr);
    }

    std::int64_t ns = 5'000'000'000;
    // Shared with the host slot; the fixture keeps its own pointer to read the stamps. Members are
    // destroyed in reverse order, so the box below goes before the tips and this pointer.
    std::shared_ptr<RecordingPlatform> platform = std::make_shared<RecordingPlatform>();
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    VerifySoundBoxLogic sound;
};

// Walks both stages in full. Label_Step counts the stages still to do, 2 and then 1, while 3IX in
// request 188 is the stage's index from zero. Request 186 goes out only after the last OK.
TEST_F(VerifySoundBoxLogicTest, TwoStagesGiveTheirSignalsAndTheSecondOkSendsBothCounts) {
    Demand({3, 5});
    EXPECT_TRUE(sound.IsShow());
    EXPECT_FALSE(sound.CanInput());
    EXPECT_EQ(Text("VerifySoundBox/Label_Step"), "2");
    EXPECT_EQ(Text("VerifySoundBox/Label_StyleTitle"), LogicCommon::TableString(1146));
    sound.Button_StartOnButtonClick(nullptr);
    auto sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Slots(*sent[0], "1ST 2TE 3IX"), "188|1ST=1|2TE=2|3IX=0");

    Look(true);
    // Taken before the first frame, so the check below can demand the first signal within one 10
    // ms frame.
    const std::int64_t begun = Ms();
    RunSignals();
    ASSERT_EQ(platform->signals.size(), 3u);
    EXPECT_LE(platform->signals[0] - begun, 10);
    for (std::size_t i = 1; i < platform->signals.size(); ++i) {
        const std::int64_t gap = platform->signals[i] - platform->signals[i - 1];
        EXPECT_GE(gap, 800);
        // A signal can only be given on a frame, so it may come up to one frame late: one due
        // after 1195 ms is stamped at 1200, and one due just under 1200 may need the extra 10.
        EXPECT_LT(gap, 1200 + 10);
    }
    EXPECT_TRUE(sound.CanInput());
    Type("3");
    EXPECT_EQ(Text("VerifySoundBox/Label_Step"), "1");
    EXPECT_EQ(Text("VerifySoundBox/Label_StyleTitle"), LogicCommon::TableString(1147));
    EXPECT_TRUE(TakeQueued().empty());

    sound.Button_StartOnButtonClick(nullptr);
    sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Slots(*sent[0], "3IX"), "188|3IX=1");
    // Without this the three stamps of the first stage would stay in the list and the count below
    // would be 8.
    platform->signals.clear();
    Look(true);
    RunSignals();
    EXPECT_EQ(platform->signals.size(), 5u);
    Type("5");
    sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Slots(*sent[0], "1RT 2TE 3UK"), "186|1RT=[3, 5]|2TE=1|3UK=0");
}

TEST_F(VerifySoundBoxLogicTest, GapRangesThatAreEmptyOrMissing) {
    struct Case {
        std::int32_t lo, hi;
        std::int64_t gap;
    };
    // An upper end of 0 gives a gap of 1000 whatever the lower end, equal ends give that value,
    // and a range the wrong way round gives its lower end, 900. The 10 ms allowed above each is
    // the frame step.
    for (const Case& c : {Case{800, 0, 1000}, Case{700, 700, 700}, Case{900, 600, 900}}) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        platform->signals.clear();
        // No OK is typed in any pass, so this also shows that a new demand starts over from an
        // unfinished one.
        Demand({3}, true, true, "Beep|Shake", c.lo, c.hi);
        sound.Button_StartOnButtonClick(nullptr);
        Look(true);
        RunSignals();
        ASSERT_EQ(platform->signals.size(), 3u);
        for (std::size_t i = 1; i < 3; ++i) {
            const std::int64_t gap = platform->signals[i] - platform->signals[i - 1];
            EXPECT_GE(gap, c.gap);
            EXPECT_LE(gap, c.gap + 10);
        }
    }
}

TEST_F(VerifySoundBoxLogicTest, OkDuringTheSignalsEndsThemAndRecordsTheCount) {
    Demand({6, 2});
    sound.Button_StartOnButtonClick(nullptr);
    Look(true);
    // One frame is enough to be in the middle of six signals.
    sound.UpdateUI(0.0f, 0.01f);
    EXPECT_TRUE(sound.IsPlaying());
    Type("1");
    EXPECT_FALSE(sound.IsPlaying());
    // The typed 1 is recorded as it is, not the 6 asked for. Input is closed afterwards because
    // stage 2 has not been started yet.
    EXPECT_EQ(sound.Counts(), std::vector<std::int32_t>{1});
    EXPECT_FALSE(sound.CanInput());
}

TEST_F(VerifySoundBoxLogicTest, VibrationChosenBeforeButNotOfferedTakesTheOtherCounts) {
    platform->permitted = true;
    // The first demand offers vibration, so it can be chosen. The choice then outlives the second
    // demand, which does not offer it.
    Demand({3});
    sound.Toggle_ShakeOnCheckBoxChecked(nullptr);
    EXPECT_EQ(sound.ChosenType(), eVersifySoundType_Shake);
    EXPECT_EQ(Text("VerifySoundBox/Label_InputTitle"), "Shake");
    EXPECT_EQ(Text("VerifySoundBox/Label_Desc"), "Count the Shake\nthen type it");

    // vNeedCntFalse is {4}: stage 1 gives 4, stage 2 lies beyond it and gives 10.
    Demand({3, 3}, true, false);
    EXPECT_EQ(sound.ChosenType(), eVersifySoundType_Shake);
    for (std::size_t expected : {4u, 10u}) {
        platform->signals.clear();
        sound.Button_StartOnButtonClick(nullptr);
        Look(true);
        RunSignals(30000);
        EXPECT_EQ(platform->signals.size(), expected);
        EXPECT_TRUE(sound.UseShake());
        Type("4");
    }
    // The request 188 of each Start is still in the queue, so only the last message is the answer.
    // It holds the typed counts, 4 and 4, although the second stage gave 10 signals.
    auto sent = TakeQueued();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(Slots(*sent.back(), "1RT 2TE 3UK"), "186|1RT=[4, 4]|2TE=2|3UK=1");
}

TEST_F(VerifySoundBoxLogicTest, AServerTextThatDoesNotFormatIsShownAsItStands) {
    platform->permitted = true;
    // An index beyond the single argument, a closing brace alone and an opening brace never
    // closed. None of them may throw or leave the label empty.
    for (const char* text : {"Count the {1}", "a stray }", "{0"}) {
        stage::LogCapture log;
        Demand({3}, true, true, "Beep|Shake", 800, 1200, text);
        sound.Toggle_ShakeOnCheckBoxChecked(nullptr);
        EXPECT_EQ(Text("VerifySoundBox/Label_Desc"), text);
        EXPECT_GE(log.Count(), 1u) << text;
        for (const std::string& line : log.Messages())
            EXPECT_EQ(line, "the server's puzzle text does not format; shown as it is") << text;
    }
}

TEST_F(VerifySoundBoxLogicTest, InputPermissionReplayAndBadCounts) {
    // Without the start button there is nothing to wait for, so input is open at once.
    Demand({3}, false);
    EXPECT_TRUE(sound.CanInput());

    Demand({3});
    // Permission is missing here: the request goes out, the choice stays on sound and tip 1145
    // appears.
    sound.Toggle_ShakeOnCheckBoxChecked(nullptr);
    EXPECT_EQ(platform->requested, std::vector<std::string>{"android.permission.VIBRATE"});
    EXPECT_EQ(sound.ChosenType(), eVersifySoundType_Sound);
    ASSERT_EQ(tips->tips.size(), 1u);
    EXPECT_EQ(tips->tips.back(), "no vibration");

    auto look = NetworkUtility::CreateMsg<Msg_S_C_Ack_VCode_LookTips>(Msg_S_C_Ack_VCode_LookTips::kMsgType);
    look->nType = 2;
    look->bShowButton = false;
    look->n64EndTime = 5;
    VerifyBoxNet::Instance().ProcessMsg(*look);
    // The server has locked the replay, so the press sends nothing and shows tip 1150. Start was
    // not pressed in this test, so the queue holds no earlier request.
    sound.Button_RePlayOnButtonClick(nullptr);
    EXPECT_TRUE(TakeQueued().empty());
    EXPECT_EQ(tips->tips.back(), "replay later");

    // Nothing typed, letters, a number too large for 32 bits and a fraction. Each has to clear the
    // field, show a single tip and leave the stage open with no count recorded.
    for (const char* bad : {"", "abc", "99999999999", "1.5"}) {
        SCOPED_TRACE(bad);
        tips->tips.clear();
        Type(bad);
        EXPECT_EQ(tips->tips, std::vector<std::string>{"bad count"});
        EXPECT_EQ(Node("VerifySoundBox/Label_InputCount")->GetComponent<stage::TextField>()->Value(), "");
        EXPECT_TRUE(sound.Counts().empty());
    }
}

TEST_F(VerifySoundBoxLogicTest, SwitchesAreRestoredByTheVerdictAndTitlesSplitAtTheBar) {
    // Both switches start opposite to what the box sets, so each change and each return can be
    // seen.
    platform->SetCloseBgMusic(false);
    platform->SetCloseSoundEffect(true);
    Demand({3}, true, true, "Beep");
    EXPECT_TRUE(platform->IsCloseBgMusic());
    EXPECT_FALSE(platform->IsCloseSoundEffect());
    EXPECT_EQ(Text("VerifySoundBox/Label_InputTitle"), "Beep");
    platform->permitted = true;
    sound.Toggle_ShakeOnCheckBoxChecked(nullptr);
    // The title had no bar, so the name for vibration is empty.
    EXPECT_EQ(Text("VerifySoundBox/Label_InputTitle"), "");
    sound.Toggle_SoundOnCheckBoxChecked(nullptr);

    // Hiding the window does not end the puzzle; the verdict does, and it also puts both switches
    // back.
    sound.SetVisible(false);
    EXPECT_TRUE(sound.IsShow());
    auto verdict = NetworkUtility::CreateMsg<Msg_S_C_Ack_VCodeResult>(Msg_S_C_Ack_VCodeResult::kMsgType);
    VerifyBoxNet::Instance().ProcessMsg(*verdict);
    EXPECT_FALSE(sound.IsShow());
    EXPECT_FALSE(platform->IsCloseBgMusic());
    EXPECT_TRUE(platform->IsCloseSoundEffect());
}

}  // namespace
