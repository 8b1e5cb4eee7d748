#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tervalo/Messages/JsonMemberNames.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_C_S_ChatCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqBindAccount.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/Messages/Msg_S_C_IAppPay.h"
#include "Tervalo/Records/SArenaFightDataEx.h"
#include "Tervalo/Records/SMasterDataInfo.h"
#include "Tervalo/Records/S_CharItem.h"
#include "Tervalo/Records/S_CollectMat.h"
#include "Utilites/Json/JsonBodyReader.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

std::vector<std::string> WireOrder(std::string_view cls) {
    std::vector<std::string> keys;
    for (const JsonMemberName& m : JsonMemberNames::Of(cls)) keys.emplace_back(m.key);
    return keys;
}

template <class T>
std::string Body(const T& object) {
    std::string out;
    object.WriteJsonBody(out);
    return out;
}

TEST(JsonMemberOrderTest, ExamplesComeOutInTheirOrder) {
    struct Case {
        const char* cls;
        std::vector<std::string> keys;
    } cases[] = {
        // Slots 10 to 13 carry the order numbers 1 to 4.
        {"S_CharItem", {"10IL", "11BO", "12RO", "13IM", "1ID", "2IT", "3QY", "4QL", "5SD", "6PE", "7OT", "8IY", "9DE", "14HE", "15LK"}},
        // Equal order numbers go by ordinal member name.
        {"Msg_C_S_ReqBindAccount", {"1LY", "2AT", "3PD"}},
        {"Msg_S_C_IAppPay", {"1CD", "2PY", "3AD", "4PE", "5QD", "6ID", "7PE", "10CE", "11UL", "8IE", "9GD"}},
        {"SHeroDataInfo", {"1HO", "2SO", "3FT"}},
        {"MSG_S_C_AckShowTalkOrTips", {"1ID", "2AT"}},
        {"Msg_C_S_ReqGiveItem", {"1ND", "2ID", "3CT", "4EC"}},
        // Base-class members first.
        {"SArenaFightDataEx", {"1MR", "2WN", "3CT", "4CE", "5DA", "6FL", "1SA", "2SE", "3ST", "4DT", "5DW", "6RD"}},
        {"Msg_C_S_Ads_ReqPlay1", {"1GE", "2AE", "3PT", "4N1", "5N2", "6N3", "7N4", "8TE", "9DA", "10DA"}},
        {"SServerFightData_Json", {"1KY", "2MR", "3WN", "4CT", "5CE", "6HO", "7MR", "8FL"}},
    };
    for (const auto& c : cases) EXPECT_EQ(WireOrder(c.cls), c.keys) << c.cls;
    // By order number even where names would sort otherwise.
    const auto master = WireOrder("SMasterDataInfo");
    EXPECT_EQ(master[8], "9LA");
    EXPECT_EQ(master[9], "10DA");
    EXPECT_EQ(JsonMemberNames::Of("S_CharItem")[0].order, 1);
    EXPECT_STREQ(JsonMemberNames::Of("S_CharItem")[0].member, "strJ10");
    EXPECT_TRUE(JsonMemberNames::Of("NoSuchClass").empty());
    EXPECT_TRUE(JsonMemberNames::Of("Msg_C_S_ReqServerTime").empty());
}

TEST(JsonMemberOrderTest, WrittenBodiesFollowTheTables) {
    S_CharItem item;
    item.strJ1 = "1001";
    item.strJ10 = "3";
    item.strJ11 = std::vector<std::optional<S_ItemProperty>>{};
    item.strJ14 = std::vector<int32_t>{1, 2};
    EXPECT_EQ(Body(item),
              R"({"10IL":"3","11BO":[],"12RO":null,"13IM":null,"1ID":"1001","2IT":null,"3QY":null,"4QL":null,)"
              R"("5SD":null,"6PE":null,"7OT":null,"8IY":null,"9DE":null,"14HE":[1,2],"15LK":null})");

    Msg_C_S_ReqBindAccount bind;
    bind.strJ1 = "a";
    bind.strJ2 = "b";
    bind.strJ3 = "c";
    EXPECT_EQ(Body(bind), R"({"1LY":"a","2AT":"b","3PD":"c"})");

    SArenaFightDataEx ex;
    ex.SArenaFightData::strJ2 = "base";
    ex.strJ2 = "own";
    ex.sSrcData = std::vector<std::optional<SArenaHeroInfo>>{};
    const std::string body = Body(ex);
    EXPECT_LT(body.find(R"("2WN":"base")"), body.find(R"("1SA":[])"));
    EXPECT_LT(body.find(R"("1SA":[])"), body.find(R"("2SE":"own")"));
}

