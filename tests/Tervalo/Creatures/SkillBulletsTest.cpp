// Skill bullets and link effects: the flight to a creature with its one
// arrival report, the speed when none is given, the lifetime that ends a
// bullet chasing a fleeing target, vanished creatures and attack states,
// the flight to a point, and a line whose ends follow two creatures.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "HaldenEngine/Effect/EffectEntity.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/SkillBullets.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "tests/HaldenEngine/Sound/SoundTestSupport.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"
#include "tests/Tervalo/World/EffectTableSupport.h"

namespace {

// A monster standing where the test puts it, without a model, registered
// with the monster manager where the bullets find it.
class PlacedMonster : public CMonster {
public:
    explicit PlacedMonster(std::uint64_t id) : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, id, false) {}
    // Reading the field means a test moves the creature by assigning pos. Loading a model for it
    // does not change this answer.
    stage::Vector3 GetPos() override { return pos; }
    stage::Vector3 pos{0.0f, 0.0f, 0.0f};
};

std::shared_ptr<PlacedMonster> PlacedAt(std::uint64_t id, const stage::Vector3& pos) {
    // The position is set before the monster is registered, so nobody finds it at the default
    // origin. The caller shares ownership, which keeps the object usable after the manager has
    // dropped it.
    auto c = std::make_shared<PlacedMonster>(id);
    c->pos = pos;
    EXPECT_TRUE(GameMonsterMgr::GetInstance().Register(c));
    return c;
}

// The monster manager removes a killed monster at the end of its update.
void Gone(std::uint64_t id) {
    // Both calls are needed: the first marks the monster and the update takes it out. The test's
    // own pointer still holds the object, but a lookup by id no longer finds it.
    GameMonsterMgr::GetInstance().RemoveMonster(id);
    GameMonsterMgr::GetInstance().Update(0.0f, 0.0f);
}

// Every monster destroyed, then the manager forgotten.
void ForgetMonsters() {
    GameMonsterMgr::GetInstance().CleanUp(false);
    GameMonsterMgr::ResetInstance();
}

// One arrival report, copied as plain ids and values so that it can be read after the bullet and
// the creatures are gone.
struct Arrival {
    std::uint32_t handle;
    std::uint64_t caster, target;
    std::int64_t skill;
    std::uint32_t level;
    std::string clip;
    bool withCast;
    std::int64_t castSkill;
};

// Records into a list that outlives it.
class RecordingReceiver : public BulletHitReceiver {
public:
    explicit RecordingReceiver(std::vector<Arrival>& sink) : arrivals(sink) {}
    void BulletHitNotify(const HitPointFeedback& hitPoint, std::uint32_t uEffectHandle, CBiology& caster,
                         CBiology& target, std::int64_t uSkillID, std::uint32_t uSkillLevel,
                         const SkillCastInfo* castInfo) override {
        // The cast may be null. withCast records that, and castSkill is then -1, which no test
        // uses as a skill id.
        arrivals.push_back(Arrival{uEffectHandle, caster.GetUid(), target.GetUid(), uSkillID, uSkillLevel,
                                   hitPoint.m_strClipName, castInfo != nullptr,
                                   castInfo != nullptr ? castInfo->uSkillID : -1});
    }
    std::vector<Arrival>& arrivals;
};

