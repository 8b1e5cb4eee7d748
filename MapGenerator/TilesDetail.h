#pragma once
// One ground tile cut into a grid of flat pieces (all at the first vertex's
// height), each with its share of the tile's texture coordinates.

#include "MapGenerator/MultiLayerTile.h"
#include "Utilites/Containers/Array2D.h"

#include <array>
#include <cstdint>

class TilesDetail {
public:
    // Nothing for fewer than one split.
    void Split(const std::array<stage::Vector3, 4>& q, const std::array<stage::Vector2, 4>& t, std::int32_t iSplits);

    Array2D<MultiLayerTile> m_Splits;
};
