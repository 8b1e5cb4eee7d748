/*
 * Draws a dungeon as rooms and corridors on two parallel grids, grid for the kind of each cell and
 * AllTiles for the room object at a cell, then lets the map on the same node build from them.
 * GenerateDungeon is one attempt and runs its steps in a fixed order, because each reads what the
 * one before left: rooms, then delaunay, then selectedEdges, then dug cells. Fresh attempts write
 * their random draws to the map's SavedRecoverData, and recovering attempts read them back by
 * position. PlaceWallTile, WallGroup and SortZ serve the later placing of pieces and share
 * WallObjs, groups_ and PlacedTiles.
 */
#include "MapGenerator/Generator2D.h"

#include "MapGenerator/DungeonMap.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

#include <cmath>
#include <iterator>
#include <string>

namespace {

constexpr const char* kLogContext = "Generator2D";

// The cast truncates, so a room at x 3 with width 5 has its centre at 5.5 and yields cell 5.
// Triangulate keeps the fraction for its vertices, while the corridor search needs whole cells.
stage::Vector2Int RoomCentre(const Generator2D::Room& room) {
    const float x = static_cast<float>(room.bounds.x) + static_cast<float>(room.bounds.width) / 2.0f;
    const float y = static_cast<float>(room.bounds.y) + static_cast<float>(room.bounds.height) / 2.0f;
    return {static_cast<int>(x), static_cast<int>(y)};
}

// The cast is unchecked: it holds because Triangulate makes every vertex as a RoomVertex, and the
// edges pass those same objects on.
const Generator2D::Room& ItemOf(const VertexPtr& v) { return *static_cast<const Generator2D::RoomVertex&>(*v).Item; }

}  // namespace

void Generator2D::ReadSettings(const stage::SettingsReader& s) {
    const stage::Vector2 sz = s.GetVector2("size", stage::Vector2(size));
    size = {static_cast<int>(sz.x), static_cast<int>(sz.y)};
    roomCount = s.GetInt("roomCount", roomCount);
    const stage::Vector2 rs = s.GetVector2("roomMaxSize", stage::Vector2(roomMaxSize));
    roomMaxSize = {static_cast<int>(rs.x), static_cast<int>(rs.y)};
    HallwaysRate = s.GetFloat("HallwaysRate", HallwaysRate);
    if (s.Has("cubeTemplate")) cubeTemplate = s.GetNodeRef("cubeTemplate");
}

void Generator2D::VisitReferences(stage::ReferenceVisitor& v) { v.Visit(cubeTemplate); }

// The arguments overwrite the component's own settings and stay in force for later calls that pass
// (0, 0). On failure the containers and grids have already been replaced, so the previous layout
// is gone whatever the result.
bool Generator2D::GenerateDungeon(bool bRecover, const stage::Vector2Int& mapSize, int roomCounts,
                                  float hallwayRate) {
    if (mapSize != stage::Vector2Int{0, 0}) {
        size = mapSize;
        roomCount = roomCounts;
        HallwaysRate = hallwayRate;
    }
    RefreshMap();
    recoverDamaged_ = false;
    ResetContainers();
    grid = Grid2D<CellType>(size, {0, 0});
    rooms.clear();
    AllTiles = Grid2D<RoomPtr>(size, {0, 0});
    if (map == nullptr) {
        stage::LogSink::Write(stage::LogLevel::Error, "no DungeonMap on the generator's node", kLogContext);
        return false;
    }
    // A recovering attempt must not go through PlaceRooms, which clears the very list that
    // RecoverRooms reads.
    if (bRecover) {
        if (!RecoverRooms(map->SavedRecoverData->SavedRooms)) return false;
    } else {
        PlaceRooms();
    }
    // CreateHallways takes the front of the edge list, so it may run only after Triangulate has
    // confirmed that there is one.
    if (!Triangulate()) return false;
    if (!CreateHallways(bRecover)) return false;
    PathfindHallways();
    map->Generate();
    return true;
}

// Each attempt starts its recorded rooms afresh, and CreateHallways does the same for the rates,
// so after a success the recover data describe only the layout that was kept.
bool Generator2D::Generate(const stage::Vector2Int& mapSize, int roomCounts, float hallwayRate) {
    for (int attempt = 0; attempt < kMaxFreshAttempts; ++attempt) {
        if (GenerateDungeon(false, mapSize, roomCounts, hallwayRate)) return true;
    }
    stage::LogSink::Write(stage::LogLevel::Error,
                          "no dungeon layout after " + std::to_string(kMaxFreshAttempts) + " attempts", kLogContext);
    return false;
}

