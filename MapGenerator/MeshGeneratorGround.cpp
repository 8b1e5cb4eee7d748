// The ground of a cave: its small tiles, their raised wall corners and the
// painted texture layers.

#include "MapGenerator/CustomTerrain.h"
#include "MapGenerator/MeshGenerator.h"
#include "MapGenerator/Noise.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/MeshCollider.h"
#include "Stage/render/Material.h"
#include "Stage/scene/SceneNode.h"

#include <future>
#include <utility>

namespace {

// Noise is compared with >= against this value, so a layer that holds it stays unpainted as long
// as the noise is below 1000.
constexpr float kUnsetThreshold = 1000.0f;

// Leaves out the uniform squares 0 and 15 as well as the expansion values from 1000 up.
bool IsEdgeSquare(std::int32_t configuration) { return configuration >= 1 && configuration <= 14; }

}  // namespace

// Gives the GridCorner indices to raise. In the table, bit 1 keeps the bottom left corner and its
// two edge centres low, bit 2 the bottom right, bit 4 the top right and bit 8 the top left.
// Configuration 3 thus raises only the top row {0, 1, 2}, while 0 raises all nine points and 15
// none. The lists are static, so the returned reference stays valid.
const std::vector<std::int32_t>& MeshGenerator::RaisedPoints(std::int32_t configuration) {
    static const std::vector<std::int32_t> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    static const std::vector<std::int32_t> none;
    static const std::vector<std::vector<std::int32_t>> table{
        all,       {0, 1, 2, 4, 5, 8}, {0, 1, 2, 3, 4, 6}, {0, 1, 2}, {0, 3, 4, 6, 7, 8}, {0, 8}, {0, 3, 6}, {0},
        {2, 4, 5, 6, 7, 8}, {2, 5, 8}, {2, 6}, {2}, {6, 7, 8}, {8}, {6}, none,
    };
    // Must precede the range check, which would otherwise return none for 1000. The map border's
    // 1001 does fall to that check and stays flat.
    if (configuration == eWalkableExpand) return all;
    if (configuration < 0 || configuration > 15) return none;
    return table[configuration];
}

// Adds to the heights already in vSquared, so the square's points must be loaded afresh before
// each call or the raises would add up.
void MeshGenerator::ModifyVertexHeight(const Square& square) {
    for (std::int32_t k : RaisedPoints(square.configuration)) vSquared[k].y += vHeightAdd[k];
}

// Room is made for four tiles per square, so iWillToTriangel should count the non-zero squares of
// the configuration. Without a square grid the data comes back with no tiles filled in.
std::shared_ptr<TileMeshData> MeshGenerator::BuildMesh(std::int32_t iWillToTriangel,
                                                       const Array2D<std::int32_t>& configuration, float fSquareSize) {
    auto data = std::make_shared<TileMeshData>(4 * iWillToTriangel, configuration, fSquareSize, m_iSplitCount);
    if (!squareGrid) return data;
    const Array2D<Square>& squares = squareGrid->squares;
    std::int32_t counter = 0;
    for (std::int32_t x = 0; x < configuration.GetLength(0) && x < squares.GetLength(0); ++x) {
        for (std::int32_t y = 0; y < configuration.GetLength(1) && y < squares.GetLength(1); ++y) {
            if (configuration.At(x, y) == 0) continue;
            AddGroundTiles(*data, squares.At(x, y), x, y, counter);
            // Advances only for squares that get tiles, which keeps tile numbers gapless: the
            // second such square owns tiles 4 to 7 wherever it lies.
            counter += 4;
        }
    }
    return data;
}

