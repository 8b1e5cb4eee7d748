#include "Stage/nav/NavTileCheck.h"

#include <recastnavigation/DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace stage {

namespace {

// The boundary flag of each of a detail triangle's three edges, two bits apiece.
constexpr std::uint8_t kAnyBoundaryEdge =
    DT_DETAIL_EDGE_BOUNDARY | (DT_DETAIL_EDGE_BOUNDARY << 2) | (DT_DETAIL_EDGE_BOUNDARY << 4);

constexpr std::size_t Align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// The tile's sections as Detour lays them out after the header.
struct Layout {
    std::size_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvNodes, offMeshCons, end;
};

Layout LayoutOf(const dtMeshHeader& h) {
    Layout l{};
    std::size_t at = Align4(sizeof(dtMeshHeader));
    auto section = [&at](std::size_t count, std::size_t size) {
        const std::size_t start = at;
        at += Align4(count * size);
        return start;
    };
    l.verts = section(static_cast<std::size_t>(h.vertCount), sizeof(float) * 3);
    l.polys = section(static_cast<std::size_t>(h.polyCount), sizeof(dtPoly));
    l.links = section(static_cast<std::size_t>(h.maxLinkCount), sizeof(dtLink));
    l.detailMeshes = section(static_cast<std::size_t>(h.detailMeshCount), sizeof(dtPolyDetail));
    l.detailVerts = section(static_cast<std::size_t>(h.detailVertCount), sizeof(float) * 3);
    l.detailTris = section(static_cast<std::size_t>(h.detailTriCount), 4);
    l.bvNodes = section(static_cast<std::size_t>(h.bvNodeCount), sizeof(dtBVNode));
    l.offMeshCons = section(static_cast<std::size_t>(h.offMeshConCount), sizeof(dtOffMeshConnection));
    l.end = at;
    return l;
}

// Reads records by copy: the bytes need not be aligned for the record type.
template <class T>
std::vector<T> Records(std::span<const std::uint8_t> bytes, std::size_t offset, int count) {
    std::vector<T> out(static_cast<std::size_t>(count));
    if (count > 0) std::memcpy(out.data(), bytes.data() + offset, out.size() * sizeof(T));
    return out;
}

// Detour turns positions into tile coordinates by float-to-int casts, which
// need bounds that are finite and a tile place of sane size.
bool BoundsSane(const dtMeshHeader& h) {
    constexpr int kMaxTileCoordinate = 1 << 16;
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(h.bmin[i]) || !std::isfinite(h.bmax[i]) || h.bmin[i] > h.bmax[i]) return false;
    auto sane = [](int c) { return c >= -kMaxTileCoordinate && c <= kMaxTileCoordinate; };
    return sane(h.x) && sane(h.y) && h.layer >= 0 && sane(h.layer) && std::isfinite(h.bvQuantFactor);
}

bool CountsInRange(const dtMeshHeader& h) {
    // A cap far above any real tile keeps the size arithmetic exact.
    constexpr int kMax = 1 << 24;
    for (int c : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                  h.detailTriCount, h.bvNodeCount, h.offMeshConCount})
        if (c < 0 || c > kMax) return false;
    return true;
}

std::string CheckPolys(const dtMeshHeader& h, const std::vector<dtPoly>& polys) {
    for (int i = 0; i < h.polyCount; ++i) {
        const dtPoly& p = polys[static_cast<std::size_t>(i)];
        const bool offMesh = p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
        if (offMesh != (i >= h.offMeshBase)) return "polygon kind does not match the off-mesh base";
        if (offMesh ? p.vertCount != 2 : (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON))
            return "polygon vertex count out of range";
        for (int j = 0; j < p.vertCount; ++j) {
            if (p.verts[j] >= h.vertCount) return "polygon vertex index past the vertices";
            const unsigned short nei = p.neis[j];
            if (nei != 0 && !(nei & DT_EXT_LINK) && nei - 1 >= h.polyCount)
                return "polygon neighbour past the polygons";
        }
    }
    return {};
}

