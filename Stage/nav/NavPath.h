#pragma once
// A path over the navigation mesh: how far it gets and its corner points,
// from the start to the end (or to the nearest reachable point).

#include "Stage/math/Vectors.h"

#include <vector>

namespace stage {

enum class NavPathStatus { Complete = 0, Partial = 1, Invalid = 2 };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners;

    // Along the corners from the given one on, starting at `from`.
    float LengthFrom(const Vector3& from, std::size_t corner) const {
        float sum = 0.0f;
        Vector3 at = from;
        for (std::size_t i = corner; i < corners.size(); ++i) {
            sum += vec::Distance(at, corners[i]);
            at = corners[i];
        }
        return sum;
    }
};

}  // namespace stage
