// Walking a grid path or letting the navigation agent walk, the gates of a
// move, the stop callbacks, routes and following.

#include "MotionStatesTestSupport.h"

#include "HaldenEngine/Animation/AnimationAction.h"
#include "Stage/nav/PathFollower.h"
#include "Tervalo/Creatures/States/MovementStates.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"
#include "tests/Tervalo/MainRole/SentPositionsSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"

namespace crttest {
namespace {

// Runs creatures through the Move, Navigate and Follow states and checks where they end up, what
// they report and which state comes next. A test gives a creature a path or an agent, starts a
// state with Command, which already runs one pass, and then steps time with Pass. A finished walk
// first sets m_aimStateID to Auto and a later pass makes the switch, so the tests read the aim and
// the current state separately. Stop callbacks live in a static table keyed by creature id, and
// tests that fill it or change other singletons have effects beyond their own objects.
class MoveStateTest : public MotionStatesTest {
protected:
    // A creature standing on cell (2, 2), walking the cells.
    std::shared_ptr<RecordingCreature> Walking(const std::vector<std::pair<int, int>>& cells,
                                           std::optional<stage::Vector2> end = {}, bool native = true,
                                           tEntity_Class kind = tEntity_Class_Monster) {
        // Cells are half a unit wide, so the centre of cell 2 is (2 + 0.5) * 0.5 = 1.25. The
        // creature has to start there, because the paths begin with the cell it stands on.
        auto c = Fighter({1.25f, 0.0f, 1.25f}, 21, kind, native);
        // Picks the walk over grid cells. The agent test builds its creature by hand and does not
        // set this.
        c->findStyle = eFR_Block;
        Path(*c, cells, end);
        return c;
    }
    static MoveState* Move(const std::shared_ptr<CBiology>& c) { return As<MoveState>(c); }
};

TEST_F(MoveStateTest, AStraightStepTakesTheTileTimeADiagonalOneLongerAndTheWalkEndsWithinAFrame) {
    auto diagonal = Walking({{2, 2}, {3, 3}, {4, 4}});
    Command(diagonal, StateID_Move);
    ASSERT_NE(Move(diagonal), nullptr);
    // A diagonal crosses 1.414 cells, so at 0.4 s a cell it takes about 0.566 s. The speed over
    // the ground stays the same as on a straight step.
    EXPECT_FLOAT_EQ(Move(diagonal)->m_fCurTimePerTile, 0.4f * 1.414f);

    // Three cells along x; the end point is 0.95 away, at 1.25 units a second.
    auto c = Walking({{2, 2}, {3, 2}, {4, 2}}, stage::Vector2{2.2f, 1.25f});
    // The pass inside Command already walks 0.05 s, so the time sums below are one pass longer
    // than the Passes calls suggest: 1 + 6 passes make 0.35 s.
    Command(c, StateID_Move, 0.05);
    ASSERT_NE(Move(c), nullptr);
    EXPECT_FLOAT_EQ(Move(c)->m_fCurTimePerTile, 0.4f);
    // Half a unit per cell divided by 0.4 s per cell gives 1.25 units a second.
    EXPECT_FLOAT_EQ(Move(c)->speed, 1.25f);
    // The path still counts the start cell. A node is dropped when its step's time is over, so the
    // count goes from 3 to 2 between 0.35 s and 0.45 s.
    EXPECT_EQ(c->movePaths.Count(), 3u);
    Passes(c, 6, 0.05);  // 0.35 s
    EXPECT_EQ(c->movePaths.Count(), 3u) << "the first step is not over";
    Passes(c, 2, 0.05);  // 0.45 s
    EXPECT_EQ(c->movePaths.Count(), 2u);
    EXPECT_EQ(Current(c), StateID_Move);
    // 0.95 needs 0.76 s: after 0.75 s 0.0125 is left, less than a frame's step.
    Passes(c, 6, 0.05);
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Move);
    Pass(c, 0.05);
    // A full step would be 0.0625 units with only 0.0125 left, so this pass is cut to the end
    // point and the walk aims at Auto. The current state changes one pass later, which the last
    // lines check.
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Auto);
    EXPECT_NEAR(c->GetPos().x, 2.2f, 1e-5f) << "the last step stops on the end point";
    EXPECT_TRUE(c->movePaths.Empty());
    Pass(c, 0.05);
    EXPECT_EQ(Current(c), StateID_Auto);
}

