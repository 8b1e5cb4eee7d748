#pragma once
// The pairs of layers that ignore each other. Triggers, the ground stop of
// bodies and walker moves honour it; ray and overlap queries do not (they
// take a layer mask instead). Every pair collides until told otherwise.

#include <array>
#include <cstdint>

#include "Stage/scene/SceneChangeWake.h"

namespace stage {

class LayerCollisionMatrix {
public:
    static LayerCollisionMatrix& GetInstance();

    // Layers outside 0..31 are refused with a logged error.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool Collide(int a, int b) const { return !GetIgnoreLayerCollision(a, b); }
    void Reset() {
        ignored_.fill(0);
        Changed();
    }
    // Moves with every change of the pairs: a pass that kept what the
    // matrix said compares it.
    std::uint64_t Changes() const { return changes_; }

private:
    void Changed() {
        ++changes_;
        SceneChangeWake::Note();
    }
    std::array<std::uint32_t, 32> ignored_{};  // bit b of row a: a ignores b
    std::uint64_t changes_ = 0;
};

}  // namespace stage