// The effect table's row of a bullet from the caster's right hand to the
// target's spine, on the model, with more cells.
effecttest::EffectRow BoneToBone(std::uint32_t id, std::uint32_t model, const effecttest::EffectRow& more = {}) {
    effecttest::EffectRow row = effecttest::Row(id, model);
    row.insert(row.end(), {{"m_strBindBone1", "Bip01 R Hand"}, {"m_strBindBone2", "Bip01 Spine"}});
    // The extra cells go behind the two bones, so a caller can add a sound id, for example,
    // without repeating the bones.
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

// Builds a new template on each call, because the bullet or line takes ownership of it. By default
// it has no model and no live time of its own, so an end seen in a flight test comes from the
// flight, the bullet's lifetime or a missing creature.
std::unique_ptr<EffectData> Template(std::uint32_t resId = 0, eEffectLiveType live = eELT_ManualDelete,
                                     float fLive = 0.0f) {
    auto t = std::make_unique<EffectData>();
    t->nEffectID = 5;
    t->nResID = resId;
    t->eLiveType = live;
    t->fLiveTime = fLive;
    t->strBindBone1 = "Bip01 R Hand";
    t->strBindBone2 = "Bip01 Spine";
    return t;
}

class SkillBulletsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is a singleton. It is reset before and after each test, so that no time
        // carries over from one to the next.
        stage::FrameClock::ResetInstance();
        caster = PlacedAt(1, {0.0f, 0.0f, 0.0f});
        target = PlacedAt(2, {12.0f, 0.0f, 0.0f});
        receiver = std::make_shared<RecordingReceiver>(arrivals);
        hit.m_strClipName = "attack01";
        cast.uSkillID = 3001;
    }
    void TearDown() override {
        ForgetMonsters();
        stage::FrameClock::ResetInstance();
    }
    // A bullet of effect 5 for skill 3001 at level 4, from the fixture's caster to its target. The
    // target must be in place before the call, since the launch distance sets the lifetime.
    // Passing null as data gives the case without a template.
    std::shared_ptr<CPlayer2PlayerBullet> Bullet(float speed, std::unique_ptr<EffectData> data = Template()) {
        return std::make_shared<CPlayer2PlayerBullet>(receiver, hit, 5, *caster, *target, 3001, 4, speed,
                                                      std::move(data), &cast);
    }
    // One frame of the effect manager for one effect: a new frame time, then
    // an update while alive. Answers whether it was updated.
    static bool Frame(EffectObject& fx, float dt = 0.1f) {
        // The clock moves before the question whether the effect is alive, so the lifetime is
        // judged at the new time. An effect that has run out by then gets no further update, and a
        // loop over this call counts exactly the updates that ran.
        stage::FrameClock::GetInstance().Advance(dt);
        if (!fx.IsAlive()) return false;
        fx.Update(stage::FrameClock::GetInstance().Time(), dt);
        return true;
    }

    std::shared_ptr<PlacedMonster> caster, target;
    std::vector<Arrival> arrivals;
    std::shared_ptr<RecordingReceiver> receiver;
    HitPointFeedback hit;
    SkillCastInfo cast;
};

TEST_F(SkillBulletsTest, ABulletStartsOnTheCasterWithItsSpeedAndLifetime) {
    caster->pos = {0.0f, 0.0f, 0.0f};
    target->pos = {0.0f, 0.0f, 12.0f};
    // A speed of 0 falls back to 30. Over the 12 units to the target that is 0.4 s of flight and a
    // lifetime of 5 * 0.4 = 2 s. At 60 the flight takes 0.2 s and the lifetime is 1 s.
    for (const auto& [given, speed, life] : {std::tuple{0.0f, 30.0f, 2.0f}, {60.0f, 60.0f, 1.0f}}) {
        const auto b = Bullet(given);
        EXPECT_EQ(b->GetMoveSpeed(), speed) << given;
        EXPECT_FLOAT_EQ(b->GetMaxLifeTime(), life) << "five straight flight times at launch";
        EXPECT_EQ(b->GetPos(), caster->pos);
        EXPECT_EQ(b->GetCasterID(), 1u);
        EXPECT_EQ(b->GetTargetID(), 2u);
        // This is the distance before the first update has measured one. The bullet without a
        // template in the next test shows 0 instead, which tells the two apart.
        EXPECT_EQ(b->GetDistance(), 100000.0f);
        EXPECT_TRUE(b->IsAlive());
    }
    CPlayer2SceneBullet scene(5, *caster, {0.0f, 0.0f, 20.0f}, 0.0f, Template());
    EXPECT_EQ(scene.GetMoveSpeed(), 30.0f);
    EXPECT_EQ(scene.GetCasterID(), 1u);
    EXPECT_TRUE(scene.IsAlive());
}

