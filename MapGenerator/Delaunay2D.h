#pragma once
// Incremental (Bowyer-Watson) Delaunay triangulation of the room centres in
// the x-y plane, in single precision exactly as the saved dungeons were
// built: the triangle and edge order feed the spanning tree and the hallway
// draws, so they must come out the same on every run. Quadratic by design:
// every new vertex tests every triangle.

#include "MapGenerator/Vertex.h"

#include <array>
#include <vector>

class Delaunay2D {
public:
    class Triangle {
    public:
        Triangle() = default;
        Triangle(VertexPtr a, VertexPtr b, VertexPtr c) : A(std::move(a)), B(std::move(b)), C(std::move(c)) {}

        // A point on the circle counts as inside. Collinear corners divide
        // by zero; the comparison with the undefined centre is then false.
        bool CircumCircleContains(const stage::Vector3& v) const;
        // Closer than 0.01 to a corner.
        bool ContainsVertex(const stage::Vector3& v) const;
        // Each corner is one of the other's corner objects.
        bool operator==(const Triangle& other) const;

        VertexPtr A;
        VertexPtr B;
        VertexPtr C;
        bool IsBad = false;
    };

    class Edge {
    public:
        Edge() = default;
        Edge(VertexPtr u, VertexPtr v) : U(std::move(u)), V(std::move(v)) {}

        // Same vertex objects, either direction.
        bool operator==(const Edge& other) const {
            return (U == other.U && V == other.V) || (U == other.V && V == other.U);
        }
        // The same ends by coordinates (AlmostEqual on x and y), either direction.
        static bool AlmostEqual(const Edge& left, const Edge& right);

        VertexPtr U;
        VertexPtr V;
        bool IsBad = false;
    };

    // |x - y| <= 2 |x + y| eps with eps the smallest positive float: exact
    // equality for every ordinary coordinate.
    static bool AlmostEqual(float x, float y);
    static bool AlmostEqual(const Vertex& left, const Vertex& right);

    static Delaunay2D Triangulate(const std::vector<VertexPtr>& vertices);
    // The corners of the first triangle, which holds every vertex:
    // (minX - 1, minY - 1), (minX - 1, maxY + 2 delta), (maxX + 2 delta, minY - 1)
    // with delta the larger of the two spans. Small, so some hull
    // triangles are lost with it; the saved dungeons depend on that.
    static std::array<stage::Vector3, 3> SuperVertices(const std::vector<VertexPtr>& vertices);

    std::vector<VertexPtr> Vertices;
    std::vector<Edge> Edges;
    std::vector<Triangle> Triangles;

private:
    void Run();
    void AddVertex(const VertexPtr& v);
    void CollectEdges();
};
