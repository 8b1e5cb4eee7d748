// The world's input of the game flow: the mouse-state manager's transitions,
// the world pointer events with their hold throttle, the movement keys
// through the real hot-key manager, the other keys, the per-frame pick in
// the scene's physics and the near-camera transparency.

#include "WorldInputTestSupport.h"

#include <cmath>

#include "HaldenEngine/Scene/ShaderType.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Camera/NearCameraTransparency.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Input/HotKeyManager.h"
#include "Tervalo/Input/MouseStateManager.h"
#include "Tervalo/Input/WorldInput.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {
namespace {

// SetUp describes this model as a single box, and Standing builds its creatures on it.
constexpr std::uint32_t kBoxModel2 = 320;

// Fixture for the cases that drive input through the real managers or cast the pick ray. Input
// cases press or release on input_ and then call InputFrame; ray cases place boxes or creatures on
// the z axis, where the ray from the screen's centre runs. The time in now comes from the base and
// is moved on by InputFrame.
class GameMainInputTest : public WorldInputTest {
protected:
    void SetUp() override {
        WorldInputTest::SetUp();
        // Managers and their statics outlive a case. Several cases expect handles counted from 1,
        // which holds only if the mouse manager starts fresh.
        GameMain::ResetInstance();
        WorldInput::ResetInstance();
        WorldInput::ResetInputStatics();
        MouseStateManager::ResetInstance();
        MouseStateManager::ResetStatics();
        HotKeyManager::ResetInstance();
        HotKeyManager::ResetStatics();
        SoundManager::ResetInstance();
        // No floor: the ground here is the boxes a case sets.
        stage::World::GetInstance().Destroy(floor);
        // The destroyed floor has to be gone before the first ray, or it could be hit in place of
        // a case's own boxes.
        stage::World::GetInstance().FlushDestroys();
        // A camera 10 units behind the origin on the ground, looking along +z:
        // forward is +z, right is +x, the screen's centre looks straight on.
        stage::SceneNode* node = stage::World::GetInstance().CreateNode("GameMainCamera");
        camera = node->AddComponent<stage::CameraView>();
        node->GetPlacement().SetWorldPosition({0.0f, 0.0f, -10.0f});
        GameData::GetInstance().SetGameMainCamera(camera);
        // The mouse rests on the screen's centre, so the pick ray runs along +z through x 0 and y
        // 0. Objects placed there are met in the order of their z.
        MousePos({640.0f, 360.0f});
        // A unit box about the model's origin.
        DynModel(kBoxModel2, R"([{"type": "phys.box"}])");
        input_ = &stage::InputState::GetInstance();
    }
    void TearDown() override {
        // The creatures made by Standing are destroyed while the managers they were registered
        // with still exist; the resets follow.
        for (const auto& c : picked) c->Destroy();
        picked.clear();
        mainroletest::Forget();
        GameMain::ResetInstance();
        WorldInput::ResetInstance();
        WorldInput::ResetInputStatics();
        MouseStateManager::ResetInstance();
        HotKeyManager::ResetInstance();
        SoundManager::ResetInstance();
        // One case switches this on. Left on, it would reach the cases after it.
        GlobleConfig::s_bTransparentEnabled = false;
        // Keys and buttons that a case leaves pressed must not count as held in the next one.
        stage::InputState::GetInstance().Clear();
        WorldInputTest::TearDown();
    }
    // One frame of the key and mouse managers.
    void InputFrame() {
        // The snapshot is taken first, so a press or release made since the last call becomes this
        // frame's transition. The managers then see it at a time 0.1 s later, the mouse before the
        // keys.
        input_->BeginFrame();
        now += 0.1f;
        MouseStateManager::GetInstance().SingletonBeforeUpdate(now, 0.1f);
        HotKeyManager::GetInstance().SingletonBeforeUpdate(now, 0.1f);
    }
    std::int32_t MoveState() const { return static_cast<std::int32_t>(role->move_state); }
    stage::Vector2 Aim() const { return role->aimPoint; }
    // A plain collider box on a layer at (x, z).
    static stage::SceneNode* Box(const char* name, int layer, float z) {
        stage::SceneNode* n = stage::World::GetInstance().CreateNode(name);
        n->AddComponent<stage::BoxCollider>()->SetSize({1.0f, 2.0f, 1.0f});
        n->SetLayer(layer);
        n->GetPlacement().SetWorldPosition({0.0f, 0.0f, z});
        return n;
    }
    // A creature of a kind on the box model at z, pickable on layer 9.
    std::shared_ptr<PickableMonster> Standing(std::uint64_t uid, tEntity_Class kind, float z) {
        auto c = std::make_shared<PickableMonster>(uid, kind);
        c->m_ent = Shared(Make(kBoxModel2));
        c->SetPos(0.0f, z, 0.0f);
        EXPECT_TRUE(GameMonsterMgr::GetInstance().Register(c));
        // TearDown destroys what is listed here, so a case may drop the returned pointer.
        picked.push_back(c);
        c->m_ent->SetUserString(CreatureUserString::LogicModelID, std::to_string(uid));
        c->m_ent->GetObject()->SetLayer(9);
        // The ray meets the scene object, so the placement is set here as well as the creature's
        // own position.
        c->m_ent->GetObject()->GetPlacement().SetWorldPosition({0.0f, 0.0f, z});
        return c;
    }

