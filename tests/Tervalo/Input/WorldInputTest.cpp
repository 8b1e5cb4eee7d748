// Taps and held presses on the world: the walk to the tapped block, the
// first tap that selects a creature and the second that talks to it or
// collects from it, the press that began on a widget, the game states and
// covering screens that stop a tap, the pointer kinds, the target rings and
// the checks that drop a target, the move marker and the world point under
// the pointer, and the clean-up.

#include "WorldInputTestSupport.h"

#include "Tervalo/World/BigMinimapLogic.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {
namespace {

// The expected centres are literals, so the rounding is checked apart from the code that does it.
// For x = 5.3, 2x is 10.6, cut to 10, giving 5.0 + 0.25 = 5.25. For x = -1.3, 2x is -2.6, cut to
// -2, giving -0.75; rounding down would give -1.25. Both sides of zero therefore share one block
// centre: -0.2 and 0.2 each go to 0.25.
TEST_F(WorldInputTest, AGroundTapWalksToTheCentreOfTheTappedBlock) {
    struct Case {
        float x, z, cx, cz;
    };
    // trunc(2x) x 0.5 + 0.25, toward zero for negative points too.
    for (const Case& c : {Case{5.3f, 7.9f, 5.25f, 7.75f}, Case{-1.3f, 2.1f, -0.75f, 2.25f},
                          Case{-0.2f, -0.4f, 0.25f, 0.25f}, Case{10.49f, 3.6f, 10.25f, 3.75f}}) {
        // The role starts well away from the four tapped points and with its walk flag cleared, so
        // a walk seen below comes from this case's tap and not from the one before.
        role->SetPos(20.0f, 20.0f, 0.0f);
        role->m_bNeedMove = false;
        Aim(c.x, c.z);  // the release picks under the pointer
        Tap();
        EXPECT_TRUE(Walking()) << c.x;
        // Block centres are multiples of a quarter, which a float holds exactly, so they are
        // compared for equality. The pick point has been through the camera's projection and a
        // ray, so it gets a tolerance.
        EXPECT_EQ(WalkPoint().x, c.cx) << c.x;
        EXPECT_EQ(WalkPoint().y, c.cz) << c.z;
        EXPECT_EQ(CFingerMgr::Instance().MoveTarget().x, c.cx);
        EXPECT_NEAR(PickPoint().x, c.x, 1e-3f);
        EXPECT_NEAR(PickPoint().z, c.z, 1e-3f);
    }
}

// Two conditions must hold together for the role to stay put: the block centre is within reach,
// and the picked cell is part of the block space. The role and the pointer stay the same for both
// taps and the grid alone changes, so the second result can come from nothing but the cell.
TEST_F(WorldInputTest, ATapWithinReachInsideTheBlockSpaceKeepsTheTarget) {
    auto npc = Thing(500, tEntity_Class_Npc, 9.0f, 9.0f);
    role->SetTarget(npc);
    role->SetPos(5.0f, 7.5f, 0.0f);
    GroundPick(5.3f, 7.9f);  // centre (5.25, 7.75): 0.35 from the role, radius 1
    // The cell is the tapped point doubled and cut: 5.3 gives 10 and 7.9 gives 15. The second grid
    // below holds (10, 16), one cell further along z, so the same tap then falls outside it.
    scenestand::BlockGrid(64, 64, {{10, 15}});  // the pick's cell
    Tap();
    EXPECT_FALSE(Walking());
    EXPECT_EQ(role->Target(), npc);
    // Outside the block space the reach is not asked.
    scenestand::BlockGrid(64, 64, {{10, 16}});
    Tap();
    EXPECT_TRUE(Walking());
    EXPECT_EQ(role->Target(), nullptr);
}

// A tap acts on what was selected before it and then changes the selection, which is why talking
// takes two taps. TakeTalk also clears the ask screen's NPC, so each reading covers just the taps
// since the last one.
TEST_F(WorldInputTest, TheFirstTapSelectsAnNpcAndTheSecondTalks) {
    auto npc = Npc(500, 3.0f, 0.0f);
    CreaturePick(npc);
    Tap();
    EXPECT_FALSE(Walking());
    EXPECT_EQ(role->Target(), npc);
    EXPECT_EQ(GamePointMgr::GetInstance().s_TargetBiology(), npc);
    EXPECT_EQ(TakeTalk(), 0) << "the first tap acts by the kind selected before";
    EXPECT_TRUE(SelEffOn(*npc));
    EXPECT_EQ(GamePointMgr::GetInstance().GetMouseStatue(), eDialog);

    // The friendly ring, loaded, is bound to the NPC's root bone in the next frames.
    ASSERT_NE(GamePointMgr::GetInstance().FriendRing(), nullptr);
    // The ring entity and its resource number exist straight after the tap, but its scene object
    // does not have to yet. Deliver lets the load finish and the following PointerFrame hangs the
    // ring on the bone, so the parent is not asked for before both have run.
    EXPECT_EQ(GamePointMgr::GetInstance().FriendRing()->GetEntityBaseInfo()->m_nResID, kFriendRing);
    EXPECT_EQ(GamePointMgr::GetInstance().EnemyRing(), nullptr);
    Deliver();
    PointerFrame();
    const auto& ring = GamePointMgr::GetInstance().FriendRing();
    ASSERT_NE(ring->GetObject(), nullptr);
    EXPECT_EQ(ring->GetObject()->Parent(), npc->m_ent->GetBind("Root_node"));
    EXPECT_TRUE(ring->IsActive());

    Tap();
    EXPECT_EQ(TakeTalk(), kAskNpc);
    EXPECT_TRUE(SelEffOn(*npc));
    EXPECT_FALSE(Walking());
    // Tapping away takes the selection effect off.
    GroundPick(8.0f, 8.0f);
    Tap();
    EXPECT_FALSE(SelEffOn(*npc));
    EXPECT_TRUE(Walking());
}

// The creature is registered with the monster manager, since the pick has to find it by its
// number. A tap requests the pick state and ProcessStateDirectly carries the request out, so the
// state is read after that call.
TEST_F(WorldInputTest, ASecondTapOnACollectionPointPicksOnce) {
    auto herb = Standing(600, tEntity_Class_Collect, 1.0f, 0.0f);
    CreaturePick(herb);
    Tap();
    EXPECT_FALSE(role->IsInState(StateID_Pick));
    Tap();
    ObjectState::ProcessStateDirectly(role);
    EXPECT_TRUE(role->IsInState(StateID_Pick));
    // The log's length is noted before the third tap, so the search below covers just the calls
    // that tap caused. The role is already picking, and a repeated tap must not ask for permission
    // again.
    const std::size_t started = log.calls.size();
    Tap();
    ObjectState::ProcessStateDirectly(role);
    EXPECT_TRUE(role->IsInState(StateID_Pick));
    for (std::size_t i = started; i < log.calls.size(); ++i) EXPECT_EQ(log.calls[i].find("Permit"), std::string::npos);
}

// The targets are set through the pointer and not by taps, with a frame after each so that the
// pointer handles the friendly one before the hostile one replaces it. Each ring is made for its
// own kind of target, so both exist at once, and dropping the target has to switch off both.
TEST_F(WorldInputTest, ATapOnTheGroundDropsTheTargetAndBothRingsGoOff) {
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    auto friendNpc = Thing(600, tEntity_Class_Npc, -3.0f, 0.0f);
    auto foe = Thing(700, tEntity_Class_Monster, 3.0f, 0.0f);
    foe->m_childId = tEntity_Class_Monster;  // a monster: the PK rule's enemy
    pointer.s_TargetBiology(friendNpc);
    PointerFrame();
    pointer.s_TargetBiology(foe);
    PointerFrame();
    Deliver();
    PointerFrame();
    ASSERT_NE(pointer.EnemyRing(), nullptr);
    ASSERT_NE(pointer.FriendRing(), nullptr);
    EXPECT_TRUE(pointer.EnemyRing()->IsActive());
    // A hostile target does not move the friendly ring, which stays shown.
    EXPECT_NE(pointer.FriendRing()->GetObject()->Parent(), foe->m_ent->GetBind("Root_node"));
    EXPECT_EQ(pointer.EnemyRing()->GetObject()->Parent(), foe->m_ent->GetBind("Root_node"));
    EXPECT_TRUE(pointer.FriendRing()->IsActive());
    // An item lying there is no creature of the pick: a ground tap.
    Drop(71, 4.3f, 0.2f, 3.0f);
    GroundPick(4.3f, 0.2f);
    Tap();
    EXPECT_TRUE(Walking());
    EXPECT_EQ(WalkPoint().x, 4.25f);
    EXPECT_EQ(role->Target(), nullptr);
    EXPECT_FALSE(pointer.EnemyRing()->IsActive());
    EXPECT_FALSE(pointer.FriendRing()->IsActive());
}

// Where the press began decides the whole gesture, even when the finger is lifted over the world.
// The events are injected one by one because Tap presses and releases at the same place, while
// here the mouse must move in between.
TEST_F(WorldInputTest, APressBegunOnAWidgetStopsTheWalkAndDoesNothingOnTheWorld) {
    stage::UiKinds::Register();
    stage::SceneNode* cam = stage::World::GetInstance().CreateNode("UICamera");
    cam->AddComponent<stage::UiCamera>()->SetOrthographicSize(360.0f);
    stage::SceneNode* button = stage::World::GetInstance().CreateNode("Button");
    button->AddComponent<stage::Widget>()->SetDimensions(100, 100);
    button->AddComponent<stage::UiCollider>();
    // This pick leaves (4, 4) as a known last result. A fresh pick at the release would replace
    // it, so finding it unchanged below shows that none was made. It must come before the mouse is
    // put on the button, since GroundPick moves the mouse itself.
    GroundPick(4.0f, 4.0f);
    MousePos({640.0f, 360.0f});  // over the button
    ASSERT_TRUE(stage::PointerRouter::GetInstance().IsOverUi());
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Down, now, 0.1f);
    EXPECT_TRUE(role->m_bColliderStopMove);
    MousePos({100.0f, 100.0f});  // released over the world
    pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Hold, now, 0.1f);
    pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Up, now, 0.1f);
    EXPECT_FALSE(Walking());
    EXPECT_NEAR(PickPoint().x, 4.0f, 1e-3f) << "the release over the world picks nothing afresh";
    EXPECT_NEAR(PickPoint().z, 4.0f, 1e-3f);
    EXPECT_FALSE(pointer.IsHold());
    // The next tap on the world lets the role walk again.
    MousePos({100.0f, 100.0f});
    Tap();
    EXPECT_FALSE(role->m_bColliderStopMove);
    EXPECT_TRUE(Walking());
}

