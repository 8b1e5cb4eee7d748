/*
 * Keeps a process-wide list of named pools and routes each spawn or despawn to the PrefabPool made
 * for that template. The first Spawn of a template makes its PrefabPool with default options, so
 * other options need CreatePrefabPool to be called before it. Spawning and despawning both stop
 * once the parent node is gone.
 */
#include "Stage/scene/SpawnPool.h"

#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"

#include <algorithm>

namespace stage {

namespace {

std::vector<std::unique_ptr<SpawnPool>>& Pools() {
    static std::vector<std::unique_ptr<SpawnPool>> pools;
    return pools;
}

auto FindIt(std::string_view name) {
    auto& pools = Pools();
    return std::find_if(pools.begin(), pools.end(), [&](const auto& p) { return p->Name() == name; });
}

}  // namespace

SpawnPool::SpawnPool(std::string name, SceneNode& parent) : name_(std::move(name)), parent_(&parent) {
    // World::ChangeScene destroys the roots not marked persistent, so the mark goes on the root
    // and keeps its whole tree.
    parent.Root()->SetPersistent();
}

SpawnPool* SpawnPool::Create(SceneNode& parent, std::string name) {
    // The given parent is ignored here, even when it differs from the existing pool's.
    if (SpawnPool* existing = Find(name)) return existing;
    Pools().push_back(std::make_unique<SpawnPool>(std::move(name), parent));
    return Pools().back().get();
}

bool SpawnPool::Has(std::string_view name) { return Find(name) != nullptr; }

SpawnPool* SpawnPool::Find(std::string_view name) {
    auto it = FindIt(name);
    return it != Pools().end() ? it->get() : nullptr;
}

bool SpawnPool::Destroy(std::string_view name) {
    auto it = FindIt(name);
    if (it == Pools().end()) return false;
    for (auto& p : (*it)->prefabPools_) p->DestroyAll();
    // The name may view the erased pool's own string, as in DestroyAll, so it is not read after
    // this.
    Pools().erase(it);
    return true;
}

void SpawnPool::DestroyAll() {
    while (!Pools().empty()) Destroy(Pools().back()->Name());
}

PrefabPool* SpawnPool::GetPrefabPool(const NodeTemplate& source) const {
    for (const auto& p : prefabPools_) {
        // Matched by address: two templates with equal content get separate pools.
        if (&p->Source() == &source) return p.get();
    }
    return nullptr;
}

PrefabPool* SpawnPool::CreatePrefabPool(const NodeTemplate& source, const PrefabPoolOptions& options) {
    if (GetPrefabPool(source) != nullptr) return nullptr;
    prefabPools_.push_back(std::make_unique<PrefabPool>(source, options));
    // Without a node the pool is still added, only not preloaded.
    if (SceneNode* home = Node()) prefabPools_.back()->Preload(*home);
    return prefabPools_.back().get();
}

SceneNode* SpawnPool::Spawn(const NodeTemplate& source, const Vector3* position) {
    SceneNode* home = Node();
    if (home == nullptr) return nullptr;
    PrefabPool* pool = GetPrefabPool(source);
    // Cannot give null here, since the lookup just found no pool for the template.
    if (pool == nullptr) pool = CreatePrefabPool(source, PrefabPoolOptions{});
    return pool->Spawn(*home, position);
}

bool SpawnPool::Despawn(SceneNode& instance) {
    SceneNode* home = Node();
    if (home == nullptr) return false;
    // Stops at the first pool that takes the instance back.
    return std::any_of(prefabPools_.begin(), prefabPools_.end(),
                       [&](const auto& p) { return p->Despawn(*home, instance); });
}

}  // namespace stage
