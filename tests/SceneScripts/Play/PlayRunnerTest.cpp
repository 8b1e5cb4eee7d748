/*
 * Runs short play scripts through PlayRunner against a fake game and a small widget tree, and
 * checks the widget events, log lines and outcome they leave. PlayRig::Start reads the texts into
 * PlayScripts, hands them to a runner together with the fake host, the pointer router and the
 * input, and attaches it to the frame loop. From then on a frame moves both the runner and the
 * fake's walk, and the tests change the game or the tree between frames to let a waiting step go
 * on. Many tests end on a step that is meant to fail, because the failure text shows what the
 * runner found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SceneScripts/Play/PlayHost.h"
#include "SceneScripts/Play/PlayRunner.h"
#include "SceneScripts/Play/PlayScript.h"
#include "Stage/core/LogSink.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/scene/World.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/MsgBase.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Stage/net/TestPeer.h"
#include "tests/Stage/ui/UiTestSupport.h"

namespace {

using Outcome = PlayRunner::Outcome;

// A game whose main role walks half a unit a frame toward its point, and
// stops at a wall when one is set.
class FakeGame : public PlayHost {
public:
    // The name as scripts write it. StateName puts an "e" before it, so a report on "login" reads
    // "elogin" and shows that it came from there.
    std::string state = "login";
    std::vector<std::string> open{"Login"};
    std::optional<stage::Vector3> role;  // none: not in the world
    stage::Vector3 target{0.0f};
    bool walking = false;
    // So far out that no walk here reaches it: no wall.
    float wallX = 1.0e9f;
    // What FindTouchable can find. It is separate from names, so a creature can be listed in a
    // report while a touch of it still has to wait.
    std::map<std::string, Touchable> things;
    std::vector<std::string> names;  // the creatures a failed touch lists
    std::vector<std::string> touched;
    // One outcome is taken by each Save. With the list empty a save succeeds, but it is not
    // counted in saved.
    std::deque<SaveOutcome> saves;
    int saved = 0;

    bool InState(std::string_view name) override { return name == state; }
    std::string StateName() override { return "e" + state; }
    bool ScreenOpen(std::string_view name) override {
        return std::find(open.begin(), open.end(), name) != open.end();
    }
    // Names just the first open screen, which is enough for the reports checked here.
    std::string OpenScreens() override { return open.empty() ? "none" : open.front(); }
    std::optional<stage::Vector3> RolePosition() override { return role; }
    // Only sets the goal; Walk covers the distance frame by frame. Without a role there is no
    // walk, which the runner takes as a reason to wait.
    std::optional<stage::Vector3> MoveRole(float x, float z) override {
        if (!role) return std::nullopt;
        target = {x, 0.0f, z};
        walking = true;
        return target;
    }
    bool RoleWalking() override { return walking; }
    // The ground ends at x = groundEndX.
    float groundEndX = 1.0e9f;
    std::optional<std::string> OffGround(float x, float) override {
        // The edge itself still counts as ground, and z plays no part.
        if (x <= groundEndX) return std::nullopt;
        return "no ground there";
    }
    std::optional<Touchable> FindTouchable(std::string_view name) override {
        const auto it = things.find(std::string(name));
        if (it == things.end()) return std::nullopt;
        return it->second;
    }
    std::vector<std::string> TouchableNames() override { return names; }
    bool Touch(std::string_view name, std::string&) override {
        touched.emplace_back(name);
        return true;
    }
    // The HUD opens a screen while it is shown.
    bool OpenScreen(std::string_view name, std::string& why) override {
        // Needs "GameMain" in the list; without it the reason given here ends up in the step's
        // timeout report.
        if (std::find(open.begin(), open.end(), "GameMain") == open.end()) {
            why = "the main town HUD is not shown";
            return false;
        }
        // Replaces the whole list, the HUD included, so a second open right after the first is
        // refused until a test shows "GameMain" again.
        open = {std::string(name)};
        return true;
    }
    // NotYet tells the runner to try again in a later frame, while Failed ends the run with the
    // reason in why.
    SaveOutcome Save(std::string& why) override {
        if (saves.empty()) return SaveOutcome::Saved;
        const SaveOutcome o = saves.front();
        saves.pop_front();
        why = o == SaveOutcome::NotYet ? "no data yet" : "the disk is full";
        if (o == SaveOutcome::Saved) ++saved;
        return o;
    }

    // A story clip waits for the player's click this many times.
    int storyWaits = 0;
    int storyClicks = 0;
    bool ContinueStory(std::string& why) override {
        // Each click uses up one wait, so with storyWaits at 1 a first call succeeds and a second
        // one is refused.
        if (storyWaits == 0) {
            why = "no story clip plays";
            return false;
        }
        --storyWaits;
        ++storyClicks;
        return true;
    }

    // One frame of the walk.
    void Walk() {
        // Moves the role at most half a unit straight toward the target. From (0, 0) to (3, -2)
        // the way is about 3.61 long: seven full steps make 3.5, and the eighth covers the rest.
        if (!role || !walking) return;
        const float dx = target.x - role->x;
        const float dz = target.z - role->z;
        const float left = std::hypot(dx, dz);
        const float step = std::min(left, 0.5f);
        // A role already at its target has a distance of zero; the test on left avoids dividing by
        // it, and the walk ends in the same frame.
        stage::Vector3 next{role->x + (left > 0 ? dx / left * step : 0), 0.0f, role->z + (left > 0 ? dz / left * step : 0)};
        // The step that would cross the wall is not taken. With the wall at 1.2 the role goes to
        // 0.5 and 1.0, and stops there because 1.5 lies beyond.
        if (next.x > wallX) {
            walking = false;
            return;
        }
        role = next;
        // The comparison is exact on purpose: std::min returns left itself when the remaining way
        // is the shorter one.
        if (step == left) walking = false;
    }
};

// A login screen: a button, a hidden panel, a titled label and a text field.
class PlayRig : public uitest::UiRig {
public:
    stage::LogCapture log;
    FakeGame game;
    // Made by Start, after the tree is built. It works on game by reference, so it must not
    // outlive it.
    std::unique_ptr<PlayRunner> runner;
    stage::SceneNode* login = nullptr;
    stage::SceneNode* enter = nullptr;
    stage::SceneNode* hidden = nullptr;
    stage::TextLabel* title = nullptr;
    stage::TextField* account = nullptr;

    PlayRig() {
        Record();
        login = W().CreateNode("Login");
        // The tap test aims at this box's centre, (100, 50); move both together.
        enter = Box("Enter", 100.0f, 50.0f, 80, 40, login);
        hidden = Box("Hidden", -100.0f, 0.0f, 80, 40, login);
        // Starts inactive, so that a test decides when a step waiting for it may go on.
        hidden->SetActive(false);
        stage::SceneNode* titleNode = W().CreateNode("Title", login);
        title = titleNode->AddComponent<stage::TextLabel>();
        // The markup is there to be ignored: scripts expect plain "Hello there", and markup in the
        // script's own text is ignored too.
        title->SetText("[b]Hello[/b] there");
        stage::SceneNode* field = W().CreateNode("Account", login);
        field->AddComponent<stage::TextLabel>();
        field->AddComponent<stage::UiCollider>();
        account = field->AddComponent<stage::TextField>();
        // The walk runs on the loop by itself, so a move step advances while the runner merely
        // watches it.
        fx.Loop().AddHandler(stage::FramePhase::Frame, [this] { game.Walk(); }, 0, "walk");
        Step();
    }
    ~PlayRig() {
        // The runner goes first: it is attached to the loop and watches the network layer, whose
        // defaults are restored just below.
        runner.reset();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        CNetworkDLL::ResetToDefaults();
    }

    // Scripts are named by position, from "s1.play" on, and failures quote these names. A text
    // that cannot be read fails the test but does not stop it, so its reader error appears beside
    // whatever follows.
    void Start(const std::vector<std::string>& texts, double timeout = PlayRunner::kDefaultTimeout) {
        std::vector<PlayScript> scripts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            PlayScript s;
            std::string error;
            EXPECT_TRUE(PlayScriptReader::Read(texts[i], "s" + std::to_string(i + 1) + ".play", {}, s, error)) << error;
            scripts.push_back(std::move(s));
        }
        runner = std::make_unique<PlayRunner>(std::move(scripts), game, timeout, router, fx.Input());
        // Nothing runs yet: the first step is taken in a later frame, which leaves a test time to
        // prepare the game after Start.
        runner->Attach(fx.Loop());
    }
    void Start(const std::string& text) { Start(std::vector<std::string>{text}); }
    // The rig runs thirty frames a second, so 900 frames are about 30 seconds of game time. False
    // means the script was still running at the limit.
    bool RunToEnd(int maxFrames = 900) {
        return fx.StepUntil([this] { return runner->Ended(); }, maxFrames);
    }
    // Takes the events of one node name and cuts the name off: "Enter:click" becomes "click".
    // Nodes that share a name are reported together, which the test of copied rows makes use of.
    std::vector<std::string> EventsOf(const std::string& node) const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            if (e.starts_with(node + ":")) out.push_back(e.substr(node.size() + 1));
        }
        return out;
    }
    bool Logged(const std::string& part) const { return log.Contains(stage::LogLevel::Info, part); }
    bool LoggedError(const std::string& part) const { return log.Contains(stage::LogLevel::Error, part); }
};

// An inactive button does not fail the step; it is tried again until the button can be pressed.
// The quit then ends the run before the third line, with its own outcome and exit code 0.
TEST(PlayRunner, PressWaitsUntilTheButtonCanTakeItThenClicksIt) {
    PlayRig rig;
    rig.Start("press Login/Hidden\nquit\npress Login/Enter\n");
    rig.Step(5);
    EXPECT_TRUE(rig.EventsOf("Hidden").empty());
    rig.hidden->SetActive(true);
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.runner->GetOutcome(), Outcome::Quit);
    EXPECT_EQ(rig.runner->ExitCode(), 0);
    EXPECT_EQ(rig.EventsOf("Hidden"), (std::vector<std::string>{"press(true)", "select(true)", "press(false)", "click"}));
    // One line a step, and nothing after the quit.
    EXPECT_TRUE(rig.Logged("play: 1 press Login/Hidden"));
    EXPECT_TRUE(rig.Logged("play: 2 quit"));
    EXPECT_TRUE(rig.EventsOf("Enter").empty());
    EXPECT_FALSE(rig.Logged("play: 3 press"));
}

TEST(PlayRunner, HoldAndDragGoThroughThePressAndDragEvents) {
    PlayRig rig;
    rig.Start("hold Login/Enter 0.5\ndrag Login/Hidden 40 -10\n");
    // Activated before the hold is over, so the drag that follows finds its widget at once.
    rig.hidden->SetActive(true);
    rig.Step(10);  // a third of a second: still held
    EXPECT_EQ(rig.EventsOf("Enter"), (std::vector<std::string>{"press(true)", "select(true)"}));
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.runner->GetOutcome(), Outcome::Finished);
    // The press alone would end at the click. The select(false) comes later, when the drag's press
    // selects Hidden in its place.
    EXPECT_EQ(rig.EventsOf("Enter"),
              (std::vector<std::string>{"press(true)", "select(true)", "press(false)", "click", "select(false)"}));
    // The way of (40, -10) is split into five equal moves of (8, -2). The release after them ends
    // the drag and gives no click.
    EXPECT_EQ(rig.EventsOf("Hidden"),
              (std::vector<std::string>{"press(true)", "select(true)", "dragStart", "drag(8,-2)", "drag(8,-2)",
                                        "drag(8,-2)", "drag(8,-2)", "drag(8,-2)", "press(false)", "dragEnd"}));
}

TEST(PlayRunner, DropHandsTheWidgetToTheTargetBeforeItsDragEnds) {
    PlayRig rig;
    rig.Start("drop Login/Hidden Login/Enter\n");
    rig.Step(5);
    EXPECT_TRUE(rig.EventsOf("Enter").empty()) << "the dragged widget is not there yet";
    rig.hidden->SetActive(true);
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.runner->GetOutcome(), Outcome::Finished) << rig.runner->Failure();
    // Unlike the drag step, a drop sends neither a selection nor any drag moves: the widget is
    // pressed, its drag starts, and it is released over the target.
    EXPECT_EQ(rig.EventsOf("Hidden"), (std::vector<std::string>{"press(true)", "dragStart", "press(false)", "dragEnd"}));
    EXPECT_EQ(rig.EventsOf("Enter"), (std::vector<std::string>{"drop(Hidden)"}));
    EXPECT_TRUE(rig.Logged("play: 1 drop Login/Hidden Login/Enter"));
}

TEST(PlayRunner, TypeAndKeyReachTheFocusedFieldThroughTheInput) {
    PlayRig rig;
    // The text runs to the end of the line, so the space inside "wn 2" is typed as well. Backspace
    // takes the 2 and leaves "wn ", which has to be quoted in the script to keep its last space.
    rig.Start("type Login/Account wn 2\nkey backspace\nexpect text Login/Account \"wn \"\n");
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.runner->GetOutcome(), Outcome::Finished) << rig.runner->Failure();
    EXPECT_EQ(rig.account->Value(), "wn ");
    EXPECT_TRUE(rig.account->IsSelected());

    PlayRig other;
    // Enter exists and is active but has no text field. Waiting would not change that, so the step
    // names the reason instead of timing out.
    other.Start("type Login/Enter abc\n");
    ASSERT_TRUE(other.RunToEnd());
    EXPECT_EQ(other.runner->Failure(), "s1.play line 1: type Login/Enter abc: Login/Enter is no text input");
}

TEST(PlayRunner, TapTouchesTheScreenAtItsPoint) {
    PlayRig rig;
    // Turns the box's centre into screen pixels, the units a tap is written in.
    const stage::Vector2 at = uitest::UiRig::Screen(100.0f, 50.0f);
    // The second tap lies outside the screen of 1280 pixels and is refused, which also ends the
    // run after the first one has done its work.
    rig.Start("tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\ntap 5000 10\n");
    ASSERT_TRUE(rig.RunToEnd());
    const std::vector<std::string> enter = rig.EventsOf("Enter");
    EXPECT_NE(std::find(enter.begin(), enter.end(), "click"), enter.end());
    EXPECT_EQ(rig.runner->Failure(), "s1.play line 2: tap 5000 10: the screen is 1280 x 720 pixels");
}

TEST(PlayRunner, WaitsAndChecksThatHold) {
    PlayRig rig;
    rig.Start(
        "wait node Login/Hidden\n"
        "expect node Login/Hidden active\n"
        "expect node Login/Enter active\n"
        "expect text Login/Title \"Hello there\"\n"
        "expect text Login/Title [i]Hello[/i] there\n"
        "wait log ready\n"
        "expect log ready\n"
        "wait state game\n"
        "expect state game\n"
        "wait screen Bag\n"
        "wait seconds 0.5\n");
    // The first three frames leave the script at its first line, since Hidden is still inactive.
    // Each change below then frees the next wait.
    rig.Step(3);
    rig.hidden->SetActive(true);
    rig.Step(3);
    // A part of a line is enough: "ready" is found inside this one.
    DebugCustom::Log("the bag is ready");
    rig.game.state = "game";
    rig.Step(3);
    // Everything up to the state has passed by now; the missing Bag screen is what holds the
    // script.
    EXPECT_FALSE(rig.runner->Ended());
    rig.game.open.push_back("Bag");
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.runner->GetOutcome(), Outcome::Finished) << rig.runner->Failure();
    EXPECT_TRUE(rig.Logged("play: every step is done"));
}

// A stalled machine: one late frame covers the seconds, but what a wait is
// for (an answer handled in the next frame) needs frames too.
TEST(PlayRunner, AWaitOfSecondsLastsFramesEvenWhenOneFrameCoversItsTime) {
    PlayRig rig;
    // A single frame now lasts a second, twice the wait. The script must still be running after
    // three frames and be done after five.
    rig.fx.SetFrameDelta(1.0);
    rig.Start("wait seconds 0.5\n");
    rig.Step(3);
    EXPECT_FALSE(rig.runner->Ended());
    rig.Step(2);
    EXPECT_TRUE(rig.runner->Ended());
    EXPECT_EQ(rig.runner->GetOutcome(), Outcome::Finished) << rig.runner->Failure();
}

// A list that a screen fills with copies of its hidden template: the
// copies keep the template's name, so a path through them goes on to the
// first copy whose end is active.
TEST(PlayRunner, APathThroughCopiesOfOneNameReachesTheFirstActiveOne) {
    PlayRig rig;
    stage::SceneNode* list = rig.W().CreateNode("List", rig.login);
    std::vector<stage::SceneNode*> rows;
    for (const char* text : {"template", "copy without its button", "copy", "later copy"}) {
        stage::SceneNode* row = rig.W().CreateNode("Row", list);
        // The rows are 60 apart and the boxes 40 high, so they do not overlap and a press lands on
        // one copy only. The index is the number of rows made so far, which puts the first at 0.
        rig.Box("Go", 0.0f, -60.0f * static_cast<float>(rows.size()), 80, 40, row);
        rig.W().CreateNode("Label", row)->AddComponent<stage::TextLabel>()->SetText(text);
        rows.push_back(row);
    }
    rows[0]->SetActive(false);
    // The second row stays active without its button, so it suits a path to Label but not one to
    // Go.
    rows[1]->FindChild("Go")->SetActive(false);
    // The choice is made for the whole path, not for the row: List/Row/Go leads to the third row,
    // the first with an active button, while List/Row/Label stops at the second.
    rig.Start(
        "wait node List/Row/Go timeout=0.5\n"
        "expect node List/Row/Go active\n"
        "expect text List/Row/Label copy without its button\n"
        "press List/Row/Go timeout=0.5\n");
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.runner->GetOutcome(), Outcome::Finished) << rig.runner->Failure();
    // All four buttons are called Go, so a press on more than one would show here as extra events.
    EXPECT_EQ(rig.EventsOf("Go"), (std::vector<std::string>{"press(true)", "select(true)", "press(false)", "click"}));

    // With every copy hidden the report names the first of them.
    PlayRig none;
    // The script's path begins at List, below the root; the report gives the full path from Login.
    stage::SceneNode* empty = none.W().CreateNode("List", none.login);
    none.W().CreateNode("Row", empty)->SetActive(false);
    none.W().CreateNode("Row", empty)->SetActive(false);
    none.Start("expect node List/Row active\n");
    ASSERT_TRUE(none.RunToEnd());
    EXPECT_EQ(none.runner->Failure(), "s1.play line 1: expect node List/Row active: Login/List/Row is inactive");
}

// A script without its final quit, which the test adds, and the whole failure text expected of it.
struct Failing {
    std::string script;
    std::string failure;
};

TEST(PlayRunner, AFailureNamesTheLineTheStepAndWhatWasFound) {
    const std::vector<Failing> cases = {
        {"expect text Login/Title Goodbye", "s1.play line 1: expect text Login/Title Goodbye: it shows \"Hello there\""},
        {"expect text Login/Enter x", "s1.play line 1: expect text Login/Enter x: Login/Enter has no label"},
        {"expect node Login/Title inactive", "s1.play line 1: expect node Login/Title inactive: Login/Title is active"},
        {"expect node Login/Hidden active", "s1.play line 1: expect node Login/Hidden active: Login/Hidden is inactive"},
        {"expect node Login/Enter/Label active",
         "s1.play line 1: expect node Login/Enter/Label active: no node at Login/Enter/Label; the nearest is "
         "Login/Enter, which has no children"},
        {"mark\nexpect node Login/Nope active",
         "s1.play line 2: expect node Login/Nope active: no node at Login/Nope; the nearest is Login, with Enter, "
         "Hidden, Title, Account"},
        {"expect node Logon/Enter inactive",
         "s1.play line 1: expect node Logon/Enter inactive: no node at Logon/Enter; no node is called Logon; the "
         "roots are UICamera, Login"},
        {"expect log never", "s1.play line 1: expect log never: no log line since the mark holds it"},
        {"expect state game", "s1.play line 1: expect state game: the state is elogin"},
        {"expect sent 3", "s1.play line 1: expect sent 3: sent since the mark: none"},
        {"\nwait node Login/Hidden timeout=0.2",
         "s1.play line 2: wait node Login/Hidden timeout=0.2: not done within 0.2 s; Login/Hidden is inactive"},
        {"press Login/Hidden timeout=0.2",
         "s1.play line 1: press Login/Hidden timeout=0.2: not done within 0.2 s; Login/Hidden is inactive"},
        {"wait state game timeout=0.2",
         "s1.play line 1: wait state game timeout=0.2: not done within 0.2 s; the state is elogin"},
        {"wait screen Bag timeout=0.2",
         "s1.play line 1: wait screen Bag timeout=0.2: not done within 0.2 s; the open screens: Login"},
        {"wait reply 1002 timeout=0.2",
         "s1.play line 1: wait reply 1002 timeout=0.2: not done within 0.2 s; received since the mark: none"},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.script);
        PlayRig rig;
        // The quit shows that a failure ends the script: the outcome is Failed with exit code 3,
        // and the quit is never logged.
        rig.Start(c.script + "\nquit\n");
        ASSERT_TRUE(rig.RunToEnd());
        EXPECT_EQ(rig.runner->GetOutcome(), Outcome::Failed);
        EXPECT_EQ(rig.runner->ExitCode(), 3);
        EXPECT_EQ(rig.runner->Failure(), c.failure);
        EXPECT_TRUE(rig.LoggedError("play: failed at " + c.failure));
        // The report ends with the log lines before it, the step's own among them.
        EXPECT_TRUE(rig.LoggedError("play: | play: "));
        EXPECT_FALSE(rig.Logged("quit"));
    }
}

TEST(PlayRunner, TheRunsDefaultTimeoutAppliesWhereAStepGivesNone) {
    PlayRig rig;
    // The 0.5 is the run's default timeout. The report states it, although the step itself gives
    // none.
    rig.Start({"wait node Login/Hidden"}, 0.5);
    // Sixty frames are two seconds, so the run must end by the given default and not by a longer
    // one.
    ASSERT_TRUE(rig.RunToEnd(60));
    EXPECT_EQ(rig.runner->Failure(),
              "s1.play line 1: wait node Login/Hidden: not done within 0.5 s; Login/Hidden is inactive");
}

TEST(PlayRunner, MaybeAndIfLeaveStepsOut) {
    PlayRig rig;
    // A maybe turns a timeout into a step left out, and an if leaves its step out when the
    // condition does not hold; neither fails the run. The second line is left out, so the press on
    // Enter checked below can only come from the fourth.
    rig.Start(
        "maybe press Login/Hidden timeout=0.2\n"
        "if node Login/Hidden active press Login/Enter\n"
        "if node Login/Hidden inactive press Login/Title\n"
        "if node Login/Nope inactive press Login/Enter\n");
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.runner->GetOutcome(), Outcome::Finished) << rig.runner->Failure();
    EXPECT_TRUE(rig.Logged("play: 1 left out: not done within 0.2 s; Login/Hidden is inactive"));
    EXPECT_TRUE(rig.Logged("play: 2 left out: Login/Hidden is inactive"));
    // A missing node is not active.
    EXPECT_EQ(rig.EventsOf("Title").front(), "press(true)");
    EXPECT_EQ(rig.EventsOf("Enter").front(), "press(true)");
    EXPECT_TRUE(rig.EventsOf("Hidden").empty());
}

TEST(PlayRunner, RepliesAndRequestsAreThoseOfTheNetworkLayerSinceTheMark) {
    PlayRig rig;
    auto transport = std::make_shared<stage::LoopbackTransport>();
    CNetworkDLL::SetTransport(transport);
    transport->Connect("127.0.0.1", 7000, "", 0, 0);
    rig.Start("wait reply 1002\nexpect sent 3\nmark\nexpect sent 3\n");
    // Sent after Start, when the runner already watches the network layer. It counts for the first
    // "expect sent 3" but not for the second, because the mark between them starts the count anew.
    ASSERT_TRUE(NetworkUtility::SendMsg(nettest::Frame(3, "{}"), 0));
    rig.Step(3);
    EXPECT_FALSE(rig.runner->Ended());
    // Writing at the peer's end is not enough: the reply counts when the network layer takes it
    // in, so the test calls RecvMessage itself.
    ASSERT_TRUE(transport->PeerWrite(nettest::Frame(1002, "{}"), 0));
    NetworkUtility::RecvMessage(0);
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.runner->Failure(), "s1.play line 4: expect sent 3: sent since the mark: none");
    rig.runner->Detach();
    // Detaching must take the watch off again, or the network layer would go on calling a runner
    // that may be gone.
    EXPECT_FALSE(NetworkUtility::FrameWatch);
}

// The game's queue sends one request a frame, so a press's request may wait
// behind a ping that fell due in the same frame: expect sent waits for what
// the queue holds, and fails naming it when it never leaves.
TEST(PlayRunner, ExpectSentWaitsForTheRequestsStillQueued) {
    PlayRig rig;
    auto transport = std::make_shared<stage::LoopbackTransport>();
    CNetworkDLL::SetTransport(transport);
    transport->Connect("127.0.0.1", 7000, "", 0, 0);
    // Bare messages: their header is their whole (binary) frame.
    NetworkUtility::SetIsJsonMsgCallBack([](int) { return false; });
    MsgMgrInstance& queues = MsgMgrInstance::GetInstance();
    // Puts a bare message of the given number into the game's queue; nothing leaves until the
    // queue is updated.
    const auto queue = [&queues](int number) {
        auto msg = std::make_shared<MsgBase>();
        msg->m_sMsgHead.m_stMsgType = static_cast<std::int16_t>(number);
        queues.InsertMsg(msg, false, 0);
    };
    // The 4 stands before the 3, so the first update sends only the 4 and the script must go on
    // waiting.
    queue(4);
    queue(3);
    rig.Start("expect sent 3\nexpect sent 7 timeout=0.3\n");
    rig.Step(3);
    EXPECT_FALSE(rig.runner->Ended());
    // The test updates the queue by hand, and one call sends one message.
    queues.SingletonBeforeUpdate(0.0f, 0.0f);
    rig.Step(3);
    EXPECT_FALSE(rig.runner->Ended()) << "only the ping has left";
    queues.SingletonBeforeUpdate(0.0f, 0.0f);
    // With 4 and 3 gone, the queued 46 keeps "expect sent 7" waiting instead of failing at once.
    // It is never sent, so the step ends at its timeout and names it.
    queue(46);
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.runner->Failure(),
              "s1.play line 2: expect sent 7 timeout=0.3: not done within 0.3 s; sent since the mark: 4, 3; still "
              "queued: 46");
}

TEST(PlayRunner, MoveWalksToThePointAndTellsABlockedPath) {
    {
        PlayRig rig;
        rig.Start("move 3 -2 timeout=5\n");
        // Without a role the step waits, and the walk starts once the role appears. The last part
        // of this test lets the same wait run out.
        rig.Step(5);
        EXPECT_FALSE(rig.runner->Ended());  // not in the world yet
        rig.game.role = stage::Vector3{0.0f, 0.0f, 0.0f};
        ASSERT_TRUE(rig.RunToEnd());
        EXPECT_EQ(rig.runner->GetOutcome(), Outcome::Finished) << rig.runner->Failure();
        EXPECT_TRUE(rig.Logged("play: 1 the main role walks from (0.00, 0.00) to (3.00, -2.00)"));
        EXPECT_TRUE(rig.Logged("play: 1 the main role stands at (3.00, -2.00)"));
    }
    // A wall on the way stops the walk; a point off the ground fails the
    // step at once and the role never walks.
    struct Blocked {
        // The two limits, the report they lead to and the x at which the role ends. Only one limit
        // is in reach in either case.
        float wallX;
        float groundEndX;
        const char* failure;
        float reached;
    };
    for (const Blocked& c :
         {Blocked{1.2f, 1.0e9f,
                  "s1.play line 1: move 3 0: the path is blocked: the main role stands at (1.00, 0.00), 2.00 from "
                  "(3.00, 0.00)",
                  1.0f},
          Blocked{1.0e9f, 2.0f,
                  "s1.play line 1: move 3 0: the main role cannot walk there: no ground there; it stands at "
                  "(0.00, 0.00)",
                  0.0f}}) {
        PlayRig rig;
        rig.game.role = stage::Vector3{0.0f, 0.0f, 0.0f};
        rig.game.wallX = c.wallX;
        rig.game.groundEndX = c.groundEndX;
        rig.Start("move 3 0\n");
        ASSERT_TRUE(rig.RunToEnd());
        EXPECT_EQ(rig.runner->Failure(), c.failure);
        // Exact equality holds here, because steps of 0.5 from zero carry no rounding error.
        EXPECT_EQ(rig.game.role->x, c.reached);
    }
    {
        PlayRig rig;
        rig.Start("move 3 0 timeout=0.2\n");
        ASSERT_TRUE(rig.RunToEnd());
        EXPECT_EQ(rig.runner->Failure(),
                  "s1.play line 1: move 3 0 timeout=0.2: not done within 0.2 s; the main role is not in the world; "
                  "the state is elogin");
    }
}

TEST(PlayRunner, TouchWalksToTheCreatureThenTapsIt) {
    PlayRig rig;
    rig.game.role = stage::Vector3{0.0f, 0.0f, 0.0f};
    // A Nobody is not among them. The report lists five names, in an order that fits the number of
    // edits: Nobby is two away from Nobody, Noble three. Smith, which shares no letter in place,
    // is left out.
    rig.game.names = {"Smith", "Nobby", "Noble", "Smith", "王捕头", "Abbot", "Cook", "Tailor", "Guard"};
    rig.Start("touch Smith\ntouch Nobody timeout=0.2\n");
    rig.Step(5);
    EXPECT_FALSE(rig.runner->Ended());
    // Smith may be touched from 1.5 away, so the role need not reach x = 4 itself; the check below
    // allows that distance.
    rig.game.things["Smith"] = PlayHost::Touchable{stage::Vector3{4.0f, 0.0f, 0.0f}, 1.5f};
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.game.touched, (std::vector<std::string>{"Smith"}));
    EXPECT_LE(std::abs(rig.game.role->x - 4.0f), 1.5f);
    EXPECT_EQ(rig.runner->Failure(),
              "s1.play line 2: touch Nobody timeout=0.2: not done within 0.2 s; no creature or scene object is "
              "called Nobody; the nearest names: Nobby, Noble, Abbot, Cook, Guard");
    // A Chinese name's characters count one each: one changed character
    // makes the nearest name.
    PlayRig chinese;
    chinese.game.role = stage::Vector3{0.0f, 0.0f, 0.0f};
    // Counted in characters, 王捕头 is one change away from 王捕快, 李捕头 two, and Smith five, which gives
    // the order in the report.
    chinese.game.names = {"Smith", "王捕头", "李捕头"};
    chinese.Start("touch 王捕快 timeout=0.2\n");
    ASSERT_TRUE(chinese.RunToEnd());
    EXPECT_EQ(chinese.runner->Failure(),
              "s1.play line 1: touch 王捕快 timeout=0.2: not done within 0.2 s; no creature or scene object is "
              "called 王捕快; the nearest names: 王捕头, 李捕头, Smith");
}

// A press whose confirmation box stays open: the next step that is not the
// box's own says so, and its failure names the box's text.
TEST(PlayRunner, APressThatLeavesAConfirmationBoxOpenIsToldAtTheNextStep) {
    PlayRig rig;
    // The runner knows the box and its text by these node names. It starts closed, as the press
    // itself has to open it.
    stage::SceneNode* box = rig.W().CreateNode("MessageBox");
    box->SetActive(false);
    stage::SceneNode* info = rig.W().CreateNode("Label_MessageInfo", box);
    info->AddComponent<stage::TextLabel>()->SetText("Give up the fight?");
    // Plays the game's part: an event that reaches Enter opens the box, in the middle of the press
    // step.
    const stage::PointerRouter::ObserverId opens =
        rig.router.AddObserver([&rig, box](stage::SceneNode& n, const stage::PointerEvent&) {
            if (&n == rig.enter) box->SetActive(true);
        });
    rig.Start("press Login/Enter\nwait state game timeout=0.2\n");
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_TRUE(rig.Logged("play: 2 the press at line 1 left a confirmation box open: \"Give up the fight?\""));
    EXPECT_EQ(rig.runner->Failure(),
              "s1.play line 2: wait state game timeout=0.2: not done within 0.2 s; the state is elogin; a "
              "confirmation box is open, saying \"Give up the fight?\" (the press at line 1 opened it)");
    // The observer holds references to this test's locals, so it is taken off before they go.
    rig.router.RemoveObserver(opens);
}

// A mover is met at a stop of its way, within a frame's step of it; one
// that never comes there is reported where it stands.
TEST(PlayRunner, WaitPlaceWaitsUntilTheThingStandsAtThePoint) {
    PlayRig rig;
    rig.Start("wait place Raft 2 -1\nwait place Raft 5 5 timeout=0.2\n");
    rig.Step(5);
    EXPECT_FALSE(rig.runner->Ended()) << "no such thing yet";
    // At the origin and so too far from (2, -1): the thing now exists, but the step must go on
    // waiting.
    rig.game.things["Raft"] = PlayHost::Touchable{stage::Vector3{0.0f, 0.5f, 0.0f}, 1.0f};
    rig.Step(5);
    EXPECT_FALSE(rig.runner->Ended()) << "not there yet";
    // Off by 0.2 and 0.1, about 0.22 in all, which still counts as there. The height of 0.5 does
    // not matter, as the script gives only x and z.
    rig.game.things["Raft"].position = stage::Vector3{2.2f, 0.5f, -1.1f};
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_TRUE(rig.Logged("play: 2 wait place Raft 5 5 timeout=0.2"));
    EXPECT_EQ(rig.runner->Failure(),
              "s1.play line 2: wait place Raft 5 5 timeout=0.2: not done within 0.2 s; Raft stands at (2.20, 0.50, "
              "-1.10)");
}

TEST(PlayRunner, OpenWaitsForTheHudThenOpensTheScreen) {
    PlayRig rig;
    rig.Start("open CangKu\nwait screen CangKu\nopen Store timeout=0.2\n");
    rig.Step(5);
    EXPECT_FALSE(rig.runner->Ended()) << "the HUD is not shown yet";
    // Showing the HUD frees the first open. That replaces the list with CangKu, so the HUD is gone
    // again and the third line runs out of time.
    rig.game.open = {"GameMain"};
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.game.open, (std::vector<std::string>{"CangKu"}));
    EXPECT_EQ(rig.runner->Failure(),
              "s1.play line 3: open Store timeout=0.2: not done within 0.2 s; the main town HUD is not shown");
}

TEST(PlayRunner, StoryContinueWaitsForAClipThatWaitsForThePlayerAndClicksOnce) {
    PlayRig rig;
    rig.Start("story continue\nstory continue timeout=0.2\n");
    rig.Step(5);
    EXPECT_FALSE(rig.runner->Ended()) << "no clip waits yet";
    EXPECT_EQ(rig.game.storyClicks, 0);
    // One wait for one click. If a step clicked more than once, or the second found another clip,
    // the count or the failure below would differ.
    rig.game.storyWaits = 1;
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.game.storyClicks, 1);
    EXPECT_EQ(rig.runner->Failure(),
              "s1.play line 2: story continue timeout=0.2: not done within 0.2 s; no story clip plays");
}

TEST(PlayRunner, SaveWaitsForTheDataAndAFailedSaveEndsTheRun) {
    PlayRig rig;
    // The first save step takes three answers, two of them NotYet, and the second takes the
    // failure. That one is not tried again: the report gives the reason and no timeout.
    rig.game.saves = {PlayHost::SaveOutcome::NotYet, PlayHost::SaveOutcome::NotYet, PlayHost::SaveOutcome::Saved,
                      PlayHost::SaveOutcome::Failed};
    rig.Start("save\nsave\n");
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.game.saved, 1);
    EXPECT_EQ(rig.runner->Failure(), "s1.play line 2: save: the disk is full");
}

TEST(PlayRunner, ScriptsRunOneAfterAnother) {
    PlayRig rig;
    // The empty script in the middle neither stops the run nor changes the numbering: the third
    // one still runs as s3.play.
    rig.Start(std::vector<std::string>{"press Login/Enter\n", "", "mark\npress Login/Title\n"});
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.runner->GetOutcome(), Outcome::Finished);
    EXPECT_TRUE(rig.Logged("play: running s1.play"));
    EXPECT_TRUE(rig.Logged("play: running s3.play"));
    EXPECT_EQ(rig.EventsOf("Enter").front(), "press(true)");
    EXPECT_EQ(rig.EventsOf("Title").front(), "press(true)");
}

}  // namespace

namespace {

// Takes the text of its "Ping" operation, as a platform callback's receiver.
class PingedObject : public stage::NodeComponent {
public:
    void RegisterMethods(stage::MethodTable& t) override {
        // The method is found by the name given here, not by the C++ type, so it must match the
        // word in the script.
        t.Add("Ping", stage::MethodTable::Method([this](const std::string& text) { got.push_back(text); }));
    }
    std::vector<std::string> got;
};

}  // namespace

TEST(PlayRunner, MessageWaitsForTheObjectThenHandsItsMethodTheText) {
    PlayRig rig;
    // The text is what follows the method's name, taken as it stands: both spaces of "a  b" must
    // arrive.
    rig.Start("message Store Ping a  b\nmessage Nobody Ping x timeout=0.2\n");
    rig.Step(3);
    EXPECT_FALSE(rig.runner->Ended()) << "no object yet";
    // Created while the script already waits; the step finds the object by its node name in a
    // later frame.
    auto* pinged = stage::World::GetInstance().CreateNode("Store")->AddComponent<PingedObject>();
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(pinged->got, (std::vector<std::string>{"a  b"}));
    EXPECT_EQ(rig.runner->Failure(),
              "s1.play line 2: message Nobody Ping x timeout=0.2: not done within 0.2 s; no active object Nobody "
              "takes Ping");
}
