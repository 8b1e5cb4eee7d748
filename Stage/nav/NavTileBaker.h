#pragma once
// Recast's pipeline for one tile of a bake: rasterise the walkable
// triangles, filter what an agent cannot stand on, erode by its radius,
// partition into regions, trace polygons and hand them to Detour as tile
// bytes. Tiles overlap by a border so their edges meet.

#include "Stage/math/Vectors.h"
#include "Stage/nav/NavBakeSettings.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace stage {

class NavTileBaker {
public:
    NavTileBaker(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                 const NavBakeSettings& settings);

    // The grid of tiles over the triangles' bounds.
    int TilesX() const { return tilesX_; }
    int TilesZ() const { return tilesZ_; }
    float TileWidth() const { return settings_.cellSize * static_cast<float>(settings_.tileCells); }
    const Vector3& Origin() const { return min_; }

    // The tile's Detour bytes; none when the tile has nothing walkable.
    std::optional<std::vector<std::uint8_t>> Bake(int tx, int tz) const;

private:
    const std::vector<Vector3>& vertices_;
    const std::vector<int>& triangles_;
    NavBakeSettings settings_;
    std::vector<unsigned char> areas_;
    Vector3 min_{0.0f}, max_{0.0f};
    int tilesX_ = 0, tilesZ_ = 0;
};

}  // namespace stage
