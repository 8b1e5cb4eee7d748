/*
 * Collects quads into flat arrays and hands them over as one mesh. Add every quad first, then ask
 * for MapCoordinates if needed, and call Finish last and once, since it moves the arrays away.
 */
#include "MapGenerator/TileQuadMesh.h"

#include "Stage/core/LogSink.h"

TileQuadMesh::TileQuadMesh(std::size_t quadCount) {
    m_vertices.reserve(quadCount * 4);
    m_triangles.reserve(quadCount * 6);
    m_uvs.reserve(quadCount * 4);
}

void TileQuadMesh::Add(const MultiLayerTile& quad) {
    const int a = static_cast<int>(m_vertices.size());
    for (int k = 0; k < 4; ++k) {
        m_vertices.push_back(quad.vertices[k]);
        m_uvs.push_back(quad.uvs[k]);
    }
    // Both triangles share the diagonal from a to a + 3 and wind the same way. For the second quad
    // a is 4, giving (4, 7, 6) and (4, 5, 7).
    for (int i : {a, a + 3, a + 2, a, a + 1, a + 3}) m_triangles.push_back(i);
}

std::vector<stage::Vector2> TileQuadMesh::MapCoordinates(float width, float height, float startX,
                                                         float startY) const {
    std::vector<stage::Vector2> uv;
    uv.reserve(m_vertices.size());
    for (const stage::Vector3& v : m_vertices) {
        const stage::Vector2 p{(v.x - startX) / width, (v.z - startY) / height};
        // Written as a negated range so that a NaN, as from 0 / 0, is reported too.
        if (!(p.x > 0.0f && p.x < 1.0f && p.y > 0.0f && p.y < 1.0f)) {
            stage::LogSink::Write(stage::LogLevel::Error, "uv Error");
        }
        uv.push_back(p);
    }
    return uv;
}

std::shared_ptr<stage::GeometryBuffer> TileQuadMesh::Finish(const std::vector<stage::Vector2>* extra,
                                                            int extraChannels) {
    auto mesh = std::make_shared<stage::GeometryBuffer>();
    mesh->SetVertices(std::move(m_vertices));
    mesh->SetTriangles(std::move(m_triangles));
    mesh->SetUv(0, std::move(m_uvs));
    if (extra != nullptr) {
        for (int c = 1; c <= extraChannels; ++c) mesh->SetUv(c, *extra);
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}
