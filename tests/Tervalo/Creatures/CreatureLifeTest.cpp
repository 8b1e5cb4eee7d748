// The creature's life cycle: the stand-by effect, leaving the scene through
// the disappearing and hidden phases, the Die push, visibility, the
// interaction size and Destroy.

#include "CreatureTestSupport.h"

#include "Stage/scene/SceneNode.h"

namespace crttest {
namespace {

using LifeTest = CreatureTest;

// The stand-by model in m_tempEnt may go only once m_ent reports IsInited. The test runs the same
// update twice, before and after Deliver, so the delivery is the one thing that differs between
// keeping the stand-by model and dropping it.
TEST_F(LifeTest, StandByEffectStaysUntilTheModelIsInitialised) {
    DynModel(30, "[]");
    DynModel(31, "[]");
    auto c = Creature();
    c->m_tempEnt = Shared(Make(31));
    ASSERT_TRUE(c->m_tempEnt);
    // The own model asked for but not delivered yet.
    auto info = Record(30, false);
    records.push_back(info);
    const std::uint32_t h = EntityManager::CreateEntity(eDynamicEntity, nullptr, info);
    c->m_ent = Shared(EntityManager::GetEntity(h, false));
    ASSERT_TRUE(c->m_ent);
    ASSERT_FALSE(c->m_ent->IsInited());
    c->Update(0.0f, 0.25f);
    EXPECT_TRUE(c->m_tempEnt);
    Deliver();
    ASSERT_TRUE(c->m_ent->IsInited());
    // The handle is read while m_tempEnt still holds the model, because the next update empties
    // the pointer and the entity can then be looked up only by number.
    const std::uint32_t standBy = c->m_tempEnt->GetEntityHandle();
    c->Update(0.0f, 0.25f);
    EXPECT_FALSE(c->m_tempEnt);
    Deliver();
    EXPECT_EQ(EntityManager::GetEntity(standBy, false), nullptr);
}

TEST_F(LifeTest, LeavingTheSceneHidesThenKills) {
    auto c = OnModel(32, "[]");
    c->LeaveScene();
    const float pass[] = {0.0f, 0.25f, 0.5f, 0.75f};
    // Quarter-second steps are exact in binary floating point, so the boundary tests are exact
    // too. Each update compares the time gathered before it: the third finds 0.5, which is not
    // above 0.5, and leaves the creature visible.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(c->DisAppearPassTime(), pass[i]) << i;
        EXPECT_FALSE(c->IsCached());
        manager.Update(0.0f, 0.25f);
    }
    // The fourth update found 0.75 > 0.5: hidden.
    EXPECT_TRUE(c->IsCached());
    EXPECT_FALSE(c->IsDisAppear());
    EXPECT_FALSE(c->m_ent->IsActive());
    EXPECT_TRUE(c->m_ent) << "hidden, not yet killed";
    // The hidden time starts in the update that hides the creature, so 0.25 is already there when
    // this loop begins. Update 5 leaves 0.25 x (5 - 3) = 0.5 and update 12 leaves 2.25, which the
    // next update then finds above the limit.
    for (int n = 5; n <= 12; ++n) {
        manager.Update(0.0f, 0.25f);
        ASSERT_FALSE(c->Killed()) << n;
        EXPECT_FLOAT_EQ(c->CachePassTime(), 0.25f * static_cast<float>(n - 3)) << n;
    }
    // 2.0 does not exceed 2.0; the thirteenth update sees 2.25.
    manager.Update(0.0f, 0.25f);
    EXPECT_TRUE(c->Killed());
    EXPECT_EQ(manager.Find(c->GetUid()), nullptr) << "removed in the update that found it killed";
    EXPECT_FALSE(c->GetEntity()) << "and destroyed";
}

TEST_F(LifeTest, EnterSceneBringsItBack) {
    auto c = OnModel(33, "[]");
    c->LeaveScene();
    // Four updates hide the creature and two more bring its hidden time to 0.75, well short of the
    // 2.0 that kills it. Both phases have therefore run, and EnterScene has flags and timers of
    // each to clear.
    for (int i = 0; i < 6; ++i) manager.Update(0.0f, 0.25f);
    ASSERT_TRUE(c->IsCached());
    c->EnterScene();
    EXPECT_FALSE(c->IsCached());
    EXPECT_FALSE(c->IsDisAppear());
    EXPECT_FALSE(c->Killed());
    EXPECT_EQ(c->DisAppearPassTime(), 0.0f);
    EXPECT_EQ(c->CachePassTime(), 0.0f);
}

TEST_F(LifeTest, DeadCreatureGetsOneDieCommand) {
    GlobleConfig::m_bLogKeyAction = true;
    auto c = OnModel(34, "[]");
    NextFrame();
    c->Update(0.0f, 0.25f);
    ASSERT_TRUE(c->IsInState(StateID_Idle));
    c->dead = true;
    stage::LogCapture logs;
    // The creature stays dead through four frames, so a Die pushed again on each of them would
    // show up as a count above one below.
    for (int i = 0; i < 4; ++i) {
        NextFrame();
        c->Update(0.0f, 0.25f);
    }
    EXPECT_TRUE(c->IsInState(StateID_Die));
    // Two records are checked here: log is the call list the fixture keeps, while logs is the
    // capture opened in this test. Both must show a single push.
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "13 Command:1"), 1);
    const auto messages = logs.Messages();
    // Calling rfind with position 0 tests for a prefix, so the rest of the message may vary.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.rfind("Die FrameCount ", 0) == 0; }),
              1);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning, " ID 11"));
}

