// The shared world replies and requests of a map's elements: the server's
// elements of the loaded map (1077) on generated and fixed maps, the save
// acknowledgement (1078), the market and quest NPCs, deleting an element
// (49, 1079) and the array cap.

#include <cstdint>
#include <string>
#include <vector>

#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Messages/Msg_C_S_ReqDelMapElement.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElementNpc.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElementTaskNpc.h"
#include "Tervalo/Messages/Msg_C_S_SendMapKey.h"
#include "Tervalo/Messages/Msg_S_C_AckAddMarketNpc.h"
#include "Tervalo/Messages/Msg_S_C_AckAddQuestNpc.h"
#include "Tervalo/Messages/Msg_S_C_AckDelMapElement.h"
#include "Tervalo/Messages/Msg_S_C_AckMapElement.h"
#include "Tervalo/Messages/Msg_S_C_AckSaveMapElement.h"
#include "Tervalo/Messages/Msg_S_C_AckTryAddQuestNpc.h"
#include "Tervalo/Messages/Msg_S_C_InitBuildInfo.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Records/S_SceneItemPoint.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/World/WorldMapNet.h"
#include "TervaloUtil/Tables/CFlyMapTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "tests/Tervalo/Network/WorldNetTestSupport.h"

namespace {

using landtest::Kind;
using stage::LogCapture;
using stage::LogLevel;
using worldnettest::WorldNetFixture;

// Tests pick the behaviour they want by map number. SetUp gives map 6 the generated scene and map
// 5 a fixed one, so these constants and the SetUp calls have to change together.
constexpr std::int32_t kGenMap = 6;
constexpr std::int32_t kFixedMap = 5;

// The one coordinate is used for both X and Z, so x = 0 puts the element at the origin, the case
// in which an element is placed anew. The type is material unless a test overwrites it.
S_SceneItemPoint Element(std::int32_t nTile, float x, std::int32_t nID, std::int32_t nCount = 1) {
    S_SceneItemPoint e;
    e.m_iTileIndex = nTile;
    e.m_fPosX = x;
    e.m_fPosZ = x;
    e.m_itype = static_cast<std::int32_t>(eMapPoint_MatchType::eMatchType_Material);
    e.m_iID = nID;
    e.m_nCnt = nCount;
    return e;
}

class LogicCommonNetElementsTest : public WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        Map(kFixedMap, 5, Kind::Explore);
        Map(kGenMap, 6, Kind::Explore);
        Map(7, 7, Kind::Fight);
        Scene(5, "wood");
        Scene(6, "maze", true);
        Scene(7, "fight");
        // Off the origin, where every map asks for a position reset.
        role = Role(1.0f, 1.0f);
        // The tests on invalid and re-placed elements read the position log, so it is switched on
        // for each test.
        role->IsOpenRolePosLog(true);
        // Most replies in these tests are for the generated map. A test for another map has to
        // change the current map first, or its reply is ignored.
        GameState::GetInstance().SetCurMapID(kGenMap);
    }
    // Some tests install an NPC table of their own in the static instance, which would otherwise
    // outlive them.
    void TearDown() override {
        CNpcTable::ResetStatics();
        WorldNetFixture::TearDown();
    }
    // The array is created even when no elements are passed, so an empty reply carries an empty
    // list and not a missing one. nMax stays 0 unless given, which lets a test see whether a count
    // came from the reply or from the record.
    static Msg_S_C_AckMapElement Reply(bool bRecover, std::int32_t nMap, std::vector<S_SceneItemPoint> elements,
                                       std::int32_t nMax = 0) {
        Msg_S_C_AckMapElement msg;
        msg.bRecover = bRecover;
        msg.nMapID = nMap;
        msg.nElementMaxCount = nMax;
        msg.vecElement.emplace();
        for (auto& e : elements) msg.vecElement->emplace_back(std::move(e));
        return msg;
    }
    // Puts a new record in place of any the map had, so a loop starts clean in each round. The
    // reference is good while the record stays in m_MapData; another call for the same map, or a
    // Clear, ends that. MaxCount starts at -5, so a later 42 is known to come from the reply.
    CMapInfo& FogRecord(std::int32_t nMap, std::int64_t lKey = 0) {
        auto record = std::make_shared<CMapInfo>();
        record->m_lMapKey = lKey;
        record->MaxCount(-5);
        role->GetCharInfo().m_waroffoginfo->m_MapData.Set(nMap, record);
        return *record;
    }
    // The saved generated map of the role is this map's (local-valid).
    void SavedMapIsCurrent() {
        // Decides the path of a recover reply: with it the elements keep their tiles, without it
        // the map counts as invalid and they are laid out on new ones.
        role->GetCharInfo().m_autoSceneinfo->SetCurAutoSceneData(AutoSceneDataInfo::CreateNewSceneData(kGenMap));
    }
    // Returns the tiles in the dictionary's own order, so comparisons check the order as well as
    // the content.
    static std::vector<std::int32_t> HubTiles() {
        std::vector<std::int32_t> keys;
        for (const auto& entry : *AutoSceneDataInfo::SceneItemPoints()) keys.push_back(entry.first);
        return keys;
    }
    // Collects the keys of all messages sent since the message manager was last reset.
    static std::vector<std::int64_t> KeysSent() {
        std::vector<std::int64_t> keys;
        for (const auto* m : Sent<Msg_C_S_SendMapKey>()) keys.push_back(m->lMapKey);
        return keys;
    }
    std::shared_ptr<CMainRole> role;
};

