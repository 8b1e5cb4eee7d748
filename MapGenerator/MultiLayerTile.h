#pragma once
// The quad of one small tile: vertices top-left, top-right, bottom-left,
// bottom-right, their texture coordinates and the centre.

#include "Stage/math/Vectors.h"

#include <array>

class MultiLayerTile {
public:
    std::array<stage::Vector3, 4> vertices{};
    std::array<stage::Vector2, 4> uvs{};
    stage::Vector3 vCenter{0.0f};
};
