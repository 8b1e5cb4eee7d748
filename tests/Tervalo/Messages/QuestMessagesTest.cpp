/*
 * Turns fixture frames and JSON bodies of quest, hero, map point and NPC visit messages into
 * objects, turns requests back into JSON, and compares the values. A compressed reply is read in
 * two steps: DecodeAs gives the message, whose sData still holds the packed block, and
 * CompressedBlock::ReadRecord unpacks that block into a record. Either step can come back empty,
 * so the tests assert each result before they look inside. Plain JSON replies need only Reply, and
 * requests go through bodies::Body.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/MSG_S_C_AckAddQuest.h"
#include "Tervalo/Messages/MSG_S_C_AckDoneTask.h"
#include "Tervalo/Messages/MSG_S_C_AckMapPointNpcShow.h"
#include "Tervalo/Messages/MSG_S_C_AckSetRequire.h"
#include "Tervalo/Messages/MSG_S_C_AckAddHero.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqOpeNpcVisit.h"
#include "Tervalo/Messages/Msg_S_C_Ack_NpcVisitItemData.h"
#include "Tervalo/Records/CompressedBlock.h"
#include "Tervalo/Records/S_Hero.h"
#include "Tervalo/Records/S_MapPointNpcShowInfo.h"
#include "Tervalo/Records/S_QuestInfo.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"

namespace {

using bodies::DecodeAs;
using bodies::Frame;
using bodies::Reply;
using stage::LogCapture;
using stage::LogLevel;

// Flattens the map in its iteration order, so that one comparison covers keys, values and order.
std::vector<std::pair<int32_t, int32_t>> Pairs(const stage::OrderedMap<int32_t, int32_t>& map) {
    return {map.begin(), map.end()};
}

TEST(QuestMessagesTest, CompressedQuestUnpacksIntoItsRecord) {
    auto add = DecodeAs<MSG_S_C_AckAddQuest>(Frame("add_quest"));
    ASSERT_TRUE(add);
    auto quest = CompressedBlock::ReadRecord<S_QuestInfo>(add->sData, "MSG_S_C_AckAddQuest");
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->nQuestID, 3001);
    EXPECT_EQ(quest->lStartTime, 1700000000);
    // Pairs from the front; the odd last value is ignored.
    EXPECT_EQ(Pairs(quest->dicQuestReq), (std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {2, 7}}));
}

TEST(QuestMessagesTest, RepeatedRequirementKeepsItsFirstValueAndIsLogged) {
    // The capture has to be open before ReadRecord runs, since the repeated key is logged while
    // the record is read. The repeat is no failure: the record still comes back, with 5 under key
    // 1.
    LogCapture log;
    auto add = DecodeAs<MSG_S_C_AckAddQuest>(Frame("add_quest_repeat"));
    ASSERT_TRUE(add);
    auto quest = CompressedBlock::ReadRecord<S_QuestInfo>(add->sData, "MSG_S_C_AckAddQuest");
    ASSERT_TRUE(quest);
    EXPECT_EQ(Pairs(quest->dicQuestReq), (std::vector<std::pair<int32_t, int32_t>>{{1, 5}}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key 1 given twice"));
}

// The rule is the reverse of dicQuestReq, where the first value of a repeated key stays.
TEST(QuestMessagesTest, MapPointShowsTakeTheLaterPairOfAPoint) {
    auto show = DecodeAs<MSG_S_C_AckMapPointNpcShow>(Frame("map_point_show"));
    ASSERT_TRUE(show);
    auto info = CompressedBlock::ReadRecord<S_MapPointNpcShowInfo>(show->sData, "MSG_S_C_AckMapPointNpcShow");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->nQuestID, 12);  // a JSON number, not a text
    EXPECT_EQ(Pairs(info->dicNpcShow), (std::vector<std::pair<int32_t, int32_t>>{{5, 0}, {7, 0}}));
}

TEST(QuestMessagesTest, AddedHeroUnpacksIntoTheWholeHeroRecord) {
    auto add = DecodeAs<MSG_S_C_AckAddHero>(Frame("add_hero"));
    ASSERT_TRUE(add);
    auto hero = CompressedBlock::ReadRecord<S_Hero>(add->sData, "MSG_S_C_AckAddHero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->dwOnlyID, 77001);
    EXPECT_EQ(hero->nID, 12);
    EXPECT_EQ(hero->ustLevel, 40);
    EXPECT_EQ(hero->bState, 1);
    EXPECT_TRUE(hero->bMainRole);
    ASSERT_EQ(hero->lstSkillID.size(), 1u);
    // This id is 2^53 + 1, the first whole number a double cannot hold; read through a double it
    // would end in 992.
    EXPECT_EQ(hero->lstSkillID[0].n64SkillOnlyID, 9007199254740993LL);
    EXPECT_EQ(hero->lstSkillID[0].nSkillStar, 2);
    EXPECT_EQ(hero->vBaseAttr[2], 6);
    EXPECT_EQ(hero->vSelSkill[0], 9007199254740993LL);
    EXPECT_EQ(hero->vSelSkill[5], 0);
    ASSERT_TRUE(hero->vGenius);
    EXPECT_EQ(hero->vGenius->size(), 1u);  // present in the body: as it came
    EXPECT_EQ((*hero->vGenius)[0].nGeniusID, 301);
    EXPECT_EQ(Pairs(hero->dicDanYaoProLv1), (std::vector<std::pair<int32_t, int32_t>>{{2001, 3}}));
    ASSERT_TRUE(hero->sPet);
    // Without genius places in the body the ten places are made.
    S_Hero bare{JsonRaw{}};
    // A list that came in the body keeps its own size, as the single place above shows; only a
    // missing one is made with ten.
    bare.InitJson();
    ASSERT_TRUE(bare.vGenius);
    EXPECT_EQ(bare.vGenius->size(), 10u);
}

TEST(QuestMessagesTest, BlocksThatDoNotUnpackEndTheHandlingWithTheirLogLine) {
    struct Case {
        const char* frame;
        const char* log;
    };
    // A damaged block and an absent one end with the same line, so the log does not tell them
    // apart.
    const Case cases[] = {
        {"damaged_block", "GetServerUnCompress buff == null"},
        {"add_quest_wrong_length", "GetServerUnCompress 11 != 3"},
        {"no_block", "GetServerUnCompress buff == null"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a line logged by an earlier case from satisfying this
        // one.
        LogCapture log;
        std::unique_ptr<MsgBase> msg = MsgCodec::Decode(Frame(c.frame));
        ASSERT_TRUE(msg) << c.frame;
        const SCompressData* block = nullptr;
        // The frames hold different message classes, and a cast to the wrong one gives null, so
        // the matching class supplies the block. The pointer leads into msg, which must outlive
        // it.
        if (auto* q = dynamic_cast<MSG_S_C_AckAddQuest*>(msg.get())) block = &q->sData;
        if (auto* r = dynamic_cast<MSG_S_C_AckSetRequire*>(msg.get())) block = &r->sData;
        if (auto* h = dynamic_cast<MSG_S_C_AckAddHero*>(msg.get())) block = &h->sData;
        ASSERT_NE(block, nullptr) << c.frame;
        EXPECT_FALSE(CompressedBlock::ReadRecord<S_QuestInfo>(*block, "test")) << c.frame;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.log)) << c.frame;
    }
    // A block with a count below 1 carries nothing and the frame still reads.
    auto none = DecodeAs<MSG_S_C_AckAddHero>(Frame("no_block"));
    ASSERT_TRUE(none);
    // The count stays as received, -5, while the data is empty, so nComLength is not the size of
    // the data here.
    EXPECT_EQ(none->sData.nComLength, -5);
    EXPECT_TRUE(none->sData.m_nDataInfo.empty());
}

TEST(QuestMessagesTest, CheckQuestNpcVisitAndDoneTaskBodies) {
    auto check = bodies::Request<Msg_C_S_ReqCheckQuest>();
    EXPECT_EQ(check.m_nCount, 1);
    check.m_nReqType = 1;
    check.m_nTargetID = 77;
    check.m_fPosX = 12.5f;
    check.m_fPosY = -3.0f;
    check.m_bCheckAchieve = true;
    // 12.5 is written as "12.5" and -3.0 as "-3", true as "1", and the member left unset goes out
    // as "0".
    EXPECT_EQ(bodies::Body(check),
              R"({"1RT":"1","2TD":"77","3CT":"1","4PX":"12.5","5PY":"-3","6CR":"0","7CA":"1"})");

    // An empty list of quality items leaves the slot unset.
    EXPECT_EQ(bodies::Body(bodies::Request<Msg_C_S_ReqOpeNpcVisit>()), bodies::Json("npc_visit_none"));
    auto visit = bodies::Request<Msg_C_S_ReqOpeNpcVisit>();
    visit.lstQualityItem = {9007199254740993LL, 2};
    EXPECT_EQ(bodies::Body(visit), R"({"1QM":["9007199254740993","2"]})");

    auto done = Reply<MSG_S_C_AckDoneTask>(1031, R"({"1TO":{"1TE":"2","2TD":"501"},"2TX":"3","3RT":"0"})");
    ASSERT_TRUE(done && done->m_taskinfo);
    EXPECT_EQ(done->m_taskinfo->nTaskType, 2);
    EXPECT_EQ(done->m_taskinfo->nTaskID, 501);
    EXPECT_EQ(done->m_nTaskIndex, 3);

    std::string items = R"({"1RT":"0","2VI":[)";
    for (int i = 0; i < 15; ++i) items += std::string(i ? "," : "") + R"({"1VD":")" + std::to_string(i + 1) + R"("})";
    items += "]}";
    auto data = Reply<Msg_S_C_Ack_NpcVisitItemData>(2322, items);
    ASSERT_TRUE(data && data->m_visitItemData);
    // Only the twelve visit places are converted.
    EXPECT_EQ((*data->m_visitItemData)[11].nVisitItemID, 12);
    // Place 12 exists, but it keeps 0 although the body gave 13 for it.
    EXPECT_EQ((*data->m_visitItemData)[12].nVisitItemID, 0);
}

}  // namespace
