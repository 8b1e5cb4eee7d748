/*
 * Turns the generator's grid into a map with walls, collision and a floor mask, then serves
 * positions on it. CreateMap and RecoverMap select a configuration and start the generator, whose
 * last step is Generate; that walks the occupied cells, places their pieces and collects the line
 * and tile lists from which the collision mesh, the mask and the random positions come.
 * Coordinates are worked out at parent scale 1 and before centring, so MapMovedToCenter and then
 * Scale must be applied to reach a world position. HasNeighbour is shared scratch state, refilled
 * by CheckNeigbhour for one room at a time.
 */
#include "MapGenerator/DungeonMap.h"

#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/math/Rotation.h"
#include "Stage/physics/MeshCollider.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kLogContext = "DungeonMap";
constexpr float kWallHeight = 15.0f;

// What a corner point gets, by which of its first side, diagonal and second
// side neighbours are present (row = 4 * first + 2 * diagonal + second),
// for the points 1, 3, 5 and 7. The asymmetries are the shipped look.
using Piece = DungeonMap::Piece;
constexpr Piece kNone{Piece::Nothing, 0};
constexpr Piece W(int i) { return {Piece::Wall, i}; }
constexpr Piece C(int i) { return {Piece::Corner, i}; }
constexpr Piece kCornerTable[8][4] = {
    {W(1), W(3), W(5), W(7)},    // 0 0 0
    {kNone, kNone, W(4), W(6)},  // 0 0 1
    {C(3), W(3), C(1), W(7)},    // 0 1 0
    {kNone, C(2), kNone, C(0)},  // 0 1 1
    {W(2), W(4), kNone, W(0)},   // 1 0 0
    {kNone, kNone, kNone, kNone},
    {C(3), kNone, C(1), kNone},  // 1 1 0
    {kNone, kNone, kNone, kNone},
};

// An empty reference counts as standing at the origin.
stage::Vector3 TemplatePosition(const stage::NodeRef& t) {
    return t ? t->GetPlacement().LocalPosition() : stage::Vector3(0.0f);
}

}  // namespace

// Derives the grid's axes from where the templates stand: point 7 is the shared corner, point 1
// gives up and point 5 gives right. With point 7 at (-7.5, 0, -7.5) and point 1 at (-7.5, 0, 7.5),
// UpDir is (0, 0, 1) and GridMoveDist is 15. That one distance spaces both rows and columns, so
// cells are taken as square.
void DungeonMap::MapCfg::Calc() {
    stage::Vector3 sum(0.0f);
    for (const stage::NodeRef& t : WallTemplates) sum += TemplatePosition(t);
    Center = sum / 8.0f;
    const stage::Vector3 p1 = TemplatePosition(WallTemplates[eMapDirLeftUp]);
    const stage::Vector3 p5 = TemplatePosition(WallTemplates[eMapDirRightBottom]);
    const stage::Vector3 p7 = TemplatePosition(WallTemplates[eMapDirBottomLeft]);
    UpDir = stage::vec::Normalized(p1 - p7);
    RightDir = stage::vec::Normalized(p5 - p7);
    GridMoveDist = stage::vec::Distance(p1, p7);
}

void DungeonMap::StretchInfo::Calc() {
    UpDir = stage::Rotation::Euler({0.0f, AngleX, 0.0f}) * stage::vec::Right;
    RightDir = stage::Rotation::Euler({0.0f, AngleY, 0.0f}) * stage::vec::Right;
}

