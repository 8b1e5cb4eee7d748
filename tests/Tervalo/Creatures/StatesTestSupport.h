#pragma once
// The concrete states against creatures: a kind that records what the states
// ask of it, a model whose animator describes the clips the states play with
// known lengths, and a fixture with the calm and control states registered
// (probe states stand for the other families).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CreatureTestSupport.h"
#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Animation/AnimatorControllerHelperManager.h"
#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "ImitatorLib/AnimatorControllerHelper.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/Creatures/States/CreatureStates.h"
#include "Utilites/Text/XML.h"

namespace crttest {

// The clips of the state model, with their lengths in seconds.
inline const char* kStateController = R"(<AnimatorControls>
  <AnimatorParms><ControlParam Name="iState" Type="Int"/><ControlParam Name="OnceTrigger" Type="Trigger"/></AnimatorParms>
  <AnimClips><AnimParam ClipName="stand" ClipTime="1.5"/><AnimParam ClipName="move" ClipTime="0.8"/>
    <AnimParam ClipName="warn" ClipTime="0.8"/><AnimParam ClipName="die" ClipTime="1.2"/>
    <AnimParam ClipName="up" ClipTime="0.9"/><AnimParam ClipName="down" ClipTime="1.1"/>
    <AnimParam ClipName="dig" ClipTime="2.5"/><AnimParam ClipName="sit" ClipTime="1.3"/>
    <AnimParam ClipName="born" ClipTime="1.6"/><AnimParam ClipName="dodge" ClipTime="0.6"/>
    <AnimParam ClipName="attacked" ClipTime="0.7"/><AnimParam ClipName="stun" ClipTime="1.4"/>
    <AnimParam ClipName="anim_PickFailed" ClipTime="1.75"/></AnimClips>
  <States>
    <State StateName="stand" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0">
      <AnimClipNames><Clip ClipName="stand"/></AnimClipNames></StateInfo></State>
  </States></AnimatorControls>)";

// A creature that records what the states ask of it.
class StateCreature : public TestCreature {
public:
    using TestCreature::TestCreature;

    std::int32_t GetLevel() override { return level; }
    void SyncHoldFlag(bool b) override {
        m_bHoldWeapon = b;
        holds.push_back(b);
    }
    void CheckStand(float) override { ++standChecks; }
    bool SyncStandAction(const ActionPtr& a) override {
        offered.push_back(Name(a));
        return CBiology::SyncStandAction(a);
    }
    bool SyncIdleAction(const ActionPtr& a) override {
        offered.push_back(Name(a));
        return CBiology::SyncIdleAction(a);
    }
    // Says the idle sync needs no model, as a kind with its own sync does.
    bool syncNeedsModel = true;
    bool IdleSyncNeedsModel() const override { return syncNeedsModel; }
    bool SyncEnterSceneJoyAction(const ActionPtr& a) override {
        offered.push_back(Name(a));
        return CBiology::SyncEnterSceneJoyAction(a);
    }
    bool SyncDanceAction(const ActionPtr& a) override {
        offered.push_back(Name(a));
        return true;
    }
    void SyncPickAction(const ActionPtr& a) override { offered.push_back("pick:" + Name(a)); }
    bool SyncRideAction(const ActionPtr& a) override {
        offered.push_back("ride:" + Name(a));
        return rideAccepted;
    }
    bool SyncRevoAction(const ActionPtr& a) override {
        offered.push_back("revo:" + Name(a));
        return revoAccepted;
    }
    bool ShowDance(bool b) override {
        dances.push_back(b);
        return b && danceShown;
    }
    void AutoExecuteAI(StateID from, float fTime, float fDeltaTime) override {
        aiSteps.push_back(from);
        if (baseAI) CBiology::AutoExecuteAI(from, fTime, fDeltaTime);
    }
    bool IsValidAttack(const Ptr&, bool, const std::shared_ptr<CSkillData>&) override { return validAttack; }
    void DoBattle(const Ptr& t) override { battles.push_back(t); }
    void DownRide() override { ++downRides; }
    float BlowTime() override { return blowTime; }
    void SimualtionSleep() override { ++sleeps; }
    void SendDialog() override { ++dialogs; }
    void StopPick() override { ++stopPicks; }
    std::uint32_t GetConfigureID() override { return configureId; }
    std::uint64_t GetMasterUid() override { return masterUid; }
    bool IsNative() override { return native; }

