/*
 * Pins down the walk order, change stamp and errors of stage::OrderedMap. A walk follows slot
 * order rather than insertion order: a removed entry leaves a hole, and new keys fill the holes,
 * last freed first, before a slot is appended. Adding, removing or replacing an entry moves the
 * stamp, and an iterator begun earlier then throws on its next step. Fixed cases come first; a
 * random run at the end repeats the slot rules against a plain vector and a stack of freed
 * indexes.
 */
#include "Stage/runtime/OrderedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using StrMap = stage::OrderedMap<std::string, int>;

// Joins the keys with nothing between them, so one-letter keys spell the slot order directly.
std::string Walk(const StrMap& map) {
    std::string keys;
    for (const auto& [key, value] : map) keys += key;
    return keys;
}

TEST(OrderedMap, WalkReusesFreedSlotsLastFreedFirst) {
    StrMap map;
    map.Add("A", 1);
    map.Add("B", 2);
    map.Add("C", 3);
    EXPECT_EQ(Walk(map), "ABC");

    // B leaves slot 1 empty and D takes it, so D is walked between A and C although it was added
    // last.
    EXPECT_TRUE(map.Remove("B"));
    map.Add("D", 4);
    EXPECT_EQ(Walk(map), "ADC");

    // Two holes: the later one is filled first.
    map.Remove("A");
    // A frees slot 0, then C frees slot 2. X therefore takes slot 2, Y takes slot 0, and Z, with
    // no hole left, is appended as slot 3. Swapping the two removals would swap X and Y in the
    // walk.
    map.Remove("C");
    map.Add("X", 5);
    map.Add("Y", 6);
    map.Add("Z", 7);
    EXPECT_EQ(Walk(map), "YDXZ");

    // Replacing keeps the slot.
    map.Set("Y", 60);
    EXPECT_EQ(Walk(map), "YDXZ");
    EXPECT_EQ(map.Get("Y"), 60);

    // Clear restarts at the first slot, even after removals left holes.
    map.Remove("D");
    // Removing D left slot 1 free. Clear has to forget that hole too, so that E and F take slots 0
    // and 1 in the order they are added.
    map.Clear();
    map.Add("E", 8);
    map.Add("F", 9);
    EXPECT_EQ(Walk(map), "EF");
    EXPECT_EQ(map.Count(), 2);
}

TEST(OrderedMap, BothAddFlavours) {
    StrMap map;
    map.Add("k", 1);
    // A duplicate key is reported by an exception from Add and by false from TryAdd; after both,
    // the first value and the count are unchanged.
    EXPECT_THROW(map.Add("k", 2), stage::ArgumentError);
    EXPECT_FALSE(map.TryAdd("k", 3));
    EXPECT_EQ(map.Get("k"), 1);
    EXPECT_EQ(map.Count(), 1);
    EXPECT_TRUE(map.TryAdd("m", 4));
    EXPECT_EQ(map.Count(), 2);
}

TEST(OrderedMap, LookupsOfMissingKeys) {
    StrMap map;
    // Starting at 99 shows that a failed lookup overwrites the output with 0, so a caller cannot
    // keep a default in it.
    int out = 99;
    EXPECT_FALSE(map.TryGetValue("x", out));
    EXPECT_EQ(out, 0);
    EXPECT_THROW((void)map.Get("x"), stage::KeyNotFoundError);
    EXPECT_FALSE(map.ContainsKey("x"));
    EXPECT_FALSE(map.Remove("x"));
    EXPECT_EQ(map.Find("x"), nullptr);
    map.Set("x", 5);
    // ASSERT rather than EXPECT, since the next line dereferences the pointer.
    ASSERT_NE(map.Find("x"), nullptr);
    EXPECT_EQ(*map.Find("x"), 5);
    EXPECT_TRUE(map.TryGetValue("x", out));
    EXPECT_EQ(out, 5);
    // A value changed in place is no change of the entries: a walk goes on.
    const std::uint32_t stamp = map.Stamp();
    *map.Find("x") = 6;
    EXPECT_EQ(map.Get("x"), 6);
    EXPECT_EQ(map.Stamp(), stamp);
}

