#pragma once
// The ground probe of the walkable-ground scan: a ray straight down from
// checkHeight above a point, over checkHeight + margin, on all layers (or
// layer 31 alone). Of several hits it takes the nearest when one lies on
// layer 11 or 14; otherwise it climbs from the lowest surface to the next
// while the gap to it is under collisionHeight, so the chosen surface has
// that much free space above it. A hit on layer 13 is not walkable.

#include "Stage/math/Vectors.h"
#include "Stage/physics/RayHit.h"

#include <cstdint>
#include <optional>

class GroundProbe {
public:
    struct Result {
        stage::Vector3 point{0.0f};  // the point itself when nothing was hit
        std::optional<stage::RayHit> hit;
        bool walkable = false;
    };

    static constexpr int kLayerOnly = 31;
    static constexpr int kNotWalkableLayer = 13;

    float collisionHeight = 2.0f;
    float checkHeight = 100.0f;
    float margin = 0.005f;
    bool onlyLayer31 = false;

    void Initialize() {}
    std::uint32_t LayerMask() const { return onlyLayer31 ? 1u << kLayerOnly : 0xFFFFFFFFu; }
    // Against the colliders of the current world.
    Result Check(const stage::Vector3& point) const;
};
