/*
 * Pins down a lenient JSON check: which bodies it takes, where it places an error, and how long
 * the first value in a text is. Positions and lengths count UTF-16 units although the input is
 * UTF-8. The second half therefore runs each body through both the UTF-8 scans and the UTF-16
 * ones, gathers the results in a Scans value and compares the two. Handwritten awkward bodies come
 * first, then random mutations from a fixed seed.
 */
#include "Utilites/Json/JsonHelper.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string_view>

#include "Stage/runtime/Utf8.h"

namespace {

TEST(JsonHelper, AcceptsTheServersBodies) {
    // The list goes well beyond strict JSON: bare keys, apostrophes, a trailing comma, a missing
    // value and two objects side by side all pass. Acceptance here does not mean that a strict
    // parser would take the text.
    const std::string accepted[] = {
        R"({"a":1})",
        R"([1,2,3])",
        R"(["abc"])",
        R"({"a":[1,2]})",
        R"({"a":{"b":1}})",
        R"({"a":[{"b":1},{"c":2}]})",
        R"([{"a":1},{"b":2}])",
        R"({a:1,'b':'c'})",
        R"({"a":"x\"y"})",
        R"({"a" : 1 , "b" : 2})",
        R"({"a":1,})",
        R"({"a":})",
        "  \r\n{\"a\":1}\r\n  ",
        R"({"a":1}{"b":2})",
        R"({"1MD":"404","2NP":"0"})",
        // A "[" inside a text is text (see SetCharState).
        R"({"a":"x[y"})",
        R"([{"a":"[b"}])",
        "{\"a\":\"\xE4\xB8\xAD\xF0\x9F\x98\x80\"}",
    };
    for (const std::string& text : accepted) {
        int errIndex = -1;
        EXPECT_TRUE(JsonHelper::IsJson(text, errIndex)) << text << " at " << errIndex;
        EXPECT_TRUE(JsonHelper::IsJson(text)) << text;
    }
}

TEST(JsonHelper, RefusesWithThePositionOfTheOffendingCharacter) {
    // Index 0 also stands for refusals that have no single offending character, such as an empty
    // or unclosed body, so the return value and not the index tells success. For the nested case,
    // the inner object starts at 5 and its stray d is 8 further on, which gives 13.
    const struct {
        std::string text;
        int errIndex;
    } refused[] = {
        {"\t{\"a\":1}", 0},                // only CR, LF and space are trimmed
        {"{", 0},                          // a single character
        {"", 0},
        {"[[1]]", 1},                      // an array directly inside an array
        {"['a']", 1},                      // an apostrophe item inside an array
        {"[1,,2]", 3},
        {R"({"a":"b"c})", 8},              // an ordinary character after a closed value
        {R"({"a":1]})", 6},
        {R"({"a":{"b":1})", 0},            // an object that is not closed
        {R"({"a":{"b":"c}})", 0},          // the closing brace lies inside a text
        {R"({"a":{"b":"c"d}})", 13},       // inside a nested value: outer position
        {"{\"a\":\"\xE2\x82\xAC\xF0\x9F\x98\x80\"x}", 10},  // counted in UTF-16 units
        {"[\xFF,,1]", 3},                  // an ill-formed byte counts as one unit
    };
    for (const auto& c : refused) {
        // Starting from -1 proves that an expected 0 was really written by the call.
        int errIndex = -1;
        EXPECT_FALSE(JsonHelper::IsJson(c.text, errIndex)) << c.text;
        EXPECT_EQ(errIndex, c.errIndex) << c.text;
    }
}

TEST(JsonHelper, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::string deep;
    for (int i = 0; i < 20000; ++i) {
        deep += "{\"a\":";
    }
    deep += "1";
    // The braces balance, so the depth is the only ground for refusal. A stack overflow would end
    // the whole test program here.
    deep += std::string(20000, '}');
    EXPECT_FALSE(JsonHelper::IsJson(deep));
}

TEST(JsonHelper, ValueLengthAndStartCheck) {
    int e = -1;
    EXPECT_EQ(JsonHelper::GetValueLength(R"({"a":1} tail)", true, e), 7);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(JsonHelper::GetValueLength("[1,2] x", true, e), 5);
    EXPECT_EQ(JsonHelper::GetValueLength(R"({"a":1)", true, e), 0);
    EXPECT_EQ(JsonHelper::GetValueLength("abc", true, e), 0);
    // With true the scan stops at the second bracket and returns its index, 1. With false it
    // carries on to the first "]" and returns 4, the length of "[[1]".
    EXPECT_EQ(JsonHelper::GetValueLength("[[1]]", true, e), 1);
    EXPECT_EQ(e, 1);
    EXPECT_EQ(JsonHelper::GetValueLength("[[1]]", false, e), 4);  // the inner "]" closes it

    std::string text = " \r\n[1] \n";
    // The argument is trimmed in place, so the caller's string changes; the next line relies on
    // that.
    EXPECT_TRUE(JsonHelper::IsJsonStart(text));
    EXPECT_EQ(text, "[1]");
    text = "{]";
    EXPECT_FALSE(JsonHelper::IsJsonStart(text));
}

