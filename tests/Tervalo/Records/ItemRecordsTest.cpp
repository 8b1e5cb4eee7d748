// The item and bag records: their typed fields, keyed item maps, float and
// pair maps, copies, and what a malformed member does to them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/MSG_S_C_AckTryUpdateMarket.h"
#include "Tervalo/Messages/Msg_C_S_VefiryCode.h"
#include "Tervalo/Records/S_CharItem.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/Records/S_ItemProperty.h"
#include "Tervalo/Records/S_ItemValue.h"
#include "Tervalo/Records/S_MatInfo.h"
#include "Tervalo/Records/S_Pack.h"
#include "Tervalo/Records/S_TuJianInfo.h"
#include "Utilites/Json/JsonBodyReader.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

// A record as received: slots read from the text, then converted.
template <class R>
R Read(const std::string& text) {
    // Neither EXPECT stops the function, so a text that fails to parse still yields a record and
    // the caller's own checks run on it. R has to be constructible from JsonRaw and offer
    // ReadJsonBody and InitJson.
    nlohmann::json body;
    std::string error;
    EXPECT_TRUE(JsonBodyReader::Parse(text, body, error)) << error;
    R record{JsonRaw{}};
    JsonReadContext context;
    EXPECT_TRUE(record.ReadJsonBody(body, context)) << context.problem;
    // The conversion has to come after ReadJsonBody, because the typed fields are computed from
    // the slots which that call fills.
    record.InitJson();
    return record;
}

// Takes the record by value because WriteJson fills the slots of the object it is called on. The
// caller's record, often const, keeps its slots as they were, and one record can be written
// repeatedly.
template <class R>
std::string Write(R record) {
    record.WriteJson();
    std::string out;
    record.WriteJsonBody(out);
    return out;
}

// The body travels through a temporary file instead of the command line, so the quotes inside the
// JSON never meet the quotes around the arguments. `extra` is appended unquoted and may hold
// several arguments. The result is the tool's output alone; its exit status is not looked at here.
std::string RecordTool(const std::string& command, const std::string& body, const std::string& extra = "") {
    const auto path = externaltool::TempPath("record");
    externaltool::WriteFile(path, body);
    return externaltool::RunCommand("\"" + externaltool::Python() + "\" \"" +
                                    externaltool::Fixture("record_bodies.py") + "\" " + command + " \"" +
                                    path.string() + "\" " + extra)
        .out;
}

// std::getline yields no last empty entry for a text that ends in a newline, so six terminated
// lines give six entries. An empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

S_ItemProperty Property(int32_t type, int32_t value, int32_t max) {
    S_ItemProperty p;
    p.SetData(type, value, max);
    return p;
}

// The random properties have the types 9, 2, 6 and the holes are 0, 5003, 0, so sorting a list or
// skipping zeros on the way would change the result. Tests tell two swords apart by `onlyId`
// alone.
S_CharItem Sword(int64_t onlyId) {
    S_CharItem item;
    item.ustItemID = 1201;
    item.ustItemCount = 1;
    item.nQuality = 4;
    item.nOnlyInt = onlyId;
    item.nItemLevel = 30;
    item.lstBasePro = {Property(1, 50, 80), Property(3, 7, 9)};
    item.lstRandPro = {Property(9, 1, 2), Property(2, 5, 5), Property(6, 3, 4)};
    item.lstHole = {0, 5003, 0};
    item.bLock = true;
    return item;
}

// Compares position by position, so the same properties in another order count as different. The
// size check comes first because the loop indexes both lists with the bounds of `a`.
bool SameProperties(const std::vector<S_ItemProperty>& a, const std::vector<S_ItemProperty>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].nProType != b[i].nProType || a[i].nProValue != b[i].nProValue ||
            a[i].nProValueMax != b[i].nProValueMax) {
            return false;
        }
    }
    return true;
}

// Looks at converted fields and leaves the strJ slots out, so a record built by hand can be
// compared with one that was read from text.
void ExpectSameItem(const S_CharItem& a, const S_CharItem& b) {
    EXPECT_EQ(a.ustItemID, b.ustItemID);
    EXPECT_EQ(a.ustItemCount, b.ustItemCount);
    EXPECT_EQ(a.nQuality, b.nQuality);
    EXPECT_EQ(a.nOnlyInt, b.nOnlyInt);
    EXPECT_EQ(a.nItemLevel, b.nItemLevel);
    EXPECT_TRUE(SameProperties(a.lstBasePro, b.lstBasePro));
    EXPECT_TRUE(SameProperties(a.lstRandPro, b.lstRandPro));
    EXPECT_EQ(a.lstHole, b.lstHole);
    EXPECT_EQ(a.bLock, b.bLock);
}

}  // namespace

