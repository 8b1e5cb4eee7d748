#pragma once
// The one way every ground mesh is laid out: quad q takes vertices
// 4q .. 4q+3 (top-left, top-right, bottom-left, bottom-right) and the
// triangles (4q, 4q+3, 4q+2), (4q, 4q+1, 4q+3). Shared by the ground mesh and
// the overlay meshes.

#include "MapGenerator/MultiLayerTile.h"
#include "Stage/render/GeometryBuffer.h"

#include <memory>
#include <vector>

class TileQuadMesh {
public:
    explicit TileQuadMesh(std::size_t quadCount);

    void Add(const MultiLayerTile& quad);
    // The map-rectangle coordinates of every vertex so far: u = (x - startX) /
    // width, v = (z - startY) / height. A value not strictly inside (0, 1) logs
    // "uv Error" and is used all the same.
    std::vector<stage::Vector2> MapCoordinates(float width, float height, float startX, float startY) const;
    // Vertices, triangles, coordinates (the extra set, when given, in
    // channels 1 to extraChannels), normals and bounds.
    std::shared_ptr<stage::GeometryBuffer> Finish(const std::vector<stage::Vector2>* extra = nullptr,
                                                  int extraChannels = 1);

private:
    std::vector<stage::Vector3> m_vertices;
    std::vector<int> m_triangles;
    std::vector<stage::Vector2> m_uvs;
};
