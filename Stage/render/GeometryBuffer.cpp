/*
 * Holds a mesh as parallel per-vertex channels plus index lists, and checks them against each
 * other as they are set. The vertex count is the measure: normals, colours and texture coordinates
 * are either empty or that long, and indices stay below it. So vertices go in first, then channels
 * and triangles. New vertices leave bounds and normals to separate recalculating calls.
 */
#include "Stage/render/GeometryBuffer.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace stage {

namespace {
// Triangles and Uv return references, so a request out of range needs an empty vector that
// outlives the call.
const std::vector<int> kNoIndices;
const std::vector<Vector2> kNoUv;

// An empty channel means the mesh has none, so it stays empty; a used one is cut or padded to the
// count.
template <class T>
void Follow(std::vector<T>& channel, std::size_t count, const T& fill) {
    if (!channel.empty()) channel.resize(count, fill);
}

// Adds exactly count entries whichever branch runs, which keeps a combined channel in step with
// the combined vertices.
template <class T>
void AppendChannel(std::vector<T>& out, const std::vector<T>& in, std::size_t count, const T& fill) {
    if (in.size() == count) out.insert(out.end(), in.begin(), in.end());
    else out.insert(out.end(), count, fill);
}
}  // namespace

// With 4 vertices, index 3 passes while 4 and -1 fail; an empty list passes for any count, zero
// included.
bool GeometryBuffer::IndicesFit(const std::vector<int>& indices, std::size_t vertexCount) const {
    return std::all_of(indices.begin(), indices.end(),
                       [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < vertexCount; });
}

bool GeometryBuffer::ChannelFits(std::size_t size, const char* channel) const {
    // Size 0 is how a caller removes a channel.
    if (size == 0 || size == vertices_.size()) return true;
    spdlog::error("GeometryBuffer {}: {} of {} entries for {} vertices refused", Name(), channel, size,
                  vertices_.size());
    return false;
}

bool GeometryBuffer::SetVertices(std::vector<Vector3> vertices) {
    // All sub-meshes are checked before anything is stored, so a refusal leaves the mesh whole.
    // Shrinking below a used index needs the triangles replaced first.
    for (const auto& sub : subMeshes_) {
        if (!IndicesFit(sub, vertices.size())) {
            spdlog::error("GeometryBuffer {}: {} vertices refused: the triangles use more", Name(), vertices.size());
            return false;
        }
    }
    vertices_ = std::move(vertices);
    ++revision_;
    const std::size_t n = vertices_.size();
    Follow(normals_, n, Vector3(0.0f));
    Follow(colours_, n, Colour::White());
    for (auto& uv : uv_) Follow(uv, n, Vector2(0.0f));
    return true;
}

bool GeometryBuffer::SetNormals(std::vector<Vector3> normals) {
    if (!ChannelFits(normals.size(), "normals")) return false;
    normals_ = std::move(normals);
    return true;
}

bool GeometryBuffer::SetColours(std::vector<Colour> colours) {
    if (!ChannelFits(colours.size(), "colours")) return false;
    colours_ = std::move(colours);
    return true;
}

const std::vector<Vector2>& GeometryBuffer::Uv(int channel) const {
    return channel >= 0 && channel < kUvChannels ? uv_[static_cast<std::size_t>(channel)] : kNoUv;
}

bool GeometryBuffer::SetUv(int channel, std::vector<Vector2> uv) {
    if (channel < 0 || channel >= kUvChannels) {
        spdlog::error("GeometryBuffer {}: texture-coordinate channel {} refused (0..{})", Name(), channel,
                      kUvChannels - 1);
        return false;
    }
    if (!ChannelFits(uv.size(), "texture coordinates")) return false;
    uv_[static_cast<std::size_t>(channel)] = std::move(uv);
    return true;
}

void GeometryBuffer::SetSubMeshCount(int count) {
    subMeshes_.resize(static_cast<std::size_t>(std::max(count, 0)));
    ++revision_;
}

const std::vector<int>& GeometryBuffer::Triangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return kNoIndices;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

bool GeometryBuffer::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0 || indices.size() % 3 != 0 || !IndicesFit(indices, vertices_.size())) {
        spdlog::error("GeometryBuffer {}: triangles of sub-mesh {} refused ({} indices for {} vertices)", Name(),
                      subMesh, indices.size(), vertices_.size());
        return false;
    }
    // Grown only after the checks, so a refused list adds no sub-meshes. With one sub-mesh, index
    // 3 grows the count to 4 and leaves 1 and 2 empty.
    if (subMesh >= SubMeshCount()) SetSubMeshCount(subMesh + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    ++revision_;
    return true;
}