void MeshGenerator::AddGroundTiles(TileMeshData& data, const Square& s, std::int32_t x, std::int32_t y,
                                   std::int32_t counter) {
    // Multiplying by this sets y to 0 and keeps x and z, so heights come only from
    // ModifyVertexHeight.
    const stage::Vector3 flat{1.0f, 0.0f, 1.0f};
    // The order must match GridCorner, since RaisedPoints, vHeightAdd and the quarters below all
    // index by it.
    vSquared = {s.topLeft->position * flat,  s.centreTop->position * flat,    s.topRight->position * flat,
                s.centreLeft->position * flat, s.center.position * flat,      s.centreRight->position * flat,
                s.bottomLeft->position * flat, s.centreBottom->position * flat, s.bottomRight->position * flat};
    ModifyVertexHeight(s);
    struct Quarter {
        std::int32_t points[4];
        const BigNode* corner;
        std::int32_t subX, subY;
    };
    // Each quarter lists its points as top left, top right, bottom left, bottom right; the
    // triangles below depend on that order. subX and subY place the quarter within its square,
    // with subY 1 for the upper half.
    const Quarter quarters[4] = {
        {{eTopLeft, eCentreTop, eCentreLeft, eCenter}, s.topLeft, 0, 1},
        {{eCentreTop, eTopRight, eCenter, eCenterRight}, s.topRight, 1, 1},
        {{eCentreLeft, eCenter, eBottomLeft, eCentreBottom}, s.bottomLeft, 0, 0},
        {{eCenter, eCenterRight, eCentreBottom, eBottomRight}, s.bottomRight, 1, 0},
    };
    for (std::int32_t k = 0; k < 4; ++k) {
        const std::int32_t tile = counter + k;
        // Every tile has four vertices of its own, shared with no neighbour. For counter 4 and k 2
        // the tile is 6 and its vertices are 24 to 27.
        const std::int32_t a = 4 * tile;
        // Stops when the vertex buffer sized in BuildMesh is used up, leaving out the square's
        // remaining quarters.
        if (static_cast<std::size_t>(a) + 4 > data.vertices.size()) return;
        std::array<stage::Vector3, 4> quad{};
        for (int v = 0; v < 4; ++v) quad[v] = data.vertices[a + v] = vSquared[quarters[k].points[v]];
        // Both triangles share the diagonal from top left to bottom right and wind the same way,
        // so they face the same side.
        data.AddTriangle(a, a + 3, a + 2);
        data.AddTriangle(a, a + 1, a + 3);
        data.UpdateTileInfo(tile, a, x, y, quad, !quarters[k].corner->active, quarters[k].subX, quarters[k].subY);
    }
}

void MeshGenerator::SetLayerData(const std::vector<std::shared_ptr<stage::Texture>>* textures,
                                 const std::vector<float>& fHeightCmp) {
    // Resets every layer first, so on the error exit below all of them stay hidden with an
    // unreachable threshold.
    for (LayerMesh& layer : LayerMeshes) {
        if (layer.m_mesh) layer.m_mesh->SetEnabled(false);
        layer.m_heightCompare = kUnsetThreshold;
    }
    if (textures == nullptr) {
        stage::LogSink::Write(stage::LogLevel::Error, "SetLayerData Error");
        return;
    }
    const std::size_t count = LayerMeshes.size();
    // All or nothing: with fewer textures than layers, no layer is shown again, though the last
    // layer's alpha texture is still renewed below.
    if (textures->size() >= count) {
        for (std::size_t i = 0; i < count; ++i) {
            LayerMesh& layer = LayerMeshes[i];
            layer.m_Texture = (*textures)[i];
            // A settings asset with fewer thresholds than layers leaves the
            // rest unpainted rather than reading past its list.
            layer.m_heightCompare = i < fHeightCmp.size() ? fHeightCmp[i] : kUnsetThreshold;
            if (layer.m_mesh) layer.m_mesh->SetEnabled(true);
        }
    }
    // Also keeps count - 1 from wrapping around, as it is unsigned.
    if (count == 0) return;
    LayerMesh& last = LayerMeshes[count - 1];
    last.m_AlphaTexture = std::make_shared<stage::PixelImage>(512, 512, stage::PixelFormat::RGBA32, true);
    if (count - 1 >= textures->size()) return;
    for (std::size_t i = 0; i < last.Splattings.size(); ++i) {
        // Splats start at the last layer's own texture. With 4 layers and 6 textures, splats 0, 1
        // and 2 take textures 3, 4 and 5; splats beyond the list keep what they had.
        if (count - 1 + i < textures->size()) last.Splattings[i].SplatText = (*textures)[count - 1 + i];
    }
}

void MeshGenerator::UpdateTerrainMaterial() {
    CustomTerrain& terrain = CustomTerrain::GetInstance();
    for (std::size_t i = 0; i < LayerMeshes.size(); ++i) {
        LayerMesh& layer = LayerMeshes[i];
        // Comes before the holder check, so the terrain learns the texture of a layer without a
        // holder too.
        terrain.setMaterial(static_cast<std::int32_t>(i), layer.m_Texture);
        terrain.InitTexCoord();
        if (!layer.m_mesh) continue;
        std::shared_ptr<stage::Material> material = layer.m_mesh->SharedMaterial();
        if (!material) continue;
        material->SetMainTexture(layer.m_Texture);
        if (layer.Splattings.empty()) continue;
        material->SetTexture("_Control", layer.m_AlphaTexture);
        // Splat 0 has no slot of its own here: SetLayerData gives it the layer's own texture,
        // which is already bound as the main one.
        if (layer.Splattings.size() > 1) material->SetTexture("_Splat1", layer.Splattings[1].SplatText);
        if (layer.Splattings.size() > 2) material->SetTexture("_Splat2", layer.Splattings[2].SplatText);
    }
}