TEST_F(MoveStateTest, TheWalkReportsItsPositionEverySixtyFourSteps) {
    std::vector<std::pair<int, int>> cells;
    for (int x = 2; x <= 132; ++x) cells.emplace_back(x, 2);
    auto c = Walking(cells);
    c->tileTime = 0.1f;
    Command(c, StateID_Move, 0.05);
    // 130 steps of 0.1 s need about 260 passes of 0.05 s; the cap of 300 keeps a walk that does
    // not end from hanging the test.
    for (int i = 0; i < 300 && Current(c) == StateID_Move; ++i) Pass(c, 0.05);
    EXPECT_EQ(Current(c), StateID_Auto);
    EXPECT_EQ(c->sendMoves, 2) << "after steps 64 and 128 of 130";
}

// A creature walking again takes the Move object its last walk left,
// renewed as new: its step count starts again from 0, so two walks of 60
// steps report no position (each reports at its 64th step).
TEST_F(MoveStateTest, AWalkTakenAgainRenewsTheObjectTheLastWalkLeftAndCountsItsStepsAfresh) {
    std::vector<std::pair<int, int>> cells;
    for (int x = 2; x <= 62; ++x) cells.emplace_back(x, 2);
    auto c = Walking(cells);
    c->tileTime = 0.1f;
    // Each walk from cell (2, 2) and the state the creature first stood in.
    const auto walk = [&](const ObjectState* expected) {
        // The last walk left the creature at the far end, so it goes back to the first cell before
        // the same path is laid again.
        c->SetPos({1.25f, 0.0f, 1.25f});
        c->CurStateSlot() = ObjectState::CreateState(c, StateID_Idle);
        Path(*c, cells);
        Command(c, StateID_Move, 0.05);
        if (expected) {
            // Comparing addresses shows that the second walk runs on the very object the first one
            // left, not on an equal new one. The creature must also be set on it again, since a
            // spare object holds none.
            EXPECT_EQ(c->CurState().get(), expected);
            EXPECT_EQ(c->CurState()->m_obj, c);
        }
        // Starts at 1 because Command has already run a pass of 0.05 s.
        int passes = 1;
        for (; passes < 300 && Current(c) == StateID_Move; ++passes) Pass(c, 0.05);
        EXPECT_EQ(Current(c), StateID_Auto);
        return passes;
    };
    const int first = walk(nullptr);
    // Read after the first walk has given way to Auto, when its object lies among the spares. The
    // raw pointer stays usable because the second walk takes that same object back as the current
    // state.
    const ObjectState* left = c->SpareStates(StateID_Move).front().get();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->m_obj, nullptr) << "kept without its creature";
    const int second = walk(left);
    EXPECT_GE(first, 120) << "60 steps of 0.1 s at 0.05 s a pass";
    EXPECT_GE(second, 120) << "the renewed walk walks every step";
    EXPECT_EQ(c->sendMoves, 0);
}

// The expected walking time decides: 11 steps of 0.5 s make 5.5 s and call for a mount, while 10
// steps make exactly 5.0 s and do not. A creature coming from Riding is not mounted again, even
// for 5.5 s.
TEST_F(MoveStateTest, ALongMountsUnlessItInterruptedARide) {
    struct Case {
        int steps;
        StateID from;
        int rides;
    } const cases[] = {{11, StateID_Idle, 1}, {10, StateID_Idle, 0}, {11, StateID_Riding, 0}};
    for (const Case& k : cases) {
        std::vector<std::pair<int, int>> cells;
        for (int x = 2; x <= 2 + k.steps; ++x) cells.emplace_back(x, 2);
        auto c = Walking(cells);
        c->tileTime = 0.5f;
        // The slot is filled directly so that the move starts from the state under test without
        // running whatever would normally lead there.
        c->CurStateSlot() = ObjectState::CreateState(c, k.from);
        Command(c, StateID_Move);
        EXPECT_FLOAT_EQ(Move(c)->m_fEndToTargetTime, 0.5f * static_cast<float>(k.steps));
        EXPECT_EQ(c->rides, k.rides) << k.steps << " steps from " << k.from;
    }
}

