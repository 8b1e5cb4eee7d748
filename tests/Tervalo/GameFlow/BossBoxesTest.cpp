// The boss drop boxes: the server's list (reply 1081) and the positions sent
// back (request 330), both as python3 reads them; the box items, their move
// rule and tips; the boss point and request 52; the random box places.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "Tervalo/Messages/Msg_C_S_ReqCheckBossBoxPos.h"
#include "Tervalo/Messages/Msg_S_C_AckBossBox.h"
#include "tests/Tervalo/GameFlow/MapFightTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Utilites/ExternalTool.h"

namespace mapfighttest {
namespace {

using Type = eMapPoint_MatchType;

class BossBoxesTest : public MapFightTest {
protected:
    // Strings 240 and 241 are the two tips, given different texts so that a test can tell which
    // one was shown.
    void SetUp() override {
        MapFightTest::SetUp();
        Strings({{240, "new boxes"}, {241, "old boxes"}});
    }
    // The tile index is a fixed 7, unlike any point id used here, so a test notices if the wrong
    // one of the two is taken over.
    static SBossBoxPoint Box(std::int32_t nPoint, std::int32_t nID, float x, float z) {
        SBossBoxPoint b;
        b.nTileIndex = 7;
        b.nPointID = nPoint;
        b.nID = nID;
        b.nItemCnt = 2;
        b.fPosX = x;
        b.fPosZ = z;
        return b;
    }
    // Hands the list straight to the hub's handler, without JSON or the router, and leaves placing
    // the items to a separate load call.
    void Arrive(std::vector<SBossBoxPoint> boxes) {
        Msg_S_C_AckBossBox msg;
        msg.lstBoxInfo = std::move(boxes);
        EXPECT_TRUE(Hub().OnMsgAckBossBox(&msg));
    }
    // The script is passed inside double quotes on the command line, so it may use only single
    // quotes itself. The result is whatever the script prints, including the final newline.
    static std::string Python(const std::string& body, const std::string& script) {
        const auto file = externaltool::TempPath("bossbox");
        externaltool::WriteFile(file, body);
        const std::string out = externaltool::RunCommand(externaltool::Python() + " -c \"" + script + "\" \"" +
                                                         file.string() + "\"")
                                    .out;
        std::filesystem::remove(file);
        return out;
    }
};

TEST_F(BossBoxesTest, TheServersListBecomesBoxPointsOnTheirPointIds) {
    // The reply as a JSON body, read by the message class, routed to the hub.
    GameLogicManager::InstallBossBoxReplies();
    const std::string body = R"({"1BO":[{"1TX":"7","2PX":"1.5","3PY":"0","4PZ":"-2","5ID":"1101","6PD":"40001","7IT":"3"}]})";
    EXPECT_EQ(Python(body, "import json,sys; d=json.load(open(sys.argv[1])); print(len(d['1BO']), d['1BO'][0]['6PD'])"),
              "1 40001\n");
    auto msg = bodies::Reply<Msg_S_C_AckBossBox>(Msg_S_C_AckBossBox::kMsgType, body);
    ASSERT_TRUE(msg);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*msg));
    ASSERT_EQ(Hub().BossDropItemPoints().size(), 1u);
    const SceneItemPoint& box = Hub().BossDropItemPoints()[0];
    // The point's tile index comes from 6PD, the point id, and not from 1TX, which is 7 here.
    EXPECT_EQ(box.m_iTileIndex, 40001);
    EXPECT_EQ(box.m_type, Type::eMatchType_TreasureBoxBoss);
    EXPECT_EQ(box.m_iID, 1101);
    EXPECT_EQ(box.m_nCnt, 3);
    EXPECT_EQ(box.m_vTileCenter.z, -2.0f);
    EXPECT_TRUE(host->log.empty()) << "no boss point, no effect";
    EXPECT_FALSE(Hub().OnMsgAckBossBox(static_cast<Msg_S_C_AckBossBox*>(nullptr)));
}

