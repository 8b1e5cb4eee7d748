// The game's own cut-scene tracks played on small sequences: the game
// switches, the weather, sending agents to the main role, routing, turning,
// the main role's walk, the dialogue line, and the surround formation.

#include "CutSceneTestSupport.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Fight/Fight.h"
#include "MapGenerator/WeatherInstance.h"
#include "Stage/core/LogSink.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckRequire.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "TervaloEx/CutScene/SurroundMainRole.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CRequirementTable.h"
#include "TervaloUtil/Tables/CRequirementTableFixture.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Stage/nav/NavTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

using nlohmann::json;

// Gives each test flat walkable ground and the main role at the origin, then plays short sequences
// built as JSON. Play makes the node and its player, Clip makes a clip, and Agent makes something
// for a track to move. A test makes the referenced nodes, builds the sequence, binds the track if
// it needs an object, starts the player and steps frames.
struct TracksTest : cuttest::CutSceneTest {
    void SetUp() override {
        CutSceneTest::SetUp();
        stage::NavigationService::ResetInstance();
        stage::WalkableGeometry g;
        // A square from -20 to 20 on both axes. Agents need it to find a path, so places used in
        // the tests must lie inside it.
        navtest::AddQuad(g, -20, -20, 20, 20);
        stage::NavigationService::GetInstance().Add(navtest::Bake(g));
        // With the role at the origin, a destination's coordinates are at once its offset from the
        // role, which the distance and angle checks rely on.
        role->GetObject()->GetPlacement().SetWorldPosition({0, 0, 0});
    }
    // The base fixture knows nothing of these two services, so they are reset here, and before the
    // base takes the world down. Resetting the weather also drops callbacks that refer to a
    // finished test's locals.
    void TearDown() override {
        stage::NavigationService::ResetInstance();
        WeatherInstance::ResetInstance();
        CutSceneTest::TearDown();
    }
    // A player of one sequence of the tracks, playing.
    stage::SequencePlayer* Play(const json& tracks, double duration = 2.0) {
        // The counter goes up before it is used, so the first player of a test is always "Cut1".
        // Tests build nodes such as "Cut1/Near" ahead of this call so that the clip's references
        // find them under the player.
        stage::SceneNode* node = fx->MakeNode("Cut" + std::to_string(++cuts));
        auto* player = node->AddComponent<stage::SequencePlayer>();
        // The player is handed back without having started. This lets a test set its bindings
        // first and then call Play itself.
        player->playOnAwake = false;
        player->SetSequence(stage::SequenceAsset::Load(
            json{{"format", "stage.sequence/1"}, {"duration", duration}, {"tracks", tracks}}, "test"));
        return player;
    }
    static json Clip(double start, double duration, json settings = json::object(), json more = json::object()) {
        json c = {{"start", start}, {"duration", duration}, {"settings", std::move(settings)}};
        // The merge is shallow: a key in more replaces the same key of the clip whole. Passing
        // "settings" there would therefore discard the settings argument, while "easeIn" or
        // "references" are simply added.
        c.update(more);
        return c;
    }
    stage::PathFollower* Agent(const std::string& name, const stage::Vector3& at) {
        stage::SceneNode* n = fx->MakeNode(name);
        n->GetPlacement().SetWorldPosition(at);
        return n->AddComponent<stage::PathFollower>();
    }
    int cuts = 0;
};

