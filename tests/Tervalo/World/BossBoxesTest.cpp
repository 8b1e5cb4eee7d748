// The boss drop boxes: the server's list (reply 1081) and the positions sent
// back (request 330), both as python3 reads them; the box items in the
// world, their move rule and tips; the boss point and request 52; the random
// box places and the places of the boxes a map entered still holds.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Resource/EffectData.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/physics/BoxCollider.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Messages/Msg_C_S_CreateBossBox.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckBossBoxPos.h"
#include "Tervalo/Messages/Msg_S_C_AckBossBox.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/World/BossDropBoxes.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "TervaloUtil/Tables/CSceneMapPointTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "tests/Tervalo/GameFlow/GameFixture.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/Network/WorldNetTestSupport.h"
#include "tests/Utilites/ExternalTool.h"
#include "tests/Tervalo/World/EffectTableSupport.h"

namespace bossboxestest {
namespace {

using Type = eMapPoint_MatchType;
using Log = std::vector<std::string>;

constexpr std::uint32_t kBossBoxEffect = 1060;

// The boxes live in singletons, so a test acts through BossDropBoxes and reads the outcome in
// three places: the point list of GameItemMgr, the items lying in the world and the requests
// waiting to be sent. The role stands at x 10, z 20, and the distances in the tests are measured
// from there.
class BossBoxesTest : public gamekit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Table<CStringTable, CStringTableFixture>({{{"m_nID", "240"}, {"m_strInfo", "new boxes"}},
                                                  {{"m_nID", "241"}, {"m_strInfo", "old boxes"}}});
        role = MainRole().Role();
        ASSERT_NE(role, nullptr);
        // The switch that lets boxes be laid out. With it off a list still arrives but no item is
        // placed.
        role->IsOpenBoss(true);
        ASSERT_TRUE(CreatureWorld::EnterScene(role, 10.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f));
        StartScreens({"GameMain", "MessageTips"});
        tips = MessageTipsLogic::GetInstance();
        ASSERT_NE(tips, nullptr);
        // Its model is not catalogued: the effect is named by its description.
        effecttest::InstallEffects({{{"m_nID", std::to_string(kBossBoxEffect)},
                                     {"m_nResID", "990000"},
                                     {"m_strEffectDesc", "boss boxes"},
                                     {"m_fLiveTime", "2"}}});
    }
    // Draws a test queued but did not use would be handed to the next test, so they are dropped
    // here along with the effect table.
    void TearDown() override {
        CEffectTable::ResetStatics();
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        GameFixture::TearDown();
    }
    static BossDropBoxes& Boxes() { return BossDropBoxes::GetInstance(); }
    // The tile index 7 differs from every point id in use, so code that took the wrong one of the
    // two would show in the results. The height is left as the struct sets it.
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
    // Calls the handler directly, past the router. The list replaces the one before and, as the
    // tests below show, also makes the game forget the boss point.
    static void Arrive(std::vector<SBossBoxPoint> boxes) {
        Msg_S_C_AckBossBox msg;
        msg.lstBoxInfo = std::move(boxes);
        EXPECT_TRUE(Boxes().OnMsgAckBossBox(&msg));
    }
    static constexpr auto& Point = flowtest::ScenePoint;
    static constexpr auto& AddPoint = flowtest::AddScenePoint;
    // Reads the waiting requests of one class without taking them out, so the counts in a test add
    // up from call to call.
    template <class M>
    static std::vector<const M*> Queued() {
        return flowtest::QueuedRequests<M>();
    }
    // The boss boxes lying in the world on the box points 40001 to 40040:
    // "item xcount at (x,z) tile n box", in point order.
    static Log GroundBoxes() {
        Log out;
        // Going by point number gives a fixed order whatever order the items were made in.
        for (std::int32_t tile = 40001; tile <= 40040; ++tile) {
            const std::shared_ptr<CItem> item = GameItemMgr::GetInstance().GetByPointIndex(tile);
            // An empty point, an item that is no boss drop and one already killed are passed over;
            // the last may still be found by its point.
            if (!item || !item->IsBossDropBoxItem() || item->Killed()) continue;
            const stage::Vector3 at = item->GetPos();
            out.push_back(std::to_string(item->ItemBaseID()) + " x" + std::to_string(item->ItemCnt()) + " at (" +
                          Num(at.x) + "," + Num(at.z) + ") tile " + std::to_string(item->PointIndex()) +
                          (item->IsBoxItem() ? " box" : ""));
        }
        return out;
    }
    // std::to_string gives six decimals, so 14.500000 becomes 14.5 and 20.000000 becomes 20. The
    // zeros of 20 survive because the search stops at the point, which is removed last.
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    Log TakeTips() {
        // Copied before the queue is cleared, so each call returns only the tips since the last
        // one.
        Log shown(tips->Queue().begin(), tips->Queue().end());
        tips->ClearlstTipsInfo();
        return shown;
    }
    // The script stands between double quotes on the command line, so it may contain only single
    // quotes. The body goes through a file, whose path the script finds in sys.argv[1].
    static std::string Python(const std::string& body, const std::string& script) {
        const auto file = externaltool::TempPath("bossbox");
        externaltool::WriteFile(file, body);
        const std::string out = externaltool::RunCommand(externaltool::Python() + " -c \"" + script + "\" \"" +
                                                         file.string() + "\"")
                                    .out;
        std::filesystem::remove(file);
        return out;
    }

