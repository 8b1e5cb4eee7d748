#pragma once
// A mesh renderer with its geometry (node kind render.surface): the shared
// geometry, the shared materials and the per-renderer state the game sets
// and reads: enabled (the component's flag), shadow casting and receiving,
// light-map index and scale-offset, and the world bounds (the geometry's
// bounds through the node's transform).
//
// Instanced materials follow the engine: the first access of Materials()
// (or GetMaterial) replaces each shared entry of this renderer by a copy of
// its own, and later accesses return those copies; other renderers that
// share the original keep it. Setting the shared materials again drops the
// copies.
//
// Settings: mesh (an inline stage.mesh/1 object or the name of a mesh
// entry), materials (inline stage.material/1 objects or entry names),
// castShadows, receiveShadows, lightmapIndex, lightmapScaleOffset
// [x, y, z, w], sortingOrder (the order within the renderer's sorting
// layer; a particle system's renderer sits on the system's node).

#include "Stage/math/Bounds.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace stage {

class GeometryBuffer;
class Material;
class RenderStep;

class SurfaceRenderer : public CopyableComponent<SurfaceRenderer> {
public:
    SurfaceRenderer() = default;
    SurfaceRenderer(const SurfaceRenderer& o);

    void ReadSettings(const SettingsReader& s) override;
    void OnEnabled() override;
    void OnDisabled() override;

    const std::shared_ptr<GeometryBuffer>& Geometry() const { return geometry_; }
    void SetGeometry(std::shared_ptr<GeometryBuffer> g);

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first shared material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& Materials();
    std::shared_ptr<Material> GetMaterial();
    // Sets the first material (as the renderer's own, not copied).
    void SetMaterial(std::shared_ptr<Material> material);

    bool CastShadows() const { return castShadows_; }
    void SetCastShadows(bool on) { castShadows_ = on; }
    bool ReceiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool on) { receiveShadows_ = on; }
    int LightMapIndex() const { return lightMapIndex_; }
    void SetLightMapIndex(int i) { lightMapIndex_ = i; }
    // Scale in x and y, offset in z and w.
    const Vector4& LightMapScaleOffset() const { return lightMapScaleOffset_; }
    void SetLightMapScaleOffset(const Vector4& v) { lightMapScaleOffset_ = v; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Bounds in the space of BoundsNode(); the geometry's here.
    virtual Bounds LocalBounds() const;
    // The node whose transform places the bounds; the renderer's own here.
    virtual const SceneNode* BoundsNode() const { return Node(); }
    // Kept while the bounds node and every placement above it stand and
    // the local bounds hold the same bits: a standing renderer that every
    // camera culls each frame costs no matrix.
    Bounds WorldBounds() const;

private:
    struct KeptBounds {
        const SceneNode* node = nullptr;
        std::uint64_t nodeIndex = 0;  // the node's creation index: an address may be reused
        std::uint64_t at = 0;         // Placement::ChangeCount() when worked out
        Bounds local;
        Bounds world;
    };
    mutable KeptBounds kept_;  // not copied: a copy works out its own
    std::shared_ptr<GeometryBuffer> geometry_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopies_;  // per entry: already this renderer's copy
    bool castShadows_ = true;
    bool receiveShadows_ = true;
    int lightMapIndex_ = -1;
    Vector4 lightMapScaleOffset_{1.0f, 1.0f, 0.0f, 0.0f};
    int sortingOrder_ = 0;
    RenderStep* step_ = nullptr;
};

}  // namespace stage
