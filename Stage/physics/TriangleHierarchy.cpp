/*
 * Answers ray and nearest-point queries on a triangle list through a tree of boxes. Build copies
 * the valid triangles and splits them recursively at the median, reordering them so that each leaf
 * is a contiguous run. The queries walk the tree with an explicit stack and skip boxes that cannot
 * beat the best result so far. Queries leave the tree unchanged, and Build replaces it whole.
 */
#include "Stage/physics/TriangleHierarchy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace stage {

namespace {

constexpr std::uint32_t kLeafSize = 4;

// Entry distance of the ray into the box, or +inf when it misses within maxT.
float SlabEntry(const Vector3& mn, const Vector3& mx, const Vector3& o, const Vector3& inv, float maxT) {
    // Starting at 0 makes a box around the origin report entry 0. For a box spanning 2 to 4 on x,
    // a ray from 0 along +x gets a = 2, b = 4 and enters at 2.
    float t0 = 0.0f;
    float t1 = maxT;
    for (int i = 0; i < 3; ++i) {
        float a = (mn[i] - o[i]) * inv[i];
        float b = (mx[i] - o[i]) * inv[i];
        // A zero direction component gives an infinite inv, and 0 times infinity is NaN when the
        // origin lies exactly on a face plane.
        if (std::isnan(a) || std::isnan(b)) {  // along a slab face
            if (o[i] < mn[i] || o[i] > mx[i]) return std::numeric_limits<float>::infinity();
            continue;
        }
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return std::numeric_limits<float>::infinity();
    }
    return t0;
}

// Zero inside the box; squared, to compare directly with the squared distances in ClosestPoint.
float BoxDistanceSq(const Vector3& mn, const Vector3& mx, const Vector3& p) {
    const Vector3 c = glm::clamp(p, mn, mx);
    return vec::SqrMagnitude(p - c);
}

}  // namespace

void TriangleHierarchy::Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
    tris_.clear();
    nodes_.clear();
    bounds_ = Bounds();
    const int n = static_cast<int>(vertices.size());
    // One or two leftover indices are ignored: 7 indices make two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        // The index is the place in the input, not in tris_: skipped triangles leave gaps, and
        // BuildNode reorders the list.
        tris_.push_back({vertices[a], vertices[b], vertices[c], static_cast<int>(i / 3)});
    }
    if (tris_.empty()) return;
    nodes_.reserve(tris_.size() / 2 + 1);
    BuildNode(0, static_cast<std::uint32_t>(tris_.size()));
    bounds_.SetMinMax(nodes_[0].mn, nodes_[0].mx);
}

// Builds the subtree over tris_[first, first + count) and returns its node index. The node takes
// its slot before its children, so the root is node 0.
std::uint32_t TriangleHierarchy::BuildNode(std::uint32_t first, std::uint32_t count) {
    // Kept as an index because the recursion appends to nodes_, and a reference would dangle if
    // the vector reallocated.
    const auto self = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({});
    Vector3 mn(std::numeric_limits<float>::infinity());
    Vector3 mx(-std::numeric_limits<float>::infinity());
    Vector3 cmn = mn, cmx = mx;
    for (std::uint32_t i = first; i < first + count; ++i) {
        const Tri& t = tris_[i];
        mn = glm::min(mn, glm::min(t.a, glm::min(t.b, t.c)));
        mx = glm::max(mx, glm::max(t.a, glm::max(t.b, t.c)));
        const Vector3 centroid = (t.a + t.b + t.c) / 3.0f;
        cmn = glm::min(cmn, centroid);
        cmx = glm::max(cmx, centroid);
    }
    // Widened a little so rounding in the slab test never drops a triangle
    // the exact triangle test would hit on a box face.
    const Vector3 pad = (glm::abs(mn) + glm::abs(mx) + Vector3(1.0f)) * 1e-6f;
    nodes_[self].mn = mn - pad;
    nodes_[self].mx = mx + pad;
    if (count <= kLeafSize) {
        nodes_[self].first = first;
        nodes_[self].count = count;
        return self;
    }
    const Vector3 span = cmx - cmn;
    const int axis = span.x >= span.y && span.x >= span.z ? 0 : (span.y >= span.z ? 1 : 2);
    const std::uint32_t half = count / 2;
    // Splitting by count rather than position leaves neither half empty even when all centroids
    // coincide, so the recursion ends: 5 triangles become 2 and 3.
    std::nth_element(tris_.begin() + first, tris_.begin() + first + half, tris_.begin() + first + count,
                     [axis](const Tri& l, const Tri& r) {
                         // The corner sum is three times the centroid, which gives the same order
                         // without dividing.
                         return l.a[axis] + l.b[axis] + l.c[axis] < r.a[axis] + r.b[axis] + r.c[axis];
                     });
    // The left half must be built first: its node then lands at self + 1, where the queries look
    // for it, and only the right child's index is stored.
    BuildNode(first, half);
    const std::uint32_t right = BuildNode(first + half, count - half);
    nodes_[self].first = right;
    nodes_[self].count = 0;
    return self;
}

