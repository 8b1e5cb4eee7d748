// The main role's task monsters, task NPCs, the building it enters with the
// save of its points (the creatures the rule makes there: MapPointSpawnTest),
// the building and area nodes of the current scene's model, the flight
// inside a map on the navigation agent with its position log, the station
// of the scene's block and the position reset. The role is the player
// manager's main role; the station's task monsters are the hub's row.

#include "tests/Tervalo/Creatures/CreatureTestSupport.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/CTaskMonster.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "TervaloUtil/Tables/CFlyMapTableFixture.h"
#include "TervaloUtil/Tables/CMapPointTableFixture.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Creatures/SceneStandSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace crttest {
namespace {

using tablefixture::Install;

constexpr std::uint32_t kNavModel = 230;
// Building 9 has a row in the fly map table and owns the points 12, 15 and 30. The tests use 10 as
// a building without points and 11 as one without a row.
constexpr std::int32_t kBuild = 9;
constexpr std::uint32_t kSceneID = 9001;

// Unlike a role built directly, this one comes from the player manager, so code that asks the
// manager for the main role gets the same object.
class MainRoleBuildingsTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        DataBlockFactoryManager::ResetInstance();
        // The blocks have to be registered before CreateMaster, because the role's master and base
        // data are used by nearly every test here.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        MsgMgrInstance::ResetInstance();
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        GameState::GetInstance().SetCurMapID(3);
        Install<CFlyMapTable, CFlyMapTableFixture>({{{"m_nID", "9"}}, {{"m_nID", "10"}}});
        Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "3"}}});
        // Block B2 belongs to station 4. InBlock("B2") therefore makes 4 the current station,
        // which decides which task monster stands at once.
        Install<CStationTable, CStationTableFixture>({{{"m_nID", "4"}, {"m_strBlockName", "B2"}}});
        // Points 12, 15 (NPCs) and 30 (a monster) stand in building 9; 40 and 41 outside.
        Install<CMapPointTable, CMapPointTableFixture>({
            {{"m_nID", "12"}, {"m_nFlyMapID", "9"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "77"}},
            {{"m_nID", "15"}, {"m_nFlyMapID", "9"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "78"}},
            {{"m_nID", "30"}, {"m_nFlyMapID", "9"}, {"m_strMatchType", "Monster"}},
            {{"m_nID", "40"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "79"}},
            {{"m_nID", "41"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "80"}},
        });
    }
    void TearDown() override {
        if (sceneModel) {
            // The scene holds a plain pointer to the model that sceneModel owns. It must be
            // cleared before the node and the model are destroyed, or the scene would point at
            // freed memory.
            if (Scene* scene = SceneManager::GetInstance().GetCurScene()) scene->CurSceneModel = nullptr;
            stage::World::GetInstance().DestroyImmediate(sceneModel->GetObject());
            sceneModel.reset();
        }
        role->CurStateSlot().reset();
        role->Destroy();
        role.reset();
        GameNpcMgr::ResetInstance();
        GameGrowMgr::ResetInstance();
        // The monsters are taken down while their manager still exists, and the manager is reset
        // after that.
        GameMonsterMgr::GetInstance().CleanUp(false);
        GameMonsterMgr::ResetInstance();
        CSceneMapPointTable::ResetStatics();
        CommonXML::ResetInstance();
        scenestand::Leave();
        GameMain::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        CFlyMapTable::m_instance = nullptr;
        CWorldMapCfgTable::ResetStatics();
        CStationTable::m_instance = nullptr;
        CMapPointTable::m_instance = nullptr;
        CQuestTable::m_instance = nullptr;
        DataBlockFactoryManager::ResetInstance();
        CreatureTest::TearDown();
    }
    // This reads through the master block without a check, so it must not be called in the test
    // that sets the block to null.
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }
    // The role stands in the block of the current scene.
    static void InBlock(const std::string& block) { scenestand::Stand(kSceneID).CurSceneBlockName = block; }
    // The current scene's model with the nodes of a path made below its root.
    stage::SceneNode* SceneNode(const std::string& path) {
        // The model is made on the first call and reused by later ones, so the paths of one test
        // hang below the same root.
        if (!sceneModel) {
            sceneModel = std::make_unique<scenestand::SceneModel>(stage::World::GetInstance().CreateNode("SceneModel"));
            scenestand::Stand(kSceneID).CurSceneModel = sceneModel.get();
        }
        stage::SceneNode* node = sceneModel->GetObject();
        std::size_t from = 0;
        while (from <= path.size()) {
            // When no slash is left, find gives npos and min turns it into the path's length, so
            // the last name is cut correctly. For "A/B", slash is 1 and then 3, and from becomes
            // 4, which is past the length 3 and ends the loop.
            const std::size_t slash = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, slash - from);
            stage::SceneNode* child = node->FindChild(name);
            // A node that exists is reused, so EnterBuild_9 and EnterBuild_10 end up below the
            // same EnterBuild node.
            if (child == nullptr) child = stage::World::GetInstance().CreateNode(name, node);
            node = child;
            from = slash + 1;
        }
        return node;
    }
    void OnNavModel(const stage::Vector3& pos) {
        DynModel(kNavModel, R"([{"type": "nav.follower"}])");
        role->m_ent = Shared(Make(kNavModel, pos));
        // An ASSERT in a helper leaves the helper and not the test, so a test goes on after a
        // failure here and would then meet a role without an agent.
        ASSERT_NE(role->GetNav(), nullptr);
    }
    // The save requests (48) queued so far: the point ids of each and its count.
    static std::vector<std::pair<std::vector<std::int32_t>, std::int32_t>> Saves() {
        std::vector<std::pair<std::vector<std::int32_t>, std::int32_t>> out;
        for (const Msg_C_S_ReqSaveMapElement* msg : msgtest::Queued<Msg_C_S_ReqSaveMapElement>()) {
            auto& [ids, count] = out.emplace_back();
            count = msg->nElementMaxCount;
            // A message without a list still appears in the result, with no ids and its count. A
            // null point in a list shows as -1 instead of being dropped, so the number of ids
            // stays true.
            if (!msg->vecElement) continue;
            for (const auto& point : *msg->vecElement) ids.push_back(point ? point->m_iTileIndex : -1);
        }
        return out;
    }

    std::shared_ptr<CMainRole> role;
    std::unique_ptr<scenestand::SceneModel> sceneModel;
};

