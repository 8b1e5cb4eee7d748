#include "Stage/physics/CollisionWorld.h"

#include <spdlog/spdlog.h>

#include <memory>

namespace stage {

namespace {

std::unique_ptr<CollisionWorld>& Slot() {
    static std::unique_ptr<CollisionWorld> slot;
    return slot;
}

bool IsLayer(int layer) { return layer >= 0 && layer < CollisionWorld::kLayerCount; }

}  // namespace

CollisionWorld& CollisionWorld::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<CollisionWorld>();
    return *s;
}

void CollisionWorld::ResetInstance() { Slot().reset(); }

void CollisionWorld::SetLayersCollide(int a, int b, bool collide) {
    if (!IsLayer(a) || !IsLayer(b)) {
        spdlog::error("CollisionWorld: no layer pair {} and {} (layers are 0 to 31)", a, b);
        return;
    }
    const auto set = [collide](std::uint32_t& row, int bit) {
        if (collide) {
            row &= ~(1u << bit);
        } else {
            row |= 1u << bit;
        }
    };
    set(ignored_[a], b);
    set(ignored_[b], a);
    changes_.push_back(LayerChange{a, b, collide});
}

bool CollisionWorld::LayersCollide(int a, int b) const {
    if (!IsLayer(a) || !IsLayer(b)) return false;
    return (ignored_[a] & (1u << b)) == 0;
}

}  // namespace stage
