// The map points as the game places them: the content each kind of point
// chooses and records, the scripted draws, the NPC rolls and their marks in
// the fog-of-war record, the reveal around the role, forgetting a map and
// the navigation-point volumes; and the callers that reach the rule through
// the game's answers.

#include "Tervalo/World/TableCommonWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Messages/Msg_C_S_ReqDelMapElement.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Tervalo/Messages/Msg_S_C_AckDelMapElement.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "tests/Tervalo/StoredFormSupport.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/Records/S_SceneItemPoint.h"
#include "TervaloUtil/Tables/CFlyMapTableFixture.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "Utilites/Core/HostSlot.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/World/MapScenePoints.h"

namespace {

using landtest::Kind;

// The map, its scene and the two rows carry different numbers, so a lookup that mixes them up
// finds nothing instead of succeeding by chance.
constexpr std::int32_t kMap = 7;
constexpr std::int32_t kScene = 70;
constexpr std::int32_t kSceneRow = 5;  // the map's scene map point row
constexpr std::int32_t kListRow = 6;   // a monster point's own list row

// An NPC that keeps whether its name was last shown.
class NamedNpc : public CNpc {
public:
    using CNpc::CNpc;
    // The value is noted first and then passed on, so the NPC still behaves like a plain one.
    void ShowName(bool bShow) override {
        shown = bShow;
        CNpc::ShowName(bShow);
    }
    // Empty means ShowName was never called, which differs from a call with false. Tests reset it
    // to detect a further call.
    std::optional<bool> shown;
};

// Adds to the land fixture an empty point table, an empty NPC table, one explore map with its
// scene row and a role at the origin. Tests add rows and then run TableCommonWorld on them,
// reading the outcome from the managers, the role's data and the filled-in point.
class MapPointSpawnTest : public landtest::LandFixture {
protected:
    void SetUp() override {
        LandFixture::SetUp();
        // Scripted draws wait in a static queue, so leftovers from another test would be taken
        // first by this one. TearDown resets it again for the same reason.
        stage::ChanceSource::ResetInstance();
        // The static instance and the member are the same object, so rows that Point adds later
        // are seen at once by the code under test.
        CMapPointTable::m_instance = table = std::make_shared<CMapPointTable>();
        // The table's texts name only some kinds; the others are known here.
        CMapPointTable::LoadEnumType();
        using M = eMapPoint_MatchType;
        // The other kinds used here, Monster, BOSS, NPC, ExpNpc and Transport, come from
        // LoadEnumType. A name in neither place would leave its point without a kind.
        for (const auto& [name, kind] : {std::pair{"PickItem", M::eMatchType_PickItem},
                                         {"Material", M::eMatchType_Material},
                                         {"TaskNpc", M::eMatchType_TaskNpc},
                                         {"QuYu", M::eMatchType_QuYu},
                                         {"BoxShop", M::eMatchType_BoxShop},
                                         {"HideMap", M::eMatchType_HideMap}}) {
            CMapPointTable::m_dicMatchType.Set(name, kind);
        }
        CNpcTable::m_instance = npcTable = std::make_shared<CNpcTable>();
        // Despite its name, this field holds the number of the map's scene row. That is how the
        // rule gets from map 7 to row 5 with its monster, material and NPC lists.
        Map(kMap, kScene, Kind::Explore)->m_nRandMonsterMaxLevel = kSceneRow;
        SceneRow(kSceneRow);
        role = Role(0.0f, 0.0f);
        // The NPC manager is not cleared by this fixture, so the count is taken as a baseline and
        // NpcCount reports the difference.
        standingNpcs = GameNpcMgr::GetInstance().GetNpcCount();
    }
    // The managers, tables and chance source are static and would hand their contents to the next
    // test. The role is released before the base fixture takes down what it stands on.
    void TearDown() override {
        GameMonsterMgr::GetInstance().CleanUp(false);
        GameDropItemMgr::GetInstance().CleanUp(false);
        GameMonsterMgr::ResetInstance();
        GameDropItemMgr::ResetInstance();
        CMapPointTable::ResetStatics();
        CNpcTable::ResetStatics();
        stage::ChanceSource::ResetInstance();
        role.reset();
        LandFixture::TearDown();
    }

