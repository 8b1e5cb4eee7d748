// The main role on its model: the fog's viewer and the hero lights found when
// it loads, the view range on the fog mask and the point light, the light
// tweens, the foot sound, the frame's other steps, the positions and the
// developer command, over the real sound manager, server-fight manager,
// result boxes, camera and message queue.

#include "tests/Tervalo/Creatures/CreatureTestSupport.h"

#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/Entity/CombineEntityFactory.h"
#include "Stage/core/MethodTable.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/render/LightSource.h"
#include "Stage/scene/World.h"
#include "Stage/tween/EaseCurve.h"
#include "Stage/tween/ValueTweener.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ChatCommon.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Shops/ExchData.h"
#include "TervaloUtil/Tables/CSoundTable.h"
#include "TervaloUtil/Tables/CSoundTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "tests/Tervalo/Input/PointerPickSupport.h"
#include "tests/Tervalo/MainRole/SentPositionsSupport.h"

namespace crttest {
namespace {

constexpr std::int32_t kGame = 5, kProbe = 7, kFight = 8;
constexpr std::uint32_t kRoleModel = 220;
// A unit box a collection point stands on.
constexpr std::uint32_t kHerbModel = 221;

// Records the steps a light tween reports, as the light's animation does.
class LightSteps : public stage::CopyableComponent<LightSteps> {
public:
    void RegisterMethods(stage::MethodTable& methods) override {
        methods.AddWith<float>("IntensityValueUpdate", [this](const float& v) { intensities.push_back(v); });
        methods.AddWith<float>("RangeValueUpdate", [this](const float& v) { ranges.push_back(v); });
    }
    std::vector<float> intensities, ranges;
};

// A collection point of the monster manager that stays alive without hit
// points.
class LiveHerbs : public CMonster {
public:
    explicit LiveHerbs(std::uint64_t uid) : CMonster(tEntity_Class_Collect, tEntity_Class_Collect, uid, false) {}
    bool IsDied() override { return false; }
};

class MainRoleViewTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        SoundManager::ResetInstance();
        GamePointMgr::ResetInstance();
        EntityManager::AddFactory(std::make_shared<CombineEntityFactory>());
        CommonXML::Instance().m_nResID_Role = kRoleModel;
        DynModel(kRoleModel, R"([{"type": "nav.follower"}])",
                 R"([{"name": "HeroLight", "active": false, "components": [{"type": "render.light",
                        "settings": {"range": 4, "intensity": 1}}]},
                     {"name": "Body", "children": [{"name": "HeroExploreLight", "active": false,
                        "components": [{"type": "render.light", "settings": {"range": 6, "intensity": 2}}]}]},
                     {"name": "Point light", "components": [{"type": "render.light"}]},
                     {"name": "FogOfWarMask", "transform": {"scale": [1, 2, 1]}}])");
        role = std::make_shared<CMainRole>(1001);
        role->m_ent = Shared(Make(kRoleModel));
        ASSERT_TRUE(role->m_ent && role->m_ent->GetObject());
        State(kGame);
    }
    void TearDown() override {
        if (fog) stage::World::GetInstance().DestroyImmediate(fog);
        GameMainCamera::ent.reset();
        role->CurStateSlot().reset();
        role->Destroy();
        role.reset();
        GamePlayerMgr::ResetInstance();
        SoundManager::ResetInstance();
        CSoundTable::ResetStatics();
        ExchData::ResetInstance();
        // The fight manager of the process back to unverified fights.
        ServerFightMgrEx::Instance().InitServerDataEx("1|0|0|10");
        ServerFightMgrEx::Instance().ClearData();
        GamePointMgr::ResetInstance();
        GameState::GetInstance().MapShowType(eMapType_MainCity);
        DeveloperTools::ResetToDefaults();
        CWorldMapCfgTable::ResetStatics();
        DataBlockFactoryManager::ResetInstance();
        CreatureTest::TearDown();
    }
    static void State(std::int32_t state) {
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(state));
    }
    stage::SceneNode* Child(const std::string& path) const { return role->m_ent->GetObject()->FindChild(path); }
    static stage::LightSource* Light(stage::SceneNode* n) { return n->GetComponent<stage::LightSource>(); }
    void View(float v) {
        role->SetCharAttr(eCharAttr_View, mainrole_slot::WithFloat(role->GetCharAttr(eCharAttr_View), v));
    }
    // The fog of war of the main camera.
    void Fog() {
        fog = stage::World::GetInstance().CreateNode("GameMainCamera");
        fog->AddComponent<FogOfWar3D>();
        ASSERT_NE(FogOfWar3D::Instance, nullptr);
    }

    // The chat commands (ChatCommon) queued for the server.
    static std::vector<std::string> ChatCommands() {
        std::vector<std::string> out;
        const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
        for (int i = 0; i < queue.Count(); ++i) {
            if (const auto* m = dynamic_cast<const Msg_C_S_ChatCommon*>(queue.Get(i).get()))
                out.emplace_back(m->strChatCommon);
        }
        return out;
    }

    std::shared_ptr<CMainRole> role;
    stage::SceneNode* fog = nullptr;
};

