// The list rules and special conversions of the skill, item, life-skill,
// shop, battle, arena, pet, town, ranking, tournament, tower, payment and
// advert messages: what a request writes, and what a reply reads from the
// bodies the server sends.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/MSG_S_C_AckBattleResult.h"
#include "Tervalo/Messages/MSG_S_C_AckTryUpdateMarket.h"
#include "Tervalo/Messages/MsgAckAliOrder.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/Msg_C_S_ReqInlayGem.h"
#include "Tervalo/Messages/Msg_C_S_ReqMakeEquip.h"
#include "Tervalo/Messages/Msg_C_S_ReqMakeLiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqPetOpe.h"
#include "Tervalo/Messages/Msg_C_S_ReqQuickSellItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqStartFight.h"
#include "Tervalo/Messages/Msg_C_S_ReqSuitEquipUpgrade.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateHP.h"
#include "Tervalo/Messages/Msg_C_S_ReqUsePropsCard1.h"
#include "Tervalo/Messages/Msg_C_S_Req_CustomSkill.h"
#include "Tervalo/Messages/Msg_S_C_AckFightResult.h"
#include "Tervalo/Messages/Msg_S_C_AckInlayGem.h"
#include "Tervalo/Messages/Msg_S_C_AckSuitEquipLevelUp.h"
#include "Tervalo/Messages/Msg_S_C_AckTHouseOpe.h"
#include "Tervalo/Messages/Msg_S_C_AckTop_Level.h"
#include "Tervalo/Messages/Msg_S_C_AckTop_Sect.h"
#include "Tervalo/Messages/Msg_S_C_AckTournSetHeroPos.h"
#include "Tervalo/Messages/Msg_S_C_AckTreasureBoxPos.h"
#include "Tervalo/Messages/Msg_S_C_AckUsePropsCard.h"
#include "Tervalo/Messages/Msg_S_C_MustUpdate.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ArenaFightData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_QuickSellItem.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SoloArenaEnemyData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TenConSkill.h"
#include "Tervalo/Messages/Msg_S_C_Ack_THouseOpenBox.h"
#include "Tervalo/Messages/Msg_S_C_AckFightData.h"
#include "Tervalo/Messages/Msg_S_C_FightMonsterID.h"
#include "Tervalo/Messages/Msg_S_C_Rc.h"
#include "Tervalo/Messages/Msg_S_C_Send_ServerFightResult.h"
#include "Tervalo/Messages/Msg_S_C_SendFightHeroHP.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Utilites/Json/JsonBodyReader.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

// Puts the text into a frame under the given message number and runs the normal decoder, so
// framing and class lookup are tested too. T must be the class that belongs to the number, and
// callers check the pointer before using it.
template <class T>
std::unique_ptr<T> Receive(int16_t number, const std::string& text) {
    return msgtest::DecodeAs<T>(msgtest::JsonFrame(number, text));
}

// Runs the real encoder and returns only the JSON text, which starts after the 17 bytes of header.
template <class T>
std::string Sent(T& msg) {
    std::vector<uint8_t> frame;
    EXPECT_TRUE(MsgCodec::Encode(msg, frame));
    return std::string(frame.begin() + 17, frame.end());
}

// Init runs before the caller sets anything, so each expected text starts from a freshly
// initialised message plus the values set in the test.
template <class T>
T Request() {
    T msg;
    msg.Init(0);
    return msg;
}

// A JSON array of n numbers from first on, as texts or numbers.
std::string Numbers(int first, int n, bool quoted) {
    // With first 3001, n 12 and quoting this gives "3001" up to "3012". The value at index i is
    // first + i, which lets a test tell which entries survived a cut.
    std::string out = "[";
    for (int i = 0; i < n; ++i) {
        if (i) out += ",";
        out += quoted ? "\"" + std::to_string(first + i) + "\"" : std::to_string(first + i);
    }
    return out + "]";
}

// Repeats one record n times. Since the copies are equal, such an array can test counts but not
// order.
std::string Records(const std::string& one, int n) {
    std::string out = "[";
    for (int i = 0; i < n; ++i) out += (i ? "," : "") + one;
    return out + "]";
}

