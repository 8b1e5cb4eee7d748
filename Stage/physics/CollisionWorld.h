#pragma once
// The physics world's settings that the game changes at start-up: which
// pairs of the 32 layers collide (all of them until told otherwise). The
// matrix is symmetric; every change is also kept in order, so tests can
// read what was asked and when. Bodies, shapes and ray casts join it later.

#include <cstdint>
#include <vector>

namespace stage {

class CollisionWorld {
public:
    static constexpr int kLayerCount = 32;

    struct LayerChange {
        int a;
        int b;
        bool collide;
        bool operator==(const LayerChange&) const = default;
    };

    static CollisionWorld& GetInstance();
    static void ResetInstance();

    // Layers outside 0..31 are refused with a logged error.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    const std::vector<LayerChange>& LayerChanges() const { return changes_; }

private:
    std::uint32_t ignored_[kLayerCount] = {};  // bit b of row a: a and b do not collide
    std::vector<LayerChange> changes_;
};

}  // namespace stage