// Each call appends to MapCfgs; it does not replace what an earlier call read.
void DungeonMap::ReadSettings(const stage::SettingsReader& s) {
    MapCfgIdex = s.GetInt("MapCfgIdex", MapCfgIdex);
    for (const stage::SettingsReader& c : s.NestedList("MapCfgs")) {
        MapCfg cfg;
        const std::vector<stage::NodeRef> walls = c.GetNodeRefs("WallTemplates");
        const std::vector<stage::NodeRef> corners = c.GetNodeRefs("CornerTemplates");
        // Surplus entries are ignored and missing ones stay empty references, which PlacePiece
        // skips.
        for (std::size_t i = 0; i < walls.size() && i < cfg.WallTemplates.size(); ++i) cfg.WallTemplates[i] = walls[i];
        for (std::size_t i = 0; i < corners.size() && i < cfg.CornerTemplates.size(); ++i) {
            cfg.CornerTemplates[i] = corners[i];
        }
        cfg.Scale = c.GetFloat("Scale", cfg.Scale);
        cfg.WallDecrease = c.GetFloat("WallDecrease", cfg.WallDecrease);
        cfg.WallIncrease = c.GetFloat("WallIncrease", cfg.WallIncrease);
        cfg.MaskTextureWidth = c.GetInt("MaskTextureWidth", cfg.MaskTextureWidth);
        cfg.AlphaWalkTileWidth = c.GetFloat("AlphaWalkTileWidth", cfg.AlphaWalkTileWidth);
        MapCfgs.push_back(cfg);
    }
    if (s.Has("PlaneMask")) PlaneMask = s.GetNodeRef("PlaneMask");
    if (s.Has("Wall")) Wall = s.GetNodeRef("Wall");
}

// Covers the node references that ReadSettings fills; a new reference setting needs its line in
// both.
void DungeonMap::VisitReferences(stage::ReferenceVisitor& v) {
    for (MapCfg& cfg : MapCfgs) {
        for (stage::NodeRef& t : cfg.WallTemplates) v.Visit(t);
        for (stage::NodeRef& t : cfg.CornerTemplates) v.Visit(t);
    }
    v.Visit(PlaneMask);
    v.Visit(Wall);
}

// Null for an index outside MapCfgs. The pointer leads into the vector, so it must not be kept
// while configurations are added.
const DungeonMap::MapCfg* DungeonMap::CurrentCfg() const {
    if (MapCfgIdex < 0 || static_cast<std::size_t>(MapCfgIdex) >= MapCfgs.size()) return nullptr;
    return &MapCfgs[static_cast<std::size_t>(MapCfgIdex)];
}

DungeonMap::MapCfg* DungeonMap::CurrentCfg() {
    return const_cast<MapCfg*>(static_cast<const DungeonMap&>(*this).CurrentCfg());
}

// Always from the node: a copied map must not keep its original's generator.
Generator2D* DungeonMap::FindGenerator() const {
    if (Node() != nullptr) Generator = Node()->GetComponent<Generator2D>();
    return Generator;
}

stage::SceneNode* DungeonMap::ParentGo() const { return Node() != nullptr ? Node()->Parent() : nullptr; }

// Scales the parent and not the map's own node, so siblings under that parent scale along; without
// a parent nothing happens.
void DungeonMap::SetScale(float fScale) {
    if (stage::SceneNode* parent = ParentGo()) parent->GetPlacement().SetLocalScale({fScale, fScale, fScale});
}

bool DungeonMap::CreateMap(int mapCfgIndex, const stage::Vector2Int& mapSize, int roomCounts, float hallwayRate) {
    // Building runs at scale 1 because Generate sets a world position and CreateTerrainMask
    // measures world bounds. The configured scale goes on afterwards, whether or not a layout was
    // made.
    SetScale(1.0f);
    // Set before the generator runs: Generate and its helpers find their configuration through
    // this index.
    MapCfgIdex = mapCfgIndex;
    if (CurrentCfg() == nullptr) {
        stage::LogSink::Write(stage::LogLevel::Error, "no dungeon configuration " + std::to_string(mapCfgIndex),
                              kLogContext);
        return false;
    }
    Generator2D* generator = FindGenerator();
    const bool made = generator != nullptr && generator->Generate(mapSize, roomCounts, hallwayRate);
    SetScale(CurrentCfg()->Scale);
    return made;
}