TEST_F(BossBoxesTest, ABossPointsListMarksANewCreationAndShowsString240ThenString241) {
    SceneItemPoint boss = Point(12, Type::eMatchType_BOSS, 9, 6.0f, 8.0f);
    boss.m_iRotate = 45;
    AddPoint(boss);
    Hub().LastFlyMapID(3);
    Hub().UpdateBossScenePoint(12);
    // The request carries the boss point's tile 12 and the last fly map 3.
    EXPECT_EQ(host->log, (Log{"request 52 12 3"}));
    Arrive({Box(40001, 1101, 1, 2), Box(40002, 1102, 3, 4)});
    EXPECT_FALSE(Hub().BossScenePoint()) << "forgotten once the list is in";
    EXPECT_EQ(Hub().BossDropItemPoints()[1].m_iRotate, 45) << "the boss point's facing";
    host->log.clear();

    Hub().LoadBossDropTreasureMapPointResource();
    EXPECT_EQ(host->log, (Log{"item 1101 x2 at (1,2) tile 40001 box protect 3 boss",
                              "item 1102 x2 at (3,4) tile 40002 box protect 3 boss", "boss boxes checked"}));
    // The list answered a boss point, so this load counts as a new creation and shows string 240.
    // The mark lasts for one load, which is why the next one shows 241.
    EXPECT_EQ(host->tips, (Log{"new boxes"}));
    EXPECT_TRUE(Hub().BossDropTips().empty());
    EXPECT_TRUE(Hub().IsBossDropPoint(501));
    EXPECT_FALSE(Hub().IsBossDropPoint(0));

    // A later load that makes the items again.
    host->tips.clear();
    Hub().LoadBossDropTreasureMapPointResource();
    EXPECT_EQ(host->tips, (Log{"old boxes"}));
    // Picked up one by one.
    EXPECT_TRUE(Hub().RemoveSceneDropPoint(503));
    EXPECT_FALSE(Hub().RemoveSceneDropPoint(503));
    EXPECT_EQ(Hub().BossDropItemPoints().size(), 1u);
}

TEST_F(BossBoxesTest, AnItemMovesWhenEitherCoordinateDiffersFromItsPoint) {
    struct Case {
        float itemX, itemZ;
        float pointX, pointZ;
        int moves;
    };
    // (3, y, 5) for (3, y, 8) differs only in z and moves too.
    const Case cases[] = {{3, 5, 3, 8, 1}, {3, 5, 4, 8, 1}, {3, 5, 4, 5, 1}, {3, 8, 3, 8, 0}};
    for (const Case& c : cases) {
        auto item = std::make_shared<PlacedItem>(70, c.itemX, c.itemZ);
        // An item already on the ground under the box's point id is reused: it is moved if needed
        // and given the box's id and count, instead of a new one being made.
        host->ground[40001] = item;
        host->log.clear();
        host->tips.clear();
        Arrive({Box(40001, 1101, c.pointX, c.pointZ)});
        Hub().LoadBossDropTreasureMapPointResource();
        EXPECT_EQ(item->moves, c.moves) << c.itemX << "," << c.itemZ << " for " << c.pointX << "," << c.pointZ;
        EXPECT_EQ(item->pos.x, c.pointX);
        EXPECT_EQ(item->pos.z, c.pointZ);
        // Only x and z come from the point; the item keeps its own y.
        EXPECT_EQ(item->pos.y, 0.5f) << "at its height";
        EXPECT_EQ(item->PointIndex(), 40001);
        EXPECT_EQ(item->ItemBaseID(), 1101);
        EXPECT_EQ(item->ItemCnt(), 2);
        EXPECT_EQ(host->log, (Log{"boss boxes checked"})) << "nothing new made";
        EXPECT_TRUE(host->tips.empty());
    }
}

TEST_F(BossBoxesTest, AnEmptyListRemovesEveryBoxAndTheSwitchPlacesNone) {
    // An empty list is a valid answer: the load clears the boxes instead of checking them.
    Arrive({});
    Hub().LoadBossDropTreasureMapPointResource();
    EXPECT_EQ(host->log, (Log{"boss boxes cleared"}));
    host->log.clear();
    // With the switch off the load does nothing at all, so even the "boss boxes checked" line is
    // missing.
    host->openBoss = false;
    Arrive({Box(40001, 1101, 1, 2)});
    Hub().LoadBossDropTreasureMapPointResource();
    EXPECT_TRUE(host->log.empty());
}

TEST_F(BossBoxesTest, RequestThreeThirtyHoldsTheFirstThirtyUsableBoxesAsPython3ReadsThem) {
    std::vector<SBossBoxPoint> boxes;
    boxes.push_back(Box(0, 1, 0, 0));      // no tile
    boxes.push_back(Box(39999, 0, 0, 0));  // no item
    // 35 usable boxes, five more than fit. The two unusable ones before them must not count
    // towards the 30, or the last entry would be i = 27 instead of i = 29.
    for (int i = 0; i < 35; ++i) boxes.push_back(Box(40001 + i, 1100 + i, 0.5f * i, 1e-5f));
    Arrive(std::move(boxes));
    Hub().ReqCheckBossBoxPos();
    const auto sent = Queued<Msg_C_S_ReqCheckBossBoxPos>();
    ASSERT_EQ(sent.size(), 1u);
    const std::string out = Python(bodies::Body(*sent[0]),
                                   "import json,sys; d=json.load(open(sys.argv[1]))['1BB']; print(len(d)); "
                                   "print(' '.join(k + '=' + d[29][k] for k in d[29]))");
    // Entry 29 is i = 29: point 40030, item 1129 and x = 0.5 * 29 = 14.5. The tile field carries
    // the point id too, the count goes out as 0 although the box holds 2, and the small z is
    // written with an exponent as 1E-05.
    EXPECT_EQ(out, "30\n1TX=40030 2PX=14.5 3PY=0 4PZ=1E-05 5ID=1129 6PD=40030 7IT=0\n");

    // Without a usable box the request still goes out, empty.
    Arrive({});
    Hub().ReqCheckBossBoxPos();
    // The first request is still in the queue, so the empty one is at index 1.
    ASSERT_EQ(Queued<Msg_C_S_ReqCheckBossBoxPos>().size(), 2u);
    EXPECT_EQ(bodies::Body(*Queued<Msg_C_S_ReqCheckBossBoxPos>()[1]), R"({"1BB":[]})");
}

