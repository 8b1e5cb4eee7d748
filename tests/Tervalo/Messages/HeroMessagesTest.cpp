/*
 * Checks the lists that hero requests send and the arrays that hero replies deliver. A request is
 * set up once and often reused: its text is compared with a fixture, its list is changed, and it
 * is compared again. Replies are decoded from short JSON bodies with too few, too many or unusable
 * entries. They show two kinds of receiver: arrays with fixed places, where a bad or missing entry
 * becomes 0, and lists that keep only entries with a positive id.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Tervalo/Messages/MSG_S_C_AckAddHeroPoint.h"
#include "Tervalo/Messages/MSG_S_C_AckHeroUpgrade.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddHeroPoint.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroSearch.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroUpgrade.h"
#include "Tervalo/Messages/Msg_C_S_ReqResetGenius.h"
#include "Tervalo/Messages/Msg_C_S_ReqSkillLvUpStar.h"
#include "Tervalo/Messages/Msg_C_S_ReqTuPoSkillStart.h"
#include "Tervalo/Messages/Msg_S_C_AckResetGenius.h"
#include "Tervalo/Messages/Msg_S_C_Ack_HeroSearch.h"
#include "Tervalo/Messages/Msg_S_C_SendHeroAge.h"
#include "Tervalo/Messages/Msg_S_C_SendHeroInjury.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"

namespace {

using bodies::Reply;

TEST(HeroMessagesTest, MaterialListsGoOutInTheirFixedOrOwnLength) {
    auto search = bodies::Request<Msg_C_S_ReqHeroSearch>();
    search.lstSearchItemID = {11, 22, 33};
    EXPECT_EQ(bodies::Body(search), bodies::Json("hero_search_3"));
    // The same request object is sent again, so the second text must depend on the seven new ids
    // alone and keep nothing of the first three.
    search.lstSearchItemID = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(bodies::Body(search), bodies::Json("hero_search_7"));

    auto tupo = bodies::Request<Msg_C_S_ReqTuPoSkillStart>();
    tupo.lHeroOnlyID = 5;
    tupo.nSkillID = 1201;
    // The text without materials is checked before any are set, which fixes how an empty list is
    // written as well as a filled one.
    EXPECT_EQ(bodies::Body(tupo), bodies::Json("tupo_none"));
    tupo.lstMatID = {77};
    EXPECT_EQ(bodies::Body(tupo), bodies::Json("tupo_one"));

    auto genius = bodies::Request<Msg_C_S_ReqResetGenius>();
    genius.lHeroOnlyID = 5;
    EXPECT_EQ(bodies::Body(genius), bodies::Json("reset_genius_none"));
    genius.lstLockID = {301, 302};
    EXPECT_EQ(bodies::Body(genius), bodies::Json("reset_genius_two"));

    auto upgrade = bodies::Request<Msg_C_S_ReqHeroUpgrade>();
    upgrade.m_lHeroOnlyID = 5;
    EXPECT_EQ(bodies::Body(upgrade), bodies::Json("hero_upgrade_none"));  // an empty array, not null

    // The sender pads the star materials to four.
    auto star = bodies::Request<Msg_C_S_ReqSkillLvUpStar>();
    star.lHeroOnlyID = 5;
    star.lSkillID = 9;
    star.lstSkillMat = {61, 62, 0, 0};
    EXPECT_EQ(bodies::Body(star), bodies::Json("skill_star_two"));

    // A new point request holds nine zeros; the sender's values take their places.
    auto points = bodies::Request<Msg_C_S_ReqAddHeroPoint>();
    // Nine places must exist before the writes below, since they index the list directly and 8 is
    // the last valid index.
    EXPECT_EQ(points.m_vBaseAttr.size(), 9u);
    points.m_lHeroOnlyID = 5;
    points.m_vBaseAttr[2] = 3;
    points.m_vBaseAttr[4] = 1;
    points.m_vBaseAttr[8] = 2;
    EXPECT_EQ(bodies::Body(points), bodies::Json("add_hero_point"));
}

TEST(HeroMessagesTest, ReceivedArraysFillFixedPlacesOrFilteredLists) {
    struct Case {
        const char* body;
        std::array<int32_t, 2> events;
        std::array<int32_t, 3> boxes;
    };
    // The first row sends three events for two places, so 9 is dropped, and two boxes for three
    // places, so the last is 0. The third row has a text that is no number, which reads as 0, and
    // a fourth box that is dropped.
    const Case cases[] = {
        {R"({"1RT":"0","4SD":["7","8","9"],"5SX":["1","2"]})", {7, 8}, {1, 2, 0}},
        {R"({"1RT":"0"})", {0, 0}, {0, 0, 0}},
        {R"({"1RT":"0","4SD":["x"],"5SX":["4","5","6","7"]})", {0, 0}, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        auto ack = Reply<Msg_S_C_Ack_HeroSearch>(1333, c.body);
        ASSERT_TRUE(ack) << c.body;
        EXPECT_EQ(ack->lstSpeEventID, c.events) << c.body;
        EXPECT_EQ(ack->lstEventEquipBox, c.boxes) << c.body;
    }
    // An empty body still gives the fixed places.
    auto empty = bodies::DecodeAs<Msg_S_C_Ack_HeroSearch>(msgtest::JsonFrame(1333, ""));
    // No JSON is parsed for an empty body, yet the message is still delivered and not refused.
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->lstEventEquipBox, (std::array<int32_t, 3>{0, 0, 0}));

    std::string eleven = R"({"1HD":"5","2BR":["0","1","2","3","4","5","6","7","8","9","10"],"3RT":"0","4CT":"4"})";
    auto point = Reply<MSG_S_C_AckAddHeroPoint>(1022, eleven);
    ASSERT_TRUE(point);
    // Eleven values arrive for nine places: 0 to 8 are kept in order, and 9 and 10 are dropped.
    EXPECT_EQ(point->m_vBaseAttr, (std::array<int32_t, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    auto few = Reply<MSG_S_C_AckAddHeroPoint>(1022, R"({"2BR":["3"]})");
    ASSERT_TRUE(few);
    EXPECT_EQ(few->m_vBaseAttr, (std::array<int32_t, 9>{3, 0, 0, 0, 0, 0, 0, 0, 0}));

    auto upgrade = Reply<MSG_S_C_AckHeroUpgrade>(1021, R"({"4DD":["12","0","-3","9007199254740993"],"5RT":"0"})");
    ASSERT_TRUE(upgrade);
    // Ids of 0 and below are left out, so four entries become two. The last one is 2^53 + 1 and
    // stays exact only because it is read from text as an integer.
    EXPECT_EQ(upgrade->m_lstDelHeroOnlyID, (std::vector<int64_t>{12, 9007199254740993LL}));

    std::string twelve = R"({"1RT":"0","3GS":[1,2,3,4,5,6,7,8,9,10,11,12]})";
    auto genius = Reply<Msg_S_C_AckResetGenius>(1201, twelve);
    ASSERT_TRUE(genius);
    EXPECT_EQ(genius->lstGenius.size(), 12u);  // every entry kept; the handler sets ten slots

    auto age = Reply<Msg_S_C_SendHeroAge>(1187, R"({"1AG":[{"1OD":"5","2HP":"31"},{"2HP":"40"},{"1OD":"0"}]})");
    ASSERT_TRUE(age);
    // The second record has no id, which counts as 0, and the third sends 0 itself. Both are
    // dropped, although the second carries an age value.
    ASSERT_EQ(age->lstAge.size(), 1u);
    EXPECT_EQ(age->lstAge[0].m_nHP, 31);

    auto injury = Reply<Msg_S_C_SendHeroInjury>(1189, R"({"1OD":"5","2IY":"70000","3IE":"1700000000"})");
    ASSERT_TRUE(injury);
    // A value that does not fit gives 0 and is not wrapped: keeping the low 16 bits of 70000 would
    // give 4464.
    EXPECT_EQ(injury->nInjury, 0);  // beyond 16 bits
    EXPECT_EQ(injury->nInjuryTime, 1700000000);
}

}  // namespace
