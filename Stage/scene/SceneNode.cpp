/*
 * Keeps the tree of nodes consistent: parent links, sibling order, active flags, names, layers and
 * attached components. A parent owns its children through shared pointers while a child points
 * back with a raw pointer, so both sides are updated together, and roots are linked into the world
 * instead. Changes are reported to the world, which refreshes the affected subtree or component; a
 * detached node has a null world_ and skips those calls. Messages run operations by name on
 * components and must cope with those operations changing the tree.
 */
#include "Stage/scene/SceneNode.h"

#include "Stage/scene/ComponentAttaches.h"
#include "Stage/scene/LayoutVersion.h"
#include "Stage/scene/SceneChangeWake.h"
#include "Stage/scene/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstddef>
#include <new>

namespace stage {

namespace {
// Gives 0 for a zero divisor, so a parent scaled to zero on an axis does not put an infinity or
// NaN into a child's local scale.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

SceneNode::SceneNode(Key, World* world, SharedText name)
    : NodeLife(this), creationIndex_(World::NextCreationIndex()), world_(world), name_(std::move(name)) {}

namespace {

// Storage that starts a cache line.
template <class T>
struct NodeLineStart {
    // Both allocate and deallocate pass this alignment; memory obtained from the aligned operator
    // new has to be released by the matching aligned delete.
    static constexpr std::align_val_t kLine{64};
    using value_type = T;
    NodeLineStart() = default;
    // allocate_shared rebinds the allocator to its own block type, which holds the count and the
    // node together, and needs this conversion to do so.
    template <class U>
    NodeLineStart(const NodeLineStart<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kLine)); }
    void deallocate(T* p, std::size_t) noexcept { ::operator delete(p, kLine); }
    template <class U>
    bool operator==(const NodeLineStart<U>&) const noexcept {
        // The allocator has no state, so memory from one instance can be released by any other.
        return true;
    }
};

}  // namespace

std::shared_ptr<SceneNode> SceneNode::Make(World* world, SharedText name) {
    return std::allocate_shared<SceneNode>(NodeLineStart<SceneNode>{}, Key{}, world, std::move(name));
}

// Components and children may outlive the node when someone else still holds a shared pointer to
// them. Their raw back pointers are cleared here so that they do not dangle, but only where they
// still name this node.
SceneNode::~SceneNode() {
    for (auto& c : components_) {
        if (c->node_ == this) c->node_ = nullptr;
    }
    for (auto& ch : children_) {
        if (ch->parent_ == this) {
            ch->parent_ = nullptr;
            ch->placement_.NoteParentChanged();
        }
    }
}

const SharedText& SceneNode::UntaggedText() {
    // Built on first use, so every node made without a tag shares one record.
    static const SharedText untagged("Untagged");
    return untagged;
}

void SceneNode::SetName(const SharedText& name) {
    if (name_ == name) return;
    name_ = name;
    NoteRenamed();
}

void SceneNode::SetTag(const SharedText& tag) {
    if (tag_ == tag) return;
    // Must run while tag_ still holds the old value; NoteRenamed below reports the node again
    // under the new one.
    if (world_) world_->NoteTagged(*this);  // the old tag's searches
    tag_ = tag;
    NoteRenamed();
}

// A search by name or tag, and a kind's users that read its members' names
// and tags, see the new one.
void SceneNode::NoteRenamed() {
    if (!world_) return;
    world_->NoteTreeChanged();
    world_->NoteTagged(*this);
    for (const auto& c : components_) world_->NoteKindChanged(*c);
}

void SceneNode::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        spdlog::error("SceneNode {}: layer {} refused; layers are 0..31", Path(), layer);
        return;
    }
    // Setting the same layer again counts as no change, so LayerChanges stays put and a resting
    // pass is not woken.
    if (layer_ != layer) {
        if (placement_.Watched()) LayoutVersion::Note();
        ++layerChanges_;
        SceneChangeWake::Note();
    }
    layer_ = layer;
}

void SceneNode::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto& ch : children_) ch->SetLayerRecursively(layer);
}

// Walks up to the root, so one inactive ancestor makes the whole branch inactive while each node
// keeps its own flag.
bool SceneNode::ActiveInHierarchy() const {
    for (const SceneNode* n = this; n; n = n->parent_) {
        if (!n->activeSelf_) return false;
    }
    return true;
}

void SceneNode::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    // Descendants inherit activity, so the whole subtree is refreshed and not just this node.
    if (world_) world_->RefreshTree(*this);
}

void SceneNode::SetPersistent() {
    SceneNode* root = Root();
    if (root != this) {
        spdlog::warn("SceneNode {}: only a root can be kept across scenes; keeping its root {}", Path(),
                     root->Name());
    }
    root->persistent_ = true;
}