    // The same shared row goes into the dictionary and the list, so a field set through the
    // returned pointer afterwards is seen by either lookup. Most tests depend on this to fill the
    // lists after the row is in place.
    std::shared_ptr<CSceneMapPointPair> SceneRow(std::int32_t id) {
        auto row = std::make_shared<CSceneMapPointPair>();
        row->m_nID = id;
        points->m_dic.Set(id, row);
        points->m_lst.push_back(row);
        return row;
    }
    // The default position (1, 1) is close to the role at the origin, so a point is in view unless
    // a test moves it. Kind-specific fields are set through the returned row.
    std::shared_ptr<CMapPointPair> Point(std::int32_t id, const std::string& type, float x = 1.0f, float z = 1.0f,
                                         std::int32_t scene = kScene) {
        auto row = std::make_shared<CMapPointPair>();
        row->m_nID = id;
        row->m_nSceneID = scene;
        row->m_strMatchType = type;
        row->m_fX = x;
        // The table's second coordinate is the world's z; height plays no part in a row.
        row->m_fY = z;
        table->m_dic.Set(id, row);
        table->m_lst.push_back(row);
        return row;
    }
    // The show rate is measured against a roll: a rate of 5000 passes on 4999 and fails on 5000.
    void NpcRow(std::int32_t id, std::int32_t nShowRate) {
        auto row = std::make_shared<CNpcPair>();
        row->m_nID = id;
        row->m_nShowRate = nShowRate;
        npcTable->m_dic.Set(id, row);
        npcTable->m_lst.push_back(row);
    }
    // Unlocking comes first because the lookup's result is dereferenced unchecked. Tests call this
    // only where a record is wanted, since a role without one is a case of its own.
    CMapInfo& Record() {
        WarOfFogDataInfo& fog = *role->GetCharInfo().m_waroffoginfo;
        fog.UnLock(kMap);
        return *fog.GetMapInfoPair(kMap);
    }
    // Draws are handed out in the order the rule asks for them, so the sequence of numbers in a
    // test also fixes the sequence of the rule's questions.
    static void Draws(std::initializer_list<int> draws) { stage::ChanceSource::GetInstance().QueueDraws(draws); }
    // Reads what the role's base data remembers for a point as a pair of content id and count, or
    // nothing if the point was never recorded.
    std::optional<std::pair<std::int32_t, std::int32_t>> Mat(std::int32_t nPoint) {
        std::int32_t id = 0;
        std::int32_t count = 0;
        if (!role->GetCharInfo().m_baseinfo->GetMat(nPoint, id, count)) return std::nullopt;
        return std::pair{id, count};
    }
    // The NPC manager's NPC of the number.
    static std::shared_ptr<CNpc> Npc(std::uint64_t uId) { return GameNpcMgr::GetInstance().Get(uId); }
    // The NPCs made since the set-up.
    std::int32_t NpcCount() const { return GameNpcMgr::GetInstance().GetNpcCount() - standingNpcs; }
    // An NPC standing in the NPC manager that keeps whether its name was last shown.
    static std::shared_ptr<NamedNpc> Standing(std::uint64_t uId) {
        auto npc = std::make_shared<NamedNpc>(uId, false);
        // Registration fails if the number is taken, which would mean that the test is not
        // starting from the state it assumes. An NPC made this way has NpcID 0, so it can be told
        // from one the rule has placed.
        EXPECT_TRUE(GameNpcMgr::GetInstance().Register(npc));
        return npc;
    }
    // Places a point with an index of 0 or above, which skips the checks against the fog record;
    // tests that need those checks call CreateBiology with -1. The result is not a success flag:
    // here it is true just for a random NPC that was placed, while the chosen content arrives in
    // info.
    bool Create(std::int32_t nID, std::optional<SceneItemPoint>& info, std::int32_t nIndex = 0, bool bCreate = true) {
        return TableCommonWorld::CreateBiology(nID, kMap, nIndex, info, true, bCreate);
    }

    std::shared_ptr<CMapPointTable> table;
    std::shared_ptr<CNpcTable> npcTable;
    std::shared_ptr<CMainRole> role;
    std::int32_t standingNpcs = 0;
};

// A point starts as no kind with count 1; both copies leave its unique id.
TEST(SceneItemPoint, DefaultsAndCopiesKeepTheUniqueId) {
    SceneItemPoint point;
    EXPECT_EQ(point.m_type, eMapPoint_MatchType::eMatchType_Max);
    EXPECT_EQ(point.m_nCnt, 1);
    EXPECT_EQ(point.m_uOnlyID, 0u);
    // A non-zero id set before the copy is what shows that SetServerData leaves it alone.
    point.m_uOnlyID = 77;
    S_SceneItemPoint server;
    server.m_fPosX = 1.5f;
    server.m_fPosZ = 2.5f;
    server.m_iTileIndex = 9;
    server.m_itype = 4;
    server.m_iID = 3001;
    server.m_nCnt = 2;
    server.m_iRotate = 90;
    // The server's two coordinates become x and z with a height of 0, and its type number 4
    // becomes PickItem.
    point.SetServerData(&server);
    EXPECT_EQ(point.m_vTileCenter, (stage::Vector3{1.5f, 0.0f, 2.5f}));
    EXPECT_EQ(point.m_type, eMapPoint_MatchType::eMatchType_PickItem);
    EXPECT_EQ(point.m_nCnt, 2);
    EXPECT_EQ(point.m_iRotate, 90);
    EXPECT_EQ(point.m_uOnlyID, 77u);
    SceneItemPoint copy;
    // Source and target hold different ids, 77 and 5, so an overwritten id would be noticed.
    copy.m_uOnlyID = 5;
    copy.SetLocalData(&point);
    EXPECT_EQ(copy.m_iID, 3001);
    EXPECT_EQ(copy.m_iTileIndex, 9);
    EXPECT_EQ(copy.m_uOnlyID, 5u);
}

// Two rows show that the list decides and not the kind: the Monster point gets boss 901, and the
// BOSS point, whose row lists no boss, gets monster 811.
TEST_F(MapPointSpawnTest, AMonsterPointPlacesTheFirstBossOfItsListElseTheFirstMonster) {
    auto list = SceneRow(kListRow);
    list->m_lstMonsterID = {801, 802};
    list->m_lstBossID = {901, 902};
    // On a monster point m_nNpcID names a scene row holding the lists, not a creature.
    Point(40001, "Monster")->m_nNpcID = kListRow;
    auto plain = SceneRow(kListRow + 1);
    plain->m_lstMonsterID = {811};
    Point(40002, "BOSS")->m_nNpcID = kListRow + 1;

    for (const auto& [nPoint, nMonster, eType] : {std::tuple{40001, 901, eMapPoint_MatchType::eMatchType_Monster},
                                                  std::tuple{40002, 811, eMapPoint_MatchType::eMatchType_BOSS}}) {
        SCOPED_TRACE(nPoint);
        std::optional<SceneItemPoint> info;
        // False although a monster is placed; the evidence is in the manager, in info and in the
        // role's data.
        EXPECT_FALSE(Create(nPoint, info));
        const auto monster = GameMonsterMgr::GetInstance().Get(static_cast<std::uint64_t>(nPoint));
        ASSERT_TRUE(monster) << "the point id is the unique id";
        EXPECT_EQ(monster->MonsterID(), nMonster);
        EXPECT_TRUE(monster->IsOldMapPoint());
        EXPECT_TRUE(monster->m_bCheckMessage);
        // The monster can be found both by its unique id and by its map point, and the two must
        // lead to the same object.
        EXPECT_EQ(GameMonsterMgr::GetInstance().FindMapPointMonster(nPoint), monster);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->m_iTileIndex, nPoint);
        EXPECT_EQ(info->m_iID, nMonster);
        EXPECT_EQ(info->m_nCnt, 1);
        EXPECT_EQ(info->m_type, eType);
        EXPECT_EQ(info->m_uOnlyID, static_cast<std::uint64_t>(nPoint));
        EXPECT_EQ(Mat(nPoint), (std::pair{nMonster, 1}));
        std::optional<SceneItemPoint> again;
        // A fresh info is used, since the first one is already filled. It stays empty because the
        // point is occupied.
        EXPECT_FALSE(Create(nPoint, again));
        EXPECT_FALSE(again) << "a monster already on the point";
    }
    // The boss list still holds 901 and 902. Nothing is placed all the same, so an empty monster
    // list ends the placement before a boss is considered.
    list->m_lstMonsterID.clear();
    Point(40003, "Monster")->m_nNpcID = kListRow;
    std::optional<SceneItemPoint> none;
    Create(40003, none);
    EXPECT_FALSE(GameMonsterMgr::GetInstance().Get(40003)) << "an empty monster list";
}

