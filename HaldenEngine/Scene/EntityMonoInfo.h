#pragma once
// One scenery model of the quadtree: its record, its entity while it exists
// and its place in the show-and-release cycle.

#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Scene/StaticEntiyFlag.h"
#include "Stage/math/Bounds.h"

#include <cstdint>
#include <limits>
#include <memory>

class Entity;
class QuadtreeNode;

struct EntityMonoInfo {
    // The live entity, or null. Entities belong to the entity manager; the
    // record keeps their handle.
    Entity* GetEntity() const;

    std::shared_ptr<EntityBaseInfo> info;
    std::uint32_t entity = 0;
    StaticEntiyFlag flag = eDSEF_NONE;
    float fCachetime = 0.0f;
    QuadtreeNode* parent = nullptr;
    float fLastNotActiveTime = std::numeric_limits<float>::max();
    stage::Bounds ExtendBound;
};
