/*
 * Builds a triangle list and an edge list over the caller's shared Vertex objects. Run starts from
 * one large triangle, inserts the vertices one by one through AddVertex, drops the triangles that
 * touch the starting corners and only then collects the edges. New triangles go to the end and
 * removals keep the order of the rest, so the output order follows the input order.
 */
#include "MapGenerator/Delaunay2D.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// float.Epsilon: the smallest denormal. The test keeps it as written, so
// flush-to-zero must stay off.
constexpr float kFloatEpsilon = 1.401298e-45f;

float SqrMagnitude(const stage::Vector3& p) { return p.x * p.x + p.y * p.y + p.z * p.z; }

// Depends on the order of the pair, so CollectEdges sorts the two pointers before looking them up.
struct PairHash {
    std::size_t operator()(const std::pair<const Vertex*, const Vertex*>& p) const {
        return std::hash<const Vertex*>()(p.first) * 31u ^ std::hash<const Vertex*>()(p.second);
    }
};

}  // namespace

// Compares squared distances, so no root is needed. Corners (0, 0), (2, 0), (0, 2) give centre (1,
// 1) and squared radius 2; the point (2, 2) is also at 2 and counts as inside. The squares include
// z while the centre has z = 0, so positions are expected at z = 0.
bool Delaunay2D::Triangle::CircumCircleContains(const stage::Vector3& v) const {
    const stage::Vector3& a = A->Position;
    const stage::Vector3& b = B->Position;
    const stage::Vector3& c = C->Position;
    const float ab = SqrMagnitude(a);
    const float cd = SqrMagnitude(b);
    const float ef = SqrMagnitude(c);
    const float circumX = (ab * (c.y - b.y) + cd * (a.y - c.y) + ef * (b.y - a.y)) /
                          (a.x * (c.y - b.y) + b.x * (a.y - c.y) + c.x * (b.y - a.y));
    const float circumY = (ab * (c.x - b.x) + cd * (a.x - c.x) + ef * (b.x - a.x)) /
                          (a.y * (c.x - b.x) + b.y * (a.x - c.x) + c.y * (b.x - a.x));
    const stage::Vector3 circum{circumX / 2.0f, circumY / 2.0f, 0.0f};
    const float circumRadius = SqrMagnitude(a - circum);
    const float dist = SqrMagnitude(v - circum);
    return dist <= circumRadius;
}

bool Delaunay2D::Triangle::ContainsVertex(const stage::Vector3& v) const {
    return stage::vec::Distance(v, A->Position) < 0.01f || stage::vec::Distance(v, B->Position) < 0.01f ||
           stage::vec::Distance(v, C->Position) < 0.01f;
}

bool Delaunay2D::Triangle::operator==(const Triangle& other) const {
    const auto corner = [&other](const VertexPtr& p) { return p == other.A || p == other.B || p == other.C; };
    return corner(A) && corner(B) && corner(C);
}

// The comparison must allow equality: for two zeros both the difference and the bound are 0.
bool Delaunay2D::AlmostEqual(float x, float y) { return std::fabs(x - y) <= 2.0f * std::fabs(x + y) * kFloatEpsilon; }

bool Delaunay2D::AlmostEqual(const Vertex& left, const Vertex& right) {
    return AlmostEqual(left.Position.x, right.Position.x) && AlmostEqual(left.Position.y, right.Position.y);
}

bool Delaunay2D::Edge::AlmostEqual(const Edge& left, const Edge& right) {
    const auto same = [](const VertexPtr& a, const VertexPtr& b) { return Delaunay2D::AlmostEqual(*a, *b); };
    return (same(left.U, right.U) && same(left.V, right.V)) || (same(left.U, right.V) && same(left.V, right.U));
}

Delaunay2D Delaunay2D::Triangulate(const std::vector<VertexPtr>& vertices) {
    Delaunay2D d;
    d.Vertices = vertices;
    d.Run();
    return d;
}