// The UTF-8 scans must give what the UTF-16 scans give over the converted
// text, which is how the check was made before it read the bytes in place.
std::u16string Utf16(std::string_view utf8) {
    std::u16string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        // NextCodePoint moves pos forward, which is what ends this loop.
        const char32_t cp = stage::NextCodePoint(utf8, pos);
        if (cp > 0xFFFF) {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D and its lower ten,
            // 0x200, give 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

// The results of three calls on one text. "Break" fields come from GetValueLength with true, "On"
// fields with false. The defaulted comparison takes in every field, so a new one must be filled by
// both Utf8Scans and Utf16Scans.
struct Scans {
    bool isJson = false;
    int errIndex = -1;
    int lengthBreak = -1;
    int errBreak = -1;
    int lengthOn = -1;
    int errOn = -1;
    bool operator==(const Scans&) const = default;
};

// GoogleTest prints a failed comparison with this operator.
std::ostream& operator<<(std::ostream& os, const Scans& s) {
    return os << s.isJson << "@" << s.errIndex << " len " << s.lengthBreak << "@" << s.errBreak << " / "
              << s.lengthOn << "@" << s.errOn;
}

Scans Utf8Scans(std::string_view text) {
    Scans s;
    s.isJson = JsonHelper::IsJson(text, s.errIndex);
    s.lengthBreak = JsonHelper::GetValueLength(text, true, s.errBreak);
    s.lengthOn = JsonHelper::GetValueLength(text, false, s.errOn);
    return s;
}

Scans Utf16Scans(std::string_view text) {
    Scans s;
    std::string trimmed(text);
    // When IsJsonStart refuses, the && skips IsJson16 and nothing else would set the index; 0 is
    // what IsJson reports for such a text. The trimming is done on a copy, as the length scans
    // below need the text untrimmed.
    s.errIndex = 0;
    s.isJson = JsonHelper::IsJsonStart(trimmed) && JsonHelper::IsJson16(Utf16(trimmed), s.errIndex);
    const std::u16string wide = Utf16(text);
    s.lengthBreak = JsonHelper::GetValueLength16(wide, true, s.errBreak);
    s.lengthOn = JsonHelper::GetValueLength16(wide, false, s.errOn);
    return s;
}

std::string Shown(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Without the cast, bytes from 0x80 up could be negative and would index the digit table
        // out of range. 0xE4 comes out as \xE4. A backslash in the text is not doubled, so the
        // result is for reading only.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

// Both pieces are repeated as they stand, so an opening of two brackets needs its closing in
// reverse order: "[{" goes with "}]".
std::string Nested(int depth, std::string_view open, std::string_view inner, std::string_view close) {
    std::string out;
    for (int i = 0; i < depth; ++i) out += open;
    out += inner;
    for (int i = 0; i < depth; ++i) out += close;
    return out;
}

// Macros and not constants, because adjacent literals join at compile time. The seam also ends the
// last hex escape, so a letter after it is not taken as another digit.
#define SMILE "\xF0\x9F\x98\x80"  // U+1F600, two UTF-16 units
#define HAN "\xE4\xB8\xAD"        // U+4E2D, one unit

std::vector<std::string> TrickyBodies() {
    // No verdicts are listed: the two scans only have to agree, so a body can be added without
    // working out its result.
    std::vector<std::string> bodies = {
        R"({"a":{"b":{"c":[1,{"d":2}]}}})",
        R"([{"a":[{"b":1}]},{"c":2}])",
        R"({'a':'b',"c":"d'e",'f':'g"h'})",
        R"({"a":"\\\"","b":"\\\\"})",
        R"({"a":"x\'y"})",
        R"({"a":"\"})",
        R"({"a":"x\ "y"})",
        R"({"a":"[1,2]","b":"{x}"})",
        R"([{"a":"]"}])",
        R"(['a,b'])",
        R"([' ]x)",
        R"({"a":[1}]})",
        "[[1]]",
        "{\"" SMILE SMILE "\":\"" SMILE "\"x}",
        "[" SMILE ",,1]",
        "{\"a\":{\"" SMILE "\":1]}}",
        "{\"a\":[{\"" SMILE "\":\"b\"c}]}",
        "{\"" SMILE "\":1} tail",
        "[\"" SMILE "\"] " SMILE,
        "{" HAN ":" SMILE HAN "}",
        "{" SMILE "a:1," SMILE "\"b\"}",
        "{\"a\":\"\xFF\xFE\"}",
        "{\"\xE4\xB8\":1,,}",
        "[\xF0\x9F\x98,,]",
        "{\"a\":\xC0\xAF\"b\"}",
        "{\"a\":\"\xED\xA0\x80" SMILE "\"" SMILE "}",
        "{\"a\":1}\r\n \t",
        "\n{\"a\":[1]} ",
        "\r\n {\"a\":\"" SMILE "\"q} \n",
        " {\"a\":1}",
        "\\{\"a\":1}",
        std::string("{\"a\":\"\0\",\0\"b\":1}", 15),
        Nested(199, "{\"a\":", "1", "}"),
        Nested(200, "{\"a\":", "1", "}"),
        Nested(201, "{\"a\":", SMILE, "}"),
        Nested(120, "{\"" SMILE "\":[", "{}", "]}"),
        Nested(100, "[{\"a\":", "1", "}]"),
        Nested(99, "[{\"a\":", "\"" SMILE "\"x", "}]"),
    };
    return bodies;
}

