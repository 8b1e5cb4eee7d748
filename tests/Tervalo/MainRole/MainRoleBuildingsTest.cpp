// The main role's task monsters, task NPCs, the building it enters with the
// creatures and the save of its points, the building and area nodes of the
// scene model, the flight inside a map on the navigation agent, the station,
// the town screen's names and the position reset.

#include "tests/Tervalo/Creatures/CreatureTestSupport.h"

#include "Stage/nav/PathFollower.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/CTaskMonster.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/World/SceneItemPoint.h"
#include "TervaloUtil/Tables/CFlyMapTableFixture.h"
#include "TervaloUtil/Tables/CMapPointTableFixture.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace crttest {
namespace {

using tablefixture::Install;

constexpr std::uint32_t kNavModel = 230;
constexpr std::int32_t kBuild = 9;

struct Created {
    std::int32_t point, mapNumber, index;
    bool time, create;
    bool operator==(const Created&) const = default;
};

struct BuildHost : MainRoleHost {
    std::int64_t CreateOnlyID(std::int32_t nClass, bool bFlag, std::int64_t lBase) override {
        bases.emplace_back(nClass, lBase);
        return MainRoleHost::CreateOnlyID(nClass, bFlag, lBase);
    }
    void CreateTaskMonster(std::int32_t station) override { stations.push_back(station); }
    bool CreateBiology(std::int32_t point, std::int32_t mapNumber, std::int32_t index, SceneItemPoint& out, bool bTime,
                       bool bCreate) override {
        created.push_back({point, mapNumber, index, bTime, bCreate});
        out.m_iID = point;
        return point != refused;
    }
    void ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t count, bool bCheck) override {
        std::vector<std::int32_t> ids;
        for (const SceneItemPoint& p : points) ids.push_back(p.m_iID);
        saves.push_back(ids);
        saveCounts.push_back(count);
        checks.push_back(bCheck);
    }
    void ReqChangeMainRolePos(const std::string& tag, const stage::Vector3& pos) override { posLogs.emplace_back(tag, pos); }
    void ClearOtherModel(bool flag) override { clears.push_back(flag); }
    void ClearLastMapName() override { ++lastNameClears; }
    void AddFlyName(FlyColliderCtrl& ctrl) override { flyNames.push_back(ctrl.m_FlyMapID); }
    void AddBuildName(BuildColliderCtrl& ctrl) override { buildNames.push_back(ctrl.m_nBuildID); }
    bool HasCurScene() override { return hasScene; }
    stage::SceneNode* CurSceneModelObject() override { return model.Get(); }
    std::string CurSceneBlockName() override { return block; }

    std::int32_t refused = -1;
    bool hasScene = false;
    stage::NodeRef model;
    std::string block;
    std::vector<std::pair<std::int32_t, std::int64_t>> bases;
    std::vector<std::int32_t> stations;
    std::vector<Created> created;
    std::vector<std::vector<std::int32_t>> saves;
    std::vector<std::int32_t> saveCounts;
    std::vector<bool> checks;
    std::vector<std::pair<std::string, stage::Vector3>> posLogs;
    std::vector<bool> clears;
    int lastNameClears = 0;
    std::vector<std::int32_t> flyNames, buildNames;
};

class MainRoleBuildingsTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        roleHost = std::make_shared<BuildHost>();
        CMainRole::SetHost(roleHost);
        role = std::make_shared<CMainRole>(1001);
        GameState::GetInstance().SetCurMapID(3);
        Install<CFlyMapTable, CFlyMapTableFixture>({{{"m_nID", "9"}}, {{"m_nID", "10"}}});
        Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "3"}}});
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
        if (roleHost->model) stage::World::GetInstance().DestroyImmediate(roleHost->model.Get());
        role->CurStateSlot().reset();
        role->Destroy();
        role.reset();
        CMainRole::SetHost(nullptr);
        GameMain::ResetInstance();
        CFlyMapTable::m_instance = nullptr;
        CWorldMapCfgTable::ResetStatics();
        CStationTable::m_instance = nullptr;
        CMapPointTable::m_instance = nullptr;
        CQuestTable::m_instance = nullptr;
        DataBlockFactoryManager::ResetInstance();
        CreatureTest::TearDown();
    }
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }
    // The scene model's root with the nodes of a path made below it.
    stage::SceneNode* SceneNode(const std::string& path) {
        if (!roleHost->model) roleHost->model = stage::World::GetInstance().CreateNode("SceneModel")->Ref();
        roleHost->hasScene = true;
        stage::SceneNode* node = roleHost->model.Get();
        std::size_t from = 0;
        while (from <= path.size()) {
            const std::size_t slash = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, slash - from);
            stage::SceneNode* child = node->FindChild(name);
            if (child == nullptr) child = stage::World::GetInstance().CreateNode(name, node);
            node = child;
            from = slash + 1;
        }
        return node;
    }
    void OnNavModel(const stage::Vector3& pos) {
        DynModel(kNavModel, R"([{"type": "nav.follower"}])");
        role->m_ent = Shared(Make(kNavModel, pos));
        ASSERT_NE(role->GetNav(), nullptr);
    }

    std::shared_ptr<BuildHost> roleHost;
    std::shared_ptr<CMainRole> role;
};