// Solves for the barycentric weights u and v and the distance t, leaving early once a weight falls
// outside the triangle. A dir of length 2 facing a plane 10 away gives t = 5.
bool TriangleHierarchy::RayTriangle(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b,
                                    const Vector3& c, float& t) {
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 p = vec::Cross(d, e2);
    const float det = vec::Dot(e1, p);
    // det > 0 exactly when the face normal cross(e1, e2) points against the
    // ray: the front face under the clockwise winding.
    if (!(det > 0.0f)) return false;
    // Parallel rays, triangles without area and NaN have all failed the test above, so det is not
    // zero here.
    const float inv = 1.0f / det;
    const Vector3 s = o - a;
    const float u = vec::Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 q = vec::Cross(s, e1);
    const float v = vec::Dot(d, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    t = vec::Dot(e2, q) * inv;
    return t >= 0.0f;
}

void TriangleHierarchy::TestTri(const Tri& tri, const Vector3& o, const Vector3& d, Hit& best) const {
    float t = 0.0f;
    if (!RayTriangle(o, d, tri.a, tri.b, tri.c, t) || t > best.t) return;
    // On equal distance the lower input index wins, whatever order the tree visits them in. While
    // no triangle is held, a hit at exactly the limit is accepted.
    if (t == best.t && best.triangle >= 0 && tri.index > best.triangle) return;
    best.t = t;
    best.triangle = tri.index;
    best.normal = vec::Normalized(vec::Cross(tri.b - tri.a, tri.c - tri.a));
}

bool TriangleHierarchy::Raycast(const Vector3& origin, const Vector3& dir, float maxT, Hit& hit) const {
    if (nodes_.empty()) return false;
    // Zero components become infinities, which SlabEntry relies on.
    const Vector3 inv(1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z);
    Hit best;
    // The limit doubles as the first best distance, and each hit tightens it.
    best.t = maxT;
    // Halving keeps the depth near log2 of the triangle count, and a visit pops one entry and
    // pushes at most two, so 64 slots suffice for 32-bit counts.
    std::array<std::uint32_t, 64> stack{};
    int top = 0;
    if (SlabEntry(nodes_[0].mn, nodes_[0].mx, origin, inv, maxT) <= maxT) stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        // Tested again because best.t may have shrunk since the push. A box at exactly best.t is
        // still opened, as it may hold a tie with a lower index.
        if (SlabEntry(node.mn, node.mx, origin, inv, best.t) > best.t) continue;
        if (node.count > 0) {
            for (std::uint32_t i = node.first; i < node.first + node.count; ++i) TestTri(tris_[i], origin, dir, best);
            continue;
        }
        const std::uint32_t left = static_cast<std::uint32_t>(&node - nodes_.data()) + 1;
        const std::uint32_t right = node.first;
        const float tl = SlabEntry(nodes_[left].mn, nodes_[left].mx, origin, inv, best.t);
        const float tr = SlabEntry(nodes_[right].mn, nodes_[right].mx, origin, inv, best.t);
        // The nearer child is searched first (pushed last).
        if (tl <= tr) {
            if (tr <= best.t) stack[top++] = right;
            if (tl <= best.t) stack[top++] = left;
        } else {
            if (tl <= best.t) stack[top++] = left;
            if (tr <= best.t) stack[top++] = right;
        }
    }
    // On a miss the caller's hit stays untouched.
    if (best.triangle < 0) return false;
    hit = best;
    return true;
}

bool TriangleHierarchy::RaycastBruteForce(const Vector3& origin, const Vector3& dir, float maxT, Hit& hit) const {
    Hit best;
    best.t = maxT;
    for (const Tri& tri : tris_) TestTri(tri, origin, dir, best);
    if (best.triangle < 0) return false;
    hit = best;
    return true;
}

// Finds which region of the triangle p projects to: a corner, an edge or the face. The early
// returns depend on their order, each relying on the regions already ruled out.
Vector3 TriangleHierarchy::ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = vec::Dot(ab, ap), d2 = vec::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = vec::Dot(ab, bp), d4 = vec::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab. With ab 4 long and p level with a point 1 along it, d1
    // = 4 and d3 = -12, so the weight is 4 / 16 = 0.25.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = vec::Dot(ab, cp), d6 = vec::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Only the face is left; va, vb and vc divided by their sum are the weights of a, b and c.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

Vector3 TriangleHierarchy::ClosestPoint(const Vector3& p) const {
    // With no triangles, p itself comes back, which a caller sees as distance zero.
    if (nodes_.empty()) return p;
    float bestSq = std::numeric_limits<float>::infinity();
    Vector3 best = p;
    std::array<std::uint32_t, 64> stack{};
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const std::uint32_t idx = stack[--top];
        const Node& node = nodes_[idx];
        // The box encloses its triangles, so none of them can be nearer than the box is.
        if (BoxDistanceSq(node.mn, node.mx, p) > bestSq) continue;
        if (node.count > 0) {
            for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
                const Vector3 q = ClosestOnTriangle(p, tris_[i].a, tris_[i].b, tris_[i].c);
                const float dsq = vec::SqrMagnitude(p - q);
                if (dsq < bestSq) bestSq = dsq, best = q;
            }
            continue;
        }
        // The left child is pushed last and searched first; unlike Raycast, the children are not
        // ordered by distance, which affects only how much gets skipped.
        stack[top++] = node.first;
        stack[top++] = idx + 1;
    }
    return best;
}

}  // namespace stage
