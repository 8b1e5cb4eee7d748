/*
 * Checks a list with bounds-checked access, value-based search and walks that notice changes.
 * Reading, writing or removing outside the list throws and leaves it as it was. Enumerators and
 * range iterators belong to the state in which they were started: after a change their next step
 * throws, and Reset lets an enumerator begin again on the new content.
 */
#include "Utilites/Containers/ListView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Copies the list out through its enumerator, so comparing contents with this helper tests the
// walk as well as the stored items.
template <class T>
std::vector<T> Items(const ListView<T>& list) {
    std::vector<T> out;
    auto e = list.GetEnumerator();
    while (e.MoveNext()) out.push_back(e.Current());
    return out;
}

using Ints = std::vector<int>;

TEST(ListView, IndexedAccessStaysInsideTheList) {
    ListView<int> list{1, 2, 3};
    EXPECT_EQ(list.Get(0), 1);
    EXPECT_EQ(list[2], 3);
    list.Set(1, 20);
    EXPECT_EQ(Items(list), (Ints{1, 20, 3}));

    // Covers one below the start, exactly Count, which is the usual slip by one, and an index far
    // outside.
    for (int bad : {-1, 3, 1 << 30}) {
        EXPECT_THROW((void)list.Get(bad), stage::IndexOutOfRangeError) << bad;
        EXPECT_THROW(list.Set(bad, 9), stage::IndexOutOfRangeError) << bad;  // writing at Count does not append
        EXPECT_THROW(list.RemoveAt(bad), stage::IndexOutOfRangeError) << bad;
    }
    // None of the refused calls changed the size.
    EXPECT_EQ(list.Count(), 3);

    list.RemoveAt(0);
    EXPECT_EQ(Items(list), (Ints{20, 3}));
    ListViewBase& base = list;  // the untyped part counts and empties alike
    base.Clear();
    EXPECT_EQ(base.Count(), 0);
}

TEST(ListView, AddRange) {
    ListView<int> list{1};
    // A null list adds nothing and does not throw.
    list.AddRange(static_cast<const ListView<int>*>(nullptr));
    EXPECT_EQ(Items(list), (Ints{1}));

    ListView<int> more{2, 3};
    list.AddRange(&more);
    list.AddRange(std::vector<int>{4});
    list.AddRange({5, 6});
    EXPECT_EQ(Items(list), (Ints{1, 2, 3, 4, 5, 6}));

    // Of itself: the elements are copied before the store grows.
    ListView<std::string> texts{std::string(30, 'a'), std::string(30, 'b')};
    texts.AddRange(texts);
    texts.AddRange(&texts);
    ASSERT_EQ(texts.Count(), 8);
    // Two items doubled twice make eight, and the order repeats: a at the even places, b at the
    // odd ones.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(texts[i], std::string(30, i % 2 ? 'b' : 'a')) << i;
}

// The defaulted comparison checks id and name, which is what Contains and Remove go by for this
// type.
struct Record {
    int id;
    std::string name;
    bool operator==(const Record&) const = default;
};

TEST(ListView, ContainsAndRemoveCompareByValue) {
    ListView<Record> records;
    std::string name = "same";
    records.Add(Record{1, name});
    records.Add(Record{2, "other"});
    records.Add(Record{1, "same"});
    // The text is put together at run time, so a match cannot come from sharing one literal.
    EXPECT_TRUE(records.Contains(Record{1, std::string("sa") + "me"}));  // text by content
    EXPECT_FALSE(records.Contains(Record{1, "Same"}));
    EXPECT_TRUE(records.Remove(Record{1, "same"}));  // only the first of two equal ones
    ASSERT_EQ(records.Count(), 2);
    // The first {1, "same"} is gone and the later items moved up: the ids 1, 2, 1 became 2, 1.
    EXPECT_EQ(records[0].id, 2);
    EXPECT_EQ(records[1].id, 1);
    EXPECT_FALSE(records.Remove(Record{3, ""}));

    // References compare by identity, and a null element is an element.
    auto a = std::make_shared<int>(1);
    ListView<std::shared_ptr<int>> refs;
    refs.Add(a);
    refs.Add(nullptr);
    // A different object that also holds 1 is not found, because shared pointers compare by
    // address and not by what they point to.
    EXPECT_FALSE(refs.Contains(std::make_shared<int>(1)));
    EXPECT_TRUE(refs.Contains(a));
    EXPECT_TRUE(refs.Contains(nullptr));
    EXPECT_EQ(refs[1], nullptr);
}