TEST_F(MainRoleViewTest, LoadingFindsTheLightsSetsTheFogViewerTheAgentSpeedAndTheView) {
    View(40.0f);
    // Without the fog of war only the view is applied.
    role->OnEntityLoaded(role->m_ent.get(), nullptr);
    EXPECT_FALSE(role->HeroLightGo.Get());
    EXPECT_EQ(Light(Child("Point light"))->Range(), 40.0f);

    Fog();
    CommonXML::Instance().m_fRoleMoveSpeed = 6.5f;
    role->OnEntityLoaded(role->m_ent.get(), nullptr);
    EXPECT_EQ(FogOfWar3D::Instance->m_viewer.Get(), role->m_ent->GetObject());
    EXPECT_EQ(role->HeroLightGo.Get(), Child("HeroLight"));
    EXPECT_EQ(role->HeroExploreLightGo.Get(), Child("Body/HeroExploreLight"));
    EXPECT_EQ(role->GetNav()->speed, 6.5f);
}

TEST_F(MainRoleViewTest, TheViewRangeScalesTheFogMaskAndSetsThePointLight) {
    View(40.0f);
    const stage::Vector3 scale = Child("FogOfWarMask")->GetPlacement().LocalScale();
    EXPECT_EQ(scale.x, 40.0f * 0.125f);
    EXPECT_EQ(scale.y, 2.0f);
    EXPECT_EQ(scale.z, 40.0f * 0.125f);
    EXPECT_EQ(Light(Child("Point light"))->Range(), 40.0f);
    EXPECT_EQ(role->m_objRoleLight.Get(), Child("Point light"));
    role->ShowMainRoleLight(false);
    EXPECT_FALSE(Child("Point light")->ActiveSelf());

    // An exploration map with its own view uses it; a fight map keeps the range.
    auto maps = std::make_shared<CWorldMapCfgTable>();
    auto explore = std::make_shared<CWorldMapCfgPair>();
    explore->m_nFightBack = 3;
    explore->m_fDefineView = 24.0f;
    auto fight = std::make_shared<CWorldMapCfgPair>();
    fight->m_fTitleCol = fight->m_fTitleRow = fight->m_fFightTitleSize = 1.0f;
    maps->m_dic.Add(30, explore);
    maps->m_dic.Add(40, fight);
    CWorldMapCfgTable::m_instance = maps;
    GameState::GetInstance().SetCurMapID(30);
    role->RefeashView();
    EXPECT_EQ(Light(Child("Point light"))->Range(), 24.0f);
    GameState::GetInstance().SetCurMapID(40);
    View(50.0f);
    EXPECT_EQ(Light(Child("Point light"))->Range(), 24.0f);

    // Nothing before the model is loaded.
    role->m_ent.reset();
    role->UpdateView(10.0f);
}