    std::shared_ptr<CMainRole> role;
    // Not owned; the screen belongs to the game and is looked up anew in each SetUp.
    MessageTipsLogic* tips = nullptr;
};

TEST_F(BossBoxesTest, TheServersListBecomesBoxPointsOnTheirPointIds) {
    // The reply as a JSON body, read by the message class, routed to the boxes.
    BossDropBoxes::InstallReplies();
    const std::string body = R"({"1BO":[{"1TX":"7","2PX":"1.5","3PY":"0","4PZ":"-2","5ID":"1101","6PD":"40001","7IT":"3"}]})";
    // Python checks the sample itself first, so a failure further down is not due to a malformed
    // body.
    EXPECT_EQ(Python(body, "import json,sys; d=json.load(open(sys.argv[1])); print(len(d['1BO']), d['1BO'][0]['6PD'])"),
              "1 40001\n");
    auto msg = bodies::Reply<Msg_S_C_AckBossBox>(Msg_S_C_AckBossBox::kMsgType, body);
    ASSERT_TRUE(msg);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*msg));
    ASSERT_EQ(GameItemMgr::BossDropItemPoints().size(), 1u);
    const SceneItemPoint& box = GameItemMgr::BossDropItemPoints()[0];
    // The point id 6PD is used as the tile, not the 7 sent as 1TX.
    EXPECT_EQ(box.m_iTileIndex, 40001);
    EXPECT_EQ(box.m_type, Type::eMatchType_TreasureBoxBoss);
    EXPECT_EQ(box.m_iID, 1101);
    EXPECT_EQ(box.m_nCnt, 3);
    EXPECT_EQ(box.m_vTileCenter.z, -2.0f);
    EXPECT_EQ(GameEffectMgr::GetInstance().PrintEffects(), "") << "no boss point, no effect";
    // A null message is refused with false.
    EXPECT_FALSE(Boxes().OnMsgAckBossBox(static_cast<Msg_S_C_AckBossBox*>(nullptr)));
}