bool DungeonMap::RecoverMap(std::shared_ptr<RecoverData> data, int mapCfgIndex, const stage::Vector2Int& mapSize,
                            int roomCounts, float hallwayRate) {
    // The record is shared with the caller, so the Clear below empties the caller's data as well.
    // A null pointer becomes an empty record, which keeps SavedRecoverData non-null.
    SavedRecoverData = data ? std::move(data) : std::make_shared<RecoverData>();
    SetScale(1.0f);
    MapCfgIdex = mapCfgIndex;
    Generator2D* generator = FindGenerator();
    if (CurrentCfg() == nullptr || generator == nullptr) {
        stage::LogSink::Write(stage::LogLevel::Error, "no dungeon configuration " + std::to_string(mapCfgIndex),
                              kLogContext);
        return false;
    }
    bool made = generator->GenerateDungeon(true, mapSize, roomCounts, hallwayRate);
    // Two kinds of failure part here: data reported as damaged gets a fresh layout at once, while
    // other data that does not rebuild is dropped and the call returns false.
    if (!made && generator->RecoverDataDamaged()) {
        made = generator->Generate(mapSize, roomCounts, hallwayRate);
    } else if (!made) {
        stage::LogSink::Write(stage::LogLevel::Error, "the saved dungeon does not rebuild; it is drawn anew next time",
                              kLogContext);
        SavedRecoverData->Clear();
    }
    SetScale(CurrentCfg()->Scale);
    return made;
}

// The steps depend on each other: Calc gives the axes PlaceWall needs, the placing loop fills
// UsedTile and the line lists, and only then can the tiles, mesh and mask be made. Without a
// generator or configuration it returns before clearing, so the lists of the previous map remain.
void DungeonMap::Generate() {
    Generator2D* generator = FindGenerator();
    MapCfg* cfg = CurrentCfg();
    if (generator == nullptr || cfg == nullptr) return;
    stage::Placement& placement = Node()->GetPlacement();
    // Takes back the centring shift of an earlier build, which the Translate at the end would
    // otherwise add to; the height is kept.
    placement.SetWorldPosition({0.0f, placement.WorldPosition().y, 0.0f});
    UsedTile.clear();
    DicTileIndex.clear();
    CanUseTiles.clear();
    linePoints.clear();
    BorderLinePoints.clear();
    cfg->Calc();
    const int rows = generator->AllTiles.Size.y;
    const int columns = generator->AllTiles.Size.x;
    MapBound = stage::Bounds(stage::Vector3(0.0f), stage::Vector3(0.0f));
    generator->ClearSortZ();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (const Generator2D::RoomPtr& room = generator->AllTiles(x, y)) {
                PlaceWall(*room);
                // The cell number is column plus row times width: (4, 2) in a grid 30 wide is 64.
                // Going row by row leaves the list ascending.
                UsedTile.push_back(x + columns * y);
            }
        }
    }
    PrepareWalkableTile(rows, columns);
    generator->SortZ();
    CreateWallMesh();
    CreateTerrainMask();
    // CanUseTiles shrinks as tiles are handed out; this copy keeps the full set of cells for the
    // fallback in RandomGetWalkableTile.
    BackUsedTile = UsedTile;
    // Brings the middle of the bounds to x = z = 0: a centre at (45, 3, 30) gives (-45, 0, -30).
    // It is stored because RandomGetWalkableTile has to repeat the shift.
    MapMovedToCenter = {-MapBound.center.x, 0.0f, -MapBound.center.z};
    placement.Translate(MapMovedToCenter);
}

// Looks around the one cell at bounds.x, bounds.y and sets neighbours off the grid to null, so the
// edge of the map counts as open. Each call overwrites HasNeighbour, so it must come right before
// the code that reads it.
void DungeonMap::CheckNeigbhour(const Generator2D::Room& room) {
    const Generator2D* generator = FindGenerator();
    for (int d = 0; d < eMapDirMax; ++d) {
        const stage::Vector2Int at = stage::Vector2Int{room.bounds.x, room.bounds.y} + Neighbors[d];
        HasNeighbour[d] = generator != nullptr && !generator->AllTiles.OutBound(at) ? generator->AllTiles[at] : nullptr;
    }
}

