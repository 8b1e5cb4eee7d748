/*
 * Pins composite formatting: numbered items in a text are replaced by arguments, each with an
 * optional width and format. The tests go from ordinary texts through argument types, padding and
 * brace escapes to malformed input, which Format answers with an exception and TryFormat with
 * false. The last part plugs a local type into the formatter through a FormatWriter
 * specialisation, which shows that the hook supplies the text while the formatter does the
 * padding.
 */
#include "Stage/runtime/TextFormat.h"

#include "Stage/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using stage::Format;

TEST(TextFormat, ItemsOfTheSystemTexts) {
    EXPECT_EQ(Format("{0} has {1}", "Hero", 3), "Hero has 3");
    EXPECT_EQ(Format("{0:d2}:{1:d2}:{2:d2}", 5, 7, 59), "05:07:59");
    // Items may name arguments in any order: index 4 is written straight after index 0, ahead of
    // 1, 2 and 3.
    EXPECT_EQ(Format("{0}{4}{1:d2}:{2:d2}:{3:d2}", 2, 3, 4, 5, "\xE5\xA4\xA9"),
              "2\xE5\xA4\xA9" "03:04:05");
    EXPECT_EQ(Format("{0}X{1}", "\xE9\x93\xB6", 120), "\xE9\x93\xB6X120");
    EXPECT_EQ(Format("({0}%)", stage::FormatNumber(12.345f, "F2")), "(12.35%)");
    EXPECT_EQ(Format("{0:F2}", 12.345f), "12.35");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format(""), "");
}

TEST(TextFormat, ArgumentKinds) {
    // A bare nullptr has a type of its own, so a typed variable is needed to pass a null text
    // pointer.
    const char* none = nullptr;
    EXPECT_EQ(Format("[{0}]", none), "[]");
    EXPECT_EQ(Format("[{0}]", stage::NullableString::Null()), "[]");
    EXPECT_EQ(Format("[{0}]", stage::NullableString("x")), "[x]");
    EXPECT_EQ(Format("[{0}]", std::string("s")), "[s]");
    EXPECT_EQ(Format("[{0}]", std::string_view("v")), "[v]");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0:D5}", true), "True");            // bool ignores the format
    EXPECT_EQ(Format("{0:D5}", "text"), "text");          // so does text
    EXPECT_EQ(Format("{0}{1}", 'a', U'\u4E2D'), "a\xE4\xB8\xAD");
    EXPECT_EQ(Format("{0} {1}", 0.1f, 0.1), "0.1 0.1");
    // Widening keeps the float's rounding error, and the digits printed for a double show it; the
    // same value passed as a float prints as 0.1.
    EXPECT_EQ(Format("{0}", double(0.1f)), "0.100000001490116");
    EXPECT_EQ(Format("{0} {1}", 1e-5f, 1e7f), "1E-05 1E+07");
    // The sign of a negative zero is dropped.
    EXPECT_EQ(Format("{0}", -0.0f), "0");
    EXPECT_EQ(Format("{0} {1} {2}", std::int8_t(-1), std::uint8_t(255), std::int16_t(-3)),
              "-1 255 -3");
    // The hex width follows the argument's own type. If the value were widened to int first, both
    // items would read FFFFFFFF.
    EXPECT_EQ(Format("{0:X} {1:X}", std::int8_t(-1), std::int16_t(-1)), "FF FFFF");
    EXPECT_EQ(Format("{0} {1}", std::numeric_limits<std::int64_t>::min(),
                     std::numeric_limits<std::uint64_t>::max()),
              "-9223372036854775808 18446744073709551615");
    EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(Format("{0:0.##}%", 33.333333f), "33.33%");
}

