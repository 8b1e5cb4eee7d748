#include "MapGenerator/MultiLayerTileMeshMgr.h"

#include "MapGenerator/TileQuadMesh.h"

MultiLayerTile* MultiLayerTileMeshMgr::Find(std::int32_t startVertex) {
    const auto it = m_index.find(startVertex);
    return it == m_index.end() ? nullptr : &m_MultiLayerMesh[it->second].second;
}

void MultiLayerTileMeshMgr::Add(std::int32_t startVertex, const MultiLayerTile& tile) {
    if (m_index.emplace(startVertex, m_MultiLayerMesh.size()).second) m_MultiLayerMesh.emplace_back(startVertex, tile);
}

std::shared_ptr<stage::GeometryBuffer> MultiLayerTileMeshMgr::CreateMesh() const {
    TileQuadMesh quads(m_MultiLayerMesh.size());
    for (const auto& entry : m_MultiLayerMesh) quads.Add(entry.second);
    return quads.Finish();
}

std::shared_ptr<stage::GeometryBuffer> MultiLayerTileMeshMgr::CreateMeshWithUV2(float fMapWidth, float fMapHeight,
                                                                                float fMapStartX,
                                                                                float fMapStartY) const {
    TileQuadMesh quads(m_MultiLayerMesh.size());
    for (const auto& entry : m_MultiLayerMesh) quads.Add(entry.second);
    const std::vector<stage::Vector2> uv2 = quads.MapCoordinates(fMapWidth, fMapHeight, fMapStartX, fMapStartY);
    return quads.Finish(&uv2);
}
