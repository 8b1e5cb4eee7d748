#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "Stage/runtime/RingQueue.h"

namespace {

// Against std::deque over pushes and pops that wrap the ring and grow it
// while wrapped, so the order across a growth is checked too.
TEST(RingQueueTest, KeepsFirstInFirstOutAcrossWrapsAndGrowth) {
    stage::RingQueue<std::string> ring;
    std::deque<std::string> model;
    int next = 0;
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < round % 7 + 3; ++i) {
            ring.push_back(std::to_string(next));
            model.push_back(std::to_string(next++));
        }
        for (int i = 0; i < round % 5 + 1 && !model.empty(); ++i) {
            ASSERT_EQ(ring.front(), model.front());
            ring.pop_front();
            model.pop_front();
        }
        ASSERT_EQ(ring.size(), model.size());
        for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(ring[i], model[i]);
    }
    ring.clear();
    EXPECT_TRUE(ring.empty());
    ring.push_back("again");
    EXPECT_EQ(ring.front(), "again");
}

}  // namespace