void MeshGenerator::UpdateMesh(const std::shared_ptr<TileMeshData>& data,
                               std::future<std::shared_ptr<stage::GeometryBuffer>> ground) {
    if (!data) return;
    // The ground's mesh is made on a worker while the overlays' are made
    // here: both only read the painted tiles, the ground's draws nothing and
    // logs nothing, and the holders take them in the order they always did.
    if (!ground.valid() && !LayerMeshes.empty() && LayerMeshes[0].m_mesh) {
        // The lambda holds its own shared pointer, so the tile data outlives the work even if the
        // caller lets go. With both launch flags the library may also defer the work until get()
        // is called.
        ground = std::async(std::launch::async | std::launch::deferred,
                            [data = std::shared_ptr<const TileMeshData>(data)] { return data->CreateMesh(false); });
    }
    // Tiles are half a square wide, hence the division by 2. With 80 columns and a square size of
    // 1, w is 40 and the second UV set starts at -20, centred on the origin.
    const float w = squareSize * static_cast<float>(iTileCols / 2);
    const float h = squareSize * static_cast<float>(iTileRows / 2);
    std::vector<std::pair<LayerMesh*, std::shared_ptr<stage::GeometryBuffer>>> overlays;
    for (const auto& [layerIndex, overlay] : data->m_AllMultiLayerMesh) {
        // Overlays for a layer that does not exist are dropped.
        if (layerIndex < 0 || static_cast<std::size_t>(layerIndex) >= LayerMeshes.size()) continue;
        LayerMesh& layer = LayerMeshes[static_cast<std::size_t>(layerIndex)];
        if (!layer.m_mesh) continue;
        overlays.emplace_back(&layer, layer.AlphaLayer ? overlay.CreateMeshWithUV2(w, h, -w / 2, -h / 2)
                                                       : overlay.CreateMesh());
    }
    // Clearing has to finish before the overlays are handed over, or their new meshes would be
    // emptied. A layer with no overlay this time ends up blank and does not keep its old tiles.
    for (std::size_t i = 0; i < LayerMeshes.size(); ++i) {
        stage::SurfaceRenderer* holder = LayerMeshes[i].m_mesh.Get();
        if (holder == nullptr) continue;
        if (i == 0) {
            // Waits for the worker if it is still busy. The future is always valid here, because
            // one was passed in or the check above started one for this same holder. get() uses it
            // up, so it may be called only once.
            holder->SetGeometry(ground.get());
        } else if (holder->Geometry()) {
            holder->Geometry()->Clear();
        }
    }
    for (auto& [layer, mesh] : overlays) layer->m_mesh->SetGeometry(std::move(mesh));
    UpdateTerrainMaterial();
}

void MeshGenerator::PaintWall(float, std::int32_t iLayer) {
    CustomTerrain& terrain = CustomTerrain::GetInstance();
    for (std::int32_t y = 0; y < iTileRows; ++y) {
        for (std::int32_t x = 0; x < iTileCols; ++x) {
            if (x / 2 >= tileConfiguration.GetLength(0) || y / 2 >= tileConfiguration.GetLength(1)) continue;
            // Two tiles per square on each axis: tile (7, 4) belongs to square (3, 2). All four
            // tiles of an edge square are painted, whichever of its corners are raised.
            if (!IsEdgeSquare(tileConfiguration.At(x / 2, y / 2))) continue;
            terrain.paintTile(stage::Vector2{static_cast<float>(x), static_cast<float>(y)},
                              static_cast<std::uint32_t>(iLayer));
        }
    }
}