TEST(OrderedMap, StampAdvancesOnEveryChangeOnly) {
    StrMap map;
    struct Step {
        const char* what;
        std::function<void()> run;
        bool changes;
    };
    // The steps share one map and run in order, each relying on the state left by those before it.
    // The replace writes 1 over a stored 1, because the keep-first add did not store its 2, so
    // even an equal value counts as a change. Inserting or moving a step can alter what the later
    // ones should expect.
    const Step steps[] = {
        {"clear of a fresh map", [&] { map.Clear(); }, false},
        {"add", [&] { map.Add("a", 1); }, true},
        {"keep-first add", [&] { map.TryAdd("a", 2); }, false},
        {"replace", [&] { map.Set("a", 1); }, true},
        {"lookup", [&] { (void)map.ContainsKey("a"); }, false},
        {"remove of a missing key", [&] { map.Remove("zz"); }, false},
        {"remove", [&] { map.Remove("a"); }, true},
        // The runtime counts a map that ever used a slot as changed by Clear.
        {"clear after removing all", [&] { map.Clear(); }, true},
        {"clear of a cleared map", [&] { map.Clear(); }, false},
    };
    for (const Step& step : steps) {
        const auto before = map.Stamp();
        step.run();
        EXPECT_EQ(map.Stamp() != before, step.changes) << step.what;
    }
}

TEST(OrderedMap, StepAfterChangeFailsAndMapStaysIntact) {
    const std::vector<std::pair<const char*, std::function<void(StrMap&)>>> changes = {
        {"add", [](StrMap& m) { m.Add("z", 9); }},
        {"remove", [](StrMap& m) { m.Remove("c"); }},
        {"replace", [](StrMap& m) { m.Set("a", 7); }},
        {"clear", [](StrMap& m) { m.Clear(); }},
    };
    for (const auto& [what, change] : changes) {
        StrMap map;
        map.Add("a", 1);
        map.Add("b", 2);
        map.Add("c", 3);
        // The iterator stands on "a" when the change is made. Removing "c" touches an entry not
        // yet reached and replacing "a" touches the current one, yet both must fail the next step.
        auto it = map.begin();
        change(map);
        EXPECT_THROW(++it, stage::InvalidOperationError) << what;
        // A fresh walk sees the change.
        int walked = 0;
        // The values stored here are all positive, so the sum counts entries; after the clear both
        // sides are 0. A change that stored 0 or less would break this count.
        for (auto& kv : map) walked += kv.second > 0;
        EXPECT_EQ(walked, map.Count()) << what;
    }
    // Even a change made on the last entry fails the step that would end the walk.
    StrMap map;
    map.Add("a", 1);
    EXPECT_THROW(
        for (const auto& kv : map) { map.Set(kv.first + "x", 0); }, stage::InvalidOperationError);
    // Set had already stored "ax" when the step threw, so the entry stays, and the keys "a" and
    // "ax" join to "aax".
    EXPECT_EQ(Walk(map), "aax");
}

// A key type that is no pointer but can still be null, which the map is expected to learn from
// IsNull(). Equality compares the optional itself, so a missing text differs from a present one.
struct NullableKey {
    std::optional<std::string> text;
    bool IsNull() const { return !text; }
    bool operator==(const NullableKey&) const = default;
};
struct NullableKeyHash {
    // value_or lets a missing text be hashed without an exception, so hashing alone does not
    // reveal a null key.
    std::size_t operator()(const NullableKey& k) const { return std::hash<std::string>{}(k.text.value_or("")); }
};

TEST(OrderedMap, NullKeysAreArgumentErrorsInEveryKeyedOperation) {
    stage::OrderedMap<std::shared_ptr<int>, int> shared;
    int v = 0;
    EXPECT_THROW(shared.Add(nullptr, 1), stage::ArgumentNullError);
    EXPECT_THROW(shared.TryAdd(std::shared_ptr<int>(), 1), stage::ArgumentNullError);
    EXPECT_THROW(shared.Set(std::shared_ptr<int>(), 1), stage::ArgumentNullError);
    EXPECT_THROW((void)shared.ContainsKey(nullptr), stage::ArgumentNullError);
    EXPECT_THROW((void)shared.TryGetValue(nullptr, v), stage::ArgumentNullError);
    EXPECT_THROW((void)shared.Get(nullptr), stage::ArgumentNullError);
    EXPECT_THROW(shared.Remove(nullptr), stage::ArgumentNullError);
    // The refused Add, TryAdd and Set must not leave an entry behind.
    EXPECT_EQ(shared.Count(), 0);

    // Identity keys: two equal ints behind different pointers are different keys.
    auto one = std::make_shared<int>(1);
    auto other = std::make_shared<int>(1);
    shared.Add(one, 1);
    EXPECT_FALSE(shared.ContainsKey(other));

    int target = 0;
    stage::OrderedMap<int*, int> raw;
    EXPECT_THROW(raw.Set(static_cast<int*>(nullptr), 1), stage::ArgumentNullError);
    raw.Set(&target, 1);
    EXPECT_TRUE(raw.ContainsKey(&target));

    stage::OrderedMap<NullableKey, int, NullableKeyHash> texts;
    EXPECT_THROW(texts.Add(NullableKey{}, 1), stage::ArgumentNullError);
    texts.Add(NullableKey{""}, 1);  // the empty text is a key like any other
    EXPECT_TRUE(texts.ContainsKey(NullableKey{""}));
}