TEST_F(MapPointSpawnTest, MaterialsDrawTheirIdAndCountAndTheItemIdIsCutTo16Bits) {
    auto scene = points->m_dic.Find(kSceneRow);
    ASSERT_NE(scene, nullptr);
    // Find gives a pointer to the stored shared pointer, hence the double dereference. The
    // reference lets each case rewrite the one scene row that the rule reads.
    CSceneMapPointPair& row = **scene;
    struct Case {
        const char* name;
        std::vector<std::int32_t> materials;
        std::int32_t min, max;
        std::initializer_list<int> draws;  // the list index, then the count
        std::int32_t id, count;
    };
    // In the first case draw 1 picks the second entry, 3002, and draw 2 is the count. In the
    // second, draw 0 picks 3001 and draw 3 shows that the maximum itself can come up.
    const Case cases[] = {
        {"range 2..2", {3001, 3002}, 2, 2, {1, 2}, 3002, 2},
        {"range 1..3, the top of the range", {3001}, 1, 3, {0, 3}, 3001, 3},
        {"range 1..3, the bottom", {3001}, 1, 3, {0, 1}, 3001, 1},
        {"an item id past 16 bits", {70000}, 1, 1, {0, 1}, 70000, 1},
    };
    std::int32_t nPoint = 41000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row.m_lstMaterialID = c.materials;
        row.m_nMaterialCountMin = c.min;
        row.m_nMaterialCountMax = c.max;
        ++nPoint;
        // Odd numbers become Material and even ones PickItem, so the cases alternate between the
        // two kinds and both must end up saved alike.
        Point(nPoint, nPoint % 2 ? "Material" : "PickItem");
        stage::ChanceSource::GetInstance().QueueDraws(c.draws);
        std::optional<SceneItemPoint> info;
        EXPECT_FALSE(Create(nPoint, info));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->m_type, eMapPoint_MatchType::eMatchType_PickItem) << "both kinds are saved as type 4";
        EXPECT_EQ(info->m_iID, c.id);
        EXPECT_EQ(info->m_nCnt, c.count);
        EXPECT_EQ(info->m_uOnlyID, static_cast<std::uint64_t>(nPoint));
        // The role's data keeps the full id, 70000 in the last case, as does info.
        EXPECT_EQ(Mat(nPoint), (std::pair{c.id, c.count}));
        const auto item = GameDropItemMgr::GetInstance().Get(static_cast<std::uint64_t>(nPoint));
        ASSERT_TRUE(item);
        // Only the item on the ground has the shortened id: 70000 % 65536 = 4464. For 3001 and
        // 3002 the remainder is the id itself.
        EXPECT_EQ(item->GetBaseID(), c.id % 65536);
        EXPECT_EQ(item->GetCount(), c.count);
        EXPECT_TRUE(item->IsOldMapPoint());
    }
    // The draw range is [min, max + 1): a range of 1..3 never draws 4.
    row.m_lstMaterialID = {3001};
    for (std::int32_t i = 0; i < 40; ++i) {
        Point(++nPoint, "Material");
        std::optional<SceneItemPoint> info;
        Create(nPoint, info);
        ASSERT_TRUE(info);
        EXPECT_GE(info->m_nCnt, 1);
        EXPECT_LE(info->m_nCnt, 3);
    }
}

