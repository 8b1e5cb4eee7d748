#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/CallbackSlot.h"
#include "Stage/runtime/Spares.h"

namespace {

struct Record {
    int n = 0;
    std::string text;
};

// A record comes back reset, the same object; one another holds, or one
// past the room, is not kept.
TEST(SparesTest, KeepsOnlyUnsharedRecordsWithinItsRoomAndResetsThem) {
    stage::SharedSpares<Record> spares(2);
    std::shared_ptr<Record> a = spares.Take();
    a->n = 7;
    a->text = "a long text that is not stored in place";
    const Record* address = a.get();
    spares.Keep(a);
    EXPECT_EQ(a, nullptr);
    ASSERT_EQ(spares.Kept(), 1u);
    const std::shared_ptr<Record> again = spares.Take();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->n, 0);
    EXPECT_TRUE(again->text.empty());

    std::shared_ptr<Record> shared = spares.Take(Record{3, "x"});
    EXPECT_EQ(shared->n, 3);
    const std::shared_ptr<Record> other = shared;
    spares.Keep(shared);
    EXPECT_EQ(spares.Kept(), 0u);
    EXPECT_EQ(other->n, 3);

    std::vector<std::shared_ptr<Record>> list{spares.Take(), spares.Take(), spares.Take()};
    spares.KeepAll(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(spares.Kept(), 2u);
    spares.Fill(5);
    EXPECT_EQ(spares.Kept(), 2u);
}

// A borrow inside a borrow gets its own vector; a vector given back is
// lent again empty, its room kept.
TEST(SparesTest, ScratchVectorsNestAndComeBackEmptyWithTheirRoom) {
    stage::ScratchVector<int>::Reserve(2, 16);
    const int* outerData = nullptr;
    {
        stage::ScratchVector<int> outer;
        EXPECT_GE(outer->capacity(), 16u);
        outer->assign({1, 2, 3});
        outerData = outer->data();
        {
            stage::ScratchVector<int> inner;
            EXPECT_TRUE(inner->empty());
            inner->push_back(9);
            EXPECT_NE(inner->data(), outer->data());
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
    }
    stage::ScratchVector<int> next;
    EXPECT_TRUE(next->empty());
    EXPECT_EQ(next->data(), outerData);
}

// A callback that replaces its own slot runs to its end with its own
// captures; the new one answers the next call. A call from inside the
// running one reaches what the slot holds by then.
TEST(CallbackSlotTest, ACallbackReplacingItsSlotRunsWholeAndTheNewOneTakesTheNextCall) {
    stage::CallbackSlot<void(int)> slot;
    std::vector<std::string> calls;
    const std::string first = "first, a capture too long to be stored in place";
    slot.Set([&, first](int n) {
        slot.Set([&](int m) { calls.push_back("second " + std::to_string(m)); });
        EXPECT_TRUE(static_cast<bool>(slot));
        if (n == 1) slot(2);
        calls.push_back(first + " " + std::to_string(n));
    });
    slot(1);
    slot(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"second 2", first + " 1", "second 3"}));

    slot.Set([&](int) { slot.Set(nullptr); });
    slot(4);
    EXPECT_FALSE(static_cast<bool>(slot));
    slot(5);
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
