// The picture puzzle: the highlight sequence against a float32 emulation,
// the grid and its layout, the noise, tracing, the answer, the deadline and
// replay, the verdict and the client-made puzzles.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiCamera.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Messages/Msg_C_S_Req_VCode_LookTips.h"
#include "Tervalo/Messages/Msg_C_S_Send_Action.h"
#include "Tervalo/Messages/Msg_C_S_VCodeResult.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VCodeResult.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VCode_LookTips.h"
#include "Tervalo/Messages/Msg_S_C_GetVCodeAssist.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Verify/VerifyBoxItemCtrl.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "tests/Tervalo/Verify/VerifyBoxFixture.h"
#include "tests/TestPaths.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using verifytest::kNow;

// Adds readers for the state of single cells. They tolerate missing cells, so a wrong grid fails
// an expectation instead of crashing the test.
class VerifyBoxLogicTest : public verifytest::VerifyBoxFixture {
protected:
    VerifyBoxItemCtrl* Ctrl(int i) const {
        stage::SceneNode* n = Cell(i);
        return n ? n->GetComponent<VerifyBoxItemCtrl>() : nullptr;
    }
    // A cell without its control or its selection sprite counts as unmarked. The mark is the
    // active flag of the sprite's own node.
    bool Marked(int i) const {
        VerifyBoxItemCtrl* c = Ctrl(i);
        return c && c->m_Sprite_Select.Get() && c->m_Sprite_Select->Node()->ActiveSelf();
    }
    // The box keeps cells it does not need and switches them off, so the size of Cells() can
    // exceed the number of cells in use.
    int ActiveCells() const {
        int n = 0;
        for (const auto& ref : box.Cells()) n += ref.Get() && ref->ActiveSelf() ? 1 : 0;
        return n;
    }
};

// Runs the script and returns its output, which must be a list of frame:index pairs and, if the
// sequence ends, stop:frame. The 0.05 is the frame step and has to equal the one the test passes
// to UpdateUI.
std::string Emulated(int size, int passes, int stepMs, int frames) {
    return externaltool::RunCommand("\"" + std::string(TERVALO_PYTHON) + "\" \"" + TERVALO_FIXTURES_DIR +
                                    "/verify_box_steps.py\" " + std::to_string(size) + " " + std::to_string(passes) +
                                    " " + std::to_string(stepMs) + " 0.05 " + std::to_string(frames))
        .out;
}

TEST_F(VerifyBoxLogicTest, TheHighlightSequenceStepsAsTheFloat32EmulationSays) {
    struct Case {
        std::vector<std::int32_t> path;
        int passes;
        int blinkMs;
        int frames;
    };
    // The cases vary the path length, the number of passes and the step time. At 1500 ms a step
    // takes about 30 frames of 0.05 s, which is why the last case runs for 200 frames.
    const Case cases[] = {{{0, 1, 2}, 2, 150, 60}, {{4, 5, 8}, 0, 150, 80}, {{3}, 0, 150, 40}, {{0, 1}, 1, 1500, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.path) + " blink " + std::to_string(c.blinkMs));
        Open(c.path, 3, kNow + 600, c.passes, c.blinkMs);
        std::string seen;
        // No path index has this value, so the first frame always writes an entry.
        int last = -2;
        bool stopped = false;
        for (int frame = 1; frame <= c.frames && !stopped; ++frame) {
            box.UpdateUI(0.0f, 0.05f);
            if (box.CurIndex() != last) {
                last = box.CurIndex();
                seen += (seen.empty() ? "" : " ") + std::to_string(frame) + ":" + std::to_string(last);
                // The index can run past the last entry, and the sequence can stop on the same
                // frame. The check keeps the lookup in the path within bounds in both cases.
                if (last < static_cast<int>(c.path.size()) && box.IsPlaying()) {
                    ASSERT_NE(box.LastShown(), nullptr);
                    EXPECT_EQ(box.LastShown()->GetIndex(), c.path[static_cast<std::size_t>(last)]);
                }
            }
            // Looked at after the index, so a frame that changes the index and stops the sequence
            // records both, in that order.
            if (!box.IsPlaying()) {
                seen += " stop:" + std::to_string(frame);
                stopped = true;
            }
        }
        EXPECT_EQ(seen, Emulated(static_cast<int>(c.path.size()), c.passes, c.blinkMs, c.frames));
    }
}