// Absent members are no error: Read expects ReadJsonBody to succeed on "{}" for each of the four
// records, and InitJson then leaves numbers at 0 and containers empty.
TEST(ItemRecordsTest, AnEmptyObjectGivesZerosAndEmptyContainers) {
    const auto item = Read<S_CharItem>("{}");
    EXPECT_EQ(item.ustItemID, 0);
    EXPECT_EQ(item.nOnlyInt, 0);
    EXPECT_FALSE(item.bIsMoney);
    EXPECT_TRUE(item.lstBasePro.empty() && item.lstRandPro.empty() && item.lstHole.empty());
    const auto pack = Read<S_Pack>("{}");
    EXPECT_EQ(pack.eCurPackType, 0);
    EXPECT_TRUE(pack.dicPackItem.Empty());
    const auto codex = Read<S_TuJianInfo>("{}");
    EXPECT_EQ(codex.eType, 0);
    EXPECT_TRUE(codex.dicActive.Empty());
    const auto skill = Read<S_CustomSkill>("{}");
    EXPECT_EQ(skill.strSkillName, "");
    EXPECT_TRUE(skill.mapStrengthenSkill.Empty());
}

TEST(ItemRecordsTest, MembersInAnyOrderGiveTheSameRecord) {
    const std::string body = Write(Sword(9001));
    // The two items carry different only ids, so both stay in the keyed map and the shuffled
    // bodies cover nested records as well as the pack's own members.
    const std::string wrapped = R"({"1CE":"3","2PM":[)" + body + "," + Write(Sword(9002)) + "]}";
    const auto variants = Lines(RecordTool("shuffle", wrapped, "6"));
    // An ASSERT, because with no lines the loop below would pass without comparing anything.
    ASSERT_EQ(variants.size(), 6u);
    // The reference also goes through Read and Write, so both sides are in the writer's own member
    // order and plain text comparison is enough.
    const std::string expected = Write(Read<S_Pack>(wrapped));
    for (const auto& text : variants) EXPECT_EQ(Write(Read<S_Pack>(text)), expected) << text;
}

TEST(ItemRecordsTest, AnItemWithoutPropertiesOrHolesWritesThemNull) {
    S_CharItem bare;
    bare.ustItemID = 7;
    // The expected line fixes the order of the members too: 10IL to 13IM come before 1ID, and 14HE
    // and 15LK come last. Moving a member in the writer breaks this test even if the values stay
    // right.
    const std::string text = Write(bare);
    // python3 json sees the members in the writer's order, the three lists null.
    EXPECT_EQ(RecordTool("layout", text),
              "10IL 11BO=null 12RO=null 13IM 1ID 2IT 3QY 4QL 5SD 6PE 7OT 8IY 9DE 14HE=null 15LK\n");
    // The nulls written for the three lists read back as empty lists, so an item without
    // properties survives the round trip.
    const auto back = Read<S_CharItem>(text);
    EXPECT_EQ(back.ustItemID, 7);
    EXPECT_TRUE(back.lstBasePro.empty() && back.lstRandPro.empty() && back.lstHole.empty());
}

TEST(ItemRecordsTest, PropertiesAndHolesKeepTheirOrder) {
    const S_CharItem sword = Sword(77);
    const std::string text = Write(sword);
    const auto parsed = nlohmann::json::parse(text);
    // The zeros around 5003 are kept, since a hole's position in the list carries meaning that
    // dropping empty holes would lose.
    EXPECT_EQ(parsed["14HE"], nlohmann::json::parse("[0,5003,0]"));
    // Twelve characters are exactly the first output line, "1PE 2PE 3PX" and its newline: the
    // layout of a nested property, printed ahead of the item that holds it.
    EXPECT_EQ(RecordTool("layout", text).substr(0, 12), "1PE 2PE 3PX\n");
    ExpectSameItem(Read<S_CharItem>(text), sword);
}