TEST_F(TracksTest, GameSwitchesActInTheirOrderAndOnlyWhenEnabled) {
    stage::SceneNode* ui = fx->MakeNode("GameMainUI");
    GameData::GetInstance().SetGameMainUI(ui);
    // Hangs under the role's own object; it is the node that CloseRoleShadow hides.
    stage::SceneNode* shadow = fx->MakeNode("MainRole/Root_node");
    // Enable decides whether a switch acts at all and TRUE is the value it then applies. A switch
    // with Enable false must do nothing, whatever its value.
    const json on = {{"Enable", true}, {"TRUE", true}};
    const json off = {{"Enable", true}, {"TRUE", false}};
    // What the switches reach: the running fight, the fight-end screen (its
    // delayed show) and an area quest waiting for the role, whose check goes
    // to the server.
    Fight fight;
    // The fight and the screen below are locals whose addresses go into shared state, so both are
    // taken out again at the end of the test, before they are destroyed.
    GameState::GetInstance().SetRunningFight(&fight);
    auto screens = std::make_shared<logictest::ScreenRows>();
    logictest::Install(screens);
    DoneBattleLogic done;
    screens->registry[eUI_DoneBattle] = &done;
    // Drops screen lookups made earlier, so that the next one finds the row just registered.
    LogicInstanceCaches::ResetCaches();
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    // The rows below give their types as text ("Area", "Main"), so the enum names are loaded
    // before the rows are.
    CQuestTable::LoadEnumType();
    CRequirementTable::LoadEnumType();
    tablefixture::Install<CRequirementTable, CRequirementTableFixture>(
        {{{"m_nID", "901"}, {"m_strType", "Area"}, {"m_nTargetID", "0"}, {"m_nTaskID", "1"}}});
    tablefixture::Install<CQuestTable, CQuestTableFixture>(
        {{{"m_nID", "50"}, {"m_nQuestID", "5"}, {"m_strQuestType", "Main"}, {"m_nStateID", "0"},
          {"m_strRequirement", "901"}}});
    // Runs after both tables are filled, because the quest is built from them: quest 5 waits in
    // state 0 for requirement 901, an area.
    GameQuestMgr::GetInstance().InitQuestByType();
    master->CanMove = false;
    // What changed since the last look, in the switches' order.
    const auto changes = [&] {
        // The entries come out in the order of the checks below, so the expected lists must be
        // written in that same order.
        std::vector<std::string> out;
        if (master && master->CanMove) out.push_back("role may move");
        for (const auto& msg : msgtest::TakeQueued())
            if (dynamic_cast<Msg_C_S_ReqCheckRequire*>(msg.get())) out.push_back("area check sent");
        // The argument picks which of the two clocks is asked about; it does not pause anything,
        // so looking leaves the fight as it was.
        if (fight.Pause(true)) out.push_back("hero clock held");
        if (fight.Pause(false)) out.push_back("other clock held");
        if (done.m_fDelayedShowEndFight == 0.0f) out.push_back("fight end shown");
        // Puts the flags back so that the next look reports only new changes. The clocks are not
        // touched and stay held until a PauseFight clip with a false value releases them.
        if (master) master->CanMove = false;
        done.m_fDelayedShowEndFight = -1.0f;
        return out;
    };

    auto play = [&](const json& settings) {
        // Every call builds a new player, and a single frame is enough for the clip at 0 to act.
        stage::SequencePlayer* p = Play(json::array({{{"name", "Game"}, {"kind", "GameConfigTrack"},
                                                      {"clips", {Clip(0, 1, settings)}}}}));
        p->Play();
        Step();
    };
    play({{"CloseGameMainUI", on}});
    EXPECT_FALSE(ui->ActiveSelf());
    EXPECT_TRUE(shadow->ActiveSelf());
    EXPECT_TRUE(changes().empty()) << "nothing else changes";
    // False shows the main screen again. RoleCanMove carries a true value but is not enabled, so
    // the role must stay unable to move.
    play({{"CloseGameMainUI", off}, {"RoleCanMove", {{"Enable", false}, {"TRUE", true}}}});
    EXPECT_TRUE(ui->ActiveSelf());
    EXPECT_TRUE(changes().empty());

    // A JSON object keeps its keys sorted, so the order in which the switches are written here
    // does not reach the track.
    play({{"OpenDoneBattle", on}, {"PauseFight", on}, {"ReqTask", on}, {"CloseGameMainUI", on},
          {"CloseRoleShadow", on}, {"RoleCanMove", on}});
    EXPECT_EQ(changes(), (std::vector<std::string>{"role may move", "area check sent", "hero clock held",
                                                   "other clock held", "fight end shown"}));
    EXPECT_FALSE(shadow->ActiveSelf());
    // A false value releases the clocks and brings the shadow back, while for ReqTask and
    // OpenDoneBattle it sends and shows nothing.
    play({{"PauseFight", off}, {"ReqTask", off}, {"OpenDoneBattle", off}, {"CloseRoleShadow", off}});
    EXPECT_TRUE(changes().empty()) << "both clocks released";
    EXPECT_TRUE(shadow->ActiveSelf());

    NoMainRole();
    // The earlier clip hid the screen. It is shown again by hand, so that it would be noticed if
    // this clip hid it without a role.
    ui->SetActive(true);
    play({{"RoleCanMove", on}, {"CloseGameMainUI", on}, {"PauseFight", on}});
    EXPECT_TRUE(changes().empty());
    EXPECT_TRUE(ui->ActiveSelf()) << "without a main role nothing acts";

    // The fight goes first, then the hub rows that point to the local screen, and the caches after
    // the rows so that no lookup keeps the old pointer. The remaining resets clear the tables,
    // quests and network state for the next test.
    GameState::GetInstance().SetRunningFight(nullptr);
    Logic::Hub() = LogicHubRows{};
    LogicInstanceCaches::ResetCaches();
    GameQuestMgr::ResetInstance();
    CQuestTable::ResetStatics();
    CRequirementTable::ResetStatics();
    MsgMgr::ResetInstance();
    MsgMgrInstance::ResetInstance();
    NetworkUtility::ResetToDefaults();
}