// Holds use the latest pick and make none of their own here, so GroundPick runs before each one as
// the frames of an exploration map would. The walk point follows block by block: 2.1 gives 2.25,
// 3.1 gives 3.25 and 4.1 gives 4.25.
TEST_F(WorldInputTest, AHeldFingerWalksOnExplorationMapsOnly) {
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    SetState(GameMain::eProbe);
    pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Down, now, 0.1f);
    for (float x : {2.1f, 3.1f, 4.1f}) {  // the game flow's holds, every 0.5 s
        GroundPick(x, 1.0f);
        pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Hold, now, 0.5f);
        EXPECT_TRUE(pointer.IsHold());
        EXPECT_EQ(WalkPoint().x, static_cast<std::int32_t>(x * 2.0f) * 0.5f + 0.25f);
    }
    // A hold never acts on a creature.
    auto npc = Npc(500, 3.0f, 0.0f);
    // The NPC is both selected and under the pointer, which is just what makes a tap talk to it.
    // No talk after the hold therefore shows that the kind of event makes the difference.
    pointer.m_SelectedBiology(npc);
    PointerFrame();
    CreaturePick(npc);
    pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Hold, now, 0.5f);
    EXPECT_EQ(TakeTalk(), 0);
    EXPECT_EQ(pointer.GetMouseStatue(), eDialog);

    // In the main town the hold does nothing; the release is a tap.
    SetState(GameMain::eGame);
    // The selection and the walk flag left by the exploration part are cleared first, or the
    // checks below would read old values. The press from the start of the test is still open; the
    // Up further down ends it.
    pointer.m_SelectedBiology(nullptr);
    role->m_bNeedMove = false;
    GroundPick(8.0f, 8.0f);
    pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Hold, now, 0.5f);
    EXPECT_FALSE(Walking());
    PointerFrame();
    EXPECT_EQ(pointer.GetMouseStatue(), eSearch);
    pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Up, now, 0.1f);
    EXPECT_TRUE(Walking());
    EXPECT_EQ(WalkPoint().x, 8.25f);
}