TEST_F(MainRoleViewTest, HeroLightsSetAtOnceOrTweenUnderTheirNames) {
    EXPECT_FALSE(role->SetHeroLight(5.0f, 1.0f, 1.0f, false));
    Fog();
    role->OnEntityLoaded(role->m_ent.get(), nullptr);
    stage::SceneNode* hero = Child("HeroLight");
    stage::SceneNode* explore = Child("Body/HeroExploreLight");

    EXPECT_TRUE(role->SetHeroExploreLight(3.0f, 0.5f, 1.0f, false));
    EXPECT_TRUE(explore->ActiveSelf());
    EXPECT_FALSE(hero->ActiveSelf());
    EXPECT_EQ(Light(explore)->Range(), 15.0f);
    EXPECT_EQ(Light(explore)->Intensity(), 0.5f);

    auto* steps = hero->AddComponent<LightSteps>();
    EXPECT_TRUE(role->SetHeroLight(8.0f, 3.0f, 2.0f, true));
    EXPECT_TRUE(hero->ActiveSelf());
    EXPECT_FALSE(explore->ActiveSelf());
    stage::ValueTweener& tweens = stage::ValueTweener::For(*hero);
    EXPECT_TRUE(tweens.IsRunning("HEROLIGHTINTENSITY"));
    EXPECT_TRUE(tweens.IsRunning("HEROLIGHTRANGE"));
    tweens.Advance(0.5f, 0.5f);
    ASSERT_EQ(steps->intensities.size(), 1u);
    ASSERT_EQ(steps->ranges.size(), 1u);
    const float eased = stage::EaseCurve::Evaluate(13, 0.25f);
    EXPECT_NEAR(steps->intensities[0], 1.0f + (3.0f - 1.0f) * eased, 1e-5f);
    EXPECT_NEAR(steps->ranges[0], 4.0f + (8.0f - 4.0f) * eased, 1e-5f);

    // Without lerp nothing starts and the running tweens keep going.
    EXPECT_TRUE(role->SetHeroLight(9.0f, 4.0f, 2.0f, false));
    EXPECT_EQ(tweens.Count(), 2u);
    EXPECT_EQ(Light(hero)->Range(), 9.0f);
    // Asked again with lerp, the running ones are replaced, not doubled.
    EXPECT_TRUE(role->SetHeroLight(9.0f, 4.0f, 2.0f, true));
    EXPECT_EQ(tweens.Count(), 2u);
    EXPECT_TRUE(role->SetHeroExploreLight(1.0f, 1.0f, 1.0f, true));
    EXPECT_TRUE(stage::ValueTweener::For(*explore).IsRunning("HEROEXPLORELIGHTRANGE"));
    EXPECT_TRUE(stage::ValueTweener::For(*explore).IsRunning("HEROEXPLORELIGHTINTENSITY"));

    // A light object without a light component.
    stage::World::GetInstance().Destroy(hero->GetComponent<stage::LightSource>());
    stage::World::GetInstance().FlushDestroys();
    EXPECT_FALSE(role->SetHeroLight(1.0f, 1.0f, 1.0f, false));
}

TEST_F(MainRoleViewTest, TheFrameInstallsTheFootSoundAndRunsItsOtherSteps) {
    // The foot sound's row plays in the UI group.
    tablefixture::Install<CSoundTable, CSoundTableFixture>(
        {{{"m_nid", "23"}, {"m_strType", "UI"}, {"m_nResourceID", "41"}}});
    CSoundTable::LoadEnumType();
    // A verified fight waiting five seconds for its actions, and a result
    // box to show once the town is back.
    ServerFightMgrEx& fights = ServerFightMgrEx::Instance();
    fights.InitServerDataEx("2|1|1|15");
    ASSERT_FALSE(fights.CanSendWin()) << "the actions are not ready: the wait starts";
    ASSERT_EQ(fights.GetOverWaitTime(), 5.0f);
    ExchData::Instance().m_bNeedShowCard = true;

    role->SetPos(3.0f, 4.0f, 3.0f);
    role->Update(1.0f, 0.1f);
    ASSERT_TRUE(role->m_pHelper.Get());
    EXPECT_EQ(SoundManager::GetInstance().GroupSounds(eSG_UI), nullptr) << "no step yet";
    role->m_pHelper->LeftFootOnGround();
    EXPECT_NE(SoundManager::GetInstance().GroupSounds(eSG_UI), nullptr) << "the step's sound";
    EXPECT_FLOAT_EQ(fights.GetOverWaitTime(), 4.9f) << "the frame counts the fight's wait down";
    EXPECT_FALSE(ExchData::Instance().m_bNeedShowCard) << "the town takes the result box's turn";
    // In the town the role is lifted to height 10 and its position saved.
    EXPECT_EQ(role->GetPos().y, 10.0f);
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_vecPos.x, 3.0f);

    // Exploration without a generated map or the big minimap: the border
    // and the marker have no owner, and the frame goes on.
    State(kProbe);
    role->SetPos(5.0f, 6.0f, 3.0f);
    role->Update(1.1f, 0.1f);
    EXPECT_EQ(role->GetPos().y, 3.0f);
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_vecPos.x, 5.0f);

    // A fight leaves the saved position alone, and so does a role without a
    // model, which has no position of its own.
    State(kFight);
    role->SetPos(7.0f, 6.0f, 3.0f);
    role->Update(1.2f, 0.1f);
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_vecPos.x, 5.0f);
    State(kGame);
    role->m_ent.reset();
    role->Update(1.3f, 0.1f);
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_vecPos.x, 5.0f);
}