    stage::InputState* input_ = nullptr;
    std::vector<std::shared_ptr<PickableMonster>> picked;
};

TEST_F(GameMainInputTest, APressFiresDownOnceHoldEachLaterFrameAndUpOnce) {
    MouseStateManager& mouse = MouseStateManager::GetInstance();
    std::vector<std::string> fired;
    // Makes a handler that appends its word to the shared list. The list is captured by reference,
    // so clearing it between steps also resets what the handlers record.
    const auto rec = [&fired](const char* what) {
        return [&fired, what](MouseState&, const stage::Vector3&, float, float, float) {
            fired.emplace_back(what);
            return true;
        };
    };
    // The three flags stand for left button, right button and wheel. Handles count up from 1 on a
    // fresh manager: three here, then 4 for the right button and 5 for the wheel.
    EXPECT_EQ(mouse.AutoRegMouseState(true, false, false, eMS_Down, rec("down")), 1u);
    EXPECT_EQ(mouse.AutoRegMouseState(true, false, false, eMS_Hold, rec("hold")), 2u);
    EXPECT_EQ(mouse.AutoRegMouseState(true, false, false, eMS_Up, rec("up")), 3u);
    const std::uint32_t right = mouse.AutoRegMouseState(false, true, false, eMS_Down, rec("right"));
    float zoom = 0.0f;
    mouse.AutoRegMouseState(false, true, true, eMS_Hold, [&](MouseState&, const stage::Vector3&, float z, float, float) {
        zoom = z;
        return true;
    });

    input_->PressMouse(0);
    InputFrame();
    EXPECT_EQ(fired, (std::vector<std::string>{"down"}));
    InputFrame();
    InputFrame();
    input_->ReleaseMouse(0);
    // The release frame gives the up and no further hold, and the frame after it gives nothing.
    // Five frames thus yield down, hold, hold, up.
    InputFrame();
    InputFrame();
    EXPECT_EQ(fired, (std::vector<std::string>{"down", "hold", "hold", "up"}));

    // The wheel registration reports only in a frame where the wheel moved,
    // with the value negated.
    fired.clear();
    input_->PressMouse(1);
    // The right button's own down handler fires here, once; the wheel registration needs the
    // button held and the wheel moved.
    InputFrame();
    InputFrame();
    EXPECT_EQ(zoom, 0.0f);
    input_->Scroll({0.0f, 0.25f});
    InputFrame();
    EXPECT_EQ(zoom, -0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"right"}));

    // Handles are never reused; a bad state is refused; passing idles it.
    mouse.UnRegMouseState(right);
    EXPECT_EQ(mouse.Find(right), nullptr);
    // Five handles are out and the fourth has been given back, yet the next one is 6.
    EXPECT_EQ(mouse.AutoRegMouseState(true, false, false, eMS_Down, rec("again")), 6u);
    // Handle 0 stands for a refused registration.
    EXPECT_EQ(mouse.AutoRegMouseState(true, false, false, eMS_None, rec("none")), 0u);
    mouse.PassMouseMessage(true);
    input_->ReleaseMouse(1);
    input_->PressMouse(0);
    // With messages passed by, the left press reaches neither its first down handler nor the one
    // added above, so the list keeps its single entry.
    InputFrame();
    EXPECT_EQ(fired, (std::vector<std::string>{"right"}));
}

