/*
 * Turns painted corner points into texture coordinates on a TileMeshData shared with the caller.
 * Call setMaterial and InitTexCoord first, because base variants depend on the texture kind and
 * overlays on the cell tables; InitTileLayerBase then builds the tiles. A stroke finds up to four
 * tiles, updateTileTexture turns their corner slots into atlas cells, and updateTile passes the
 * result to SetTexUVs, which writes it into the mesh.
 */
#include "MapGenerator/CustomTerrain.h"

#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<CustomTerrain>& Holder() {
    static std::unique_ptr<CustomTerrain> instance;
    return instance;
}

// Gives a corner's slot in a texture row, which is also its bit in the corner mask: BottomLeft (3)
// is slot 0 with mask value 1, TopRight (0) is slot 3 with mask value 8.
constexpr std::uint32_t SlotOf(CustomTerrain::TileCorner corner) { return 3u - static_cast<std::uint32_t>(corner); }

}  // namespace

// Atlas cells that show a full tile, picked by getRandBlock. Row 0 stays within the 16 cells of a
// simple atlas; the rows from 16 up exist only in the 32-cell complex one.
const std::array<std::array<std::uint32_t, 4>, 5> CustomTerrain::s_pRandTexIndex{{
    {0, 15, 0, 15},
    {16, 17, 18, 19},
    {20, 21, 22, 23},
    {24, 25, 26, 27},
    {28, 29, 30, 31},
}};

// Created on first use and again after a reset, registering the reset hook on each creation. A
// reference kept across ResetInstance dangles.
CustomTerrain& CustomTerrain::GetInstance() {
    if (!Holder()) {
        Holder() = std::make_unique<CustomTerrain>();
        ResetRegistry::Register(&CustomTerrain::ResetInstance);
    }
    return *Holder();
}

void CustomTerrain::ResetInstance() { Holder().reset(); }

// A texture that is not square counts as complex. The count follows the last accepted index, not
// the highest, so layers belong in ascending order: 0, 1, 2 leaves 3, but 2 followed by 0 leaves
// 1, and paintTile then refuses texture 2.
void CustomTerrain::setMaterial(std::int32_t iIndex, const std::shared_ptr<stage::Texture>& text) {
    if (!text || iIndex < 0 || iIndex >= TEXTURE_MAX_COUNT) return;
    mTextureComplex[iIndex] = text->Width() != text->Height();
    mTextureCount = iIndex + 1;
}

// Cells run down a column before moving right, and row 0 is at the top, where v is 1. Cell 5 of
// the complex table is column 1, row 1: u from 0.125 to 0.25, v from 0.5 to 0.75.
void CustomTerrain::InitTexCoord() {
    auto fill = [](auto& table, float columns) {
        for (std::size_t k = 0; k < table.size(); ++k) {
            const float c = static_cast<float>(k / 4);
            const float r = static_cast<float>(k % 4);
            const float left = c / columns;
            const float right = (c + 1.0f) / columns;
            const float top = (4.0f - r) / 4.0f;
            const float bottom = (3.0f - r) / 4.0f;
            table[k].members = {stage::Vector2{right, top}, stage::Vector2{left, top}, stage::Vector2{right, bottom},
                                stage::Vector2{left, bottom}};
        }
    };
    fill(mTextureCoordComplex, static_cast<float>(TEXTURECOORD_WIDTH_SPLIT));
    fill(mTextureCoordSimple, 4.0f);
}