TEST_F(LogicCommonNetElementsTest, RepliesOfAnotherMapOrWithoutTheRoleAreIgnoredAndAFightMapIsDone) {
    // The reply names map 5 while map 6 is the current one.
    auto other = Reply(false, kFixedMap, {});
    EXPECT_FALSE(MapElementNet::OnMsgAckMapElement(other));
    GameState::GetInstance().SetCurMapID(7);
    // The drop serves as a marker: applying elements on a generated map clears the drops, so one
    // that is still there shows that a fight map ends early, although it answers true.
    done.AddDropEquip(99);
    auto fight = Reply(false, 7, {});
    EXPECT_TRUE(MapElementNet::OnMsgAckMapElement(fight));
    EXPECT_EQ(done.DropEquips().size(), 1u) << "no drop tips on a fight map";
    // Without a role the very reply that was accepted a moment ago gives false.
    role->Destroy();
    GamePlayerMgr::GetInstance().CleanUp(false);
    EXPECT_FALSE(MapElementNet::OnMsgAckMapElement(fight));
}

TEST_F(LogicCommonNetElementsTest, ServerMonstersOnAGeneratedMapKeepTheFirstElementOfATile) {
    // With this switch on, the server's elements are applied even though the reply has bRecover
    // false. Without it such a reply changes nothing.
    role->UseServerMonster(true);
    FogRecord(kGenMap);
    done.AddDropEquip(99);
    // Two elements share tile 4. The first one, with id 11, stays and the one with id 12 is
    // dropped, so two tiles remain out of three elements.
    auto msg = Reply(false, kGenMap, {Element(4, 1.0f, 11), Element(4, 2.0f, 12), Element(9, 3.0f, 13)}, 42);
    EXPECT_TRUE(MapElementNet::OnMsgAckMapElement(msg));
    EXPECT_EQ(HubTiles(), (std::vector<std::int32_t>{4, 9}));
    EXPECT_EQ(AutoSceneDataInfo::SceneItemPoints()->Find(4)->m_iID, 11);
    EXPECT_EQ(role->GetMapInfoByID(kGenMap)->MaxCount(), 42);
    EXPECT_EQ(KeysSent(), std::vector<std::int64_t>{0}) << "a record without a key sends 0";
    EXPECT_TRUE(done.DropEquips().empty()) << "the drop tips shown and the drops cleared";
}