TEST_F(MoveStateTest, ALongFrameWalksATenthOfASecondAndTheActionsFollowTheBaseSpeed) {
    auto c = Walking({{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}});
    // 7 does not divide 60000 evenly. The rate is cut to whole per mille before use, so 8571.43
    // counts as 8571, and an uncut quotient would miss the value expected for freeMove.
    c->baseSpeed = 7;
    // Starting with a pass of zero time leaves the creature in place, so x0 is the true start of
    // the long frame. Of its 0.5 s only 0.1 s is walked, which is 0.125 units.
    Command(c, StateID_Move, 0.0);
    const float x0 = c->GetPos().x;
    Pass(c, 0.5);
    EXPECT_NEAR(c->GetPos().x - x0, 0.1f * 1.25f, 1e-5f);
    // 60000 / 7 = 8571 per mille; the base creature plays the weapon-held
    // run at its speed rate instead.
    EXPECT_FLOAT_EQ(Move(c)->freeMove->playSpeed, 8.571f / 0.4f);
    EXPECT_FLOAT_EQ(Move(c)->holdMove->playSpeed, 1.0f);
    EXPECT_EQ(Move(c)->holdMove->strFull().Value(), "warn");
    EXPECT_EQ(Move(c)->freeMove->strFull().Value(), "move");
}

// Each row starts a move, gives one more command and names the state that results. A native
// monster refuses Strike and Weapon while walking, a player that is not native obeys Strike at
// once, and Stand and Idle are both accepted but only Idle reports a stop.
TEST_F(MoveStateTest, TheGateOfAMove) {
    struct Case {
        bool native;
        tEntity_Class kind;
        StateID command;
        StateID after;
        std::size_t stops;
    } const cases[] = {
        {true, tEntity_Class_Monster, StateID_Strike, StateID_Move, 0},
        {true, tEntity_Class_Monster, StateID_Weapon, StateID_Move, 0},
        {false, tEntity_Class_Player, StateID_Strike, StateID_Strike, 0},
        {true, tEntity_Class_Monster, StateID_Stand, StateID_Stand, 0},
        {true, tEntity_Class_Monster, StateID_Idle, StateID_Idle, 1},
    };
    for (const Case& k : cases) {
        auto c = Walking({{2, 2}, {3, 2}, {4, 2}, {5, 2}}, {}, k.native, k.kind);
        Command(c, StateID_Move);
        const float x = c->GetPos().x;
        Command(c, k.command);
        EXPECT_EQ(Current(c), k.after) << k.command;
        EXPECT_EQ(c->sendStops.size(), k.stops) << k.command;
        if (k.after == StateID_Move) {
            // The refused command's own pass still walks, so the position has moved on by the time
            // Command returns.
            EXPECT_GT(c->GetPos().x, x) << "keeps walking";
        } else if (k.native) {
            EXPECT_TRUE(c->movePaths.Empty()) << k.command;
        }
    }
    auto c = Walking({{2, 2}, {3, 2}, {4, 2}});
    Command(c, StateID_Move);
    Command(c, StateID_Idle);
    // The creature has barely left cell (2, 2), yet the report names (4, 2), the last node of its
    // path, and not the cell it stands in.
    EXPECT_EQ(c->sendStops, (std::vector<std::pair<int, int>>{{4, 2}})) << "the stop at the end node";
}

TEST_F(MoveStateTest, ADancerThatIsNotNativeDancesAgainAfterAMove) {
    auto c = Walking({{2, 2}, {3, 2}}, {}, false, tEntity_Class_Player);
    c->danceId = 3;
    Command(c, StateID_Move);
    // Stops as soon as the walk aims at Auto and before that aim is carried out, because the next
    // pass is the one in which Auto is refused and the dance is queued.
    for (int i = 0; i < 20 && c->CurState()->m_aimStateID == StateID_Move; ++i) Pass(c);
    ASSERT_EQ(c->CurState()->m_aimStateID, StateID_Auto);
    Pass(c);
    EXPECT_EQ(Current(c), StateID_Move) << "the aimed Auto is refused";
    ASSERT_TRUE(c->CurState()->m_command);
    EXPECT_EQ(c->CurState()->m_command->m_StateID(), StateID_Dance);
    Pass(c);
    EXPECT_EQ(Current(c), StateID_Dance);
}