// Rebuilds the tiles from the mesh's records and lists them by big tile for GetTileByIndex. Tile
// pointers handed out earlier are invalid afterwards, and a null mesh leaves no tiles.
void CustomTerrain::InitTileLayerBase(std::uint32_t uInitTextureIndex, const std::shared_ptr<TileMeshData>& meshData) {
    m_meshData = meshData;
    mTiles.clear();
    m_bigTileStart.clear();
    m_bigTileTiles.clear();
    m_bigTileOutside.clear();
    if (!m_meshData) return;
    m_fTileSize = m_meshData->m_fSquareSize;
    // Slot texture numbers index the mask in updateTileTexture, which has kTextureIndexLimit
    // entries, so the base texture is capped at 9.
    const std::uint32_t t0 = std::min(uInitTextureIndex, kTextureIndexLimit - 1);
    mTiles.resize(m_meshData->m_tileInfos.size());
    const std::int32_t bigTiles = std::max(m_meshData->GridWidth(), 0) * std::max(m_meshData->GridHeight(), 0);
    // First the count of each big tile's tiles, then where its list starts.
    m_bigTileStart.assign(static_cast<std::size_t>(bigTiles) + 1, 0);
    std::vector<std::int32_t> bigOf(mTiles.size());
    for (std::size_t i = 0; i < mTiles.size(); ++i) {
        Tile& tile = mTiles[i];
        const std::uint32_t block = getRandBlock(t0);
        for (auto& slot : tile.mTexture[0]) slot = {block, t0};
        // A tile without a record keeps start vertex 0 and grid position (0, 0), so it counts
        // towards big tile 0. The start vertex must be set before updateTile, which writes at it.
        if (const auto& record = m_meshData->m_tileInfos[i]) {
            tile.m_iTileStartVertexIndex = record->m_iTileStartVertexIndex;
            tile.m_iOrigGridX = record->m_OrigGridX;
            tile.m_iOrigGridY = record->m_OrigGridY;
        }
        updateTile(tile, 0);
        const std::int32_t big = tile.m_iOrigGridX + tile.m_iOrigGridY * m_meshData->GridWidth();
        bigOf[i] = big;
        if (big >= 0 && big < bigTiles) {
            tile.m_iSmallGridIndex = m_bigTileStart[static_cast<std::size_t>(big) + 1]++;
        } else {
            auto& list = m_bigTileOutside[big];
            tile.m_iSmallGridIndex = static_cast<std::int32_t>(list.size());
            list.push_back(static_cast<std::int32_t>(i));
        }
    }
    // Running sum: counts 4, 0, 4 are held as 0, 4, 0, 4 and become starts 0, 4, 4, 8, so an empty
    // big tile gets an empty range and the last entry is the total.
    for (std::size_t k = 1; k < m_bigTileStart.size(); ++k) m_bigTileStart[k] += m_bigTileStart[k - 1];
    m_bigTileTiles.assign(static_cast<std::size_t>(m_bigTileStart.back()), 0);
    // Each big tile's tiles come in index order: the next free place is the
    // list's start plus the tiles already placed.
    std::vector<std::int32_t> placed(m_bigTileStart.begin(), m_bigTileStart.end() - 1);
    for (std::size_t i = 0; i < mTiles.size(); ++i) {
        const std::int32_t big = bigOf[i];
        if (big < 0 || big >= bigTiles) continue;
        m_bigTileTiles[static_cast<std::size_t>(placed[static_cast<std::size_t>(big)]++)] = static_cast<std::int32_t>(i);
    }
}

// Draws one full-tile cell. A column draw of 6 and a row draw of 8.9 give column 2, row 2: cell 22
// for a complex texture, while a simple one stays in row 0 and gets cell 0.
std::uint32_t CustomTerrain::getRandBlock(std::uint32_t texture) {
    std::int32_t next = 0;
    if (m_draws.column) {
        next = m_draws.column();
    } else {
        // A generator seeded afresh per call: tiles painted within one
        // millisecond share a column, so the draw is kept per tick.
        const std::int32_t tick = stage::FrameClock::GetInstance().TickCount();
        if (!m_column.known || m_column.tick != tick) {
            stage::ChanceSource platform(static_cast<std::uint32_t>(tick));
            m_column = {true, tick, static_cast<std::int32_t>(platform.NextUInt32() >> 1)};
        }
        next = m_column.draw;
    }
    // Drawn even for a simple texture, which ignores it, so the number of draws taken does not
    // depend on the texture kind.
    const float r = m_draws.row ? m_draws.row() : stage::ChanceSource::GetInstance().Range(0.0f, 10.0f);
    // The cast comes before the remainder so that a negative scripted column still lands in 0 to
    // 3: -1 becomes 4294967295, which is column 3.
    const std::uint32_t column = static_cast<std::uint32_t>(next) % 4u;
    std::uint32_t row = 4;
    if (!isComplexTexture(texture) || r < 8.2f) {
        row = 0;
    } else if (r < 8.8f) {
        row = 1;
    } else if (r < 9.0f) {
        row = 2;
    } else if (r < 9.4f) {
        row = 3;
    }
    return s_pRandTexIndex[row][column];
}

