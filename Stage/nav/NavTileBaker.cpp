/*
 * Turns a triangle soup into Detour tile bytes, one grid tile at a time. The constructor fixes the
 * bounds, the walkable mark of each triangle and the grid size; Bake reads these without changing
 * them, so tiles can be baked in any order. Within a bake, ConfigOf converts world sizes to cells,
 * each Recast stage consumes the result of the one before, and ToDetour packs the last. The vertex
 * and triangle lists are held by reference and must outlive the baker.
 */
#include "Stage/nav/NavTileBaker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace stage {

namespace {

// Lets unique_ptr release Recast objects through Recast's own free functions, on early returns
// too.
template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Polygons every query may cross.
constexpr unsigned short kWalkFlag = 1;

// Rounds against the agent, so that the mesh does not promise more than it can do: height and
// radius go up, climb goes down. With cells 0.25 high, a height of 1.8 becomes 8 cells and a climb
// of 0.4 becomes 1.
rcConfig ConfigOf(const NavBakeSettings& s) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.maxSlopeDegrees;
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    c.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    c.tileSize = s.tileCells;
    // The border must exceed the erosion radius, or erosion from the grid's edge would eat into
    // the tile itself. Radius 3 gives a border of 6, and 64 tile cells then need a grid 76 wide.
    c.borderSize = c.walkableRadius + 3;
    c.width = c.height = c.tileSize + 2 * c.borderSize;
    c.detailSampleDist = 6.0f * s.cellSize;
    c.detailSampleMaxError = 1.0f * s.cellHeight;
    return c;
}

std::optional<std::vector<std::uint8_t>> ToDetour(const rcConfig& c, rcPolyMesh& pm, const rcPolyMeshDetail& dm,
                                                  const NavBakeSettings& s, int tx, int tz) {
    // Detour's default filter passes only polygons that have a flag set, so one left without
    // kWalkFlag would be invisible to queries.
    for (int i = 0; i < pm.npolys; ++i)
        if (pm.areas[i] == RC_WALKABLE_AREA) {
            pm.areas[i] = 0;
            pm.flags[i] = kWalkFlag;
        }
    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = dm.meshes;
    p.detailVerts = dm.verts;
    p.detailVertsCount = dm.nverts;
    p.detailTris = dm.tris;
    p.detailTriCount = dm.ntris;
    // Detour wants these three in world units, unlike the cell counts in c.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    p.tileX = tx;
    // Detour's second tile axis runs along world z.
    p.tileY = tz;
    // The polygon mesh's bounds already leave out the border, unlike those in c.
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return std::nullopt;
    // Detour allocated the buffer, so it is copied out and given back through dtFree.
    std::vector<std::uint8_t> out(data, data + size);
    dtFree(data);
    return out;
}

}  // namespace

NavTileBaker::NavTileBaker(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                           const NavBakeSettings& settings)
    : vertices_(vertices), triangles_(triangles), settings_(settings) {
    // Must come before the first TileWidth call, which multiplies by the clamped count.
    settings_.tileCells = std::clamp(settings_.tileCells, 16, 1024);
    if (vertices_.empty() || triangles_.size() < 3) return;
    // Zero is Recast's unwalkable area; the marking below only raises triangles that are flat
    // enough and leaves the others at it.
    areas_.assign(triangles_.size() / 3, 0);
    const int nv = static_cast<int>(vertices_.size());
    rcCalcBounds(&vertices_[0].x, nv, &min_.x, &max_.x);
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, settings_.maxSlopeDegrees, &vertices_[0].x, nv, triangles_.data(),
                            static_cast<int>(areas_.size()), areas_.data());
    const float w = TileWidth();
    // Rounds up so the last, partly filled tile is kept: 50 units over tiles of 16 give 4. Bounds
    // with no width still get one tile.
    tilesX_ = std::max(1, static_cast<int>(std::ceil((max_.x - min_.x) / w)));
    tilesZ_ = std::max(1, static_cast<int>(std::ceil((max_.z - min_.z) / w)));
}

std::optional<std::vector<std::uint8_t>> NavTileBaker::Bake(int tx, int tz) const {
    rcConfig c = ConfigOf(settings_);
    const float w = TileWidth(), border = static_cast<float>(c.borderSize) * c.cs;
    // Tiles share the border strip: with min_.x 0, tiles of 16 and a border of 1.5, tile 1 spans
    // 14.5 to 33.5.
    c.bmin[0] = min_.x + static_cast<float>(tx) * w - border;
    // Recast rounds a span's top up to the next cell; a grid one cell less a
    // hair below the lowest floor puts floors at cell steps from it on
    // their true height instead of a cell above.
    c.bmin[1] = min_.y - c.ch * 0.995f;
    c.bmin[2] = min_.z + static_cast<float>(tz) * w - border;
    c.bmax[0] = min_.x + static_cast<float>(tx + 1) * w + border;
    c.bmax[1] = max_.y;
    c.bmax[2] = min_.z + static_cast<float>(tz + 1) * w + border;
    rcContext ctx(false);
    Heightfield hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return std::nullopt;
    // Steep triangles are rasterised too, as solid spans that block the agent.
    if (!rcRasterizeTriangles(&ctx, &vertices_[0].x, static_cast<int>(vertices_.size()), triangles_.data(),
                              areas_.data(), static_cast<int>(areas_.size()), *hf, c.walkableClimb))
        return std::nullopt;
    // This filter can make spans walkable again, so it runs before the two that take walkability
    // away.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *hf);
    Compact chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *hf, *chf)) return std::nullopt;
    hf.reset();
    // Regions are grown from the distance field, which in turn must see the area after erosion.
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, c.borderSize, c.minRegionArea, c.mergeRegionArea))
        return std::nullopt;
    Contours cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cset)) return std::nullopt;
    PolyMesh pm(rcAllocPolyMesh());
    if (!pm || !rcBuildPolyMesh(&ctx, *cset, c.maxVertsPerPoly, *pm) || pm->npolys == 0) return std::nullopt;
    Detail dm(rcAllocPolyMeshDetail());
    if (!dm || !rcBuildPolyMeshDetail(&ctx, *pm, *chf, c.detailSampleDist, c.detailSampleMaxError, *dm))
        return std::nullopt;
    return ToDetour(c, *pm, *dm, settings_, tx, tz);
}

}  // namespace stage