// Always from the node: a copied generator must not keep its original's map.
DungeonMap* Generator2D::RefreshMap() {
    if (Node() != nullptr) map = Node()->GetComponent<DungeonMap>();
    return map;
}

// The cached groups hang under WallObjs, which is about to be destroyed and made anew; a handle
// kept from the last generation would not lead to a group under the new container.
void Generator2D::ResetContainers() {
    for (stage::NodeRef& group : groups_) group.Reset();
    GameObjs = RemakeContainer("GameObjs");
    WallObjs = RemakeContainer("WallObjs");
    stage::World* world = GetWorld();
    if (world == nullptr || !WallObjs) return;
    if (stage::SceneNode* parent = world->Find("MapGenerator2D")) WallObjs->SetParent(parent, true);
}

// The old node goes before the new one is created, so pieces of an earlier generation do not pile
// up under a second container of the same name.
stage::NodeRef Generator2D::RemakeContainer(const char* name) {
    stage::World* world = GetWorld();
    if (world == nullptr) return {};
    if (stage::SceneNode* old = world->Find(name)) world->DestroyImmediate(old);
    return stage::NodeRef(world->CreateNode(name));
}

// All rooms are checked before the first is added, so refused data leave rooms and both grids
// empty.
bool Generator2D::RecoverRooms(const std::vector<Room>& savedRooms) {
    // A saved room must lie where PlaceRooms could have put it (clear of the
    // last column and row); anything else would reach outside the grids.
    for (const Room& r : savedRooms) {
        const auto& b = r.bounds;
        // The sums are made in 64 bits because a saved x near the 32-bit limit plus a width would
        // overflow and could pass the comparison.
        const bool inside = b.x >= 0 && b.y >= 0 && b.width >= 0 && b.height >= 0 &&
                            std::int64_t{b.x} + b.width < size.x && std::int64_t{b.y} + b.height < size.y;
        if (!inside) {
            stage::LogSink::Write(stage::LogLevel::Error, "damaged dungeon recover data: a room outside the grid",
                                  kLogContext);
            // Tells the caller that the data were at fault, as opposed to a layout that merely
            // failed to triangulate.
            recoverDamaged_ = true;
            return false;
        }
    }
    for (const Room& r : savedRooms) AddRoom(r);
    return true;
}

// roomCount is the number of tries, not of rooms: a candidate that overlaps or does not fit is
// dropped without a new draw.
void Generator2D::PlaceRooms() {
    std::vector<Room>& saved = map->SavedRecoverData->SavedRooms;
    saved.clear();
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    for (int i = 0; i < roomCount; ++i) {
        const int x = chance.Range(0, size.x);
        const int y = chance.Range(0, size.y);
        // Both sides use roomMaxSize as a range, x the lowest size and y the excluded upper limit,
        // so {3, 8} gives sizes 3 to 7.
        const int w = chance.Range(roomMaxSize.x, roomMaxSize.y);
        const int h = chance.Range(roomMaxSize.x, roomMaxSize.y);
        const Room candidate(x, y, w, h);
        bool add = true;
        for (const RoomPtr& other : rooms) {
            if (Room::Intersect(candidate, *other)) {
                add = false;
                break;
            }
        }
        // With a size of 20, x 15 and w 4 reach 19 and pass, while w 5 reaches 20 and fails.
        if (x < 0 || x + w >= size.x || y < 0 || y + h >= size.y) add = false;
        if (!add) continue;
        // Saved in the order of acceptance. Recovery adds the rooms in the same order, which gives
        // the triangulation the same vertex order and lets the saved rates match by index.
        saved.push_back(candidate);
        AddRoom(candidate);
    }
}

// AllTiles gets the room only at its lowest corner, whereas grid marks every cell it covers. The
// one object is shared by rooms, AllTiles and later the vertices.
void Generator2D::AddRoom(const Room& r) {
    const auto room = std::make_shared<Room>(r);
    AllTiles.Set({r.bounds.x, r.bounds.y}, room);
    rooms.push_back(room);
    for (int y = r.bounds.y; y < r.bounds.y + r.bounds.height; ++y) {
        for (int x = r.bounds.x; x < r.bounds.x + r.bounds.width; ++x) grid.Set({x, y}, CellType::Room);
    }
}