SceneNode* SceneNode::Root() {
    SceneNode* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

SceneNode* SceneNode::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

bool SceneNode::IsChildOf(const SceneNode& ancestor) const {
    for (const SceneNode* n = this; n; n = n->parent_) {
        if (n == &ancestor) return true;
    }
    return false;
}

bool SceneNode::SetParent(SceneNode* parent, bool keepWorld) {
    if (destroyed_) return false;
    if (parent == parent_) return true;
    if (parent) {
        // IsChildOf starts at the node itself, so this also refuses putting a node under itself.
        if (parent->destroyed_ || parent->world_ != world_ || parent->IsChildOf(*this)) {
            spdlog::error("SceneNode {}: cannot be put under {}", Path(), parent->Path());
            return false;
        }
    }
    // Read before the link changes, because the same local values give other world values under a
    // new parent.
    const Vector3 worldPos = placement_.WorldPosition();
    const Rotation worldRot = placement_.WorldRotation();
    const Vector3 worldScale = placement_.LossyScale();

    // The sibling list may hold the last owning pointer; self keeps the node alive between leaving
    // one list and joining the next.
    auto self = shared_from_this();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
    } else if (world_) {
        world_->UnlinkRoot(*this);
    }
    parent_ = parent;
    placement_.NoteParentChanged();
    if (world_) {
        world_->NoteTreeChanged();
        world_->NoteMoved(*this);
    }
    if (parent) {
        parent->children_.push_back(self);
    } else if (world_) {
        world_->LinkRoot(self);
    }
    if (keepWorld) {
        placement_.SetWorldPosition(worldPos);
        placement_.SetWorldRotation(worldRot);
        const Vector3 ps = parent ? parent->placement_.LossyScale() : Vector3(1.0f);
        // Local scale is the kept world scale divided by the new parent's: world 6 under a parent
        // of 3 gives 2, and under a parent of 0 gives 0.
        placement_.SetLocalScale({SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)});
    }
    if (world_) world_->RefreshTree(*this);
    return true;
}

// A scoped enum does not convert to bool, so passing a Reparent picks this overload. Asking for
// the current parent succeeds without relinking, yet ResetLocal still resets the local values.
bool SceneNode::SetParent(SceneNode* parent, Reparent mode) {
    if (!SetParent(parent, mode == Reparent::KeepWorld)) return false;
    if (mode == Reparent::ResetLocal) placement_.ResetLocal();
    return true;
}

std::size_t SceneNode::SiblingIndex() const {
    // A detached root has no list that contains it; its own children_ stands in, the search finds
    // nothing and the result is 0.
    const auto& sib = parent_ ? parent_->children_ : (world_ ? world_->roots_ : children_);
    for (std::size_t i = 0; i < sib.size(); ++i) {
        if (sib[i].get() == this) return i;
    }
    return 0;
}

void SceneNode::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;  // roots keep creation order: the tag search depends on it
    auto& sib = parent_->children_;
    auto self = shared_from_this();
    sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
    // The index counts positions after the node is taken out: moving A to 1 in A, B, C gives B, A,
    // C. Larger values are clamped to the end, which SetAsLastSibling relies on.
    if (index > sib.size()) index = sib.size();
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), self);
    if (world_) {
        world_->NoteTreeChanged();
        world_->NoteMoved(*this);
    }
}

void SceneNode::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size());
}

// Takes one name per round and steps down to the first living child that has it, without trying a
// later child of the same name if the rest of the path fails. An empty path gives this node.
SceneNode* SceneNode::FindChild(std::string_view path) const {
    const SceneNode* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "/a//b/" finds the same node as "a/b".
        if (part.empty()) continue;
        const SceneNode* next = nullptr;
        for (const auto& ch : cur->children_) {
            if (!ch->destroyed_ && ch->name_ == part) {
                next = ch.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<SceneNode*>(cur);
}

// Begins with the root's own name, whereas a path given to FindChild on that root begins with a
// child's name.
std::string SceneNode::Path() const {
    std::string p = name_;
    for (const SceneNode* n = parent_; n; n = n->parent_) p = n->name_.Str() + "/" + p;
    return p;
}

NodeComponent* SceneNode::AttachComponent(std::shared_ptr<NodeComponent> component) {
    if (!component) return nullptr;
    // A component belongs to one node for as long as node_ is set, so one that is already attached
    // is refused, even on this same node.
    if (destroyed_ || component->node_) {
        spdlog::error("SceneNode {}: component not added ({})", Path(),
                      destroyed_ ? "the node is destroyed" : "it is on another node");
        return nullptr;
    }
    // Set before the world hears of the component, so that it already knows its node when
    // registered and refreshed.
    component->node_ = this;
    NodeComponent* raw = component.get();
    components_.push_back(std::move(component));
    ComponentAttaches::Note();
    if (world_) {
        world_->RegisterComponent(*raw);
        world_->RefreshComponent(*raw);
    }
    return raw;
}

bool SceneNode::CallOnComponents(std::string_view method, const std::string& argument) {
    bool any = false;
    // A copy: an operation may add or remove components.
    auto comps = components_;
    for (auto& c : comps) {
        // Tested just before each call, so a component removed by an earlier operation in this
        // loop is skipped; one added meanwhile is not in the copy and is not called.
        if (c->destroyed_ || c->removalPending_) continue;
        if (c->Methods().Call(method, argument, true)) any = true;
    }
    return any;
}

bool SceneNode::SendMessage(std::string_view method, const std::string& argument) {
    const bool any = CallOnComponents(method, argument);
    if (!any) spdlog::warn("SceneNode {}: no component has an operation named \"{}\"; message ignored", Path(), method);
    return any;
}

bool SceneNode::BroadcastMessage(std::string_view method, const std::string& argument) {
    bool any = false;
    // Shared pointers keep waiting nodes alive while operations destroy or move parts of the tree.
    // Inactive nodes are visited too.
    std::vector<std::shared_ptr<SceneNode>> stack{shared_from_this()};
    while (!stack.empty()) {
        auto n = stack.back();
        stack.pop_back();
        if (n->destroyed_) continue;
        any |= n->CallOnComponents(method, argument);
        // Pushed in reverse so that the first child is popped first: a root with children A and B,
        // where A has A1, is visited as root, A, A1, B. Children are read after the node's own
        // operations, so ones added by those are reached.
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(*it);
    }
    if (!any) spdlog::warn("SceneNode {}: no component below has an operation named \"{}\"", Path(), method);
    return any;
}

}  // namespace stage
