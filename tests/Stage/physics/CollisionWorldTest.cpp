/*
 * Checks that a layer pair reads the same either way round, and that the record of changes keeps
 * the accepted calls alone.
 */
#include "Stage/physics/CollisionWorld.h"

#include <gtest/gtest.h>

namespace {

using stage::CollisionWorld;

TEST(CollisionWorld, LayerPairsAreSymmetricAndKeptInOrder) {
    CollisionWorld world;
    EXPECT_TRUE(world.LayersCollide(9, 8)) << "every pair collides at first";
    world.SetLayersCollide(9, 8, false);
    world.SetLayersCollide(3, 3, false);
    EXPECT_FALSE(world.LayersCollide(8, 9));
    EXPECT_FALSE(world.LayersCollide(3, 3));
    EXPECT_TRUE(world.LayersCollide(9, 10));
    world.SetLayersCollide(8, 9, true);
    EXPECT_TRUE(world.LayersCollide(9, 8));

    world.SetLayersCollide(32, 0, false);  // refused
    world.SetLayersCollide(0, -1, false);
    EXPECT_TRUE(world.LayersCollide(0, 31));
    EXPECT_FALSE(world.LayersCollide(32, 0)) << "no such layer";
    using Change = CollisionWorld::LayerChange;
    // Entries keep the arguments as passed, so {9, 8} and {8, 9} both stand. The two refused calls
    // leave no entry.
    EXPECT_EQ(world.LayerChanges(), (std::vector<Change>{{9, 8, false}, {3, 3, false}, {8, 9, true}}));
}

}  // namespace