void DungeonMap::PlaceWall(const Generator2D::Room& room) {
    const MapCfg& cfg = *CurrentCfg();
    CheckNeigbhour(room);
    const float bx = static_cast<float>(room.bounds.x);
    const float by = static_cast<float>(room.bounds.y);
    // On an unturned grid with a GridMoveDist of 15, cell (2, 1) has its base at (30, 0, 15); a
    // template at (-7.5, 4, 7.5) then puts its point at (22.5, 0, 22.5).
    const stage::Vector3 base = cfg.UpDir * (by * cfg.GridMoveDist) + cfg.RightDir * (bx * cfg.GridMoveDist);
    std::array<RoomPoint, 8> points;
    for (int i = 0; i < eMapDirMax; ++i) {
        const stage::Vector3 offset = TemplatePosition(cfg.WallTemplates[static_cast<std::size_t>(i)]);
        PlacePiece(i, {base.x + offset.x, 0.0f, base.z + offset.z}, points);
    }
    // Has to wait for the whole loop, since the line of a side runs between the two corner points
    // beside it.
    AddCollisionLines(points);
}

DungeonMap::Piece DungeonMap::ChoosePiece(int point, const std::array<bool, eMapDirMax>& present) {
    if (point < 0 || point >= eMapDirMax) return {};
    if (point % 2 == 0) return present[static_cast<std::size_t>(point)] ? Piece{} : W(point);
    // The wrap is for point 7, whose second side is direction 0.
    const auto bit = [&present](int d) { return present[static_cast<std::size_t>((d + eMapDirMax) % eMapDirMax)] ? 1 : 0; };
    // Point 3 with only direction 2 present gives row 4, column 1, which is wall template 4: a
    // corner point can get the template of a side next to it. With both sides present the row is 5
    // or 7 and nothing is placed, whatever the diagonal.
    return kCornerTable[4 * bit(point - 1) + 2 * bit(point) + bit(point + 1)][point / 2];
}

void DungeonMap::PlacePiece(int point, const stage::Vector3& at, std::array<RoomPoint, 8>& points) {
    const MapCfg& cfg = *CurrentCfg();
    std::array<bool, eMapDirMax> present{};
    for (std::size_t d = 0; d < present.size(); ++d) present[d] = HasNeighbour[d] != nullptr;
    const Piece piece = ChoosePiece(point, present);
    RoomPoint& p = points[static_cast<std::size_t>(point)];
    // Stored even when no piece follows: AddCollisionLines uses corner positions as line ends
    // whether or not something stands there.
    p.Pos = at;
    if (piece.kind == Piece::Nothing) return;
    const stage::NodeRef& chosen = piece.kind == Piece::Wall ? cfg.WallTemplates[static_cast<std::size_t>(piece.index)]
                                                             : cfg.CornerTemplates[static_cast<std::size_t>(piece.index)];
    // An empty template leaves both flags false, so the point adds no collision line either.
    if (!chosen) return;
    // x and z come from the point but the height from the chosen template, which may belong to
    // another point. The generator is used unchecked because the way here leads through Generate,
    // which returns early without one.
    FindGenerator()->PlaceWallTile({at.x, TemplatePosition(chosen).y, at.z}, stage::vec::One, *chosen);
    p.AddedTile = piece.kind == Piece::Wall;
    p.CornerTile = piece.kind == Piece::Corner;
}

// A list of pairs keeps the directions in the order first added, and with it the vertex order of
// the wall mesh. Adding a direction may move the storage, so a returned reference holds only until
// the next call.
std::vector<stage::Vector3>& DungeonMap::LineList(int dir) {
    for (auto& [key, list] : linePoints) {
        if (key == dir) return list;
    }
    return linePoints.emplace_back(dir, std::vector<stage::Vector3>{}).second;
}

