// The component entity's part bookkeeping: 1,000 skinned parts added to one
// character and taken out again in random order (each removal costs only the
// part's own list entries, however many parts came after it), and one
// combination of 8 parts into the character's mesh.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "HaldenEngine/Entity/ComponentEntity.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/Material.h"
#include "Stage/render/SkinnedRenderer.h"

namespace {

// A part renderer with a mesh of two sub-meshes and two materials.
std::shared_ptr<stage::SkinnedRenderer> PartRenderer() {
    auto smr = std::make_shared<stage::SkinnedRenderer>();
    auto mesh = std::make_shared<stage::GeometryBuffer>();
    // The two triangles share vertices 1 and 2, so four vertices serve both sub-meshes, and there
    // is one material for each sub-mesh.
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({1, 3, 2}, 1);
    smr->SetGeometry(mesh);
    smr->SetSharedMaterials({std::make_shared<stage::Material>(), std::make_shared<stage::Material>()});
    return smr;
}

// The entity is declared before the parts and is therefore destroyed after them, which matters
// because each part is given a pointer to it. The parts sit behind unique_ptr, so their addresses
// stay the same while the vector grows.
struct Character {
    Character() : entity(1, nullptr, eComponentEntity, std::make_shared<EntityBaseInfo>()) {
        for (int i = 0; i < 4; ++i) entity.m_ComponentEntityBones.emplace_back();
    }
    ComponentEntity entity;
    std::vector<std::unique_ptr<SkinnedComponent>> parts;
};

void BM_AddAndRemoveInRandomOrder(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto src = PartRenderer();
    const std::vector<std::int32_t> indices = {0, 1, 2, 3};
    // Seeded once outside the loop: successive iterations get different shuffles, yet a repeated
    // run goes through the same sequence.
    std::mt19937 rng(7);
    for (auto _ : state) {
        state.PauseTiming();
        Character c;
        for (int i = 0; i < count; ++i) {
            c.parts.push_back(std::make_unique<SkinnedComponent>(eComponent_SkinMesh_body, nullptr, -1, ""));
            // Clear takes no entity argument, so the part must already know which entity it
            // belongs to when the timed removal starts.
            c.parts.back()->m_parentEntity = &c.entity;
        }
        std::vector<int> order(count);
        for (int i = 0; i < count; ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), rng);
        state.ResumeTiming();
        for (auto& part : c.parts) c.entity.Combine(*part, indices, *src);
        for (int i : order) c.parts[i]->Clear();
        benchmark::DoNotOptimize(c.entity.m_wholeMaterials.size());
        state.PauseTiming();
        // The parts are destroyed off the clock, and while the entity they point to still exists.
        c.parts.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// The count grows fourfold per step: with a constant cost per part the time does too, whereas a
// removal that scanned all parts would push it towards sixteenfold.
BENCHMARK(BM_AddAndRemoveInRandomOrder)->Arg(250)->Arg(1000)->Arg(4000);

void BM_CombineEightParts(benchmark::State& state) {
    const auto src = PartRenderer();
    const std::vector<std::int32_t> indices = {0, 1, 2, 3};
    Character c;
    for (int i = 0; i < 8; ++i) {
        c.parts.push_back(std::make_unique<SkinnedComponent>(eComponent_SkinMesh_body, nullptr, -1, ""));
        c.parts.back()->m_parentEntity = &c.entity;
        c.entity.Combine(*c.parts.back(), indices, *src);
    }
    // One target takes every rebuild, and the parts were combined before the loop, so the time
    // covers Rebuild alone.
    stage::SkinnedRenderer target;
    for (auto _ : state) {
        c.entity.Rebuild(target);
        benchmark::DoNotOptimize(target.Geometry().get());
    }
}
BENCHMARK(BM_CombineEightParts);

}  // namespace

BENCHMARK_MAIN();
