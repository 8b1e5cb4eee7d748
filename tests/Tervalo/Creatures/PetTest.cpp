// Pets in the world: the model set-up and its loaded steps (scale, floating
// body over grounded shadows, layer, agent, follow camera), following the
// main role every half second, keeping beside the fighter, the height rules,
// death, and nothing happening without a model, a row or a fighter.

#include "CreatureTestSupport.h"
#include "SceneStandSupport.h"

#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "HaldenEngine/Entity/CombineEntityFactory.h"
#include "HaldenEngine/Scene/AStar.h"
#include "Stage/core/LogSink.h"
#include "Stage/nav/NavData.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/WalkerController.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/PlayerCamera.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/World.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "TervaloUtil/Tables/CPetTableFixture.h"
#include "Utilites/Config/GlobleConfig.h"
#include "tests/Tervalo/Input/PointerPickSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace crttest {
namespace {

// Builds pets on small model documents and checks what loading, frame updates and direct calls to
// the single checks do to them. Pet() sets a pet up, delivers its model and places it, while
// Role() creates the main role in GamePlayerMgr, where the pets look for it. Frame() moves the
// shared clock and updates one pet, so the timing of the others stands still. Map, game state,
// scene and table rows live in process-wide instances and statics, so they have to be set before
// the pet that reads them is loaded, and they are reset between tests.
constexpr std::uint32_t kPetModel = 601, kCopyModel = 602, kRoleModel = 603, kFighterModel = 604;
// Pet rows: 1 floats 0.8 above its shadows at map scale 1.5; 2 stands on the
// ground; 3 names a model that does not exist.
constexpr std::int32_t kFloating = 1, kGrounded = 2;

// The command the creature took last: its state's pending one, else its state.
StateID Commanded(const CBiology& c) {
    // A pushed command may still wait in the state for the next pass, so it is read before the
    // state itself; otherwise a pet told to move would still report its old state. A creature
    // without a state gives StateID_Null.
    const auto& s = c.CurState();
    if (!s) return StateID_Null;
    return s->m_command ? s->m_command->m_StateID() : s->m_StateID();
}

class PetTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        AStar::ResetStatics();
        EntityManager::AddFactory(std::make_shared<BoneEntityFactory>());
        EntityManager::AddFactory(std::make_shared<CombineEntityFactory>());
        // Two shadow nodes with different names and one plain node under the root, so a test can
        // tell which children are moved against the floating height.
        DynModel(kPetModel, R"([{"type": "render.skinned"}, {"type": "nav.follower"}])",
                 R"([{"name": "Root_node", "children": [{"name": "foot_shadow"}, {"name": "Body"},
                                                        {"name": "shadow2"}]}])");
        // The copy model has a walker because the photo test needs a character controller to see
        // switched off.
        DynModel(kCopyModel, R"([{"type": "phys.walker", "settings": {"center": [0, 1, 0], "radius": 0.4, "height": 2}}])");
        tablefixture::Install<CPetTable, CPetTableFixture>({
            {{"m_nID", "1"}, {"m_nResID", "601"}, {"m_fMapBodyScale", "1.5"}, {"m_fHight", "0.8"}},
            {{"m_nID", "2"}, {"m_nResID", "601"}, {"m_fMapBodyScale", "1"}},
            {{"m_nID", "3"}, {"m_nResID", "999"}},
        });
        GamePlayerMgr::ResetInstance();
        PlayerCamera::ResetStatics();
        GameData::ResetInstance();
        // The main role's map is the logic hub's, kept in the shared state;
        // the hub is made first, as it starts on no map.
        GameLogicManager::GetInstance();
        GameState::GetInstance().SetGameState(GameState::eGame);
        // Map 1 serves as the main town in these tests; the camera test uses map 5 for a place
        // outside it.
        GameState::GetInstance().SetCurMapID(1);
    }
    void TearDown() override {
        // Pets and the main role are destroyed while the managers they use still stand; the resets
        // follow, and the base fixture goes last. Not each test makes a role, hence the check.
        for (const auto& p : pets) p->Destroy();
        pets.clear();
        if (const auto role = GamePlayerMgr::GetInstance().GetMaster()) role->Destroy();
        GamePlayerMgr::ResetInstance();
        GameLogicManager::ResetInstance();
        GamePointMgr::ResetInstance();
        PlayerCamera::ResetStatics();
        GameData::ResetInstance();
        scenestand::Leave();
        stage::NavigationService::ResetInstance();
        CPetTable::ResetStatics();
        AStar::ResetStatics();
        CreatureTest::TearDown();
    }

    // A pet of the row, set up and loaded, standing at the place.
    std::shared_ptr<CPet> Pet(std::int32_t row, const stage::Vector3& at = {0.0f, 0.0f, 0.0f}, bool battle = false,
                              std::uint64_t uid = 0) {
        // The uid counts from 800 by the pets made so far, taken before this one is stored: the
        // first pet of a test is 800, the second 801.
        auto pet = std::make_shared<CPet>(uid != 0 ? uid : 800 + pets.size());
        pet->PetID(row);
        // Set before the model loads, because the loaded steps depend on it: a battle pet is sent
        // to stand and gets a steering agent.
        pet->InBattle = battle;
        pets.push_back(pet);
        manager.Add(pet);
        // When the set-up fails, as for a missing row, the pet is returned without a model and
        // without being placed; TearDown still destroys it.
        if (!pet->InitConfigureAndChangeModel()) return pet;
        Deliver();
        pet->SetPos(at);
        return pet;
    }
    // The main role on a model at the place.
    std::shared_ptr<CMainRole> Role(const stage::Vector3& at) {
        DynModel(kRoleModel, "[]");
        // Created through the manager, since the pets find their role by GetMaster(); a role made
        // by hand would not be followed.
        auto role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        role->m_ent = Shared(Make(kRoleModel));
        // The qualified name calls CBiology's SetPos directly, whatever a derived class makes of
        // it.
        role->CBiology::SetPos(at);
        return role;
    }
    static void NoRole() {
        // Destroyed before the manager is reset, so that the role's clean-up runs and GetMaster()
        // is null afterwards.
        if (const auto role = GamePlayerMgr::GetInstance().GetMaster()) role->Destroy();
        GamePlayerMgr::ResetInstance();
    }
    // The current scene: a 2D map or a 3D one.
    static void StandInScene(bool b2D) { scenestand::Stand(b2D ? 2 : 1, b2D ? eAutoGenMapType_2D : eAutoGenMapType_3D); }
    // The follow cameras' template, a disabled camera as a document has it.
    void FollowCameraTemplate() {
        stage::SceneNode* n = stage::World::GetInstance().CreateNode("FollowCameras");
        // The node stays inactive until both components are disabled, so neither is ever enabled
        // on an active node.
        n->SetActive(false);
        n->AddComponent<stage::CameraView>()->SetEnabled(false);
        n->AddComponent<PlayerCamera>()->SetEnabled(false);
        n->SetActive(true);
        GameData::ResetInstance();
    }
    // The path starts below the model's top node. The pet must have a loaded model, as nothing is
    // checked on the way.
    static stage::SceneNode* Node(const CPet& pet, const char* path) {
        return pet.GetEntity()->GetObject()->FindChild(path);
    }
    static void Frame(CPet& pet, float dt) {
        // The clock moves first, so Update sees the new time together with its step.
        NextFrame(dt);
        pet.Update(stage::FrameClock::GetInstance().Time(), dt);
    }

    // Keeps the pets alive until TearDown destroys them, and its size numbers the next uid.
    std::vector<std::shared_ptr<CPet>> pets;
};