TEST(JsonMemberOrderTest, RecordListsAndNestedRecordsRoundTrip) {
    Msg_C_S_ReqSaveMapElement save;
    save.Init(0);
    save.vecElement = std::vector<std::optional<S_SceneItemPoint>>(2, S_SceneItemPoint{});
    (*save.vecElement)[0]->m_fPosX = 1.5f;
    (*save.vecElement)[1]->m_iID = 9;
    save.nElementMaxCount = 2;
    std::vector<uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(save, frame));
    std::unique_ptr<MsgBase> back = MsgCodec::Decode(frame);
    auto* typed = dynamic_cast<Msg_C_S_ReqSaveMapElement*>(back.get());
    ASSERT_NE(typed, nullptr);
    ASSERT_TRUE(typed->vecElement.has_value());
    ASSERT_EQ(typed->vecElement->size(), 2u);
    EXPECT_EQ((*typed->vecElement)[0]->strJ1, "1.5");
    EXPECT_EQ((*typed->vecElement)[0]->m_fPosX, 1.5f);
    EXPECT_EQ((*typed->vecElement)[0]->m_itype, 22);  // a new point's kind travels
    EXPECT_EQ((*typed->vecElement)[1]->m_iID, 9);
    EXPECT_EQ(typed->nElementMaxCount, 2);
}

TEST(JsonMemberOrderTest, PlayerTextStaysOneStringOnTheWire) {
    Msg_C_S_ChatCommon chat;
    chat.Init(0);
    const std::string hostile = "hi\",\"1OD\":\"999\\ \n\t end";
    chat.strChatCommon = hostile;
    std::vector<uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(chat, frame));
    const std::vector<uint8_t> body(frame.begin() + 17, frame.end());
    // python3's json reads the one member back unchanged; nothing was added.
    EXPECT_EQ(msgtest::Python("member 2CN " + msgtest::Hex(body)), msgtest::Hex(msgtest::Bytes(hostile)));
    EXPECT_EQ(std::string(body.begin(), body.end()),
              R"({"1OD":"0","2CN":"hi\",\"1OD\":\"999\\ \n\t end"})");
}

}  // namespace

namespace {

TEST(RecordFieldsTest, RecordSlotsConvertToTypedFieldsBothWays) {
    S_CollectMat mat;
    mat.nCollectID = 3001;
    mat.nCollectCnt = -2;
    mat.lCollectTime = 1700000000123LL;
    mat.fPosX = 1e-5f;
    mat.fPosY = 1e7f;
    mat.WriteJson();
    std::string body;
    mat.WriteJsonBody(body);
    EXPECT_EQ(body, R"({"1CD":"3001","2CT":"-2","3CE":"1700000000123","4PX":"1E-05","5PY":"1E+07"})");

    S_CollectMat back{JsonRaw{}};
    nlohmann::json parsed;
    std::string error;
    ASSERT_TRUE(JsonBodyReader::Parse(R"({"1CD":"3001","3CE":"x","4PX":"2.5","5PY":"1,000.25"})", parsed, error));
    JsonReadContext context;
    ASSERT_TRUE(back.ReadJsonBody(parsed, context));
    back.InitJson();
    EXPECT_EQ(back.nCollectID, 3001);
    EXPECT_EQ(back.nCollectCnt, 0);   // absent
    EXPECT_EQ(back.lCollectTime, 0);  // does not parse
    EXPECT_EQ(back.fPosX, 2.5f);
    EXPECT_EQ(back.fPosY, 1000.25f);
}

}  // namespace