TEST_F(GameMainInputTest, TheWorldHoldWaitsHalfASecondThenRepeatsAndStopsAfterAGap) {
    WorldInput& game = WorldInput::GetInstance();
    std::vector<float> holds;
    const auto hold = [&](float t) {
        // LeftMouseHold is not asked whether it took the hold. A taken one moves
        // m_fInputValueTime, so comparing it before and after the call tells.
        const float before = WorldInput::m_fInputValueTime;
        game.LeftMouseHold(t, 0.125f);
        if (WorldInput::m_fInputValueTime != before) holds.push_back(t);
    };
    game.LeftMouseDown(0.0f, 0.125f);
    // Steps of 0.125 are exact in binary, so the limit is tested sharply: at 0.5 nothing happens
    // yet, at 0.625 the first hold is taken. The wait then starts again from there, giving 1.25
    // and 1.875.
    for (int i = 1; i <= 16; ++i) hold(0.125f * static_cast<float>(i));
    EXPECT_EQ(holds, (std::vector<float>{0.625f, 1.25f, 1.875f}));
    // A frame gap above a second: no hold until the next press or release.
    holds.clear();
    // The last call was at 2.0, so 3.5 comes after a gap of 1.5 s. The later calls are no more
    // than a second apart and are still refused: the stop lasts.
    for (float t : {3.5f, 3.625f, 4.0f, 5.0f}) hold(t);
    EXPECT_TRUE(holds.empty());
    // The release starts the wait anew at 5.0. At 5.5 exactly half a second has passed, which is
    // not enough; 5.625 is the first hold.
    game.LeftMouseUp(5.0f, 0.125f);
    for (float t : {5.25f, 5.5f, 5.625f}) hold(t);
    EXPECT_EQ(holds, (std::vector<float>{5.625f}));
}

TEST_F(GameMainInputTest, RegisteredMouseTransitionsReachThePointer) {
    WorldInput& game = WorldInput::GetInstance();
    game.RegisterAllInput();
    // The two handles pin the order of registration, left up first and right down fourth. They
    // depend on the manager having been reset in SetUp.
    EXPECT_EQ(game.m_uLeftUp, 1u);
    EXPECT_EQ(game.m_uRightDown, 4u);
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    input_->PressMouse(0);
    InputFrame();
    // Four frames after the press make 0.4 s and the two below make 0.6 s. The frame at about 0.5
    // s is not checked, because the summed float time could fall on either side of the limit.
    for (int i = 0; i < 4; ++i) InputFrame();
    EXPECT_FALSE(pointer.IsHold()) << "no hold in the first half second";
    for (int i = 0; i < 2; ++i) InputFrame();
    EXPECT_TRUE(pointer.IsHold());
    input_->ReleaseMouse(0);
    InputFrame();
    EXPECT_FALSE(pointer.IsHold());

    // Without a main role the world takes no mouse event.
    role->Destroy();
    role.reset();
    // Dropping the role from the fixture is not enough: the player manager is reset too, so the
    // game finds no main role.
    GamePlayerMgr::ResetInstance();
    input_->PressMouse(0);
    // Eight frames reach 0.7 s after the press, past the half second, so the missing hold is due
    // to the missing role and not to the wait.
    for (int i = 0; i < 8; ++i) InputFrame();
    EXPECT_FALSE(pointer.IsHold());
}