TEST_F(LogicCommonNetElementsTest, TheMapKeyGoesOutWithRecoverOrWhileTheRecordHasNone) {
    // The rule behind the four rows: the key is sent if bRecover is set or the record's key is 0.
    // Key 77 therefore goes out with recover, and the last row, key 77 without it, sends nothing.
    const struct {
        bool bRecover;
        std::int64_t lKey;
        std::vector<std::int64_t> sent;
    } cases[] = {{true, 0, {0}}, {false, 0, {0}}, {true, 77, {77}}, {false, 77, {}}};
    role->UseServerMonster(true);
    // Keeps the recover rows off the path for invalid maps, which needs walkable tiles that this
    // test does not create.
    SavedMapIsCurrent();
    for (const auto& c : cases) {
        // Drops the messages of the previous row, so that KeysSent sees just this one.
        MsgMgrInstance::ResetInstance();
        FogRecord(kGenMap, c.lKey);
        auto msg = Reply(c.bRecover, kGenMap, {Element(4, 1.0f, 11)});
        EXPECT_TRUE(MapElementNet::OnMsgAckMapElement(msg));
        EXPECT_EQ(KeysSent(), c.sent) << c.bRecover << " " << c.lKey;
    }
}

TEST_F(LogicCommonNetElementsTest, AnElementAtTheOriginOfAValidMapIsPlacedAndSavedAgain) {
    SavedMapIsCurrent();
    FogRecord(kGenMap).MaxCount(17);
    // A single generated tile leaves one possible place, so the position can be checked exactly.
    // The rotation is not fixed and is checked by its range, 0 to 179.
    GeneratedTiles(30, 1);
    auto msg = Reply(true, kGenMap, {Element(8, 0.0f, 21), Element(5, 4.0f, 22)});
    EXPECT_TRUE(MapElementNet::OnMsgAckMapElement(msg));
    // The element is moved but stays listed under its original tile index, 8.
    const SceneItemPoint& moved = *AutoSceneDataInfo::SceneItemPoints()->Find(8);
    EXPECT_FLOAT_EQ(moved.m_vTileCenter.x, 300.0f) << "the tile's vertex 3";
    EXPECT_FLOAT_EQ(moved.m_vTileCenter.z, 600.0f);
    EXPECT_GE(moved.m_iRotate, 0);
    EXPECT_LT(moved.m_iRotate, 180);
    const auto log = PosLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "LogicCommonNet-OnMsgAckMapElement-bNeedSysPos:true"), log.end());
    // The reply's points, then the generated map's update saves the hub's.
    const auto saved = Sent<Msg_C_S_ReqSaveMapElement>();
    ASSERT_EQ(saved.size(), 2u);
    // 17 comes from the role's record; the reply itself carried 0.
    EXPECT_EQ(saved[0]->nElementMaxCount, 17);
    ASSERT_EQ(saved[0]->vecElement->size(), 2u);
    // Tile 8 comes before tile 5 because the order is that of the reply, not of the tile numbers.
    // Both elements are saved, although just one of them lay at the origin.
    EXPECT_EQ((*saved[0]->vecElement)[0]->m_iTileIndex, 8) << "the dictionary's order";
    EXPECT_EQ((*saved[0]->vecElement)[1]->m_iTileIndex, 5);
}

TEST_F(LogicCommonNetElementsTest, AnInvalidMapWithoutAWalkableTileStopsBeforeTheSave) {
    LogCapture capture;
    // Neither a saved map nor generated tiles are set up, so the elements would need new tiles and
    // there are none to give.
    auto msg = Reply(true, kGenMap, {Element(8, 1.0f, 21)});
    EXPECT_FALSE(MapElementNet::OnMsgAckMapElement(msg));
    // Looking at the last entry shows that nothing further was logged after the search for a tile
    // failed.
    EXPECT_EQ(PosLog().back(), "LogicCommonNet-OnMsgAckMapElement-RandomGetWalkableTile:null");
    EXPECT_TRUE(Sent<Msg_C_S_ReqSaveMapElement>().empty());
}

