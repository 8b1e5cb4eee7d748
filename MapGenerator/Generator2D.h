#pragma once
// The dungeon layout generator: rooms placed at random on a grid, their
// centres triangulated, a minimum spanning tree plus a random share of the
// other edges kept, and a corridor dug for each kept edge. A fresh layout
// records its rooms and its one draw per candidate edge in the map's
// recover data; everything after those is deterministic, so a recovering
// generation rebuilds the same layout. The last step hands the grids to the
// dungeon map on the same node, which places the walls.

#include "MapGenerator/Delaunay2D.h"
#include "MapGenerator/DungeonPathfinder2D.h"
#include "MapGenerator/Grid2D.h"
#include "MapGenerator/Prim.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace stage {
class SceneNode;
}  // namespace stage

class DungeonMap;

class Generator2D : public stage::CopyableComponent<Generator2D> {
public:
    enum class CellType : std::uint8_t { None = 0, Room = 1, Hallway = 2 };

    // One room by its integer rectangle; a hallway cell is a room of its own.
    class Room {
    public:
        struct RectInt {
            std::int32_t x = 0;
            std::int32_t y = 0;
            std::int32_t width = 0;
            std::int32_t height = 0;
            bool operator==(const RectInt&) const = default;
        };

        Room() = default;
        Room(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
            : bounds{x, y, width, height} {}

        // Touching edges do not overlap.
        static bool Intersect(const Room& a, const Room& b) {
            return a.bounds.x < b.bounds.x + b.bounds.width && b.bounds.x < a.bounds.x + a.bounds.width &&
                   a.bounds.y < b.bounds.y + b.bounds.height && b.bounds.y < a.bounds.y + a.bounds.height;
        }

        bool operator==(const Room&) const = default;

        RectInt bounds;
    };

    using RoomPtr = std::shared_ptr<Room>;
    using RoomVertex = VertexOf<RoomPtr>;

    // Fresh generations a dungeon map tries before it gives up: a set-up
    // that can never give a layout (fewer than three rooms) stops here.
    static constexpr int kMaxFreshAttempts = 100;
    // Walkable positions RandomFillItem draws before it gives up.
    static constexpr int kMaxFillDraws = 1000;
    // Minimum distance between RandomFillItem's markers.
    static constexpr float distCmp = 2.0f;

    // Settings: size [x, y], roomCount, roomMaxSize [min, max), HallwaysRate,
    // cubeTemplate (a node path).
    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    // One attempt; false when the layout has to be drawn again. mapSize
    // (0, 0) keeps the component's own size, room count and rate.
    bool GenerateDungeon(bool bRecover, const stage::Vector2Int& mapSize, int roomCounts, float hallwayRate);
    // Fresh attempts until one succeeds, at most kMaxFreshAttempts.
    bool Generate(const stage::Vector2Int& mapSize, int roomCounts, float hallwayRate);
    // True when the last recovering attempt refused its recover data as
    // damaged (rooms outside the grid, a rate list of the wrong length).
    bool RecoverDataDamaged() const { return recoverDamaged_; }

    // The corridor search's step into b: the distance to the end plus 10
    // for a room cell, 5 for an empty one, 1 for a hallway.
    DungeonPathfinder2D::PathCost StepCost(const stage::Vector2Int& b, const stage::Vector2Int& end) const;

    void Scale(float fScale);
    // Debug: one cubeTemplate marker at a free walkable position at least
    // distCmp from the earlier ones; false after kMaxFillDraws draws.
    bool RandomFillItem();

    // Wall-piece services of the dungeon map.
    stage::SceneNode* PlaceWallTile(const stage::Vector3& location, const stage::Vector3& scale,
                                    const stage::SceneNode& tileTemplate);
    void ClearSortZ() { PlacedTiles.clear(); }
    void SortZ();

    // Fields as the layout reads them.
    stage::Vector2Int size{0, 0};
    int roomCount = 0;
    stage::Vector2Int roomMaxSize{1, 1};
    stage::NodeRef cubeTemplate;
    Grid2D<CellType> grid;
    std::vector<RoomPtr> rooms;
    Delaunay2D delaunay;
    std::vector<Prim::Edge> selectedEdges;
    float HallwaysRate = 0.125f;
    stage::NodeRef GameObjs;
    stage::NodeRef WallObjs;
    Grid2D<RoomPtr> AllTiles;
    DungeonMap* map = nullptr;
    std::vector<stage::Vector3> SavedPos;
    bool DrawSpannningTree = false;
    bool DrawDelaunay = false;
    bool DrawEdge = false;
    std::vector<Prim::Edge> mst;
    std::vector<stage::NodeRef> PlacedTiles;

private:
    DungeonMap* RefreshMap();
    void ResetContainers();
    stage::NodeRef RemakeContainer(const char* name);
    bool RecoverRooms(const std::vector<Room>& savedRooms);
    void PlaceRooms();
    void AddRoom(const Room& room);
    bool Triangulate();
    bool CreateHallways(bool bRecover);
    void PathfindHallways();
    void PlaceHallway(const stage::Vector2Int& cell);
    stage::SceneNode* WallGroup(const stage::SceneNode& tileTemplate);

    bool recoverDamaged_ = false;
    std::array<stage::NodeRef, 4> groups_;  // TileLeft, TileUp, TileRight, TileBottom
};