TEST_F(TracksTest, AWeatherClipChangesOnlyWhatItSets) {
    std::vector<std::string> said;
    WeatherInstance& weather = WeatherInstance::GetInstance();
    // All four callbacks write to one list, so the single exact comparison below also proves that
    // wind, time and lighting were left alone.
    weather.SetCallbackRain([&](float level, float t) { said.push_back("rain " + std::to_string(level) + " " + std::to_string(t)); });
    weather.SetCallbackWind([&](float, float) { said.push_back("wind"); });
    weather.SetCallbackTime([&](bool, float, bool, float, float) { said.push_back("time"); });
    weather.SetCallbacLighting([&](float) { said.push_back("lighting"); });
    // Only the rain is switched on. The level 0.5 comes from the clip and the 3 s from the track's
    // default; std::to_string prints both with six decimals.
    Play(json::array({{{"name", "Sky"}, {"kind", "WeatherControlTrack"},
                       {"clips", {Clip(0, 1, {{"SetRain", true}, {"LerpToRainLevel", 0.5}})}}}}))->Play();
    Step();
    EXPECT_EQ(said, std::vector<std::string>{"rain 0.500000 3.000000"}) << "over 3 s for a new clip";
}

TEST_F(TracksTest, MoveToRoleSendsEachClipsAgentOnceAboveHalfWeight) {
    fx->SetFrameDelta(0.25);  // exact steps: the weight is exactly 0.5 at 0.5 s
    // Facing +x, the role has its front on the x axis: 5 in front is x = 5, and 2 behind is x =
    // -2. The sign thus tells which clip sent the agent.
    role->GetObject()->GetPlacement().SetWorldRotation(stage::Rotation::Euler(0, 90, 0));  // facing +x
    stage::PathFollower* agent = Agent("Guard", {0, 0, -10});
    // Both clips ease in over a second.
    const json ease = {{"easeIn", 1.0}};
    // The first clip uses the defaults. The second starts at 1 s and eases in for 1 s, so its
    // weight passes 0.5 only after 1.5 s.
    stage::SequencePlayer* p = Play(json::array({{{"name", "Guard"}, {"kind", "MoveToRoleTrack"},
        {"clips", {Clip(0, 3, json::object(), ease), Clip(1, 3, {{"MoveType", 1}, {"Distance", 2}}, ease)}}}}), 4.0);
    p->SetGenericBinding("Guard", stage::SequenceBinding(agent));
    p->Play();
    // Starting at 0.25 s, the next frame lands on 0.5 s with a weight of exactly 0.5, and the one
    // after on 0.75 s, where the clip acts.
    p->SetTime(0.25);
    Step();
    EXPECT_FALSE(agent->HasPath()) << "a weight of exactly 0.5 does not act";
    Step();
    ASSERT_TRUE(agent->HasPath());
    EXPECT_NEAR(agent->Destination().x, 5.0f, 1e-3f) << "5 in front of the main role";
    // Clearing the path makes a second send visible: at 1.0 s the first clip is still running but
    // has done its work, so the agent stays without a path.
    agent->ResetPath();
    Step();
    EXPECT_FALSE(agent->HasPath()) << "once per clip";
    // The frames fall at 1.25, 1.5 and 1.75 s. The second clip is above half weight only at the
    // last of them.
    Step(3);
    ASSERT_TRUE(agent->HasPath());
    EXPECT_NEAR(agent->Destination().x, -2.0f, 1e-3f) << "the second clip: 2 behind";
}

