/*
 * Checks that Util::QuickSort orders by distance, largest first, and that Util::LnkLst2Arr copies
 * a list in order. Plain distances go through SortedDistances, while ties and pointers use Hit,
 * whose id shows which element landed where.
 */
#include "Utilites/Containers/Util.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// SortedDistances keeps only the distances and so can't tell equal ones apart; the id can.
struct Hit : Util::DistanceWrapper {
    Hit(float d, int id) : Util::DistanceWrapper(d), id(id) {}
    int id;
};

std::vector<float> SortedDistances(std::vector<float> in) {
    std::vector<Util::DistanceWrapper> arr;
    for (float d : in) arr.emplace_back(d);
    Util::QuickSort(arr);
    std::vector<float> out;
    for (const auto& w : arr) out.push_back(w.distance);
    return out;
}

TEST(UtilTest, QuickSortLargestFirst) {
    struct Case {
        std::vector<float> in, out;
    };
    const Case cases[] = {
        {{}, {}},
        {{5}, {5}},
        {{1, 3, 2}, {3, 2, 1}},
        {{3, 2, 1}, {3, 2, 1}},
        {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
        {{2, 7, 7, -1, 0.5f, 9, 2}, {9, 7, 7, 2, 2, 0.5f, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SortedDistances(c.in), c.out);
    }
}

TEST(UtilTest, QuickSortOrderOfEqualDistancesFollowsTheWalk) {
    // 1a, 2, 1b: the first walk swaps 1a and 2, then leaves 1a and 1b in place.
    std::vector<Hit> hits{{1, 0}, {2, 1}, {1, 2}};
    Util::QuickSort(hits);
    // The ids go from 0, 1, 2 to 1, 0, 2: the two hits at distance 1 keep their relative order
    // here.
    EXPECT_EQ(hits[0].id, 1);
    EXPECT_EQ(hits[1].id, 0);
    EXPECT_EQ(hits[2].id, 2);
    // Already ordered: the first walk makes no swap and nothing moves.
    std::vector<Hit> same{{4, 0}, {4, 1}, {4, 2}};
    Util::QuickSort(same);
    EXPECT_EQ(same[0].id, 0);
    // With 0 first and 2 last, only id 1 is left for the middle.
    EXPECT_EQ(same[2].id, 2);
}

TEST(UtilTest, QuickSortOfPointersPutsNullLast) {
    std::vector<std::shared_ptr<Hit>> hits{std::make_shared<Hit>(1.f, 0), nullptr, std::make_shared<Hit>(5.f, 1)};
    Util::QuickSort(hits);
    // An ASSERT, because the next lines dereference the pointers and must not run on a null.
    ASSERT_NE(hits[0], nullptr);
    EXPECT_EQ(hits[0]->id, 1);
    EXPECT_EQ(hits[1]->id, 0);
    EXPECT_EQ(hits[2], nullptr);
}

TEST(UtilTest, LnkLst2ArrKeepsListOrder) {
    std::list<int> lst{3, 1, 2};
    EXPECT_EQ(Util::LnkLst2Arr(lst), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(Util::LnkLst2Arr(std::list<int>{}).empty());
}

}  // namespace
