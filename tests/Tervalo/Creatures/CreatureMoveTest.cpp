// Moving, turning and the distance tests of a creature.

#include "CreatureTestSupport.h"

#include <limits>

#include "Fight/Fight.h"
#include "HaldenEngine/Scene/AStar.h"
#include "Stage/nav/PathFollower.h"
#include "Tervalo/GameState/GameState.h"

namespace crttest {
namespace {

// Clears the static grid data of AStar on both sides of each test. Several tests rely on there
// being no grid, where the search falls back to the straight walk.
class MoveTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        AStar::ResetStatics();
    }
    void TearDown() override {
        AStar::ResetStatics();
        CreatureTest::TearDown();
    }
};

TEST_F(MoveTest, MoveWithoutModelsLogsForMonstersOnly) {
    auto m = Creature(77);
    m->m_childId = tEntity_Class_Monster;
    stage::LogCapture logs;
    m->MoveToPos(3.5f, 4.0f, eCM_mouse, -1, nullptr, false);
    ASSERT_EQ(logs.Count(), 1u);
    // Only the start of the message is compared, as the text after CurTime= changes from run to
    // run.
    EXPECT_EQ(logs.Messages()[0].rfind("Stop1-MoveToPos:|MonsterID=77|X=3.5z=4|CurTime=", 0), 0u)
        << logs.Messages()[0];
    auto n = Creature(78, tEntity_Class_Npc);
    n->MoveToPos(3.5f, 4.0f, eCM_mouse, -1, nullptr, false);
    EXPECT_EQ(logs.Count(), 1u);
}

TEST_F(MoveTest, PointerMoveWhoseRayMissesSetsNoDestination) {
    auto c = OnModel(80, R"([{"type": "nav.follower"}])");
    stage::PathFollower* agent = c->GetNav();
    ASSERT_NE(agent, nullptr);
    NextFrame();
    // The test sets up no camera or ground for the pointer's ray to hit, so the agent gets no
    // path. The grid search and the Move command do not depend on that hit and still go ahead.
    c->MoveToPos(5.0f, 5.0f, eCM_mouse, -1, nullptr, false);
    EXPECT_FALSE(agent->HasPath());
    // The grid search ran (without a grid: the straight walk).
    EXPECT_FALSE(c->movePaths.Empty());
    // The model has an agent: the move is pushed anyway.
    EXPECT_TRUE(c->IsInState(StateID_Move));
    EXPECT_EQ(c->aimPoint, stage::Vector2(5.0f, 5.0f));
    EXPECT_EQ(c->m_discreteDir, -1);
}

TEST_F(MoveTest, KeyboardMoveWithSameDirectionAndAPathDoesNothing) {
    auto c = OnModel(81, R"([{"type": "nav.follower"}])");
    c->m_discreteDir = 2;
    c->movePaths.Append(SearchNode(1, 1));
    NextFrame();
    // Direction 2 is already being walked and movePaths is not empty, so repeating the key must
    // not restart the walk. Direction 3 differs, and the otherwise identical call below goes
    // through.
    c->MoveToPos(5.0f, 5.0f, eCM_keyboard, 2, nullptr, false);
    EXPECT_FALSE(c->CurState());
    EXPECT_FALSE(c->GetNav()->HasPath());
    c->MoveToPos(5.0f, 5.0f, eCM_keyboard, 3, nullptr, false);
    EXPECT_TRUE(c->IsInState(StateID_Move));
    EXPECT_EQ(c->m_discreteDir, 3);
    EXPECT_EQ(c->controlMode, eCM_keyboard);
}

TEST_F(MoveTest, FailedPointerSearchOfAMonsterInAPausedFight) {
    // A point the grid search cannot take fails it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto c = OnModel(82, "[]");
    Fight fight;
    // Pausing the monsters' side first makes its release by the failed search visible.
    fight.StartPause(false);
    GameState::GetInstance().SetRunningFight(&fight);
    c->secondAttack = true;
    c->MoveToPos(nan, 5.0f, eCM_mouse, -1, nullptr, false);
    ASSERT_EQ(c->findStyle, eFR_Block);
    EXPECT_FALSE(fight.Pause(false)) << "the failed search releases the monsters' side";
    EXPECT_EQ(c->fastSpeeds, std::vector<float>{0.0f});
    EXPECT_FALSE(c->CurState());
    // With a turn line already set for creature 82, a second failure must leave that line in
    // place. It still adds an entry to fastSpeeds, which grows from one to two.
    GameState::GetInstance().TurnBaseElementByMonster(CTurnBased::CElement{82, 9, 101, 1, 1.0f, false, 0, 0});
    c->MoveToPos(nan, 5.0f, eCM_mouse, -1, nullptr, false);
    EXPECT_TRUE(GameState::GetInstance().TurnBaseElementByMonster()) << "a running line is left alone";
    EXPECT_EQ(c->fastSpeeds.size(), 2u);
}