TEST_F(SkillBulletsTest, WithoutATemplateNothingIsStoredAndTheBulletIsNotAlive) {
    stage::LogCapture log;
    // The ids stay 0 although caster and target are given. The bullet answers that it is not
    // alive, so the frame below does not update it and nothing is reported.
    const auto b = Bullet(30.0f, nullptr);
    EXPECT_EQ(b->GetCasterID(), 0u);
    EXPECT_EQ(b->GetDistance(), 0.0f);
    EXPECT_FALSE(Frame(*b));
    CPlayer2SceneBullet scene(5, *caster, {0.0f, 0.0f, 20.0f}, 30.0f, nullptr);
    EXPECT_FALSE(scene.IsAlive());
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(SkillBulletsTest, AnExactLandingReportsInTheNextUpdateAndAnOvershootInThatUpdate) {
    struct Case {
        float distance;
        int standsAfter;   // updates until the bullet stands on the aim
        int reportsIn;     // the update that reports
    };
    // At speed 30 and 0.1 s a frame, the bullet covers 3 units an update. Over 12 units it goes 3,
    // 6, 9, 12 and stands exactly on the target after the fourth update, but reports in the fifth.
    // Over 10 units it stands at 9 after the third; the fourth step is longer than the 1 unit
    // left, so it is put on the target and reports at once.
    for (const Case& c : {Case{12.0f, 4, 5}, Case{10.0f, 4, 4}}) {
        // The receiver and its list are shared by both cases, so the first case's report has to go
        // before the second is counted.
        arrivals.clear();
        target->pos = {c.distance, 0.0f, 0.0f};
        const auto b = Bullet(30.0f);
        int updates = 0;
        while (Frame(*b)) {
            ++updates;
            if (updates == c.standsAfter) {
                EXPECT_EQ(b->GetPos(), target->pos) << c.distance;
            }
            EXPECT_EQ(arrivals.size(), updates >= c.reportsIn ? 1u : 0u) << c.distance << " " << updates;
            // Bounds the loop, so a bullet that never ends fails the test instead of hanging it.
            ASSERT_LE(updates, 10);
        }
        EXPECT_EQ(updates, c.reportsIn) << "not updated once it has reported";
        ASSERT_EQ(arrivals.size(), 1u);
        const Arrival& a = arrivals[0];
        EXPECT_EQ(a.caster, 1u);
        EXPECT_EQ(a.target, 2u);
        EXPECT_EQ(a.skill, 3001);
        EXPECT_EQ(a.level, 4u);
        EXPECT_EQ(a.clip, "attack01");
        EXPECT_TRUE(a.withCast);
        EXPECT_EQ(a.castSkill, 3001);
    }
}

TEST_F(SkillBulletsTest, ABulletFollowsItsTargetAndAFleeingOneOutlivesIt) {
    const auto b = Bullet(30.0f);
    ASSERT_TRUE(Frame(*b));
    // The first update flew straight along x. With the target moved sideways, a z above 0 can come
    // only from reading its position again.
    target->pos = {12.0f, 0.0f, 3.0f};
    ASSERT_TRUE(Frame(*b));
    EXPECT_GT(b->GetPos().z, 0.0f) << "the aim is read each frame";

    // Launch flight 12 / 30 s, so the bullet lives 2 s of real time.
    const auto chaser = Bullet(30.0f);
    // The target now stands at (12, 0, 3), about 12.37 from the caster, so five flight times come
    // to about 2.06 s. The update at 2.0 s after launch still runs, and the frame at 2.1 s finds
    // the chaser ended: 20 updates.
    int updates = 0;
    while (Frame(*chaser)) {
        ++updates;
        // The target gains 6 units a frame against the bullet's 3, so the gap keeps growing and
        // the flight can end only by its lifetime.
        target->pos.x += 6.0f;
        ASSERT_LE(updates, 30);
    }
    EXPECT_EQ(updates, 20);
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(SkillBulletsTest, AGoneCreatureEndsTheFlightWithoutAReportAndAnEndedStateStillHearsTheHit) {
    // The first pass removes the caster and the second the target, as losing either one must end
    // the flight.
    for (const std::uint64_t gone : {1u, 2u}) {
        const auto b = Bullet(30.0f);
        ASSERT_TRUE(Frame(*b));
        const std::shared_ptr<PlacedMonster> kept = gone == 1 ? caster : target;
        Gone(gone);
        EXPECT_FALSE(b->IsAlive()) << gone;
        // Called directly, past the alive check in Frame. One second at speed 30 is 30 units, well
        // beyond the target at 12, so a bullet that still flew would report here and break the
        // count of one at the end.
        b->Update(0.0f, 1.0f);  // an update anyway moves nothing and reports nothing
        // The removed creature is made fit to register again, since the next pass and the last
        // flight need both creatures to be found.
        kept->beKilled = false;
        ASSERT_TRUE(GameMonsterMgr::GetInstance().Register(kept));
    }
    // The attack state that fired it has ended (nothing else holds it): the
    // bullet keeps it and reports its hit when it lands.
    const auto b = Bullet(30.0f);
    // The weak pointer watches the receiver without holding it. The loop's bullets are already
    // destroyed, so once the fixture lets go, the last bullet is what keeps the receiver alive.
    const std::weak_ptr<BulletHitReceiver> state = receiver;
    receiver.reset();
    EXPECT_FALSE(state.expired());
    int updates = 0;
    while (Frame(*b)) ASSERT_LE(++updates, 10);
    EXPECT_EQ(b->GetPos(), target->pos);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(SkillBulletsTest, ABulletWithoutACastReportsNone) {
    // One unit is less than the first step of 3, so the bullet lands and reports in its first
    // update, at 0.1 s and inside its lifetime of about 0.17 s.
    target->pos = {1.0f, 0.0f, 0.0f};
    CPlayer2PlayerBullet b(receiver, hit, 5, *caster, *target, 7, 1, 30.0f, Template(), nullptr);
    while (Frame(b)) {
    }
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_FALSE(arrivals[0].withCast);
}

TEST_F(SkillBulletsTest, ASceneBulletEndsOnItsPoint) {
    // Three updates bring the bullet to 9, and the fourth would pass 10, so it ends exactly on the
    // point. It takes no receiver, as there is no creature to hit.
    CPlayer2SceneBullet b(5, *caster, {0.0f, 0.0f, 10.0f}, 30.0f, Template());
    int updates = 0;
    while (Frame(b)) ASSERT_LE(++updates, 10);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(b.GetPos(), (stage::Vector3{0.0f, 0.0f, 10.0f}));
    // The fixture's pointer keeps the caster object valid for the constructor, while a lookup by
    // its id would now fail.
    ForgetMonsters();
    CPlayer2SceneBullet alone(5, *caster, {0.0f, 0.0f, 10.0f}, 30.0f, Template());
    EXPECT_TRUE(Frame(alone)) << "it looks up no creature";
}

// Lines need their model, and registered bullets their entities: effect
// bundles on the entity layer, and creatures on dynamic models.
class BulletModelsTest : public soundtest::SoundWorldTest {
protected:
    void SetUp() override {
        SoundWorldTest::SetUp();
        for (const auto& [id, pos] : {std::pair{1u, stage::Vector3{1.0f, 0.0f, 0.0f}}, {2u, {5.0f, 0.0f, 2.0f}}}) {
            creatures[id] = PlacedAt(id, pos);
        }
        const std::string bone = R"({"name": "Point001", "children": [{"name": "Bone001"}, {"name": "Bone002"}]})";
        // Bundle 60 has both bones below Point001 and bundle 61 has only Bone001. That difference
        // decides whether a line can move its ends.
        Bundle(60, eRT_Effect, R"("children": [{"name": "effect_1", "children": [)" + bone + "]}]");
        Bundle(61, eRT_Effect, R"("children": [{"name": "effect_1", "children": [{"name": "Point001",
            "children": [{"name": "Bone001"}]}]}])");
    }
    void TearDown() override {
        // The creatures let go of their models first, while the world that made the entities still
        // stands; the base class takes that down last.
        for (auto& [id, c] : creatures) c->m_ent.reset();
        creatures.clear();
        ForgetMonsters();
        CEffectTable::ResetStatics();
        GameEffectMgr::ResetInstance();
        SoundWorldTest::TearDown();
    }
    // Puts the creature on a loaded model at the place, whose bind point
    // stands half its height above it.
    void OnModel(std::uint64_t id, const stage::Vector3& pos, float height) {
        Bundle(static_cast<std::uint32_t>(70 + id), eRT_Model, R"("components": [])");
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_nResID = static_cast<std::uint32_t>(70 + id);
        info->m_bStatic = false;
        info->m_eResType = eRT_Model;
        info->m_vPos = pos;
        const std::uint32_t h = EntityManager::CreateEntity(eDynamicEntity, nullptr, info);
        // The load has to finish before the entity is handed to the creature. The size is set
        // after it, because loading writes a size of its own. Height 2 then puts the bind point 1
        // above the place, and height 4 puts it 2 above.
        Deliver();
        creatures[id]->m_ent = crttest::SharedModel(EntityManager::GetEntity(h, false));
        ASSERT_TRUE(creatures[id]->IsInited());
        info->m_vSize = {1.0f, height, 1.0f};  // the load measured the empty model
    }
    // Answers null while the line has no entity, so callers assert the result before using it.
    stage::SceneNode* Model(const CPlayer2PlayerLine& line) {
        EffectEntity* ent = line.GetEntity();
        return ent != nullptr ? ent->GetObject() : nullptr;
    }
    std::map<std::uint64_t, std::shared_ptr<PlacedMonster>> creatures;
};

