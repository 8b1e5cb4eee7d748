/*
 * Checks how request text becomes values and how values become text again. Parse turns the text
 * into a json tree or an error message, and the member readers then pick single keys out of that
 * tree, reporting through a shared JsonReadContext. The writer tests go the other way and compare
 * the appended text. Throughout, absent, null and wrong-kind members are kept apart, as each has
 * its own outcome.
 */
#include <gtest/gtest.h>

#include <string>

#include "Stage/core/LogSink.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Json/JsonBodyReader.h"
#include "Utilites/Json/JsonBodyWriter.h"

namespace {

using stage::NullableString;

// A refusal is recorded as a test failure but does not stop the caller, which then goes on with
// whatever Parse left in the result.
nlohmann::json MustParse(std::string_view text) {
    nlohmann::json out;
    std::string error;
    EXPECT_TRUE(JsonBodyReader::Parse(text, out, error)) << error;
    return out;
}

TEST(JsonBodyReaderTest, RawControlCharactersInsideStringsAreTaken) {
    // The first member holds raw control bytes, the second an escaped newline; both must read as
    // the characters themselves.
    const std::string text = "{\"1TE\":\"a\nb\tc\x01\",\"2SE\":\"\\n\"}";
    const nlohmann::json body = MustParse(text);
    EXPECT_EQ(body["1TE"], "a\nb\tc\x01");
    EXPECT_EQ(body["2SE"], "\n");
    // Outside strings, white space stays white space and anything else fails.
    MustParse("{\n\t\"1TE\" : \"x\"\r\n}");
    nlohmann::json out;
    std::string error;
    // The 0x01 comes after the closing quote, so the leniency for strings does not cover it.
    EXPECT_FALSE(JsonBodyReader::Parse("{\"1TE\":\"x\"\x01}", out, error));
}

TEST(JsonBodyReaderTest, IllFormedUtf8ReadsAsReplacement) {
    // The literal is split after \xff because a following b would be read as a further hex digit
    // of the escape.
    const nlohmann::json body = MustParse("{\"1TE\":\"a\xff" "b\"}");
    EXPECT_EQ(body["1TE"], "a\xef\xbf\xbd" "b");
}

// The UTF-8 is checked in the same pass as the nesting and the control
// characters; the verdict is that of the text mended first.
TEST(JsonBodyReaderTest, IllFormedUtf8MeetsTheOtherRulesAsIfMendedFirst) {
    // These brackets are never closed, so the text is refused whatever the depth rule says;
    // comparing the error messages shows whether both runs gave the same reason.
    const std::string deep = std::string(JsonBodyReader::kMaxDepth + 1, '[');
    // Several cases catch a scan that trusts the lead byte. 0xE4 announces three bytes, but after
    // 0xB8 comes a quote: it must still close the string, which puts the 0x01 outside it.
    const std::string cases[] = {
        "{\"1TE\":\"\\\xff\"}",              // a backslash before an ill-formed byte
        "{\"1TE\":\"\xe4\xb8\"\x01\"}",     // a cut sequence, then a quote and a control character
        "{\"1TE\":\"\xe5\x89\x91\x02\"}",  // a whole sequence, then a control character
        "\xff" + deep,                         // ill-formed before the nesting is too deep
        deep + "\xff",                         // and after
        "{\"\xf0\x9f\x98\"\x80:\"x\"}",     // a cut four-byte sequence at a key's end
    };
    for (const std::string& text : cases) {
        nlohmann::json got, mended;
        std::string gotError, mendedError;
        const bool ok = JsonBodyReader::Parse(text, got, gotError);
        // Mending the text first and parsing it with the same function gives the reference
        // verdict.
        EXPECT_EQ(ok, JsonBodyReader::Parse(stage::ToValidUtf8(text), mended, mendedError)) << text;
        EXPECT_EQ(gotError, mendedError) << text;
        if (ok) {
            EXPECT_EQ(got, mended) << text;
        }
    }
}

TEST(JsonBodyReaderTest, RefusesDeepNestingAndNonJson) {
    nlohmann::json out;
    std::string error;
    // The brackets balance, so depth is the only thing wrong with this text.
    const std::string deep = std::string(JsonBodyReader::kMaxDepth + 1, '[') + std::string(JsonBodyReader::kMaxDepth + 1, ']');
    EXPECT_FALSE(JsonBodyReader::Parse(deep, out, error));
    EXPECT_EQ(error, "nested too deeply");
    // Brackets inside strings do not count.
    MustParse("{\"a\":\"" + std::string(1000, '[') + "\"}");
    EXPECT_FALSE(JsonBodyReader::Parse("{\"a\":", out, error));
    EXPECT_FALSE(JsonBodyReader::Parse("", out, error));
}

TEST(JsonBodyReaderTest, MembersByKindAbsentNullAndWrong) {
    const nlohmann::json body = MustParse(
        R"({"1A":"x","2B":null,"3C":7,"4D":[1,-2],"5E":["a",null],"6F":[1,"2"],"7G":2147483648,"8H":1.5})");
    JsonReadContext ctx;
    // It starts with a value so that "left alone" can be told from "set to null": the absent key
    // keeps it, the null key clears it.
    NullableString text("kept");
    EXPECT_TRUE(JsonBodyReader::Text(body, "9Z", text, ctx));
    EXPECT_EQ(text, "kept");  // absent: left as it is
    EXPECT_TRUE(JsonBodyReader::Text(body, "1A", text, ctx));
    EXPECT_EQ(text, "x");
    EXPECT_TRUE(JsonBodyReader::Text(body, "2B", text, ctx));
    EXPECT_TRUE(text.IsNull());
    int32_t number = 0;
    EXPECT_TRUE(JsonBodyReader::Number(body, "3C", number, ctx));
    EXPECT_EQ(number, 7);
    std::optional<std::vector<int32_t>> ints;
    EXPECT_TRUE(JsonBodyReader::Int32List(body, "4D", ints, ctx));
    EXPECT_EQ(*ints, (std::vector<int32_t>{1, -2}));
    std::optional<std::vector<NullableString>> texts;
    EXPECT_TRUE(JsonBodyReader::TextList(body, "5E", texts, ctx));
    ASSERT_EQ(texts->size(), 2u);
    EXPECT_TRUE((*texts)[1].IsNull());
    EXPECT_TRUE(ctx.problem.empty());

    // The lambdas capture nothing and so convert to one plain function pointer type, although each
    // reads into a different kind of target. The target is dropped; only the return value, the
    // context and the log are checked.
    struct Wrong {
        const char* key;
        bool (*read)(const nlohmann::json&, const char*, JsonReadContext&);
    } wrong[] = {
        {"3C", [](const nlohmann::json& b, const char* k, JsonReadContext& c) {
             NullableString s;
             return JsonBodyReader::Text(b, k, s, c);
         }},
        {"1A", [](const nlohmann::json& b, const char* k, JsonReadContext& c) {
             int32_t n = 0;
             return JsonBodyReader::Number(b, k, n, c);
         }},
        {"7G", [](const nlohmann::json& b, const char* k, JsonReadContext& c) {
             // 2147483648 is one above the int32_t maximum; it counts as the wrong kind and is not
             // wrapped round.
             int32_t n = 0;
             return JsonBodyReader::Number(b, k, n, c);
         }},
        {"8H", [](const nlohmann::json& b, const char* k, JsonReadContext& c) {
             int32_t n = 0;
             return JsonBodyReader::Number(b, k, n, c);
         }},
        {"6F", [](const nlohmann::json& b, const char* k, JsonReadContext& c) {
             // One text among the numbers spoils the whole member, which still counts as a single
             // skip.
             std::optional<std::vector<int64_t>> l;
             return JsonBodyReader::Int64List(b, k, l, c);
         }},
        {"1A", [](const nlohmann::json& b, const char* k, JsonReadContext& c) {
             std::optional<std::vector<NullableString>> l;
             return JsonBodyReader::TextList(b, k, l, c);
         }},
    };
    // A member of the wrong kind reads as absent: the body goes on, one line
    // names the class and the key.
    for (const auto& w : wrong) {
        // The capture and the context are new in each round, so the counts of one below belong to
        // this read alone.
        stage::LogCapture log;
        JsonReadContext c;
        // This supplies the class name expected in the log line, and it is a named object so that
        // it lives through the read.
        const JsonReadContext::Reading reading(c, "S_Probe");
        EXPECT_TRUE(w.read(body, w.key, c)) << w.key;
        EXPECT_TRUE(c.problem.empty());
        EXPECT_EQ(c.skipped, 1);
        EXPECT_EQ(log.Count(), 1u);
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, std::string("S_Probe: member \"") + w.key + "\"")) << w.key;
    }
}

TEST(JsonBodyWriterTest, EscapesWhatJsonNeedsAndWritesNullForUnset) {
    struct Case {
        NullableString value;
        const char* json;
    } cases[] = {
        {NullableString(), "null"},
        {"", "\"\""},
        {"plain 文字/x", "\"plain 文字/x\""},
        {"a\"b\\c\nd\te\x01", "\"a\\\"b\\\\c\\nd\\te\\u0001\""},
    };
    for (const auto& c : cases) {
        std::string out;
        JsonBodyWriter::Text(out, c.value);
        EXPECT_EQ(out, c.json);
    }
    // All four calls append to the same string and add no separator, hence the run-on result. An
    // unset list gives null, an empty one []. 9000000000 does not fit 32 bits and shows that the
    // 64-bit list keeps its range.
    std::string out;
    JsonBodyWriter::Int32List(out, std::nullopt);
    JsonBodyWriter::Int32List(out, std::vector<int32_t>{});
    JsonBodyWriter::Int64List(out, std::vector<int64_t>{-1, 9000000000LL});
    JsonBodyWriter::TextList(out, std::vector<NullableString>{NullableString(), "q"});
    EXPECT_EQ(out, "null[][-1,9000000000][null,\"q\"]");
}

}  // namespace