// A side that got a wall yields one line between its two corner points, shifted along z for the
// collision mesh and unshifted for GetBorderPoints. Points are appended two at a time, and both
// readers rely on that pairing.
void DungeonMap::AddCollisionLines(const std::array<RoomPoint, 8>& points) {
    const MapCfg& cfg = *CurrentCfg();
    const stage::Vector3 dec{0.0f, 0.0f, cfg.WallDecrease};
    const stage::Vector3 inc{0.0f, 0.0f, cfg.WallIncrease};
    const auto side = [&](int wallPoint, int dir, int a, int b, const stage::Vector3& shift) {
        if (!points[static_cast<std::size_t>(wallPoint)].AddedTile) return;
        const stage::Vector3& pa = points[static_cast<std::size_t>(a)].Pos;
        const stage::Vector3& pb = points[static_cast<std::size_t>(b)].Pos;
        std::vector<stage::Vector3>& list = LineList(dir);
        list.push_back(pa + shift);
        list.push_back(pb + shift);
        BorderLinePoints.push_back(pa);
        BorderLinePoints.push_back(pb);
    };
    side(0, eMapDirLeft, 7, 1, dec);
    side(6, eMapDirBottom, 7, 5, inc);
    side(2, eMapDirUp, 3, 1, dec);
    side(4, eMapDirRight, 3, 5, inc);
    for (int i = 0; i < eMapDirMax; ++i) {
        const RoomPoint& p = points[static_cast<std::size_t>(i)];
        if (!p.CornerTile) continue;
        // A corner piece gets a line of its own along z, 7.5 long with the default shifts of -3.75
        // and 3.75. It goes into the collision mesh but not into BorderLinePoints.
        std::vector<stage::Vector3>& list = LineList(i);
        list.push_back(p.Pos + dec);
        list.push_back(p.Pos + inc);
    }
}

void DungeonMap::PrepareWalkableTile(int /*rows*/, int columns) {
    for (const int index : UsedTile) {
        RandomTileRecord record;
        // Undoes the cell numbering: 64 at 30 columns is (4, 2), with a TileIndex of 320. An empty
        // grid leaves UsedTile empty, so columns is not zero where it divides.
        record.Pos = {static_cast<float>(index % columns), static_cast<float>(index / columns)};
        record.TileIndex = 5 * index;
        bool known = false;
        // Exact comparison works because the positions are whole numbers. The scan makes the cost
        // grow with the square of the cell count.
        for (const RandomTileRecord& r : CanUseTiles) known = known || r.Pos == record.Pos;
        if (!known) CanUseTiles.push_back(record);
    }
}

// Each point pair becomes an upright quad, with vertices n and n + 1 at the foot and n + 2 and n +
// 3 above them. Quads share no vertices, so a list of four points adds 8 vertices and 24 indices.
void DungeonMap::CreateWallMesh() {
    std::vector<stage::Vector3> vertices;
    std::vector<int> indices;
    const stage::Vector3 up{0.0f, kWallHeight, 0.0f};
    for (const auto& [dir, list] : linePoints) {
        for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
            const int n = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), {list[i], list[i + 1], list[i] + up, list[i + 1] + up});
            // Both windings: the wall stops walkers from either side.
            indices.insert(indices.end(), {n, n + 1, n + 2, n + 1, n + 3, n + 2, n, n + 2, n + 1, n + 1, n + 2, n + 3});
        }
    }
    WallMesh = std::make_shared<stage::GeometryBuffer>("DungeonWall");
    WallMesh->SetVertices(std::move(vertices));
    WallMesh->SetTriangles(std::move(indices));
    WallMesh->RecalculateBounds();
    // The mesh stays available in WallMesh even when there is no wall node to carry it.
    if (!Wall) return;
    if (auto* renderer = Wall->GetComponent<stage::SurfaceRenderer>()) renderer->SetGeometry(WallMesh);
    if (auto* collider = Wall->GetComponent<stage::MeshCollider>()) collider->SetMesh(WallMesh);
}