TEST_F(MoveTest, StopCallbackIsRegisteredAndRadiusChecked) {
    auto c = OnModel(83, "[]");
    c->m_lstSendPoints.push_back({1.0f, 0.0f, 1.0f});
    c->MoveToPos(5.0f, 5.0f, eCM_auto, -1, [](CBiology*, bool) {}, true);
    EXPECT_TRUE(ObjectState::StopFindPathFuns().contains(c->GetUid()));
    EXPECT_TRUE(c->m_lstSendPoints.empty());
    EXPECT_FALSE(c->CurState()) << "auto mode pushes nothing";
}

TEST_F(MoveTest, PathTime) {
    auto c = Creature();
    const SearchNode* last = nullptr;
    // An empty path gives the large time 99999 and not 0, so a caller comparing times does not
    // take a missing path for the shortest.
    EXPECT_EQ(c->SyncTotalTime(0.5f, last), 99999.0f);
    for (std::int16_t i = 0; i < 4; ++i) c->movePaths.Append(SearchNode(i, i));
    // Four nodes make three steps, each diagonal and costing 1.414 times the tile time: 3 x 0.5 x
    // 1.414 = 2.121. The three nodes in a row below make two straight steps, 2 x 0.5 = 1.0.
    EXPECT_FLOAT_EQ(c->SyncTotalTime(0.5f, last), 3 * 0.5f * 1.414f);
    EXPECT_EQ(last, c->movePaths.Last());
    // Straight steps cost the time per tile.
    c->movePaths.Clear();
    for (std::int16_t i = 0; i < 3; ++i) c->movePaths.Append(SearchNode(i, 0));
    EXPECT_FLOAT_EQ(c->SyncTotalTime(0.5f, last), 1.0f);
}

TEST_F(MoveTest, TurnThenMoveStages) {
    auto c = OnModel(84, "[]");
    NextFrame();
    c->SetMoveTo(1.0f, 9.0f, true);
    EXPECT_EQ(c->GetAttackStage(), eAttackStage_WaitRotateEnd);
    EXPECT_TRUE(c->m_bNeedMove);
    // In the fight state an attacking creature pushes no Move.
    auto a = OnModel(85, "[]", 12);
    NextFrame();
    a->PushCommand(StateID_Attack);
    GameState::GetInstance().SetGameState(GameState::eFight);
    NextFrame();
    a->SetMoveTo(1.0f, 9.0f, true);
    // An attack in the fight state is not interrupted: the destination waits in its own stage and
    // no command is pending. The same call pushes Move once the game state is no longer the fight.
    EXPECT_EQ(a->GetAttackStage(), eAttackStage_WaitAttackEnd);
    EXPECT_FALSE(a->CurState()->m_command);
    GameState::GetInstance().SetGameState(GameState::eGame);
    a->SetMoveTo(1.0f, 9.0f, true);
    ASSERT_TRUE(a->CurState()->m_command);
    EXPECT_EQ(a->CurState()->m_command->m_StateID(), StateID_Move);
}