// Each row that expects no walk differs in one column from a row that does walk, so a failure
// points at a single condition. The outbreak tip row is to be compared with the exploration row,
// the others with the town row.
TEST_F(WorldInputTest, StatesAndScreensThatStopATap) {
    struct Case {
        const char* name;
        GameState::eGameState state;
        int minimap;  // 0 closed, 1 shown small, 2 shown large
        bool boomTips, canMove, flyStop;
        bool walks;
    };
    const std::vector<Case> cases{
        {"town", GameMain::eGame, 0, false, true, false, true},
        {"exploration", GameMain::eProbe, 0, false, true, false, true},
        {"treasure house", GameMain::eTreasureHouse, 0, false, true, false, true},
        {"pet map", GameMain::ePetProbe, 0, false, true, false, true},
        {"fight", GameMain::eFight, 0, false, true, false, false},
        {"arena", GameMain::eArena, 0, false, true, false, false},
        {"small map", GameMain::eGame, 1, false, true, false, true},
        {"large map", GameMain::eGame, 2, false, true, false, false},
        {"outbreak tip", GameMain::eProbe, 0, true, true, false, false},
        {"role may not move", GameMain::eGame, 0, false, false, false, false},
        {"role stopped by a fly", GameMain::eGame, 0, false, true, true, false},
    };
    // The big minimap on its document.
    ASSERT_NE(screendoc::LoadScreen("BigMinimap"), nullptr);
    BigMinimapLogic minimap;
    minimap.InitLogic("BigMinimap");
    // The registry keeps the address of a local object, so the entry is erased before the test
    // returns. The instance caches are reset after both changes, so that a screen looked up
    // earlier is not used in place of the registry's present content.
    screens->registry[eUI_BigMinimap] = &minimap;
    LogicInstanceCaches::ResetCaches();
    for (const Case& c : cases) {
        // Every condition is written for every case, including those that are off, so nothing
        // carries over from the row before. The two minimap calls turn 0 into hidden, 1 into
        // visible and small, and 2 into visible and large.
        SetState(c.state);
        minimap.SetVisible(c.minimap > 0);
        minimap.SetMinimapScale(c.minimap == 2);
        boomTips.SetVisible(c.boomTips);
        role->CanMove = c.canMove;
        role->FlyStopMove(c.flyStop);
        role->m_bNeedMove = false;
        GroundPick(6.0f, 6.0f);
        Tap();
        EXPECT_EQ(Walking(), c.walks) << c.name;
    }
    screens->registry.erase(eUI_BigMinimap);
    LogicInstanceCaches::ResetCaches();
}

