// The world's kind lists: the members of a kind stay in the order of a tree
// walk through every change of the tree, and a kind's version moves when
// its members change and only then; a tag's version likewise for the nodes
// of the tag. Clip events fire in tree order, not in creation order.

#include "SceneTestSupport.h"

#include "../anim/AnimTestSupport.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/render/CameraView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using stage::ClipPlayer;
using stage::NodeComponent;
using stage::SceneNode;
using stage::TreeKind;
using stage::World;

namespace {

// Every node, active or not, pre-order, roots in order.
void AllPreOrder(const SceneNode& n, std::vector<ClipPlayer*>& out) {
    for (ClipPlayer* p : n.GetComponents<ClipPlayer>()) out.push_back(p);
    for (const auto& ch : n.Children()) AllPreOrder(*ch, out);
}

struct Tree {
    scenetest::Rig rig;
    World& world = rig.world;
    // A(p) {a1(p), a2(p p), a3 inactive {a31(p)}}, B(p), C {c1(p), c2(p), c3(p)}
    SceneNode* A = world.CreateNode("A");
    SceneNode* a1 = world.CreateNode("a1", A);
    SceneNode* a2 = world.CreateNode("a2", A);
    SceneNode* a3 = world.CreateNode("a3", A);
    SceneNode* a31 = world.CreateNode("a31", a3);
    SceneNode* B = world.CreateNode("B");
    SceneNode* C = world.CreateNode("C");
    SceneNode* c1 = world.CreateNode("c1", C);
    SceneNode* c2 = world.CreateNode("c2", C);
    SceneNode* c3 = world.CreateNode("c3", C);

    Tree() {
        a3->SetActive(false);
        // Made out of tree order: the later nodes first.
        for (SceneNode* n : {c3, c1, B, a31, a2, A, c2, a2, a1}) n->AddComponent<ClipPlayer>();
    }

    // The members must be the created players in the order of a full walk,
    // and those on active nodes what a walk over the active nodes finds.
    void ExpectWalkOrder(const std::string& label) {
        const std::vector<NodeComponent*>& members = world.KindMembers(TreeKind::ClipPlayer);
        std::vector<ClipPlayer*> all;
        for (const auto& r : world.Roots()) AllPreOrder(*r, all);
        std::erase_if(all, [&](ClipPlayer* p) {
            return std::find(members.begin(), members.end(), p) == members.end();
        });
        std::vector<ClipPlayer*> kept;
        for (NodeComponent* c : members) kept.push_back(static_cast<ClipPlayer*>(c));
        EXPECT_EQ(kept, all) << label;
        std::uint64_t version = 0;
        std::vector<ClipPlayer*> active;
        world.ActiveKindMembers(TreeKind::ClipPlayer, version, active);
        EXPECT_EQ(active, world.FindComponents<ClipPlayer>()) << label;
    }
};

struct Case {
    const char* name;
    std::function<void(Tree&)> change;
};

}  // namespace

TEST(KindMembers, StayInWalkOrderThroughEveryChangeOfTheTree) {
    const Case cases[] = {
        {"as made", [](Tree&) {}},
        {"a player added to an upper node",
         [](Tree& t) {
             t.A->AddComponent<ClipPlayer>();
             t.C->AddComponent<ClipPlayer>();
         }},
        {"a new node in the middle", [](Tree& t) { t.world.CreateNode("a4", t.A)->AddComponent<ClipPlayer>(); }},
        {"a component destroyed",
         [](Tree& t) {
             t.world.Destroy(t.a2->GetComponent<ClipPlayer>());
             t.rig.Step();
         }},
        {"a subtree destroyed at once", [](Tree& t) { t.world.DestroyImmediate(t.A); }},
        {"a subtree destroyed at the flush",
         [](Tree& t) {
             t.world.Destroy(t.C);
             t.rig.Step();
         }},
        {"moved to the front of another parent",
         [](Tree& t) {
             t.c3->SetParent(t.A);
             t.c3->SetSiblingIndex(0);
         }},
        {"moved out to be a root", [](Tree& t) { t.a1->SetParent(nullptr); }},
        {"a root moved under a later root", [](Tree& t) { t.A->SetParent(t.c2); }},
        {"many players moved at once",
         [](Tree& t) {
             SceneNode* big = t.world.CreateNode("big");
             for (int i = 0; i < 12; ++i) t.world.CreateNode("p", big)->AddComponent<ClipPlayer>();
             big->SetParent(t.A);
             big->SetSiblingIndex(0);
             t.C->SetParent(t.B);
         }},
        {"siblings reordered",
         [](Tree& t) {
             t.c1->SetSiblingIndex(2);
             t.c2->SetAsLastSibling();
         }},
        {"disabled and enabled",
         [](Tree& t) {
             t.c2->GetComponent<ClipPlayer>()->SetEnabled(false);
             t.B->SetActive(false);
         }},
        {"a never active subtree turned on", [](Tree& t) { t.a3->SetActive(true); }},
        {"an inactive subtree moved and turned on",
         [](Tree& t) {
             t.a3->SetParent(t.C);
             t.a3->SetSiblingIndex(1);
             t.a3->SetActive(true);
         }},
        {"copies as a root and under a parent",
         [](Tree& t) {
             t.world.Instantiate(*t.A);
             t.world.Instantiate(*t.C, t.a1);
             t.world.AddChild(t.B, *t.c1);
         }},
        {"a player added while the list waits for its sort",
         [](Tree& t) {
             t.c1->SetSiblingIndex(2);
             t.world.CreateNode("c4", t.C)->AddComponent<ClipPlayer>();
             t.A->AddComponent<ClipPlayer>();
         }},
        {"a destroyed node's place taken by a new one",
         [](Tree& t) {
             t.world.DestroyImmediate(t.a2);
             t.world.CreateNode("a5", t.A)->AddComponent<ClipPlayer>();
             t.a1->AddComponent<ClipPlayer>();
         }},
    };
    for (const Case& c : cases) {
        Tree t;
        t.ExpectWalkOrder(std::string(c.name) + " (before)");
        c.change(t);
        t.ExpectWalkOrder(c.name);
        t.rig.Step();
        t.ExpectWalkOrder(std::string(c.name) + " (after a frame)");
    }
}

