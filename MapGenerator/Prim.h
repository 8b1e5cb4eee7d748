#pragma once
// Prim's minimum spanning tree over the triangulation's edges. Quadratic by
// design (each step scans every edge); the first of equally long edges in
// list order wins, so a saved dungeon rebuilds the same tree.

#include "MapGenerator/Edge.h"

#include <vector>

class Prim {
public:
    class Edge : public ::Edge {
    public:
        Edge() = default;
        // Distance: the Euclidean length over all three coordinates.
        Edge(VertexPtr u, VertexPtr v);

        float Distance = 0.0f;
    };

    // The tree's edges in the order they were picked. `start` stays open
    // until an edge touching it is picked; the loop ends when every vertex
    // is reached or no edge crosses from the reached ones.
    static std::vector<Edge> MinimumSpanningTree(const std::vector<Edge>& edges, const VertexPtr& start);
};