TEST_F(LogicCommonNetElementsTest, AnInvalidMapLaysEveryElementOnANewTileAndSavesWithoutARecordsCount) {
    // Three tiles, 40 to 42, are exactly enough for the role and two elements.
    GeneratedTiles(40, 3);
    // A draw of 0 takes the first tile still free, which makes the result repeatable: the role
    // gets 40 and the elements of tiles 8 and 9 end up on 41 and 42.
    stage::ChanceSource::GetInstance().QueueDraws({0, 0, 0, 0, 0, 0});  // the tiles in their order
    auto msg = Reply(true, kGenMap, {Element(8, 1.0f, 21), Element(9, 1.0f, 22)});
    EXPECT_TRUE(MapElementNet::OnMsgAckMapElement(msg));
    EXPECT_FLOAT_EQ(role->GetPos().x, 400.0f) << "the role on the first tile";
    EXPECT_EQ(HubTiles(), (std::vector<std::int32_t>{41, 42}));
    // The reply's points, then the generated map's update saves the hub's.
    const auto saved = Sent<Msg_C_S_ReqSaveMapElement>();
    ASSERT_EQ(saved.size(), 2u);
    // The map has no record in this test, so there is no count to take over and -1 is sent.
    EXPECT_EQ(saved[0]->nElementMaxCount, -1);
}

TEST_F(LogicCommonNetElementsTest, AFixedMapRecordsItsElementsAndWithoutServerMonstersNothingApplies) {
    GameState::GetInstance().SetCurMapID(kFixedMap);
    auto recover = Reply(true, kFixedMap, {Element(3, 1.0f, 31, 2), Element(4, 1.0f, 32, 5)});
    EXPECT_TRUE(MapElementNet::OnMsgAckMapElement(recover));
    int id = 0;
    int count = 0;
    // GetMat looks up by tile and fills both variables. ASSERT stops the test on a miss, so values
    // that were not filled in are not compared.
    ASSERT_TRUE(role->GetCharInfo().m_baseinfo->GetMat(4, id, count));
    EXPECT_EQ(id, 32);
    EXPECT_EQ(count, 5);

    GameState::GetInstance().SetCurMapID(kGenMap);
    // Neither recover nor server monsters: the reply is still answered with true, but it reaches
    // neither the hub nor the record of materials.
    auto quiet = Reply(false, kGenMap, {Element(6, 1.0f, 33)});
    EXPECT_TRUE(MapElementNet::OnMsgAckMapElement(quiet));
    EXPECT_TRUE(HubTiles().empty());
    EXPECT_FALSE(role->GetCharInfo().m_baseinfo->GetMat(6, id, count));
}