TEST(JsonHelper, Utf8ScansMatchTheUtf16ScansOnTrickyBodies) {
    for (const std::string& text : TrickyBodies()) {
        EXPECT_EQ(Utf8Scans(text), Utf16Scans(text)) << Shown(text);
    }
    // A supplementary character before the error: the position counts units.
    int e = -1;
    EXPECT_FALSE(JsonHelper::IsJson("{\"" SMILE SMILE "\":\"" SMILE "\"x}", e));
    EXPECT_EQ(e, 12);  // the "x" is byte 18
    // The value is 8 units long but takes 10 bytes, so the returned length cannot be used as a
    // byte offset into the UTF-8 text.
    EXPECT_EQ(JsonHelper::GetValueLength("{\"" SMILE "\":1} tail", true, e), 8);
}

// Mutations of sound bodies from a fixed seed: brackets, quotes, escapes,
// white space, multi-unit and ill-formed characters put in, bytes cut out or
// overwritten (splitting sequences), slices copied elsewhere.
TEST(JsonHelper, Utf8ScansMatchTheUtf16ScansOnMutatedBodies) {
    const std::string sound[] = {
        R"({"1MD":"404","2NP":[{"J1":"12.5","J2":"x[y"},{"J1":"0"}]})",
        R"([{"a":1},{"b":{"c":'d'}}])",
        "{\"name\":\"" HAN HAN SMILE "\",'k':\"a\\\"b\",n:12}",
        R"({"a":[1,2,3],"b":"\\","c":{}})",
        "[\"" SMILE "\",\"x\",1]",
    };
    const std::string tokens[] = {"{", "}", "[", "]", ",", ":", "\"", "'", "\\", " ", "\r", "\n", "\t",
                                  std::string(1, '\0'), "a", "1", HAN, SMILE, "\xFF", "\xE4\xB8", "\xF0\x9F\x98",
                                  "\xED\xA0\x80", "\xC0", "\x80"};
    std::mt19937 random(20240611);
    // The engine's sequence is fixed by the standard, and a plain remainder keeps the picks the
    // same with every library, which a standard distribution would not promise. The zero case
    // matters once mutations have emptied the text.
    const auto below = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
    int accepted = 0;
    int refusedAt = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text = sound[below(std::size(sound))];
        const int mutations = 1 + static_cast<int>(below(4));
        for (int m = 0; m < mutations; ++m) {
            // The position may equal the size. Inserting and erasing allow that, overwriting does
            // not, hence the test in case 1's neighbour below.
            const std::size_t at = below(text.size() + 1);
            switch (below(4)) {
                case 0:
                    text.insert(at, tokens[below(std::size(tokens))]);
                    break;
                case 1:
                    text.erase(std::min(at, text.size()), 1 + below(3));
                    break;
                case 2:
                    // Only the first byte of the token is used, which can leave a lead byte
                    // without its continuation.
                    if (at < text.size()) text[at] = tokens[below(std::size(tokens))][0];
                    break;
                default: {
                    const std::size_t from = below(text.size());
                    // The slice is one to twelve bytes, cut without regard to characters, so it
                    // may begin or end inside a sequence.
                    const std::string slice = text.substr(from, 1 + below(12));
                    text.insert(std::min(at, text.size()), slice);
                    break;
                }
            }
        }
        const Scans expected = Utf16Scans(text);
        accepted += expected.isJson ? 1 : 0;
        // Refusals at index 0 are left out, since they say little about how positions are counted.
        refusedAt += expected.errIndex > 0 ? 1 : 0;
        // The run stops at the first difference; the round number and the fixed seed are enough to
        // reach the same text again.
        ASSERT_EQ(Utf8Scans(text), expected) << i << ": " << Shown(text);
    }
    // Both outcomes are well represented, or the comparison proves little.
    EXPECT_GT(accepted, 400);
    EXPECT_GT(refusedAt, 400);
}

}  // namespace
