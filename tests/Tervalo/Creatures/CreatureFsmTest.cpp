// The visual-script set-up of a creature's model and the state component's
// feeds.

#include "CreatureTestSupport.h"

#include "ImitatorLib/BiologyObjectHelper.h"
#include "ImitatorLib/HitPointFeedbackParam.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/AnimatorSync.h"
#include "Stage/script/ScriptMachine.h"
#include "Stage/script/ScriptTemplate.h"

namespace crttest {
namespace {

// Checks how PrepareFsmData equips a creature's model with a script machine, an animator
// synchronisation and a state component, and how the creature then feeds its states into that
// component. The fixture answers template lookups itself and records each requested name, so a
// test can tell a real lookup from the reuse of a machine already in place. State variables reach
// the component only once the model has a behaviour machine and PrepareFsmData has run again.
class FsmTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        // Installed after the base set-up. The lambda captures this, so it relies on the fixture
        // while the hook is in place.
        Entity::Hooks().templateByName = [this](const std::string& name) {
            asked.push_back(name);
            return Template(name);
        };
    }
    static std::shared_ptr<stage::ScriptTemplate> Template(const std::string& name) {
        auto t = std::make_shared<stage::ScriptTemplate>();
        t->name = name;
        // The start name must match a state of the template; a single Idle state is enough here.
        t->start = "Idle";
        t->states.push_back(stage::ScriptState{"Idle", {}, {}});
        return t;
    }
    static stage::SceneNode* Obj(const std::shared_ptr<CBiology>& c) { return c->m_ent->GetObject(); }
    std::vector<std::string> asked;
};

TEST_F(FsmTest, AMonsterWithoutTemplateGetsItsMachineAndComponentsFromTheTemplateFile) {
    // Turns on resource logging, which the info line checked below belongs to.
    GlobleConfig::m_bLogResource = true;
    auto c = OnModel(70, "[]");
    stage::LogCapture logs;
    c->PrepareFsmData(c->m_ent.get());
    EXPECT_EQ(asked, std::vector<std::string>{"MonsterAnimatorSync"});
    stage::ScriptMachine* fsm = Obj(c)->GetComponent<stage::ScriptMachine>();
    ASSERT_NE(fsm, nullptr);
    EXPECT_EQ(fsm->Template()->name, "MonsterAnimatorSync");
    // The creature keeps references to the components it added. They must be the very ones on the
    // model, not second copies.
    EXPECT_EQ(c->m_AnimatorFSM.Get(), fsm);
    EXPECT_EQ(c->m_pAnimatorFSMSync.Get(), Obj(c)->GetComponent<stage::AnimatorSync>());
    EXPECT_NE(c->m_pAnimatorFSMSync.Get(), nullptr);
    EXPECT_EQ(c->GetBiologyObjectHelper(), Obj(c)->GetComponent<BiologyObjectHelper>());
    EXPECT_NE(c->GetBiologyObjectHelper(), nullptr);
    EXPECT_FALSE(c->HasAddedStateFsmComponent()) << "no behaviour machine: the states' own path";
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Info,
                              "mdl_70 created MonsterAnimatorSync fsm component ,it should be added from resource"));

    // Set up again with the template in place: nothing is asked or logged.
    asked.clear();
    stage::LogCapture again;
    c->PrepareFsmData(c->m_ent.get());
    EXPECT_TRUE(asked.empty());
    // No lookup and no log line means that the second run took the existing machine.
    EXPECT_TRUE(again.Entries().empty());
    // Running the set-up twice must not stack a second machine on the object.
    EXPECT_EQ(Obj(c)->GetComponents<stage::ScriptMachine>().size(), 1u);
    // A machine that has a template keeps it.
    c->LoadFsmAsset("Imitation/Templates/Other.json", fsm);
    // The path names another template, yet the machine keeps the first one and no lookup is made.
    EXPECT_EQ(fsm->Template()->name, "MonsterAnimatorSync");
    EXPECT_TRUE(asked.empty());
}