TEST_F(PetTest, TheLoadedModelFloatsOverItsShadowsOnItsLayer) {
    auto pet = Pet(kFloating);
    ASSERT_TRUE(pet->GetEntity() && pet->GetEntity()->IsInited());
    EXPECT_EQ(pet->m_classId, tEntity_Class_Pet);
    EXPECT_EQ(pet->MonsterInfo()->m_nID, kFloating);
    EXPECT_FALSE(pet->IsDied());
    EXPECT_EQ(pet->GetEntity()->GetEntityType(), eComponentEntity);
    const std::string* uid = pet->GetEntity()->GetUserString(CreatureUserString::LogicModelID);
    ASSERT_NE(uid, nullptr);
    EXPECT_EQ(*uid, "800");
    EXPECT_FLOAT_EQ(pet->GetEntity()->GetObject()->GetPlacement().LocalScale().x, 1.5f);
    // The root goes up by 0.8 and the shadows go down by 0.8 inside it, so they end at height 0
    // while Body, left at its local 0, floats with the root.
    EXPECT_FLOAT_EQ(Node(*pet, "Root_node")->GetPlacement().LocalPosition().y, 0.8f);
    EXPECT_FLOAT_EQ(Node(*pet, "Root_node/foot_shadow")->GetPlacement().LocalPosition().y, -0.8f);
    EXPECT_FLOAT_EQ(Node(*pet, "Root_node/shadow2")->GetPlacement().LocalPosition().y, -0.8f);
    EXPECT_FLOAT_EQ(Node(*pet, "Root_node/Body")->GetPlacement().LocalPosition().y, 0.0f);
    EXPECT_EQ(pet->GetEntity()->GetObject()->Layer(), CPet::kModelLayer);

    auto grounded = Pet(kGrounded);
    EXPECT_FLOAT_EQ(Node(*grounded, "Root_node")->GetPlacement().LocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(Node(*grounded, "Root_node/foot_shadow")->GetPlacement().LocalPosition().y, 0.0f);

    // Set up again, the pet keeps its model and is shown.
    const auto model = pet->GetEntity();
    // Hidden first, so that being active afterwards must come from the second set-up. That set-up
    // returns true and keeps the same entity, with nothing delivered in between.
    pet->SetActive(false);
    EXPECT_TRUE(pet->InitConfigureAndChangeModel());
    EXPECT_EQ(pet->GetEntity(), model);
    EXPECT_TRUE(pet->GetActive());
}

TEST_F(PetTest, TheAgentSteersOnlyInABattleAndABattlePetStands) {
    // Outside a battle the agent is present but off, with radius 0; in a battle it is on with
    // radius 0.2.
    auto walker = Pet(kGrounded);
    const stage::PathFollower* agent = walker->GetEntity()->GetNavAgent();
    ASSERT_NE(agent, nullptr);
    EXPECT_FALSE(agent->Enabled());
    EXPECT_FLOAT_EQ(agent->radius, 0.0f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 2.0f);
    EXPECT_NE(Commanded(*walker), StateID_Stand) << "only a battle pet is sent to stand by its load";

    auto fighterPet = Pet(kGrounded, {}, true);
    agent = fighterPet->GetEntity()->GetNavAgent();
    EXPECT_TRUE(agent->Enabled());
    EXPECT_FLOAT_EQ(agent->radius, 0.2f);
    EXPECT_EQ(Commanded(*fighterPet), StateID_Stand);

    // Every frame puts the agent back to the pet's side of a battle.
    walker->InBattle = true;
    Frame(*walker, 0.1f);
    EXPECT_TRUE(walker->GetEntity()->GetNavAgent()->Enabled());
}

TEST_F(PetTest, AFollowCameraComesInTheMainTownOrOnA2DMap) {
    struct Case {
        std::int32_t state;
        bool inMainCity;
        bool map2D;
        bool camera;
    };
    Role({0.0f, 0.0f, 0.0f});
    FollowCameraTemplate();
    // A camera comes on any 2D map, or in the main town in the states eGame and eLoading. A fight
    // in the main town gets one only when the map is 2D.
    const Case cases[] = {
        {GameMain::eGame, true, false, true},     {GameMain::eLoading, true, false, true},
        {GameMain::eGame, false, false, false},   {GameMain::eFight, true, false, false},
        {GameMain::eFight, false, true, true},    {GameMain::eProbe, false, false, false},
    };
    for (const Case& c : cases) {
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(c.state));
        GameState::GetInstance().SetCurMapID(c.inMainCity ? 1 : 5);
        StandInScene(c.map2D);
        // Cleared for each case, so the count covers only the pet loaded next. State, map and
        // scene are set before that pet, because its load decides about the camera.
        PlayerCamera::ResetStatics();
        auto pet = Pet(kGrounded);
        const auto& cameras = PlayerCamera::PlayerCameras();
        ASSERT_EQ(cameras.size(), c.camera ? 1u : 0u) << c.state << " " << c.inMainCity << " " << c.map2D;
        if (c.camera) {
            EXPECT_EQ(cameras[0].target.Get(), pet->GetEntity()->GetObject());
        }
    }
}

