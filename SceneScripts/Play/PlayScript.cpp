/*
 * Turns the text of a play script into a list of steps and writes a step back as a script line.
 * ReadFile loads the text and hands it to Read, which cuts it into lines; a LineReader then splits
 * one line into tokens, takes off the time-out, the guard and maybe, and matches what is left
 * against kForms to learn which arguments to read. Describe goes the other way through the same
 * table, so parsing and printing share the step words and argument shapes. The first line that is
 * no step ends the reading with an error naming the script and line, and the caller's script stays
 * as it was.
 */
#include "SceneScripts/Play/PlayScript.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "Stage/input/InputState.h"
#include "Stage/runtime/TextOps.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using Kind = PlayStep::Kind;

// What each step is called on a line and what follows its words.
enum class Args : std::uint8_t {
    None,
    Path,         // PATH
    PathSeconds,  // PATH SECONDS
    PathXY,       // PATH DX DY
    PathText,     // PATH TEXT
    PathActive,   // PATH active|inactive
    Key,          // NAME (a key)
    XY,           // X Y
    NameXY,       // NAME X Z
    State,        // NAME (a game state)
    Screen,       // NAME (a screen)
    Name,         // NAME
    NameMethodText,  // NAME METHOD TEXT
    Text,         // TEXT
    Number,       // N
    Seconds,      // S
};

// One row ties a kind to its spelling, its argument shape and the usage shown in errors. Two-word
// names hold exactly one space, since the lookup splits them at the first one.
struct StepForm {
    Kind kind;
    std::string_view words;  // one or two words
    Args args;
    std::string_view usage;
    bool waits = false;  // it waits for the game: maybe may go before it
};

// The count in the type must follow the rows: with too few rows the array would end in empty ones,
// and FormOf falls back on the last. A one-word name must not equal the first word of a two-word
// name, as the lookup takes the first row that fits and a one-word row fits on its word alone.
constexpr std::array<StepForm, 27> kForms{{
    {Kind::Press, "press", Args::Path, "press PATH", true},
    {Kind::Hold, "hold", Args::PathSeconds, "hold PATH SECONDS", true},
    {Kind::Drag, "drag", Args::PathXY, "drag PATH DX DY", true},
    {Kind::Drop, "drop", Args::PathText, "drop PATH TARGET", true},
    {Kind::Type, "type", Args::PathText, "type PATH TEXT", true},
    {Kind::Key, "key", Args::Key, "key NAME"},
    {Kind::Tap, "tap", Args::XY, "tap X Y"},
    {Kind::WaitState, "wait state", Args::State, "wait state NAME", true},
    {Kind::WaitScreen, "wait screen", Args::Screen, "wait screen NAME", true},
    {Kind::WaitNode, "wait node", Args::Path, "wait node PATH", true},
    {Kind::WaitLog, "wait log", Args::Text, "wait log TEXT", true},
    {Kind::WaitReply, "wait reply", Args::Number, "wait reply N", true},
    {Kind::WaitSeconds, "wait seconds", Args::Seconds, "wait seconds S"},
    {Kind::WaitPlace, "wait place", Args::NameXY, "wait place NAME X Z", true},
    {Kind::Move, "move", Args::XY, "move X Z", true},
    {Kind::Touch, "touch", Args::Name, "touch NAME", true},
    {Kind::Open, "open", Args::Screen, "open NAME", true},
    {Kind::Message, "message", Args::NameMethodText, "message NAME METHOD TEXT", true},
    {Kind::StoryContinue, "story continue", Args::None, "story continue", true},
    {Kind::ExpectNode, "expect node", Args::PathActive, "expect node PATH active|inactive"},
    {Kind::ExpectText, "expect text", Args::PathText, "expect text PATH TEXT"},
    {Kind::ExpectLog, "expect log", Args::Text, "expect log TEXT"},
    {Kind::ExpectState, "expect state", Args::State, "expect state NAME"},
    {Kind::ExpectSent, "expect sent", Args::Number, "expect sent N"},
    {Kind::Mark, "mark", Args::None, "mark"},
    {Kind::Save, "save", Args::None, "save"},
    {Kind::Quit, "quit", Args::None, "quit"},
}};

