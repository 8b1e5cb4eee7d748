#pragma once
// One node of the scenery quadtree: a component on a scene object of its own
// whose mesh is the node's eight box corners, so that the camera's
// about-to-draw hook tells the node it is in view (the stepping mode marks
// its records for creation from there).

#include "HaldenEngine/Scene/EntityMonoInfo.h"
#include "Stage/math/Bounds.h"
#include "Stage/scene/NodeComponent.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Quadtree;

class QuadtreeNode : public stage::NodeComponent {
public:
    QuadtreeNode(Quadtree& tree, const stage::Bounds& bound, std::int32_t lod) :
        Nodebound(bound), m_iLOD(lod), tree_(&tree) {}

    void OnAboutToDraw(stage::CameraView& camera) override;

    // Keeps a record here and renames the node by its new count.
    void Keep(EntityMonoInfo& record);

    stage::Bounds Nodebound;
    std::vector<EntityMonoInfo*> m_ChildEntites;
    // The stepping position in m_ChildEntites.
    std::size_t m_processNode = 0;
    std::int32_t m_iLOD = 0;
    std::array<QuadtreeNode*, 4> qChildren{};
    bool bDraw = true;

private:
    Quadtree* tree_;
};