TEST_F(MoveTest, TurnsCompleteAtOnceExceptAnAboutFace) {
    auto c = OnModel(86, "[]", 13);
    const stage::Vector3 p = c->GetPos();
    // Facing +z; a quarter turn to +x completes in one FaceToTargetDir.
    c->SetNewRot(stage::Rotation::Identity());
    c->SetMoveTo(p.x + 5.0f, p.z, false);
    // The stage is set by hand because FaceToTargetDir is tested alone here, and its end shows as
    // the change to eAttackStage_WaitInput.
    c->SetAttackStage(eAttackStage_WaitRotateEnd);
    c->FaceToTargetDir(0.0f, 0.1f);
    EXPECT_EQ(c->GetAttackStage(), eAttackStage_WaitInput);
    EXPECT_LT(stage::Rotation::Angle(c->GetRotate(), c->rotateTo), 0.01f);
    // Exactly opposite: one Rotate step per call, the rate growing 8 per second.
    c->SetNewRot(stage::Rotation::Identity());
    c->SetMoveTo(p.x, p.z - 5.0f, false);
    c->SetAttackStage(eAttackStage_WaitRotateEnd);
    c->FaceToTargetDir(0.0f, 0.05f);
    EXPECT_EQ(c->GetAttackStage(), eAttackStage_WaitRotateEnd);
    // Rate growth is 8 per second over a step of 0.05 s, which gives 0.4 from a start of 0.
    EXPECT_FLOAT_EQ(c->m_fRotAngleSpeed, 0.4f);
    EXPECT_GT(stage::Rotation::Angle(c->GetRotate(), stage::Rotation::Identity()), 1.0f);
    // Now off the exact about-face: the next call completes it.
    c->FaceToTargetDir(0.0f, 0.05f);
    EXPECT_EQ(c->GetAttackStage(), eAttackStage_WaitInput);
    // The rate is clamped at 16.
    c->m_fRotAngleSpeed = 15.0f;
    c->Rotate(1.0f, c->GetRotate());
    // Unclamped, the rate would be 15 + 8 x 1 = 23.
    EXPECT_EQ(c->m_fRotAngleSpeed, 16.0f);
}

TEST_F(MoveTest, ModelOrder) {
    auto c = OnModel(89, "[]");
    DynModel(90, "[]");
    c->m_rideEnt = Shared(Make(90, {6.0f, 0.0f, 7.0f}));
    ASSERT_TRUE(c->m_rideEnt);
    // Position from the mount first; placing moves the mount, not the own model.
    EXPECT_EQ(c->GetPos(), c->m_rideEnt->GetPos());
    const stage::Vector3 own = c->m_ent->GetPos();
    c->SetPos(stage::Vector3{2.0f, 0.0f, 2.0f});
    EXPECT_EQ(c->m_rideEnt->GetPos(), stage::Vector3(2.0f, 0.0f, 2.0f));
    EXPECT_EQ(c->m_ent->GetPos(), own);
    // Without the mount the creature stands where its own model was left, since SetPos moved only
    // the mount.
    c->m_rideEnt.reset();
    EXPECT_EQ(c->GetPos(), own);
    // A bone of the loaded own model, else its position.
    EXPECT_EQ(c->GetBindPos("NoSuchBone"), c->m_ent->GetBindPos("NoSuchBone"));
}

TEST_F(MoveTest, BrokenObjectIgnoresRotation) {
    auto c = OnModel(87, "[]");
    c->m_bIsBrokenObject = true;
    // A quarter turn differs plainly from the identity, so a rotation that got through would be
    // seen.
    c->SetNewRot(stage::Rotation::AngleAxis(90.0f, {0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(c->GetRotate(), stage::Rotation::Identity());
}

TEST_F(MoveTest, RadiusTests) {
    // The limit itself counts as inside: a distance of exactly 3 passes. Moving 0.1 along the
    // other axis gives about 3.002 and fails, so this test measures a circle.
    EXPECT_TRUE(CBiology::IsInValidRadius(0.0f, 0.0f, 3.0f, 0.0f, 3.0f));
    EXPECT_FALSE(CBiology::IsInValidRadius(0.0f, 0.0f, 3.0f, 0.1f, 3.0f));
    // The offset (3, 3) lies about 4.24 away and still passes, because each axis is held against
    // the radius separately. The area is a square, so the two functions are not interchangeable
    // near its corners.
    EXPECT_TRUE(CBiology::IsInValidRadiusEx(0.0f, 0.0f, 3.0f, 3.0f, 3.0f));
    EXPECT_FALSE(CBiology::IsInValidRadiusEx(0.0f, 0.0f, 3.01f, 0.0f, 3.0f));
    auto c = OnModel(88, "[]");
    const stage::Vector3 p = c->GetPos();
    EXPECT_TRUE(c->IsInValidRadius(p.x, p.z + 3.0f, 3.0f));
}

}  // namespace
}  // namespace crttest
