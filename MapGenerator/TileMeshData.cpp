/*
 * Builds and queries the ground of a map. The constructor sizes all arrays from the tile count and
 * the configuration grid; the vertices and texture coordinates are then filled from outside,
 * AddTriangle appends indices, and UpdateTileInfo records each tile, files it under its big tile
 * and indexes it when walkable. Lookups and random picks read those indexes. CreateMesh draws from
 * the tile records, not from the vertex array, while an overlay quad copies the vertex and
 * coordinate arrays at the moment it is made, so these must be filled first.
 */
#include "MapGenerator/TileMeshData.h"

#include "MapGenerator/TileQuadMesh.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"

#include <algorithm>
#include <string>

void TileMeshData::TileInfo::Smooth() const {
    if (!m_detail) stage::LogSink::Write(stage::LogLevel::Info, "TilesDetail is null");
}

TileMeshData::TileMeshData(std::int32_t iGridCount, Array2D<std::int32_t> tileConfiguration, float fSquareSize,
                           std::int32_t iSplitCount)
    : m_tileConfiguration(std::move(tileConfiguration)), m_iSplitCount(iSplitCount), m_fSquareSize(fSquareSize) {
    // A negative count is treated as zero, so the casts to an unsigned size cannot turn it into a
    // huge allocation.
    const std::size_t count = static_cast<std::size_t>(std::max(iGridCount, 0));
    vertices.resize(count * 4);
    triangles.resize(count * 6);
    for (auto& set : uvs) set.resize(count * 4);
    m_tileInfos.resize(count);
    m_records = std::make_shared<Records>();
    m_records->tiles.resize(count);
    m_records->taken.resize(count, false);
    // One cell per small-grid point, twice the grid each way: a 3 x 2 grid gives 6 x 4 = 24 cells.
    // GridWidth and GridHeight read the member, because the parameter has already been moved from.
    m_walkableAt.resize(4 * static_cast<std::size_t>(std::max(GridWidth(), 0)) *
                        static_cast<std::size_t>(std::max(GridHeight(), 0)));
    // Every tile is recorded once: the tables grow once, not as they fill.
    m_allMeshedTileInfo.Reset(static_cast<std::size_t>(std::max(GridWidth(), 0)) *
                              static_cast<std::size_t>(std::max(GridHeight(), 0)));
    m_bigTileWalkableListed.reserve(count / 4 + 1);
    m_walkableTiles.reserve(count);
}

// Cells run column by column. With a 3 x 2 grid h is 4, so point (5, 3) lands in cell 5 * 4 + 3 =
// 23, the last of 24. The range test must come first, or a point such as (0, 4) would share the
// cell of (1, 0).
std::size_t TileMeshData::WalkableCell(std::int32_t smallX, std::int32_t smallY) const {
    const std::int32_t h = 2 * GridHeight();
    if (smallX < 0 || smallY < 0 || smallX >= 2 * GridWidth() || smallY >= h) return kOutside;
    return static_cast<std::size_t>(smallX) * static_cast<std::size_t>(h) + static_cast<std::size_t>(smallY);
}

// Packs x into the high half and y into the low half. Both pass through an unsigned 32-bit type,
// since a negative y would otherwise be sign-extended over the bits of x: (1, -1) becomes
// 0x00000001FFFFFFFF.
std::int64_t TileMeshData::PointKey(std::int32_t smallX, std::int32_t smallY) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(smallX)) << 32 |
                                     static_cast<std::uint32_t>(smallY));
}

void TileMeshData::AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c) {
    // triangleIndex counts indices, not triangles. A triangle that no longer fits is dropped
    // whole, so the array never ends in a partial one.
    if (static_cast<std::size_t>(triangleIndex) + 3 > triangles.size()) return;
    triangles[triangleIndex] = a;
    triangles[triangleIndex + 1] = b;
    triangles[triangleIndex + 2] = c;
    triangleIndex += 3;
}