TEST_F(BulletModelsTest, TheEndsFollowTheCreaturesWhenTheModelHasBoth) {
    const auto line = CPlayer2PlayerLine::Make(5, Template(60), 1, 2, 0.0f);
    auto& l = static_cast<CPlayer2PlayerLine&>(*line);
    ASSERT_NE(l.Init(false), 0u);
    Deliver();
    stage::SceneNode* model = Model(l);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(l.IsAlive());
    l.Update(0.0f, 0.1f);
    EXPECT_EQ(model->FindChild(CPlayer2PlayerLine::kCasterEnd)->GetPlacement().WorldPosition(),
              (stage::Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(model->FindChild(CPlayer2PlayerLine::kTargetEnd)->GetPlacement().WorldPosition(),
              (stage::Vector3{5.0f, 0.0f, 2.0f}));
    // Swapping the ids moves nothing by itself. The next update puts the caster's end at creature
    // 2. Creature 1 is the target from here on, so its removal below shows that a lost target ends
    // the line.
    l.SetLinkPoint(2, 1);
    EXPECT_EQ(l.CasterID(), 2u);
    l.Update(0.0f, 0.1f);
    EXPECT_EQ(model->FindChild(CPlayer2PlayerLine::kCasterEnd)->GetPlacement().WorldPosition(),
              (stage::Vector3{5.0f, 0.0f, 2.0f}));
    Gone(1);
    EXPECT_FALSE(l.IsAlive()) << "a gone creature ends the line";
}

TEST_F(BulletModelsTest, AModelWithoutBothEndsStaysWhereItWasPlaced) {
    CPlayer2PlayerLine line(5, Template(61), 1, 2, 0.0f);
    // The place is far from both creatures, so an end or model that followed them would show. With
    // one bone missing, neither end is moved, and the line still stays alive.
    line.SetPosition({3.0f, 3.0f, 3.0f});
    ASSERT_NE(line.Init(false), 0u);
    Deliver();
    stage::SceneNode* model = Model(line);
    ASSERT_NE(model, nullptr);
    stage::SceneNode* end = model->FindChild("effect_1/Point001/Bone001");
    ASSERT_NE(end, nullptr);
    const stage::Vector3 before = end->GetPlacement().WorldPosition();
    for (int i = 0; i < 3; ++i) line.Update(0.0f, 0.1f);
    EXPECT_TRUE(line.IsAlive());
    EXPECT_EQ(end->GetPlacement().WorldPosition(), before);
    EXPECT_EQ(model->GetPlacement().WorldPosition(), (stage::Vector3{3.0f, 3.0f, 3.0f}));
}

TEST_F(BulletModelsTest, ATimedLineEndsWithItsDuration) {
    // The line's own 0.25 s wins over the template's 9 s. Updates of 0.1 s reach 0.1, 0.2 and 0.3,
    // so it ends with the third. The line is never initialised, so its time runs without a model.
    CPlayer2PlayerLine line(5, Template(60, eELT_Time, 9.0f), 1, 2, 0.25f);
    int updates = 0;
    while (line.IsAlive()) {
        line.Update(0.0f, 0.1f);
        ASSERT_LE(++updates, 10);
    }
    EXPECT_EQ(updates, 3);
}

TEST_F(BulletModelsTest, AProjectileFliesOneBulletPerTargetBoneToBoneOnlyTheFirstWithSound) {
    Sound(40, 50.0f);
    Bundle(62, eRT_Effect, R"("components": [])");
    effecttest::InstallEffects({BoneToBone(5, 62, {{"m_nsoundID", "40"}})});
    SoundManager::GetInstance().InitModule();
    OnModel(1, {0.0f, 0.0f, 0.0f}, 2.0f);
    OnModel(2, {5.0f, 0.0f, 2.0f}, 4.0f);
    creatures[3] = PlacedAt(3, {0.0f, 0.0f, 9.0f});
    std::vector<Arrival> arrivals;
    auto receiver = std::make_shared<RecordingReceiver>(arrivals);
    SkillCastInfo cast;
    cast.uSkillID = 3001;
    cast.uSkillLevel = 2;
    HitPointFeedback hit;
    // Creature 2 is listed twice and gets two bullets: there is one handle for each entry, in the
    // order of the list. Creature 3 has no model.
    const std::vector<std::shared_ptr<CBiology>> targets{creatures[2], creatures[3], creatures[2]};
    const std::vector<std::uint32_t> handles = FireSkillBullets(receiver, hit, 5, *creatures[1], targets, &cast, 0.0f);
    ASSERT_EQ(handles.size(), 3u);
    Deliver();
    GameEffectMgr& mgr = GameEffectMgr::GetInstance();
    for (std::size_t i = 0; i < handles.size(); ++i) {
        auto* b = dynamic_cast<CPlayer2PlayerBullet*>(mgr.GetEffect(handles[i]));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->GetMoveSpeed(), 30.0f);
        EXPECT_EQ(b->GetTargetID(), targets[i]->GetUid());
        EXPECT_EQ(b->GetPos(), (stage::Vector3{0.0f, 1.0f, 0.0f})) << "on the caster's start bone";
        // The sound belongs to the first bullet, so a volley plays it once however many targets it
        // has.
        EXPECT_EQ(b->GetSoundHandle() != EffectObject::kNoSound, i == 0) << i;
    }
    EXPECT_TRUE(arrivals.empty()) << "the loading frames outlived the flights, which end without a report";

    // A volley flown within its lifetime lands on the target's end bone.
    const std::vector<std::uint32_t> one = FireSkillBullets(receiver, hit, 5, *creatures[1], {creatures[2]}, &cast, 0.0f);
    ASSERT_EQ(one.size(), 1u);
    EffectObject* first = mgr.GetEffect(one[0]);
    for (int i = 0; i < 10 && first->IsAlive(); ++i) first->Update(0.0f, 0.1f);
    EXPECT_EQ(first->GetPos(), (stage::Vector3{5.0f, 2.0f, 2.0f})) << "on the target's end bone";
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].handle, one[0]);
    EXPECT_EQ(arrivals[0].skill, 3001);
    EXPECT_EQ(arrivals[0].level, 2u);

    EXPECT_TRUE(FireSkillBullets(receiver, hit, 5, *creatures[1], targets, nullptr, 0.0f).empty())
        << "no creature bullets without a cast";
    // Without targets, a cast still gives one bullet. It flies to a point 20 units ahead of the
    // caster, measured from GetPos and not from the start bone.
    const std::vector<std::uint32_t> none = FireSkillBullets(receiver, hit, 5, *creatures[1], {}, &cast, 0.0f);
    ASSERT_EQ(none.size(), 1u);
    auto* scene = dynamic_cast<CPlayer2SceneBullet*>(mgr.GetEffect(none[0]));
    ASSERT_NE(scene, nullptr);
    const stage::Vector3 ahead = creatures[1]->GetPos() + creatures[1]->GetForward() * 20.0f;
    EXPECT_EQ(scene->GetTargetPos(), ahead);
    EXPECT_FLOAT_EQ(stage::vec::Distance(scene->GetTargetPos(), creatures[1]->GetPos()), 20.0f);
}