TEST_F(LogicCommonNetElementsTest, AnArrayLongerThanTheCapKeepsItsFirstEntriesAndLogsOnce) {
    role->UseServerMonster(true);
    std::vector<S_SceneItemPoint> many;
    // Every element gets its own tile, since repeated tiles would be dropped and the count would
    // fall short for another reason. One more than the cap of 10000 is enough to see the cut.
    for (int i = 1; i <= 10001; ++i) many.push_back(Element(i, 1.0f, 1));
    auto msg = Reply(false, kGenMap, std::move(many));
    LogCapture log;
    EXPECT_TRUE(MapElementNet::OnMsgAckMapElement(msg));
    EXPECT_EQ(AutoSceneDataInfo::SceneItemPoints()->Count(), 10000);
    // The last tile is the missing one, so the cut takes the end of the array and not the start.
    EXPECT_FALSE(AutoSceneDataInfo::SceneItemPoints()->ContainsKey(10001));
    std::size_t lines = 0;
    // Each comparison adds 0 or 1, which counts the matching messages. One is expected for the
    // whole array, not one per entry dropped.
    for (const std::string& m : log.Messages()) lines += m.find("OnMsgAckMapElement vecElement") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

TEST_F(LogicCommonNetElementsTest, TheSaveAcknowledgementLogsAFightMapAndAMissingRow) {
    Msg_S_C_AckSaveMapElement ack;
    EXPECT_TRUE(MapElementNet::OnMsgAckSaveMapElement(ack)) << "not a fight map";
    GameState::GetInstance().SetCurMapID(7);
    GameState::GetInstance().LastFlyMapID(kGenMap);
    LogCapture fight;
    // Logging and failing are separate here: a fight map logs an error and still gives true, while
    // map 99, which has no row, logs and gives false.
    EXPECT_TRUE(MapElementNet::OnMsgAckSaveMapElement(ack));
    EXPECT_TRUE(fight.Contains(LogLevel::Error, "OnMsgAckSaveMapElement, is fight map"));
    GameState::GetInstance().SetCurMapID(99);
    LogCapture none;
    EXPECT_FALSE(MapElementNet::OnMsgAckSaveMapElement(ack));
    EXPECT_TRUE(none.Contains(LogLevel::Error, "OnMsgAckSaveMapElement, pTmpPair is null, map=99"));
}

TEST_F(LogicCommonNetElementsTest, ABuildingsMonsterListIsTakenForAKnownBuildingUpToTheCap) {
    CFlyMapTable::m_instance = std::make_shared<CFlyMapTable>();
    auto row = std::make_shared<CFlyMapPair>();
    row->m_nID = 12;
    CFlyMapTable::m_instance->m_dic.Set(12, row);
    // A cap of 2 makes the cut visible with a short list: of 7, 8 and 9 the first two are kept.
    WorldSettings::SetMaxServerArray(2);
    Msg_S_C_InitBuildInfo msg;
    msg.nFlyMapID = 13;
    msg.lstMonsetIDs = {7, 8, 9};
    // An unknown building is no failure. The reply gives true, and its list is left aside.
    EXPECT_TRUE(WorldMapNet::OnMsgAckInitBuildInfo(msg));
    EXPECT_TRUE(role->GetCharInfo().m_masterinfo->m_lstEnterBuildMonster.empty()) << "no such building";
    msg.nFlyMapID = 12;
    EXPECT_TRUE(WorldMapNet::OnMsgAckInitBuildInfo(msg));
    EXPECT_EQ(role->GetCharInfo().m_masterinfo->m_lstEnterBuildMonster, (std::vector<std::int32_t>{7, 8}));
    // The table is static, so the building made for this test is removed again.
    CFlyMapTable::ResetStatics();
}

TEST_F(LogicCommonNetElementsTest, AReplyWithEmptyAndNonNumericSlotsReadsThemAsZero) {
    // Mixes the awkward inputs: text where a number belongs, empty text, and a null in the array.
    // The message still has to be read as a whole, with "x" as false and the empty map number as
    // 0.
    auto msg = bodies::Reply<Msg_S_C_AckMapElement>(
        1077, R"({"1RR":"x","2ET":[{"4TX":"","7ID":"abc"},null],"3MD":"","4ET":"1"})");
    ASSERT_TRUE(msg);
    EXPECT_FALSE(msg->bRecover);
    EXPECT_EQ(msg->nMapID, 0);
    EXPECT_FALSE(MapElementNet::OnMsgAckMapElement(*msg)) << "map 0 is not the current map";
    // Lifts the first obstacle, the wrong map, so the second false comes from the missing row of
    // map 0.
    GameState::GetInstance().SetCurMapID(0);
    EXPECT_FALSE(MapElementNet::OnMsgAckMapElement(*msg)) << "map 0 has no row";
}

// ---- NPCs

TEST_F(LogicCommonNetElementsTest, AMarketNpcPointGoesOutOnlyForATileWithTheSwitchOn) {
    SceneItemPoint point;
    point.m_iTileIndex = 3;
    MapElementNet::ReqSaveMapNpcElement(point);
    // The calls change one condition at a time: a tile with the switch off, then the switch on
    // with tile 0, and last both fulfilled, which sends the single request.
    role->IsOpenDuBoNPC(true);
    point.m_iTileIndex = 0;
    MapElementNet::ReqSaveMapNpcElement(point);
    EXPECT_TRUE(Sent<Msg_C_S_ReqSaveMapElementNpc>().empty());
    point.m_iTileIndex = 3;
    MapElementNet::ReqSaveMapNpcElement(point);
    EXPECT_EQ(Sent<Msg_C_S_ReqSaveMapElementNpc>().size(), 1u);
}

TEST_F(LogicCommonNetElementsTest, AQuestNpcOfferIsAnNpcOrABossPointAndIsPlacedWhenConfirmed) {
    role->IsOpenDuBoNPC(true);
    CNpcTable::m_instance = std::make_shared<CNpcTable>();
    auto npc = std::make_shared<CNpcPair>();
    npc->m_nID = 50;
    CNpcTable::m_instance->m_dic.Set(50, npc);
    GeneratedTiles(60, 2);
    // Each pair is the offer's type and the type expected on the point that is sent: 1 becomes 6
    // and 2 becomes 10.
    for (const auto& [nType, nMatch] : {std::pair{1, 6}, std::pair{2, 10}}) {
        Msg_S_C_AckTryAddQuestNpc offer;
        offer.nNpcID = 50;
        offer.nTypeID = nType;
        EXPECT_TRUE(MapElementNet::OnMsgAckTryAddQuestNpc(offer));
        // Requests pile up over the two rounds, so the newest is read here and the total is
        // checked after the loop.
        EXPECT_EQ(Sent<Msg_C_S_ReqSaveMapElementTaskNpc>().back()->scenePoint->m_itype, nMatch) << nType;
    }
    EXPECT_EQ(Sent<Msg_C_S_ReqSaveMapElementTaskNpc>().size(), 2u);

    Msg_S_C_AckAddQuestNpc quest;
    // The confirmed point comes with its tile, 61, and goes into the hub under that index. The
    // market reply below does the same with 62, so both have to be listed at the end.
    quest.scenePoint.emplace(Element(61, 1.0f, 50));
    quest.scenePoint->m_itype = 6;
    EXPECT_TRUE(MapElementNet::OnMsgAckAddQuestNpc(quest));
    Msg_S_C_AckAddMarketNpc market;
    market.scenePoint.emplace(Element(62, 1.0f, 50));
    market.scenePoint->m_itype = 6;
    EXPECT_TRUE(MapElementNet::OnMsgAckAddMarketNpc(market));
    EXPECT_EQ(HubTiles(), (std::vector<std::int32_t>{61, 62}));
}

// ---- deleting

TEST_F(LogicCommonNetElementsTest, ADeleteRequestNeedsAPointIndexAndNamesTheElementAndItsPoint) {
    // An index of -1 sends nothing, which is why just two requests are counted below.
    MapElementNet::ReqDelElement(9, -1, false, true);
    EXPECT_TRUE(Sent<Msg_C_S_ReqDelMapElement>().empty());
    // The id is larger than 32 bits on purpose: 0x100000007 is 4294967296 + 7, and the body has to
    // show 4294967303 in full, not 7.
    MapElementNet::ReqDelElement(static_cast<std::int64_t>(0x100000007ull), 4, false, true);
    MapElementNet::ReqDelElement(21, 5, false, true);
    const auto sent = Sent<Msg_C_S_ReqDelMapElement>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(BodyPairs(*sent[0]), "1OD=\"4294967303\" 2MD=\"4\" 3CL=\"0\"\n");
    EXPECT_EQ(sent[1]->lOnlyID, 21);
    EXPECT_EQ(sent[1]->nMapPointID, 5);
}

TEST_F(LogicCommonNetElementsTest, TheDeleteReplyReleasesTheLockAndKeepsAnAltarNotDone) {
    // The NPC table's cells never name the altar type; a table that did.
    CNpcTable::LoadEnumType();
    const std::string altar = "JiTan";
    // The row below holds the same text, which is how NPC 70 is resolved to the altar type.
    CNpcTable::m_dicNPCType.Set(altar, eNpc_NPCType::eNPCType_JiTan);
    CNpcTable::m_instance = std::make_shared<CNpcTable>();
    auto row = std::make_shared<CNpcPair>();
    row->m_nID = 70;
    row->m_strNPCType = altar;
    CNpcTable::m_instance->m_dic.Set(70, row);
    // Has no type text, so it stands for any element that is not an altar.
    auto other = std::make_shared<CNpcPair>();
    other->m_nID = 71;
    CNpcTable::m_instance->m_dic.Set(71, other);

    for (const auto& [nNpc, bDone] : {std::pair{70, false}, std::pair{71, true}}) {
        // A new record for each round, so that a tile marked as done in one cannot show up in the
        // next.
        CMapInfo& record = FogRecord(kGenMap);
        SceneItemPoint point;
        point.m_iTileIndex = 9;
        AutoSceneDataInfo::SceneItemPoints()->Set(9, point);
        // The lock, the wait flag and the plot flag are all raised before each reply. Otherwise
        // the checks below would pass without the reply having released anything.
        LogicCommonNet::IsLock(true);
        done.m_bWaitServerResult = true;
        MapPlotMgr::GetInstance().IsNeedShowMapPlot(true);
        Msg_S_C_AckDelMapElement msg;
        msg.lOnlyID = 123;
        msg.nMapPointID = 9;
        msg.bSucceed = true;
        msg.nNpcID = nNpc;
        EXPECT_TRUE(MapElementNet::OnMsgAckDelMapElement(msg));
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_FALSE(AutoSceneDataInfo::SceneItemPoints()->ContainsKey(9));
        // The one point where the two NPCs differ: the tile of 71 is marked as done and that of 70
        // is not. Everything else is removed and released alike.
        EXPECT_EQ(record.IsDone(9), bDone) << nNpc;
        EXPECT_FALSE(done.m_bWaitServerResult) << nNpc;
        EXPECT_FALSE(MapPlotMgr::GetInstance().IsNeedShowMapPlot()) << nNpc;
    }
    // A reply left at its defaults does not report success and gives false.
    Msg_S_C_AckDelMapElement failed;
    EXPECT_FALSE(MapElementNet::OnMsgAckDelMapElement(failed));
}

TEST_F(LogicCommonNetElementsTest, ABossBoxAndAnEventBoxAreRemovedByTheirIds) {
    SceneItemPoint box;
    // The box is found by this id, the same as the reply's lOnlyID. The point index of 3 matches
    // no element in the hub.
    box.m_uOnlyID = 555;
    GameItemMgr::BossDropItemPoints().push_back(box);
    FogRecord(kGenMap);
    Msg_S_C_AckDelMapElement boss;
    boss.lOnlyID = 555;
    boss.nMapPointID = 3;
    boss.bSucceed = true;
    MapPlotMgr::GetInstance().IsNeedShowMapPlot(true);
    EXPECT_TRUE(MapElementNet::OnMsgAckDelMapElement(boss));
    EXPECT_TRUE(GameItemMgr::BossDropItemPoints().empty());
    EXPECT_FALSE(MapPlotMgr::GetInstance().IsNeedShowMapPlot());

    // Removes the record of the map, so the event box has to go without one.
    role->GetCharInfo().m_waroffoginfo->m_MapData.Clear();
    MasterDataInfo& master = *role->GetCharInfo().m_masterinfo;
    master.AddEventEquipBox(7);
    master.AddEventEquipBox(8);
    Msg_S_C_AckDelMapElement event;
    // The list holds 32-bit ids, and the low 32 bits of 0x100000007 are 7. Box 7 is therefore
    // removed and box 8 stays.
    event.lOnlyID = 0x100000007ll;
    event.nMapPointID = 3;
    event.bSucceed = true;
    EXPECT_TRUE(MapElementNet::OnMsgAckDelMapElement(event));
    EXPECT_EQ(master.m_lstEventEquipBox, std::vector<std::int32_t>{8}) << "the id cut to 32 bits";
}

}  // namespace

namespace {

TEST(WorldSettingsTest, TheCapIsASettingOfOneOrMore) {
    // Zero, a negative number and text that is no number are all refused, and the cap keeps its
    // default of 10000.
    for (const char* bad : {"0", "-3", "many"}) {
        stage::LogCapture log;
        EXPECT_FALSE(WorldSettings::SetFromConfig({{"World.MaxServerArray", bad}})) << bad;
        EXPECT_EQ(WorldSettings::MaxServerArray(), 10000u) << bad;
    }
    // A configuration that does not mention the cap is accepted.
    EXPECT_TRUE(WorldSettings::SetFromConfig({{"Other", "1"}}));
    ASSERT_TRUE(WorldSettings::SetFromConfig({{"World.MaxServerArray", "2"}}));
    std::vector<int> ids{4, 5, 6};
    // Cap shortens the list in place and keeps its front: 4, 5, 6 becomes 4, 5.
    EXPECT_TRUE(WorldSettings::Cap(ids, "test"));
    EXPECT_EQ(ids, (std::vector<int>{4, 5}));
    // The setting is shared by the whole process and this test has no fixture to restore it, so a
    // cap of 2 would otherwise reach later tests.
    WorldSettings::ResetToDefaults();
}

}  // namespace