// Each request has its own rule for short, long and empty lists, so the expected texts are spelled
// out in full instead of being computed.
TEST(RequestListTest, ListsAreSentPaddedCappedOrLeftOut) {
    struct Case {
        std::vector<int32_t> qualities;
        // Six places are sent: two qualities are followed by four zeros, and a seventh is dropped.
        // An empty list becomes null and not six zeros. List entries are plain numbers while the
        // single value 10 is sent as text.
        const char* sent;
    } quickSell[] = {
        {{2, 4}, R"({"1QY":[2,4,0,0,0,0],"2IE":"10"})"},
        {{1, 2, 3, 4, 5, 6, 7}, R"({"1QY":[1,2,3,4,5,6],"2IE":"10"})"},
        {{}, R"({"1QY":null,"2IE":"10"})"},
    };
    for (const auto& c : quickSell) {
        auto msg = Request<Msg_C_S_ReqQuickSellItem>();
        msg.lstQuility = c.qualities;
        msg.nItemType = 10;
        EXPECT_EQ(Sent(msg), c.sent);
    }

    struct PetCase {
        std::vector<int64_t> pets;
        const char* array;
    } pets[] = {
        {{11, 12, 13, 14, 15}, R"(["11","12","13"])"},
        {{9000000000LL}, R"(["9000000000",null,null])"},
        {{}, "null"},
    };
    for (const auto& c : pets) {
        auto msg = Request<Msg_C_S_ReqPetOpe>();
        msg.nOpe = 5;
        msg.lMaterialPet = c.pets;
        EXPECT_EQ(Sent(msg), std::string(R"({"1OE":"5","2PD":"0","3HD":"0","4ID":"0","5IT":"0","6MT":)") + c.array + "}");
    }

    // The materials of a custom skill: only when there are any.
    auto custom = Request<Msg_C_S_Req_CustomSkill>();
    // The hero id is set first and the list left empty, so the first text shows that the list's
    // slot stays in the body as null.
    custom.lHeroOnlyID = 77;
    EXPECT_EQ(Sent(custom), R"({"1MD":null,"2HD":"77"})");
    custom.lMaterialOnlyID = {5001, 5002, 5003};
    EXPECT_EQ(Sent(custom), R"({"1MD":["5001","5002","5003"],"2HD":"77"})");

    // Two special-material places, an empty one as "0"; five gem holes.
    auto make = Request<Msg_C_S_ReqMakeEquip>();
    make.nNewEquipID = 3001;
    // Both places are always written, and 0 in the second marks it as empty. The 15-digit id is
    // sent as text.
    make.vSpeMaterial = {123456789012345LL, 0};
    EXPECT_EQ(Sent(make), R"({"1ND":"0","2ND":"3001","3SL":["123456789012345","0"]})");
    auto inlay = Request<Msg_C_S_ReqInlayGem>();
    // Only the second hole is set. The other four are still sent as 0, since an entry's position
    // tells which hole it means.
    inlay.vGem[1] = 8101;
    EXPECT_EQ(Sent(inlay), R"({"1ID":"0","2HD":"0","3GM":[0,8101,0,0,0]})");

    // A request list that is always sent, empty or not.
    auto upgrade = Request<Msg_C_S_ReqSuitEquipUpgrade>();
    // Here an empty list is written as [], unlike the null of the requests above.
    EXPECT_EQ(Sent(upgrade), R"({"1HD":"0","2ID":"0","3DD":[]})");
    auto verify = Request<Msg_C_S_ReqFightVersify1>();
    verify.lKey = 99;
    verify.lstUseItemID = {3001, 3002};
    // The two lists keep their own lengths: two items and one round are sent as they are, without
    // padding the shorter one.
    verify.lstUseItemRound = {4};
    EXPECT_EQ(Sent(verify),
              R"({"1KY":"99","2WN":"0","3RS":"0","4FE":"0","5FE":"0","6UM":"0","7UD":[3001,3002],"8UD":[4]})");

    // At most four materials of a making.
    auto live = Request<Msg_C_S_ReqMakeLiveItem>();
    // The optional list is created with six default entries, which then get the types 100 to 105,
    // so each entry can be recognised in the text.
    live.vecMaterial.emplace(6);
    for (std::size_t i = 0; i < 6; ++i) (*live.vecMaterial)[i].nProType = static_cast<int32_t>(100 + i);
    const std::string body = Sent(live);
    // Type 103 is the fourth entry and must be there; 104 is the fifth and must not. Checking both
    // sides fixes the cap at exactly four.
    EXPECT_NE(body.find(R"("1PE":"103")"), std::string::npos);
    EXPECT_EQ(body.find(R"("1PE":"104")"), std::string::npos);
}

// The expected texts are compared whole, so the order of members, monsters and heroes is part of
// what is tested.
TEST(RequestListTest, BattleRequestsCarryMonstersAndHeroHPInOrder) {
    auto result = Request<Msg_C_S_ReqBattleResult>();
    result.lKey = 555;
    // With neither monsters nor heroes set, both lists are sent as null.
    EXPECT_EQ(Sent(result), R"({"1SM":"0","2CT":"0","3MS":null,"4ED":"0","5DF":"0","6TR":"0","7NP":"0","8KY":"555","9HP":null})");
    // The repeated id 1001 stands for three separate monsters, so duplicates must not be merged
    // and the order must hold.
    result.lstMonsterIDs = {1001, 1001, 1001, 1002};
    // The heroes are sent in the order they were added: 9000000001 goes before the smaller 42, so
    // the map must not sort its keys. An HP of 0 is a real value and is sent.
    result.dicHeroHP.Set(int64_t{9000000001}, 120);
    result.dicHeroHP.Set(int64_t{42}, 0);
    EXPECT_EQ(Sent(result), R"({"1SM":"0","2CT":"0","3MS":[1001,1001,1001,1002],"4ED":"0","5DF":"0","6TR":"0","7NP":"0","8KY":"555",)"
                            R"("9HP":[{"1OD":"9000000001","2HP":"120"},{"1OD":"42","2HP":"0"}]})");
    // The request is read back by the decoder under its number 45, which shows that the map is
    // rebuilt from the array and that the first key keeps its 64 bits.
    auto back = Receive<Msg_C_S_ReqBattleResult>(45, Sent(result));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dicHeroHP.Count(), 2);
    EXPECT_EQ(back->dicHeroHP.Get(9000000001), 120);

    auto hp = Request<Msg_C_S_ReqUpdateHP>();
    hp.nElementPointID = 8;
    EXPECT_EQ(Sent(hp), R"({"1HP":null,"2ED":"8"})");

    auto start = Request<Msg_C_S_ReqStartFight>();
    start.nElementPointID = 3;
    EXPECT_EQ(Sent(start), R"({"1ED":"3","2HV":"0","3MD":"0","4ND":"0","5NE":"0","6NR":"0","7HD":null})");
    S_HeroProData hero;
    // The eleven property values are set to 1 to 11, so a missing or swapped one shows in the
    // text.
    hero.lHeroOnlyID = 64;
    for (int i = 0; i < 11; ++i) hero.lstHeroProLv2[static_cast<std::size_t>(i)] = i + 1;
    start.lstHeroProData = {hero};
    // The hero id goes out as text, while the eleven values are plain numbers in a nested array.
    EXPECT_EQ(Sent(start), R"({"1ED":"3","2HV":"0","3MD":"0","4ND":"0","5NE":"0","6NR":"0",)"
                           R"("7HD":[{"1HD":"64","2HP":[1,2,3,4,5,6,7,8,9,10,11]}]})");
}