TEST(ItemRecordsTest, FloatMapsTravelAsHundredthsInSinglePrecision) {
    struct Case {
        float value;
        int32_t wire;
        float back;
    } cases[] = {{1.5f, 150, 1.5f}, {0.255f, 25, 0.25f}, {0.999f, 99, 0.99f}, {-0.019f, -1, -0.01f}, {0.29f, 29, 0.29f}};
    // The wire number is the value times 100, cut toward zero: 0.255 gives 25, and -0.019 gives -1
    // where rounding down would give -2. The product must be taken in float: 0.29f lies just below
    // 0.29, and in double the product is about 28.9999992 and would be cut to 28, while in float
    // it rounds to 29.
    for (const auto& c : cases) {
        S_CustomSkill skill;
        skill.mapStrengthenSkill.Set(4, c.value);
        skill.WriteJson();
        ASSERT_TRUE(skill.strJ24);
        // The map becomes one flat integer list, key then hundredths, so 4 with 1.5 is {4, 150}.
        EXPECT_EQ(*skill.strJ24, (std::vector<int32_t>{4, c.wire})) << c.value;
        S_CustomSkill back{JsonRaw{}};
        // Handing over just the slot forces the value through its integer form, so the digits lost
        // by the cut are really gone in `back`.
        back.strJ24 = skill.strJ24;
        back.InitJson();
        EXPECT_FLOAT_EQ(back.mapStrengthenSkill.Get(4), c.back) << c.value;
    }
}

TEST(ItemRecordsTest, BagsWriteTheirKindAndTheirItemsByOnlyId) {
    S_Pack empty;
    empty.eCurPackType = 1;
    const std::string emptyText = Write(empty);
    // An empty map is written as null and not as an empty array, and the pack type is a JSON text,
    // not a number.
    EXPECT_EQ(emptyText, R"({"1CE":"1","2PM":null})");
    const auto emptyBack = Read<S_Pack>(emptyText);
    EXPECT_EQ(emptyBack.eCurPackType, 1);
    EXPECT_TRUE(emptyBack.dicPackItem.Empty());

    S_Pack market;
    market.eCurPackType = 3;  // eType_Market
    // 5002 goes in before 5001 on purpose: a map that walked its keys in sorted order would write
    // them the other way round.
    market.dicPackItem.Set(int64_t{5002}, Sword(5002));
    market.dicPackItem.Set(int64_t{5001}, Sword(5001));
    const std::string text = Write(market);
    const auto parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed["1CE"], "3");
    ASSERT_EQ(parsed["2PM"].size(), 2u);
    EXPECT_EQ(parsed["2PM"][0]["7OT"], "5002");  // the map's walk order
    const auto back = Read<S_Pack>(text);
    ASSERT_EQ(back.dicPackItem.Count(), 2);
    ExpectSameItem(back.dicPackItem.Get(5001), market.dicPackItem.Get(5001));
    // Reading inserts the items in array order, so the walk order is the same on both sides of the
    // trip.
    EXPECT_EQ(back.dicPackItem.begin()->first, 5002);

    LogCapture log;
    // Two items with only id 8: the first stays, with item id 1, the second is dropped, and one
    // error is logged. The read as a whole still succeeds.
    const auto twice = Read<S_Pack>(R"({"1CE":"0","2PM":[{"7OT":"8","1ID":"1"},{"7OT":"8","1ID":"2"}]})");
    ASSERT_EQ(twice.dicPackItem.Count(), 1);
    EXPECT_EQ(twice.dicPackItem.Get(8).ustItemID, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "S_Pack.dicPackItem: key 8 given twice"));
}

TEST(ItemRecordsTest, CodexPairsAndTheSmallRecords) {
    S_TuJianInfo none;
    none.eType = 3;
    EXPECT_EQ(Write(none), R"({"1TE":"3","2CT":"0","3AE":null})");
    // The pairs are 11 to 1 and 12 to 0; the 13 at the end has no partner and is dropped. The 0 is
    // a stored value, so key 12 counts as present. The done count of 4 comes from its own member
    // and is not worked out from the two pairs.
    const auto odd = Read<S_TuJianInfo>(R"({"1TE":"2","2CT":"4","3AE":[11,1,12,0,13]})");
    EXPECT_EQ(odd.nCurDoneCnt, 4);
    ASSERT_EQ(odd.dicActive.Count(), 2);
    EXPECT_EQ(odd.dicActive.Get(12), 0);
    EXPECT_EQ(nlohmann::json::parse(Write(odd))["3AE"], nlohmann::json::parse("[11,1,12,0]"));

    const auto mat = Read<S_MatInfo>(R"({"1MD":"31","2MD":"4002","3MT":"6"})");
    EXPECT_EQ(mat.nMapPointID, 31);
    EXPECT_EQ(mat.nMatID, 4002);
    EXPECT_EQ(mat.nMatCnt, 6);
    S_ItemValue value;
    // 9000000000 does not fit in 32 bits, so the expected text also shows that the key stays 64
    // bits wide up to the writer.
    value.InitLocalData(9000000000LL, -3);
    EXPECT_EQ(Write(value), R"({"1KY":"9000000000","2VE":"-3"})");
}