TEST_F(VerifyBoxLogicTest, EmptyPathsEntriesOffTheGridAndNoListsAtAll) {
    // An empty path still builds the grid of nine cells; one second of frames then highlights none
    // of them.
    Open({}, 3);
    Frames(20);
    EXPECT_EQ(ActiveCells(), 9);
    EXPECT_EQ(box.LastShown(), nullptr);

    // Entry 40 is no cell: its step shows nothing and the sequence goes on.
    Open({1, 40, 2}, 3);
    // A step of 150 ms is about three frames. After four frames the sequence stands at entry 1,
    // the value 40, while the last cell shown is still the one from entry 0, cell 1. Three frames
    // later it reaches entry 2 and shows cell 2.
    Frames(4);
    EXPECT_EQ(box.CurIndex(), 1);
    EXPECT_EQ(box.LastShown()->GetIndex(), 1);
    Frames(3);
    EXPECT_EQ(box.CurIndex(), 2);
    EXPECT_EQ(box.LastShown()->GetIndex(), 2);

    box.CloseVerfityBox();
    EXPECT_FALSE(box.IsShow());
    // Without cell data the demand must leave the closed box closed.
    VerifyBoxNet::Instance().ProcessMsg(*Demand(nullptr, 3, kNow + 600));
    EXPECT_FALSE(box.IsShow());
}

TEST_F(VerifyBoxLogicTest, CellsAreReusedAndTheClipRegionFitsTheSide) {
    Open({0}, 3);
    ASSERT_EQ(box.Cells().size(), 9u);
    // The addresses are kept to prove later that growing the grid adds cells and does not rebuild
    // the old ones.
    std::vector<stage::SceneNode*> first;
    for (int i = 0; i < 9; ++i) first.push_back(Cell(i));
    EXPECT_EQ(Cell(4)->Name(), "VerifyBoxItem4");
    EXPECT_EQ(Cell(4)->Parent()->Name(), "Grid_VerifyBox");
    // The item from the document serves as the pattern for the cells and must stay hidden, or it
    // would show up as an extra one.
    EXPECT_FALSE(Node("VerifyBox/ScrollView_VerifyBox/Grid_VerifyBox/VerifyBoxItem")->ActiveSelf());

    auto* grid = Node("VerifyBox/ScrollView_VerifyBox/Grid_VerifyBox")->GetComponent<stage::GridLayout>();
    auto* panel = Node("VerifyBox/ScrollView_VerifyBox")->GetComponent<stage::ClipPanel>();
    EXPECT_EQ(grid->maxPerLine, 3);
    // Softness (4, 4), cells of 90: W = H = 8 + 270.
    EXPECT_EQ(panel->BaseClipRegion().z, 278.0f);
    EXPECT_EQ(panel->BaseClipRegion().w, 278.0f);
    const stage::Vector3 pos = grid->Node()->GetPlacement().LocalPosition();
    // 139 is half the region of 278 and 45 is half a cell, so the first cell's centre sits at x =
    // 5 - 94 = -89 and y = 94 - 5 = 89, near the upper left corner.
    EXPECT_EQ(pos.x, 5.0f - (139.0f - 45.0f));
    EXPECT_EQ(pos.y, 0.0f + (139.0f - 45.0f) - 5.0f);

    Open({0}, 2);
    // Going down to a side of 2 keeps all nine cells and switches five off. The region shrinks to
    // 8 + 2 × 90 = 188.
    EXPECT_EQ(box.Cells().size(), 9u);
    EXPECT_EQ(ActiveCells(), 4);
    EXPECT_EQ(panel->BaseClipRegion().z, 188.0f);
    Open({0}, 4);
    ASSERT_EQ(box.Cells().size(), 16u);
    // The first nine are the same nodes after shrinking to 4 and growing to 16.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Cell(i), first[static_cast<std::size_t>(i)]);
    EXPECT_EQ(ActiveCells(), 16);
    // The flag follows the path of the demand: cell 0 is on it and cell 1 is not.
    EXPECT_TRUE(Ctrl(0)->IsRight());
    EXPECT_FALSE(Ctrl(1)->IsRight());
}

