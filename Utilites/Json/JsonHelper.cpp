#include "Utilites/Json/JsonHelper.h"

#include "Stage/runtime/Utf8.h"

namespace {

bool IsWhite(char16_t c) { return c == 0 || c == 9 || c == 10 || c == 13 || c == 32; }
bool IsQuote(char16_t c) { return c == u'"' || c == u'\''; }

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
    if (escapeChar) {
        escapeChar = false;
        return false;
    }
    start = -1;
    return true;
}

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
            return;
        case u':':
            isError = !jsonStart || state == 1;
            return;
        case u',':
            if (jsonStart) {
                isError = state == 0;
            } else {
                isError = !arrayStart || (keyStart == 0 && !setDicValue);
            }
            return;
        case u'"':
        case u'\'':
            isError = noneOpen || afterClosed || (c == u'\'' && arrayStart && !jsonStart);
            return;
        default:
            isError = noneOpen || afterClosed;
            return;
    }
}

bool JsonHelper::SetCharState(char16_t c, CharState& cs) {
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
            if (cs.jsonStart && cs.state == 1) {
                cs.childrenStart = true;
            } else {
                cs.state = 0;
            }
            cs.jsonStart = true;
            return true;
        case u'}':
            if (cs.keyStart <= 0 && cs.valueStart <= 1 && cs.jsonStart) {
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
            cs.childrenStart = false;
            cs.valueStart = 0;
            if (length == 0) {
                return 0;
            }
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
        if (!cs.jsonStart && !cs.arrayStart) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

}  // namespace

// The same scans over the UTF-8 bytes in place. Every character the machine
// acts on is ASCII; any other code point takes the ordinary path of
// SetCharState whatever its value, so each one is fed as a single stand-in
// unit. A character above U+FFFF is two ordinary units in the UTF-16 scan,
// and the second of them changes nothing: TakeOrdinary only clears escapeChar
// and moves keyStart or valueStart from 0 or below to 1, which the first unit
// has already done, and the second unit is an error only when the first was
// one (after which a scan that looks at errors has stopped). So only the
// position differs: it is kept in UTF-16 units beside the byte position, and
// a nested scan hands back its length in both.
namespace {

// A non-ASCII unit; its value is never looked at.
constexpr char16_t kOrdinaryUnit = 0xFFFD;

struct Span8 {
    int units = 0;
    std::size_t bytes = 0;
};

// Reads the character at pos: ASCII as it is, anything else (one well-formed
// code point, or one maximal ill-formed subpart, as stage::NextCodePoint
// decodes it) as the stand-in unit.
inline char16_t NextUnit(std::string_view text, std::size_t& pos, int& unit) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
        ++pos;
        ++unit;
        return b;
    }
    const char32_t cp = stage::NextCodePoint(text, pos);
    unit += cp > 0xFFFF ? 2 : 1;
    return kOrdinaryUnit;
}

// The ASCII bytes that take the default path of SetCharState (TakeOrdinary):
// everything but white space, quotes, the backslash and , : [ ] { }.
constexpr bool IsOrdinaryAscii(unsigned char b) {
    switch (b) {
        case 0: case 9: case 10: case 13: case 32:
        case '"': case '\'': case '\\':
        case ',': case ':': case '[': case ']': case '{': case '}':
            return false;
        default:
            return b < 0x80;
    }
}

struct OrdinaryTable {
    bool ordinary[256] = {};
    constexpr OrdinaryTable() {
        for (int b = 0; b < 256; ++b) ordinary[b] = IsOrdinaryAscii(static_cast<unsigned char>(b));
    }
};
constexpr OrdinaryTable kOrdinary;

// Inside a quoted key or value an ordinary character only clears escapeChar:
// CheckIsError returns before looking at it, and TakeOrdinary changes neither
// keyStart (above 1 in state 0) nor valueStart (above 1 in state 1). It is
// not taken, nothing is closed by it and isError keeps its value, so neither
// scan loop would act on it. A run of them is therefore passed over at once.
inline void SkipQuotedRun(std::string_view text, std::size_t& pos, int& unit, JsonHelper::CharState& cs) {
    const bool quoted = (cs.state == 0 && cs.keyStart > 1) || (cs.state == 1 && cs.valueStart > 1);
    if (!quoted || (!cs.jsonStart && !cs.arrayStart)) {
        return;
    }
    const std::size_t from = pos;
    const std::size_t n = text.size();
    while (pos < n) {
        const auto b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            if (!kOrdinary.ordinary[b]) {
                break;
            }
            ++pos;
            ++unit;
        } else {
            NextUnit(text, pos, unit);
        }
    }
    if (pos != from) {
        cs.escapeChar = false;
    }
}

