#pragma once
// An undirected edge between two vertex objects: equal when it joins the
// same two objects in either direction (identity, not position).

#include "MapGenerator/Vertex.h"

#include <utility>

class Edge {
public:
    Edge() = default;
    Edge(VertexPtr u, VertexPtr v) : U(std::move(u)), V(std::move(v)) {}

    bool SameEnds(const Edge& other) const {
        return (U == other.U && V == other.V) || (U == other.V && V == other.U);
    }
    bool operator==(const Edge& other) const { return SameEnds(other); }

    VertexPtr U;
    VertexPtr V;
};
