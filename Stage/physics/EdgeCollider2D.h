#pragma once
// phys.edge2d: the points of a 2D edge strip, recorded only. The engine's
// 2D physics is a world of its own and nothing queries it here.
// Settings: points ([x, y] pairs flattened), isTrigger.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

#include <vector>

namespace stage {

class EdgeCollider2D : public CopyableComponent<EdgeCollider2D> {
public:
    std::vector<Vector2> points;
    bool isTrigger = false;

    void ReadSettings(const SettingsReader& s) override;
};

}  // namespace stage
