#pragma once
// A mesh: vertices, triangles per sub-mesh (three vertex indices each, in
// the engine's clockwise winding), texture coordinates in channels 0 to 4,
// colours, normals and bounds. Setters check what the engine checks: an
// index past the vertices, a triangle list not a multiple of three or a
// channel whose length is not the vertex count is refused with a logged
// error and changes nothing.

#include "Stage/core/Asset.h"
#include "Stage/math/Bounds.h"
#include "Stage/math/Colour.h"
#include "Stage/math/Vectors.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class GeometryBuffer : public Asset {
public:
    static constexpr int kUvChannels = 5;

    explicit GeometryBuffer(std::string name = {}) : Asset(std::move(name)) {}

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    std::size_t VertexCount() const { return vertices_.size(); }
    // The other channels keep their values and follow the new count (new
    // entries zero, colours white); refused when a triangle would point past it.
    bool SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return normals_; }
    bool SetNormals(std::vector<Vector3> normals);
    const std::vector<Colour>& Colours() const { return colours_; }
    bool SetColours(std::vector<Colour> colours);
    // Channels 0..4; another channel reads empty and is refused.
    const std::vector<Vector2>& Uv(int channel) const;
    bool SetUv(int channel, std::vector<Vector2> uv);

    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Sub-meshes beyond the new count are dropped, new ones are empty.
    void SetSubMeshCount(int count);
    const std::vector<int>& Triangles(int subMesh = 0) const;
    // A sub-mesh at or past the count grows the count.
    bool SetTriangles(std::vector<int> indices, int subMesh = 0);
    std::vector<int> AllTriangles() const;

    const Bounds& GetBounds() const { return bounds_; }
    void SetBounds(const Bounds& b) {
        bounds_ = b;
        NoteBoundsChanged();
    }
    void RecalculateBounds();
    // Area-weighted face normals summed per vertex index, then made unit
    // vectors (a vertex of no triangle gets zero).
    void RecalculateNormals();
    void Clear();
    // Rises with every change of the vertices or triangles, so shapes built
    // from the mesh (collision hierarchies) know when to rebuild.
    std::uint64_t Revision() const { return revision_; }
    // One count for all meshes and renderers of the changes to what a
    // renderer's world bounds are worked out from other than placements: a
    // mesh's bounds, a renderer's mesh, local bounds or root bone. A pass
    // that keeps culled bounds checks one number.
    static std::uint64_t BoundsChanges() { return boundsChanges_.load(std::memory_order_relaxed); }
    static void NoteBoundsChanged() { boundsChanges_.fetch_add(1, std::memory_order_relaxed); }

    // One (mesh, sub-mesh) of a combination.
    struct CombinePart {
        std::shared_ptr<const GeometryBuffer> mesh;
        int subMesh = 0;
    };
    // Each part adds all of its mesh's vertices, untransformed, and its one
    // sub-mesh as a sub-mesh of its own, indices moved past the vertices
    // before it. A channel any part has is kept, zero (colours white) where
    // a part lacks it. Parts without a mesh or with a bad sub-mesh are
    // skipped (logged).
    static std::shared_ptr<GeometryBuffer> Combine(const std::vector<CombinePart>& parts, std::string name = {});

private:
    bool IndicesFit(const std::vector<int>& indices, std::size_t vertexCount) const;
    bool ChannelFits(std::size_t size, const char* channel) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Colour> colours_;
    std::array<std::vector<Vector2>, kUvChannels> uv_;
    std::vector<std::vector<int>> subMeshes_{1};
    Bounds bounds_;
    static inline std::atomic<std::uint64_t> boundsChanges_{0};
    std::uint64_t revision_ = 0;
};

}  // namespace stage
