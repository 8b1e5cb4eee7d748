// The world effect manager: creation in its forms, ageing and the deletion
// carried out at the end of the frame with its listeners, the queue's
// double entries, hiding and sounds, and the summary by name.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "HaldenEngine/Effect/BindEffectObject.h"
#include "HaldenEngine/Effect/EffectEntity.h"
#include "HaldenEngine/Resource/EffectData.h"
#include "Tervalo/Creatures/BiologyEffectView.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/SkillBullets.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "tests/HaldenEngine/Sound/SoundTestSupport.h"
#include "tests/Tervalo/World/EffectTableSupport.h"

namespace {

// Runs the effect manager inside a world with sound. Row 7 is the full effect, with a model, a
// sound and a timed life of 2 s; rows 8 and 9 have neither a catalogued model nor a sound.
// Listeners write into told, so a test can check who was told and how often.
class GameEffectMgrTest : public soundtest::SoundWorldTest {
protected:
    void SetUp() override {
        SoundWorldTest::SetUp();
        SoundManager::GetInstance().InitModule();
        // Sound 40 and model 30 are the ones row 7 names below; without them its effect would have
        // no sound to silence.
        Sound(40, 50.0f);
        Bundle(30, eRT_Effect, R"("components": [{"type": "render.particles"}])");
        GameEffectMgr::ResetInstance();
        // Registered with the singleton manager so that Frame runs the manager's update and after
        // passes.
        SingletonManager::GetInstance().AddSingleton("EffectMgr", &mgr());
        // 8 and 9 are on models not catalogued: named by their description.
        effecttest::InstallEffects({{{"m_nID", "7"}, {"m_nResID", "30"}, {"m_strEffectDesc", "a"},
                                     {"m_strLiveType", effecttest::kTimed}, {"m_fLiveTime", "2"}, {"m_nsoundID", "40"}},
                                    {{"m_nID", "8"}, {"m_nResID", "908"}, {"m_strEffectDesc", "a"}, {"m_fLiveTime", "2"}},
                                    {{"m_nID", "9"}, {"m_nResID", "909"}, {"m_strEffectDesc", "b"}, {"m_fLiveTime", "2"}}});
    }
    void TearDown() override {
        // The creatures are destroyed while their manager and the effect manager still exist; only
        // then are the singletons dropped.
        for (const auto& [id, c] : creatures) c->Destroy();
        creatures.clear();
        GameMonsterMgr::ResetInstance();
        CEffectTable::ResetStatics();
        GameEffectMgr::ResetInstance();
        SoundWorldTest::TearDown();
    }
    static GameEffectMgr& mgr() { return GameEffectMgr::GetInstance(); }
    // Long enough to outlive the loading frames, unless given.
    std::uint32_t Make(std::uint32_t id, float duration = 100.0f) { return mgr().CreateEffect(id, duration); }
    void Listen(std::uint32_t h) {
        // Stored under the effect's handle, so each listened-to effect reports its own handle into
        // told.
        mgr().m_EffectDestoryEvent.Set(h, GameEffectMgr::OnEffectDestory([this](std::uint32_t x) { told.push_back(x); }));
    }

    // A monster of the monster manager, where the creature lookup finds it.
    void Monster(std::uint64_t id) {
        GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
        // The map keeps a shared pointer, so a test can look at the creature's own sets of bound
        // effects.
        creatures.emplace(id, monsters.Create(tEntity_Class_Monster, tEntity_Class_Monster, id, false));
    }

