/*
 * Collects mesh and line draws in two pending lists under one shared cap, and turns them into the
 * drawn lists when the frame closes.
 */
#include "Stage/render/ImmediateDraw.h"

#include <spdlog/spdlog.h>

namespace stage {

bool ImmediateDraw::Room() {
    busy_ = true;
    if (meshes_.size() + lines_.size() < kMaxPending) return true;
    if (!warned_) spdlog::warn("ImmediateDraw: more than {} draws without a rendered frame; dropped", kMaxPending);
    warned_ = true;
    return false;
}

void ImmediateDraw::DrawMesh(MeshDraw draw) {
    if (!Room()) return;
    meshes_.push_back(std::move(draw));
}

void ImmediateDraw::DrawLine(const Vector3& from, const Vector3& to, const Colour& colour, float duration) {
    if (!Room()) return;
    lines_.push_back({from, to, colour, duration});
}

void ImmediateDraw::CloseFrame() {
    // Swapping before clearing discards the previous frame's draws but keeps the vectors' capacity
    // for reuse.
    drawnMeshes_.swap(meshes_);
    drawnLines_.swap(lines_);
    meshes_.clear();
    lines_.clear();
    warned_ = false;
    // Stays set after a frame that drew, so the next EndFrame still empties the drawn lists.
    busy_ = !drawnMeshes_.empty() || !drawnLines_.empty();
}

}  // namespace stage