void DungeonMap::CreateTerrainMask() {
    if (!PlaneMask) return;
    auto* renderer = PlaneMask->GetComponent<stage::SurfaceRenderer>();
    if (renderer == nullptr) return;
    const MapCfg& cfg = *CurrentCfg();
    const int w = cfg.MaskTextureWidth;
    stage::Placement& plane = PlaneMask->GetPlacement();
    // Reset first, so that the bounds show the plane's width without an earlier stretch. A plane
    // 10 wide with a 512 pixel mask then gets a scale of 51.2, which makes one pixel cover one
    // world unit, as PaintCell assumes. Depth takes the same factor, so the plane is treated as
    // square.
    plane.SetLocalScale(stage::vec::One);
    const float sw = renderer->WorldBounds().Size().x;
    const float fw = static_cast<float>(w);
    plane.SetLocalScale({fw / sw, 1.0f, fw / sw});
    MaskTexture = std::make_shared<stage::PixelImage>(w, w, stage::PixelFormat::RGBA32, false, "DungeonMask");
    const int side = MaskTexture->Width();  // a refused size falls back to 1 x 1
    std::vector<stage::Colour32> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side),
                                        stage::Colour32{0, 0, 0, 0});
    const Generator2D* generator = FindGenerator();
    const int columns = generator != nullptr ? generator->AllTiles.Size.x : 0;
    // PaintCell uses MaskTextureWidth as the row length, so it may run only if the image really
    // got that size; it also divides by columns.
    if (side == w && columns > 0) {
        for (const int cell : UsedTile) PaintCell(pixels, cell, columns);
    }
    MaskTexture->SetPixels32(pixels);
    // Clamping keeps the bilinear filter from blending in pixels of the opposite edge.
    MaskTexture->SetWrap(stage::TextureWrap::Clamp);
    MaskTexture->SetFilter(stage::TextureFilter::Bilinear);
    MaskTexture->Apply();
    std::shared_ptr<stage::Material> material = renderer->GetMaterial();
    if (!material) {
        material = std::make_shared<stage::Material>();
        renderer->SetMaterial(material);
    }
    material->SetTexture(stage::Material::kMainTexture, MaskTexture);
}

// One cell's square: one pixel per world unit, the map centred in the
// texture, turned with the grid. Only the linear index is checked, so a
// square at a texture edge goes on in the neighbouring row (as shipped).
void DungeonMap::PaintCell(std::vector<stage::Colour32>& pixels, int cell, int columns) const {
    const MapCfg& cfg = *CurrentCfg();
    const float fw = static_cast<float>(cfg.MaskTextureWidth);
    float wx = 0.0f;
    float wz = 0.0f;
    TransPosToWorldPos(static_cast<float>(cell % columns), static_cast<float>(cell / columns), wx, wz);
    const stage::Vector3 size = MapBound.Size();
    const stage::Vector3 min = MapBound.Min();
    // Scaling by fw / size and back cancels out, apart from rounding, and leaves the margin plus
    // the distance from the edge of the bounds: with fw at 512, a size of 300 and wx 50 past the
    // minimum, 106 + 50 gives 156. The next line does the same along z.
    const std::int64_t a = stage::FloatToInt32((fw - size.x) * 0.5f + ((wx - min.x) / size.x * fw) * (size.x / fw));
    const std::int64_t b = stage::FloatToInt32((fw - size.z) * 0.5f + ((wz - min.z) / size.z * fw) * (size.z / fw));
    const int start = stage::FloatToInt32(0.5f - cfg.AlphaWalkTileWidth * 0.5f);
    // Halved as a whole number: widths 20 and 21 both give 9.5, so k and i end at 9.
    const float limit = static_cast<float>(stage::FloatToInt32(cfg.AlphaWalkTileWidth) / 2) - 0.5f;
    const auto count = static_cast<std::int64_t>(pixels.size());
    for (int k = start; limit > static_cast<float>(k); ++k) {
        for (int i = start; limit > static_cast<float>(i); ++i) {
            const stage::Vector3 d = cfg.UpDir * static_cast<float>(k) + cfg.RightDir * static_cast<float>(i);
            // x picks the pixel within a row and z picks the row. The product is taken in 64 bits
            // so that a large row number does not overflow int.
            const std::int64_t e = stage::FloatToInt32(d.x) + a +
                                   std::int64_t{cfg.MaskTextureWidth} * (stage::FloatToInt32(d.z) + b);
            if (e >= 1 && e < count) pixels[static_cast<std::size_t>(e)] = stage::Colour32{255, 255, 255, 255};
        }
    }
}