// A picked item leaves the map at once but the server answers its delete
// later: meanwhile the point's placement, run again as the role moves, puts
// nothing back, and a second pick sends no second delete. The answer,
// granted or refused, ends the wait.
TEST_F(MapPointSpawnTest, APickWaitingForItsAnswerIsSentOnceAndItsPointNotPlacedAgain) {
    auto scene = points->m_dic.Find(kSceneRow);
    ASSERT_NE(scene, nullptr);
    (*scene)->m_lstMaterialID = {3001};
    (*scene)->m_nMaterialCountMin = (*scene)->m_nMaterialCountMax = 1;
    // The point id serves as the item's unique id as well, so the same number runs through the
    // placement, the pick and the answer.
    Point(43001, "Material");
    GameDropItemMgr& drops = GameDropItemMgr::GetInstance();
    std::optional<SceneItemPoint> info;
    Create(43001, info);
    ASSERT_TRUE(drops.Get(43001));
    // One call does three things seen below: the item leaves the manager, the point is marked as
    // waiting, and the delete request goes out.
    drops.ProcessPickItemResult(43001, 3001, 1);
    EXPECT_FALSE(drops.Get(43001)) << "the pick takes the item off the map";
    EXPECT_TRUE(drops.IsPickWaiting(43001));
    // Each pass repeats what a moving role causes, a placement followed by a pick. The waiting
    // mark has to stop both.
    for (int frame = 0; frame < 3; ++frame) {
        std::optional<SceneItemPoint> again;
        Create(43001, again);
        EXPECT_FALSE(drops.Get(43001)) << "placed again while its pick waits, frame " << frame;
        drops.ProcessPickItemResult(43001, 3001, 1);
    }
    // Four picks have been made by now, and just the first may have produced a message.
    const auto sent = Sent<Msg_C_S_ReqDelMapElement>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->lOnlyID, 43001);
    EXPECT_EQ(sent[0]->nMapPointID, 43001);

    // The two ids are enough to find the waiting pick. The remaining fields keep their defaults,
    // which this test treats as a refusal.
    Msg_S_C_AckDelMapElement refused;
    refused.lOnlyID = 43001;
    refused.nMapPointID = 43001;
    MapElementNet::OnMsgAckDelMapElement(refused);
    EXPECT_FALSE(drops.IsPickWaiting(43001)) << "a refusal ends the wait too";
}

// An empty material list has nothing to draw from: nothing is placed and
// the point is not marked done.
TEST_F(MapPointSpawnTest, EmptyMaterialAndRandomNpcListsPlaceNothing) {
    // The calls below pass -1 so that the fog record is consulted; without a record they would end
    // before reaching the empty lists.
    CMapInfo& record = Record();
    record.Done(1, true);  // a record with entries, where IsDone reads them
    Point(42001, "Material");
    Point(42002, "NPC");
    for (const std::int32_t nPoint : {42001, 42002}) {
        SCOPED_TRACE(nPoint);
        std::optional<SceneItemPoint> info;
        EXPECT_FALSE(TableCommonWorld::CreateBiology(nPoint, kMap, -1, info, true, true));
        EXPECT_FALSE(info);
        EXPECT_FALSE(Mat(nPoint));
        // An empty list differs from a failed roll, which does mark the point done. Here the point
        // stays open for a later attempt.
        EXPECT_FALSE(record.IsDone(nPoint));
    }
    EXPECT_EQ(GameDropItemMgr::GetInstance().Count(), 0);
    EXPECT_EQ(NpcCount(), 0);
}