void TileMeshData::UpdateTileInfo(std::int32_t iTileIndex, std::int32_t iTileStartVertexIndx, std::int32_t iOrigGridX,
                                  std::int32_t iOrigGridY, const std::array<stage::Vector3, 4>& quad, bool bWalkable,
                                  std::int32_t iSmallTileX, std::int32_t iSmallTileY) {
    if (iTileIndex < 0 || iTileIndex >= TileCount()) return;
    const auto at = static_cast<std::size_t>(iTileIndex);
    std::shared_ptr<TileInfo> tile;
    // The pool is shared with copies of this data, so a slot already taken may be in use
    // elsewhere; writing into it would change a tile someone still holds.
    if (m_records->taken[at]) {
        tile = std::make_shared<TileInfo>();
    } else {
        m_records->taken[at] = true;
        // This pointer shares ownership of the whole pool while pointing at one element. It saves
        // an allocation per tile, and one surviving tile keeps the entire pool alive.
        tile = std::shared_ptr<TileInfo>(m_records, &m_records->tiles[at]);
    }
    tile->m_iTileStartVertexIndex = iTileStartVertexIndx;
    tile->m_OrigGridX = iOrigGridX;
    tile->m_OrigGridY = iOrigGridY;
    tile->m_iTileIndex = iTileIndex;
    // Small-grid coordinates count two per big tile: small tile 1 of big column 3 is at 2 * 3 + 1
    // = 7.
    tile->m_SmallGridX = iSmallTileX + 2 * iOrigGridX;
    tile->m_SmallGridY = iSmallTileY + 2 * iOrigGridY;
    tile->m_layerTile.vertices = quad;
    tile->m_layerTile.vCenter = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
    tile->m_bWalkable = bWalkable;
    m_tileInfos[iTileIndex] = tile;
    const std::int32_t bigTile = iOrigGridX + iOrigGridY * GridWidth();
    m_allMeshedTileInfo.Add(bigTile, tile);
    // The list is fetched after Add so that it includes this tile; AddWalkable depends on that to
    // notice the fourth one.
    if (bWalkable) AddWalkable(tile, bigTile, m_allMeshedTileInfo.Of(bigTile));
}

void TileMeshData::BigTileLists::Reset(std::size_t gridBigTiles) {
    clear();
    m_grid.resize(gridBigTiles);
}

void TileMeshData::BigTileLists::Add(std::int32_t bigTile, const std::shared_ptr<TileInfo>& tile) {
    if (bigTile >= 0 && static_cast<std::size_t>(bigTile) < m_grid.size()) {
        Quarters& q = m_grid[static_cast<std::size_t>(bigTile)];
        // The spilled mark, 255, fails this test as well, so a list that has moved apart skips the
        // block and goes on to the final push_back.
        if (q.count < q.tiles.size()) {
            q.tiles[q.count++] = tile;
            return;
        }
        if (q.count != kSpilled) {
            // A fifth tile: the list moves apart, in its order.
            m_apart[bigTile].assign(q.tiles.begin(), q.tiles.end());
            q.tiles = {};
            // From here on Of looks in m_apart for this number. The mark has to be set together
            // with the move, or the list would read as four empty pointers.
            q.count = kSpilled;
        }
    }
    m_apart[bigTile].push_back(tile);
}

// The result is a view into the stored tiles, not a copy. A later Add, Reset or clear can
// invalidate it, so use it before changing the lists.
TileMeshData::BigTileLists::List TileMeshData::BigTileLists::Of(std::int32_t bigTile) const {
    if (bigTile >= 0 && static_cast<std::size_t>(bigTile) < m_grid.size()) {
        const Quarters& q = m_grid[static_cast<std::size_t>(bigTile)];
        if (q.count != kSpilled) return List(q.tiles.data(), q.count);
    }
    const auto it = m_apart.find(bigTile);
    return it == m_apart.end() ? List() : List(it->second);
}

void TileMeshData::BigTileLists::clear() {
    // The slots are emptied but their number stays, so tiles added afterwards still go to the grid
    // block.
    for (Quarters& q : m_grid) q = Quarters{};
    m_apart.clear();
}

void TileMeshData::AddWalkable(const std::shared_ptr<TileInfo>& tile, std::int32_t bigTile, BigTileLists::List list) {
    m_walkableTiles.push_back(tile);
    const std::size_t cell = WalkableCell(tile->m_SmallGridX, tile->m_SmallGridY);
    // For a point outside the grid the lookup creates an empty entry, which the next line fills.
    // The first walkable tile at a point keeps its place; later ones do not replace it.
    std::shared_ptr<TileInfo>& first = cell != kOutside
                                           ? m_walkableAt[cell]
                                           : m_walkableOutside[PointKey(tile->m_SmallGridX, tile->m_SmallGridY)];
    if (!first) first = tile;
    // A big tile becomes eligible only when its fourth tile arrives and all four are walkable.
    // With three tiles it is too early, and a fifth does not list it again.
    if (list.size() != 4 || !std::all_of(list.begin(), list.end(), [](const auto& t) { return t->m_bWalkable; })) {
        return;
    }
    if (!m_bigTileWalkableListed.insert(bigTile).second) {
        stage::LogSink::Write(stage::LogLevel::Warning, "already contain big tile index " + std::to_string(bigTile));
        return;
    }
    m_allBigTileWalkable.push_back(bigTile);
}