TEST_F(MainRoleBuildingsTest, AQuestsTaskMonstersTakeTheTaskMonsterIds) {
    // A bar separates the monsters and a star their fields. The first one reads as difficulty 2, x
    // 10.5, the other coordinate 20 and station 4; the other two belong to stations 7 and 8.
    Install<CQuestTable, CQuestTableFixture>({{{"m_nID", "57"}, {"m_strTaskMonster", "2*10.5*20*4|3*1*2*7|1*4*5*8"}}});
    const std::shared_ptr<const CQuestPair> quest = CQuestTable::Instance()->GetQuestPair(57);
    ASSERT_EQ(quest->m_lstTaskMonster.size(), 3u);
    InBlock("B2");
    // The monsters of difficulty 2 are monster 21; the role sees 30 far.
    auto diffs = std::make_shared<CSceneMapPointTable>();
    auto diff = std::make_shared<CSceneMapPointPair>();
    diff->m_nID = 2;
    diff->m_lstMonsterID = {21};
    diffs->m_dic.Set(2, diff);
    CSceneMapPointTable::m_instance = diffs;
    // The role has no model and so stands at the origin. The first monster is about 22.6 away, the
    // root of 10.5 * 10.5 + 20 * 20, which is within 30.
    CommonXML::Instance().m_fViewDistance = 30.0f;

    role->AddTaskMonster(quest.get());
    // The current station's (4) monster stands at once; the others wait.
    const auto standing = GameMonsterMgr::GetInstance().Get(185701);
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->MonsterID(), 21);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 1);
    const auto monsters = Master().GetTaskMonsterList(3);
    ASSERT_TRUE(monsters);
    // The record takes in the whole quest, although one monster stands; those of other stations
    // are kept for later.
    ASSERT_EQ(monsters->size(), 3u);
    EXPECT_EQ((*monsters)[0].m_lOnlyID, 185701);
    EXPECT_EQ((*monsters)[2].m_lOnlyID, 185703);
    EXPECT_FLOAT_EQ((*monsters)[0].m_fPosX, 10.5f);
    EXPECT_EQ((*monsters)[0].GetMonsterDiff(), 2);
    EXPECT_EQ((*monsters)[2].m_nStationID, 8);

    // Map ids 0 and -1 are no real maps, so nothing may be recorded under them. The checks come
    // after the map is set back to 3, and map 0 then has no list at all.
    for (std::int32_t map : {0, -1}) {
        GameState::GetInstance().SetCurMapID(map);
        role->AddTaskMonster(quest.get());
    }
    GameState::GetInstance().SetCurMapID(3);
    role->AddTaskMonster(nullptr);
    const std::vector<CTaskMonsterElement> none;
    role->AddTaskMonster(&none, 58);
    role->AddTaskMonster(nullptr, 58);
    EXPECT_EQ(Master().GetTaskMonsterList(3)->size(), 3u);
    EXPECT_FALSE(Master().GetTaskMonsterList(0));
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 1) << "a standing monster is not made twice";
    // The same monsters under quest 58 get other ids and count as new, so the list grows from 3 to
    // 6. Under quest 57 they would have been recognised.
    role->AddTaskMonster(&quest->m_lstTaskMonster, 58);
    EXPECT_EQ(Master().GetTaskMonsterList(3)->size(), 6u);
}

