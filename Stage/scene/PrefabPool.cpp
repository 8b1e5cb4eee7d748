/*
 * Hands out instances of one template and takes them back for reuse. A node moves between two
 * lists: Spawn takes one from despawned_, or makes one, and appends it to spawned_; Despawn moves
 * it back, inactive, and may then cull. Both lists hold NodeRefs that go dead when a node is
 * destroyed elsewhere, so code that relies on a list's size or on a live front or back entry
 * prunes that list first.
 */
#include "Stage/scene/PrefabPool.h"

#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <algorithm>

namespace stage {

void PrefabPool::Prune(std::deque<NodeRef>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const NodeRef& r) { return r.Get() == nullptr; }),
               list.end());
}

std::size_t PrefabPool::SpawnedCount() const {
    return static_cast<std::size_t>(
        std::count_if(spawned_.begin(), spawned_.end(), [](const NodeRef& r) { return r.Get() != nullptr; }));
}

std::size_t PrefabPool::DespawnedCount() const {
    return static_cast<std::size_t>(
        std::count_if(despawned_.begin(), despawned_.end(), [](const NodeRef& r) { return r.Get() != nullptr; }));
}

SceneNode* PrefabPool::Make(SceneNode& home) {
    World* world = home.GetWorld();
    return world != nullptr ? world->Instantiate(*source_, &home) : nullptr;
}

void PrefabPool::Preload(SceneNode& home) {
    Prune(despawned_);
    // Live spawned instances count towards the amount: with preloadAmount 5, two spawned and one
    // waiting, two more are made.
    while (static_cast<int>(despawned_.size() + SpawnedCount()) < options_.preloadAmount) {
        if (options_.limitInstances && static_cast<int>(despawned_.size()) >= options_.limitAmount) break;
        SceneNode* n = Make(home);
        // Make gives null when home has no world; without this exit the loop would never end.
        if (n == nullptr) break;
        n->SetActive(false);
        despawned_.push_back(n->Ref());
    }
}

SceneNode* PrefabPool::TakeDespawned() {
    Prune(despawned_);
    if (despawned_.empty()) return nullptr;
    SceneNode* n = despawned_.front().Get();
    despawned_.pop_front();
    return n;
}

SceneNode* PrefabPool::Spawn(SceneNode& home, const Vector3* position) {
    Prune(spawned_);
    SceneNode* n = TakeDespawned();
    if (n == nullptr) {
        // The Prune above dropped dead references, so size() counts live nodes and the front taken
        // below is not null.
        const bool full = options_.limitInstances && static_cast<int>(spawned_.size()) >= options_.limitAmount;
        if (full && !(options_.limitFIFO && !spawned_.empty())) return nullptr;
        if (full) {
            // The oldest spawned instance is taken back and handed out again.
            n = spawned_.front().Get();
            spawned_.pop_front();
        } else {
            n = Make(home);
        }
    }
    if (n == nullptr) return nullptr;
    const Placement& own = source_->Root().GetPlacement();
    // A reused node still carries its last user's transform, so its local values are set again
    // from the template's root. The parent comes first because the world setters below work
    // relative to it.
    n->SetParent(&home, Reparent::KeepLocal);
    n->GetPlacement().SetLocalRotation(own.LocalRotation());
    n->GetPlacement().SetLocalScale(own.LocalScale());
    if (position != nullptr) {
        n->GetPlacement().SetWorldPosition(*position);
        n->GetPlacement().SetWorldRotation(Rotation{});
    } else {
        n->GetPlacement().SetLocalPosition(own.LocalPosition());
    }
    n->SetActive(true);
    spawned_.push_back(n->Ref());
    return n;
}

bool PrefabPool::Despawn(SceneNode& home, SceneNode& node) {
    auto it = std::find_if(spawned_.begin(), spawned_.end(), [&](const NodeRef& r) { return r.Get() == &node; });
    if (it == spawned_.end()) return false;
    spawned_.erase(it);
    node.SetActive(false);
    node.SetParent(&home, Reparent::KeepLocal);
    despawned_.push_back(node.Ref());
    // The node just queued sits at the back, where Cull takes from, so it may be destroyed here; a
    // caller must not touch it afterwards.
    Cull();
    return true;
}

void PrefabPool::Cull() {
    if (!options_.cullDespawned) return;
    Prune(despawned_);
    int culled = 0;
    // With cullAbove 50 and cullMaxPerPass 5, 58 waiting nodes shrink to 53; the next Despawn
    // makes 54 and culls four.
    while (static_cast<int>(despawned_.size()) > options_.cullAbove && culled < options_.cullMaxPerPass) {
        SceneNode* n = despawned_.back().Get();
        despawned_.pop_back();
        if (World* w = n->GetWorld()) w->DestroyImmediate(n);
        ++culled;
    }
}

void PrefabPool::DestroyAll() {
    for (auto* list : {&spawned_, &despawned_}) {
        for (const NodeRef& r : *list) {
            if (SceneNode* n = r.Get(); n != nullptr && n->GetWorld() != nullptr) n->GetWorld()->DestroyImmediate(n);
        }
        list->clear();
    }
}

}  // namespace stage