TEST_F(VerifyBoxLogicTest, NoiseShapesPositionsAndTheInterval) {
    Open({0}, 3);
    VerifyBoxItemCtrl* cell = Ctrl(0);
    stage::ImageSprite* noise = cell->m_Sprite_Single.Get();
    ASSERT_NE(noise, nullptr);
    const float z = 7.0f;
    // The depth is set to a value of its own to show that moving the noise sprite changes only x
    // and y.
    noise->Node()->GetPlacement().SetLocalPosition({0.0f, 0.0f, z});
    struct Case {
        int k;
        const char* shape;
    };
    // The third k is 122, far past 15, and still has to give a shape: its remainder by 16 is 10.
    for (const Case& c : {Case{0, "Com_TipsBg"}, Case{15, "CommonSelBg"}, Case{16 * 7 + 10, "Star"}}) {
        cell->UpdateSpriteColor(255, 0, 51, 123, 999, c.k, 0.5f);
        EXPECT_EQ(noise->SpriteName(), c.shape);
    }
    const stage::Vector3 p = noise->Node()->GetPlacement().LocalPosition();
    // Both offsets agree with the remainder by 100 less 45: 123 gives 23 - 45 = -22, and 999 gives
    // 99 - 45 = 54.
    EXPECT_EQ(p.x, -22.0f);
    EXPECT_EQ(p.y, 54.0f);
    EXPECT_EQ(p.z, z);
    // Colour parts come in as 0 to 255 and are stored as 0 to 1: 51 / 255 = 0.2.
    EXPECT_EQ(noise->GetColour().b, 0.2f);
    EXPECT_EQ(noise->Alpha(), 0.5f);
    // An alpha of 0 keeps the sprite's own.
    cell->UpdateSpriteColor(0, 0, 0, 0, 0, 0, 0.0f);
    EXPECT_EQ(noise->Alpha(), 0.5f);

    // With a show time of 0.15 s the bounds are 0.375 s and 0.7425 s. They are checked on every
    // frame over 3 s, and the small margin allows for float rounding.
    for (int i = 0; i < 60; ++i) {
        box.UpdateUI(0.0f, 0.05f);
        EXPECT_GE(box.ColorTotalTime(), box.ShowTotalTime() * 2.5f - 1e-6f);
        EXPECT_LE(box.ColorTotalTime(), box.ShowTotalTime() * 4.95f + 1e-6f);
    }
}

TEST_F(VerifyBoxLogicTest, TracingCollectsEachCellOnceAndOkSendsTwoOrMore) {
    Open({0, 1, 2}, 3);
    Frames(2);
    // The press stops the highlight sequence and starts the trace; from then on cells are
    // collected.
    box.VerifyBoxItemCtrlOnBtnPress(Cell(0), true);
    EXPECT_FALSE(box.IsPlaying());
    EXPECT_TRUE(box.IsTracing());
    box.TraceOver(Cell(0));
    // One cell is not enough: nothing is sent, a tip appears, and the trace collected so far is
    // kept.
    box.Button_OKOnButtonClick(nullptr);
    EXPECT_TRUE(TakeQueued().empty());
    EXPECT_TRUE(Shown("VerifyBox/Panel_ShowTips"));
    EXPECT_EQ(Text("VerifyBox/Panel_ShowTips/Label_Tips"), LogicCommon::TableString(1140));
    // The tip lasts two seconds. 39 frames make 1.95 s and 41 make 2.05 s; frame 40 is not
    // checked, as summed float steps may land on either side of 2.
    Frames(39);
    EXPECT_TRUE(Shown("VerifyBox/Panel_ShowTips"));
    Frames(2);
    EXPECT_FALSE(Shown("VerifyBox/Panel_ShowTips"));

    // Repeats, a missing cell and a return to cell 5 add nothing. Cell 0 is still in the trace
    // from before the refused OK.
    for (int i : {1, 1, 5}) box.TraceOver(Cell(i));
    box.TraceOver(nullptr);
    box.TraceOver(Cell(5));
    EXPECT_EQ(box.Trace(), (std::vector<std::int32_t>{0, 1, 5}));
    EXPECT_TRUE(Marked(5));
    // Cell 2 belongs to the demanded path but was not traced: marks show the player's trace, not
    // the answer.
    EXPECT_FALSE(Marked(2));
    box.VerifyBoxItemCtrlOnBtnPress(Cell(5), false);
    EXPECT_FALSE(box.IsTracing());

    box.Button_OKOnButtonClick(nullptr);
    auto sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    // The trace 0, 1, 5 differs from the path 0, 1, 2 and is sent all the same. The box does not
    // judge it; the verdict comes back as a message.
    EXPECT_EQ(Slots(*sent[0], "1RT 2TE 3UK"), "186|1RT=[0, 1, 5]|2TE=1|3UK=0");

    // A new trace may start on the cell the last one ended on.
    box.VerifyBoxItemCtrlOnBtnPress(Cell(5), true);
    EXPECT_TRUE(box.Trace().empty());
    EXPECT_FALSE(Marked(0));
    box.TraceOver(Cell(5));
    EXPECT_EQ(box.Trace(), (std::vector<std::int32_t>{5}));
    // Clearing also ends the trace, although the press was never released.
    box.Button_ClearOnButtonClick(nullptr);
    EXPECT_TRUE(box.Trace().empty());
    EXPECT_FALSE(Marked(5));
    EXPECT_FALSE(box.IsTracing());
}