// A fight stops the walk but not the tap on a creature: the first tap selects and the second
// talks, as in town. In touch mode the same tap on the same selected NPC does neither.
TEST_F(WorldInputTest, InAFightAReleaseStillActsOnTheSelectedCreatureInNormalMode) {
    SetState(GameMain::eFight);
    auto npc = Npc(500, 3.0f, 0.0f);
    CreaturePick(npc);
    Tap();
    Tap();
    EXPECT_EQ(TakeTalk(), kAskNpc);
    GlobleConfig::VexaOperationMode(eVexaOperation_Touch);
    Tap();
    EXPECT_EQ(TakeTalk(), 0) << "no second talk";
    EXPECT_FALSE(Walking());
}

// The child kind can override the kind: a monster whose child kind is a box gets the pickup
// pointer, while a plain monster gets the common one. The common rows come after rows with other
// pointers, so they also show that the pointer is worked out afresh and does not keep its last
// kind.
TEST_F(WorldInputTest, PointerKindsFollowTheSelectedCreature) {
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    struct Case {
        tEntity_Class kind;
        tEntity_Class child;
        MouseImage expected;
    };
    // A monster, an enemy of the PK rule, is no attack pointer: the game
    // answers no creature as one to attack.
    const std::vector<Case> cases{
        {tEntity_Class_Mast, tEntity_Class_None, eTransmit},
        {tEntity_Class_Item, tEntity_Class_None, ePickup},
        {tEntity_Class_Monster, tEntity_Class_Box, ePickup},
        {tEntity_Class_Collect, tEntity_Class_None, eCollect},
        {tEntity_Class_Trap, tEntity_Class_None, eTransmit},
        {tEntity_Class_Npc, tEntity_Class_None, eDialog},
        {tEntity_Class_SlavePerson, tEntity_Class_None, eServant},
        {tEntity_Class_Monster, tEntity_Class_Monster, eCommon},
        {tEntity_Class_Pet, tEntity_Class_None, eCommon},
    };
    std::uint64_t uid = 800;
    for (const Case& c : cases) {
        auto thing = Thing(++uid, c.kind, 2.0f, 2.0f);
        thing->m_childId = c.child;
        pointer.m_SelectedBiology(thing);
        PointerFrame();
        EXPECT_EQ(pointer.GetMouseStatue(), c.expected) << c.kind;
    }
    pointer.m_SelectedBiology(role);
    PointerFrame();
    EXPECT_EQ(pointer.GetMouseStatue(), eCommon);
    // Kinds set from outside stay.
    pointer.SetPointer(eSale);
    PointerFrame();
    EXPECT_EQ(pointer.GetMouseStatue(), eSale);
}