TEST(ItemRecordsTest, InitDataCopiesEveryFieldAndSharesNothing) {
    S_CharItem source = Sword(41);
    S_CharItem copy;
    // A marker in a slot shows which half InitData touches: it copies the typed fields and leaves
    // the target's slots alone.
    copy.strJ1 = "kept";
    copy.InitData(source);
    ExpectSameItem(copy, source);
    EXPECT_EQ(copy.strJ1, "kept");  // the slots stay
    // Changing the copy must not reach the source, so the lists have to be copied by value. The
    // source still shows 50 and three holes.
    copy.lstBasePro[0].nProValue = 1;
    copy.lstHole.push_back(9);
    EXPECT_EQ(source.lstBasePro[0].nProValue, 50);
    EXPECT_EQ(source.lstHole.size(), 3u);

    S_Pack bag;
    bag.eCurPackType = 2;
    bag.dicPackItem.Set(int64_t{41}, source);
    S_Pack other;
    other.InitData(bag);
    EXPECT_EQ(other.eCurPackType, 2);
    ASSERT_EQ(other.dicPackItem.Count(), 1);
    ExpectSameItem(other.dicPackItem.Get(41), source);
    // Stores a sword with only id 42 under the existing key 41. If the two bags shared their map,
    // the lookup in `bag` below would return 42 instead of 41.
    other.dicPackItem.Set(int64_t{41}, Sword(42));
    other.dicPackItem.Set(int64_t{43}, Sword(43));
    EXPECT_EQ(bag.dicPackItem.Count(), 1);
    EXPECT_EQ(bag.dicPackItem.Get(41).nOnlyInt, 41);
}

TEST(ItemRecordsTest, WrongKindMembersReadAsAbsentAndTheRestIsRead) {
    struct Case {
        const char* body;
        const char* key;
    } cases[] = {
        {R"({"1ID":"5","14HE":[1,"2",3]})", "\"14HE\""},     // a string inside an integer array
        {R"({"1ID":"5","2IT":{"x":1}})", "\"2IT\""},         // an object where a text belongs
        {R"({"1ID":"5","11BO":7})", "\"11BO\""},             // a number where a record array belongs
        {R"({"1ID":"5","12RO":[{"1PE":"1"},3]})", "\"12RO\""},  // an element that is no record
    };
    // Every body also has a valid 1ID, so the check for 5 shows that one bad member does not stop
    // the others from being read. The capture is created inside the loop so that each case counts
    // its own errors.
    for (const auto& c : cases) {
        LogCapture log;
        const auto item = Read<S_CharItem>(c.body);
        EXPECT_EQ(item.ustItemID, 5) << c.body;
        // One bad element voids the whole array: [{"1PE":"1"},3] gives an empty list and not a
        // list of one property.
        EXPECT_TRUE(item.lstHole.empty() && item.lstBasePro.empty() && item.lstRandPro.empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.body;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("S_CharItem: member ") + c.key)) << c.body;
    }
    // Inside a reply: still decoded, with the bad slot absent.
    LogCapture log;
    // The first item has a text where 14HE needs an array. It must stay in the list without its
    // holes; were it dropped, the item with only id 4 would not be at index 1.
    auto reply = msgtest::DecodeAs<MSG_S_C_AckTryUpdateMarket>(
        msgtest::JsonFrame(1029, R"({"1RT":"0","2IM":[{"7OT":"3","14HE":"x"},{"7OT":"4"}]})"));
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->lstItems.size(), 2u);
    EXPECT_EQ(reply->lstItems[1].nOnlyInt, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "S_CharItem: member \"14HE\" is not an array"));
}

TEST(ItemRecordsTest, TextFieldsKeepNullApartFromEmpty) {
    Msg_C_S_VefiryCode code;
    // Assigning "" makes the text present but empty, which is written as "". A text that was never
    // assigned is written as null, and the two must not be merged.
    code.m_szDataMd5 = "";
    code.WriteJson();
    std::string out;
    code.WriteJsonBody(out);
    const auto body = nlohmann::json::parse(out);
    EXPECT_TRUE(body["2V5"].is_null());  // default=null, never set
    EXPECT_EQ(body["4D5"], "");
}
