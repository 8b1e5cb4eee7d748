// The entity manager: handles, deferred additions and deletions, the cache
// per resource (reuse under a new handle, ageing, forced clearing) and the
// frame passes.

#include <gtest/gtest.h>

#include "EntityTestSupport.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

using enttest::EntityTest;
using enttest::ProbeEntity;
using enttest::ProbeFactory;

// A kind without a factory is turned away before a handle is taken, so the next creation still
// gets 1. A factory that refuses has already cost a number, which is why the creation after it
// gets 3.
TEST_F(EntityTest, HandlesCountFromOneAndOnlyAKnownKindUsesOne) {
    EXPECT_EQ(EntityManager::CreateEntity(eShatterEntity, nullptr, Record(1)), EntityManager::kInvalidHandle);
    EXPECT_EQ(EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1)), 1u);
    statics->refuse = true;
    EXPECT_EQ(EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1)), EntityManager::kInvalidHandle);
    statics->refuse = false;
    EXPECT_EQ(EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1)), 3u) << "the failed creation used 2";
    // Called directly, the factory itself turns down handle 0 and a missing record.
    EXPECT_EQ(statics->CreateEntity(Record(1), nullptr, 0), nullptr);
    EXPECT_EQ(statics->CreateEntity(nullptr, nullptr, 5), nullptr);
    EXPECT_EQ(EntityManager::GetEntity(EntityManager::kInvalidHandle, true), nullptr);
    EXPECT_EQ(EntityManager::GetEntity(EntityManager::kInvalidHandle, false), nullptr);
    stage::LogCapture log;
    // The message about an unknown handle is expected only with this switch on. Handle 0 stays
    // silent even then, while 77 is reported, with "dynamic" for the false passed as the static
    // flag.
    GlobleConfig::m_bLogOtherInfo = true;
    EntityManager::DeleteEntity(0, true);
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_EQ(EntityManager::GetEntitysNum(), 2u);
    EntityManager::DeleteEntity(77, false);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"_DeleteEntity fail dynamic"}));
}

// Both entities are of the same kind; only the flag in the record differs, and a lookup has to
// name the right map to find them.
TEST_F(EntityTest, TheRecordsStaticFlagChoosesTheMap) {
    const std::uint32_t s = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1, true));
    const std::uint32_t d = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1, false));
    EXPECT_NE(EntityManager::GetEntity(s, true), nullptr);
    EXPECT_EQ(EntityManager::GetEntity(s, false), nullptr);
    EXPECT_NE(EntityManager::GetEntity(d, false), nullptr);
    EXPECT_EQ(EntityManager::_GetEntityMap(true).Count(), 1);
    EXPECT_EQ(EntityManager::_GetEntityMap(false).Count(), 1);
}

TEST_F(EntityTest, AReleaseWithoutCacheTimeDestroysAtOnce) {
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    Deliver();
    // The object exists, so the entity was fully loaded and its destruction below is due to the
    // missing cache time, not to an unfinished load.
    stage::SceneNode* obj = Probe(h)->GetObject();
    ASSERT_NE(obj, nullptr);
    EntityManager::DeleteEntity(h, true);
    EXPECT_EQ(EntityManager::GetEntity(h, true), nullptr);
    // The factory's made list still holds the entity, so it can be inspected after the manager has
    // let it go.
    EXPECT_EQ(statics->made[0]->destroyed, 1);
    EXPECT_FALSE(statics->made[0]->IsInited());
    EXPECT_EQ(statics->GetCacheNums(), 0u);
    EXPECT_EQ(statics->GetAllEntitys().Count(), 0);
}