TEST_F(MainRoleBuildingsTest, AQuestsTaskMonstersTakeTheTaskMonsterIds) {
    Install<CQuestTable, CQuestTableFixture>({{{"m_nID", "57"}, {"m_strTaskMonster", "2*10.5*20*7|3*1*2*7|1*4*5*8"}}});
    const std::shared_ptr<const CQuestPair> quest = CQuestTable::Instance()->GetQuestPair(57);
    ASSERT_EQ(quest->m_lstTaskMonster.size(), 3u);
    roleHost->hasScene = true;
    roleHost->block = "B2";

    role->AddTaskMonster(quest.get());
    EXPECT_EQ(roleHost->bases, (std::vector<std::pair<std::int32_t, std::int64_t>>{{33, 5701}, {33, 5702}, {33, 5703}}));
    EXPECT_EQ(roleHost->stations, std::vector<std::int32_t>{4});
    const auto monsters = Master().GetTaskMonsterList(3);
    ASSERT_TRUE(monsters);
    ASSERT_EQ(monsters->size(), 3u);
    EXPECT_EQ((*monsters)[0].m_lOnlyID, 185701);
    EXPECT_EQ((*monsters)[2].m_lOnlyID, 185703);
    EXPECT_FLOAT_EQ((*monsters)[0].m_fPosX, 10.5f);
    EXPECT_EQ((*monsters)[0].GetMonsterDiff(), 2);
    EXPECT_EQ((*monsters)[2].m_nStationID, 8);

    roleHost->bases.clear();
    for (std::int32_t map : {0, -1}) {
        GameState::GetInstance().SetCurMapID(map);
        role->AddTaskMonster(quest.get());
    }
    GameState::GetInstance().SetCurMapID(3);
    role->AddTaskMonster(nullptr);
    const std::vector<CTaskMonsterElement> none;
    role->AddTaskMonster(&none, 58);
    role->AddTaskMonster(nullptr, 58);
    EXPECT_TRUE(roleHost->bases.empty());
    EXPECT_EQ(roleHost->stations.size(), 1u);
}

TEST_F(MainRoleBuildingsTest, ABuildingsCreaturesAreMadeAndSavedWithTheirRunningIndex) {
    Master().AddEnterBuildInfo(kBuild, 12);
    Master().GetEnterBuildList(kBuild)->push_back(0);
    Master().AddEnterBuildInfo(kBuild, 15);
    Master().AddEnterBuildMonster(30);
    role->SetEnterBuildID(kBuild, false);

    role->AddFlyMapBuildInfo(kBuild);  // no scene model: still made and saved
    EXPECT_EQ(role->GetEnterBuildID(), kBuild);
    EXPECT_EQ(roleHost->created,
              (std::vector<Created>{{12, 3, 0, false, true}, {15, 3, 1, false, true}, {30, 3, 2, true, true}}));
    EXPECT_EQ(roleHost->saves, (std::vector<std::vector<std::int32_t>>{{12, 15, 30}}));
    EXPECT_EQ(roleHost->saveCounts, std::vector<std::int32_t>{3});
    EXPECT_EQ(roleHost->checks, std::vector<bool>{true});
    EXPECT_EQ(roleHost->lastNameClears, 0);  // the clear flag was off

    // A point that gives nothing back is not saved; the index still runs.
    roleHost->created.clear();
    roleHost->refused = 15;
    GameState::GetInstance().SetCurMapID(5);  // no world-map row: map number 0
    role->AddFlyMapBuildInfo(kBuild);
    EXPECT_EQ(roleHost->created.back(), (Created{30, 0, 2, true, true}));
    EXPECT_EQ(roleHost->saves.back(), (std::vector<std::int32_t>{12, 30}));

    // A building without a row makes nothing.
    roleHost->created.clear();
    role->AddFlyMapBuildInfo(11);
    EXPECT_EQ(role->GetEnterBuildID(), 11);
    EXPECT_TRUE(roleHost->created.empty());
}

