/*
 * Grows a cave map from a seed: cells are filled at random with walls (1) and floor (0), smoothed
 * by counting neighbours, passed through ProcessMap and handed with a border to the MeshGenerator
 * on the same node. CreateMap repeats attempts until one succeeds and otherwise lays a flat map,
 * while RecoverMap skips the drawing and takes a stored grid. The walkable-tile getters read the
 * data of that mesh generator, so they yield null until there is one with data. A separate table
 * of model bounds by resource id is shared by all instances.
 */
#include "MapGenerator/MapGenerator.h"

#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Crypto/Fnv1a.h"

#include <cmath>
#include "Utilites/Core/ResetRegistry.h"

// The random source is made through a replaceable function from seed to source, so a fill can be
// driven by another source without touching RandomFill.
MapGenerator::MapGenerator()
    : m_fillSource([](std::uint32_t s) { return std::make_unique<stage::ChanceSource>(s); }) {}

// Copies the settings and the fill source but not map, m_rooms or meshGen, so a copy has to
// generate its own. The list is written by hand: a new setting left out of it would silently take
// its default in copies.
MapGenerator::MapGenerator(const MapGenerator& o)
    : CopyableComponent(o),
      width(o.width),
      height(o.height),
      seed(o.seed),
      useRandomSeed(o.useRandomSeed),
      randomFillPercent(o.randomFillPercent),
      SquareSize(o.SquareSize),
      SceneCfg(o.SceneCfg),
      borderSize(o.borderSize),
      WalkableGridExpandWidth(o.WalkableGridExpandWidth),
      m_bLiteralRoomConnection(o.m_bLiteralRoomConnection),
      m_fillSource(o.m_fillSource) {}

MapGenerator::~MapGenerator() = default;

std::uint32_t MapGenerator::SeedHash(std::string_view text) { return Fnv1a(text); }

// One configured width serves both sides, which keeps the grid square as RecoverMap demands.
void MapGenerator::SetMapMeshCfg(const AutoSceneCfgInfo& cfg) {
    SceneCfg = cfg;
    width = height = cfg.m_iWidth;
    SquareSize = cfg.m_fSquareWidth;
    borderSize = cfg.m_iBorderWidth;
    WalkableGridExpandWidth = cfg.WalkableGridExpandWidth;
}

// Without a cfg the current settings stay in use, as when RecoverMap falls back to a new map.
void MapGenerator::CreateMap(const AutoSceneCfgInfo* cfg) {
    if (cfg != nullptr) SetMapMeshCfg(*cfg);
    for (std::int32_t attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (GenerateAttempt(attempt)) return;
    }
    // A seed that never yields a room would repeat for ever and the scene
    // would never finish loading: the map falls back to open floor.
    stage::LogSink::Write(stage::LogLevel::Error, "CreateMap no room after " + std::to_string(kMaxAttempts) +
                                                      " attempts, seed " + seed + ": flat map");
    FlatMap();
    CreateMesh(nullptr, nullptr, nullptr);
}

// A single try with the plain seed and no flat fallback; on false no mesh has been made.
bool MapGenerator::GenerateMap() { return GenerateAttempt(0); }

// Only the text given to RandomFill carries the attempt number: seed "abc" fills from "abc", then
// "abc#1", then "abc#2", while the seed field stays "abc". A fixed seed thus runs through the same
// attempts each time and ends on the same map.
bool MapGenerator::GenerateAttempt(std::int32_t attempt) {
    if (width < 1 || height < 1) return false;
    map = Array2D<std::int32_t>(width, height);
    if (useRandomSeed) seed = stage::FloatToString(stage::FrameClock::GetInstance().RealtimeSinceStartup());
    // Later attempts get a seed of their own even when the clock has not
    // moved since the first (a test clock, one synchronous load).
    RandomFill(attempt == 0 ? seed : seed + "#" + std::to_string(attempt));
    SmoothMap();
    // ProcessMap decides whether the attempt counts, so the mesh is built only after it has
    // agreed.
    if (!ProcessMap()) return false;
    CreateMesh(nullptr, nullptr, nullptr);
    return true;
}

// The array has at least one cell on each side even for a zero width or height, but the loops use
// the real sizes and then write nothing. Otherwise the outer ring is wall and all the rest floor.
void MapGenerator::FlatMap() {
    map = Array2D<std::int32_t>(std::max(width, 1), std::max(height, 1));
    m_rooms.clear();
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) {
            map.At(x, y) = (x == 0 || x == width - 1 || y == 0 || y == height - 1) ? 1 : 0;
        }
    }
}

