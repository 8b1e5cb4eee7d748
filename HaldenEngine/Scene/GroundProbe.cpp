/*
 * Turns a point into the ground beneath it for the walkable scan: one ray collects the hits, then
 * one of them is chosen and gives the point, the hit and the walkable flag.
 */
#include "HaldenEngine/Scene/GroundProbe.h"

#include "Stage/physics/CollisionWorld.h"
#include "Stage/scene/World.h"

#include <algorithm>
#include <vector>

GroundProbe::Result GroundProbe::Check(const stage::Vector3& point) const {
    Result result;
    result.point = point;
    stage::RayQuery q;
    q.origin = point + stage::Vector3(0.0f, checkHeight, 0.0f);
    q.direction = {0.0f, -1.0f, 0.0f};
    q.maxDistance = checkHeight + margin;
    q.layerMask = LayerMask();
    std::vector<stage::RayHit> hits = stage::CollisionWorld::Of(stage::World::GetInstance()).RaycastAll(q);
    // With no ground below, the given point comes back with no hit and is not walkable.
    if (hits.empty()) return result;
    const stage::RayHit* chosen = &hits.front();  // the nearest
    if (hits.size() > 1 && std::none_of(hits.begin(), hits.end(), [](const stage::RayHit& h) {
            return h.layer == 11 || h.layer == 14;
        })) {
        std::stable_sort(hits.begin(), hits.end(),
                         [](const stage::RayHit& a, const stage::RayHit& b) { return a.point.y < b.point.y; });
        chosen = &hits.front();
        // Each gap is measured from the surface chosen last: heights 0, 1.5 and 5 with
        // collisionHeight 2 climb to 1.5 and stop, since 3.5 is too much.
        for (std::size_t i = 1; i < hits.size() && hits[i].point.y - chosen->point.y < collisionHeight; ++i)
            chosen = &hits[i];
    }
    result.point = chosen->point;
    result.hit = *chosen;
    result.walkable = chosen->layer != kNotWalkableLayer;
    return result;
}