// Follows one entity through release, storage and reuse. The reused entity keeps its object and
// its loaded model, but takes a new handle, a new record and a fresh cache time.
TEST_F(EntityTest, ACachedEntityIsServedAgainUnderANewHandle) {
    EntityManager::SetGlobalCacheTime(eStaticEntity, 5.0f);
    const std::uint32_t first = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1, true, 10));
    Deliver();
    ProbeEntity* e = Probe(first);
    EXPECT_EQ(e->GetCacheTime(), 5.0f) << "the kind's cache time for an entity without one";
    int destroyedNotices = 0;
    // This notice marks the end of use under a handle: it arrives on release although the entity
    // is kept and its destroyed count stays 0.
    e->AddDestroyNofity([&](Entity*) { ++destroyedNotices; });
    EntityManager::DeleteEntity(first, true);
    EXPECT_EQ(destroyedNotices, 1);
    EXPECT_EQ(e->destroyed, 0);
    EXPECT_FALSE(e->GetObject()->ActiveSelf()) << "kept, deactivated";
    EXPECT_EQ(statics->GetCacheNums(), 1u);

    std::vector<int> users;
    // The init notice is expected before the next Deliver, because a reused entity is already
    // loaded. It carries the new record's payload, 20, and not the first one's 10.
    const std::uint32_t second = EntityManager::CreateEntity(
        eStaticEntity, [&](Entity*, const std::any& u) { users.push_back(std::any_cast<int>(u)); },
        Record(1, true, 20));
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(Probe(second), e) << "the same entity";
    EXPECT_EQ(EntityManager::GetEntity(first, true), nullptr) << "the old handle names nothing";
    EXPECT_EQ(e->GetEntityHandle(), second);
    EXPECT_EQ(e->GetCacheTime(), 5.0f) << "reset to 0, then the kind's time again";
    EXPECT_EQ(users, (std::vector<int>{20}));
    EXPECT_TRUE(e->GetObject()->ActiveSelf());
    EXPECT_EQ(statics->GetCacheNums(), 0u);
    EXPECT_EQ(statics->made.size(), 1u);
    // Delivers any load that might have been started, so the fetch count of 1 really means that
    // reuse asked for nothing.
    Deliver();
    EXPECT_EQ(slot->FetchCount("mdl_1"), 1) << "never loaded again";
}

TEST_F(EntityTest, AKindWithoutReuseNeverServesFromItsCache) {
    auto terrain = std::make_shared<ProbeFactory>(eTerrainEntity, 0);
    EntityManager::AddFactory(terrain);
    EntityManager::SetGlobalCacheTime(eTerrainEntity, 5.0f);
    const std::uint32_t h = EntityManager::CreateEntity(eTerrainEntity, nullptr, Record(1, false));
    Deliver();
    EntityManager::DeleteEntity(h, false);
    // Release stores the entity just as for the other kinds; only the creation that follows passes
    // over it and makes a second one.
    EXPECT_EQ(terrain->GetCacheNums(), 1u) << "waits in the cache all the same";
    const std::uint32_t again = EntityManager::CreateEntity(eTerrainEntity, nullptr, Record(1, false));
    EXPECT_NE(Probe(again, false), terrain->made[0].get());
    EXPECT_EQ(terrain->made.size(), 2u);
}

TEST_F(EntityTest, AnEntityStillLoadingIsNotCached) {
    EntityManager::SetGlobalCacheTime(eStaticEntity, 5.0f);
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    // No delivery has happened yet, so the entity is destroyed at once in spite of the kind's five
    // seconds.
    EntityManager::DeleteEntity(h, true);
    EXPECT_EQ(statics->GetCacheNums(), 0u);
    EXPECT_EQ(statics->made[0]->destroyed, 1);
}