TEST_F(MainRoleBuildingsTest, EnteringAndLeavingSwitchTheBuildingNodes) {
    stage::SceneNode* inside = SceneNode("EnterBuild/EnterBuild_9");
    stage::SceneNode* other = SceneNode("EnterBuild/EnterBuild_10");
    inside->SetActive(false);
    role->AddFlyMapBuildInfo(kBuild);
    EXPECT_TRUE(inside->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());  // every child was switched off first
    const stage::NodeRef collider = stage::World::GetInstance().CreateNode("BuildCollider")->Ref();
    role->m_lstEnterBuildColliderObj.push_back(collider);
    Master().AddEnterBuildMonster(30);

    role->ClearFlyMapBuildInfo(true, false);
    EXPECT_EQ(role->GetEnterBuildID(), 0);
    EXPECT_FALSE(inside->ActiveSelf());
    EXPECT_TRUE(Master().m_lstEnterBuildMonster.empty());
    EXPECT_EQ(roleHost->lastNameClears, 1);
    EXPECT_TRUE(roleHost->clears.empty());
    EXPECT_NE(collider.Get(), nullptr);

    role->ClearFlyMapBuildInfo(false, true);
    EXPECT_EQ(roleHost->lastNameClears, 1);
    EXPECT_EQ(roleHost->clears, std::vector<bool>{true});
    EXPECT_TRUE(role->m_lstEnterBuildColliderObj.empty());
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
    for (const Child& c : {Child{"Door", true, {1, 0, 1}}, Child{"Lamp", false, {2, 0, 2}},
                           Child{"Gate", true, {5, 0, 6}}, Child{"Sign", false, {7, 0, 7}}}) {
        stage::SceneNode* n = SceneNode(std::string("EnterBuild/EnterBuild_9/") + c.name);
        n->GetPlacement().SetLocalPosition(c.pos);
        if (c.exit) n->AddComponent<FlyColliderCtrl>();
    }
    SceneNode("EnterBuild/EnterBuild_9")->GetPlacement().SetLocalPosition({10, 0, 0});
    EXPECT_EQ(role->GetEnterBuildExitPos(kBuild), stage::Vector3(15.0f, 0.0f, 6.0f));
}

TEST_F(MainRoleBuildingsTest, FlyingInsideAMapPlacesTheRoleWithItsAgentOff) {
    role->FlyToMap(4.0f, 0.0f, 6.0f);  // no model, no agent
    EXPECT_TRUE(roleHost->posLogs.empty());
    EXPECT_FALSE(role->m_bColliderStopMove);

    OnNavModel({1.0f, 0.0f, 3.0f});
    role->GetCharInfo().m_baseinfo->m_bFirstGame = false;
    role->FlyToMap(4.0f, 0.0f, 6.0f);
    EXPECT_TRUE(role->m_bColliderStopMove);
    EXPECT_TRUE(role->GetNav()->Enabled());
    EXPECT_EQ(role->GetPos(), stage::Vector3(4.0f, 0.0f, 6.0f));
    EXPECT_EQ(mainrole_slot::Int32(role->GetCharAttr(eCharAttr_CurMapID)), 3);
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_vecPos, stage::Vector3(4.0f, 0.0f, 6.0f));
    ASSERT_EQ(roleHost->posLogs.size(), 1u);
    EXPECT_EQ(roleHost->posLogs[0].first, "MainRole-FlyToMap");
    EXPECT_EQ(roleHost->posLogs[0].second, stage::Vector3(4.0f, 0.0f, 6.0f));
}

TEST_F(MainRoleBuildingsTest, BuildingListsFollowTheMapPoints) {
    role->AddEnterBuildInfo(12);
    role->AddEnterBuildInfo(40);  // not in a building
    role->AddEnterBuildInfo(99);  // no row
    ASSERT_NE(role->GetEnterBuildNpc(kBuild), nullptr);
    EXPECT_EQ(*role->GetEnterBuildNpc(kBuild), std::vector<std::int32_t>{12});
    role->DelEnterBuildInfo(12);
    EXPECT_TRUE(role->GetEnterBuildNpc(kBuild)->empty());

    // The NPC list is filled only when the building has none; hidden task NPCs stay out.
    Master().SetTaskNpc(15, false);
    role->InitEnterBuildInfo(10);
    EXPECT_EQ(role->GetEnterBuildNpc(10), nullptr);
    Master().DelEnterBuildInfo(kBuild);
    Master().m_dicEnterBuildInfo.Clear();
    role->InitEnterBuildInfo(kBuild);
    EXPECT_EQ(*role->GetEnterBuildNpc(kBuild), std::vector<std::int32_t>{12});
    EXPECT_EQ(*role->GetEnterBuildMonster(), std::vector<std::int32_t>{30});
    role->DelEnterBuildMonster(99);
    role->DelEnterBuildMonster(30);
    EXPECT_TRUE(role->GetEnterBuildMonster()->empty());
}