TEST_F(PetTest, APetWithoutARowGetsNoModel) {
    stage::LogCapture logs;
    auto pet = Pet(9, {}, false, 77);
    EXPECT_EQ(pet->GetEntity(), nullptr);
    EXPECT_EQ(pet->MonsterInfo(), nullptr);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "error petid---77,id--9"));

    // Without the whole table the outcome is the same as without the row: no model, and an error
    // naming the uid and then the pet id.
    CPetTable::ResetStatics();
    auto noTable = Pet(kGrounded, {}, false, 78);
    EXPECT_EQ(noTable->GetEntity(), nullptr);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "error petid---78,id--2"));
}

TEST_F(PetTest, TheFollowRadiusIsTwiceTheMonstersRadius) {
    // Zero and negative settings give a fixed 3, not a doubled value; from 1 upwards the radius is
    // twice the setting, so 1 gives 2, less than the fallback.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 3}, {-2, 3}, {1, 2}, {2, 4}, {5, 10}};
    for (const auto& [configured, radius] : cases) {
        CommonXML::Instance().m_nMonsterRadius = configured;
        EXPECT_EQ(CPet::FollowRadius(), radius) << configured;
    }
}

TEST_F(PetTest, TheMainRolesPetWalksToTheRoleOnceBeyondTheRadiusEveryHalfSecond) {
    CommonXML::Instance().m_nMonsterRadius = 2;  // radius 4
    Role({0.0f, 0.0f, 0.0f});
    // The two pets stand on either side of the radius of 4, one at 3.5 and one at 4.5.
    auto near = Pet(kGrounded, {3.5f, 0.0f, 0.0f});
    auto far = Pet(kGrounded, {4.5f, 0.0f, 0.0f});

    Frame(*far, 0.25f);
    EXPECT_NE(Commanded(*far), StateID_Move) << "not yet half a second";
    EXPECT_TRUE(far->movePaths.Empty());
    EXPECT_FLOAT_EQ(far->LastCheckFollowTime(), 0.25f);
    // Two steps of 0.25 add up to exactly 0.5 in binary, so this also shows that the check is due
    // at half a second and not just after it.
    Frame(*far, 0.25f);
    EXPECT_EQ(Commanded(*far), StateID_Move);
    EXPECT_EQ(far->controlMode, eCM_mouse);
    EXPECT_FALSE(far->movePaths.Empty());
    EXPECT_FLOAT_EQ(far->LastCheckFollowTime(), 0.0f) << "the check starts the count again";

    Frame(*near, 0.6f);
    // Inside the radius the check tells the pet to stand instead of leaving its command alone, and
    // no path is made.
    EXPECT_EQ(Commanded(*near), StateID_Stand);
    EXPECT_TRUE(near->movePaths.Empty());
}

