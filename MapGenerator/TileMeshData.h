#pragma once
// The small tiles of a cave's ground: four vertices and two triangles each,
// grouped by their big tile (a square of the configuration grid), the
// walkable ones indexed for spawning, and the overlay quads of every painted
// texture. Item points and saved base blocks name tiles by their index.

#include "MapGenerator/MultiLayerTile.h"
#include "MapGenerator/MultiLayerTileMeshMgr.h"
#include "MapGenerator/TilesDetail.h"
#include "Stage/render/GeometryBuffer.h"
#include "Utilites/Containers/Array2D.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TileMeshData {
public:
    static constexpr int kTextureSets = 5;

    class TileInfo {
    public:
        std::int32_t m_iTileStartVertexIndex = 0;
        std::array<std::int32_t, 2> iTriangleIndx{};
        std::int32_t m_OrigGridX = 0;
        std::int32_t m_OrigGridY = 0;
        std::int32_t m_SmallGridX = 0;
        std::int32_t m_SmallGridY = 0;
        std::int32_t m_iTileIndex = 0;
        MultiLayerTile m_layerTile;
        std::optional<TilesDetail> m_detail;
        bool m_bRaised = false;
        bool m_bWalkable = false;
        std::int32_t m_bPlantedObj = -1;

        // Has no effect; logs "TilesDetail is null" for a tile without detail.
        void Smooth() const;
    };

    struct TileIndx {
        std::int32_t m_iBigTileX = 0;
        std::int32_t m_iBigTileY = 0;
        std::int32_t m_iSmallTileIndX = 0;
        std::int32_t m_iSmallTileIndY = 0;
    };

    TileMeshData(std::int32_t iGridCount, Array2D<std::int32_t> tileConfiguration, float fSquareSize,
                 std::int32_t iSplitCount);

    void AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c);
    // Ignored for an index past the records.
    void UpdateTileInfo(std::int32_t iTileIndex, std::int32_t iTileStartVertexIndx, std::int32_t iOrigGridX,
                        std::int32_t iOrigGridY, const std::array<stage::Vector3, 4>& quad, bool bWalkable,
                        std::int32_t iSmallTileX, std::int32_t iSmallTileY);

    std::shared_ptr<TileInfo> GetTileByIndex(std::int32_t bigX, std::int32_t bigY, std::int32_t smallX,
                                             std::int32_t smallY) const;
    // The walkable tile at small-grid coordinates, or null.
    std::shared_ptr<TileInfo> GetTileInfo(std::int32_t smallX, std::int32_t smallY) const;
    void PosToTile(const stage::Vector3& position, bool bBigTile, std::int32_t& x, std::int32_t& y) const;
    // Each fully walkable big tile once (its first small tile) when removing,
    // then random walkable small tiles; null when nothing is walkable.
    std::shared_ptr<TileInfo> RandomGetWalkableTile(bool bRemoveTile);

    std::shared_ptr<stage::GeometryBuffer> CreateMesh(bool bWithUV2) const;
    std::shared_ptr<stage::GeometryBuffer> CreatePlaneMesh() const;

    // The overlay quad of the tile at the vertex (made when missing), or null
    // for a layer or vertex out of range.
    MultiLayerTile* AddMultiLayerTileMesh(std::int32_t iTextureLayerIndex, std::int32_t iStartVertexIndex);
    void UpdateMultiLayerTileMeshUV(std::int32_t iTextureLayerIndex, std::int32_t iStartVertexIndex,
                                    std::int32_t corner, const stage::Vector2& uv);
    // All four corners of the quad, in corner order.
    void UpdateMultiLayerTileMeshUVs(std::int32_t iTextureLayerIndex, std::int32_t iStartVertexIndex,
                                     const std::array<stage::Vector2, 4>& uvs);
    void UpdateBaseTileMeshUV(std::int32_t iStartVertexIndex, std::int32_t corner, const stage::Vector2& uv);
    // All four corners of the tile, in corner order.
    void UpdateBaseTileMeshUVs(std::int32_t iStartVertexIndex, const std::array<stage::Vector2, 4>& uvs);

    void SetGridInfo(std::int32_t, std::int32_t, float size) { m_fSquareSize = size; }
    void Smooth() const {}

    std::int32_t GridWidth() const { return m_tileConfiguration.GetLength(0); }
    std::int32_t GridHeight() const { return m_tileConfiguration.GetLength(1); }
    std::int32_t TileCount() const { return static_cast<std::int32_t>(m_tileInfos.size()); }

    std::vector<stage::Vector3> vertices;
    std::vector<std::int32_t> triangles;
    std::array<std::vector<stage::Vector2>, kTextureSets> uvs;
    std::int32_t triangleIndex = 0;
    std::map<std::int32_t, MultiLayerTileMeshMgr> m_AllMultiLayerMesh;
    Array2D<std::int32_t> m_tileConfiguration;
    // The tiles of each big tile (numbered x + y * grid width) in the order
    // they were recorded. The grid's numbers keep their first four tiles in
    // one block for all, so a map's build makes no heap block per big tile;
    // a longer list and a number outside the grid are kept apart.
    class BigTileLists {
    public:
        using List = std::span<const std::shared_ptr<TileInfo>>;
        void Reset(std::size_t gridBigTiles);
        void Add(std::int32_t bigTile, const std::shared_ptr<TileInfo>& tile);
        // Empty for a number without tiles.
        List Of(std::int32_t bigTile) const;
        void clear();

    private:
        static constexpr std::uint8_t kSpilled = 0xFF;
        struct Quarters {
            std::array<std::shared_ptr<TileInfo>, 4> tiles;
            std::uint8_t count = 0;
        };
        std::vector<Quarters> m_grid;
        std::unordered_map<std::int32_t, std::vector<std::shared_ptr<TileInfo>>> m_apart;
    };
    BigTileLists m_allMeshedTileInfo;
    std::vector<std::int32_t> m_allBigTileWalkable;
    std::vector<std::shared_ptr<TileInfo>> m_walkableTiles;
    std::vector<std::shared_ptr<TileInfo>> m_tileInfos;
    std::int32_t m_iSplitCount = 0;
    float m_fSquareSize = 0.0f;

private:
    // The tile joins the walkable ones; `list` is its big tile's list.
    void AddWalkable(const std::shared_ptr<TileInfo>& tile, std::int32_t bigTile, BigTileLists::List list);
    // The record of tile iStartVertexIndex / 4 when its ground quad is its
    // own (it has no detail), else null.
    TileInfo* BaseTile(std::int32_t iStartVertexIndex) const;
    // The small-grid point's cell in m_walkableAt, or kOutside.
    static constexpr std::size_t kOutside = static_cast<std::size_t>(-1);
    std::size_t WalkableCell(std::int32_t smallX, std::int32_t smallY) const;
    static std::int64_t PointKey(std::int32_t smallX, std::int32_t smallY);

    // The records of the tiles, one per tile index, made together (and
    // shared by copies of this data); a record once handed out is not handed
    // out again: a tile recorded again gets a record of its own.
    struct Records {
        std::vector<TileInfo> tiles;
        std::vector<bool> taken;
    };
    std::shared_ptr<Records> m_records;
    // By small-grid point (x by column, within twice the grid): its first
    // walkable tile. Points outside are kept apart.
    std::vector<std::shared_ptr<TileInfo>> m_walkableAt;
    std::unordered_map<std::int64_t, std::shared_ptr<TileInfo>> m_walkableOutside;

    // The numbers now in m_allBigTileWalkable, so a repeat is found without
    // a search of the list for every big tile.
    std::unordered_set<std::int32_t> m_bigTileWalkableListed;
};
