#pragma once
// Paints ground textures onto a cave's small tiles by tile corners. Texture 0
// is the ground, shown whole on every tile in one of its full variants; every
// other texture gets an overlay quad per painted tile showing the atlas cell
// of the corners it covers, so painted patches get soft edges.

#include "MapGenerator/TileMeshData.h"
#include "Stage/math/Colour.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/Texture.h"
#include "Utilites/Containers/Array2D.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class CustomTerrain {
public:
    enum TileCorner : std::int32_t { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3, TileCornersCount = 4 };

    static constexpr int TEXTURE_MAX_COUNT = 255;
    static constexpr int COMPLEX_TEXTURE_WIDTH = 512;
    static constexpr int TEXTURECOORD_WIDTH_SPLIT = 8;
    static constexpr int TEXTURECOORD_HEIGHT_SPLIT = 4;
    // The coordinate sets the mesh keeps, and the texture numbers a tile's
    // slots may hold (a base texture is kept below it).
    static constexpr std::uint32_t kMeshTextureSets = TileMeshData::kTextureSets;
    static constexpr std::uint32_t kTextureIndexLimit = 10;
    // Texture rows a tile keeps: only textures the mesh has coordinates for
    // are painted, so a row of each (the base texture's number goes into row
    // 0's slots).
    static constexpr std::uint32_t kTileTextureRows = kMeshTextureSets;
    static_assert(kTileTextureRows <= kTextureIndexLimit);
    static const std::array<std::array<std::uint32_t, 4>, 5> s_pRandTexIndex;

    class Tile {
    public:
        struct TextureTileInfo {
            std::uint32_t mCalcutedBlock = 0;
            std::uint32_t mTextureIndex = 0;
        };
        // Row: texture index; column: corner slot (3 - corner).
        std::array<std::array<TextureTileInfo, 4>, kTileTextureRows> mTexture{};
        float mHeight = 0.0f;
        std::int32_t m_iTileStartVertexIndex = 0;
        std::int32_t m_iSmallGridIndex = 0;
        std::int32_t m_iOrigGridX = 0;
        std::int32_t m_iOrigGridY = 0;
    };

    // One atlas cell: [0] top-right, [1] top-left, [2] bottom-right, [3] bottom-left.
    struct TextureCoord {
        std::array<stage::Vector2, 4> members{};
    };

    // The two draws of a full-tile variant: the column (a platform generator
    // seeded with the millisecond tick count, its next non-negative integer)
    // and the row (the shared generator's float in [0, 10]). Tests script them.
    struct BlockDraws {
        std::function<std::int32_t()> column;
        std::function<float()> row;
    };

    static CustomTerrain& GetInstance();
    static void ResetInstance();

    void setMaterial(std::int32_t iIndex, const std::shared_ptr<stage::Texture>& text);
    void InitTexCoord();
    void InitTileLayerBase(std::uint32_t uInitTextureIndex, const std::shared_ptr<TileMeshData>& meshData);

    // Paints the four tiles around a small-grid point.
    void paintTile(const stage::Vector2& vPaintGrid, std::uint32_t uTextureIndex);
    // Paints the small tile under a world position.
    void PaintTile(std::uint32_t uTextureIndex, const stage::Vector3& vPos);
    // Gives the tile an overlay quad of the layer showing the whole texture.
    void PaintTile(Tile& pTile, std::int32_t layer);

    Tile* GetBySmallTileIndex(const stage::Vector2& posTile);
    Tile* GetTileByIndex(std::int32_t bigX, std::int32_t bigY, std::int32_t smallX, std::int32_t smallY);
    Tile* GetTileByIndex(std::int32_t index);

    void UpdateTextureAlpha(const Tile& pTile, std::int32_t layer, std::int32_t brushSize,
                            stage::PixelImage& alphaTexture, const Array2D<float>& brushAlpha,
                            const stage::Colour& target, float strength);
    void UpdateTexUV(Tile& tile, std::int32_t layer, TileCorner corner, const stage::Vector2& uv);

    // Four cells per tile, the base row's slots in order.
    void GetTileLayerBaseBlock(std::vector<std::int32_t>& blocks) const;
    void RecoverTileLayerBaseBlock(const std::vector<std::int32_t>* blocks);

    bool isComplexTexture(std::uint32_t texture) const;
    static bool isFullBlock(std::uint32_t b) { return b - 1u > 13u; }
    std::uint32_t getRandBlock(std::uint32_t texture);

    void SetBlockDraws(BlockDraws draws) { m_draws = std::move(draws); }

    std::shared_ptr<TileMeshData> m_meshData;
    std::vector<Tile> mTiles;
    float m_fTileSize = 1.0f;
    stage::Vector2 vTopLeft{0, 1};
    stage::Vector2 vTopRight{1, 1};
    stage::Vector2 vBottomLeft{0, 0};
    stage::Vector2 vBottomRight{1, 0};
    std::array<TextureCoord, 32> mTextureCoordComplex{};
    std::array<TextureCoord, 16> mTextureCoordSimple{};
    std::int32_t mTextureCount = 0;
    // Painting without any layer texture set was told once.
    bool mNoTexturesTold = false;
    std::array<bool, TEXTURE_MAX_COUNT> mTextureComplex{};

private:
    void updateTileTexture(Tile& tile, TileCorner corner, std::uint32_t texture);
    void updateTile(Tile& tile, std::uint32_t layer);
    const TextureCoord& CoordOf(std::uint32_t texture, std::uint32_t cell) const;
    // The four corners at once, in the order top-left, top-right, bottom-left, bottom-right.
    // `overlay`, when given, is the layer's quad of the tile, already found.
    void SetTexUVs(Tile& tile, std::int32_t layer, const std::array<stage::Vector2, 4>& uvs,
                   MultiLayerTile* overlay = nullptr);

    // The tiles of each big tile (numbered x + y * grid width) in index
    // order: those of a number within the grid are
    // m_bigTileTiles[m_bigTileStart[k], m_bigTileStart[k + 1]), the others
    // are kept apart.
    std::vector<std::int32_t> m_bigTileStart;
    std::vector<std::int32_t> m_bigTileTiles;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> m_bigTileOutside;

    BlockDraws m_draws;
    // The platform column draw of the last tick it was made for.
    struct ColumnDraw {
        bool known = false;
        std::int32_t tick = 0;
        std::int32_t draw = 0;
    } m_column;
};