TEST_F(PetTest, OnANavigationMeshThePetStillFollowsTheRoleNotThePointer) {
    // The pet's agent is off outside a battle, so the grid decides the walk,
    // whatever the pointer last picked on the mesh.
    ASSERT_TRUE(picktest::PickAt({1.0f, 0.0f, 9.0f}));
    const std::vector<stage::Vector3> quad = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
    stage::NavigationService::GetInstance().Add(stage::NavData::Bake(quad, {0, 1, 2, 0, 2, 3}));
    Role({0.0f, 0.0f, 0.0f});
    auto pet = Pet(kGrounded, {8.0f, 0.0f, 0.0f});
    // Being on the mesh matters: without it, the missing mesh path below would prove nothing.
    ASSERT_TRUE(pet->GetNav()->IsOnNavMesh());
    // Called directly, so the half-second wait of the update plays no part.
    pet->CheckFollow();
    EXPECT_EQ(Commanded(*pet), StateID_Move);
    EXPECT_FALSE(pet->GetNav()->HasPath()) << "no mesh path toward the pointer's pick";
    ASSERT_FALSE(pet->movePaths.Empty());
    EXPECT_FLOAT_EQ(pet->aimPoint.x, 0.0f);
    EXPECT_FLOAT_EQ(pet->aimPoint.y, 0.0f);
}