// The trace follows the pointer through a ray from the UI camera.
TEST_F(VerifyBoxLogicTest, ThePointerTracesTheCellsUnderIt) {
    // The camera node exists before GameData is reset and initialised, so InitData runs in a world
    // that already has it.
    stage::SceneNode* camNode = fx.GetWorld().CreateNode("GameUINsxCamera");
    auto* camera = camNode->AddComponent<stage::UiCamera>();
    camera->SetOrthographicSize(360.0f);
    GameData::ResetInstance();
    GameData::GetInstance().InitData();
    Open({0, 1, 2}, 3);
    // One world step and one box update pass before any cell position is read, so the positions
    // are those of the opened grid.
    fx.Step(1);
    box.UpdateUI(0.0f, 0.05f);
    // The pointer is moved and the input frame begun before the update, because the update is what
    // reads the pointer and extends the trace.
    auto point = [&](stage::Vector2 screen) {
        fx.Input().MoveMouse(screen);
        fx.Input().BeginFrame();
        box.UpdateUI(0.0f, 0.05f);
    };
    auto over = [&](int i) { point(camera->WorldToScreen(Cell(i)->GetPlacement().WorldPosition())); };
    box.VerifyBoxItemCtrlOnBtnPress(Cell(0), true);
    for (int i : {0, 1, 1}) over(i);
    // Two points away from the cells, one far to the right and one at negative screen coordinates,
    // add nothing. Coming back to cell 1 afterwards does not add it a second time.
    point(camera->WorldToScreen({1000.0f, 0.0f, 0.0f}));
    point({-20.0f, -20.0f});
    over(1);
    over(5);
    EXPECT_EQ(box.Trace(), (std::vector<std::int32_t>{0, 1, 5}));
    box.VerifyBoxItemCtrlOnBtnPress(Cell(5), false);
    // After the release the pointer may cross other cells without extending the trace.
    over(8);
    EXPECT_EQ(box.Trace(), (std::vector<std::int32_t>{0, 1, 5}));
    // GameData is not among the singletons that the fixture resets.
    GameData::ResetInstance();
}