bool CustomTerrain::isComplexTexture(std::uint32_t texture) const {
    return texture < static_cast<std::uint32_t>(TEXTURE_MAX_COUNT) && mTextureComplex[texture];
}

void CustomTerrain::paintTile(const stage::Vector2& vPaintGrid, std::uint32_t uTextureIndex) {
    // Without any layer texture (a project whose textures are not loaded)
    // there is nothing to paint with: said once, not for every tile.
    if (mTextureCount <= 0) {
        if (!mNoTexturesTold) {
            mNoTexturesTold = true;
            stage::LogSink::Write(stage::LogLevel::Warning, "paintTile: no layer texture is set; tiles are not painted");
        }
        return;
    }
    // The number selects a row of Tile::mTexture, which has kMeshTextureSets rows, so this check
    // also bounds the unchecked access in updateTileTexture.
    if (uTextureIndex >= kMeshTextureSets || uTextureIndex >= static_cast<std::uint32_t>(std::max(mTextureCount, 0))) {
        stage::LogSink::Write(stage::LogLevel::Error, "paintTile texture " + std::to_string(uTextureIndex) +
                                                          " out of range, textures " + std::to_string(mTextureCount));
        return;
    }
    const float x = vPaintGrid.x;
    const float y = vPaintGrid.y;
    // The corner names the tile's place around the point: (x - 1, y - 1) gets BottomLeft, (x, y)
    // gets TopRight. Point (0, 0) reaches only tile (0, 0), since negative coordinates find no
    // tile.
    const stage::Vector2 around[4] = {{x - 1, y - 1}, {x, y - 1}, {x - 1, y}, {x, y}};
    const TileCorner corners[4] = {BottomLeft, BottomRight, TopLeft, TopRight};
    for (int k = 0; k < 4; ++k) {
        if (Tile* tile = GetBySmallTileIndex(around[k])) updateTileTexture(*tile, corners[k], uTextureIndex);
    }
}

// Nothing is painted where the big tile is outside the configuration grid or its value is 0. The
// small tile's index then serves as a grid point, so up to three neighbours change with it.
void CustomTerrain::PaintTile(std::uint32_t uTextureIndex, const stage::Vector3& vPos) {
    if (!m_meshData) return;
    std::int32_t bx = 0, by = 0;
    m_meshData->PosToTile(vPos, true, bx, by);
    const auto& grid = m_meshData->m_tileConfiguration;
    if (bx < 0 || by < 0 || bx >= grid.GetLength(0) || by >= grid.GetLength(1) || grid.At(bx, by) == 0) return;
    std::int32_t sx = 0, sy = 0;
    m_meshData->PosToTile(vPos, false, sx, sy);
    paintTile(stage::Vector2{static_cast<float>(sx), static_cast<float>(sy)}, uTextureIndex);
}

// Leaves the corner slots in mTexture as they were, so a later paintTile with the same layer
// replaces these whole-texture coordinates with the cell its slots give.
void CustomTerrain::PaintTile(Tile& pTile, std::int32_t layer) {
    if (!m_meshData || layer < 1 || layer >= static_cast<std::int32_t>(kMeshTextureSets)) return;
    m_meshData->AddMultiLayerTileMesh(layer, pTile.m_iTileStartVertexIndex);
    UpdateTexUV(pTile, layer, TopLeft, vTopLeft);
    UpdateTexUV(pTile, layer, TopRight, vTopRight);
    UpdateTexUV(pTile, layer, BottomLeft, vBottomLeft);
    UpdateTexUV(pTile, layer, BottomRight, vBottomRight);
}

