// A widget's callback list run without copying it: what a callback adds,
// removes, clears or destroys during a call changes the next call only.
#include "Stage/ui/EventList.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace stage;

namespace {

TEST(UiEventList, RemovingDuringACallTakesEffectOnTheNextCall) {
    EventList<int> list;
    std::vector<std::string> heard;
    EventList<int>::Id self = 0;
    EventList<int>::Id later = 0;
    list.Add([&](int n) { heard.push_back("first " + std::to_string(n)); });
    self = list.Add([&](int n) {
        heard.push_back("self " + std::to_string(n));
        EXPECT_TRUE(list.Remove(self));
        EXPECT_FALSE(list.Remove(self));
        EXPECT_TRUE(list.Remove(later));
    });
    later = list.Add([&](int n) { heard.push_back("later " + std::to_string(n)); });
    list.Add([&](int n) { heard.push_back("last " + std::to_string(n)); });
    list.Invoke(1);
    EXPECT_EQ(list.Size(), 2u);
    list.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "self 1", "later 1", "last 1", "first 2", "last 2"}));
}

// Callbacks added during a call wait for the next one, however much the
// list grows under the running callback, whose captures stay whole.
TEST(UiEventList, AddingDuringACallKeepsTheRunningCallbackWhole) {
    EventList<> list;
    std::vector<int> heard;
    const std::array<int, 16> big{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    list.Add([&, big] {
        for (int k = 0; k < 100; ++k) list.Add([&heard, k] { heard.push_back(100 + k); });
        int sum = 0;
        for (int v : big) sum += v;
        heard.push_back(sum);
    });
    list.Invoke();
    EXPECT_EQ(heard, std::vector<int>{136});
    EXPECT_EQ(list.Size(), 101u);
    heard.clear();
    list.Invoke();
    ASSERT_EQ(heard.size(), 101u);
    EXPECT_EQ(heard[0], 136);
    EXPECT_EQ(heard[1], 100);
    EXPECT_EQ(heard[100], 199);
}

TEST(UiEventList, OneShotsFireOnceEvenWhenTheyAddThemselvesAgain) {
    EventList<> list;
    int shots = 0;
    std::function<void()> shot = [&] {
        ++shots;
        list.Add(shot, true);
    };
    list.Add(shot, true);
    list.Invoke();
    EXPECT_EQ(shots, 1);
    list.Invoke();
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(list.Size(), 1u);
}

// A call made from inside a callback runs the list as it stands then: it
// skips what was removed before it began and sees what was added, and the
// callback that made it runs again inside it.
TEST(UiEventList, ACallFromInsideACallSeesTheListAsItStands) {
    EventList<int> list;
    std::vector<std::string> heard;
    EventList<int>::Id gone = 0;
    list.Add([&](int depth) {
        heard.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            list.Remove(gone);
            list.Add([&](int d) { heard.push_back("new" + std::to_string(d)); });
            list.Invoke(1);
        }
    });
    gone = list.Add([&](int depth) { heard.push_back("gone" + std::to_string(depth)); });
    list.Add([&](int depth) { heard.push_back("c" + std::to_string(depth)); });
    list.Invoke(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"a0", "a1", "c1", "new1", "gone0", "c0"}));
    EXPECT_EQ(list.Size(), 3u);
}

TEST(UiEventList, ClearingReplacingOrDestroyingTheListDuringACallFinishesThatCall) {
    std::vector<std::string> heard;
    {
        EventList<> list;
        list.Add([&] {
            heard.push_back("clear");
            list.Clear();
            EXPECT_TRUE(list.Empty());
        });
        list.Add([&] { heard.push_back("after clear"); });
        list.Invoke();
        list.Invoke();
        EXPECT_EQ(heard, (std::vector<std::string>{"clear", "after clear"}));
    }
    heard.clear();
    {
        EventList<> list;
        list.Add([&] {
            heard.push_back("set");
            list.Set([&] { heard.push_back("replacement"); });
        });
        list.Add([&] { heard.push_back("old"); });
        list.Invoke();
        list.Invoke();
        EXPECT_EQ(heard, (std::vector<std::string>{"set", "old", "replacement"}));
        EXPECT_EQ(list.Size(), 1u);
    }
    heard.clear();
    {
        // A button closing the panel that holds it.
        auto list = std::make_unique<EventList<>>();
        const std::string tag = "still held";
        list->Add([&] {
            heard.push_back("destroy");
            list.reset();
        });
        list->Add([&heard, tag] { heard.push_back(tag); });
        list->Invoke();
        EXPECT_EQ(list, nullptr);
        EXPECT_EQ(heard, (std::vector<std::string>{"destroy", "still held"}));
    }
}

TEST(UiEventList, AFailingCallbackIsLoggedAndTheOthersRun) {
    EventList<> list;
    int ran = 0;
    list.Add([] { throw std::runtime_error("broken"); });
    list.Add([&] { ++ran; });
    list.Invoke();
    list.Invoke();
    EXPECT_EQ(ran, 2);
    // Another kind of throw goes to the caller and leaves the list whole.
    EventList<> other;
    other.Add([] { throw 7; });
    other.Add([&] { ++ran; });
    EXPECT_THROW(other.Invoke(), int);
    EXPECT_EQ(other.Size(), 2u);
    EXPECT_THROW(other.Invoke(), int);
}

}  // namespace
