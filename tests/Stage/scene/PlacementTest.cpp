// Transforms against values worked out by hand. Axes: x right, y up, z
// forward (left-handed); a positive turn about y takes forward to right.
#include "SceneTestSupport.h"

#include "Stage/math/Matrix4.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

using stage::Rotation;
using stage::Vector3;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps) << "x";
    EXPECT_NEAR(a.y, b.y, eps) << "y";
    EXPECT_NEAR(a.z, b.z, eps) << "z";
}

// top > mid > parent > node, and another root beside them.
struct Chain {
    stage::SceneNode *top, *mid, *parent, *node, *other;
};

Chain MakeChain(scenetest::Rig& rig) {
    Chain c{};
    c.top = rig.world.CreateNode("top");
    c.mid = rig.world.CreateNode("mid", c.top);
    c.parent = rig.world.CreateNode("parent", c.mid);
    c.node = rig.world.CreateNode("node", c.parent);
    c.other = rig.world.CreateNode("other");
    return c;
}

TEST(Rotation, EulerIsAppliedZThenXThenY) {
    struct Case {
        Vector3 euler, in, out;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // forward turns to right
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitch 90 looks down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // roll 90 lifts right to up
        // Z first (right -> up), then X (up -> forward): a different order
        // would give (0, 1, 0).
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
        {{90, 90, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) ExpectNear(Rotation::Euler(c.euler) * c.in, c.out);
}

TEST(Rotation, EulerAnglesRoundTripInZeroTo360) {
    const Vector3 angles[] = {{30, 45, 60}, {-10, 200, 5}, {80, 0, 350}, {0, 0, 0}};
    const Vector3 expected[] = {{30, 45, 60}, {350, 200, 5}, {80, 0, 350}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i) ExpectNear(Rotation::Euler(angles[i]).EulerAngles(), expected[i], 1e-3f);
    // Looking straight down folds the roll into the yaw.
    const Rotation down = Rotation::Euler(90, 30, 20);
    ExpectNear(Rotation::Euler(down.EulerAngles()) * Vector3(1, 0, 0), down * Vector3(1, 0, 0), 1e-4f);
}

TEST(Rotation, LookRotationAndAngles) {
    const Rotation r = Rotation::LookRotation({1, 0, 1});
    ExpectNear(r.EulerAngles(), {0, 45, 0}, 1e-3f);
    ExpectNear(r * stage::vec::Up, stage::vec::Up);
    EXPECT_NEAR(Rotation::Angle(Rotation(), Rotation::Euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_EQ(Rotation::LookRotation({0, 0, 0}), Rotation());
    // Up parallel to forward still gives a proper rotation.
    ExpectNear(Rotation::LookRotation({0, 1, 0}) * stage::vec::Forward, {0, 1, 0});
}

TEST(Placement, WorldValuesComposeThroughParents) {
    scenetest::Rig rig;
    auto* parent = rig.world.CreateNode("p");
    auto* child = rig.world.CreateNode("c", parent);
    auto& pp = parent->GetPlacement();
    auto& cp = child->GetPlacement();
    pp.SetLocalPosition({1, 2, 3});
    pp.SetLocalEulerAngles({0, 90, 0});
    pp.SetLocalScale({2, 2, 2});
    cp.SetLocalPosition({1, 0, 0});
    cp.SetLocalEulerAngles({0, 90, 0});
    // (1,0,0) scaled to (2,0,0), turned to (0,0,-2), moved to (1,2,1).
    ExpectNear(cp.WorldPosition(), {1, 2, 1});
    ExpectNear(cp.EulerAngles(), {0, 180, 0}, 1e-3f);
    ExpectNear(cp.LossyScale(), {2, 2, 2});
    ExpectNear(cp.Forward(), {0, 0, -1});
    ExpectNear(pp.InverseTransformPoint({1, 2, 1}), {1, 0, 0});
    ExpectNear(pp.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(pp.TransformVector({0, 0, 1}), {2, 0, 0});

    cp.SetWorldPosition({1, 2, 5});  // 2 forward of the parent in world z: local -x
    ExpectNear(cp.LocalPosition(), {-1, 0, 0});
    cp.SetWorldRotation(Rotation());
    ExpectNear(cp.LocalEulerAngles(), {0, 270, 0}, 1e-3f);
}

TEST(Placement, LookAtRotateAroundAndTranslate) {
    scenetest::Rig rig;
    auto& p = rig.world.CreateNode("n")->GetPlacement();
    p.SetWorldPosition({1, 0, 0});
    p.LookAt(Vector3(1, 0, 5));
    ExpectNear(p.Forward(), {0, 0, 1});
    p.LookAt(Vector3(2, 0, 0));
    ExpectNear(p.EulerAngles(), {0, 90, 0}, 1e-3f);
    p.LookAt(Vector3(1, 0, 0));  // its own position: unchanged
    ExpectNear(p.EulerAngles(), {0, 90, 0}, 1e-3f);

    p.SetWorldRotation(Rotation());
    p.RotateAround({0, 0, 0}, stage::vec::Up, 90);
    ExpectNear(p.WorldPosition(), {0, 0, -1});
    ExpectNear(p.EulerAngles(), {0, 90, 0}, 1e-3f);

    p.Translate({0, 0, 2});  // along its own forward, now world +x
    ExpectNear(p.WorldPosition(), {2, 0, -1});
    p.Translate({0, 0, 2}, stage::Space::World);
    ExpectNear(p.WorldPosition(), {2, 0, 1});
    p.Rotate({0, 90, 0});
    ExpectNear(p.EulerAngles(), {0, 180, 0}, 1e-3f);
}

TEST(Placement, ReparentKeepsWorldOrLocalValues) {
    scenetest::Rig rig;
    auto* a = rig.world.CreateNode("a");
    auto* b = rig.world.CreateNode("b");
    auto* n = rig.world.CreateNode("n");
    a->GetPlacement().SetLocalPosition({10, 0, 0});
    a->GetPlacement().SetLocalEulerAngles({0, 90, 0});
    a->GetPlacement().SetLocalScale({2, 2, 2});
    n->GetPlacement().SetLocalPosition({10, 0, 4});

    ASSERT_TRUE(n->SetParent(a, true));
    ExpectNear(n->GetPlacement().WorldPosition(), {10, 0, 4});
    ExpectNear(n->GetPlacement().LocalPosition(), {-2, 0, 0});
    ExpectNear(n->GetPlacement().LocalScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(n->GetPlacement().EulerAngles(), {0, 0, 0}, 1e-3f);

    ASSERT_TRUE(n->SetParent(b, stage::Reparent::KeepLocal));
    ExpectNear(n->GetPlacement().LocalPosition(), {-2, 0, 0});
    ExpectNear(n->GetPlacement().WorldPosition(), {-2, 0, 0});

    ASSERT_TRUE(n->SetParent(a, stage::Reparent::ResetLocal));
    ExpectNear(n->GetPlacement().WorldPosition(), {10, 0, 0});
    ExpectNear(n->GetPlacement().LossyScale(), {2, 2, 2});
}

TEST(Matrix4, TrsMatchesComposedPlacement) {
    const auto m = stage::mat::TRS({1, 2, 3}, Rotation::Euler(0, 90, 0), {2, 1, 1});
    ExpectNear(stage::mat::MultiplyPoint3x4(m, {1, 0, 0}), {1, 2, 1});
    ExpectNear(stage::mat::MultiplyPoint3x4(stage::mat::Inverse(m), {1, 2, 1}), {1, 0, 0});
}

// A world position set under a parent is the one worked out afresh with the
// parent's inverse, to the bit, after each change to the parent, to a node
// above it, to the chain of parents, and when the position is set under
// another parent in between; also under a chain deeper than the one kept.
TEST(Placement, AWorldPositionFollowsEveryChangeAboveItsParent) {
    scenetest::Rig rig;
    // Named one by one: a lambda may not capture a structured binding on
    // every compiler the project builds with.
    const Chain chain = MakeChain(rig);
    auto* const top = chain.top;
    auto* const mid = chain.mid;
    auto* const parent = chain.parent;
    auto* const node = chain.node;
    auto* const other = chain.other;
    auto* elsewhere = rig.world.CreateNode("elsewhere", other);
    top->GetPlacement().SetLocalPosition({3, 1, -2});
    mid->GetPlacement().SetLocalEulerAngles({10, 25, 0});
    parent->GetPlacement().SetLocalScale({2, 1, 1});
    other->GetPlacement().SetLocalPosition({-5, 0, 4});
    const Vector3 p{1.5f, 0.5f, 4.0f};
    const auto bits = [](const Vector3& v) {
        return std::to_string(std::bit_cast<std::uint32_t>(v.x)) + "," +
               std::to_string(std::bit_cast<std::uint32_t>(v.y)) + "," + std::to_string(std::bit_cast<std::uint32_t>(v.z));
    };
    const auto placed = [&](stage::SceneNode* n) {
        n->GetPlacement().SetWorldPosition(p);
        return bits(n->GetPlacement().LocalPosition());
    };
    const auto afresh = [&](stage::SceneNode* n) {
        return bits(stage::mat::MultiplyPoint3x4(stage::mat::Inverse(n->Parent()->GetPlacement().LocalToWorld()), p));
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"the parent moves", [&] { parent->GetPlacement().SetLocalPosition({0.5f, 7, -5}); }},
        {"the parent turns", [&] { parent->GetPlacement().Rotate({0, 5, 0}); }},
        {"the parent scales", [&] { parent->GetPlacement().SetLocalScale({1, 3, 1}); }},
        {"a node above turns", [&] { mid->GetPlacement().SetLocalEulerAngles({0, -30, 5}); }},
        {"the top node moves in the world", [&] { top->GetPlacement().SetWorldPosition({-4, 2, 1}); }},
        {"the parent changes parent, keeping its local values", [&] { parent->SetParent(other, stage::Reparent::KeepLocal); }},
        {"the new parent above moves", [&] { other->GetPlacement().Translate({1, 0, 3}); }},
        {"the parent goes back", [&] { parent->SetParent(mid, stage::Reparent::KeepLocal); }},
        {"the parent becomes a root", [&] { parent->SetParent(nullptr, stage::Reparent::KeepLocal); }},
    };
    // The world position read back, kept between reads, against the one
    // worked out through the parents' matrices.
    const auto read = [&](stage::SceneNode* n) { return bits(n->GetPlacement().WorldPosition()); };
    const auto composed = [&](stage::SceneNode* n) {
        const stage::SceneNode* up = n->Parent();
        const Vector3 local = n->GetPlacement().LocalPosition();
        return bits(up ? stage::mat::MultiplyPoint3x4(up->GetPlacement().LocalToWorld(), local) : local);
    };
    EXPECT_EQ(placed(node), afresh(node)) << "at the start";
    for (const auto& c : changes) {
        const std::string before = placed(node);
        EXPECT_EQ(read(node), composed(node)) << c.what << ": read before";
        c.apply();
        EXPECT_EQ(read(node), composed(node)) << c.what << ": read after";
        EXPECT_NE(placed(node), before) << c.what << ": the position stayed";
        EXPECT_EQ(placed(node), afresh(node)) << c.what;
        EXPECT_EQ(placed(elsewhere), afresh(elsewhere)) << c.what << ", under another parent";
        EXPECT_EQ(placed(node), afresh(node)) << c.what << ", back under the parent";
    }

    // Ten levels: more than the kept chain holds.
    stage::SceneNode* deep = rig.world.CreateNode("d0");
    stage::SceneNode* first = deep;
    for (int i = 1; i < 10; ++i) {
        deep = rig.world.CreateNode("d" + std::to_string(i), deep);
        deep->GetPlacement().SetLocalPosition({1, 0, 0});
    }
    auto* leaf = rig.world.CreateNode("leaf", deep);
    EXPECT_EQ(placed(leaf), afresh(leaf));
    EXPECT_EQ(read(leaf), composed(leaf));
    first->GetPlacement().SetLocalPosition({0, 2, 0});
    EXPECT_EQ(read(leaf), composed(leaf)) << "the top of a deep chain moves, read";
    EXPECT_EQ(placed(leaf), afresh(leaf)) << "the top of a deep chain moves";
}

// A kept world position read again after changes elsewhere is taken as it
// stands; a change up its own chain afterwards, made after such a read, is
// still seen on the next read.
TEST(Placement, AKeptWorldPositionSeesAChainChangeAfterChangesElsewhere) {
    scenetest::Rig rig;
    auto* top = rig.world.CreateNode("top");
    auto* node = rig.world.CreateNode("node", top);
    auto* other = rig.world.CreateNode("other");
    auto* beside = rig.world.CreateNode("beside", other);
    node->GetPlacement().SetLocalPosition({1, 0, 0});
    EXPECT_EQ(node->GetPlacement().WorldPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(node->GetPlacement().WorldPosition(), Vector3(1, 0, 0)) << "nothing placed since";
    other->GetPlacement().SetLocalPosition({0, 5, 0});
    EXPECT_EQ(beside->GetPlacement().WorldPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(node->GetPlacement().WorldPosition(), Vector3(1, 0, 0)) << "only another chain moved";
    top->GetPlacement().SetLocalPosition({0, 0, 3});
    EXPECT_EQ(node->GetPlacement().WorldPosition(), Vector3(1, 0, 3)) << "the parent moved after the standing read";
    other->GetPlacement().SetLocalPosition({0, 6, 0});
    EXPECT_EQ(node->GetPlacement().WorldPosition(), Vector3(1, 0, 3));
    node->SetParent(other, stage::Reparent::KeepLocal);
    EXPECT_EQ(node->GetPlacement().WorldPosition(), Vector3(1, 6, 0)) << "put under another parent";
}

// Whether a placement stands since a count follows every change up its own
// chain and none beside or below it: also when its answer was kept by an
// earlier read, when a change above meets a chain left unkept below a
// change made first, across a reparent, a parent destroyed and a node made
// again where one was destroyed.
TEST(Placement, StandsSinceFollowsItsOwnChainOnly) {
    scenetest::Rig rig;
    // Named one by one: a lambda may not capture a structured binding on
    // every compiler the project builds with.
    const Chain chain = MakeChain(rig);
    auto* const top = chain.top;
    auto* const mid = chain.mid;
    auto* const parent = chain.parent;
    auto* const node = chain.node;
    auto* const other = chain.other;
    auto* sibling = rig.world.CreateNode("sibling", parent);
    auto* below = rig.world.CreateNode("below", node);
    const auto& place = [](stage::SceneNode* n) -> stage::Placement& { return n->GetPlacement(); };
    float x = 0.0f;
    const auto move = [&](stage::SceneNode* n) { place(n).SetLocalPosition({x += 1.0f, 0, 0}); };
    struct Step {
        const char* what;
        std::function<void()> apply;
        bool nodeStands, belowStands;
    } steps[] = {
        {"nothing", [] {}, true, true},
        {"a sibling moves", [&] { move(sibling); }, true, true},
        {"a node below moves", [&] { move(below); }, true, false},
        {"another root moves", [&] { move(other); }, true, true},
        {"a value set again unchanged", [&] { place(parent).SetLocalPosition(place(parent).LocalPosition()); }, true, true},
        {"the node moves", [&] { move(node); }, false, false},
        {"the parent moves", [&] { move(parent); }, false, false},
        {"the grandparent turns", [&] { place(mid).Rotate({0, 10, 0}); }, false, false},
        {"the top scales", [&] { place(top).SetLocalScale({2, 2, 2}); }, false, false},
        {"the node moves, then the top", [&] { move(node); move(top); }, false, false},
        {"the parent goes under another root", [&] { parent->SetParent(other, stage::Reparent::KeepLocal); }, false, false},
        {"the new root moves", [&] { move(other); }, false, false},
        {"the old grandparent moves", [&] { move(mid); }, true, true},
        {"the parent becomes a root", [&] { parent->SetParent(nullptr, stage::Reparent::KeepLocal); }, false, false},
        {"the node goes under its sibling", [&] { node->SetParent(sibling, stage::Reparent::KeepWorld); }, false, false},
        {"the sibling moves", [&] { move(sibling); }, false, false},
    };
    for (const auto& s : steps) {
        const std::uint64_t at = stage::Placement::ChangeCount();
        // Read first, so the answer after the step is one kept before it.
        ASSERT_TRUE(place(below).StandsSince(at)) << s.what;
        s.apply();
        EXPECT_EQ(place(node).StandsSince(at), s.nodeStands) << s.what;
        EXPECT_EQ(place(below).StandsSince(at), s.belowStands) << s.what;
        EXPECT_EQ(place(node).StandsSince(at), s.nodeStands) << s.what << ", asked again";
        EXPECT_TRUE(place(below).StandsSince(stage::Placement::ChangeCount())) << s.what << ", since now";
    }

    // The node changes while the change above it left its chain unkept; a
    // second change above, after the count, is still seen.
    ASSERT_EQ(node->Parent()->Parent(), parent);
    ASSERT_TRUE(place(node).StandsSince(stage::Placement::ChangeCount()));
    move(parent);
    move(node);
    std::uint64_t at = stage::Placement::ChangeCount();
    move(parent);
    EXPECT_FALSE(place(node).StandsSince(at)) << "a change above after one below";

    // A parent whose memory goes while the node's is held: the node is a root now.
    auto held = node->shared_from_this();
    node->SetParent(parent, stage::Reparent::KeepLocal);
    at = stage::Placement::ChangeCount();
    ASSERT_TRUE(place(below).StandsSince(at));
    rig.world.DestroyImmediate(parent);
    rig.world.FlushDestroys();
    ASSERT_EQ(node->Parent(), nullptr);
    EXPECT_FALSE(place(below).StandsSince(at)) << "the parent's memory gone";
    at = stage::Placement::ChangeCount();
    ASSERT_TRUE(place(below).StandsSince(at));

    // A node made once the others' memory went (mostly where one of them
    // was) keeps nothing of them: under a parent moved since, it does not stand.
    held.reset();
    move(mid);
    auto* again = rig.world.CreateNode("again", mid);
    EXPECT_FALSE(place(again).StandsSince(at));
    EXPECT_TRUE(place(again).StandsSince(stage::Placement::ChangeCount()));
}

}  // namespace