// A big tile spans 2 by 2 small tiles, and its list starts with the higher y, hence the flip. (5,
// 2) is big tile (2, 1), small (1, 1), list position 3; (4, 3) is position 0 of the same big tile.
CustomTerrain::Tile* CustomTerrain::GetBySmallTileIndex(const stage::Vector2& posTile) {
    // Negatives are refused before the cast, which truncates towards zero and would turn -0.5 into
    // 0.
    if (!m_meshData || posTile.x < 0 || posTile.y < 0) return nullptr;
    const std::int32_t x = static_cast<std::int32_t>(posTile.x);
    const std::int32_t y = static_cast<std::int32_t>(posTile.y);
    const std::int32_t bigX = x / 2;
    const std::int32_t bigY = y / 2;
    if (bigX >= m_meshData->GridWidth() || bigY >= m_meshData->GridHeight()) return nullptr;
    return GetTileByIndex(bigX, bigY, x % 2, 1 - (y % 2));
}

// The position is smallX + 2 * smallY in index order, so the mesh must list a big tile's small
// tiles row by row. A position past the list gives null.
CustomTerrain::Tile* CustomTerrain::GetTileByIndex(std::int32_t bigX, std::int32_t bigY, std::int32_t smallX,
                                                   std::int32_t smallY) {
    if (!m_meshData) return nullptr;
    const std::int32_t big = bigX + bigY * m_meshData->GridWidth();
    const std::int32_t at = smallX + 2 * smallY;
    if (at < 0) return nullptr;
    if (big >= 0 && static_cast<std::size_t>(big) + 1 < m_bigTileStart.size()) {
        const std::int32_t start = m_bigTileStart[static_cast<std::size_t>(big)];
        if (at >= m_bigTileStart[static_cast<std::size_t>(big) + 1] - start) return nullptr;
        return GetTileByIndex(m_bigTileTiles[static_cast<std::size_t>(start + at)]);
    }
    const auto it = m_bigTileOutside.find(big);
    if (it == m_bigTileOutside.end() || static_cast<std::size_t>(at) >= it->second.size()) return nullptr;
    return GetTileByIndex(it->second[static_cast<std::size_t>(at)]);
}

CustomTerrain::Tile* CustomTerrain::GetTileByIndex(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= mTiles.size()) return nullptr;
    return &mTiles[index];
}

// Marks one corner as painted, then works out the cell of every slot in the row. With TopLeft and
// TopRight holding texture 3 and the others 0, slots 2 and 3 get mask 4 + 8 = 12, used directly as
// the atlas cell. Once all four hold 3, the tile gets a full variant.
void CustomTerrain::updateTileTexture(Tile& tile, TileCorner corner, std::uint32_t texture) {
    auto& row = tile.mTexture[texture];
    row[SlotOf(corner)].mTextureIndex = texture;
    std::array<std::uint32_t, kTextureIndexLimit> mask{};
    for (std::uint32_t j = 0; j < 4; ++j) {
        if (row[j].mTextureIndex < static_cast<std::uint32_t>(mTextureCount) && row[j].mTextureIndex < kTextureIndexLimit)
            mask[row[j].mTextureIndex] |= 1u << j;
    }
    std::uint32_t lowest = row[0].mTextureIndex;
    for (auto& slot : row) {
        slot.mCalcutedBlock = mask[slot.mTextureIndex];
        lowest = std::min(lowest, slot.mTextureIndex);
    }
    // The lowest texture in the row is treated as covering the whole tile, so its corner mask is
    // dropped; the 0 counts as full in the next loop and becomes a random variant.
    for (auto& slot : row) {
        if (slot.mTextureIndex == lowest) slot.mCalcutedBlock = 0;
    }
    // isFullBlock holds for 0, where b - 1u wraps round, and for 15 and above; masks 1 to 14 stay
    // as cells. Each full slot makes its own draw.
    for (auto& slot : row) {
        if (isFullBlock(slot.mCalcutedBlock)) slot.mCalcutedBlock = getRandBlock(slot.mTextureIndex);
    }
    updateTile(tile, texture);
}

