#pragma once
// The overlay quads of one ground texture, by the first vertex of the tile
// they cover, kept in the order they were added (the mesh's quad order).

#include "MapGenerator/MultiLayerTile.h"
#include "Stage/render/GeometryBuffer.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class MultiLayerTileMeshMgr {
public:
    bool Contains(std::int32_t startVertex) const { return Slot(startVertex) != 0; }
    // Null when there is no quad at the vertex.
    MultiLayerTile* Find(std::int32_t startVertex);
    // Keeps an existing quad.
    void Add(std::int32_t startVertex, const MultiLayerTile& tile);
    std::size_t Count() const { return m_MultiLayerMesh.size(); }
    // Room for quads up to this start vertex, so the index grows once.
    void ReserveVertices(std::size_t count) { m_index.reserve(count); }
    const std::vector<std::pair<std::int32_t, MultiLayerTile>>& Quads() const { return m_MultiLayerMesh; }

    std::shared_ptr<stage::GeometryBuffer> CreateMesh() const;
    // Adds a second coordinate set: the vertex's place in the map rectangle.
    std::shared_ptr<stage::GeometryBuffer> CreateMeshWithUV2(float fMapWidth, float fMapHeight, float fMapStartX,
                                                             float fMapStartY) const;

private:
    // One past the quad's place in m_MultiLayerMesh, by start vertex; 0 for none.
    std::uint32_t Slot(std::int32_t startVertex) const {
        return startVertex >= 0 && static_cast<std::size_t>(startVertex) < m_index.size() ? m_index[startVertex] : 0;
    }

    std::vector<std::pair<std::int32_t, MultiLayerTile>> m_MultiLayerMesh;
    std::vector<std::uint32_t> m_index;
};
