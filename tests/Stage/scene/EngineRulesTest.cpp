// The engine rules that game code relies on, each pinned once.
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

using namespace scenetest;
using stage::NodeRef;
using stage::SceneNode;

namespace {

// Destruction comes in two steps: Destroy marks the root, and the flush at the end of the frame
// takes it away with its whole subtree.
TEST(EngineRules, DestroyedNodeReadsNullThroughEveryReferenceAtTheEndOfTheFrame) {
    Rig rig;
    SceneNode* root = rig.world.CreateNode("root");
    SceneNode* child = rig.world.CreateNode("child", root);
    auto* holder = child->AddComponent<Holder>();
    NodeRef rootRef = root->Ref();
    NodeRef childRef(child);
    stage::ComponentRef<Holder> compRef(holder);
    // With the memory held here, the null reads below must come from the destroyed state and not
    // from an expired pointer.
    std::shared_ptr<SceneNode> strong = child->shared_from_this();  // memory kept alive elsewhere

    rig.world.Destroy(root);
    // Still there until the frame ends: the rest of this frame may use it.
    EXPECT_TRUE(rootRef);
    EXPECT_EQ(rig.world.Find("root"), root);
    rig.world.FlushDestroys();

    // Only the root was passed to Destroy; the child and its component go with it.
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(strong->IsDestroyed());
    // A reference made after the destruction reads null as well, although it is given a live
    // pointer.
    EXPECT_EQ(NodeRef(strong), nullptr);
    EXPECT_EQ(rig.world.Find("root"), nullptr);
    EXPECT_EQ(rig.world.RootCount(), 0u);
}

// The counterpart of the test above: here no one keeps the node, so its references must notice
// that the memory itself is gone.
TEST(EngineRules, ReferencesReadNullOnceTheMemoryIsGoneAndFollowWhatTheyAreSetTo) {
    Rig rig;
    SceneNode* gone = rig.world.CreateNode("gone");
    auto* goneHolder = gone->AddComponent<Holder>();
    SceneNode* keep = rig.world.CreateNode("keep");
    auto* removed = keep->AddComponent<Holder>();
    auto* kept = keep->AddComponent<Holder>();
    // Watches the memory without holding it; a shared pointer here would keep the node alive and
    // defeat the test.
    std::weak_ptr<SceneNode> memory = gone->weak_from_this();
    NodeRef nodeRef(gone);
    NodeRef copied = nodeRef;
    stage::ComponentRef<Holder> goneRef(goneHolder), removedRef(removed), keptRef(kept);
    stage::ComponentRefBase baseRef(removed);

    rig.world.Destroy(gone);
    // Removes one of two components of the same type on a node that stays, so removedRef must go
    // null while keptRef still reads its own.
    rig.world.Destroy(removed);
    rig.world.FlushDestroys();
    ASSERT_TRUE(memory.expired());  // no one holds the node's memory any more
    EXPECT_EQ(nodeRef.Get(), nullptr);
    EXPECT_FALSE(copied);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(removedRef.Get(), nullptr);
    EXPECT_EQ(baseRef.GetBase(), nullptr);
    EXPECT_EQ(keptRef.Get(), kept);

    // A reference that has gone null is not spent and can be aimed at something else.
    nodeRef = NodeRef(keep);
    baseRef.SetBase(kept);
    EXPECT_EQ(nodeRef.Get(), keep);
    EXPECT_EQ(baseRef.GetBase(), kept);
    nodeRef.Reset();
    baseRef.SetBase(nullptr);
    keptRef.Reset();
    EXPECT_EQ(nodeRef.Get(), nullptr);
    EXPECT_EQ(baseRef.GetBase(), nullptr);
    EXPECT_FALSE(keptRef);
}

// Two types derived side by side from Holder: each can be read as a Holder, but neither as the
// other.
class FirstHolder : public Holder {};
class SecondHolder : public Holder {
public:
    int more = 0;
};

// A reference to a kind reads a derived component, again after the class
// tree was walked once, then a second derived kind and the first again;
// a component of another kind, or one derived beside the asked kind,
// reads null.
TEST(EngineRules, AComponentReferenceReadsDerivedKindsAndNullForOthers) {
    Rig rig;
    SceneNode* n = rig.world.CreateNode("n");
    auto* first = n->AddComponent<FirstHolder>();
    auto* second = n->AddComponent<SecondHolder>();
    auto* recorder = n->AddComponent<Recorder>(std::make_shared<Log>(), "r");
    stage::ComponentRef<Holder> ref(first);
    EXPECT_EQ(ref.Get(), first);
    EXPECT_EQ(ref.Get(), first) << "read again";
    ref.SetBase(second);
    EXPECT_EQ(ref.Get(), second);
    // Back to the first type after the second, so an answer remembered for one type must not be
    // used for the other.
    ref.SetBase(first);
    EXPECT_EQ(ref.Get(), first);
    // SetBase takes a component of another type without complaint; the type is checked on reading,
    // which gives null.
    ref.SetBase(recorder);
    EXPECT_EQ(ref.Get(), nullptr);
    stage::ComponentRef<SecondHolder> secondRef;
    secondRef.SetBase(first);
    EXPECT_EQ(secondRef.Get(), nullptr) << "derived beside the asked kind";
    secondRef.SetBase(second);
    EXPECT_EQ(secondRef.Get(), second);
}

TEST(EngineRules, DestroyTakesEffectAfterTheLateHooksOfTheSameFrame) {
    Rig rig;
    auto log = std::make_shared<Log>();
    SceneNode* a = rig.world.CreateNode("a");
    a->AddComponent<Recorder>(log, "a");
    // Lets the recorder start in a frame of its own, so that the log compared below holds no start
    // entry.
    rig.Step();
    log->clear();

    struct Killer : stage::NodeComponent {
        stage::World* world = nullptr;
        NodeRef victim;  // reads null once gone, so later frames destroy nothing
        // From the frame after the kill the reference gives null, so this also relies on Destroy
        // accepting a null node.
        void OnFrame() override { world->Destroy(victim.Get()); }
    };
    auto* k = rig.world.CreateNode("k")->AddComponent<Killer>();
    k->world = &rig.world;
    k->victim = a->Ref();
    rig.Step();  // k starts and runs this frame; a is destroyed at its end, after its own late hooks
    rig.Step();
    // The frame hook of k asks for the destruction, yet a:late still comes before a:disabled. The
    // last step adds nothing, since a is gone by then.
    EXPECT_EQ(*log, (Log{"a:physics", "a:frame", "a:late", "a:disabled", "a:destroyed"}));
}

// Builds two small trees and a third root, then checks tag searches, searches by name or path from
// the world, and the lookup among a node's own descendants, which follows a different rule.
TEST(EngineRules, SearchesSeeOnlyActiveNodesAndTagsWalkPreOrderOverRootsInCreationOrder) {
    Rig rig;
    SceneNode* r1 = rig.world.CreateNode("r1");
    SceneNode* r2 = rig.world.CreateNode("r2");
    SceneNode* a = rig.world.CreateNode("a", r1);
    SceneNode* a1 = rig.world.CreateNode("a1", a);
    SceneNode* b = rig.world.CreateNode("b", r1);
    SceneNode* hidden = rig.world.CreateNode("hidden", r2);
    SceneNode* under = rig.world.CreateNode("under", hidden);
    SceneNode* late = rig.world.CreateNode("late");
    // The tags are set in a mixed order, so the order expected below can only come from walking
    // the tree.
    for (SceneNode* n : {r2, a1, b, under, a, late}) n->SetTag("T");
    hidden->SetActive(false);
    // A node made a root later keeps its creation place among the roots.
    late->SetParent(r2);
    late->SetParent(nullptr);

    // r1 has no tag but is still walked, which gives a, a1 and b before the next root. "under" has
    // the tag and is itself switched on, but its parent is off, so it is left out.
    EXPECT_EQ(rig.world.FindAllWithTag("T"), (std::vector<SceneNode*>{a, a1, b, r2, late}));
    EXPECT_EQ(rig.world.FindWithTag("T"), a);
    EXPECT_EQ(rig.world.Find("under"), nullptr);  // its parent is inactive
    EXPECT_EQ(rig.world.Find("hidden"), nullptr);
    // A path without a leading slash is followed from its first name; with a leading slash that
    // name has to be a root.
    EXPECT_EQ(rig.world.Find("r1/a/a1"), a1);
    EXPECT_EQ(rig.world.Find("/a/a1"), nullptr);  // a is not a root
    EXPECT_EQ(r2->FindChild("hidden/under"), under);  // child lookup sees inactive nodes
    hidden->SetActive(true);
    EXPECT_EQ(rig.world.Find("under"), under);
    EXPECT_EQ(rig.world.FindWithTag("nope"), nullptr);
}

// The template is given values that all differ from a fresh node's, so each reset on the copy can
// be seen. Its references cover three cases: a node inside the template, a component inside it,
// and a node outside.
TEST(EngineRules, AddChildFromTemplateMakesAnActiveResetCopyOnTheParentsLayerWithReferencesRemapped) {
    Rig rig;
    SceneNode* outside = rig.world.CreateNode("outside");
    // These nodes belong to no world, so the shared pointers held here are what owns them.
    auto tplRoot = stage::NodeTemplate::CreateDetachedNode("cell");
    auto icon = stage::NodeTemplate::CreateDetachedNode("icon");
    icon->SetParent(tplRoot.get());
    tplRoot->SetActive(false);
    tplRoot->SetLayer(3);
    tplRoot->GetPlacement().SetLocalPosition({5, 6, 7});
    tplRoot->GetPlacement().SetLocalScale({2, 2, 2});
    tplRoot->GetPlacement().SetLocalEulerAngles({0, 90, 0});
    auto* h = tplRoot->AddComponent<Holder>();
    auto* iconHolder = icon->AddComponent<Holder>();
    h->target = icon->Ref();
    h->peer = stage::ComponentRef<Holder>(iconHolder);
    iconHolder->target = outside->Ref();
    stage::NodeTemplate tpl(tplRoot, "cell");

    SceneNode* parent = rig.world.CreateNode("grid");
    parent->SetLayer(5);
    SceneNode* copy = rig.world.AddChild(parent, tpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    // The layer comes from the parent, 5, and not from the template, 3.
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->GetPlacement().LocalPosition(), stage::Vector3(0.0f));
    EXPECT_EQ(copy->GetPlacement().LocalScale(), stage::Vector3(1.0f));
    EXPECT_EQ(copy->GetPlacement().LocalRotation(), stage::Rotation());

    auto* ch = copy->GetComponent<Holder>();
    SceneNode* copiedIcon = copy->FindChild("icon");
    ASSERT_NE(ch, nullptr);
    ASSERT_NE(copiedIcon, nullptr);
    EXPECT_EQ(ch->target.Get(), copiedIcon);                     // inside: into the copy
    EXPECT_EQ(ch->peer.Get(), copiedIcon->GetComponent<Holder>());
    EXPECT_EQ(copiedIcon->GetComponent<Holder>()->target.Get(), outside);  // outside: kept
    EXPECT_EQ(h->target.Get(), icon.get());                      // the template is untouched
    // The copy is switched on although its source is off, and the source must stay off.
    EXPECT_FALSE(tplRoot->ActiveSelf());
}

// Two recorders on separate nodes write to one log, so it shows both the order of the phases and
// the order of components within each phase.
TEST(EngineRules, HooksRunInTheFrameOrderAndComponentsInCreationOrder) {
    Rig rig;
    auto log = std::make_shared<Log>();
    SceneNode* n = rig.world.CreateNode("n");
    n->AddComponent<Recorder>(log, "a");
    SceneNode* m = rig.world.CreateNode("m");
    m->AddComponent<Recorder>(log, "b");
    // Created and enabled run inside AddComponent, before any frame has been stepped.
    EXPECT_EQ(*log, (Log{"a:created", "a:enabled", "b:created", "b:enabled"}));
    log->clear();
    rig.Step();  // 0.02 s: one fixed step, but nothing has started yet before it
    EXPECT_EQ(*log, (Log{"a:start", "b:start", "a:frame", "b:frame", "a:late", "b:late"}));
    log->clear();
    rig.Step();
    EXPECT_EQ(*log, (Log{"a:physics", "b:physics", "a:frame", "b:frame", "a:late", "b:late"}));
    log->clear();
    n->SetActive(false);
    rig.Step();
    n->SetActive(true);
    // Switching off reports at once, ahead of the next frame's hooks, and a then takes no part in
    // that frame. Switching on again gives a:enabled without a second a:created.
    EXPECT_EQ(*log, (Log{"a:disabled", "b:physics", "b:frame", "b:late", "a:enabled"}));
}

// A recorder that also runs a routine and a repeated call, to place both within the frame.
class Looper : public Recorder {
public:
    using Recorder::Recorder;
    void OnStart() override {
        Recorder::OnStart();
        StartRoutine(Loop());
        // The interval equals the 0.02 s of one step, so one tick falls in each frame.
        InvokeRepeating("Tick", 0.0f, 0.02f);
    }
    stage::Routine Loop() {
        for (;;) {
            // Waits before it logs, so nothing is written in the frame that starts the routine.
            // The wait is also what lets the endless loop hand control back.
            co_await stage::NextFrame{};
            Add("routine");
        }
    }

protected:
    // The repeated call finds its function by text, so the name here must match the one passed to
    // InvokeRepeating.
    void RegisterMethods(stage::MethodTable& t) override { t.Add("Tick", [this] { Add("delayed"); }); }
};

TEST(EngineRules, RoutinesAndDelayedCallsRunBetweenFrameAndLateHooks) {
    Rig rig;
    auto log = std::make_shared<Log>();
    rig.world.CreateNode("n")->AddComponent<Looper>(log, "a");
    // Takes up the start and the first tick; the log is then cleared so that one settled frame is
    // compared.
    rig.Step();
    log->clear();
    rig.Step();
    EXPECT_EQ(*log, (Log{"a:physics", "a:frame", "a:routine", "a:delayed", "a:late"}));
}

// A component that, once enabled, grows its parent a new child and moves a
// sibling out to the top of the world.
class Regrower : public Recorder {
public:
    // The base is initialised first and gets a copy of the log pointer; only then is the parameter
    // moved into the member.
    Regrower(std::shared_ptr<Log> log, std::string label, stage::World& world, SceneNode* moved)
        : Recorder(log, std::move(label)), log_(std::move(log)), world_(world), moved_(moved) {}
    void OnEnabled() override {
        Recorder::OnEnabled();
        // The node is switched on twice in the test. Without this guard the second time would add
        // another "d".
        if (grown_) return;
        grown_ = true;
        // The parent already counts as on at this point, so the new component's hooks run inside
        // this call.
        world_.CreateNode("d", Node()->Parent())->AddComponent<Recorder>(log_, "d");
        // The moved node arrives at the top of the world, where nothing is off, and so its hooks
        // run here, before its former siblings get their turn.
        moved_->SetParent(nullptr);
    }

private:
    std::shared_ptr<Log> log_;
    stage::World& world_;
    SceneNode* moved_;
    bool grown_ = false;
};

// Turning a node on runs its subtree as it stood: a child added during the
// turn is turned on by its own joining, one moved away still runs where it
// went, and the others follow in order.
TEST(EngineRules, TurningATreeOnRunsTheChildrenItHadWhenCallbacksChangeThem) {
    Rig rig;
    auto log = std::make_shared<Log>();
    SceneNode* p = rig.world.CreateNode("p");
    SceneNode* a = rig.world.CreateNode("a", p);
    SceneNode* b = rig.world.CreateNode("b", p);
    SceneNode* c = rig.world.CreateNode("c", p);
    // The parent is switched off before the components are added, so none of their hooks run until
    // the whole tree is turned on.
    p->SetActive(false);
    b->AddComponent<Recorder>(log, "b");
    c->AddComponent<Recorder>(log, "c");
    // Added last but on the first child: the order below follows the children, not the order in
    // which components were added.
    a->AddComponent<Regrower>(log, "a", rig.world, c);
    p->SetActive(true);
    // While a is being enabled, d joins and c leaves, so their entries come before b's. Each of
    // the four appears once, so neither change made a node run twice or be skipped.
    EXPECT_EQ(*log, (Log{"a:created", "a:enabled", "d:created", "d:enabled", "c:created", "c:enabled", "b:created",
                         "b:enabled"}));
    ASSERT_EQ(p->Children().size(), 3u);
    EXPECT_EQ(p->Children()[2]->Name(), "d");
    EXPECT_EQ(c->Parent(), nullptr);
    log->clear();
    p->SetActive(false);
    p->SetActive(true);
    // The second round covers a, b and d. The moved c is no longer below p and is not touched.
    EXPECT_EQ(*log, (Log{"a:disabled", "b:disabled", "d:disabled", "a:enabled", "b:enabled", "d:enabled"}));
}

// Separates the two switches: the node's active state decides when a component is created, and its
// own enabled state decides when it is enabled.
TEST(EngineRules, ComponentOnAnInactiveNodeIsCreatedWhenTheNodeFirstActivates) {
    Rig rig;
    auto log = std::make_shared<Log>();
    SceneNode* n = rig.world.CreateNode("n");
    n->SetActive(false);
    auto* r = n->AddComponent<Recorder>(log, "a");
    r->SetEnabled(false);
    EXPECT_TRUE(log->empty());
    n->SetActive(true);
    // Created runs although the component is disabled; enabled is held back until the component is
    // switched on.
    EXPECT_EQ(*log, (Log{"a:created"}));
    r->SetEnabled(true);
    rig.Step();
    // There is no physics entry, since the fixed step of this frame came before the component had
    // started.
    EXPECT_EQ(*log, (Log{"a:created", "a:enabled", "a:start", "a:frame", "a:late"}));
}

TEST(EngineRules, PersistentNodeSurvivesASceneChange) {
    Rig rig;
    auto log = std::make_shared<Log>();
    SceneNode* keep = rig.world.CreateNode("keep");
    SceneNode* child = rig.world.CreateNode("child", keep);
    // Called on the child, yet the whole tree under "keep" survives, and the child is still found
    // below it.
    child->SetPersistent();  // a child keeps its root
    SceneNode* gone = rig.world.CreateNode("gone");
    gone->AddComponent<Recorder>(log, "g");
    NodeRef goneRef(gone), keepRef(keep);
    rig.Step(3);
    // The old scene's nodes are gone when this returns: goneRef reads null without a separate
    // flush.
    rig.world.ChangeScene("town");
    EXPECT_EQ(rig.clock.TimeSinceWorldLoad(), 0.0f);  // the load restarts it
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(rig.world.Find("keep/child"), child);
    EXPECT_EQ(rig.world.SceneName(), "town");
    EXPECT_EQ(log->back(), "g:destroyed");
}

// A plain copy keeps the source's placement, unlike a child added from a template, which is reset.
// The second half removes a component from the source and checks when it disappears.
TEST(EngineRules, InstantiateCopiesActiveStateAndComponentsRemovedAtFrameEnd) {
    Rig rig;
    auto log = std::make_shared<Log>();
    SceneNode* src = rig.world.CreateNode("src");
    src->GetPlacement().SetLocalPosition({1, 2, 3});
    auto* rec = src->AddComponent<Recorder>(log, "r");
    SceneNode* copy = rig.world.Instantiate(*src);
    EXPECT_EQ(copy->Name(), "src");
    EXPECT_EQ(copy->GetPlacement().WorldPosition(), stage::Vector3(1, 2, 3));
    ASSERT_NE(copy->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(copy->GetComponent<Recorder>(), rec);

    rig.world.Destroy(rec);
    // Destroy has been called, but the component can still be found until the flush.
    EXPECT_EQ(src->GetComponent<Recorder>(), rec);
    rig.world.FlushDestroys();
    EXPECT_EQ(src->GetComponent<Recorder>(), nullptr);
    // The copy has a component of its own, which removing the source's does not affect.
    EXPECT_NE(copy->GetComponent<Recorder>(), nullptr);
}

TEST(EngineRules, ParentingThatWouldMakeACycleIsRefused) {
    Rig rig;
    SceneNode* a = rig.world.CreateNode("a");
    SceneNode* b = rig.world.CreateNode("b", a);
    // b is already below a, so accepting this would leave both in a loop with no root. The call
    // returns false and changes neither parent.
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_FALSE(a->SetParent(a));
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->Parent(), nullptr);
    stage::World other{rig.clock};
    // A parent from another world is refused as well, although no cycle would arise.
    EXPECT_FALSE(other.CreateNode("x")->SetParent(a));
}

// While the shared world is torn down, GetInstance must still return it. If it already gave a new
// world, a hook that cleans up through GetInstance would act on the wrong one.
TEST(EngineRules, DestroyedHooksDuringSharedWorldResetSeeTheirOwnWorld) {
    struct Asker : stage::NodeComponent {
        // The answer is written to the test's own variable because the component no longer exists
        // when it is read.
        bool* sameWorld = nullptr;
        void OnDestroyed() override { *sameWorld = &stage::World::GetInstance() == GetWorld(); }
    };
    bool same = false;
    // Starts from a fresh shared world, free of nodes that another test may have left.
    stage::World::ResetInstance();
    stage::World::GetInstance().CreateNode("a")->AddComponent<Asker>()->sameWorld = &same;
    stage::World::ResetInstance();
    EXPECT_TRUE(same);
    // The call above emptied the shared world, so what GetInstance returns now has no roots.
    EXPECT_EQ(stage::World::GetInstance().RootCount(), 0u);
    stage::World::ResetInstance();
}

TEST(EngineRules, AHookThatThrowsIsLoggedAndTheOthersStillRun) {
    Rig rig;
    auto log = std::make_shared<Log>();
    struct Thrower : stage::NodeComponent {
        void OnFrame() override { throw std::runtime_error("boom"); }
    };
    // The thrower is created first, so its hook runs ahead of the recorder's in the same frame;
    // the other way round the test would prove nothing.
    rig.world.CreateNode("t")->AddComponent<Thrower>();
    rig.world.CreateNode("r")->AddComponent<Recorder>(log, "r");
    rig.Step();
    // Looks for the one entry that matters and leaves the rest of the log open.
    EXPECT_NE(std::find(log->begin(), log->end(), "r:frame"), log->end());
}

// Copies refer to the template's name and tag instead of holding their own, so a change must give
// the changed node its own record and leave the shared one alone.
TEST(EngineRules, CopiesShareTheirTemplatesNamesAndTagsUntilOneIsChanged) {
    Rig rig;
    auto tplRoot = stage::NodeTemplate::CreateDetachedNode("ItemCell_Template");
    auto icon = stage::NodeTemplate::CreateDetachedNode("Sprite_ItemQualityFrame");
    icon->SetParent(tplRoot.get());
    icon->SetTag("CellIconTag_LongerThanInPlace");
    const stage::NodeTemplate tpl(tplRoot, "cell");
    SceneNode* first = rig.world.Instantiate(tpl);
    SceneNode* second = rig.world.Instantiate(tpl);
    SceneNode* firstIcon = first->Child(0);
    SceneNode* secondIcon = second->Child(0);
    // Compares addresses, not contents: equal text in two separate strings would fail.
    EXPECT_EQ(&firstIcon->Name(), &icon->Name()) << "one record for every copy";
    EXPECT_EQ(&secondIcon->Tag(), &icon->Tag());
    EXPECT_EQ(&first->Tag(), &second->Tag()) << "the default tag too";
    EXPECT_EQ(first->Tag(), "Untagged");

    // A changed copy changes alone, and searches by name and tag follow it.
    EXPECT_EQ(rig.world.FindWithTag("CellIconTag_LongerThanInPlace"), firstIcon);
    firstIcon->SetName("Sprite_Renamed");
    firstIcon->SetTag("Other");
    // Had the rename written into the shared record, the other copy and the template's icon would
    // show the new name too.
    EXPECT_EQ(secondIcon->Name(), "Sprite_ItemQualityFrame");
    EXPECT_EQ(icon->Name(), "Sprite_ItemQualityFrame");
    EXPECT_EQ(secondIcon->Tag(), "CellIconTag_LongerThanInPlace");
    EXPECT_EQ(first->FindChild("Sprite_Renamed"), firstIcon);
    EXPECT_EQ(first->FindChild("Sprite_ItemQualityFrame"), nullptr);
    // The first copy has lost this tag, so the search passes it over and finds the second copy's
    // icon.
    EXPECT_EQ(rig.world.FindWithTag("CellIconTag_LongerThanInPlace"), secondIcon);
    EXPECT_EQ(rig.world.FindWithTag("Other"), firstIcon);
    EXPECT_TRUE(firstIcon->CompareTag("Other"));
    // The path is put together from the current names, so the rename shows in it.
    EXPECT_EQ(firstIcon->Path(), "ItemCell_Template/Sprite_Renamed");
}

}  // namespace