// Without the rule's tables (no scene map point rows) no point is chosen
// and nothing is saved; what the rule makes: MapPointSpawnTest.
TEST_F(MainRoleBuildingsTest, ABuildingWithNothingChosenSavesNothing) {
    Master().AddEnterBuildInfo(kBuild, 12);
    // Id 0 has no map point row. Like the valid point 12, it must pass through without leading to
    // a save.
    Master().GetEnterBuildList(kBuild)->push_back(0);
    Master().AddEnterBuildMonster(30);
    role->AddFlyMapBuildInfo(kBuild);  // no scene model: the creatures are still asked for
    EXPECT_EQ(role->GetEnterBuildID(), kBuild);
    EXPECT_TRUE(Saves().empty());
    EXPECT_EQ(Master().m_lstEnterBuildMonster, std::vector<std::int32_t>{30}) << "the clear flag was off";

    // A building without a row makes nothing.
    role->AddFlyMapBuildInfo(11);
    // The building id is recorded even though building 11 has no row; what is left out is its
    // creatures.
    EXPECT_EQ(role->GetEnterBuildID(), 11);
    EXPECT_TRUE(Saves().empty());
}

TEST_F(MainRoleBuildingsTest, EnteringAndLeavingSwitchTheBuildingNodes) {
    stage::SceneNode* inside = SceneNode("EnterBuild/EnterBuild_9");
    stage::SceneNode* other = SceneNode("EnterBuild/EnterBuild_10");
    // The node starts switched off and its neighbour switched on, so both checks below can pass
    // only if entering really changes the two.
    inside->SetActive(false);
    role->AddFlyMapBuildInfo(kBuild);
    EXPECT_TRUE(inside->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());  // every child was switched off first
    // The reference turns null once its node is destroyed, which lets the test tell a collider
    // that was dropped from the list from one that is really gone.
    const stage::NodeRef collider = stage::World::GetInstance().CreateNode("BuildCollider")->Ref();
    role->m_lstEnterBuildColliderObj.push_back(collider);
    Master().AddEnterBuildMonster(30);

    // The first flag empties the building's monster list and the second takes the models. With the
    // second off, the collider node must survive, although the building is left and its node
    // switched off.
    role->ClearFlyMapBuildInfo(true, false);
    EXPECT_EQ(role->GetEnterBuildID(), 0);
    EXPECT_FALSE(inside->ActiveSelf());
    EXPECT_TRUE(Master().m_lstEnterBuildMonster.empty());
    EXPECT_NE(collider.Get(), nullptr);

    // Clearing the models takes the map's NPCs, growing plots and monsters.
    ASSERT_TRUE(GameNpcMgr::GetInstance().Register(std::make_shared<CNpc>(102, false)));
    ASSERT_TRUE(GameGrowMgr::GetInstance().Create(tEntity_Class_Grow, 103));
    GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 101, false);
    ASSERT_EQ(GameMonsterMgr::GetInstance().Count(), 1);
    role->ClearFlyMapBuildInfo(false, true);
    EXPECT_EQ(GameNpcMgr::GetInstance().GetNpcCount(), 0);
    EXPECT_EQ(GameGrowMgr::GetInstance().GetGrowCount(), 0);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 0);
    EXPECT_TRUE(role->m_lstEnterBuildColliderObj.empty());
    // The clear empties the collider list at once but only queues the nodes for destruction, so
    // the reference turns null after this flush and not before.
    stage::World::GetInstance().FlushDestroys();
    EXPECT_EQ(collider.Get(), nullptr);
}