    // "full" or "full/upper".
    static std::string Name(const ActionPtr& a) {
        if (!a) return "null";
        std::string s = a->strFull().Value();
        if (!a->strUpper().Value().empty()) s += "/" + a->strUpper().Value();
        return s;
    }

    std::int32_t level = 20;
    bool rideAccepted = true;
    bool revoAccepted = true;
    bool danceShown = true;
    bool validAttack = true;
    bool baseAI = false;
    float blowTime = 0.0f;
    std::uint32_t configureId = 0xFFFFFFFFu;
    std::uint64_t masterUid = 0;
    int standChecks = 0;
    int downRides = 0;
    int sleeps = 0;
    int dialogs = 0;
    int stopPicks = 0;
    std::vector<bool> holds;
    std::vector<bool> dances;
    std::vector<std::string> offered;
    std::vector<StateID> aiSteps;
    std::vector<Ptr> battles;
};

class StatesTest : public CreatureTest {
protected:
    // The families other than the calm and control states stay probes.
    static constexpr StateID kProbes[] = {StateID_Move,      StateID_Attack, StateID_Strike,   StateID_Die,
                                          StateID_Dodge,     StateID_Follow, StateID_Navigate, StateID_Guide,
                                          StateID_EndAttack, StateID_Down};

    void SetUp() override {
        CreatureTest::SetUp();
        GlobleConfig::Init();
        ObjectState::ResetToDefaults();
        creature_states::RegisterCalmStates();
        creature_states::RegisterControlStates();
        for (StateID id : kProbes) Register(id);
        stage::ChanceSource::ResetInstance();
        auto& mgr = AnimatorControllerHelperManager::GetInstance();
        mgr.OnAnimatorCtrlCfgResLoaded(nullptr);
        auto helper = std::make_shared<AnimatorControllerHelper>();
        const XML::Result doc = XML::Read(kStateController);
        ASSERT_TRUE(helper->ParseAnimControl(&*doc.root));
        mgr.m_DicAnimCtroHelper.Add("person", helper);
        const nlohmann::json animator = {
            {"type", "anim.states"}, {"settings", {{"controller", kStateController}, {"controllerName", "person"}}}};
        DynModel(60, nlohmann::json::array({animator}).dump());
    }
    void TearDown() override {
        stage::ChanceSource::ResetInstance();
        CreatureTest::TearDown();
    }

    // The real attack state beside the calm and control states; the
    // fight-ready stance stays a probe, where the attack's end is seen.
    void UseAttackState() {
        ObjectState::ResetToDefaults();
        Register(StateID_BattleIng);
        creature_states::RegisterCalmStates();
        creature_states::RegisterControlStates();
        creature_states::RegisterAttackStates();
        for (StateID id : kProbes) {
            if (id != StateID_Attack) Register(id);
        }
    }
    // A creature of the kind; on the state model unless bare.
    std::shared_ptr<StateCreature> Spawn(std::uint64_t id = 11, tEntity_Class kind = tEntity_Class_Monster,
                                         bool bModel = true, const stage::Vector3& pos = {0.0f, 0.0f, 0.0f}) {
        auto c = std::make_shared<StateCreature>(id);
        c->m_classId = kind;
        if (bModel) c->m_ent = Shared(DynamicEntityTest::Make(60, pos));
        manager.Add(c);
        all.push_back(c);
        return c;
    }
    // One machine pass at the time.
    static void Pass(const std::shared_ptr<StateCreature>& c, float t, float d = 1.0f / 30.0f) {
        ObjectState::ProcessState(c, c->CurStateSlot(), t, d);
    }
    // The creature in `id`, entered as a command from its first Idle state
    // in a pass at time t.
    void Enter(const std::shared_ptr<StateCreature>& c, StateID id, float t = 0.0f) {
        if (!c->CurState()) Pass(c, t);
        NextFrame();
        c->PushCommand(id);
        Pass(c, t);
    }
    static StateID Current(const std::shared_ptr<StateCreature>& c) {
        return c->CurState() ? c->CurState()->m_StateID() : StateID_Null;
    }
    static StateID Pending(const std::shared_ptr<StateCreature>& c) {
        return c->CurState() && c->CurState()->m_command ? c->CurState()->m_command->m_StateID() : StateID_Null;
    }
    // The action number the creature's animator was last told to play.
    static int Played(const std::shared_ptr<StateCreature>& c) {
        return c->m_ent->GetAnimator()->GetInteger(AnimatorHasID::g_iStateHashID);
    }
};

}  // namespace crttest