TEST_F(LifeTest, DisappearingOrHiddenDeadCreatureGetsNoDie) {
    for (const bool hidden : {false, true}) {
        // The second round uses another creature id on the same model number, so the two rounds do
        // not share a uid.
        auto c = OnModel(35, "[]", hidden ? 36 : 35);
        c->dead = true;
        c->LeaveScene();
        // The flag is set by hand instead of waiting out the disappearing time. In the other round
        // three updates of 0.25 are one short of the four that hide a creature, so it stays in the
        // disappearing phase throughout.
        if (hidden) c->m_bCache = true;
        for (int i = 0; i < 3; ++i) {
            NextFrame();
            c->Update(0.0f, 0.25f);
        }
        EXPECT_FALSE(c->CurState() && c->CurState()->m_command) << hidden;
        EXPECT_FALSE(c->IsInState(StateID_Die)) << hidden;
    }
}

TEST_F(LifeTest, NeedHideKeepsModelsAndPlatesHidden) {
    auto c = OnModel(37, "[]");
    DynModel(38, "[]");
    c->m_rideEnt = Shared(Make(38));
    auto plate = std::make_shared<BiologyHUDLogic>();
    c->m_NameModule = plate;
    c->m_bNeedHide = true;
    c->SetActive(true);
    // GetActive reports what was asked for, even while m_bNeedHide keeps the models themselves
    // inactive.
    EXPECT_TRUE(c->GetActive());
    EXPECT_FALSE(c->m_ent->IsActive());
    EXPECT_FALSE(c->m_rideEnt->IsActive());
    c->m_bNeedHide = false;
    // The creature already counts as active here, so SetActive must not return early on an
    // unchanged value, or the model would stay hidden after m_bNeedHide is cleared.
    c->SetActive(true);
    EXPECT_TRUE(c->m_ent->IsActive());
}

TEST_F(LifeTest, SlowSetActiveIsLogged) {
    auto c = OnModel(39, "[]");
    stage::LogCapture logs;
    c->SetActive(false);
    EXPECT_FALSE(logs.Contains(stage::LogLevel::Info, "SetActive--Time:"));
    // Each reading of the tick count moves it on by far more than the limit.
    std::int64_t ns = 0;
    // Each reading adds 400,000,000 ns, so two successive readings lie 400 ms apart. A further
    // reading of this clock between the two would turn the expected text into 800ms.
    stage::FrameClock::GetInstance().SetMonotonicSource([&ns] {
        ns += 400'000'000;
        return std::chrono::nanoseconds(ns);
    });
    c->SetActive(true);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Info, "SetActive--Time:400ms"));
}