// Resource 1 has two cached entities and resource 2 has one, which makes two lists. All must age
// together, but removal is limited to one entity per frame over all lists.
TEST_F(EntityTest, EveryCacheListAgesAndOneEntityGoesPerFrame) {
    EntityManager::SetGlobalCacheTime(eStaticEntity, 1.0f);
    std::vector<std::uint32_t> handles;
    for (std::uint32_t id : {1u, 1u, 2u}) handles.push_back(EntityManager::CreateEntity(eStaticEntity, nullptr, Record(id)));
    Deliver();
    for (std::uint32_t h : handles) EntityManager::DeleteEntity(h, true);
    ASSERT_EQ(statics->GetCacheNums(), 3u);
    // 1 - 0.75 leaves 0.25 for all three, so nothing has expired yet.
    Frame(0.75);
    EXPECT_EQ(statics->GetCacheNums(), 3u);
    for (const auto& e : statics->made) EXPECT_FLOAT_EQ(e->GetCacheTime(), 0.25f) << "every list aged";
    // Another 0.5 takes all three past zero in the same frame, yet the count only falls 3, 2, 1, 0
    // over three frames.
    Frame(0.5);
    EXPECT_EQ(statics->GetCacheNums(), 2u) << "one per frame";
    Frame(0.5);
    EXPECT_EQ(statics->GetCacheNums(), 1u);
    EXPECT_EQ(statics->made[2]->destroyed, 0) << "the other list's entity is next";
    Frame(0.5);
    EXPECT_EQ(statics->GetCacheNums(), 0u);
    for (const auto& e : statics->made) EXPECT_EQ(e->destroyed, 1);
}

// The kind has no cache time here, so the flag alone both gets the entity into the cache and keeps
// it there.
TEST_F(EntityTest, AlwaysCachedEntitiesDoNotExpire) {
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    Deliver();
    Probe(h)->SetAlwaysCached(true);
    EntityManager::DeleteEntity(h, true);
    Frames(5);
    EXPECT_EQ(statics->GetCacheNums(), 1u);
    EXPECT_EQ(statics->made[0]->destroyed, 0);
}

TEST_F(EntityTest, ForcedClearingNamesEachObjectThenGoesOnePerFrame) {
    // With a hundred seconds to go, ageing cannot empty the cache during this case; only the
    // forced clearing can.
    EntityManager::SetGlobalCacheTime(eStaticEntity, 100.0f);
    const std::uint32_t a = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    const std::uint32_t b = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(2));
    Deliver();
    EntityManager::DeleteEntity(a, true);
    EntityManager::DeleteEntity(b, true);
    stage::LogCapture log;
    // This call writes the messages, and the entities then leave in the frames that follow, one at
    // a time.
    EntityManager::ForceClearAllCachedEntity();
    const auto messages = log.Messages();
    ASSERT_EQ(messages.size(), 2u);
    // A result of 0 from rfind with start 0 means that the message begins with this text; what
    // follows it is left open.
    EXPECT_EQ(messages[0].rfind("强制删除 mdl_1", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1].rfind("强制删除 mdl_2", 0), 0u) << messages[1];
    Frame();
    EXPECT_EQ(statics->GetCacheNums(), 1u);
    Frame();
    EXPECT_EQ(statics->GetCacheNums(), 0u);
}