TEST_F(PetTest, NothingFollowsWhileTheRoleFliesOrForABattleOrDeadPet) {
    Role({0.0f, 0.0f, 0.0f});
    auto flying = Pet(kGrounded, {9.0f, 0.0f, 0.0f});
    auto battle = Pet(kGrounded, {9.0f, 0.0f, 0.0f}, true);
    auto dead = Pet(kGrounded, {9.0f, 0.0f, 0.0f});
    dead->SetDie();
    GamePlayerMgr::GetInstance().GetMaster()->m_bIsFlyMap = true;
    for (const auto& p : {flying, battle, dead}) {
        // Each pet is compared with its own earlier command, since the battle pet was already sent
        // to stand by its load.
        const StateID before = Commanded(*p);
        p->CheckFollow();
        EXPECT_EQ(Commanded(*p), before) << p->GetUid();
        EXPECT_TRUE(p->movePaths.Empty()) << p->GetUid();
    }
    // The flying role is gone as well, so this call meets no main role at all.
    NoRole();
    flying->CheckFollow();
    EXPECT_TRUE(flying->movePaths.Empty()) << "no main role, nothing to follow";
}

TEST_F(PetTest, ABattlePetKeepsBesideItsMovingFighterAndReturnsToItsPlace) {
    auto fighter = std::make_shared<CMonster>(tEntity_Class_Monster, tEntity_Class_Monster, 700, true);
    DynModel(kFighterModel, "[]");
    fighter->m_ent = Shared(Make(kFighterModel, {5.0f, 0.0f, 2.0f}));

    // Red starts 1.19 from the fighter's x, a gap that differs from the distance kept later.
    auto red = Pet(kGrounded, {6.19f, 0.0f, 2.0f}, true);
    red->SetRed(true);
    red->SetBornPos(6.19f, 2.0f);
    auto blue = Pet(kGrounded, {4.0f, 0.0f, 3.0f}, true);
    blue->SetBornPos(4.0f, 3.0f);
    for (const auto& p : {red, blue}) p->StartSynMasterPos(fighter);

    fighter->SetPos({8.0f, 0.0f, -1.0f});
    Frame(*red, 0.1f);
    Frame(*blue, 0.1f);
    // The pets are put one unit beside the fighter and level with its z: 8 + 1 for red, 8 - 1 for
    // blue. Keeping the starting gap would have put red at 9.19, and blue would not have ended on
    // z -1.
    EXPECT_FLOAT_EQ(red->GetPos().x, 9.0f);
    EXPECT_FLOAT_EQ(red->GetPos().z, -1.0f);
    EXPECT_FLOAT_EQ(blue->GetPos().x, 7.0f);
    EXPECT_FLOAT_EQ(blue->GetPos().z, -1.0f);

    // The pet goes back to the place given to SetBornPos, 6.19 and 2; the 3 and 0.5 passed here do
    // not become its position.
    red->RestoreBattling(3.0f, 0.5f);
    EXPECT_EQ(red->Master(), nullptr);
    EXPECT_EQ(Commanded(*red), StateID_Stand);
    EXPECT_FLOAT_EQ(red->GetPos().x, 6.19f);
    EXPECT_FLOAT_EQ(red->GetPos().z, 2.0f);
    // The fighter moves once more to show that the link is really cut and not merely overruled for
    // one frame.
    fighter->SetPos({1.0f, 0.0f, 1.0f});
    Frame(*red, 0.1f);
    EXPECT_FLOAT_EQ(red->GetPos().x, 6.19f) << "beside nobody after the restore";

    blue->StopMove();
    EXPECT_EQ(blue->Master(), nullptr);
    EXPECT_EQ(Commanded(*blue), StateID_Stand);
    // Bound again so that Destroy has a fighter to let go of.
    red->StartSynMasterPos(fighter);
    red->Destroy();
    EXPECT_EQ(red->Master(), nullptr) << "a destroyed pet holds no fighter";
    // The fighter is not in `pets`, so TearDown would not destroy it.
    fighter->Destroy();
}

