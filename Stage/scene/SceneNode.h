#pragma once
// A node of a world: name, tag, layer, active flag, ordered children, a
// placement and components. Nodes are made by a World (or held detached in a
// NodeTemplate) and always owned through shared pointers; code that keeps a
// node across frames keeps a NodeRef.

#include "Stage/core/SharedText.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/Placement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace stage {

class World;

// How a node's transform is treated when it changes parent.
enum class Reparent {
    KeepWorld,   // world position, rotation and scale stay
    KeepLocal,   // local values stay (the node moves with its new parent)
    ResetLocal,  // local identity under the new parent
};

class SceneNode : public NodeLife, public std::enable_shared_from_this<SceneNode> {
public:
    static constexpr int kLayerCount = 32;

    // Use World::CreateNode; public only for Make.
    struct Key {
        explicit Key() = default;
    };
    SceneNode(Key, World* world, SharedText name);
    // A new node and its shared count in one allocation that starts a cache
    // line: the count a reference's liveness test reads, then the node's
    // first fields.
    static std::shared_ptr<SceneNode> Make(World* world, SharedText name);
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;
    ~SceneNode();

    const std::string& Name() const { return name_; }
    // A new name or tag moves the world's tree version: searches by them
    // keep what they found until it moves.
    void SetName(const SharedText& name);
    const std::string& Tag() const { return tag_; }
    void SetTag(const SharedText& tag);
    // The records themselves, which a copy of the node shares.
    const SharedText& NameText() const { return name_; }
    const SharedText& TagText() const { return tag_; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    // Moves each time any node's layer really changes.
    static std::uint64_t LayerChanges() { return layerChanges_; }
    // Layers are 0..31; another value is refused with a logged error.
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Survives World::ChangeScene. Only a root can be kept; asking on a
    // child keeps its root (with a logged warning).
    void SetPersistent();
    bool IsPersistent() const { return persistent_; }

    World* GetWorld() const { return world_; }
    NodeRef Ref() { return NodeRef(shared_from_this()); }
    std::uint64_t CreationIndex() const { return creationIndex_; }

    Placement& GetPlacement() { return placement_; }
    const Placement& GetPlacement() const { return placement_; }

    // Hierarchy. Parenting under itself, under a descendant, under a node of
    // another world or a destroyed node is refused with a logged error.
    SceneNode* Parent() const { return parent_; }
    SceneNode* Root();
    std::size_t ChildCount() const { return children_.size(); }
    SceneNode* Child(std::size_t index) const;
    const std::vector<std::shared_ptr<SceneNode>>& Children() const { return children_; }
    // keepWorld: the world position, rotation and scale stay; otherwise the
    // local values stay.
    bool SetParent(SceneNode* parent, bool keepWorld = true);
    bool SetParent(SceneNode* parent, Reparent mode);
    bool IsChildOf(const SceneNode& ancestor) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of child names ("a/b/c"), active or not; null
    // when a step is missing. The first child of a name wins.
    SceneNode* FindChild(std::string_view path) const;
    // Names from the root down, joined by "/".
    std::string Path() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    NodeComponent* AttachComponent(std::shared_ptr<NodeComponent> component);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->removalPending_ || c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T* t) { out.push_back(t); });
        return out;
    }
    // f(component) for each of the kind on this node, in order, without a
    // list (a per-frame caller allocates nothing); f adds and removes no
    // component.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        for (const auto& c : components_) {
            if (c->removalPending_ || c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) f(t);
        }
    }
    // The same on this node, then on the descendants depth-first; inactive
    // nodes are skipped unless asked for.
    template <class T, class F>
    void ForEachComponentInChildren(F&& f, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        ForEachComponent<T>(f);
        for (const auto& ch : children_) ch->template ForEachComponentInChildren<T>(f, includeInactive);
    }
    // This node first, then descendants depth-first; inactive nodes are
    // skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : children_) {
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneNode* n = this; n; n = n->parent_) {
            if (T* t = n->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<NodeComponent>>& Components() const { return components_; }

    // Calls the operation on every component of this node that has it, with
    // the text argument. False (and a logged warning) when none has it.
    bool SendMessage(std::string_view method, const std::string& argument = {});
    // The same on this node and every descendant.
    bool BroadcastMessage(std::string_view method, const std::string& argument = {});

private:
    friend class World;
    friend class NodeTemplate;
    friend class Placement;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        ForEachComponentInChildren<T>([&](T* t) { out.push_back(t); }, includeInactive);
    }
    bool CallOnComponents(std::string_view method, const std::string& argument);
    static const SharedText& UntaggedText();
    void NoteRenamed();

    // (The destroyed mark is NodeLife's, at the node's start.) A standing
    // node's checks read the destroyed mark, the creation index and the
    // placement's kept chain: with the shared count in front of them (Make)
    // they share one cache line.
    std::uint64_t creationIndex_ = 0;
    Placement placement_{*this};
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroyPending_ = false;
    int layer_ = 0;
    static inline std::uint64_t layerChanges_ = 0;
    World* world_;
    // Every copy of a template holds the same names and tags: one record
    // each in the process.
    SharedText name_;
    SharedText tag_ = UntaggedText();
    SceneNode* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneNode>> children_;
    std::vector<std::shared_ptr<NodeComponent>> components_;
};

}  // namespace stage