// The noise indices are used directly as tile coordinates, so the map needs one value per small
// tile, not per square. A value equal to the threshold is painted.
void MeshGenerator::PaintNoiseMap(std::int32_t iLayer, const TileMeshData*, const Array2D<float>& noise) {
    if (iLayer < 0 || static_cast<std::size_t>(iLayer) >= LayerMeshes.size()) return;
    const float threshold = LayerMeshes[static_cast<std::size_t>(iLayer)].m_heightCompare;
    std::vector<stage::Vector2> points;
    for (std::int32_t x = 0; x < noise.GetLength(0); ++x) {
        for (std::int32_t y = 0; y < noise.GetLength(1); ++y) {
            if (noise.At(x, y) >= threshold) points.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
    }
    CustomTerrain& terrain = CustomTerrain::GetInstance();
    for (const stage::Vector2& p : points) terrain.paintTile(p, static_cast<std::uint32_t>(iLayer));
}

void MeshGenerator::PaintNoiseMap(const TileMeshData* data, std::int32_t, std::int32_t, const Array2D<std::int32_t>*,
                                  const Array2D<float>& noise) {
    // Skips layers 0 and 1 and the last one, which PaintAlpha paints. Five layers give k = 2 and
    // 3; with three or fewer nothing is painted. The same noise serves each layer, so only the
    // thresholds make them differ.
    for (std::int32_t k = 2; k + 2 <= static_cast<std::int32_t>(LayerMeshes.size()); ++k) PaintNoiseMap(k, data, noise);
}

void MeshGenerator::UpdateNoise() {
    // The new data replaces the old with all its painted layers, so the base layer and the noise
    // must be laid again before UpdateMesh turns the tiles into meshes.
    meshdata = BuildMesh(iWillToTriangelSqure, tileConfiguration, squareSize);
    CustomTerrain& terrain = CustomTerrain::GetInstance();
    terrain.InitTileLayerBase(0, meshdata);
    terrain.InitTileLayerBase(0, meshdata);
    if (!LayerMeshes.empty() && LayerMeshes[0].m_mesh) {
        if (auto* collider = LayerMeshes[0].m_mesh->Node()->GetComponent<stage::MeshCollider>()) {
            collider->SetMesh(LayerMeshes[0].m_mesh->Geometry());
        }
    }
    const Array2D<float> noise = Noise::GenerateNoiseMap(iTileRows, iTileCols, seed, noiseScale, octaves, persistance,
                                                         lacunarity, offset, tileConfiguration);
    PaintNoiseMap(meshdata.get(), iTileRows, iTileCols, &tileConfiguration, noise);
    UpdateMesh(meshdata);
}

// Without data it falls back to the terrain's current tile data; if that is null too, UpdateMesh
// does nothing.
void MeshGenerator::DetailMesh(const std::shared_ptr<TileMeshData>& data, std::int32_t, std::int32_t,
                               const Array2D<std::int32_t>&) {
    // Only squares of configuration 0 would be split, and those have no
    // ground tiles: what is left is the rebuild of the layer meshes.
    UpdateMesh(data ? data : CustomTerrain::GetInstance().m_meshData);
}

void MeshGenerator::PaintAlpha(float) {
    if (LayerMeshes.empty()) return;
    const std::shared_ptr<stage::PixelImage>& control = LayerMeshes.back().m_AlphaTexture;
    if (!control) return;
    const std::int32_t b = AlphaBrushSize(control->Width());
    // The integer division gives 0 for a control texture narrower than 34 pixels, and then nothing
    // is cleared or painted. A width of 512 gives a brush of 15.
    if (b < 1) return;
    Array2D<float> brush(b, b);
    for (std::int32_t i = 0; i < b; ++i) {
        for (std::int32_t j = 0; j < b; ++j) {
            // u and v run from 0 to (b - 1) / b and never reach 1; for b = 15 the last sample is
            // at 14 / 15. Without a brush texture the whole brush is 0.
            const float u = static_cast<float>(i) / static_cast<float>(b);
            const float v = static_cast<float>(j) / static_cast<float>(b);
            brush.At(i, j) = BrushTexture ? BrushTexture->GetPixelBilinear(u, v).a : 0.0f;
        }
    }
    Noise::SaveAsTexture(brush);
    std::vector<stage::Colour> clear(static_cast<std::size_t>(control->Width()) *
                                         static_cast<std::size_t>(control->Height()),
                                     stage::Colour{0.0f, 0.0f, 0.0f, 0.0f});
    // Wipes the earlier path before the new one is stamped. It precedes the tile data check, so
    // without tile data the control texture is left blank.
    control->SetPixels(clear);
    control->Apply();
    if (!meshdata) return;
    TileList path;
    WalkableFilter(*meshdata, path, 5, true);
    CustomTerrain& terrain = CustomTerrain::GetInstance();
    const auto last = static_cast<std::int32_t>(LayerMeshes.size()) - 1;
    for (const auto& tile : path) {
        const stage::Vector2 point{static_cast<float>(tile->m_SmallGridX), static_cast<float>(tile->m_SmallGridY)};
        // A path tile the terrain does not know is skipped for both the alpha stamp and the layer
        // paint, which keeps the two in step.
        const CustomTerrain::Tile* known = terrain.GetBySmallTileIndex(point);
        if (known == nullptr) continue;
        terrain.UpdateTextureAlpha(*known, last, b, *control, brush, stage::Colour{1.0f, 1.0f, 1.0f, 1.0f}, 0.5f);
        terrain.paintTile(point, static_cast<std::uint32_t>(last));
    }
}