TEST_F(TracksTest, RoutingSendsTheAgentOnceAndKeepsTheRoleRefreshing) {
    stage::PathFollower* agent = Agent("Scout", {0, 0, 0});
    // Made before the player, at the path the first player will have, so that the reference "Near"
    // resolves below it.
    fx->MakeNode("Cut1/Near")->GetPlacement().SetWorldPosition({5, 0, 5});
    stage::SequencePlayer* p = Play(json::array({{{"name", "Scout"}, {"kind", "NavMeshAgentControlTrack"},
        {"clips", {Clip(0, 1, json::object(), {{"references", {{"destination", "Near"}}}})}}}}));
    p->SetGenericBinding("Scout", stage::SequenceBinding(agent));
    p->Play();
    Step();
    ASSERT_TRUE(agent->HasPath());
    EXPECT_NEAR(agent->Path().corners.back().x, 5.0f, 0.2f);
    EXPECT_TRUE(master->m_bIsRefViewModel);
    agent->ResetPath();
    // Starts at 1 for the frame already checked above; three more frames make the expected 4.
    int refreshed = 1;
    for (int i = 0; i < 3; ++i) {
        // Cleared before each frame, so finding it true means that this very frame set it.
        master->m_bIsRefViewModel = false;
        Step();
        refreshed += master->m_bIsRefViewModel ? 1 : 0;
    }
    EXPECT_FALSE(agent->HasPath()) << "routed once";
    EXPECT_EQ(refreshed, 4) << "the role's surroundings refresh each frame above half weight";
}

TEST_F(TracksTest, TurningSnapsWithinTwoDegreesAndWithoutSpeedMovesOnlyBySnapping) {
    stage::SceneNode* target = fx->MakeNode("Cut1/Target");
    target->GetPlacement().SetWorldPosition({0, 0, 10});  // straight ahead: +z
    // The target lies straight along +z, so the wanted rotation is the identity, and 1.5 degrees
    // is inside the two degrees that snap.
    role->GetObject()->GetPlacement().SetWorldRotation(stage::Rotation::Euler(0, 1.5f, 0));
    const json refs = {{"references", {{"FaceToTarget", "Cut1/Target"}}}};
    // IsMainRole makes the clip turn the main role, so no binding is set for the track.
    stage::SequencePlayer* first = Play(json::array({{{"name", "Turn"}, {"kind", "RotateControlTrack"},
                                                      {"clips", {Clip(0, 1, {{"IsMainRole", true}}, refs)}}}}));
    first->Play();
    Step();
    EXPECT_LT(stage::Rotation::Angle(role->GetRotate(), stage::Rotation::Identity()), 1e-3f) << "snapped at once";

    // The first player has to stop, or it would go on turning the role while the second is
    // measured.
    first->Stop();
    stage::LogCapture log;
    role->GetObject()->GetPlacement().SetWorldRotation(stage::Rotation::Euler(0, 40, 0));
    // This player is "Cut2", yet the reference still works because it gives the target's path from
    // "Cut1" on.
    Play(json::array({{{"name", "Turn"}, {"kind", "RotateControlTrack"},
                       {"clips", {Clip(0, 1, {{"IsMainRole", true}, {"RotateSpeed", 0}}, refs)}}}}))->Play();
    Step(5);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "RotateSpeed 没设置"));
    // At 40 degrees the snap does not apply, and a speed of 0 turns nothing, so five frames leave
    // the angle unchanged.
    EXPECT_NEAR(stage::Rotation::Angle(role->GetRotate(), stage::Rotation::Identity()), 40.0f, 1e-2f);
}

