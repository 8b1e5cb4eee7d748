/*
 * Accepts or refuses a text by feeding it, one UTF-16 unit at a time, to the state machine in
 * SetCharState, where CheckIsError judges each character before the state moves. The UTF-8 entry
 * points convert their text and hand it to the 16-bit scans. One scan covers an array together
 * with the objects directly inside it. A bracket that opens a member's value raises childrenStart
 * instead, and the scan then measures that value through ValueLength with a fresh CharState and
 * jumps past it.
 */
#include "Utilites/JsonHelper.h"

#include "Stage/runtime/Utf8.h"

namespace {

bool IsWhite(char16_t c) { return c == 0 || c == 9 || c == 10 || c == 13 || c == 32; }
bool IsQuote(char16_t c) { return c == u'"' || c == u'\''; }

// A code point above U+FFFF becomes a surrogate pair: U+1F600 leaves v = 0xF600, giving 0xD83D and
// 0xDE00. Positions reported later count these units, not bytes.
std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = stage::NextCodePoint(utf8, pos);
        if (cp > 0xFFFF) {
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

// The quote rules, shared by keys (state 0) and values (state 1).
bool TakeQuote(char16_t c, int& start, bool& escapeChar) {
    if (start <= 0) {
        start = c == u'"' ? 3 : 2;
        return true;
    }
    const bool closes = (start == 3 && c == u'"') || (start == 2 && c == u'\'');
    if (!closes) {
        return false;
    }
    // An escaped closing quote uses up the backslash and stays text. In "a\"" the first inner
    // quote is skipped this way and the last one closes; after two backslashes the flag is already
    // clear, so the quote closes.
    if (escapeChar) {
        escapeChar = false;
        return false;
    }
    start = -1;
    return true;
}

// Returns false because ordinary text is never structural. Its effect is to mark an unquoted key
// or value as begun (1); array items count as keys, since state stays 0 outside an object.
bool TakeOrdinary(char16_t, JsonHelper::CharState& cs) {
    cs.escapeChar = false;
    if (!cs.jsonStart && !cs.arrayStart) {
        return false;
    }
    if (cs.keyStart <= 0 && cs.state == 0) {
        cs.keyStart = 1;
    } else if (cs.valueStart <= 0 && cs.state == 1 && cs.jsonStart) {
        cs.valueStart = 1;
    }
    return false;
}

}  // namespace

void JsonHelper::CharState::CheckIsError(char16_t c) {
    if (keyStart > 1 || valueStart > 1) {
        return;  // inside a quoted key or value everything is text
    }
    const bool noneOpen = !jsonStart && !arrayStart;
    // After a closing quote only a separator or closing bracket may follow, so "a"b is refused at
    // the b.
    const bool afterClosed = (state == 0 && keyStart == -1) || (state == 1 && valueStart == -1);
    if (IsWhite(c)) {
        return;
    }
    switch (c) {
        case u'[':
            isError = arrayStart && state == 0;
            return;
        case u'{':
            isError = jsonStart && state == 0;
            return;
        case u']':
            isError = !arrayStart || jsonStart;
            return;
        case u'}':
            isError = !jsonStart || (keyStart != 0 && state == 0);
            // A key without its colon blocks the close, so {"a"} is refused. A comma resets
            // keyStart to 0, which is why {} and {"a":1,} both pass.
            return;
        case u':':
            isError = !jsonStart || state == 1;
            return;
        case u',':
            if (jsonStart) {
                isError = state == 0;
            } else {
                // Needs an item before the comma: [,1] and [1,,2] are refused. After an object in
                // the array keyStart is 0 again, so setDicValue is what lets the comma in [{},{}]
                // through.
                isError = !arrayStart || (keyStart == 0 && !setDicValue);
            }
            return;
        case u'"':
        case u'\'':
            // An apostrophe may quote keys and values of an object but not an item directly in an
            // array: {'a':1} passes, ['a'] does not.
            isError = noneOpen || afterClosed || (c == u'\'' && arrayStart && !jsonStart);
            return;
        default:
            isError = noneOpen || afterClosed;
            return;
    }
}

bool JsonHelper::SetCharState(char16_t c, CharState& cs) {
    // Must run before any state change, because the rules compare the character with what came
    // before it; a colon, for instance, is an error once state is already 1.
    cs.CheckIsError(c);
    if (IsWhite(c)) {
        return cs.keyStart <= 0 && cs.valueStart <= 0;
    }
    if (IsQuote(c)) {
        if (!cs.jsonStart && !cs.arrayStart) {
            return false;
        }
        if (cs.state == 0) {
            return TakeQuote(c, cs.keyStart, cs.escapeChar);
        }
        if (cs.state == 1 && cs.jsonStart) {
            return TakeQuote(c, cs.valueStart, cs.escapeChar);
        }
        return false;
    }
    switch (c) {
        case u',':
            // Limits of 1 on keyStart and valueStart let an unquoted token end here, while inside
            // quotes (2 or 3) the comma falls through and stays text.
            if (cs.jsonStart && cs.keyStart <= 1 && cs.valueStart <= 1 && cs.state == 1) {
                cs.state = 0;
                cs.keyStart = 0;
                cs.valueStart = 0;
                cs.setDicValue = true;
                return true;
            }
            if (!cs.jsonStart && cs.arrayStart && cs.keyStart <= 2) {
                cs.keyStart = 0;
                return true;
            }
            return false;
        case u':':
            if (cs.jsonStart && cs.keyStart <= 1 && cs.valueStart <= 1 && cs.state == 0) {
                if (cs.keyStart == 1) {
                    cs.keyStart = -1;
                }
                cs.state = 1;
                return true;
            }
            return false;
        case u'[':
            // A "[" inside a quoted key or value is text. Without this a member
            // text holding "[" would start a nested-value scan in the middle of
            // the text and refuse a sound body.
            if (cs.keyStart > 1 || cs.valueStart > 1) {
                return false;
            }
            if (!cs.jsonStart) {
                cs.arrayStart = true;
                return true;
            }
            if (cs.state == 1) {
                cs.childrenStart = true;
                return true;
            }
            return false;
        case u']':
            if (cs.arrayStart && !cs.jsonStart && cs.keyStart <= 2 && cs.valueStart <= 0) {
                cs.keyStart = 0;
                cs.valueStart = 0;
                cs.arrayStart = false;
                return true;
            }
            return false;
        case u'{':
            if (cs.keyStart > 0 || cs.valueStart > 0) {
                return false;
            }
            cs.keyStart = 0;
            cs.valueStart = 0;
            // An object as a member's value is left to a nested scan, and jsonStart keeps standing
            // for the outer object. At the top or as an array item it is scanned in this same
            // state, starting with a key.
            if (cs.jsonStart && cs.state == 1) {
                cs.childrenStart = true;
            } else {
                cs.state = 0;
            }
            cs.jsonStart = true;
            return true;
        case u'}':
            if (cs.keyStart <= 0 && cs.valueStart <= 1 && cs.jsonStart) {
                // Only the object is closed; arrayStart is untouched, so a scan that is inside an
                // array goes on to the next item.
                cs.jsonStart = false;
                cs.state = 0;
                cs.keyStart = 0;
                cs.valueStart = 0;
                cs.setDicValue = true;
                return true;
            }
            return false;
        case u'\\':
            if (!cs.escapeChar) {
                cs.escapeChar = true;
                return true;
            }
            return TakeOrdinary(c, cs);
        default:
            return TakeOrdinary(c, cs);
    }
}

namespace {

// Nested values are measured by recursion; a hostile body of thousands of
// nested brackets must not exhaust the stack, and no body of the game nests
// anywhere near this deep.
constexpr int kMaxDepth = 200;

int ValueLength(std::u16string_view json, bool breakOnErr, int& errIndex, int depth);

}  // namespace

int JsonHelper::GetValueLength16(std::u16string_view json, bool breakOnErr, int& errIndex) {
    return ValueLength(json, breakOnErr, errIndex, 1);
}

namespace {

int ValueLength(std::u16string_view json, bool breakOnErr, int& errIndex, int depth) {
    using CharState = JsonHelper::CharState;
    errIndex = 0;
    // Depth starts at 1, so level 201 gives 0. Each outer level passes that 0 up, and IsJson16
    // refuses the text with errIndex 0.
    if (depth > kMaxDepth) {
        return 0;
    }
    if (json.empty()) {
        return 0;
    }
    CharState cs;
    const std::size_t n = json.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool took = JsonHelper::SetCharState(json[i], cs);
        if (took && cs.childrenStart) {
            // The nested call shares errIndex, as the outer scan's caller reads
            // whatever the innermost scan left there.
            const int length = ValueLength(json.substr(i), breakOnErr, errIndex, depth + 1);
            // Left set, the flag would start another nested scan at the next structural character.
            cs.childrenStart = false;
            cs.valueStart = 0;
            if (length == 0) {
                return 0;
            }
            // The nested text began at i itself, and the loop adds one more. In {"a":[1]} the
            // array starts at 5 with length 3, so i becomes 7 and the scan resumes at the brace at
            // 8.
            i += static_cast<std::size_t>(length) - 1;
            continue;
        }
        if (!took && !cs.jsonStart && !cs.arrayStart) {
            return 0;
        }
        if (breakOnErr && cs.isError) {
            errIndex = static_cast<int>(i);
            return static_cast<int>(i);
        }
        // Everything opened is closed again, so the value ends here and the rest is ignored: [1],2
        // gives 3.
        if (!cs.jsonStart && !cs.arrayStart) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

}  // namespace

int JsonHelper::GetValueLength(std::string_view json, bool breakOnErr, int& errIndex) {
    return GetValueLength16(ToUtf16(json), breakOnErr, errIndex);
}

bool JsonHelper::IsJsonStart(std::string& json) {
    if (json.empty()) {
        return false;
    }
    const auto trimmed = [](char c) { return c == '\r' || c == '\n' || c == ' '; };
    std::size_t begin = 0;
    std::size_t end = json.size();
    while (begin < end && trimmed(json[begin])) {
        ++begin;
    }
    while (end > begin && trimmed(json[end - 1])) {
        --end;
    }
    // The caller's string is replaced by the trimmed one even when the answer is false.
    json = json.substr(begin, end - begin);
    // Also keeps front() and back() from being called on an empty string, which is undefined.
    if (json.size() < 2) {
        return false;
    }
    return (json.front() == '{' && json.back() == '}') || (json.front() == '[' && json.back() == ']');
}

bool JsonHelper::IsJson16(std::u16string_view json, int& errIndex) {
    errIndex = 0;
    CharState cs;
    const std::size_t n = json.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool took = SetCharState(json[i], cs);
        if (took && cs.childrenStart) {
            int e = 0;
            const int length = GetValueLength16(json.substr(i), true, e);
            cs.childrenStart = false;
            // A nested text starts with its opening bracket, which is never an error, so 0 can
            // mean none. For {"a":[[1]]} the scan from 5 reports 1, giving errIndex 6.
            if (e >= 1) {
                errIndex = static_cast<int>(i) + e;
                return false;
            }
            if (length == 0) {
                return false;
            }
            i += static_cast<std::size_t>(length) - 1;
            continue;
        }
        if (cs.isError) {
            errIndex = static_cast<int>(i);
            return false;
        }
    }
    // A text that ends with something still open is refused with errIndex 0.
    return !cs.arrayStart && !cs.jsonStart;
}

bool JsonHelper::IsJson(std::string_view json, int& errIndex) {
    errIndex = 0;
    // Works on a copy because IsJsonStart trims in place; errIndex therefore counts from the first
    // character kept.
    std::string text(json);
    if (!IsJsonStart(text)) {
        return false;
    }
    return IsJson16(ToUtf16(text), errIndex);
}

bool JsonHelper::IsJson(std::string_view json) {
    int errIndex = 0;
    return IsJson(json, errIndex);
}