// ValueLength over UTF-8, step for step. Both UTF-8 scans have the state
// machine inlined into their loops (flatten): called once per character it
// cost more than the scan around it.
[[gnu::flatten]] Span8 ValueLength8(std::string_view json, bool breakOnErr, int& errIndex, int depth) {
    using CharState = JsonHelper::CharState;
    errIndex = 0;
    if (depth > kMaxDepth) {
        return {};
    }
    if (json.empty()) {
        return {};
    }
    CharState cs;
    const std::size_t n = json.size();
    std::size_t pos = 0;
    int unit = 0;
    while (pos < n) {
        const std::size_t at = pos;
        const int atUnit = unit;
        const bool took = JsonHelper::SetCharState(NextUnit(json, pos, unit), cs);
        if (took && cs.childrenStart) {
            const Span8 length = ValueLength8(json.substr(at), breakOnErr, errIndex, depth + 1);
            cs.childrenStart = false;
            cs.valueStart = 0;
            if (length.units == 0) {
                return {};
            }
            pos = at + length.bytes;
            unit = atUnit + length.units;
            continue;
        }
        if (!took && !cs.jsonStart && !cs.arrayStart) {
            return {};
        }
        if (breakOnErr && cs.isError) {
            errIndex = atUnit;
            return {atUnit, at};
        }
        if (!cs.jsonStart && !cs.arrayStart) {
            return {atUnit + 1, pos};  // a taken character, so ASCII
        }
        SkipQuotedRun(json, pos, unit, cs);
    }
    return {};
}

// IsJson16 over UTF-8, step for step.
[[gnu::flatten]] bool IsJson8(std::string_view json, int& errIndex) {
    using CharState = JsonHelper::CharState;
    errIndex = 0;
    CharState cs;
    const std::size_t n = json.size();
    std::size_t pos = 0;
    int unit = 0;
    while (pos < n) {
        const std::size_t at = pos;
        const int atUnit = unit;
        const bool took = JsonHelper::SetCharState(NextUnit(json, pos, unit), cs);
        if (took && cs.childrenStart) {
            int e = 0;
            const Span8 length = ValueLength8(json.substr(at), true, e, 1);
            cs.childrenStart = false;
            if (e >= 1) {
                errIndex = atUnit + e;
                return false;
            }
            if (length.units == 0) {
                return false;
            }
            pos = at + length.bytes;
            unit = atUnit + length.units;
            continue;
        }
        if (cs.isError) {
            errIndex = atUnit;
            return false;
        }
        SkipQuotedRun(json, pos, unit, cs);
    }
    return !cs.arrayStart && !cs.jsonStart;
}

// Carriage returns, line feeds and spaces off both ends.
std::string_view TrimBody(std::string_view json) {
    const auto trimmed = [](char c) { return c == '\r' || c == '\n' || c == ' '; };
    std::size_t begin = 0;
    std::size_t end = json.size();
    while (begin < end && trimmed(json[begin])) {
        ++begin;
    }
    while (end > begin && trimmed(json[end - 1])) {
        --end;
    }
    return json.substr(begin, end - begin);
}

bool IsBracketed(std::string_view body) {
    if (body.size() < 2) {
        return false;
    }
    return (body.front() == '{' && body.back() == '}') || (body.front() == '[' && body.back() == ']');
}

}  // namespace

int JsonHelper::GetValueLength(std::string_view json, bool breakOnErr, int& errIndex) {
    return ValueLength8(json, breakOnErr, errIndex, 1).units;
}

bool JsonHelper::IsJsonStart(std::string& json) {
    if (json.empty()) {
        return false;
    }
    const std::string_view body = TrimBody(json);
    const bool bracketed = IsBracketed(body);
    json = std::string(body);
    return bracketed;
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
    return !cs.arrayStart && !cs.jsonStart;
}

bool JsonHelper::IsJson(std::string_view json, int& errIndex) {
    errIndex = 0;
    const std::string_view body = TrimBody(json);
    if (!IsBracketed(body)) {
        return false;
    }
    return IsJson8(body, errIndex);
}

bool JsonHelper::IsJson(std::string_view json) {
    int errIndex = 0;
    return IsJson(json, errIndex);
}
