/*
 * Checks the JSON writer and parser against each other and against outside judges. A sample type
 * streams its members through JSON::Writer, the result is compared with an exact literal, and the
 * same text then goes to IsJson, to JSON::parse and, for the harder cases, to python. The sample
 * types write members without the enclosing braces, so the braces come from whoever calls them.
 * Reading back goes through from_json, which only Record has.
 */
#include "Utilites/Json/JSON.h"
#include "Utilites/Json/JsonHelper.h"

#include "tests/Utilites/ExternalTool.h"
#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

namespace {

struct Record {
    std::optional<std::string> strJ1;
    std::optional<std::string> strJ2;
    void WriteJsonMembers(JSON::Writer& w) const {
        w.Key("1BD");
        w.String(strJ1);
        w.Key("2NE");
        w.String(strJ2);
    }
};

// nlohmann finds this by argument-dependent lookup, so it must stay in the namespace of Record. An
// absent key and an explicit null both leave the optional untouched. The contains test has to come
// first, because operator[] on a const json must not be given a missing key.
void from_json(const nlohmann::json& j, Record& r) {
    if (j.contains("1BD") && !j["1BD"].is_null()) {
        r.strJ1 = j["1BD"].get<std::string>();
    }
    if (j.contains("2NE") && !j["2NE"].is_null()) {
        r.strJ2 = j["2NE"].get<std::string>();
    }
}

struct FlyToMap {
    std::optional<std::string> strJ1;
    std::optional<std::string> strJ2;
    void WriteJsonMembers(JSON::Writer& w) const {
        w.Key("1MD");
        w.String(strJ1);
        w.Key("2NP");
        w.String(strJ2);
    }
};

struct WithRecords {
    std::optional<std::string> strJ1;
    std::optional<Record> strJ2;
    std::vector<Record> strJ3;
    std::vector<std::int64_t> strJ4;
    void WriteJsonMembers(JSON::Writer& w) const {
        w.Key("1ND");
        w.String(strJ1);
        w.Key("2BO");
        // The key is already out at this point, so both branches must write exactly one value.
        if (strJ2) {
            w.BeginObject();
            strJ2->WriteJsonMembers(w);
            w.EndObject();
        } else {
            w.Null();
        }
        w.Key("3LT");
        // An empty vector still writes its brackets and so gives [], whereas an unset optional
        // gives null.
        w.BeginArray();
        for (const Record& r : strJ3) {
            w.BeginObject();
            r.WriteJsonMembers(w);
            w.EndObject();
        }
        w.EndArray();
        w.Key("4NS");
        w.BeginArray();
        for (std::int64_t n : strJ4) {
            w.Int(n);
        }
        w.EndArray();
    }
};

// python's reader must accept the text, and its compact writer gives the
// same bytes back: the escaping is the standard one.
void ExpectPythonAgrees(const std::string& body) {
    // The path goes into a shell command without quotes, so the stem must stay free of spaces and
    // shell characters.
    const auto path = externaltool::TempPath("json");
    externaltool::WriteFile(path, body);
    const auto tool = externaltool::RunCommand(externaltool::Python() + " -m json.tool " + path.string() +
                                              " > /dev/null");
    // The status is what pclose returned, or -1 if the pipe could not be opened, so a tool that
    // never started fails here too.
    EXPECT_EQ(tool.status, 0) << body;
    const auto back = externaltool::RunCommand(externaltool::Python() + " " +
                                              externaltool::Fixture("json_roundtrip.py") + " " + path.string());
    EXPECT_EQ(back.status, 0) << body;
    EXPECT_EQ(back.out, body);
}

TEST(JSON, PlainTextsAreWrittenAsTheyStand) {
    EXPECT_EQ(JSON::stringify(FlyToMap{"404", "0"}, true), R"({"1MD":"404","2NP":"0"})");
    EXPECT_EQ(JSON::stringify(FlyToMap{std::nullopt, ""}, true), R"({"1MD":null,"2NP":""})");

    WithRecords m;
    m.strJ1 = "a/b \xE4\xB8\xAD";  // "/" and non-ASCII stay as they are
    m.strJ2 = Record{"1", std::nullopt};
    m.strJ3 = {Record{"x", "y"}, Record{"z", "w"}};
    m.strJ4 = {-1, 0, 70000};
    const std::string body = JSON::stringify(m, true);
    EXPECT_EQ(body,
              "{\"1ND\":\"a/b \xE4\xB8\xAD\",\"2BO\":{\"1BD\":\"1\",\"2NE\":null},"
              R"("3LT":[{"1BD":"x","2NE":"y"},{"1BD":"z","2NE":"w"}],"4NS":[-1,0,70000]})");
    EXPECT_TRUE(JsonHelper::IsJson(body));
    ExpectPythonAgrees(body);
    EXPECT_EQ(JSON::stringify(WithRecords{}, true), R"({"1ND":null,"2BO":null,"3LT":[],"4NS":[]})");
}

TEST(JSON, QuotesBackslashesAndControlCharactersAreEscaped) {
    // The expected text includes the surrounding quotes. The case with a NUL needs its length
    // given, or the string would end after "nul"; its last byte, 0x7F, is expected unescaped.
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\dir\\", R"("C:\\dir\\")"},
        {"l1\nl2\r\t\b\f", R"("l1\nl2\r\t\b\f")"},
        {std::string("nul\0\x01\x1f\x7f", 7), "\"nul\\u0000\\u0001\\u001f\x7f\""},
        {"cut \xE4\xB8", "\"cut \xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        std::string out;
        JSON::AppendQuoted(out, c.text);
        EXPECT_EQ(out, c.written) << c.text;
        const std::string body = JSON::stringify(FlyToMap{c.text, "0"}, true);
        ExpectPythonAgrees(body);
        EXPECT_TRUE(JsonHelper::IsJson(body)) << body;  // our own check lets it through
        // For the cut sequence the writer has already put U+FFFD in place of the two stray bytes,
        // so the value read back equals the mended text and not the input.
        EXPECT_EQ(JSON::parse(body)["1MD"], stage::ToValidUtf8(c.text));
    }
}

TEST(JSON, APlayersTextCannotAddMembers) {
    // With the escapes removed after writing, this name would close its text
    // and add a member of its own to the request.
    const std::string name = R"(x","9GM":"1)";
    const std::string body = JSON::stringify(FlyToMap{name, "0"}, true);
    EXPECT_EQ(body, R"({"1MD":"x\",\"9GM\":\"1","2NP":"0"})");
    const nlohmann::json parsed = JSON::parse(body);
    // Written without escapes, the name would give {"1MD":"x","9GM":"1","2NP":"0"}, which has
    // three members.
    EXPECT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed["1MD"], name);
    EXPECT_TRUE(JsonHelper::IsJson(body));
}

TEST(JSON, ParseFillsTheClassAndPassesErrorsOn) {
    // The unknown key is passed over because from_json asks only for the keys it knows.
    const auto r = JSON::parse<Record>(R"({"1BD":"7","unknown":[1,2]})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->strJ1, "7");
    EXPECT_EQ(r->strJ2, std::nullopt);
    // A JSON null gives a null pointer and no exception, so a caller has to test the result before
    // using it.
    EXPECT_EQ(JSON::parse<Record>("null"), nullptr);
    EXPECT_THROW(JSON::parse<Record>(R"({"1BD":)"), stage::FormatError);
    EXPECT_THROW(JSON::parse<Record>(R"({"1BD":5})"), stage::FormatError);  // wrong kind for the member
    // Ill-formed UTF-8 is read as U+FFFD, not refused.
    EXPECT_EQ(JSON::parse<Record>("{\"1BD\":\"a\xFF\"}")->strJ1, "a\xEF\xBF\xBD");
}

}  // namespace