// The draws come in a fixed order: the index into the list, the roll against the scene row's rate,
// then the roll against the NPC's own show rate. A failed roll ends the sequence, so the later
// draw is never asked for.
TEST_F(MapPointSpawnTest, ARandomNpcDrawsItsIndexThenTwoRollsAndAFailedRollMarksThePointDone) {
    CSceneMapPointPair& scene = **points->m_dic.Find(kSceneRow);
    scene.m_lstNpcID = {501, 502, 503};
    NpcRow(501, 5000);
    NpcRow(502, 5000);
    NpcRow(503, 5000);
    CMapInfo& record = Record();
    record.Done(1, true);

    // The scene row's rate 0: the first roll always fails.
    scene.m_nNPCRate = 0;
    Point(43001, "NPC");
    // Draw 1 picks 502, then the roll 0 is held against the rate 0. A roll must be below the rate,
    // so even the lowest one fails.
    Draws({1, 0});
    std::optional<SceneItemPoint> info;
    EXPECT_FALSE(TableCommonWorld::CreateBiology(43001, kMap, -1, info, true, true));
    EXPECT_TRUE(record.IsDone(43001));
    EXPECT_FALSE(info);
    EXPECT_EQ(NpcCount(), 0);

    // A given index past the list: the pick is drawn before the index is
    // checked.
    scene.m_nNPCRate = 10000;
    Point(43002, "NPC");
    // A single draw is queued, for the pick. Index 3 is one past the three entries, so the
    // placement ends before a roll is made.
    Draws({0});
    EXPECT_FALSE(Create(43002, info, 3));
    EXPECT_EQ(NpcCount(), 0);

    // The NPC's own show rate refuses 5000 and passes 4999.
    Point(43003, "ExpNpc");
    // Draw 2 picks 503, the roll 0 passes the scene rate of 10000, and 5000 is not below the show
    // rate of 5000. The point counts as done although no NPC appeared.
    Draws({2, 0, 5000});
    EXPECT_FALSE(TableCommonWorld::CreateBiology(43003, kMap, -1, info, true, true));
    EXPECT_TRUE(record.IsDone(43003));

    Point(43004, "TaskNpc");
    // The drawn pick would be 501, but index 2 selects 503. The rolls 9999 and 4999 are the
    // highest that still pass rates of 10000 and 5000.
    Draws({0, 9999, 4999});  // with an index given, the drawn pick gives way to it
    EXPECT_TRUE(Create(43004, info, 2));
    ASSERT_TRUE(info);
    // A TaskNpc point is saved under the common NPC kind, with a count of 0 instead of 1.
    EXPECT_EQ(info->m_type, eMapPoint_MatchType::eMatchType_NPC);
    EXPECT_EQ(info->m_iID, 503);
    EXPECT_EQ(info->m_nCnt, 0);
    EXPECT_EQ(info->m_uOnlyID, 43004u);
    const std::shared_ptr<CNpc> npc = Npc(43004);
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->NpcID(), 503);
    EXPECT_FALSE(npc->IsTransport());
    EXPECT_TRUE(npc->IsOldMapPoint());
    EXPECT_FALSE(npc->m_bShowHUD) << "no record with the fog checks skipped";
    EXPECT_EQ(GameNpcMgr::GetInstance().FindMapPointNpc(43004), npc);
    EXPECT_EQ(Mat(43004), (std::pair{503, 0}));

    // A fixed NPC is no random choice: no new point, false.
    Point(43005, "NPC")->m_nNpcID = 520;
    std::optional<SceneItemPoint> fixed;
    // The NPC comes from the row's m_nNpcID, so no lists or rolls are involved. It is created, yet
    // info stays empty, which leaves the caller nothing to save.
    EXPECT_FALSE(TableCommonWorld::CreateBiology(43005, kMap, -1, fixed, true, true));
    EXPECT_FALSE(fixed);
    ASSERT_TRUE(Npc(43005));
    EXPECT_TRUE(Npc(43005)->m_bShowHUD) << "a record that has not revealed the point";
}

// These kinds take their NPC number from a fixed source: 1 for transports and hidden maps, the
// common settings for fishing areas. None of them fills info.
TEST_F(MapPointSpawnTest, TransportsFishingAreasAndBoxShopsMakeTheirNpcs) {
    CommonXML::Instance().m_nFishAreaNpcID = 640;
    Point(44001, "Transport");
    Point(44002, "HideMap")->m_nFlyMapID = 3300;
    auto fish = Point(44003, "Transport");
    // Changing the kind after insertion works because the tables share this row.
    fish->m_strMatchType = "QuYu";
    std::optional<SceneItemPoint> info;
    for (const std::int32_t n : {44001, 44002, 44003}) EXPECT_FALSE(Create(n, info));
    EXPECT_FALSE(info);
    ASSERT_EQ(NpcCount(), 3);
    // The pointers are checked before the lines below dereference them; an ASSERT ends the test at
    // this point instead of crashing it.
    ASSERT_TRUE(Npc(44001) && Npc(44002) && Npc(44003));
    EXPECT_EQ(Npc(44001)->NpcID(), 1);
    EXPECT_TRUE(Npc(44001)->IsTransport());
    EXPECT_EQ(Npc(44002)->NpcID(), 1);
    EXPECT_TRUE(Npc(44002)->IsTransport());
    // The hidden map's transport has the same NPC number as an ordinary one and is told apart by
    // the map number taken from its row.
    EXPECT_EQ(Npc(44002)->HideMapEnterID(), 3300);
    EXPECT_EQ(Npc(44003)->NpcID(), 640);
    EXPECT_FALSE(Npc(44003)->m_bShowHUD);
    EXPECT_FALSE(Npc(44001)->IsAreaNpc());
    EXPECT_FALSE(Npc(44002)->IsAreaNpc());
    EXPECT_TRUE(Npc(44003)->IsAreaNpc());
    // Puts the shared setting back to 0 and at the same time sets up the last case, in which a
    // fishing point has no NPC to create.
    CommonXML::Instance().m_nFishAreaNpcID = 0;
    Point(44004, "QuYu");
    Create(44004, info);
    EXPECT_FALSE(Npc(44004)) << "no fishing NPC configured";
}