// A chained bullet flies the act's cast effect at its move speed from the
// caster to the target and, landing, throws the next one.
TEST_F(BulletModelsTest, AChainedBulletFliesTheActsEffectAndThrowsTheNextOnLanding) {
    Bundle(62, eRT_Effect, R"("components": [])");
    effecttest::InstallEffects({BoneToBone(8, 62)});
    OnModel(1, {0.0f, 0.0f, 0.0f}, 2.0f);
    OnModel(2, {3.0f, 0.0f, 0.0f}, 2.0f);
    auto state = std::make_shared<AttackState>(creatures[1]);
    HitPointFeedback act;
    act.m_iCastEffectID = 8;
    act.m_fMoveSpeed = 15.0f;
    ASSERT_NE(state->OnHitPointEx(act, *creatures[1], *creatures[2], 3001, 2), 0u);
    Deliver();  // the effect's bundle loads (that bullet outlives its flight time)
    const std::uint32_t h = state->OnHitPointEx(act, *creatures[1], *creatures[2], 3001, 2);
    GameEffectMgr& mgr = GameEffectMgr::GetInstance();
    auto* b = dynamic_cast<CPlayer2PlayerBullet*>(mgr.GetEffect(h));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetMoveSpeed(), 15.0f);
    EXPECT_EQ(b->GetTargetID(), 2u);
    // Counted after both throws. The loop updates the bullet and not the manager, so the one
    // effect more comes from the landing. At speed 15 the 3 units take two steps of 1.5, well
    // within the ten updates allowed.
    const std::int32_t before = mgr.m_mapEffect.Count();
    for (int i = 0; i < 10 && b->IsAlive(); ++i) b->Update(0.0f, 0.1f);
    EXPECT_FALSE(b->IsAlive());
    EXPECT_EQ(mgr.m_mapEffect.Count(), before + 1) << "the landing threw the next bullet";
    state->Destroy();
}

}  // namespace