std::vector<int> GeometryBuffer::AllTriangles() const {
    std::vector<int> out;
    for (const auto& sub : subMeshes_) out.insert(out.end(), sub.begin(), sub.end());
    return out;
}

void GeometryBuffer::RecalculateBounds() {
    NoteBoundsChanged();
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Seeded from a real vertex, not zero: for x values 5 and 7 the box spans 5 to 7 and does not
    // stretch to the origin.
    Vector3 mn = vertices_.front();
    Vector3 mx = vertices_.front();
    for (const auto& v : vertices_) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    bounds_.SetMinMax(mn, mx);
}

void GeometryBuffer::RecalculateNormals() {
    // Summed per index, so two vertices at the same place keep separate normals and the edge
    // between them stays hard.
    std::vector<Vector3> sum(vertices_.size(), Vector3(0.0f));
    for (const auto& sub : subMeshes_) {
        for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
            const auto a = static_cast<std::size_t>(sub[i]);
            const auto b = static_cast<std::size_t>(sub[i + 1]);
            const auto c = static_cast<std::size_t>(sub[i + 2]);
            // The cross product's length is twice the area: the weight.
            const Vector3 n = vec::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sum[a] += n;
            sum[b] += n;
            sum[c] += n;
        }
    }
    // Normalized only after all sub-meshes are summed; doing it per face would lose the area
    // weights.
    for (auto& n : sum) n = vec::Normalized(n);
    normals_ = std::move(sum);
}

void GeometryBuffer::Clear() {
    vertices_.clear();
    normals_.clear();
    colours_.clear();
    for (auto& uv : uv_) uv.clear();
    // One empty sub-mesh, as in a new buffer, so sub-mesh 0 still exists.
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
    NoteBoundsChanged();
    ++revision_;
}

std::shared_ptr<GeometryBuffer> GeometryBuffer::Combine(const std::vector<CombinePart>& parts, std::string name) {
    auto out = std::make_shared<GeometryBuffer>(std::move(name));
    std::vector<const CombinePart*> used;
    bool normals = false, colours = false;
    std::array<bool, kUvChannels> uv{};
    // The channels to keep must be known before any vertices are appended: one first found in a
    // later part also needs fill entries for the earlier parts.
    for (const auto& p : parts) {
        if (!p.mesh || p.subMesh < 0 || p.subMesh >= p.mesh->SubMeshCount()) {
            spdlog::error("GeometryBuffer: a part without a mesh or sub-mesh {} left out of {}", p.subMesh, out->Name());
            continue;
        }
        used.push_back(&p);
        normals = normals || !p.mesh->normals_.empty();
        colours = colours || !p.mesh->colours_.empty();
        for (int c = 0; c < kUvChannels; ++c) uv[c] = uv[c] || !p.mesh->Uv(c).empty();
    }
    // Drops the empty sub-mesh a new buffer starts with, so the first used part becomes sub-mesh
    // 0.
    out->subMeshes_.clear();
    for (const CombinePart* p : used) {
        const GeometryBuffer& m = *p->mesh;
        const std::size_t n = m.vertices_.size();
        // Taken before this part's vertices go in: after a part of 4 vertices the base is 4, and
        // index 2 becomes 6.
        const int base = static_cast<int>(out->vertices_.size());
        out->vertices_.insert(out->vertices_.end(), m.vertices_.begin(), m.vertices_.end());
        if (normals) AppendChannel(out->normals_, m.normals_, n, Vector3(0.0f));
        if (colours) AppendChannel(out->colours_, m.colours_, n, Colour::White());
        for (int c = 0; c < kUvChannels; ++c) {
            if (uv[c]) AppendChannel(out->uv_[c], m.uv_[c], n, Vector2(0.0f));
        }
        std::vector<int> indices = m.Triangles(p->subMesh);
        for (int& i : indices) i += base;
        out->subMeshes_.push_back(std::move(indices));
    }
    if (out->subMeshes_.empty()) out->subMeshes_.emplace_back();
    out->RecalculateBounds();
    return out;
}

}  // namespace stage