TEST_F(BossBoxesTest, ABossPointsListMarksANewCreationAndShowsString240ThenString241) {
    // Map 3's boss leaves the drops of scene-map-point row 70.
    Table<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "3"}, {"m_nRandMonsterMaxLevel", "70"}}});
    Table<CSceneMapPointTable, CSceneMapPointTableFixture>({{{"m_nID", "70"}, {"m_strBossDrop", "12"}}});
    SceneItemPoint boss = Point(12, Type::eMatchType_BOSS, 9, 6.0f, 8.0f);
    // A facing other than zero, so that its copy on the boxes can be told from a default.
    boss.m_iRotate = 45;
    AddPoint(boss);
    GameState::GetInstance().LastFlyMapID(3);
    // Finds the boss at point 12, remembers it and asks for its boxes. The list has to come after
    // this: its arrival uses up the boss point for the facing, the effect and the mark of a new
    // creation.
    Boxes().UpdateBossScenePoint(12);
    EXPECT_EQ(Queued<Msg_C_S_CreateBossBox>().size(), 1u) << "request 52 for the boss's map";
    Arrive({Box(40001, 1101, 1, 2), Box(40002, 1102, 3, 4)});
    EXPECT_FALSE(GameItemMgr::BossScenePoint()) << "forgotten once the list is in";
    EXPECT_EQ(GameItemMgr::BossDropItemPoints()[1].m_iRotate, 45) << "the boss point's facing";
    EXPECT_EQ(GameEffectMgr::GetInstance().PrintEffects(), "boss boxes:1") << "the boxes' effect at the boss";

    Boxes().LoadBossDropTreasureMapPointResource();
    EXPECT_EQ(GroundBoxes(), (Log{"1101 x2 at (1,2) tile 40001 box", "1102 x2 at (3,4) tile 40002 box"}));
    // Read only after the load, which makes the items and ties each point to its item by this id.
    const std::uint64_t first = GameItemMgr::BossDropItemPoints()[0].m_uOnlyID;
    ASSERT_NE(GameItemMgr::GetInstance().Get(first), nullptr);
    EXPECT_EQ(TakeTips(), (Log{"new boxes"}));
    EXPECT_TRUE(Boxes().BossDropTips().empty());
    EXPECT_TRUE(GameItemMgr::IsBossDropPoint(first));
    EXPECT_FALSE(GameItemMgr::IsBossDropPoint(0));

    // A later load after the items went makes them again.
    GameItemMgr::GetInstance().ClearBossDropBox();
    // The mark of a new creation was used up by the first load, so this one shows string 241.
    Boxes().LoadBossDropTreasureMapPointResource();
    EXPECT_EQ(TakeTips(), (Log{"old boxes"}));
    EXPECT_EQ(GroundBoxes().size(), 2u);
    // Picked up one by one.
    const std::uint64_t again = GameItemMgr::BossDropItemPoints()[0].m_uOnlyID;
    // Removal goes by the item's own id and takes the point off the list, so a second try finds
    // nothing and returns false.
    EXPECT_TRUE(GameItemMgr::RemoveSceneDropPoint(again));
    EXPECT_FALSE(GameItemMgr::RemoveSceneDropPoint(again));
    EXPECT_EQ(GameItemMgr::BossDropItemPoints().size(), 1u);
}

TEST_F(BossBoxesTest, AnItemMovesWhenEitherCoordinateDiffersFromItsPoint) {
    struct Case {
        float itemX, itemZ;
        float pointX, pointZ;
    };
    // (3, y, 5) for (3, y, 8) differs only in z and moves too.
    const Case cases[] = {{3, 5, 3, 8}, {3, 5, 4, 8}, {3, 5, 4, 5}, {3, 8, 3, 8}};
    for (const Case& c : cases) {
        // Each case uses point 40001, so the item of the case before has to go first.
        GameItemMgr::GetInstance().ClearBossDropBox();
        const std::uint64_t uid =
            GameDropItemMgr::GetInstance().CreateItem(1, 1, c.itemX, c.itemZ, 0.0f, 40001, true, 0.0f, true, false);
        const std::shared_ptr<CItem> item = GameItemMgr::GetInstance().Get(uid);
        ASSERT_NE(item, nullptr);
        // The list brings its own height, so the item's is noted before the load to show that a
        // move changes x and z only.
        const float fHeight = item->GetPos().y;
        Arrive({Box(40001, 1101, c.pointX, c.pointZ)});
        Boxes().LoadBossDropTreasureMapPointResource();
        const std::string at = Num(c.itemX) + "," + Num(c.itemZ) + " for " + Num(c.pointX) + "," + Num(c.pointZ);
        EXPECT_EQ(item->GetPos().x, c.pointX) << at;
        EXPECT_EQ(item->GetPos().z, c.pointZ) << at;
        EXPECT_EQ(item->GetPos().y, fHeight) << "at its height";
        EXPECT_EQ(GroundBoxes(), (Log{"1101 x2 at (" + Num(c.pointX) + "," + Num(c.pointZ) + ") tile 40001 box"}))
            << "the one item, nothing new made";
        EXPECT_TRUE(TakeTips().empty());
    }
}