// The list keeps its own copy, so neither the source changed after Add nor the copy read from it
// reaches the stored record.
TEST(ListView, StoredCopies) {
    ListView<Record> records;
    Record r{1, "one"};
    records.Add(r);
    r.name = "changed";
    Record read = records[0];
    read.id = 5;
    EXPECT_EQ(records[0], (Record{1, "one"}));
}

TEST(ListView, ChangeDuringAWalkFailsItsNextStepAndResetStartsAgain) {
    using Change = std::pair<const char*, std::function<void(ListView<int>&)>>;
    // The changes run on 1, 2, 3 with the walk standing on the first item, and each one really
    // alters that list: index 2 and the value 1 both exist. Assigning a whole new list counts as a
    // change as well.
    const std::vector<Change> changes = {
        {"add", [](ListView<int>& l) { l.Add(9); }},
        {"add range", [](ListView<int>& l) { l.AddRange({7, 8}); }},
        {"remove at", [](ListView<int>& l) { l.RemoveAt(2); }},
        {"remove", [](ListView<int>& l) { l.Remove(1); }},
        {"replace", [](ListView<int>& l) { l.Set(0, 1); }},  // same value: still a change
        {"clear", [](ListView<int>& l) { l.Clear(); }},
        {"assign", [](ListView<int>& l) { l = ListView<int>{4}; }},
    };
    for (const auto& [what, change] : changes) {
        ListView<int> list{1, 2, 3};
        auto e = list.GetEnumerator();
        ASSERT_TRUE(e.MoveNext());
        change(list);
        EXPECT_THROW(e.MoveNext(), stage::InvalidOperationError) << what;
        EXPECT_GE(list.Count(), 0);
        // After Reset the walk must match what indexing gives on the changed list: after "assign"
        // that is the single 4, after "clear" nothing.
        e.Reset();
        std::vector<int> walked;
        while (e.MoveNext()) walked.push_back(e.Current());
        std::vector<int> expected;
        for (int i = 0; i < list.Count(); ++i) expected.push_back(list[i]);
        EXPECT_EQ(walked, expected) << what;

        // A second, unchanged list for the iterator behind range-for. begin() already stands on
        // the first item, so the increment is the first step that can notice the change.
        ListView<int> other{1, 2, 3};
        auto it = other.begin();
        change(other);
        EXPECT_THROW(++it, stage::InvalidOperationError) << what;
    }
    // Changes that change nothing break no walk.
    ListView<int> list{1, 2};
    auto e = list.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    // A null range and a value that is not in the list leave the content alone, so the walk goes
    // on to 2.
    list.AddRange(nullptr);
    list.Remove(42);
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 2);
}

TEST(ListView, EnumeratorEdges) {
    ListView<int> list{7};
    auto e = list.GetEnumerator();
    // The enumerator starts before the first item, so MoveNext has to succeed once before Current
    // may be read.
    EXPECT_THROW((void)e.Current(), stage::InvalidOperationError);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 7);
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    // Past the end Current throws again and does not repeat the last item.
    EXPECT_THROW((void)e.Current(), stage::InvalidOperationError);
    e.Dispose();
    EXPECT_EQ(e.Reference, nullptr);
    // Dispose cleared the reference to the list, and a step after that is a plain false.
    EXPECT_FALSE(e.MoveNext());
    EXPECT_THROW((void)list.GetUntypedEnumerator(), stage::NotImplementedError);

    int sum = 0;
    for (int v : list) sum += v;
    EXPECT_EQ(sum, 7);
    ListView<int> empty;
    EXPECT_FALSE(empty.GetEnumerator().MoveNext());
    // Equal ends on an empty list are what keep a range-for from running its body.
    EXPECT_EQ(empty.begin(), empty.end());
}

}  // namespace