TEST(KindMembers, AKindsVersionMovesWithItsMembersOnly) {
    Tree t;
    const auto version = [&] { return t.world.KindVersion(TreeKind::ClipPlayer); };
    std::uint64_t v = version();
    // Nodes without players come, go, move and turn on and off.
    SceneNode* other = t.world.CreateNode("other");
    SceneNode* leaf = t.world.CreateNode("leaf", other);
    leaf->SetParent(t.C);
    other->SetActive(false);
    t.world.Instantiate(*other);
    t.world.DestroyImmediate(other);
    t.rig.Step();
    EXPECT_EQ(version(), v);
    // A player's own node, a move above it, a copy with players, a destroy.
    const std::function<void()> changes[] = {
        [&] { t.c1->GetComponent<ClipPlayer>()->SetEnabled(false); },
        [&] { t.C->SetActive(false); },
        [&] { t.c2->SetSiblingIndex(0); },
        [&] { t.world.Instantiate(*t.B); },
        [&] { t.world.DestroyImmediate(t.B); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_NE(version(), v);
        v = version();
    }
}

TEST(KindMembers, ATagsVersionMovesWithTheNodesOfTheTag) {
    Tree t;
    const auto version = [&] { return t.world.TagVersion("UI/Login"); };
    std::uint64_t v = version();
    SceneNode* panel = t.world.CreateNode("panel", t.B);
    EXPECT_EQ(version(), v);
    const std::function<void()> changes[] = {
        [&] { panel->SetTag("UI/Login"); },
        [&] { panel->SetName("obj_login"); },
        [&] { t.B->SetActive(false); },
        [&] { t.B->SetParent(t.C); },
        [&] { t.world.Instantiate(*t.B); },
        [&] { panel->SetTag("UI/Other"); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_NE(version(), v);
        v = version();
    }
    // Other tags' nodes and untagged nodes leave it be.
    t.world.CreateNode("x", t.A)->SetTag("Player");
    t.C->SetActive(true);
    t.world.DestroyImmediate(t.A);
    EXPECT_EQ(version(), v);
}

TEST(KindMembers, TheMainCameraFollowsItsTagAndTreeOrder) {
    scenetest::Rig rig;
    World& world = rig.world;
    SceneNode* late = world.CreateNode("late");
    SceneNode* early = world.CreateNode("early");
    late->AddComponent<stage::CameraView>();
    early->AddComponent<stage::CameraView>();
    EXPECT_EQ(stage::CameraView::Main(world), nullptr);
    late->SetTag(stage::CameraView::kMainCameraTag);
    EXPECT_EQ(stage::CameraView::Main(world), late->GetComponent<stage::CameraView>());
    // The first in tree order wins once both are tagged; under the other
    // root it comes later.
    early->SetTag(stage::CameraView::kMainCameraTag);
    EXPECT_EQ(stage::CameraView::Main(world), late->GetComponent<stage::CameraView>());
    late->SetParent(early);
    EXPECT_EQ(stage::CameraView::Main(world), early->GetComponent<stage::CameraView>());
    early->GetComponent<stage::CameraView>()->SetEnabled(false);
    EXPECT_EQ(stage::CameraView::Main(world), late->GetComponent<stage::CameraView>());
}

// A recorded case: players made in an order far from the tree's, moved,
// reordered and copied; each player's clip fires one event with its node's
// label on the first frame, and the events come in tree order.
TEST(KindMembers, ClipEventsFireInTreeOrder) {
    stage::WorldFixture fx{{.frameDelta = 0.2, .assetRoot = {}, .seed = stage::ChanceSource::kDefaultSeed}};
    World& world = fx.GetWorld();
    auto log = std::make_shared<std::vector<std::string>>();
    const auto player = [&](SceneNode* n, const std::string& label) {
        auto* events = n->AddComponent<animtest::EventLog>(std::vector<std::string>{"Start"});
        events->log = log;
        stage::ClipInfo clip;
        clip.name = "swing";
        clip.length = 1.0f;
        clip.events = {{0.1f, "Start", label}};
        n->AddComponent<ClipPlayer>()->AddClip(clip, "swing");
    };
    SceneNode* r1 = world.CreateNode("R1");
    SceneNode* r2 = world.CreateNode("R2");
    player(world.CreateNode("a", r2), "a");
    player(world.CreateNode("b", r1), "b");
    SceneNode* c = world.CreateNode("c", r2);
    player(c, "c");
    c->SetSiblingIndex(0);
    SceneNode* d = world.CreateNode("d");
    player(d, "d");
    d->SetParent(r1);
    player(r2, "e");
    world.Instantiate(*r1);
    for (ClipPlayer* p : world.FindComponents<ClipPlayer>()) p->Play("swing");
    fx.Step();
    EXPECT_EQ(*log, (std::vector<std::string>{"Start:b", "Start:d", "Start:e", "Start:c", "Start:a", "Start:b",
                                              "Start:d"}));
}