TEST_F(BossBoxesTest, AnEmptyListRemovesEveryBoxAndTheSwitchPlacesNone) {
    // An item lies on the point beforehand, so the empty list has something to remove.
    GameDropItemMgr::GetInstance().CreateItem(1101, 1, 1.0f, 2.0f, 0.0f, 40001, true, 0.0f, true, false);
    Arrive({});
    Boxes().LoadBossDropTreasureMapPointResource();
    EXPECT_TRUE(GroundBoxes().empty());
    role->IsOpenBoss(false);
    Arrive({Box(40001, 1101, 1, 2)});
    Boxes().LoadBossDropTreasureMapPointResource();
    EXPECT_TRUE(GroundBoxes().empty());
    EXPECT_TRUE(TakeTips().empty());
}

TEST_F(BossBoxesTest, RequestThreeThirtyHoldsTheFirstThirtyUsableBoxesAsPython3ReadsThem) {
    std::vector<SBossBoxPoint> boxes;
    boxes.push_back(Box(0, 1, 0, 0));      // no tile
    boxes.push_back(Box(39999, 0, 0, 0));  // no item
    // 35 usable boxes, of which the first 30 are sent. The last one sent has i = 29: point 40030,
    // item 1129, x 14.5. Its z of 1e-5 shows how a very small number is written.
    for (int i = 0; i < 35; ++i) boxes.push_back(Box(40001 + i, 1100 + i, 0.5f * i, 1e-5f));
    Arrive(std::move(boxes));
    Boxes().ReqCheckBossBoxPos();
    const auto sent = Queued<Msg_C_S_ReqCheckBossBoxPos>();
    ASSERT_EQ(sent.size(), 1u);
    const std::string out = Python(bodies::Body(const_cast<Msg_C_S_ReqCheckBossBoxPos&>(*sent[0])),
                                   "import json,sys; d=json.load(open(sys.argv[1]))['1BB']; print(len(d)); "
                                   "print(' '.join(k + '=' + d[29][k] for k in d[29]))");
    // Both 1TX and 6PD carry the point id, and 7IT is 0 although the box holds 2: the count is not
    // sent back.
    EXPECT_EQ(out, "30\n1TX=40030 2PX=14.5 3PY=0 4PZ=1E-05 5ID=1129 6PD=40030 7IT=0\n");

    // Without a usable box the request still goes out, empty.
    Arrive({});
    Boxes().ReqCheckBossBoxPos();
    ASSERT_EQ(Queued<Msg_C_S_ReqCheckBossBoxPos>().size(), 2u);
    // The first request is still in the queue, so the empty one is at index 1.
    EXPECT_EQ(bodies::Body(const_cast<Msg_C_S_ReqCheckBossBoxPos&>(*Queued<Msg_C_S_ReqCheckBossBoxPos>()[1])), R"({"1BB":[]})");
}