// A box shop's NPC stands on its point, which records the shop's content;
// a shop already standing is left alone.
TEST_F(MapPointSpawnTest, ABoxShopMakesItsNpcAndRecordsItsContent) {
    Point(45001, "BoxShop")->m_nNpcID = 530;
    std::optional<SceneItemPoint> info;
    EXPECT_FALSE(Create(45001, info));
    ASSERT_TRUE(Npc(45001));
    EXPECT_EQ(Npc(45001)->NpcID(), 530);
    EXPECT_FALSE(Npc(45001)->IsAreaNpc());
    EXPECT_EQ(GameNpcMgr::GetInstance().FindMapPointNpc(45001), Npc(45001));
    // Like a random NPC, the shop is recorded with a count of 0, although the call returns false
    // for it.
    EXPECT_EQ(Mat(45001), (std::pair{530, 0}));
    Point(45002, "BoxShop")->m_nNpcID = 531;
    // The NPC occupies the point's number before the rule runs. Its NpcID of 0 would turn into 531
    // if the rule replaced it.
    Standing(45002);
    EXPECT_FALSE(Create(45002, info));
    EXPECT_EQ(Npc(45002)->NpcID(), 0) << "the standing NPC is kept";
    EXPECT_FALSE(Mat(45002));
}

// Each check returns without creating anything, so the order of the steps matters: the case
// without a fog record has to run before Record creates one, and info must still be empty at every
// check for emptiness.
TEST_F(MapPointSpawnTest, TheChecksBeforeTheKindEndQuietly) {
    CSceneMapPointPair& scene = **points->m_dic.Find(kSceneRow);
    scene.m_lstMaterialID = {3001};
    Point(46001, "Material", 100.0f, 100.0f);  // beyond the view distance of 30
    Point(46002, "Material");
    // This point depends on 46002, so the one done mark set below opens it and closes 46002.
    Point(46003, "Material")->m_nPrePointID = 46002;
    std::optional<SceneItemPoint> info;
    EXPECT_FALSE(Create(99999, info)) << "no row";
    EXPECT_FALSE(TableCommonWorld::CreateBiology(46002, 999, 0, info, true, true)) << "no world-map row";
    EXPECT_FALSE(Create(46001, info));
    EXPECT_FALSE(info) << "out of view";
    // The same point would pass with an index of 0; it is the -1 that requires a fog record.
    EXPECT_FALSE(TableCommonWorld::CreateBiology(46002, kMap, -1, info, true, true)) << "no fog record";
    EXPECT_FALSE(info);
    CMapInfo& record = Record();
    record.Done(1, true);
    EXPECT_FALSE(TableCommonWorld::CreateBiology(46003, kMap, -1, info, true, true));
    EXPECT_FALSE(info) << "its pre-point is not done";
    // One mark is tested from both sides: 46002 may not be placed again, and 46003 now may.
    record.Done(46002, true);
    EXPECT_FALSE(TableCommonWorld::CreateBiology(46002, kMap, -1, info, true, true));
    EXPECT_FALSE(info) << "the point is done";
    EXPECT_FALSE(TableCommonWorld::CreateBiology(46003, kMap, -1, info, true, true));
    EXPECT_TRUE(info);
    table->m_dic.Get(46002)->m_nStationID = 4;
    // The successful placement just before has filled info, so it is emptied to make the next
    // check meaningful.
    info.reset();
    // The index 0 skips the done mark, which would otherwise stop 46002 before the station is
    // looked at. The last argument is false because a forced creation is a separate case.
    EXPECT_FALSE(TableCommonWorld::CreateBiology(46002, kMap, 0, info, true, false)) << "another station";
    EXPECT_FALSE(info);
}

// The radius is half the view attribute: 10 gives 5. Point (3, 4) lies exactly 5 away and counts,
// while (3, 4.01) is about 5.008 away and does not.
TEST_F(MapPointSpawnTest, RevealingMasksThePointsWithinHalfTheViewAndShowsTheirNames) {
    role->SetCharAttr(eCharAttr_View, mainrole_slot::WithFloat(0, 10.0f));
    Point(47001, "NPC", 3.0f, 4.0f)->m_nNpcID = 520;   // exactly 5 away
    Point(47002, "NPC", 3.0f, 4.01f)->m_nNpcID = 521;  // just outside
    Point(47003, "Material", -5.0f, 0.0f);
    Point(47004, "ExpNpc", 0.0f, 0.0f, kScene + 1);  // another scene
    // The NPCs are registered under the point numbers, which is how the reveal finds whose name to
    // show.
    const std::shared_ptr<NamedNpc> near = Standing(47001);
    const std::shared_ptr<NamedNpc> far = Standing(47002);
    CMapInfo& record = Record();
    // The position's height of 9 must not count. Measured in three dimensions, every point here
    // would be more than 5 away.
    TableCommonWorld::CheckMapPointIsMask(&record, stage::Vector3{0.0f, 9.0f, 0.0f});
    EXPECT_TRUE(record.IsMask(47001));
    EXPECT_FALSE(record.IsMask(47002));
    EXPECT_TRUE(record.IsMask(47003));
    EXPECT_FALSE(record.IsMask(47004));
    EXPECT_EQ(near->shown, true);
    // An empty optional, so the far NPC's name was not even set to hidden.
    EXPECT_FALSE(far->shown);

    // Through the map fights' hand-placed points, the same rule.
    near->shown.reset();
    TableCommonWorld::CheckMapPointIsMask(&record, stage::Vector3{0.0f, 0.0f, 0.0f});
    EXPECT_EQ(near->shown, true) << "an already masked point shows its name again";

    // Once every row is masked, nothing more happens.
    record.AddMask(47002);
    record.AddMask(47004);
    near->shown.reset();
    TableCommonWorld::CheckMapPointIsMask(&record, stage::Vector3{0.0f, 0.0f, 0.0f});
    // The NPC is still within the radius, but the call now ends before it reaches any point.
    EXPECT_FALSE(near->shown);
    // A missing record is accepted and ignored.
    TableCommonWorld::CheckMapPointIsMask(nullptr, stage::Vector3{});
}

