/*
 * Checks a dictionary with set rules for missing keys, null keys, walk order and changes made
 * during a walk. Add keeps a value already present while Set replaces it; Get throws for a missing
 * key while TryGetValue reports it and zeroes its output. An enumerator or range iterator is tied
 * to the state of the dictionary it started from, and a real change makes its next step throw
 * until it is reset.
 */
#include "Utilites/Containers/DictionaryView.h"

#include "Stage/runtime/NullableString.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Dict = DictionaryView<std::string, int>;

// Joins the keys in walk order into one text, so that a test can compare an order with a literal
// such as "ABC".
std::string Walk(const Dict& dict) {
    std::string keys;
    auto e = dict.GetEnumerator();
    while (e.MoveNext()) keys += e.Current().first;
    e.Dispose();
    return keys;
}

TEST(DictionaryView, AddKeepsTheFirstValueAndSetReplacesIt) {
    Dict dict;
    EXPECT_TRUE(dict.Add("k", 1));
    EXPECT_FALSE(dict.Add("k", 2));  // no error
    EXPECT_EQ(dict.Get("k"), 1);
    EXPECT_EQ(dict.Count(), 1);
    // Set on a present key overwrites in place, so the count stays 1.
    dict.Set("k", 2);
    EXPECT_EQ(dict["k"], 2);
    EXPECT_EQ(dict.Count(), 1);
}

TEST(DictionaryView, MissingKeys) {
    Dict dict;
    EXPECT_THROW((void)dict.Get("nope"), stage::KeyNotFoundError);
    EXPECT_THROW((void)dict["nope"], stage::KeyNotFoundError);
    EXPECT_FALSE(dict.ContainsKey("nope"));
    EXPECT_FALSE(dict.Remove("nope"));
    // Starts at 5 to show that a miss overwrites the output. Callers cannot keep a fallback value
    // in the variable they pass.
    int out = 5;
    EXPECT_FALSE(dict.TryGetValue("nope", out));
    EXPECT_EQ(out, 0);
}

// A plain struct without initialisers: its members are zero after a miss only if the dictionary
// value-initialises the output.
struct Rotation {
    float x, y, z, w;
};
struct Record {
    int id;
    std::string name;
    std::shared_ptr<int> ref;
};

TEST(DictionaryView, TryGetValueOfAMissingKeyGivesTheZeroValue) {
    DictionaryView<int, Rotation> rotations;
    rotations.Set(1, Rotation{0, 0, 0, 1});
    // Every member starts at 9, so a zero afterwards must have been written by the lookup.
    Rotation r{9, 9, 9, 9};
    EXPECT_FALSE(rotations.TryGetValue(2, r));
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_EQ(r.z, 0.0f);
    EXPECT_EQ(r.w, 0.0f);  // all zero, not the identity rotation

    DictionaryView<int, glm::quat> quats;
    // A library type with its own constructors has to come out as zero too, not as the identity
    // rotation, whose w is 1.
    glm::quat q(1, 2, 3, 4);
    EXPECT_FALSE(quats.TryGetValue(0, q));
    EXPECT_EQ(q.w, 0.0f);
    EXPECT_EQ(q.x, 0.0f);

    DictionaryView<int, Record> records;
    // Covers a struct with mixed members: the number becomes 0, the text empty and the shared
    // pointer null, which also lets go of its object.
    Record rec{7, "x", std::make_shared<int>(1)};
    EXPECT_FALSE(records.TryGetValue(0, rec));
    EXPECT_EQ(rec.id, 0);
    EXPECT_EQ(rec.name, "");
    EXPECT_EQ(rec.ref, nullptr);

    DictionaryView<int, int*> pointers;
    int target = 0;
    int* p = &target;
    EXPECT_FALSE(pointers.TryGetValue(0, p));
    EXPECT_EQ(p, nullptr);
}

// The dictionary holds its own copy: changing the source after Set, or the copy that TryGetValue
// gave, leaves the stored record as it was.
TEST(DictionaryView, StoredCopiesAndNulls) {
    DictionaryView<int, Record> records;
    Record rec{1, "one", nullptr};
    records.Set(1, rec);
    rec.name = "changed";
    Record read;
    ASSERT_TRUE(records.TryGetValue(1, read));
    read.id = 99;
    EXPECT_EQ(records.Get(1).name, "one");
    EXPECT_EQ(records.Get(1).id, 1);

    DictionaryView<int, std::shared_ptr<int>> refs;
    // A null value is still an entry. ContainsKey tells it apart from a missing key, for which Get
    // would throw.
    refs.Set(1, nullptr);
    EXPECT_TRUE(refs.ContainsKey(1));
    EXPECT_EQ(refs.Get(1), nullptr);
}

