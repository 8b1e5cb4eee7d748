/*
 * Holds a list of meshes, each behind its own NavQuery, and answers by asking them in turn and
 * keeping the closest result. Paths differ: QueryNear picks one mesh by the start, and the whole
 * search stays on it. The shared service is created on first use and lives until ResetInstance.
 */
#include "Stage/nav/NavigationService.h"

#include "Stage/nav/NavData.h"
#include "Stage/nav/NavQuery.h"

#include <algorithm>

namespace stage {

namespace {
std::unique_ptr<NavigationService>& Shared() {
    static std::unique_ptr<NavigationService> instance;
    return instance;
}
}  // namespace

NavigationService::NavigationService() = default;
// Defined here because destroying the entries needs the full NavQuery type, which the header only
// declares.
NavigationService::~NavigationService() = default;

NavigationService& NavigationService::GetInstance() {
    auto& s = Shared();
    if (!s) s = std::make_unique<NavigationService>();
    return *s;
}

// Drops every mesh and ends references from GetInstance. The next service numbers from 1 again, so
// handles kept from before may match new meshes.
void NavigationService::ResetInstance() { Shared().reset(); }

NavigationService::Instance NavigationService::Add(std::shared_ptr<const NavData> data) {
    if (!data) return {};
    instances_.push_back({nextId_, std::make_unique<NavQuery>(std::move(data))});
    // Ids count up from 1 and are not reused after Remove, which keeps 0 free for the invalid
    // handle.
    return {nextId_++};
}

void NavigationService::Remove(Instance instance) {
    std::erase_if(instances_, [&](const Entry& e) { return e.id == instance.id; });
}

bool NavigationService::Contains(Instance instance) const {
    return std::any_of(instances_.begin(), instances_.end(), [&](const Entry& e) { return e.id == instance.id; });
}

std::optional<Vector3> NavigationService::NearestPoint(const Vector3& p, float maxDistance) const {
    std::optional<Vector3> best;
    // Written as a negation so that NaN is turned away along with negative distances.
    if (!(maxDistance >= 0.0f)) return best;
    const Vector3 reach(maxDistance);
    for (const auto& e : instances_) {
        auto q = e.query->Nearest(p, reach);
        // The query searches a box, whose corners lie beyond the distance: for 2, a point off by
        // 1.9 in both x and z is about 2.69 away.
        if (!q || vec::Distance(*q, p) > maxDistance) continue;
        if (!best || vec::Distance(*q, p) < vec::Distance(*best, p)) best = q;
    }
    return best;
}

std::optional<float> NavigationService::HeightAt(const Vector3& p, float maxVertical) const {
    std::optional<float> best;
    for (const auto& e : instances_) {
        auto h = e.query->HeightAt(p, maxVertical);
        if (h && (!best || std::abs(*h - p.y) < std::abs(*best - p.y))) best = h;
    }
    return best;
}

const NavQuery* NavigationService::QueryNear(const Vector3& p) const {
    const NavQuery* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& e : instances_) {
        // Uses the same reach as NavQuery::FindPath, so a mesh chosen here also finds its start
        // polygon.
        auto q = e.query->Nearest(p, NavQuery::kEndReach);
        if (!q) continue;
        const float d = vec::Distance(*q, p);
        if (!best || d < bestDistance) best = e.query.get(), bestDistance = d;
    }
    return best;
}

NavPath NavigationService::FindPath(const Vector3& from, const Vector3& to) const {
    const NavQuery* q = QueryNear(from);
    return q ? q->FindPath(from, to) : NavPath{};
}

}  // namespace stage