// Gives the middle of a cell at scale 1 and before centring, with the world z in yResult.
// Fractional positions work too, and FallbackPosition produces them. On an unturned grid with a
// GridMoveDist of 15 and Center at the origin, (4, 2) becomes (60, 30). The axes are zero until
// Generate has run Calc.
void DungeonMap::TransPosToWorldPos(float xPos, float yPos, float& xResult, float& yResult) const {
    const MapCfg* cfg = CurrentCfg();
    if (cfg == nullptr) {
        xResult = xPos;
        yResult = yPos;
        return;
    }
    const stage::Vector3 v = cfg->UpDir * yPos * cfg->GridMoveDist + cfg->RightDir * xPos * cfg->GridMoveDist;
    xResult = v.x + cfg->Center.x;
    yResult = v.z + cfg->Center.z;
}

// Expects a cell number as kept in UsedTile, inside the grid, and not a tile index handed out by
// RandomGetWalkableTile.
Generator2D::RoomPtr DungeonMap::TransGridToTilePos(int iTileIdx) const {
    const Generator2D* generator = FindGenerator();
    if (generator == nullptr || generator->AllTiles.Size.x <= 0) return nullptr;
    const int columns = generator->AllTiles.Size.x;
    return generator->AllTiles(iTileIdx % columns, iTileIdx / columns);
}

// Counts steps of iGridWidth across the bounds at scale 1: 300 by 225 with a width of 15 gives 20
// and 15. The width must not be zero.
void DungeonMap::CalcTerrainSize(int& Width, int& Height, float iGridWidth) const {
    const stage::Vector3 size = MapBound.Size();
    Width = stage::FloatToInt32(size.x / iGridWidth);
    Height = stage::FloatToInt32(size.z / iGridWidth);
}

// Draws from CanUseTiles while it has entries and then from BackUsedTile, whose cells can come up
// again and again. Both ways end in a grid position, which is turned into map coordinates,
// jittered, centred and scaled, in that order.
bool DungeonMap::RandomGetWalkableTile(bool bRemove, float& x, float& y, int& tileIdx) {
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    const int index = chance.Range(0, static_cast<int>(CanUseTiles.size()));
    stage::Vector2 g{0.0f};
    if (!CanUseTiles.empty() && index >= 0 && static_cast<std::size_t>(index) < CanUseTiles.size()) {
        // A copy, because the erase removes the entry before its position is read.
        const RandomTileRecord record = CanUseTiles[static_cast<std::size_t>(index)];
        tileIdx = record.TileIndex;
        if (bRemove) CanUseTiles.erase(CanUseTiles.begin() + index);
        g = record.Pos;
    } else if (!BackUsedTile.empty()) {
        const int pick = chance.Range(0, static_cast<int>(BackUsedTile.size()));
        const int cell = BackUsedTile[static_cast<std::size_t>(pick) % BackUsedTile.size()];
        std::vector<int>& handed = DicTileIndex[cell];
        // Numbers each handout of a cell: 64 gives 6400000, then 6400001. The ranges of two cells
        // stay apart for 100000 handouts, and int has full room for them up to cell 21473.
        tileIdx = cell * 100000 + static_cast<int>(handed.size());
        handed.push_back(tileIdx);
        g = FallbackPosition(cell);
    } else {
        // An empty map (a layout that failed): nothing is walkable.
        x = 0.0f;
        y = 0.0f;
        tileIdx = -1;
        return false;
    }
    TransPosToWorldPos(g.x, g.y, x, y);
    const MapCfg* cfg = CurrentCfg();
    // A GridMoveDist of 15 allows 2 units either way.
    const float jitter = (cfg != nullptr ? cfg->GridMoveDist : 1.0f) / 7.5f;
    x += chance.Range(-jitter, jitter);
    y += chance.Range(-jitter, jitter);
    // The shift is in unscaled units, so it has to come before the scale: 61 shifted by -45 at
    // scale 2 ends at 32.
    x += MapMovedToCenter.x;
    y += MapMovedToCenter.z;
    const float scale = cfg != nullptr ? cfg->Scale : 1.0f;
    x *= scale;
    y *= scale;
    return true;
}