TEST_F(BossBoxesTest, BoxesAtTheOriginArePlacedNearTheRoleAndReported) {
    // A wall far off to the east: a ray that way reaches the full radius.
    stage::SceneNode* wall = fx.GetWorld().CreateNode("Wall");
    // The wall spans x 39.5 to 40.5 and z 0 to 40, so it crosses the line due east of the role but
    // lies far beyond the four units searched.
    wall->AddComponent<stage::BoxCollider>()->SetSize({1.0f, 4.0f, 40.0f});
    wall->GetPlacement().SetWorldPosition({40.0f, 0.0f, 20.0f});
    fx.Step();
    GameDropItemMgr::GetInstance().nAutoPickDis = 2;
    // One direction, x 100 and z 0, for the single box at the origin. The box at (5,5) counts as
    // placed and needs no draw.
    stage::ChanceSource::GetInstance().QueueDraws({100, 0});
    Arrive({Box(40001, 1101, 0, 0), Box(40002, 1102, 5, 5)});
    Boxes().UpdateBossScenePointEx();
    const stage::Vector3 placed = GameItemMgr::BossDropItemPoints()[0].m_vTileCenter;
    EXPECT_EQ(placed.z, 20.0f) << "due east of the role";
    // The role is at x 10 and the pick-up distance is 2, so 12 is the least. With the limit of
    // four the most is 14.
    EXPECT_GE(placed.x, 12.0f) << "past the pick-up distance";
    EXPECT_LE(placed.x, 14.0f) << "within four of the role";
    EXPECT_EQ(GameItemMgr::BossDropItemPoints()[1].m_vTileCenter.x, 5.0f);
    EXPECT_EQ(Queued<Msg_C_S_ReqCheckBossBoxPos>().size(), 1u);
    EXPECT_EQ(GroundBoxes().size(), 2u) << "and laid out";

    // While a boss point is set nothing happens.
    Arrive({Box(40003, 1103, 0, 0)});
    AddPoint(Point(12, Type::eMatchType_BOSS, 9, 0, 0));
    Boxes().CheckUpdateBossScenePoint(12);
    ASSERT_TRUE(GameItemMgr::BossScenePoint());
    Boxes().UpdateBossScenePointEx();
    EXPECT_EQ(GameItemMgr::BossDropItemPoints()[0].m_vTileCenter.x, 0.0f);
    // Still the one request from the first half: with a boss point set the call leaves the box at
    // the origin and sends nothing.
    EXPECT_EQ(Queued<Msg_C_S_ReqCheckBossBoxPos>().size(), 1u);
}

TEST_F(BossBoxesTest, OnEnteringAMapOnlyUnplacedBoxesArePlacedAndChecked) {
    GameDropItemMgr::GetInstance().nAutoPickDis = 2;
    // The live list itself, so points pushed here are what the game sees, without a reply from the
    // server.
    std::vector<SceneItemPoint>& boxes = GameItemMgr::BossDropItemPoints();
    SceneItemPoint placed = Point(40001, Type::eMatchType_TreasureBoxBoss, 1101, 5.0f, 5.0f);
    boxes.push_back(placed);
    Boxes().LoadBossDropBoxPoint(true);
    EXPECT_TRUE(Queued<Msg_C_S_ReqCheckBossBoxPos>().empty()) << "nothing to place, no request 330";
    EXPECT_FLOAT_EQ(boxes[0].m_vTileCenter.x, 5.0f);

    // A generated map: the scene's search against the walls, within 4 and
    // beyond the pick-up distance.
    worldnettest::WallsAround(10.0f, 20.0f);
    fx.Step();
    // A position of 0,0 is what marks a box as not placed yet.
    boxes.push_back(Point(40002, Type::eMatchType_TreasureBoxBoss, 1101, 0.0f, 0.0f));
    Boxes().LoadBossDropBoxPoint(true);
    // A copy, because the later push_back may move the list's storage.
    const stage::Vector3 found = boxes[1].m_vTileCenter;
    const float fOut = std::hypot(found.x - 10.0f, found.z - 20.0f);
    EXPECT_GE(fOut, 2.0f);
    EXPECT_LE(fOut, 4.0f);
    EXPECT_FLOAT_EQ(boxes[0].m_vTileCenter.x, 5.0f);
    auto sent = Queued<Msg_C_S_ReqCheckBossBoxPos>();
    ASSERT_EQ(sent.size(), 1u);
    // The request holds the whole list, including the box that was already in place.
    ASSERT_EQ(sent[0]->m_vBossBoxs.size(), 2u);
    EXPECT_FLOAT_EQ(sent[0]->m_vBossBoxs[1].fPosX, found.x);

    // Elsewhere a random direction: here straight along z, 2 units out.
    boxes.push_back(Point(40003, Type::eMatchType_TreasureBoxBoss, 1101, 0.0f, 0.0f));
    // The direction is x 0, z 1 and the distance 2, so from the role at (10,20) the box lands at
    // (10,22).
    stage::ChanceSource::GetInstance().QueueDraws({0, 1});
    stage::ChanceSource::GetInstance().QueueFloatDraws({2.0f});
    Boxes().LoadBossDropBoxPoint(false);
    EXPECT_EQ(boxes[1].m_vTileCenter.x, found.x) << "placed once";
    EXPECT_FLOAT_EQ(boxes[2].m_vTileCenter.x, 10.0f);
    EXPECT_FLOAT_EQ(boxes[2].m_vTileCenter.z, 22.0f);
    EXPECT_EQ(Queued<Msg_C_S_ReqCheckBossBoxPos>().size(), 2u);
}