TEST(OrderedMap, ValueFromTheSameMapSurvivesGrowth) {
    stage::OrderedMap<int, std::string> map;
    // Forty characters are more than common std::string implementations store in place, so the
    // text sits on the heap and a reference left stale by growth is likely to show.
    map.Add(0, std::string(40, 'v'));
    for (int i = 1; i < 200; ++i) {
        // The value refers to a stored entry while the slot array may move.
        map.Set(i, map.Get(0));
    }
    map.Remove(5);
    map.Set(5, map.Get(7));  // into a freed slot
    // Keys 0 to 199 make 200 entries; removing 5 and setting it again brings the count back.
    EXPECT_EQ(map.Count(), 200);
    EXPECT_EQ(map.Get(199), std::string(40, 'v'));
    EXPECT_EQ(map.Get(5), std::string(40, 'v'));
}

// Compares against a direct model of the slot array over many random changes,
// through growth of the bucket index and with colliding hashes.
struct PoorHash {
    // With keys 0 to 299, each of the seven hash values is shared by 42 or 43 keys, so the map
    // must tell them apart by equality.
    std::size_t operator()(int k) const { return static_cast<std::size_t>(k % 7); }
};

// Has to return void, because the ASSERT macros leave the function with a plain return when they
// fail.
template <class Hash>
void CheckAgainstModel(unsigned seed) {
    stage::OrderedMap<int, int, Hash> map;
    // An empty optional is a hole that keeps its index, so later entries stay in place. The back
    // of freed is the next hole to fill.
    std::vector<std::optional<std::pair<int, int>>> slots;
    std::vector<std::size_t> freed;
    std::mt19937 rng(seed);
    for (int step = 0; step < 20000; ++step) {
        const int key = static_cast<int>(rng() % 300);
        const int value = static_cast<int>(rng());
        // Out of 100 draws, about 45 are Set, 10 TryAdd, 44 Remove and 1 Clear, which keeps holes
        // opening and filling.
        const unsigned op = rng() % 100;
        // Searched before the map changes, since it decides both the expected return value and the
        // model's own change. Appending to slots invalidates it, so no branch uses it after that.
        auto found = std::find_if(slots.begin(), slots.end(), [&](auto& s) { return s && s->first == key; });
        if (op < 45) {
            map.Set(key, value);
            if (found != slots.end()) {
                (*found)->second = value;
            } else if (!freed.empty()) {
                slots[freed.back()] = std::make_pair(key, value);
                freed.pop_back();
            } else {
                slots.emplace_back(std::make_pair(key, value));
            }
        } else if (op < 55) {
            ASSERT_EQ(map.TryAdd(key, value), found == slots.end());
            if (found == slots.end()) {
                if (!freed.empty()) {
                    slots[freed.back()] = std::make_pair(key, value);
                    freed.pop_back();
                } else {
                    slots.emplace_back(std::make_pair(key, value));
                }
            }
        } else if (op < 99) {
            ASSERT_EQ(map.Remove(key), found != slots.end());
            if (found != slots.end()) {
                // reset() empties the slot but leaves it in the vector; erasing it would shift
                // later entries and falsify the indexes in freed.
                found->reset();
                freed.push_back(static_cast<std::size_t>(found - slots.begin()));
            }
        } else {
            map.Clear();
            // Both are emptied together, as an index left in freed would point past the end of
            // slots.
            slots.clear();
            freed.clear();
        }
        // Step 0 and every 97th step after it get the full comparison, 207 in all over 20000
        // steps.
        if (step % 97 == 0) {
            std::vector<std::pair<int, int>> expected;
            for (auto& s : slots)
                if (s) expected.push_back(*s);
            std::vector<std::pair<int, int>> walked(map.begin(), map.end());
            ASSERT_EQ(walked, expected) << "step " << step;
            ASSERT_EQ(map.Count(), static_cast<int>(expected.size()));
            for (auto& [k, v] : expected) ASSERT_EQ(map.Get(k), v);
        }
    }
}

TEST(OrderedMap, MatchesSlotModelOverRandomChanges) {
    // Fixed seeds repeat the same changes on every run, so a reported step can be reached again.
    CheckAgainstModel<std::hash<int>>(1);
    CheckAgainstModel<PoorHash>(2);
}

}  // namespace
