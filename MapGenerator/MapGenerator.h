#pragma once
// The cave map generator: a random fill smoothed five times into walls and
// floor, small pockets removed, every room joined to the largest by
// passages, then handed to the mesh generator with a border band around it.
// A stored map is rebuilt from its grid, never from a seed.

#include "MapGenerator/AutoSceneCfgInfo.h"
#include "MapGenerator/BorderRes.h"
#include "MapGenerator/BoundInfo.h"
#include "MapGenerator/MeshGenerator.h"
#include "MapGenerator/TileMeshData.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/math/Bounds.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Utilites/Containers/Array2D.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MapGenerator : public stage::CopyableComponent<MapGenerator> {
public:
    using AutoSceneCfgInfo = ::AutoSceneCfgInfo;
    using BorderRes = ::BorderRes;
    using BoundInfo = ::BoundInfo;
    using BorderObjects = std::vector<std::shared_ptr<MeshGenerator::MapGameObjeInfo>>;

    struct Coord {
        std::int32_t tileX = 0;
        std::int32_t tileY = 0;
        bool operator==(const Coord&) const = default;
    };

    class Room;

    // Makes the generator of one fill from its 32-bit seed; tests script it.
    using FillSource = std::function<std::unique_ptr<stage::ChanceSource>(std::uint32_t seed)>;

    static constexpr std::int32_t kRegionThreshold = 50;
    static constexpr std::int32_t kPassageRadius = 5;
    static constexpr std::int32_t kMaxAttempts = 100;

    MapGenerator();
    // A copy (a scene document's object instantiated) takes the settings and
    // the fill source; it generates its own map.
    MapGenerator(const MapGenerator& o);
    ~MapGenerator() override;

    // FNV-1a of the text's UTF-8 bytes.
    static std::uint32_t SeedHash(std::string_view text);

    // A new "ProducalMapGenerator" object with both generator components,
    // the walls and the ground layers, as the start scene holds it.
    static MapGenerator& CreateGeneratorObject(int layers = 4);

    void SetMapMeshCfg(const AutoSceneCfgInfo& cfg);
    // Tries up to kMaxAttempts seeds; after that the map is the flat form.
    void CreateMap(const AutoSceneCfgInfo* cfg = nullptr);
    bool GenerateMap();
    // False when the stored state does not fit the settings: it is refused
    // with one log line and a fresh map is generated, for the caller to store.
    bool RecoverMap(std::int32_t iBorderWidth, std::int32_t iWalkableGridExpandWidth, const Array2D<std::int32_t>& recoverMap,
                    const std::vector<std::int32_t>* iBaseBrushBlock, const Array2D<float>* recoverBrushNoiseMap,
                    BorderObjects& lstBorderObjects);
    void Init(std::int32_t iwidth, std::int32_t iHeight, float squareSize, std::int32_t fBoderSize,
              std::int32_t iWalkableGridExpandWidth);

    std::shared_ptr<TileMeshData> GetMeshData() const;
    const std::vector<std::shared_ptr<TileMeshData::TileInfo>>* GetAllWalkableTileInfo() const;
    const std::vector<std::int32_t>* GetAllWalkableBigTileInfo() const;
    std::shared_ptr<TileMeshData::TileInfo> RandomGetWalkableTile(bool bRemoveTile);

    static void SetResBounds(const stage::SceneNode& model, std::int32_t iResID);
    static bool GetResBounds(std::int32_t iResID, stage::Bounds& bounds);
    static stage::Bounds CalcBoundWithChild(const stage::SceneNode& model);
    static float GetBoundSize(const stage::Bounds& bounds);
    static std::map<std::int32_t, BoundInfo>& AllResBounds();
    static void ResetStatics();

    stage::Vector3 CoordToWorldPoint(const Coord& tile) const;
    bool IsInMapRange(std::int32_t x, std::int32_t y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    // The steps of one attempt.
    bool GenerateAttempt(std::int32_t attempt);
    void RandomFill(const std::string& seedText);
    void SmoothMap();
    // One in-place pass; SmoothMap runs five.
    void SmoothPass();
    std::vector<std::vector<Coord>> GetRegions(std::int32_t tileType) const;
    bool ProcessMap();
    // ProcessMap's first half: pockets removed, the rooms found and sorted
    // largest first; false when no room is left. The second half connects
    // RoomList().
    bool FindRooms();
    std::vector<Room*> RoomList() const;
    void ConnectClosestRooms(const std::vector<Room*>& allRooms, bool forceAccessibilityFromMainRoom = false);
    void CreatePassage(Room& roomA, Room& roomB, const Coord& tileA, const Coord& tileB);
    std::vector<Coord> GetLine(const Coord& from, const Coord& to) const;
    void DrawCircle(const Coord& c, std::int32_t r);
    Array2D<std::int32_t> BorderedMap() const;
    void CreateMesh(const std::vector<std::int32_t>* iBaseBrushBlock, const Array2D<float>* recoverBrushNoiseMap,
                    const BorderObjects* lstBorderObjects);
    const std::vector<std::unique_ptr<Room>>& Rooms() const { return m_rooms; }

    std::int32_t width = 50;
    std::int32_t height = 50;
    std::string seed;
    bool useRandomSeed = true;
    std::int32_t randomFillPercent = 45;
    Array2D<std::int32_t> map;
    float SquareSize = 3.0f;
    std::optional<AutoSceneCfgInfo> SceneCfg;
    stage::ComponentRef<MeshGenerator> meshGen;
    std::int32_t borderSize = 7;
    std::int32_t WalkableGridExpandWidth = 5;
    // Runs the closest-pair search without its exact short cuts.
    bool m_bLiteralRoomConnection = false;
    FillSource m_fillSource;

private:
    struct BestPair;
    void SearchClosestPair(Room& a, Room& b, BestPair& best) const;
    void FlatMap();

    std::vector<std::unique_ptr<Room>> m_rooms;
};

class MapGenerator::Room {
public:
    Room() = default;
    Room(std::vector<Coord> roomTiles, const Array2D<std::int32_t>& map);

    static void ConnectRooms(Room& roomA, Room& roomB);
    bool IsConnected(const Room& other) const;
    void SetAccessibleFromMainRoom();
    // Larger rooms first.
    std::int32_t CompareTo(const Room& other) const { return other.roomSize - roomSize; }

    std::vector<Coord> tiles;
    std::vector<Coord> edgeTiles;
    std::vector<Room*> connectedRooms;
    std::int32_t roomSize = 0;
    bool isAccessibleFromMainRoom = false;
    bool isMainRoom = false;

    // The edge tiles without consecutive repeats, and their bounding box,
    // for the closest-pair search's short cuts.
    std::vector<Coord> distinctEdgeTiles;
    Coord edgeMin{};
    Coord edgeMax{};
};