// Cells are drawn column by column, and edge cells take no draw. Changing that order or adding a
// draw would give every existing seed a different map.
void MapGenerator::RandomFill(const std::string& seedText) {
    std::unique_ptr<stage::ChanceSource> chance = m_fillSource(SeedHash(seedText));
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) {
            if (x == 0 || x == width - 1 || y == 0 || y == height - 1) {
                map.At(x, y) = 1;
            } else {
                // The draw runs from 0 to 99, so a percentage of 45 makes walls of the draws 0 to
                // 44.
                map.At(x, y) = chance->Range(0, 100) < randomFillPercent ? 1 : 0;
            }
        }
    }
}

void MapGenerator::SmoothMap() {
    for (int pass = 0; pass < 5; ++pass) SmoothPass();
}

void MapGenerator::SmoothPass() {
    // In this mode every cell becomes floor, the outer ring included, and the random fill has no
    // effect on the result.
    const bool flat = SceneCfg && SceneCfg->Is2DDungeon;
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) {
            if (flat) {
                map.At(x, y) = 0;
                continue;
            }
            // The pass writes in place: a cell sees the new values of the
            // cells before it. Inside the edge all eight neighbours are on
            // the map and are summed without the range test.
            std::int32_t walls = 0;
            if (x > 0 && y > 0 && x + 1 < width && y + 1 < height) {
                walls = map.At(x - 1, y - 1) + map.At(x - 1, y) + map.At(x - 1, y + 1) + map.At(x, y - 1) +
                        map.At(x, y + 1) + map.At(x + 1, y - 1) + map.At(x + 1, y) + map.At(x + 1, y + 1);
            } else {
                for (std::int32_t nx = x - 1; nx <= x + 1; ++nx) {
                    for (std::int32_t ny = y - 1; ny <= y + 1; ++ny) {
                        if (nx == x && ny == y) continue;
                        // Places off the map count as walls, which keeps the rim closed: a corner
                        // has five such neighbours and so always ends as wall.
                        walls += IsInMapRange(nx, ny) ? map.At(nx, ny) : 1;
                    }
                }
            }
            // Exactly four walls leave the cell as it was. The sum is a count only because cells
            // hold nothing but 0 and 1 at this stage.
            if (walls > 4) {
                map.At(x, y) = 1;
            } else if (walls < 4) {
                map.At(x, y) = 0;
            }
        }
    }
}

// With a 60 by 60 map and a border of 5 the result is 70 by 70, and map cell (0, 0) lands on (5,
// 5). The map itself is left unchanged.
Array2D<std::int32_t> MapGenerator::BorderedMap() const {
    const std::int32_t w = map.GetLength(0);
    const std::int32_t h = map.GetLength(1);
    Array2D<std::int32_t> bordered(w + 2 * borderSize, h + 2 * borderSize);
    for (auto& cell : bordered.Data()) cell = MeshGenerator::eMapBoarderExpand;
    for (std::int32_t x = 0; x < w; ++x) {
        for (std::int32_t y = 0; y < h; ++y) bordered.At(x + borderSize, y + borderSize) = map.At(x, y);
    }
    return bordered;
}

// Looks the mesh generator up again on each call and keeps the earlier reference if the node has
// none. With neither, the map stays in place without a mesh. The three pointers are null for a new
// map and carry stored state only on recovery.
void MapGenerator::CreateMesh(const std::vector<std::int32_t>* iBaseBrushBlock, const Array2D<float>* recoverBrushNoiseMap,
                              const BorderObjects* lstBorderObjects) {
    if (Node() != nullptr) {
        if (auto* found = Node()->GetComponent<MeshGenerator>()) meshGen = stage::ComponentRef<MeshGenerator>(found);
    }
    MeshGenerator* mesh = meshGen.Get();
    if (mesh == nullptr) return;
    mesh->GenerateMesh(SceneCfg ? &*SceneCfg : nullptr, WalkableGridExpandWidth, BorderedMap(), SquareSize, borderSize,
                       iBaseBrushBlock, recoverBrushNoiseMap, lstBorderObjects);
}

bool MapGenerator::RecoverMap(std::int32_t iBorderWidth, std::int32_t iWalkableGridExpandWidth,
                              const Array2D<std::int32_t>& recoverMap, const std::vector<std::int32_t>* iBaseBrushBlock,
                              const Array2D<float>* recoverBrushNoiseMap, BorderObjects& lstBorderObjects) {
    // The mesh passes index the grid as a square of the configured width, and
    // the brush noise by small tiles: a stored state of another shape is
    // refused rather than read out of bounds.
    const std::int32_t tiles = 2 * (width + 2 * iBorderWidth - 1);
    const bool gridFits = recoverMap.GetLength(0) == width && recoverMap.GetLength(1) == height && width == height;
    // Each side must have two small tiles per square between grid points of the bordered map:
    // width 60 and border 5 give 2 * (60 + 10 - 1) = 138. The border passed in is used, since
    // borderSize still holds the old one.
    const bool noiseFits = recoverBrushNoiseMap == nullptr || (recoverBrushNoiseMap->GetLength(0) == tiles &&
                                                               recoverBrushNoiseMap->GetLength(1) == tiles);
    // A refusal leaves the caller with a newly generated map, not the stored one, and false is the
    // only sign of it.
    if (!gridFits || !noiseFits || iBorderWidth < 0) {
        stage::LogSink::Write(stage::LogLevel::Error,
                              "RecoverMap refused: grid " + std::to_string(recoverMap.GetLength(0)) + "x" +
                                  std::to_string(recoverMap.GetLength(1)) + " for width " + std::to_string(width) +
                                  (noiseFits ? "" : ", brush noise not of the small-tile size") + "; a new map is made");
        CreateMap(nullptr);
        return false;
    }
    // The members are written only once all checks have passed, so the fallback above works with
    // the old border settings.
    map = recoverMap;
    borderSize = iBorderWidth;
    WalkableGridExpandWidth = iWalkableGridExpandWidth;
    CreateMesh(iBaseBrushBlock, recoverBrushNoiseMap, &lstBorderObjects);
    return true;
}