TEST_F(BossBoxesTest, AQuestsOwnMonsterIsNoBossPoint) {
    // Row 70 names no quest monster while row 30 names monster 9, the id both points below carry.
    // Which row is current therefore decides whether point 12 is a boss.
    Table<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "3"}, {"m_nRandMonsterMaxLevel", "70"}}});
    Table<CSceneMapPointTable, CSceneMapPointTableFixture>(
        {{{"m_nID", "70"}}, {{"m_nID", "30"}, {"m_nQuestMonstrID", "9"}}});
    GameState::GetInstance().LastFlyMapID(3);
    AddPoint(Point(12, Type::eMatchType_BOSS, 9, 0, 0));
    AddPoint(Point(13, Type::eMatchType_Monster, 9, 0, 0));
    Boxes().CheckUpdateBossScenePoint(12);
    EXPECT_TRUE(GameItemMgr::BossScenePoint()) << "no rival team loaded yet";
    GameState::GetInstance().CurSceneMapPointID(30);
    // The same call with row 30 current not only refuses the point but also clears the one set
    // before.
    Boxes().CheckUpdateBossScenePoint(12);
    EXPECT_FALSE(GameItemMgr::BossScenePoint());
    Boxes().UpdateBossScenePoint(13);
    EXPECT_FALSE(GameItemMgr::BossScenePoint());
    EXPECT_TRUE(Queued<Msg_C_S_CreateBossBox>().empty()) << "no request 52 for a monster";
}

TEST_F(BossBoxesTest, TheRandomPlaceDrawsAnIntegerDirectionThenADistance) {
    // The game's source and a private one start from the same seed and so give the same numbers.
    // The loop below has to draw in the order of the code it checks, x, z, then distance; one draw
    // more or less would put every later pass out of step.
    stage::ChanceSource::GetInstance().Seed(77);
    stage::ChanceSource same(77);
    const stage::Vector3 from{1.0f, 2.0f, 3.0f};
    for (int i = 0; i < 50; ++i) {
        const stage::Vector3 got = worldnet::RandomPosInRangeEx(from, 4.0f, 1.0f);
        const auto dx = static_cast<float>(same.Range(-180, 180));
        const auto dz = static_cast<float>(same.Range(-180, 180));
        // The float form of Range, from the least distance to the greatest. The function under
        // test takes them the other way round, 4 before 1.
        const float d = same.Range(1.0f, 4.0f);
        const float len = std::sqrt(dx * dx + dz * dz);
        // The direction is brought to length one before the distance is applied. Both draws can be
        // 0, and the test on len avoids dividing by it.
        ASSERT_NEAR(got.x, from.x + (len > 0 ? dx / len : 0) * d, 1e-5f);
        ASSERT_NEAR(got.z, from.z + (len > 0 ? dz / len : 0) * d, 1e-5f);
        ASSERT_EQ(got.y, from.y);
    }
    // A zero direction stays where it is.
    stage::ChanceSource::GetInstance().QueueDraws({0, 0});
    const stage::Vector3 still = worldnet::RandomPosInRangeEx(from, 4.0f, 1.0f);
    EXPECT_EQ(still.x, from.x);
    EXPECT_EQ(still.z, from.z);
}

}  // namespace
}  // namespace bossboxestest