// A kind without a row would be described as quit, the last row, so a new kind needs its row in
// kForms.
const StepForm& FormOf(Kind kind) {
    for (const StepForm& f : kForms) {
        if (f.kind == kind) return f;
    }
    return kForms.back();
}

// Names are in lower case because KeyByName lowers its input before comparing.
struct KeyEntry {
    std::string_view name;
    stage::KeyCode code;
};
// Where two names share a code, the first is the one KeyNameOf gives back: "enter" and "return"
// both read as Return, which is written as "return".
constexpr std::array<KeyEntry, 19> kNamedKeys{{
    {"return", stage::KeyCode::Return},       {"enter", stage::KeyCode::Return},
    {"escape", stage::KeyCode::Escape},       {"esc", stage::KeyCode::Escape},
    {"space", stage::KeyCode::Space},         {"tab", stage::KeyCode::Tab},
    {"backspace", stage::KeyCode::Backspace}, {"delete", stage::KeyCode::Delete},
    {"up", stage::KeyCode::UpArrow},          {"down", stage::KeyCode::DownArrow},
    {"left", stage::KeyCode::LeftArrow},      {"right", stage::KeyCode::RightArrow},
    {"home", stage::KeyCode::Home},           {"end", stage::KeyCode::End},
    {"pageup", stage::KeyCode::PageUp},       {"pagedown", stage::KeyCode::PageDown},
    {"insert", stage::KeyCode::Insert},       {"shift", stage::KeyCode::LeftShift},
    {"control", stage::KeyCode::LeftControl},
}};

// The offsets point into the whole line, so they stay right when tokens are erased or copied;
// LineReader::Text uses them to cut out the raw text.
struct Token {
    std::string value;
    bool quoted = false;
    std::size_t begin = 0;  // in the line, quotes included
    std::size_t end = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The line's tokens up to a comment; false (with `why`) for a quote that is
// not closed or that runs into the next token.
bool Tokenize(std::string_view line, std::vector<Token>& tokens, std::string& why) {
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        // A # opens a comment only where a token would start: in "press A#1 # go" the path is A#1
        // and the comment is "# go".
        if (i >= line.size() || line[i] == '#') return true;
        Token t;
        t.begin = i;
        // Quotes count only at the start of a token; one in the middle of an unquoted word is kept
        // as a plain character.
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    t.value += line[i++];
                } else if (c == '\\' && i < line.size() && line[i] == 'n') {
                    t.value += '\n';
                    ++i;
                } else {
                    t.value += c;
                }
            }
            if (!closed) {
                why = "a quoted text is not closed";
                return false;
            }
            // Without this check, "a"b would quietly become two tokens and the argument count
            // would no longer match what the line shows.
            if (i < line.size() && !IsSpace(line[i])) {
                why = "a quoted text runs into the next word";
                return false;
            }
        } else {
            while (i < line.size() && !IsSpace(line[i])) t.value += line[i++];
        }
        t.end = i;
        tokens.push_back(std::move(t));
    }
}