std::string CheckDetail(const dtMeshHeader& h, const std::vector<dtPoly>& polys,
                        const std::vector<dtPolyDetail>& details, const std::vector<std::uint8_t>& tris) {
    for (int i = 0; i < h.offMeshBase; ++i) {
        const dtPolyDetail& d = details[static_cast<std::size_t>(i)];
        // Detour's closest-point search dereferences the nearest detail edge.
        if (d.triCount == 0) return "a polygon without detail triangles";
        if (d.vertBase + std::size_t{d.vertCount} > static_cast<std::size_t>(h.detailVertCount))
            return "detail vertices past their end";
        if (d.triBase + std::size_t{d.triCount} > static_cast<std::size_t>(h.detailTriCount))
            return "detail triangles past their end";
        const int reach = polys[static_cast<std::size_t>(i)].vertCount + d.vertCount;
        bool boundary = false;
        for (std::size_t t = d.triBase; t < d.triBase + std::size_t{d.triCount}; ++t) {
            for (int k = 0; k < 3; ++k)
                if (tris[t * 4 + static_cast<std::size_t>(k)] >= reach) return "detail triangle index out of range";
            boundary = boundary || (tris[t * 4 + 3] & kAnyBoundaryEdge) != 0;
        }
        // The search for the nearest point off a polygon walks its boundary
        // edges only, and follows a null edge when none is marked.
        if (!boundary) return "a polygon whose detail triangles mark no boundary edge";
    }
    return {};
}

std::string CheckTree(const dtMeshHeader& h, const std::vector<dtBVNode>& nodes) {
    for (int n = 0; n < h.bvNodeCount; ++n) {
        const int i = nodes[static_cast<std::size_t>(n)].i;
        if (i >= h.polyCount) return "bounding-volume leaf past the polygons";
        if (i < 0 && -static_cast<long long>(i) > h.bvNodeCount - n) return "bounding-volume escape past the tree";
    }
    return {};
}

// Path costs are distances between these positions: a position that is not
// finite, or so far out that its squared distances overflow, gives costs
// that are not numbers, and Detour's search then links its nodes into a
// loop that never ends.
bool PositionsSane(const std::vector<float>& xyz) {
    constexpr float kMaxCoordinate = 1.0e7f;
    for (float v : xyz)
        if (!(std::fabs(v) <= kMaxCoordinate)) return false;
    return true;
}

}  // namespace

std::string NavTileCheck::Problem(std::span<const std::uint8_t> bytes) {
    dtMeshHeader h{};
    if (bytes.size() < sizeof h) return "shorter than a tile header";
    std::memcpy(&h, bytes.data(), sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC) return "not a navigation tile (wrong magic)";
    if (h.version != DT_NAVMESH_VERSION) return "unsupported navigation tile version";
    if (!CountsInRange(h)) return "a count of the tile header is out of range";
    if (!BoundsSane(h)) return "the tile's bounds or place are out of range";
    const Layout l = LayoutOf(h);
    if (l.end > bytes.size()) return "the tile header's counts reach past the end of the bytes";
    if (h.maxLinkCount < 1) return "a tile needs room for links";
    if (h.offMeshBase < 0 || h.offMeshBase > h.polyCount || h.polyCount - h.offMeshBase != h.offMeshConCount)
        return "off-mesh base out of range";
    if (h.detailMeshCount < h.offMeshBase) return "fewer detail sub-meshes than polygons";
    if (!PositionsSane(Records<float>(bytes, l.verts, h.vertCount * 3)) ||
        !PositionsSane(Records<float>(bytes, l.detailVerts, h.detailVertCount * 3)))
        return "a vertex position is not a finite number in range";
    const auto polys = Records<dtPoly>(bytes, l.polys, h.polyCount);
    if (auto p = CheckPolys(h, polys); !p.empty()) return p;
    const auto details = Records<dtPolyDetail>(bytes, l.detailMeshes, h.detailMeshCount);
    const auto tris = Records<std::uint8_t>(bytes, l.detailTris, h.detailTriCount * 4);
    if (auto p = CheckDetail(h, polys, details, tris); !p.empty()) return p;
    if (auto p = CheckTree(h, Records<dtBVNode>(bytes, l.bvNodes, h.bvNodeCount)); !p.empty()) return p;
    for (const auto& c : Records<dtOffMeshConnection>(bytes, l.offMeshCons, h.offMeshConCount)) {
        if (c.poly >= h.polyCount) return "off-mesh connection past the polygons";
        if (!PositionsSane(std::vector<float>(std::begin(c.pos), std::end(c.pos))) || !PositionsSane({c.rad}))
            return "an off-mesh connection's end is not a finite number in range";
    }
    return {};
}

}  // namespace stage