// A null key throws in every one of these calls, also in those that answer false for a key that is
// merely missing.
TEST(DictionaryView, NullKeyIsAnArgumentErrorEvenForAdd) {
    DictionaryView<std::shared_ptr<int>, int> dict;
    int out = 0;
    EXPECT_THROW(dict.Add(nullptr, 1), stage::ArgumentNullError);
    EXPECT_THROW(dict.Set(nullptr, 1), stage::ArgumentNullError);
    EXPECT_THROW((void)dict.Get(nullptr), stage::ArgumentNullError);
    EXPECT_THROW((void)dict.ContainsKey(nullptr), stage::ArgumentNullError);
    EXPECT_THROW((void)dict.TryGetValue(nullptr, out), stage::ArgumentNullError);
    EXPECT_THROW(dict.Remove(nullptr), stage::ArgumentNullError);
}

// NullableString keeps null and the empty text apart: the first is refused as a key, the second is
// stored and found like any other.
TEST(DictionaryView, NullTextKeyIsAnArgumentErrorAndTheEmptyTextIsAKey) {
    DictionaryView<stage::NullableString, int> dict;
    EXPECT_THROW(dict.Add(stage::NullableString(), 1), stage::ArgumentNullError);
    EXPECT_THROW((void)dict.ContainsKey(stage::NullableString()), stage::ArgumentNullError);
    dict.Add(stage::NullableString(""), 2);
    EXPECT_EQ(dict.Get(stage::NullableString("")), 2);
    EXPECT_EQ(dict.Count(), 1);
}

TEST(DictionaryView, WalkOrder) {
    Dict dict;
    dict.Add("A", 1);
    dict.Add("B", 2);
    dict.Add("C", 3);
    EXPECT_EQ(Walk(dict), "ABC");
    dict.Remove("B");
    dict.Add("D", 4);
    // The new entry takes the place that the removed one left, so D stands where B was and not at
    // the end. Code must not take walk order for insertion order once something has been removed.
    EXPECT_EQ(Walk(dict), "ADC");
    dict.Set("A", 10);  // replacing keeps the place
    EXPECT_EQ(Walk(dict), "ADC");
    dict.Clear();
    dict.Add("E", 5);
    // Clear forgets the old places as well, so filling starts from the front again.
    EXPECT_EQ(Walk(dict), "E");

    std::vector<std::pair<std::string, int>> ranged;
    for (const auto& [key, value] : dict) ranged.emplace_back(key, value);
    EXPECT_EQ(ranged, (std::vector<std::pair<std::string, int>>{{"E", 5}}));
}

TEST(DictionaryView, ChangeDuringAWalkFailsItsNextStepAndResetStartsAgain) {
    // The changes run on A, B, C with the walk standing on A. Replacing a value counts as a change
    // although no key comes or goes.
    const std::vector<std::pair<const char*, std::function<void(Dict&)>>> changes = {
        {"add", [](Dict& d) { d.Add("Z", 26); }},
        {"remove", [](Dict& d) { d.Remove("C"); }},
        {"replace", [](Dict& d) { d.Set("A", 0); }},
        {"clear", [](Dict& d) { d.Clear(); }},
    };
    const auto make = [] {
        Dict d;
        d.Add("A", 1);
        d.Add("B", 2);
        d.Add("C", 3);
        return d;
    };
    for (const auto& [what, change] : changes) {
        Dict dict = make();
        auto e = dict.GetEnumerator();
        ASSERT_TRUE(e.MoveNext());
        change(dict);
        EXPECT_THROW(e.MoveNext(), stage::InvalidOperationError) << what;
        // Reset accepts the dictionary as it is now, so the second walk gives the same keys as a
        // fresh one; after clear that is none.
        e.Reset();
        std::string keys;
        while (e.MoveNext()) keys += e.Current().first;
        EXPECT_EQ(keys, Walk(dict)) << what;

        // The same check for the iterator behind range-for, on a fresh dictionary because the
        // first one is already changed. begin() already stands on the first entry, so ++ is the
        // step that fails.
        Dict other = make();
        auto ranged = other.begin();
        change(other);
        EXPECT_THROW(++ranged, stage::InvalidOperationError) << what;
    }
    // A keep-first Add of a present key changes nothing and so breaks no walk.
    Dict dict;
    dict.Add("A", 1);
    dict.Add("B", 2);
    auto e = dict.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    dict.Add("A", 5);
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().first, "B");
    EXPECT_FALSE(e.MoveNext());
}

TEST(DictionaryView, EnumeratorEdges) {
    Dict dict;
    dict.Add("A", 1);
    auto e = dict.GetEnumerator();
    EXPECT_THROW((void)e.Current(), stage::InvalidOperationError);  // before the first step
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().second, 1);
    EXPECT_FALSE(e.MoveNext());
    // Stepping again past the end stays false and does not start over.
    EXPECT_FALSE(e.MoveNext());
    EXPECT_THROW((void)e.Current(), stage::InvalidOperationError);  // past the end
    e.Dispose();
    EXPECT_EQ(e.Reference, nullptr);
    // A disposed enumerator has dropped its dictionary, so a further step answers false instead of
    // reaching through a null pointer.
    EXPECT_FALSE(e.MoveNext());

    EXPECT_THROW((void)dict.GetUntypedEnumerator(), stage::NotImplementedError);

    Dict empty;
    auto none = empty.GetEnumerator();
    EXPECT_FALSE(none.MoveNext());
}

}  // namespace