// Each entry spoils one property of an otherwise good target. The lambdas capture nothing, so they
// convert to the plain function pointer in the struct.
TEST_F(WorldInputTest, ATargetThatCannotStayIsDroppedInTheNextFrame) {
    struct Case {
        const char* name;
        void (*spoil)(Camped&);
    };
    const std::vector<Case> cases{
        {"camp 9", [](Camped& c) { c.camp = 9; }},
        {"dead", [](Camped& c) { c.dead = true; }},
        {"hidden", [](Camped& c) { c.m_bNeedHide = true; }},
        {"killed", [](Camped& c) { c.beKilled = true; }},
        {"inactive", [](Camped& c) { c.m_bActive = false; }},
    };
    std::uint64_t uid = 900;
    for (const Case& c : cases) {
        // A new creature is made for each case because the spoiling is not undone. The frame
        // before it shows that the unspoiled target survives the checks, so the drop in the next
        // frame is due to the spoiled property alone.
        auto npc = Thing(++uid, tEntity_Class_Npc, 2.0f, 2.0f);
        GamePointMgr::GetInstance().s_TargetBiology(npc);
        PointerFrame();
        ASSERT_EQ(role->Target(), npc) << c.name;
        c.spoil(*npc);
        PointerFrame();
        EXPECT_EQ(role->Target(), nullptr) << c.name;
        EXPECT_EQ(GamePointMgr::GetInstance().s_TargetBiology(), nullptr) << c.name;
    }
    // And the main role's own targeting reaches the pointer.
    auto other = Thing(990, tEntity_Class_Npc, 2.0f, 2.0f);
    // No frame is run between the two lines: the pointer knows the role's new target at once. The
    // loop above covers the other direction, from the pointer to the role.
    role->SetTarget(other);
    EXPECT_EQ(GamePointMgr::GetInstance().s_TargetBiology(), other);
}