    std::map<std::uint64_t, std::shared_ptr<CBiology>> creatures;
    std::vector<std::uint32_t> told;
};

// The manager is in the update pass while it has effects (and once more,
// to let go of the last frame's copy of them), in the after pass only while
// some are queued to go.
TEST_F(GameEffectMgrTest, TheManagerIsInAPassOnlyWhileItHasEffectsOrQueuedOnes) {
    Frame();
    EXPECT_FALSE(mgr().HasFrameWork(FramePass::Update)) << "no effect";
    EXPECT_FALSE(mgr().HasFrameWork(FramePass::After));
    // A duration of 0 leaves the row's own life of 2 s in force; the default of 100 would outlast
    // the test.
    const std::uint32_t h = Make(7, 0.0f);
    ASSERT_NE(h, 0u);
    EXPECT_TRUE(mgr().HasFrameWork(FramePass::Update)) << "added: in the same frame's pass";
    // Four frames of 0.5 s bring the effect to exactly 2.0 s, which does not yet end it.
    Frames(4);
    EXPECT_FALSE(mgr().HasFrameWork(FramePass::After)) << "nothing queued";
    const std::uint32_t other = Make(7);
    ASSERT_NE(other, 0u);
    // Queued by hand between frames, so the after pass has work before the next frame starts.
    mgr().DeleteEffect(other);
    EXPECT_TRUE(mgr().HasFrameWork(FramePass::After)) << "queued: in the after pass";
    // One frame empties both: the first effect passes its 2 s and is queued, and the after pass
    // removes it along with the one deleted by hand.
    Frame();
    EXPECT_EQ(mgr().GetEffect(h), nullptr) << "aged out and gone";
    EXPECT_FALSE(mgr().HasFrameWork(FramePass::After));
    EXPECT_TRUE(mgr().HasFrameWork(FramePass::Update)) << "the copy of the last effects waits to go";
    Frame();
    EXPECT_FALSE(mgr().HasFrameWork(FramePass::Update));
}

TEST_F(GameEffectMgrTest, ATimedEffectAgesThenLeavesInTheFrameItIsQueuedTellingItsListener) {
    const std::uint32_t h = Make(7, 0.0f);
    ASSERT_NE(h, 0u);
    Listen(h);
    Frames(4);  // 0.5 s each: shown 2.0 after the fourth update
    ASSERT_NE(mgr().GetEffect(h), nullptr);
    EXPECT_EQ(mgr().GetEffect(h)->GetShowedTime(), 2.0f);
    EXPECT_TRUE(told.empty());
    // The fifth frame takes the time past 2.0, so the effect is queued in the update and removed
    // in the after pass of that same frame.
    Frame();
    EXPECT_EQ(mgr().GetEffect(h), nullptr);
    EXPECT_EQ(told, (std::vector<std::uint32_t>{h}));
    // The entity is looked up one frame after the manager has let go of its effect.
    Frame();
    EXPECT_EQ(EntityManager::GetEntity(h, false), nullptr);
}

TEST_F(GameEffectMgrTest, DeletingHidesAndSilencesAtOnceAndAQueuedEffectIsStillFound) {
    const std::uint32_t h = Make(7);
    // Lets the pending loads arrive, so the effect has a playing sound that the deletion can stop.
    Deliver();
    EffectObject* fx = mgr().GetEffect(h);
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(fx->GetSoundHandle(), EffectObject::kNoSound);
    Listen(h);
    mgr().DeleteEffect(h);
    // The second call is not merged with the first: the queue then holds the handle twice, which
    // the listener count below shows.
    mgr().DeleteEffect(h);
    EXPECT_EQ(mgr().GetEffect(h), fx) << "hidden, still in the map";
    EXPECT_FALSE(EntityManager::GetEntity(h, false)->IsActive());
    EXPECT_TRUE(SoundManager::GetInstance().GroupSounds(eSG_Effect)->empty());
    mgr().AddEffect(h, std::make_shared<EffectObject>(7, nullptr, 0.0f));
    EXPECT_EQ(mgr().GetEffect(h), fx) << "in the map: not adopted";
    // The after pass is called directly, so the queue is worked off without any ageing.
    mgr().SingletonAfterUpdate(0.0f, 0.0f);
    EXPECT_EQ(told, (std::vector<std::uint32_t>{h, h})) << "a double deletion tells twice";
    EXPECT_EQ(mgr().GetEffect(0), nullptr);
    mgr().DeleteEffect(0);
    // By now the handle is no longer in the map. Neither it nor handle 0 may enter the queue,
    // which is why the delay list stays empty.
    mgr().DeleteEffect(h);
    EXPECT_TRUE(mgr().m_listDelay.empty());
}

TEST_F(GameEffectMgrTest, AddEffectSkipsAHandleQueuedForDeletion) {
    const std::uint32_t h = Make(8);
    mgr().DeleteEffect(h);
    mgr().SingletonUpdate(0.0f, 0.0f);
    // Removed from the map by hand, so only the entry in the deletion queue is left as a reason to
    // refuse the handle.
    mgr().m_mapEffect.Remove(h);
    mgr().AddEffect(h, std::make_shared<EffectObject>(8, nullptr, 0.0f));
    EXPECT_EQ(mgr().GetEffect(h), nullptr);
}

TEST_F(GameEffectMgrTest, DeleteAllNowOrAtTheEndOfTheFrame) {
    const std::uint32_t a = Make(7), b = Make(8);
    Deliver();
    Listen(a);
    // True means at the end of the frame: the handles are queued in the order made, and the
    // effects are otherwise left as they were.
    mgr().DeleteAllEffect(true);
    EXPECT_EQ(mgr().m_listDelay, (std::vector<std::uint32_t>{a, b}));
    EXPECT_TRUE(EntityManager::GetEntity(a, false)->IsActive()) << "not hidden first";
    // One sound for two effects, because only row 7 names one.
    EXPECT_EQ(SoundManager::GetInstance().GroupSounds(eSG_Effect)->size(), 1u) << "nor silenced";
    Frame();
    EXPECT_EQ(mgr().m_mapEffect.Count(), 0);
    EXPECT_EQ(told, (std::vector<std::uint32_t>{a}));

    told.clear();
    const std::uint32_t c = Make(8);
    Listen(c);
    // False deletes within the call: the listener is told and both maps are empty before any frame
    // has run.
    mgr().DeleteAllEffect(false);
    EXPECT_EQ(told, (std::vector<std::uint32_t>{c}));
    EXPECT_EQ(mgr().m_mapEffect.Count(), 0);
    EXPECT_EQ(mgr().m_EffectDestoryEvent.Count(), 0);
    // The entity itself still needs a frame to go.
    Frame();
    EXPECT_EQ(EntityManager::GetEntity(c, false), nullptr);
}

TEST_F(GameEffectMgrTest, BoundAndLineEffectsNeedTheirCreatures) {
    EXPECT_EQ(mgr().CreateBindEffect(7, 1, 0.0f, 2.0f, 3.0f), 0u) << "no manager holds the creature";
    Monster(1);
    // The monster manager exists now and holds creature 1, but not 5.
    EXPECT_EQ(mgr().CreateBindEffect(7, 5, 0.0f, 2.0f, 3.0f), 0u);
    EXPECT_EQ(mgr().CreateLineShapEffect(7, 1, 5, 0.0f, 1.0f, 1.0f), 0u) << "only the caster";
    // None of the refused requests may leave an entity behind.
    EXPECT_EQ(EntityManager::GetEntitysNum(), 0u);
    const std::uint32_t h = mgr().CreateBindEffect(7, 1, 0.0f, 2.0f, 3.0f);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(creatures.at(1)->m_setBindEffect, (std::set<std::uint32_t>{h}));
    // The last two arguments scale x and z; y stays at 1.
    EXPECT_EQ(mgr().GetEffect(h)->GetScale(), (stage::Vector3{2.0f, 1.0f, 3.0f}));
    BiologyEffectView view(*creatures.at(1));
    const std::uint32_t p = mgr().CreatePhotoBindEffect(7, view, 1.0f, 2.0f, 3.0f, 0.0f, 0.5f);
    // A photo effect is entered in the creature's copy set, apart from the set of ordinary bound
    // effects checked above.
    EXPECT_EQ(creatures.at(1)->m_setCopyBindEffect, (std::set<std::uint32_t>{p}));
    EXPECT_EQ(EntityManager::GetEntity(p, false)->GetEntityBaseInfo()->m_vPos, (stage::Vector3{0.0f, 0.0f, 0.0f}))
        << "placed after Init: the record keeps the default";
    EXPECT_EQ(mgr().GetEffect(p)->GetPhotoScale(), 0.5f);
    // A line needs both ends, so it succeeds only now that creature 2 exists.
    Monster(2);
    const std::uint32_t line = mgr().CreateLineShapEffect(7, 1, 2, 0.0f, 1.0f, 1.0f);
    ASSERT_NE(line, 0u);
    EXPECT_NE(dynamic_cast<CPlayer2PlayerLine*>(mgr().GetEffect(line)), nullptr) << "the creatures' line";
}

TEST_F(GameEffectMgrTest, PrintEffectsCountsByNameInMapOrder) {
    EXPECT_EQ(mgr().PrintEffects(), "");
    Make(8);
    Make(9);
    Make(8);
    // Rows 8 and 9 are named by their descriptions, "a" and "b". The effects made are a, b, a,
    // which count as a twice and b once, in the order the names first appear.
    EXPECT_EQ(mgr().PrintEffects(), "a:2,b:1");
    // Failure is reported as handle 0.
    EXPECT_EQ(Make(3), 0u) << "an id the table lacks";
}

}  // namespace
