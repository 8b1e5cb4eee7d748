/*
 * Each pair is written into the rows of both layers, so a query reads one bit and gives the same
 * answer in either order.
 */
#include "Stage/physics/LayerCollisionMatrix.h"

#include <spdlog/spdlog.h>

namespace stage {

namespace {
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

LayerCollisionMatrix& LayerCollisionMatrix::GetInstance() {
    static LayerCollisionMatrix instance;
    return instance;
}

void LayerCollisionMatrix::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        spdlog::error("LayerCollisionMatrix: layers {} and {} refused (0..31)", a, b);
        return;
    }
    const auto bitA = std::uint32_t{1} << a;
    const auto bitB = std::uint32_t{1} << b;
    if (ignore) {
        // Layers 3 and 5: row 3 gains 0x20 and row 5 gains 0x08.
        ignored_[a] |= bitB;
        ignored_[b] |= bitA;
    } else {
        ignored_[a] &= ~bitB;
        ignored_[b] &= ~bitA;
    }
    Changed();
}

bool LayerCollisionMatrix::GetIgnoreLayerCollision(int a, int b) const {
    // An invalid layer reads as not ignored, so Collide answers true for it.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (ignored_[a] >> b) & 1u;
}

}  // namespace stage