TEST_F(MapPointSpawnTest, AFreshRolesViewOfTwelveMasksOnlyThePointsWithinSix) {
    // The view as the first game stores it: the float's bits in the slot.
    role->SetCharAttr(eCharAttr_View, mainrole_slot::WithFloat(0, 12.0f));
    // The radius is 6: the points at 6.0 and 3.0 fall inside, 6.01 does not. Kinds without an NPC
    // are masked just the same.
    Point(47101, "Material", 6.0f, 0.0f);      // exactly 6 away
    Point(47102, "Material", 0.0f, -3.0f);     // inside
    Point(47103, "Material", 6.01f, 0.0f);     // just outside
    Point(47104, "Material", 600.0f, 600.0f);  // far outside
    TableCommonWorld::CheckMapPointIsMask(&Record(), stage::Vector3{0.0f, 2.0f, 0.0f});

    // What the fog-of-war block keeps of it, read back as the next start does.
    WarOfFogDataInfo& fog = *role->GetCharInfo().m_waroffoginfo;
    // Writing the block and reading it into a new object checks what would survive a restart, not
    // only what the live record holds.
    std::vector<std::uint8_t> bytes = storedform::Stored([&](StreamWrapper& lf) { fog.WriteBlockData(lf); });
    StreamWrapper in(std::make_shared<MemoryByteStream>(bytes));
    // Built without an owner; reading the block back does not need one here.
    WarOfFogDataInfo stored(nullptr);
    ASSERT_TRUE(stored.ReadBlockData(in));
    const CMapInfo* map = stored.GetMapInfoPair(kMap);
    ASSERT_NE(map, nullptr);
    // The total guards against additional marks beyond the four points that are checked one by
    // one.
    EXPECT_EQ(map->GetMaskCount(), 2);
    EXPECT_TRUE(map->IsMask(47101));
    EXPECT_TRUE(map->IsMask(47102));
    EXPECT_FALSE(map->IsMask(47103));
    EXPECT_FALSE(map->IsMask(47104));
}

// The reveal around the walking role (the role asks it on each step), on
// the record of the current map.
TEST_F(MapPointSpawnTest, TheWalkingRolesCheckRevealsOnTheCurrentRecord) {
    role->SetCharAttr(eCharAttr_View, mainrole_slot::WithFloat(0, 12.0f));
    Point(47201, "Material", 5.0f, 0.0f);
    Point(47202, "Material", 7.0f, 0.0f);
    CMapInfo& record = Record();
    // The role has a record by now, but MapScenePoints has not been told of it, so the check must
    // do nothing instead of failing on the missing pointer.
    MapScenePoints::CheckMask(stage::Vector3{0.0f, 0.0f, 0.0f});
    EXPECT_EQ(record.GetMaskCount(), 0) << "no current map record yet";
    // From here the check writes into this very record, which is why the reference obtained
    // earlier shows the marks.
    MapScenePoints::ChangeMapInfo(&record);
    MapScenePoints::CheckMask(stage::Vector3{0.0f, 0.0f, 0.0f});
    // A view of 12 reveals up to 6 away: 5 is inside, 7 is not.
    EXPECT_TRUE(record.IsMask(47201));
    EXPECT_FALSE(record.IsMask(47202));
}

TEST_F(MapPointSpawnTest, ForgettingAMapDropsTheRecordsOfItsScenesPoints) {
    Point(48001, "Material");
    Point(48002, "Material", 0.0f, 0.0f, kScene + 1);
    BaseDataInfo& base = *role->GetCharInfo().m_baseinfo;
    base.AddMat(48001, 3001, 1);
    base.AddMat(48002, 3002, 1);
    // Takes a map number and clears by scene: points whose row names scene 70 lose their record,
    // the one in scene 71 keeps its own.
    TableCommonWorld::ClearSaveData(kMap);
    EXPECT_FALSE(Mat(48001));
    EXPECT_EQ(Mat(48002), (std::pair{3002, 1}));
}

