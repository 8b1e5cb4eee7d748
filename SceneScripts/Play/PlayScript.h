#pragma once
// A play script: the steps that drive the running client as a player would,
// one step a line. `tervalo --play FILE` reads it before the client starts
// and PlayRunner runs it in the frame loop.
//
//   # a comment line; " #" outside quotes starts a comment after a step
//   press PATH                 click the widget at the node path
//   hold PATH SECONDS          press, keep it down that long, release
//   drag PATH DX DY            press, drag by DX, DY screen pixels, release
//   drop PATH TARGET           press, drag and release the widget at PATH
//                              onto the widget at TARGET, which receives it
//                              as a drop
//   type PATH TEXT             focus the text input and type the text
//   key NAME                   a key down and up (a, 5, return, escape,
//                              space, tab, backspace, delete, up, down,
//                              left, right, home, end, pageup, pagedown,
//                              insert, f1 ... f12)
//   tap X Y                    a touch on the screen at pixel (X, Y)
//   wait state NAME            a game state (as --until-state names it), or
//                              enter-world
//   wait screen NAME           a screen of the logic hub open (Login, or
//                              eUI_Login)
//   wait node PATH             the node is active
//   wait log TEXT              a log line containing the text
//   wait reply N               a message of number N received
//   wait seconds S             S seconds and at least three frames
//   wait place NAME X Z        the named creature or scene object stands
//                              within 0.25 of the point on the ground plane
//                              (a mechanism's mover at a stop of its way)
//   move X Z                   the main role walks to the point
//   touch NAME                 the main role walks to the named creature or
//                              scene object and touches it (an NPC from
//                              where its talk starts); a name that is not
//                              there times out naming the nearest ones
//   message NAME METHOD TEXT   the named scene object's METHOD gets the text,
//                              as a platform's callback reaches the game
//                              (the payment store's delivery, say); it
//                              waits for the object
//   open NAME                  the main town HUD opens the screen (as wait
//                              screen names it) as the buttons of the town's
//                              buildings do: the warehouse, CangKu, say
//   story continue             the player's click on the dialogue of the
//                              story clip: a clip paused for the player
//                              goes on; it waits for such a clip
//   expect node PATH active|inactive
//   expect text PATH TEXT      the label's shown text, markup stripped
//   expect log TEXT
//   expect state NAME
//   expect sent N              a request of number N was sent; while the
//                              game's outgoing queue still holds requests
//                              (it sends one a frame, and a ping that fell
//                              due as the press was made goes first) it
//                              waits for them, at most its time-out
//   mark                       the log, replies and requests that wait and
//                              expect look at start again from here
//   save                       the game's own save, now
//   quit                       ends the run (exit code 0)
//
// Two prefixes make a step depend on what the game shows, as the login road
// does for a returning player (no consent, the agreement already ticked):
//   maybe STEP                 a step that waits is left out when its time-out
//                              passes, instead of failing the run
//   if node PATH active|inactive STEP
//                              the step runs only when the node is so as the
//                              step begins (a missing node is not active);
//                              else it is left out
//
// A step that acts waits until it can (its node active and hit-testable, the
// main role in the world), and a wait until its condition holds, each at
// most its time-out: 10 s of game time unless the run sets another, or the
// step ends with "timeout=S". An expect checks at once (expect sent
// only once the queue has sent what it held). The log, the
// replies and the requests are those since the last mark (or the start of
// the run). A path is a node path from a root ("UIRoot/Login/Button_Enter"),
// or from a screen's root ("Login/Button_Enter"). Where siblings share a
// name (the copies a screen makes of a hidden template), the path goes on
// through each in child order and reaches the first active node at its
// end ("Grid_WorldExportMap/ExportMapPoint/Button_City": the first entry
// shown). A TEXT is the rest of the
// line, or one quoted text ("a \"b\" c", with \" and \\) where it has to
// keep spaces at its ends, a " #" or a trailing "timeout="; "\n" in it is a
// line break (a label of two lines).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Utilites/Streams/ReadResult.h"

struct PlayStep {
    enum class Kind : std::uint8_t {
        Press,
        Hold,
        Drag,
        Drop,
        Type,
        Key,
        Tap,
        WaitState,
        WaitScreen,
        WaitNode,
        WaitLog,
        WaitReply,
        WaitSeconds,
        WaitPlace,
        Move,
        Touch,
        Open,
        Message,
        StoryContinue,
        ExpectNode,
        ExpectText,
        ExpectLog,
        ExpectState,
        ExpectSent,
        Mark,
        Save,
        Quit,
    };

    Kind kind = Kind::Mark;
    int line = 0;
    // The node path, or the name of a state, screen, key or creature.
    std::string target;
    // The text of type, wait log, expect text, expect log and message; drop:
    // the target's path.
    std::string text;
    // message: the method named.
    std::string method;
    // hold: seconds; drag: DX, DY; tap: X, Y; move, wait place: X, Z; wait
    // seconds: S.
    double a = 0.0;
    double b = 0.0;
    // wait reply, expect sent: the message number; key: the key code.
    int number = 0;
    // expect node: active (true) or inactive.
    bool active = true;
    // Given on the line; else the run's.
    std::optional<double> timeout;
    // maybe: left out when its time-out passes.
    bool optional = false;
    // if node PATH active|inactive: runs only then.
    struct Guard {
        std::string path;
        bool active = true;
        bool operator==(const Guard&) const = default;
    };
    std::optional<Guard> guard;

    // The step as a line of a script that reads back as the same step ("press
    // Login/Button_Enter", "wait log \"a  b\" timeout=5").
    std::string Describe() const;
    bool operator==(const PlayStep&) const = default;
};

struct PlayScript {
    std::string name;  // the file's name, for the log
    std::vector<PlayStep> steps;
};

class PlayScriptReader {
public:
    // Which names a step may give; an empty check takes every name.
    struct Names {
        std::function<bool(std::string_view)> state;
        std::function<bool(std::string_view)> screen;
    };

    static constexpr double kMaxSeconds = 86400.0;
    static constexpr int kMaxMessageNumber = 65535;

    // Reads the whole text; on a refusal `error` says where and what is
    // wrong ("world.play:3: hold: the seconds are no number: \"x\"") and
    // the result's offset is the line's first byte, its field the step.
    static ReadResult Read(std::string_view text, const std::string& name, const Names& names, PlayScript& out,
                           std::string& error);
    // The file's text; a file that cannot be read is refused as Unreadable.
    static ReadResult ReadFile(const std::string& path, const Names& names, PlayScript& out, std::string& error);

    // The one name of the game state that is no state: the main role stands
    // in the loaded scene of its map.
    static constexpr std::string_view kEnterWorld = "enter-world";
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    // The key code of a key name (any case), 0 for none, and back.
    static int KeyByName(std::string_view name);
    static std::string KeyNameOf(int code);
};