const CustomTerrain::TextureCoord& CustomTerrain::CoordOf(std::uint32_t texture, std::uint32_t cell) const {
    if (isComplexTexture(texture)) return mTextureCoordComplex[cell < mTextureCoordComplex.size() ? cell : 0];
    return mTextureCoordSimple[cell < mTextureCoordSimple.size() ? cell : 0];
}

void CustomTerrain::updateTile(Tile& tile, std::uint32_t layer) {
    // Every slot of the layer writes the same corners, so the last one decides
    // and the quad is added (with the coordinates it had) before any is written.
    const Tile::TextureTileInfo* last = nullptr;
    for (const auto& slot : tile.mTexture[layer]) {
        if (slot.mTextureIndex == layer) last = &slot;
    }
    if (last == nullptr) return;
    if (layer == 0) {
        SetTexUVs(tile, 0, {vTopLeft, vTopRight, vBottomLeft, vBottomRight});
        return;
    }
    const TextureCoord& coord = CoordOf(layer, last->mCalcutedBlock);
    MultiLayerTile* overlay =
        m_meshData ? m_meshData->AddMultiLayerTileMesh(static_cast<std::int32_t>(layer), tile.m_iTileStartVertexIndex)
                   : nullptr;
    // Cells are stored right before left, while the quad's vertices run left before right, so each
    // pair is swapped.
    SetTexUVs(tile, static_cast<std::int32_t>(layer),
              {coord.members[1], coord.members[0], coord.members[3], coord.members[2]}, overlay);
}

// Keeps two copies in step: the layer's coordinate set and the base mesh or overlay quad. A given
// overlay is written directly, without finding it again by layer and start vertex.
void CustomTerrain::SetTexUVs(Tile& tile, std::int32_t layer, const std::array<stage::Vector2, 4>& uvs,
                              MultiLayerTile* overlay) {
    if (!m_meshData || layer < 0 || layer >= static_cast<std::int32_t>(kMeshTextureSets)) return;
    const std::int32_t start = tile.m_iTileStartVertexIndex;
    auto& set = m_meshData->uvs[layer];
    for (std::int32_t k = 0; k < 4; ++k) {
        const std::int32_t vertex = start + k;
        if (vertex >= 0 && static_cast<std::size_t>(vertex) < set.size()) set[vertex] = uvs[k];
    }
    if (layer < 1) {
        m_meshData->UpdateBaseTileMeshUVs(start, uvs);
    } else if (overlay != nullptr) {
        overlay->uvs = uvs;
    } else {
        m_meshData->UpdateMultiLayerTileMeshUVs(layer, start, uvs);
    }
}

void CustomTerrain::UpdateTexUV(Tile& tile, std::int32_t layer, TileCorner corner, const stage::Vector2& uv) {
    if (!m_meshData || layer < 0 || layer >= static_cast<std::int32_t>(kMeshTextureSets)) return;
    std::int32_t offset = 0;
    switch (corner) {
        case TopLeft: offset = 0; break;
        case TopRight: offset = 1; break;
        case BottomLeft: offset = 2; break;
        case BottomRight: offset = 3; break;
        default: stage::LogSink::Write(stage::LogLevel::Error, "TileCornersCount"); break;
    }
    const std::int32_t vertex = tile.m_iTileStartVertexIndex + offset;
    auto& set = m_meshData->uvs[layer];
    if (vertex >= 0 && static_cast<std::size_t>(vertex) < set.size()) set[vertex] = uv;
    if (layer < 1) {
        m_meshData->UpdateBaseTileMeshUV(tile.m_iTileStartVertexIndex, offset, uv);
    } else {
        m_meshData->UpdateMultiLayerTileMeshUV(layer, tile.m_iTileStartVertexIndex, offset, uv);
    }
}