TEST_F(GameMainInputTest, MovementKeysCombineIntoDirectionsRelativeToTheCamera) {
    WorldInput::GetInstance().RegisterAllInput();
    input_->PressKey(stage::KeyCode::W);
    InputFrame();
    // W counts 1 and A counts 2, so the two together give 3.
    EXPECT_EQ(MoveState(), 1);
    // The aim is a ground point whose second number is world z. With the camera looking along +z,
    // W puts it 1.5 ahead.
    EXPECT_EQ(Aim(), (stage::Vector2{0.0f, 1.5f}));

    input_->PressKey(stage::KeyCode::A);
    InputFrame();
    EXPECT_EQ(MoveState(), 3);
    const stage::Vector2 diagonal = Aim();
    // The diagonal keeps the length of 1.5, so both parts are 1.5 / sqrt(2), about 1.06. Adding
    // the two directions without normalising would give 1.5 in both.
    EXPECT_NEAR(diagonal.x, -1.5f / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(diagonal.y, 1.5f / std::sqrt(2.0f), 1e-4f);

    // Releasing W with A held leaves A for the next hold.
    input_->ReleaseKey(stage::KeyCode::W);
    InputFrame();
    // The release frame itself already drops the state from 3 to 2. The next frame shows that
    // holding A keeps it and turns the aim to the left.
    EXPECT_EQ(MoveState(), 2);
    InputFrame();
    EXPECT_EQ(MoveState(), 2);
    EXPECT_EQ(Aim(), (stage::Vector2{-1.5f, 0.0f}));

    // A and D together: no direction, the keys are forgotten.
    input_->PressKey(stage::KeyCode::D);
    InputFrame();
    EXPECT_EQ(MoveState(), 0);
}

TEST_F(GameMainInputTest, KeysAreIgnoredWhileATextInputHasTheFocusButKeyUpStillApplies) {
    WorldInput::GetInstance().RegisterAllInput();
    input_->PressKey(stage::KeyCode::W);
    InputFrame();
    ASSERT_EQ(MoveState(), 1);
    stage::SceneNode* n = stage::World::GetInstance().CreateNode("Input_Chat");
    n->AddComponent<stage::TextLabel>();
    auto* field = n->AddComponent<stage::TextField>();
    field->SetSelected(true);
    // Without a focused field the checks below would say nothing about typing, so the case stops
    // here.
    ASSERT_NE(stage::TextField::Focused(), nullptr);

    input_->PressKey(stage::KeyCode::D);
    InputFrame();
    EXPECT_EQ(MoveState(), 1) << "D is typed into the field";
    // A key that went down before the field took the focus must still be able to end the movement;
    // otherwise the role would run on while the player types.
    input_->ReleaseKey(stage::KeyCode::W);
    input_->ReleaseKey(stage::KeyCode::D);
    InputFrame();
    EXPECT_EQ(MoveState(), 0);
    // Gives the focus back, which would otherwise swallow the keys of later cases.
    field->SetSelected(false);
}

TEST_F(GameMainInputTest, EscapeClearsBothTargetsAndF10TogglesTheSound) {
    WorldInput::GetInstance().RegisterAllInput();
    auto npc = Npc(500, 3.0f, 3.0f);
    // Choosing the target through the pointer sets it on the role too, so Escape has two places to
    // clear.
    GamePointMgr::GetInstance().s_TargetBiology(npc);
    ASSERT_EQ(role->Target(), npc);
    input_->PressKey(stage::KeyCode::Escape);
    InputFrame();
    EXPECT_EQ(role->Target(), nullptr);
    EXPECT_EQ(GamePointMgr::GetInstance().s_TargetBiology(), nullptr);

    // The starting state is read and not assumed; the case checks one change and the way back.
    const bool closed = SoundManager::GetInstance().IsCloseMusic();
    input_->PressKey(stage::KeyCode::F10);
    InputFrame();
    EXPECT_EQ(SoundManager::GetInstance().IsCloseMusic(), !closed);
    // A down binding fires once per press, so the key has to come up before a second press counts.
    input_->ReleaseKey(stage::KeyCode::F10);
    InputFrame();
    input_->PressKey(stage::KeyCode::F10);
    InputFrame();
    EXPECT_EQ(SoundManager::GetInstance().IsCloseMusic(), closed);
}

TEST_F(GameMainInputTest, OnlyAPickOnAWorldLayerIsAResult) {
    struct Row {
        int layer;
        bool hit;    // the terrain ray sees the layer
        bool valid;  // GetRayCheckResult gives it
    };
    // Layers 14 and 30 are hit and accepted, 8 is hit but gives no result, and 0 is not seen at
    // all.
    for (const Row& row : {Row{14, true, true}, Row{30, true, true}, Row{8, true, false}, Row{0, false, false}}) {
        SCOPED_TRACE(row.layer);
        stage::SceneNode* box = Box("Wall", row.layer, 0.0f);
        GamePointMgr& pointer = GamePointMgr::GetInstance();
        pointer.ProcessRayCheck();
        EXPECT_EQ(pointer.CurPickResult().bPickTerrain, row.hit);
        EXPECT_EQ(pointer.GetRayCheckResult() != nullptr, row.valid);
        if (row.hit) {
            EXPECT_FLOAT_EQ(pointer.CurPickResult().CurPickPos.z, -0.5f);
        }
        // Of the four layers, 30 alone counts as terrain, although bPickTerrain is set for a hit
        // on 14 or 8 too.
        EXPECT_EQ(pointer.CurPickResult().IsHitTerrain(), row.layer == 30);
        stage::World::GetInstance().Destroy(box);
        // The box must be gone before the next row, or its hit would be taken for the next
        // layer's.
        stage::World::GetInstance().FlushDestroys();
    }
    // The ground ray ignores triggers.
    Box("Zone", 14, 0.0f)->GetComponent<stage::BoxCollider>()->SetTrigger(true);
    GamePointMgr::GetInstance().ProcessRayCheck();
    EXPECT_FALSE(GamePointMgr::GetInstance().CurPickResult().bPickTerrain);
}

TEST_F(GameMainInputTest, TheCreatureRaySeesLayers9And15Only) {
    // This NPC stands nearer the camera than the other. If the ray saw layer 14, it would be the
    // one picked.
    Standing(30, tEntity_Class_Npc, -6.0f)->m_ent->GetObject()->SetLayer(14);
    auto far = Standing(31, tEntity_Class_Npc, 0.0f);
    far->m_ent->GetObject()->SetLayer(15);
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    EXPECT_TRUE(pointer.ProcessRayCheck());
    EXPECT_EQ(pointer.CurPickResult().CurPickCreature, far);
}

TEST_F(GameMainInputTest, ThePickTakesTheFirstNpcOrCollectionPastMonstersTheDeadAndTheRole) {
    // Along the ray from the camera: a monster, a dead NPC, the main role, a
    // collection point, then an NPC.
    Standing(10, tEntity_Class_Monster, -6.0f);
    // Apart from being dead this is an NPC, and it stands in front of the collection point, so it
    // would win if the dead were not skipped.
    Standing(11, tEntity_Class_Npc, -4.0f)->dead = true;
    role->m_ent->GetObject()->GetPlacement().SetWorldPosition({0.0f, 0.0f, -2.0f});
    // The role gets a collider, the creature layer and an id text, so that it lies in the ray like
    // the others and is passed over for what it is, not for want of a hit.
    role->m_ent->GetObject()->AddComponent<stage::BoxCollider>()->SetSize({1.0f, 3.0f, 1.0f});
    role->m_ent->GetObject()->SetLayer(9);
    role->m_ent->SetUserString(CreatureUserString::LogicModelID, "1001");
    auto herbs = Standing(12, tEntity_Class_Collect, 0.0f);
    // Also a valid pick, but farther along the ray than the herbs; the nearer one wins.
    Standing(13, tEntity_Class_Npc, 2.0f);

    GameMain& game = GameMain::GetInstance();
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    EXPECT_TRUE(pointer.ProcessRayCheck());
    EXPECT_TRUE(pointer.CurPickResult().bPickCreature);
    EXPECT_EQ(pointer.CurPickResult().CurPickCreature, herbs);
    // The position comes from the ground hit, separately from the creature: it is the front face
    // of the monster's box at -6, half a unit nearer, although the monster itself is passed over.
    EXPECT_FLOAT_EQ(pointer.CurPickResult().CurPickPos.z, -6.5f) << "the nearest ground hit";

    // Picking is off over a widget-blocked input or off the screen, and runs
    // by itself only in the exploration states.
    GameState::GetInstance().CanProcessInput(false);
    EXPECT_FALSE(pointer.ProcessRayCheck());
    // A blocked check also drops the earlier pick, so the herbs do not linger as a stale result.
    EXPECT_FALSE(pointer.CurPickResult().bPickCreature);
    GameState::GetInstance().CanProcessInput(true);
    MousePos({-1.0f, 360.0f});
    EXPECT_FALSE(pointer.ProcessRayCheck());
    MousePos({640.0f, 360.0f});
    for (auto [state, picks] : {std::pair{GameMain::eGame, false}, std::pair{GameMain::eProbe, true},
                                std::pair{GameMain::eTreasureHouse, true}, std::pair{GameMain::ePetProbe, true},
                                std::pair{GameMain::eFight, false}}) {
        // Blocking the input for one check empties the pick, so a true result below can come only
        // from this state's own update and not from the state before.
        GameState::GetInstance().CanProcessInput(false);
        pointer.ProcessRayCheck();
        GameState::GetInstance().CanProcessInput(true);
        game.SetGameState(state);
        // The pick runs from the game's own update here. The three exploration states cast the
        // ray; eGame and eFight leave the pick empty.
        game.SingletonBeforeUpdate(now, 0.1f);
        EXPECT_EQ(pointer.CurPickResult().bPickCreature, picks) << state;
    }
}

TEST_F(GameMainInputTest, AnEntityNearTheCameraTurnsTransparentOnceAndBackOnceWhenItLeaves) {
    GlobleConfig::s_bTransparentEnabled = true;
    // The main role the state machine asks for; it registers the save blocks.
    GameMain::GetInstance();
    mainroletest::Master(GameMain::kLocalPlayerUid);
    // The camera is at z -10. The wall is 2 units in front, the tree 2 units behind, the NPC at
    // the camera's own place and the last one 15 units off. Distance decides, not whether the
    // camera looks that way.
    auto wall = Standing(20, tEntity_Class_Npc, -8.0f);
    wall->m_ent->GetObject()->SetLayer(8);
    auto tree = Standing(22, tEntity_Class_Npc, -12.0f);
    tree->m_ent->GetObject()->SetLayer(13);
    auto npc = Standing(23, tEntity_Class_Npc, -10.0f);  // layer 9: never transparent
    auto far = Standing(21, tEntity_Class_Npc, 5.0f);
    far->m_ent->GetObject()->SetLayer(8);

    EXPECT_TRUE(NearCameraTransparency::GetInstance().ProcessTransparentObjs());
    // Layers 8 and 13 turn transparent when near. ST_MAX on the other two means that no material
    // was requested.
    EXPECT_EQ(wall->m_ent->GetMatTypeRequest(), ST_TRANSPARENT);
    EXPECT_EQ(far->m_ent->GetMatTypeRequest(), ST_MAX);
    EXPECT_EQ(tree->m_ent->GetMatTypeRequest(), ST_TRANSPARENT);
    EXPECT_EQ(npc->m_ent->GetMatTypeRequest(), ST_MAX);
    // Staying inside changes nothing: a material set meanwhile stays.
    wall->m_ent->ApplyMaterial(ST_DIFFUSE);
    for (int i = 0; i < 5; ++i) NearCameraTransparency::GetInstance().ProcessTransparentObjs();
    EXPECT_EQ(wall->m_ent->GetMatTypeRequest(), ST_DIFFUSE);
    EXPECT_EQ(NearCameraTransparency::GetInstance().TransparentCount(), 2u);

    wall->m_ent->ApplyMaterial(ST_TRANSPARENT);
    // Now 20 units from the camera, so the wall leaves the range and the tree remains as the one
    // counted.
    wall->m_ent->GetObject()->GetPlacement().SetWorldPosition({0.0f, 0.0f, 10.0f});
    NearCameraTransparency::GetInstance().ProcessTransparentObjs();
    EXPECT_EQ(wall->m_ent->GetMatTypeRequest(), ST_MAX) << "restored";
    EXPECT_EQ(NearCameraTransparency::GetInstance().TransparentCount(), 1u);
    // The wall is no longer tracked, so a material set from elsewhere is left alone. A second
    // restore would turn it back to ST_MAX.
    wall->m_ent->ApplyMaterial(ST_TRANSPARENT);
    NearCameraTransparency::GetInstance().ProcessTransparentObjs();
    EXPECT_EQ(wall->m_ent->GetMatTypeRequest(), ST_TRANSPARENT) << "restored only once";

    // Off, nothing happens.
    GlobleConfig::s_bTransparentEnabled = false;
    EXPECT_FALSE(NearCameraTransparency::GetInstance().ProcessTransparentObjs());
}

}  // namespace
}  // namespace crttest