// A point between the cell and a random walkable neighbour (a diagonal one
// only when both cells beside it are walkable too); the cell itself when it
// has none, which only rooms larger than one cell can give.
stage::Vector2 DungeonMap::FallbackPosition(int cell) {
    const Generator2D::RoomPtr room = TransGridToTilePos(cell);
    if (!room) return {0.0f, 0.0f};
    CheckNeigbhour(*room);
    const auto has = [this](int d) { return HasNeighbour[static_cast<std::size_t>(d)] != nullptr; };
    std::vector<int> candidates;
    for (int d = 0; d < eMapDirMax; ++d) {
        if (!has(d)) continue;
        // Direction 7 needs 6 and 0, hence the wrap. Without this test the point could lie on a
        // diagonal that squeezes past an unoccupied cell.
        if (d % 2 == 1 && !(has(d - 1) && has((d + 1) % 8))) continue;
        candidates.push_back(d);
    }
    const stage::Vector2 own{static_cast<float>(room->bounds.x), static_cast<float>(room->bounds.y)};
    if (candidates.empty()) return own;
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    const int pick = chance.Range(0, static_cast<int>(candidates.size()));
    const Generator2D::Room& other = *HasNeighbour[static_cast<std::size_t>(
        candidates[static_cast<std::size_t>(pick) % candidates.size()])];
    const stage::Vector2 d = stage::Vector2{static_cast<float>(other.bounds.x), static_cast<float>(other.bounds.y)} - own;
    // Between single-cell rooms the length is 1 for a side and about 1.41 for a diagonal, so the
    // point does not go beyond the neighbour.
    const float distance = chance.Range(0.0f, glm::length(d));
    return own + stage::vec::Normalized(d) * distance;
}

// Works on the caller's list alone: removal shortens that list, and an empty one gives -1. The
// modulo keeps the index valid even if the draw returns the upper bound.
int DungeonMap::RandomGetWalkableTile(bool bRemove, std::vector<int>& roomTiles) {
    if (roomTiles.empty()) return -1;
    const int index = stage::ChanceSource::GetInstance().Range(0, static_cast<int>(roomTiles.size()));
    const auto at = static_cast<std::size_t>(index) % roomTiles.size();
    const int tile = roomTiles[at];
    if (bRemove) roomTiles.erase(roomTiles.begin() + static_cast<std::ptrdiff_t>(at));
    return tile;
}

// Returns points at scale 1 and before centring. A segment 15 long with a step of 5 gives points
// at 0, 5, 10 and 15; one 3 long gives just its two ends. The step must be above zero.
std::vector<stage::Vector3> DungeonMap::GetBorderPoints(float fLineLength) const {
    std::vector<stage::Vector3> points;
    for (std::size_t i = 0; i + 1 < BorderLinePoints.size(); i += 2) {
        const stage::Vector3& a = BorderLinePoints[i];
        const stage::Vector3& b = BorderLinePoints[i + 1];
        const stage::Vector3 d = stage::vec::Normalized(b - a);
        const float length = stage::vec::Distance(a, b);
        // The segment's start always comes first, also when it is shorter
        // than one step.
        const int steps = std::max(1, stage::FloatToInt32(length / fLineLength));
        for (int k = 0; k < steps; ++k) points.push_back(a + d * fLineLength * static_cast<float>(k));
        points.push_back(b);
    }
    return points;
}
