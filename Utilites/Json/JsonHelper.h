#pragma once
// The syntax check applied to a received body before it is parsed: a small
// character-by-character state machine that accepts the bodies the game
// server sends and refuses damaged or non-JSON text without throwing. It is
// deliberately looser than JSON (unquoted keys, apostrophes, trailing commas)
// and stricter in places (no array directly inside an array), because that is
// what the server's bodies have been checked against.
//
// Positions and lengths count UTF-16 units of the text, as the system's text
// type does; the UTF-8 text is scanned in place, a character above U+FFFF
// counting two and each maximal ill-formed subpart one (it would decode to
// one U+FFFD).

#include <string>
#include <string_view>

class JsonHelper {
public:
    // The state of one scan; a fresh one for every scan and every nested value.
    struct CharState {
        bool jsonStart = false;      // an object is open
        bool setDicValue = false;    // an object was closed or a member ended by a comma
        bool escapeChar = false;     // the previous character was an unconsumed backslash
        bool arrayStart = false;     // an array is open
        bool childrenStart = false;  // a nested value of an object member starts here
        int state = 0;               // 0 reading a key (or array item), 1 reading a value
        int keyStart = 0;            // 0 not begun, 1 unquoted, 2 in "'", 3 in '"', -1 ended
        int valueStart = 0;          // the same for the current value
        bool isError = false;        // the last character tested was not allowed

        void CheckIsError(char16_t c);
    };

    static bool IsJson(std::string_view json);
    // On refusal errIndex is the position of the offending character; 0 when
    // the text was refused before the scan or simply did not end.
    static bool IsJson(std::string_view json, int& errIndex);

    // Trims carriage returns, line feeds and spaces from both ends (handing the
    // trimmed text back) and checks that it is bracketed by {} or [].
    static bool IsJsonStart(std::string& json);

    // The length of the object or array at the start of json; 0 when it does
    // not end within the text.
    static int GetValueLength(std::string_view json, bool breakOnErr, int& errIndex);

    // Feeds one character; true when it was a structural character the machine
    // took (or allowed white space).
    static bool SetCharState(char16_t c, CharState& cs);

    // The same scans over UTF-16 text, unit by unit: the plain form of the
    // machine, which the UTF-8 scans must match result for result.
    static bool IsJson16(std::u16string_view json, int& errIndex);
    static int GetValueLength16(std::u16string_view json, bool breakOnErr, int& errIndex);
};
