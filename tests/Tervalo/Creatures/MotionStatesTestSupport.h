#pragma once
// The concrete creature states against models with an animator whose clips
// have known lengths, a small block grid, a navigation mesh and a creature
// that records what the states ask of it. The states under test are the real
// ones; every other number is a probe state.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CreatureTestSupport.h"
#include "SceneStandSupport.h"

#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "ImitatorLib/AnimatorControllerHelper.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/nav/NavigationService.h"
#include "Tervalo/Creatures/States/CreatureStates.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Text/XML.h"
#include "tests/Stage/nav/NavTestSupport.h"

namespace crttest {

// Clip lengths of the fixture's controller, in seconds.
inline const char* kMotionController = R"(<AnimatorControls>
  <AnimatorParms><ControlParam Name="iState" Type="Int"/><ControlParam Name="iAttackedType" Type="Int"/>
    <ControlParam Name="bStun" Type="Bool"/><ControlParam Name="OnceTrigger" Type="Trigger"/></AnimatorParms>
  <AnimClips><AnimParam ClipName="stand" ClipTime="1"/><AnimParam ClipName="move" ClipTime="0.8"/>
    <AnimParam ClipName="warn" ClipTime="0.8"/><AnimParam ClipName="die" ClipTime="1.5"/>
    <AnimParam ClipName="up" ClipTime="0.6"/><AnimParam ClipName="down" ClipTime="1.2"/>
    <AnimParam ClipName="dig" ClipTime="2"/><AnimParam ClipName="sit" ClipTime="1"/>
    <AnimParam ClipName="born" ClipTime="1"/><AnimParam ClipName="dodge" ClipTime="0.5"/>
    <AnimParam ClipName="attacked" ClipTime="0.4"/><AnimParam ClipName="stun" ClipTime="0.9"/>
    <AnimParam ClipName="block" ClipTime="0.3"/><AnimParam ClipName="miss" ClipTime="0.3"/>
    <AnimParam ClipName="hitfly" ClipTime="0.7"/><AnimParam ClipName="anim_PickFailed" ClipTime="1.1"/></AnimClips>
  <States>
    <State StateName="stand" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0">
      <AnimClipNames><Clip ClipName="stand"/></AnimClipNames></StateInfo></State>
  </States></AnimatorControls>)";

// A creature that records the operations the states call.
class RecordingCreature : public TestCreature {
public:
    using TestCreature::TestCreature;
    float CalcTimePerTile() override { return tileTime; }
    std::int32_t GetBaseSpeed() override { return baseSpeed; }
    std::int32_t GetDanceId() override { return danceId; }
    std::int32_t GetHp() override { return hp; }
    bool CheckMove(StateID, float) override { return stopMove; }
    void SendMove() override { ++sendMoves; }
    void SendStop(const SearchNode* end) override {
        sendStops.push_back(end ? std::pair<int, int>{end->GetX(), end->GetY()} : std::pair<int, int>{-1, -1});
    }
    void MoveUpRide() override { ++rides; }
    void SyncHoldFlag(bool b) override {
        holds.push_back(b);
        m_bHoldWeapon = b;
    }
    void ShowFootShadow(bool b) override { shadows.push_back(b); }
    void OnDead() override { ++deaths; }
    void OnLive() override { ++lives; }
    void DoFollow(float) override { ++follows; }

    float tileTime = 0.4f;
    std::int32_t baseSpeed = 0;
    std::int32_t danceId = -1;
    std::int32_t hp = 100;
    bool stopMove = false;
    int sendMoves = 0;
    std::vector<std::pair<int, int>> sendStops;
    int rides = 0;
    std::vector<bool> holds;
    std::vector<bool> shadows;
    int deaths = 0;
    int lives = 0;
    int follows = 0;
};

class MotionStatesTest : public CreatureTest {
protected:
    static constexpr std::uint32_t kFighter = 60;
    static constexpr std::uint32_t kWalker = 61;