TEST(RequestTextTest, RedeemCodeRequestIsItsExactText) {
    auto card = Request<Msg_C_S_ReqUsePropsCard1>();
    card.m_szItemCard = "ABCDEFGHIJKLMNOPQRST";
    // The id is larger than 32 bits can hold, so its text must be made from the full 64-bit value.
    // The member that is not set is still sent as "0".
    card.m_lOnlyID = 88000000001LL;
    EXPECT_EQ(Sent(card), R"({"1ID":"ABCDEFGHIJKLMNOPQRST","2OD":"88000000001","3OD":"0"})");
}

// The arrays keep a fixed number of places whatever the body holds, so code that indexes them
// needs no length check of its own. Short, long and absent arrays are each tried.
TEST(ReplyListTest, DrawsDropsAndRandomValuesFillTheirFixedArrays) {
    auto one = Receive<Msg_S_C_Ack_TenConSkill>(1344, R"({"1RT":"0","2OT":"1","3SL":["2001"]})");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->nOpeType, 1);
    EXPECT_EQ(one->lstSkill[0], 2001);
    // One drawn skill fills index 0, and the other nine places stay 0.
    EXPECT_EQ(one->lstSkill[9], 0);
    auto twelve = Receive<Msg_S_C_Ack_TenConSkill>(1344, R"({"2OT":"2","3SL":)" + Numbers(3001, 12, true) + "}");
    ASSERT_TRUE(twelve);
    // Twelve values start at 3001, so index 9 holds 3010 and the last two are dropped.
    EXPECT_EQ(twelve->lstSkill[9], 3010);
    auto absent = Receive<Msg_S_C_Ack_TenConSkill>(1344, R"({"1RT":"3"})");
    ASSERT_TRUE(absent);
    // Without the member the array still has its ten places.
    EXPECT_EQ(absent->lstSkill.size(), 10u);

    // Drops: five places, the rest 0; texts of 64-bit numbers, "abc" as 0.
    auto battle = Receive<MSG_S_C_AckBattleResult>(1050, R"({"1BP":[{"1OD":"5","2AE":"30","3LC":"1"}],"2ML":[0,0,0,7],"3DD":[9000000000,2]})");
    // The two record arrays are held indirectly, so they are asserted to exist before they are
    // indexed.
    ASSERT_TRUE(battle && battle->sBattleHeroExp && battle->nMaterial);
    EXPECT_TRUE((*battle->sBattleHeroExp)[0].m_bLevelUpSucc);
    EXPECT_EQ((*battle->nMaterial)[3], 7);
    EXPECT_EQ(battle->nDropItemID, (std::array<int64_t, 5>{9000000000LL, 2, 0, 0, 0}));
    auto fight = Receive<Msg_S_C_AckFightResult>(1237, R"({"4DD":["11","abc","33","44","55","66"]})");
    ASSERT_TRUE(fight);
    // An unreadable text gives 0 but keeps its place, so 33 stays at index 2. The sixth entry, 66,
    // has no place and is dropped.
    EXPECT_EQ(fight->nDropItemID, (std::array<int64_t, 5>{11, 0, 33, 44, 55}));
    auto arena = Receive<Msg_S_C_Ack_ArenaFightData>(1160, R"({"1RT":"0"})");
    ASSERT_TRUE(arena && arena->nMaterial);
    EXPECT_EQ(*arena->nMaterial, (std::vector<int32_t>{0, 0, 0, 0, 0}));  // five zeros when absent

    auto rand150 = Receive<Msg_S_C_Send_ServerFightResult>(1402, R"({"1FD":)" + Numbers(1, 150, false) + "}");
    ASSERT_TRUE(rand150);
    // The value at index i is i + 1, so 100 at index 99 shows that the first hundred values arrive
    // in order even though 150 were sent.
    EXPECT_EQ(rand150->vFightRandMod[99], 100);
    auto rand10 = Receive<Msg_S_C_Send_ServerFightResult>(1402, R"({"1FD":)" + Numbers(1, 10, false) +
                                                                   R"(,"2DA":{"1KY":"7","7HO":)" +
                                                                   Records(R"({"1OD":"1","4BP":"90","5EP":"40"})", 7) + "}}");
    ASSERT_TRUE(rand10 && rand10->sData);
    EXPECT_EQ(rand10->vFightRandMod[9], 10);
    // Ten values fill indexes 0 to 9, and the next place reads 0.
    EXPECT_EQ(rand10->vFightRandMod[10], 0);
    ASSERT_EQ(rand10->sData->lstHero.size(), 5u);  // at most five heroes
    EXPECT_EQ(rand10->sData->lstHero[4].nBeginHP, 90);
    EXPECT_EQ(rand10->sData->lstHero[4].nEndHP, 40);

    auto boxes = Receive<Msg_S_C_Ack_THouseOpenBox>(1503, R"({"2BM":)" + Numbers(1, 10, false) + R"(,"3BX":)" + Numbers(1, 10, false) + "}");
    ASSERT_TRUE(boxes);
    // Both arrays have eight places, so 9 and 10 are dropped.
    EXPECT_EQ(boxes->vBoxItem[7], 8);
    auto few = Receive<Msg_S_C_Ack_THouseOpenBox>(1503, R"({"2BM":[1,2,3],"3BX":[4,5,6,7]})");
    ASSERT_TRUE(few);
    // The two arrays are padded independently: three entries get five zeros and four entries get
    // four.
    EXPECT_EQ(few->vBoxItem, (std::array<int32_t, 8>{1, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(few->vBoxIndex, (std::array<int32_t, 8>{4, 5, 6, 7, 0, 0, 0, 0}));
}

// One reply body of a class and what its list rules make of it.
struct ReplyListCase {
    int16_t number;
    std::string body;
    // The message class is hidden inside this function, which lets cases for different classes
    // stand in one vector. Number and body are passed in by the loop, so each is stored only once
    // per case.
    std::function<void(int16_t number, const std::string& body)> check;
};

// Ties a body to the class T that reads it and to the checks on the result. The function is copied
// into the lambda because the parameter is gone by the time the case runs. The assertion leaves
// only this lambda, so one null message does not stop the cases after it.
template <class T>
ReplyListCase Expect(int16_t number, std::string body, std::function<void(const T&)> expected) {
    return {number, std::move(body), [expected](int16_t n, const std::string& text) {
                auto msg = Receive<T>(n, text);
                ASSERT_TRUE(msg);
                expected(*msg);
            }};
}

// The long bodies are built first because several cases share them; the cases are only run later
// by the test that loops over them.
std::vector<ReplyListCase> ListCases() {
    // This record is repeated 150 times to pass the cap of 100 ranking entries. Its "3PE" holds
    // text that is no number, and the record is still counted.
    const std::string level = R"({"1RG":"1","2AD":"2","3PE":"x","4LV":"3"})";
    // The leader's equipment: six entries parsed, each with at most 2 base and
    // 4 random properties and 5 holes.
    const std::string prop = R"({"1PE":"3","2PE":"4"})";
    // Each part is longer than its cap: three base properties against two, six random ones against
    // four, and seven holes against five.
    const std::string equip = R"({"1ID":"101","4BO":)" + Records(prop, 3) + R"(,"5RO":)" + Records(prop, 6) +
                              R"(,"6HE":)" + Numbers(1, 7, false) + "}";
    std::string monsters = "[";
    // Twelve monsters get the ids 1 to 12, except that the one at index 2 gets 0. The limit of
    // nine applies to the entries as sent, before the filter: the first nine include the 0, so
    // eight remain. Filtering first would have left nine.
    for (int i = 0; i < 12; ++i) monsters += std::string(i ? "," : "") + R"({"1OD":")" + (i == 2 ? "0" : std::to_string(i + 1)) + R"("})";
    monsters += "]";
    std::string points = "[";
    // The 120 points have different ids, so none replaces another and the expected count of 100
    // can only come from the cap.
    for (int i = 0; i < 120; ++i) points += std::string(i ? "," : "") + R"({"1ED":")" + std::to_string(i + 1) + R"("})";
    points += "]";
    return {
        Expect<Msg_S_C_Ack_QuickSellItem>(1516, R"({"1RT":"0","2SD":["0","-3","abc","7","9000000000"]})",
                                          [](const auto& m) {
                                              // The texts "0", "-3" and "abc" give no positive id
                                              // and are dropped, which leaves two of five in their
                                              // order.
                                              EXPECT_EQ(m.lstSellEquipID, (std::vector<int64_t>{7, 9000000000LL}));
                                          }),
        Expect<Msg_S_C_Ack_QuickSellItem>(1516, R"({"1RT":"0","2SD":null})",
                                          [](const auto& m) { EXPECT_TRUE(m.lstSellEquipID.empty()); }),
        Expect<Msg_S_C_AckTop_Level>(1261, R"({"1MG":"4","2DA":)" + Records(level, 150) + "}",
                                     [](const auto& m) { EXPECT_EQ(m.lstTopLevel.size(), 100u); }),
        Expect<Msg_S_C_AckTop_Sect>(1260, R"({"3DA":)" + Records(R"({"1RG":"1","4VE":"9"})", 30) + "}",
                                    [](const auto& m) {
                                        // Thirty records arrive and twenty are kept. The size is
                                        // asserted first because the next line indexes the last
                                        // one.
                                        ASSERT_EQ(m.lstTopSect.size(), 20u);
                                        EXPECT_EQ(m.lstTopSect[19].nValue, 9);
                                    }),
        Expect<Msg_S_C_AckTop_Level>(1261, R"({"3FA":{"1AD":"5","7EP":)" + Records(equip, 8) + "}}",
                                     [](const auto& m) {
                                         ASSERT_TRUE(m.sFirstData && m.sFirstData->vecEquip);
                                         const auto& eq = *m.sFirstData->vecEquip;
                                         // All eight entries are kept although only the first six
                                         // are parsed, so the length of this list says nothing
                                         // about how many hold data.
                                         ASSERT_EQ(eq.size(), 8u);
                                         // Index 5 is the last parsed entry, so the caps on its
                                         // inner lists are checked at the very edge.
                                         EXPECT_EQ(eq[5].ustItemID, 101);
                                         EXPECT_EQ(eq[5].lstBasePro.size(), 2u);
                                         EXPECT_EQ(eq[5].lstRandPro.size(), 4u);
                                         EXPECT_EQ(eq[5].lstHole, (std::vector<int32_t>{1, 2, 3, 4, 5}));
                                         EXPECT_EQ(eq[6].ustItemID, 0);  // left in its unparsed slot form
                                         EXPECT_TRUE(eq[6].lstHole.empty());
                                     }),
        Expect<Msg_S_C_AckTournSetHeroPos>(1537, R"({"1RT":"0","2HO":)" + Records(R"({"1HD":"8"})", 7) + "}",
                                           [](const auto& m) {
                                               ASSERT_TRUE(m.sHero);
                                               // Seven heroes arrive for five filled places: index
                                               // 4 has the sent id, and index 5 exists but did not
                                               // receive the sixth hero. It reads 0, not the -1
                                               // that a newly constructed SArenaHeroInfo has.
                                               EXPECT_EQ((*m.sHero)[4].nHeroID, 8);
                                               EXPECT_EQ((*m.sHero)[5].nHeroID, 0);
                                           }),
        // Only entries with a solo id above 0.
        Expect<Msg_S_C_Ack_SoloArenaEnemyData>(
            1314, R"({"1DA":[{"1SD":"3"},{"1SD":"0"},{"1SD":"-1"},{"1SD":"4"}]})",
            [](const auto& m) {
                ASSERT_EQ(m.sData.size(), 2u);
                // The id 4 was sent fourth and now stands at index 1, since dropped entries leave
                // no gap.
                EXPECT_EQ(m.sData[1].nSoloID, 4);
                EXPECT_TRUE(m.sData[1].sMasterData);  // made when absent
            }),
        // A monster line-up keeps at most the first nine monsters that have
        // an only id; a point sent twice keeps its last line-up.
        Expect<Msg_S_C_FightMonsterID>(1303,
                                       R"({"1MD":[{"1ED":"5","6MR":)" + monsters +
                                           R"(},{"1ED":"6"},{"1ED":"5","2MD":"77"}]})",
                                       [](const auto& m) {
                                           // Three line-ups arrive for the points 5, 6 and 5
                                           // again, so the map has two keys. The later one for 5
                                           // replaces the earlier as a whole, which is why its map
                                           // id is 77.
                                           EXPECT_EQ(m.dicMonsterID.Count(), 2);
                                           EXPECT_EQ(m.dicMonsterID.Get(5).nMapID, 77);
                                       }),
        Expect<Msg_S_C_FightMonsterID>(1303, R"({"1MD":[{"1ED":"5","6MR":)" + monsters + "}]}",
                                       [](const auto& m) { EXPECT_EQ(m.dicMonsterID.Get(5).lstMonster.size(), 8u); }),
        Expect<Msg_S_C_FightMonsterID>(1303, R"({"1MD":)" + points + "}",
                                       [](const auto& m) { EXPECT_EQ(m.dicMonsterID.Count(), 100); }),
        Expect<Msg_S_C_SendFightHeroHP>(1404, R"({"1HP":[{"1OD":"3","2HP":"0"},{"1OD":"abc","2HP":"5"}]})",
                                        [](const auto& m) {
                                            // This list has no filter on ids: the entry whose id
                                            // is "abc" stays with id 0, and an HP of 0 is kept as
                                            // well.
                                            ASSERT_EQ(m.vHeroHP.size(), 2u);
                                            EXPECT_EQ(m.vHeroHP[1].m_lOnlyID, 0);
                                        }),
        // Absent record arrays give empty lists; an absent record member is made.
        Expect<Msg_S_C_AckSuitEquipLevelUp>(1276, R"({"1RT":"0","5BP":[{"1PE":"1","2PE":"50","3PX":"60"}]})",
                                            [](const auto& m) {
                                                ASSERT_EQ(m.lstBasePro.size(), 1u);
                                                // The upper value comes from its own member, 60, and
                                                // not from the current value, 50.
                                                EXPECT_EQ(m.lstBasePro[0].nProValueMax, 60);
                                                EXPECT_TRUE(m.lstRandPro.empty());
                                            }),
        Expect<Msg_S_C_AckTreasureBoxPos>(1318, R"({"1RT":"5"})",
                                          [](const auto& m) {
                                              // The reply holds only a result, so the box record
                                              // must come from the message itself, with its item
                                              // id at 0.
                                              ASSERT_TRUE(m.sBoxData);
                                              EXPECT_EQ(m.sBoxData->nItemID, 0);
                                          }),
        Expect<Msg_S_C_AckInlayGem>(1208, R"({"1RT":"0"})", [](const auto& m) { EXPECT_TRUE(m.vGem.empty()); }),
        Expect<MSG_S_C_AckTryUpdateMarket>(1029, R"({"1RT":"0"})",
                                           [](const auto& m) { EXPECT_TRUE(m.lstItems.empty()); }),
    };
}

// Each class on its own, so that one failing class does not hide the rest.
TEST(ReplyListTest, ListsAreCappedFilteredAndCreated) {
    for (const ReplyListCase& c : ListCases()) {
        // Several cases share one number, so the trace adds the first 60 characters of the body to
        // tell them apart in a failure.
        SCOPED_TRACE(std::to_string(c.number) + " " + c.body.substr(0, 60));
        c.check(c.number, c.body);
    }
}

TEST(ReplyListTest, RechargeItemPairsAndTreasureBag) {
    // The numbers are read in pairs of item id and count. (5, 2) and (7, 1) are kept, and (0, 3)
    // is dropped for its id. Twelve numbers make six pairs, of which five are kept. A lone 9 has
    // no count and gives nothing, and null gives an empty list.
    struct Case {
        std::string numbers;
        std::vector<std::pair<int32_t, int32_t>> items;
    } cases[] = {
        {"[5,2,0,3,7,1]", {{5, 2}, {7, 1}}},
        {Numbers(1, 12, false), {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
        {"[9]", {}},
        {"null", {}},
    };
    for (const auto& c : cases) {
        auto rc = Receive<Msg_S_C_Rc>(1091, R"({"1RT":"0","5PD":"12","12GM":)" + c.numbers + "}");
        ASSERT_TRUE(rc) << c.numbers;
        // The received items are copied into pairs so that one comparison covers their number,
        // order and values.
        std::vector<std::pair<int32_t, int32_t>> got;
        for (const auto& e : rc->m_lstGetItem) got.emplace_back(e.nItemID, e.nCnt);
        EXPECT_EQ(got, c.items) << c.numbers;
        // The value after the item list in this check comes from "5PD" and must not be disturbed
        // by whatever the item array holds.
        EXPECT_EQ(rc->m_nPairID, 12);
    }

    auto many = Receive<Msg_S_C_AckTHouseOpe>(1502, R"({"1RT":"0","4TA":{"7BT":)" + Numbers(1, 10, false) +
                                                        R"(,"8TG":)" + Numbers(1, 170, false) + "}}");
    ASSERT_TRUE(many && many->sTHouseData);
    EXPECT_EQ(many->sTHouseData->vBoxCount[7], 8);
    // The pair at index i holds 2i + 1 and 2i + 2, so index 79 has 159 and 160. The 170 numbers
    // would make 85 pairs.
    EXPECT_EQ(many->sTHouseData->vTHouseBag[79].nItemID, 159);
    EXPECT_EQ(many->sTHouseData->vTHouseBag[79].nItemCnt, 160);
    auto five = Receive<Msg_S_C_AckTHouseOpe>(1502, R"({"4TA":{"8TG":[1,2,3,4,5]}})");
    ASSERT_TRUE(five && five->sTHouseData);
    // Five numbers give the pairs (1, 2) and (3, 4). The 5 left over has no count, so the third
    // place stays empty instead of taking an item without one.
    EXPECT_EQ(five->sTHouseData->vTHouseBag[1].nItemCnt, 4);
    EXPECT_EQ(five->sTHouseData->vTHouseBag[2].nItemID, 0);
}

// Unlike most members in these tests, the numbers of a fight record are sent as plain JSON
// numbers. The quoted ids beside them show that both forms occur in one body.
TEST(ReplyRecordTest, FightRecordsReadNumbersAndPercentRates) {
    // A fight step: numbers as they stand, flags above 0.
    auto fight = Receive<Msg_S_C_AckFightData>(
        1236, R"({"1RT":"0","2FA":{"1KY":"9","6HO":[{"1OD":"5","2ID":12,"7SD":[101,102],"8SV":[1,2,3,4,5]}],)"
              R"("8FL":[{"1FE":300,"3NT":2,"4NE":0,"5DT":65537,"9RT":[{"5CT":1,"6TD":7}]}]}})");
    ASSERT_TRUE(fight && fight->sFightData);
    const auto& data = *fight->sFightData;
    EXPECT_EQ(data.lKey, 9);
    ASSERT_TRUE(data.vHero && data.sFightDetail);
    EXPECT_EQ((*data.vHero)[0].nID, 12);
    // Each array has four places: two skills are padded with zeros, and the fifth level is
    // dropped.
    EXPECT_EQ((*data.vHero)[0].lstSkillID, (std::array<int64_t, 4>{101, 102, 0, 0}));
    EXPECT_EQ((*data.vHero)[0].lstSkillLv, (std::array<int32_t, 4>{1, 2, 3, 4}));
    const auto& step = (*data.sFightDetail)[0];
    EXPECT_EQ(step.nFightTime, 300);
    // A flag is true for any number above 0, so 2 counts as set here and 0 in the next member as
    // not set.
    EXPECT_TRUE(step.bNeedDoubleHit);
    EXPECT_FALSE(step.bNeedStrike);
    // 65537 is 65536 + 1, so cutting it to 16 bits leaves 1.
    EXPECT_EQ(step.nDamCount, 1);  // the low 16 bits
    ASSERT_TRUE(step.sResult);
    EXPECT_TRUE((*step.sResult)[0].bCriticalHit);
    EXPECT_EQ((*step.sResult)[0].ustTrickID, 7);
    // A number slot holding text reads as absent; the rest of the record is read.
    stage::LogCapture log;
    auto wrong = Receive<Msg_S_C_AckFightData>(1236, R"({"2FA":{"8FL":[{"1FE":"300","2AS":4}]}})");
    ASSERT_TRUE(wrong && wrong->sFightData && wrong->sFightData->sFightDetail);
    // The time was sent as the text "300" where a number is expected, so it reads 0 and not 300.
    EXPECT_EQ((*wrong->sFightData->sFightDetail)[0].nFightTime, 0);
    // The member after the wrong one still gets its value, so one bad slot does not cost the rest
    // of the record.
    EXPECT_EQ((*wrong->sFightData->sFightDetail)[0].nAttackPos, 4);
    // The log entry has to name the slot, which is what lets someone find the wrong member in a
    // large body.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "\"1FE\""));

    // A fighter's percent rates, short arrays and long ones.
    auto pos = Receive<Msg_S_C_AckTournSetHeroPos>(
        1537, R"({"2HO":[{"1HD":"3","10ED":[150,0,25,100],"29SW":[7,8],"37HN":["1","0","2"],"53SD":)" +
                  Numbers(1, 8, false) + "}]}");
    ASSERT_TRUE(pos && pos->sHero);
    const SArenaHeroInfo& h = (*pos->sHero)[0];
    // The rates are sent in percent and divided by 100: 150 becomes 1.5 and 25 becomes 0.25. These
    // four have exact float forms, so plain equality works.
    EXPECT_EQ(h.nExtraAttPer, (std::array<float, 4>{1.5f, 0.0f, 0.25f, 1.0f}));
    EXPECT_EQ(h.lstSkillXiuWei, (std::array<int32_t, 4>{7, 8, 0, 0}));
    // The texts "1" and "2" both mean true and "0" false. The fourth flag was not sent and is
    // false.
    EXPECT_EQ(h.bHaveSkillWeapon, (std::array<bool, 4>{true, false, true, false}));
    // Eight ids are sent for six places, so 7 and 8 are dropped.
    EXPECT_EQ(h.lstSecretID, (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
    SArenaHeroInfo fresh;
    // A record that was constructed but never read has -1 here, which sets it apart from one that
    // was read without an id.
    EXPECT_EQ(fresh.nHeroID, -1);
}

// An empty body is accepted and leaves the constructor's values alone, so a default of -1 can
// still be told from a type 0 that was sent.
TEST(ReplyDefaultTest, EmptyBodiesKeepTheConstructorDefaults) {
    auto card = Receive<Msg_S_C_AckUsePropsCard>(1005, "");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->ePCardType, -1);
    auto cardSlot = Receive<Msg_S_C_AckUsePropsCard>(1005, R"({"1PE":"99"})");
    ASSERT_TRUE(cardSlot);
    EXPECT_EQ(cardSlot->ePCardType, 99);
    auto order = Receive<MsgAckAliOrder>(1008, "");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->m_nPayType, -1);
}

TEST(ReplyAddressTest, PaymentPageIsTakenOnlyAsAWebAddress) {
    struct Case {
        const char* payType;
        const char* info;
        bool kept;
    } cases[] = {
        {"3", "https://pay.example.com/order?id=7", true},
        {"3", "http://pay.example.com/o", true},
        {"3", "javascript:alert(1)", false},
        {"3", "file:///etc/passwd", false},
        {"3", "HTTPS://pay.example.com/o", false},
        {"3", "https://", false},
        {"0", "app_id=1&biz_content=x", true},  // an order string for the payment SDK, not an address
        {"1", "prepay=abc", true},
    };
    for (const auto& c : cases) {
        // A new capture per case keeps the error of one refused address from being counted for the
        // next.
        stage::LogCapture log;
        auto msg = Receive<MsgAckAliOrder>(
            1008, std::string(R"({"1PE":")") + c.payType + R"(","2OD":"A-1","3OO":")" + c.info + R"("})");
        // A refused address does not make the message fail: it is still delivered, only without
        // the order data.
        ASSERT_TRUE(msg) << c.info;
        EXPECT_EQ(msg->m_szOrderInfo == c.info, c.kept) << c.info;
        // The order id is dropped together with the address, so the two are either both there or
        // both missing.
        EXPECT_EQ(msg->m_szOrderID == "A-1", c.kept) << c.info;
        // The error is expected exactly when the address is refused. An accepted one must not log
        // it.
        EXPECT_EQ(log.Contains(stage::LogLevel::Error, "not a web address"), !c.kept) << c.info;
    }
}

TEST(ReplyAddressTest, UpdatePageIsTakenOnlyAsAWebAddress) {
    struct Case {
        const char* url;
        bool kept;
    } cases[] = {
        {"https://update.example.com/app", true},
        {"http://update.example.com/app", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://x#Intent;end", false},
    };
    for (const auto& c : cases) {
        stage::LogCapture log;
        auto msg = Receive<Msg_S_C_MustUpdate>(
            1300, std::string(R"({"1UL":")") + c.url + R"(","2TT":"new version","3FE":"1"})");
        ASSERT_TRUE(msg) << c.url;
        // The address is compared with the text sent, so an accepted one must arrive unchanged.
        EXPECT_EQ(msg->szURL == c.url, c.kept) << c.url;
        // Only the address is withheld here. The text and the force flag are kept in each case,
        // unlike the payment reply, where the order id goes too.
        EXPECT_EQ(msg->szText, "new version");
        EXPECT_TRUE(msg->bForceUpdate);
        EXPECT_EQ(log.Contains(stage::LogLevel::Error, "not a web address"), !c.kept) << c.url;
    }
}

}  // namespace

namespace {

// S_CustomSkill has its values twice: as lists and maps for use, and as optional number arrays for
// the JSON. WriteJson goes from the first form to the second and InitJson goes back.
TEST(RecordPairTest, CustomSkillPropertiesAndFactorsTravelInPairs) {
    S_CustomSkill skill;
    // Five properties are added, one more than the array written below can show, to find out what
    // happens to the fifth.
    for (int i = 0; i < 5; ++i) {
        CSkillProInfo pro;
        pro.m_nProIndex = 10 + i;
        pro.m_nProValue = 100 + i;
        skill.lstAddPro.push_back(pro);
    }
    skill.mapStrengthenSkill.Set(1001, 0.155f);
    skill.mapStrengthenMe.Set(7, -0.019f);
    skill.mapSpeHeroPro.Set(3, 4);
    // The arrays must be filled before WriteJsonBody is called, because the text is made from them
    // and not from the maps.
    skill.WriteJson();
    // The array has ten places but only four pairs are written. The fifth property, 14 with 104,
    // is left out and its two places are 0.
    EXPECT_EQ(*skill.strJ23, (std::vector<int32_t>{10, 100, 11, 101, 12, 102, 13, 103, 0, 0}));
    // The factor is sent as a whole percentage with the fraction cut off: 0.155 gives 15 and is
    // not rounded to 16.
    EXPECT_EQ(*skill.strJ24, (std::vector<int32_t>{1001, 15}));
    // The cut goes towards zero for negative factors too: -1.9 becomes -1, where rounding down
    // would give -2.
    EXPECT_EQ(*skill.strJ25, (std::vector<int32_t>{7, -1}));
    EXPECT_EQ(*skill.strJ27, (std::vector<int32_t>{3, 4}));
    EXPECT_FALSE(skill.strJ26);  // no tricks, no member
    std::string body;
    skill.WriteJsonBody(body);

    // The record is constructed for raw reading, so its lists stay to be filled. ReadJsonBody
    // stores the arrays and InitJson then builds the lists and maps from them, which fixes the
    // order of the calls below.
    S_CustomSkill back{JsonRaw{}};
    nlohmann::json json;
    std::string error;
    ASSERT_TRUE(JsonBodyReader::Parse(body, json, error));
    JsonReadContext context;
    ASSERT_TRUE(back.ReadJsonBody(json, context));
    back.InitJson();
    // Ten numbers make five pairs, and the pair of zeros is kept here, so the list has its old
    // length but the last property is empty.
    ASSERT_EQ(back.lstAddPro.size(), 5u);
    EXPECT_EQ(back.lstAddPro[4].m_nProIndex, 0);
    // What comes back is 0.15 and not the original 0.155, since the fraction was lost on writing.
    // The comparison allows for rounding because 0.15 has no exact float form.
    EXPECT_FLOAT_EQ(back.mapStrengthenSkill.Get(1001), 0.15f);
    EXPECT_FLOAT_EQ(back.mapStrengthenMe.Get(7), -0.01f);
    EXPECT_EQ(back.mapSpeHeroPro.Get(3), 4);

    S_CustomSkill odd{JsonRaw{}};
    // Three numbers hold one whole pair, (3, 50). The 7 has no partner and is ignored, so no
    // property is made with a missing value.
    odd.strJ23 = std::vector<int32_t>{3, 50, 7};
    odd.InitJson();
    ASSERT_EQ(odd.lstAddPro.size(), 1u);
    EXPECT_EQ(odd.lstAddPro[0].m_nProValue, 50);
    // The trick array was never set, and InitJson turns that into an empty list.
    EXPECT_TRUE(odd.vecTrick.empty());
}

}  // namespace
