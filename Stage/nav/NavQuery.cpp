/*
 * Answers nearest-point, height and path questions on one navigation mesh through a Detour query
 * object. Each question first snaps a position to a polygon, and polygon ref 0 means that nothing
 * was in reach. FindPath then searches from polygon to polygon and pulls the corridor into corner
 * points, turning to NearestReachable when the search stops short. Detour keeps its search nodes
 * in the query object, so calls on one NavQuery must not overlap, although the methods are const.
 */
#include "Stage/nav/NavQuery.h"

#include "Stage/nav/NavData.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <vector>

namespace stage {

namespace {

constexpr int kSearchNodes = 8192;
// Caps the corridor, the reachable set and the corners alike, and sizes the buffers Detour writes
// them to.
constexpr int kMaxPathPolys = 2048;

const dtQueryFilter& AllAreas() {
    static const dtQueryFilter filter;
    return filter;
}

}  // namespace

void NavQuery::QueryFree::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

NavQuery::NavQuery(std::shared_ptr<const NavData> data) : data_(std::move(data)), query_(dtAllocNavMeshQuery()) {
    // The query keeps a plain pointer to the mesh, so data_ has to outlive it: declared before
    // query_, it is destroyed after it.
    query_->init(&data_->Mesh(), kSearchNodes);
}

NavQuery::~NavQuery() = default;

std::optional<Vector3> NavQuery::Nearest(const Vector3& p, const Vector3& halfExtents) const {
    // Detour visits every tile place under the box: a box of at most 32 tiles
    // each way keeps a far reach from walking the whole grid.
    const dtNavMeshParams* grid = data_->Mesh().getParams();
    const Vector3 box{std::min(halfExtents.x, 32.0f * grid->tileWidth), halfExtents.y,
                      std::min(halfExtents.z, 32.0f * grid->tileHeight)};
    dtPolyRef ref = 0;
    Vector3 out{0.0f};
    // Detour also reports success when the box holds no polygon, leaving ref at 0, so the status
    // alone is not enough.
    if (dtStatusFailed(query_->findNearestPoly(&p.x, &box.x, &AllAreas(), &ref, &out.x)) || ref == 0)
        return std::nullopt;
    return out;
}

std::optional<float> NavQuery::HeightAt(const Vector3& p, float maxVertical) const {
    const Vector3 reach{0.01f, maxVertical, 0.01f};
    dtPolyRef ref = 0;
    Vector3 near{0.0f};
    if (dtStatusFailed(query_->findNearestPoly(&p.x, &reach.x, &AllAreas(), &ref, &near.x)) || ref == 0)
        return std::nullopt;
    float h = 0.0f;
    // Fails when p lies beside the polygon, which the 0.01 reach can still pick up.
    if (dtStatusFailed(query_->getPolyHeight(ref, &p.x, &h))) return std::nullopt;
    // The box is tested against polygon bounds, so a sloped polygon may be found though its
    // surface at p is too far off. With p.y 5 and maxVertical 2, heights from 3 to 7 pass.
    if (h < p.y - maxVertical || h > p.y + maxVertical) return std::nullopt;
    return h;
}

bool NavQuery::NearestReachable(std::uint32_t startRef, const Vector3& start, const Vector3& target,
                                std::vector<std::uint32_t>& polys, int& count, Vector3& end) const {
    // Detour's partial path ends where its search guessed best, which may be
    // far from the target; the reachable point nearest it is wanted.
    std::vector<dtPolyRef> reach(kMaxPathPolys);
    int n = 0;
    query_->findPolysAroundCircle(startRef, &start.x, 1e9f, &AllAreas(), reach.data(), nullptr, nullptr, &n,
                                  kMaxPathPolys);
    dtPolyRef best = 0;
    float bestDistance = 0.0f;
    for (int i = 0; i < n; ++i) {
        Vector3 p{0.0f};
        if (dtStatusFailed(query_->closestPointOnPoly(reach[static_cast<std::size_t>(i)], &target.x, &p.x, nullptr)))
            continue;
        const float d = vec::Distance(p, target);
        // The first candidate counts at whatever distance, later ones only when strictly nearer.
        // end moves along with best, so the new search ends on the chosen polygon.
        if (best == 0 || d < bestDistance) best = reach[static_cast<std::size_t>(i)], bestDistance = d, end = p;
    }
    return best != 0 && dtStatusSucceed(query_->findPath(startRef, best, &start.x, &end.x, &AllAreas(), polys.data(),
                                                         &count, kMaxPathPolys));
}

NavPath NavQuery::FindPath(const Vector3& from, const Vector3& to) const {
    NavPath path;
    dtPolyRef startRef = 0, endRef = 0;
    Vector3 start{0.0f}, end{0.0f};
    query_->findNearestPoly(&from.x, &kEndReach.x, &AllAreas(), &startRef, &start.x);
    query_->findNearestPoly(&to.x, &kEndReach.x, &AllAreas(), &endRef, &end.x);
    if (startRef == 0 || endRef == 0) return path;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    const dtStatus s = query_->findPath(startRef, endRef, &start.x, &end.x, &AllAreas(), polys.data(), &count,
                                        kMaxPathPolys);
    if (dtStatusFailed(s) || count == 0) return path;
    // A search that cannot get to endRef still succeeds with a corridor ending elsewhere, so the
    // last polygon tells the two cases apart.
    const bool partial = polys[static_cast<std::size_t>(count - 1)] != endRef;
    // Replaces polys, count and end together, since the corner pass below needs an end that
    // belongs to the corridor.
    if (partial && !NearestReachable(startRef, start, to, polys, count, end)) return path;
    std::vector<Vector3> corners(kMaxPathPolys);
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, polys.data(), count, &corners[0].x, nullptr,
                                                nullptr, &cornerCount, kMaxPathPolys)))
        return path;
    corners.resize(static_cast<std::size_t>(cornerCount));
    path.corners = std::move(corners);
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return path;
}

}  // namespace stage