TEST_F(WorldInputTest, TheMoveMarkerAndTheWorldPointUnderThePointer) {
    GroundPick(5.3f, 7.9f);
    Tap();
    const std::uint32_t h = CFingerMgr::Instance().MoveTargetShowID();
    ASSERT_NE(h, CFingerMgr::kNoMarker);
    const EffectObject* marker = GameEffectMgr::GetInstance().GetEffect(h);
    ASSERT_NE(marker, nullptr);
    // The marker stands at the picked point itself, not at the block centre the role walks to,
    // which would be (5.25, 7.75).
    EXPECT_NEAR(marker->GetPos().x, 5.3f, 1e-3f);
    EXPECT_NEAR(marker->GetPos().y, 0.0f, 1e-3f);
    EXPECT_NEAR(marker->GetPos().z, 7.9f, 1e-3f);
    const stage::Vector3 tilt = marker->GetRotation().EulerAngles();
    EXPECT_NEAR(tilt.x, 45.0f, 1e-3f);
    EXPECT_NEAR(tilt.y, 0.0f, 1e-3f);

    // A camera looking straight down from 10 over (2, 0, 3).
    CFingerMgr& finger = CFingerMgr::Instance();
    // From here on the game's main camera is not the fixture's. ScreenOf, Aim and GroundPick still
    // project through the fixture's camera, so this part works out its screen points from the new
    // camera and sets the mouse directly.
    GameData::GetInstance().SetGameMainCamera(nullptr);
    EXPECT_EQ(finger.GetClickWorldPos({640.0f, 360.0f}), (stage::Vector3{0.0f, 0.0f, 0.0f})) << "no camera";
    stage::SceneNode* node = stage::World::GetInstance().CreateNode("GameMainCamera");
    auto* above = node->AddComponent<stage::CameraView>();
    GameData::GetInstance().SetGameMainCamera(above);
    node->GetPlacement().SetWorldPosition({2.0f, 10.0f, 3.0f});
    node->GetPlacement().SetWorldRotation(stage::Rotation::Euler(90.0f, 0.0f, 0.0f));
    const stage::Vector2 centre{above->ViewportToScreenPoint({0.5f, 0.5f, 0.0f}).x,
                                above->ViewportToScreenPoint({0.5f, 0.5f, 0.0f}).y};
    role->SetPos(0.0f, 0.0f, 0.0f);
    // The ray is met with a level plane at the role's height, not with the scene's colliders, so
    // the role is placed before the call. The zero vector is the answer for no point, and the
    // screen's own origin gets it too.
    const stage::Vector3 below = finger.GetClickWorldPos(centre);
    EXPECT_NEAR(below.x, 2.0f, 1e-3f);
    EXPECT_NEAR(below.y, role->GetPos().y, 1e-4f);
    EXPECT_NEAR(below.z, 3.0f, 1e-3f);
    EXPECT_EQ(finger.GetClickWorldPos({0.0f, 0.0f}), (stage::Vector3{0.0f, 0.0f, 0.0f}));

    // A horizontal camera's centre ray never meets the ground plane: no point,
    // and in touch mode no marker and no turn.
    node->GetPlacement().SetWorldRotation(stage::Rotation::Identity());
    EXPECT_EQ(finger.GetClickWorldPos(centre), (stage::Vector3{0.0f, 0.0f, 0.0f}));
    GlobleConfig::VexaOperationMode(eVexaOperation_Touch);
    MousePos(centre);  // the ray along the ground picks nothing
    const stage::Rotation before = role->GetRotate();
    Tap();
    EXPECT_EQ(finger.MoveTargetShowID(), h);
    EXPECT_EQ(role->GetRotate(), before);
    EXPECT_FALSE(finger.OnDoubleTap(centre));
}

// The role keeps its target after the clean-up, so code that clears the pointer must clear the
// role itself if it wants both gone. The ring's handle is read beforehand because the pointer lets
// go of the ring, and the entity is looked up after a Deliver.
TEST_F(WorldInputTest, CleanUpForgetsTheTargetWithoutTellingTheRole) {
    auto npc = Npc(500, 3.0f, 0.0f);
    CreaturePick(npc);
    Tap();
    Deliver();
    PointerFrame();
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    ASSERT_NE(pointer.FriendRing(), nullptr);
    const std::uint32_t ring = pointer.FriendRing()->GetEntityHandle();
    EXPECT_FALSE(pointer.AddElement_HTHL(0.0f, npc));
    pointer.CleanUp(false);
    EXPECT_EQ(pointer.GetMouseStatue(), eCommon);
    EXPECT_EQ(pointer.FriendRing(), nullptr);
    EXPECT_EQ(pointer.EnemyRing(), nullptr);
    EXPECT_EQ(pointer.s_TargetBiology(), nullptr);
    EXPECT_EQ(pointer.m_SelectedBiology(), nullptr);
    EXPECT_EQ(role->Target(), npc);
    Deliver();
    EXPECT_EQ(EntityManager::GetEntity(ring, false), nullptr);
}

