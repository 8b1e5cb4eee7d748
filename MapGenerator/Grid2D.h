#pragma once
// A flat grid of cells addressed by integer position (plus Offset). The
// indexers are bounds-checked because saved dungeons reach them with
// outside data: a read outside gives a default cell, a write outside is
// dropped; Get and Set say which happened.

#include "Stage/math/Vectors.h"

#include <cstddef>
#include <vector>

template <class T>
class Grid2D {
public:
    Grid2D() = default;
    Grid2D(const stage::Vector2Int& size, const stage::Vector2Int& offset)
        : Size(size), Offset(offset), data_(CellCount(size)) {}

    int GetIndex(const stage::Vector2Int& pos) const { return pos.x + Size.x * pos.y; }

    bool InBounds(const stage::Vector2Int& pos) const {
        const stage::Vector2Int p = pos + Offset;
        return p.x >= 0 && p.x < Size.x && p.y >= 0 && p.y < Size.y;
    }
    bool OutBound(const stage::Vector2Int& pos) const {
        return pos.x < Offset.x || pos.x >= Offset.x + Size.x || pos.y < Offset.y || pos.y >= Offset.y + Size.y;
    }

    const T& operator[](const stage::Vector2Int& pos) const {
        const T* cell = Find(pos);
        return cell != nullptr ? *cell : outside_;
    }
    const T& operator()(int x, int y) const { return (*this)[stage::Vector2Int{x, y}]; }

    // False (nothing written) outside the grid.
    bool Set(const stage::Vector2Int& pos, T value) {
        T* cell = Find(pos);
        if (cell == nullptr) return false;
        *cell = std::move(value);
        return true;
    }
    // Null outside the grid.
    T* Find(const stage::Vector2Int& pos) {
        return InBounds(pos) ? &data_[Flat(pos + Offset)] : nullptr;
    }
    const T* Find(const stage::Vector2Int& pos) const {
        return InBounds(pos) ? &data_[Flat(pos + Offset)] : nullptr;
    }

    stage::Vector2Int Size{0, 0};
    stage::Vector2Int Offset{0, 0};

private:
    static std::size_t CellCount(const stage::Vector2Int& size) {
        return size.x > 0 && size.y > 0 ? static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) : 0;
    }
    std::size_t Flat(const stage::Vector2Int& p) const {
        return static_cast<std::size_t>(p.x) + static_cast<std::size_t>(Size.x) * static_cast<std::size_t>(p.y);
    }

    std::vector<T> data_;
    T outside_{};
};