bool Generator2D::Triangulate() {
    std::vector<VertexPtr> vertices;
    vertices.reserve(rooms.size());
    for (const RoomPtr& room : rooms) {
        const float x = static_cast<float>(room->bounds.x) + static_cast<float>(room->bounds.width) / 2.0f;
        const float y = static_cast<float>(room->bounds.y) + static_cast<float>(room->bounds.height) / 2.0f;
        vertices.push_back(std::make_shared<RoomVertex>(stage::Vector3{x, y, 0.0f}, room));
    }
    if (vertices.empty()) return false;
    delaunay = Delaunay2D::Triangulate(vertices);
    if (delaunay.Edges.empty()) return false;
    // A room whose centre is on no edge could not be reached by the spanning tree, so the whole
    // layout is rejected. Positions are compared here, not vertex objects.
    for (const VertexPtr& v : vertices) {
        bool onEdge = false;
        for (const Delaunay2D::Edge& e : delaunay.Edges) {
            if (Vertex::SamePosition(v->Position, e.U->Position) || Vertex::SamePosition(v->Position, e.V->Position)) {
                onEdge = true;
                break;
            }
        }
        if (!onEdge) return false;
    }
    return true;
}

bool Generator2D::CreateHallways(bool bRecover) {
    std::vector<Prim::Edge> edges;
    edges.reserve(delaunay.Edges.size());
    for (const Delaunay2D::Edge& e : delaunay.Edges) edges.emplace_back(e.U, e.V);
    mst = Prim::MinimumSpanningTree(edges, edges.front().U);
    selectedEdges = mst;
    // These point into edges, which must not grow from here on; the chosen ones are copied into
    // selectedEdges before edges goes away.
    std::vector<const Prim::Edge*> candidates;
    for (const Prim::Edge& e : edges) {
        bool inTree = false;
        for (const Prim::Edge& t : mst) inTree = inTree || t.SameEnds(e);
        if (!inTree) candidates.push_back(&e);
    }
    std::vector<float>& rates = map->SavedRecoverData->RandomHallRate;
    // Checked before rates is indexed: 10 edges with 6 in the tree leave 4 candidates, so exactly
    // 4 saved rates are needed.
    if (bRecover && rates.size() != candidates.size()) {
        stage::LogSink::Write(stage::LogLevel::Error,
                              "damaged dungeon recover data: " + std::to_string(rates.size()) + " hallway rates for " +
                                  std::to_string(candidates.size()) + " candidate edges",
                              kLogContext);
        recoverDamaged_ = true;
        return false;
    }
    if (!bRecover) rates.clear();
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        float rate = 0.0f;
        if (bRecover) {
            rate = rates[i];
        } else {
            rate = chance.Range(0.0f, 1.0f);
            // The draw is saved even when the edge is then dropped, which keeps one rate for each
            // candidate. Since the decision itself is not saved, a recovery needs the same
            // HallwaysRate to pick the same edges.
            rates.push_back(rate);
        }
        // At a rate of 0.125 a draw of 0.1 keeps the edge, and 0.125 or more drops it.
        if (rate < HallwaysRate) selectedEdges.push_back(*candidates[i]);
    }
    return true;
}

// Edges are dug one after another, and StepCost reads the grid they change, so later corridors are
// drawn into earlier ones. The order of selectedEdges, tree edges first, therefore shapes the
// result.
void Generator2D::PathfindHallways() {
    DungeonPathfinder2D aStar(size);
    for (const Prim::Edge& edge : selectedEdges) {
        const stage::Vector2Int start = RoomCentre(ItemOf(edge.U));
        const stage::Vector2Int end = RoomCentre(ItemOf(edge.V));
        const auto path = aStar.FindPath(start, end, [this, end](const DungeonPathfinder2D::Node& /*a*/,
                                                                 const DungeonPathfinder2D::Node& b) {
            return StepCost(b.Position, end);
        });
        if (!path) continue;
        for (const stage::Vector2Int& cell : *path) {
            // Only empty cells turn into hallway; the path starts and ends in room centres, and
            // those cells must stay Room.
            if (grid[cell] == CellType::None) grid.Set(cell, CellType::Hallway);
        }
        for (const stage::Vector2Int& cell : *path) {
            if (grid[cell] == CellType::Hallway) PlaceHallway(cell);
        }
    }
}

// The distance is part of every step's cost, so it adds up along the path and steers it towards
// the end. Three cells and four cells away from the end gives 5, hence 10 for an empty cell, 15
// for a room and 6 for a hallway.
DungeonPathfinder2D::PathCost Generator2D::StepCost(const stage::Vector2Int& b, const stage::Vector2Int& end) const {
    const auto dx = static_cast<float>(b.x - end.x);
    const auto dy = static_cast<float>(b.y - end.y);
    DungeonPathfinder2D::PathCost pathCost;
    pathCost.cost = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    switch (grid[b]) {
        case CellType::Room: pathCost.cost += 10.0f; break;
        case CellType::None: pathCost.cost += 5.0f; break;
        case CellType::Hallway: pathCost.cost += 1.0f; break;
    }
    pathCost.traversable = true;
    return pathCost;
}

