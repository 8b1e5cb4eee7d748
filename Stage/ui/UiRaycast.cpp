/*
 * Walks a world's nodes, meets the ray with the plane of each eligible collider and keeps the
 * nearest hits in the caller's span. The camera entry point only works out a ray, a mask and a
 * range, then takes the same path. The state of one cast lives in a context on the stack that the
 * walk's callback reaches through a pointer. Hits are put in order as they arrive, so no sort
 * follows the walk.
 */
#include "Stage/ui/UiRaycast.h"

#include <algorithm>
#include <cmath>

#include "Stage/math/Matrix4.h"
#include "Stage/math/Ray.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiCollider.h"

namespace stage {
namespace {

struct CastContext {
    const Ray* ray;
    std::uint32_t mask;
    float range;
    std::span<UiRayHit> out;
    int count;
};

// Distance along the ray to the collider's rectangle, or a negative value.
float HitDistance(const Ray& ray, SceneNode& node, const UiCollider& collider) {
    const Rect rect = collider.LocalRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return -1.0f;
    const Placement& pl = node.GetPlacement();
    const Matrix4 toWorld = pl.LocalToWorld();
    const Vector3 origin = mat::MultiplyPoint3x4(toWorld, {0.0f, 0.0f, collider.LocalZ()});
    const Vector3 normal = pl.TransformDirection(vec::Forward);
    const float denom = vec::Dot(ray.Direction(), normal);
    // A ray parallel to the rectangle's plane has no single crossing point, and the division below
    // would blow up.
    if (std::fabs(denom) < 1e-6f) return -1.0f;
    const float t = vec::Dot(origin - ray.Origin(), normal) / denom;
    if (!std::isfinite(t) || t < 0.0f) return -1.0f;
    // The crossing point goes back into the node's local space, where the rectangle is
    // axis-aligned whatever the node's rotation or scale.
    const Vector3 local = mat::MultiplyPoint3x4(mat::Inverse(toWorld), ray.GetPoint(t));
    return rect.Contains({local.x, local.y}) ? t : -1.0f;
}

// Keeps the buffer sorted by distance; a hit beyond a full buffer's last
// is dropped.
void Insert(CastContext& c, UiRayHit hit) {
    const int size = static_cast<int>(c.out.size());
    if (size == 0) return;
    // A full buffer gives up its last hit by lowering the count, and the shift below writes over
    // that slot. With distances 1, 4, 9 in three slots, a hit at 3 leaves 1, 3, 4, while one at 9
    // is refused.
    if (c.count == size) {
        if (hit.distance >= c.out[static_cast<std::size_t>(size - 1)].distance) return;
        --c.count;
    }
    int at = c.count;
    // The comparison is strict, so hits at equal distances stay in the order the walk found them.
    while (at > 0 && c.out[static_cast<std::size_t>(at - 1)].distance > hit.distance) {
        c.out[static_cast<std::size_t>(at)] = c.out[static_cast<std::size_t>(at - 1)];
        --at;
    }
    c.out[static_cast<std::size_t>(at)] = hit;
    ++c.count;
}

}  // namespace

int UiRaycast::Cast(const World& world, const Ray& ray, std::uint32_t layerMask, float range,
                    std::span<UiRayHit> out) {
    CastContext context{&ray, layerMask, range, out, 0};
    CastContext* c = &context;
    world.Walk([c](SceneNode& n) {
        const int layer = n.Layer();
        // A layer outside 0 to 31 has no bit in the mask, and shifting by it would be undefined.
        if (layer < 0 || layer > 31 || (c->mask & (1u << layer)) == 0) return true;
        for (const auto& component : n.Components()) {
            auto* collider = dynamic_cast<UiCollider*>(component.get());
            if (collider == nullptr || !collider->Enabled() || !collider->IsLive()) continue;
            const float t = HitDistance(*c->ray, n, *collider);
            if (t >= 0.0f && t <= c->range) Insert(*c, UiRayHit{&n, t});
        }
        return true;
    });
    return context.count;
}

int UiRaycast::CastFromCamera(const World& world, const CameraView& camera, const Vector2& screen,
                              std::span<UiRayHit> out) {
    const Vector3 viewport = camera.ScreenToViewportPoint({screen, 0.0f});
    if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return 0;
    std::uint32_t mask = camera.CullingMask();
    float range = camera.FarClip() - camera.NearClip();
    if (const auto* ui = dynamic_cast<const UiCamera*>(&camera)) {
        mask &= ui->EventMask();
        if (ui->EventRange() > 0.0f) range = ui->EventRange();
    }
    return Cast(world, camera.ScreenPointToRay({screen, 0.0f}), mask, range, out);
}

}  // namespace stage