std::shared_ptr<TileMeshData::TileInfo> TileMeshData::GetTileByIndex(std::int32_t bigX, std::int32_t bigY,
                                                                     std::int32_t smallX,
                                                                     std::int32_t smallY) const {
    const BigTileLists::List list = m_allMeshedTileInfo.Of(bigX + bigY * GridWidth());
    // This is a position in recording order, so the answer fits the coordinates only if the small
    // tiles were recorded as (0,0), (1,0), (0,1), (1,1). Small tile (1, 1) is entry 3.
    const std::int32_t at = smallX + 2 * smallY;
    if (at < 0 || static_cast<std::size_t>(at) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(at)];
}

std::shared_ptr<TileMeshData::TileInfo> TileMeshData::GetTileInfo(std::int32_t smallX, std::int32_t smallY) const {
    if (const std::size_t cell = WalkableCell(smallX, smallY); cell != kOutside) return m_walkableAt[cell];
    // Uses find rather than the index operator, so asking about an unknown point adds no entry.
    const auto it = m_walkableOutside.find(PointKey(smallX, smallY));
    return it == m_walkableOutside.end() ? nullptr : it->second;
}

// The map is centred on the origin, so half its extent is added before dividing. With 10 columns
// of size 2, x = -9 gives (-9 + 10) / 1 = small column 1 and (-9 + 10) / 2 = big column 0. The
// result is not clamped to the grid.
void TileMeshData::PosToTile(const stage::Vector3& position, bool bBigTile, std::int32_t& x, std::int32_t& y) const {
    const float s = bBigTile ? m_fSquareSize : m_fSquareSize * 0.5f;
    x = static_cast<std::int32_t>((position.x + m_fSquareSize * static_cast<float>(GridWidth()) * 0.5f) / s);
    y = static_cast<std::int32_t>((position.z + m_fSquareSize * static_cast<float>(GridHeight()) * 0.5f) / s);
}

std::shared_ptr<TileMeshData::TileInfo> TileMeshData::RandomGetWalkableTile(bool bRemoveTile) {
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    const int i = chance.Range(0, static_cast<int>(m_allBigTileWalkable.size()));
    if (!m_allBigTileWalkable.empty()) {
        // Taken by value, because the number is still needed after the erase below has shifted the
        // list.
        const std::int32_t bigTile = m_allBigTileWalkable[i];
        // A big tile's list, once made, is never empty.
        if (const BigTileLists::List list = m_allMeshedTileInfo.Of(bigTile); !list.empty()) {
            if (bRemoveTile) {
                // The set and the list must lose the number together, since AddWalkable trusts the
                // set to tell what the list holds.
                m_bigTileWalkableListed.erase(bigTile);
                m_allBigTileWalkable.erase(m_allBigTileWalkable.begin() + i);
            }
            return list.front();
        }
        stage::LogSink::Write(stage::LogLevel::Error, "RandomGetWalkableTile error " + std::to_string(bigTile));
    }
    // Nothing walkable at all: null rather than an index into an empty list.
    if (m_walkableTiles.empty()) return nullptr;
    // Removal above does not touch m_walkableTiles, so small tiles of an already removed big tile
    // can still be drawn here.
    return m_walkableTiles[chance.Range(0, static_cast<int>(m_walkableTiles.size()))];
}

std::shared_ptr<stage::GeometryBuffer> TileMeshData::CreateMesh(bool bWithUV2) const {
    std::size_t quadCount = 0;
    for (const auto& tile : m_tileInfos) {
        if (!tile) continue;
        // A tile with detail is drawn as its pieces in place of its own quad, and both passes must
        // follow the same rule for the reserved size to fit.
        quadCount += tile->m_detail ? tile->m_detail->m_Splits.Data().size() : 1;
    }
    TileQuadMesh quads(quadCount);
    for (const auto& tile : m_tileInfos) {
        if (!tile) continue;
        if (!tile->m_detail) {
            quads.Add(tile->m_layerTile);
            continue;
        }
        for (const MultiLayerTile& piece : tile->m_detail->m_Splits.Data()) quads.Add(piece);
    }
    if (!bWithUV2) return quads.Finish();
    const float w = m_fSquareSize * static_cast<float>(GridWidth());
    const float h = m_fSquareSize * static_cast<float>(GridHeight());
    // Must run before Finish, which moves the vertices out of the builder. On a map 20 wide, x =
    // -5 gives u = (-5 + 10) / 20 = 0.25.
    const std::vector<stage::Vector2> uv2 = quads.MapCoordinates(w, h, -w / 2.0f, -h / 2.0f);
    return quads.Finish(&uv2, 3);
}