TEST_F(MainRoleBuildingsTest, TheExitIsTheLastChildWithATravelCollider) {
    EXPECT_EQ(role->GetEnterBuildExitPos(kBuild), stage::Vector3(0.0f, 0.0f, 0.0f));  // no scene model
    SceneNode("EnterBuild/EnterBuild_10");
    EXPECT_EQ(role->GetEnterBuildExitPos(kBuild), stage::Vector3(0.0f, 0.0f, 0.0f));  // no node
    struct Child {
        const char* name;
        bool exit;
        stage::Vector3 pos;
    };
    // Two children carry a travel collider. Gate must win over Door as the later one, and Sign,
    // the last child, must not be taken because it has none.
    for (const Child& c : {Child{"Door", true, {1, 0, 1}}, Child{"Lamp", false, {2, 0, 2}},
                           Child{"Gate", true, {5, 0, 6}}, Child{"Sign", false, {7, 0, 7}}}) {
        stage::SceneNode* n = SceneNode(std::string("EnterBuild/EnterBuild_9/") + c.name);
        n->GetPlacement().SetLocalPosition(c.pos);
        if (c.exit) n->AddComponent<FlyColliderCtrl>();
    }
    SceneNode("EnterBuild/EnterBuild_9")->GetPlacement().SetLocalPosition({10, 0, 0});
    // The result is a world position: the building at (10, 0, 0) plus the gate's local (5, 0, 6).
    EXPECT_EQ(role->GetEnterBuildExitPos(kBuild), stage::Vector3(15.0f, 0.0f, 6.0f));
}

TEST_F(MainRoleBuildingsTest, FlyingInsideAMapPlacesTheRoleWithItsAgentOff) {
    role->IsOpenRolePosLog(true);
    // The log switch is on, yet a flight that cannot take place sends nothing and does not stop
    // the movement.
    role->FlyToMap(4.0f, 0.0f, 6.0f);  // no model, no agent
    EXPECT_TRUE(msgtest::Queued<Msg_C_S_ReqChangeMainRolePos>().empty());
    EXPECT_FALSE(role->m_bColliderStopMove);

    OnNavModel({1.0f, 0.0f, 3.0f});
    role->GetCharInfo().m_baseinfo->m_bFirstGame = false;
    role->FlyToMap(4.0f, 0.0f, 6.0f);
    EXPECT_TRUE(role->m_bColliderStopMove);
    // The agent is off while the role is placed and has to be on again afterwards, or the role
    // could not walk from its new position.
    EXPECT_TRUE(role->GetNav()->Enabled());
    EXPECT_EQ(role->GetPos(), stage::Vector3(4.0f, 0.0f, 6.0f));
    // The map id comes from the game state, set to 3 in SetUp, and the new position is also stored
    // in the base data, not just on the model.
    EXPECT_EQ(mainrole_slot::Int32(role->GetCharAttr(eCharAttr_CurMapID)), 3);
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_vecPos, stage::Vector3(4.0f, 0.0f, 6.0f));
    const auto logs = msgtest::Queued<Msg_C_S_ReqChangeMainRolePos>();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->strInfo.Value(), "MainRole-FlyToMap");
    EXPECT_FLOAT_EQ(logs[0]->fPosX, 4.0f);

    // The server takes the log only while its switch is on.
    role->IsOpenRolePosLog(false);
    role->FlyToMap(5.0f, 0.0f, 6.0f);
    EXPECT_EQ(role->GetPos(), stage::Vector3(5.0f, 0.0f, 6.0f));
    EXPECT_EQ(msgtest::Queued<Msg_C_S_ReqChangeMainRolePos>().size(), 1u);
}

