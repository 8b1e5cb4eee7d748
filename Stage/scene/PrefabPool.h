#pragma once
// The instances of one template inside a SpawnPool: spawned ones in spawn
// order and despawned ones waiting (inactive, under the pool's node) to be
// reused. The template must outlive the pool.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/PrefabPoolOptions.h"

#include <cstddef>
#include <deque>

namespace stage {

class NodeTemplate;
class SceneNode;

class PrefabPool {
public:
    PrefabPool(const NodeTemplate& source, PrefabPoolOptions options) : source_(&source), options_(options) {}

    const NodeTemplate& Source() const { return *source_; }
    const PrefabPoolOptions& Options() const { return options_; }
    std::size_t SpawnedCount() const;
    std::size_t DespawnedCount() const;

    // Fills the despawned list up to preloadAmount.
    void Preload(SceneNode& home);
    // Null when the limit refuses one.
    SceneNode* Spawn(SceneNode& home, const Vector3* position);
    // False when the node is not one of this pool's spawned instances.
    bool Despawn(SceneNode& home, SceneNode& node);
    void DestroyAll();

private:
    SceneNode* Make(SceneNode& home);
    SceneNode* TakeDespawned();
    void Cull();
    static void Prune(std::deque<NodeRef>& list);

    const NodeTemplate* source_;
    PrefabPoolOptions options_;
    std::deque<NodeRef> spawned_;
    std::deque<NodeRef> despawned_;
};

}  // namespace stage
