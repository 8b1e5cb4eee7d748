// The receive path reads a JSON body in one simdjson parse where it can and
// the checked way (syntax check, nlohmann parse) where it cannot; whichever
// it takes, the verdict, the values and the log lines are the checked
// reading's. Each body of the table is read both ways for every JSON class
// of the catalogue, and where the client's rules differ from standard JSON
// the difference is pinned.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Tervalo/Messages/MSG_S_C_AckAddItem.h"
#include "Tervalo/Messages/MsgCatalogue.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/Messages/BodyReadComparison.h"

namespace {

using msgtest::Nested;
using Verdict = MsgJason::BodyVerdict;

struct Case {
    const char* what;
    std::string body;
    bool fast;  // the one-parse reading takes it
};

// Bodies for MSG_S_C_AckAddItem (1PE text, 2IM an S_CharItem: 1ID text,
// 14HE int32 list, 11BO a list of S_ItemProperty records), which the other
// classes read as bodies of unknown members.
std::vector<Case> Cases() {
    return {
        {"members of every kind", R"({"1PE":"3","2IM":{"1ID":"77","14HE":[1,2,3],"11BO":[{"1PE":"1"},null,{"2PE":"x"}]}})", true},
        {"null and absent", R"({"1PE":null,"2IM":{"1ID":null,"14HE":null,"11BO":null}})", true},
        {"a repeated key takes its later value", R"({"1PE":"1","2IM":{"1ID":"a"},"1PE":"2","2IM":{"2IT":"b"}})", true},
        {"a repeated record key ending null", R"({"2IM":{"1ID":"1"},"2IM":null})", true},
        {"wrong kinds are read as absent", R"({"1PE":5,"2IM":{"1ID":[],"14HE":[1,"2"],"11BO":[{},5]}})", true},
        {"a record that is no object", R"({"2IM":[1]})", true},
        {"fractions and exponents are no integers", R"({"2IM":{"14HE":[1.5],"1ID":"a"},"x":[1e2]})", true},
        {"integers past the range", R"({"2IM":{"14HE":[2147483648],"11BO":[{"1PE":"x"}]}})", true},
        {"integers below the range", R"({"2IM":{"14HE":[-2147483649,1]}})", true},
        {"minus zero is an integer", R"({"2IM":{"14HE":[-0,0]}})", true},
        {"minus zero point zero is not", R"({"2IM":{"14HE":[-0.0]}})", true},
        {"the widest integers", R"({"2IM":{"14HE":[9223372036854775807]},"x":18446744073709551615})", true},
        {"a number too large for a double", R"({"x":1e400,"1PE":"a"})", false},
        {"a number too small for a double", R"({"x":1e-400,"1PE":"a"})", true},
        {"an integer past 64 bits", R"({"x":18446744073709551616,"1PE":"a"})", false},
        {"an integer below 64 bits", R"({"x":-9223372036854775809,"1PE":"a"})", false},
        {"escapes", R"({"1PE":"a\"b\\c\/d\u00e9\ud83d\ude00\n\t","2IM":{"\u0031ID":"k"}})", true},
        {"a lone high surrogate", R"({"1PE":"\ud800"})", false},
        {"a lone low surrogate", R"({"1PE":"\udc00x"})", false},
        {"raw control characters in strings", "{\"1PE\":\"a\tb\nc\x01\",\"2IM\":{\"1ID\":\"\x1f\"}}", true},
        {"a raw NUL in a string", std::string("{\"1PE\":\"a\0b\"}", 13), true},
        {"an escaped NUL", R"({"1PE":"a\u0000b"})", true},
        {"ill-formed UTF-8 in a string", "{\"1PE\":\"a\xff\xc3\",\"2IM\":{\"1ID\":\"\xe2\x82\"}}", true},
        {"ill-formed UTF-8 in a key", "{\"1P\xff\":\"v\",\"1PE\":\"w\"}", true},
        {"ill-formed UTF-8 and control characters", "{\"1PE\":\"\xff\t\"}", true},
        {"ill-formed UTF-8 outside strings", "{\"1PE\":\"v\"\xff}", false},
        {"nested 128 deep", "{\"1PE\":\"a\",\"y\":" + Nested(127) + "}", true},
        {"nested 129 deep", "{\"1PE\":\"a\",\"y\":" + Nested(128) + "}", false},
        {"nested 128 deep to an empty object", "{\"1PE\":\"a\",\"y\":" + Nested(126, "{}") + "}", true},
        {"nested 129 deep to an empty object", "{\"1PE\":\"a\",\"y\":" + Nested(127, "{}") + "}", false},
        {"nested past the syntax check's depth", "{\"y\":" + Nested(260) + "}", false},
        {"an array in an array", R"({"x":[[1]],"1PE":"a"})", false},
        {"an array in an array deeper", R"({"x":[{"y":[1,[]]}],"1PE":"a"})", false},
        {"arrays in objects in arrays", R"({"x":[{"y":[1]},{"z":[{"w":[2]}]}],"1PE":"a"})", true},
        {"white space around", "\r\n {\"1PE\":\"a\"} \n", true},
        {"a tab before", "\t{\"1PE\":\"a\"}", false},
        {"a tab after", "{\"1PE\":\"a\"}\t", false},
        {"text after", R"({"1PE":"a"} x)", false},
        {"a second object after", R"({"1PE":"a"}{})", false},
        {"a byte-order mark", "\xef\xbb\xbf{\"1PE\":\"a\"}", false},
        {"apostrophes", R"({'1PE':'a'})", false},
        {"an unquoted key", R"({1PE:"a"})", false},
        {"a trailing comma", R"({"1PE":"a",})", false},
        {"a top-level array", R"([{"1PE":"a"}])", false},
        {"an empty object", "{}", true},
        {"a bare string", R"("x")", false},
        {"nothing but space", " ", false},
        {"cut short", R"({"1PE":"a")", false},
    };
}