TEST_F(MainRoleBuildingsTest, TaskNpcsStationsNamesAndThePositionReset) {
    EXPECT_TRUE(role->IsTaskNpcShowByID(79));  // nothing recorded
    Master().SetTaskNpc(0, false);
    Master().SetTaskNpc(40, false);
    Master().SetTaskNpc(41, true);
    EXPECT_FALSE(role->IsTaskNpcShowByID(79));
    EXPECT_TRUE(role->IsTaskNpcShowByID(80));
    EXPECT_TRUE(role->IsTaskNpcShowByID(81));

    EXPECT_EQ(role->GetCurStationID(), 0);  // no scene
    EXPECT_EQ(role->GetCurBlockName(), "");
    roleHost->hasScene = true;
    roleHost->block = "Nowhere";
    EXPECT_EQ(role->GetCurStationID(), -1);
    roleHost->block = "B2";
    EXPECT_EQ(role->GetCurStationID(), 4);

    stage::SceneNode* points = SceneNode("Points");
    auto* fly = points->AddComponent<FlyColliderCtrl>();
    auto* build = points->AddComponent<BuildColliderCtrl>();
    const stage::ComponentRef<FlyColliderCtrl> flyRef(fly);
    const stage::ComponentRef<BuildColliderCtrl> buildRef(build);
    fly->m_FlyMapID = 0;
    build->m_nBuildID = 6;
    GameMain::GetInstance().SetGameState(GameMain::eProbe);
    role->AddFlyName(flyRef);
    role->AddBuildName(buildRef);
    EXPECT_TRUE(roleHost->flyNames.empty());
    EXPECT_TRUE(roleHost->buildNames.empty());
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    role->AddFlyName(flyRef);
    role->AddBuildName(buildRef);
    fly->m_FlyMapID = -1;
    build->m_nBuildID = 0;
    role->AddFlyName(flyRef);
    role->AddBuildName(buildRef);
    role->AddFlyName(stage::ComponentRef<FlyColliderCtrl>());
    role->AddBuildName(stage::ComponentRef<BuildColliderCtrl>());
    EXPECT_EQ(roleHost->flyNames, std::vector<std::int32_t>{0});
    EXPECT_EQ(roleHost->buildNames, std::vector<std::int32_t>{6});

    // Without a model the role stands at the origin: any map wants a reset.
    EXPECT_TRUE(role->IsNeedReResetPos(2));
    OnNavModel({1.0f, 0.0f, 3.0f});
    EXPECT_FALSE(role->IsNeedReResetPos(2));
    role->SetNeedReResetPos(2);
    EXPECT_TRUE(role->IsNeedReResetPos(2));
    EXPECT_FALSE(role->IsNeedReResetPos(5));
    role->ClearNeedReResetPos();
    EXPECT_FALSE(role->IsNeedReResetPos(2));
    role->SetPos(0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(role->IsNeedReResetPos(5));
}

TEST_F(MainRoleBuildingsTest, WithoutTheMasterBlockNothingIsKept) {
    role->GetCharInfo().m_masterinfo = nullptr;
    Install<CQuestTable, CQuestTableFixture>({{{"m_nID", "57"}, {"m_strTaskMonster", "2*10.5*20*7"}}});
    role->AddTaskMonster(CQuestTable::Instance()->GetQuestPair(57).get());
    role->AddFlyMapBuildInfo(kBuild);
    role->AddEnterBuildInfo(12);
    role->InitEnterBuildInfo(kBuild);
    role->DelEnterBuildMonster(30);
    EXPECT_TRUE(roleHost->bases.empty());
    EXPECT_TRUE(roleHost->created.empty());
    EXPECT_TRUE(roleHost->saves.empty());
    EXPECT_EQ(role->GetEnterBuildID(), 0);
    EXPECT_EQ(role->GetEnterBuildNpc(kBuild), nullptr);
    EXPECT_EQ(role->GetEnterBuildMonster(), nullptr);
    EXPECT_TRUE(role->IsTaskNpcShowByID(79));
}

}  // namespace
}  // namespace crttest