TEST_F(MoveStateTest, AGateFindingTheCreatureInABlockedCellPutsItOnTheEndCell) {
    GlobleConfig::m_bLogMoveInfo = true;
    auto c = Walking({{2, 2}, {3, 2}, {4, 2}, {5, 2}});
    Command(c, StateID_Move);
    // Blocked only after the move has begun and while the creature is still in that cell. The gate
    // then puts it at the centre of end cell (5, 2), x = 5.5 * 0.5 = 2.75, and lets Idle in.
    Block(2, 2);
    stage::LogCapture logs;
    Command(c, StateID_Idle);
    EXPECT_EQ(Current(c), StateID_Idle);
    EXPECT_EQ(c->GetPos().x, 2.75f);
    EXPECT_EQ(c->GetPos().z, 1.25f);
    EXPECT_TRUE(c->sendStops.empty()) << "accepted before the stop report";
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "纠正位置，进入阻挡块内"));

    // Without an end node a living creature in a blocked cell stays.
    auto d = Fighter({1.25f, 0.0f, 1.25f}, 22);
    d->movePaths.Clear();
    Command(d, StateID_Move);
    // A move without a path aims at Auto in its first pass. Setting the aim back to Move keeps the
    // creature in the state whose gate is tested next.
    d->CurState()->m_aimStateID = StateID_Move;
    Command(d, StateID_Idle);
    EXPECT_EQ(Current(d), StateID_Move);
    // With no hit points left the same blocked cell no longer holds the creature, so a dead one
    // can always leave the move.
    d->hp = 0;
    Command(d, StateID_Idle);
    EXPECT_EQ(Current(d), StateID_Idle);
}

TEST_F(MoveStateTest, AMoveWithoutAPathStopsInItsFirstPass) {
    auto c = Fighter({1.25f, 0.0f, 1.25f});
    c->movePaths.Clear();
    Command(c, StateID_Move);
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Auto);
}

TEST_F(MoveStateTest, CheckMoveEndsTheMoveNativeCreaturesStopOthersAimAtAuto) {
    for (const bool native : {true, false}) {
        auto c = Walking({{2, 2}, {3, 2}, {4, 2}}, {}, native, native ? tEntity_Class_Monster : tEntity_Class_Player);
        Command(c, StateID_Move);
        // Raised in mid path, so the move ends because of this flag and not because the cells ran
        // out. Both kinds aim at Auto, but the path is left in place for a creature that is not
        // native.
        c->stopMove = true;
        Pass(c);
        EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Auto);
        EXPECT_EQ(c->movePaths.Empty(), native) << "only StopMove clears the path";
    }
}

TEST_F(MoveStateTest, AnAgentWalkEndsWhenTheAgentArrivesOrNeverGetsAPath) {
    NavPlane();
    for (const bool bDestination : {true, false}) {
        auto c = std::make_shared<RecordingCreature>(bDestination ? 23 : 24);
        c->m_classId = tEntity_Class_Monster;
        c->m_ent = Shared(Make(kWalker, {5.0f, 0.0f, 5.0f}));
        all.push_back(c);
        Pass(c, 0.0);
        stage::PathFollower* agent = c->GetNav();
        agent->SetEnabled(true);  // as the model's first placement does
        if (bDestination) {
            ASSERT_TRUE(agent->SetDestination({7.0f, 0.0f, 5.0f}));
        }
        // Zero time again, so neither the walk nor the wait for a path has used any time when the
        // frame count starts.
        Command(c, StateID_Move, 0.0);
        EXPECT_FLOAT_EQ(agent->speed, 1.25f) << "half a cell per tile time";
        // The agent's own speed is kept here while the walk's speed replaces it, and it is handed
        // back when the move ends.
        EXPECT_FLOAT_EQ(Move(c)->OrigSpeed, 2.0f);
        int frames = 0;
        for (; frames < 40 && c->CurState()->m_aimStateID == StateID_Move; ++frames) {
            // The agent moves before the state looks at it, so an arrival is noticed in the same
            // frame: 2 / 1.25 = 1.6 s, which is 16 frames of 0.1 s.
            agent->Advance(0.1f);
            Pass(c);
        }
        EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Auto) << bDestination;
        // 2 units at 1.25 a second; without a path the grace second runs out.
        EXPECT_EQ(frames, bDestination ? 16 : 11) << bDestination;
        EXPECT_FLOAT_EQ(agent->speed, 2.0f) << "the agent gets its speed back";
        EXPECT_TRUE(agent->IsStopped());
    }
}

