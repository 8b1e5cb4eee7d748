#pragma once
// The navigation meshes in play and the queries over them. Each added mesh
// is an instance; all instances answer together: the nearest point is the
// nearest over all of them, and a path runs on the instance under its start.

#include "Stage/math/Vectors.h"
#include "Stage/nav/NavPath.h"

#include <memory>
#include <optional>
#include <vector>

namespace stage {

class NavData;
class NavQuery;

class NavigationService {
public:
    struct Instance {
        int id = 0;
        bool Valid() const { return id != 0; }
    };

    NavigationService();
    ~NavigationService();
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    static NavigationService& GetInstance();
    static void ResetInstance();

    // An invalid instance for null data.
    Instance Add(std::shared_ptr<const NavData> data);
    // An invalid or already removed instance is a no-op.
    void Remove(Instance instance);
    bool Contains(Instance instance) const;
    std::size_t InstanceCount() const { return instances_.size(); }

    // The nearest point on any mesh within the distance of p.
    std::optional<Vector3> NearestPoint(const Vector3& p, float maxDistance) const;
    // The mesh height straight under or over p, within maxVertical.
    std::optional<float> HeightAt(const Vector3& p, float maxVertical) const;
    // Over all areas; invalid when the start or the end is off every mesh.
    NavPath FindPath(const Vector3& from, const Vector3& to) const;

private:
    struct Entry {
        int id;
        std::unique_ptr<NavQuery> query;
    };
    const NavQuery* QueryNear(const Vector3& p) const;

    std::vector<Entry> instances_;
    int nextId_ = 1;
};

}  // namespace stage
