/*
 * Moves a node along a navigation path, a stretch per frame. SetDestination asks the navigation
 * service for a path and SetPath stores it; Advance then spends speed times dt along the corners,
 * with nextCorner_ marking the one ahead. The remaining distance is measured from the node's
 * current position, so moving the node by other means changes it.
 */
#include "Stage/nav/PathFollower.h"

#include "Stage/nav/NavigationService.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

#include <algorithm>

namespace stage {

namespace {
// Closer than this to the end counts as there, so float steps that sum to
// the path's length arrive in the frame they should.
constexpr float kArriveSlack = 1e-3f;
// How far a warp looks for the mesh.
constexpr float kWarpReach = 2.0f;
}  // namespace

void PathFollower::ReadSettings(const SettingsReader& s) {
    // A negative speed would give a negative budget, so settings are floored at zero; with this
    // argument order NaN also becomes zero.
    speed = std::max(0.0f, s.GetFloat("speed", speed));
    radius = std::max(0.0f, s.GetFloat("radius", radius));
    stoppingDistance = std::max(0.0f, s.GetFloat("stoppingDistance", stoppingDistance));
}

Vector3 PathFollower::Position() const { return Node() ? Node()->GetPlacement().WorldPosition() : Vector3(0.0f); }

void PathFollower::MoveTo(const Vector3& p) {
    if (Node()) Node()->GetPlacement().SetWorldPosition(p);
}

bool PathFollower::SetDestination(const Vector3& target) {
    // Kept as asked only if no path is found; otherwise SetPath replaces it with the path's last
    // corner.
    destination_ = target;
    return SetPath(NavigationService::GetInstance().FindPath(Position(), target));
}

bool PathFollower::SetPath(NavPath path) {
    if (path.status == NavPathStatus::Invalid || path.corners.empty()) {
        ResetPath();
        // Has to follow ResetPath, which sets the status to Complete.
        path_.status = NavPathStatus::Invalid;
        return false;
    }
    path_ = std::move(path);
    destination_ = path_.corners.back();
    // The first corner is where the path starts, under the node.
    nextCorner_ = path_.corners.size() > 1 ? 1 : 0;
    return true;
}

void PathFollower::ResetPath() {
    path_.corners.clear();
    path_.status = NavPathStatus::Complete;
    nextCorner_ = 0;
    velocity_ = Vector3(0.0f);
}

float PathFollower::RemainingDistance() const {
    return HasPath() ? path_.LengthFrom(Position(), nextCorner_) : 0.0f;
}

void PathFollower::SetStopped(bool stopped) {
    // The path is kept, so clearing the stop resumes it from the same corner.
    stopped_ = stopped;
    if (stopped) velocity_ = Vector3(0.0f);
}

bool PathFollower::Warp(const Vector3& position) {
    auto on = NavigationService::GetInstance().NearestPoint(position, kWarpReach);
    // A failed warp leaves both the position and the current path untouched.
    if (!on) return false;
    MoveTo(*on);
    ResetPath();
    return true;
}

bool PathFollower::IsOnNavMesh() const {
    return NavigationService::GetInstance().HeightAt(Position(), kOnMeshHeight).has_value();
}

void PathFollower::Arrive() {
    // The move comes first because ResetPath clears the corners it reads.
    MoveTo(path_.corners.back());
    ResetPath();
}

void PathFollower::Advance(float dt) {
    velocity_ = Vector3(0.0f);
    if (!HasPath() || stopped_ || !(dt > 0.0f)) return;
    const Vector3 from = Position();
    const float remaining = RemainingDistance();
    float budget = speed * dt;
    // With 5 left, a stopping distance of 4 and a budget of 1.5, the step is cut to 1. Already
    // inside the distance, the budget is negative and the node stays.
    if (stoppingDistance > 0.0f) budget = std::min(budget, remaining - stoppingDistance);
    if (budget <= 0.0f) return;
    if (stoppingDistance <= 0.0f && remaining - budget <= kArriveSlack) return Arrive();
    Vector3 at = from;
    // One step can pass several corners: a budget of 3 with corners 2 and then 4 further on passes
    // the first and covers a quarter of the next leg. A repeated corner costs nothing and is
    // skipped.
    while (budget > 0.0f && nextCorner_ < path_.corners.size()) {
        const Vector3& corner = path_.corners[nextCorner_];
        const float d = vec::Distance(at, corner);
        if (d > budget) {
            at += (corner - at) * (budget / d);
            break;
        }
        at = corner;
        budget -= d;
        ++nextCorner_;
    }
    // Corners are joined by straight lines, so the height between them is taken from the mesh;
    // without one here, the line's height stays.
    if (auto h = NavigationService::GetInstance().HeightAt(at, kOnMeshHeight)) at.y = *h;
    MoveTo(at);
    // Stopped at the stopping distance reads as still in the same frame.
    if (RemainingDistance() > stoppingDistance + kArriveSlack) velocity_ = (at - from) / dt;
}

void PathFollower::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("PathFollower")) return;
    factory.Register<PathFollower>("nav.follower");
}

}  // namespace stage