TEST_F(LifeTest, InteractionSize) {
    struct Case {
        const char* components;
        float radius, height;
    };
    const Case cases[] = {
        // (2 x 0.5 + 1) x 1 + 0.3
        {R"([{"type": "phys.walker", "settings": {"center": [0, 1, 0], "radius": 0.4, "height": 2}}])", 0.4f, 2.3f},
        // height below twice the radius: radius + centre y
        {R"([{"type": "phys.capsule", "settings": {"center": [0, 0.5, 0], "radius": 0.6, "height": 1}}])", 0.6f, 1.1f},
        // centre y + height x 0.5
        {R"([{"type": "phys.capsule", "settings": {"center": [0, 1, 0], "radius": 0.5, "height": 3}}])", 0.5f, 2.5f},
        // measured 0: 0.5; no collider: height 0
        {"[]", 0.5f, 0.0f},
    };
    std::uint32_t id = 40;
    // The id serves as both model number and creature id, which gives each component list a model
    // of its own. The four cases use 40 to 43 and stay clear of the box's 50.
    for (const Case& k : cases) {
        auto c = OnModel(id, k.components, id);
        c->OnEntityLoaded(c->m_ent.get(), nullptr);
        EXPECT_FLOAT_EQ(c->fInteractiveRadius, k.radius) << k.components;
        EXPECT_FLOAT_EQ(c->fInteractiveHeight, k.height) << k.components;
        ++id;
    }
    // A box: the x extent of the box bounds, the bounds' top.
    auto box = OnModel(50, R"([{"type": "phys.box", "settings": {"size": [2, 3, 4]}}])", 50);
    box->OnEntityLoaded(box->m_ent.get(), nullptr);
    EXPECT_FLOAT_EQ(box->fInteractiveRadius, 1.0f);
    // Half the box's x size of 2 gives the radius 1.0; the z size of 4 plays no part. The height
    // is a world coordinate, the model's y plus half of 3, unlike the collider heights above,
    // which are worked out from the settings alone.
    EXPECT_FLOAT_EQ(box->fInteractiveHeight, box->m_ent->GetPos().y + 1.5f);
}

TEST_F(LifeTest, DestroyTwiceAndHeldElsewhere) {
    auto c = OnModel(51, "[]");
    auto other = Creature(52);
    c->SetTarget(other);
    NextFrame();
    c->Update(0.0f, 0.25f);
    ASSERT_TRUE(c->CurState());
    const std::shared_ptr<CBiology> heldElsewhere = c;
    // The object outlives Destroy because shared pointers still hold it, so Destroy itself has to
    // let go of the model, the state and the target. The second call runs with these already empty
    // and must do no harm.
    c->Destroy();
    c->Destroy();
    EXPECT_FALSE(heldElsewhere->GetEntity());
    EXPECT_FALSE(heldElsewhere->CurState());
    EXPECT_FALSE(heldElsewhere->Target());
}

// The same initialisation call picks the first state by class: a monster enters Born, an NPC goes
// straight to Auto.
TEST_F(LifeTest, InitPushesBornForMonstersAndAutoOtherwise) {
    auto monster = Creature(60, tEntity_Class_Monster);
    auto npc = Creature(61, tEntity_Class_Npc);
    EXPECT_TRUE(monster->InitConfigureAndChangeModel());
    EXPECT_TRUE(npc->InitConfigureAndChangeModel());
    EXPECT_EQ(monster->nameModules, 1);
    EXPECT_TRUE(monster->IsInState(StateID_Born));
    EXPECT_TRUE(npc->IsInState(StateID_Auto));
}

}  // namespace
}  // namespace crttest