TEST_F(PetTest, TheHeightFollowsTheMainRoleWithinItsRules) {
    struct Case {
        const char* name;
        bool role;
        bool battle;
        bool dead;
        bool map2D;
        float from;
        float to;
    };
    // With a role the pet takes its height, unless it is dead outside a battle. Without one, a
    // height above 10.5 is cut to 10.5, and a 2D map lifts a negative height to 0 for a living pet
    // outside a battle.
    const Case cases[] = {
        {"matches the role", true, false, false, false, 1.0f, 3.0f},
        {"a battle pet matches the role", true, true, false, false, 1.0f, 3.0f},
        {"a dead battle pet still matches", true, true, true, false, 1.0f, 3.0f},
        {"a dead pet outside a battle stays", true, false, true, false, 1.0f, 1.0f},
        {"without a role, capped", false, false, false, false, 12.0f, 10.5f},
        {"without a role, under the cap", false, false, false, false, 5.0f, 5.0f},
        {"2D map raises to 0", false, false, false, true, -1.0f, 0.0f},
        {"2D map, battle pet not raised", false, true, false, true, -1.0f, -1.0f},
        {"2D map, dead pet not raised", false, false, true, true, -1.0f, -1.0f},
        {"not a 2D map, not raised", false, false, false, false, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        if (c.role) {
            // One role serves the successive cases that need it; a case without a role removes it
            // first.
            if (!GamePlayerMgr::GetInstance().GetMaster()) Role({0.0f, 3.0f, 0.0f});
        } else {
            NoRole();
        }
        StandInScene(c.map2D);
        auto pet = Pet(kGrounded, {0.0f, c.from, 0.0f}, c.battle);
        if (c.dead) pet->SetDie();
        pet->CheckMapPos();
        EXPECT_FLOAT_EQ(pet->GetPos().y, c.to) << c.name;
    }
}

TEST_F(PetTest, DeathAndTheCopyModel) {
    auto pet = Pet(kGrounded);
    pet->OnDead();
    EXPECT_TRUE(pet->IsDied());
    EXPECT_TRUE(pet->Killed());
    auto other = Pet(kGrounded);
    other->SetDie();
    EXPECT_TRUE(other->Die() && other->Killed());
    EXPECT_TRUE(pet->InitConfigureAndChangeModel());
    // Death is not final for the object: setting up the same pet again clears it.
    EXPECT_FALSE(pet->IsDied()) << "a set-up brings the pet back";

    pet->m_copyEnt = Shared(Make(kCopyModel));
    ASSERT_NE(pet->m_copyEnt->GetCharacterCtrl(), nullptr);
    pet->ShowPhotoObject(0);
    EXPECT_FALSE(pet->m_copyEnt->GetCharacterCtrl()->Enabled());
    // Read before the copy is dropped, as the pointer is null afterwards. Looking the handle up
    // shows that the entity itself is gone and not just the pet's hold on it.
    const std::uint32_t handle = pet->m_copyEnt->GetEntityHandle();
    pet->DestoryPhotoObject(0);
    EXPECT_EQ(pet->m_copyEnt, nullptr);
    EXPECT_EQ(EntityManager::GetEntity(handle, false), nullptr);
    // Starts as true, so the false below must have been written by the call.
    bool isNew = true;
    EXPECT_EQ(pet->GetPhotoObject(0, isNew), nullptr);
    EXPECT_FALSE(isNew);
}

TEST_F(PetTest, WithoutAModelOrAFighterNothingHappens) {
    Role({0.0f, 2.0f, 0.0f});
    auto bare = std::make_shared<CPet>(900);
    // Stored by hand because this pet is not made through Pet(); it is never set up and has no
    // model.
    pets.push_back(bare);
    bare->StartSynMasterPos(nullptr);
    bare->SetBornPos({1.0f, 1.0f});
    // The step of 0.6 is past the half second, so the update reaches its follow check, with a role
    // present to follow. The remaining calls then run one by one on a pet without a model.
    EXPECT_NO_THROW({
        Frame(*bare, 0.6f);
        bare->CheckSynPos();
        bare->CheckMapPos();
        bare->CheckPetNavEnable();
        bare->CheckFollow();
        bare->MoveToPos(5.0f, 5.0f, eCM_mouse, -1, nullptr, true);
        bare->RestoreBattling(0.0f, 0.0f);
        bare->StopMove();
        bare->ShowPhotoObject(0);
        bare->DestoryPhotoObject(0);
        bare->OnSeeDamage(1.0f, true, true);
        bare->OnEntityLoaded(nullptr, nullptr);
    });
    // Neither the move to (5, 5), nor the born place (1, 1), nor the role's height of 2 may shift
    // the pet.
    EXPECT_EQ(bare->GetPos(), (stage::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(bare->movePaths.Empty());

    // A row whose model resource does not exist: set up without a model.
    auto lost = Pet(3);
    EXPECT_NO_THROW(Frame(*lost, 0.6f));
    // Either outcome is accepted: no entity at all, or one that did not finish loading.
    EXPECT_FALSE(lost->GetEntity() && lost->GetEntity()->IsInited());
}

}  // namespace
}  // namespace crttest