// Blends the brush into the alpha image around the tile's centre. The map is taken as centred on
// the world origin: with tile size 1, grid width 10 and 512 pixels, a centre at x = -2.5 falls on
// (5 - 2.5) / 10 * 512 = pixel 128.
void CustomTerrain::UpdateTextureAlpha(const Tile& pTile, std::int32_t, std::int32_t brushSize,
                                       stage::PixelImage& alphaTexture, const Array2D<float>& brushAlpha,
                                       const stage::Colour& target, float strength) {
    if (!m_meshData || brushSize < 1 || brushAlpha.GetLength(0) < brushSize || brushAlpha.GetLength(1) < brushSize) {
        return;
    }
    const std::size_t start = static_cast<std::size_t>(std::max(pTile.m_iTileStartVertexIndex, 0));
    if (start + 4 > m_meshData->vertices.size()) return;
    m_fTileSize = m_meshData->m_fSquareSize;
    const float s = m_fTileSize;
    const float w = static_cast<float>(m_meshData->GridWidth());
    const float h = static_cast<float>(m_meshData->GridHeight());
    const auto& v = m_meshData->vertices;
    const stage::Vector3 c = (v[start] + v[start + 1] + v[start + 2] + v[start + 3]) * 0.25f;
    const int texW = alphaTexture.Width();
    const int texH = alphaTexture.Height();
    const int px = static_cast<int>(std::floor((s * w * 0.5f + c.x) / (s * w) * static_cast<float>(texW)));
    const int py = static_cast<int>(std::floor((s * h * 0.5f + c.z) / (s * h) * static_cast<float>(texH)));
    const int half = brushSize / 2;
    const int x0 = std::clamp(px - half, 0, texW - 1);
    const int y0 = std::clamp(py - half, 0, texH - 1);
    // The end is exclusive, so an unclipped brush covers 2 * half pixels: sizes 4 and 5 both cover
    // 4.
    const int x1 = std::clamp(px + half, 0, texW);
    const int y1 = std::clamp(py + half, 0, texH);
    if (x1 <= x0 || y1 <= y0) return;
    std::vector<stage::Colour> block = alphaTexture.GetPixels(x0, y0, x1 - x0, y1 - y0);
    if (block.empty()) return;
    for (int b = 0; b < y1 - y0; ++b) {
        for (int a = 0; a < x1 - x0; ++a) {
            // Where the image edge cuts the brush, sampling starts further in: with px = 1 and
            // half = 2, x0 is 0 and the first index is 1, so the pattern stays centred on the
            // tile.
            const float sample = brushAlpha.At(std::clamp(x0 + half - px + a, 0, brushSize - 1),
                                               std::clamp(y0 + half - py + b, 0, brushSize - 1));
            stage::Colour& pixel = block[static_cast<std::size_t>(b * (x1 - x0) + a)];
            pixel = stage::Colour::Lerp(pixel, target, sample * strength);
        }
    }
    alphaTexture.SetPixels(x0, y0, x1 - x0, y1 - y0, block);
    alphaTexture.Apply();
}

void CustomTerrain::GetTileLayerBaseBlock(std::vector<std::int32_t>& blocks) const {
    blocks.assign(mTiles.size() * 4, 0);
    for (std::size_t i = 0; i < mTiles.size(); ++i) {
        for (std::size_t j = 0; j < 4; ++j) blocks[4 * i + j] = static_cast<std::int32_t>(mTiles[i].mTexture[0][j].mCalcutedBlock);
    }
}

// Restores the cells but not the texture numbers. A size mismatch is logged, yet tiles with all
// four values present are still restored: for three tiles, 10 values fill tiles 0 and 1 and the
// last two are ignored.
void CustomTerrain::RecoverTileLayerBaseBlock(const std::vector<std::int32_t>* blocks) {
    if (blocks == nullptr) {
        stage::LogSink::Write(stage::LogLevel::Error, "baseblock null");
        return;
    }
    const std::size_t expected = mTiles.size() * 4;
    if (blocks->size() != expected) {
        stage::LogSink::Write(stage::LogLevel::Error, "baseblock " + std::to_string(blocks->size()) + " gridsize " +
                                                          std::to_string(expected));
    }
    for (std::size_t j = 0; j < mTiles.size() && 4 * j + 3 < blocks->size(); ++j) {
        for (std::size_t k = 0; k < 4; ++k) {
            mTiles[j].mTexture[0][k].mCalcutedBlock = static_cast<std::uint32_t>((*blocks)[4 * j + k]);
        }
        updateTile(mTiles[j], 0);
    }
}