TEST_F(VerifyBoxLogicTest, DeadlineCountdownStartAndReplay) {
    // The deadline is already one second past, so the box sends an empty answer by itself, and the
    // cell passed to TraceOver is not in it. The later time check must not send a second one.
    Open({0, 1}, 3, kNow - 1);
    box.TraceOver(Cell(3));
    auto sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(dynamic_cast<Msg_C_S_VCodeResult&>(*sent[0]).lstResult.empty());
    box.UpDateTime();
    EXPECT_TRUE(TakeQueued().empty());

    Open({0, 1}, 3, kNow + 25 * 3600 + 5);
    // The countdown shows hours, minutes and seconds without whole days: 90005 s less 86400 s is
    // 3605 s, or 01:00:05.
    EXPECT_EQ(Text("VerifyBox/Label_CDTime"), "01:00:05");
    EXPECT_TRUE(Shown("VerifyBox/Button_RePlay"));
    EXPECT_FALSE(Shown("VerifyBox/Button_Start"));
    // The puzzle already runs, so the start handler sends nothing even when called directly.
    box.Button_StartOnButtonClick(nullptr);
    EXPECT_TRUE(TakeQueued().empty());
    box.Button_RePlayOnButtonClick(nullptr);
    sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    // Replay and start use the same request: the first field is 0 for a replay and 1 for a start,
    // as the check further down shows.
    EXPECT_EQ(Slots(*sent[0], "1ST 2TE 3IX"), "188|1ST=0|2TE=0|3IX=0");

    // An end time of 0 means the puzzle waits for the player, so the start button is shown.
    Open({0, 1}, 3, 0);
    EXPECT_FALSE(box.IsStarted());
    EXPECT_TRUE(Shown("VerifyBox/Button_Start"));
    box.Button_StartOnButtonClick(nullptr);
    sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Slots(*sent[0], "1ST 2TE 3IX"), "188|1ST=1|2TE=0|3IX=0");

    // 1415 starts it; bCanLook gives new icons and a new sequence.
    auto look = NetworkUtility::CreateMsg<Msg_S_C_Ack_VCode_LookTips>(Msg_S_C_Ack_VCode_LookTips::kMsgType);
    look->bCanLook = true;
    look->bShowButton = false;
    look->n64EndTime = kNow + 60;
    // A trace is begun before the reply arrives, to show that the reply throws it away.
    box.VerifyBoxItemCtrlOnBtnPress(Cell(0), true);
    box.TraceOver(Cell(0));
    VerifyBoxNet::Instance().ProcessMsg(*look);
    EXPECT_TRUE(box.IsStarted());
    EXPECT_TRUE(box.Trace().empty());
    // The reply's bShowButton was false, which leaves the replay button disabled.
    EXPECT_FALSE(Node("VerifyBox/Button_RePlay")->GetComponent<stage::PushButton>()->IsEnabledState());
    Frames(1);
    EXPECT_TRUE(box.IsPlaying());
    EXPECT_EQ(box.LastShown()->GetIndex(), 0);
}

TEST_F(VerifyBoxLogicTest, OnlyTheVerdictClosesAndItNamesTheOutcome) {
    Open({0, 1}, 3);
    // Hiding the window is not closing it: IsShow stays true until the verdict arrives.
    box.SetVisible(false);
    EXPECT_TRUE(box.IsShow());
    for (bool succ : {true, false}) {
        Open({0, 1}, 3);
        auto verdict = NetworkUtility::CreateMsg<Msg_S_C_Ack_VCodeResult>(Msg_S_C_Ack_VCodeResult::kMsgType);
        verdict->bSucc = succ;
        VerifyBoxNet::Instance().ProcessMsg(*verdict);
        EXPECT_FALSE(box.IsShow());
        EXPECT_FALSE(box.NeedShow());
        EXPECT_TRUE(msgbox.IsShow());
        EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), LogicCommon::TableString(succ ? 1143 : 1144));
        // The message box is hidden after each round, so the second round cannot pass on the box
        // left from the first.
        msgbox.SetVisible(false);
    }
}

TEST_F(VerifyBoxLogicTest, TheAssistQueryReportsThePlatformsAnswer) {
    struct Platform : IVerifyPlatform {
        bool answer = false;
        bool GetActiveInfo() override { return answer; }
    };
    // The test keeps its own pointer to the platform, so it can change the answer after the slot
    // has been filled.
    auto platform = std::make_shared<Platform>();
    HostSlot<IVerifyPlatform>::Set(platform);
    for (bool answer : {true, false}) {
        platform->answer = answer;
        auto ask = NetworkUtility::CreateMsg<Msg_S_C_GetVCodeAssist>(Msg_S_C_GetVCodeAssist::kMsgType);
        EXPECT_TRUE(VerifyBoxNet::Instance().ProcessMsg(*ask));
        auto sent = TakeQueued();
        ASSERT_EQ(sent.size(), 1u);
        // Only the field 2VE follows the platform's answer; the other three are the same in both
        // rounds.
        EXPECT_EQ(Slots(*sent[0], "1AE 2VE 3VE 7VE"),
                  std::string("189|1AE=2|2VE=") + (answer ? "1" : "0") + "|3VE=0|7VE=0");
    }
}

