/*
 * Cuts a tile into iSplits x iSplits pieces by stepping evenly from corner 0, along x towards
 * corner 1 and along z towards corner 2. Corner 3 is not read, so the tile is taken to be an
 * axis-aligned rectangle.
 */
#include "MapGenerator/TilesDetail.h"

void TilesDetail::Split(const std::array<stage::Vector3, 4>& q, const std::array<stage::Vector2, 4>& t,
                        std::int32_t iSplits) {
    if (iSplits < 1) return;
    m_Splits = Array2D<MultiLayerTile>(iSplits, iSplits);
    const float n = static_cast<float>(iSplits);
    const float dx = (q[1].x - q[0].x) / n;
    const float dz = (q[2].z - q[0].z) / n;
    const float du = (t[1].x - t[0].x) / n;
    const float dv = (t[2].y - t[0].y) / n;
    for (std::int32_t g = 0; g < iSplits; ++g) {
        for (std::int32_t i = 0; i < iSplits; ++i) {
            MultiLayerTile& piece = m_Splits.At(g, i);
            const float x0 = q[0].x + dx * static_cast<float>(i);
            // Both edges are computed from the index instead of a running sum, so a piece's right
            // edge equals its neighbour's left edge exactly and no gaps open. For x from 0 to 4 in
            // 4 splits, piece 1 spans 1 to 2.
            const float x1 = q[0].x + dx * static_cast<float>(i + 1);
            const float z0 = q[0].z + dz * static_cast<float>(g);
            const float z1 = q[0].z + dz * static_cast<float>(g + 1);
            const float u0 = t[0].x + du * static_cast<float>(i);
            const float u1 = t[0].x + du * static_cast<float>(i + 1);
            const float v0 = t[0].y + dv * static_cast<float>(g);
            const float v1 = t[0].y + dv * static_cast<float>(g + 1);
            piece.vertices = {stage::Vector3{x0, q[0].y, z0}, stage::Vector3{x1, q[0].y, z0},
                              stage::Vector3{x0, q[0].y, z1}, stage::Vector3{x1, q[0].y, z1}};
            piece.uvs = {stage::Vector2{u0, v0}, stage::Vector2{u1, v0}, stage::Vector2{u0, v1},
                         stage::Vector2{u1, v1}};
            piece.vCenter = (piece.vertices[0] + piece.vertices[1] + piece.vertices[2] + piece.vertices[3]) * 0.25f;
        }
    }
}
