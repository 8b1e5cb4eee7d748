/*
 * Carries the results of a ground scan into the file's two blocks: blocked nodes are resampled to
 * half-unit cells, and vertex heights are copied one to one. Both blocks must exist, or neither is
 * touched.
 */
#include "HaldenEngine/Scene/TerrainBlocksFile.h"

#include <cmath>

void TerrainBlocksFile::Fill(const std::vector<std::uint8_t>& nodes, std::int32_t nodesW, std::int32_t nodesD,
                             float nodeSize, const std::vector<float>& heights) {
    TerrainBlockData* cells = Cells();
    TerrainHeightData* points = Heights();
    // The negated test also refuses a NaN node size.
    if (cells == nullptr || points == nullptr || !(nodeSize > 0.0f)) return;
    // Each half-unit cell takes the node under its centre; cells outside
    // the scan stay blocked.
    for (std::int32_t z = 0; z < cells->m_nDH; ++z)
        for (std::int32_t x = 0; x < cells->m_nDW; ++x) {
            // With nodes of 1 unit, cell 3 has its centre at 3.5 * 0.5 = 1.75 and takes node 1.
            const auto nx = static_cast<std::int64_t>(std::floor((static_cast<float>(x) + 0.5f) * TerrainBlockData::nodesize / nodeSize));
            const auto nz = static_cast<std::int64_t>(std::floor((static_cast<float>(z) + 0.5f) * TerrainBlockData::nodesize / nodeSize));
            const std::int64_t at = nx + nz * nodesW;
            const bool inside = nx < nodesW && nz < nodesD && at < static_cast<std::int64_t>(nodes.size());
            cells->SetTerrainBlock(x, z, !inside || nodes[static_cast<std::size_t>(at)] != 0);
        }
    const std::int32_t w = points->m_nW;
    for (std::int32_t m = 0; m < points->m_nH; ++m)
        for (std::int32_t l = 0; l < w; ++l) {
            const auto at = static_cast<std::size_t>(l) + static_cast<std::size_t>(w) * static_cast<std::size_t>(m);
            // The table must use the block's own row length; points past its end keep their
            // height.
            if (at < heights.size()) points->SetTerrainHeight(l, m, heights[at]);
        }
}
