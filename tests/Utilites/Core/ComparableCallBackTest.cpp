/*
 * Checks what a ComparableCallBack calls and when two of them are equal. Counter records calls
 * made through bound members, g_free those made through plain functions, so each test can check
 * both the effect of a call and the comparison.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "Utilites/Core/ComparableCallBack.h"

namespace {

// Inherits the base's constructors, so a function pointer, a lambda or nullptr can be given to it
// directly.
class CountCallBack : public ComparableCallBack<CountCallBack, int> {
public:
    using ComparableCallBack::ComparableCallBack;
};

struct Counter {
    std::vector<int> got;
    void Add(int n) { got.push_back(n); }
    // Stores double the argument, so the recorded value tells which member ran: 5 arrives as 10.
    void Twice(int n) { got.push_back(2 * n); }
};

int g_free = 0;
void Free(int n) { g_free += n; }
void OtherFree(int n) { g_free -= n; }

TEST(ComparableCallBackTest, ABoundMemberCallsItsObjectAndIsFoundAgainByObjectAndMember) {
    Counter a;
    Counter b;
    const CountCallBack bound = CountCallBack::Bind(&a, &Counter::Add);
    ASSERT_TRUE(bound);
    bound(3);
    const CountCallBack copy = bound;
    copy(4);
    // The original and its copy reach the same object: 3 came through one, 4 through the other.
    EXPECT_EQ(a.got, (std::vector<int>{3, 4}));
    EXPECT_TRUE(b.got.empty());

    // A list removes a member callback with a bind made anew.
    EXPECT_EQ(bound, CountCallBack::Bind(&a, &Counter::Add));
    EXPECT_NE(bound, CountCallBack::Bind(&b, &Counter::Add)) << "another object";
    EXPECT_NE(bound, CountCallBack::Bind(&a, &Counter::Twice)) << "another member";
    CountCallBack::Bind(&a, &Counter::Twice)(5);
    EXPECT_EQ(a.got.back(), 10);

    EXPECT_FALSE(CountCallBack::Bind<Counter>(nullptr, &Counter::Add)) << "no object: none";
    EXPECT_EQ(CountCallBack::Bind<Counter>(nullptr, &Counter::Add), CountCallBack());
}

TEST(ComparableCallBackTest, FunctionsAreEqualByFunctionAndOtherCallablesOnlyToTheirCopies) {
    // The counter is global, so it is cleared for the exact check below to hold when the test is
    // repeated in one process.
    g_free = 0;
    const CountCallBack free(&Free);
    free(2);
    EXPECT_EQ(g_free, 2);
    EXPECT_EQ(free, CountCallBack(&Free));
    EXPECT_NE(free, CountCallBack(&OtherFree));

    int seen = 0;
    const CountCallBack lambda([&seen](int n) { seen = n; });
    lambda(7);
    EXPECT_EQ(seen, 7);
    const CountCallBack lambdaCopy = lambda;
    EXPECT_EQ(lambda, lambdaCopy);
    // Same text, but every lambda expression has its own type, and only a copy of the first
    // compares equal.
    EXPECT_NE(lambda, CountCallBack([&seen](int n) { seen = n; }));

    Counter a;
    EXPECT_NE(free, CountCallBack::Bind(&a, &Counter::Add)) << "kinds never match";
    EXPECT_NE(CountCallBack(), free);
    EXPECT_EQ(CountCallBack(), CountCallBack(nullptr));
    CountCallBack()(1);  // calling none does nothing
}

}  // namespace
