#pragma once
// Named instance pools: a pool lives on a parent node (whose root is kept
// across world loads) and holds one PrefabPool per template. Spawning reuses a despawned
// instance or copies the template; despawning deactivates the instance and
// puts it back under the pool's node. The registry of pools is process-wide.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/PrefabPool.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class NodeTemplate;
class SceneNode;

class SpawnPool {
public:
    SpawnPool(std::string name, SceneNode& parent);

    // A new pool under that name on the parent; an existing pool of the name
    // is returned as it is.
    static SpawnPool* Create(SceneNode& parent, std::string name);
    static bool Has(std::string_view name);
    static SpawnPool* Find(std::string_view name);
    // Destroys the pool's instances and forgets it; false when there is none.
    static bool Destroy(std::string_view name);
    // Tests only.
    static void DestroyAll();

    const std::string& Name() const { return name_; }
    SceneNode* Node() const { return parent_.Get(); }

    // Null when the template has no pool here.
    PrefabPool* GetPrefabPool(const NodeTemplate& source) const;
    // The template's new pool, preloaded; null when it has one already.
    PrefabPool* CreatePrefabPool(const NodeTemplate& source, const PrefabPoolOptions& options);
    std::size_t PrefabPoolCount() const { return prefabPools_.size(); }

    // Active, at the template's own placement or at the position; null when
    // the node is gone or the template's pool refuses.
    SceneNode* Spawn(const NodeTemplate& source, const Vector3* position = nullptr);
    // False when the instance is none of this pool's.
    bool Despawn(SceneNode& instance);

private:
    std::string name_;
    NodeRef parent_;
    std::vector<std::unique_ptr<PrefabPool>> prefabPools_;
};

}  // namespace stage