std::shared_ptr<stage::GeometryBuffer> TileMeshData::CreatePlaneMesh() const {
    const float w = m_fSquareSize * static_cast<float>(GridWidth());
    const float h = m_fSquareSize * static_cast<float>(GridHeight());
    const float cols = static_cast<float>(GridWidth());
    const float rows = static_cast<float>(GridHeight());
    MultiLayerTile plane;
    plane.vertices = {stage::Vector3{-w / 2, 0, h / 2}, stage::Vector3{w / 2, 0, h / 2},
                      stage::Vector3{-w / 2, 0, -h / 2}, stage::Vector3{w / 2, 0, -h / 2}};
    // The first set advances by one per big tile, so 8 columns run from 0 to 8, while the second
    // set below spans the whole map once.
    plane.uvs = {stage::Vector2{0, rows}, stage::Vector2{cols, rows}, stage::Vector2{0, 0}, stage::Vector2{cols, 0}};
    TileQuadMesh quads(1);
    quads.Add(plane);
    const std::vector<stage::Vector2> uv2{{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    return quads.Finish(&uv2);
}

MultiLayerTile* TileMeshData::AddMultiLayerTileMesh(std::int32_t iTextureLayerIndex, std::int32_t iStartVertexIndex) {
    if (iTextureLayerIndex < 0 || iTextureLayerIndex >= kTextureSets || iStartVertexIndex < 0 ||
        static_cast<std::size_t>(iStartVertexIndex) + 4 > vertices.size()) {
        return nullptr;
    }
    const auto [at, made] = m_AllMultiLayerMesh.try_emplace(iTextureLayerIndex);
    MultiLayerTileMeshMgr& overlay = at->second;
    if (made) overlay.ReserveVertices(vertices.size());
    // An existing quad comes back as it is, so later changes to the vertex or coordinate arrays do
    // not reach it.
    if (MultiLayerTile* known = overlay.Find(iStartVertexIndex)) return known;
    // Each texture floats a little higher than the one below it.
    const stage::Vector3 lift{0.0f, static_cast<float>(iTextureLayerIndex) * 0.003f, 0.0f};
    MultiLayerTile quad;
    for (int k = 0; k < 4; ++k) {
        quad.vertices[k] = vertices[iStartVertexIndex + k] + lift;
        quad.uvs[k] = uvs[iTextureLayerIndex][iStartVertexIndex + k];
    }
    overlay.Add(iStartVertexIndex, quad);
    return overlay.Find(iStartVertexIndex);
}

void TileMeshData::UpdateMultiLayerTileMeshUV(std::int32_t iTextureLayerIndex, std::int32_t iStartVertexIndex,
                                              std::int32_t corner, const stage::Vector2& uv) {
    const auto it = m_AllMultiLayerMesh.find(iTextureLayerIndex);
    if (it == m_AllMultiLayerMesh.end() || corner < 0 || corner > 3) return;
    if (MultiLayerTile* quad = it->second.Find(iStartVertexIndex)) quad->uvs[corner] = uv;
}

void TileMeshData::UpdateMultiLayerTileMeshUVs(std::int32_t iTextureLayerIndex, std::int32_t iStartVertexIndex,
                                               const std::array<stage::Vector2, 4>& uvs) {
    const auto it = m_AllMultiLayerMesh.find(iTextureLayerIndex);
    if (it == m_AllMultiLayerMesh.end()) return;
    if (MultiLayerTile* quad = it->second.Find(iStartVertexIndex)) {
        // The parameter hides the member of the same name; these are the caller's four corners,
        // not the texture sets.
        for (std::size_t k = 0; k < 4; ++k) quad->uvs[k] = uvs[k];
    }
}

TileMeshData::TileInfo* TileMeshData::BaseTile(std::int32_t iStartVertexIndex) const {
    const std::int32_t index = iStartVertexIndex / 4;
    // The sign is tested on the vertex index, because integer division rounds towards zero and -3
    // / 4 would pass as tile 0.
    if (iStartVertexIndex < 0 || index >= TileCount()) return nullptr;
    TileInfo* tile = m_tileInfos[static_cast<std::size_t>(index)].get();
    return tile != nullptr && !tile->m_detail ? tile : nullptr;
}

void TileMeshData::UpdateBaseTileMeshUV(std::int32_t iStartVertexIndex, std::int32_t corner, const stage::Vector2& uv) {
    if (corner < 0 || corner > 3) return;
    if (TileInfo* tile = BaseTile(iStartVertexIndex)) tile->m_layerTile.uvs[corner] = uv;
}

void TileMeshData::UpdateBaseTileMeshUVs(std::int32_t iStartVertexIndex, const std::array<stage::Vector2, 4>& uvs) {
    // Changes only the tile record that CreateMesh reads; the uvs arrays keep their values.
    if (TileInfo* tile = BaseTile(iStartVertexIndex)) tile->m_layerTile.uvs = uvs;
}
