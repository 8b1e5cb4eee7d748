/*
 * Checks the play script reader by feeding it script text and comparing the steps, errors and log
 * lines that come out. Small helpers build an expected step by value and can be nested, so a table
 * row pairs one script line with the step it must give. Accepted lines go through the reader
 * twice, the second time from the step's own Describe() text. Refused lines are placed between two
 * good lines to pin down the reported position. The last tests read from disk: a missing file, a
 * folder and the bundled scripts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneScripts/Play/PlayScript.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/InputState.h"
#include "tests/TestPaths.h"

namespace {

using Kind = PlayStep::Kind;

// Stands in for the game's lists of states and screens, so the tests decide which names exist. A
// name outside these callbacks, such as state "lobby" or screen "Bag", must be refused.
PlayScriptReader::Names TestNames() {
    PlayScriptReader::Names names;
    // "enter-world" is missing here, yet "wait state enter-world" is expected to read: the reader
    // takes that word without the callback's consent. Adding it here would hide a break of that
    // rule.
    names.state = [](std::string_view n) { return n == "login" || n == "game"; };
    names.screen = [](std::string_view n) { return n == "Login"; };
    return names;
}

// The line is 1 because each accepted case is read as a script of one line. What the arguments
// don't set stays at the PlayStep defaults, so a row only names what its line changes.
PlayStep Step(Kind kind, std::string target = {}, std::string text = {}) {
    PlayStep s;
    s.kind = kind;
    s.line = 1;
    s.target = std::move(target);
    s.text = std::move(text);
    return s;
}

// Fills the two plain numbers of a step in the order they are written: "drag Bag/Grid -40 +12.5"
// gives a = -40 and b = 12.5. A step with one number, such as hold, leaves b at 0.
PlayStep With(PlayStep s, double a, double b = 0.0) {
    s.a = a;
    s.b = b;
    return s;
}

// Holds a key code for key steps and a message number for reply and sent steps. "key W" expects
// the target "w" and the number 'w', so key names are folded to lower case.
PlayStep Numbered(PlayStep s, int number) {
    s.number = number;
    return s;
}

// Only message steps need this: the first word goes to target, the second to method, and the rest
// of the line, spaces included, to text.
PlayStep Method(PlayStep s, std::string method) {
    s.method = std::move(method);
    return s;
}

struct Accepted {
    std::string line;
    PlayStep step;
};

TEST(PlayScriptReader, ReadsEveryStepAndWritesItBackAsTheSameStep) {
    // The closing word "inactive" becomes active = false in the step rather than part of the path.
    PlayStep inactive = Step(Kind::ExpectNode, "Login/Panel");
    inactive.active = false;
    // The trailing timeout=2.5 is taken off before the text is read, so the text is "loaded"
    // alone.
    PlayStep timed = Step(Kind::WaitLog, {}, "loaded");
    timed.timeout = 2.5;
    PlayStep optional = Step(Kind::Press, "Agreement/Button");
    optional.optional = true;
    optional.timeout = 0.5;
    PlayStep optionalStory = Step(Kind::StoryContinue);
    optionalStory.optional = true;
    optionalStory.timeout = 2.0;
    // A walk that may not come about (the role already there, say).
    PlayStep optionalMove = With(Step(Kind::Move), 4, -1);
    optionalMove.optional = true;
    optionalMove.timeout = 5.0;
    PlayStep guarded = Step(Kind::Press, "Login/Tick");
    // A leading "if node PATH active|inactive" is stored inside the step it guards and is no step
    // of its own; the false stands for "inactive".
    guarded.guard = PlayStep::Guard{"Login/Ticked", false};
    const std::vector<Accepted> cases = {
        {"press Login/Button_Enter", Step(Kind::Press, "Login/Button_Enter")},
        {"  press \"Login/Two words\"  # a comment", Step(Kind::Press, "Login/Two words")},
        {"hold Login/Button 1.5", With(Step(Kind::Hold, "Login/Button"), 1.5)},
        {"drag Bag/Grid -40 +12.5", With(Step(Kind::Drag, "Bag/Grid"), -40, 12.5)},
        {"drop Bag/Grid/7 Making/Furnace", Step(Kind::Drop, "Bag/Grid/7", "Making/Furnace")},
        // The text is the rest of the line as it stands, up to a comment.
        {"type Login/usename wn 2  a#b # typed", Step(Kind::Type, "Login/usename", "wn 2  a#b")},
        {"type Login/usename \" a \\\"b\\\" \\\\ # c \"", Step(Kind::Type, "Login/usename", " a \"b\" \\ # c ")},
        {"key Return", Numbered(Step(Kind::Key, "return"), static_cast<int>(stage::KeyCode::Return))},
        {"key enter", Numbered(Step(Kind::Key, "return"), static_cast<int>(stage::KeyCode::Return))},
        {"key F12", Numbered(Step(Kind::Key, "f12"), static_cast<int>(stage::KeyCode::F12))},
        {"key W", Numbered(Step(Kind::Key, "w"), 'w')},
        {"tap 640 360", With(Step(Kind::Tap), 640, 360)},
        {"wait state login", Step(Kind::WaitState, "login")},
        {"wait state enter-world", Step(Kind::WaitState, "enter-world")},
        {"wait screen Login", Step(Kind::WaitScreen, "Login")},
        {"wait node Login/obj_login", Step(Kind::WaitNode, "Login/obj_login")},
        {"wait log loaded timeout=2.5", timed},
        {"wait reply 1002", Numbered(Step(Kind::WaitReply), 1002)},
        {"wait seconds 0", Step(Kind::WaitSeconds)},
        {"wait place WoodsRaft 9 -2.5", With(Step(Kind::WaitPlace, "WoodsRaft"), 9, -2.5)},
        {"move -3 7.25", With(Step(Kind::Move), -3, 7.25)},
        {"touch Smith", Step(Kind::Touch, "Smith")},
        {"open Login", Step(Kind::Open, "Login")},
        {"message Purchase ProvideContent 1001Seperator a b", Method(Step(Kind::Message, "Purchase", "1001Seperator a b"),
                                                                  "ProvideContent")},
        {"story continue", Step(Kind::StoryContinue)},
        {"maybe story continue timeout=2", optionalStory},
        {"maybe move 4 -1 timeout=5", optionalMove},
        {"expect node Login/Panel inactive", inactive},
        {"expect text Login/Label \"\"", Step(Kind::ExpectText, "Login/Label", "")},
        {"expect text Login/Label [b]Hi[/b] there", Step(Kind::ExpectText, "Login/Label", "[b]Hi[/b] there")},
        {"expect log SaveDataEnd", Step(Kind::ExpectLog, {}, "SaveDataEnd")},
        {"expect state game", Step(Kind::ExpectState, "game")},
        {"expect sent 0", Numbered(Step(Kind::ExpectSent), 0)},
        {"mark", Step(Kind::Mark)},
        {"save", Step(Kind::Save)},
        {"quit\r", Step(Kind::Quit)},
        {"maybe press Agreement/Button timeout=0.5", optional},
        {"if node Login/Ticked inactive press Login/Tick", guarded},
        // A text that looks like a time-out or a comment is quoted to stay one.
        {"wait log \"after timeout=3\"", Step(Kind::WaitLog, {}, "after timeout=3")},
        {"wait log \"#1\"", Step(Kind::WaitLog, {}, "#1")},
        // A line break in a quoted text.
        {"expect text Card/Label_Info \"a\\nb\"", Step(Kind::ExpectText, "Card/Label_Info", "a\nb")},
    };
    // A failed ASSERT leaves the whole test, so later rows don't run; a failed EXPECT goes on to
    // the next row. The trace adds the row's line to the failure message, since all rows fail at
    // the same source lines.
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.line);
        stage::LogCapture quiet;
        PlayScript script;
        std::string error;
        ASSERT_TRUE(PlayScriptReader::Read(c.line, "t.play", TestNames(), script, error)) << error;
        // Must be an ASSERT, as the next line indexes the first step.
        ASSERT_EQ(script.steps.size(), 1u);
        EXPECT_EQ(script.steps[0], c.step) << script.steps[0].Describe();

        // The second reading is compared with the expected step and not with the original text,
        // because the spelling may change: "key enter" is held as "return", and comments are
        // dropped. A new kind of step needs a Describe() that the reader accepts.
        PlayScript again;
        ASSERT_TRUE(PlayScriptReader::Read(script.steps[0].Describe(), "t.play", TestNames(), again, error))
            << script.steps[0].Describe() << ": " << error;
        ASSERT_EQ(again.steps.size(), 1u);
        EXPECT_EQ(again.steps[0], c.step) << script.steps[0].Describe();
    }
}

TEST(PlayScriptReader, NumbersTheLinesOfAWholeScript) {
    PlayScript script;
    std::string error;
    ASSERT_TRUE(PlayScriptReader::Read("# road\r\n\r\nwait state login\n   \npress Login/Button_Enter\nquit",
                                       "road.play", TestNames(), script, error));
    EXPECT_EQ(script.name, "road.play");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[1].line, 5);
    EXPECT_EQ(script.steps[2].line, 6);
}

struct Refused {
    std::string line;
    std::string error;  // after "t.play:2: "
};

TEST(PlayScriptReader, RefusesALineWithWhereAndWhatIsWrong) {
    // Several rows sit just past a limit: 65536 is one above the largest message number, and hold
    // refuses 0 while wait seconds accepts it. "nan" and "inf" have rows of their own because
    // common number parsers accept them as valid floating-point values.
    const std::vector<Refused> cases = {
        {"jump Login", "no step is called \"jump\"; the steps are press, hold, drag, drop, type, key, tap, move, touch, "
                       "open, message, mark, save, quit, wait …, expect …"},
        {"wait for Login", "\"wait\" is followed by one of state, screen, node, log, reply, seconds, place, not \"for\""},
        {"wait place WoodsRaft 9", "wait place NAME X Z: too few words"},
        {"wait place WoodsRaft 9 south", "wait place NAME X Z: Z is no number: \"south\""},
        {"press", "press PATH: too few words"},
        {"message Purchase ProvideContent", "message NAME METHOD TEXT: too few words"},
        {"press a b", "press PATH: too many words, from \"b\""},
        {"press \"\"", "press PATH: the path is empty"},
        {"hold Login/B soon", "hold PATH SECONDS: SECONDS is no number: \"soon\""},
        {"hold Login/B 0", "hold PATH SECONDS: SECONDS must be above 0 and at most 86400"},
        {"hold Login/B nan", "hold PATH SECONDS: SECONDS is no number: \"nan\""},
        {"drag Login/B 1 inf", "drag PATH DX DY: DY is no number: \"inf\""},
        {"type Login/usename", "type PATH TEXT: too few words"},
        {"type Login/usename \"\"", "type PATH TEXT: the text is empty"},
        {"key hyper", "key NAME: no key is called \"hyper\""},
        {"key f13", "key NAME: no key is called \"f13\""},
        {"tap -1 5", "tap X Y: a screen point has no negative coordinate"},
        {"wait state lobby", "wait state NAME: no game state is called \"lobby\""},
        {"expect state lobby", "expect state NAME: no game state is called \"lobby\""},
        {"wait screen Bag", "wait screen NAME: no screen is called \"Bag\""},
        {"wait reply 65536", "wait reply N: the message number is a whole number from 0 to 65535, not \"65536\""},
        {"expect sent 4x", "expect sent N: the message number is a whole number from 0 to 65535, not \"4x\""},
        {"wait seconds -1", "wait seconds S: S must be from 0 to 86400"},
        {"wait log", "wait log TEXT: too few words"},
        {"expect node Login/B shown", "expect node PATH active|inactive: the last word is active or inactive, not \"shown\""},
        {"mark now", "mark: too many words, from \"now\""},
        {"press Login/B timeout=0", "the time-out is no number of seconds above 0 and at most 86400: \"0\""},
        {"press Login/B timeout=later", "the time-out is no number of seconds above 0 and at most 86400: \"later\""},
        {"timeout=3", "a time-out without a step"},
        {"press \"Login/B", "a quoted text is not closed"},
        {"press \"Login\"/B", "a quoted text runs into the next word"},
        {"maybe expect log x", "maybe goes before a step that waits, not before expect log"},
        {"maybe", "no step after maybe"},
        {"if node Login/B active", "if node PATH active|inactive is followed by a step"},
        {"if node Login/B shown press Login/B", "if node PATH is followed by active or inactive, not \"shown\""},
        {"if nodes Login/B active press Login/B", "if is followed by node PATH active|inactive, not \"nodes\""},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.line);
        stage::LogCapture log;
        PlayScript script;
        // A successful read sets the name to the one passed in, so finding "kept" afterwards shows
        // that the refusal left it alone.
        script.name = "kept";
        std::string error;
        const std::string text = "wait state login\n" + c.line + "\nquit\n";
        const ReadResult r = PlayScriptReader::Read(text, "t.play", TestNames(), script, error);
        ASSERT_FALSE(r);
        EXPECT_EQ(error, "t.play:2: " + c.error);
        EXPECT_EQ(r.Reason(), ReadRefusal::BadValue);
        // The offset is where the refused line starts, not the faulty word: "wait state login" is
        // 16 characters and its line break makes 17. Changing that first line changes this number.
        EXPECT_EQ(r.Offset(), 17);
        EXPECT_EQ(r.Field(), "line 2");
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "play: t.play:2: "));
        EXPECT_EQ(script.name, "kept");  // a refused script changes nothing
    }
}

// A folder is tried as well as a missing file, since some platforms let a directory be opened as a
// stream and fail only when it is read.
TEST(PlayScriptReader, AFileThatCannotBeReadIsRefused) {
    stage::LogCapture log;
    PlayScript script;
    std::string error;
    const ReadResult r =
        PlayScriptReader::ReadFile(std::string(TERVALO_FIXTURES_DIR) + "/no-such.play", TestNames(), script, error);
    EXPECT_EQ(r.Reason(), ReadRefusal::Unreadable);
    // The fixtures directory differs between builds, so only the fixed end of the message is
    // looked for.
    EXPECT_NE(error.find("no-such.play: the play script cannot be read"), std::string::npos);
    const ReadResult folder = PlayScriptReader::ReadFile(TERVALO_FIXTURES_DIR, TestNames(), script, error);
    EXPECT_EQ(folder.Reason(), ReadRefusal::Unreadable);
}

TEST(PlayScriptReader, TheBundledExamplesRead) {
    // Names are passed as {} here, so the examples aren't held to the few states and screens of
    // TestNames. Reading checks their wording only; no step is run.
    for (const char* name : {"login.play", "world.play"}) {
        SCOPED_TRACE(name);
        PlayScript script;
        std::string error;
        EXPECT_TRUE(PlayScriptReader::ReadFile(std::string(TERVALO_SOURCE_DIR) + "/content/play/" + name, {}, script,
                                               error))
            << error;
        EXPECT_FALSE(script.steps.empty());
    }
}

}  // namespace