// Adds a main role at (5, 5) to the move tests and registers it as the fixture's mainRole. The
// model decides the way of walking: kWalker brings an agent, which the speed test needs.
class MainRoleMoveStateTest : public MoveStateTest {
protected:
    std::shared_ptr<CMainRole> Role(std::uint32_t model) {
        auto role = mainroletest::Master();
        role->m_ent = Shared(Make(model, {5.0f, 0.0f, 5.0f}));
        mainRole = role;
        return role;
    }
};

TEST_F(MainRoleMoveStateTest, TheAgentWalksTheRoleAtTheRoleSpeedTimesItsBonusNeverBelowZero) {
    NavPlane();
    CommonXML::Instance().m_fRoleMoveSpeed = 4.0f;
    // The main hero's injury lowers the bonus; past -1 the role would walk
    // backwards.
    const GameHeroMgr::HeroPtr hero = rostertest::AddMainHero(9, 2, 1, 1, 0);
    ASSERT_NE(hero, nullptr);
    hero->SetInjury(1);
    CommonXML::Instance().m_nSlowDownValue = 0;
    // The injury share is taken off the role speed: 4 * (1 - 0.25) = 3, while 4 * (1 - 1.5) would
    // be -2 and is held at 0.
    const std::pair<float, float> cases[] = {{0.25f, 3.0f}, {1.5f, 0.0f}};
    for (const auto& [injury, speed] : cases) {
        CommonXML::Instance().m_fSlowPer = injury;
        auto role = Role(kWalker);
        ASSERT_TRUE(role->GetNav()->IsOnNavMesh());
        role->CurStateSlot() = ObjectState::CreateState(role, StateID_Idle);
        // The role stands in cell (10, 10) itself, so this makes the path non-empty without giving
        // it any distance to walk.
        role->movePaths.Append(SearchNode(10, 10));
        role->PushCommand(StateID_Move);
        auto* move = dynamic_cast<MoveState*>(role->CurState()->m_command.get());
        ASSERT_NE(move, nullptr);
        // Called on the queued command directly, so the speed can be read before any pass moves
        // the role or makes the state current.
        move->StartCommand(0.0f, StateID_Idle);
        EXPECT_FLOAT_EQ(role->GetNav()->speed, speed) << injury;
        // Unlike the monster above, whose former agent speed is kept, the role has its computed
        // speed stored as the one to go back to.
        EXPECT_FLOAT_EQ(move->OrigSpeed, speed) << injury;
        role->Destroy();
    }
    // The hero and its injury live in a singleton and would slow roles in later tests.
    GameHeroMgr::ResetInstance();
}