    void SetUp() override {
        CreatureTest::SetUp();
        GlobleConfig::Init();
        ObjectState::ResetToDefaults();
        creature_states::RegisterMovementStates();
        creature_states::RegisterReactionStates();
        for (int id = StateID_Idle; id < StateID_Max; ++id) Register(static_cast<StateID>(id));
        auto& mgr = AnimatorControllerHelperManager::GetInstance();
        mgr.OnAnimatorCtrlCfgResLoaded(nullptr);
        auto helper = std::make_shared<AnimatorControllerHelper>();
        const XML::Result doc = XML::Read(kMotionController);
        ASSERT_TRUE(helper->ParseAnimControl(&*doc.root));
        mgr.m_DicAnimCtroHelper.Add("fighter", helper);
        const nlohmann::json animator = {
            {"type", "anim.states"}, {"settings", {{"controller", kMotionController}, {"controllerName", "fighter"}}}};
        DynModel(kFighter, nlohmann::json::array({animator}).dump());
        const nlohmann::json agent = {{"type", "nav.follower"}, {"settings", {{"speed", 2.0}}}};
        DynModel(kWalker, nlohmann::json::array({animator, agent}).dump());
    }
    void TearDown() override {
        if (mainRole) mainRole->Destroy();
        mainRole.reset();
        stage::NavigationService::ResetInstance();
        scenestand::Leave();
        CreatureTest::TearDown();
    }

    // The current scene's grid blocks the cell (two a unit) as well.
    void Block(std::int32_t x, std::int32_t z) {
        blocked.emplace_back(x, z);
        scenestand::BlockGrid(64, 64, blocked);
    }

    // A creature on a loaded fighter model at the point, with its first
    // (probe Idle) state made.
    std::shared_ptr<RecordingCreature> Fighter(const stage::Vector3& at, std::uint64_t id = 21,
                                           tEntity_Class kind = tEntity_Class_Monster, bool native = true) {
        auto c = std::make_shared<RecordingCreature>(id);
        c->m_classId = kind;
        c->native = native;
        c->m_ent = Shared(Make(kFighter, at));
        manager.Add(c);
        all.push_back(c);
        Pass(c, 0.0);
        return c;
    }
    // The walkable plane from the origin, 20 units square.
    static void NavPlane() {
        stage::WalkableGeometry g;
        navtest::AddQuad(g, 0, 0, 20, 20);
        stage::NavigationService::GetInstance().Add(navtest::Bake(g));
    }

    // One frame of dt seconds and one pass of the creature's machine.
    static void Pass(const std::shared_ptr<CBiology>& c, double dt = 0.1) {
        NextFrame(dt);
        const stage::FrameClock& clock = stage::FrameClock::GetInstance();
        ObjectState::ProcessState(c, c->CurStateSlot(), clock.Time(), clock.DeltaTime());
    }
    static void Passes(const std::shared_ptr<CBiology>& c, int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) Pass(c, dt);
    }
    // Pushes the command and takes it in the next pass.
    static void Command(const std::shared_ptr<CBiology>& c, StateID id, double dt = 0.1) {
        c->PushCommand(id);
        Pass(c, dt);
    }
    static StateID Current(const std::shared_ptr<CBiology>& c) {
        return c->CurState() ? c->CurState()->m_StateID() : StateID_Null;
    }
    template <class S>
    static S* As(const std::shared_ptr<CBiology>& c) {
        return dynamic_cast<S*>(c->CurState().get());
    }
    // The path through the cells; its last node carries the end point.
    static void Path(CBiology& c, const std::vector<std::pair<int, int>>& cells, std::optional<stage::Vector2> end = {}) {
        c.movePaths.Clear();
        for (const auto& [x, y] : cells) c.movePaths.Append(SearchNode(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
        const stage::Vector2 point = end ? *end : SceneManager::BlockToWorldSpace(cells.back().first, cells.back().second);
        c.movePaths.Last()->position = {point.x, point.y};
        c.aimPoint = point;
    }
    // The animator state the creature's model was last asked to play.
    static int Played(const std::shared_ptr<CBiology>& c) {
        return c->GetEntity()->GetAnimator()->GetInteger(AnimatorHasID::g_iStateHashID);
    }
    static int Clip(const std::string& name) { return GlobleConfig::GetActionParam(name); }

    std::vector<std::pair<int, int>> blocked;
    std::shared_ptr<CBiology> mainRole;
};

}  // namespace crttest