// One creature at most is outlined: highlighting another takes the outline off the last, even when
// the new one is inactive and gets none. That happens within the call, while the removal for want
// of a selection waits for the next frame.
TEST_F(WorldInputTest, TheOutlineFollowsTheHighlightedCreatureAndGoesWithNoSelection) {
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    auto a = Thing(501, tEntity_Class_Npc, 1.0f, 0.0f);
    auto b = Thing(502, tEntity_Class_Npc, 2.0f, 0.0f);
    auto hidden = Thing(503, tEntity_Class_Npc, 3.0f, 0.0f);
    const stage::Vector4 red{1.0f, 0.0f, 0.0f, 1.0f};
    pointer.HightLightCreature(a, red);
    EXPECT_TRUE(a->bNeedRM1);
    EXPECT_EQ(a->replaceSt, ST_OUTLINE);
    pointer.HightLightCreature(b, red);
    EXPECT_FALSE(a->bNeedRM1);
    EXPECT_TRUE(b->bNeedRM1);
    hidden->m_bActive = false;
    pointer.HightLightCreature(hidden, red);  // remembered, not outlined
    EXPECT_FALSE(b->bNeedRM1);
    EXPECT_FALSE(hidden->bNeedRM1);
    pointer.HightLightCreature(a, red);
    PointerFrame();  // nothing selected: the outline goes
    EXPECT_FALSE(a->bNeedRM1);
}

TEST_F(WorldInputTest, TheScriptEntryWalksWithoutTheTapChecks) {
    SetState(GameMain::eFight);
    boomTips.SetVisible(true);
    auto npc = Npc(500, 3.0f, 0.0f);
    role->SetTarget(npc);
    CFingerMgr::Instance().OnSingleTap_Lua(-2.6f, 4.4f);
    EXPECT_TRUE(Walking());
    EXPECT_EQ(WalkPoint().x, -2.25f);
    EXPECT_EQ(WalkPoint().y, 4.25f);
    EXPECT_EQ(role->Target(), npc) << "the script's walk keeps the target";
    EXPECT_NE(CFingerMgr::Instance().MoveTargetShowID(), CFingerMgr::kNoMarker);
    // With the main role forgotten the script entries return without effect. The fixture still
    // holds the role object, so its walk flag can be cleared and read.
    mainroletest::Forget();
    role->m_bNeedMove = false;
    CFingerMgr::Instance().OnSingleTap_Lua(1.0f, 1.0f);
    CFingerMgr::Instance().OnDoubleTap_Lua(1.0f, 1.0f);
    EXPECT_FALSE(Walking());
}

TEST_F(WorldInputTest, WithoutAPickTheAssetsOrARoleNothingHappens) {
    ShowId::Mouse_Show_Target_Effect = 999;  // not catalogued: the ring never loads
    // Emptying the effect table takes away the move marker's template as well, so both the ring
    // and the marker are missing for the taps below. Selecting and walking must work without them.
    CEffectTable::ResetStatics();
    auto npc = Npc(500, 3.0f, 0.0f);
    CreaturePick(npc);
    EXPECT_NO_THROW({
        Tap();
        Deliver();
        PointerFrame();
    });
    EXPECT_EQ(role->Target(), npc);
    NoPick();
    EXPECT_NO_THROW(Tap());
    EXPECT_EQ(GamePointMgr::GetInstance().GetRayCheckResult(), nullptr);
    Aim(3.0f, 3.0f);
    EXPECT_NO_THROW(Tap());  // the marker's template is missing
    EXPECT_TRUE(Walking());

    // The flag is still set from the walk just checked. The last good pick was at x = 3, so
    // finding 3 after a tap aimed at -5 shows that the old result was left in place.
    role->m_bNeedMove = false;
    mainroletest::Forget();
    Aim(-5.0f, -5.0f);
    EXPECT_NO_THROW(Tap());
    EXPECT_FALSE(Walking());
    EXPECT_NEAR(PickPoint().x, 3.0f, 1e-3f) << "no pick without a main role";
}

}  // namespace
}  // namespace crttest