TEST_F(TracksTest, WalkAndDialogueClips) {
    fx->MakeNode("Cut1/Spot")->GetPlacement().SetWorldPosition({7, 0, -3});
    stage::SceneNode* bg = fx->MakeNode("Cut1/Panel");
    // The panel starts hidden, so seeing it active shows that the clip opened it.
    bg->SetActive(false);
    stage::SceneNode* labelNode = fx->MakeNode("Cut1/Panel/Line");
    auto* label = labelNode->AddComponent<stage::TextLabel>();
    stage::SequencePlayer* p = Play(json::array({
        {{"name", "Walk"}, {"kind", "MainRoleMoveTrack"}, {"clips", {Clip(0, 1, json::object(),
                                                                      {{"references", {{"MoveTo", "Spot"}}}})}}},
        {{"name", "Talk"}, {"kind", "DialogTrack"},
         {"clips", {Clip(0, 0.5, {{"DialogText", "Halt!"}, {"PlayerName", "Guard"}},
                         {{"references", {{"BackgroundUI", "Panel"}, {"Label", "Panel/Line"}}}})}}}}));
    p->Play();
    Step();
    // The aim point is flat: its two values are the spot's x and z, and the height is dropped.
    EXPECT_EQ(master->aimPoint, (stage::Vector2{7.0f, -3.0f})) << "the role walks to the spot";
    EXPECT_TRUE(bg->ActiveSelf());
    EXPECT_EQ(label->Text(), "Halt!");
    // The line lasts 0.5 s, and 20 frames take the sequence beyond it.
    Step(20);
    EXPECT_FALSE(bg->ActiveSelf()) << "the background goes when the line ends";
}

// Adds a group of actors around the role to the track fixture, and a way to read each actor's
// place as an angle. The actors can be placed by a direct call to Surround or through a track.
struct SurroundTest : TracksTest {
    // Actors under one parent; the surround placed on it.
    SurroundMainRole* Group(const std::vector<stage::Vector3>& at) {
        stage::SceneNode* parent = fx->MakeNode("Group");
        for (std::size_t i = 0; i < at.size(); ++i) {
            stage::SceneNode* n = fx->MakeNode("Group/A" + std::to_string(i));
            n->GetPlacement().SetWorldPosition(at[i]);
            // Kept in the order of the given positions, so actors[i] is the one that began at
            // at[i].
            actors.push_back(n->AddComponent<stage::PathFollower>());
        }
        // The surround is added once all its actors exist, and one frame runs before it is handed
        // out.
        auto* s = parent->AddComponent<SurroundMainRole>();
        Step();
        return s;
    }
    // The angle of an actor's destination around the main role (facing +z), in degrees.
    float AngleOf(const stage::PathFollower* a) const {
        const stage::Vector3 d = a->Destination();
        // Measured from +z and positive towards +x, so (5, 0, 0) gives 90. The result runs from
        // -180 to 180, and a place straight behind may come out with either sign.
        return std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
    }
    std::vector<stage::PathFollower*> actors;
};