TEST_F(BossBoxesTest, BoxesAtTheOriginArePlacedNearTheRoleAndReported) {
    // A position of (0, 0) marks a box without a place. Only that one is moved; the box at (5, 5)
    // keeps its position.
    Arrive({Box(40001, 1101, 0, 0), Box(40002, 1102, 5, 5)});
    Hub().UpdateBossScenePointEx();
    EXPECT_EQ(Hub().BossDropItemPoints()[0].m_vTileCenter.x, 11.0f);
    EXPECT_EQ(Hub().BossDropItemPoints()[1].m_vTileCenter.x, 5.0f);
    EXPECT_EQ(host->log.front(), "random pos r 4 min 2");
    // One request reports the whole list, not one for each box moved.
    EXPECT_EQ(Queued<Msg_C_S_ReqCheckBossBoxPos>().size(), 1u);

    // While a boss point is set nothing happens.
    AddPoint(Point(12, Type::eMatchType_BOSS, 9, 0, 0));
    Hub().CheckUpdateBossScenePoint(12);
    ASSERT_TRUE(Hub().BossScenePoint());
    host->log.clear();
    Hub().UpdateBossScenePointEx();
    EXPECT_TRUE(host->log.empty());
}

TEST_F(BossBoxesTest, AQuestsOwnMonsterIsNoBossPoint) {
    AddPoint(Point(12, Type::eMatchType_BOSS, 9, 0, 0));
    AddPoint(Point(13, Type::eMatchType_Monster, 9, 0, 0));
    // Row 30 names monster 9, the same id as the boss point on tile 12. That only matters once 30
    // is the current map point; until then the boss point is accepted.
    SceneMapPointRow(30)->m_nQuestMonstrID = 9;
    Hub().CheckUpdateBossScenePoint(12);
    EXPECT_TRUE(Hub().BossScenePoint()) << "no rival team loaded yet";
    Hub().CurSceneMapPointID(30);
    Hub().CheckUpdateBossScenePoint(12);
    EXPECT_FALSE(Hub().BossScenePoint());
    // Tile 13 has the same id 9 but is of the monster type, so it is refused for its type alone.
    Hub().UpdateBossScenePoint(13);
    EXPECT_FALSE(Hub().BossScenePoint());
    EXPECT_TRUE(host->log.empty()) << "no request 52 for a monster";
}

TEST_F(BossBoxesTest, TheRandomPlaceDrawsAnIntegerDirectionThenADistance) {
    stage::ChanceSource::GetInstance().Seed(77);
    // A second source with the same seed repeats the draws, so the order here must match the code
    // under test: x direction, z direction, then distance. The first two use the integer Range and
    // the last the float one; swapping or mixing them would put the sequences out of step.
    stage::ChanceSource same(77);
    const stage::Vector3 from{1.0f, 2.0f, 3.0f};
    for (int i = 0; i < 50; ++i) {
        const stage::Vector3 got = GameLogicManager::RandomPosInRangeEx(from, 4.0f, 1.0f);
        const auto dx = static_cast<float>(same.Range(-180, 180));
        const auto dz = static_cast<float>(same.Range(-180, 180));
        const float d = same.Range(1.0f, 4.0f);
        // The direction is brought to length 1 before the distance is applied, so the place lies 1
        // to 4 away whatever the two integers were. A length of 0 is caught to avoid dividing by
        // it.
        const float len = std::sqrt(dx * dx + dz * dz);
        ASSERT_NEAR(got.x, from.x + (len > 0 ? dx / len : 0) * d, 1e-5f);
        ASSERT_NEAR(got.z, from.z + (len > 0 ? dz / len : 0) * d, 1e-5f);
        ASSERT_EQ(got.y, from.y);
    }
    // A zero direction stays where it is.
    stage::ChanceSource::GetInstance().QueueDraws({0, 0});
    const stage::Vector3 still = GameLogicManager::RandomPosInRangeEx(from, 4.0f, 1.0f);
    EXPECT_EQ(still.x, from.x);
    EXPECT_EQ(still.z, from.z);
}

}  // namespace
}  // namespace mapfighttest
