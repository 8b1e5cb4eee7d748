#pragma once
// The 2D dungeon map: turns the generator's layout into wall and corner
// pieces at the eight border points of every occupied cell, an invisible
// collision wall, a walkable-area mask for the floor plane and random
// walkable positions, and centres the map on the origin. Its recover data
// (the rooms in placement order and one hallway rate per candidate edge)
// rebuilds the same map after a reload; the player's save keeps it.

#include "MapGenerator/Generator2D.h"
#include "Stage/math/Bounds.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace stage {
class GeometryBuffer;
class PixelImage;
}  // namespace stage

class DungeonMap : public stage::CopyableComponent<DungeonMap> {
public:
    enum eMapDir : int {
        eMapDirLeft = 0,
        eMapDirLeftUp = 1,
        eMapDirUp = 2,
        eMapDirUpRight = 3,
        eMapDirRight = 4,
        eMapDirRightBottom = 5,
        eMapDirBottom = 6,
        eMapDirBottomLeft = 7,
        eMapDirMax = 8,
    };
    static constexpr stage::Vector2Int Neighbors[eMapDirMax] = {{-1, 0}, {-1, 1}, {0, 1},  {1, 1},
                                                                {1, 0},  {1, -1}, {0, -1}, {-1, -1}};

    // One look of the dungeon: the templates whose own positions are the
    // border points of a cell, and the sizes of walls and mask.
    class MapCfg {
    public:
        // Center, UpDir, RightDir and GridMoveDist from the wall templates.
        void Calc();

        std::array<stage::NodeRef, 8> WallTemplates;
        std::array<stage::NodeRef, 4> CornerTemplates;
        float GridMoveDist = 1.0f;
        stage::Vector3 UpDir{0.0f};
        stage::Vector3 RightDir{0.0f};
        float Scale = 1.0f;
        float WallDecrease = -3.75f;
        float WallIncrease = 3.75f;
        int MaskTextureWidth = 512;
        float AlphaWalkTileWidth = 20.0f;
        stage::Vector3 Center{0.0f};
    };

    class RecoverData {
    public:
        void Clear() {
            SavedRooms.clear();
            RandomHallRate.clear();
        }
        // Appends both lists to the other record's; nothing for a null one.
        void CopyTo(RecoverData* other) const {
            if (other == nullptr) return;
            other->SavedRooms.insert(other->SavedRooms.end(), SavedRooms.begin(), SavedRooms.end());
            other->RandomHallRate.insert(other->RandomHallRate.end(), RandomHallRate.begin(), RandomHallRate.end());
        }

        bool operator==(const RecoverData&) const = default;

        std::vector<Generator2D::Room> SavedRooms;
        std::vector<float> RandomHallRate;
    };

    class RandomTileRecord {
    public:
        stage::Vector2 Pos{0.0f};
        int TileIndex = 0;
        bool bUsed = false;
    };

    class RoomPoint {
    public:
        bool AddedTile = false;
        bool CornerTile = false;
        stage::Vector3 Pos{0.0f};
    };

    // Editor aid, called by nothing: directions turned about the up axis.
    class StretchInfo {
    public:
        void Calc();

        float AngleX = 0.0f;
        float AngleY = 0.0f;
        stage::Vector3 UpDir{0.0f};
        stage::Vector3 RightDir{0.0f};
        stage::NodeRef StrectchGo;
        stage::NodeRef OrigGo;
    };

    // Settings: MapCfgIdex, MapCfgs (objects with WallTemplates [8 paths],
    // CornerTemplates [4 paths], Scale, WallDecrease, WallIncrease,
    // MaskTextureWidth, AlphaWalkTileWidth), PlaneMask, Wall (paths).
    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    // A fresh layout, drawn again until one succeeds (at most
    // Generator2D::kMaxFreshAttempts, then the map stays empty).
    bool CreateMap(int mapCfgIndex, const stage::Vector2Int& mapSize, int roomCounts, float hallwayRate);
    // The saved layout. Damaged data is refused and replaced by a fresh
    // layout; a layout that fails to rebuild leaves the map empty and the
    // data cleared, so the next entry draws a fresh one.
    bool RecoverMap(std::shared_ptr<RecoverData> data, int mapCfgIndex, const stage::Vector2Int& mapSize,
                    int roomCounts, float hallwayRate);
    // Builds the map from the generator's grids (the generator's last step).
    void Generate();

    void CalcTerrainSize(int& Width, int& Height, float iGridWidth) const;
    // A random walkable world position (x, z as x, y) and its tile index;
    // false only for a map without occupied cells.
    bool RandomGetWalkableTile(bool bRemove, float& x, float& y, int& tileIdx);
    int RandomGetWalkableTile(bool bRemove, std::vector<int>& roomTiles);
    std::vector<stage::Vector3> GetBorderPoints(float fLineLength) const;
    void SetScale(float fScale);
    void TransPosToWorldPos(float xPos, float yPos, float& xResult, float& yResult) const;
    Generator2D::RoomPtr TransGridToTilePos(int iTileIdx) const;
    void CheckNeigbhour(const Generator2D::Room& room);

    // The piece a border point gets, from which of the eight neighbours are
    // present: a side point its wall when that side is open, a corner point
    // by the corner table.
    struct Piece {
        enum Kind : char { Nothing, Wall, Corner } kind = Nothing;
        int index = 0;
        bool operator==(const Piece&) const = default;
    };
    static Piece ChoosePiece(int point, const std::array<bool, eMapDirMax>& present);

    const MapCfg* CurrentCfg() const;
    MapCfg* CurrentCfg();

    int MapCfgIdex = 0;
    std::vector<MapCfg> MapCfgs;
    std::shared_ptr<RecoverData> SavedRecoverData = std::make_shared<RecoverData>();
    mutable Generator2D* Generator = nullptr;  // the one on the same node
    stage::Vector3 MapMovedToCenter{0.0f};
    stage::Bounds MapBound;
    stage::NodeRef PlaneMask;
    std::vector<int> UsedTile;
    std::vector<int> BackUsedTile;
    std::vector<RandomTileRecord> CanUseTiles;
    std::map<int, std::vector<int>> DicTileIndex;
    std::array<Generator2D::RoomPtr, eMapDirMax> HasNeighbour{};
    // Directions in the order first added, each with its points in pairs.
    std::vector<std::pair<int, std::vector<stage::Vector3>>> linePoints;
    std::vector<stage::Vector3> BorderLinePoints;
    stage::NodeRef Wall;

    // The last mask and collision mesh, for the scene and for tests.
    std::shared_ptr<stage::PixelImage> MaskTexture;
    std::shared_ptr<stage::GeometryBuffer> WallMesh;

private:
    Generator2D* FindGenerator() const;
    stage::SceneNode* ParentGo() const;
    void PlaceWall(const Generator2D::Room& room);
    void PlacePiece(int point, const stage::Vector3& at, std::array<RoomPoint, 8>& points);
    void AddCollisionLines(const std::array<RoomPoint, 8>& points);
    std::vector<stage::Vector3>& LineList(int dir);
    void PrepareWalkableTile(int rows, int columns);
    void CreateWallMesh();
    void CreateTerrainMask();
    void PaintCell(std::vector<stage::Colour32>& pixels, int cell, int columns) const;
    stage::Vector2 FallbackPosition(int cell);
};
