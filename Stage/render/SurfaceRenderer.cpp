/*
 * Holds a renderer's geometry and materials, registers it with the world's RenderStep while
 * enabled, and works out its world bounds. One material list serves both shared and instanced
 * access: Materials() swaps entries for copies in place, and the parallel ownCopies_ flags tell
 * which entries are already this renderer's own. WorldBounds() combines the virtual LocalBounds()
 * and BoundsNode(), so a derived class can change either, and keeps its last result until one of
 * its inputs changes.
 */
#include "Stage/render/SurfaceRenderer.h"

#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/Material.h"
#include "Stage/render/RenderDocuments.h"
#include "Stage/render/RenderStep.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace stage {

// step_ and kept_ keep their defaults, so a copy is not registered with a RenderStep until its own
// OnEnabled.
SurfaceRenderer::SurfaceRenderer(const SurfaceRenderer& o)
    : CopyableComponent<SurfaceRenderer>(o),
      geometry_(o.geometry_),
      materials_(o.materials_),
      ownCopies_(o.materials_.size(), false),  // the original's copies are not the copy's own
      castShadows_(o.castShadows_),
      receiveShadows_(o.receiveShadows_),
      lightMapIndex_(o.lightMapIndex_),
      lightMapScaleOffset_(o.lightMapScaleOffset_),
      sortingOrder_(o.sortingOrder_) {}

void SurfaceRenderer::ReadSettings(const SettingsReader& s) {
    if (s.Has("mesh")) SetGeometry(RenderDocuments::MeshSetting(s, "mesh"));
    if (s.Has("materials")) SetSharedMaterials(RenderDocuments::MaterialsSetting(s, "materials"));
    castShadows_ = s.GetBool("castShadows", castShadows_);
    receiveShadows_ = s.GetBool("receiveShadows", receiveShadows_);
    lightMapIndex_ = s.GetInt("lightmapIndex", lightMapIndex_);
    lightMapScaleOffset_ = s.GetVector4("lightmapScaleOffset", lightMapScaleOffset_);
    sortingOrder_ = s.GetInt("sortingOrder", sortingOrder_);
}

void SurfaceRenderer::SetGeometry(std::shared_ptr<GeometryBuffer> g) {
    geometry_ = std::move(g);
    GeometryBuffer::NoteBoundsChanged();
}

void SurfaceRenderer::OnEnabled() {
    if (World* w = GetWorld()) {
        step_ = &RenderStep::Of(*w);
        step_->AddRenderer(*this);
    }
}

// Uses the step remembered by OnEnabled, so removal goes to the one that was joined; it is null if
// there was no world then.
void SurfaceRenderer::OnDisabled() {
    if (step_) step_->RemoveRenderer(*this);
    step_ = nullptr;
}

void SurfaceRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopies_.assign(materials_.size(), false);
}

std::shared_ptr<Material> SurfaceRenderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

// Only the first entry and its flag change; copies made for later entries stay.
void SurfaceRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        SetSharedMaterials({std::move(material)});
        return;
    }
    materials_.front() = std::move(material);
    ownCopies_.front() = false;
}

const std::vector<std::shared_ptr<Material>>& SurfaceRenderer::Materials() {
    ownCopies_.resize(materials_.size(), false);
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        // Null slots are skipped and stay null. The flag prevents a second copy, so "Rock" becomes
        // "Rock (Instance)" once and later calls return the same object.
        if (ownCopies_[i] || !materials_[i]) continue;
        auto copy = std::make_shared<Material>(*materials_[i]);
        copy->SetName(materials_[i]->Name() + " (Instance)");
        materials_[i] = std::move(copy);
        ownCopies_[i] = true;
    }
    return materials_;
}

std::shared_ptr<Material> SurfaceRenderer::GetMaterial() {
    const auto& m = Materials();
    return m.empty() ? nullptr : m.front();
}

void SurfaceRenderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // Must follow SetSharedMaterial, which clears this flag and guarantees a first entry. With the
    // flag set, Materials() hands back the given object itself.
    ownCopies_.front() = true;
}

Bounds SurfaceRenderer::LocalBounds() const { return geometry_ ? geometry_->GetBounds() : Bounds(); }

Bounds SurfaceRenderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const SceneNode* n = BoundsNode();
    if (!n) return local;
    const Placement& placement = n->GetPlacement();
    // A zero at means nothing has been kept yet. The local bounds are compared because they can
    // change while the node stands still.
    if (kept_.at != 0 && kept_.node == n && kept_.nodeIndex == n->CreationIndex() &&
        std::memcmp(&kept_.local, &local, sizeof local) == 0 && placement.StandsSince(kept_.at)) {
        return kept_.world;
    }
    // Taken before the work: a change made meanwhile has a later number.
    const std::uint64_t at = Placement::ChangeCount();
    // The box's centre moved and its extents taken along each world axis:
    // the bounds of the eight transformed corners.
    const Matrix4 m = placement.LocalToWorld();
    const Vector3 centre = mat::MultiplyPoint3x4(m, local.center);
    Vector3 extents(0.0f);
    for (int row = 0; row < 3; ++row) {
        // Absolute values keep a rotation from cancelling extents: a quarter turn about z takes
        // extents (1, 2, 3) to (2, 1, 3). The matrix is indexed by column first, then row.
        for (int col = 0; col < 3; ++col) extents[row] += std::fabs(m[col][row]) * local.extents[col];
    }
    Bounds b;
    b.center = centre;
    b.extents = extents;
    kept_ = {n, n->CreationIndex(), at, local, b};
    return b;
}

}  // namespace stage