TEST_F(MainRoleBuildingsTest, BuildingListsFollowTheMapPoints) {
    // The caller passes a map point and the building is found through its row: point 12 leads to
    // building 9. Point 40 has no building and 99 has no row, so neither is added.
    role->AddEnterBuildInfo(12);
    role->AddEnterBuildInfo(40);  // not in a building
    role->AddEnterBuildInfo(99);  // no row
    ASSERT_NE(role->GetEnterBuildNpc(kBuild), nullptr);
    EXPECT_EQ(*role->GetEnterBuildNpc(kBuild), std::vector<std::int32_t>{12});
    role->DelEnterBuildInfo(12);
    // Deleting the last point leaves an empty list, not a missing one. That differs from a
    // building that was not filled, for which the getter gives null.
    EXPECT_TRUE(role->GetEnterBuildNpc(kBuild)->empty());

    // The NPC list is filled only when the building has none; hidden task NPCs stay out.
    Master().SetTaskNpc(15, false);
    role->InitEnterBuildInfo(10);
    EXPECT_EQ(role->GetEnterBuildNpc(10), nullptr);
    Master().DelEnterBuildInfo(kBuild);
    // The emptied list from above would count as present and stop the filling, so the whole
    // dictionary is cleared before building 9 is set up again.
    Master().m_dicEnterBuildInfo.Clear();
    role->InitEnterBuildInfo(kBuild);
    // Points 12 and 15 both belong to building 9, but 15 was recorded as hidden and is left out.
    // The monster point 30 goes to its own list.
    EXPECT_EQ(*role->GetEnterBuildNpc(kBuild), std::vector<std::int32_t>{12});
    EXPECT_EQ(*role->GetEnterBuildMonster(), std::vector<std::int32_t>{30});
    // An id that is not in the list is ignored, so the 30 is still there for the next call to
    // remove.
    role->DelEnterBuildMonster(99);
    role->DelEnterBuildMonster(30);
    EXPECT_TRUE(role->GetEnterBuildMonster()->empty());
}

TEST_F(MainRoleBuildingsTest, TaskNpcsStationsAndThePositionReset) {
    EXPECT_TRUE(role->IsTaskNpcShowByID(79));  // nothing recorded
    Master().SetTaskNpc(0, false);
    // Records are made by map point but asked for by NPC: point 40 is NPC 79 and point 41 is NPC
    // 80. NPC 81 has no point and counts as shown, so hiding takes a recorded false.
    Master().SetTaskNpc(40, false);
    Master().SetTaskNpc(41, true);
    EXPECT_FALSE(role->IsTaskNpcShowByID(79));
    EXPECT_TRUE(role->IsTaskNpcShowByID(80));
    EXPECT_TRUE(role->IsTaskNpcShowByID(81));

    EXPECT_EQ(role->GetCurStationID(), 0);  // no scene
    EXPECT_EQ(role->GetCurBlockName(), "");
    InBlock("Nowhere");
    // A block that no station names gives -1, while having no scene at all gives 0, so a caller
    // can tell the two apart.
    EXPECT_EQ(role->GetCurStationID(), -1);
    InBlock("B2");
    EXPECT_EQ(role->GetCurBlockName(), "B2");
    EXPECT_EQ(role->GetCurStationID(), 4);

    // Without a model the role stands at the origin: any map wants a reset.
    EXPECT_TRUE(role->IsNeedReResetPos(2));
    // The model stands away from the origin, so from here the answer depends on the recorded map
    // alone.
    OnNavModel({1.0f, 0.0f, 3.0f});
    EXPECT_FALSE(role->IsNeedReResetPos(2));
    role->SetNeedReResetPos(2);
    EXPECT_TRUE(role->IsNeedReResetPos(2));
    // The request is kept for map 2 and does not apply to map 5. Standing at the origin, as at the
    // end of this test, asks for a reset whatever the map.
    EXPECT_FALSE(role->IsNeedReResetPos(5));
    role->ClearNeedReResetPos();
    EXPECT_FALSE(role->IsNeedReResetPos(2));
    role->SetPos(0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(role->IsNeedReResetPos(5));
}

TEST_F(MainRoleBuildingsTest, WithoutTheMasterBlockNothingIsKept) {
    // From here the calls run without the block that keeps the building, NPC and monster records.
    // They must return without effect: the lists read as null, the building id as 0, and an NPC as
    // shown.
    role->GetCharInfo().m_masterinfo = nullptr;
    Install<CQuestTable, CQuestTableFixture>({{{"m_nID", "57"}, {"m_strTaskMonster", "2*10.5*20*7"}}});
    role->AddTaskMonster(CQuestTable::Instance()->GetQuestPair(57).get());
    role->AddFlyMapBuildInfo(kBuild);
    role->AddEnterBuildInfo(12);
    role->InitEnterBuildInfo(kBuild);
    role->DelEnterBuildMonster(30);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 0);
    EXPECT_TRUE(Saves().empty());
    EXPECT_EQ(role->GetEnterBuildID(), 0);
    EXPECT_EQ(role->GetEnterBuildNpc(kBuild), nullptr);
    EXPECT_EQ(role->GetEnterBuildMonster(), nullptr);
    EXPECT_TRUE(role->IsTaskNpcShowByID(79));
}

}  // namespace
}  // namespace crttest
