/*
 * Plants grass around buildings and paints the ground along their outline, keeping enough per
 * build to take it back. Both operations first obtain the terrain, which also snapshots it before
 * the first change, then undo the same build's earlier work and apply the new. Grass cells are
 * counted across builds, while painting saves the weights under each patch. Recover writes the
 * snapshots back.
 */
#include "MapGenerator/TerrainDetail.h"

#include <algorithm>
#include <cmath>

#include "Stage/core/ChanceSource.h"
#include "Stage/physics/Collider.h"
#include "Stage/scene/World.h"

void TerrainDetail::InitTerrain() {
    stage::TerrainField* t = stage::TerrainField::Active(stage::World::GetInstance());
    terrain = stage::ComponentRef(t);
    if (t != nullptr) CreateBackup(*t);
}

void TerrainDetail::CreateBackup(stage::TerrainField& t) {
    const int res = t.DetailResolution();
    GrassBackupMap = t.DetailLayerCount() > 0 ? t.GetDetailLayer(0, 0, res, res, 0) : std::vector<int>{};
    TilesAlphaBackUp = t.GetAlphamaps(0, 0, t.AlphamapWidth(), t.AlphamapHeight());
    for (int layer = 0; layer < t.DetailLayerCount(); ++layer) {
        BackUpRec.push_back(GrassRecord{t.GetDetailLayer(0, 0, res, res, layer)});
    }
    // The counts describe grass planted since the last snapshot, so they start again with a new
    // one.
    PlantInfos.clear();
}

stage::TerrainField* TerrainDetail::EnsureTerrain() {
    // Finding the terrain and backing it up happen together, so callers that edit must come
    // through here.
    if (terrain.Get() == nullptr) InitTerrain();
    return terrain.Get();
}

// Works on the caller's copy of the layer, which the caller must write back. A cell wanted by two
// builds goes from count 2 to 1 and keeps its grass; it is cleared when the last one leaves.
void TerrainDetail::UndoPlanting(std::uint64_t BuildID, std::vector<int>& layer) {
    std::vector<int>& planted = BuildPlanted[BuildID];
    for (const int cell : planted) {
        auto it = PlantInfos.find(cell);
        // Another build's footprint may have erased the entry since, as PlantGrass does for cells
        // under the collider.
        if (it == PlantInfos.end()) continue;
        std::erase(it->second.BuildIDs, BuildID);
        if (--it->second.iPlantedCount < 1) {
            PlantInfos.erase(it);
            layer[static_cast<std::size_t>(cell)] = 0;
        }
    }
    planted.clear();
}

void TerrainDetail::PlantGrass(const stage::Collider& collider, std::uint64_t BuildID, int radius, int iLayer) {
    stage::TerrainField* t = EnsureTerrain();
    if (t == nullptr || iLayer < 0 || iLayer >= t->DetailLayerCount()) return;
    const int res = t->DetailResolution();
    // Detail cells per world unit, used for x and z alike, so the terrain is taken to be square
    // with its corner at the origin. A resolution of 1024 over 512 units gives 2, and bounds of 10
    // to 20 become cells 20 to 40.
    const float s = static_cast<float>(res) / t->Size().x;
    const stage::Bounds b = collider.WorldBounds();
    const float minX = s * b.Min().x;
    const float maxX = s * b.Max().x;
    const float minZ = s * b.Min().z;
    const float maxZ = s * b.Max().z;
    std::vector<int> layer = t->GetDetailLayer(0, 0, res, res, iLayer);
    // Undone before replanting, so calling again for a moved building does not count its cells
    // twice.
    UndoPlanting(BuildID, layer);
    std::vector<int>& planted = BuildPlanted[BuildID];

    const auto r = static_cast<float>(radius);
    const int z0 = static_cast<int>(std::max(0.0f, minZ - r));
    const int z1 = std::min(res - 1, static_cast<int>(maxZ + r));
    const int x0 = static_cast<int>(std::max(0.0f, minX - r));
    const int x1 = std::min(res - 1, static_cast<int>(maxX + r));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const int cell = z * res + x;
            int& value = layer[static_cast<std::size_t>(cell)];
            const auto fx = static_cast<float>(x);
            const auto fz = static_cast<float>(z);
            auto it = PlantInfos.find(cell);
            if (minX < fx && fx < maxX && minZ < fz && fz < maxZ) {
                // Under the building grass is removed, but a cell with count 2 only drops to 1 and
                // keeps its value. The count is lowered only when the cell has an entry.
                if (it != PlantInfos.end() && --it->second.iPlantedCount >= 1) continue;
                if (it != PlantInfos.end()) PlantInfos.erase(it);
                value = 0;
                continue;
            }
            value = 1;
            if (it == PlantInfos.end()) {
                PlantInfos.emplace(cell, PlantInfo{1, {BuildID}});
            } else {
                ++it->second.iPlantedCount;
                it->second.BuildIDs.push_back(BuildID);
            }
            if (std::find(planted.begin(), planted.end(), cell) == planted.end()) planted.push_back(cell);
        }
    }
    // Writes the undo and the new planting together, as both were made in the local copy.
    t->SetDetailLayer(0, 0, res, res, iLayer, layer);
}