// A role that arrives on a map may already stand inside a navigation volume. Requiring it to leave
// once keeps it from being sent on at once.
TEST_F(MapPointSpawnTest, ANavigationPointTransportsOnlyAfterTheRoleHasLeftItOnce) {
    // The map leads on: a transport is the flight to the next map.
    const auto here = Map(kMap, kScene, Kind::Explore);
    // The test installs the map anew, so the link to the scene row that SetUp made is set again.
    here->m_nRandMonsterMaxLevel = kSceneRow;
    // The transport's destination is read from this field, so the flight must ask for map 8.
    here->m_nNextMap = kMap + 1;
    Map(kMap + 1, kScene + 1, Kind::Explore);
    GameState::GetInstance().SetCurMapID(kMap);
    // Collects the destinations of the requests sent so far. The list keeps growing, so later
    // checks compare totals and not just the newest request.
    const auto flights = [] {
        std::vector<std::int32_t> maps;
        for (const auto* m : Sent<Msg_C_S_ReqFlyToMap>()) maps.push_back(m->nMapID);
        return maps;
    };
    ASSERT_FALSE(role->m_bIsFristMoveing);
    TableCommonWorld::ProcessCollider(nullptr, "NavPoint_01");
    EXPECT_TRUE(flights().empty());
    // The name starts like a navigation point but belongs to a dropped item. Leaving it must not
    // count as leaving the point.
    TableCommonWorld::ProcessColliderExit(nullptr, "NavPoint_01_DropItem");
    EXPECT_FALSE(role->m_bIsFristMoveing);
    // This exit sets the flag that the next entry looks at; the same entry had no effect before
    // it.
    TableCommonWorld::ProcessColliderExit(nullptr, "NavPoint_01");
    EXPECT_TRUE(role->m_bIsFristMoveing);
    TableCommonWorld::ProcessCollider(nullptr, "NavPoint_01");
    EXPECT_EQ(flights(), std::vector<std::int32_t>{kMap + 1});

    stage::LogCapture log;
    // These names are ignored without a flight and without an error, including an empty one and
    // the dropped item whose name starts like a navigation point.
    for (const char* quiet : {"", "NavPoint_DropItem", "DropItem_3", "Monster_2"}) {
        TableCommonWorld::ProcessCollider(nullptr, quiet);
    }
    EXPECT_EQ(flights().size(), 1u);
    EXPECT_FALSE(log.Contains(stage::LogLevel::Error, "错误的MapPoint类型"));
    // A prefix that is neither ignored nor known is reported in the log.
    TableCommonWorld::ProcessCollider(nullptr, "Stone_1");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "错误的MapPoint类型"));
}

// The monster manager's refresh (no running index, timed, not forced) and
// the main role's building (forced, its NPCs untimed, then its monsters
// timed, on the current map's number) reach the rule; the building saves
// the points the rule chose now with request 48.
TEST_F(MapPointSpawnTest, TheCallersPlaceTheirPointsAndTheBuildingSavesWhatTheRuleChose) {
    auto list = SceneRow(kListRow);
    list->m_lstMonsterID = {801};
    Point(49001, "Monster")->m_nNpcID = kListRow;
    std::optional<SceneItemPoint> point;
    // Index 0, timed and not forced. Unlike a building's creatures, this point is placed by a
    // plain call, and the caller receives its content in point.
    TableCommonWorld::CreateBiology(49001, kMap, 0, point, true, false);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->m_iID, 801);
    EXPECT_TRUE(GameMonsterMgr::GetInstance().Get(49001));

    Point(49002, "NPC", 90.0f, 90.0f)->m_nNpcID = 520;  // out of reach: a building's creature all the same
    Point(49003, "Monster")->m_nNpcID = kListRow;
    Point(49004, "Monster");  // no list row: nothing made, the next still is
    Point(49005, "Monster")->m_nNpcID = kListRow;
    // Installs the row of building 9, the number that the role's call is given below.
    tablefixture::Install<CFlyMapTable, CFlyMapTableFixture>({{{"m_nID", "9"}}});
    MasterDataInfo& master = *role->GetCharInfo().m_masterinfo;
    // The building's NPC is registered with it here, while its monsters go into a list of their
    // own.
    master.AddEnterBuildInfo(9, 49002);
    // The 0 in the list stands for no point and must be passed over without ending the loop, just
    // as 49004 is.
    for (std::int32_t monster : {49003, 0, 49004, 49005}) master.m_lstEnterBuildMonster.push_back(monster);
    // The building has no map argument, so its points are placed on the current map, which has to
    // be set first.
    GameState::GetInstance().SetCurMapID(kMap);
    role->AddFlyMapBuildInfo(9);
    EXPECT_EQ(role->GetEnterBuildID(), 9);
    EXPECT_TRUE(Npc(49002)) << "a fixed NPC is made and gives no point to save";
    EXPECT_TRUE(GameMonsterMgr::GetInstance().Get(49003));
    EXPECT_FALSE(GameMonsterMgr::GetInstance().Get(49004));
    EXPECT_TRUE(GameMonsterMgr::GetInstance().Get(49005));
    // The two new monsters travel in one message, not in one message each.
    const auto saves = Sent<Msg_C_S_ReqSaveMapElement>();
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_TRUE(saves[0]->vecElement);
    std::vector<std::int32_t> tiles;
    // An empty entry becomes -1, so it would show up in the comparison instead of crashing the
    // test.
    for (const auto& saved : *saves[0]->vecElement) tiles.push_back(saved ? saved->m_iTileIndex : -1);
    // Left out are 49001, which was placed before the building, the fixed NPC 49002, the 0 and
    // 49004, which made nothing.
    EXPECT_EQ(tiles, (std::vector<std::int32_t>{49003, 49005}));
    EXPECT_EQ(saves[0]->nElementMaxCount, 2);

    // Entering again makes nothing new and saves nothing again.
    role->AddFlyMapBuildInfo(9);
    // The count is still 1: the monsters already stand on their points, so the rule yields no
    // content and no second message goes out.
    EXPECT_EQ(Sent<Msg_C_S_ReqSaveMapElement>().size(), 1u);

    std::optional<SceneItemPoint> none;
    // Even a forced call does not put a second monster on an occupied point.
    EXPECT_FALSE(TableCommonWorld::CreateBiology(49001, kMap, 0, none, true, true)) << "the monster is already there";
    // The game state is shared beyond this test, so the current map is set back to none.
    GameState::GetInstance().SetCurMapID(0);
}

}  // namespace