TEST_F(MainRoleMoveStateTest, StopMoveOfTheRoleSyncsItsPositionAndRunsTheStopCallbackOnce) {
    auto role = Role(kFighter);
    GameState::GetInstance().SetGameState(GameState::eGame);
    sentpositions::SentPositions sent(role);
    MoveState move(role);
    int calls = 0;
    MoveState::SetStopFindPathFun(0, [&calls](CBiology*, bool) { ++calls; });
    MoveState::SetStopFindPathFun(1001, nullptr);
    EXPECT_TRUE(ObjectState::StopFindPathFuns().empty()) << "id 0 and a null callback are ignored";
    MoveState::SetStopFindPathFun(1001, [&calls](CBiology* c, bool bArrived) {
        EXPECT_EQ(c->GetUid(), 1001u);
        EXPECT_FALSE(bArrived);
        ++calls;
    });
    // The first stop takes the callback out of its entry before or as it runs, so the second stop
    // finds nothing to call. The position is sent both times.
    move.StopMove(0.0f);
    move.StopMove(0.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ObjectState::StopFindPathFuns().at(1001)) << "the entry stays, empty, for the next move's callback";
    EXPECT_EQ(sent.Moves(), 2) << "each stop sends the position";
    EXPECT_EQ(move.m_aimStateID, StateID_Auto);
    MoveState::SetStopFindPathFun(7, [](CBiology*, bool) {});
    MoveState::SetStopFindPathFun(8, [](CBiology*, bool) {});
    MoveState::ClearFindPathFunByID(7);
    // Clearing by id removes the entry itself, unlike a stop, which leaves it empty. Of 1001, 7
    // and 8 the emptied 1001 and 8 remain.
    EXPECT_EQ(ObjectState::StopFindPathFuns().size(), 2u);
    MoveState::ClearFindPathFun();
    EXPECT_TRUE(ObjectState::StopFindPathFuns().empty());
    // The state shares ownership of its creature. Letting go here means its destructor runs
    // without one.
    move.m_obj.reset();
}

TEST_F(MoveStateTest, ACreatureThatIsNotNativeStopsWithoutTheRoleSyncOrItsCallback) {
    const std::shared_ptr<CMainRole> master = mainroletest::Master();
    mainRole = master;
    GameState::GetInstance().SetGameState(GameState::eGame);
    sentpositions::SentPositions sent(master);
    auto c = Fighter({1.25f, 0.0f, 1.25f}, 30, tEntity_Class_Player, false);
    int calls = 0;
    // Registered under the creature's own id, so a count of 0 comes from its not being native and
    // not from a missing entry.
    MoveState::SetStopFindPathFun(30, [&calls](CBiology*, bool) { ++calls; });
    MoveState move(c);
    move.StopMove(0.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sent.Moves(), 0);
    move.m_obj.reset();
}

TEST_F(MoveStateTest, NavigateAimsAtStandOrTalksToTheSoulItTargets) {
    auto c = Fighter({1.0f, 0.0f, 1.0f});
    auto soul = Fighter({2.0f, 0.0f, 1.0f}, 40, tEntity_Class_Soul);
    c->SetTarget(soul);
    Command(c, StateID_Navigate);
    EXPECT_EQ(Current(c), StateID_Navigate);
    // The soul adds a queued Dialog command on top of the plain aim at Stand. Navigate is still
    // the current state at this point, since neither has been carried out.
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Stand);
    ASSERT_TRUE(c->CurState()->m_command);
    EXPECT_EQ(c->CurState()->m_command->m_StateID(), StateID_Dialog);
}

TEST_F(MoveStateTest, FollowStepsWhileThereIsATargetAndThenAimsAtAuto) {
    auto c = Fighter({1.0f, 0.0f, 1.0f});
    auto leader = Fighter({2.0f, 0.0f, 1.0f}, 41);
    c->SetTarget(leader);
    Command(c, StateID_Follow);
    Pass(c);
    // One step from the pass inside Command and one from Pass. After the target is gone the count
    // must stay at 2, which shows that the last pass aims at Auto without stepping.
    EXPECT_EQ(c->follows, 2);
    EXPECT_EQ(Played(c), Clip("stand"));
    c->SetTarget(nullptr);
    Pass(c);
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Auto);
    EXPECT_EQ(c->follows, 2);
}

TEST_F(MotionStatesTest, TheGamesStartUpFillsTheStateTable) {
    // Drops whatever the fixture registered, so the states created below can come only from the
    // game's own registration.
    ObjectState::ResetToDefaults();
    ObjectState::RegisterAllStateFunc();
    auto c = Creature(50);
    for (const StateID id : {StateID_Move, StateID_Follow, StateID_Navigate, StateID_Strike, StateID_Dodge,
                             StateID_Die, StateID_Down}) {
        const ObjectState::Ptr s = ObjectState::CreateState(c, id);
        ASSERT_TRUE(s) << id;
        EXPECT_EQ(s->m_StateID(), id);
        EXPECT_EQ(s->m_aimStateID, id) << "a state stays until it aims elsewhere";
    }
}

}  // namespace
}  // namespace crttest
