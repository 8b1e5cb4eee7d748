#pragma once
// What a scene strategy needs of the quadtree of scene entities. The scene
// manager installs its quadtree; tests install a recording double.

#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Stage/math/Vectors.h"

#include <vector>

class ISceneQuadtree {
public:
    virtual ~ISceneQuadtree() = default;

    virtual void Init(const stage::Vector3& centre, const stage::Vector3& extent, int levels) = 0;
    virtual void Build(const std::vector<EntityBaseInfo>& entities) = 0;
    virtual void ProcessVisible(float fElsp) = 0;
    virtual void Shutdown() = 0;
    // The deepest level the tree takes (4 before its first build).
    virtual int MaxLOD() const = 0;
};