void TerrainDetail::PaintTerrain(const stage::Collider& collider, std::uint64_t BuildID, float brushRadius,
                                 float fExtend, float gridSize) {
    stage::TerrainField* t = EnsureTerrain();
    // Both sizes are divisors later on; the negated comparisons also turn away NaN.
    if (t == nullptr || t->AlphamapLayers() == 0 || !(gridSize > 0.0f) || !(brushRadius > 0.0f)) return;
    std::vector<PaintRecord>& records = TerrainBrushes[BuildID];
    // Newest first, because patches overlap: a later record holds weights already painted by
    // earlier patches, and only the reverse order ends at the original ones.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        t->SetAlphamaps(it->mapX, it->mapY, it->width, it->height, it->Alphas);
    }
    records.clear();

    const stage::Bounds b = collider.WorldBounds();
    const int rows = static_cast<int>((b.Max().z - b.Min().z + 2.0f * fExtend) / gridSize);
    const int columns = static_cast<int>((b.Max().x - b.Min().x + 2.0f * fExtend) / gridSize);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Paints only the outer ring of the grid. Bounds 4 by 4 with an extension of 1 and a
            // grid of 0.5 give 12 by 12 points, of which 44 are painted.
            if (row != 0 && row != rows - 1 && column != 0 && column != columns - 1) continue;
            PaintPatch(*t, records, b.Min().x - fExtend + static_cast<float>(column) * gridSize,
                       b.Min().z - fExtend + static_cast<float>(row) * gridSize, brushRadius);
        }
    }
}

void TerrainDetail::PaintPatch(stage::TerrainField& t, std::vector<PaintRecord>& records, float px, float pz,
                               float r) {
    const int cx = static_cast<int>(px / t.Size().x * static_cast<float>(t.AlphamapWidth()));
    const int cz = static_cast<int>(pz / t.Size().z * static_cast<float>(t.AlphamapHeight()));
    // The patch, clipped to the weight map.
    const int x0 = std::max(0, static_cast<int>(static_cast<float>(cx) - r));
    // The upper edge is exclusive: centre 10 and radius 3 cover cells 7 to 12.
    const int x1 = std::min(t.AlphamapWidth(), static_cast<int>(static_cast<float>(cx) + r));
    const int z0 = std::max(0, static_cast<int>(static_cast<float>(cz) - r));
    const int z1 = std::min(t.AlphamapHeight(), static_cast<int>(static_cast<float>(cz) + r));
    if (x1 <= x0 || z1 <= z0) return;
    const int w = x1 - x0;
    const int h = z1 - z0;
    const int layers = t.AlphamapLayers();
    std::vector<float> weights = t.GetAlphamaps(x0, z0, w, h);
    // Saved before the weights are changed, for the next PaintTerrain call of this build to
    // restore.
    records.push_back(PaintRecord{x0, z0, w, h, weights});
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    for (int z = 0; z < h; ++z) {
        for (int x = 0; x < w; ++x) {
            const float dx = static_cast<float>(x0 + x - cx);
            const float dz = static_cast<float>(z0 + z - cz);
            const float u = chance.Range(3.0f, 10.0f);
            // The factor of at least 3 gives full weight out to two thirds of the radius; beyond
            // that the random draw makes the edge ragged.
            const float value = std::clamp(u * std::max(0.0f, 1.0f - std::sqrt(dx * dx + dz * dz) / r), 0.0f, 1.0f);
            // Weights lie by row, column, then layer: with w = 6 and 4 layers, z = 1 and x = 2
            // start at (6 + 2) * 4 = 32.
            float* cell = &weights[(static_cast<std::size_t>(z) * w + x) * layers];
            std::fill(cell, cell + layers, 0.0f);
            cell[layers - 1] = value;
            // With two or more layers the cell's weights sum to 1: 0.3 on the last leaves 0.7 on
            // the first.
            cell[0] = 1.0f - value;
        }
    }
    t.SetAlphamaps(x0, z0, w, h, weights);
}

void TerrainDetail::Recover() {
    // Reads the reference directly instead of through EnsureTerrain, which could take a new
    // snapshot; without a terrain there is nothing to restore.
    stage::TerrainField* t = terrain.Get();
    if (t == nullptr) return;
    const int res = t->DetailResolution();
    if (!GrassBackupMap.empty()) t->SetDetailLayer(0, 0, res, res, 0, GrassBackupMap);
    if (!TilesAlphaBackUp.empty()) t->SetAlphamaps(0, 0, t->AlphamapWidth(), t->AlphamapHeight(), TilesAlphaBackUp);
}
