/*
 * Checks that reseeding steps the static seed by one, wraps round to 0 after 94 steps from 6, and
 * so repeats its draws every hundred reseeds. The shared state is reset at both ends.
 */
#include "Utilites/Time/GameSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draw() {
    std::vector<int> v;
    for (int i = 0; i < 5; ++i) v.push_back(GameSet::random.Range(0, 1000));
    v.push_back(static_cast<int>(GameSet::random.NextDouble() * 1e6));
    return v;
}

TEST(GameSet, SeedsCycleThroughAHundredAndRepeatTheirNumbers) {
    GameSet::ResetToDefaults();
    EXPECT_EQ(GameSet::seed, 6);
    GameSet::Reseed();
    EXPECT_EQ(GameSet::seed, 7);
    const std::vector<int> first = Draw();
    for (int i = 1; i < 94; ++i) GameSet::Reseed();
    EXPECT_EQ(GameSet::seed, 0);  // 94 reseeds from the start
    for (int i = 94; i < 100; ++i) GameSet::Reseed();
    EXPECT_EQ(GameSet::seed, 6);  // 100
    GameSet::Reseed();
    // The 101st reseed lands on seed 7, where `first` was drawn.
    EXPECT_EQ(Draw(), first);
    GameSet::ResetToDefaults();
}

}  // namespace