TEST(ReceivedBodyTest, EveryClassReadsEveryBodyAsTheCheckedReadingDoes) {
    const std::vector<Case> cases = Cases();
    for (const MsgCatalogueEntry& entry : MsgCatalogue::Entries()) {
        if (!entry.json || NetworkMsg::RawMakerOf(entry.number) == nullptr) continue;
        for (const Case& c : cases) {
            const msgtest::BodyReading checked = msgtest::ReadChecked(entry.number, c.body);
            const msgtest::BodyReading received = msgtest::ReadReceived(entry.number, c.body);
            EXPECT_EQ(received.fast, c.fast) << entry.className << ": " << c.what;
            EXPECT_EQ(received.verdict, checked.verdict) << entry.className << ": " << c.what;
            EXPECT_EQ(received.values, checked.values) << entry.className << ": " << c.what;
            EXPECT_EQ(received.log, checked.log) << entry.className << ": " << c.what;
        }
    }
}

// Every JSON fixture body, read as the body of every class.
TEST(ReceivedBodyTest, EveryFixtureBodyReadsAsTheCheckedReadingReadsIt) {
    std::istringstream lines(bodies::Run("jsons"));
    std::vector<std::string> texts;
    for (std::string line; std::getline(lines, line);) texts.push_back(line.substr(line.find('\t') + 1));
    ASSERT_GT(texts.size(), 10u);
    for (const MsgCatalogueEntry& entry : MsgCatalogue::Entries()) {
        if (!entry.json || NetworkMsg::RawMakerOf(entry.number) == nullptr) continue;
        for (const std::string& body : texts) {
            const msgtest::BodyReading received = msgtest::ReadReceived(entry.number, body);
            EXPECT_TRUE(received.fast) << entry.className << ": " << body;
            EXPECT_EQ(received, msgtest::ReadChecked(entry.number, body)) << entry.className << ": " << body;
        }
    }
}

TEST(ReceivedBodyTest, TooManyRecordsAreRefusedAlike) {
    std::string body = R"({"2IM":{"11BO":[)";
    for (int i = 0; i <= JsonReadContext::kDefaultRecordBudget; ++i) body += i == 0 ? "{}" : ",{}";
    body += "]}}";
    const msgtest::BodyReading checked = msgtest::ReadChecked(1047, body);
    const msgtest::BodyReading received = msgtest::ReadReceived(1047, body);
    EXPECT_TRUE(received.fast);
    EXPECT_EQ(received.verdict, Verdict::Refused);
    EXPECT_EQ(received, checked);
    ASSERT_EQ(received.log.size(), 1u);
    EXPECT_NE(received.log[0].find("member \"11BO\" holds too many records"), std::string::npos) << received.log[0];
}

// Where the client's rules and standard JSON differ, the client's stay.
TEST(ReceivedBodyTest, TheClientsRulesOutliveStandardJson) {
    struct Pinned {
        std::string body;
        Verdict verdict;
        const char* item;  // 2IM's 1ID when read
    };
    const std::vector<Pinned> pinned = {
        // Standard JSON that the syntax check refuses.
        {R"({"x":[[1]],"2IM":{"1ID":"a"}})", Verdict::NotJson, nullptr},
        {"\t{\"2IM\":{\"1ID\":\"a\"}}", Verdict::NotJson, nullptr},
        // Taken by the syntax check, refused by the parse.
        {R"({'2IM':{'1ID':'a'}})", Verdict::Refused, nullptr},
        {R"({"2IM":{"1ID":"a"},})", Verdict::Refused, nullptr},
        // Not standard JSON, and read.
        {"{\"2IM\":{\"1ID\":\"a\tb\"}}", Verdict::Read, "a\tb"},
        {"{\"2IM\":{\"1ID\":\"a\xff\"}}", Verdict::Read, "a\xef\xbf\xbd"},
        // A number past the doubles, which the parse refuses.
        {R"({"x":1e400,"2IM":{"1ID":"big"}})", Verdict::Refused, nullptr},
        {"{\"2IM\":{\"1ID\":\"deep\"},\"y\":" + Nested(127) + "}", Verdict::Read, "deep"},
        {"{\"2IM\":{\"1ID\":\"deep\"},\"y\":" + Nested(128) + "}", Verdict::Refused, nullptr},
    };
    for (const Pinned& p : pinned) {
        stage::LogCapture quiet;
        std::unique_ptr<MsgJason> msg;
        const Verdict verdict = MsgJason::ReadReceivedBody(p.body, [] { return NetworkMsg::CreateRaw(1047); }, msg);
        EXPECT_EQ(verdict, p.verdict) << p.body;
        if (p.item == nullptr) continue;
        auto* item = dynamic_cast<MSG_S_C_AckAddItem*>(msg.get());
        ASSERT_TRUE(item && item->m_sItem) << p.body;
        EXPECT_EQ(item->m_sItem->strJ1.Value(), p.item) << p.body;
    }
}

}  // namespace