// Needs at least one vertex, which Run checks. Spans of x 0 to 10 and y 0 to 4 give deltaMax 20
// and the corners (-1, -1), (-1, 24) and (30, -1).
std::array<stage::Vector3, 3> Delaunay2D::SuperVertices(const std::vector<VertexPtr>& vertices) {
    float minX = vertices[0]->Position.x;
    float minY = vertices[0]->Position.y;
    float maxX = minX;
    float maxY = minY;
    for (const VertexPtr& v : vertices) {
        if (v->Position.x < minX) minX = v->Position.x;
        if (v->Position.x > maxX) maxX = v->Position.x;
        if (v->Position.y < minY) minY = v->Position.y;
        if (v->Position.y > maxY) maxY = v->Position.y;
    }
    const float dx = maxX - minX;
    const float dy = maxY - minY;
    const float deltaMax = (dx > dy ? dx : dy) * 2.0f;
    return {stage::Vector3{minX - 1.0f, minY - 1.0f, 0.0f}, stage::Vector3{minX - 1.0f, maxY + deltaMax, 0.0f},
            stage::Vector3{maxX + deltaMax, minY - 1.0f, 0.0f}};
}

void Delaunay2D::Run() {
    if (Vertices.empty()) return;
    const std::array<stage::Vector3, 3> super = SuperVertices(Vertices);
    const auto p1 = std::make_shared<Vertex>(super[0]);
    const auto p2 = std::make_shared<Vertex>(super[1]);
    const auto p3 = std::make_shared<Vertex>(super[2]);
    Triangles.emplace_back(p1, p2, p3);
    for (const VertexPtr& v : Vertices) AddVertex(v);
    // Each starting corner lies 1 or more from every vertex in x or y, so for ordinary coordinates
    // the 0.01 test matches only those corners. With fewer than three vertices no triangle is
    // left.
    std::erase_if(Triangles, [&super](const Triangle& t) {
        return t.ContainsVertex(super[0]) || t.ContainsVertex(super[1]) || t.ContainsVertex(super[2]);
    });
    CollectEdges();
}

// Replaces the triangles whose circle holds the vertex with a fan around it. Two such triangles
// sharing an edge give six edges; the shared one appears twice and cancels, and the remaining four
// each form a triangle with the vertex. If no circle holds the vertex, nothing is added.
void Delaunay2D::AddVertex(const VertexPtr& v) {
    std::vector<Edge> polygon;
    for (Triangle& t : Triangles) {
        if (!t.CircumCircleContains(v->Position)) continue;
        t.IsBad = true;
        polygon.emplace_back(t.A, t.B);
        polygon.emplace_back(t.B, t.C);
        polygon.emplace_back(t.C, t.A);
    }
    std::erase_if(Triangles, [](const Triangle& t) { return t.IsBad; });
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        for (std::size_t j = i + 1; j < polygon.size(); ++j) {
            if (Edge::AlmostEqual(polygon[i], polygon[j])) {
                // Both copies are only marked here, so each can still match further edges before
                // the removal.
                polygon[i].IsBad = true;
                polygon[j].IsBad = true;
            }
        }
    }
    std::erase_if(polygon, [](const Edge& e) { return e.IsBad; });
    for (const Edge& e : polygon) Triangles.emplace_back(e.U, e.V, v);
}

void Delaunay2D::CollectEdges() {
    // The list keeps first-seen order; the set answers "already there" for
    // either direction without a scan of the list.
    std::unordered_set<std::pair<const Vertex*, const Vertex*>, PairHash> seen;
    const auto add = [&](const VertexPtr& u, const VertexPtr& v) {
        // Addresses order only the lookup key; the edge keeps the direction it was first seen in,
        // so the list does not vary with memory layout.
        const auto key = u.get() < v.get() ? std::make_pair(u.get(), v.get()) : std::make_pair(v.get(), u.get());
        if (seen.insert(key).second) Edges.emplace_back(u, v);
    };
    for (const Triangle& t : Triangles) {
        add(t.A, t.B);
        add(t.B, t.C);
        add(t.C, t.A);
    }
}