// While the updating flag is set, new entities wait outside the maps and deletions of mapped ones
// are queued; the after pass carries out both. Lookups still find waiting entities, but the entity
// count leaves them out.
TEST_F(EntityTest, WorkAskedForWhileUpdatingWaitsForTheAfterUpdatePass) {
    GlobleConfig::SetUpdating(true);
    // The record says not static although the kind is static, so the map the entity ends up in
    // shows which of the two decides.
    const std::uint32_t delayed = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1, false));
    const std::uint32_t gone = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(2));
    EXPECT_NE(EntityManager::GetEntity(delayed, true), nullptr) << "found whatever the flag says";
    EXPECT_NE(EntityManager::GetEntity(delayed, false), nullptr);
    EXPECT_EQ(EntityManager::GetEntitysNum(), 0u);
    // An entity that is still waiting to be added is in no map, so its deletion does not wait for
    // the after pass and destroys it right away.
    EntityManager::DeleteEntity(gone, true);
    EXPECT_EQ(EntityManager::GetEntity(gone, true), nullptr);
    EXPECT_EQ(statics->made[1]->destroyed, 1);
    GlobleConfig::SetUpdating(false);
    EntityManager::SingletonAfterUpdate(0.0f, 0.0f);
    EXPECT_EQ(EntityManager::GetEntitysNum(), 1u);
    EXPECT_EQ(EntityManager::_GetEntityMap(false).Count(), 0);
    EXPECT_NE(EntityManager::GetEntity(delayed, true), nullptr) << "moved by IsStaticEntity, not the record";

    // x is created before y but deleted after it, so the recorded order can tell request order
    // from creation order.
    const std::uint32_t x = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    const std::uint32_t y = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(2));
    GlobleConfig::SetUpdating(true);
    std::vector<std::uint32_t> order;
    for (std::uint32_t h : {y, x}) Probe(h)->AddDestroyNofity([&order, h](Entity*) { order.push_back(h); });
    EntityManager::DeleteEntity(y, true);
    EntityManager::DeleteEntity(x, true);
    // Unlike the waiting entity above, these two are already in a map, so their deletion has to
    // wait.
    EXPECT_TRUE(order.empty());
    GlobleConfig::SetUpdating(false);
    EntityManager::SingletonAfterUpdate(0.0f, 0.0f);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{y, x})) << "in request order";
}

// The after pass leaves the frame while nothing waits and nothing is
// cached; a delayed deletion or a cached entity brings it back for the
// frame it is asked in, and the cache ages from that frame as before.
TEST_F(EntityTest, TheRestingAfterPassComesBackForADelayedDeletionAndACachedEntity) {
    EntityManager::SetGlobalCacheTime(eStaticEntity, 1.0f);
    const std::uint32_t delayed = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    const std::uint32_t cached = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(2));
    Deliver();
    // Idle frames give the after pass the chance to come to rest, so that what follows has to
    // bring it back.
    Frames(2);
    // Cleared by hand, so that the deletion destroys this entity instead of caching it for the
    // kind's one second.
    Probe(delayed)->SetCacheTime(0.0f);
    GlobleConfig::SetUpdating(true);
    EntityManager::DeleteEntity(delayed, true);
    GlobleConfig::SetUpdating(false);
    EXPECT_EQ(statics->made[0]->destroyed, 0);
    Frame();
    EXPECT_EQ(statics->made[0]->destroyed, 1) << "deleted in that frame's after pass";

    Frames(2);
    // The updating flag is off now, so the entity enters the cache at once, and its one second
    // falls to 0.25 on the very next frame.
    EntityManager::DeleteEntity(cached, true);
    ASSERT_EQ(statics->GetCacheNums(), 1u);
    Frame(0.75);
    EXPECT_FLOAT_EQ(statics->made[1]->GetCacheTime(), 0.25f) << "aged on the first frame";
    Frame(0.5);
    EXPECT_EQ(statics->GetCacheNums(), 0u);
    EXPECT_EQ(statics->made[1]->destroyed, 1);
}

TEST_F(EntityTest, ThePassesVisitTheManagersInRegistryOrder) {
    auto bones = std::make_shared<ProbeFactory>(eBoneEntity);
    EntityManager::AddFactory(bones);
    EntityManager::AddFactory(std::make_shared<ProbeFactory>(eStaticEntity));  // the first of a kind stays
    EXPECT_EQ(EntityManager::GetFactory(eStaticEntity), statics.get());
    // The bone entity is created first but the static factory was registered first, so the
    // expected order shows that the registry decides and not creation.
    EntityManager::CreateEntity(eBoneEntity, nullptr, Record(2, false));
    EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    std::vector<eEntityType> updates;
    // The log is a static pointer to a local vector, so it has to be set back to null before the
    // vector goes out of scope.
    ProbeEntity::updateLog = &updates;
    // All three passes run, yet each entity is logged once, so the before and after passes do not
    // call Update.
    EntityManager::SingletonBeforeUpdate(0.0f, 0.0f);
    EntityManager::SingletonUpdate(0.0f, 0.0f);
    EntityManager::SingletonAfterUpdate(0.0f, 0.0f);
    ProbeEntity::updateLog = nullptr;
    EXPECT_EQ(updates, (std::vector<eEntityType>{eStaticEntity, eBoneEntity})) << "only Update, in registry order";
}

