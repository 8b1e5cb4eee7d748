/*
 * Checks the bodies of world messages in both directions. A request is filled by hand and its
 * written body compared with a named expected JSON; a reply is decoded from a message number and a
 * literal body, then read field by field. The tests share no state, and a null reply means the
 * decoding failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateMonster.h"
#include "Tervalo/Messages/Msg_S_C_AckAddMarketNpc.h"
#include "Tervalo/Messages/Msg_S_C_AckAddQuestNpc.h"
#include "Tervalo/Messages/Msg_S_C_AckFlyToMapEx.h"
#include "Tervalo/Messages/Msg_S_C_AckMapElement.h"
#include "Tervalo/Messages/Msg_S_C_AckReturnMainCity.h"
#include "Tervalo/Messages/Msg_S_C_AckUpdateMonster.h"
#include "Tervalo/Messages/Msg_S_C_Ack_UnLock.h"
#include "Tervalo/Messages/Msg_S_C_InitBuildInfo.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"

namespace {

using bodies::Reply;

// The name gives ten as the size sent. Ids 101 to 112 make twelve, two over, and 7, 8, 9 is seven
// short, so the list is tried on both sides of that size.
TEST(WorldMessagesTest, MonsterRefreshSendsExactlyTenPoints) {
    auto req = bodies::Request<Msg_C_S_ReqUpdateMonster>();
    for (int64_t id = 101; id <= 112; ++id) req.lstMonsterID.push_back(id);
    EXPECT_EQ(bodies::Body(req), bodies::Json("update_monster_12"));
    req.lstMonsterID = {7, 8, 9};
    EXPECT_EQ(bodies::Body(req), bodies::Json("update_monster_3"));
}

TEST(WorldMessagesTest, ReceivedIdListsAreFilteredOrCopiedWhole) {
    struct Case {
        const char* body;
        std::vector<int64_t> monsters;
    };
    // Texts parsed strictly as int64; only values above 0 stay, in order.
    const Case cases[] = {
        {R"({"1RT":"0","2MD":["0","-5","17"]})", {17}},
        {R"({"1RT":"0","2MD":["9007199254740993"," 4 ","4x","","3"]})", {9007199254740993LL, 4, 3}},
        {R"({"1RT":"0","2MD":[]})", {}},
        {R"({"1RT":"0"})", {}},
    };
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992, so ids must be parsed as
    // integers. Blanks around "4" are accepted, while "4x" and "" drop out without failing the
    // message. A missing slot reads like an empty list.
    for (const Case& c : cases) {
        auto ack = Reply<Msg_S_C_AckUpdateMonster>(1226, c.body);
        ASSERT_TRUE(ack) << c.body;
        EXPECT_EQ(ack->lstMonsterID, c.monsters) << c.body;
    }
    // Here the ids are bare numbers: 0 and -2 drop out, the repeated 3 stays twice, and a list
    // with nothing above 0 ends up empty.
    auto build = Reply<Msg_S_C_InitBuildInfo>(1228, R"({"1MS":[3,0,-2,5,3],"2FD":"12","3NS":[-1,0]})");
    ASSERT_TRUE(build);
    EXPECT_EQ(build->lstMonsetIDs, (std::vector<int32_t>{3, 5, 3}));
    EXPECT_EQ(build->nFlyMapID, 12);
    EXPECT_TRUE(build->lstNpcIDs.empty());

    auto back = Reply<Msg_S_C_AckReturnMainCity>(1084, R"({"1CN":"1","2DD":[9007199254740993,0,-4],"3RS":"0"})");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->bCanReturn);
    EXPECT_EQ(back->nDelItemOnlyID, (std::vector<int64_t>{9007199254740993LL, 0, -4}));  // copied whole
    EXPECT_FALSE(back->bReturnBindPos);
}

TEST(WorldMessagesTest, ScenePointsTravelInTheirSlotForm) {
    auto save = bodies::Request<Msg_C_S_ReqSaveMapElement>();
    S_SceneItemPoint point;  // a new point: kind 22, count 1
    point.m_fPosX = 1.5f;
    point.m_fPosZ = 3.0f;
    point.m_iTileIndex = 17;
    point.m_iRotate = 90;
    save.vecElement = std::vector<S_SceneItemPoint>{point};
    save.nElementMaxCount = -1;
    EXPECT_EQ(bodies::Body(save), bodies::Json("save_map_element"));

    auto ack = Reply<Msg_S_C_AckMapElement>(
        1077, R"({"1RR":"1","2ET":[{"4TX":"5","7ID":"1101","5TE":"5"},{"1PX":"2.5"}],"3MD":"404","4ET":"30"})");
    // Stops the test before the indexing below, which is undefined for a null reply, an unset list
    // or fewer than two points.
    ASSERT_TRUE(ack && ack->vecElement);
    ASSERT_EQ(ack->vecElement->size(), 2u);
    EXPECT_EQ((*ack->vecElement)[0].m_iTileIndex, 5);
    EXPECT_EQ((*ack->vecElement)[0].m_itype, 5);
    EXPECT_EQ((*ack->vecElement)[1].m_fPosX, 2.5f);
    EXPECT_EQ(ack->nMapID, 404);
    EXPECT_EQ(ack->nElementMaxCount, 30);

    // An absent scene point is made and read: present, every value from its empty slots.
    auto npc = Reply<Msg_S_C_AckAddMarketNpc>(1265, R"({})");
    ASSERT_TRUE(npc && npc->scenePoint);
    EXPECT_EQ(npc->scenePoint->m_iTileIndex, 0);
    auto quest = Reply<Msg_S_C_AckAddQuestNpc>(1272, R"({"1PT":{"4TX":"9"},"2TD":"1"})");
    ASSERT_TRUE(quest && quest->scenePoint);
    EXPECT_EQ(quest->scenePoint->m_iTileIndex, 9);
    EXPECT_EQ(quest->nTypeID, 1);
}

TEST(WorldMessagesTest, PositionsGoOutAsTheRuntimeWritesFloats) {
    auto pos = bodies::Request<Msg_C_S_ReqChangeMainRolePos>();
    pos.strInfo = "GameMainNet-AckServerMovePos";
    // Whole values show the number format best, since 10 could be written as "10" or "10.0"; the
    // expected body settles which.
    pos.fPosX = 10.0f;
    pos.fPosY = 2.0f;
    EXPECT_EQ(bodies::Body(pos), bodies::Json("change_main_role_pos"));

    auto station = Reply<Msg_S_C_AckFlyToMapEx>(1224, R"({"1RT":"0","2SD":"3","3PX":"-120","4PY":"88"})");
    ASSERT_TRUE(station);
    EXPECT_EQ(station->nPosX, -120);
    EXPECT_EQ(station->nPosY, 88);

    // The result is 7, not 0, yet the remaining slots must still be read.
    auto unlock = Reply<Msg_S_C_Ack_UnLock>(
        1340, R"({"1RT":"7","2MD":"70001","3IK":"1","4DT":"12","5MT":"40","6DP":"0","7DP":"1"})");
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->nResult, 7);
    EXPECT_EQ(unlock->nMapID, 70001);
    EXPECT_TRUE(unlock->bUnLock);
    EXPECT_EQ(unlock->nMaxCount, 40);
    EXPECT_TRUE(unlock->bDoneFullExplore);
}

}  // namespace