// The whole word must be a finite number: "1.5s" leaves a rest and is refused, as are an empty
// word and one out of range.
std::optional<double> Number(std::string_view s) {
    double v = 0.0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // std::from_chars takes a minus but no leading plus, so the plus is skipped by hand to let
    // "+3" read as 3.
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, v);
    // std::from_chars also accepts "inf" and "nan"; keeping them out here means the range checks
    // further on need not consider NaN.
    if (ec != std::errc() || ptr != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Stricter than Number: "3.0" stops at the point and "+3" at the sign, and both give none, as does
// a value too large for int.
std::optional<int> WholeNumber(std::string_view s) {
    int v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// std::to_chars without a format writes the shortest text that reads back to the same double, so
// 10.0 becomes "10" and 0.1 stays "0.1".
std::string FormatNumber(double v) {
    std::array<char, 64> buffer{};
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    if (ec != std::errc()) return "0";
    return std::string(buffer.data(), ptr);
}

// Tests the prefix only; whether a usable number follows is decided in LineReader::Read.
bool IsTimeoutWord(std::string_view word) { return word.starts_with("timeout="); }

// Quotes and control characters keep a text from standing on a line as it is.
bool NeedsQuotes(std::string_view s) {
    for (const char c : s) {
        // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative and
        // pass for control characters.
        if (c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    }
    // An empty text needs quotes to be seen at all, and a leading # would start a comment.
    return s.empty() || s.front() == '#';
}

// The reverse of the quoted branch of Tokenize: it escapes the line break, the quote and the
// backslash, which are the escapes that branch decodes.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A target as one word of a line: quoted when it would not read back alone.
std::string Word(const std::string& s) {
    // A plain target that looks like a time-out would be taken off the line if it came last, so it
    // is quoted as well.
    bool plain = !NeedsQuotes(s) && !IsTimeoutWord(s);
    for (const char c : s) {
        if (IsSpace(c)) plain = false;
    }
    return plain ? s : Quoted(s);
}

// A text as the rest of a line: quoted when the rest would read back as
// something else.
std::string RestText(const std::string& s) {
    // NeedsQuotes is true for an empty text, so front() and back() are not reached on one. Spaces
    // at either end need quotes because the raw cut runs from the first word to the last and would
    // lose them.
    bool plain = !NeedsQuotes(s) && !IsSpace(s.front()) && !IsSpace(s.back());
    for (std::size_t i = 1; i < s.size(); ++i) {
        // Only a # after a space would start a comment on reading: "room #3" gets quotes, "room#3"
        // does not.
        if (s[i] == '#' && IsSpace(s[i - 1])) plain = false;
    }
    const std::size_t lastSpace = s.find_last_of(" \t");
    const std::string_view lastWord =
        lastSpace == std::string::npos ? std::string_view(s) : std::string_view(s).substr(lastSpace + 1);
    // An unquoted last word such as timeout=5 would be read as the step's time-out and vanish from
    // the text.
    if (IsTimeoutWord(lastWord)) plain = false;
    return plain ? s : Quoted(s);
}

// Reads one line into at most one step. It keeps a view of the line and a reference to the names,
// so both must outlive it; PlayScriptReader::Read makes a new one for each line.
class LineReader {
public:
    LineReader(std::string_view line, int number, const PlayScriptReader::Names& names)
        : line_(line), number_(number), names_(names) {}

    // False with `why` (and the usage in `usage`) for a line that is no step.
    bool Read(std::optional<PlayStep>& out, std::string& why) {
        std::vector<Token> tokens;
        if (!Tokenize(line_, tokens, why)) return false;
        // A blank or comment line is a success with out left empty, which the caller tells apart
        // from a step.
        if (tokens.empty()) return true;
        PlayStep step;
        step.line = number_;
        // The time-out comes last.
        if (!tokens.back().quoted && IsTimeoutWord(tokens.back().value)) {
            // 8 is the length of "timeout=".
            const std::string_view value = std::string_view(tokens.back().value).substr(8);
            const std::optional<double> seconds = Number(value);
            if (!seconds || *seconds <= 0.0 || *seconds > PlayScriptReader::kMaxSeconds) {
                why = "the time-out is no number of seconds above 0 and at most " +
                      FormatNumber(PlayScriptReader::kMaxSeconds) + ": \"" + std::string(value) + "\"";
                return false;
            }
            step.timeout = *seconds;
            tokens.pop_back();
            if (tokens.empty()) {
                why = "a time-out without a step";
                return false;
            }
        }
        std::size_t at = 0;
        if (!tokens[0].quoted && tokens[0].value == "if") {
            // The shortest guarded line has five tokens, as in "if node Box active quit". Checking
            // this first makes the indexes up to 3 below valid.
            if (tokens.size() < 5) {
                why = "if node PATH active|inactive is followed by a step";
                return false;
            }
            if (tokens[1].quoted || tokens[1].value != "node") {
                why = "if is followed by node PATH active|inactive, not \"" + tokens[1].value + "\"";
                return false;
            }
            if (tokens[2].value.empty() || (tokens[3].value != "active" && tokens[3].value != "inactive")) {
                why = "if node PATH is followed by active or inactive, not \"" + tokens[3].value + "\"";
                return false;
            }
            step.guard = PlayStep::Guard{tokens[2].value, tokens[3].value == "active"};
            at = 4;
        }
        // maybe stands after the guard, not before it: "if node A active maybe press B" is read,
        // while in "maybe if node A active press B" the word if is looked up as a step and
        // refused.
        if (at < tokens.size() && !tokens[at].quoted && tokens[at].value == "maybe") {
            step.optional = true;
            ++at;
        }
        // Reached when maybe is the last word. The guard needs a fifth token and an empty line has
        // already returned, so at is at least 1 here and at - 1 is a valid index.
        if (at >= tokens.size()) {
            why = "no step after " + tokens[at - 1].value;
            return false;
        }
        // From here tokens[0] is the first word of the step itself, whatever stood before it.
        tokens.erase(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(at));
        const StepForm* form = nullptr;
        std::size_t used = 0;
        for (const StepForm& f : kForms) {
            const std::size_t space = f.words.find(' ');
            const std::string_view first = f.words.substr(0, space);
            // A quoted word is data and does not name a step. For a one-word form find gives npos,
            // and substr then yields the whole name.
            if (tokens[0].quoted || tokens[0].value != first) continue;
            if (space == std::string_view::npos) {
                form = &f;
                used = 1;
                break;
            }
            // If the second word differs the search goes on, since several rows share a first
            // word: "wait log" passes over "wait state", "wait screen" and "wait node" before it
            // fits.
            if (tokens.size() > 1 && !tokens[1].quoted && tokens[1].value == f.words.substr(space + 1)) {
                form = &f;
                used = 2;
                break;
            }
        }
        if (form == nullptr) {
            why = WhatIsUnknown(tokens);
            return false;
        }
        // The kind must be set before ReadArgs, which looks at it where two steps share a shape
        // but not their rules, such as tap and move.
        step.kind = form->kind;
        usage_ = form->usage;
        // Tested only now because the row says whether the step waits: "maybe press A" is read,
        // "maybe expect log x" is refused.
        if (step.optional && !form->waits) {
            why = "maybe goes before a step that waits, not before " + std::string(form->words);
            return false;
        }
        std::vector<Token> args(tokens.begin() + static_cast<std::ptrdiff_t>(used), tokens.end());
        if (!ReadArgs(form->args, args, step, why)) {
            // The usage goes in front, so "press Login/My Button" gives: press PATH: too many
            // words, from "Button".
            why = std::string(form->usage) + ": " + why;
            return false;
        }
        out = std::move(step);
        return true;
    }

private:
    // Builds the error for a line that fits no row. If the first word begins a two-word step, it
    // lists the possible second words, so "wait foo" is answered with state, screen, node and the
    // rest; otherwise it lists the one-word steps.
    std::string WhatIsUnknown(const std::vector<Token>& tokens) const {
        for (const StepForm& f : kForms) {
            const std::size_t space = f.words.find(' ');
            if (space != std::string_view::npos && tokens[0].value == f.words.substr(0, space)) {
                std::string kinds;
                for (const StepForm& g : kForms) {
                    // The prefix includes the space, so the rows found are those whose whole first
                    // word is the same.
                    if (g.words.starts_with(f.words.substr(0, space + 1))) {
                        if (!kinds.empty()) kinds += ", ";
                        kinds += g.words.substr(space + 1);
                    }
                }
                return "\"" + tokens[0].value + "\" is followed by one of " + kinds + ", not \"" +
                       (tokens.size() > 1 ? tokens[1].value : std::string()) + "\"";
            }
        }
        std::string steps;
        for (const StepForm& f : kForms) {
            if (f.words.find(' ') != std::string_view::npos) continue;
            if (!steps.empty()) steps += ", ";
            steps += f.words;
        }
        return "no step is called \"" + tokens[0].value + "\"; the steps are " + steps + ", wait …, expect …";
    }

    // Demands exactly n arguments. args[n] is read only when there are more than n, so it exists;
    // it names the first word too many, often the second half of a path that has a space and no
    // quotes.
    bool Count(const std::vector<Token>& args, std::size_t n, std::string& why) const {
        if (args.size() == n) return true;
        why = args.size() < n ? "too few words" : "too many words, from \"" + args[n].value + "\"";
        return false;
    }

    static bool ReadNumber(const Token& t, std::string_view what, double& out, std::string& why) {
        const std::optional<double> v = Number(t.value);
        if (!v) {
            why = std::string(what) + " is no number: \"" + t.value + "\"";
            return false;
        }
        out = *v;
        return true;
    }

    // The text after the fixed words: one quoted text, or the line as it
    // stands from the first word to the last.
    std::string Text(const std::vector<Token>& args, std::size_t from) const {
        // A lone quoted token gives its decoded value. Otherwise the line is cut as typed: "type
        // Field a  b timeout=5" gives "a  b" with both spaces, and quotes among several words stay
        // in the text. The callers check first that args[from] exists.
        if (args.size() == from + 1 && args[from].quoted) return args[from].value;
        return std::string(line_.substr(args[from].begin, args.back().end - args[from].begin));
    }

    // Fills the fields of step that this argument shape uses and leaves the others at their
    // defaults. On failure why holds the reason without the usage, which Read puts in front.
    bool ReadArgs(Args kind, const std::vector<Token>& args, PlayStep& step, std::string& why) const {
        switch (kind) {
            case Args::None: return Count(args, 0, why);
            case Args::Path:
            case Args::Name:
                if (!Count(args, 1, why)) return false;
                step.target = args[0].value;
                return NotEmpty(step.target, kind == Args::Path ? "the path" : "the name", why);
            case Args::PathSeconds:
                if (!Count(args, 2, why)) return false;
                step.target = args[0].value;
                if (!NotEmpty(step.target, "the path", why) || !ReadNumber(args[1], "SECONDS", step.a, why))
                    return false;
                // A hold must last longer than 0 seconds, unlike wait seconds, which takes 0.
                return InRange(step.a, "SECONDS", why);
            case Args::PathXY:
                if (!Count(args, 3, why)) return false;
                step.target = args[0].value;
                return NotEmpty(step.target, "the path", why) && ReadNumber(args[1], "DX", step.a, why) &&
                       ReadNumber(args[2], "DY", step.b, why);
            case Args::NameXY:
                if (!Count(args, 3, why)) return false;
                step.target = args[0].value;
                return NotEmpty(step.target, "the name", why) && ReadNumber(args[1], "X", step.a, why) &&
                       ReadNumber(args[2], "Z", step.b, why);
            case Args::PathText:
                if (args.size() < 2) {
                    why = "too few words";
                    return false;
                }
                step.target = args[0].value;
                step.text = Text(args, 1);
                if (!NotEmpty(step.target, "the path", why)) return false;
                // drop and type refuse an empty text, but expect text accepts one: expect text
                // Label "" reads as a step whose text is empty.
                if (step.kind == Kind::Drop) return NotEmpty(step.text, "the target", why);
                return step.kind != Kind::Type || NotEmpty(step.text, "the text", why);
            case Args::NameMethodText:
                if (args.size() < 3) {
                    why = "too few words";
                    return false;
                }
                step.target = args[0].value;
                step.method = args[1].value;
                step.text = Text(args, 2);
                // The text is not checked, so a message may carry an empty one, written as "".
                return NotEmpty(step.target, "the name", why) && NotEmpty(step.method, "the method", why);
            case Args::PathActive:
                if (!Count(args, 2, why)) return false;
                step.target = args[0].value;
                if (args[1].value != "active" && args[1].value != "inactive") {
                    why = "the last word is active or inactive, not \"" + args[1].value + "\"";
                    return false;
                }
                step.active = args[1].value == "active";
                return NotEmpty(step.target, "the path", why);
            case Args::Key: {
                if (!Count(args, 1, why)) return false;
                step.number = PlayScriptReader::KeyByName(args[0].value);
                // The target gets the key's main name, not the word typed: "key esc" is stored and
                // described as "escape".
                step.target = PlayScriptReader::KeyNameOf(step.number);
                if (step.number == 0) {
                    why = "no key is called \"" + args[0].value + "\"";
                    return false;
                }
                return true;
            }
            case Args::XY:
                if (!Count(args, 2, why)) return false;
                // tap and move share this shape. A tap is a screen point and may not be negative;
                // a move goes to X Z, where negative values are accepted.
                if (step.kind == Kind::Tap) {
                    if (!ReadNumber(args[0], "X", step.a, why) || !ReadNumber(args[1], "Y", step.b, why)) return false;
                    if (step.a < 0.0 || step.b < 0.0) {
                        why = "a screen point has no negative coordinate";
                        return false;
                    }
                    return true;
                }
                return ReadNumber(args[0], "X", step.a, why) && ReadNumber(args[1], "Z", step.b, why);
            case Args::State:
            case Args::Screen: {
                if (!Count(args, 1, why)) return false;
                step.target = args[0].value;
                const bool state = kind == Args::State;
                const auto& check = state ? names_.state : names_.screen;
                // This name is accepted before the name check, so names_.state need not know it.
                // It counts for states only, not for screens.
                if (state && step.target == PlayScriptReader::kEnterWorld) return true;
                // An unset check lets each non-empty name through, so scripts can be read without
                // the game's lists of states and screens.
                if (step.target.empty() || (check && !check(step.target))) {
                    why = std::string("no ") + (state ? "game state" : "screen") + " is called \"" + step.target + "\"";
                    return false;
                }
                return true;
            }
            case Args::Text:
                if (args.empty()) {
                    why = "too few words";
                    return false;
                }
                step.text = Text(args, 0);
                return NotEmpty(step.text, "the text", why);
            case Args::Number: {
                if (!Count(args, 1, why)) return false;
                // Parsed as a whole number, so "12.0" is refused and not rounded.
                const std::optional<int> n = WholeNumber(args[0].value);
                if (!n || *n < 0 || *n > PlayScriptReader::kMaxMessageNumber) {
                    why = "the message number is a whole number from 0 to " +
                          std::to_string(PlayScriptReader::kMaxMessageNumber) + ", not \"" + args[0].value + "\"";
                    return false;
                }
                step.number = *n;
                return true;
            }
            case Args::Seconds:
                if (!Count(args, 1, why) || !ReadNumber(args[0], "S", step.a, why)) return false;
                if (step.a < 0.0 || step.a > PlayScriptReader::kMaxSeconds) {
                    why = "S must be from 0 to " + FormatNumber(PlayScriptReader::kMaxSeconds);
                    return false;
                }
                return true;
        }
        // Each case returns by itself; this line is for a value outside the enum. An Args value
        // added without a case would end here with an empty reason.
        return false;
    }

    static bool NotEmpty(const std::string& s, std::string_view what, std::string& why) {
        if (!s.empty()) return true;
        why = std::string(what) + " is empty";
        return false;
    }

    // Excludes 0 and includes the maximum, the same bounds as for a time-out.
    static bool InRange(double seconds, std::string_view what, std::string& why) {
        if (seconds > 0.0 && seconds <= PlayScriptReader::kMaxSeconds) return true;
        why = std::string(what) + " must be above 0 and at most " + FormatNumber(PlayScriptReader::kMaxSeconds);
        return false;
    }

    std::string_view line_;
    int number_;
    const PlayScriptReader::Names& names_;
    std::string_view usage_;
};

}  // namespace

// Writes the parts in the order LineReader::Read expects them: guard, maybe, step, time-out. A
// guarded press comes out as "if node MessageBox active maybe press MessageBox/Ok timeout=5".
std::string PlayStep::Describe() const {
    const StepForm& form = FormOf(kind);
    std::string out;
    if (guard) out += "if node " + Word(guard->path) + (guard->active ? " active " : " inactive ");
    if (optional) out += "maybe ";
    out += form.words;
    switch (form.args) {
        case Args::None: break;
        case Args::Path:
        case Args::Name:
        case Args::State:
        case Args::Screen:
        case Args::Key: out += " " + Word(target); break;
        case Args::PathSeconds: out += " " + Word(target) + " " + FormatNumber(a); break;
        case Args::PathXY:
        case Args::NameXY: out += " " + Word(target) + " " + FormatNumber(a) + " " + FormatNumber(b); break;
        // RestText is used where the text is the rest of the line and may hold spaces unquoted;
        // Word is used for what must stay a single token.
        case Args::PathText: out += " " + Word(target) + " " + RestText(text); break;
        case Args::PathActive: out += " " + Word(target) + (active ? " active" : " inactive"); break;
        case Args::NameMethodText: out += " " + Word(target) + " " + Word(method) + " " + RestText(text); break;
        case Args::XY: out += " " + FormatNumber(a) + " " + FormatNumber(b); break;
        case Args::Text: out += " " + RestText(text); break;
        case Args::Number: out += " " + std::to_string(number); break;
        case Args::Seconds: out += " " + FormatNumber(a); break;
    }
    if (timeout) out += " timeout=" + FormatNumber(*timeout);
    return out;
}

// Gives the key's code or 0 for an unknown name, so 0 cannot stand for a key. Upper and lower case
// are the same.
int PlayScriptReader::KeyByName(std::string_view name) {
    const std::string lower = stage::ToLowerAscii(name);
    if (lower.size() == 1 && ((lower[0] >= 'a' && lower[0] <= 'z') || (lower[0] >= '0' && lower[0] <= '9'))) {
        // Letters and digits use their lower-case ASCII value as the code: "A" gives 97.
        return lower[0];
    }
    for (const KeyEntry& k : kNamedKeys) {
        if (k.name == lower) return static_cast<int>(k.code);
    }
    // "f" alone has already returned as a letter. The test of lower[1] refuses "f01", and the
    // range refuses "f0" and "f13". "f12" gives F1 + 11, which relies on the function keys having
    // consecutive codes.
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
        const std::optional<int> n = WholeNumber(std::string_view(lower).substr(1));
        if (n && *n >= 1 && *n <= 12 && lower[1] != '0') return static_cast<int>(stage::KeyCode::F1) + *n - 1;
    }
    return 0;
}

// Must stay the inverse of KeyByName: a key added there needs its name here too, or the step's
// target stays empty. An unknown code gives an empty string.
std::string PlayScriptReader::KeyNameOf(int code) {
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) return std::string(1, static_cast<char>(code));
    for (const KeyEntry& k : kNamedKeys) {
        if (static_cast<int>(k.code) == code) return std::string(k.name);
    }
    const int f1 = static_cast<int>(stage::KeyCode::F1);
    if (code >= f1 && code < f1 + 12) return "f" + std::to_string(code - f1 + 1);
    return {};
}