TEST_F(FsmTest, TheMainRoleWantsTheStateMachineTemplateFromItsOwnFile) {
    DynModel(71, "[]");
    auto role = std::make_shared<MainRoleCreature>(1001);
    // The class id has to be set before PrepareFsmData, which picks the set-up by the kind of
    // creature.
    role->m_classId = tEntity_Class_Player;
    all.push_back(role);
    role->m_ent = Shared(Make(71));
    role->PrepareFsmData(role->m_ent.get());
    EXPECT_EQ(asked, std::vector<std::string>{"MainRoleAnimatorSync"});
    // The machine's template is not named as wanted: adding again finds the
    // machine, which keeps its template.
    role->PrepareFsmData(role->m_ent.get());
    EXPECT_EQ(asked.size(), 1u);
    // Other kinds take what their model carries, and get a state component.
    auto npc = OnModel(72, "[]", 12);
    npc->m_classId = tEntity_Class_Npc;
    npc->PrepareFsmData(npc->m_ent.get());
    // No machine is created for an Npc whose model carries none, though it still gets the state
    // component.
    EXPECT_EQ(Obj(npc)->GetComponent<stage::ScriptMachine>(), nullptr);
    EXPECT_NE(npc->GetBiologyObjectHelper(), nullptr);
    // A null model is accepted; returning without a crash is the check.
    npc->PrepareFsmData(nullptr);
}

TEST_F(FsmTest, OnlyAModelWithAnAnimatorGetsTheSynchronisation) {
    // This model has no animator, so neither call may add a synchronisation, with the model or
    // with null.
    auto plain = OnModel(74, "[]");
    plain->AddAnimatorFSMSync(plain->m_ent.get());
    plain->AddAnimatorFSMSync(nullptr);
    EXPECT_EQ(plain->m_pAnimatorFSMSync.Get(), nullptr);
    // The anim.states component is what gives this model its animator; otherwise the set-up
    // matches the plain one.
    auto animated = OnModel(75, R"([{"type": "anim.states"}])", 12);
    ASSERT_NE(animated->m_ent->GetAnimator(), nullptr);
    animated->AddAnimatorFSMSync(animated->m_ent.get());
    EXPECT_EQ(animated->m_pAnimatorFSMSync.Get(), Obj(animated)->GetComponent<stage::AnimatorSync>());
    EXPECT_NE(animated->m_pAnimatorFSMSync.Get(), nullptr);
}

TEST_F(FsmTest, TheStatesFeedTheStateComponent) {
    auto c = OnModel(73, "[]");
    // Built directly and never pushed as a command, so the component can only learn of it through
    // UpdateStateVariables.
    auto state = std::make_shared<ProbeState>(c, StateID_Idle, &log);
    c->PrepareFsmData(c->m_ent.get());
    BiologyObjectHelper* helper = c->GetBiologyObjectHelper();
    ASSERT_NE(helper, nullptr);
    c->UpdateStateVariables(state);
    EXPECT_EQ(helper->GetBiologyStateHelper(), nullptr) << "only with a behaviour machine";
    // Reuses the animator's machine as the behaviour machine. The creature notices it in the
    // following PrepareFsmData, after which HasAddedStateFsmComponent is true.
    c->m_ent->SetStateFSM(c->m_ent->GetAnimatorFSM());
    c->PrepareFsmData(c->m_ent.get());
    EXPECT_TRUE(c->HasAddedStateFsmComponent());
    c->UpdateStateVariables(state);
    // The component refers to the same state object, not to a copy.
    EXPECT_EQ(helper->GetBiologyStateHelper(), state.get());

    c->UpdateStateTime(3.0f, 0.5f);
    float t = 0.0f;
    float d = 0.0f;
    // Both values come back through reference arguments: 3.0 as the time and 0.5 as the step.
    helper->GetTime(t, d);
    EXPECT_EQ(t, 3.0f);
    EXPECT_EQ(d, 0.5f);
    c->UpdateTranslateData({1.0f, 0.0f, 0.0f}, 2.0f, 4.0f);
    EXPECT_EQ(helper->m_fTranslateSpeed, 2.0f);
    EXPECT_EQ(helper->m_fNeedTransDistance, 4.0f);
    // SetMoveSpeed also passes the value on to the component, separately from the translate speed
    // of 2 set above.
    c->SetMoveSpeed(6.0f);
    EXPECT_EQ(helper->m_fMoveSpeed, 6.0f);

    // The model gone, every feed does nothing.
    stage::World::GetInstance().DestroyImmediate(c->m_ent->GetObject());
    // The getter notices that the object is gone. The local helper pointer is not used past this
    // point, since its component went with the object.
    EXPECT_EQ(c->GetBiologyObjectHelper(), nullptr);
    c->UpdateStateTime(4.0f, 0.5f);
    c->UpdateStateVariables(state);
    c->UpdateHitPointFeedbackData(HitPointFeedbackParam{}, {0.0f, 0.0f, 1.0f}, 0.1f, eHitType_Normal);
}

}  // namespace
}  // namespace crttest