TEST_F(SurroundTest, PlacesAlternateAroundTheFacingFromTheNearestActor) {
    // Distances to the front point are about 0.5 for A1, 3.6 for A4, 7.8 for both A0 and A2, and
    // 13 for A3. In that order they take the places 0, -30, +30, -60 and +60.
    SurroundMainRole* s = Group({{-6, 0, 0}, {0, 0, 4.5f}, {6, 0, 0}, {0, 0, -8}, {3, 0, 3}});
    s->Surround(role->GetObject(), 5.0f, 30.0f, 0.4f, false);
    // Nearest to the front point (0, 0, 5) first: A1, A4, then A2 / A0 (equal), A3.
    EXPECT_NEAR(AngleOf(actors[1]), 0.0f, 1e-2f);
    EXPECT_NEAR(AngleOf(actors[4]), -30.0f, 1e-2f);
    // A0 and A2 are equally far, so either may get +30 and the other -60. Only the sum of the
    // sizes, 90, is fixed.
    EXPECT_NEAR(std::abs(AngleOf(actors[0])) + std::abs(AngleOf(actors[2])), 90.0f, 1e-2f) << "+30 and -60";
    EXPECT_NEAR(AngleOf(actors[3]), 60.0f, 1e-2f);
    EXPECT_NEAR(stage::vec::Magnitude(actors[1]->Destination()), 5.0f, 1e-3f);

    // In a circle the given step of 0 is not used: five actors get 360 / 5 = 72 degrees each, and
    // the second nearest takes the first place on the negative side.
    s->Surround(role->GetObject(), 5.0f, 0.0f, 0.4f, true);
    EXPECT_NEAR(AngleOf(actors[4]), -72.0f, 1e-2f) << "a circle divides 360 by the actors";
}

// The surround clip does not blend, so its weight is 1 while it plays; the
// half-weight rule is the mixers' shared one, seen with the move-to-role track.
TEST_F(SurroundTest, EachStartOfTheTrackPlacesOnceAndArrivedActorsTurnToTheRole) {
    fx->SetFrameDelta(0.25);
    // Four actors in a circle stand 90 degrees apart. The nearest to the point (0, 0, 3) is A0 and
    // the farthest is A3, which gets the place straight behind.
    SurroundMainRole* s = Group({{0, 0, 4}, {1, 0, 1}, {-1, 0, 1}, {0, 0, -3}});
    stage::SequencePlayer* p = Play(json::array({{{"name", "Ring"}, {"kind", "SurroundMainRoleTrack"},
        {"clips", {Clip(0, 4, {{"DistanceToRole", 3}, {"Circle", true}})}}}}), 20.0);
    p->SetGenericBinding("Ring", stage::SequenceBinding(s));
    EXPECT_FALSE(s->bMoved);
    p->Play();
    Step();
    ASSERT_TRUE(s->bMoved);
    EXPECT_NEAR(AngleOf(actors[0]), 0.0f, 1e-2f);
    // The size is compared because -180 and 180 are the same direction.
    EXPECT_NEAR(std::abs(AngleOf(actors[3])), 180.0f, 1e-2f) << "0, -90, +90, -180";
    // With the paths cleared, the actors stop where they are, and a second placing would show as a
    // new path.
    for (stage::PathFollower* a : actors) a->ResetPath();
    Step();
    EXPECT_FALSE(actors[0]->HasPath()) << "placed once per start";

    // Twenty frames of 0.25 s make 5 s, which gives the stopped actors time to be listed and to
    // turn round. Listing an actor again in each frame would push the count above 4.
    Step(20);
    ASSERT_EQ(s->RotateNav.size(), 4u) << "each arrived actor is listed once";
    for (const auto& pair : s->RotateNav) {
        EXPECT_TRUE(pair.HasRotatedTo);
        const stage::Vector3 at = pair.RotateNav.Get()->GetPlacement().WorldPosition();
        const stage::Vector3 facing = pair.RotateNav.Get()->GetPlacement().Forward();
        // The role is at the origin, so the direction to it is the negated position. A dot product
        // over 0.999 allows about 2.5 degrees of error.
        EXPECT_GT(stage::vec::Dot(facing, stage::vec::Normalized(-at)), 0.999f) << "faces the main role";
    }

    // Stopping and playing again counts as a new start: the actors are placed once more, and the
    // list of those that had arrived begins empty.
    p->Stop();
    p->Play();
    Step();
    EXPECT_TRUE(actors[0]->HasPath()) << "a new start of the track places the actors again";
    EXPECT_TRUE(s->RotateNav.empty());
}

}  // namespace
