#pragma once
// A plain mesh buffer: vertices, triangles and five coordinate sets sized for
// a grid of quads, filled by the caller.

#include "Stage/math/Vectors.h"
#include "Stage/render/GeometryBuffer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class MeshData {
public:
    MeshData(std::int32_t meshWidth, std::int32_t meshHeight);

    void AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c);
    std::shared_ptr<stage::GeometryBuffer> CreateMesh() const;
    void SetGridInfo(std::int32_t iGridRows, std::int32_t iGridCols, float iSquareSize);

    std::vector<stage::Vector3> vertices;
    std::vector<std::int32_t> triangles;
    std::array<std::vector<stage::Vector2>, 5> uvs;
    std::int32_t triangleIndex = 0;
    std::int32_t m_iGridRows = 0;
    std::int32_t m_iGridCols = 0;
    float m_fSquareSize = 0.0f;
};
