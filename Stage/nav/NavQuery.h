#pragma once
// Detour's queries over one navigation mesh, in world units.

#include "Stage/math/Vectors.h"
#include "Stage/nav/NavPath.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class dtNavMeshQuery;

namespace stage {

class NavData;

class NavQuery {
public:
    // How far from the mesh a path's start and end may lie.
    static constexpr Vector3 kEndReach{1.0f, 2.0f, 1.0f};

    explicit NavQuery(std::shared_ptr<const NavData> data);
    ~NavQuery();
    NavQuery(const NavQuery&) = delete;
    NavQuery& operator=(const NavQuery&) = delete;

    // The nearest point within the box of the half extents about p.
    std::optional<Vector3> Nearest(const Vector3& p, const Vector3& halfExtents) const;
    std::optional<float> HeightAt(const Vector3& p, float maxVertical) const;
    NavPath FindPath(const Vector3& from, const Vector3& to) const;

private:
    bool NearestReachable(std::uint32_t startRef, const Vector3& start, const Vector3& target,
                          std::vector<std::uint32_t>& polys, int& count, Vector3& end) const;

    struct QueryFree {
        void operator()(dtNavMeshQuery* q) const;
    };
    std::shared_ptr<const NavData> data_;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
};

}  // namespace stage
