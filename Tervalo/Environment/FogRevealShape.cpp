/*
 * Punches clear discs into the fog camera's target. Enabled shapes sit in one shared list, and
 * DrawAll walks it for the shapes in the camera's world, each writing alpha 0 straight into the
 * pixels.
 */
#include "Tervalo/Environment/FogRevealShape.h"

#include <algorithm>
#include <cmath>

#include "Stage/render/CameraView.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Environment/FogOfWar3D.h"

std::vector<FogRevealShape*>& FogRevealShape::Live() {
    static std::vector<FogRevealShape*> live;
    return live;
}

void FogRevealShape::OnEnabled() {
    // A shape is listed once, however often it is enabled.
    if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}

void FogRevealShape::OnDisabled() { std::erase(Live(), this); }

void FogRevealShape::DrawAll(stage::CameraView& camera) {
    // Works on a copy, so a change to the list while drawing cannot upset the loop.
    const std::vector<FogRevealShape*> shapes = Live();
    for (const FogRevealShape* shape : shapes) {
        if (shape->GetWorld() == camera.GetWorld()) shape->Draw(camera);
    }
}

void FogRevealShape::Draw(stage::CameraView& camera) const {
    stage::RenderTarget* target = camera.Target().get();
    if (target == nullptr || Node() == nullptr) return;
    stage::PixelGrid& grid = target->Grid();
    if (grid.Empty()) return;
    const stage::Vector3 vp = camera.WorldToViewportPoint(Node()->GetPlacement().WorldPosition());
    const float brush = FogOfWar3D::Instance != nullptr ? FogOfWar3D::Instance->m_brushSize : kDefaultBrush;
    const float cx = vp.x * static_cast<float>(grid.Width());
    const float cy = vp.y * static_cast<float>(grid.Height());
    const float r = brush * 0.5f * static_cast<float>(grid.Width());
    // Clipping keeps At inside the grid, and a disc wholly outside leaves an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - r)));
    const int x1 = std::min(grid.Width() - 1, static_cast<int>(std::ceil(cx + r)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - r)));
    const int y1 = std::min(grid.Height() - 1, static_cast<int>(std::ceil(cy + r)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Measures from pixel centres. With width 256, brush 0.2 and cx 128, r is 25.6: on the
            // centre row pixel 102 is cleared and 154 is not.
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) grid.At(x, y).a = 0;
        }
    }
}
