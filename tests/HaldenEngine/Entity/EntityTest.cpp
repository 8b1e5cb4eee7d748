// The entity base: its resource is asked for once, its object is made in the
// resource callback under its kind's folder, the creator hears of it, and
// its queries fall back to the record until then.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "HaldenEngine/Resource/IResBakedData.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/SurfaceRenderer.h"

namespace {

using enttest::EntityTest;
using enttest::ProbeEntity;

TEST_F(EntityTest, TheResourceIsAskedForOnceAndArrivesInALaterPass) {
    auto info = Record(1);
    std::vector<std::string> seen;
    const std::uint32_t h = EntityManager::CreateEntity(
        eStaticEntity,
        [&](Entity* e, const std::any&) {
            // Records the step the entity had reached when the creator was told. Seeing "inited"
            // here proves that the notification comes after that step and not between "load" and
            // "info".
            seen.push_back(static_cast<ProbeEntity*>(e)->steps.back());
        },
        info);
    ProbeEntity* e = Probe(h);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->GetRes(), nullptr) << "asked for inside CreateEntity";
    EXPECT_FALSE(e->IsInited()) << "never inside the request";
    EXPECT_EQ(e->GetPos(), (stage::Vector3{1.0f, 2.0f, 3.0f})) << "the record until the object exists";
    // The resource is handed over in this call. Before it the entity has a resource request but no
    // object; after it the object, the steps and the notification are all there.
    Deliver();
    ASSERT_TRUE(e->IsInited());
    EXPECT_EQ(e->steps, (std::vector<std::string>{"load", "info", "inited"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"inited"}));
    EXPECT_EQ(e->GetDownLoadProcess(), 1.0f);
    EXPECT_TRUE(e->IsNotified());
    // The fetch count and the reference count are checked separately: a second request could be
    // answered without another fetch and would then show only as a second reference.
    EXPECT_EQ(slot->FetchCount("mdl_1"), 1);
    EXPECT_EQ(ResourceManagerFactory::GetRefCount(e->GetRes()->GetResInfo()), 1) << "one reference, never asked again";
    EXPECT_EQ(e->GetObject()->Parent(), EntityParentSingleton::GetInstance().StaticEntityObjParent.Get());
    ASSERT_NE(e->GetRootNode(), nullptr);
    EXPECT_EQ(e->GetRootNode()->Name(), "Root_node");
}

TEST_F(EntityTest, ANotificationIsRemovedByACopyOrByTheSameBoundMember) {
    struct Listener {
        std::vector<std::string> heard;
        void Inited(Entity*, const std::any&) { heard.push_back("inited"); }
        void Gone(Entity*) { heard.push_back("gone"); }
    };
    // The bindings below hold the addresses of these two, so both must live until the entity's
    // last notification.
    Listener a, b;
    std::vector<std::string> seen;
    // Both are named variables because removal needs something equal to what was added. A copy of
    // the same notification matches; a lambda written anew does not.
    const EntityInitNotify kept = [&](Entity*, const std::any&) { seen.push_back("kept"); };
    const EntityInitNotify dropped = [&](Entity*, const std::any&) { seen.push_back("dropped"); };
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, kept, Record(1));
    ProbeEntity* e = Probe(h);
    ASSERT_NE(e, nullptr);
    e->AddInitNotify(dropped);
    e->AddInitNotify(EntityInitNotify::Bind(&a, &Listener::Inited));
    e->AddInitNotify(EntityInitNotify::Bind(&b, &Listener::Inited));
    e->RemoveNotify(dropped);
    // This binding is built afresh, yet it matches because object and member function are the
    // same. The one for b has the same member function but another object, so it stays.
    e->RemoveNotify(EntityInitNotify::Bind(&a, &Listener::Inited));
    // Removing something that was never added, or null, must leave the remaining entries alone.
    e->RemoveNotify([&](Entity*, const std::any&) { seen.push_back("never added"); });
    e->RemoveNotify(nullptr);
    Deliver();
    EXPECT_EQ(seen, std::vector<std::string>{"kept"});
    EXPECT_TRUE(a.heard.empty());
    EXPECT_EQ(b.heard, std::vector<std::string>{"inited"});

    // Added twice and removed once, one stays.
    e->AddDestroyNofity(EntityDestroyNotify::Bind(&a, &Listener::Gone));
    e->AddDestroyNofity(EntityDestroyNotify::Bind(&b, &Listener::Gone));
    e->AddDestroyNofity(EntityDestroyNotify::Bind(&a, &Listener::Gone));
    e->RemoveDestroyNofity(EntityDestroyNotify::Bind(&a, &Listener::Gone));
    // The listener b was added once and removed once, so it must hear nothing of the deletion. Its
    // list still ends with the earlier "inited".
    e->RemoveDestroyNofity(EntityDestroyNotify::Bind(&b, &Listener::Gone));
    EntityManager::DeleteEntity(h, true);
    EXPECT_EQ(a.heard, std::vector<std::string>{"gone"});
    EXPECT_EQ(b.heard, std::vector<std::string>{"inited"});
}

