/*
 * Pairs a dense list of quads with a sparse index by start vertex, so a lookup is one array read
 * while the mesh builders walk the list alone.
 */
#include "MapGenerator/MultiLayerTileMeshMgr.h"

#include "MapGenerator/TileQuadMesh.h"

MultiLayerTile* MultiLayerTileMeshMgr::Find(std::int32_t startVertex) {
    const std::uint32_t slot = Slot(startVertex);
    // The pointer leads into the vector's own storage, so a later Add can leave it dangling;
    // finish with it before adding.
    return slot == 0 ? nullptr : &m_MultiLayerMesh[slot - 1].second;
}

void MultiLayerTileMeshMgr::Add(std::int32_t startVertex, const MultiLayerTile& tile) {
    if (startVertex < 0 || Contains(startVertex)) return;
    const auto at = static_cast<std::size_t>(startVertex);
    if (at >= m_index.size()) m_index.resize(at + 1, 0);
    m_MultiLayerMesh.emplace_back(startVertex, tile);
    // Read after the append, so the size is the quad's place plus one: a first quad at vertex 8
    // stores 1 in m_index[8].
    m_index[at] = static_cast<std::uint32_t>(m_MultiLayerMesh.size());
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