TEST(TextFormat, AlignmentCountsUtf16Units) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,2}]", 12345), "[12345]");
    // 2.25 is exact in binary, so this is a true tie and shows rounding away from zero; rounding
    // to even would give 2.2. The three characters are then padded to five.
    EXPECT_EQ(Format("[{0,5:F1}]", 2.25), "[  2.3]");
    EXPECT_EQ(Format("[{0 , -4 :d2}]", 7), "[07  ]");    // spaces around the parts
    // Six bytes but two UTF-16 units, so a width of 4 adds two spaces. Counting bytes would add
    // none.
    EXPECT_EQ(Format("[{0,4}]", "\xE4\xB8\xAD\xE6\x96\x87"), "[  \xE4\xB8\xAD\xE6\x96\x87]");
    EXPECT_EQ(Format("[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]");  // a pair counts two
    EXPECT_EQ(Format("[{0,3}]", stage::NullableString::Null()), "[   ]");
}

TEST(TextFormat, BracesAndEscapes) {
    EXPECT_EQ(Format("{{0}}", 1), "{0}");
    // The first two braces are one literal, the third opens the item, the next closing brace ends
    // it and the last two are one literal.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("a}}b{{c"), "a}b{c");
    // The doubled braces shrink to single ones first, which leaves '{'0'}' as the number format: a
    // quoted brace, a digit place and another quoted brace.
    EXPECT_EQ(Format("{0:'{{'0'}}'}", 5), "{5}");        // braces inside the item format
    EXPECT_EQ(Format("{0:}", 5), "5");                   // an empty format is the general one
}

TEST(TextFormat, MalformedTextsThrowAndTryFormatRefuses) {
    // Each text is formatted with the single argument 5, so index 0 is the one valid index.
    const char* bad[] = {
        "{1}",        // index beyond the arguments
        "{100000000000}",
        "{",
        "}",
        "a } b",
        "{0",
        "{ 0}",       // no space before the index
        "{-1}",
        "{a}",
        "{0,}",
        "{0,-}",
        "{0,x}",
        "{0,5",
        "{0:d2",
        "{0:{}",      // a lone brace inside the format
        "{0 x}",
        "{0:Q}",      // a format the number does not know
        "{0,10000000}",
    };
    for (const char* f : bad) {
        EXPECT_THROW(Format(f, 5), stage::FormatError) << f;
        // A refused text must leave the output as it was, including for "a } b", where a literal
        // part comes before the fault.
        std::string out = "kept";
        EXPECT_FALSE(stage::TryFormat(out, f, 5)) << f;
        EXPECT_EQ(out, "kept") << f;
    }
    std::string out;
    EXPECT_TRUE(stage::TryFormat(out, "{0}-{0}", 5));
    EXPECT_EQ(out, "5-5");
    EXPECT_THROW(Format("{0}"), stage::FormatError);     // no arguments at all
}

// A type that formats itself through the hook, as the date-time value does.
struct Stamp {
    int hour;
    int minute;
};

}  // namespace

// A specialisation has to stand in a namespace that encloses the template's own, so the unnamed
// namespace is closed before it and opened again after it.
template <>
struct stage::FormatWriter<Stamp> {
    static void Write(std::string& out, const Stamp& s, std::string_view format) {
        // The format is empty when the item names none, as in "{0}". Both accepted forms write two
        // digits a field, so 9 and 5 give 09:05.
        if (format.empty() || format == "t") {
            out += stage::FormatNumber(s.hour, "D2") + ":" + stage::FormatNumber(s.minute, "D2");
            return;
        }
        throw stage::FormatError("unknown stamp format");
    }
};

namespace {

TEST(TextFormat, TypesWithTheirOwnWriter) {
    const Stamp s{9, 5};
    EXPECT_EQ(Format("at {0}", s), "at 09:05");
    // The writer is never told the width; the formatter pads its five characters to seven.
    EXPECT_EQ(Format("at {0,7:t}", s), "at   09:05");
    std::string out;
    // The error thrown by the writer reaches TryFormat, which turns it into false.
    EXPECT_FALSE(stage::TryFormat(out, "{0:yyyy}", s));
}

}  // namespace