TEST_F(EntityTest, AMissingResourceIsReportedOnceAndNeverAskedAgain) {
    // Capturing starts before the entity is created, so messages from the request itself are
    // included.
    stage::LogCapture log;
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(99));
    Deliver();
    std::size_t n = 0;
    // The comparison is evaluated first, then the conditional, then the addition, so each exact
    // match adds 1. The text has to agree to the last character, full-width punctuation included,
    // and messages from other layers are not counted.
    for (const std::string& m : log.Messages()) n += m == "ent99 cannot find res ,ID：99,Type：eRT_Model" ? 1 : 0;
    EXPECT_EQ(n, 1u);
    // The entity stays registered although its load failed, so callers holding the handle still
    // get an entity that answers.
    ProbeEntity* e = Probe(h);
    EXPECT_FALSE(e->IsInited());
    EXPECT_EQ(e->GetPos(), (stage::Vector3{1.0f, 2.0f, 3.0f})) << "queries answer from the record";
}

TEST_F(EntityTest, ResourceNumberZeroIsNoResourceAndNothingIsLookedUp) {
    stage::LogCapture log;
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(0));
    Deliver();
    // The number 0 must be caught before any look-up. Treated like the unknown number 99 it would
    // log an error and this count would not be zero.
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u) << "neither the catalogue nor the entity misses anything";
    ProbeEntity* e = Probe(h);
    EXPECT_FALSE(e->IsInited());
    EXPECT_EQ(e->GetPos(), (stage::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(EntityTest, AfterReleaseTheRecordIsGoneAndALateCallbackDoesNothing) {
    stage::LogCapture log;  // the resource layer reports the load it no longer needs
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    // The entity is deleted between the request and Deliver, so its callback is still outstanding
    // when it goes.
    EntityManager::DeleteEntity(h, true);
    // The factory's list keeps the probe reachable after the deletion. The handle is of no use for
    // that any more.
    ASSERT_EQ(statics->made.size(), 1u);
    ProbeEntity& e = *statics->made[0];
    EXPECT_EQ(e.destroyed, 1) << "still loading, so not cached";
    // The load finishes now, for an entity already released. The callback must add no step and
    // create no object.
    Deliver();
    EXPECT_FALSE(e.IsInited());
    EXPECT_TRUE(e.steps.empty());
    // With the record gone the position falls back to zero and no longer gives the record's 1, 2,
    // 3.
    EXPECT_EQ(e.GetPos(), (stage::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(EntityTest, KindsThatKeepTheirOwnParentStayUnderIt) {
    auto bones = std::make_shared<enttest::ProbeFactory>(eBoneEntity);
    EntityManager::AddFactory(bones);
    // The false given to Record goes together with the false given to Probe below; the tests use
    // this pair for entities of kinds other than the static one.
    const std::uint32_t h = EntityManager::CreateEntity(eBoneEntity, nullptr, Record(2, false));
    Deliver();
    ProbeEntity* e = Probe(h, false);
    ASSERT_TRUE(e->IsInited());
    EXPECT_EQ(e->GetObject()->Parent(), EntityParentSingleton::GetInstance().BoneEntityObjParent.Get())
        << "a fresh instance has no parent, so it goes under the folder";
}

TEST_F(EntityTest, LayersSpareTheFogMaskAndWriteTheRecord) {
    auto info = Record(1);
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, info);
    Deliver();
    ProbeEntity* e = Probe(h);
    // One call has to reach three places: the object, its child Root_node and the creator's
    // record. The child named FogOfWarMask must be passed over and keep layer 0.
    e->SetLayer(9);
    // The entity shares the record with its creator, so the change is visible through the test's
    // own pointer.
    EXPECT_EQ(info->ilayer, 9);
    EXPECT_EQ(e->GetObject()->Layer(), 9);
    EXPECT_EQ(e->GetObject()->FindChild("Root_node")->Layer(), 9);
    EXPECT_EQ(e->GetObject()->FindChild("FogOfWarMask")->Layer(), 0);
}

TEST_F(EntityTest, SmallQueries) {
    // This probe is built directly, without the manager and without a load. It never has an
    // object, so its answers come from the record and its own fields.
    ProbeEntity e(1, nullptr, eStaticEntity, Record(1));
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    EXPECT_TRUE(e.IsStillSee()) << "never drawn counts as drawn at frame 0";
    // Frames are counted from the last draw, here frame 0. One rendered frame later the entity
    // still counts as seen, two frames later it does not, and WillDraw starts the count again.
    clock.CountRenderedFrame();
    EXPECT_TRUE(e.IsStillSee());
    clock.CountRenderedFrame();
    EXPECT_FALSE(e.IsStillSee());
    e.WillDraw();
    EXPECT_TRUE(e.IsStillSee());

    e.SetCacheTime(0.25f);
    // The call that uses up the time still returns false: 0.25 less 0.25 leaves 0. Only the next
    // call reports that the time is over. The value 0.25 is exact in binary, so the remainder is
    // exactly 0.
    EXPECT_FALSE(e.UpdatingCacheTime(0.25f));
    EXPECT_EQ(e.GetCacheTime(), 0.0f);
    EXPECT_TRUE(e.UpdatingCacheTime(0.01f));

    EXPECT_EQ(e.GetUserString("id"), nullptr);
    e.SetUserString("id", "7");
    // Setting a key a second time replaces its value, so "8" is read back and not "7".
    e.SetUserString("id", "8");
    ASSERT_NE(e.GetUserString("id"), nullptr);
    EXPECT_EQ(*e.GetUserString("id"), "8");
    EXPECT_TRUE(e.IsUserStringDefined("id"));

    EXPECT_EQ(e.GetBindPos(""), (stage::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_FALSE(e.IsInited());
    EXPECT_EQ(e.GetBind(""), nullptr);
}

TEST_F(EntityTest, ReleaseHandsABoundChildBackToItsEarlierParent) {
    const std::uint32_t hOwner = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    const std::uint32_t hPart = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(2));
    Deliver();
    ProbeEntity* owner = Probe(hOwner);
    ProbeEntity* part = Probe(hPart);
    // The earlier parent must be read before the object is moved under the bone; afterwards the
    // object no longer knows it.
    stage::SceneNode* folder = part->GetObject()->Parent();
    stage::SceneNode* bone = owner->GetRootNode();
    part->GetObject()->SetParent(bone, true);
    owner->AddChildRecord(part->GetObject(), folder, part);
    // Were this second record to win, the part would be handed back to a bone of the owner that is
    // being deleted, and not to its folder.
    owner->AddChildRecord(part->GetObject(), bone, part);  // the first record wins
    EntityManager::DeleteEntity(hOwner, true);
    // The part hangs under the owner's model at the time of the deletion. It has to be moved out
    // first, or it would be destroyed with that model.
    ASSERT_TRUE(part->IsInited());
    EXPECT_EQ(part->GetObject()->Parent(), folder);
}

TEST_F(EntityTest, InitedEntitiesHideAndShowTheirObject) {
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    ProbeEntity* e = Probe(h);
    // The flag can be set while there is no object yet; it is the entity that remembers it.
    e->SetActive(false);
    EXPECT_FALSE(e->IsActive());
    Deliver();
    e->SetActive(false);
    EXPECT_FALSE(e->GetObject()->ActiveSelf());
    e->SetActive(true);
    EXPECT_TRUE(e->GetObject()->ActiveSelf());
}

}  // namespace

namespace {

// Overrides only UnloadResource and takes the base class's defaults for the rest. Its mere
// presence in m_cookData is what marks the entity as cooked.
struct NoBake : IResBakedData {
    void UnloadResource() override {}
};

TEST_F(EntityTest, ACookedEntityIsMovedAwayAndBackToTheGround) {
    // The ground height depends on both coordinates, so the expected height can be worked out: at
    // x 1 and z 3 it is 4, which differs from the record's original height of 2.
    Entity::SetGroundHeight([](float x, float z) { return x + z; });
    auto info = Record(1);
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, info);
    Deliver();
    ProbeEntity* e = Probe(h);
    e->GetRes()->GetResInfo()->m_cookData = std::make_shared<NoBake>();
    e->SetActive(false);
    EXPECT_TRUE(e->GetObject()->ActiveSelf()) << "kept active";
    EXPECT_EQ(e->GetObject()->GetPlacement().WorldPosition(), (stage::Vector3{1.0f, -10000.0f, 3.0f}));
    // Hiding twice must not shift the entity further; the record holds -10000 after the second
    // call as well.
    e->SetActive(false);
    EXPECT_EQ(info->m_vPos.y, -10000.0f);
    // The height comes from the ground function and not from the position before hiding: 1, 2, 3
    // became 1, -10000, 3 and now becomes 1, 4, 3.
    e->SetActive(true);
    EXPECT_EQ(e->GetObject()->GetPlacement().WorldPosition(), (stage::Vector3{1.0f, 4.0f, 3.0f}));
    EXPECT_EQ(info->m_vPos.y, 4.0f);
    e->GetRes()->GetResInfo()->m_cookData.reset();
}

TEST_F(EntityTest, ShadowsReachEveryRendererAndTheRecord) {
    auto info = Record(1);
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, info);
    Deliver();
    ProbeEntity* e = Probe(h);
    auto* own = e->GetObject()->AddComponent<stage::SurfaceRenderer>();
    stage::SceneNode* hidden = e->GetObject()->FindChild("Root_node");
    // The child is switched off before its renderer is added, so the shadow calls must also search
    // inactive nodes.
    hidden->SetActive(false);
    auto* under = hidden->AddComponent<stage::SurfaceRenderer>();
    e->SetReceShadow(true);
    e->SetCastShadow(true);
    EXPECT_TRUE(own->ReceiveShadows() && under->ReceiveShadows());
    EXPECT_TRUE(own->CastShadows() && under->CastShadows()) << "inactive ones included";
    EXPECT_TRUE(info->m_bReceShadow && info->m_bCastShadow);
}

TEST_F(EntityTest, AnEffectChildHandedBackStopsItsParticles) {
    auto effects = std::make_shared<enttest::ProbeFactory>(eEffectEntity);
    EntityManager::AddFactory(effects);
    std::vector<std::uint32_t> stopped;
    // The stopper is the entity base's way to reach an effect's particles. Noting the handle shows
    // which entity it was called for and how often.
    Entity::SetEffectStopper([&](Entity& fx) { stopped.push_back(fx.GetEntityHandle()); });
    const std::uint32_t hOwner = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    const std::uint32_t hFx = EntityManager::CreateEntity(eEffectEntity, nullptr, Record(2, false));
    Deliver();
    ProbeEntity* fx = Probe(hFx, false);
    // Read before the rebinding, since this folder is the parent the effect has to return to.
    stage::SceneNode* folder = fx->GetObject()->Parent();
    fx->GetObject()->SetParent(Probe(hOwner)->GetRootNode(), true);
    Probe(hOwner)->AddChildRecord(fx->GetObject(), folder, fx);
    EntityManager::DeleteEntity(hOwner, true);
    EXPECT_EQ(fx->GetObject()->Parent(), folder);
    // Exactly one entry: the effect handed back is stopped once, and the owner itself is not
    // passed to the stopper.
    EXPECT_EQ(stopped, (std::vector<std::uint32_t>{hFx}));
}

// A selection ring bound under a creature's model and deleted first: the
// model's own deletion later no longer asks the ring anything.
TEST_F(EntityTest, AChildDeletedBeforeItsOwnerIsLeftAlone) {
    auto effects = std::make_shared<enttest::ProbeFactory>(eEffectEntity);
    EntityManager::AddFactory(effects);
    std::vector<std::uint32_t> stopped;
    Entity::SetEffectStopper([&](Entity& fx) { stopped.push_back(fx.GetEntityHandle()); });
    const std::uint32_t hOwner = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    const std::uint32_t hFx = EntityManager::CreateEntity(eEffectEntity, nullptr, Record(2, false));
    Deliver();
    ProbeEntity* fx = Probe(hFx, false);
    stage::SceneNode* folder = fx->GetObject()->Parent();
    fx->GetObject()->SetParent(Probe(hOwner)->GetRootNode(), true);
    Probe(hOwner)->AddChildRecord(fx->GetObject(), folder, fx);
    // The effect goes first while the test itself does not withdraw the child record made above.
    // The owner's deletion must then cope with a child that has already gone.
    EntityManager::DeleteEntity(hFx, false, false);
    EntityManager::DeleteEntity(hOwner, true);
    // Neither deletion may call the stopper. An entry here would mean that the owner still reached
    // for the deleted effect.
    EXPECT_TRUE(stopped.empty());
}

}  // namespace