// Only stores the sizes; a map appears with the next CreateMap, GenerateMap or RecoverMap.
void MapGenerator::Init(std::int32_t iwidth, std::int32_t iHeight, float squareSize, std::int32_t fBoderSize,
                        std::int32_t iWalkableGridExpandWidth) {
    width = iwidth;
    height = iHeight;
    SquareSize = squareSize;
    borderSize = fBoderSize;
    WalkableGridExpandWidth = iWalkableGridExpandWidth;
}

std::shared_ptr<TileMeshData> MapGenerator::GetMeshData() const {
    MeshGenerator* mesh = meshGen.Get();
    return mesh != nullptr ? mesh->meshdata : nullptr;
}

// The pointer leads into data owned by the mesh generator, and the local shared pointer is gone on
// return. Do not keep it beyond the life of that mesh data.
const std::vector<std::shared_ptr<TileMeshData::TileInfo>>* MapGenerator::GetAllWalkableTileInfo() const {
    const auto data = GetMeshData();
    return data ? &data->m_walkableTiles : nullptr;
}

const std::vector<std::int32_t>* MapGenerator::GetAllWalkableBigTileInfo() const {
    const auto data = GetMeshData();
    return data ? &data->m_allBigTileWalkable : nullptr;
}

std::shared_ptr<TileMeshData::TileInfo> MapGenerator::RandomGetWalkableTile(bool bRemoveTile) {
    const auto data = GetMeshData();
    return data ? data->RandomGetWalkableTile(bRemoveTile) : nullptr;
}

// Built on first use, so code that runs during static initialisation can already reach it.
std::map<std::int32_t, MapGenerator::BoundInfo>& MapGenerator::AllResBounds() {
    static std::map<std::int32_t, BoundInfo> bounds;
    return bounds;
}

void MapGenerator::ResetStatics() { AllResBounds().clear(); }

// The first bounds stored for an id stay until ResetStatics; later calls with another model change
// nothing. Size takes only the x extent.
void MapGenerator::SetResBounds(const stage::SceneNode& model, std::int32_t iResID) {
    if (AllResBounds().contains(iResID)) {
        stage::LogSink::Write(stage::LogLevel::Info, std::to_string(iResID) + " already has bound");
        return;
    }
    BoundInfo info;
    info.iResID = iResID;
    info.Bound = CalcBoundWithChild(model);
    info.Size = info.Bound.Size().x;
    AllResBounds().emplace(iResID, info);
}

// On an unknown id bounds is left as the caller passed it.
bool MapGenerator::GetResBounds(std::int32_t iResID, stage::Bounds& bounds) {
    const auto it = AllResBounds().find(iResID);
    if (it == AllResBounds().end()) return false;
    bounds = it->second.Bound;
    return true;
}

// Joins the world bounds of the renderers, so the model's current placement and scale go into the
// result. A model with no renderer gives default bounds.
stage::Bounds MapGenerator::CalcBoundWithChild(const stage::SceneNode& model) {
    stage::Bounds bounds;
    for (const stage::SurfaceRenderer* renderer : model.GetComponentsInChildren<stage::SurfaceRenderer>()) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds;
}

float MapGenerator::GetBoundSize(const stage::Bounds& bounds) { return std::fabs(bounds.Max().x - bounds.Min().x); }

// Centres the grid on the origin at one unit per cell, without SquareSize: at width 60, tile 0
// lies at -29.5 and tile 59 at 29.5. The halving is done in integers, so at width 61 the offset is
// -30 and the middle tile 30 lies at 0.5. The height is fixed at 2.
stage::Vector3 MapGenerator::CoordToWorldPoint(const Coord& tile) const {
    return {static_cast<float>(-width / 2) + 0.5f + static_cast<float>(tile.tileX), 2.0f,
            static_cast<float>(-height / 2) + 0.5f + static_cast<float>(tile.tileY)};
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kMapGeneratorStandingReset = ResetRegistry::Standing(&MapGenerator::ResetStatics);