ReadResult PlayScriptReader::Read(std::string_view text, const std::string& name, const Names& names,
                                  PlayScript& out, std::string& error) {
    // Steps gather in a local script that is moved to out only at the end, so a bad line in the
    // middle leaves out untouched.
    PlayScript script;
    script.name = name;
    std::size_t at = 0;
    int number = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // The last line may lack its line break; end is then the text's size, and at = end + 1
        // ends the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // With CRLF line ends the \r would otherwise stick to the last word, as IsSpace does not
        // count it as a space.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++number;
        std::optional<PlayStep> step;
        std::string why;
        LineReader reader(line, number, names);
        if (!reader.Read(step, why)) {
            error = name + ":" + std::to_string(number) + ": " + why;
            DebugCustom::LogError("play: " + error);
            // The refusal carries the byte offset at which the bad line starts, next to its
            // number.
            return ReadResult::Refused(ReadRefusal::BadValue, static_cast<std::int64_t>(at),
                                       "line " + std::to_string(number));
        }
        if (step) script.steps.push_back(std::move(*step));
        at = end + 1;
    }
    out = std::move(script);
    error.clear();
    return {};
}

ReadResult PlayScriptReader::ReadFile(const std::string& path, const Names& names, PlayScript& out,
                                      std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Binary mode keeps the bytes as they are in the file, so the offsets Read reports fit the
    // file on each platform.
    std::ifstream in(path, std::ios::binary);
    // The order matters: ec still holds the result of file_size when it is tested, and
    // is_regular_file, which overwrites it, runs only if that went well. The last test keeps out
    // directories, which some platforms let a stream open.
    if (ec || !in || !std::filesystem::is_regular_file(path, ec)) {
        error = path + ": the play script cannot be read";
        DebugCustom::LogError("play: " + error);
        return ReadResult::Refused(ReadRefusal::Unreadable, 0, path);
    }
    // The size is checked before the content is read, so a file over the limit is not loaded into
    // memory.
    if (size > kMaxFileBytes) {
        error = path + ": a play script is at most " + std::to_string(kMaxFileBytes) + " bytes, not " +
                std::to_string(size);
        DebugCustom::LogError("play: " + error);
        return ReadResult::Refused(ReadRefusal::BadValue, 0, path);
    }
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Errors in a line name the script by its file name alone, while the failures above give the
    // whole path.
    return Read(text, std::filesystem::path(path).filename().string(), names, out, error);
}