TEST_F(MainRoleViewTest, PositionsGoToTheBaseBlockAndTheLastOnesAreSent) {
    sentpositions::SentPositions sent(role);
    role->SetPos(2.0f, 3.0f, 1.0f);
    const stage::Vector3 first = role->GetPos();
    role->SetLastPos();
    EXPECT_EQ(role->GetLastPos(), first);
    role->SetPos(4.0f, 5.0f, 1.0f);
    role->SetLastExpPos();
    EXPECT_EQ(role->GetLastExpPos(), role->GetPos());
    EXPECT_EQ(role->GetLastPos(), first);
    EXPECT_EQ(first.x, 2.0f);
    EXPECT_EQ(sent.LastPositions(), 2);
    ASSERT_NE(sent.LastPosition(), nullptr);
    EXPECT_EQ(sent.LastPosition()->fPosX, 2.0f) << "the last position, not the exploration one";

    CommonXML::Instance().m_fViewDistance = 5.0f;
    EXPECT_TRUE(role->IsInDistance(7.0f, 9.0f));
    EXPECT_FALSE(role->IsInDistance(7.1f, 9.0f));
    EXPECT_TRUE(role->IsMainRoleObj(role->m_ent->GetObject()));
    EXPECT_FALSE(role->IsMainRoleObj(nullptr));
    EXPECT_TRUE(role->IsInMainCity());
    GameState::GetInstance().SetCurMapID(2);
    EXPECT_FALSE(role->IsInMainCity());
}

TEST_F(MainRoleViewTest, PicksFightMapsAndTheDeveloperCommand) {
    const sentpositions::SentPositions sent(role);  // the queue the command goes to
    EXPECT_FALSE(role->IsClickMoveInvalid());
    ASSERT_TRUE(picktest::PickAt({1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(role->IsClickMoveInvalid()) << "the ground picked";
    // A collection point standing there is picked with the ground.
    DynModel(kHerbModel, R"([{"type": "phys.box"}])");
    auto herbs = std::make_shared<LiveHerbs>(77);
    herbs->m_ent = Shared(Make(kHerbModel));
    herbs->m_ent->SetUserString(CreatureUserString::LogicModelID, "77");
    herbs->m_ent->GetObject()->SetLayer(9);
    herbs->m_ent->GetObject()->GetPlacement().SetWorldPosition({1.0f, 0.0f, 1.0f});
    ASSERT_TRUE(GameMonsterMgr::GetInstance().Register(herbs));
    ASSERT_TRUE(picktest::PickAt({1.0f, 0.0f, 1.0f}));
    ASSERT_EQ(GamePointMgr::GetInstance().CurPickResult().CurPickCreature, herbs);
    EXPECT_FALSE(role->IsClickMoveInvalid());
    GamePointMgr::ResetInstance();
    herbs->Destroy();

    EXPECT_FALSE(role->InUnContorl());
    GameState::GetInstance().MapShowType(eMapType_Fight);
    EXPECT_TRUE(role->InUnContorl());

    // A server command ("#...") goes out as a chat command.
    GlobleConfig::DefaultCommond("#addmoney 100");
    {
        stage::LogCapture log;
        role->SendCommand();
        EXPECT_TRUE(ChatCommands().empty());
        EXPECT_EQ(log.Messages().size(), 1u);
    }
    DeveloperTools::SetOn(true);
    role->SendCommand();
    EXPECT_EQ(ChatCommands(), std::vector<std::string>{"#addmoney 100"});
}

TEST_F(MainRoleViewTest, TheSetUpMakesTheModelTheCameraTarget) {
    role->m_ent.reset();
    ASSERT_TRUE(role->InitConfigureAndChangeModel());
    ASSERT_TRUE(role->m_ent);
    EXPECT_EQ(GameMainCamera::ent.lock(), role->m_ent);
}

}  // namespace
}  // namespace crttest