// Only x and y describe the cell; width and height are filled from roomMaxSize and are not the
// extent of a hallway cell.
void Generator2D::PlaceHallway(const stage::Vector2Int& cell) {
    AllTiles.Set(cell, std::make_shared<Room>(cell.x, cell.y, roomMaxSize.x, roomMaxSize.y));
}

void Generator2D::Scale(float fScale) {
    if (WallObjs) WallObjs->GetPlacement().SetLocalScale({fScale, fScale, fScale});
}

// Markers are kept in SavedPos across calls, so each call adds one more that must clear all before
// it. All points have y 0, so the distance is measured on the floor plane; exactly distCmp apart
// is enough.
bool Generator2D::RandomFillItem() {
    if (RefreshMap() == nullptr || !cubeTemplate) return false;
    for (int draw = 0; draw < kMaxFillDraws; ++draw) {
        float x = 0.0f;
        float z = 0.0f;
        int tileIdx = 0;
        map->RandomGetWalkableTile(true, x, z, tileIdx);
        const stage::Vector3 point{x + map->MapMovedToCenter.x, 0.0f, z + map->MapMovedToCenter.z};
        bool farEnough = true;
        for (const stage::Vector3& p : SavedPos) farEnough = farEnough && stage::vec::Distance(p, point) >= distCmp;
        if (!farEnough) continue;
        SavedPos.push_back(point);
        PlaceWallTile(point, stage::vec::One, *cubeTemplate);
        return true;
    }
    stage::LogSink::Write(stage::LogLevel::Error,
                          "no free walkable position after " + std::to_string(kMaxFillDraws) + " draws", kLogContext);
    return false;
}

// Also grows the map's MapBound by the piece's renderer bounds and records the piece in
// PlacedTiles, the two things SortZ works from.
stage::SceneNode* Generator2D::PlaceWallTile(const stage::Vector3& location, const stage::Vector3& scale,
                                             const stage::SceneNode& tileTemplate) {
    stage::World* world = GetWorld();
    if (world == nullptr) return nullptr;
    stage::SceneNode* tile = world->Instantiate(tileTemplate);
    tile->GetPlacement().SetLocalPosition(location);
    PlacedTiles.emplace_back(tile);
    tile->GetPlacement().SetLocalScale(scale);
    if (RefreshMap() != nullptr) {
        if (const auto* renderer = tile->GetComponent<stage::SurfaceRenderer>()) {
            map->MapBound.Encapsulate(renderer->WorldBounds());
        }
    }
    stage::SceneNode* group = WallGroup(tileTemplate);
    tile->SetParent(group != nullptr ? group : WallObjs.Get(), true);
    return tile;
}

// The first matching entry wins, so a template whose name holds both "Left" and "Up" goes to
// TileLeft. A name that matches none gives null, and the piece is put directly under WallObjs.
stage::SceneNode* Generator2D::WallGroup(const stage::SceneNode& tileTemplate) {
    static constexpr std::pair<const char*, const char*> kGroups[] = {
        {"Left", "TileLeft"}, {"Up", "TileUp"}, {"Right", "TileRight"}, {"Bottom", "TileBottom"}};
    const std::string& name = tileTemplate.Name();
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        if (name.find(kGroups[g].first) == std::string::npos) continue;
        // Found once per generation: a search of the whole scene for each
        // of thousands of pieces would make placing them quadratic.
        if (!groups_[g]) {
            stage::World* world = GetWorld();
            stage::SceneNode* node = world->Find(kGroups[g].second);
            if (node == nullptr) node = world->CreateNode(kGroups[g].second);
            node->SetParent(WallObjs.Get(), true);
            groups_[g] = node->Ref();
        }
        return groups_[g].Get();
    }
    return nullptr;
}

// Turns depth into height: y runs from 0 at the largest z of MapBound to 1 at the smallest. With z
// from 0 to 20, a piece at 5 gets (20 - 5) / 20 = 0.75. It depends on the final bounds, so it
// belongs after the last PlaceWallTile.
void Generator2D::SortZ() {
    if (RefreshMap() == nullptr) return;
    const stage::Bounds& bound = map->MapBound;
    const float maxZ = bound.Max().z;
    const float sizeZ = bound.Size().z;
    for (const stage::NodeRef& tile : PlacedTiles) {
        // Pieces destroyed since they were placed leave an empty handle in the list.
        if (!tile) continue;
        const stage::Vector3 p = tile->GetPlacement().WorldPosition();
        tile->GetPlacement().SetLocalPosition({p.x, (maxZ - p.z) / sizeZ, p.z});
    }
}
