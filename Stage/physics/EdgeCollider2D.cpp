/*
 * Reads an edge strip's settings into plain fields, pairing a flat list of floats into points.
 */
#include "Stage/physics/EdgeCollider2D.h"

#include "Stage/scene/SettingsReader.h"

namespace stage {

void EdgeCollider2D::ReadSettings(const SettingsReader& s) {
    isTrigger = s.GetBool("isTrigger", isTrigger);
    const std::vector<float> flat = s.GetFloats("points");
    points.clear();
    // An odd last value has no partner and is dropped: 1, 2, 3 gives the one point (1, 2).
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2) points.emplace_back(flat[i], flat[i + 1]);
}

}  // namespace stage