// One entity is cached and one is in use, because shutdown has to release both, each exactly once.
// The factories go as well, so a later creation finds no kind and gets the invalid handle.
TEST_F(EntityTest, ShutdownReleasesCachesAndEntitiesAndLeavesNoKind) {
    EntityManager::SetGlobalCacheTime(eStaticEntity, 5.0f);
    const std::uint32_t cached = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    EntityManager::CreateEntity(eStaticEntity, nullptr, Record(2));
    Deliver();
    EntityManager::DeleteEntity(cached, true);
    EntityManager::Shutdown();
    EXPECT_EQ(EntityManager::GetEntitysNum(), 0u);
    for (const auto& e : statics->made) EXPECT_EQ(e->destroyed, 1);
    EXPECT_EQ(EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1)), EntityManager::kInvalidHandle);
}

TEST(EntityKinds, ResourceTypesMapToKinds) {
    struct Row {
        ResType type;
        eEntityType kind;
    };
    // Several types share a kind: both component types give eComponentEntity, while models and UI
    // both give eStaticEntity. The type is added to the message so that a failing row can be told
    // apart.
    for (const Row& r : {Row{eRT_Bone, eBoneEntity}, Row{eRT_Effect, eEffectEntity}, Row{eRT_Terrain, eTerrainEntity},
                         Row{eRT_SkinnedCompenont, eComponentEntity}, Row{eRT_AttachCompenont, eComponentEntity},
                         Row{eRT_Sound, eSoundEntity}, Row{eRT_Model, eStaticEntity}, Row{eRT_UI, eStaticEntity}})
        EXPECT_EQ(EntityManager::GetEntityTypeByResType(r.type), r.kind) << r.type;
}

}  // namespace

namespace {

TEST_F(EntityTest, PreloadsOfACategoryAreDeletedTogether) {
    const std::uint32_t persist = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1, false));
    const std::uint32_t scene = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(2, false));
    EntityManager::AddPreLoadEntity(EntityManager::preloadResType_GamePersist, persist);
    EntityManager::AddPreLoadEntity(EntityManager::preloadResType_SceneDepend, scene);
    // Only the entities listed under this category go; the other category's entity must still be
    // found afterwards.
    EntityManager::DeletePreloadEntity(EntityManager::preloadResType_SceneDepend);
    EXPECT_EQ(EntityManager::GetEntity(scene, false), nullptr);
    EXPECT_NE(EntityManager::GetEntity(persist, false), nullptr);
    EntityManager::DeleteAllPreloadEntity();
    EXPECT_EQ(EntityManager::GetEntitysNum(), 0u);
    EntityManager::DeleteAllPreloadEntity();  // emptied lists stay harmless
}

TEST_F(EntityTest, ACachedEntityCanBeTakenOutOfTheCache) {
    EntityManager::SetGlobalCacheTime(eStaticEntity, 5.0f);
    auto info = Record(1);
    const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, info);
    Deliver();
    EntityManager::DeleteEntity(h, true);
    ASSERT_EQ(statics->GetCacheNums(), 1u);
    // The entity is taken out by its record and its pointer together. The record is the one it was
    // created with, so both refer to the same resource.
    statics->RemoveCacheEntity(*info, statics->made[0].get());
    EXPECT_EQ(statics->GetCacheNums(), 0u);
    // A creation for the same resource would have reused the entity had it still been cached, so a
    // second entry in made proves it is gone.
    EXPECT_EQ(EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1)), h + 1);
    EXPECT_EQ(statics->made.size(), 2u) << "nothing left to reuse";
}

}  // namespace
