// The game-persistent preloads of the shared table rules: models as static
// entities, bone models as bone entities and effects as effect entities,
// non-static, hidden once loaded and kept under preloadResType_GamePersist.

#include <gtest/gtest.h>

#include "HaldenEngine/Effect/EffectEntity.h"
#include "HaldenEngine/Entity/BoneEntity.h"
#include "HaldenEngine/Entity/StaticEntity.h"
#include "Tervalo/GameFlow/GameTableCommonPreloader.h"
#include "tests/HaldenEngine/Entity/EntityTestSupport.h"

namespace {

// The fixture gives the test a default, freshly initialised entity manager, and the test asks one
// preloader for a static, a bone and an effect entity. The entities can be looked up as soon as
// they are requested, so their types are checked first; Deliver() then completes the loads, and
// the ready count and hidden state are checked after it. The three ready callbacks share one
// counter.
class PreloadTest : public enttest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // Entities left by an earlier test would spoil the exact counts of 3 and 0 below.
        EntityManager::ResetToDefaults();
        EntityManager::Init();
    }
};

TEST_F(PreloadTest, AModelPreloadIsAHiddenPersistentStaticEntity) {
    GameTableCommonPreloader preloader;
    int ready = 0;
    preloader.CreatePreloadEntity(TableCommonPreloader::Kind::Static, 1, eRT_Bone, 0, [&] { ++ready; });
    preloader.CreatePreloadEntity(TableCommonPreloader::Kind::Bone, 2, eRT_Bone, 0, [&] { ++ready; });
    preloader.CreatePreloadEntity(TableCommonPreloader::Kind::Effect, 3, eRT_Effect, 9, [&] { ++ready; });
    ASSERT_EQ(EntityManager::GetEntitysNum(), 3u);
    // The cast gives null both for a missing id and for an entity of another class, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<BoneEntity*>(EntityManager::GetEntity(2, false)), nullptr) << "bone models as bone entities";
    auto* effect = dynamic_cast<EffectEntity*>(EntityManager::GetEntity(3, false));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetEntityBaseInfo()->ilayer, 9);
    auto* e = dynamic_cast<StaticEntity*>(EntityManager::GetEntity(1, false));
    ASSERT_NE(e, nullptr) << "non-static record: the dynamic map";
    EXPECT_EQ(e->GetResType(), eRT_Bone);
    Deliver();
    ASSERT_TRUE(e->IsInited());
    EXPECT_EQ(ready, 3);
    EXPECT_FALSE(e->GetObject()->ActiveSelf()) << "hidden before it is reported";
    ASSERT_TRUE(effect->IsInited());
    EXPECT_FALSE(effect->GetObject()->ActiveSelf());
    // The raw pointers e and effect belong to the manager's entities, so nothing may read them
    // after this.
    EntityManager::DeletePreloadEntity(EntityManager::preloadResType_GamePersist);
    EXPECT_EQ(EntityManager::GetEntitysNum(), 0u);
}

}  // namespace