TEST_F(VerifyBoxLogicTest, ClientMadePathsAreAdjacentWithoutRepeats) {
    for (int n = 3; n <= 5; ++n) {
        // The paths are random, so each side is tried twenty times and rules are checked instead
        // of fixed paths.
        for (int round = 0; round < 20; ++round) {
            box.RandRightFinger(n);
            const auto& path = box.Answer();
            ASSERT_GE(path.size(), 2u);
            std::set<std::int32_t> seen(path.begin(), path.end());
            // A set drops duplicates, so equal sizes mean that no cell occurs twice.
            EXPECT_EQ(seen.size(), path.size());
            for (std::size_t i = 1; i < path.size(); ++i) {
                const int a = path[i - 1], b = path[i];
                // The row test matters for neighbours in number only: with n = 3, cells 2 and 3
                // differ by 1 but lie in rows 0 and 1. A difference of n is the cell directly
                // above or below.
                const bool beside = (a / n == b / n && std::abs(a - b) == 1) || std::abs(a - b) == n;
                EXPECT_TRUE(beside) << a << " " << b;
                EXPECT_LT(b, n * n);
            }
        }
    }
    for (int round = 0; round < 10; ++round) {
        box.TestVerifyBox();
        EXPECT_TRUE(box.ShowCount() >= 3 && box.ShowCount() <= 5);
    }

    box.RandRightErasure(2);
    // A side of 2 still gives nine entries, so sides below 3 are raised to 3.
    ASSERT_EQ(box.Erasure().size(), 9u);
    for (std::int32_t e : box.Erasure()) EXPECT_TRUE(e >= 0 && e < 3);
    box.RandRightErasure(4);
    ASSERT_EQ(box.Erasure().size(), 16u);
    // A copy, because the drag below exchanges entries 2 and 7 in place and the old values are
    // needed for the comparison.
    const std::vector<std::int32_t> before = box.Erasure();
    box.VerifyBoxItemCtrlOnDragEnd(Cell(2), Cell(7));
    EXPECT_EQ(box.Erasure()[2], before[7]);
    EXPECT_EQ(box.Erasure()[7], before[2]);
}

TEST_F(VerifyBoxLogicTest, ASideAboveTheCapOpensNothingAndNoneGivesAnEmptyGrid) {
    stage::LogCapture log;
    // 17 is above the default cap. The box stays closed, and a single error naming the side is
    // logged.
    Open({0}, 17);
    EXPECT_FALSE(box.IsShow());
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "17"));
    // The setting is static; the fixture's reset restores it for the next test. With a cap of 20
    // the same demand opens 17 × 17 = 289 cells.
    VerifyBoxLogic::Settings().nMaxShowCount = 20;
    Open({0}, 17);
    EXPECT_TRUE(box.IsShow());
    EXPECT_EQ(ActiveCells(), 289);
    // A side of 0 or less switches off all the cells left from the large grid.
    Open({0}, 0);
    EXPECT_EQ(ActiveCells(), 0);
    Open({0}, -3);
    EXPECT_EQ(ActiveCells(), 0);
    // The path still names cell 0 although no cell is active; the sequence has to run through
    // that.
    Frames(10);
}

// Frames as the server sends them, through the message layer's state
// filter and the router: only the states 4 to 11 let them in.
TEST_F(VerifyBoxLogicTest, TheRepliesPassOnlyInPlayStates) {
    NetworkHelper::InstallCallBacks();
    NetworkHelper::RegisterProcessMsg();
    NetworkWiring::Install();
    VerifyBoxNet::Install();
    const auto assist = msgtest::JsonFrame(1420, "{}");
    // Most numbers arrive as strings, while the path is a plain list. The end time "0" makes a
    // puzzle that is not yet started but is shown.
    const auto demand = msgtest::JsonFrame(1412, R"({"1TE":"T","2TT":"D","6DA":{"1RS":"3","4RT":[0,1]},"8EE":"0"})");
    // 3 and 4 lie on either side of the lower limit, and 11 is the last state that lets the frames
    // in.
    for (int s : {0, 1, 2, 3, 4, 5, 7, 11}) {
        SCOPED_TRACE(s);
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(s));
        // Closed before each state, so that the check on IsShow depends on this round's frames
        // alone.
        box.CloseVerfityBox();
        NetworkUtility::ProcessMsg(assist);
        NetworkUtility::ProcessMsg(demand);
        const bool passes = s >= 4;
        // The one queued message is the reply to the assist query; opening the puzzle queues
        // nothing.
        EXPECT_EQ(TakeQueued().size(), passes ? 1u : 0u);
        EXPECT_EQ(box.IsShow(), passes);
    }
    // Nine cells show that the side given as the string "3" was read as a number.
    EXPECT_EQ(box.Cells().size(), 9u);
    // The fixture's reset does not cover the callbacks of NetworkHelper, so they are put back
    // here.
    NetworkHelper::ResetToDefaults();
}

}  // namespace
