#pragma once
// nav.follower: the path agent of a node. A destination's path is computed
// at the call, so a path is never pending. Each frame (step 6) the node
// moves along the corners at the speed, with no acceleration, no turning
// limit and no avoidance of other agents, its height taken from the mesh.
// Within the stopping distance of the end it stops with its path kept; with
// a stopping distance of 0 it reaches the last corner and the path is
// cleared. A disabled follower does not move.
//
// Settings: speed (3.5), radius (0.5, stored), stoppingDistance (0).

#include "Stage/nav/NavPath.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {

class ComponentFactory;

class PathFollower : public CopyableComponent<PathFollower> {
public:
    TreeKindMask TreeKinds() const override { return TreeKindBit(TreeKind::PathFollower); }
    // How far vertically the node may be from the mesh and still be on it.
    static constexpr float kOnMeshHeight = 0.5f;

    float speed = 3.5f;
    float radius = 0.5f;
    float stoppingDistance = 0.0f;

    PathFollower() = default;
    // The settings only: a copy has no path.
    PathFollower(const PathFollower& o)
        : CopyableComponent(o), speed(o.speed), radius(o.radius), stoppingDistance(o.stoppingDistance) {}
    void ReadSettings(const SettingsReader& s) override;

    // False (and the path cleared) when no path reaches towards the target.
    bool SetDestination(const Vector3& target);
    bool SetPath(NavPath path);
    void ResetPath();
    const Vector3& Destination() const { return destination_; }
    bool PathPending() const { return false; }
    bool HasPath() const { return !path_.corners.empty(); }
    NavPathStatus PathStatus() const { return path_.status; }
    const NavPath& Path() const { return path_; }
    // Along the remaining corners; 0 without a path.
    float RemainingDistance() const;
    const Vector3& Velocity() const { return velocity_; }

    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    // Snaps the node to the mesh and clears the path; false when no mesh is near.
    bool Warp(const Vector3& position);
    bool IsOnNavMesh() const;

    // One frame's move over dt seconds.
    void Advance(float dt);

    static void Register(ComponentFactory& factory);

private:
    Vector3 Position() const;
    void MoveTo(const Vector3& p);
    void Arrive();

    NavPath path_;
    std::size_t nextCorner_ = 0;
    Vector3 destination_{0.0f};
    Vector3 velocity_{0.0f};
    bool stopped_ = false;
};

}  // namespace stage
