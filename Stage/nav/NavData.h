#pragma once
// One navigation mesh: baked by Recast from walkable triangles in world
// space, or read from tile bytes (checked by NavTileCheck before Detour sees
// them). The bytes are the tiles one after another, each preceded by its
// length as a little-endian 32-bit count, so baked data written out reads
// back to the same mesh.

#include "Stage/math/Vectors.h"
#include "Stage/nav/NavBakeSettings.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class dtNavMesh;

namespace stage {

class NavData {
public:
    using Bytes = std::vector<std::uint8_t>;

    struct Private {};
    explicit NavData(Private) {}
    ~NavData();
    NavData(const NavData&) = delete;
    NavData& operator=(const NavData&) = delete;

    // Null (logged) when nothing walkable is left or the bytes are refused.
    static std::shared_ptr<NavData> Bake(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                         const NavBakeSettings& settings = {});
    static std::shared_ptr<NavData> FromBytes(std::span<const std::uint8_t> bytes);
    static std::shared_ptr<NavData> FromTiles(std::vector<Bytes> tiles);

    Bytes ToBytes() const;
    const dtNavMesh& Mesh() const { return *mesh_; }
    std::size_t TileCount() const { return tiles_.size(); }

private:
    bool AddTiles();

    // Detour keeps pointers into these bytes and writes its links there, so
    // they live as long as the mesh and are never moved.
    std::vector<Bytes> tiles_;
    struct MeshFree {
        void operator()(dtNavMesh* m) const;
    };
    std::unique_ptr<dtNavMesh, MeshFree> mesh_;
};

}  // namespace stage
