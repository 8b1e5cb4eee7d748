#pragma once
// A point of the room graph. Vertices are shared objects: edges and
// triangles tell them apart by identity, the spanning tree's sets by
// position under the engine's vector equality. VertexOf<T> adds the object
// the vertex stands for (the dungeon's room).

#include "Stage/math/Vectors.h"

#include <cstddef>
#include <memory>
#include <utility>

class Vertex {
public:
    Vertex() = default;
    explicit Vertex(const stage::Vector3& position) : Position(position) {}
    virtual ~Vertex() = default;

    // The engine's vector equality: squared distance below 1e-10.
    static bool SamePosition(const stage::Vector3& a, const stage::Vector3& b) {
        const stage::Vector3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z < 9.99999944e-11f;
    }
    bool operator==(const Vertex& other) const { return SamePosition(Position, other.Position); }

    stage::Vector3 Position{0.0f};
};

template <class T>
class VertexOf : public Vertex {
public:
    VertexOf(const stage::Vector3& position, T item) : Vertex(position), Item(std::move(item)) {}

    T Item;
};

using VertexPtr = std::shared_ptr<Vertex>;
