/*
 * Holds buffers sized for a grid of quads, collects triangles up to that size and copies the
 * result into a geometry buffer.
 */
#include "MapGenerator/MeshData.h"

#include <algorithm>

MeshData::MeshData(std::int32_t meshWidth, std::int32_t meshHeight) {
    // Quads share no vertices: 3 by 3 points make 4 quads, hence 16 vertices and 24 indices. A
    // side below 2 gives empty buffers.
    const std::size_t quads =
        static_cast<std::size_t>(std::max(meshWidth - 1, 0)) * static_cast<std::size_t>(std::max(meshHeight - 1, 0));
    vertices.resize(quads * 4);
    for (auto& set : uvs) set.resize(quads * 4);
    triangles.resize(quads * 6);
}

void MeshData::AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c) {
    // A triangle beyond the reserved size is dropped without notice.
    if (static_cast<std::size_t>(triangleIndex) + 3 > triangles.size()) return;
    triangles[triangleIndex] = a;
    triangles[triangleIndex + 1] = b;
    triangles[triangleIndex + 2] = c;
    triangleIndex += 3;
}

std::shared_ptr<stage::GeometryBuffer> MeshData::CreateMesh() const {
    auto mesh = std::make_shared<stage::GeometryBuffer>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(std::vector<int>(triangles.begin(), triangles.end()));
    // Of the five coordinate sets, the first two reach the mesh.
    mesh->SetUv(0, uvs[0]);
    mesh->SetUv(1, uvs[1]);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void MeshData::SetGridInfo(std::int32_t iGridRows, std::int32_t iGridCols, float iSquareSize) {
    m_iGridRows = iGridRows;
    m_iGridCols = iGridCols;
    m_fSquareSize = iSquareSize;
}
